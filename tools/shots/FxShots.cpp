// Particles, bonus bows, trails and captions over a pitch: one picture with everything in
// flight, one a moment later with the goal captions grown in; and a level that ends with a
// goal, its rating spinning in with the goal's captions and then at rest under them.
#include <memory>

#include "Shots.h"
#include "frame/TDeltaTime.h"
#include "game/Captions.h"
#include "game/Particles.h"
#include "game/TBonusBow.h"
#include "platform/Clock.h"
#include "platform/Gfx.h"
#include "platform/Headless.h"

namespace {

struct FxScene {
  TObjectListPtr bows = std::make_shared<TObjectList>();
  pf::ImagePtr background;

  FxScene() {
    particlesList = std::make_shared<TParticleList>();
    emittersList = std::make_shared<TObjectList>();
    captionsList = std::make_shared<TCaptionList>();
    pf::seedRandom(11);
    frameDelta = 1;
    loadParticles();
    loadEffectImages();
    background = pf::loadImage("gfx/backgrounds/background-1.jpg");
  }

  // Frames of the card game's effects at 60 per second.
  void run(int frames) {
    for (int i = 0; i < frames; ++i) {
      pf::headless::advanceTime(16);
      updateAllEmitters();
      updateAllParticles();
      updateAllBows(bows);
      updateAllCaptions();
    }
  }

  bool save(const std::string& out, const std::string& file) {
    pf::cls();
    pf::resetDrawState();
    pf::drawImage(background, 0, 0);
    pf::resetDrawState();
    drawAllCaptions();
    drawAllParticles();
    pf::resetDrawState();
    return savedShot(out, file);
  }
};

}  // namespace

PD_SHOT(fx_effects) {
  startShot();
  FxScene scene;
  // A pair scored: two score bows from the cards to the score panel, with its captions.
  createScoreBow(330, 420, 923, 65, scene.bows, 37);
  createScoreBow(410, 430, 923, 65, scene.bows, 37);
  createScoreCaption(2, 50, 410, 390, 0);
  createScoreCaption(0, 25, 410, 430, 0);
  createScoreCaption(3, 1, 410, 470, 0);
  // A power-up card was paired, a run paid its pass, and points were lost.
  createBonusTrail(640, 380, 77, 715, 1);
  scene.run(20);
  createPassBow(524, 688, 370, 724, scene.bows);
  for (int i = 0; i < 55; ++i) createLossParticle(923 + pf::randInt(-10, 10), 65 + pf::randInt(-10, 10));
  createSpecImgCaption(effectImage(4), 512, 384, 3000);
  scene.run(12);
  bool ok = scene.save(out, "fx-in-flight.png");

  // Later: the spinning caption has settled, and a goal was scored.
  createImgCaption(effectImage(6), 512, 184, 2000);
  scene.run(90);
  ok = scene.save(out, "fx-goal.png") && ok;
  return ok;
}

PD_SHOT(fx_level_end) {
  startShot();
  FxScene scene;
  // The last pair scores a goal as the layout is cleared: the rating (no card left) and the
  // goal's captions come at once.
  createSpecImgCaption(effectImage(10), 512, 384, 3000);
  scene.run(20);
  createSpecImgCaption(effectImage(5), 512, 384, 3000);
  createImgCaption(effectImage(6), 512, 184, 2000);
  scene.run(30);
  bool ok = scene.save(out, "fx-rating-spinning.png");
  scene.run(90);
  ok = scene.save(out, "fx-rating-and-goal.png") && ok;
  return ok;
}
