#pragma once
// The floating captions of the card game, their pictures and their factories.
#include <vector>

#include "game/TCaption.h"
#include "game/TImgCaption.h"
#include "game/TTextCaption.h"
#include "platform/Gfx.h"

// The default list, created at start-up and kept for the whole run; the end of a level waits
// until it is empty.
extern TCaptionListPtr& captionsList;
// Under "gfx/effects/": 0-2 neu-1..3, 3-5 win-1..3, 6 goal, 7 opponent-goal, 8 match-begin,
// 9 long-pass, 10 win-4, 11-13 bad-1..3, 14 bad-4. Empty until loaded.
extern std::vector<pf::ImagePtr>& effectImages;
extern std::vector<pf::ImagePtr>& captionDigitImages;
extern pf::ImagePtr& captionPlusImage;
// 0 colour match, 1 perfect match, 2 points, 3 sequence, 4-7 special match.
extern std::vector<pf::ImagePtr>& captionLabelImages;

// Called from the loading steps: the effect pictures, then the score-caption pictures.
void loadEffectImages();
// An effect picture by index; none when it is not loaded.
pf::ImagePtr effectImage(int index);

// Every factory appends to the list given, or to captionsList when it is null.
std::shared_ptr<TTextCaption> createScoreCaption(int imageNumber, int value, float x, float y, int delay,
                                                 const TCaptionListPtr& list = nullptr);
std::shared_ptr<TSpecImgCaption> createSpecImgCaption(const pf::ImagePtr& image, float x, float y, int time,
                                                      const TCaptionListPtr& list = nullptr);
std::shared_ptr<TImgCaption> createImgCaption(const pf::ImagePtr& image, float x, float y, int time,
                                              const TCaptionListPtr& list = nullptr);
// Every caption of the list, in order; null means captionsList.
void updateAllCaptions(const TCaptionListPtr& list = nullptr);
void drawAllCaptions(const TCaptionListPtr& list = nullptr);
