#pragma once
// The player's team has come through its group into the knockout phase; confetti falls.
#include <string>

#include "screens/TResultPanel.h"

class TFazaPucharowa : public TResultPanel {
 public:
  std::string txtGratulacje;
  std::string txtInfo;

  TFazaPucharowa();
  void _drawInfo() override;
  // Does nothing.
  virtual void finish();

 protected:
  void _readTexts(const TTxtFilePtr& texts) override;
  void _drawExtras() override;
  void _updateExtras() override;
};
