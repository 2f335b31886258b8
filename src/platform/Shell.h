#pragma once
#include <functional>
#include <string>

namespace pf {

// The per-user data folder: $XDG_DATA_HOME, else ~/.local/share; "" when there is no home folder.
std::string appDataFolder();
// Where appDataFolder finds the account's home when HOME gives none: the password database, or
// the stand-in given here (tests); nullptr puts the database back.
void setAccountHomeLookup(std::function<std::string()> lookup);
// Keeps a folder private to the user (mode 0700); grants nothing to anyone else. Says so in a
// trace line; true when the folder exists.
bool makePrivate(const std::string& path);

// Modal message box with the application title as its caption, parented to the game window.
// Headless it prints to standard error and is recorded.
void messageBox(const std::string& text);
// Receives every message box text as well (tests); nullptr removes it.
void setMessageBoxSink(std::function<void(const std::string&)> sink);

// Opens http:// and https:// addresses in the web browser; anything else is refused with a trace.
bool openUrl(const std::string& url);
// Shows or hides the system mouse pointer.
void showPointer(bool visible);

}  // namespace pf
