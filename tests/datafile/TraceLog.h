#pragma once
#include <string>
#include <vector>

#include "platform/Trace.h"

// Collects the trace lines printed during its life.
class TraceLog {
 public:
  TraceLog() {
    pf::setTraceSink([this](const std::string& line) { lines.push_back(line); });
  }
  ~TraceLog() { pf::setTraceSink(nullptr); }
  TraceLog(const TraceLog&) = delete;
  TraceLog& operator=(const TraceLog&) = delete;
  std::vector<std::string> lines;
};
