#include "game/TPenaltyKick.h"

#include <algorithm>
#include <cmath>

#include "datafile/Messages.h"
#include "datafile/TTxtFile.h"
#include "frame/Cheats.h"
#include "frame/Degrees.h"
#include "frame/Easing.h"
#include "frame/InputFlush.h"
#include "frame/TDeltaTime.h"
#include "frame/TMouse.h"
#include "frame/globals.h"
#include "game/MiniGames.h"
#include "game/TMainGame.h"
#include "platform/App.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "screens/TPopUp.h"

namespace {

// The logical screen, which the pitch and the goal are laid out on.
constexpr float kScreenW = 1024, kScreenH = 768;
// Length in pixels of the ball's step at full power and full speed, for a frameDelta of 1.
constexpr float kFullStep = 15.0f;
// Milliseconds between the end of the flight and the result.
constexpr int kEndWaitMs = 1000;
// Band of the keeper's centre, less half its width on each side.
constexpr int kKeeperLeft = 419, kKeeperRight = 607;
// Distance beyond the pitch's edge over which the ball fades to nothing.
constexpr float kFadeOutside = 20.0f;

}  // namespace

void TPenaltyKick::setup() {
  TTxtFilePtr file = loadTxtFile("txt/penaltyKick.txt");
  txtWin = getTxtLine(file, 1);
  txtLose = getTxtLine(file, 2);
  txtInfo = getTxtLine(file, 3);
  ball = loadCentredImage("gfx/gui/miniGames/penaltyKick/ball.png");
  paletka = loadCentredImage("gfx/gui/miniGames/penaltyKick/paletka.png");
  arrow = loadImageChecked("gfx/gui/miniGames/penaltyKick/arrow.png", pf::IMG_DEFAULT);
  // The arrow is drawn at the ball's position, so this handle is the point it turns and stretches
  // about.
  pf::setImageHandle(arrow, 14, 125);
  rect = createDim(115, 150, 750, 450);
  bramkaDim = createDim(412, 161, 211, 45);
  startY = kScreenH / 2 + 120;
}

int TPenaltyKick::prepare(TEkran* screen) {
  ekran = screen ? screen : mainGame.get();
  alpha = 0;
  dAlpha = 1;
  kSpeed = 2;
  ballX = kScreenW / 2;
  bally = startY;
  px = 512;
  py = 200;
  state = "WAIT";
  holded = 0;
  sx = 1;
  sy = 1;
  moc = 0;
  strzelono = 0;
  trafiono = 0;
  wBramce = 0;
  speed = 1;
  dSpeed = 1;
  speedMove = 0.05f;
  ax = 0;
  ay = 0;
  k = 0;
  gSpeed = 3;
  if (pf::randInt(0, 1) == 0) {
    dk = -45;
    kier = -1;
  } else {
    dk = 45;
    kier = 1;
  }
  flushInput();
  return 0;
}

int TPenaltyKick::mainLoop(TEkran* screen) {
  prepare(screen);
  runModalLoop(
      [this] {
        if (cheatsOn()) {
          if (pf::keyHit(pf::VK_SPACE) > 0) prepare(ekran);
          if (pf::keyHit(pf::VK_ESCAPE) > 0) pf::endProgram(0);
        }
        return alpha == 0 && dAlpha == 0;
      },
      true);
  flushInput();
  return strzelono;
}

void TPenaltyKick::update() {
  updateSystem();
  _updateAlpha();
  _updateState();
  _updateSpeed();
  _updateGoalKeeper();
}

void TPenaltyKick::_updateState() {
  if (state == "WAIT") {
    _update_arrow();
    if (mouse && mouse->leftHolded) {
      holded = 1;
      state = "POWER";
    }
  } else if (state == "POWER") {
    _update_power();
  } else if (state == "MOVE") {
    _update_move();
  } else if (state == "END-WAIT") {
    _update_end_wait();
  } else if (state == "END") {
    _update_end();
  }
}

// The arrow eases toward 45 degrees on one side and, on reaching it exactly, takes the opposite
// angle as its next target.
void TPenaltyKick::_update_arrow() {
  easeToward(k, dk, kSpeed, frameDelta);
  if (k == dk) dk = -dk;
}

void TPenaltyKick::_update_power() {
  if (!mouse || !mouse->leftHolded) {
    holded = 0;
    shot();
  }
  // Power climbs from 0 to 1 and starts again from 0, so holding longer does not always mean a
  // harder shot. The arrow's length shows it through sy.
  moc += 0.01f * frameDelta;
  if (moc > 1) moc = 0;
  sx = 1;
  sy = moc;
}

void TPenaltyKick::shot() {
  state = "MOVE";
  const float f = 0.4f + 0.6f * moc;
  ax = static_cast<float>(cosDeg(k - 90)) * kFullStep * f;
  ay = static_cast<float>(sinDeg(k - 90)) * kFullStep * f;
  gSpeed = static_cast<float>(pf::randReal(3, 5));
  kier = pf::randInt(0, 1) == 0 ? 1.0f : -1.0f;
  playGameSound("kick" + std::to_string(pf::randInt(0, 4)));
}

void TPenaltyKick::_updateSpeed() { easeToward(speed, dSpeed, speedMove, frameDelta); }

std::vector<TPenaltyKick::Point> TPenaltyKick::_samples() const {
  std::vector<Point> points;
  // At speed 1 and full power v is 15, which gives 22 points 0.67 pixels apart. As speed falls the
  // points get fewer and wider apart but still reach about as far: at 0.25 there are 11, 1.33
  // pixels apart.
  const float v = std::sqrt(speed * (ax * ax + ay * ay));
  // A ball at rest has no path, and dividing by v below would fail.
  if (!(v > 0)) return points;
  const int n = static_cast<int>(1.5f * v);
  const float ex = ax / (1.5f * v), ey = ay / (1.5f * v);
  points.reserve(static_cast<size_t>(n));
  for (int i = 1; i <= n; ++i)
    points.push_back({ballX + static_cast<float>(i) * ex, bally + static_cast<float>(i) * ey});
  return points;
}

