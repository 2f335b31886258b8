/*
 * Builds and draws a score caption from pictures loaded once for all captions. setup fills the
 * shared picture lists, countValue turns the value into digit pictures and fits the caption on the
 * screen, and draw replays that layout from left to right. So setup has to come first, and
 * countValue has to run again whenever the value or the label number changes, because draw shows
 * the stored digits.
 */
#include "game/TTextCaption.h"

#include <string>

#include "game/Captions.h"
#include "platform/Trace.h"

namespace {

constexpr float kLabelGap = 10;
constexpr float kLeftEdge = 50;
constexpr float kRightEdge = 950;
constexpr int kFlags = pf::IMG_FILTERED | pf::IMG_MIPMAPPED;

// A number outside the list gives a null picture, which also covers labels asked for before setup
// has run.
pf::ImagePtr labelImage(int n) {
  if (n < 0 || n >= static_cast<int>(captionLabelImages.size())) return nullptr;
  return captionLabelImages[static_cast<size_t>(n)];
}

pf::ImagePtr loadCaptionImage(const std::string& path) {
  auto image = pf::loadImage(path, kFlags);
  if (!image) pf::trace("NIE MA : " + path);
  return image;
}

}  // namespace

// Steps along x in the same order and by the same widths as countValue, so a change to one spacing
// has to be made in both or the edge limits no longer fit.
void TTextCaption::draw() {
  pf::setColor(rgb.r, rgb.g, rgb.b);
  pf::setAlpha(a);
  pf::setBlend(pf::BLEND_ALPHA);
  pf::setScale(1, 1);
  pf::setRotation(0);
  float cx = x;
  if (!valueList.empty()) {
    pf::drawImage(captionPlusImage, cx, y);
    cx += static_cast<float>(pf::imageWidth(captionPlusImage));
  }
  for (const auto& digit : valueList) {
    pf::drawImage(digit, cx, y);
    cx += static_cast<float>(pf::imageWidth(digit));
  }
  pf::drawImage(labelImage(imageNumber), cx + kLabelGap, y);
}

void TTextCaption::setup() {
  captionDigitImages.assign(10, nullptr);
  for (int d = 0; d < 10; ++d)
    captionDigitImages[static_cast<size_t>(d)] = loadCaptionImage("gfx/captions/cyfry/" + std::to_string(d) + ".png");
  captionPlusImage = loadCaptionImage("gfx/captions/txt/plus.png");
  if (captionPlusImage) pf::setImageHandle(captionPlusImage, 0, -10);
  const char* const labels[8] = {"color-match", "perfect-match", "points",        "sequence",
                                 "special-match", "special-match", "special-match", "special-match"};
  captionLabelImages.assign(8, nullptr);
  for (int i = 0; i < 8; ++i)
    captionLabelImages[static_cast<size_t>(i)] = loadCaptionImage(std::string("gfx/captions/txt/") + labels[i] + ".png");
}

void TTextCaption::countValue() {
  valueList.clear();
  for (char c : std::to_string(v)) {
    // Only digits have pictures; a minus sign is dropped.
    if (c < '0' || c > '9') continue;
    const size_t d = static_cast<size_t>(c - '0');
    valueList.push_back(d < captionDigitImages.size() ? captionDigitImages[d] : nullptr);
  }
  float width = valueList.empty() ? 0 : static_cast<float>(pf::imageWidth(captionPlusImage));
  for (const auto& digit : valueList) width += static_cast<float>(pf::imageWidth(digit));
  width += kLabelGap + static_cast<float>(pf::imageWidth(labelImage(imageNumber)));
  if (x < kLeftEdge) x = kLeftEdge;
  // The right edge is tested last and therefore wins: with x 900 and width 120 the end would be
  // 1020, so x becomes 830.
  if (x + width > kRightEdge) x = kRightEdge - width;
}
