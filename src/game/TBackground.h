#pragma once
#include <memory>
#include <string>
#include <vector>

#include "frame/TObject.h"
#include "platform/Gfx.h"

// The full-screen picture behind a card layout, loaded when a level first draws it.
class TBackground : public TObject {
 public:
  int id = 0;
  std::string url;
  pf::ImagePtr img;

  virtual void loadMe();
  // Loads the picture when it is not there yet. A picture that failed to load is reported once
  // and not tried again on every frame.
  virtual void check();

 private:
  bool _failed = false;
};
using TBackgroundPtr = std::shared_ptr<TBackground>;

// Every background of "data/backgrounds.dat", in file order; kept for the whole run.
extern std::vector<TBackgroundPtr>& backgroundsList;

void loadBackgrounds();
// The first background with that id; nullptr when there is none.
TBackgroundPtr getBackground(int id);
