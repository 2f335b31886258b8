#pragma once
// An entry of the profile list: the player's name as typed and the full path of the profile's
// "profile.dat".
#include <memory>
#include <string>

#include "frame/TObject.h"

class TProfileData : public TObject {
 public:
  std::string name;
  std::string url;

  // The profile's ID: the name of its folder, or, before it has one, the ID of its name
  // (tournament/ProfileID.cpp).
  virtual std::string getMyID() const;
};
using TProfileDataPtr = std::shared_ptr<TProfileData>;
