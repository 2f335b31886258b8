// pitchdeal_shots OUTPUT_FOLDER [NAME_PART]: renders the registered screenshots headless. Runs
// from the release build folder, where the game's content lies beside it.
#include <cstdio>
#include <exception>

#include "Shots.h"
#include "frame/TDeltaTime.h"
#include "frame/TMouse.h"
#include "frame/globals.h"
#include "platform/Files.h"
#include "platform/Gfx.h"
#include "platform/Headless.h"
#include "platform/Platform.h"

std::vector<Shot>& shotRegistry() {
  static auto* list = new std::vector<Shot>();
  return *list;
}

ShotRegistrar::ShotRegistrar(const std::string& name, ShotFunction run) {
  shotRegistry().push_back({name, std::move(run)});
}

std::string sourceFolder() { return PD_SOURCE_DIR; }

void startShot() {
  pf::headless::start();
  pf::openGraphics(1024, 768, 0, 60);
  pf::setVirtualResolution(1024, 768);
  pf::resetDrawState();
  mouse = std::make_shared<TMouse>();
  deltaTime = TDeltaTime::Create(60);
  // The first reading measures from the clock's start; the next ones from frame to frame.
  updateDelta();
}

bool savedShot(const std::string& out, const std::string& file) {
  pf::flip();
  const std::string path = out + "/" + file;
  if (!pf::headless::saveScreenPng(path)) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
  }
  std::printf("%s\n", path.c_str());
  return true;
}

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: pitchdeal_shots OUTPUT_FOLDER [NAME_PART]\n");
    return 2;
  }
  const std::string out = pf::absolutePath(argv[1]);
  const std::string only = argc > 2 ? argv[2] : "";
  pf::createDir(out, true);
  // The content lies in the build folder, one above the program.
  const std::string exe = pf::executableFolder();
  if (!exe.empty()) pf::changeDir(pf::extractDir(exe));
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
  return failed == 0 ? 0 : 1;
}
