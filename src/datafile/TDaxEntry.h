#pragma once
#include <memory>
#include <string>
#include <vector>

#include "frame/TObject.h"

// One "key = value, value" line of a data file. Values are always kept as text.
class TDaxEntry : public TObject {
 public:
  std::string _id;
  std::vector<std::string> _value;
  // 0 string entry, 1 number entry.
  int _type = 0;

  // The entry's line as the writer puts it (without indent or line end).
  std::string toTxt() const;
  // Replaces the value at index, growing the list with empty values when index is past its end.
  void setValue(const std::string& value, int index);
  static std::vector<std::string> createArray(int n);

  // Whether the line toTxt gives reads back as this entry: the same key, kind and values (number
  // values as the same numbers). A line break, a brace or an odd number of double quotes in it
  // would also upset the lines after it.
  bool readsBack() const;
};
using TDaxEntryPtr = std::shared_ptr<TDaxEntry>;

// The entry that a trimmed line holding "=" reads as.
TDaxEntryPtr readDaxEntry(const std::string& line);
