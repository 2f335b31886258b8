// The CPU canvas against a model that works out every pixel on its own, one at a time, the plain
// way: premultiplied texels, 32.32 fixed-point sample positions, channels in fixed point. Random
// pictures (transparent and opaque stretches, strips of frames), placements (on whole pixels,
// shifted by a fraction, stretched, mirrored, turned), paints, blend modes and clips; every pixel
// of the canvas must be the model's after every draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/Gfx.h"
#include "platform/detail/Affine.h"
#include "platform/detail/Canvas.h"
#include "platform/detail/Raster.h"

namespace {

using pf::detail::Affine;
using pf::detail::Paint;
using pf::detail::PixelBox;
using pf::detail::TexelBox;

constexpr int kW = 97, kH = 41;
constexpr uint32_t kOpaque = 0xff000000u;

uint32_t channel(uint32_t p, int shift) { return (p >> shift) & 255; }
uint32_t pack(uint32_t a, uint32_t r, uint32_t g, uint32_t b) { return a << 24 | r << 16 | g << 8 | b; }

struct Model {
  std::vector<uint32_t> pixels = std::vector<uint32_t>(kW * kH, kOpaque);

  static uint32_t premultiplied(const pf::Image& image, int frame, int x, int y) {
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) return 0;
    const uint8_t* p = image.framePixels(frame) + (static_cast<size_t>(y) * image.width() + x) * 4;
    const uint32_t a = p[3];
    return pack(a, (p[0] * a + 127) / 255, (p[1] * a + 127) / 255, (p[2] * a + 127) / 255);
  }

