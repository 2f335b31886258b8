// AngelCode BMFont binary files, version 3: "BMF", the version byte, then blocks of a type byte
// and a 32-bit little-endian size (1 info, 2 common, 3 pages, 4 chars, 5 kerning pairs).
#include "platform/BitmapFont.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/Files.h"
#include "platform/Gfx.h"
#include "platform/Trace.h"
#include "platform/detail/GlyphRun.h"
#include "platform/detail/TextWatch.h"
#include "platform/detail/Video.h"

namespace pf {

namespace {

// Little-endian reads that fail instead of running past the end.
class Reader {
 public:
  // Reads stay within from..to of bytes, which must outlive the reader. pos never passes end, so
  // the checks against end - pos cannot wrap, as pos + n could for a huge n.
  Reader(const std::string& bytes, size_t from, size_t to) : s(bytes), pos(from), end(to) {}
  bool skip(size_t n) {
    if (n > end - pos) return false;
    pos += n;
    return true;
  }
  bool u8(uint32_t& v) { return number(1, v); }
  bool u16(uint32_t& v) { return number(2, v); }
  bool u32(uint32_t& v) { return number(4, v); }
  bool s16(int& v) {
    uint32_t u = 0;
    if (!number(2, u)) return false;
    // Goes through 16 bits to get the sign: 65534 becomes -2.
    v = static_cast<int16_t>(u);
    return true;
  }
  // A zero-terminated string.
  bool text(std::string& out) {
    // The search runs on to the end of the whole file, so a zero found beyond this reader's range
    // counts as missing.
    const size_t zero = s.find('\0', pos);
    if (zero == std::string::npos || zero >= end) return false;
    out.assign(s, pos, zero - pos);
    pos = zero + 1;
    return true;
  }
  size_t left() const { return end - pos; }
  size_t at() const { return pos; }

 private:
  bool number(size_t n, uint32_t& v) {
    if (n > end - pos) return false;
    v = 0;
    // The lowest byte comes first: 0x34, 0x12 gives 0x1234. Without the step through unsigned
    // char, a byte from 0x80 up could be sign-extended and set the higher bits.
    for (size_t i = 0; i < n; ++i) v |= static_cast<uint32_t>(static_cast<unsigned char>(s[pos + i])) << (8 * i);
    pos += n;
    return true;
  }
  const std::string& s;
  size_t pos, end;
};

class BmFont final : public BitmapFont {
 public:
  struct Char {
    int x = 0, y = 0, w = 0, h = 0;
    int xOffset = 0, yOffset = 0, xAdvance = 0;
    int page = 0;
  };

  float textWidth(const std::string& text) const override {
    return static_cast<float>(run(text, [](const Char&, int) {}));
  }

  float lineHeight() const override { return static_cast<float>(lineH); }

  void draw(const std::string& text, float x, float y) const override {
    if (!detail::canvas() || text.empty()) return;
    const int width = run(text, [](const Char&, int) {});
    const int start = align == 0 ? -(width / 2) : align == 1 ? -width : 0;
    detail::Placement place = detail::currentPlacement(x, y);
    if (place.upright) {
      place.x = std::floor(place.x + 0.5);
      place.y = std::floor(place.y + 0.5);
    }
    if (detail::watchingText()) watchInk(text, start, place);
    const detail::Paint paint = detail::currentPaint();
    run(text, [&](const Char& c, int pen) {
      if (c.w <= 0 || c.h <= 0) return;
      detail::drawRegion(*pages[c.page], {double(c.x), double(c.y), double(c.x + c.w), double(c.y + c.h)},
                         start + pen + c.xOffset, c.yOffset, c.w, c.h, place, paint);
    });
  }

  // Tells the text watch where the characters' pixels go.
  void watchInk(const std::string& text, int start, const detail::Placement& place) const {
    detail::InkBox ink;
    run(text, [&](const Char& c, int pen) {
      if (c.w > 0 && c.h > 0) ink.add(start + pen + c.xOffset, c.yOffset, c.w, c.h);
    });
    detail::textDrawn(text, place, ink);
  }

  // Lays the text out from pen 0; returns the pen after the last character.
  template <typename Fn>
  int run(const std::string& text, Fn&& onChar) const {
    int pen = 0;
    uint32_t previous = 0;
    bool hasPrevious = false;
    detail::forEachCode(text, [&](char32_t code) {
      const auto it = detail::isControl(code) ? chars.end() : chars.find(code);
      // A control character or one the font lacks takes no width and breaks the pair, so the
      // characters on either side of it are not kerned together.
      if (it == chars.end()) {
        hasPrevious = false;
        return;
      }
      // Kerning applies before the character is placed. With advances 20 and 18 and a pair amount
      // of -2, the second character is placed at 18 and the text is 36 wide.
      if (hasPrevious) {
        const auto k = kerning.find(pairKey(previous, code));
        if (k != kerning.end()) pen += k->second;
      }
      onChar(it->second, pen);
      pen += it->second.xAdvance;
      previous = code;
      hasPrevious = true;
    });
    return pen;
  }

  // The order counts: 65 then 86 and 86 then 65 are different keys.
  static uint64_t pairKey(uint32_t first, uint32_t second) { return static_cast<uint64_t>(first) << 32 | second; }

