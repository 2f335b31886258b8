#include "game/TDecision.h"

#include <algorithm>

#include "datafile/Messages.h"
#include "datafile/TTxtFile.h"
#include "datafile/TextDraw.h"
#include "frame/Cheats.h"
#include "frame/InputFlush.h"
#include "frame/globals.h"
#include "game/TCard.h"
#include "game/TCardPair.h"
#include "game/TLevel.h"
#include "game/TMainGame.h"
#include "gui/GuiLookup.h"
#include "gui/TGui.h"
#include "platform/Input.h"
#include "tournament/TProfile.h"

namespace {

const char* kGuiFile = "gfx/gui/check/check.gui";

const std::vector<GuiNeed>& dialogWidgets() {
  static const std::vector<GuiNeed> needs = {{"end", "BUTTON"}, {"shuffle", "TEXT_BUTTON"}, {"retry", "TEXT_BUTTON"}};
  return needs;
}

// A button and the plate it lies on, shown or hidden together; a button that is shown but cannot
// be pressed is greyed out.
void showChoice(const TGuiPtr& gui, const std::string& id, bool visible, bool active) {
  setWidgetState(gui, id, visible ? 1 : 0, active ? 1 : 0);
  setWidgetState(gui, id + "Plate", visible ? 1 : 0, 0);
  if (active || !gui) return;
  if (TGuiObjectPtr button = gui->getItem(id)) button->setRGB(150, 160, 154);
  if (TGuiObjectPtr plate = gui->getItem(id + "Plate")) plate->setRGB(120, 120, 120);
}

void setCaption(const TGuiPtr& gui, const std::string& id, const std::string& caption) {
  if (!gui) return;
  // A missing widget and one that is no TButton both give null here, and nothing is changed.
  if (auto button = std::dynamic_pointer_cast<TButton>(gui->getItem(id))) {
    button->_txt = caption;
    button->CountDims();
  }
}

}  // namespace

void TDecision::setup() {
  const TTxtFilePtr txt = loadTxtFile("txt/decision.txt");
  txtInfo = getTxtLine(txt, 1);
  txtShuffle1 = getTxtLine(txt, 3);
  txtShuffle2 = getTxtLine(txt, 4);
  txtRetry1 = getTxtLine(txt, 5);
  txtRetry2 = getTxtLine(txt, 6);
  panel = loadImageChecked("gfx/gui/check/panel.png", pf::IMG_DEFAULT);
  pf::midHandle(panel);
  Gui = loadGui(kGuiFile);
  reportMissingWidgets(Gui, dialogWidgets());
  font = pf::loadImageFont("gfx/gui/check/font.ttf", 18, pf::FONT_SMOOTH);
  if (!font) showError("Nie moge znalezc czcionki : gfx/gui/check/font.ttf");
}

int TDecision::prepare() {
  alpha = 0;
  dAlpha = 1;
  // Fresh buttons every time: last time's hover, press and greying are gone.
  Gui = loadGui(kGuiFile);
  const TProfilePtr p = currentProfile();
  // Without a profile both counts are 0, so neither a reshuffle nor a retry can be pressed and END
  // remains.
  const int reshuffles = p ? p->CReshuffle : 0, retries = p ? p->CRetry : 0;
  setCaption(Gui, "shuffle", txtShuffle1 + std::to_string(reshuffles) + txtShuffle2);
  setCaption(Gui, "retry", txtRetry1 + std::to_string(retries) + txtRetry2);
  // A pointless reshuffle is hidden altogether; a useful one with none left is shown greyed.
  const bool pointless = shuffleBezSensu() == 1;
  showChoice(Gui, "shuffle", !pointless, !pointless && reshuffles > 0);
  showChoice(Gui, "retry", true, retries > 0);
  wynik = "END";
  return 0;
}

void TDecision::update() {
  updateSystem();
  _updateAlpha();
  _updateGui();
}

