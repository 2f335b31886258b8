/*
 * Prints parsed declaration entries as an indented trace and looks up values among them by key.
 */
#include "gui/GuiEntries.h"

#include "platform/Trace.h"
#include "platform/Utf8.h"

void TSimpleEntry::wyprintuj(const std::string& indent) { pf::trace(indent + _typ + " = " + _value); }

void TSmallObject::wyprintuj(const std::string& indent) {
  pf::trace(indent + _typ + " " + _name);
  for (const auto& t : _tokeny) {
    if (auto pair = std::dynamic_pointer_cast<TSimpleEntry>(t)) pair->wyprintuj(indent + "   ");
    else if (auto block = std::dynamic_pointer_cast<TSmallObject>(t)) block->wyprintuj(indent + "   ");
  }
}

std::string entryValue(const TEntryList& pairs, const std::string& key, bool* found) {
  // Searching from the back makes the first hit the last pair written.
  for (auto it = pairs.rbegin(); it != pairs.rend(); ++it)
    if (pf::equalsNoCase((*it)->_typ, key)) {
      if (found) *found = true;
      return (*it)->_value;
    }
  // An empty result can also be a value written as empty, so only this flag tells the two apart.
  if (found) *found = false;
  return "";
}
