#pragma once
#include <memory>
#include <string>
#include <vector>

#include "datafile/TDaxEntry.h"
#include "datafile/TDaxGroup.h"
#include "frame/TObject.h"

// A data file: a tree of named groups holding "key = values" entries, reached by paths such as
// "level::settings::deckX" without regard to case.
class TDaxFile : public TObject {
 public:
  TDaxGroupPtr _grupa = std::make_shared<TDaxGroup>();
  std::string _path;
  std::string _realPath;
  std::string _txt;

  // Writes the root's subgroups to path; on failure shows an error, keeps the old file and
  // returns false.
  bool save(const std::string& path);
  // Reads the file at path; a missing file or a broken one leaves an empty tree and a trace line.
  void Load(const std::string& path);
  // 1 when the braces outside double quotes balance; otherwise reports the counts and gives 0.
  int checkGroups();
  // A text that ends on the closing brace gets a line end; 1 when one was added.
  int checkTxt();
  TDaxGroupPtr readAll(const std::string& text, const std::string& name);
  std::string myTrim(const std::string& text);
  TDaxEntryPtr readEntry(const std::string& line);
  // The group that holds the entry named by the last part, created on the way where missing.
  TDaxGroupPtr getGroupSet(const std::vector<std::string>& parts);
  void setString(const std::string& path, const std::string& value, int index);
  void setFloat(const std::string& path, float value, int index);
  // "" or 0 when the group, the entry or the value is missing.
  std::string getString(const std::string& path, int index);
  float getFloat(const std::string& path, int index, int show);
  // The group that holds the entry named by the last part; nullptr at the first missing group.
  TDaxGroupPtr getGroup(const std::vector<std::string>& parts);
  void printAll();
  void errorMsg(const std::string& text);

  // Reads a text already in memory as the file's contents (what Load does after reading).
  void parseText(const std::string& text);
};
using TDaxFilePtr = std::shared_ptr<TDaxFile>;

TDaxFilePtr createDaxFile();
TDaxFilePtr loadDaxFile(const std::string& path);

// Off in the game: when set, missing groups and entries show a message box.
extern bool daxDebug;

// Deepest group nesting that is read; a group deeper than that reads as empty, and the rest of
// the file is read as usual.
constexpr int kDaxMaxDepth = 64;
