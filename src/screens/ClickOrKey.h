#pragma once

// The input that moves the help and credits screens on: the left mouse button pressed this frame,
// or Enter, Space or Escape hit. Every key is asked, so no hit is left over for a later frame.
bool clickOrKeyHit();
