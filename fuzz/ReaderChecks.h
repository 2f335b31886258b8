#pragma once
// Properties of the data-file and text-file readers that hold for any input. The fuzz targets
// check them on generated inputs, the corpus replay test on the kept ones.
#include <string>

#include "datafile/TDaxFile.h"
#include "datafile/TTxtFile.h"
#include "platform/Utf8.h"

namespace readerchecks {

// Groups without a name are written without braces, so their entries join the parent's.
inline bool allNamed(const TDaxGroup& group) {
  for (const auto& sub : group._listaGrup)
    if (sub->_id.empty() || !allNamed(*sub)) return false;
  return true;
}

inline bool sameTree(const TDaxGroup& written, const TDaxGroup& read) {
  if (read._id != pf::trimText(daxWritable(written._id))) return false;
  if (read._listaWpisow.size() != written._listaWpisow.size()) return false;
  if (read._listaGrup.size() != written._listaGrup.size()) return false;
  for (size_t i = 0; i < written._listaWpisow.size(); ++i) {
    const TDaxEntry& a = *written._listaWpisow[i];
    const TDaxEntry& b = *read._listaWpisow[i];
    if (b._id != pf::trimText(daxWritable(a._id)) || b._type != a._type || b._value.size() != a._value.size())
      return false;
    if (a._type == 0)
      for (size_t v = 0; v < a._value.size(); ++v)
        if (b._value[v] != daxWritable(a._value[v])) return false;
  }
  for (size_t i = 0; i < written._listaGrup.size(); ++i)
    if (!sameTree(*written._listaGrup[i], *read._listaGrup[i])) return false;
  return true;
}

// Reads the text, looks up what it found, and writes every named group out and in again: it
// must come back as the same tree (names and values without what the writer removes).
inline bool daxRoundTrips(const std::string& text) {
  auto file = createDaxFile();
  file->parseText(text);
  const auto root = file->_grupa;
  for (const auto& entry : root->_listaWpisow) {
    file->getString(entry->_id, 0);
    file->getFloat(entry->_id, 1, 0);
  }
  for (const auto& group : root->_listaGrup) {
    for (const auto& entry : group->_listaWpisow) {
      file->getString(group->_id + "::" + entry->_id, 0);
      file->getFloat(group->_id + "::" + entry->_id, 2, 0);
    }
    if (group->_id.empty() || !allNamed(*group)) continue;
    auto again = createDaxFile();
    again->parseText(group->save(""));
    if (again->_grupa->_listaGrup.size() != 1 || !sameTree(*group, *again->_grupa->_listaGrup[0])) return false;
  }
  file->setString(text.substr(0, 64), text.substr(0, 16), static_cast<int>(text.size() % 5));
  file->setFloat("fuzz::" + text.substr(0, 8), static_cast<float>(text.size()) / 3.0f, 1);
  return true;
}

// The lines joined by line feeds give the text back (a final line feed adds no line), and the
// lines around them give the marker.
inline bool txtRoundTrips(const std::string& text) {
  auto file = txtFileFromText(text);
  std::string joined;
  for (int n = 1; n <= file->lines(); ++n) joined += (n > 1 ? "\n" : "") + getTxtLine(file, n);
  if (!text.empty() && text.back() == '\n') joined += '\n';
  if (joined != text) return false;
  for (int n : {-1, 0, file->lines() + 1})
    if (getTxtLine(file, n) != "(BEYOND TEXT ARRAY LENGTH!)") return false;
  return true;
}

}  // namespace readerchecks
