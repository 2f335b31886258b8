#pragma once
// Pieces that the mini-games and the shoot-out share.
#include <functional>
#include <string>

#include "platform/Font.h"
#include "platform/Gfx.h"

// The board the mini-games are drawn on: the event roulette's panel picture and its dark layer.
// The roulette connects these; unset, there is no dark layer and no panel.
struct TMiniGameBoard {
  // The roulette's panel picture, its handle at the centre.
  std::function<pf::ImagePtr()> panel;
  // The roulette's dark layer as it is now (0 once the roulette has closed).
  std::function<float()> fade;
};

// Lives for the whole run.
extern TMiniGameBoard& miniGameBoard;

// The roulette's dark layer, then its panel, white and unscaled, at the centre of the screen at
// `alpha`.
void drawMiniGameBoard(float alpha);

// The text over a black copy `offset` pixels down and right: the copy at `shadowAlpha`, the text
// at `alpha` in its colour.
void drawShadowedText(const std::string& text, float x, float y, float alpha, float shadowAlpha, int offset,
                      int r = 255, int g = 255, int b = 255);
// The same, centred on x (the width halved toward zero).
void drawCentredShadowedText(const std::string& text, float x, float y, float alpha, float shadowAlpha,
                             int offset, int r = 255, int g = 255, int b = 255);

// Plays a sound of the sound manager by name.
void playGameSound(const std::string& name);

// A smoothed image font; a message box names a file that does not load.
pf::FontPtr loadGameFont(const std::string& path, int size);

// An image with its handle at the centre; a message box names a file that does not load.
pf::ImagePtr loadCentredImage(const std::string& path);
