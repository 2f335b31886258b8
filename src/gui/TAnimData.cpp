/*
 * Keeps the animation names and their frame lists in fixed slots, with names stored in upper case
 * so that lookups ignore case.
 */
#include "gui/TAnimData.h"

#include "datafile/Messages.h"
#include "platform/Utf8.h"

int TAnimData::dodajNazwe(const std::string& name) {
  const std::string upper = pf::upperCase(name);
  for (int i = 0; i < kMaxAnims; ++i) {
    // Names fill the slots from the front, so the first empty slot proves that the name is new.
    if (animName[i].empty()) {
      animName[i] = upper;
      ++anims;
      return i;
    }
    if (animName[i] == upper) return i;
  }
  showError("Nie mozna dodac wiecej niz 10 animacji!");
  return 0;
}

int TAnimData::getAnimByName(const std::string& name) {
  const std::string upper = pf::upperCase(name);
  for (int i = 0; i < kMaxAnims; ++i)
    if (!animName[i].empty() && animName[i] == upper) return i;
  showError("Podanej nazwy animacji nie ma na liscie animacji obiektu! Nazwa :" + name);
  // 0 is also a valid slot, so the result alone does not show the failure.
  return 0;
}

// Gives the highest frame number, not a count: lists 3, 7 and 5 give 7.
int TAnimData::liczbaKlatek() {
  int highest = 0;
  for (int a = 0; a < kMaxAnims; ++a)
    for (int f = 0; f < frames[a]; ++f)
      if (frameN[a][f] > highest) highest = frameN[a][f];
  animFrames = highest;
  return highest;
}

bool TAnimData::addFrame(int anim, int frame) {
  // The index is checked before it is used to read the frame count.
  if (anim < 0 || anim >= kMaxAnims || frames[anim] >= kMaxFrames) return false;
  frameN[anim][frames[anim]] = frame;
  ++frames[anim];
  ++maxFrames[anim];
  return true;
}
