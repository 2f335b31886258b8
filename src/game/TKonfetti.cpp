#include "game/TKonfetti.h"

#include "datafile/Messages.h"
#include "frame/TDeltaTime.h"
#include "frame/globals.h"
#include "platform/Clock.h"

std::array<pf::ImagePtr, 6>& TKonfetti::konfettiImages = keptForever<std::array<pf::ImagePtr, 6>>();
TKonfettiList& TKonfetti::konfettiList = keptForever<TKonfettiList>();
int TKonfetti::nextKonfettiTime = 0;

namespace {

// Below this a piece has left the screen.
constexpr float kBottom = 800;
constexpr float kFlipStep = 0.05f;

// The order matters: createNew() gives the slow fall to indices 3 to 5.
const char* const kFiles[6] = {"gfx/konfetti/img-1.png",      "gfx/konfetti/img-2.png",
                               "gfx/konfetti/img-3.png",      "gfx/konfetti/img-blur-1.png",
                               "gfx/konfetti/img-blur-2.png", "gfx/konfetti/img-4.png"};

float randReal(float a, float b) { return static_cast<float>(pf::randReal(a, b)); }

}  // namespace

void TKonfetti::setup() {
  for (size_t i = 0; i < konfettiImages.size(); ++i) {
    konfettiImages[i] = loadImageChecked(kFiles[i], pf::IMG_FILTERED | pf::IMG_MIPMAPPED);
    // With the handle in the middle a piece spins and flips about its own centre.
    if (konfettiImages[i]) pf::midHandle(konfettiImages[i]);
  }
}

void TKonfetti::createNew() {
  auto piece = std::make_shared<TKonfetti>();
  piece->n = pf::randInt(0, 5);
  piece->x = static_cast<float>(pf::randInt(0, 1024));
  // Just above the top edge; a missing image starts at the edge itself.
  piece->y = -static_cast<float>(pf::imageHeight(konfettiImages[static_cast<size_t>(piece->n)]));
  piece->ax = 0;
  // The blurred pieces and the last image fall slowly.
  piece->ay = piece->n >= 3 ? randReal(1, 3) : randReal(3, 5);
  piece->a = 1;
  piece->s = randReal(0.5f, 1);
  piece->sx = 1;
  piece->dsx = -1;
  piece->r = 0;
  piece->ar = static_cast<float>(pf::randInt(3, 5));
  konfettiList.add(piece);
}

void TKonfetti::update() {
  x += ax * frameDelta;
  y += ay * frameDelta;
  r += ar * frameDelta;
  // Reaching the target turns the flip round as well, so a piece never stops flipping.
  if (sx < dsx) {
    // A turn from -1 to 1 takes about 40 frames at a frameDelta of 1. Stopping exactly at the
    // target avoids overshoot.
    sx += kFlipStep * frameDelta;
    if (sx >= dsx) {
      sx = dsx;
      dsx = -1;
    }
  } else if (sx > dsx) {
    sx -= kFlipStep * frameDelta;
    if (sx <= dsx) {
      sx = dsx;
      dsx = 1;
    }
  }
  // Kept last, so nothing in the piece is used after the list lets go of it.
  if (y > kBottom) konfettiList.remove(this);
}

void TKonfetti::draw() {
  pf::setColor(255, 255, 255);
  pf::setAlpha(a);
  pf::setScale(s * sx, s);
  pf::setRotation(r);
  pf::setBlend(pf::BLEND_ALPHA);
  pf::drawImage(konfettiImages[static_cast<size_t>(n)], x, y);
}

void TKonfetti::_drawAll() {
  konfettiList.walk([](const TKonfettiPtr& piece) { piece->draw(); });
  // Scale, rotation and alpha are shared drawing state; later drawing would otherwise inherit
  // those of the last piece.
  pf::setScale(1, 1);
  pf::setRotation(0);
  pf::setAlpha(1);
}

void TKonfetti::_updateAll() {
  const int now = pf::millisecs();
  if (pf::clockDiff(now, nextKonfettiTime) > 0) {
    createNew();
    nextKonfettiTime = pf::clockAdd(now, 50);
  }
  konfettiList.walk([](const TKonfettiPtr& piece) { piece->update(); });
}

void TKonfetti::reset() {
  konfettiList.clear();
  // The first piece comes at the next update.
  nextKonfettiTime = pf::clockIn(-1);
}

void drawKonfetti() { TKonfetti::_drawAll(); }
void updateKonfetti() { TKonfetti::_updateAll(); }
void resetKonfetti() { TKonfetti::reset(); }
