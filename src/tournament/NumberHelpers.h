#pragma once
// Small numeric helpers kept with the profile: the distance of two positions (pointDistance and
// dimDistance, which the cards' cover test shares, live in game/CardMath.h) and the one-decimal
// text of the pass multiplier.
#include <string>

#include "game/CardMath.h"

// The whole part, ".", and the tenths cut off ("1.2" for 1.25). A value read back from single
// precision sits a hair below its decimal (0.7 as 0.699999988), so it still shows "0.7".
std::string formatOneDecimal(double x);
