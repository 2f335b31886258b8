#include "frame/Cheats.h"

#include "platform/Files.h"

// Matched without regard to case, as every file name: the screens spell it several ways.
bool cheatsOn() { return pf::fileType("cheats.txt") == 1; }
