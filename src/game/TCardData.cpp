/*
 * Loads the card faces from two data files into shared lists and looks them up by id or by rank
 * and suit. The images of a file are read first, in entry order; each face then picks its picture
 * by a number that counts from 1. Bad entries are traced and leave a face without a picture
 * instead of stopping the load. Lookups return null when nothing matches, which is also the result
 * before loading.
 */
#include "game/TCardData.h"

#include <cstdlib>
#include <sstream>

#include "datafile/TDaxFile.h"
#include "frame/globals.h"
#include "game/CardMath.h"
#include "platform/Trace.h"
#include "platform/Utf8.h"

TCardDataList& cardsDataList = keptForever<TCardDataList>();
TCardDataList& specialCardsDataList = keptForever<TCardDataList>();
TCardDataList& unusedCardsDataList = keptForever<TCardDataList>();
TCardDataList& specCardsDataList = keptForever<TCardDataList>();

std::array<pf::ImagePtr, 3>& cardBackImages = keptForever<std::array<pf::ImagePtr, 3>>();
std::array<pf::ImagePtr, 5>& powerUpCardImages = keptForever<std::array<pf::ImagePtr, 5>>();
pf::ImagePtr& cardMaskImage = keptForever<pf::ImagePtr>();
pf::ImagePtr& cardFrameImage = keptForever<pf::ImagePtr>();

namespace {

// For pictures that are drawn turned and scaled; the mask is loaded without these flags.
constexpr int kSmooth = pf::IMG_FILTERED | pf::IMG_MIPMAPPED;

pf::ImagePtr centred(pf::ImagePtr image) {
  // A card's position is its centre, so its images need their handle there. A failed load passes
  // through as null.
  if (image) pf::midHandle(image);
  return image;
}

// The decimal number a text begins with ("7" and "7x" give 7, "x" gives 0).
int wholeNumber(const std::string& text) {
  // strtoll gives 0 for text without a number and clamps one that is too large, where std::stoi
  // would throw.
  return wholePart(static_cast<double>(std::strtoll(text.c_str(), nullptr, 10)));
}

std::vector<std::string> blankSeparated(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> parts;
  for (std::string part; in >> part;) parts.push_back(part);
  return parts;
}

// Image entries 1 to N of a face file; a strip needs all three numbers, the cell size and count
// above 0. alwaysStrip: every entry is a strip (the collectible faces).
std::vector<pf::ImagePtr> readImages(TDaxFile& file, const std::string& fileName, bool alwaysStrip) {
  std::vector<pf::ImagePtr> images;
  const int count = wholePart(file.getFloat("cards::imgs", 0, 0));
  for (int i = 1; i <= count; ++i) {
    // Entry 3 is read from "cards::img3": value 0 is the path, value 1 the strip text.
    const std::string key = "cards::img" + std::to_string(i);
    const std::string path = file.getString(key, 0);
    const std::string cells = file.getString(key, 1);
    const auto parts = blankSeparated(cells);
    int numbers[3] = {0, 0, 0};
    // Missing parts stay 0. "70 100 13" means cells 70 wide and 100 high, 13 of them; "70 100"
    // leaves the count at 0 and is reported as unusable.
    for (size_t k = 0; k < 3 && k < parts.size(); ++k) numbers[k] = wholeNumber(parts[k]);
    pf::ImagePtr image;
    // Without alwaysStrip, an empty strip text or a first number of 0 means one whole picture.
    if (alwaysStrip || numbers[0] > 0) {
      if (numbers[0] > 0 && numbers[1] > 0 && numbers[2] > 0) {
        image = pf::loadAnimImage(path, numbers[0], numbers[1], 0, numbers[2], kSmooth);
      } else {
        pf::trace(fileName + ": image " + std::to_string(i) + " has no usable strip \"" + cells + "\"");
      }
    } else {
      image = pf::loadImage(path, kSmooth);
    }
    // A failed image is stored as null to keep its slot; skipping it would shift the numbers by
    // which faces name the later images.
    images.push_back(centred(image));
  }
  return images;
}

// Faces 1 to M; a face whose image entry or cell does not exist keeps no picture.
template <class Sink>
void readFaces(TDaxFile& file, const std::string& fileName, const std::vector<pf::ImagePtr>& images, Sink sink) {
  const int count = wholePart(file.getFloat("cards::i", 0, 0));
  for (int k = 1; k <= count; ++k) {
    // Face 2 has its fields under "cards::c2::", such as "cards::c2::id".
    const std::string key = "cards::c" + std::to_string(k) + "::";
    auto face = std::make_shared<TCardData>();
    face->id = wholePart(file.getFloat(key + "id", 0, 0));
    const int imageNumber = wholePart(file.getFloat(key + "img", 0, 0));
    face->frame = wholePart(file.getFloat(key + "frame", 0, 0));
    face->nazwa = file.getString(key + "nazwa", 0);
    face->kolor = wholePart(file.getFloat(key + "kolor", 0, 0));
    // The rank value is derived from the rank text and not read from the file: "Q" gives 12, "7"
    // gives 7.
    face->seqN = rankValue(face->nazwa);
    const std::string which = fileName + ": face " + std::to_string(k) + " (id " + std::to_string(face->id) + ")";
    // The order of these tests matters: the number is checked before it indexes images, and the
    // image is checked for null before its cells are counted.
    if (imageNumber < 1 || imageNumber > static_cast<int>(images.size())) {
      pf::trace(which + " names image " + std::to_string(imageNumber) + ", which does not exist");
    } else if (const auto& image = images[imageNumber - 1]; !image) {
      pf::trace(which + " has no picture: image " + std::to_string(imageNumber) + " did not load");
    } else if (face->frame < 0 || face->frame >= image->frames()) {
      pf::trace(which + " names cell " + std::to_string(face->frame) + " of an image with " +
                std::to_string(image->frames()));
    } else {
      face->img = image;
    }
    // A face without a picture is still delivered, so it can be found by id; its img stays null.
    sink(face);
  }
}

TCardDataPtr findFace(const TCardDataList& list, int id) {
  // With duplicate ids the first face in file order wins.
  for (const auto& face : list)
    if (face && face->id == id) return face;
  return nullptr;
}

}  // namespace

