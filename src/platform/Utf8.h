#pragma once
// Text is UTF-8 inside the program; these helpers convert at the file edges and step by code point.
#include <cstdint>
#include <string>
#include <vector>

namespace pf {

// Code points of a UTF-8 text; malformed bytes are taken as Latin-1 characters.
std::vector<char32_t> decodeUtf8(const std::string& text);
std::string encodeUtf8(const std::vector<char32_t>& codes);
void appendUtf8(std::string& out, char32_t code);
std::string latin1ToUtf8(const std::string& bytes);
// Number of code points.
size_t utf8Length(const std::string& text);
// Bytes of the code point that starts at byte i, stepping as decodeUtf8 does (1 for a malformed
// byte, 0 at or past the end).
size_t utf8CharLength(const std::string& text, size_t i);
// The text without its last code point (Backspace).
std::string utf8DropLast(const std::string& text);
// Code points [first, first + count) of the text.
std::string utf8Substr(const std::string& text, size_t first, size_t count = std::string::npos);

// Upper-casing covers a-z and the accented Latin-1 letters.
char32_t upperChar(char32_t c);
std::string upperCase(const std::string& text);
std::string lowerCase(const std::string& text);
// The one case-insensitive comparison: keys, widget ids, locations.
bool equalsNoCase(const std::string& a, const std::string& b);

// Characters below code 33 removed from both ends.
std::string trimText(const std::string& text);

}  // namespace pf
