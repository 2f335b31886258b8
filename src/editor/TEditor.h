#pragma once
// The level editor: cards placed one by one or dragged out as lines along a curve, turned,
// marked collectible or as event cards; locks, keys and reserve players; the deck and its spots
// moved; the background chosen; levels saved, loaded and test-played in the card game.
#include <array>
#include <memory>
#include <string>

#include "frame/TEkran.h"
#include "game/TCard.h"
#include "game/TCardData.h"
#include "gui/TDim.h"
#include "platform/FileDialog.h"
#include "platform/Font.h"
#include "platform/Gfx.h"

class TLevel;

class TEditor : public TEkran {
 public:
  // The editor's own result, apart from the one every screen has; "" until the exit button.
  std::string wynik;
  pf::ImagePtr panel;
  // Marks the deck and each spot beside it; handle at its centre.
  pf::ImagePtr deckPanel;
  std::shared_ptr<TLevel> level;
  // The card just placed, or the head of the line being edited.
  TCardPtr edited;
  // The field card under the mouse, or the head of its line.
  TCardPtr over;
  // The field card under the mouse itself.
  TCardPtr overCard;
  int deckOver = 0;
  int deckHolded = 0;
  // Where the deck or reserve card being dragged was grabbed.
  int ax = 0, ay = 0;
  TCardPtr rezerwaOver;
  TCardPtr rezerwaHolded;
  // The level file loaded last.
  std::string fileUrl;
  std::string state;
  // The curve handle, the minus and the plus button, each with its handle at its centre.
  std::array<pf::ImagePtr, 3> guiImg;
  int pointHolded = 0;
  int pointOver = 0, plusOver = 0, minusOver = 0;
  // Rotation in degrees of the next card placed; kept between visits, like the grid.
  float mouseRot = 0;
  int toGrid = 0;
  // The line: 0 start, 1 control point of the curve, 2 end, 3 the curve handle.
  std::array<TDimPtr, 4> point;
  // 1 while a new line is being dragged out.
  int holded = 0;

  virtual float cardPositionX(float x);
  virtual float cardPositionY(float y);
  virtual void _drawBack();
  virtual void _drawMask();
  virtual void _drawLevel();
  virtual void _drawOver();
  virtual void _drawInfo();
  virtual void _drawDeckPanel();
  virtual void _drawGamePanels();
  virtual void _holded_first();
  virtual void _holded_still();
  virtual void _holded_released();
  virtual void _updateDeck();
  virtual void _updateHolded();
  virtual void _updateCardPut();
  virtual void _updateEdited();
  virtual void _updateEditGui();
  virtual void _updateOver();
  virtual void _updateRezerwa();
  // Whether the mouse is busy with something other than placing cards: the curve handle and its
  // buttons, a widget, the deck or a reserve card.
  virtual int GuiOver();
  virtual float countMove(const TDim& a, const TDim& b);
  // Lays the head and its line out along the curve, the head at its start.
  virtual void countCardsLine(const TCardPtr& head, const TDim& start, const TDim& end, float cx, float cy, int n);
  virtual TDimPtr countMiddlePoint(const TDim& start, const TDim& end);
  virtual TDimPtr countMiddlePointShort(const TDim& start, const TDim& end, const TDim& control);
  virtual TDimPtr countBRDim(const TDim& start, const TDim& end, float cx, float cy, double t);
  virtual int prepare();
  // Runs the editor until it is left; "MAIN-MENU".
  virtual std::string mainLoop();
  virtual void testLevel();
  virtual void prevBack();
  virtual void nextBack();
  virtual void spotPlus();
  virtual void spotMinus();
  virtual void removeRezerwa();
  virtual void removeCard();
  virtual void addKlodka();
  virtual void addKlucz();
  virtual void addRezerwa();
  virtual void addCardsLine();
  virtual TCardPtr addCard(int x, int y);
  virtual void card_plus();
  virtual void card_minus();
  virtual void checkCards();
  virtual TCardDataPtr getCardFromDeck();
  virtual void newLevel();
  virtual void saveLevel();
  virtual void loadLvl();
  // The change log of the editor; it keeps nothing.
  virtual void saveLevelState(const std::string& text);

  void setup() override;
  void draw() override;
  void update() override;

  // Where the level files are: "data/levels/" in the folder the game runs in.
  static std::string levelsFolder();
  // The stand-in for the desktop's file dialog: a plain file name typed into the text entry,
  // kept inside the dialog's folder; "" when cancelled.
  std::string askFileName(const pf::FileDialogRequest& request);

 private:
  // Wheel notches of this frame not yet used.
  int _wheel = 0;
  pf::FontPtr _infoFont;

  // Where the next card goes: the mouse, on the grid when it is on, in whole pixels.
  int _previewX();
  int _previewY();
  // A new face-up card of the edited level at a place, turned like the next card, with back 0.
  TCardPtr _newCard(const TCardDataPtr& face, int x, int y);
  // A card taken off the layout gives its face back to the end of the deck (its top).
  void _faceBackToDeck(const TCardPtr& card);
  // Forgets the line, the drags and the hovered cards: they belong to the level that went.
  void _dropEditing();
  // The key and button table checked after each frame; false when the editor is left at once.
  bool _controlKeys();
};
using TEditorPtr = std::shared_ptr<TEditor>;
