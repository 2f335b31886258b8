#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "frame/TObject.h"
#include "platform/Gfx.h"

// What a card shows face up: one cell of an image, a rank text, a suit and a rank value.
class TCardData : public TObject {
 public:
  int id = 0;
  pf::ImagePtr img;
  int frame = 0;
  std::string nazwa;
  int kolor = 0;
  int seqN = 0;
};
using TCardDataPtr = std::shared_ptr<TCardData>;
using TCardDataList = std::vector<TCardDataPtr>;

// Face ids with rules of their own; plain faces have ids up to 100.
constexpr int kMaxPlainCardId = 100;
constexpr int kReserveCardId = 101;
constexpr int kEventCardId = 102;
constexpr int kAttackCardId = 103;
constexpr int kLockCardId = 104;
constexpr int kKeyCardId = 105;

inline bool isPlainFace(const TCardDataPtr& face) { return face && face->id <= kMaxPlainCardId; }
// Lock and key have no rule of their own in play: they are picked and paired by rank like plain faces.
inline bool isPairableFace(const TCardDataPtr& face) {
  return isPlainFace(face) || (face && (face->id == kLockCardId || face->id == kKeyCardId));
}

// Kept for the loading order; it has no data and its loading step does nothing.
class TPowerUpData : public TObject {};

// The faces, filled in file order and kept for the whole run.
extern TCardDataList& cardsDataList;         // plain faces of "data/cards.dat"
extern TCardDataList& specialCardsDataList;  // faces from 101 of "data/cards.dat"
extern TCardDataList& unusedCardsDataList;   // created with the others; nothing fills it
extern TCardDataList& specCardsDataList;     // the collectible faces of "data/specCards.dat"

// Images every card shares, each with its handle at its centre.
extern std::array<pf::ImagePtr, 3>& cardBackImages;
extern std::array<pf::ImagePtr, 5>& powerUpCardImages;  // by power-up; element 0 stays empty
extern pf::ImagePtr& cardMaskImage;                     // outline for the cover test
extern pf::ImagePtr& cardFrameImage;                    // drawn over a hovered or picked card

// The card back of a level's back number, nullptr outside 0 to 2.
pf::ImagePtr cardBackImage(int n);

// Rank value of a rank text: "A" 14, "K" 13, "Q" 12, "J" 11, a number its value, anything else 0.
int rankValue(const std::string& nazwa);

void loadCardsData();
void loadSpecCardsData();
void loadPowerUpData();

// Plain faces first, then the special ones; collectible faces are not searched.
TCardDataPtr getCardData(int id);
TCardDataPtr getSpecCardData(int id);
// The plain faces with ids below 100, in list order.
TCardDataList getPlainCardsData();
TCardDataPtr getCardDataByFace(const std::string& nazwa, int kolor);
