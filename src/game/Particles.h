#pragma once
// The particle system's lists, its per-frame calls and the particle kinds the game uses.
#include <vector>

#include "game/TEmitter.h"
#include "game/TParticle.h"
#include "platform/Gfx.h"

// Index 0 to N, from "data/particles.dat"; a slot whose file did not load is none.
extern std::vector<pf::ImagePtr>& particleImages;
// The default lists, created at start-up and kept for the whole run. emittersList also takes the
// bonus bows created without a list of their own.
extern TParticleListPtr& particlesList;
extern TObjectListPtr& emittersList;

// Called from the loading steps.
void loadParticles();

// A null list means particlesList. Times are in milliseconds; the particle starts after `delay`.
TParticlePtr createParticle(int n, float x1, float y1, float x2, float y2, float mx, float my, const TRGB& rgb,
                            float startA, float da, float startS, float ds, float startR, float dr, int blend,
                            int delay, int lifeTime, const TParticleListPtr& list = nullptr);
// Every particle of the list, oldest first (so newer ones are drawn on top); null means
// particlesList.
void updateAllParticles(const TParticleListPtr& list = nullptr);
void drawAllParticles(const TParticleListPtr& list = nullptr);

// A null list means emittersList.
TEmitterPtr createEmitter(int typ, float x, float y, int delay, int inter, int duration, const TRGB& rgb,
                          const TObjectListPtr& list = nullptr);
// Updates the emitters of the list and skips everything else in it; null means emittersList.
void updateAllEmitters(const TObjectListPtr& list = nullptr);

// The kinds of particle, each made in particlesList.
void createGreenSparkle(float x, float y);
void createColorSparkle(float x, float y);
void createStarParticle(float x, float y);
void createLossParticle(float x, float y);
void createGainParticle(float x, float y);
void createDirectedParticle(int n, float x, float y, float angle, float dist, const TRGB& rgb, int life);
void createFlashParticle(float x, float y);
TParticlePtr createDelayedFlashParticle(float x, float y, int delay, int life);
void createLineParticle(float x1, float y1, float x2, float y2, int delay);
