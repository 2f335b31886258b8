#include "datafile/TDaxFile.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "datafile/Messages.h"
#include "datafile/TextSplit.h"
#include "platform/Files.h"
#include "platform/Shell.h"
#include "platform/Trace.h"
#include "platform/Utf8.h"

bool daxDebug = false;

namespace {

// Start of the last character of text[begin, end), end > begin.
size_t lastCharStart(const std::string& text, size_t begin, size_t end) {
  for (size_t k = 4; k >= 2; --k)
    if (end >= begin + k && pf::utf8CharLength(text, end - k) == k) return end - k;
  return end - 1;
}

// The group reader works on index ranges of one text, so nested groups cost no copies. A group
// that no brace closes makes its parent read its contents again; the step budget keeps texts
// built to repeat that from taking exponential time: once it is spent, reading stops and keeps
// what it has read.
class GroupReader {
 public:
  GroupReader(TDaxFile& file, const std::string& text)
      : file_(file), text_(text), budget_(16 * text.size() + 4096) {}

  TDaxGroupPtr read(size_t begin, size_t end, const std::string& name, int depth) {
    auto group = std::make_shared<TDaxGroup>();
    group->_id = name;
    if (depth > kDaxMaxDepth) {
      // Too deep to read: the group stays empty, and the text goes on after its closing brace.
      group->_pos = static_cast<int>(skip(begin, end));
      return group;
    }
    std::string groupName, line;
    bool hasEquals = false;
    for (size_t i = begin; i < end; ++i) {
      if (!step()) return group;
      const char c = text_[i];
      if (c == '{') {
        // The subgroup reads the rest of this text but for its last character.
        const size_t subEnd = std::max(i + 1, lastCharStart(text_, begin, end));
        auto sub = read(i + 1, subEnd, pf::trimText(groupName), depth + 1);
        i += static_cast<size_t>(sub->_pos);
        group->_listaGrup.push_back(sub);
        groupName.clear();
      } else if (c == '}') {
        group->_pos = static_cast<int>(i - begin + 1);
        return group;
      } else if (c == '\n') {
        if (hasEquals) {
          group->_listaWpisow.push_back(file_.readEntry(pf::trimText(line)));
          groupName.clear();
          hasEquals = false;
        }
        line.clear();
      } else {
        if (c == '=') hasEquals = true;
        groupName += c;
        line += c;
      }
    }
    return group;
  }

 private:
  bool step() { return ++steps_ <= budget_; }

  // The _pos that read would give a group of text[begin, end), found by walking the braces as
  // read does, without building anything and with a stack of its own instead of the call stack.
  size_t skip(size_t begin, size_t end) {
    struct Range {
      size_t begin, end, i;
    };
    std::vector<Range> open{{begin, end, begin}};
    size_t pos = 0;
    bool back = false;
    while (!open.empty()) {
      Range& r = open.back();
      if (back) r.i += pos + 1;
      back = false;
      pos = 0;
      bool deeper = false, closed = false;
      for (; r.i < r.end; ++r.i) {
        if (!step()) return 0;
        if (text_[r.i] == '{') {
          deeper = true;
          break;
        }
        if (text_[r.i] == '}') {
          closed = true;
          break;
        }
      }
      if (deeper) {
        const Range sub{r.i + 1, std::max(r.i + 1, lastCharStart(text_, r.begin, r.end)), r.i + 1};
        open.push_back(sub);
        continue;
      }
      if (closed) pos = r.i - r.begin + 1;
      open.pop_back();
      back = true;
    }
    return pos;
  }

  TDaxFile& file_;
  const std::string& text_;
  size_t steps_ = 0;
  size_t budget_;
};

}  // namespace

bool TDaxFile::save(const std::string& path) {
  const std::string text = saveDaxGroups(_grupa->_listaGrup, "");
  std::string error;
  if (!pf::writeTextFile(path, text, &error)) {
    showError("Nie mozna zapisac pliku : " + path + " (" + error + ")");
    return false;
  }
  return true;
}

void TDaxFile::Load(const std::string& path) {
  _path = path;
  _realPath = pf::absolutePath(path);
  _grupa = std::make_shared<TDaxGroup>();
  std::string text;
  bool found = pf::fileType(path) != 0;
  if (found) {
    try {
      text = pf::readTextFile(path);
    } catch (const pf::FileError&) {
      // A folder or an unreadable file counts as missing, like any data file that is not there.
      found = false;
    }
  }
  if (!found) {
    errorMsg("Nie znaleziono pliku : " + path);
    return;
  }
  parseText(text);
  if (path == "data/charakters.dat") printAll();
}

