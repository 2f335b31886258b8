#pragma once
// A sound manager that writes down the names of the sounds a screen plays, and plays nothing.
#include <algorithm>
#include <string>
#include <vector>

#include "audio/TGlobalSnd.h"

class SoundLog : public TGlobalSnd {
 public:
  std::vector<std::string> played;
  void playMySound(const std::string& name, const TSoundDataPtr&) override { played.push_back(name); }
  void click() override {}
  void over() override {}
  int count(const std::string& name) const {
    return static_cast<int>(std::count(played.begin(), played.end(), name));
  }
};
