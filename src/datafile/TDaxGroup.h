#pragma once
#include <memory>
#include <string>
#include <vector>

#include "datafile/TDaxEntry.h"
#include "frame/TObject.h"

class TDaxGroup;
using TDaxGroupPtr = std::shared_ptr<TDaxGroup>;

// A named group of a data file: its entries and its subgroups, both in file order.
class TDaxGroup : public TObject {
 public:
  std::string _id;
  // While reading: the index just past the closing brace in the text the group was read from.
  int _pos = 0;
  std::vector<TDaxGroupPtr> _listaGrup;
  std::vector<TDaxEntryPtr> _listaWpisow;

  // The group as the writer puts it, each line begun with indent. An entry or a subgroup that
  // would not read back as it stands is left out with a trace line; the rest is written.
  std::string save(const std::string& indent) const;
  // Prints the group as trace lines.
  void showGroup(const std::string& indent) const;
  // The first subgroup or entry of that name, without regard to case; nullptr when none.
  TDaxGroupPtr getGroup(const std::string& name) const;
  TDaxEntryPtr getEntry(const std::string& key) const;
  void setStringEntry(const std::string& key, const std::string& value, int index);
  void setFloatEntry(const std::string& key, float value, int index);
  // Appends a new string entry with the value at index.
  TDaxEntryPtr _addEntry(const std::string& key, const std::string& value, int index);
};

// The groups as subgroups at that indent, each as its save gives it, leaving out with a trace line
// those whose name would not read back.
std::string saveDaxGroups(const std::vector<TDaxGroupPtr>& groups, const std::string& indent);
// Whether a group written under this name reads back as a group of this name and adds nothing
// to the group around it.
bool daxGroupNameReadsBack(const std::string& name);

// The value text of a real number: nine significant digits of its single-precision value.
std::string daxFloatText(float value);
