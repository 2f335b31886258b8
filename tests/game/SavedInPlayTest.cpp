// A level saved at any frame of play, as the profile keeps the level in progress: read back, it
// holds the cards that will be in play once everything has landed, each where it will rest.
#include <cmath>
#include <sstream>

#include "RulesTestSupport.h"

namespace {

using rules_test::faceOf;

// A card as a level file gives it back: its face and where it lies.
struct Placed {
  int face;
  float x, y, rot;
  int helpDeck;
};

struct Snapshot {
  std::vector<Placed> field, reserve;
  std::vector<int> deck;
};

Placed placed(const TCard& c) { return {c.cd ? c.cd->id : 0, c.dim->x, c.dim->y, c.rot, c.helpDeck}; }

Snapshot snapshotOf(const TLevel& level) {
  Snapshot s;
  for (const TCardPtr& c : level.cards) s.field.push_back(placed(*c));
  for (const TCardPtr& c : level.listaRezerwowych) s.reserve.push_back(placed(*c));
  for (const TCardDataPtr& f : level.deck) s.deck.push_back(f->id);
  return s;
}

float turn(float rot) {
  const float r = std::fmod(rot, 360.0f);
  return r < 0 ? r + 360 : r;
}

bool samePlace(const Placed& a, const Placed& b, bool withRotation) {
  if (a.face != b.face || a.helpDeck != b.helpDeck) return false;
  if (std::fabs(a.x - b.x) > 0.01f || std::fabs(a.y - b.y) > 0.01f) return false;
  const float d = std::fabs(turn(a.rot) - turn(b.rot));
  return !withRotation || std::min(d, 360 - d) < 0.01f;
}

std::string describe(const std::vector<Placed>& cards) {
  std::ostringstream out;
  for (const Placed& p : cards) out << p.face << "@(" << p.x << "," << p.y << "," << p.rot << ") ";
  return out.str();
}

// Where the saved cards are not the cards expected, or not in their places; "" when they are.
std::string differences(const Snapshot& saved, const Snapshot& expected) {
  std::ostringstream out;
  const auto compare = [&](const char* what, const std::vector<Placed>& a, const std::vector<Placed>& b,
                           bool rotation) {
    bool same = a.size() == b.size();
    for (size_t i = 0; same && i < a.size(); ++i) same = samePlace(a[i], b[i], rotation);
    if (!same) out << what << " saved " << describe(a) << "\n  expected " << describe(b) << "\n";
  };
  compare("field", saved.field, expected.field, true);
  // The reserve is read at whole places with no rotation.
  std::vector<Placed> reserve = expected.reserve;
  for (Placed& p : reserve) p = {p.face, std::trunc(p.x), std::trunc(p.y), 0, p.helpDeck};
  compare("reserve", saved.reserve, reserve, false);
  if (saved.deck != expected.deck) {
    out << "deck saved";
    for (int f : saved.deck) out << " " << f;
    out << "\n  expected";
    for (int f : expected.deck) out << " " << f;
    out << "\n";
  }
  for (const auto* list : {&saved.field, &saved.reserve})
    for (const Placed& p : *list)
      if (p.x < 0 || p.x > 1024 || p.y < 0 || p.y > 768) out << "card " << p.face << " off the table\n";
  return out.str();
}

class SavedInPlay : public rules_test::RulesTest {
 protected:
  // Nothing here looks at the picture.
  pf::headless::Options headlessOptions() const override {
    pf::headless::Options o = RulesTest::headlessOptions();
    o.drawPixels = false;
    return o;
  }
  // A quiet moment: the game is played and nothing is on its way anywhere.
  bool quiet() const {
    return game->state == "GAME" && game->fade == 0 && game->_shuffle == 0 && game->nothingIsHappening() == 1;
  }
  // Two free cards of one rank on the field.
  std::pair<TCardPtr, TCardPtr> freePair() const {
    TCardList free;
    for (const TCardPtr& c : game->level->cards)
      if (c->side == 1 && (c->state.empty() || c->state == "NORMAL") && isPlainFace(c->cd) && !c->helpDeck)
        free.push_back(c);
    for (const TCardPtr& a : free)
      for (const TCardPtr& b : free)
        if (a != b && a->cd->nazwa == b->cd->nazwa) return {a, b};
    return {nullptr, nullptr};
  }
  TCardPtr freeCard() const {
    for (const TCardPtr& c : game->level->cards)
      if (c->side == 1 && (c->state.empty() || c->state == "NORMAL") && isPlainFace(c->cd) && !c->helpDeck) return c;
    return nullptr;
  }
};

TEST_F(SavedInPlay, AtEveryFrameTheSavedLevelHoldsTheCardsInPlayWhereTheyWillRest) {
  auto level = fixtureLevel("in-play.lvl");
  game->setLevel(level, match);
  profile->CUndo = 5;
  profile->CReshuffle = 1;
  profile->CRestore = 0;
  game->screens.eventPanel = [this] {
    game->addDeckCards(3);
    game->eraseCards(1);
    return 0;
  };
  game->screens.winScreen = [] { return std::string("GET-NEXT-LEVEL"); };

  // The player's moves, each once the one before has come to rest.
  const std::vector<std::pair<const char*, std::function<bool()>>> moves = {
      {"a pair that uncovers a card",
       [this] {
         auto [a, b] = std::make_pair(game->level->cards[2], game->level->cards[5]);  // the nines
         game->clickCard(a);
         game->clickCard(b);
         return game->erasedCards->size() == 2;
       }},
      {"the uncovered card paired",
       [this] {
         auto [a, b] = freePair();
         if (!a) return false;
         game->clickCard(a);
         game->clickCard(b);
         return true;
       }},
      {"an undo of the pair", [this] { game->cofnij(); return !game->backCards->empty(); }},
      {"a draw", [this] { game->giveDeckCard(); return game->level->isCardMoving() == 1; }},
      {"an undo of the draw", [this] { game->cofnij(); return true; }},
      {"another draw", [this] { game->giveDeckCard(); return true; }},
      {"a reshuffle", [this] { game->shuffle(); return game->_shuffle == 1; }},
      {"an event card drawn",
       [this] {
         game->level->deck.push_back(getCardData(kEventCardId));
         game->giveDeckCard();
         return true;
       }},
      {"a card sent to the reserve",
       [this] {
         const TCardPtr reserve = game->level->listaRezerwowych.front();
         const TCardPtr card = freeCard();
         if (!card) return false;
         game->clickCard(reserve);
         game->clickCard(card);
         return containsCard(game->level->listaRezerwowych, card.get());
       }},
      {"the win", [this] { game->WIN(); return game->state == "WIN"; }},
  };
  size_t next = 0;
  std::vector<Snapshot> saves;
  int frames = 0, checked = 0;
  std::string current = "the deal";
  const std::string path = "questlevel.lvl";
  script.everyFrame(1, [&] {
    ++frames;
    // The save of this frame, read back as a resumed level is.
    EXPECT_EQ(game->level->saveInPlay(path), 1);
    const auto resumed = loadLevel(path);
    saves.push_back(snapshotOf(*resumed));
    const bool won = game->state == "WIN" || game->state == "END";
    // At the win every card of the field flies out of play; the deck has joined them.
    if (won) {
      Snapshot expected = snapshotOf(*game->level);
      expected.field.clear();
      expected.deck.clear();
      for (const Snapshot& s : saves) EXPECT_EQ(differences(s, expected), "") << current;
      checked += static_cast<int>(saves.size());
      saves.clear();
      return true;
    }
    // Everything has landed (or an event card lies on its spot, about to be played): every save
    // since the last move holds what the level holds now.
    if (!quiet() && game->state != "EVENT") return true;
    const Snapshot expected = snapshotOf(*game->level);
    for (size_t i = 0; i < saves.size(); ++i)
      EXPECT_EQ(differences(saves[i], expected), "") << current << ", frame " << i + 1 << " of " << saves.size();
    checked += static_cast<int>(saves.size());
    saves.clear();
    if (game->state == "EVENT" || next == moves.size()) return true;
    current = moves[next].first;
    EXPECT_TRUE(moves[next].second()) << current;
    ++next;
    return true;
  });
  auto result = run([&] { return game->mainLoop(0); }, 4000);
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, "GET-NEXT-LEVEL");
  EXPECT_EQ(next, moves.size()) << "the moves were not all played";
  EXPECT_EQ(checked, frames);
  EXPECT_GT(frames, 300);
  EXPECT_TRUE(level->cards.empty()) << "the cards that flew out at the win are still on the field";
}

}  // namespace
