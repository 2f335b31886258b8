#pragma once
// Two cards, or two faces, that make a pair: the hint shows the cards, the no-moves dialog looks
// for faces.
#include <memory>

#include "frame/TObject.h"
#include "game/CardList.h"
#include "game/TCardData.h"

class TCardPair : public TObject {
 public:
  TCardPtr card1, card2;
  TCardDataPtr cardData1, cardData2;
};
using TCardPairPtr = std::shared_ptr<TCardPair>;
using TCardPairList = std::vector<TCardPairPtr>;