  static uint32_t smooth(const pf::Image& image, int frame, int64_t u, int64_t v) {
    u -= int64_t{1} << 31;
    v -= int64_t{1} << 31;
    const uint32_t fu = (u >> 24) & 255, fv = (v >> 24) & 255;
    const int x = static_cast<int>(u >> 32), y = static_cast<int>(v >> 32);
    const uint32_t t00 = premultiplied(image, frame, x, y), t10 = premultiplied(image, frame, x + 1, y);
    const uint32_t t01 = premultiplied(image, frame, x, y + 1), t11 = premultiplied(image, frame, x + 1, y + 1);
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
      const uint32_t left = (channel(t00, shift) * (256 - fv) + channel(t01, shift) * fv) >> 8;
      const uint32_t right = (channel(t10, shift) * (256 - fv) + channel(t11, shift) * fv) >> 8;
      out |= ((left * (256 - fu) + right * fu) >> 8) << shift;
    }
    return out;
  }

  // A premultiplied source onto one pixel, with the paint's colour and alpha as factors 1..256.
  static void put(uint32_t& d, uint32_t s, const Paint& p, bool plain) {
    if (p.blend == pf::BLEND_ALPHA || p.blend == pf::BLEND_LIGHT) {
      if (!plain) {
        const uint32_t fa = p.a + 1, fr = (p.r * p.a + 127) / 255 + 1, fg = (p.g * p.a + 127) / 255 + 1,
                       fb = (p.b * p.a + 127) / 255 + 1;
        s = pack((channel(s, 24) * fa) >> 8, (channel(s, 16) * fr) >> 8, (channel(s, 8) * fg) >> 8,
                 (channel(s, 0) * fb) >> 8);
      }
      const uint32_t a = s >> 24;
      uint32_t out = kOpaque;
      for (int shift = 0; shift < 24; shift += 8) {
        const uint32_t c = p.blend == pf::BLEND_ALPHA ? (channel(d, shift) * (256 - a) >> 8) + channel(s, shift)
                                                      : std::min<uint32_t>(255, channel(d, shift) + channel(s, shift));
        out |= c << shift;
      }
      d = out;
      return;
    }
    if (p.blend == pf::BLEND_MASK && (s >> 24) < 128) return;
    const uint32_t a = s >> 24;
    uint32_t out = kOpaque;
    const int colour[3] = {p.b, p.g, p.r};
    for (int k = 0; k < 3 && a > 0; ++k) {
      const uint32_t straight = std::min<uint32_t>(255, (channel(s, 8 * k) * 255 + a / 2) / a);
      out |= ((straight * (colour[k] + 1)) >> 8) << (8 * k);
    }
    d = out;
  }

  void image(const pf::Image& image, bool filtered, const TexelBox& src, const Affine& m, const Paint& paint,
             const PixelBox& clip) {
    const PixelBox rows = pf::detail::coverBox(m, src).intersect(clip);
    const int frame = std::clamp(static_cast<int>(src.v0) / image.height(), 0, image.frames() - 1);
    const Affine inv = m.inverse();
    const bool upright = m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1 && m.tx == std::floor(m.tx) &&
                         m.ty == std::floor(m.ty);
    const bool plain = paint.r == 255 && paint.g == 255 && paint.b == 255 && paint.a == 255;
    const int64_t du = std::llround(inv.a * 4294967296.0), dv = std::llround(inv.c * 4294967296.0);
    for (int py = rows.y0; py < rows.y1; ++py) {
      int lo = rows.x0, hi = rows.x1;
      double fu, fv;
      if (rows.empty() || !pf::detail::rowSpan(inv, src, py, lo, hi, fu, fv)) continue;
      int64_t u = std::llround(fu * 4294967296.0);
      int64_t v = std::llround((fv - static_cast<double>(frame) * image.height()) * 4294967296.0);
      for (int px = lo; px < hi; ++px, u += du, v += dv) {
        const uint32_t s = filtered && !upright
                               ? smooth(image, frame, u, v)
                               : premultiplied(image, frame, static_cast<int>(u >> 32), static_cast<int>(v >> 32));
        put(pixels[static_cast<size_t>(py) * kW + px], s, paint, plain);
      }
    }
  }

  uint32_t flat(const Paint& p) const {
    if (p.blend == pf::BLEND_SOLID || p.blend == pf::BLEND_MASK) return kOpaque | pack(0, p.r, p.g, p.b);
    return pack(p.a, (p.r * p.a + 127) / 255, (p.g * p.a + 127) / 255, (p.b * p.a + 127) / 255);
  }
  void span(int y, int lo, int hi, const Paint& p, const PixelBox& clip) {
    if (y < clip.y0 || y >= clip.y1) return;
    const uint32_t s = flat(p);
    for (int x = std::max(lo, clip.x0); x < std::min(hi, clip.x1); ++x) {
      uint32_t& d = pixels[static_cast<size_t>(y) * kW + x];
      if (p.blend == pf::BLEND_SOLID || p.blend == pf::BLEND_MASK)
        d = s;
      else
        put(d, s, Paint{255, 255, 255, 255, p.blend}, true);
    }
  }
  void rect(double x0, double y0, double x1, double y1, const Paint& p, const PixelBox& clip) {
    const int lx = static_cast<int>(std::ceil(x0 - 0.5)), hx = static_cast<int>(std::ceil(x1 - 0.5));
    for (int y = static_cast<int>(std::ceil(y0 - 0.5)); y < static_cast<int>(std::ceil(y1 - 0.5)); ++y)
      span(y, lx, hx, p, clip);
  }
};

struct Draws {
  std::mt19937 random{20260103};

  int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); }
  double real(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); }
  bool chance(double p) { return real(0, 1) < p; }

  // Stretches of see-through, half-see-through and opaque texels, opaque all over, or lone
  // texels in a see-through picture.
  pf::ImagePtr picture() {
    const int w = between(1, 40), h = between(1, 24), frames = between(1, 3);
    pf::ImagePtr image = pf::createImage(w, h, frames, chance(0.7) ? pf::IMG_FILTERED : 0);
    const int style = between(0, 5);
    for (size_t i = 0; i < image->pixels.size(); i += 4) {
      const int x = static_cast<int>(i / 4) % w;
      for (int k = 0; k < 3; ++k) image->pixels[i + k] = static_cast<uint8_t>(between(0, 255));
      const int kind = style == 0 ? 2 : style == 1 ? (chance(0.04) ? 2 : 0) : (x / 5 + between(0, 1)) % 3;
      image->pixels[i + 3] = static_cast<uint8_t>(kind == 0 ? 0 : kind == 1 ? between(1, 254) : 255);
    }
    return image;
  }

  Affine placement() {
    Affine m;
    const int kind = between(0, 4);
    m.tx = between(-30, kW);
    m.ty = between(-20, kH);
    if (kind == 0) return m;  // on whole pixels
    m.tx += real(0, 1);
    m.ty += real(0, 1);
    if (kind == 1) return m;  // shifted by a fraction
    const double sx = real(0.3, 3) * (chance(0.2) ? -1 : 1), sy = real(0.3, 3) * (chance(0.2) ? -1 : 1);
    if (kind == 2) {
      m.a = sx, m.d = sy;
      return m;
    }
    const double turn = kind == 3 ? between(0, 3) * 90.0 : real(0, 360);
    double cs, sn;
    pf::detail::rotationCosSin(turn, cs, sn);
    m.a = cs * sx, m.b = -sn * sy, m.c = sn * sx, m.d = cs * sy;
    return m;
  }

  Paint paint() {
    Paint p;
    const int roll = between(0, 7);
    p.blend = roll < 4 ? pf::BLEND_ALPHA : roll < 6 ? pf::BLEND_LIGHT : roll < 7 ? pf::BLEND_SOLID : pf::BLEND_MASK;
    if (chance(0.35)) return p;
    p.r = between(0, 255), p.g = between(0, 255), p.b = between(0, 255);
    p.a = chance(0.2) ? 255 : between(0, 255);
    return p;
  }

  PixelBox clip() {
    if (chance(0.7)) return {0, 0, kW, kH};
    const int x0 = between(0, kW - 1), y0 = between(0, kH - 1);
    return {x0, y0, between(x0, kW), between(y0, kH)};
  }
};

