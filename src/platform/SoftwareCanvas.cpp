// The canvas on the CPU. Most frames repeat most of the one before: the same background, the same
// cards at rest, the same panels, and here and there something that moves. So a frame that starts
// by clearing the whole canvas is recorded, draw by draw, and drawn only when it is presented or
// read: the draws are matched with the last frame's, and only where an unmatched draw (a new one
// or one that is gone) lies is the canvas drawn again, with every draw of the frame that touches
// it, in order. Everywhere else the last frame's picture is this frame's already. A copy of the
// picture after the draws that the last frames begin with spares drawing those again. What the
// canvas shows is, to the bit, what drawing everything would give: each pixel depends only on the
// draws that cover it, in their order, and those are the same.
#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/detail/Canvas.h"
#include "platform/detail/DrawCommand.h"
#include "platform/detail/Raster.h"
#include "platform/detail/TileMask.h"
#include "platform/detail/Video.h"

namespace pf::detail {

namespace {

constexpr uint32_t kOpaque = 0xff000000u;
// A frame that never clears would make its record grow without end; past this it is dropped.
constexpr size_t kMaxRecord = 50000;
// Drawing again where more than this share of the canvas changed costs more than drawing it all.
constexpr double kRedrawAll = 0.6;
// The samples kept of turned and stretched pictures take at most this much memory.
constexpr size_t kSamplesBudget = size_t{4} << 20;
// ... and go when no frame drew them for this many frames.
constexpr long long kSamplesKeptFrames = 120;
// The copy of the frames' common start is drawn on when that many more draws are common.
constexpr size_t kFurther = 8;

std::shared_ptr<const Premultiplied> premultipliedOf(Image& image) {
  if (!image.texture) image.texture = std::make_unique<Texture>();
  Texture& t = *image.texture;
  if (t.premultipliedStale || !t.premultiplied) {
    // Its pixels could not be had: it draws nothing.
    if (!restorePixels(image)) return nullptr;
    // A copy that a recorded draw still holds stays as it is for that draw.
    if (!t.premultiplied || t.premultiplied.use_count() > 1) t.premultiplied = std::make_shared<Premultiplied>();
    t.premultiplied->build(image);
    t.premultipliedStale = false;
    releasePixels(image);
  }
  return t.premultiplied;
}

// The pixels of a shape's box [x0, x1) x [y0, y1) and a margin: more than it may change.
PixelBox shapeCover(double x0, double y0, double x1, double y1, const PixelBox& clip) {
  const PixelBox box{clampToInt(std::floor(std::min(x0, x1))) - 1, clampToInt(std::floor(std::min(y0, y1))) - 1,
                     clampToInt(std::ceil(std::max(x0, x1))) + 2, clampToInt(std::ceil(std::max(y0, y1))) + 2};
  return box.intersect(clip);
}

bool overlap(const PixelBox& a, const PixelBox& b) { return !a.intersect(b).empty(); }

class SoftwareCanvas final : public Canvas {
 public:
  SoftwareCanvas(int width, int height)
      : Canvas(width, height),
        area(static_cast<size_t>(width) * height),
        pixels(area + kSparePixels, kOpaque),
        last(area, kOpaque) {
    changed.resize(width, height);
    damage.resize(width, height);
  }

  ~SoftwareCanvas() override {
    if (stream && streamGeneration == liveRendererGeneration()) SDL_DestroyTexture(stream);
  }

  void clear(const PixelBox& clip, int r, int g, int b) override {
    Paint p;
    p.r = r, p.g = g, p.b = b, p.blend = BLEND_SOLID;
    if (clip.x0 <= 0 && clip.y0 <= 0 && clip.x1 >= width() && clip.y1 >= height()) startFrame();
    DrawCommand c = DrawCommand::of(DrawCommand::Clear, p, clip);
    c.cover = clip;
    submit(std::move(c));
  }

