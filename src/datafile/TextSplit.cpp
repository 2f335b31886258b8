/*
 * Cuts texts in a single left-to-right pass, at separators or at pairs of markers. The split
 * functions share one walk and differ only in whether double quotes protect a separator; the
 * marked-part functions share another and each return one half of its result, so both halves
 * follow the same rules. Both walks copy whole UTF-8 characters, so a part never ends inside one.
 */
#include "datafile/TextSplit.h"

#include "datafile/Messages.h"
#include "platform/Utf8.h"

namespace {

// An empty text never matches; otherwise an empty separator would match everywhere and the walk in
// split would not advance. Callers keep i below the size, since compare throws beyond it.
bool standsAt(const std::string& text, size_t i, const std::string& what) {
  return !what.empty() && text.compare(i, what.size(), what) == 0;
}

// An empty part in the middle is kept and only one at the end is dropped: "a,,b," at "," gives
// "a", "" and "b".
std::vector<std::string> split(const std::string& text, const std::string& separator, const std::string& open,
                               const std::string& close, bool keepQuoted) {
  std::vector<std::string> parts;
  std::string part;
  bool pending = false, quoted = false;
  for (size_t i = 0; i < text.size();) {
    // Separators are held back only when both markers are given; with just one of them the text
    // still splits inside.
    const bool markerInForce = !open.empty() && !close.empty() && pending;
    if (!markerInForce && !(keepQuoted && quoted) && standsAt(text, i, separator)) {
      parts.push_back(std::move(part));
      part.clear();
      i += separator.size();
      continue;
    }
    const size_t n = pf::utf8CharLength(text, i);
    if (keepQuoted && text[i] == '"') quoted = !quoted;
    // A marker counts only when it is exactly as long as the character at i, so one of several
    // characters is copied as plain text.
    const bool isOpen = open.size() == n && standsAt(text, i, open);
    const bool isClose = close.size() == n && standsAt(text, i, close);
    if (isOpen && !pending)
      pending = true;
    else if (isClose)
      pending = false;
    else
      part.append(text, i, n);
    i += n;
  }
  if (!part.empty()) parts.push_back(std::move(part));
  return parts;
}

struct MarkedWalk {
  std::vector<std::string> parts;
  std::string outside;
};

// Gathers the marked texts and the rest together. With "[", "]" and mode 1, a[b]"[c]" gives the
// part b and the outside text a[c], because the quoted markers are ordinary text.
MarkedWalk walkMarked(const std::string& text, const std::string& open, const std::string& close,
                      int quoteMode) {
  MarkedWalk walk;
  std::string current;
  bool inPart = false, quoted = false;
  const auto fault = [&] { showError("BLAD! Nieprawidlowa definicja znacznika wewnatrz zmiennej _str$ :" + text); };
  for (size_t i = 0; i < text.size();) {
    if (text[i] == '"') {
      quoted = !quoted;
      ++i;
      continue;
    }
    const bool active = quoteMode == 0 || (quoteMode == 1 && !quoted);
    // Closing is tested before opening, so the same text can serve as both markers: its second
    // occurrence ends the part.
    if (active && inPart && standsAt(text, i, close)) {
      walk.parts.push_back(std::move(current));
      current.clear();
      inPart = false;
      i += close.size();
    } else if (active && standsAt(text, i, open)) {
      // A second open marker is reported and dropped, and the part goes on with what it has
      // gathered.
      if (inPart) fault();
      inPart = true;
      i += open.size();
    } else if (active && standsAt(text, i, close)) {
      fault();
      i += close.size();
    } else {
      const size_t n = pf::utf8CharLength(text, i);
      (inPart ? current : walk.outside).append(text, i, n);
      i += n;
    }
  }
  return walk;
}

}  // namespace

std::string removeQuotes(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  // Going byte by byte is enough: in UTF-8 the quote's byte never occurs inside a longer
  // character.
  for (char c : text)
    if (c != '"') out += c;
  return out;
}

std::vector<std::string> splitString(const std::string& text, const std::string& separator,
                                     const std::string& open, const std::string& close) {
  return split(text, separator, open, close, false);
}

std::vector<std::string> splitQuoted(const std::string& text, const std::string& separator,
                                     const std::string& open, const std::string& close) {
  return split(text, separator, open, close, true);
}

// A sign, a point or a space makes it 0, so "-5" and "1.5" are not numbers here.
int isNumber(const std::string& text) {
  for (char c : text)
    if (c < '0' || c > '9') return 0;
  return 1;
}

std::vector<std::string> getMarkedParts(const std::string& text, const std::string& open,
                                        const std::string& close, int quoteMode) {
  return walkMarked(text, open, close, quoteMode).parts;
}

std::string removeMarkedParts(const std::string& text, const std::string& open, const std::string& close,
                              int quoteMode) {
  return walkMarked(text, open, close, quoteMode).outside;
}

std::vector<std::string> removeEmptyItems(const std::vector<std::string>& items) {
  std::vector<std::string> out;
  for (const auto& item : items)
    if (!pf::trimText(item).empty()) out.push_back(item);
  return out;
}
