#include "datafile/TDaxEntry.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "datafile/TextSplit.h"
#include "platform/Utf8.h"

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

float realReading(const std::string& value) { return static_cast<float>(std::strtod(value.c_str(), nullptr)); }

std::string numberText(const std::string& value) {
  if (value.empty()) return "0";
  const int64_t whole = integerReading(value);
  if (static_cast<float>(whole) == realReading(value)) return std::to_string(whole);
  return value;
}

bool sameNumber(const std::string& a, const std::string& b) {
  const float x = realReading(a), y = realReading(b);
  return x == y || (std::isnan(x) && std::isnan(y));
}

// A string value is its raw text from the third character to the one before the last: the
// writer puts one blank and a quote in front and a quote behind.
std::string quotedValue(const std::string& raw) {
  size_t first = 0;
  for (int k = 0; k < 2 && first < raw.size(); ++k) first += pf::utf8CharLength(raw, first);
  if (first >= raw.size()) return "";
  size_t last = raw.size() - 1;
  for (size_t k = 4; k >= 2; --k)
    if (raw.size() >= first + k && pf::utf8CharLength(raw, raw.size() - k) == k) {
      last = raw.size() - k;
      break;
    }
  return last > first ? raw.substr(first, last - first) : "";
}

}  // namespace

std::string TDaxEntry::toTxt() const {
  std::string line = _id;
  line += " = ";
  for (size_t i = 0; i < _value.size(); ++i) {
    if (i > 0) line += ", ";
    if (_type == 1) {
      line += numberText(_value[i]);
    } else {
      line += '"';
      line += _value[i];
      line += '"';
    }
  }
  return line;
}

bool TDaxEntry::readsBack() const {
  const std::string line = toTxt();
  if (line.find_first_of("\n{}") != std::string::npos) return false;
  if (std::count(line.begin(), line.end(), '"') % 2 != 0) return false;
  const TDaxEntryPtr back = readDaxEntry(pf::trimText(line));
  if (back->_id != _id || back->_value.size() != _value.size()) return false;
  if (_value.empty()) return true;
  if (back->_type != _type) return false;
  for (size_t i = 0; i < _value.size(); ++i)
    if (_type == 1 ? !sameNumber(_value[i], back->_value[i]) : _value[i] != back->_value[i]) return false;
  return true;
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

TDaxEntryPtr readDaxEntry(const std::string& line) {
  auto entry = std::make_shared<TDaxEntry>();
  // An "=" between double quotes belongs to a string value; any other one ends the value list.
  const auto parts = splitQuoted(line, "=", "", "");
  if (!parts.empty()) entry->_id = pf::trimText(parts[0]);
  // Nothing after "=": an entry without values.
  if (parts.size() < 2) return entry;
  const std::string lead = pf::trimText(parts[1]);
  const bool number = !lead.empty() && (std::isdigit(static_cast<unsigned char>(lead[0])) || lead[0] == '-');
  entry->_type = number ? 1 : 0;
  for (const auto& raw : splitQuoted(parts[1], ",", "", ""))
    entry->_value.push_back(number ? raw : quotedValue(raw));
  return entry;
}