std::vector<uint32_t> canvasPixels(pf::detail::Canvas& canvas) {
  std::vector<uint8_t> rgba(kW * kH * 4);
  canvas.read(false, {0, 0, kW, kH}, rgba.data());
  std::vector<uint32_t> out(kW * kH);
  for (size_t i = 0; i < out.size(); ++i) out[i] = kOpaque | pack(0, rgba[i * 4], rgba[i * 4 + 1], rgba[i * 4 + 2]);
  return out;
}

// The first pixel that differs, for the failure message.
std::string firstDifference(const std::vector<uint32_t>& got, const std::vector<uint32_t>& want) {
  for (size_t i = 0; i < got.size(); ++i)
    if (got[i] != want[i]) {
      char text[96];
      std::snprintf(text, sizeof text, "pixel (%zu, %zu): %08x, model %08x", i % kW, i / kW, got[i], want[i]);
      return text;
    }
  return "";
}

// The instruction set the blends use, for as long as it lives; then the best again.
struct RasterLevel {
  explicit RasterLevel(int level) { pf::detail::useRasterLevel(level); }
  ~RasterLevel() { pf::detail::useRasterLevel(pf::detail::rasterLevels() - 1); }
};

// Every instruction set this processor has draws the model's pixels.
class GfxBlendModel : public ::testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P(Level, GfxBlendModel, ::testing::Values(0, 1, 2),
                         [](const auto& info) { return std::to_string(info.param); });

TEST_P(GfxBlendModel, EveryDrawLightsThePixelsTheModelWorksOut) {
  if (GetParam() >= pf::detail::rasterLevels()) GTEST_SKIP() << "not on this processor";
  const RasterLevel level(GetParam());
  std::unique_ptr<pf::detail::Canvas> canvas = pf::detail::makeSoftwareCanvas(kW, kH);
  Model model;
  Draws draws;
  canvas->clear({0, 0, kW, kH}, 0, 0, 0);
  for (int n = 0; n < 2500; ++n) {
    const Paint paint = draws.paint();
    const PixelBox clip = draws.clip();
    if (draws.chance(0.12)) {
      const double x0 = draws.real(-10, kW), y0 = draws.real(-10, kH);
      const double x1 = x0 + draws.real(0, 60), y1 = y0 + draws.real(0, 30);
      canvas->fillRect(x0, y0, x1, y1, paint, clip);
      model.rect(x0, y0, x1, y1, paint, clip);
    } else {
      pf::ImagePtr image = draws.picture();
      const int frame = draws.between(0, image->frames() - 1);
      const double top = static_cast<double>(frame) * image->height();
      TexelBox src{0, top, static_cast<double>(image->width()), top + image->height()};
      if (draws.chance(0.2)) {
        src.u0 = draws.between(0, image->width() - 1);
        src.v0 = top + draws.between(0, image->height() - 1);
      }
      const Affine m = draws.placement();
      canvas->drawImage(*image, src, m, paint, clip);
      model.image(*image, (image->flags & pf::IMG_FILTERED) != 0, src, m, paint, clip);
    }
    const std::vector<uint32_t> got = canvasPixels(*canvas);
    ASSERT_TRUE(got == model.pixels) << "draw " << n << ": " << firstDifference(got, model.pixels);
    // Now and then the canvas starts over, so light blending does not leave it white.
    if (n % 40 == 39) {
      canvas->clear({0, 0, kW, kH}, draws.between(0, 255), draws.between(0, 255), draws.between(0, 255));
      model.pixels.assign(kW * kH, kOpaque | canvasPixels(*canvas)[0]);
    }
  }
}

