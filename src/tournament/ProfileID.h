#pragma once
// Profile IDs: the decimal code of every character of the upper-cased player name, each followed
// by "-" ("Ab" gives "65-66-"). A profile's folder under the Profiles folder is named by one.
#include <memory>
#include <string>

class TProfileData;

// The ID of a name; "" for the empty name.
std::string getProfileID(const std::string& name);
// The ID of an entry's name; "" without an entry.
std::string getProfileID(const std::shared_ptr<TProfileData>& entry);
// Whether a text read from the profile list may name a profile folder: one or more groups of
// digits, each followed by "-". Anything else could lead outside the Profiles folder.
bool isProfileID(const std::string& id);
