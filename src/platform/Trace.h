#pragma once
// Trace lines go to standard output; tests may also collect them.
#include <functional>
#include <string>

namespace pf {

void trace(const std::string& line);
// Receives every trace line as well as standard output (nullptr removes it).
void setTraceSink(std::function<void(const std::string&)> sink);

}  // namespace pf
