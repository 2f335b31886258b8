#pragma once
// The player's team did not get through its group: the campaign is over.
#include <string>

#include "screens/TResultPanel.h"

class TLoseGame : public TResultPanel {
 public:
  std::string txtGratulacje;
  std::string txtInfo;

  TLoseGame();
  void _drawInfo() override;

 protected:
  explicit TLoseGame(TResultPanelFiles files) : TResultPanel(std::move(files)) {}
  void _readTexts(const TTxtFilePtr& texts) override;
  void _prepareMore() override;
};
