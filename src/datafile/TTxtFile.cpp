/*
 * Splits text at line feeds and hands out lines by number, with a fixed placeholder for a number
 * out of range.
 */
#include "datafile/TTxtFile.h"

#include "platform/Files.h"

int TTxtFile::lines() const { return static_cast<int>(txt.size()); }

TTxtFilePtr loadTxtFile(const std::string& path) { return txtFileFromText(pf::readTextFile(path)); }

TTxtFilePtr txtFileFromText(const std::string& text) {
  auto file = std::make_shared<TTxtFile>();
  size_t start = 0;
  // Each pass starts just past the previous line feed, so "a\n\nb" gives "a", an empty line and
  // "b".
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    file->txt.push_back(text.substr(start, end - start));
  // A final line feed adds no empty line.
  if (start < text.size()) file->txt.push_back(text.substr(start));
  return file;
}

std::string getTxtLine(const TTxtFilePtr& file, int n) {
  if (!file || n < 1 || n > file->lines()) return "(BEYOND TEXT ARRAY LENGTH!)";
  return file->txt[static_cast<size_t>(n - 1)];
}
