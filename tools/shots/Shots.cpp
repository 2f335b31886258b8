#include "Shots.h"

#include <cstdio>

#include "frame/TDeltaTime.h"
#include "frame/TMouse.h"
#include "frame/globals.h"
#include "platform/Gfx.h"
#include "platform/Headless.h"
#include "platform/Platform.h"
#include "scenes/Scenes.h"
#include "scenes/TextFit.h"

std::vector<Shot>& shotRegistry() {
  static auto* list = new std::vector<Shot>();
  return *list;
}

ShotRegistrar::ShotRegistrar(const std::string& name, ShotFunction run) {
  shotRegistry().push_back({name, std::move(run)});
}

ShotRun& shotRun() {
  static ShotRun run;
  return run;
}

std::string sourceFolder() { return PD_SOURCE_DIR; }

void startShot() {
  pf::headless::Options options;
  options.drawPixels = shotRun().pictures;
  pf::headless::start(options);
  pf::openGraphics(1024, 768, 0, 60);
  pf::setVirtualResolution(1024, 768);
  pf::resetDrawState();
  mouse = std::make_shared<TMouse>();
  deltaTime = TDeltaTime::Create(60);
  // The first reading measures from the clock's start; the next ones from frame to frame.
  updateDelta();
}

bool shotTaken(const std::string& out, const std::string& file, Motion motion) {
  if (TextFitCheck* check = shotRun().check)
    check->checkFrame((longNames() ? "long-names/" : "") + file, motion == Motion::moving);
  if (!shotRun().pictures) return true;
  const std::string path = out + "/" + file;
  if (!pf::headless::saveScreenPng(path)) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
  }
  std::printf("%s\n", path.c_str());
  return true;
}

bool savedShot(const std::string& out, const std::string& file, Motion motion) {
  pf::flip();
  return shotTaken(out, file, motion);
}