  void drawImage(Image& image, const TexelBox& src, const Affine& m, const Paint& paint,
                 const PixelBox& clip) override {
    DrawCommand c = DrawCommand::of(DrawCommand::Picture, paint, clip);
    // A draw that lights no pixel leaves no trace, in the picture or in the record.
    c.cover = imageCover(m, src, clip);
    if (c.cover.empty()) return;
    c.picture = premultipliedOf(image);
    if (!c.picture) return;
    c.key.picture = c.picture.get();
    c.key.smooth = (image.flags & (IMG_FILTERED | IMG_MIPMAPPED)) != 0;
    const double g[10] = {src.u0, src.v0, src.u1, src.v1, m.a, m.b, m.c, m.d, m.tx, m.ty};
    std::copy(g, g + 10, c.key.geometry);
    submit(std::move(c));
  }

  void fillRect(double x0, double y0, double x1, double y1, const Paint& paint, const PixelBox& clip) override {
    submit(shape(DrawCommand::Rect, x0, y0, x1, y1, paint, clip));
  }

  void fillOval(double x0, double y0, double x1, double y1, const Paint& paint, const PixelBox& clip) override {
    submit(shape(DrawCommand::Oval, x0, y0, x1, y1, paint, clip));
  }

  void drawLine(double x1, double y1, double x2, double y2, const Paint& paint, const PixelBox& clip) override {
    submit(shape(DrawCommand::Line, x1, y1, x2, y2, paint, clip));
  }

  void finish() override { draw(); }

  void keepFrame() override {
    draw();
    // Only what changed since the last frame kept is copied; a frame that changed nothing is the
    // kept one already, and need not reach the window again.
    if (changed.empty()) return;
    changed.forEachRun([&](const PixelBox& b) {
      for (int y = b.y0; y < b.y1; ++y) {
        const size_t at = static_cast<size_t>(y) * width() + b.x0;
        std::memcpy(last.data() + at, pixels.data() + at, static_cast<size_t>(b.x1 - b.x0) * 4);
      }
    });
    changed.clear();
    ++lastVersion;
  }

  void read(bool lastFrame, const PixelBox& box, uint8_t* rgba) override {
    if (!lastFrame) draw();
    const std::vector<uint32_t>& from = lastFrame ? last : pixels;
    for (int y = box.y0; y < box.y1; ++y) {
      const uint32_t* p = from.data() + static_cast<size_t>(y) * width();
      for (int x = box.x0; x < box.x1; ++x, rgba += 4) {
        rgba[0] = static_cast<uint8_t>(p[x] >> 16);
        rgba[1] = static_cast<uint8_t>(p[x] >> 8);
        rgba[2] = static_cast<uint8_t>(p[x]);
        rgba[3] = 255;
      }
    }
  }

  void presentLastFrame(SDL_Renderer* renderer, const SDL_FRect& dst) override {
    const int generation = liveRendererGeneration();
    if (!stream || streamGeneration != generation) {
      stream = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 width(), height());
      streamGeneration = generation;
      uploadedVersion = -1;
      if (!stream) return;
      SDL_SetTextureBlendMode(stream, SDL_BLENDMODE_NONE);
      SDL_SetTextureScaleMode(stream, SDL_ScaleModeLinear);
    }
    if (uploadedVersion != lastVersion) {
      SDL_UpdateTexture(stream, nullptr, last.data(), width() * 4);
      uploadedVersion = lastVersion;
    }
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopyF(renderer, stream, nullptr, &dst);
  }

 private:
  static constexpr size_t kNone = static_cast<size_t>(-1);

  static DrawCommand shape(DrawCommand::Kind kind, double x0, double y0, double x1, double y1, const Paint& paint,
                       const PixelBox& clip) {
    DrawCommand c = DrawCommand::of(kind, paint, clip);
    c.key.geometry[0] = x0, c.key.geometry[1] = y0, c.key.geometry[2] = x1, c.key.geometry[3] = y1;
    c.cover = shapeCover(x0, y0, x1, y1, clip);
    return c;
  }

  PixelBox whole() const { return {0, 0, width(), height()}; }
  Surface surface() { return {pixels.data(), width(), height()}; }

  // The draw, on the pixels inside `limit` only.
  void execute(const DrawCommand& c, const PixelBox& limit) {
    rasterize(c, surface(), limit);
    changed.add(c.cover.intersect(limit));
  }

