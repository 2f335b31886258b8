#pragma once
// The player's team was knocked out: the campaign is over. It behaves as the group-phase loss,
// with its own files.
#include <string>

#include "screens/TLoseGame.h"

class TPucharowaLose : public TLoseGame {
 public:
  // Read from the text file and not shown.
  std::string txtMiejsce;

  TPucharowaLose();

 protected:
  void _readTexts(const TTxtFilePtr& texts) override;
};
