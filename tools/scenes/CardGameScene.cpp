#include "scenes/CardGameScene.h"

#include "frame/globals.h"
#include "game/Captions.h"
#include "game/Particles.h"
#include "game/TBackground.h"
#include "game/TCard.h"
#include "game/TCardData.h"
#include "game/TLevel.h"
#include "game/TMainGame.h"

void setUpCardGameScreen() {
  captionsList = std::make_shared<TCaptionList>();
  particlesList = std::make_shared<TParticleList>();
  emittersList = std::make_shared<TObjectList>();
  pointImage = pf::loadImage("gfx/point.png");
  loadCardsData();
  loadSpecCardsData();
  loadBackgrounds();
  loadParticles();
  loadEffectImages();
  mainGame = std::make_shared<TMainGame>();
  mainGame->setup();
}

void tearDownCardGameScreen() {
  mainGame.reset();
  if (captionsList) captionsList->clear();
  if (particlesList) particlesList->clear();
  if (emittersList) emittersList->clear();
  pointImage.reset();
}

bool playFirstOpenPair() {
  if (!mainGame || !mainGame->level) return false;
  TCardList open;
  for (const TCardPtr& c : mainGame->level->cards)
    if (c->side == 1 && (c->state.empty() || c->state == "NORMAL") && isPlainFace(c->cd)) open.push_back(c);
  for (size_t i = 0; i < open.size(); ++i)
    for (size_t j = i + 1; j < open.size(); ++j)
      if (open[i]->cd->nazwa == open[j]->cd->nazwa) {
        mainGame->clickCard(open[i]);
        mainGame->clickCard(open[j]);
        return true;
      }
  return false;
}
