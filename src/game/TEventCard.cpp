/*
 * Reads the outcomes of a roulette from a data file and joins each with the title and description
 * lines it points to in a separate text file.
 */
#include "game/TEventCard.h"

#include "datafile/Messages.h"
#include "datafile/TDaxFile.h"
#include "datafile/TTxtFile.h"
#include "game/CardMath.h"

TEventCardList loadEventCards(const std::string& dataPath, const std::string& txtPath) {
  TDaxFilePtr file = loadDaxFile(dataPath);
  TTxtFilePtr texts = loadTxtFile(txtPath);
  TEventCardList cards;
  const int count = wholePart(file->getFloat("events::i", 0, 0));
  // Keys count from 1, so a count of 3 reads ev1, ev2 and ev3, and 0 gives an empty list.
  for (int i = 1; i <= count; ++i) {
    const std::string key = "events::ev" + std::to_string(i) + "::";
    auto card = std::make_shared<TEventCard>();
    card->id = wholePart(file->getFloat(key + "id", 0, 0));
    card->img = loadImageChecked(file->getString(key + "img", 0), pf::IMG_DEFAULT);
    pf::midHandle(card->img);
    card->name = getTxtLine(texts, wholePart(file->getFloat(key + "name", 0, 0)));
    card->opis = getTxtLine(texts, wholePart(file->getFloat(key + "opis", 0, 0)));
    cards.push_back(card);
  }
  return cards;
}
