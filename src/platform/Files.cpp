#include "platform/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>

#include "platform/Utf8.h"

namespace pf {

namespace {

// An empty path stands for the current folder, which lets resolveExisting start from "" for
// relative paths. Links are followed, so a dangling link counts as missing.
bool statOf(const std::string& path, struct stat& st) {
  return ::stat(path.empty() ? "." : path.c_str(), &st) == 0;
}

bool exists(const std::string& path) {
  struct stat st;
  return statOf(path, st);
}

bool isFolder(const std::string& path) {
  struct stat st;
  return statOf(path, st) && S_ISDIR(st.st_mode);
}

std::vector<std::string> namesIn(const std::string& folder) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return names;
  while (dirent* entry = ::readdir(dir)) {
    std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(std::move(name));
  }
  ::closedir(dir);
  // readdir gives no fixed order; sorting makes listings repeatable and decides which name wins
  // when two differ only in case.
  std::sort(names.begin(), names.end());
  return names;
}

// Empty parts are dropped: "/a//b/" gives "a" and "b". Whether the path began with a slash is
// lost, so callers add it back themselves.
std::vector<std::string> components(const std::string& path) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    if (end > start) parts.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

std::string join(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

// Resolutions of paths not spelled as they exist. Only hits are kept, and each is checked again
// before use, so files made or removed elsewhere cannot turn one wrong.
std::map<std::string, std::string>& resolved() {
  static std::map<std::string, std::string> cache;
  return cache;
}
constexpr size_t kCacheSize = 256;
// Called around changes to the disk or the current folder, since relative entries mean something
// else after a change of folder.
void forgetResolutions() { resolved().clear(); }

// Follows the path one component at a time, taking a name that differs only in case where the
// exact one is missing. `complete` tells whether every component was found; the components after
// the first missing one are kept as spelled.
std::string resolveExisting(const std::string& path, bool& complete) {
  complete = false;
  std::string out = !path.empty() && path[0] == '/' ? "/" : "";
  std::vector<std::string> parts = components(path);
  for (size_t i = 0; i < parts.size(); ++i) {
    std::string candidate = join(out, parts[i]);
    // An exact match goes first, so a correctly spelled name is preferred over one that differs in
    // case. The dot entries are taken as they are, because namesIn leaves them out.
    if (parts[i] == "." || parts[i] == ".." || exists(candidate)) {
      out = candidate;
      continue;
    }
    std::vector<std::string> names = isFolder(out) ? namesIn(out) : std::vector<std::string>();
    auto match = std::find_if(names.begin(), names.end(),
                              [&](const std::string& name) { return equalsNoCase(name, parts[i]); });
    if (match == names.end()) {
      // If "data" exists but holds no "new", then "Data/New/x.txt" becomes "data/New/x.txt" with
      // complete left false.
      for (size_t k = i; k < parts.size(); ++k) out = join(out, parts[k]);
      return out;
    }
    out = join(out, *match);
  }
  complete = true;
  return out;
}

// Where a write to the path goes: the existing file in whatever case, else the new name inside
// the existing folders in whatever case.
std::string writeTarget(const std::string& path) {
  if (exists(path)) return path;
  bool complete = false;
  return resolveExisting(path, complete);
}

// Reads errno, so it must run before another system call can overwrite it.
std::string systemError(const std::string& what, const std::string& path) {
  return what + " \"" + path + "\": " + std::strerror(errno);
}

}  // namespace

std::string resolvePath(const std::string& path) {
  // The path as spelled wins whenever it exists, which also spares the cache lookup in the usual
  // case.
  if (path.empty() || exists(path)) return path;
  auto& cache = resolved();
  auto hit = cache.find(path);
  if (hit != cache.end()) {
    // The file may have gone since it was cached; a stale entry is dropped and the path is
    // searched anew.
    if (exists(hit->second)) return hit->second;
    cache.erase(hit);
  }
  bool complete = false;
  std::string found = resolveExisting(path, complete);
  // A path that is not fully found comes back as the caller spelled it, not half corrected, and is
  // not cached.
  if (!complete) return path;
  if (cache.size() >= kCacheSize) cache.clear();
  cache[path] = found;
  return found;
}

// Gives 1 for a regular file, 2 for a folder and 0 for anything else, including a missing or empty
// path.
int fileType(const std::string& path) {
  struct stat st;
  if (path.empty() || !statOf(resolvePath(path), st)) return 0;
  if (S_ISDIR(st.st_mode)) return 2;
  return S_ISREG(st.st_mode) ? 1 : 0;
}

bool createDir(const std::string& path, bool parents) {
  if (path.empty()) return false;
  std::string target = writeTarget(path);
  if (isFolder(target)) return true;
  forgetResolutions();
  if (parents) {
    std::string prefix = target[0] == '/' ? "/" : "";
    for (const std::string& part : components(target)) {
      prefix = join(prefix, part);
      // The result is not checked here; the isFolder test at the end decides, so a folder made
      // meanwhile by another process counts as success.
      if (!isFolder(prefix)) ::mkdir(prefix.c_str(), 0700);
    }
  } else {
    ::mkdir(target.c_str(), 0700);
  }
  return isFolder(target);
}

std::string currentDir() {
  std::error_code ec;
  std::string dir = std::filesystem::current_path(ec).string();
  return ec ? std::string() : dir;
}

bool changeDir(const std::string& path) {
  forgetResolutions();
  // Resolved against the old current folder, with the cache already emptied because its relative
  // entries would be wrong afterwards.
  return !path.empty() && ::chdir(resolvePath(path).c_str()) == 0;
}

// Works on the text alone and does not need the path to exist; links are not followed. A ".." at
// the root has no effect: "/a/../../b" gives "/b".
std::string absolutePath(const std::string& path) {
  std::string full = !path.empty() && path[0] == '/' ? path : currentDir() + "/" + path;
  std::vector<std::string> kept;
  for (const std::string& part : components(full)) {
    if (part == ".") continue;
    if (part == "..") {
      if (!kept.empty()) kept.pop_back();
      continue;
    }
    kept.push_back(part);
  }
  std::string out;
  for (const std::string& part : kept) out += "/" + part;
  return out.empty() ? "/" : out;
}

// The part before the last slash, without it: "a/b.txt" gives "a", and a name with no slash gives
// "".
std::string extractDir(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string stripDir(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::vector<std::string> listDir(const std::string& path) {
  std::string folder = resolvePath(path);
  return isFolder(folder) ? namesIn(folder) : std::vector<std::string>();
}

bool deleteFile(const std::string& path) {
  struct stat st;
  std::string target = resolvePath(path);
  // lstat looks at the link itself, so a link to a folder can be deleted here, and unlink removes
  // the link and not what it points to.
  if (path.empty() || ::lstat(target.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
  forgetResolutions();
  return ::unlink(target.c_str()) == 0;
}

bool deleteDirTree(const std::string& path) {
  std::string target = resolvePath(path);
  // A mistaken empty path or the root must never empty the disk.
  if (path.empty() || absolutePath(target) == "/" || !isFolder(target)) return false;
  forgetResolutions();
  std::error_code ec;
  std::filesystem::remove_all(target, ec);
  // Success means that the folder is really gone, not just that no error was reported.
  return !ec && !exists(target);
}

std::string readBytes(const std::string& path) {
  std::string target = resolvePath(path);
  int fd = path.empty() ? -1 : ::open(target.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw FileError(systemError("Cannot open file", path));
  struct stat st;
  // Opening a folder for reading succeeds on Linux, so it has to be caught here to give a clear
  // message.
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    ::close(fd);
    throw FileError("Cannot open file \"" + path + "\": it is a folder");
  }
  std::string bytes;
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // The message is built before the file is closed, because close may change errno.
      std::string error = systemError("Cannot read file", path);
      ::close(fd);
      throw FileError(error);
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return bytes;
}

namespace {

// Starts after the byte order mark. A surrogate pair joins into one character: D83D DE00 gives
// 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
std::string utf16ToUtf8(const std::string& bytes, size_t start, bool bigEndian) {
  std::string out;
  auto unitAt = [&](size_t i) {
    unsigned a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
    return static_cast<char32_t>(bigEndian ? (a << 8 | b) : (b << 8 | a));
  };
  // A lone surrogate or an odd last byte becomes the replacement character.
  for (size_t i = start; i < bytes.size(); i += 2) {
    if (i + 1 >= bytes.size()) {
      appendUtf8(out, 0xFFFD);
      break;
    }
    char32_t unit = unitAt(i);
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 3 < bytes.size()) {
      char32_t next = unitAt(i + 2);
      if (next >= 0xDC00 && next <= 0xDFFF) {
        appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00));
        // Skips the second half of the pair; the loop's own step skips the first.
        i += 2;
        continue;
      }
    }
    appendUtf8(out, unit >= 0xD800 && unit <= 0xDFFF ? 0xFFFD : unit);
  }
  return out;
}

// One byte per character when all codes are below 256, otherwise UTF-16 with the low byte first.
// The mark FF FE in front lets readTextFile tell the second form from the first.
std::string encodeText(const std::string& text) {
  std::vector<char32_t> codes = decodeUtf8(text);
  bool latin1 = std::all_of(codes.begin(), codes.end(), [](char32_t c) { return c < 256; });
  std::string out;
  if (latin1) {
    for (char32_t c : codes) out += static_cast<char>(c);
    return out;
  }
  auto unit = [&](char32_t u) {
    out += static_cast<char>(u & 0xFF);
    out += static_cast<char>(u >> 8);
  };
  unit(0xFEFF);
  for (char32_t c : codes) {
    if (c < 0x10000) {
      unit(c);
    } else {
      // Splits a code above 0xFFFF in two: 0x1F600 less 0x10000 is 0xF600, whose upper bits 0x3D
      // give D83D and lower ten bits 0x200 give DE00.
      unit(0xD800 + ((c - 0x10000) >> 10));
      unit(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
  }
  return out;
}

bool fail(std::string* error, const std::string& message) {
  if (error) *error = message;
  return false;
}

// write may take fewer bytes than asked, so it goes on from where the last call stopped. An
// interrupted call is repeated.
bool writeAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// A folder's list of names reaches the disk, so a rename in it survives a power cut.
void syncFolder(const std::string& folder) {
  int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
}

}  // namespace

std::string readTextFile(const std::string& path) {
  std::string bytes = readBytes(path);
  auto startsWith = [&](const char* bom, size_t n) { return bytes.compare(0, n, bom, n) == 0; };
  // The mark decides the encoding and is not part of the text returned. Bytes without a mark are
  // taken as Latin-1, even if they happen to be valid UTF-8.
  if (startsWith("\xEF\xBB\xBF", 3)) return encodeUtf8(decodeUtf8(bytes.substr(3)));
  if (startsWith("\xFE\xFF", 2)) return utf16ToUtf8(bytes, 2, true);
  if (startsWith("\xFF\xFE", 2)) return utf16ToUtf8(bytes, 2, false);
  return latin1ToUtf8(bytes);
}

bool writeTextFile(const std::string& path, const std::string& text, std::string* error) {
  return writeBytes(path, encodeText(text), error);
}

bool writeBytes(const std::string& path, const std::string& bytes, std::string* error) {
  std::string target = writeTarget(path);
  size_t slash = target.rfind('/');
  std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
  if (name.empty() || name == "." || name == "..") return fail(error, "Cannot write \"" + path + "\": no file name");
  std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : target.substr(0, slash);

  // A temporary file beside the old one, renamed over it once complete: a crash or a full disk
  // leaves the old file as it was.
  std::string temp = (slash == std::string::npos ? "" : target.substr(0, slash + 1)) + "." + name + ".XXXXXX";
  int fd = ::mkstemp(temp.data());
  if (fd < 0) return fail(error, systemError("Cannot write", path));
  struct stat old;
  if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd, old.st_mode & 07777);
  bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
  std::string message = systemError("Cannot write", path);
  if (::close(fd) != 0 && written) {
    written = false;
    message = systemError("Cannot write", path);
  }
  if (written && ::rename(temp.c_str(), target.c_str()) != 0) {
    written = false;
    message = systemError("Cannot write", path);
  }
  if (!written) {
    ::unlink(temp.c_str());
    return fail(error, message);
  }
  forgetResolutions();
  syncFolder(folder);
  return true;
}

bool renameFile(const std::string& from, const std::string& to) {
  const std::string source = resolvePath(from);
  struct stat st;
  if (from.empty() || ::lstat(source.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
  const std::string target = writeTarget(to);
  if (::rename(source.c_str(), target.c_str()) != 0) return false;
  forgetResolutions();
  const size_t slash = target.rfind('/');
  syncFolder(slash == std::string::npos ? "." : slash == 0 ? "/" : target.substr(0, slash));
  return true;
}

}  // namespace pf
