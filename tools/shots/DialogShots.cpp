// The dialogs over a stadium backdrop, each running its real modal loop: the options, a pop-up
// question and a longer message, the text entry while a name is typed, the resume-or-new dialog
// and the free-play panel. Each picture is taken once the dialog has settled; Escape then closes
// it the way a player would.
#include <cstdlib>
#include <functional>
#include <string>

#include "Shots.h"
#include "scenes/Scenes.h"
#include "datafile/Messages.h"
#include "frame/Paths.h"
#include "frame/TOptions.h"
#include "frame/globals.h"
#include "gui/TTheme.h"
#include "platform/Files.h"
#include "platform/Gfx.h"
#include "platform/Headless.h"
#include "platform/Input.h"
#include "screens/TEnterText.h"
#include "screens/TFreePlay.h"
#include "screens/TPopUp.h"
#include "screens/TQuestContinue.h"

namespace {

// A screen to draw behind the dialogs: a stadium and, for the card game, a few cards.
class Backdrop : public TEkran {
 public:
  explicit Backdrop(bool cards) : cards_(cards) {
    back_ = loadImageChecked("gfx/backgrounds/background-1.jpg", 0);
    for (int i = 0; i < 3; ++i) {
      backs_[i] = loadImageChecked("gfx/cards/card-revers-" + std::to_string(i + 1) + ".png", pf::IMG_DEFAULT);
      pf::midHandle(backs_[i]);
    }
  }
  void draw() override {
    pf::resetDrawState();
    pf::drawImage(back_, 0, 0);
    if (!cards_) return;
    for (int row = 0; row < 3; ++row)
      for (int col = 0; col < 7; ++col) {
        pf::setRotation(static_cast<float>((col - 3) * 2));
        pf::drawImage(backs_[(row + col) % 3], static_cast<float>(212 + col * 100),
                      static_cast<float>(200 + row * 120 + (col % 2) * 20));
      }
    pf::resetDrawState();
  }

 private:
  bool cards_;
  pf::ImagePtr back_;
  pf::ImagePtr backs_[3];
};

// Settings written by the options dialog go to a scratch folder, never to the player's own.
struct ScratchSettings {
  std::string folder;
  ScratchSettings() {
    char pattern[] = "/tmp/pitchdeal-shots-XXXXXX";
    if (const char* made = mkdtemp(pattern)) folder = made;
    myDocsFolder = folder;
    pf::createDir(folder + "/Data", true);
  }
  ~ScratchSettings() {
    std::remove((folder + "/Data/settings.dat").c_str());
    std::remove((folder + "/Data").c_str());
    std::remove(folder.c_str());
  }
};

void startDialogShot() {
  startShot();
  windowTheme = createTheme("temat1", "gfx/gui/window/temat1.txt", nullptr);
}

void pressEscape() { pf::headless::keyPress(pf::VK_ESCAPE); }

// Runs `loop` with `input` queued for its first frame, saves the frame presented `frames` frames
// later as out/file and then closes the dialog with `close`.
bool shootLoop(const std::string& out, const std::string& file, int frames, const std::function<void()>& input,
               const std::function<void()>& loop, const std::function<void()>& close = pressEscape) {
  const int first = pf::headless::frameCount() + 1;
  bool saved = false;
  pf::headless::setFrameLimit(first + frames + 600);
  pf::headless::setFrameCallback([&](int frame) {
    if (frame != first + frames) return;
    saved = shotTaken(out, file);
    close();
  });
  if (input) input();
  loop();
  pf::headless::setFrameCallback(nullptr);
  return saved;
}

}  // namespace

PD_SHOT(dialog_options) {
  startDialogShot();
  ScratchSettings scratch;
  Backdrop menu(false);
  options = std::make_shared<TOptions>();
  options->setup();
  options->musicVol = 0.55f;
  return shootLoop(out, "dialog-options.png", 40, [] { pf::headless::mouseMoveTo(670, 297); },
                   [&] { options->mainLoop(&menu); });
}

PD_SHOT(dialog_question) {
  startDialogShot();
  Backdrop game(true);
  popUpScreen = std::make_shared<TPopUp>();
  popUpScreen->setup();
  return shootLoop(out, "dialog-question.png", 12, [] { pf::headless::mouseMoveTo(712, 380); },
                   [&] { askYesNo("Do you really want to restart this level? Your points so far are lost.", &game); });
}

PD_SHOT(dialog_message) {
  startDialogShot();
  Backdrop game(true);
  popUpScreen = std::make_shared<TPopUp>();
  popUpScreen->setup();
  return shootLoop(out, "dialog-message.png", 12, nullptr, [&] {
    showMessage(
        "Well saved! The keeper guessed the right corner this time, so the shoot-out goes on. "
        "Take the next kick when you are ready.",
        &game);
  });
}

PD_SHOT(dialog_enter_text) {
  startDialogShot();
  Backdrop menu(false);
  TEnterText entry;
  entry.setup();
  return shootLoop(out, "dialog-enter-text.png", 64, [] { pf::headless::typeText(playerName("Zidane")); },
                   [&] { entry.mainloop(&menu, "Enter your name", "", 0); });
}

PD_SHOT(dialog_resume) {
  startDialogShot();
  Backdrop menu(false);
  TQuestContinue resume;
  resume.setup();
  return shootLoop(out, "dialog-resume.png", 10, [] { pf::headless::mouseMoveTo(512, 396); },
                   [&] { resume.mainLoop(&menu); });
}

PD_SHOT(dialog_free_play) {
  startDialogShot();
  Backdrop menu(false);
  TFreePlay panel;
  panel.setup();
  // Escape does not close the panel: its one button does.
  return shootLoop(
      out, "dialog-free-play.png", 30, [] { pf::headless::mouseMoveTo(512, 654); },
      [&] { panel.mainLoop(&menu); }, [] { pf::headless::click(512, 654); });
}
