// "profile.dat" and "questlevel.lvl": round trips at every stage of a campaign, a campaign that
// goes on the same with and without a reload or a switch to another player, the keys of the file,
// cards that are leaving play, broken files, and saves that fail.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>

#include "CampaignTestSupport.h"
#include "datafile/TDaxFile.h"
#include "frame/Paths.h"
#include "game/CardMath.h"
#include "game/TCardStates.h"
#include "tournament/TProfileManager.h"

namespace {

class ProfileFile : public CampaignTest {
 protected:
  void SetUp() override {
    CampaignTest::SetUp();
    // A new game object for each test keeps the combo, pass and sequence card of one test out of
    // the next one's save.
    mainGame = std::make_shared<TMainGame>();
  }

  // Saves the profile and reads it back; the saved one stays as it was.
  TProfilePtr roundTrip(const TProfilePtr& p) {
    // EXPECT is used because an ASSERT cannot leave a function that returns a value.
    EXPECT_EQ(p->save(), 1);
    return reload(p);
  }

  // The current match's scores, set for every level, until the match is over.
  std::vector<std::string> finishMatch(int wynik1, int wynik2) {
    // Returns the location named after each level. "MAIN-GAME" means another level of the same
    // match follows, so the last element is the one that ended the match. The current profile must
    // already have a match. Profile and match are fetched again on every pass, and the scores are
    // set before setNextLevel() so that it sees them.
    std::vector<std::string> out;
    do {
      const TProfilePtr p = currentProfile();
      p->mecz->wynik1 = wynik1;
      p->mecz->wynik2 = wynik2;
      out.push_back(p->setNextLevel());
    } while (out.back() == "MAIN-GAME");
    return out;
  }

  // Two collected cards in the fan.
  void collectTwo(TProfile& p) {
    // The profile needs a running level first, as the cards are tied to it.
    // getSpecCardFlyPosition() enters the card in specCards and fills scDim with its place in the
    // fan. Copying scDim into dim lands the card at once, without the flight from 900,700.
    for (int id : {9, 24}) {
      auto card = std::make_shared<TCard>();
      card->cd = getCardData(id);
      card->revers = cardBackImage(0);
      card->spec = 1;
      card->dim = createSimpleDim(900, 700);
      card->level = p.questLevel;
      ASSERT_TRUE(p.getSpecCardFlyPosition(card));
      card->dim = card->scDim;
    }
  }

  std::string profileText() const { return pf::readTextFile(profile->url); }

