// The canvas as a render-target texture of an accelerated renderer; pictures are textures made
// on first use and kept until their pixels change or the renderer goes.
#include <algorithm>
#include <cmath>

#include "platform/Trace.h"
#include "platform/detail/Canvas.h"
#include "platform/detail/Video.h"

namespace pf::detail {

namespace {

SDL_BlendMode sdlBlend(int blend) {
  switch (blend) {
    case BLEND_LIGHT: return SDL_BLENDMODE_ADD;
    case BLEND_SOLID: return SDL_BLENDMODE_NONE;
    default: return SDL_BLENDMODE_BLEND;  // alpha, and mask on its cut copy
  }
}

// Transparent texels take the colour of a visible neighbour: smooth scaling mixes in their colour
// at straight alpha, and black ones would leave a dark fringe round every picture.
void bleedColour(std::vector<uint8_t>& rgba, int w, int h) {
  // Works in place. Only colour is written and alpha stays 0, so a filled texel does not count as
  // visible for the next one and the colour spreads by one texel. The first visible neighbour
  // wins, in the order left, right, up, down.
  const auto at = [&](int x, int y) { return rgba.data() + (static_cast<size_t>(y) * w + x) * 4; };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = at(x, y);
      if (p[3] != 0) continue;
      const int near[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
      for (const auto& n : near) {
        if (n[0] < 0 || n[1] < 0 || n[0] >= w || n[1] >= h) continue;
        const uint8_t* q = at(n[0], n[1]);
        if (q[3] == 0) continue;
        p[0] = q[0], p[1] = q[1], p[2] = q[2];
        break;
      }
    }
}

// These modes ignore the paint's alpha: a value of 128 becomes 255 in vertexColour.
bool opaqueBlend(int blend) { return blend == BLEND_SOLID || blend == BLEND_MASK; }

SDL_Color vertexColour(const Paint& p) {
  return {static_cast<Uint8>(p.r), static_cast<Uint8>(p.g), static_cast<Uint8>(p.b),
          static_cast<Uint8>(opaqueBlend(p.blend) ? 255 : p.a)};
}

class RendererCanvas final : public Canvas {
 public:
  RendererCanvas(SDL_Renderer* r, SDL_Texture* picture, SDL_Texture* kept, int width, int height)
      : Canvas(width, height), renderer(r), target(picture), last(kept), generation(liveRendererGeneration()) {}

  ~RendererCanvas() override {
    // Destroying a renderer frees its textures too, so after a change of generation these pointers
    // are dead and must not be touched.
    if (generation != liveRendererGeneration()) return;
    if (SDL_GetRenderTarget(renderer) == target) SDL_SetRenderTarget(renderer, nullptr);
    SDL_DestroyTexture(target);
    SDL_DestroyTexture(last);
  }

  // The solid mode makes the fill replace what is there at full alpha, and only inside the clip
  // box.
  void clear(const PixelBox& clip, int r, int g, int b) override {
    Paint p;
    p.r = r, p.g = g, p.b = b, p.blend = BLEND_SOLID;
    fillRect(clip.x0, clip.y0, clip.x1, clip.y1, p, clip);
  }

  void drawImage(Image& image, const TexelBox& src, const Affine& m, const Paint& paint,
                 const PixelBox& clip) override {
    // Masked drawing uses a second texture with hard-edged alpha, so one image may hold two
    // textures at once.
    SDL_Texture* tex = textureOf(image, paint.blend == BLEND_MASK);
    if (!tex) return;
    aim(clip);
    // The blend mode stays with the texture, which other draws share, so it is set for each draw.
    SDL_SetTextureBlendMode(tex, sdlBlend(paint.blend));
    const float tw = static_cast<float>(image.width());
    // Frames lie one below another in a single texture. With 4 frames of height 32, v = 64 is the
    // top of the third frame and maps to 64 / 128 = 0.5.
    const float th = static_cast<float>(image.height()) * static_cast<float>(image.frames());
    // The corners run round the source box from (u0, v0), and the affine map places each one, so
    // rotation and skew need no special case.
    const double us[4] = {src.u0, src.u1, src.u1, src.u0}, vs[4] = {src.v0, src.v0, src.v1, src.v1};
    const SDL_Color colour = vertexColour(paint);
    SDL_Vertex quad[4];
    for (int i = 0; i < 4; ++i) {
      quad[i].position = {static_cast<float>(m.mapX(us[i], vs[i])), static_cast<float>(m.mapY(us[i], vs[i]))};
      quad[i].color = colour;
      quad[i].tex_coord = {static_cast<float>(us[i]) / tw, static_cast<float>(vs[i]) / th};
    }
    // Two triangles share the diagonal from corner 0 to corner 2.
    static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, tex, quad, 4, kQuad, 6);
  }

