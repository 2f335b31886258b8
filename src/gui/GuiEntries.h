#pragma once
// The parsed pieces of a screen-description declaration.
#include <memory>
#include <string>
#include <vector>

#include "frame/TObject.h"

// One KEY = VALUE pair: the key as written, the value as written without its quotes.
class TSimpleEntry : public TObject {
 public:
  std::string _typ;
  std::string _value;

  virtual void wyprintuj(const std::string& indent);
};
using TSimpleEntryPtr = std::shared_ptr<TSimpleEntry>;
using TEntryList = std::vector<TSimpleEntryPtr>;

// A nested block of a BAR declaration: WORD NAME { pairs and blocks }.
class TSmallObject : public TObject {
 public:
  // TSimpleEntry pairs and TSmallObject blocks in file order.
  std::vector<std::shared_ptr<TObject>> _tokeny;
  std::string _typ;
  std::string _name;
  std::string _tytul;

  virtual void wyprintuj(const std::string& indent);
};
using TSmallObjectPtr = std::shared_ptr<TSmallObject>;

// The value of the key (compared without regard to case); pairs are read in order, so a later
// pair overrides an earlier one. `found` says whether there was one.
std::string entryValue(const TEntryList& pairs, const std::string& key, bool* found = nullptr);
