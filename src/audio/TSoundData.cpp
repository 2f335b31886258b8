/*
 * Starts an effect on the first of its channel slots that is empty or has ended, and clears ended
 * slots on update.
 */
#include "audio/TSoundData.h"

#include "frame/TOptions.h"
#include "frame/globals.h"
#include "platform/Trace.h"

// A paused channel counts as alive, so its slot is not reused before it resumes.
bool channelAlive(pf::Channel channel) { return pf::channelPlaying(channel) || pf::channelPaused(channel); }

void TSoundData::playMe() {
  for (auto& slot : chn) {
    if (slot && channelAlive(slot)) continue;
    if (!snd) {
      if (!slot) pf::trace("NO SOUND : " + url + " id: '" + id + "'");
      return;
    }
    // Cued first so that not one buffer sounds at full volume.
    slot = pf::cueSound(snd);
    // A setting of 0.8 gives 0.4; without options the effect is silent.
    pf::setChannelVolume(slot, (options ? options->soundVol : 0.0f) * 0.5f);
    pf::resumeChannel(slot);
    return;
  }
}

void TSoundData::update() {
  for (auto& slot : chn) {
    if (slot && !channelAlive(slot)) slot = {};
  }
}
