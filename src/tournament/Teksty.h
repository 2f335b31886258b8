#pragma once
// The texts of the profile pop-ups, from "txt/popup.txt".
#include <string>

// Line 1: the name prompt.
extern std::string& popupTextName;
// Line 2: read but not shown.
extern std::string& popupTextSecond;
// Line 3: the question before a profile is deleted.
extern std::string& popupTextDelete;
// Line 4: the message when a new name is already taken by a profile.
extern std::string& popupTextTaken;

class Teksty {
 public:
  // Reads the lines; a missing file ends the program, as every missing text file does.
  static void setup();
};
