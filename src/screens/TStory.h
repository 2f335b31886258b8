#pragma once
#include <memory>
#include <string>
#include <vector>

#include "frame/TEkran.h"
#include "frame/TObject.h"
#include "platform/Gfx.h"

// A story listed in "data/story.dat": its name and the path of its story file.
class TStoryData : public TObject {
 public:
  std::string id;
  std::string url;
};
using TStoryDataPtr = std::shared_ptr<TStoryData>;

// One page of a story: a picture with a line of text, fading in when it is turned to.
class TStoryPart : public TObject {
 public:
  int id = 0;
  std::string txt;
  pf::ImagePtr img;
  float alpha = 0;
  float dAlpha = 1;

  virtual void update();
  virtual void draw();
};
using TStoryPartPtr = std::shared_ptr<TStoryPart>;

// The picture-story screen: pages shown one at a time with a cross-fade, paged with "next" and
// "prev", left with "ok" on the last page, "skip", Enter or Escape. It is set up the first time
// it opens.
class TStory : public TEkran {
 public:
  std::vector<TStoryDataPtr> storysList;
  std::vector<TStoryPartPtr> storys;
  int maxStory = 0;
  TStoryPartPtr aktStory;
  TStoryPartPtr lastStory;

  void setup() override;
  void draw() override;
  void _updateGui() override;
  void update() override;

  virtual std::vector<TStoryPartPtr> loadStory(const std::string& path);
  virtual void _drawStory();
  virtual void _updateStory();
  virtual int prepare();
  virtual std::string mainLoop();
  virtual void _controlGUI();
  virtual void _controlKEYBOARD();
  // Nothing happens when the story has no page n.
  virtual void setStoryPart(int n);
  // A story that is not listed leaves the screen without pages.
  virtual void setStory(const std::string& id);
  virtual TStoryPartPtr getStoryPart(int n);
  virtual TStoryDataPtr getStoryData(const std::string& id);
  virtual void goSkip();
  virtual void goNext();
  virtual void goPrev();
};
