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
  if (source) {
    detail::restorePixels(*this);
    pixelsKept = true;
  }
  const size_t frameBytes = static_cast<size_t>(frameW) * frameH * 4;
  if (frame < 0 || frame >= frameCount || frameBytes == 0 || pixels.size() < (frame + 1) * frameBytes) return nullptr;
  return pixels.data() + frame * frameBytes;
}

const uint8_t* Image::framePixels(int frame) const {
  return const_cast<Image*>(this)->framePixels(frame);
}

int Image::alphaAt(int frame, int x, int y) const {
  if (frame < 0 || frame >= frameCount || x < 0 || y < 0 || x >= frameW || y >= frameH) return 0;
  if (source) const_cast<Image*>(this)->framePixels(frame);
  const size_t at = ((static_cast<size_t>(frame) * frameH + y) * frameW + x) * 4 + 3;
  return at < pixels.size() ? pixels[at] : 0;
}

void Image::changed() {
  // The pixels are the picture's own now; the file no longer tells them.
  if (source) {
    detail::restorePixels(*this);
    source.reset();
    pixelsKept = true;
  }
  if (flags & IMG_MASKED) detail::maskBlack(pixels);
  if (texture) {
    texture->premultipliedStale = true;
    texture->textureStale = true;
    texture->maskStale = true;
  }
}

namespace detail {

void maskBlack(std::vector<uint8_t>& rgba) {
  for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
    if (rgba[i] == 0 && rgba[i + 1] == 0 && rgba[i + 2] == 0) rgba[i + 3] = 0;
  }
}

void releasePixels(Image& image) {
  if (image.source && !image.pixelsKept) std::vector<uint8_t>().swap(image.pixels);
}

bool drawable(const Image& image) { return pixelsComplete(image) || image.source; }

}  // namespace detail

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
