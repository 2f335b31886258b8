#pragma once
#include <string>

// The program folder (settings and profiles) and the profile paths.
extern std::string appFolderName;
extern std::string myDocsFolder;
extern std::string profilesFolder;
extern std::string profilesFile;

class Paths {
 public:
  static void getPaths();
};

void initPaths();
void prepareAppFolders();
// The per-user data folder stands in for the all-users folder; "" when there is none.
std::string getSpecialFolder(int folder);
// Folders stay private to the user: nothing is granted to other accounts.
int grantAccess(const std::string& path, const std::string& group);
int grantFullAccess(const std::string& path);
// The settings file.
std::string settingsPath();