  void rasterize(const DrawCommand& c, const Surface& s, const PixelBox& limit) {
    const double* g = c.key.geometry;
    const PixelBox clip = c.clip().intersect(limit);
    switch (c.key.kind) {
      case DrawCommand::Clear: {
        const Paint p = c.paint();
        rasterClear(s, clip, p.r, p.g, p.b);
        break;
      }
      case DrawCommand::Picture: picture(c, s, limit, nullptr); break;
      case DrawCommand::Rect: rasterRect(s, g[0], g[1], g[2], g[3], c.paint(), clip); break;
      case DrawCommand::Oval: rasterOval(s, g[0], g[1], g[2], g[3], c.paint(), clip); break;
      case DrawCommand::Line: rasterLine(s, g[0], g[1], g[2], g[3], c.paint(), clip); break;
    }
  }

  // A picture draw; one that samples texel by texel and repeats the last frame's keeps its samples.
  void picture(const DrawCommand& c, const Surface& s, const PixelBox& limit, const RowRuns* inRuns) {
    const double* g = c.key.geometry;
    Affine m;
    m.a = g[4], m.b = g[5], m.c = g[6], m.d = g[7], m.tx = g[8], m.ty = g[9];
    const TexelBox src{g[0], g[1], g[2], g[3]};
    const Paint paint = c.paint();
    const bool smooth = c.key.smooth != 0;
    if (c.repeated && (paint.blend == BLEND_ALPHA || paint.blend == BLEND_LIGHT) && samplesEach(smooth, m)) {
      blendSamples(s, samplesOf(c, src, m), paint, limit, inRuns);
      return;
    }
    rasterImage(s, *c.picture, smooth, src, m, paint, c.clip(), limit, inRuns);
  }

  const Samples& samplesOf(const DrawCommand& c, const TexelBox& src, const Affine& m) {
    const DrawCommand::Key key = c.placement();
    const uint64_t hash = DrawCommand::hashOf(key);
    auto it = keptSamples.find(hash);
    if (it != keptSamples.end() && std::memcmp(&it->second.key, &key, sizeof key) == 0) {
      it->second.used = frameNumber;
      return it->second.samples;
    }
    if (it == keptSamples.end()) it = keptSamples.emplace(hash, KeptSamples{}).first;
    KeptSamples& k = it->second;
    samplesBytes -= k.samples.bytes();
    k.key = key;
    k.picture = c.picture;
    k.used = frameNumber;
    sampleImage(*c.picture, src, m, c.clip(), k.samples);
    samplesBytes += k.samples.bytes();
    // Past the budget the samples least lately used go, but never this frame's.
    while (samplesBytes > kSamplesBudget) {
      auto oldest = keptSamples.end();
      for (auto i = keptSamples.begin(); i != keptSamples.end(); ++i)
        if (i->second.used < frameNumber && (oldest == keptSamples.end() || i->second.used < oldest->second.used))
          oldest = i;
      if (oldest == keptSamples.end()) break;
      samplesBytes -= oldest->second.samples.bytes();
      keptSamples.erase(oldest);
    }
    return k.samples;
  }

  // A clear of the whole canvas: the frame before is done, and this one is compared with it.
  void startFrame() {
    // Samples not drawn for a while belong to a screen left behind.
    if (++frameNumber % kSamplesKeptFrames == 0) {
      for (auto i = keptSamples.begin(); i != keptSamples.end();) {
        if (i->second.used + kSamplesKeptFrames >= frameNumber) {
          ++i;
          continue;
        }
        samplesBytes -= i->second.samples.bytes();
        i = keptSamples.erase(i);
      }
    }
    if (recording) {
      draw();
      previous.swap(current);
      // draw() left the canvas showing all of that frame.
      showsPrevious = true;
    } else {
      previous.clear();
      showsPrevious = false;
      keptAt = kNone;
    }
    current.clear();
    drawn = 0;
    recording = true;
  }

