// Every file the game ships in the data-file format (data files, match and level files, the theme)
// and every screen description read through the same reader: saved and read again, it gives the
// same groups, entries and values, and the writer leaves nothing out.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../../fuzz/ReaderChecks.h"
#include "TraceLog.h"
#include "datafile/TDaxFile.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> shippedFiles() {
  std::vector<fs::path> files;
  for (const auto& item : fs::recursive_directory_iterator(PD_CONTENT_DIR)) {
    if (!item.is_regular_file()) continue;
    const fs::path& path = item.path();
    const std::string ext = path.extension().string();
    if (ext == ".dat" || ext == ".lvl" || ext == ".gui" || path.filename() == "temat1.txt") files.push_back(path);
  }
  return files;
}

size_t partsOf(const TDaxGroup& group) {
  size_t n = group._listaWpisow.size() + group._listaGrup.size();
  for (const auto& sub : group._listaGrup) n += partsOf(*sub);
  return n;
}

TEST(ShippedFiles, EveryOneReadsBackTheSameAfterASave) {
  const std::vector<fs::path> files = shippedFiles();
  size_t levels = 0, descriptions = 0;
  for (const auto& path : files) {
    levels += path.extension() == ".lvl";
    descriptions += path.extension() == ".gui";
  }
  ASSERT_GE(levels, 25u);
  ASSERT_GE(descriptions, 20u);
  ASSERT_GE(files.size() - levels - descriptions, 20u);

  TempDir dir;
  for (const auto& path : files) {
    SCOPED_TRACE(path.string());
    TraceLog log;
    const TDaxFilePtr first = loadDaxFile(path.string());
    ASSERT_GT(partsOf(*first->_grupa), 0u) << "reads as empty";
    const std::string copy = dir.file("copy" + path.extension().string());
    ASSERT_TRUE(first->save(copy));
    const TDaxFilePtr again = loadDaxFile(copy);
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    // Root entries are never written; no shipped file has any.
    EXPECT_TRUE(first->_grupa->_listaWpisow.empty());
    EXPECT_EQ(partsOf(*again->_grupa), partsOf(*first->_grupa));
    EXPECT_TRUE(readerchecks::sameKeptTree(*first->_grupa, *again->_grupa));
  }
}

}  // namespace
