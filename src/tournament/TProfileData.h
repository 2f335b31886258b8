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
};
using TProfileDataPtr = std::shared_ptr<TProfileData>;
