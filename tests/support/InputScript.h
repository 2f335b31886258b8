#pragma once
// Input for a headless screen test, frame by frame. Frames are numbered from 1 as the headless
// backend numbers them: frame n is drawn after n - 1 presented frames (pf::headless::frameCount()),
// and its input arrives at its first poll. A step for a frame already passed runs at the next one.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Input.h"

class InputScript {
 public:
  // What happens at one frame; each call adds to it, in order.
  class Step {
   public:
    Step& click(float x, float y, int button = pf::MOUSE_LEFT);
    Step& move(float x, float y);
    Step& mouseDown(int button = pf::MOUSE_LEFT);
    Step& mouseUp(int button = pf::MOUSE_LEFT);
    Step& wheel(int steps);
    // Down and up in one poll.
    Step& key(int vk);
    Step& keyDown(int vk);
    Step& keyUp(int vk);
    Step& type(const std::string& text);
    // The window's close button.
    Step& close();
    Step& suspend(bool suspended = true);
    // Runs inside that frame's present, while the loop is in the middle of its work.
    Step& call(std::function<void()> action);

   private:
    friend class InputScript;
    Step(InputScript& script, int frame) : script_(script), frame_(frame) {}
    Step& add(std::function<void()> action);
    InputScript& script_;
    int frame_;
  };

  Step at(int frame);
  // `frames` after the frame to come (inside a call(), after the frame it runs in).
  Step after(int frames);
  // Runs `action` inside every frame from `first` on until it returns false. It watches or drives
  // for as long as the loop runs, so a run may end while it still stands; a step it schedules is
  // an ordinary step and must be played.
  void everyFrame(int first, std::function<bool()> action);

  // Queues the input of every step due by `frame`, steps added meanwhile included.
  void dispatch(int frame);
  // Steps that have not run yet, standing everyFrame actions aside.
  int pending() const;
  // The frame of the earliest step not run yet (0 when none is left).
  int firstPendingFrame() const;
  void clear() { actions_.clear(); }

  // The loop to come is expected to return before every step has run: the steps it leaves are
  // dropped instead of failing the test. Holds for one run only.
  void mayEndEarly() { mayEndEarly_ = true; }
  // Whether the run that ends now may leave steps; resets the permission.
  bool takeEndEarlyPermission() { return std::exchange(mayEndEarly_, false); }

 private:
  struct Action {
    int frame;
    std::function<void()> run;
    bool standing = false;
  };
  std::vector<Action> actions_;
  bool mayEndEarly_ = false;
};
