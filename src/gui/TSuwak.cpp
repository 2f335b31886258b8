/*
 * Runs a vertical slider with a track, an arrow at each end and a draggable thumb. obliczSkale()
 * derives the thumb's length from the row count; each update then tests the mouse against the
 * arrows and the thumb and moves ySuwaka, the thumb's offset from the top of the track, which
 * drawSuwak() reads. Updating and drawing happen only while _dir is 0.
 */
#include "gui/TSuwak.h"

#include "frame/TMouse.h"

namespace {
float widthOf(const pf::ImagePtr& i) { return static_cast<float>(pf::imageWidth(i)); }
float heightOf(const pf::ImagePtr& i) { return static_cast<float>(pf::imageHeight(i)); }

bool strictlyInside(float mx, float my, float x1, float y1, float x2, float y2) {
  return mx > x1 && mx < x2 && my > y1 && my < y2;
}
}  // namespace

TSuwakPtr createSlider(const std::string& id, int x, int y, int height, int rows, const TThemePtr& theme) {
  auto s = std::make_shared<TSuwak>();
  s->_id = id;
  s->theme = theme ? theme : defaultTheme();
  const int w = s->theme ? pf::imageWidth(s->theme->suwak[0]) : 0;
  s->dim = createDim(x, y, w, height);
  // The slider is centred on x, with the half width rounded down: x 100 and width 15 give 93 to
  // 107.
  s->dim->x1 = static_cast<float>(x - w / 2);
  s->dim->x2 = static_cast<float>(x + w / 2);
  s->ilosc = rows;
  s->obliczSkale();
  return s;
}

void TSuwak::obliczSkale() {
  // One row's share of the track: height 200 and 5 rows give 40. With no rows the thumb fills the
  // track.
  dlugosc = ilosc > 0 ? dim->h / static_cast<float>(ilosc) : dim->h;
  // Stretches the middle piece over the length less the end piece: (40 - 8) / 4 = 8 for an end of
  // 8 and a middle of 4. Call this again whenever the height, the rows or the theme change.
  if (theme && heightOf(theme->suwak[4]) > 0) skala = (dlugosc - heightOf(theme->suwak[5])) / heightOf(theme->suwak[4]);
}

void TSuwak::updateClass(int ox, int oy) { updateMe(ox, oy); }

void TSuwak::updateMe(int ox, int oy) {
  if (_dir == 0) updateSuwak(ox, oy);
}

void TSuwak::updateSuwak(int ox, int oy) {
  TMouse* m = getMouse();
  if (!m || !theme) return;
  const float mx = static_cast<float>(m->x), my = static_cast<float>(m->y);
  const float x = dim->x + static_cast<float>(ox), y = dim->y + static_cast<float>(oy);
  const float aw = widthOf(theme->_suwakImg[0]) / 2, ah = heightOf(theme->_suwakImg[0]);
  // The upper arrow reacts in a strip just above the track, the lower one in a strip below it that
  // is half as tall again.
  _over1 = strictlyInside(mx, my, x - aw, y - ah, x + aw, y) ? 1 : 0;
  _over2 = strictlyInside(mx, my, x - aw, y + dim->h, x + aw, y + dim->h + 1.5f * ah) ? 1 : 0;
  _clicked1 = _over1 && m->leftPressed;
  _clicked2 = _over2 && m->leftPressed;
  _holded1 = _over1 && m->leftHolded;
  _holded2 = _over2 && m->leftHolded;
  const float ky = y + static_cast<float>(ySuwaka) + 1;
  const float kh = dlugosc + heightOf(theme->suwak[5]);
  _suwakOver = mx >= x - aw && mx <= x + aw && my >= ky && my <= ky + kh ? 1 : 0;
  // A drag begins with the button down over the thumb of an active slider and lasts until release,
  // even if the pointer slips off.
  if (!m->leftHolded && !m->leftPressed) _suwakHolded = 0;
  else if (_suwakOver && _a) _suwakHolded = 1;
  if (_suwakHolded) wyznaczPozycjeY();
}

void TSuwak::wyznaczPozycjeY() {
  TMouse* m = getMouse();
  if (!m) return;
  ySuwaka -= m->vy;
  // The furthest offset: length 40 and 5 rows give 39 * 4 = 156. With no rows this is negative, so
  // the test against 0 must come last.
  const int most = static_cast<int>((dlugosc - 1) * static_cast<float>(ilosc - 1));
  if (ySuwaka > most) ySuwaka = most;
  if (ySuwaka < 0) ySuwaka = 0;
}

void TSuwak::draw(float ox, float oy) {
  if (_dir == 0) drawSuwak(ox, oy);
}

void TSuwak::drawSuwak(float ox, float oy) {
  if (!theme) return;
  const auto& p = theme->suwak;
  const float x = dim->x + ox, y = dim->y + oy, h = dim->h;
  pf::setAlpha(_alpha);
  pf::setColor(255, 255, 255);
  pf::setScale(1, 1);
  pf::drawImage(p[0], x, y);
  // The end pieces keep their size and the middle one is stretched over the remaining height.
  const float middle = h - heightOf(p[0]) - heightOf(p[2]);
  if (heightOf(p[1]) > 0) {
    pf::setScale(1, middle / heightOf(p[1]));
    pf::drawImage(p[1], x, y + heightOf(p[0]));
    pf::setScale(1, 1);
  }
  pf::drawImage(p[2], x, y + h);
  // Arrow frames: 3 inactive, 2 pressed or held, 1 pointed at, 0 idle. Inactive takes precedence
  // over the rest.
  const auto arrowFrame = [&](int over, int clicked, int held) {
    if (!_a) return 3;
    if (clicked || held) return 2;
    return over ? 1 : 0;
  };
  const float ah = heightOf(theme->_suwakImg[0]);
  pf::drawImage(theme->_suwakImg[0], x, y - ah / 2, arrowFrame(_over1, _clicked1, _holded1));
  pf::drawImage(theme->_suwakImg[1], x, y + h + heightOf(theme->_suwakImg[1]) / 2,
                arrowFrame(_over2, _clicked2, _holded2));
  if (_suwakHolded) pf::setColor(150, 150, 150);
  else if (_suwakOver) pf::setColor(200, 200, 200);
  const float ky = y + static_cast<float>(ySuwaka);
  // The vertical stretch applies to the thumb's middle alone and is undone before its two ends are
  // drawn.
  pf::setScale(1, skala);
  pf::drawImage(p[4], x, ky);
  pf::setScale(1, 1);
  pf::drawImage(p[3], x, ky);
  pf::drawImage(p[5], x, ky + dlugosc);
  // Removes the grey tint of a pointed or held thumb, which would otherwise carry over to whatever
  // is drawn next.
  pf::setColor(255, 255, 255);
}
