/*
 * Finds the folder of the running program through Linux's /proc/self/exe link; empty when it
 * cannot be read.
 */
#include <unistd.h>

#include <climits>
#include <string>

#include "platform/Files.h"

namespace pf {

std::string executableFolder() {
  char buffer[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return {};
  return extractDir(std::string(buffer, static_cast<size_t>(n)));
}

}  // namespace pf
