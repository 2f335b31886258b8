// TrueType fonts through FreeType: glyphs rendered at the font's pixel size on first use and kept
// in one atlas picture per font, which draws like any other image.
#include "platform/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/Files.h"
#include "platform/Gfx.h"
#include "platform/Trace.h"
#include "platform/Utf8.h"
#include "platform/detail/GlyphRun.h"
#include "platform/detail/TextWatch.h"
#include "platform/detail/Video.h"

namespace pf {

namespace {

// Built once, on first use. A failed start is remembered as nullptr, so later loads see the null
// and give up without another attempt.
FT_Library library() {
  // Lives as long as the process: fonts may be freed at any time after.
  static FT_Library lib = [] {
    FT_Library l = nullptr;
    if (FT_Init_FreeType(&l) != 0) {
      trace("Font: FreeType could not start");
      l = nullptr;
    }
    return l;
  }();
  return lib;
}

constexpr int kAtlasMaxHeight = 4096;

}  // namespace

class ImageFont {
 public:
  // Placement and metrics of one rendered character, in whole pixels. A glyph without a bitmap (a
  // space, or one that failed to render) keeps w and h at 0 and may still have an advance.
  struct Glyph {
    int x = 0, y = 0, w = 0, h = 0;  // in the atlas
    int left = 0, top = 0;           // bitmap offset from the pen on the baseline
    int advance = 0;
    FT_UInt index = 0;
  };

  ImageFont(std::shared_ptr<const std::string> bytes, FT_Face f, int pixelSize, int fontStyle)
      : data(std::move(bytes)), face(f), size(pixelSize), style(fontStyle) {
    ascent = static_cast<int>(std::ceil(face->size->metrics.ascender / 64.0));
    lineHeight = static_cast<int>(std::ceil(face->size->metrics.height / 64.0));
    atlasWidth = size <= 24 ? 256 : size <= 48 ? 512 : size <= 96 ? 1024 : 2048;
    newAtlas(std::max(64, std::min(kAtlasMaxHeight, size * 4)));
    for (char32_t c = 32; c < 127; ++c) glyph(c);
  }
  ~ImageFont() { FT_Done_Face(face); }
  ImageFont(const ImageFont&) = delete;
  ImageFont& operator=(const ImageFont&) = delete;

  // The reference holds only until the atlas starts over, which clears the map; callers that go on
  // to ask for other glyphs need a copy.
  const Glyph& glyph(char32_t code) {
    auto it = glyphs.find(code);
    if (it != glyphs.end()) return it->second;
    // render() finishes before the insertion, so when it empties a full atlas this glyph becomes
    // the first entry of the cleared map. Failed glyphs are cached too and not tried again.
    return glyphs.emplace(code, render(code)).first->second;
  }

  // Lays the text out from pen 0: onGlyph(glyph, pen) for each printable character; returns the
  // pen after the last.
  template <typename Fn>
  int run(const std::string& text, Fn&& onGlyph) {
    int pen = 0;
    Glyph previous;
    bool hasPrevious = false;
    detail::forEachCode(text, [&](char32_t code) {
      if (detail::isControl(code)) {
        // A control character takes no width and breaks the kerning pair around it.
        hasPrevious = false;
        return;
      }
      const Glyph g = glyph(code);  // a copy: the atlas may start over
      // Kerning moves the pen before the glyph is reported, so drawing and measuring agree on its
      // position.
      if (hasPrevious) pen += kerning(previous, g);
      onGlyph(g, pen);
      pen += g.advance;
      previous = g;
      hasPrevious = true;
    });
    return pen;
  }

  int kerning(const Glyph& previous, const Glyph& next) const {
    // Index 0 is the font's missing-character glyph, which has no meaningful pairs.
    if (!FT_HAS_KERNING(face) || previous.index == 0 || next.index == 0) return 0;
    FT_Vector k{};
    if (FT_Get_Kerning(face, previous.index, next.index, FT_KERNING_DEFAULT, &k) != 0) return 0;
    // From 1/64 pixel to whole pixels: -128 moves the next glyph 2 pixels left.
    return static_cast<int>(k.x >> 6);
  }

  std::shared_ptr<const std::string> data;  // FreeType reads the face from it
  FT_Face face;
  int size, style;
  int ascent = 0, lineHeight = 0;
  ImagePtr atlas;

