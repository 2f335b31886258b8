/*
 * Reads ids and picture paths from a data file into one list and leaves the pictures unloaded
 * until check() is called on an entry. Lookup goes by the id from the file, not by the place in
 * the list.
 */
#include "game/TBackground.h"

#include "datafile/TDaxFile.h"
#include "frame/globals.h"
#include "game/CardMath.h"
#include "platform/Shell.h"

std::vector<TBackgroundPtr>& backgroundsList = keptForever<std::vector<TBackgroundPtr>>();

void TBackground::loadMe() {
  img = pf::loadImage(url, pf::IMG_DEFAULT);
  // The flag follows the latest attempt, so a direct call of loadMe() tries again even after a
  // failure.
  _failed = !img;
  if (!img) pf::messageBox("Backgroud file '" + url + "' not found!");
}

void TBackground::check() {
  if (!img && !_failed) loadMe();
}

void loadBackgrounds() {
  auto file = loadDaxFile("data/backgrounds.dat");
  // Starting from a new list keeps a second call from adding every entry twice.
  backgroundsList = std::vector<TBackgroundPtr>();
  const int count = wholePart(file->getFloat("backgrounds::i", 0, 0));
  for (int k = 1; k <= count; ++k) {
    const std::string key = "backGrounds::bg" + std::to_string(k) + "::";
    auto background = std::make_shared<TBackground>();
    background->id = wholePart(file->getFloat(key + "id", 0, 0));
    background->url = file->getString(key + "url", 0);
    backgroundsList.push_back(background);
  }
}

TBackgroundPtr getBackground(int id) {
  for (const auto& background : backgroundsList)
    if (background && background->id == id) return background;
  return nullptr;
}
