// The canvas on the CPU. Most frames repeat most of the one before: the same background, the same
// cards at rest, the same panels, and only then what moves. So every frame that starts by
// clearing the whole canvas is kept as a record of its draws, and the draws that repeat the last
// frame's, from the clear on, are not drawn again: the picture they made is kept (the canvas
// itself when nothing else was drawn since, or a copy taken where the last frames parted), and
// the first draw that differs starts from it. The picture is the one drawing everything would
// give, to the bit.
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/detail/Canvas.h"
#include "platform/detail/Raster.h"
#include "platform/detail/Video.h"

namespace pf::detail {

namespace {

constexpr uint32_t kOpaque = 0xff000000u;
// A frame that never clears would make its record grow without end; past this it is dropped.
constexpr size_t kMaxRecord = 50000;

// One draw, complete enough to be drawn again and compared bit by bit with another.
struct Command {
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

  bool operator==(const Command& o) const { return std::memcmp(&key, &o.key, sizeof key) == 0; }

  static Command of(Kind kind, const Paint& paint, const PixelBox& clip) {
    Command c;
    c.key.kind = kind;
    c.key.clip[0] = clip.x0, c.key.clip[1] = clip.y0, c.key.clip[2] = clip.x1, c.key.clip[3] = clip.y1;
    c.key.paint[0] = paint.r, c.key.paint[1] = paint.g, c.key.paint[2] = paint.b, c.key.paint[3] = paint.a;
    c.key.paint[4] = paint.blend;
    return c;
  }
  PixelBox clip() const { return {key.clip[0], key.clip[1], key.clip[2], key.clip[3]}; }
  Paint paint() const {
    Paint p;
    p.r = key.paint[0], p.g = key.paint[1], p.b = key.paint[2], p.a = key.paint[3], p.blend = key.paint[4];
    return p;
  }
};
static_assert(sizeof(Command::Key) == 12 * sizeof(int) + 10 * sizeof(double) + sizeof(void*),
              "the key must have no padding");

std::shared_ptr<const Premultiplied> premultipliedOf(Image& image) {
  if (!image.texture) image.texture = std::make_unique<Texture>();
  Texture& t = *image.texture;
  if (t.premultipliedStale || !t.premultiplied) {
    // A copy that a recorded draw still holds stays as it is for that draw.
    if (!t.premultiplied || t.premultiplied.use_count() > 1) t.premultiplied = std::make_shared<Premultiplied>();
    t.premultiplied->build(image);
    t.premultipliedStale = false;
  }
  return t.premultiplied;
}

class SoftwareCanvas final : public Canvas {
 public:
  SoftwareCanvas(int width, int height)
      : Canvas(width, height),
        area(static_cast<size_t>(width) * height),
        pixels(area + kSparePixels, kOpaque),
        last(area, kOpaque) {}

  ~SoftwareCanvas() override {
    if (stream && streamGeneration == liveRendererGeneration()) SDL_DestroyTexture(stream);
  }

  void clear(const PixelBox& clip, int r, int g, int b) override {
    Paint p;
    p.r = r, p.g = g, p.b = b, p.blend = BLEND_SOLID;
    const bool whole = clip.x0 <= 0 && clip.y0 <= 0 && clip.x1 >= width() && clip.y1 >= height();
    if (whole) startRecord();
    submit(Command::of(Command::Clear, p, clip));
  }

  void drawImage(Image& image, const TexelBox& src, const Affine& m, const Paint& paint,
                 const PixelBox& clip) override {
    // A draw that lights no pixel leaves no trace, in the picture or in the record.
    if (imageCover(m, src, clip).empty()) return;
    Command c = Command::of(Command::Picture, paint, clip);
    c.picture = premultipliedOf(image);
    c.key.picture = c.picture.get();
    c.key.smooth = (image.flags & (IMG_FILTERED | IMG_MIPMAPPED)) != 0;
    const double g[10] = {src.u0, src.v0, src.u1, src.v1, m.a, m.b, m.c, m.d, m.tx, m.ty};
    std::copy(g, g + 10, c.key.geometry);
    submit(std::move(c));
  }

  void fillRect(double x0, double y0, double x1, double y1, const Paint& paint, const PixelBox& clip) override {
    submit(shape(Command::Rect, x0, y0, x1, y1, paint, clip));
  }

  void fillOval(double x0, double y0, double x1, double y1, const Paint& paint, const PixelBox& clip) override {
    submit(shape(Command::Oval, x0, y0, x1, y1, paint, clip));
  }

  void drawLine(double x1, double y1, double x2, double y2, const Paint& paint, const PixelBox& clip) override {
    submit(shape(Command::Line, x1, y1, x2, y2, paint, clip));
  }

