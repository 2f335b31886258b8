// The profile's counters and its collection of cards with the fan they are shown in.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/TCard.h"
#include "game/TCardData.h"
#include "game/TLevel.h"
#include "platform/Gfx.h"
#include "tournament/TProfile.h"

namespace {

// With no id given the face takes its rank as id. Passing one makes a second face of the same
// rank, as in (9, 35): rank 9, id 35.
TCardDataPtr faceOfRank(int seqN, int id = 0) {
  auto face = std::make_shared<TCardData>();
  face->id = id ? id : seqN;
  face->seqN = seqN;
  return face;
}

// The back is 74 by 98 pixels. 98 is also the distance by which one full lift raises a card in the
// position test below.
TCardPtr cardOfRank(int seqN, int id = 0) {
  auto card = std::make_shared<TCard>();
  card->cd = faceOfRank(seqN, id);
  card->revers = pf::createImage(74, 98);
  return card;
}

// Reads the face of every held card, so it suits only a list without null or faceless cards.
std::vector<int> heldRanks(const TProfile& profile) {
  std::vector<int> out;
  for (const auto& card : profile.specCards) out.push_back(card->cd->seqN);
  return out;
}

TEST(Profile, NewProfileHasOneOfEachPowerUpAndNothingInProgress) {
  TProfile profile;
  EXPECT_EQ(profile.CReshuffle, 1);
  EXPECT_EQ(profile.CRestore, 1);
  EXPECT_EQ(profile.CUndo, 1);
  EXPECT_EQ(profile.CRetry, 1);
  // These are the factors of the cosine and the sine in the fan's arc: 800 across and 200 down.
  EXPECT_EQ(profile.wOdl, 800.0f);
  EXPECT_EQ(profile.hOdl, 200.0f);
  EXPECT_EQ(profile.levelId, 0);
  EXPECT_EQ(profile.meczID, 0);
  EXPECT_EQ(profile.punktyMeczu, 0);
  EXPECT_FALSE(profile.questLevel || profile.freePlayLevel || profile.mecz || profile.meczLM || profile.team ||
               profile.worldCup);
  EXPECT_TRUE(profile.specCards.empty());
  EXPECT_TRUE(profile.name.empty() && profile.url.empty());
  EXPECT_EQ(profile.canResumeQuest(), 0);
  EXPECT_EQ(profile.checkWorldCupData(), 0);
}

TEST(Profile, AQuestLevelCanBeResumed) {
  TProfile profile;
  // An empty level is enough, because the answer follows from whether a quest level is set.
  profile.questLevel = std::make_shared<TLevel>();
  EXPECT_EQ(profile.canResumeQuest(), 1);
  profile.questLevel = nullptr;
  EXPECT_EQ(profile.canResumeQuest(), 0);
}

TEST(Profile, CollectedCardsAreKeptOnePerRankInRankOrder) {
  TProfile profile;
  // Asking for the fly position also puts the card into the collection. The ranks go in as 9, 2,
  // 14, 5, so the order checked next comes from sorting.
  for (int seqN : {9, 2, 14, 5}) ASSERT_TRUE(profile.getSpecCardFlyPosition(cardOfRank(seqN))) << seqN;
  EXPECT_EQ(heldRanks(profile), (std::vector<int>{2, 5, 9, 14}));
  ASSERT_TRUE(profile.getSpecCard(9));
  EXPECT_EQ(profile.getSpecCard(9)->cd->seqN, 9);
  EXPECT_FALSE(profile.getSpecCard(3));
  // Another face of a held rank is the held card.
  const TCardPtr other = cardOfRank(9, 35);
  EXPECT_EQ(profile.haveSpecCard(other), profile.getSpecCard(9));
  EXPECT_FALSE(profile.haveSpecCard(cardOfRank(10)));
  EXPECT_FALSE(profile.haveSpecCard(nullptr));
}

TEST(Profile, ASecondCardOfAHeldRankIsRefusedAndChangesNothing) {
  TProfile profile;
  const TCardPtr first = cardOfRank(7);
  ASSERT_TRUE(profile.getSpecCardFlyPosition(first));
  const float angle = first->dscK;
  const TCardPtr second = cardOfRank(7, 20);
  // An accepted card has its lift set to 1, so a lift still at 0.5 afterwards shows that the
  // refusal came before any change to the card.
  second->specOdl = 0.5f;
  EXPECT_FALSE(profile.getSpecCardFlyPosition(second));
  ASSERT_EQ(profile.specCards.size(), 1u);
  EXPECT_EQ(profile.specCards[0], first);
  EXPECT_EQ(first->dscK, angle);
  EXPECT_EQ(second->specOdl, 0.5f);
  EXPECT_FALSE(second->scDim);
}

TEST(Profile, ACardWithoutARankTheFanCanHoldIsRefused) {
  TProfile profile;
  auto faceless = std::make_shared<TCard>();
  // The null card and the faceless one have no rank to read, so both have to be turned away before
  // the range check. Ranks 0 and 17 are refused, while 16 is still kept by the sorting test below.
  for (const TCardPtr& card : {TCardPtr(), faceless, cardOfRank(0), cardOfRank(17)})
    EXPECT_FALSE(profile.getSpecCardFlyPosition(card));
  EXPECT_TRUE(profile.specCards.empty());
}

TEST(Profile, SortingDropsRepeatedRanksAndRanksOutsideTheFan) {
  TProfile profile;
  const TCardPtr ace = cardOfRank(14), two = cardOfRank(2), twoAgain = cardOfRank(2, 15);
  // Writing the list directly goes round the checks made on collecting, so the sorting itself has
  // to drop the bad entries. Of seven, three remain: the first 2, the ace and the 16.
  profile.specCards = {ace, cardOfRank(0), twoAgain, cardOfRank(16), two, cardOfRank(17), nullptr};
  profile.setWildCardsPosition();
  ASSERT_EQ(heldRanks(profile), (std::vector<int>{2, 14, 16}));
  EXPECT_EQ(profile.specCards[0], twoAgain);  // the first card of a rank stays
  EXPECT_EQ(profile.specCards[1], ace);
  // The ace is second after sorting, so it stands one step along: 220 + 23/13 = about 221.77
  // degrees.
  EXPECT_FLOAT_EQ(ace->dscK, 220.0f + 23.0f / 13.0f);
}

TEST(Profile, FanAnglesRunFrom220DegreesIn23ThirteenthsSteps) {
  TProfile profile;
  struct Case {
    int place;
    float angle;
  };
  // Place 6 is 220 + 6 x 23/13 = about 230.62. Thirteen places make twelve steps, so the last one
  // stops at about 241.23, a step short of 243.
  for (const Case& c : {Case{0, 220.0f}, Case{1, 221.769226f}, Case{6, 230.615387f}, Case{12, 241.230774f}})
    EXPECT_NEAR(profile.getSpecCardRotation(c.place), c.angle, 1e-4) << c.place;
  for (int seqN = 2; seqN <= 14; ++seqN) profile.getSpecCardFlyPosition(cardOfRank(seqN));
  ASSERT_EQ(profile.specCards.size(), 13u);
  for (int i = 0; i < 13; ++i) EXPECT_FLOAT_EQ(profile.specCards[i]->dscK, profile.getSpecCardRotation(i));
}

TEST(Profile, FanPlaceIsOnTheArcBeyondTheBottomRightCorner) {
  TProfile profile;
  const TCardPtr card = cardOfRank(5);
  struct Case {
    float angle, lift;
    int x, y;
  };
  // x = 1410 + cos(a) 800, y = 910 + sin(a) 200 - lift x 98, whole parts.
  for (const Case& c : {Case{220, 0, 797, 781}, Case{220, 1, 797, 683}, Case{241.230774f, 0.2f, 1024, 715},
                        Case{180, 0.5f, 610, 861}}) {
    card->scK = c.angle;
    card->specOdl = c.lift;
    // A rotation and a scale other than the defaults are set first, otherwise the checks at the
    // end of the loop could not tell that the calculation puts them back to 0 and 1.
    pf::setRotation(33);
    pf::setScale(2, 3);
    const TDimPtr at = profile.countSpecCardPos(*card);
    ASSERT_TRUE(at);
    EXPECT_EQ(at->x, c.x) << c.angle << " " << c.lift;
    EXPECT_EQ(at->y, c.y) << c.angle << " " << c.lift;
    EXPECT_EQ(at->w, 0);
    float sx, sy;
    pf::getScale(sx, sy);
    EXPECT_EQ(pf::getRotation(), 0);
    EXPECT_EQ(sx, 1);
    EXPECT_EQ(sy, 1);
  }
}

TEST(Profile, ANewCardStartsLiftedAndFliesToItsPlace) {
  TProfile profile;
  ASSERT_TRUE(profile.getSpecCardFlyPosition(cardOfRank(9)));
  const TCardPtr card = cardOfRank(3);
  const TDimPtr target = profile.getSpecCardFlyPosition(card);
  ASSERT_TRUE(target);
  EXPECT_EQ(target, card->scDim);
  // The 3 sorts before the 9: first place, fully lifted, settling down.
  EXPECT_EQ(profile.specCards[0], card);
  EXPECT_EQ(card->scK, 220.0f);
  EXPECT_EQ(card->specOdl, 1.0f);
  EXPECT_EQ(card->sSpecOdl, 1.0f);
  EXPECT_EQ(card->dSpecOdl, 0.0f);
  // The place returned includes the lift: 910 - 128.6 - 98 gives 683, where the same card at rest
  // would be at 781.
  EXPECT_EQ(target->x, 797);
  EXPECT_EQ(target->y, 683);
  // The 9 was alone at 220 degrees and moves one step on when the 3 goes in before it.
  EXPECT_FLOAT_EQ(profile.specCards[1]->dscK, 220.0f + 23.0f / 13.0f);
}

TEST(Profile, PullingAFanCardStartsFromTheFanWithAFifthOfALift) {
  TProfile profile;
  const TCardPtr card = cardOfRank(4);
  card->specOdl = 0.7f;
  pf::setScale(3, 3);
  // Only the start and the target of the lift are set here. The current lift stays at 0.7 until
  // something else moves it.
  profile.setSpecCardStartData2(*card);
  EXPECT_EQ(card->sSpecOdl, 0.0f);
  EXPECT_EQ(card->dSpecOdl, 0.2f);
  EXPECT_EQ(card->specOdl, 0.7f);
  float sx, sy;
  pf::getScale(sx, sy);
  EXPECT_EQ(sx, 1);
  EXPECT_EQ(sy, 1);
}

TEST(Profile, CurrentProfileIsNoneUntilASourceIsConnected) {
  EXPECT_FALSE(currentProfile());
  // Being static, the profile can be named in a lambda that captures nothing, and it outlives the
  // test body.
  static TProfilePtr held = std::make_shared<TProfile>();
  setCurrentProfileSource([] { return held; });
  EXPECT_EQ(currentProfile(), held);
  setCurrentProfileSource(nullptr);
  EXPECT_FALSE(currentProfile());
}

}  // namespace
