#include "game/Captions.h"

#include <string>

#include "frame/globals.h"
#include "platform/Clock.h"
#include "platform/Trace.h"

TCaptionListPtr& captionsList = keptForever<TCaptionListPtr>();
std::vector<pf::ImagePtr>& effectImages = keptForever<std::vector<pf::ImagePtr>>();
std::vector<pf::ImagePtr>& captionDigitImages = keptForever<std::vector<pf::ImagePtr>>();
pf::ImagePtr& captionPlusImage = keptForever<pf::ImagePtr>();
std::vector<pf::ImagePtr>& captionLabelImages = keptForever<std::vector<pf::ImagePtr>>();

namespace {

// The position is the index that effectImage takes, so moving a name changes what callers get; 6
// is goal.
const char* const kEffectFiles[15] = {"neu-1",   "neu-2",         "neu-3",       "win-1",     "win-2",
                                      "win-3",   "goal",          "opponent-goal", "match-begin", "long-pass",
                                      "win-4",   "bad-1",         "bad-2",       "bad-3",     "bad-4"};

template <class C>
std::shared_ptr<C> enlist(std::shared_ptr<C> caption, const TCaptionListPtr& list) {
  // When both lists are null the caption is still returned, but the walks below do not reach it.
  const TCaptionListPtr& target = list ? list : captionsList;
  if (target) {
    caption->list = target;
    target->add(caption);
  }
  return caption;
}

}  // namespace

void loadEffectImages() {
  // All 15 slots are made before loading, so a picture that fails leaves a null in its place and
  // later indices do not shift.
  effectImages.assign(15, nullptr);
  for (int i = 0; i < 15; ++i) {
    auto image = pf::loadImage(std::string("gfx/effects/") + kEffectFiles[i] + ".png",
                               pf::IMG_FILTERED | pf::IMG_MIPMAPPED);
    if (image) pf::midHandle(image);
    effectImages[static_cast<size_t>(i)] = image;
  }
  for (int i = 0; i < 15; ++i)
    if (!effectImages[static_cast<size_t>(i)]) pf::trace("NIE MA : " + std::to_string(i));
  TTextCaption::setup();
}

pf::ImagePtr effectImage(int index) {
  // The size test also covers a call before loading, when the table is empty and any index gives
  // null.
  if (index < 0 || index >= static_cast<int>(effectImages.size())) return nullptr;
  return effectImages[static_cast<size_t>(index)];
}

std::shared_ptr<TTextCaption> createScoreCaption(int imageNumber, int value, float x, float y, int delay,
                                                 const TCaptionListPtr& list) {
  auto c = std::make_shared<TTextCaption>();
  c->time = pf::clockIn(delay);
  c->x = x;
  c->y = y;
  c->a = 1;
  c->da = 0;
  c->aSpeed = 0.01f;
  c->sx = c->sy = 2;
  c->dsx = c->dsy = 1;
  c->imageNumber = imageNumber;
  c->v = value;
  c->ax = 0;
  c->ay = -0.1f;
  c->countValue();
  return enlist(c, list);
}

std::shared_ptr<TSpecImgCaption> createSpecImgCaption(const pf::ImagePtr& image, float x, float y, int time,
                                                      const TCaptionListPtr& list) {
  auto c = std::make_shared<TSpecImgCaption>();
  c->img = image;
  c->time = pf::clockIn(time);
  c->x = x;
  c->y = y;
  c->a = c->da = 1;
  c->aSpeed = 0.04f;
  c->sx = c->sy = 1;
  c->dsx = c->dsy = 1;
  c->sxSpeed = c->sySpeed = 0.02f;
  c->p = 0;
  c->dp = 1;
  c->pSpeed = 0.01f;
  return enlist(c, list);
}

std::shared_ptr<TImgCaption> createImgCaption(const pf::ImagePtr& image, float x, float y, int time,
                                              const TCaptionListPtr& list) {
  auto c = std::make_shared<TImgCaption>();
  c->img = image;
  // Stored as given, where the other two factories add the current clock.
  c->time = time;
  c->x = x;
  c->y = y;
  c->a = 0;
  c->da = 1;
  c->aSpeed = 0.01f;
  c->sx = c->sy = 1.4f;
  c->dsx = c->dsy = 1;
  c->sxSpeed = c->sySpeed = 0.02f;
  c->p = 0;
  c->dp = 1;
  c->pSpeed = 0.01f;
  c->rSpeed = 0;
  pf::trace("DODALEM");
  return enlist(c, list);
}

void updateAllCaptions(const TCaptionListPtr& list) {
  const TCaptionListPtr& target = list ? list : captionsList;
  if (target) target->walk([](const TCaptionPtr& c) { c->update(); });
}

void drawAllCaptions(const TCaptionListPtr& list) {
  const TCaptionListPtr& target = list ? list : captionsList;
  if (target) target->walk([](const TCaptionPtr& c) { c->draw(); });
}