// Part of a picture drawn inside a limit (and runs along its rows), from the picture or from its
// kept samples, is pixel for pixel that part of the whole picture: the canvas draws again only
// where a frame changed, and must come out as if it drew everything.
TEST_P(GfxBlendModel, APartDrawnInsideALimitIsThatPartOfTheWhole) {
  if (GetParam() >= pf::detail::rasterLevels()) GTEST_SKIP() << "not on this processor";
  const RasterLevel level(GetParam());
  Draws draws;
  std::vector<uint32_t> before(kW * kH + pf::detail::kSparePixels), whole, part;
  for (int n = 0; n < 1500; ++n) {
    for (size_t i = 0; i < kW * kH; ++i) before[i] = kOpaque | static_cast<uint32_t>(draws.between(0, 0xffffff));
    whole = part = before;
    pf::ImagePtr image = draws.picture();
    pf::detail::Premultiplied picture;
    picture.build(*image);
    const TexelBox src{0, 0, static_cast<double>(image->width()), static_cast<double>(image->height())};
    const Affine m = draws.placement();
    const Paint paint = draws.paint();
    const PixelBox clip = draws.clip();
    const int x0 = draws.between(0, kW - 1), y0 = draws.between(0, kH - 1);
    const PixelBox limit{x0, y0, draws.between(x0, kW), draws.between(y0, kH)};
    // Half the time only some runs along the rows, a band of rows at a time.
    pf::detail::RowRuns runs;
    for (int y = 0; y < kH; y += pf::detail::RowRuns::kBand) {
      runs.first.push_back(static_cast<int>(runs.spans.size()));
      for (int x = draws.between(0, 20); x < kW; x += draws.between(1, 30)) {
        const int end = std::min(kW, x + draws.between(1, 25));
        runs.spans.emplace_back(x, end);
        x = end;
      }
    }
    runs.first.push_back(static_cast<int>(runs.spans.size()));
    const bool someRuns = draws.chance(0.5);
    const auto inRuns = [&](int x, int y) {
      const size_t band = static_cast<size_t>(y / pf::detail::RowRuns::kBand);
      for (int i = runs.first[band]; i < runs.first[band + 1]; ++i)
        if (x >= runs.spans[static_cast<size_t>(i)].first && x < runs.spans[static_cast<size_t>(i)].second) return true;
      return false;
    };
    const bool smooth = (image->flags & pf::IMG_FILTERED) != 0;
    pf::detail::rasterImage({whole.data(), kW, kH}, picture, smooth, src, m, paint, clip, {0, 0, kW, kH});
    // Turned or stretched smoothed pictures may be drawn from their kept samples instead.
    const bool blends = paint.blend == pf::BLEND_ALPHA || paint.blend == pf::BLEND_LIGHT;
    if (blends && pf::detail::samplesEach(smooth, m) && draws.chance(0.5)) {
      pf::detail::Samples samples;
      pf::detail::sampleImage(picture, src, m, clip, samples);
      pf::detail::blendSamples({part.data(), kW, kH}, samples, paint, limit, someRuns ? &runs : nullptr);
    } else {
      pf::detail::rasterImage({part.data(), kW, kH}, picture, smooth, src, m, paint, clip, limit,
                              someRuns ? &runs : nullptr);
    }
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        const size_t i = static_cast<size_t>(y) * kW + x;
        const bool inside = x >= limit.x0 && x < limit.x1 && y >= limit.y0 && y < limit.y1 && (!someRuns || inRuns(x, y));
        ASSERT_EQ(part[i], inside ? whole[i] : before[i]) << "draw " << n << ", pixel (" << x << ", " << y << ")";
      }
  }
}

}  // namespace
