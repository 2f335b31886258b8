#pragma once
// One draw on the CPU canvas as the canvas records it: complete enough to be drawn again later
// and compared bit by bit with another frame's.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>

#include "platform/detail/Affine.h"
#include "platform/detail/Canvas.h"
#include "platform/detail/Raster.h"

namespace pf::detail {

// One draw, complete enough to be drawn again and compared bit by bit with another.
struct DrawCommand {
  enum Kind : int { Clear, Picture, Rect, Oval, Line };
  // Plain numbers only, without padding, so equal draws have equal bytes.
  struct Key {
    int kind = Clear;
    int smooth = 0;
    int clip[4] = {};
    int paint[5] = {};
    int unused = 0;
    double geometry[10] = {};  // picture: texel box, then the placement; shapes: their corners
    const void* picture = nullptr;
  } key;
  std::shared_ptr<const Premultiplied> picture;  // keeps the texels of a picture draw
  PixelBox cover;                                // every pixel it may change
  uint64_t hash = 0;
  bool repeated = false;  // the last frame drew it too

  bool operator==(const DrawCommand& o) const {
    return hash == o.hash && std::memcmp(&key, &o.key, sizeof key) == 0;
  }

  static DrawCommand of(Kind kind, const Paint& paint, const PixelBox& clip) {
    DrawCommand c;
    c.key.kind = kind;
    c.key.clip[0] = clip.x0, c.key.clip[1] = clip.y0, c.key.clip[2] = clip.x1, c.key.clip[3] = clip.y1;
    c.key.paint[0] = paint.r, c.key.paint[1] = paint.g, c.key.paint[2] = paint.b, c.key.paint[3] = paint.a;
    c.key.paint[4] = paint.blend;
    return c;
  }
  void seal() { hash = hashOf(key); }
  static uint64_t hashOf(const Key& k) {
    uint64_t words[sizeof(Key) / 8];
    std::memcpy(words, &k, sizeof k);
    uint64_t h = 0x9e3779b97f4a7c15ull;
    for (uint64_t w : words) h = (h ^ w) * 0xff51afd7ed558ccdull;
    return h ^ (h >> 29);
  }
  // The key without the paint: what the samples of a picture draw depend on.
  Key placement() const {
    Key k = key;
    std::fill(std::begin(k.paint), std::end(k.paint), 0);
    return k;
  }
  PixelBox clip() const { return {key.clip[0], key.clip[1], key.clip[2], key.clip[3]}; }
  Paint paint() const {
    Paint p;
    p.r = key.paint[0], p.g = key.paint[1], p.b = key.paint[2], p.a = key.paint[3], p.blend = key.paint[4];
    return p;
  }
};
static_assert(sizeof(DrawCommand::Key) == 12 * sizeof(int) + 10 * sizeof(double) + sizeof(void*),
              "the key must have no padding");

}  // namespace pf::detail