  void submit(DrawCommand&& c) {
    if (c.cover.empty()) return;
    if (recording && current.size() >= kMaxRecord) {
      draw();
      recording = false;
      previous.clear();
      current.clear();
      keptAt = kNone;
    }
    if (!recording) {
      execute(c, whole());
      showsPrevious = false;
      return;
    }
    c.seal();
    current.push_back(std::move(c));
  }

  // Brings the canvas up to all the draws of this frame so far.
  void draw() {
    if (!recording || drawn == current.size()) return;
    const size_t shared = sharedStart();
    if (drawn == 0) {
      // The copy is of no use to a frame that parts earlier, nor to those after it.
      if (keptAt != kNone && keptAt > shared) keptAt = kNone;
      keepFurther(shared);
      if (showsPrevious) {
        redrawChanges(shared);
      } else {
        drawAll(0, shared);
      }
    } else {
      // Drawn in part already (read in the middle of the frame, or a frame that goes on over the
      // one presented): the rest as it comes.
      drawAll(drawn, shared);
    }
    drawn = current.size();
    showsPrevious = false;
  }

  // How many draws this frame begins with that the last one began with too.
  size_t sharedStart() {
    size_t n = 0;
    while (n < current.size() && n < previous.size() && current[n] == previous[n]) current[n++].repeated = true;
    return n;
  }

  // Draws current[from..] whole over the canvas showing the draws before them; from the start,
  // the kept copy spares the draws it holds. A new copy is kept where this frame parts from the
  // last one.
  void drawAll(size_t from, size_t shared) {
    if (from == 0 && keptAt != kNone) {
      std::memcpy(pixels.data(), kept.data(), area * sizeof(uint32_t));
      changed.all();
      from = keptAt;
    }
    for (size_t k = from; k < current.size(); ++k) {
      // Past the clear alone the copy is worth its cost.
      if (k == shared && shared > 1 && keptAt != shared) {
        kept.assign(pixels.begin(), pixels.end());
        keptAt = shared;
      }
      execute(current[k], whole());
    }
  }

  // When the last frames have all shared more of their start than the copy holds, the copy is
  // drawn on up to the least of them (from nothing, when there is none).
  void keepFurther(size_t shared) {
    recentShared[recentCount++ % recentShared.size()] = shared;
    if (recentCount < recentShared.size()) return;
    const size_t least = *std::min_element(recentShared.begin(), recentShared.end());
    if (least <= 1 || (keptAt != kNone && least < keptAt + kFurther)) return;
    if (keptAt == kNone) {
      kept.resize(area + kSparePixels);
      keptAt = 0;
    }
    const Surface copy{kept.data(), width(), height()};
    for (size_t k = keptAt; k < least; ++k) rasterize(current[k], copy, whole());
    keptAt = least;
  }

  // The canvas shows the last frame: draws again only where this one differs.
  void redrawChanges(size_t shared) {
    if (shared == current.size() && shared == previous.size()) return;
    damage.clear();
    matchRest(shared);
    if (damage.share() > kRedrawAll) {
      drawAll(0, shared);
      return;
    }
    const size_t from = keptAt == kNone ? 0 : keptAt;
    damage.runs(runs);
    changed.add(damage);
    if (from > 0) {
      for (size_t band = 0; band + 1 < runs.first.size(); ++band) {
        const int y0 = static_cast<int>(band) * RowRuns::kBand, y1 = std::min(height(), y0 + RowRuns::kBand);
        for (int i = runs.first[band]; i < runs.first[band + 1]; ++i) {
          const auto [x0, x1] = runs.spans[static_cast<size_t>(i)];
          for (int y = y0; y < y1; ++y) {
            const size_t at = static_cast<size_t>(y) * width() + x0;
            std::memcpy(pixels.data() + at, kept.data() + at, static_cast<size_t>(x1 - x0) * 4);
          }
        }
      }
    }
    for (size_t k = from; k < current.size(); ++k) {
      const DrawCommand& c = current[k];
      if (damage.touches(c.cover)) executeIn(c);
    }
  }

