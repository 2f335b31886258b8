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
};
using TDaxEntryPtr = std::shared_ptr<TDaxEntry>;

// The text with the characters removed that could not be read back from a data file: braces,
// "=", double quotes, commas and codes below 32.
std::string daxWritable(const std::string& text);