std::string TDecision::mainLoop() {
  prepare();
  runModalLoop([this] {
    // The first choice counts; the buttons fade out with the dialog.
    if (dAlpha == 1) {
      if (clickedIn(Gui, "end")) {
        goEnd();
      } else if (clickedIn(Gui, "shuffle")) {
        goShuffle();
      } else if (clickedIn(Gui, "retry")) {
        goRETRY();
      }
    }
    return alpha == 0 && dAlpha == 0;
  });
  flushInput();
  return wynik;
}

void TDecision::draw() {
  _drawBack();
  _drawGui();
  _drawDebug();
}

void TDecision::_drawBack() {
  if (mainGame) mainGame->draw();
  // The game's drawing may have left its own rotation, scale and colour behind.
  pf::setRotation(0);
  pf::setBlend(pf::BLEND_ALPHA);
  pf::setAlpha(alpha);
  pf::setColor(255, 255, 255);
  pf::setScale(1, 1);
  pf::drawImage(panel, 512, 384);
  drawWrappedText(txtInfo, 330, 270, 400, "CENTER", 0, font, 0);
}

void TDecision::_drawDebug() {
  if (!mainGame) return;
  mainGame->_drawDEBUG();
  // Holding M lets the player look at the layout through the dialog.
  if (pf::keyDown('M') && !cheatsOn() && mainGame->level) mainGame->level->drawCards();
}

// Only starts the fade-out; mainLoop returns wynik once that is done.
void TDecision::_answer(const std::string& choice) {
  wynik = choice;
  dAlpha = 0;
}

void TDecision::goEnd() { _answer("END"); }

void TDecision::goShuffle() { _answer("SHUFFLE"); }

void TDecision::goRETRY() { _answer("RETRY"); }

int TDecision::shuffleBezSensu() {
  TCardDataList faces;
  if (mainGame && mainGame->level) {
    const TLevel& level = *mainGame->level;
    for (const TCardList* list : {&level.cards, &level.listaRezerwowych})
      for (const TCardPtr& c : *list) faces.push_back(c->cd);
    faces.insert(faces.end(), level.deck.begin(), level.deck.end());
  }
  if (const TProfilePtr p = currentProfile())
    for (const TCardPtr& c : p->specCards) faces.push_back(c->cd);
  return getPairesList(faces).empty() ? 1 : 0;
}

// Each pass takes out either a pair or the front face, so the loop ends. With plain faces of ranks
// 7, K, 7, 7 the first pass pairs two sevens, then K and the last 7 are dropped: one pair.
std::vector<std::shared_ptr<TCardPair>> TDecision::getPairesList(TCardDataList faces) {
  std::vector<std::shared_ptr<TCardPair>> pairs;
  while (!faces.empty()) {
    if (auto pair = getPaire(faces, faces.front())) {
      pairs.push_back(pair);
    } else {
      faces.erase(faces.begin());
    }
  }
  return pairs;
}

std::shared_ptr<TCardPair> TDecision::getPaire(TCardDataList& faces, const TCardDataPtr& face) {
  if (!isPairableFace(face)) return nullptr;
  // Entries, not face objects, are compared: two cards may show the very same face and pair.
  const size_t self = static_cast<size_t>(std::find(faces.begin(), faces.end(), face) - faces.begin());
  size_t other = faces.size();
  for (size_t i = 0; i < faces.size() && self < faces.size(); ++i) {
    if (i != self && isPairableFace(faces[i]) && faces[i]->nazwa == face->nazwa) {
      other = i;
      break;
    }
  }
  if (other == faces.size()) return nullptr;
  auto pair = std::make_shared<TCardPair>();
  pair->cardData1 = face;
  pair->cardData2 = faces[other];
  faces.erase(faces.begin() + static_cast<std::ptrdiff_t>(std::max(self, other)));
  faces.erase(faces.begin() + static_cast<std::ptrdiff_t>(std::min(self, other)));
  return pair;
}
