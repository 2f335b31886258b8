#pragma once
// Stepping through a text's characters for the fonts, without building a list per draw.
#include <string>

#include "platform/Utf8.h"

namespace pf::detail {

// Calls fn(code) for each code point, stepping as decodeUtf8 does (a malformed byte is a Latin-1
// character).
template <typename Fn>
void forEachCode(const std::string& text, Fn&& fn) {
  for (size_t i = 0; i < text.size();) {
    const size_t n = utf8CharLength(text, i);
    const auto lead = static_cast<unsigned char>(text[i]);
    char32_t code = lead;
    if (n > 1) {
      code = lead & (0x7F >> n);
      for (size_t k = 1; k < n; ++k) code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    fn(code);
    i += n;
  }
}

// Control characters take no room and draw nothing.
inline bool isControl(char32_t code) { return code < 32 || (code >= 127 && code < 160); }

}  // namespace pf::detail
