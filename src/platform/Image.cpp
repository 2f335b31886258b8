/*
 * Holds pictures as one zero-filled RGBA buffer with the frames one after another, and gives
 * bounds-checked access to it. Code that writes pixels calls changed() afterwards, which applies
 * the black mask and marks the renderer's cached copies stale. Helpers for handles and sizes
 * accept an empty pointer.
 */
#include <algorithm>

#include "platform/Gfx.h"
#include "platform/detail/Canvas.h"
#include "platform/detail/Video.h"

namespace pf {

Image::Image(int width, int height, int frames)
    : frameW(std::max(0, width)), frameH(std::max(0, height)), frameCount(std::max(1, frames)) {
  pixels.assign(static_cast<size_t>(frameW) * frameH * frameCount * 4, 0);
}

Image::~Image() { detail::releaseTextures(*this); }

uint8_t* Image::framePixels(int frame) {
  const size_t frameBytes = static_cast<size_t>(frameW) * frameH * 4;
  // The buffer is public and can be replaced, so its real size is checked as well as the frame
  // number.
  if (frame < 0 || frame >= frameCount || frameBytes == 0 || pixels.size() < (frame + 1) * frameBytes) return nullptr;
  return pixels.data() + frame * frameBytes;
}

const uint8_t* Image::framePixels(int frame) const {
  return const_cast<Image*>(this)->framePixels(frame);
}

int Image::alphaAt(int frame, int x, int y) const {
  if (frame < 0 || frame >= frameCount || x < 0 || y < 0 || x >= frameW || y >= frameH) return 0;
  // In 2 x 2 frames, pixel (1, 0) of frame 1 is pixel 5, with its alpha at byte 23.
  const size_t at = ((static_cast<size_t>(frame) * frameH + y) * frameW + x) * 4 + 3;
  return at < pixels.size() ? pixels[at] : 0;
}

void Image::changed() {
  // Masking rewrites the alpha itself, so pixel tests see the holes too.
  if (flags & IMG_MASKED) {
    for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
      if (pixels[i] == 0 && pixels[i + 1] == 0 && pixels[i + 2] == 0) pixels[i + 3] = 0;
    }
  }
  // Without a cached texture there is nothing to mark.
  if (texture) {
    texture->premultipliedStale = true;
    texture->textureStale = true;
    texture->maskStale = true;
  }
}

ImagePtr createImage(int width, int height, int frames, int flags) {
  if (!detail::imageSizeAllowed(width, height, frames)) return nullptr;
  auto image = std::make_shared<Image>(width, height, frames);
  image->flags = flags;
  return image;
}

void midHandle(const ImagePtr& image) {
  if (!image) return;
  // Whole halves keep an upright picture on the pixel grid.
  image->handleX = static_cast<float>(image->width() / 2);
  image->handleY = static_cast<float>(image->height() / 2);
}

void setImageHandle(const ImagePtr& image, float x, float y) {
  if (!image) return;
  image->handleX = x;
  image->handleY = y;
}

int imageWidth(const ImagePtr& image) { return image ? image->width() : 0; }
int imageHeight(const ImagePtr& image) { return image ? image->height() : 0; }

}  // namespace pf
