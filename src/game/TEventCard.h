#pragma once
// One outcome of a roulette: an event of the event roulette or an outcome of an opponent's
// attack, with the texts and the picture the roulette shows for it.
#include <memory>
#include <string>
#include <vector>

#include "frame/TObject.h"
#include "platform/Gfx.h"

class TEventCard : public TObject {
 public:
  // What the outcome does (the roulette that shows it decides the meaning).
  int id = 0;
  std::string name;
  std::string opis;
  // Handle at its centre.
  pf::ImagePtr img;
};
using TEventCardPtr = std::shared_ptr<TEventCard>;
using TEventCardList = std::vector<TEventCardPtr>;

// The outcomes of a roulette file ("events::i" of them, each under "events::ev<i>" with its id,
// picture and the line numbers of its title and description in the text file), in file order.
TEventCardList loadEventCards(const std::string& dataPath, const std::string& txtPath);