  // The draw, on the damaged parts only.
  void executeIn(const DrawCommand& c) {
    if (c.key.kind == DrawCommand::Picture) {
      picture(c, surface(), whole(), &runs);
      return;
    }
    for (int band = std::max(0, c.cover.y0) / RowRuns::kBand; band * RowRuns::kBand < c.cover.y1; ++band) {
      const size_t b = static_cast<size_t>(band);
      if (b + 1 >= runs.first.size()) break;
      for (int i = runs.first[b]; i < runs.first[b + 1]; ++i) {
        const auto [x0, x1] = runs.spans[static_cast<size_t>(i)];
        const PixelBox part{x0, band * RowRuns::kBand, x1, (band + 1) * RowRuns::kBand};
        if (overlap(part, c.cover)) execute(c, part);
      }
    }
  }

  // Pairs this frame's draws after the common start with the last frame's, in order; each draw
  // left without a partner marks where it lies.
  void matchRest(size_t shared) {
    const size_t n = current.size(), m = previous.size();
    indexPrevious(shared);
    size_t i = shared;
    for (size_t j = shared; j < n;) {
      if (i < m && current[j] == previous[i]) {
        current[j].repeated = true;
        ++i, ++j;
        continue;
      }
      const size_t k = find(current[j], i);
      // A partner further on is taken when it is near or the next draws pair up too; the last
      // frame's draws passed over are gone.
      if (k != kNone && (k - i <= 8 || (k + 1 < m && j + 1 < n && current[j + 1] == previous[k + 1]))) {
        for (; i < k; ++i) damage.add(previous[i].cover);
        continue;
      }
      damage.add(current[j].cover);
      ++j;
    }
    for (; i < m; ++i) damage.add(previous[i].cover);
  }

  // The last frame's draws from `from` on, by hash, each chain in the order of the frame.
  void indexPrevious(size_t from) {
    size_t size = 64;
    while (size < 2 * (previous.size() - from)) size *= 2;
    heads.assign(size, kNone);
    nextSame.resize(previous.size());
    for (size_t i = previous.size(); i-- > from;) {
      size_t& head = heads[previous[i].hash & (size - 1)];
      nextSame[i] = head;
      head = i;
    }
  }

  // The first of the last frame's draws at `from` or later that equals c.
  size_t find(const DrawCommand& c, size_t from) const {
    for (size_t i = heads[c.hash & (heads.size() - 1)]; i != kNone; i = nextSame[i])
      if (i >= from && previous[i] == c) return i;
    return kNone;
  }

  size_t area;
  std::vector<uint32_t> pixels;  // and kSparePixels after them
  std::vector<uint32_t> last;
  TileMask changed;  // since the last frame was kept

  // This frame's draws since its clear, how many of them are drawn, and the last frame's.
  std::vector<DrawCommand> current, previous;
  size_t drawn = 0;
  bool recording = false;      // this frame started with a clear of the whole canvas
  bool showsPrevious = false;  // the canvas shows the last frame and nothing else
  // A copy of the picture after the first keptAt draws that the last frames shared.
  std::vector<uint32_t> kept;
  size_t keptAt = kNone;
  // How much of their start the last frames shared with the frame before each.
  std::array<size_t, 4> recentShared{};
  size_t recentCount = 0;

  // The samples of the costly picture draws that repeat, by their placement.
  struct KeptSamples {
    DrawCommand::Key key;
    std::shared_ptr<const Premultiplied> picture;
    Samples samples;
    long long used = 0;
  };
  std::unordered_map<uint64_t, KeptSamples> keptSamples;
  size_t samplesBytes = 0;
  long long frameNumber = 0;

  // Working space of redrawChanges(), kept to spare allocating it every frame.
  TileMask damage;
  RowRuns runs;
  std::vector<size_t> heads, nextSame;

  long long lastVersion = 0;
  SDL_Texture* stream = nullptr;
  int streamGeneration = -1;
  long long uploadedVersion = -1;
};

}  // namespace

std::unique_ptr<Canvas> makeSoftwareCanvas(int width, int height) {
  return std::make_unique<SoftwareCanvas>(width, height);
}

}  // namespace pf::detail
