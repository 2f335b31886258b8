// libFuzzer target: the data-file reader, its lookups and the writer, from memory.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "ReaderChecks.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Broken files are reported on standard output; thousands of lines a second slow the search.
  if (!std::freopen("/dev/null", "w", stdout)) return 0;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!readerchecks::daxRoundTrips(std::string(reinterpret_cast<const char*>(data), size))) __builtin_trap();
  return 0;
}