 private:
  // Loads, styles and rasterises one character, then copies it into the atlas. Each early return
  // hands back an empty glyph with whatever was filled in so far: a failed load has advance 0, a
  // failed rasterisation keeps its advance, so the text after it stays in place.
  Glyph render(char32_t code) {
    Glyph g;
    g.index = FT_Get_Char_Index(face, code);
    const FT_Int32 load = (style & FONT_SMOOTH) ? FT_LOAD_DEFAULT : FT_LOAD_TARGET_MONO;
    if (FT_Load_Glyph(face, g.index, load) != 0) return g;
    FT_GlyphSlot slot = face->glyph;
    // Styles change the outline, so they come before rasterising, and before the advance is read
    // because emboldening widens it.
    if (style & FONT_BOLD) FT_GlyphSlot_Embolden(slot);
    if (style & FONT_ITALIC) FT_GlyphSlot_Oblique(slot);
    // Rounds 1/64 pixels to the nearest whole pixel: 608 (9.5) plus 32 is 640, which gives 10.
    g.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    if (FT_Render_Glyph(slot, (style & FONT_SMOOTH) ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO) != 0) return g;
    const FT_Bitmap& bm = slot->bitmap;
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    g.w = static_cast<int>(bm.width);
    g.h = static_cast<int>(bm.rows);
    // The 2 stands for the blank pixel on both sides. place() comes last because it changes the
    // shelf, and may replace the atlas, so the destination pointer below is taken only afterwards.
    if (g.w <= 0 || g.h <= 0 || g.w + 2 > atlasWidth || g.h + 2 > kAtlasMaxHeight || !place(g)) {
      g.w = g.h = 0;
      return g;
    }
    for (int y = 0; y < g.h; ++y) {
      const unsigned char* src = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
      uint8_t* dst = atlas->pixels.data() + (static_cast<size_t>(g.y + y) * atlasWidth + g.x) * 4;
      for (int x = 0; x < g.w; ++x, dst += 4) {
        const bool mono = bm.pixel_mode == FT_PIXEL_MODE_MONO;
        // The colour is plain white and the shape lives in alpha, so the drawing colour can tint
        // it.
        dst[0] = dst[1] = dst[2] = 255;
        // One-bit bitmaps pack eight pixels to a byte, leftmost in the highest bit: x = 10 is byte
        // 1, bit 5.
        dst[3] = mono ? ((src[x >> 3] >> (7 - (x & 7))) & 1 ? 255 : 0) : src[x];
      }
    }
    atlas->changed();
    return g;
  }

  // Shelf packing with a transparent pixel around each glyph, so smooth scaling never bleeds.
  bool place(Glyph& g) {
    // The row is full: the next shelf starts below the tallest glyph of this one, plus the blank
    // line.
    if (shelfX + g.w + 1 > atlasWidth) {
      shelfX = 1;
      shelfY += shelfH + 1;
      shelfH = 0;
    }
    while (shelfY + g.h + 1 > atlas->height()) {
      if (atlas->height() >= kAtlasMaxHeight) {
        // Full: start over; the glyphs come back as they are used.
        glyphs.clear();
        // Cached positions refer to the old picture, so the map and the atlas are replaced
        // together.
        newAtlas(atlas->height());
        break;
      }
      growAtlas();
    }
    g.x = shelfX;
    g.y = shelfY;
    shelfX += g.w + 1;
    shelfH = std::max(shelfH, g.h);
    return shelfY + g.h <= atlas->height();
  }

  void newAtlas(int height) {
    atlas = std::make_shared<Image>(atlasWidth, height, 1);
    atlas->flags = IMG_FILTERED;
    shelfX = shelfY = 1;
    shelfH = 0;
  }

  // The width stays the same, so the old rows copy straight to the front of the larger buffer and
  // existing glyph positions remain valid.
  void growAtlas() {
    ImagePtr bigger = std::make_shared<Image>(atlasWidth, std::min(kAtlasMaxHeight, atlas->height() * 2), 1);
    bigger->flags = IMG_FILTERED;
    std::copy(atlas->pixels.begin(), atlas->pixels.end(), bigger->pixels.begin());
    atlas = bigger;
  }

