#pragma once
// The location loop with stand-ins: replaces what some locations run for the life of the rig
// (the loop's rows and its after-pass step come back when it goes), saves the current profile
// after every pass as the profile manager does, and reads the places the loop went through back
// from its trace lines.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "frame/Control.h"
#include "tournament/TProfile.h"

class LocationLoopRig {
 public:
  LocationLoopRig() : routes_(Control::routes()), after_(Control::afterLocation) {}
  ~LocationLoopRig() {
    Control::routes() = routes_;
    Control::afterLocation = after_;
  }
  LocationLoopRig(const LocationLoopRig&) = delete;
  LocationLoopRig& operator=(const LocationLoopRig&) = delete;

  void replace(const std::string& location, std::function<std::string()> run) {
    for (auto& route : Control::routes())
      if (route.location == location) route.run = std::move(run);
  }

  void saveProfileAfterEachPass() {
    Control::afterLocation = [after = after_] {
      if (const TProfilePtr p = currentProfile()) {
        EXPECT_EQ(p->save(), 1);
      }
      if (after) after();
    };
  }

  // The locations of the loop's "WHERE : " lines in order, those in `skip` left out.
  static std::vector<std::string> visited(const std::vector<std::string>& traces,
                                          const std::vector<std::string>& skip = {}) {
    std::vector<std::string> where;
    for (const std::string& line : traces) {
      if (line.rfind("WHERE : ", 0) != 0) continue;
      std::string place = line.substr(8);
      bool skipped = false;
      for (const auto& s : skip) skipped = skipped || s == place;
      if (!skipped) where.push_back(std::move(place));
    }
    return where;
  }

 private:
  std::vector<Control::Route> routes_;
  std::function<void()> after_;
};
