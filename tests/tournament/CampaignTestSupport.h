#pragma once
// A world-cup campaign on the headless backend: 32 teams of a fixture teams file, seven small
// match templates whose levels are one short layout of three pairs, and a current profile with
// its own folder. The card game is set up only by the tests that play through it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TournamentTestSupport.h"
#include "frame/Control.h"
#include "frame/TDeltaTime.h"
#include "frame/TMouse.h"
#include "frame/globals.h"
#include "game/Captions.h"
#include "game/Particles.h"
#include "game/TBackground.h"
#include "game/TCard.h"
#include "game/TCardData.h"
#include "game/TLevel.h"
#include "game/TMainGame.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Gfx.h"
#include "platform/Headless.h"
#include "scenes/CardGameScene.h"
#include "support/PairClicker.h"
#include "tournament/ProfileFile.h"
#include "tournament/TLevelManager.h"
#include "tournament/TProfile.h"
#include "tournament/TTeam.h"
#include "tournament/TWorldCup.h"

// A teams file of `count` teams with ids 1 to count (or `ids` when given), all with the shipped
// names and one flag; team i has the goal meter goal(i) and no attack cards.
inline std::string teamsFileText(int count, const std::function<int(int)>& goal, int maxGoal = 400, int minGoal = 100,
                                 const std::vector<int>& ids = {}) {
  std::string text = "teams {\n\ttxt = \"txt/teams.txt\"\n";
  if (maxGoal >= 0) text += "\tmaxGoalScore = " + std::to_string(maxGoal) + "\n";
  if (minGoal >= 0) text += "\tminGoalScore = " + std::to_string(minGoal) + "\n";
  text += "\ti = " + std::to_string(count) + "\n";
  for (int i = 1; i <= count; ++i) {
    const int id = ids.empty() ? i : ids[static_cast<size_t>(i - 1)];
    text += "\tteam" + std::to_string(i) + " {\n\t\tflag = \"gfx/flags/argentina\"\n\t\tgoal = " +
            std::to_string(goal(i)) + "\n\t\tid = " + std::to_string(id) + "\n\t\tname = " + std::to_string(2 * i - 1) +
            "\n\t\tbramki = 0, 0\n\t}\n\n";
  }
  return text + "}\n";
}

// Everything a profile file keeps of a profile, one field a line, so that two profiles compare
// field by field. Rounds are listed in the knockout phase only, where the file holds them.
inline std::string describe(const TProfile& p) {
  std::string out;
  auto line = [&out](const std::string& key, const std::string& value) { out += key + " = " + value + "\n"; };
  auto num = [](double v) {
    std::string s = std::to_string(v);
    return s.substr(0, s.find('.') + 3);
  };
  auto teamId = [](const TTeamPtr& t) { return t ? std::to_string(t->id) : std::string("-"); };
  auto match = [&](const std::string& key, const TMeczPtr& m) {
    if (!m) return line(key, "none");
    line(key, "id " + std::to_string(m->id) + " " + teamId(m->sideA) + ":" + teamId(m->sideB) + " " +
                  std::to_string(m->wynik1) + ":" + std::to_string(m->wynik2) + " decided " +
                  std::to_string(m->roztrzygniety) + " fake " + std::to_string(m->fake) + " all " +
                  std::to_string(m->allScore) + " levels " + std::to_string(m->levels.size()) + " '" + m->data +
                  "' '" + m->miasto + "'");
  };
  line("name", p.name);
  line("url", p.url);
  line("levelId", std::to_string(p.levelId));
  line("meczID", std::to_string(p.meczID));
  line("counters", std::to_string(p.CReshuffle) + " " + std::to_string(p.CRestore) + " " + std::to_string(p.CUndo) +
                       " " + std::to_string(p.CRetry));
  line("team", teamId(p.team) + (p.team && getTeam(p.team->id) != p.team ? " (not listed)" : ""));
  // The template of the current match counts in the group phase only.
  if (!p.worldCup || p.worldCup->faza == 0)
    line("meczLM", p.meczLM ? std::to_string(p.meczLM->id) + (p.meczLM == levelManager->getMecz(p.meczLM->id) ? "" : " (copy)") : "none");
  match("mecz", p.mecz);
  line("mecz points", p.mecz ? std::to_string(p.mecz->punkty) : "-");
  for (const auto& c : p.specCards)
    line("wild card", std::to_string(c->cd->id) + " at " + num(c->dim->x) + ", " + num(c->dim->y) + " k " + num(c->scK) +
                          " rot " + num(c->rot));
  if (const TLevelPtr& l = p.questLevel) {
    line("level", "deck " + std::to_string(l->deckX) + ", " + std::to_string(l->deckY) + " cards " +
                      std::to_string(l->cards.size()) + " deck " + std::to_string(l->deck.size()));
    for (const auto& c : l->cards)
      line("  card", std::to_string(c->cd->id) + " at " + num(c->dim->x) + ", " + num(c->dim->y) + " rot " + num(c->rot) +
                         " spec " + std::to_string(c->spec) + " help " + std::to_string(c->helpDeck));
    for (const auto& c : l->listaRezerwowych) line("  reserve", std::to_string(c->cd->id));
    for (const auto& f : l->deck) line("  deck", std::to_string(f->id));
  } else {
    line("level", "none");
  }
  const TWorldCupPtr& cup = p.worldCup;
  if (!cup) return out + "world cup = none\n";
  line("phase", std::to_string(cup->faza) + " round " + std::to_string(cup->poziom) + " group " +
                    std::to_string(cup->getProfileGroupI()));
  for (const auto& g : cup->grupa) {
    line("group", g->nazwa);
    for (const auto& t : g->team)
      line("  team", teamId(t) + " w " + std::to_string(t->zwyciestwa) + " d " + std::to_string(t->remisy) + " l " +
                         std::to_string(t->porazki) + " goals " + std::to_string(t->bramki1) + ":" +
                         std::to_string(t->bramki2) + " pts " + num(t->punkty) + " played " + std::to_string(t->mecze));
    for (const auto& m : g->mecze) match("  match", m);
  }
  if (cup->faza == 1)
    for (const auto& r : cup->poziomy) {
      line("round", std::to_string(r->id) + " of " + std::to_string(r->mecze.size()));
      for (const auto& m : r->mecze) match("  match", m);
    }
  return out;
}

