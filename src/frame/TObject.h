#pragma once

// Root of the game's object types.
class TObject {
 public:
  virtual ~TObject() = default;
};