  void fillRect(double x0, double y0, double x1, double y1, const Paint& paint,
                const PixelBox& clip) override {
    aim(clip);
    setDrawPaint(paint);
    const SDL_FRect r{static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0),
                      static_cast<float>(y1 - y0)};
    SDL_RenderFillRectF(renderer, &r);
  }

  void fillOval(double x0, double y0, double x1, double y1, const Paint& paint,
                const PixelBox& clip) override {
    aim(clip);
    const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, rx = (x1 - x0) / 2, ry = (y1 - y0) / 2;
    // About one segment per pixel of the larger radius: 5 gives 16, 100 gives 100 and 1000 gives
    // 256.
    const int segments = std::clamp(static_cast<int>(std::max(rx, ry)), 16, 256);
    const SDL_Color colour = vertexColour(paint);
    // Vertex 0 is the centre and 1..segments are the rim, so each segment makes one triangle from
    // the centre.
    fan.resize(segments + 1);
    fanIndices.resize(segments * 3);
    fan[0] = {{static_cast<float>(cx), static_cast<float>(cy)}, colour, {0, 0}};
    for (int i = 0; i < segments; ++i) {
      const double t = 2 * 3.14159265358979323846 * i / segments;
      fan[i + 1] = {{static_cast<float>(cx + rx * std::cos(t)), static_cast<float>(cy + ry * std::sin(t))}, colour, {0, 0}};
      fanIndices[i * 3] = 0;
      fanIndices[i * 3 + 1] = i + 1;
      // The remainder closes the ring: with 16 segments the last triangle is 0, 16, 1.
      fanIndices[i * 3 + 2] = (i + 1) % segments + 1;
    }
    // Geometry without a texture blends by the renderer's draw blend mode.
    setDrawPaint(paint);
    SDL_RenderGeometry(renderer, nullptr, fan.data(), static_cast<int>(fan.size()), fanIndices.data(),
                       static_cast<int>(fanIndices.size()));
  }

  void drawLine(double x1, double y1, double x2, double y2, const Paint& paint,
                const PixelBox& clip) override {
    aim(clip);
    setDrawPaint(paint);
    SDL_RenderDrawLineF(renderer, static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                        static_cast<float>(y2));
  }

  void keepFrame() override {
    SDL_SetRenderTarget(renderer, last);
    // The canvas texture has blending off, so the copy replaces the older frame completely.
    SDL_RenderCopy(renderer, target, nullptr, nullptr);
    // The render target is now last, so the next draw has to aim again.
    aimed = false;
  }

