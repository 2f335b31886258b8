#pragma once
// Fixture of the tests of the help, credits, more-games and intro screens: the shared screen
// fixture (a 1024 x 768 window, a fresh mouse, a frame-delta factor of exactly 1).
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "frame/TDeltaTime.h"
#include "frame/TMouse.h"
#include "frame/globals.h"
#include "platform/Gfx.h"
#include "platform/Headless.h"
#include "support/ScreenTest.h"

class ExtrasTest : public ScreenTest {};
