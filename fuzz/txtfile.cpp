// libFuzzer target: the text-file splitter and the line lookup, from memory.
#include <cstddef>
#include <cstdint>
#include <string>

#include "ReaderChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!readerchecks::txtRoundTrips(std::string(reinterpret_cast<const char*>(data), size))) __builtin_trap();
  return 0;
}
