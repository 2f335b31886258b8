#include "tournament/ProfileID.h"

#include "tournament/TProfileData.h"

#include "platform/Files.h"
#include "platform/Utf8.h"

namespace {

// The upper case the IDs were first made with: the Latin-1 letters, and the micro sign, whose
// capital is the Greek Mu.
char32_t idUpper(char32_t c) { return c == 0xB5 ? char32_t{0x39C} : pf::upperChar(c); }

}  // namespace

std::string getProfileID(const std::string& name) {
  std::string id;
  for (char32_t c : pf::decodeUtf8(name)) id += std::to_string(static_cast<unsigned long>(idUpper(c))) + "-";
  return id;
}

std::string getProfileID(const std::shared_ptr<TProfileData>& entry) {
  return entry ? getProfileID(entry->name) : std::string();
}

bool isProfileID(const std::string& id) {
  if (id.empty()) return false;
  bool digits = false;
  for (char c : id) {
    if (c >= '0' && c <= '9') {
      digits = true;
    } else if (c == '-' && digits) {
      digits = false;
    } else {
      return false;
    }
  }
  return id.back() == '-';
}

std::string TProfileData::getMyID() const {
  // The folder's name once the entry has one: it is fixed when the entry is made, so a player who
  // changes the name keeps the folder with the progress in it.
  if (!url.empty()) return pf::stripDir(pf::extractDir(url));
  return getProfileID(name);
}
