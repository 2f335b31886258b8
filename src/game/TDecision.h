#pragma once
// The no-moves dialog over the card game: it says that no pair can be made and offers to end the
// level, to reshuffle (with the reshuffles left) or to retry (with the retries left). It fades in,
// waits for one of its buttons and fades out; there is no key to leave it.
#include <memory>
#include <string>
#include <vector>

#include "frame/TEkran.h"
#include "game/TCardData.h"
#include "platform/Font.h"
#include "platform/Gfx.h"

class TCardPair;

class TDecision : public TEkran {
 public:
  pf::ImagePtr panel;
  std::string txtInfo, txtShuffle1, txtShuffle2, txtRetry1, txtRetry2;
  pf::FontPtr font;

  void setup() override;
  void update() override;
  void draw() override;

  // "END", "SHUFFLE" or "RETRY".
  virtual std::string mainLoop();
  virtual int prepare();
  virtual void _drawBack();
  virtual void _drawDebug();
  virtual void goEnd();
  virtual void goShuffle();
  virtual void goRETRY();
  // 1 when no two cards in play, deck and collection included, share a rank: a reshuffle could
  // bring no pair.
  virtual int shuffleBezSensu();
  virtual std::vector<std::shared_ptr<TCardPair>> getPairesList(TCardDataList faces);
  // The face and the first other entry of its rank, both taken out of the list; none without one.
  virtual std::shared_ptr<TCardPair> getPaire(TCardDataList& faces, const TCardDataPtr& face);

 private:
  void _answer(const std::string& choice);
};
using TDecisionPtr = std::shared_ptr<TDecision>;
