#pragma once
// Input for a headless screen test, frame by frame. Frames are numbered from 1 as the headless
// backend numbers them: frame n is drawn after n - 1 presented frames (pf::headless::frameCount()),
// and its input arrives at its first poll. A step for a frame already passed runs at the next one.
#include <functional>
#include <string>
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

  // Queues the input of every step due by `frame`, steps added meanwhile included.
  void dispatch(int frame);
  // Steps that have not run yet.
  int pending() const { return static_cast<int>(actions_.size()); }
  void clear() { actions_.clear(); }

 private:
  struct Action {
    int frame;
    std::function<void()> run;
  };
  std::vector<Action> actions_;
};
