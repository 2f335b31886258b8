/*
 * Fits a logical picture of w by h into the open graphics mode by setting virtual resolution,
 * viewport and origin, and records the placement in letterbox. Flags of 0 stretch the picture over
 * the whole mode without borders.
 */
#include "frame/ScreenMode.h"

#include <algorithm>
#include <cmath>

#include "platform/Gfx.h"

Letterbox letterbox;

void setVirtualGraphics(float w, float h, int flags) {
  letterbox.flags = flags;
  if (flags == 0) {
    letterbox.xOffset = letterbox.yOffset = 0;
    pf::setVirtualResolution(w, h);
    pf::setViewport(0, 0, static_cast<int>(std::ceil(w)), static_cast<int>(std::ceil(h)));
    pf::setOrigin(0, 0);
    return;
  }
  const float gw = static_cast<float>(pf::graphicsWidth());
  const float gh = static_cast<float>(pf::graphicsHeight());
  letterbox.logicalWidth = w;
  letterbox.logicalHeight = h;
  // The tighter side decides. For 1024x768 in a 1920x1080 mode the scale is min(1.875, 1.406), so
  // the virtual size is about 1365x768 and xOffset about 170.7; with flag 4 the scale is 1 and the
  // offsets are 448 and 156.
  float scale = std::min(gw / w, gh / h);
  if (flags & 4) scale = std::max(std::floor(scale), 1.0f);
  const float vw = gw / scale, vh = gh / scale;
  pf::setVirtualResolution(vw, vh);
  letterbox.xOffset = (vw - w) * letterbox.centreX;
  letterbox.yOffset = (vh - h) * letterbox.centreY;
  if (flags & 4) {
    letterbox.xOffset = std::floor(letterbox.xOffset);
    letterbox.yOffset = std::floor(letterbox.yOffset);
  }
  if (flags & 1) {
    // The viewport is opened fully first, or cls would not reach the borders.
    pf::setViewport(0, 0, static_cast<int>(std::ceil(vw)), static_cast<int>(std::ceil(vh)));
    pf::setClsColor(letterbox.borderR, letterbox.borderG, letterbox.borderB);
    pf::cls();
    pf::setClsColor(0, 0, 0);
    pf::setViewport(static_cast<int>(letterbox.xOffset), static_cast<int>(letterbox.yOffset), static_cast<int>(w),
                    static_cast<int>(h));
  } else {
    pf::setViewport(0, 0, static_cast<int>(std::ceil(vw)), static_cast<int>(std::ceil(vh)));
  }
  pf::setOrigin(letterbox.xOffset, letterbox.yOffset);
}
