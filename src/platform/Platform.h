#pragma once
// Bringing the platform up. The game uses the window backend; tests and developer tools choose the
// headless one in code (see Headless.h).
#include "platform/App.h"
#include "platform/BitmapFont.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Font.h"
#include "platform/Gfx.h"
#include "platform/Input.h"
#include "platform/Shell.h"
#include "platform/Trace.h"
#include "platform/Utf8.h"

namespace pf {

// SDL video, input and audio for a real desktop; false when SDL cannot start.
bool startWindowBackend();
bool usingHeadlessBackend();
// Closes the screen and the devices; images keep their pixels.
void shutdownPlatform();

}  // namespace pf