  std::unordered_map<char32_t, Glyph> glyphs;
  int atlasWidth = 256;
  int shelfX = 1, shelfY = 1, shelfH = 0;
};

namespace {

struct FontState {
  FontPtr current;
  FontPtr fallback;
  bool fallbackTried = false;
};

FontState& fonts() {
  static FontState* s = new FontState;
  return *s;
}

FontPtr defaultFont() {
  FontState& s = fonts();
  if (!s.fallbackTried) {
    // Set before trying, so a missing default font costs one search and one trace line, not one
    // per text call.
    s.fallbackTried = true;
    for (const char* path : {"gfx/fonts/default.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}) {
      if (fileType(resolvePath(path)) != 1) continue;
      s.fallback = loadImageFont(path, 16);
      if (s.fallback) break;
    }
    if (!s.fallback) trace("Font: no default font, text without a font draws nothing");
  }
  return s.fallback;
}

// Tells the text watch where the letters' pixels go.
void watchInk(ImageFont& font, const std::string& text, const detail::Placement& place) {
  detail::InkBox ink;
  font.run(text, [&](const ImageFont::Glyph& g, int pen) {
    if (g.w > 0) ink.add(pen + g.left, font.ascent - g.top, g.w, g.h);
  });
  detail::textDrawn(text, place, ink);
}

// The pointer is borrowed from the font state and holds until the current font is changed.
ImageFont* activeFont() {
  FontState& s = fonts();
  return s.current ? s.current.get() : defaultFont().get();
}

}  // namespace

namespace detail {
// Drops only the selected font; the default font, once found, is kept.
void resetFontState() { fonts().current = nullptr; }
}  // namespace detail

namespace {

// The bytes of a font file, read once however many sizes and styles are made of it.
std::shared_ptr<const std::string> fontFileBytes(const std::string& path) {
  static auto* files = new std::unordered_map<std::string, std::weak_ptr<const std::string>>;
  const std::string file = absolutePath(resolvePath(path));
  if (auto known = (*files)[file].lock()) return known;
  auto bytes = std::make_shared<const std::string>(readBytes(file));
  (*files)[file] = bytes;
  return bytes;
}

}  // namespace

FontPtr loadImageFont(const std::string& path, int size, int style) {
  FT_Library lib = library();
  if (!lib || size <= 0 || size > 1024) return nullptr;
  std::shared_ptr<const std::string> bytes;
  try {
    bytes = fontFileBytes(path);
  } catch (const FileError&) {
    trace("Font: cannot open \"" + path + "\"");
    return nullptr;
  }
  FT_Face face = nullptr;
  if (FT_New_Memory_Face(lib, reinterpret_cast<const FT_Byte*>(bytes->data()), static_cast<FT_Long>(bytes->size()),
                         0, &face) != 0) {
    trace("Font: cannot read \"" + path + "\"");
    return nullptr;
  }
  if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size)) != 0) {
    trace("Font: \"" + path + "\" has no size " + std::to_string(size));
    FT_Done_Face(face);
    return nullptr;
  }
  // The face points into the bytes, which the font shares.
  return std::make_shared<ImageFont>(std::move(bytes), face, size, style);
}

void setImageFont(const FontPtr& font) { fonts().current = font; }

FontPtr getImageFont() { return fonts().current ? fonts().current : defaultFont(); }

int fontSize(const FontPtr& font) { return font ? font->size : 0; }

// Sums advances and kerning through the same layout as drawing, so it is the pen's travel and not
// the width of the ink. Measuring also renders glyphs not seen before.
float textWidth(const std::string& text) {
  ImageFont* font = activeFont();
  return font ? static_cast<float>(font->run(text, [](const ImageFont::Glyph&, int) {})) : 0.0f;
}

float textHeight(const std::string&) {
  ImageFont* font = activeFont();
  return font ? static_cast<float>(font->lineHeight) : 0.0f;
}

void drawText(const std::string& text, float x, float y) {
  ImageFont* font = activeFont();
  if (!font || !detail::canvas() || text.empty()) return;
  detail::Placement place = detail::currentPlacement(x, y);
  if (place.upright) {
    // Whole pixels keep unscaled glyphs sharp.
    place.x = std::floor(place.x + 0.5);
    place.y = std::floor(place.y + 0.5);
  }
  if (detail::watchingText()) watchInk(*font, text, place);
  const detail::Paint paint = detail::currentPaint();
  font->run(text, [&](const ImageFont::Glyph& g, int pen) {
    if (g.w <= 0) return;
    detail::drawRegion(*font->atlas, {double(g.x), double(g.y), double(g.x + g.w), double(g.y + g.h)},
                       pen + g.left, font->ascent - g.top, g.w, g.h, place, paint);
  });
}

}  // namespace pf
