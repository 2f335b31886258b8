#pragma once
// The player's team won the final: the cup, the cards, flaring stadium lights, camera flashes in
// the stands and falling confetti behind the panel. The campaign is over.
#include <array>
#include <string>

#include "screens/TResultPanel.h"

class TWinCup : public TResultPanel {
 public:
  pf::ImagePtr cardsImg;
  pf::ImagePtr cupImg;
  // Left and right stadium light.
  std::array<pf::ImagePtr, 2> light;
  int nextStar = 0;
  int flashInterwal = 400;
  std::array<float, 4> overA{};
  std::array<float, 4> doverA{};
  int nextFlash = 0;
  std::array<float, 2> la{};
  std::array<float, 2> dla{};
  // Clock time (ms) of each light's next flare.
  std::array<int, 2> lightTime{};
  int minLightInterwal = 6000;
  int maxLightInterwal = 9000;
  int cx = 35, cy = 205;
  int cupX = 373, cupy = 0;
  std::string txtGratulacje;
  std::string txtInfo;

  TWinCup();
  void _drawInfo() override;
  virtual void _drawFlashes();
  virtual void _drawCards();
  virtual void _drawLights();
  virtual void _drawCup();
  virtual void _updateLights();
  virtual void _updateFlashes();
  // Does nothing.
  virtual void finish();

 protected:
  void _readTexts(const TTxtFilePtr& texts) override;
  void _setupMore() override;
  void _prepareMore() override;
  void _drawExtras() override;
  void _updateExtras() override;

 private:
  // Developer keys: the arrows move the cards picture.
  void _moveCards();
};
