// The editor's set-up, its modal loop and the keys and buttons read after each frame.
#include "editor/TEditor.h"

#include "datafile/Messages.h"
#include "frame/TMouse.h"
#include "frame/globals.h"
#include "game/CardMath.h"
#include "game/TLevel.h"
#include "gui/TGui.h"
#include "platform/Files.h"
#include "platform/Input.h"

namespace {

// The grid that positions snap to while it is on.
constexpr int kGrid = 11;

}  // namespace

// The handle, its buttons and the deck mark are centred because the hit tests take half the
// picture's size off their position; the panel keeps its own handle.
void TEditor::setup() {
  guiImg[0] = loadImageChecked("gfx/gui/editor/move_point.png", pf::IMG_DEFAULT);
  guiImg[1] = loadImageChecked("gfx/gui/editor/move_point_minus.png", pf::IMG_DEFAULT);
  guiImg[2] = loadImageChecked("gfx/gui/editor/move_point_plus.png", pf::IMG_DEFAULT);
  deckPanel = loadImageChecked("gfx/gui/editor/deck_img.png", pf::IMG_DEFAULT);
  panel = loadImageChecked("gfx/gui/editor/panel.png", pf::IMG_DEFAULT);
  for (const auto& image : guiImg) pf::midHandle(image);
  pf::midHandle(deckPanel);
  Gui = loadGui("gfx/gui/editor/editor.gui");
  _infoFont = pf::loadImageFont("gfx/fonts/terminal.ttf", 11, pf::FONT_SMOOTH);
}

// Clears dFade left at 1 by the exit button, which could otherwise end the next visit at once. The
// previous layout is dropped for a new one.
int TEditor::prepare() {
  alpha = dAlpha = 1;
  fade = 1;
  dFade = 0;
  newLevel();
  state.clear();
  wynik.clear();
  return 0;
}

std::string TEditor::mainLoop() {
  prepare();
  runModalLoop([this] { return !_controlKeys() || (fade == 1 && dFade == 1); });
  return "MAIN-MENU";
}

// The order matters. The wheel is read once, and a reserve card under the mouse uses it up before
// _updateOver sees it. The deck, reserve and curve handle come before _updateCardPut, which places
// nothing while GuiOver reports one of them. _updateEdited then lays out the line before the hover
// test.
void TEditor::update() {
  updateSystem();
  _updateGui();
  _wheel = pf::mouseZSpeed();
  _updateDeck();
  _updateRezerwa();
  _updateEditGui();
  _updateCardPut();
  _updateEdited();
  _updateOver();
  _updateAlpha();
  _updateFade();
}

bool TEditor::_controlKeys() {
  // Every key is asked each frame, so a hit never waits to act in a later frame.
  const auto hit = [](int vk) { return pf::keyHit(vk) > 0; };
  const auto clicked = [this](const char* id) { return Gui && Gui->clickedItem(id) > 0; };
  if (mouse && mouse->leftPressed && plusOver) card_plus();
  if (mouse && mouse->leftPressed && minusOver) card_minus();
  if (hit(pf::VK_LEFT)) prevBack();
  if (hit(pf::VK_RIGHT)) nextBack();
  if (mouse && mouse->rightPressed) removeCard();
  if (hit('G')) toGrid = toGrid ? 0 : 1;
  // The single | asks the key even when the button was clicked; || would leave that hit unread.
  if (clicked("new") | hit('N')) newLevel();
  if (clicked("load") | hit('L')) loadLvl();
  if (clicked("save") | hit('S')) saveLevel();
  if (clicked("exit")) {
    dFade = 1;
    wynik = "MAIN-MENU";
  }
  if (hit(pf::VK_ESCAPE)) return false;
  // The key is asked before the hover test, so a press over a card is used up without adding a
  // player.
  if (hit(pf::VK_SPACE) && !over) addRezerwa();
  if (hit('K')) addKlodka();
  if (hit('M')) addKlucz();
  if (hit(pf::VK_ADD)) spotPlus();
  if (hit(pf::VK_SUBTRACT)) spotMinus();
  for (int id = 1; id <= 4; ++id)
    if (hit('0' + id) && level) level->setBackground(id);
  if (hit('T')) testLevel();
  return true;
}

// With the grid on, a position falls back to a multiple of kGrid: 37 / 11 is cut to 3, giving 33.
float TEditor::cardPositionX(float x) {
  return toGrid ? static_cast<float>(wholePart(x / kGrid) * kGrid) : x;
}

float TEditor::cardPositionY(float y) {
  return toGrid ? static_cast<float>(wholePart(y / kGrid) * kGrid) : y;
}

int TEditor::_previewX() { return wholePart(cardPositionX(mouse ? static_cast<float>(mouse->x) : 0)); }

int TEditor::_previewY() { return wholePart(cardPositionY(mouse ? static_cast<float>(mouse->y) : 0)); }

// Held states count besides the hover flags, since a quick drag can take the mouse off the thing
// it is moving.
int TEditor::GuiOver() {
  if (pointHolded || pointOver || plusOver || minusOver) return 1;
  if (Gui && !Gui->_over.empty()) return 1;
  if (deckOver || deckHolded) return 1;
  if (rezerwaOver || rezerwaHolded) return 1;
  return 0;
}

std::string TEditor::levelsFolder() { return pf::currentDir() + "/data/levels/"; }

void TEditor::saveLevelState(const std::string&) {}
