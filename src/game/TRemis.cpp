#include "game/TRemis.h"

#include "datafile/Messages.h"
#include "datafile/TTxtFile.h"
#include "frame/InputFlush.h"
#include "game/MiniGames.h"
#include "platform/Trace.h"

namespace {

// Kicks of each side in the first phase.
constexpr int kRegularKicks = 5;

// Index of the side: 0 the player, 1 the opponent.
size_t sideOf(int kto) { return kto == 2 ? 1 : 0; }

}  // namespace

void TRemis::setup() {
  TTxtFilePtr file = loadTxtFile("txt/remis.txt");
  txtTitle = getTxtLine(file, 1);
  for (int i = 0; i < 2; ++i) {
    const auto side = static_cast<size_t>(i);
    // The text file holds the lines in pairs, the player's first: 2 and 3, 4 and 5, 6 and 7, 8 and
    // 9.
    txtInfo[side] = getTxtLine(file, 2 + i);
    txtPorada[side] = getTxtLine(file, 4 + i);
    txtShots[side] = getTxtLine(file, 6 + i);
    txtGoals[side] = getTxtLine(file, 8 + i);
  }
  back = loadImageChecked("gfx/backgrounds/background-3.jpg", pf::IMG_DEFAULT);
  titlefont = loadGameFont("gfx/fonts/bluehigh.ttf", 66);
  dataFont = loadGameFont("gfx/fonts/bluehigh.ttf", 36);
}

int TRemis::prepare() {
  wynik.clear();
  kto = 1;
  faza = 0;
  wynik1 = 0;
  wynik2 = 0;
  ile1 = kRegularKicks;
  ile2 = kRegularKicks;
  fade = 0;
  dFade = 0;
  return 0;
}

std::string TRemis::mainLoop() {
  prepare();
  runModalLoop([this] { return fade == 1 && dFade == 1; }, true);
  flushInput();
  return wynik;
}

void TRemis::update() {
  updateSystem();
  _updateFade();
  _updateGame();
}

void TRemis::_updateGame() {
  // The filled result keeps the phases from being played again during the fade-out.
  if (fade == 0 && wynik.empty()) {
    if (faza == 0) {
      const int r = _updateFirstPhase();
      if (r == 1) {
        wynik = "WIN";
      } else if (r == 2) {
        wynik = "LOSE";
      } else {
        faza = 1;
        // Sudden death counts by the pair, so the totals of the first phase are dropped.
        ile1 = ile2 = 1;
        wynik1 = wynik2 = 0;
      }
    } else {
      const int r = _updateSecondPhase();
      // The second phase does not return level, so anything but 1 is a loss.
      wynik = r == 1 ? "WIN" : "LOSE";
    }
  }
  if (!wynik.empty()) dFade = 1;
}

void TRemis::kick() {
  if (kto == 1) {
    // The kick is taken off before its screen opens, so the count drawn behind it shows what is
    // left after this one.
    --ile1;
    const int goal = screens.playerKick ? screens.playerKick(this) : 1;
    if (goal) ++wynik1;
    // The turn passes only after the kick's screen has closed, since the texts drawn behind it are
    // chosen by kto.
    kto = 2;
  } else {
    --ile2;
    const int goal = screens.opponentKick ? screens.opponentKick(this) : 0;
    if (goal) ++wynik2;
    kto = 1;
  }
  pf::trace("REMIS : " + std::to_string(wynik1) + " - " + std::to_string(wynik2) + "  LEFT : " +
            std::to_string(ile1) + " - " + std::to_string(ile2));
}

// The sides alternate until both have used up their kicks. It does not stop early: at 4 to 0 after
// four kicks each, the fifth pair is still taken.
int TRemis::_updateFirstPhase() {
  while (ile1 > 0 || ile2 > 0) kick();
  if (wynik1 > wynik2) return 1;
  if (wynik1 < wynik2) return 2;
  return 0;
}

// Expects one kick left for each side and the player to start, as the equal number of kicks in the
// first phase leaves it.
int TRemis::_updateSecondPhase() {
  for (;;) {
    kick();
    // After the player's kick the opponent still has one, so the score is compared only when the
    // pair is complete: 1 to 0 decides, 1 to 1 starts a new pair from zero.
    if (ile1 > 0 || ile2 > 0) continue;
    if (wynik1 > wynik2) return 1;
    if (wynik1 < wynik2) return 2;
    ile1 = ile2 = 1;
    wynik1 = wynik2 = 0;
  }
}

void TRemis::draw() {
  _drawBack();
  _drawFade();
}

void TRemis::_drawBack() {
  pf::resetDrawState();
  pf::drawImage(back, 0, 0);
  _drawSFade();
}

void TRemis::_drawSFade() {
  pf::resetDrawState();
  pf::setColor(0, 0, 0);
  pf::setAlpha(0.25f);
  pf::drawRect(0, 0, 1024, 768);
  pf::setAlpha(1);
  const size_t side = sideOf(kto);
  pf::setImageFont(titlefont);
  drawCentredShadowedText(txtTitle, 512, 10, 1, 1, 2);
  pf::setImageFont(dataFont);
  // Below the title, not at 60: our title face stands taller than the room left for it there.
  drawCentredShadowedText(txtInfo[side], 512, 92, 1, 1, 2);
  drawShadowedText(txtShots[0] + std::to_string(ile1), 38, 68, 1, 1, 2, 0, 200, 0);
  drawShadowedText(txtGoals[0] + std::to_string(wynik1), 38, 98, 1, 1, 2, 0, 200, 0);
  const std::string shots = txtShots[1] + std::to_string(ile2);
  const std::string goals = txtGoals[1] + std::to_string(wynik2);
  // The opponent's lines end at 982, so their width is taken off to find where they start.
  drawShadowedText(shots, 982 - pf::textWidth(shots), 68, 1, 1, 2, 255, 0, 0);
  drawShadowedText(goals, 982 - pf::textWidth(goals), 98, 1, 1, 2, 255, 0, 0);
  pf::setImageFont(titlefont);
  drawCentredShadowedText(txtPorada[side], 512, 675, 1, 1, 2, 255, 255, 0);
  pf::resetDrawState();
}
