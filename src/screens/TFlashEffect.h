#pragma once
// Camera flashes in the stands: a short bright flare at a random spot of "data/spots.dat", shown
// by the main menu and the cup-won screen.
#include <memory>
#include <string>
#include <vector>

#include "frame/TObject.h"
#include "gui/TDim.h"
#include "platform/Gfx.h"

class TFlashEffect;
using TFlashEffectPtr = std::shared_ptr<TFlashEffect>;

class TFlashEffect : public TObject {
 public:
  int x = 0;
  int y = 0;
  // Life value, rising to its peak and falling back to 0, and its target.
  float a = 0;
  float da = 0;
  float s = 0;
  float ds = 0;
  // Clock time (ms) before which the flash is neither updated nor drawn.
  int time = 0;

  virtual void draw();
  virtual void update();
  // Leaves flashesList.
  virtual void destroy();

  static void drawAll();
  static void updateAll();
  // A flash at a random spot starting after `delay` ms; nullptr when there is no spot.
  static TFlashEffectPtr CreateFlash(int delay);
  // One of flashSpotsList; nullptr when the list is empty.
  static TDimPtr getRandomSpot();
};

// The spots of "data/spots.dat", in file order.
extern std::vector<TDimPtr>& flashSpotsList;
// The living flashes.
extern std::vector<TFlashEffectPtr>& flashesList;
// "gfx/gui/mainMenu/flash.png", handled at (85, 96).
extern pf::ImagePtr& flashImage;

// Reads the spots of the file into a new flashSpotsList.
void loadFlashSpots(const std::string& path);
