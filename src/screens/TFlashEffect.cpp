#include "screens/TFlashEffect.h"

#include <algorithm>
#include <string>

#include "datafile/TDaxFile.h"
#include "frame/Degrees.h"
#include "frame/ListSnapshot.h"
#include "frame/TDeltaTime.h"
#include "frame/globals.h"
#include "platform/Clock.h"
#include "platform/Trace.h"

std::vector<TDimPtr>& flashSpotsList = keptForever<std::vector<TDimPtr>>();
std::vector<TFlashEffectPtr>& flashesList = keptForever<std::vector<TFlashEffectPtr>>();
pf::ImagePtr& flashImage = keptForever<pf::ImagePtr>();

namespace {

// More spots than this means a broken file; reading stops there.
constexpr int kMaxSpots = 10000;

}  // namespace

void loadFlashSpots(const std::string& path) {
  const TDaxFilePtr file = loadDaxFile(path);
  int count = static_cast<int>(file->getFloat("spots::i", 0, 0));
  if (count > kMaxSpots) {
    pf::trace("SPOTS : " + std::to_string(count) + " spots cut to " + std::to_string(kMaxSpots));
    count = kMaxSpots;
  }
  std::vector<TDimPtr> spots;
  // The keys count from 1: spots::spot1, spots::spot2 and so on.
  for (int k = 1; k <= count; ++k) {
    const std::string key = "spots::spot" + std::to_string(k);
    auto spot = std::make_shared<TDim>();
    spot->x = file->getFloat(key, 0, 0);
    spot->y = file->getFloat(key, 1, 0);
    spots.push_back(spot);
  }
  // Replaced in one step after reading, so spots from an earlier file do not remain.
  flashSpotsList = spots;
}

TDimPtr TFlashEffect::getRandomSpot() {
  if (flashSpotsList.empty()) return nullptr;
  const int k = pf::randInt(1, static_cast<int>(flashSpotsList.size()));
  return flashSpotsList[static_cast<size_t>(k - 1)];
}

TFlashEffectPtr TFlashEffect::CreateFlash(int delay) {
  const TDimPtr spot = getRandomSpot();
  if (!spot) return nullptr;
  auto flash = std::make_shared<TFlashEffect>();
  flash->x = static_cast<int>(spot->x);
  flash->y = static_cast<int>(spot->y);
  flash->a = 0.5f;
  flash->da = 1.1f;
  flash->s = static_cast<float>(pf::randReal(0, 0.5));
  flash->ds = static_cast<float>(pf::randReal(0.6, 1));
  flash->time = pf::clockIn(delay);
  flashesList.push_back(flash);
  return flash;
}

void TFlashEffect::update() {
  if (pf::clockDiff(pf::millisecs(), time) < 0) return;
  if (a == da) da = 0;
  if (a < da) {
    a += 0.1f * frameDelta;
    if (a >= da) {
      a = da;
      da = 0;
    }
  } else if (a > da) {
    a -= 0.05f * frameDelta;
    if (a <= da) {
      a = da;
      da = 0;
    }
  }
  if (s < ds) s = std::min(ds, s + 0.05f * frameDelta);
  else if (s > ds) s = std::max(ds, s - 0.1f * frameDelta);
  if (a == 0 && da == 0) destroy();
}

void TFlashEffect::draw() {
  if (pf::clockDiff(pf::millisecs(), time) < 0) return;
  const float e = static_cast<float>(sinDeg(90 * a));
  pf::setColor(255, 255, 255);
  pf::setRotation(0);
  pf::setScale(s, s);
  pf::setAlpha(e);
  pf::setBlend(pf::BLEND_ALPHA);
  pf::drawImage(flashImage, static_cast<float>(x), static_cast<float>(y));
  pf::setBlend(pf::BLEND_LIGHT);
  pf::setAlpha(0.1f * e);
  pf::setScale(1.1f * s, 1.1f * s);
  pf::drawImage(flashImage, static_cast<float>(x), static_cast<float>(y));
}

void TFlashEffect::destroy() {
  flashesList.erase(std::remove_if(flashesList.begin(), flashesList.end(),
                                   [this](const TFlashEffectPtr& f) { return f.get() == this; }),
                    flashesList.end());
}

void TFlashEffect::drawAll() {
  const ListSnapshot<TFlashEffectPtr> flashes(flashesList);
  for (const auto& flash : flashes) flash->draw();
}

void TFlashEffect::updateAll() {
  // A snapshot: a flash that dies leaves the list during the walk.
  const ListSnapshot<TFlashEffectPtr> flashes(flashesList);
  for (const auto& flash : flashes) flash->update();
}
