/*
 * Turns the text values of a screen description into numbers, colours, paths and texts. The number
 * lists, positions and colours all rest on guiInt, and guiInts pads short lists so that its
 * callers can index the result without checking. Text references are split here, and their file is
 * found through guiPath before the line is read.
 */
#include "gui/GuiValues.h"

#include <cstdlib>

#include "datafile/Messages.h"
#include "datafile/TTxtFile.h"
#include "datafile/TextSplit.h"
#include "platform/Files.h"
#include "platform/Utf8.h"

// Reading stops at the first character that is not a digit: "-12px" gives -12, and a sign alone
// gives 0.
int guiInt(const std::string& text) {
  const std::string t = pf::trimText(text);
  size_t i = 0;
  bool negative = false;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) negative = t[i++] == '-';
  long long v = 0;
  bool any = false;
  for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) {
    any = true;
    if (v < 1000000000LL) v = v * 10 + (t[i] - '0');
  }
  if (!any) return 0;
  return static_cast<int>(negative ? -v : v);
}

int guiFlag(const std::string& text) { return pf::upperCase(text) == "TRUE" ? 1 : 0; }

std::vector<int> guiInts(const std::string& key, const std::string& value, size_t needed) {
  std::vector<int> out;
  // Dropping empty parts lets several blanks in a row count as one separator. Numbers beyond the
  // needed count are kept; guiPosition finds its optional width there.
  for (const std::string& part : removeEmptyItems(splitString(value, " ", "", ""))) out.push_back(guiInt(part));
  if (out.size() < needed) {
    showError("Too few values in " + key + " : \"" + value + "\"");
    out.resize(needed, 0);
  }
  return out;
}

void guiPosition(const std::string& key, const std::string& value, int& x, int& y, int* width) {
  // Asking for two values guarantees that both indexes below exist. "10 20 300" gives x 10, y 20
  // and, if asked for, width 300.
  const auto pos = guiInts(key, value, 2);
  x = pos[0];
  y = pos[1];
  if (width && pos.size() > 2) *width = pos[2];
}

TRGBPtr guiColour(const std::string& key, const std::string& value) {
  const auto parts = removeEmptyItems(splitString(value, " ", "", ""));
  // Tested before the count, so that "-1" alone means no colour and raises no error about too few
  // values.
  if (!parts.empty() && guiInt(parts[0]) == -1) return nullptr;
  const auto c = guiInts(key, value, 3);
  return createRGB(c[0], c[1], c[2]);
}

std::string guiFolderOf(const std::string& file) {
  return pf::extractDir(pf::absolutePath(pf::resolvePath(file)));
}

std::string guiPath(const std::string& baseDir, const std::string& path) {
  if (path.empty()) return path;
  // A path from the root, or one without a base folder, is resolved as it stands.
  if (path[0] == '/' || baseDir.empty()) return pf::resolvePath(path);
  return pf::resolvePath(baseDir + "/" + path);
}

bool isTextReference(const std::string& value) {
  // The length test comes first because front and back need a string that is not empty.
  return value.size() >= 2 && value.front() == '[' && value.back() == ']';
}

std::string guiText(const std::string& value, const std::string& baseDir) {
  if (!isTextReference(value)) return value;
  const std::string inner = value.substr(1, value.size() - 2);
  const size_t bar = inner.find('|');
  if (bar == std::string::npos) {
    // Without a line number it names no line; the text stays as written.
    showError("Text reference without a line number : " + value);
    return value;
  }
  const std::string file = inner.substr(0, bar);
  const int line = guiInt(inner.substr(bar + 1));
  return getTxtLine(loadTxtFile(guiPath(baseDir, file)), line);
}
