#pragma once
// Registry of the developer screenshots: each file registers named shot functions with PD_SHOT;
// the program runs them all (or those whose name contains its second argument) headless and
// writes their PNG files into the output folder.
#include <functional>
#include <string>
#include <vector>

// A shot renders its picture(s) into the folder and returns false when something went wrong.
using ShotFunction = std::function<bool(const std::string& outputFolder)>;

struct Shot {
  std::string name;
  ShotFunction run;
};
std::vector<Shot>& shotRegistry();

struct ShotRegistrar {
  ShotRegistrar(const std::string& name, ShotFunction run);
};

#define PD_SHOT_CAT2(a, b) a##b
#define PD_SHOT_CAT(a, b) PD_SHOT_CAT2(a, b)
// PD_SHOT(gui_gallery) { ...; return savedShot(out, "gui-gallery.png"); }
#define PD_SHOT(name)                                                    \
  static bool PD_SHOT_CAT(shot_, name)(const std::string& out);          \
  static ShotRegistrar PD_SHOT_CAT(registrar_, name)(#name, PD_SHOT_CAT(shot_, name)); \
  static bool PD_SHOT_CAT(shot_, name)(const std::string& out)

class TextFitCheck;

// How the shots run: with pictures (the picture tool) or only measuring (the suite's text-fit
// check, which draws no pixel), and the check that looks at every picture taken, if any.
struct ShotRun {
  bool pictures = true;
  TextFitCheck* check = nullptr;
};
ShotRun& shotRun();

// Restarts the headless backend with a 1024 x 768 window, the drawing state reset and a fresh
// mouse; every shot starts with it.
void startShot();
// Whether a picture shows a screen at rest or in motion (its texts may then cross the edges).
enum class Motion { still, moving };
// Presents the frame and saves it as out/file; false (with a line on standard error) on failure.
bool savedShot(const std::string& out, const std::string& file, Motion motion = Motion::still);
// Saves the frame presented last as out/file: for shots that take their picture inside a frame,
// from the frame callback. The text-fit check looks at it too.
bool shotTaken(const std::string& out, const std::string& file, Motion motion = Motion::still);
// The repository's folder, for files that do not ship with the game.
std::string sourceFolder();
