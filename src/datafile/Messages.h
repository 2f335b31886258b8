#pragma once
// Error message boxes; the program goes on after each.
#include <string>

#include "platform/Gfx.h"

void showError(const std::string& text);
// The image, or nullptr after a message box naming the file.
pf::ImagePtr loadImageChecked(const std::string& path, int flags);
