// A new layout, and level files saved and loaded through the desktop's file dialogs (or, where
// there is none, a file name typed into the text entry).
#include "editor/TEditor.h"
#include "frame/InputFlush.h"
#include "frame/TMouse.h"
#include "frame/globals.h"
#include "game/TLevel.h"
#include "gui/GuiLookup.h"
#include "platform/Files.h"
#include "platform/Utf8.h"
#include "screens/TEnterText.h"
#include "screens/TPopUp.h"

void TEditor::_dropEditing() {
  edited = over = overCard = nullptr;
  rezerwaOver = rezerwaHolded = nullptr;
  point = {};
  holded = pointHolded = pointOver = plusOver = minusOver = 0;
  deckOver = deckHolded = 0;
}

void TEditor::newLevel() {
  level = createEmptyLevel();
  // Where the shipped levels keep their deck: lower, the bottom panel would hide it in play.
  level->deckX = 790;
  level->deckY = 585;
  level->countSpots();
  level->addDeck(getPlainCardsData());
  _dropEditing();
}

void TEditor::saveLevel() {
  const std::string path = pf::saveFileDialog("Save level file", levelsFolder(), "",
                                              [this](const pf::FileDialogRequest& r) { return askFileName(r); });
  // A file that cannot be written is reported by the writer, and the old file stays.
  if (!path.empty() && level) level->save(path);
  flushInput();
}

void TEditor::loadLvl() {
  const std::string path = pf::openFileDialog("Open level file", levelsFolder(), "",
                                              [this](const pf::FileDialogRequest& r) { return askFileName(r); });
  if (!path.empty()) {
    level = loadLevel(path);
    fileUrl = path;
    _dropEditing();
    // The file keeps no face-up state: cards lie face up or down as the layout covers them.
    checkCards();
  }
  flushInput();
}

std::string TEditor::askFileName(const pf::FileDialogRequest& request) {
  if (!enterTextScreen) return {};
  for (;;) {
    const std::string typed = pf::trimText(enterTextScreen->mainloop(this, request.title, "", 0));
    if (typed == "//" || typed.empty()) return {};
    // A name typed without the extension still names a level file.
    std::string name = typed;
    const std::string ext = ".lvl";
    if (name.size() < ext.size() || !pf::equalsNoCase(name.substr(name.size() - ext.size()), ext)) name += ext;
    const std::string path = pf::fileInFolder(request.folder, name);
    if (path.empty()) {
      showMessage("Type the name of a file in the levels folder, without \"/\" or \"..\".", this);
      continue;
    }
    const std::string found = pf::resolvePath(path);
    if (request.save) {
      // The folder holds the campaign's own levels: nothing is replaced without asking, as the
      // desktop's dialogs ask too.
      if (pf::fileType(found) == 0) return path;
      if (askYesNo("There is already a level file \"" + pf::stripDir(found) + "\" in the levels folder. Replace it?",
                   this) == 1)
        return found;
      continue;
    }
    if (pf::fileType(found) == 1) return found;
    showMessage("There is no level file \"" + typed + "\" in the levels folder.", this);
  }
}
