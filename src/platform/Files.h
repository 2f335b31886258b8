#pragma once
// File system. Paths that do not exist as spelled are resolved one component at a time without
// regard to case, because the content names one file in several spellings.
#include <stdexcept>
#include <string>
#include <vector>

namespace pf {

struct FileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The path of an existing file or folder matched without regard to case; the path unchanged when
// nothing matches.
std::string resolvePath(const std::string& path);
// 0 nothing, 1 file, 2 folder.
int fileType(const std::string& path);
// Creates one folder, or all missing parents with `parents`; true when the folder exists after.
bool createDir(const std::string& path, bool parents = false);
std::string currentDir();
bool changeDir(const std::string& path);
// Absolute form of a path, "." and ".." folded, without following links.
std::string absolutePath(const std::string& path);
// Everything before the last "/" ("" when there is none).
std::string extractDir(const std::string& path);
std::string stripDir(const std::string& path);
// Names in a folder, sorted; "." and ".." left out.
std::vector<std::string> listDir(const std::string& path);
bool deleteFile(const std::string& path);
// Removes a folder and everything in it.
bool deleteDirTree(const std::string& path);

// The folder of the running program ("" when unknown).
std::string executableFolder();

// Whole-file bytes; throws FileError when the file cannot be opened.
std::string readBytes(const std::string& path);
// Whole-file text as UTF-8: a byte-order mark selects UTF-8, UTF-16 BE or LE, else each byte is a
// Latin-1 character. Throws FileError when the file cannot be opened.
std::string readTextFile(const std::string& path);
// Writes the text in Latin-1 when every character is below 256, else UTF-16 LE with a byte-order
// mark. The text goes to a temporary file in the same folder that then replaces the old file, so a
// failure never leaves half a file. On failure returns false, the old file stays, and `error`
// (when given) says why.
bool writeTextFile(const std::string& path, const std::string& text, std::string* error = nullptr);
// Raw bytes, written the same atomic way.
bool writeBytes(const std::string& path, const std::string& bytes, std::string* error = nullptr);
// Moves a file over another in one step (the same folder or file system); false when it could
// not, and then both stay as they were.
bool renameFile(const std::string& from, const std::string& to);

}  // namespace pf