  // Saves the profile on a disk that takes files of up to `bytes`; the save's result (-1 when the
  // limit could not be set).
  int saveOnFilesOfAtMost(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    if (getrlimit(RLIMIT_FSIZE, &old) != 0) return -1;
    rlimit small = old;
    small.rlim_cur = bytes;
    if (setrlimit(RLIMIT_FSIZE, &small) != 0) return -1;
    const int saved = profile->save();
    setrlimit(RLIMIT_FSIZE, &old);
    return saved;
  }
};

TEST_F(ProfileFile, EveryStageOfACampaignReadsBackFieldByField) {
  struct Stage {
    const char* name;
    std::function<void()> reach;
  } stages[] = {
      {"a new profile", [&] { profile->team = nullptr; }},
      {"after the draw",
       [&] {
         // The first stage cleared the team, so one has to be chosen again before the groups are
         // drawn.
         profile->team = getTeam(1);  // the team choice
         profile->QUEST_startNew();
       }},
      {"before the first level",
       [&] {
         profile->setNextLevel();
         collectTwo(*profile);
       }},
      {"mid-level",
       [&] {
         profile->questLevel->cards.erase(profile->questLevel->cards.begin());
         // A half is exact in binary, so a position that lost its fraction in the file would show
         // up as a plain difference.
         profile->questLevel->cards.front()->dim->x = 333.5f;
         profile->questLevel->deck.pop_back();
         profile->mecz->punkty = 120;
         profile->mecz->wynik1 = 1;
         profile->mecz->allScore = 777;
         profile->CUndo = 0;
         profile->CRetry = 3;
       }},
      {"between matches", [&] { finishMatch(2, 1); }},
      {"second level of match 2", [&] { profile->setNextLevel(); }},
      {"after the group", [&] {
         // Match 2 is already under way from the stage before. The first call ends it and the
         // second plays match 3, the last of the group.
         finishMatch(1, 1);
         finishMatch(0, 0);
       }},
      {"after the campaign end screen", [&] { profile->questLevel = nullptr; }},
  };
  // The stages build on one another and must stay in this order. roundTrip() leaves the saved
  // profile as it was, so the next stage continues from it and not from the copy.
  for (const Stage& stage : stages) {
    SCOPED_TRACE(stage.name);
    stage.reach();
    const TProfilePtr back = roundTrip(profile);
    EXPECT_EQ(describe(*back), describe(*profile));
  }
  // Three finished matches close the group phase, which moves faza from 0 to 1.
  EXPECT_EQ(profile->worldCup->faza, 1);
}

TEST_F(ProfileFile, TheCardGameRunningStateTravelsWithTheProfile) {
  mainGame->seqCombo = 4;
  mainGame->dPass = 1.3f;
  mainGame->sequenceCard = getCardData(17);
  ASSERT_EQ(profile->save(), 1);
  mainGame->seqCombo = 1;
  // pass was given no value before the save, so the 1.3 it holds after the reload has to come from
  // the stored dPass.
  mainGame->dPass = mainGame->pass = 0;
  mainGame->sequenceCard = nullptr;
  reload(profile);
  EXPECT_EQ(mainGame->seqCombo, 4);
  EXPECT_FLOAT_EQ(mainGame->dPass, 1.3f);
  EXPECT_FLOAT_EQ(mainGame->pass, 1.3f);
  EXPECT_EQ(mainGame->sequenceCard, getCardData(17));
  // No sequence card stored leaves the game's own.
  mainGame->sequenceCard = nullptr;
  ASSERT_EQ(profile->save(), 1);
  mainGame->sequenceCard = getCardData(5);
  reload(profile);
  EXPECT_EQ(mainGame->sequenceCard, getCardData(5));
}

TEST_F(ProfileFile, ACampaignGoesOnTheSameWithAndWithoutAReload) {
  struct Stop {
    const char* name;
    std::function<void()> reach;
  } stops[] = {
      {"before the first level", [&] { profile->setNextLevel(); }},
      {"mid-level",
       [&] {
         profile->setNextLevel();
         profile->questLevel->cards.pop_back();
         profile->mecz->wynik1 = 2;
       }},
      {"between matches", [&] { finishMatch(3, 0); }},
  };
  profile->QUEST_startNew();
  for (const Stop& stop : stops) {
    SCOPED_TRACE(stop.name);
    stop.reach();
    ASSERT_EQ(profile->save(), 1);
    auto goOn = [&] {
      // Both runs start from the same seed, so whatever is drawn at random during play comes out
      // alike and a difference can be blamed on the reload.
      pf::seedRandom(99);
      std::vector<std::string> locations;
      for (auto [a, b] : {std::pair{1, 1}, {0, 2}, {4, 0}}) {
        // A group has three matches. From the first two stops all three score pairs are used; from
        // "between matches" two matches remain, so the loop ends before {4, 0}.
        if (currentProfile()->worldCup->faza != 0) break;
        for (const auto& l : finishMatch(a, b)) locations.push_back(l);
      }
      return std::make_pair(locations, describe(*currentProfile()));
    };
    const TProfilePtr original = profile;
    // This moves the profile in memory past the stop while the file still holds the state saved
    // there. The comparison relies on play itself not writing that file.
    const auto straight = goOn();
    const TProfilePtr reloaded = reload(original);
    // goOn() works on currentProfile(), so without this call the second run would continue the
    // profile that has already been played.
    play(reloaded);
    const auto resumed = goOn();
    EXPECT_EQ(resumed.first, straight.first);
    EXPECT_EQ(resumed.second, straight.second);
    // The next stop starts from the saved state again.
    profile = reload(original);
    play(profile);
  }
}

// Both players' tournaments hold the same 32 teams, which live once for the whole run.
TEST_F(ProfileFile, SwitchingPlayersInOneRunLeavesEachCampaignAsItWasSaved) {
  myDocsFolder = dataFolder() + "/Pitchdeal";
  Paths::getPaths();
  profileManager = std::make_shared<TProfileManager>();
  TProfileManager& manager = *profileManager;
  const auto entryOf = [](const TProfile& p) {
    auto entry = std::make_shared<TProfileData>();
    entry->name = p.name;
    entry->url = p.url;
    return entry;
  };
  const TProfilePtr bob = newProfile("Bob");
  ASSERT_EQ(bob->save(), 1);
  manager.profiles = {entryOf(*profile), entryOf(*bob)};
  manager.profile = profile;
  manager.loaded = 1;
  // The profiles screen's OK on a row; the location loop saves the current profile afterwards.
  const auto switchTo = [&](size_t row) {
    manager._profilesList = manager.profiles;
    manager.clicked = manager.profiles[row];
    manager.goOK();
    manager.save();
    return currentProfile();
  };
  const auto noTeamMissing = [](const TProfile& p) {
    if (!p.team || !p.worldCup) return false;
    for (const auto& g : p.worldCup->grupa)
      for (const auto& t : g->team)
        if (!t || getTeam(t->id) != t) return false;
    return true;
  };

  // Ann is into her second match, her tables filled in.
  profile->QUEST_startNew();
  finishMatch(2, 1);
  profile->setNextLevel();
  ASSERT_EQ(profile->save(), 1);
  const std::string ann = describe(*profile);
  pf::seedRandom(99);
  std::vector<std::string> annGoesOn = finishMatch(0, 0);

  // Bob, whose team plays in Ann's tournament, draws a campaign of his own and plays a match.
  profile = reload(profile);
  manager.profile = profile;
  const TProfilePtr asBob = switchTo(1);
  ASSERT_EQ(asBob->name, "Bob");
  asBob->team = getTeam(2);  // as the team choice leaves it
  asBob->QUEST_startNew();
  ASSERT_TRUE(asBob->worldCup);
  finishMatch(0, 3);
  manager.save();
  const std::string bobSaved = describe(*asBob);

  // Back to Ann: the same campaign, every team found, and it goes on as it would have.
  const TProfilePtr annAgain = switchTo(0);
  ASSERT_EQ(annAgain->name, "Ann");
  EXPECT_EQ(describe(*annAgain), ann);
  EXPECT_TRUE(noTeamMissing(*annAgain));
  pf::seedRandom(99);
  EXPECT_EQ(finishMatch(0, 0), annGoesOn);
  // And Bob's is as he left it; the editor's test teams are still there.
  const TProfilePtr bobAgain = switchTo(1);
  EXPECT_EQ(describe(*bobAgain), bobSaved);
  EXPECT_TRUE(noTeamMissing(*bobAgain));
  EXPECT_TRUE(getTeam(1) && getTeam(2));
}

TEST_F(ProfileFile, KeysAreWrittenWhereTheFileFormatHasThem) {
  profile->QUEST_startNew();
  profile->setNextLevel();
  collectTwo(*profile);
  ASSERT_EQ(profile->save(), 1);
  TDaxFile file;
  file.Load(profile->url);
  TWorldCup& cup = *profile->worldCup;
  // getProfileGroupI() counts from 0 and the file counts from 1. The same shift holds for teams
  // and matches: mecz2 in the file is mecze[1] in memory.
  const int g = cup.getProfileGroupI() + 1;
  const std::string group = "Profile::worldCup::grupy::grupa" + std::to_string(g) + "::";
  EXPECT_EQ(file.getFloat("Profile::levelID", 0, 0), 1);
  // In profile.dat this is just a flag that a level is running; the level itself is in its own
  // file, checked further down.
  EXPECT_EQ(file.getFloat("Profile::questLevel", 0, 0), 1);
  EXPECT_EQ(file.getFloat("profile::worldCup", 0, 0), 1);
  EXPECT_EQ(file.getFloat("Profile::team", 0, 0), 1);
  EXPECT_EQ(file.getFloat("Profile::meczID", 0, 0), 1);
  EXPECT_EQ(file.getFloat("Profile::worldCup::faza", 0, 0), 0);
  EXPECT_EQ(file.getFloat("Profile::worldCup::grupy::grupaGracza", 0, 0), g);
  EXPECT_EQ(file.getString(group + "nazwa", 0), cup.grupaGracza->nazwa);
  EXPECT_EQ(file.getFloat(group + "team1::id", 0, 0), 1);
  EXPECT_EQ(file.getFloat(group + "mecz6::id", 0, 0), 3);
  EXPECT_EQ(file.getFloat(group + "mecz6::sideB", 0, 0), cup.grupaGracza->team[3]->id);
  EXPECT_EQ(file.getFloat(group + "mecz2::wynik", 1, 0), cup.grupaGracza->mecze[1]->wynik2);
  // getFloat() returns its last argument, here 0, when a key is absent. A score of 0 would
  // therefore pass without being written, and the text check rules that out.
  EXPECT_FALSE(file.getString(group + "mecz2::wynik", 1).empty());
  EXPECT_EQ(file.getFloat(group + "mecz2::fake", 0, 0), 1);
  EXPECT_EQ(file.getFloat("Profile::wildCards::i", 0, 0), 2);
  EXPECT_EQ(file.getFloat("Profile::wildCards::c2::id", 0, 0), profile->specCards[1]->cd->id);
  EXPECT_EQ(file.getFloat("Profile::wildCards::c2::pos", 1, 0), profile->specCards[1]->dim->y);
  EXPECT_FALSE(file.getGroup({"profile", "worldCup", "cup", "x"}));  // the rounds only in the knockout phase
  EXPECT_EQ(pf::fileType(questLevelPath(*profile)), 1);
  EXPECT_EQ(loadLevel(questLevelPath(*profile))->cards.size(), 6u);

  // Setting the phase by hand makes save() write the knockout rounds without playing the group to
  // its end.
  profile->worldCup->faza = 1;
  ASSERT_EQ(profile->save(), 1);
  file.Load(profile->url);
  EXPECT_EQ(file.getFloat("Profile::worldCup::cup::lvls", 0, 0), 4);
  EXPECT_EQ(file.getFloat("Profile::worldCup::cup::level4::id", 0, 0), 4);
  EXPECT_EQ(file.getFloat("Profile::worldCup::cup::level1::mecz8::id", 0, 0), 4);
  EXPECT_EQ(file.getFloat("Profile::worldCup::cup::level3::mecz2::id", 0, 0), 5);
  // A match whose teams are not known yet keeps its id only.
  EXPECT_TRUE(file.getString("Profile::worldCup::cup::level3::mecz2::fake", 0).empty());
}

TEST_F(ProfileFile, AProfileWithoutATournamentWritesItsKeysAsZero) {
  profile->CReshuffle = 2;
  ASSERT_EQ(profile->save(), 1);
  TDaxFile file;
  file.Load(profile->url);
  EXPECT_EQ(file.getString("profile::name", 0), "Ann");
  // The CReshuffle counter is stored under the key "shuffle", so the field name cannot be used to
  // find it in the file.
  EXPECT_EQ(file.getFloat("Profile::shuffle", 0, 0), 2);
  for (const char* key : {"profile::worldCup", "Profile::team", "Profile::meczID", "Profile::questLevel", "Profile::wildCards::i"}) {
    SCOPED_TRACE(key);
    // The text must be present, because a missing key would also read as 0 through the default on
    // the next line.
    EXPECT_FALSE(file.getString(key, 0).empty());
    EXPECT_EQ(file.getFloat(key, 0, 0), 0);
  }
  // Without a running level no level file is made.
  EXPECT_EQ(pf::fileType(folderOf("Ann") + "/questlevel.lvl"), 0);
}

TEST_F(ProfileFile, CardsLeavingPlayAreNotSavedAndCardsOnTheirWayAreSavedWhereTheyLand) {
  profile->QUEST_startNew();
  profile->setNextLevel();
  collectTwo(*profile);
  TLevel& level = *profile->questLevel;
  ASSERT_EQ(level.cards.size(), 6u);
  // A pair on its way to the pile, a collected card being used up, another still flying in.
  level.cards[0]->state = std::string(cardstate::ERASE);
  level.cards[1]->state = std::string(cardstate::ERASE_2);
  profile->specCards[0]->state = std::string(cardstate::ERASE_SPEC);
  TCard& flying = *profile->specCards[1];
  flying.state = std::string(cardstate::FLY_TO_SPEC_CARDS);
  // The target is cut to whole numbers so the reread position can be compared exactly. It differs
  // from dim at 500,400, which shows which of the two was stored.
  flying.endDim = createSimpleDim(wholePart(flying.scDim->x), wholePart(flying.scDim->y));
  flying.dim = createSimpleDim(500, 400);
  flying.rot = 120;
  const TProfilePtr back = roundTrip(profile);
  ASSERT_TRUE(back->questLevel);
  // Both erase states count as gone: six cards less two leave four. Likewise the collected card
  // being used up is dropped, so the flying one moves from place 1 to place 0.
  EXPECT_EQ(back->questLevel->cards.size(), 4u);
  ASSERT_EQ(back->specCards.size(), 1u);
  EXPECT_EQ(back->specCards[0]->cd->id, flying.cd->id);
  EXPECT_EQ(back->specCards[0]->dim->x, flying.endDim->x);
  EXPECT_EQ(back->specCards[0]->dim->y, flying.endDim->y);
  // The turn of 120 belongs to the flight. The card comes back as if it had landed: upright, face
  // up and still marked as collected.
  EXPECT_EQ(back->specCards[0]->rot, 0);
  EXPECT_EQ(back->specCards[0]->side, 1);
  EXPECT_EQ(back->specCards[0]->spec, 1);
}

TEST_F(ProfileFile, TheLevelInProgressKeepsItsPowerUpMarksAndCardBack) {
  profile->QUEST_startNew();
  profile->setNextLevel();
  TLevel& level = *profile->questLevel;
  level.reversN = 1;
  for (size_t i = 0; i < level.cards.size(); ++i) level.cards[i]->bonusC = static_cast<int>(i % 5);
  const TProfilePtr back = roundTrip(profile);
  ASSERT_TRUE(back->questLevel);
  EXPECT_EQ(back->questLevel->reversN, 1);
  ASSERT_EQ(back->questLevel->cards.size(), level.cards.size());
  for (size_t i = 0; i < level.cards.size(); ++i) {
    EXPECT_EQ(back->questLevel->cards[i]->bonusC, static_cast<int>(i % 5)) << i;
    EXPECT_EQ(back->questLevel->cards[i]->revers, cardBackImage(1)) << i;
  }
}

TEST_F(ProfileFile, AMissingProfileFileReadsAsAnEmptyProfileWithItsEntrysName) {
  // Nothing has been saved in this test yet, so there is no file to read. The name and url come
  // from the profile's list entry.
  const TProfilePtr back = reload(profile);
  EXPECT_EQ(back->name, "Ann");
  EXPECT_EQ(back->url, profile->url);
  EXPECT_EQ(back->CReshuffle + back->CRestore + back->CUndo + back->CRetry, 0);
  EXPECT_FALSE(back->worldCup || back->questLevel || back->team || back->mecz);
  EXPECT_TRUE(back->specCards.empty());
  EXPECT_TRUE(sawTrace("Nie znaleziono pliku"));
  // No entry at all: no file, and nothing is ever saved for it.
  const TProfilePtr none = loadProfile(nullptr);
  EXPECT_TRUE(none->url.empty());
  EXPECT_EQ(none->save(), 0);
  EXPECT_TRUE(sawTrace("has no file to be saved to"));
}

TEST_F(ProfileFile, BrokenFilesNeitherCrashNorTouchTheProfileList) {
  profile->QUEST_startNew();
  profile->setNextLevel();
  collectTwo(*profile);
  ASSERT_EQ(profile->save(), 1);
  const std::string good = profileText();
  const std::string goodLevel = pf::readBytes(questLevelPath(*profile));
  const std::string list = dataFolder() + "/Pitchdeal/Profiles/profiles.dat";
  ASSERT_TRUE(pf::writeTextFile(list, "Profiles {\n\ti = 1\n\tActProfile = \"65-78-78-\"\n}\n"));
  const std::string listBefore = pf::readBytes(list);
  // The file with the first entry `key` after the anchors (in turn) given another value.
  auto replace = [&](std::initializer_list<const char*> anchors, const std::string& key, const std::string& value) {
    size_t at = 0;
    for (const char* anchor : anchors) at = good.find(anchor, at);
    at = good.find("\t" + key + " = ", at);
    EXPECT_NE(at, std::string::npos) << key;
    const size_t end = good.find('\n', at);
    return good.substr(0, at) + "\t" + key + " = " + value + good.substr(end);
  };
  enum Expect { kEmpty, kNoTournament, kLevelRestarted, kNoLevel, kOneWildCardLess, kWhole };
  struct Case {
    const char* what;
    std::string profileDat;
    std::string levelFile;  // "" keeps the good one, "-" deletes it
    Expect expect;
  } cases[] = {
      {"profile.dat cut in half", good.substr(0, good.size() / 2), "", kEmpty},
      {"profile.dat of random bytes", std::string("\x01{{\xff=\"}}}}", 10), "", kEmpty},
      {"profile.dat empty", "", "", kEmpty},
      {"questlevel.lvl cut short", good, goodLevel.substr(0, goodLevel.size() / 3), kLevelRestarted},
      {"questlevel.lvl not a level", good, "hello = 1\n", kLevelRestarted},
      {"questlevel.lvl missing", good, "-", kNoLevel},
      {"the player's group 0", replace({}, "grupaGracza", "0"), "", kNoTournament},
      {"the player's group 9", replace({}, "grupaGracza", "9"), "", kNoTournament},
      {"an unknown team in a group", replace({"grupa5 {", "team3 {"}, "id", "4000"), "", kNoTournament},
      {"an unknown player's team", replace({}, "team", "77"), "", kNoTournament},
      {"an unknown collected face", replace({"wildCards {", "c1 {"}, "id", "9999"), "", kOneWildCardLess},
      {"a huge number of collected cards", replace({"wildCards {"}, "i", "2000000000"), "", kWhole},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both files are written anew for every case. Otherwise the damage of one case, or the save at
    // the end of the loop, would reach the next.
    ASSERT_TRUE(pf::writeBytes(profile->url, c.profileDat));
    if (c.levelFile == "-") {
      pf::deleteFile(questLevelPath(*profile));
    } else {
      ASSERT_TRUE(pf::writeBytes(questLevelPath(*profile), c.levelFile.empty() ? goodLevel : c.levelFile));
    }
    const TProfilePtr back = reload(profile);
    EXPECT_EQ(back->name, "Ann");
    switch (c.expect) {
      case kEmpty:
        EXPECT_FALSE(back->worldCup || back->questLevel);
        EXPECT_EQ(back->CRetry, 0);
        break;
      case kNoTournament:
        EXPECT_FALSE(back->worldCup);
        EXPECT_FALSE(back->questLevel);  // a level without its match cannot be played
        EXPECT_FALSE(back->mecz);
        break;
      case kLevelRestarted:
        // A level file that exists but cannot be read makes the level start over from its original
        // layout, while a missing file, the next case, leaves no level at all.
        ASSERT_TRUE(back->questLevel);
        EXPECT_EQ(back->questLevel->cards.size(), 6u);  // the layout from its level file
        EXPECT_TRUE(back->worldCup && back->mecz);
        // Collected cards hold a weak link to their level, so they have to be tied to the
        // restarted level and not to the one that failed to load.
        for (const auto& card : back->specCards) EXPECT_EQ(card->level.lock(), back->questLevel);
        break;
      case kNoLevel:
        EXPECT_FALSE(back->questLevel);
        EXPECT_TRUE(back->worldCup);
        break;
      case kOneWildCardLess:
        // Only c1 has the unknown face. It is skipped and c2 is still read, which leaves one of
        // two.
        EXPECT_EQ(back->specCards.size(), 1u);
        break;
      // Reading must come to an end although the file claims two billion cards. The name check
      // above and the save below are all this case asks for.
      case kWhole:
        break;
    }
    // A reread profile can always be saved and read once more.
    EXPECT_EQ(back->save(), 1);
    reload(back);
  }
  EXPECT_EQ(pf::readBytes(list), listBefore);
}

TEST_F(ProfileFile, AFailedSaveShowsAnErrorAndKeepsTheOldFiles) {
  profile->QUEST_startNew();
  profile->setNextLevel();
  ASSERT_EQ(profile->save(), 1);
  const std::string before = profileText();
  const std::string levelBefore = pf::readBytes(questLevelPath(*profile));
  profile->CRetry = 7;
  profile->questLevel->cards.pop_back();
  // A disk that takes no more than a few bytes per file.
  EXPECT_EQ(saveOnFilesOfAtMost(64), 0);
  EXPECT_TRUE(sawMessageBox("questlevel.lvl"));
  EXPECT_EQ(profileText(), before);
  EXPECT_EQ(pf::readBytes(questLevelPath(*profile)), levelBefore);
  // Play goes on, and the next save catches up.
  EXPECT_EQ(profile->save(), 1);
  EXPECT_EQ(reload(profile)->CRetry, 7);
}

TEST_F(ProfileFile, TheLevelInProgressAndTheProfileAlwaysComeFromOneSave) {
  profile->QUEST_startNew();
  profile->setNextLevel();
  ASSERT_EQ(profile->save(), 1);
  const std::string firstLevel = pf::readBytes(questLevelPath(*profile));
  const std::string staged = questLevelPath(*profile) + ".new";

  // The level file is written, "profile.dat" is not (room for the level but not for the profile):
  // a resume sees the old level with the old profile.
  profile->CRetry = 7;
  profile->questLevel->cards.pop_back();
  ASSERT_LT(firstLevel.size(), 4096u);
  ASSERT_GT(profileText().size(), 4096u);
  EXPECT_EQ(saveOnFilesOfAtMost(4096), 0);
  EXPECT_TRUE(sawMessageBox(profile->url));
  EXPECT_EQ(pf::readBytes(questLevelPath(*profile)), firstLevel);
  TProfilePtr back = reload(profile);
  ASSERT_TRUE(back->questLevel);
  EXPECT_EQ(back->questLevel->cards.size(), 6u);
  EXPECT_EQ(back->CRetry, 1);

  // The game stops after "profile.dat" is saved, before the level takes its place: the next load
  // finds it and puts it there.
  ASSERT_EQ(profile->save(), 1);
  const std::string secondLevel = pf::readBytes(questLevelPath(*profile));
  ASSERT_TRUE(pf::writeBytes(staged, secondLevel));
  ASSERT_TRUE(pf::writeBytes(questLevelPath(*profile), firstLevel));
  back = reload(profile);
  ASSERT_TRUE(back->questLevel);
  EXPECT_EQ(back->questLevel->cards.size(), 5u);
  EXPECT_EQ(back->CRetry, 7);
  EXPECT_EQ(pf::fileType(staged), 0);
  EXPECT_EQ(pf::readBytes(questLevelPath(*profile)), secondLevel);

  // The game stops after the level is staged, before "profile.dat" is saved: the staged level is
  // not this profile's.
  ASSERT_TRUE(pf::writeBytes(staged, firstLevel));
  back = reload(profile);
  ASSERT_TRUE(back->questLevel);
  EXPECT_EQ(back->questLevel->cards.size(), 5u);

  // A level in place from another save is dealt again from its level file.
  ASSERT_TRUE(pf::deleteFile(staged));
  ASSERT_TRUE(pf::writeBytes(questLevelPath(*profile), firstLevel));
  back = reload(profile);
  ASSERT_TRUE(back->questLevel);
  EXPECT_EQ(back->questLevel->cards.size(), 6u);
  EXPECT_TRUE(sawTrace("is not the level saved with the profile"));

  // A profile saved before the two were marked reads the level in place as it always did.
  TDaxFile file;
  file.Load(profile->url);
  ASSERT_FALSE(file.getString("Profile::questLevelMark", 0).empty());
  const std::string text = profileText();
  const size_t at = text.find("\tquestLevelMark = ");
  ASSERT_NE(at, std::string::npos);
  ASSERT_TRUE(pf::writeTextFile(profile->url, text.substr(0, at) + text.substr(text.find('\n', at) + 1)));
  ASSERT_TRUE(pf::writeBytes(questLevelPath(*profile), secondLevel));
  back = reload(profile);
  ASSERT_TRUE(back->questLevel);
  EXPECT_EQ(back->questLevel->cards.size(), 5u);
}

TEST_F(ProfileFile, AProfileFolderThatHasGoneIsMadeAgain) {
  ASSERT_TRUE(pf::deleteDirTree(folderOf("Ann")));
  // save() has to create the folder before it writes, or it would return 0 here.
  EXPECT_EQ(profile->save(), 1);
  EXPECT_EQ(reload(profile)->name, "Ann");
}

}  // namespace
