#pragma once
// What the event roulette and the opponent-attack roulette share: a panel that drops in and
// bounces, a card that cycles through the outcomes until "stop", the picked card that grows,
// slides left and shows its texts, and "ok", which sends the panel back up.
#include <memory>
#include <string>

#include "frame/TEkran.h"
#include "game/TEventCard.h"
#include "gui/TButton.h"
#include "platform/BitmapFont.h"
#include "platform/Font.h"
#include "platform/Gfx.h"

class TRoulette : public TEkran {
 public:
  // Every outcome of the file, in file order.
  TEventCardList listaEventow;
  // The outcomes of this showing in random order: the ring.
  TEventCardList events;
  pf::FontPtr fontTitle, fontOpis;
  pf::ImagePtr img;
  // Bounce height in pixels (1000 while flying out), the panel's lift and the bounce phase speed.
  float jump = 0, jumpH = 0, lastJump = 0, jSpeed = 0;
  // "BEGIN", "RANDOM", "PICKED", "MOVE" or "END".
  std::string state;
  int showCard = 0;
  // Loaded with the panel; only _drawWrappedText draws with them.
  pf::BitmapFontPtr titleFont, opisFont;
  // Progress of the pick animation and its target.
  float ps = 0, dps = 0;
  TEventCardPtr pickedEvent;
  // The outcome on show in the ring.
  int ind = 0;
  // Alpha of the ring card and of the buttons before the pick.
  float gAlpha = 0;
  // Clock time of the next roulette step and the milliseconds between steps.
  int time = 0;
  int stepTime = 0;
  // Bounce phase (0 at rest, 1 at the top) and its target.
  float jumpPer = 0, dJumpPer = 0;

  void update() override;
  void draw() override;
  virtual void stopEvent();
  virtual void useEvent();
  virtual void goExit();
  virtual void cutJump();
  // Draws the text word-wrapped into the width with a bitmap font; returns the height drawn.
  virtual int _drawWrappedText(const std::string& text, float x, float y, float width,
                               const pf::BitmapFontPtr& font);

  virtual void _prepareStart();
  virtual void _prepareCards();
  virtual void _preparePick();
  virtual void _prepareGui();

  virtual void _updateBack();
  virtual void _updateJump();
  virtual void _updateState();
  virtual void _updateRandom();
  void _updateGui() override;

  virtual void _drawBack();
  virtual void _drawPanel();
  virtual void _drawCards();
  virtual void _drawPicked();

  // Input after each frame is shown.
  virtual void _controlInput();

 protected:
  // Reads the outcomes and texts, then the look both roulettes share.
  void _setupRoulette(const std::string& dataPath, const std::string& txtPath);
  // The ring: the allowed outcomes in a uniformly random order.
  void _fillRing(const TEventCardList& allowed);
  // Runs frames until the panel has flown out, then forgets the keys pressed meanwhile.
  void _runFrames();
  // Milliseconds between the steps of a new showing.
  virtual int _firstStepTime() const = 0;
  // The roulette's window and step sounds; the attack roulette is silent.
  virtual void _playSound(const std::string& name);
  // The screen behind the panel.
  virtual TEkran* _screenBehind();
  // Whether the dark layer over the screen behind is drawn.
  virtual bool _darkensBehind();
  // The button of the widget set with that id; none when the set lacks it.
  TButtonPtr _button(const std::string& id) const;
  // Set while the modal loop runs, so an outcome that opens the same roulette again is refused.
  bool _running = false;
};
