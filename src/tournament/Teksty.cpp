/*
 * Reads one text file into four strings that other code reaches by reference, so setup() must run
 * before the text of any of them is used.
 */
#include "tournament/Teksty.h"

#include "datafile/TTxtFile.h"
#include "frame/globals.h"
#include "platform/Trace.h"

std::string& popupTextName = keptForever<std::string>();
std::string& popupTextSecond = keptForever<std::string>();
std::string& popupTextDelete = keptForever<std::string>();
std::string& popupTextTaken = keptForever<std::string>();

void Teksty::setup() {
  const TTxtFilePtr file = loadTxtFile("txt/popup.txt");
  popupTextName = getTxtLine(file, 1);
  popupTextSecond = getTxtLine(file, 2);
  popupTextDelete = getTxtLine(file, 3);
  popupTextTaken = getTxtLine(file, 4);
  pf::trace("USUNIECIE : " + popupTextDelete);
}
