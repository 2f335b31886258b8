#include "datafile/TDaxEntry.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>

namespace {

// The whole-number reading of a value: blanks and a sign skipped, then decimal digits, or binary
// digits after "%", or hexadecimal digits after "$", up to the first other character.
int64_t integerReading(const std::string& s) {
  size_t i = 0;
  while (i < s.size() && static_cast<unsigned char>(s[i]) <= 32) ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
  int base = 10;
  if (i < s.size() && s[i] == '%') {
    base = 2;
    ++i;
  } else if (i < s.size() && s[i] == '$') {
    base = 16;
    ++i;
  }
  // Saturates long before overflow; such a value never equals its real reading anyway.
  constexpr int64_t kLimit = int64_t{1} << 58;
  int64_t n = 0;
  for (; i < s.size(); ++i) {
    int c = static_cast<unsigned char>(s[i]);
    int digit = std::isdigit(c) ? c - '0' : std::isxdigit(c) ? (std::tolower(c) - 'a' + 10) : 99;
    if (digit >= base) break;
    if (n < kLimit) n = n * base + digit;
  }
  return negative ? -n : n;
}

std::string numberText(const std::string& value) {
  if (value.empty()) return "0";
  const int64_t whole = integerReading(value);
  const float real = static_cast<float>(std::strtod(value.c_str(), nullptr));
  if (static_cast<float>(whole) == real) return std::to_string(whole);
  return value;
}

}  // namespace

std::string daxWritable(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 32 || c == '{' || c == '}' || c == '=' || c == '"' || c == ',') continue;
    out += c;
  }
  return out;
}

// A brace, "=", a double quote, a comma or a control code in a key or value would change what
// the line reads back as (a group opened or closed, a value split or cut, a line broken), so they
// are left out on the way to the file. Leaving them out rather than refusing the save keeps the
// rest of a profile whose name slipped past the entry check. The tree in memory keeps what was set.
std::string TDaxEntry::toTxt() const {
  std::string line = daxWritable(_id) + " = ";
  for (size_t i = 0; i < _value.size(); ++i) {
    if (i > 0) line += ", ";
    if (_type == 1)
      line += numberText(daxWritable(_value[i]));
    else
      line += "\"" + daxWritable(_value[i]) + "\"";
  }
  return line;
}

void TDaxEntry::setValue(const std::string& value, int index) {
  if (index < 0) return;
  const auto at = static_cast<size_t>(index);
  if (at >= _value.size()) _value.resize(at + 1);
  _value[at] = value;
}

std::vector<std::string> TDaxEntry::createArray(int n) {
  return std::vector<std::string>(n > 0 ? static_cast<size_t>(n) : 0);
}
