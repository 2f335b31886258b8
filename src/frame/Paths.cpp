/*
 * Works out where the settings and profiles are kept and makes those folders at start-up.
 * appFolderName must be set before initPaths runs, because it becomes the folder's name.
 * prepareAppFolders then fills in myDocsFolder, and only after that can getPaths build the profile
 * paths from it.
 */
#include "frame/Paths.h"

#include <stdexcept>

#include "platform/Files.h"
#include "platform/Shell.h"

std::string appFolderName;
std::string myDocsFolder;
std::string profilesFolder;
std::string profilesFile;

void Paths::getPaths() {
  profilesFolder = myDocsFolder + "/Profiles/";
  profilesFile = profilesFolder + "profiles.dat";
}

void initPaths() {
  prepareAppFolders();
  Paths::getPaths();
}

std::string getSpecialFolder(int) { return pf::appDataFolder(); }

int grantAccess(const std::string& path, const std::string&) { return pf::fileType(path) == 2 ? 1 : 0; }

int grantFullAccess(const std::string& path) { return pf::makePrivate(path) ? 1 : 0; }

void prepareAppFolders() {
  const std::string base = getSpecialFolder(35);
  // Never fall back to a folder at the file-system root.
  if (base.empty()) {
    pf::messageBox("There is no home folder to keep the settings and profiles in.");
    throw std::runtime_error("no home folder for the program folder");
  }
  myDocsFolder = base + "/" + appFolderName;
  for (const std::string& folder : {myDocsFolder, myDocsFolder + "/Data", myDocsFolder + "/Profiles"}) {
    // The parent is first in the list. A folder that already exists is left as it is, permissions
    // included.
    if (pf::fileType(folder) == 0) {
      pf::createDir(folder, true);
      grantFullAccess(folder);
    }
  }
  for (char& c : myDocsFolder)
    if (c == '\\') c = '/';
}

std::string settingsPath() { return myDocsFolder + "/Data/settings.dat"; }
