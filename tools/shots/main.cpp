// pitchdeal_shots OUTPUT_FOLDER [NAME_PART]: renders the registered screenshots headless, checks
// that every text in them fits, then checks them once more with the long names (the widest team
// name, a 15-character player name), whose pictures go to OUTPUT_FOLDER/long-names. Runs from the
// release build folder, where the game's content lies beside it. Exits with 1 when a shot failed
// or a text spills.
#include <cstdio>
#include <exception>

#include "Shots.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "scenes/Scenes.h"
#include "scenes/TextFit.h"

namespace {

// Every shot whose name holds `only`; the number that failed.
int runShots(const std::string& out, const std::string& only) {
  pf::createDir(out, true);
  int failed = 0;
  for (const Shot& shot : shotRegistry()) {
    if (!only.empty() && shot.name.find(only) == std::string::npos) continue;
    try {
      if (!shot.run(out)) ++failed;
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s: %s\n", shot.name.c_str(), e.what());
      ++failed;
    }
  }
  return failed;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: pitchdeal_shots OUTPUT_FOLDER [NAME_PART]\n");
    return 2;
  }
  const std::string out = pf::absolutePath(argv[1]);
  const std::string only = argc > 2 ? argv[2] : "";
  // The content lies in the build folder, one above the program.
  const std::string exe = pf::executableFolder();
  if (!exe.empty()) pf::changeDir(pf::extractDir(exe));
  TextFitCheck check;
  shotRun().check = &check;
  int failed = runShots(out, only);
  longNames() = true;
  failed += runShots(out + "/long-names", only);
  longNames() = false;
  shotRun().check = nullptr;
  if (!check.spills().empty()) {
    std::fprintf(stderr, "Texts that do not fit (%zu):\n%s", check.spills().size(), check.report().c_str());
    return 1;
  }
  std::printf("Every text fits (%d pictures checked).\n", check.framesChecked());
  return failed == 0 ? 0 : 1;
}
