#pragma once
// The match-start screen: it has no content and shows nothing.
#include "frame/TEkran.h"

class TMatchStartInfo : public TEkran {
 public:
  // 0 at once.
  virtual int mainLoop();
};
