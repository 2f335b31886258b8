#pragma once
// The family of full-screen panels that tell the player how the campaign goes on (match end,
// knockout phase reached, out in the group, knocked out, cup won). They share one entrance: a
// fade from black, a panel that spins and grows in, then a title, a text and the "ok" button
// fading in; Esc, Enter or "ok" in any stage runs the same stages backwards and returns the
// screen's result. They differ in their files, texts, extras and result.
#include <string>

#include "datafile/TTxtFile.h"
#include "frame/TEkran.h"
#include "platform/Font.h"
#include "platform/Gfx.h"

// The files of one screen of the family and the location its loop returns.
struct TResultPanelFiles {
  std::string texts;
  std::string gui;
  std::string back;
  std::string panel;
  std::string result;
};

class TResultPanel : public TEkran {
 public:
  pf::ImagePtr img;
  pf::ImagePtr panel;  // handle at its centre
  // 1 while coming in or shown; 0 once the player has asked to leave.
  int in = 1;
  pf::FontPtr font;
  float per = 0;  // the panel's progress, 0 gone to 1 shown
  float dPer = 0;

  void setup() override;
  void draw() override;
  void _updatePer() override;
  void update() override;

  virtual void _drawBack();
  virtual void _drawPanel();
  virtual void _drawInfo() = 0;
  virtual void _updateEfekt();
  virtual int prepare();
  virtual std::string mainLoop();

  const TResultPanelFiles& files() const { return _files; }

 protected:
  explicit TResultPanel(TResultPanelFiles files) : _files(std::move(files)) {}

  // What each screen adds to the shared steps.
  virtual void _readTexts(const TTxtFilePtr& texts) = 0;
  virtual void _setupMore() {}
  virtual void _prepareMore() {}
  // Drawn between the background and the panel.
  virtual void _drawExtras() {}
  // Updated after the stages, before the widgets.
  virtual void _updateExtras() {}

  // The title centred at y 240 and the text wrapped into the column below it.
  void _drawTexts(const std::string& title, const std::string& body);
  // The lost-match music.
  static void _playLostMusic();
  // The campaign is over: the profile holds no level in progress any more.
  static void _endCampaign();

 private:
  TResultPanelFiles _files;
};