class CampaignTest : public TournamentTest {
 protected:
  void SetUp() override {
    TournamentTest::SetUp();
    ASSERT_TRUE(pf::openGraphics(1024, 768, 0, 60));
    pf::setVirtualResolution(1024, 768);
    pf::seedRandom(11);
    frameDelta = 1;
    ASSERT_TRUE(pf::createDir(contentFolder() + "/data/campaign", true));
    for (const char* name : {"m1.dat", "m2.dat", "m3.dat", "m4.dat", "m5.dat", "m6.dat", "m7.dat", "level.lvl"})
      install(std::string("campaign/") + name, std::string("data/campaign/") + name);
    install("campaign/mecze.dat", "data/mecze.dat");
    writeTeams(teamsFileText(32, [](int i) { return 300 + 25 * i; }));
    loadCardsData();
    loadTeams();
    levelManager = std::make_shared<TLevelManager>();
    levelManager->setup();
    profile = newProfile("Ann");
    play(profile);
    savedHelp = Control::showHelp;
    savedMatchEnd = Control::showMatchEndInfo;
  }

  void TearDown() override {
    Control::showHelp = savedHelp;
    Control::showMatchEndInfo = savedMatchEnd;
    tearDownCardGameScreen();
    levelManager.reset();
    teamsList.clear();
    mouse.reset();
    TournamentTest::TearDown();
  }

  void writeTeams(const std::string& text) {
    ASSERT_TRUE(pf::writeTextFile(contentFolder() + "/data/teams.dat", text));
  }

  // The folder that profile `name` keeps its files in.
  std::string folderOf(const std::string& name) const { return dataFolder() + "/Pitchdeal/Profiles/" + name; }

  // A profile with its own folder, whose team is team 1.
  TProfilePtr newProfile(const std::string& name) {
    auto p = std::make_shared<TProfile>();
    p->name = name;
    EXPECT_TRUE(pf::createDir(folderOf(name), true));
    p->url = folderOf(name) + "/profile.dat";
    p->team = getTeam(1);
    return p;
  }

  TProfilePtr reload(const TProfilePtr& saved) {
    auto entry = std::make_shared<TProfileData>();
    entry->name = saved->name;
    entry->url = saved->url;
    return loadProfile(entry);
  }

  // The card-game screen, as the loading screen sets it up.
  void setUpCardGame() {
    mouse = std::make_shared<TMouse>();
    setUpCardGameScreen();
  }

  TProfilePtr profile;
  std::function<void()> savedHelp, savedMatchEnd;
};

