#include "screens/LogoIntro.h"

#include <memory>

#include "frame/InputFlush.h"
#include "frame/TDeltaTime.h"
#include "frame/TOptions.h"
#include "frame/globals.h"
#include "platform/Gfx.h"
#include "platform/Input.h"
#include "screens/TLogoGO.h"

pf::SoundPtr& introSound = keptForever<pf::SoundPtr>();
pf::Channel& introChannel = keptForever<pf::Channel>();

namespace {

bool skipAsked() {
  // A tap shorter than a frame counts as well as a held key.
  const bool space = pf::keyDown(pf::VK_SPACE) || pf::keyHit(pf::VK_SPACE) > 0;
  const bool enter = pf::keyDown(pf::VK_RETURN) || pf::keyHit(pf::VK_RETURN) > 0;
  const bool click = pf::mouseDown(pf::MOUSE_LEFT) || pf::mouseHit(pf::MOUSE_LEFT) > 0;
  return space || enter || click;
}

}  // namespace

void loadIntroMusic() { introSound = pf::loadSound("sfx/inne/intr.ogg", pf::SOUND_STREAM); }

void playIntroMusic() {
  // Without options the volume counts as 0 and no channel is opened; a setting of 0.5 gives a
  // channel volume of 0.1.
  const float volume = options ? options->musicVol : 0.0f;
  if (volume <= 0) return;
  introChannel = pf::playSound(introSound);
  pf::setChannelVolume(introChannel, 0.2f * volume);
}

void stopIntroMusic() {
  if (!introChannel) return;
  pf::stopChannel(introChannel);
  introChannel = pf::Channel();
}

void playLogoIntro() {
  auto logo = std::make_shared<TLogoGO>();
  loadIntroMusic();
  logo->timer->reset();
  playIntroMusic();
  pf::setClsColor(180, 200, 220);
  for (;;) {
    pf::cls();
    updateDelta();
    if (logo->Draw() == 1) break;
    if (skipAsked()) break;
    pf::flip(true);
  }
  pf::cls();
  pf::flip(true);
  pf::setClsColor(0, 0, 0);
  flushInput();
  stopIntroMusic();
}
