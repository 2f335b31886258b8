// Loading the card-game screen's pictures, fonts, widgets and texts, once during loading.
#include "datafile/Messages.h"
#include "datafile/TTxtFile.h"
#include "game/TMainGame.h"
#include "gui/TGui.h"
#include "platform/BitmapFont.h"
#include "platform/Font.h"

namespace {

// The handle is moved to the middle, so these pictures are placed by their centre and not by a
// corner.
pf::ImagePtr centred(const std::string& path) {
  pf::ImagePtr img = loadImageChecked(path, pf::IMG_DEFAULT);
  pf::midHandle(img);
  return img;
}

pf::ImagePtr handled(const std::string& path, float hx, float hy) {
  pf::ImagePtr img = loadImageChecked(path, pf::IMG_DEFAULT);
  pf::setImageHandle(img, hx, hy);
  return img;
}

// A missing font is reported, and the null pointer is still what the caller gets if showError
// returns.
pf::FontPtr imageFont(const std::string& path, int size) {
  pf::FontPtr font = pf::loadImageFont(path, size, pf::FONT_SMOOTH);
  if (!font) showError("Nie moge znalezc czcionki : " + path);
  return font;
}

// Null has to be ruled out before align is set, as the alignment is stored in the font object
// itself.
pf::BitmapFontPtr bitmapFont(const std::string& folder, const std::string& file, int align) {
  pf::BitmapFontPtr font = pf::BitmapFont::load(folder, file);
  if (!font) {
    showError("Nie moge znalezc czcionki : " + folder + file);
    return nullptr;
  }
  font->align = align;
  return font;
}

}  // namespace

// The four steps fill separate fields and none reads what another loaded. All of them must be done
// before play, as the pass limit and the pair targets are set among the pictures.
void TMainGame::setup() {
  _setupGUI();
  _setupGFX();
  _setupFonts();
  _setupTxt();
}

void TMainGame::_setupGUI() { Gui = loadGui("gfx/gui/mainGame/game.gui"); }

void TMainGame::_setupGFX() {
  cardFrameImage = centred("gfx/gui/mainGame/ramka.png");
  panelGorny = loadImageChecked("gfx/gui/mainGame/panel_gorny.png", pf::IMG_DEFAULT);
  panelDolny = loadImageChecked("gfx/gui/mainGame/panel.png", pf::IMG_DEFAULT);
  panelCzasu = loadImageChecked("gfx/gui/mainGame/panel_czasu.png", pf::IMG_DEFAULT);
  imgRestore[0] = centred("gfx/cards/restore_card.png");
  imgRestore[1] = centred("gfx/cards/restore_end.png");
  driveImg = loadImageChecked("gfx/gui/mainGame/driveGFX.png", pf::IMG_DEFAULT);
  kickAnim = pf::loadAnimImage("gfx/gui/mainGame/kick-anim.png", 62, 93, 0, 10);
  if (!kickAnim) showError("Nie moge wczytac : gfx/gui/mainGame/kick-anim.png");
  // The handle lies 5 pixels above the lower edge of a cell 93 high, so the animation is placed by
  // a point near its bottom.
  pf::setImageHandle(kickAnim, 23, 88);
  flag = handled("gfx/gui/mainGame/flag.png", 27, 23);
  mask = loadImageChecked("gfx/gui/mainGame/maska.png", pf::IMG_DEFAULT);
  // Both holders share one handle, so changing from one to the other does not shift the picture.
  // The second differs in file only.
  holderImg[0] = handled("gfx/gui/mainGame/deck-holder.png", 140, 57);
  holderImg[1] = handled("gfx/gui/mainGame/deck-holder-green.png", 140, 57);
  singleHolder[0] = centred("gfx/gui/mainGame/deck-1.png");
  singleHolder[1] = centred("gfx/gui/mainGame/deck-2.png");
  panelWynikow = centred("gfx/gui/mainGame/panel_Wynikow.png");
  pilka = centred("gfx/gui/mainGame/pilka.png");
  // clickCard sends the card picked first to the first point and the clicked one to the second, 80
  // pixels to its right.
  eraseDim[0] = createSimpleDim(485, 755);
  eraseDim[1] = createSimpleDim(565, 755);
  driveDim = createDim(528, 744, 161, 83);
  // The limit for giveSequencePass and addPass. As getPassTxt adds one for display, a full pass of
  // 2.0 reads as three.
  maxPass = 2.0f;
}

// The first three fonts come from one file but are loaded separately: align belongs to the font
// object, and scoreFont needs 1 where cardFont and deckFont need 0.
void TMainGame::_setupFonts() {
  scoreFont = bitmapFont("gfx/fonts/", "whitesmall_22.fnt", 1);
  cardFont = bitmapFont("gfx/fonts/", "whitesmall_22.fnt", 0);
  deckFont = bitmapFont("gfx/fonts/", "whitesmall_22.fnt", 0);
  scorePanelFont = imageFont("gfx/fonts/terminal.ttf", 12);
  timeFont = imageFont("gfx/fonts/terminal.ttf", 16);
  ballFont = imageFont("gfx/fonts/bluehigh.ttf", 20);
  passFont = imageFont("gfx/fonts/bluehigh.ttf", 16);
  pairsFont = imageFont("gfx/fonts/bluehigh.ttf", 20);
  infoFont = imageFont("gfx/fonts/bluehigh.ttf", 26);
  scoreInfoFont = imageFont("gfx/fonts/font.ttf", 36);
  capFont = imageFont("gfx/fonts/blueHigh.ttf", 48);
}

// Texts are taken by fixed line numbers, 1 to 12. A line inserted or moved in the text file would
// shift every text after it, so new ones belong at the end.
void TMainGame::_setupTxt() {
  TTxtFilePtr txt = loadTxtFile("txt/mainGame.txt");
  txtPass = getTxtLine(txt, 1);
  txtScore = getTxtLine(txt, 2);
  txtSeqCard = getTxtLine(txt, 3);
  // Shown by getSequenceCardTxt while there is no card to continue from.
  txtNone = getTxtLine(txt, 4);
  txtCardsLeft = getTxtLine(txt, 5);
  txtTime = getTxtLine(txt, 6);
  txtPaires = getTxtLine(txt, 7);
  txtPointsMatch = getTxtLine(txt, 8);
  txtColorMatch = getTxtLine(txt, 9);
  txtPerfectMatch = getTxtLine(txt, 10);
  txtCzyRetry = getTxtLine(txt, 11);
  txtWinInfo = getTxtLine(txt, 12);
}