  void keepFrame() override {
    catchUp();
    // A frame that changed nothing is the kept one already, and need not reach the window again.
    if (!changedSinceKept) return;
    std::memcpy(last.data(), pixels.data(), area * sizeof(uint32_t));
    changedSinceKept = false;
    ++lastVersion;
  }

  void read(bool lastFrame, const PixelBox& box, uint8_t* rgba) override {
    if (!lastFrame) catchUp();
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
  static Command shape(Command::Kind kind, double x0, double y0, double x1, double y1, const Paint& paint,
                       const PixelBox& clip) {
    Command c = Command::of(kind, paint, clip);
    c.key.geometry[0] = x0, c.key.geometry[1] = y0, c.key.geometry[2] = x1, c.key.geometry[3] = y1;
    return c;
  }

  Surface surface() { return {pixels.data(), width(), height()}; }

  void execute(const Command& c) {
    const Surface s = surface();
    const double* g = c.key.geometry;
    switch (c.key.kind) {
      case Command::Clear: {
        const Paint p = c.paint();
        rasterClear(s, c.clip(), p.r, p.g, p.b);
        break;
      }
      case Command::Picture: {
        Affine m;
        m.a = g[4], m.b = g[5], m.c = g[6], m.d = g[7], m.tx = g[8], m.ty = g[9];
        rasterImage(s, *c.picture, c.key.smooth != 0, {g[0], g[1], g[2], g[3]}, m, c.paint(), c.clip(),
                    {0, 0, width(), height()});
        break;
      }
      case Command::Rect: rasterRect(s, g[0], g[1], g[2], g[3], c.paint(), c.clip()); break;
      case Command::Oval: rasterOval(s, g[0], g[1], g[2], g[3], c.paint(), c.clip()); break;
      case Command::Line: rasterLine(s, g[0], g[1], g[2], g[3], c.paint(), c.clip()); break;
    }
    changedSinceKept = true;
  }

  // A clear of the whole canvas: the frame before is done, and this one is compared with it.
  void startRecord() {
    if (recording) {
      catchUp();
      previous.swap(current);
      // The canvas holds all of that frame.
      canvasAt = previous.size();
    } else {
      previous.clear();
      canvasAt = kUnknown;
    }
    current.clear();
    recording = repeating = pending = true;
  }

  void submit(Command&& c) {
    if (!recording) {
      execute(c);
      canvasAt = kUnknown;
      return;
    }
    const size_t i = current.size();
    if (i >= kMaxRecord) {
      catchUp();
      recording = false;
      previous.clear();
      current.clear();
      keptAt = canvasAt = kUnknown;
      execute(c);
      return;
    }
    if (repeating && i < previous.size() && c == previous[i]) {
      if (!pending) execute(c);
      current.push_back(std::move(c));
      return;
    }
    if (repeating) {
      // The frames part here: keep the picture of what they share.
      repeating = false;
      catchUp();
      if (keptAt != i) {
        // Past the clear alone, the copy is worth its cost.
        if (i > 1) {
          kept.assign(pixels.begin(), pixels.begin() + static_cast<ptrdiff_t>(area));
          keptAt = i;
        } else {
          keptAt = kUnknown;
        }
      }
    }
    execute(c);
    current.push_back(std::move(c));
  }

  // Draws what was passed over, so the canvas shows all the draws of this frame so far.
  void catchUp() {
    if (!recording || !pending) return;
    pending = false;
    const size_t n = current.size();
    size_t from = 0;
    if (canvasAt != kUnknown && canvasAt <= n) {
      from = canvasAt;
    } else if (keptAt != kUnknown && keptAt <= n) {
      std::memcpy(pixels.data(), kept.data(), area * sizeof(uint32_t));
      changedSinceKept = true;
      from = keptAt;
    }
    for (size_t k = from; k < n; ++k) execute(current[k]);
    canvasAt = kUnknown;
  }

  static constexpr size_t kUnknown = static_cast<size_t>(-1);

  size_t area;
  std::vector<uint32_t> pixels;  // and kSparePixels after them
  std::vector<uint32_t> last;
  bool changedSinceKept = true;

  // This frame's draws since its clear, and the last frame's.
  std::vector<Command> current, previous;
  bool recording = false;  // this frame started with a clear of the whole canvas
  bool repeating = false;  // every draw so far repeats the last frame's
  bool pending = false;    // ... and they are not drawn yet
  // The canvas shows the first canvasAt draws of the last frame and nothing else, or kUnknown.
  size_t canvasAt = kUnknown;
  // A copy of the picture after the first keptAt draws that the last frames shared.
  std::vector<uint32_t> kept;
  size_t keptAt = kUnknown;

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
