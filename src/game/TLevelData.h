#pragma once
#include <memory>
#include <string>

#include "frame/TObject.h"

// A level entry of a match: its number in the match, its level file and its extra-time flag.
class TLevelData : public TObject {
 public:
  int id = 0;
  std::string url;
  int dogrywka = 0;
};
using TLevelDataPtr = std::shared_ptr<TLevelData>;
