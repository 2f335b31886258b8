#pragma once
// The parts of the CPU canvas that changed, in tiles of 32 x 32 pixels.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/detail/Affine.h"
#include "platform/detail/Raster.h"

namespace pf::detail {

class TileMask {
 public:
  static constexpr int kTile = RowRuns::kBand;

  void resize(int width, int height) {
    w = width, h = height;
    cols = (width + kTile - 1) / kTile;
    rows = (height + kTile - 1) / kTile;
    words = (cols + 63) / 64;
    bits.assign(static_cast<size_t>(words) * rows, 0);
    marked = 0;
  }
  void clear() {
    std::fill(bits.begin(), bits.end(), 0);
    marked = 0;
  }
  void all() { add({0, 0, w, h}); }
  void add(const PixelBox& box) {
    const PixelBox b = box.intersect({0, 0, w, h});
    if (b.empty()) return;
    for (int ty = b.y0 / kTile; ty <= (b.y1 - 1) / kTile; ++ty)
      for (int tx = b.x0 / kTile; tx <= (b.x1 - 1) / kTile; ++tx) {
        uint64_t& word = bits[static_cast<size_t>(ty) * words + tx / 64];
        const uint64_t bit = uint64_t{1} << (tx % 64);
        if (!(word & bit)) ++marked;
        word |= bit;
      }
  }
  // Both masks' tiles, of masks of one size.
  void add(const TileMask& o) {
    marked = 0;
    for (size_t i = 0; i < bits.size(); ++i) {
      bits[i] |= o.bits[i];
      marked += __builtin_popcountll(bits[i]);
    }
  }
  bool empty() const { return marked == 0; }
  // The share of the canvas marked, 0 to 1.
  double share() const { return rows ? static_cast<double>(marked) / (static_cast<double>(cols) * rows) : 0; }

  // Whether any tile the box touches is marked.
  bool touches(const PixelBox& box) const {
    const PixelBox b = box.intersect({0, 0, w, h});
    if (b.empty() || !marked) return false;
    for (int ty = b.y0 / kTile; ty <= (b.y1 - 1) / kTile; ++ty)
      for (int tx = b.x0 / kTile; tx <= (b.x1 - 1) / kTile; ++tx)
        if (at(tx, ty)) return true;
    return false;
  }

  // The runs of marked tiles, row of tiles by row of tiles.
  void runs(RowRuns& out) const {
    out.first.assign(static_cast<size_t>(rows) + 1, 0);
    out.spans.clear();
    for (int ty = 0; ty < rows; ++ty) {
      out.first[static_cast<size_t>(ty)] = static_cast<int>(out.spans.size());
      forEachRunOf(ty, [&](int x0, int x1) { out.spans.emplace_back(x0, x1); });
    }
    out.first[static_cast<size_t>(rows)] = static_cast<int>(out.spans.size());
  }

  // fn(box) for each run of marked tiles along a row of tiles, cut to the canvas, top to bottom
  // and left to right.
  template <typename Fn>
  void forEachRun(Fn&& fn) const {
    for (int ty = 0; ty < rows && marked; ++ty)
      forEachRunOf(ty, [&](int x0, int x1) { fn(PixelBox{x0, ty * kTile, x1, std::min(h, (ty + 1) * kTile)}); });
  }

 private:
  template <typename Fn>
  void forEachRunOf(int ty, Fn&& fn) const {
    for (int tx = 0; tx < cols;) {
      if (!at(tx, ty)) {
        ++tx;
        continue;
      }
      int end = tx + 1;
      while (end < cols && at(end, ty)) ++end;
      fn(tx * kTile, std::min(w, end * kTile));
      tx = end;
    }
  }

  bool at(int tx, int ty) const { return (bits[static_cast<size_t>(ty) * words + tx / 64] >> (tx % 64)) & 1; }

  int w = 0, h = 0, cols = 0, rows = 0, words = 0;
  int marked = 0;
  std::vector<uint64_t> bits;
};

}  // namespace pf::detail