  // The caller provides room for width * height * 4 bytes, with rows packed without gaps. The box
  // is in canvas pixels.
  void read(bool lastFrame, const PixelBox& box, uint8_t* rgba) override {
    SDL_SetRenderTarget(renderer, lastFrame ? last : target);
    aimed = false;
    const SDL_Rect r{box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
    if (SDL_RenderReadPixels(renderer, &r, SDL_PIXELFORMAT_RGBA32, rgba, r.w * 4) != 0) {
      std::fill(rgba, rgba + static_cast<size_t>(r.w) * r.h * 4, 0);
    }
    // Alpha is forced to opaque whatever the drawing left there; after a failed read the result is
    // opaque black.
    for (size_t i = 3; i < static_cast<size_t>(r.w) * r.h * 4; i += 4) rgba[i] = 255;
  }

  // Draws to the window, with black wherever dst does not reach. The frame is not presented here,
  // and the picture in progress in target is not used.
  void presentLastFrame(SDL_Renderer*, const SDL_FRect& dst) override {
    SDL_SetRenderTarget(renderer, nullptr);
    aimed = false;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopyF(renderer, last, nullptr, &dst);
  }

 private:
  // Draws go to the canvas, clipped; both are set again only after something moved them.
  void aim(const PixelBox& clip) {
    if (!aimed) SDL_SetRenderTarget(renderer, target);
    // A change of render target loses the clip in SDL, so it is set again even if the box equals
    // clipNow.
    if (!aimed || clip.x0 != clipNow.x0 || clip.y0 != clipNow.y0 || clip.x1 != clipNow.x1 ||
        clip.y1 != clipNow.y1) {
      const SDL_Rect r{clip.x0, clip.y0, clip.x1 - clip.x0, clip.y1 - clip.y0};
      SDL_RenderSetClipRect(renderer, &r);
      clipNow = clip;
    }
    aimed = true;
  }

  void setDrawPaint(const Paint& p) {
    const SDL_Color c = vertexColour(p);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    SDL_SetRenderDrawBlendMode(renderer, sdlBlend(p.blend));
  }

  SDL_Texture* textureOf(Image& image, bool cut) {
    if (!image.texture) image.texture = std::make_unique<Texture>();
    Texture& t = *image.texture;
    if (image.textureGeneration != generation) {
      // Textures of an earlier renderer went with it.
      t.texture = t.maskTexture = nullptr;
      t.textureStale = t.maskStale = true;
      image.textureGeneration = generation;
    }
    SDL_Texture*& tex = cut ? t.maskTexture : t.texture;
    bool& stale = cut ? t.maskStale : t.textureStale;
    const int w = image.width(), h = image.height() * image.frames();
    if (!tex) {
      tex = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
      if (!tex) {
        trace(std::string("Video: no texture of ") + std::to_string(w) + " x " + std::to_string(h) +
              " (" + SDL_GetError() + ")");
        return nullptr;
      }
      stale = true;
    }
    const SDL_ScaleMode mode =
        (image.flags & (IMG_FILTERED | IMG_MIPMAPPED)) ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    SDL_ScaleMode now = SDL_ScaleModeNearest;
    if (SDL_GetTextureScaleMode(tex, &now) == 0 && now != mode) SDL_SetTextureScaleMode(tex, mode);
    if (stale) {
      if (!restorePixels(image)) return nullptr;
      scratch.assign(image.pixels.begin(), image.pixels.end());
      releasePixels(image);
      if (cut) {
        for (size_t i = 3; i < scratch.size(); i += 4) scratch[i] = scratch[i] >= 128 ? 255 : 0;
      }
      bleedColour(scratch, w, h);
      SDL_UpdateTexture(tex, nullptr, scratch.data(), w * 4);
      // Each picture goes up once; a copy of the largest held for good would be waste.
      std::vector<uint8_t>().swap(scratch);
      stale = false;
    }
    return tex;
  }

  SDL_Renderer* renderer;
  SDL_Texture* target;
  SDL_Texture* last;
  // The renderer generation at construction, compared with the live one before textures are
  // destroyed and with each image's before its textures are used.
  int generation;
  // False until the first draw and after each switch of target; clipNow means something only while
  // it is true.
  bool aimed = false;
  PixelBox clipNow;
  // These buffers are members so that their memory is reused from one draw or upload to the next.
  std::vector<SDL_Vertex> fan;
  std::vector<int> fanIndices;
  std::vector<uint8_t> scratch;
};

// A new target texture has undefined contents, so it is cleared to opaque black. Linear scaling
// applies when the frame is stretched onto the window.
SDL_Texture* blankTarget(SDL_Renderer* renderer, int width, int height) {
  SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  SDL_SetRenderTarget(renderer, t);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_SetRenderTarget(renderer, nullptr);
  return t;
}

}  // namespace

// The canvas takes over both textures. If either cannot be made, nothing is kept and the result is
// nullptr.
std::unique_ptr<Canvas> makeRendererCanvas(SDL_Renderer* renderer, int width, int height) {
  SDL_Texture* picture = blankTarget(renderer, width, height);
  SDL_Texture* kept = picture ? blankTarget(renderer, width, height) : nullptr;
  if (!kept) {
    // Traced before the cleanup, so that SDL_GetError still tells of the failed creation.
    trace(std::string("Video: no render target of ") + std::to_string(width) + " x " +
          std::to_string(height) + " (" + SDL_GetError() + ")");
    if (picture) SDL_DestroyTexture(picture);
    return nullptr;
  }
  return std::make_unique<RendererCanvas>(renderer, picture, kept, width, height);
}

}  // namespace pf::detail
