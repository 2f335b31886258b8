// Replays the inputs the fuzz targets kept through both readers, so a change that breaks on one
// of them fails here without a fuzzing run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../../fuzz/ReaderChecks.h"

namespace {

std::vector<std::filesystem::path> corpusFiles() {
  std::vector<std::filesystem::path> files;
  for (const char* name : {"datafile", "txtfile"}) {
    const std::filesystem::path folder = std::filesystem::path(PD_FIXTURES_DIR) / "fuzz" / name;
    if (!std::filesystem::is_directory(folder)) continue;
    for (const auto& item : std::filesystem::directory_iterator(folder))
      if (item.is_regular_file()) files.push_back(item.path());
  }
  return files;
}

std::string bytesOf(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

TEST(FuzzCorpusReplay, EveryKeptInputPassesBothReaders) {
  const auto files = corpusFiles();
  EXPECT_FALSE(files.empty()) << "no corpus under " << PD_FIXTURES_DIR << "/fuzz";
  for (const auto& path : files) {
    const std::string text = bytesOf(path);
    EXPECT_TRUE(readerchecks::daxRoundTrips(text)) << path;
    EXPECT_TRUE(readerchecks::txtRoundTrips(text)) << path;
  }
}

}  // namespace
