#include "screens/TStory.h"

#include <algorithm>

#include "datafile/TDaxFile.h"
#include "datafile/TextHelpers.h"
#include "frame/Easing.h"
#include "frame/InputFlush.h"
#include "frame/TDeltaTime.h"
#include "frame/globals.h"
#include "game/Particles.h"
#include "gui/GuiLookup.h"
#include "gui/TGui.h"
#include "platform/Input.h"
#include "platform/Utf8.h"

void TStoryPart::update() {
  // Steps of 0.05 take 20 updates when frameDelta is 1; the minimum keeps a long frame from
  // passing dAlpha.
  if (alpha < dAlpha) alpha = std::min(alpha + 0.05f * frameDelta, dAlpha);
}

void TStoryPart::draw() {
  if (!img) return;
  pf::resetDrawState();
  pf::setAlpha(alpha);
  pf::drawImage(img, 26, 21);
}

void TStory::setup() {
  storysList.clear();
  const TDaxFilePtr list = loadDaxFile("data/story.dat");
  const int n = static_cast<int>(list->getFloat("storys::i", 0, 0));
  // Entries in the data file are numbered from 1, as are the pages in loadStory.
  for (int i = 1; i <= n; ++i) {
    const std::string key = "storys::story" + std::to_string(i);
    auto data = std::make_shared<TStoryData>();
    data->id = list->getString(key + "::id", 0);
    data->url = list->getString(key + "::url", 0);
    storysList.push_back(data);
  }
  Gui = loadGui("gfx/gui/story/story.gui");
  reportMissingWidgets(Gui, {{"textAkt", "TEXT"},
                             {"textLast", "TEXT"},
                             {"next", "BUTTON"},
                             {"prev", "BUTTON"},
                             {"ok", "BUTTON"},
                             {"skip", "BUTTON"}});
}

// Pages stay in file order but carry their own id. Paging looks for id + 1 and id - 1, while the
// buttons judge the first and last page by position, so the ids must rise by one from 1 in file
// order for the two to agree.
std::vector<TStoryPartPtr> TStory::loadStory(const std::string& path) {
  std::vector<TStoryPartPtr> pages;
  const TDaxFilePtr file = loadDaxFile(path);
  const TTxtFilePtr texts = loadTxtFile(file->getString("story::txtFile", 0));
  maxStory = 0;
  const int n = static_cast<int>(file->getFloat("story::i", 0, 0));
  for (int i = 1; i <= n; ++i) {
    const std::string key = "story::story" + std::to_string(i);
    auto page = std::make_shared<TStoryPart>();
    page->id = static_cast<int>(file->getFloat(key + "::id", 0, 0));
    // The page holds a line number into the shared text file, not the text itself.
    page->txt = getTxtLine(texts, static_cast<int>(file->getFloat(key + "::txt", 0, 0)));
    page->img = loadImageChecked(file->getString(key + "::gfx", 0), pf::IMG_DEFAULT);
    maxStory = std::max(maxStory, page->id);
    pages.push_back(page);
  }
  return pages;
}

TStoryDataPtr TStory::getStoryData(const std::string& id) {
  for (const auto& data : storysList)
    if (pf::equalsNoCase(data->id, id)) return data;
  return nullptr;
}

TStoryPartPtr TStory::getStoryPart(int n) {
  for (const auto& page : storys)
    if (page->id == n) return page;
  return nullptr;
}

void TStory::setStory(const std::string& id) {
  // Opening a story may come before mainLoop has had a chance to set the screen up.
  if (!Gui) setup();
  // A new story starts with no page behind its first one.
  aktStory = lastStory = nullptr;
  const TStoryDataPtr data = getStoryData(id);
  storys = data ? loadStory(data->url) : std::vector<TStoryPartPtr>();
  // With an unlisted story there is no page 1, so aktStory stays null.
  setStoryPart(1);
}

void TStory::setStoryPart(int n) {
  const TStoryPartPtr page = getStoryPart(n);
  // Leaving before any change means that paging past either end keeps the current page and its
  // fade.
  if (!page) return;
  lastStory = aktStory;
  aktStory = page;
  // A page seen before still has the alpha it reached then, so it is set back to fade in again.
  aktStory->alpha = 0;
}

int TStory::prepare() {
  _exit = 0;
  wynik = "GET-Next-QUEST-LEVEL";
  fade = dFade = 0;
  return 0;
}

void TStory::_updateStory() {
  if (aktStory) aktStory->update();
}

void TStory::_updateGui() {
  if (!Gui) return;
  Gui->update();
  if (auto text = std::dynamic_pointer_cast<TText>(Gui->getItem("textAkt"))) {
    // Value and target are set alike, so the text follows the page's alpha. At a page alpha of
    // 0.25 the new text has 0.25 and the old one 0.75.
    text->_alpha = text->_dAlpha = aktStory ? aktStory->alpha : 0;
    text->_txt = aktStory ? aktStory->txt : "";
  }
  if (auto text = std::dynamic_pointer_cast<TText>(Gui->getItem("textLast"))) {
    text->_alpha = text->_dAlpha = lastStory && aktStory ? 1 - aktStory->alpha : 0;
    text->_txt = lastStory ? lastStory->txt : "";
  }
  // Without pages only "ok" is left.
  const bool last = !aktStory || aktStory == storys.back();
  const bool first = !aktStory || aktStory == storys.front();
  setWidgetState(Gui, "next", !last, !last);
  setWidgetState(Gui, "skip", !last, !last);
  setWidgetState(Gui, "ok", last, last);
  setWidgetState(Gui, "prev", !first, !first);
}

void TStory::update() {
  updateSystem();
  _updateGui();
  _updateStory();
  updateAllEmitters();
  updateAllParticles();
  _updateFade();
}

void TStory::_drawStory() {
  // The old picture goes first, so the new one covers it as its alpha rises.
  if (lastStory) lastStory->draw();
  if (aktStory) aktStory->draw();
}

void TStory::draw() {
  _drawStory();
  pf::resetDrawState();
  _drawGui();
  drawAllParticles();
  _drawFade();
  _drawMouse();
}

// Setting both values meets the loop's end condition at once, so the story closes without a fade.
void TStory::goSkip() { fade = dFade = 1; }

void TStory::goNext() {
  if (aktStory) setStoryPart(aktStory->id + 1);
}

void TStory::goPrev() {
  if (aktStory) setStoryPart(aktStory->id - 1);
}

void TStory::_controlGUI() {
  if (clickedIn(Gui, "next")) goNext();
  if (clickedIn(Gui, "prev")) goPrev();
  if (clickedIn(Gui, "skip") || clickedIn(Gui, "OK")) goSkip();
}

void TStory::_controlKEYBOARD() {
  // Both keys are read before the test, so Escape does not keep Enter from being asked.
  const bool escape = pf::keyHit(pf::VK_ESCAPE) > 0;
  const bool enter = pf::keyHit(pf::VK_RETURN) > 0;
  if (escape || enter) goSkip();
}

std::string TStory::mainLoop() {
  // Nothing sets it up while loading: the first opening does.
  if (!Gui) setup();
  prepare();
  runModalLoop([this] {
    _controlGUI();
    _controlKEYBOARD();
    return fade == 1 && dFade == 1;
  });
  flushInput();
  return wynik;
}
