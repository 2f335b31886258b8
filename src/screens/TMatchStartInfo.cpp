/*
 * The loop returns at once, without drawing a frame or reading input.
 */
#include "screens/TMatchStartInfo.h"

int TMatchStartInfo::mainLoop() { return 0; }