  int lineH = 0;
  int pageCount = 0;
  std::vector<ImagePtr> pages;
  std::unordered_map<uint32_t, Char> chars;
  std::unordered_map<uint64_t, int> kerning;
};

// Takes the fields up to the page count; parse skips what follows in the block. The middle three
// are read only to move past them.
bool readCommon(Reader& r, BmFont& font) {
  uint32_t lineHeight, base, scaleW, scaleH, pages;
  if (!r.u16(lineHeight) || !r.u16(base) || !r.u16(scaleW) || !r.u16(scaleH) || !r.u16(pages)) return false;
  font.lineH = static_cast<int>(lineHeight);
  font.pageCount = static_cast<int>(pages);
  return true;
}

bool readPages(Reader& r, std::vector<std::string>& names) {
  while (r.left() > 0) {
    std::string name;
    if (!r.text(name)) return false;
    names.push_back(name);
  }
  return true;
}

bool readChars(Reader& r, BmFont& font) {
  // Each record is 20 bytes: 4 for the id, 14 for seven 16-bit numbers, 2 for page and channel. A
  // 50-byte block is refused before any record is read.
  if (r.left() % 20 != 0) return false;
  while (r.left() > 0) {
    uint32_t id, x, y, w, h, page, channel;
    BmFont::Char c;
    if (!r.u32(id) || !r.u16(x) || !r.u16(y) || !r.u16(w) || !r.u16(h) || !r.s16(c.xOffset) ||
        !r.s16(c.yOffset) || !r.s16(c.xAdvance) || !r.u8(page) || !r.u8(channel)) {
      return false;
    }
    c.x = static_cast<int>(x), c.y = static_cast<int>(y), c.w = static_cast<int>(w), c.h = static_cast<int>(h);
    c.page = static_cast<int>(page);
    font.chars[id] = c;
  }
  return true;
}

bool readKerning(Reader& r, BmFont& font) {
  if (r.left() % 10 != 0) return false;
  while (r.left() > 0) {
    uint32_t first, second;
    int amount;
    if (!r.u32(first) || !r.u32(second) || !r.s16(amount)) return false;
    font.kerning[BmFont::pairKey(first, second)] = amount;
  }
  return true;
}

// The font of the bytes, its pages still to load; nullptr with the reason when they are no BMFont.
std::shared_ptr<BmFont> parse(const std::string& bytes, std::vector<std::string>& pageNames, std::string& why) {
  // The size test comes first so that bytes[3], the version, exists below.
  if (bytes.size() < 4 || bytes.compare(0, 3, "BMF") != 0) {
    why = "not a binary BMFont file";
    return nullptr;
  }
  if (bytes[3] != 3) {
    why = "version " + std::to_string(static_cast<unsigned char>(bytes[3])) + ", not 3";
    return nullptr;
  }
  auto font = std::make_shared<BmFont>();
  bool common = false, pages = false;
  Reader blocks(bytes, 4, bytes.size());
  while (blocks.left() > 0) {
    uint32_t type, size;
    // The size leaves out the five header bytes, which have been read by then, so left() is what
    // the block may use.
    if (!blocks.u8(type) || !blocks.u32(size) || size > blocks.left()) {
      why = "a block runs past the end";
      return nullptr;
    }
    Reader r(bytes, blocks.at(), blocks.at() + size);
    bool ok = true;
    switch (type) {
      case 2: ok = common = readCommon(r, *font); break;
      case 3: ok = pages = readPages(r, pageNames); break;
      case 4: ok = readChars(r, *font); break;
      case 5: ok = readKerning(r, *font); break;
      default: break;  // info and anything newer: nothing we draw with
    }
    if (!ok) {
      why = "block " + std::to_string(type) + " is malformed";
      return nullptr;
    }
    // Moves by the declared size however much the block's own reader used, so unknown blocks and
    // trailing fields are passed over.
    blocks.skip(size);
  }
  // Checked after the loop, as the blocks may come in any order. Surplus page names are ignored;
  // too few are refused because load takes one name for each page counted.
  if (!common || !pages || static_cast<int>(pageNames.size()) < font->pageCount) {
    why = "the common or pages block is missing";
    return nullptr;
  }
  return font;
}

std::string joinPath(const std::string& folder, const std::string& file) {
  if (folder.empty() || folder.back() == '/') return folder + file;
  return folder + "/" + file;
}

}  // namespace

std::shared_ptr<BitmapFont> BitmapFont::load(const std::string& folder, const std::string& file) {
  const std::string path = joinPath(folder, file);
  std::string bytes;
  try {
    bytes = readBytes(resolvePath(path));
  } catch (const FileError&) {
    trace("BitmapFont: cannot open \"" + path + "\"");
    return nullptr;
  }
  std::vector<std::string> pageNames;
  std::string why;
  std::shared_ptr<BmFont> font = parse(bytes, pageNames, why);
  if (!font) {
    trace("BitmapFont: cannot read \"" + path + "\" (" + why + ")");
    return nullptr;
  }
  // The pages sit beside the font file.
  const std::string pageFolder = extractDir(path);
  // Pages are appended in order, so an index into pages is the page number that the characters
  // carry.
  for (int i = 0; i < font->pageCount; ++i) {
    ImagePtr page = loadImage(joinPath(pageFolder, pageNames[i]));
    if (!page) {
      trace("BitmapFont: \"" + path + "\" misses its page \"" + pageNames[i] + "\"");
      return nullptr;
    }
    font->pages.push_back(page);
  }
  // Characters on a page that does not exist cannot be drawn.
  for (auto it = font->chars.begin(); it != font->chars.end();) {
    it = it->second.page < font->pageCount ? std::next(it) : font->chars.erase(it);
  }
  return font;
}

}  // namespace pf
