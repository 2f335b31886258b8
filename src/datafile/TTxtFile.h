#pragma once
#include <memory>
#include <string>
#include <vector>

#include "frame/TObject.h"

// A text file split into its lines.
class TTxtFile : public TObject {
 public:
  std::vector<std::string> txt;

  int lines() const;
};
using TTxtFilePtr = std::shared_ptr<TTxtFile>;

// Throws pf::FileError when the file cannot be read: the game's texts must exist.
TTxtFilePtr loadTxtFile(const std::string& path);
// The lines of a text already in memory, split as loadTxtFile splits a file.
TTxtFilePtr txtFileFromText(const std::string& text);
// Line n counted from 1, or "(BEYOND TEXT ARRAY LENGTH!)" when there is no such line.
std::string getTxtLine(const TTxtFilePtr& file, int n);
