#pragma once
// Properties of the data-file and text-file readers that hold for any input. The fuzz targets
// check them on generated inputs, the corpus replay test on the kept ones.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "datafile/TDaxFile.h"
#include "datafile/TTxtFile.h"
#include "platform/Utf8.h"

namespace readerchecks {

// Whether two numbers in a data file's text read as the same single-precision value.
inline bool sameNumberText(const std::string& a, const std::string& b) {
  const float x = static_cast<float>(std::strtod(a.c_str(), nullptr));
  const float y = static_cast<float>(std::strtod(b.c_str(), nullptr));
  return x == y || (std::isnan(x) && std::isnan(y));
}

// Whether read holds what the writer keeps of written: the entries that read back, with the same
// keys, kinds and values (numbers as the same numbers), and the subgroups whose names read back,
// in order. With sameName, the group's own name must match too.
inline bool sameKeptTree(const TDaxGroup& written, const TDaxGroup& read, bool sameName = true) {
  if (sameName && read._id != written._id) return false;
  std::vector<const TDaxEntry*> entries;
  for (const auto& entry : written._listaWpisow)
    if (entry->readsBack()) entries.push_back(entry.get());
  std::vector<const TDaxGroup*> groups;
  for (const auto& group : written._listaGrup)
    if (daxGroupNameReadsBack(group->_id)) groups.push_back(group.get());
  if (read._listaWpisow.size() != entries.size() || read._listaGrup.size() != groups.size()) return false;
  for (size_t i = 0; i < entries.size(); ++i) {
    const TDaxEntry& a = *entries[i];
    const TDaxEntry& b = *read._listaWpisow[i];
    if (b._id != a._id || b._value.size() != a._value.size()) return false;
    if (!a._value.empty() && b._type != a._type) return false;
    for (size_t v = 0; v < a._value.size(); ++v)
      if (a._type == 1 ? !sameNumberText(a._value[v], b._value[v]) : a._value[v] != b._value[v]) return false;
  }
  for (size_t i = 0; i < groups.size(); ++i)
    if (!sameKeptTree(*groups[i], *read._listaGrup[i])) return false;
  return true;
}

// Reads the text, looks up what it found, and writes every group out and in again: what the
// writer keeps must come back as the same tree, and what it leaves out must not be written.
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
    auto again = createDaxFile();
    again->parseText(saveDaxGroups({group}, ""));
    if (!daxGroupNameReadsBack(group->_id)) {
      if (!again->_grupa->_listaGrup.empty()) return false;
      continue;
    }
    if (again->_grupa->_listaGrup.size() != 1 || !sameKeptTree(*group, *again->_grupa->_listaGrup[0])) return false;
  }
  // The whole file out and in again, root entries aside (the writer never writes them).
  auto whole = createDaxFile();
  whole->parseText(saveDaxGroups(root->_listaGrup, ""));
  TDaxGroup groupsOnly;
  groupsOnly._listaGrup = root->_listaGrup;
  if (!sameKeptTree(groupsOnly, *whole->_grupa, false)) return false;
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
