#include "screens/TLogoGO.h"

#include <cctype>
#include <cmath>

#include "frame/Degrees.h"
#include "frame/TDeltaTime.h"
#include "platform/Files.h"

namespace {

constexpr float kBarR = 126, kBarG = 145, kBarB = 242;
constexpr const char* kPartnerPicture = "gfx/partnerScreen.jpg";

pf::ImagePtr logoImage(const std::string& path) { return pf::loadImage(path, pf::IMG_MASKED); }

// Leaves white and full opacity behind, so a caller that wants another alpha has to set it after
// this call, as Stage2 does.
void blueRect(float left, float top, float w, float h, float alpha) {
  pf::setColor(static_cast<int>(kBarR), static_cast<int>(kBarG), static_cast<int>(kBarB));
  pf::setAlpha(alpha);
  pf::drawRect(left, top, w, h);
  pf::setColor(255, 255, 255);
  pf::setAlpha(1);
}

}  // namespace

// The cast to unsigned char keeps tolower defined for characters with a negative value; 'S' gives
// gfx/logo/s.png.
std::string TLogoGO::letterFile(char letter) {
  return std::string("gfx/logo/") + static_cast<char>(std::tolower(static_cast<unsigned char>(letter))) + ".png";
}

TLogoGO::TLogoGO() {
  bmpBigRect = logoImage("gfx/logo/czerw z cieniem.png");
  bmpCircle = logoImage("gfx/logo/luk.png");
  bmpFrame = logoImage("gfx/logo/biala ramka.png");
  for (size_t i = 0; i < korvane.size(); ++i) {
    // A letter that comes again shares the picture of its first place.
    const size_t first = std::string(kName).find(kName[i]);
    // The last S, at index 6, finds index 0 and takes that picture; the six letters before it load
    // their own.
    korvane[i] = first < i ? korvane[first] : logoImage(letterFile(kName[i]));
  }
  bmpGames = logoImage("gfx/logo/lumeroth.png");
  // With both offsets at 100 the logo stands at (220, 270), so the first letter rests at (240,
  // 300) and the last at (720, 285). The offsets are read only here.
  x = static_cast<int>(120 + stadx);
  y = static_cast<int>(170 + stady);
  const int offsets[7] = {20, 100, 180, 260, 380, 420, 500};
  for (size_t i = 0; i < 7; ++i) {
    xpos[i] = x + offsets[i];
    ypos[i] = i < 4 ? y + 30 : y + 15;
    // -1 marks a letter that has not landed yet; dropLetter replaces it with the landing time.
    lastTimer[i] = -1;
    bLevel[i] = 0;
  }
  stage = 0;
  fade = 0;
  timer = std::make_shared<ATimer>();
  if (pf::fileType(pf::resolvePath(kPartnerPicture)) == 1) {
    playLogo = pf::loadImage(kPartnerPicture, 0);
    pf::midHandle(playLogo);
    // A picture that fails to load leaves this 0, and stages 9 to 11 then finish on their first
    // call without drawing.
    showPartnerLogo = playLogo ? 1 : 0;
  }
}

int TLogoGO::Draw() {
  pf::resetDrawState();
  int done = 0;
  switch (stage) {
    case -1: done = stage_start(); break;
    case 0: done = stage0(); break;
    case 1: done = Stage1(); break;
    case 2: done = Stage2(); break;
    case 3: done = Stage3(); break;
    case 4: done = Stage4(); break;
    case 5: done = Stage5(); break;
    case 6: done = Stage6(); break;
    case 7: done = Stage7(); break;
    case 8: done = Stage8(); break;
    case 9: done = stage9(); break;
    case 10: done = stage10(); break;
    case 11: done = stage11(); break;
    default: return 1;
  }
  if (!done) return 0;
  // The last stage does not advance, so the stage number stays at 11 when the intro reports its
  // end.
  if (stage == 11) return 1;
  NextStage();
  return 0;
}

void TLogoGO::NextStage() {
  stage = stage + 1;
  timer->reset();
}

void TLogoGO::cover(float alpha) {
  pf::setColor(0, 0, 0);
  pf::setAlpha(alpha);
  pf::drawRect(0, 0, 1024, 768);
  pf::setColor(255, 255, 255);
  pf::setAlpha(1);
}

void TLogoGO::drawBase() {
  pf::setColor(255, 255, 255);
  pf::setAlpha(1);
  pf::drawImage(bmpBigRect, static_cast<float>(x), static_cast<float>(y));
  blueRect(static_cast<float>(x + 540 - 260), static_cast<float>(y), 260, 100, 1);
  pf::drawImage(bmpCircle, static_cast<float>(x + 11), static_cast<float>(y));
  pf::drawImage(bmpFrame, static_cast<float>(x + 11), static_cast<float>(y));
}

void TLogoGO::drawRestingLetters(int from, int to) {
  for (int i = from; i <= to; ++i) {
    const auto k = static_cast<size_t>(i);
    pf::drawImage(korvane[k], static_cast<float>(xpos[k]), static_cast<float>(ypos[k]));
  }
}

void TLogoGO::drawSlogan(float alpha) {
  pf::setAlpha(alpha);
  pf::drawImage(bmpGames, static_cast<float>(x + 11), static_cast<float>(y + 110));
  pf::setAlpha(1);
}