void TDaxFile::parseText(const std::string& text) {
  _txt = text;
  _grupa = std::make_shared<TDaxGroup>();
  checkTxt();
  if (checkGroups() == 0) return;
  _grupa = readAll(_txt, "MAINGROUP");
}

int TDaxFile::checkGroups() {
  int opening = 0, closing = 0;
  bool quoted = false;
  for (char c : _txt) {
    if (c == '"')
      quoted = !quoted;
    else if (!quoted && c == '{')
      ++opening;
    else if (!quoted && c == '}')
      ++closing;
  }
  if (opening == closing) return 1;
  errorMsg("Blad nawiasow klamrowych! \"{\" - " + std::to_string(opening) + " \"}\" - " +
           std::to_string(closing));
  return 0;
}

int TDaxFile::checkTxt() {
  if (_txt.empty() || _txt.back() != '}') return 0;
  _txt += '\n';
  return 1;
}

TDaxGroupPtr TDaxFile::readAll(const std::string& text, const std::string& name) {
  return GroupReader(*this, text).read(0, text.size(), name, 0);
}

std::string TDaxFile::myTrim(const std::string& text) { return pf::trimText(text); }

TDaxEntryPtr TDaxFile::readEntry(const std::string& line) { return readDaxEntry(line); }

TDaxGroupPtr TDaxFile::getGroupSet(const std::vector<std::string>& parts) {
  auto group = _grupa;
  for (size_t i = 0; i + 1 < parts.size(); ++i) {
    auto next = group->getGroup(parts[i]);
    if (!next) {
      next = std::make_shared<TDaxGroup>();
      next->_id = parts[i];
      group->_listaGrup.push_back(next);
    }
    group = next;
  }
  return group;
}

void TDaxFile::setString(const std::string& path, const std::string& value, int index) {
  const auto parts = splitString(path, "::", "", "");
  if (parts.empty()) return;
  getGroupSet(parts)->setStringEntry(parts.back(), value, index);
}

void TDaxFile::setFloat(const std::string& path, float value, int index) {
  const auto parts = splitString(path, "::", "", "");
  if (parts.empty()) return;
  getGroupSet(parts)->setFloatEntry(parts.back(), value, index);
}

namespace {

enum class Asker { String, Float };

// The value at index of the entry named by the path, or nullptr. With the debug switch on, a
// missing group or entry shows a message in the wording of the asking lookup.
const std::string* findValue(TDaxFile& file, const std::string& path, int index, Asker asker,
                             TDaxGroupPtr* groupFound) {
  const auto parts = splitString(path, "::", "", "");
  if (parts.empty()) return nullptr;
  auto group = parts.size() > 1 ? file.getGroup(parts) : file._grupa;
  if (!group) {
    if (daxDebug) pf::messageBox("Cant find group: '" + path + "' in file : " + file._path + "' !");
    return nullptr;
  }
  if (groupFound) *groupFound = group;
  auto entry = group->getEntry(parts.back());
  if (!entry) {
    if (daxDebug)
      pf::messageBox("Cant find entry: " + path + "' in file : " + (asker == Asker::String ? "'" : "") +
                     file._path + "' !");
    return nullptr;
  }
  if (index < 0 || static_cast<size_t>(index) >= entry->_value.size()) return nullptr;
  return &entry->_value[static_cast<size_t>(index)];
}

}  // namespace

std::string TDaxFile::getString(const std::string& path, int index) {
  const auto* value = findValue(*this, path, index, Asker::String, nullptr);
  return value ? *value : "";
}

float TDaxFile::getFloat(const std::string& path, int index, int show) {
  TDaxGroupPtr group;
  const auto* value = findValue(*this, path, index, Asker::Float, &group);
  if (show && group) group->showGroup("");
  return value ? static_cast<float>(std::strtod(value->c_str(), nullptr)) : 0.0f;
}

TDaxGroupPtr TDaxFile::getGroup(const std::vector<std::string>& parts) {
  auto group = _grupa;
  for (size_t i = 0; i + 1 < parts.size() && group; ++i) group = group->getGroup(parts[i]);
  return group;
}

void TDaxFile::printAll() { _grupa->showGroup(""); }

void TDaxFile::errorMsg(const std::string& text) { pf::trace("Napotkano problem : " + text); }

TDaxFilePtr createDaxFile() { return std::make_shared<TDaxFile>(); }

TDaxFilePtr loadDaxFile(const std::string& path) {
  auto file = createDaxFile();
  file->Load(path);
  return file;
}
