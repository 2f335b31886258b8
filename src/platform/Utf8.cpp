/*
 * Converts between UTF-8 bytes and code points, and builds the text helpers on that. sequenceAt
 * decides what counts as one well-formed character; decodeUtf8 and utf8CharLength both step by it,
 * so they agree on where characters begin. Substrings, dropping the last character and non-ASCII
 * case changes decode the whole text, edit the list and encode it again. A malformed byte that
 * passes through them therefore comes back as a two-byte Latin-1 character, not as the byte it
 * was.
 */
#include "platform/Utf8.h"

namespace pf {

// The branch picks the byte count, and later bytes carry six bits each. U+00E9 takes two: 0xC0 | 3
// = 0xC3, then 0x80 | 0x29 = 0xA9.
void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

namespace {

// Length of the well-formed sequence starting at i, 0 when the byte does not start one.
size_t sequenceAt(const std::string& s, size_t i, char32_t& code) {
  const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char lead = b(i);
  if (lead < 0x80) {
    code = lead;
    return 1;
  }
  size_t len = (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
  // A sequence cut off by the end of the text is refused here, which also keeps the loop below
  // inside the string.
  if (len == 0 || i + len > s.size()) return 0;
  // Keeps the payload bits of the lead byte: for len 3 the mask is 0x7F >> 3 = 0x0F.
  char32_t c = lead & (0x7F >> len);
  for (size_t k = 1; k < len; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return 0;
    c = (c << 6) | (b(i + k) & 0x3F);
  }
  static const char32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
  // Indexed by length, the minimum refuses overlong forms: C1 81 decodes to 0x41, below 0x80.
  // Surrogates and values past 0x10FFFF are refused too.
  if (c < minimum[len] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  code = c;
  return len;
}

}  // namespace

std::vector<char32_t> decodeUtf8(const std::string& text) {
  std::vector<char32_t> out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    char32_t c = 0;
    size_t n = sequenceAt(text, i, c);
    if (n == 0) {
      out.push_back(static_cast<unsigned char>(text[i]));
      // Only one byte is skipped, so the bytes after a broken lead are tried again as starts of
      // their own.
      ++i;
    } else {
      out.push_back(c);
      i += n;
    }
  }
  return out;
}

std::string encodeUtf8(const std::vector<char32_t>& codes) {
  std::string out;
  out.reserve(codes.size());
  for (char32_t c : codes) appendUtf8(out, c);
  return out;
}

std::string latin1ToUtf8(const std::string& bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (unsigned char c : bytes) appendUtf8(out, c);
  return out;
}

size_t utf8Length(const std::string& text) { return decodeUtf8(text).size(); }

size_t utf8CharLength(const std::string& text, size_t i) {
  if (i >= text.size()) return 0;
  char32_t code = 0;
  size_t n = sequenceAt(text, i, code);
  return n == 0 ? 1 : n;
}

std::string utf8DropLast(const std::string& text) {
  auto codes = decodeUtf8(text);
  if (!codes.empty()) codes.pop_back();
  return encodeUtf8(codes);
}

std::string utf8Substr(const std::string& text, size_t first, size_t count) {
  auto codes = decodeUtf8(text);
  if (first >= codes.size()) return {};
  // npos is tested first because first + count would wrap: 1 + npos is 0, which would put the end
  // before the start.
  size_t last = count == std::string::npos || first + count > codes.size() ? codes.size() : first + count;
  return encodeUtf8(std::vector<char32_t>(codes.begin() + static_cast<long>(first),
                                          codes.begin() + static_cast<long>(last)));
}

char32_t upperChar(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 32;
  // Latin-1 accented small letters, but not the division sign; ÿ has its capital outside Latin-1.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
  if (c == 0xFF) return 0x178;
  return c;
}

static char32_t lowerChar(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  if (c == 0x178) return 0xFF;
  return c;
}

std::string upperCase(const std::string& text) {
  // Pure ASCII text is changed byte by byte, without the decode and encode below.
  bool ascii = true;
  for (unsigned char c : text) ascii = ascii && c < 0x80;
  if (ascii) {
    std::string out = text;
    for (char& c : out)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return out;
  }
  auto codes = decodeUtf8(text);
  for (char32_t& c : codes) c = upperChar(c);
  return encodeUtf8(codes);
}

std::string lowerCase(const std::string& text) {
  auto codes = decodeUtf8(text);
  for (char32_t& c : codes) c = lowerChar(c);
  return encodeUtf8(codes);
}

bool equalsNoCase(const std::string& a, const std::string& b) {
  if (a.size() == b.size()) {
    bool same = true;
    for (size_t i = 0; i < a.size() && same; ++i) {
      unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
      // Byte arithmetic cannot fold accented letters, so the first non-ASCII byte reached hands
      // the whole comparison to upperCase.
      if (x >= 0x80 || y >= 0x80) return upperCase(a) == upperCase(b);
      same = x == y || (x >= 'a' && x <= 'z' && x - 32 == y) || (y >= 'a' && y <= 'z' && y - 32 == x);
    }
    return same;
  }
  // Lengths may differ in UTF-8 only when accented letters are involved.
  for (unsigned char c : a + b)
    if (c >= 0x80) return upperCase(a) == upperCase(b);
  // Two ASCII texts of different lengths cannot match, since folding ASCII keeps the length.
  return false;
}

// The unsigned casts keep UTF-8 bytes of 0x80 and up from turning negative and being trimmed as
// below 33. Text made only of such low characters gives an empty string.
std::string trimText(const std::string& text) {
  size_t first = 0, last = text.size();
  while (first < last && static_cast<unsigned char>(text[first]) < 33) ++first;
  while (last > first && static_cast<unsigned char>(text[last - 1]) < 33) --last;
  return text.substr(first, last - first);
}

}  // namespace pf
