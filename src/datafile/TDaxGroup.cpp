/*
 * Writes a group tree as text, prints it as trace lines, and finds or sets its entries. Saving and
 * tracing both put entries before subgroups and recurse with one more tab per level. The setters
 * look the key up first and append an entry only when none matches.
 */
#include "datafile/TDaxGroup.h"

#include <cstdio>

#include "platform/Trace.h"
#include "platform/Utf8.h"

std::string daxFloatText(float value) {
  char buffer[64];
  // The # flag keeps the point and trailing zeros: 0.5 becomes 0.500000000 and 1 becomes
  // 1.00000000, which toTxt shortens to 1 again.
  std::snprintf(buffer, sizeof buffer, "%#.9g", static_cast<double>(value));
  return buffer;
}

std::string TDaxGroup::save(const std::string& indent) const {
  const std::string name = daxWritable(_id);
  std::string out;
  if (!_id.empty()) out += indent + name + " {\n";
  if (_listaWpisow.empty()) out += "\n";
  for (const auto& entry : _listaWpisow) out += indent + "\t" + entry->toTxt() + "\n";
  for (const auto& group : _listaGrup) out += group->save(indent + "\t");
  if (!_id.empty()) out += indent + "}\n\n";
  return out;
}

void TDaxGroup::showGroup(const std::string& indent) const {
  pf::trace(indent + _id + "{");
  if (_listaWpisow.empty()) pf::trace("");
  for (const auto& entry : _listaWpisow) pf::trace(indent + "\t" + entry->toTxt());
  for (const auto& group : _listaGrup) group->showGroup(indent + "\t");
  pf::trace(indent + "}");
}

TDaxGroupPtr TDaxGroup::getGroup(const std::string& name) const {
  for (const auto& group : _listaGrup)
    if (pf::equalsNoCase(group->_id, name)) return group;
  return nullptr;
}

TDaxEntryPtr TDaxGroup::getEntry(const std::string& key) const {
  for (const auto& entry : _listaWpisow)
    if (pf::equalsNoCase(entry->_id, key)) return entry;
  return nullptr;
}

void TDaxGroup::setStringEntry(const std::string& key, const std::string& value, int index) {
  if (auto entry = getEntry(key))
    entry->setValue(value, index);
  else
    _addEntry(key, value, index);
}

void TDaxGroup::setFloatEntry(const std::string& key, float value, int index) {
  const std::string text = daxFloatText(value);
  // An entry that already exists keeps its type, so a string entry given a number is still written
  // in quotes.
  if (auto entry = getEntry(key))
    entry->setValue(text, index);
  else
    _addEntry(key, text, index)->_type = 1;
}

TDaxEntryPtr TDaxGroup::_addEntry(const std::string& key, const std::string& value, int index) {
  auto entry = std::make_shared<TDaxEntry>();
  entry->_id = key;
  entry->_type = 0;
  // Index 2 leaves two empty values in front; a negative index adds the entry without values.
  entry->setValue(value, index);
  _listaWpisow.push_back(entry);
  return entry;
}