pf::ImagePtr cardBackImage(int n) {
  if (n < 0 || n >= static_cast<int>(cardBackImages.size())) return nullptr;
  return cardBackImages[static_cast<size_t>(n)];
}

int rankValue(const std::string& nazwa) {
  // Letters must be upper case here: "q" falls through to wholeNumber and gives 0.
  if (nazwa == "A") return 14;
  if (nazwa == "K") return 13;
  if (nazwa == "Q") return 12;
  if (nazwa == "J") return 11;
  return wholeNumber(nazwa);
}

void loadCardsData() {
  auto file = loadDaxFile("data/cards.dat");
  for (int i = 0; i < 3; ++i)
    cardBackImages[static_cast<size_t>(i)] =
        centred(pf::loadImage("gfx/cards/card-revers-" + std::to_string(i + 1) + ".png", kSmooth));
  cardMaskImage = centred(pf::loadImage("gfx/cards/mask.png", pf::IMG_DEFAULT));
  const char* overlays[] = {"gfx/cards/shuffle-card.png", "gfx/cards/retry-card.png", "gfx/cards/undo-card.png",
                            "gfx/cards/restore-card.png"};
  // Shifted by one so that a card's bonusC, 1 to 4, is the index itself.
  for (size_t i = 0; i < 4; ++i) powerUpCardImages[i + 1] = centred(pf::loadImage(overlays[i], kSmooth));

  cardsDataList = TCardDataList();
  const auto images = readImages(*file, "data/cards.dat", false);
  // One file fills two lists: ids up to 100 are plain faces, higher ones special. The faces keep
  // the images alive after the local vector is gone.
  readFaces(*file, "data/cards.dat", images, [](const TCardDataPtr& face) {
    (face->id <= kMaxPlainCardId ? cardsDataList : specialCardsDataList).push_back(face);
  });
}

void loadSpecCardsData() {
  auto file = loadDaxFile("data/specCards.dat");
  specCardsDataList = TCardDataList();
  // Here an entry without usable strip numbers is an error, not a whole picture.
  const auto images = readImages(*file, "data/specCards.dat", true);
  readFaces(*file, "data/specCards.dat", images, [](const TCardDataPtr& face) { specCardsDataList.push_back(face); });
}

void loadPowerUpData() {}

TCardDataPtr getCardData(int id) {
  if (auto face = findFace(cardsDataList, id)) return face;
  return findFace(specialCardsDataList, id);
}

// Searched apart from the other lists, so a collectible face may share its id with a plain one.
TCardDataPtr getSpecCardData(int id) { return findFace(specCardsDataList, id); }

TCardDataList getPlainCardsData() {
  TCardDataList plain;
  for (const auto& face : cardsDataList)
    if (face && face->id < kMaxPlainCardId) plain.push_back(face);
  return plain;
}

TCardDataPtr getCardDataByFace(const std::string& nazwa, int kolor) {
  // Both rank texts are compared in upper case, so "q" finds "Q"; the suit must match exactly.
  const std::string wanted = pf::upperCase(nazwa);
  for (const auto& face : cardsDataList)
    if (face && face->kolor == kolor && pf::upperCase(face->nazwa) == wanted) return face;
  return nullptr;
}
