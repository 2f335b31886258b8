#pragma once


// Letterbox state: where the logical picture sits inside the virtual resolution.
struct Letterbox {
  float xOffset = 0, yOffset = 0;
  float logicalWidth = 0, logicalHeight = 0;
  int flags = 0;
  int borderR = 0, borderG = 0, borderB = 0;
  float centreX = 0.5f, centreY = 0.5f;
};
extern Letterbox letterbox;

// Maps a logical resolution onto the open mode with one uniform scale. Flag 1 clears the borders
// and clips to the picture; flag 4 keeps the scale a whole number.
void setVirtualGraphics(float w, float h, int flags);
