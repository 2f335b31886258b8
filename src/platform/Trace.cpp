/*
 * Writes a line and its newline to standard output and flushes at once, then hands the same text,
 * without the newline, to the sink if one is set.
 */
#include "platform/Trace.h"

#include <cstdio>

namespace pf {

namespace {
std::function<void(const std::string&)>& sink() {
  static std::function<void(const std::string&)> s;
  return s;
}
}  // namespace

void trace(const std::string& line) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
  if (sink()) sink()(line);
}

void setTraceSink(std::function<void(const std::string&)> s) { sink() = std::move(s); }

}  // namespace pf