int TLogoGO::dropLetter(int i, int t, int top) {
  const auto k = static_cast<size_t>(i);
  if (lastTimer[k] == -1) {
    if (top > ypos[k]) lastTimer[k] = t;
    pf::drawImage(korvane[k], static_cast<float>(xpos[k]), static_cast<float>(top));
    return 0;
  }
  const int q = (t - lastTimer[k]) / 3;
  if (q > 360) {
    pf::drawImage(korvane[k], static_cast<float>(xpos[k]), static_cast<float>(ypos[k]));
    return 1;
  }
  const int o = static_cast<int>(sinDeg(q) * (30.0 - q / 20.0));
  pf::drawImage(korvane[k], static_cast<float>(xpos[k]), static_cast<float>(ypos[k] - std::abs(o)));
  return 0;
}

int TLogoGO::stage_start() {
  cover(a);
  a -= 0.05f * frameDelta;
  if (a <= 0) {
    a = 0;
    return 1;
  }
  return 0;
}

int TLogoGO::stage0() { return timer->ticks() > 500 ? 1 : 0; }

int TLogoGO::Stage1() {
  const float t = static_cast<float>(timer->ticks()) / 500.0f;
  pf::setAlpha(t > 1 ? 1 : t);
  pf::drawImage(bmpBigRect, static_cast<float>(x), static_cast<float>(y));
  pf::setAlpha(1);
  return t > 1 ? 1 : 0;
}

int TLogoGO::Stage2() {
  // The bar's width is the cube of the time in tenths of a second, anchored at the right edge: 64
  // pixels at 400 ms, 512 at 800 ms, and the full 529 shortly after.
  const double c = timer->ticks() / 100.0;
  const double grown = c * c * c;
  const float v = static_cast<float>(grown > 529 ? 529 : grown);
  pf::drawImage(bmpBigRect, static_cast<float>(x), static_cast<float>(y));
  blueRect(static_cast<float>(x + 540) - v, static_cast<float>(y), v, 100, v / 529);
  pf::setAlpha(v / 529);
  pf::drawImage(bmpFrame, static_cast<float>(x + 11), static_cast<float>(y));
  pf::setAlpha(1);
  return grown > 529 ? 1 : 0;
}

int TLogoGO::Stage3() {
  const int t = timer->ticks();
  // Before 100 ms the logarithm is negative: the bar still covers everything.
  const double back = t > 0 ? 200.0 * std::log(t / 100.0) : 0.0;
  // The uncovering starts fast and slows down: 138 of the 529 pixels are free at 200 ms, all of
  // them at about 1.4 seconds.
  const float v = static_cast<float>(back < 0 ? 0 : back > 529 ? 529 : back);
  pf::drawImage(bmpBigRect, static_cast<float>(x), static_cast<float>(y));
  blueRect(static_cast<float>(x + 540 - 260), static_cast<float>(y), 260, 100, 1);
  pf::drawImage(bmpCircle, static_cast<float>(x + 11), static_cast<float>(y));
  blueRect(static_cast<float>(x + 540) - (529 - v), static_cast<float>(y), 529 - v, 100, 1);
  pf::drawImage(bmpFrame, static_cast<float>(x + 11), static_cast<float>(y));
  return back > 529 ? 1 : 0;
}

int TLogoGO::Stage4() {
  const int t = timer->ticks();
  drawBase();
  int resting = 0;
  for (int i = 0; i <= 2; ++i) {
    // Letters fall one pixel per millisecond, and the power spaces their starts at 0, 100 and
    // about 283 ms.
    const int top = static_cast<int>(-100.0 + t - 100.0 * std::pow(i, 1.5));
    resting += dropLetter(i, t, top);
  }
  return resting == 3 ? 1 : 0;
}

int TLogoGO::Stage5() {
  const int t = timer->ticks();
  drawBase();
  drawRestingLetters(0, 2);
  int resting = 0;
  for (int i = 6; i >= 3; --i) {
    const int k = 6 - i;
    // Same speed as in Stage4, but counted from the right end and with half the delays: 0, 50,
    // about 141 and 260 ms.
    const int top = static_cast<int>(-100.0 + (2.0 * t - 100.0 * std::pow(k, 1.5)) / 2.0);
    resting += dropLetter(i, t, top);
  }
  return resting == 4 ? 1 : 0;
}

int TLogoGO::Stage6() {
  const float t = static_cast<float>(timer->ticks()) / 500.0f;
  drawBase();
  drawRestingLetters(0, 6);
  drawSlogan(t > 1 ? 1 : t);
  return t > 1 ? 1 : 0;
}

int TLogoGO::Stage7() {
  const int t = timer->ticks();
  drawBase();
  drawRestingLetters(0, 6);
  drawSlogan(1);
  return t > 1000 ? 1 : 0;
}

int TLogoGO::Stage8() {
  drawBase();
  drawRestingLetters(0, 6);
  drawSlogan(1);
  cover(fade);
  fade += 0.05f * frameDelta;
  if (fade < 1) return 0;
  fade = 1;
  // The fade has not been drawn at full darkness yet, so later clears must be black for the change
  // of picture to stay dark.
  pf::setClsColor(0, 0, 0);
  return 1;
}

int TLogoGO::stage9() {
  if (!showPartnerLogo) return 1;
  pf::drawImage(playLogo, 512, 384);
  cover(fade);
  // Stage8 left fade at 1, so the partner picture emerges from black; stage11 later raises the
  // same value again.
  fade -= 0.05f * frameDelta;
  return fade <= 0 ? 1 : 0;
}

int TLogoGO::stage10() {
  if (!showPartnerLogo) return 1;
  pf::drawImage(playLogo, 512, 384);
  return timer->ticks() > 1500 ? 1 : 0;
}

int TLogoGO::stage11() {
  if (!showPartnerLogo) return 1;
  pf::drawImage(playLogo, 512, 384);
  cover(fade);
  if (fade >= 1) return 1;
  fade += 0.05f * frameDelta;
  return 0;
}