void TPenaltyKick::_update_paletka_collision() {
  const int w = pf::imageWidth(paletka), h = pf::imageHeight(paletka);
  const float left = px - static_cast<float>(w / 2), top = py - static_cast<float>(h / 2);
  // The first point inside the keeper's box settles the test, so the ball is turned at most once a
  // frame.
  for (const Point& p : _samples()) {
    if (p.x < left || p.x > left + static_cast<float>(w) || p.y < top || p.y > top + static_cast<float>(h))
      continue;
    // Only a ball on its way to the keeper bounces; one already coming off it goes on.
    const bool towardKeeper = (ay < 0 && bally > py) || (ay > 0 && bally < py);
    if (towardKeeper) {
      ay = -ay;
      dSpeed = 0;
    }
    return;
  }
}

void TPenaltyKick::_update_bramka_collision() {
  const std::vector<Point> points = _samples();
  const TDim& goal = *bramkaDim;
  // There is no upper limit on the height: a ball beyond the back of the goal still counts as
  // inside, which the net test below needs in order to turn it.
  auto inGoal = [&goal](float x, float y) { return x > goal.x1 && x < goal.x2 && y < goal.y2; };
  wBramce = inGoal(ballX, bally) ? 1 : 0;
  for (const Point& p : points)
    if (inGoal(p.x, p.y)) wBramce = 1;
  if (!wBramce) return;
  // Unlike wBramce, which is worked out anew each frame, this stays set, so a ball that leaves the
  // goal again is still a goal.
  trafiono = 1;
  // The net turns the ball once per side and frame: it stops the ball instead of letting it pass
  // as it would after an even number of turns.
  bool turnedX = false, turnedY = false;
  for (const Point& p : points) {
    if (!turnedX && (p.x < goal.x1 || p.x > goal.x2)) {
      ax = -ax;
      dSpeed = 0;
      turnedX = true;
    }
    if (!turnedY && p.y < goal.y1) {
      ay = -ay;
      dSpeed = 0;
      turnedY = true;
    }
  }
}

void TPenaltyKick::_update_move() {
  _update_paletka_collision();
  _update_bramka_collision();
  const float step = static_cast<float>(sinDeg(90 * speed)) * frameDelta;
  ballX += ax * step;
  bally += ay * step;
  const bool gone = ballX < 0 || bally < 0 || ballX > kScreenW || bally > kScreenH;
  if (gone || (speed == 0 && dSpeed == 0)) _endAfterWait();
}

void TPenaltyKick::_endAfterWait() {
  state = "END-WAIT";
  time = pf::clockIn(kEndWaitMs);
}

void TPenaltyKick::_update_end_wait() {
  if (pf::clockDiff(pf::millisecs(), time) <= 0) return;
  if (trafiono) win();
  else lose();
  state = "END";
}

void TPenaltyKick::_update_end() {
  if (mouse && mouse->leftPressed) dAlpha = 0;
}

void TPenaltyKick::win() {
  dAlpha = 0;
  strzelono = 1;
}

void TPenaltyKick::lose() {
  showMessage(txtLose, this);
  dAlpha = 0;
  strzelono = 0;
}

void TPenaltyKick::_updateGoalKeeper() {
  px += kier * gSpeed * frameDelta;
  // The limits apply to the keeper's centre: an image 40 pixels wide moves between 439 and 587.
  // Past a limit he is put back on it before turning, so the next step leads inward.
  const int half = pf::imageWidth(paletka) / 2;
  const float lo = static_cast<float>(kKeeperLeft + half), hi = static_cast<float>(kKeeperRight - half);
  if (px < lo) {
    px = lo;
    kier = -kier;
  } else if (px > hi) {
    px = hi;
    kier = -kier;
  }
  py = 200;
}

void TPenaltyKick::draw() {
  _drawBack();
  _drawBall();
  _drawKeeper();
  _drawArrow();
  pf::resetDrawState();
}

void TPenaltyKick::_drawBack() {
  if (ekran) ekran->draw();
  drawMiniGameBoard(alpha);
}

void TPenaltyKick::_drawBall() {
  // d is how far the ball is outside the pitch. At a corner the last test that holds decides, and
  // the cap below keeps the alpha from going negative. A ball 5 pixels out is drawn at three
  // quarters of the screen's alpha.
  float d = 0;
  if (ballX < rect->x1) d = rect->x1 - ballX;
  if (bally < rect->y1) d = rect->y1 - bally;
  if (ballX > rect->x2) d = ballX - rect->x2;
  if (bally > rect->y2) d = bally - rect->y2;
  d = std::min(d, kFadeOutside);
  // The ball shrinks as it goes up the screen: full size at startY, which is 504, and about 0.58
  // at height 200.
  const float scale = 0.3f + 0.7f * bally / startY;
  pf::resetDrawState();
  pf::setAlpha(alpha * (1 - d / kFadeOutside));
  pf::setScale(scale, scale);
  pf::drawImage(ball, ballX, bally);
}

void TPenaltyKick::_drawKeeper() {
  pf::resetDrawState();
  pf::setAlpha(alpha);
  pf::drawImage(paletka, px, py);
}

void TPenaltyKick::_drawArrow() {
  if (state != "WAIT" && state != "POWER") return;
  pf::resetDrawState();
  pf::setAlpha(alpha);
  pf::setRotation(k);
  pf::setScale(sx, sy);
  pf::drawImage(arrow, ballX, bally);
}
