"""A player for the card game's rules, to tell how often a level can be cleared.

The rules as the game plays them: a layout card is face up while no later card that covers it is
left; two face-up cards of the same rank make a pair (layout cards, the top card of each of the
two spots beside the deck, cards held by the reserve); a deck draw lays the top card on the spot
that holds fewer cards (the first on a tie); a reserve player sends one face-up plain card to the
reserve, where it waits face up for its pair; an empty deck clicked with a restore left takes the
spot cards back into the deck (oldest first, so the newest comes out again first), and without
one ends the level. The level is cleared when no layout card is left.

The start of a campaign level deals the layout faces at random over the positions and shuffles
the deck, so a level is judged over many such deals."""

import random


class Deal:
    """One game: ranks of the layout cards (by position), the deck (top last)."""

    def __init__(self, level, layout_ranks, deck_ranks, restores, reserves):
        self.cover = level.cover
        self.coverer_of = level.coverer_of
        self.rank = list(layout_ranks)
        self.left = [True] * len(layout_ranks)
        self.blockers = [len(c) for c in self.cover]
        self.deck = list(deck_ranks)
        self.spots = [[], []]
        self.drawn = []  # spot cards in the order they were dealt: (spot, rank)
        self.restores = restores
        self.reserves = reserves
        self.held = []  # ranks held by the reserve
        self.layout_left = len(layout_ranks)
        self.pairs = 0

    # --- what the player sees
    def free_layout(self):
        return [i for i, ok in enumerate(self.left) if ok and self.blockers[i] == 0]

    def remove_layout(self, i):
        self.left[i] = False
        self.layout_left -= 1
        for low in self.coverer_of[i]:
            self.blockers[low] -= 1

    def frees(self, i):
        """Layout cards that card i alone still keeps face down."""
        return sum(1 for low in self.coverer_of[i] if self.left[low] and self.blockers[low] == 1)

    def draw(self):
        rank = self.deck.pop()
        s = 0 if len(self.spots[0]) <= len(self.spots[1]) else 1
        self.spots[s].append(rank)
        self.drawn.append((s, rank))

    def take_spot(self, s):
        rank = self.spots[s].pop()
        for k in range(len(self.drawn) - 1, -1, -1):
            if self.drawn[k][0] == s:
                del self.drawn[k]
                break
        return rank

    def restore(self):
        self.deck = [r for _, r in self.drawn]
        self.drawn = []
        self.spots = [[], []]
        self.restores -= 1


def candidate_pairs(d):
    """Pairs that remove at least one layout card: (score, kind, a, b)."""
    free = d.free_layout()
    by_rank = {}
    for i in free:
        by_rank.setdefault(d.rank[i], []).append(i)
    tops = {s: d.spots[s][-1] for s in (0, 1) if d.spots[s]}
    out = []
    for rank, cards in by_rank.items():
        scored = sorted(cards, key=lambda i: -(d.frees(i) * 10 + len(d.cover[i])))
        if len(scored) >= 2:
            a, b = scored[0], scored[1]
            out.append((20 + d.frees(a) + d.frees(b), "LL", a, b))
        partners = [("S", s) for s, r in tops.items() if r == rank]
        partners += [("R", k) for k, r in enumerate(d.held) if r == rank]
        for kind, where in partners:
            a = scored[0]
            # A held or spot partner is worth less than a second layout card.
            out.append((10 + d.frees(a), "L" + kind, a, where))
    return out


def apply_pair(d, kind, a, b):
    d.pairs += 1
    d.remove_layout(a)
    if kind == "LL":
        d.remove_layout(b)
    elif kind == "LS":
        d.take_spot(b)
    elif kind == "LR":
        del d.held[b]


def spot_pairs(d):
    """Pairs among spot tops and the reserve only (no layout card)."""
    out = []
    tops = [(s, d.spots[s][-1]) for s in (0, 1) if d.spots[s]]
    if len(tops) == 2 and tops[0][1] == tops[1][1]:
        out.append(("SS", 0, 1))
    for s, r in tops:
        for k, h in enumerate(d.held):
            if h == r:
                out.append(("SR", s, k))
    return out


def apply_spot_pair(d, kind, a, b):
    d.pairs += 1
    if kind == "SS":
        d.take_spot(0)
        d.take_spot(1)
    else:
        d.take_spot(a)
        del d.held[b]


def reserve_choice(d, rng=None):
    """The face-up card to send to the reserve: ("L", index) or ("S", spot), or None."""
    best, best_score = None, -1
    free = d.free_layout()
    visible = [d.rank[i] for i in free] + [d.spots[s][-1] for s in (0, 1) if d.spots[s]] + d.held
    for i in free:
        # What becomes visible when i leaves, and would it pair?
        newly = [low for low in d.coverer_of[i] if d.left[low] and d.blockers[low] == 1]
        score = 0
        for low in newly:
            if d.rank[low] in visible or any(d.rank[o] == d.rank[low] for o in newly if o != low):
                score += 3
            score += 1
        if d.rank[i] in d.deck:
            score += 1
        if rng is not None:
            score += rng.random()
        if score > best_score:
            best, best_score = ("L", i), score
    return best


def play(d, rng=None, eps=0.0):
    """Plays a deal to its end; True when the layout is cleared. rng and eps make a player who
    sometimes takes another pair than the best one (for the careful player's many tries)."""
    steps = 0
    while d.layout_left > 0:
        steps += 1
        if steps > 5000:
            return False
        pairs = candidate_pairs(d)
        if pairs:
            if rng is not None and eps > 0 and len(pairs) > 1 and rng.random() < eps:
                choice = rng.choice(pairs)
            else:
                choice = max(pairs, key=lambda p: p[0])
            apply_pair(d, choice[1], choice[2], choice[3])
            continue
        if d.deck:
            # Spot cards of a rank that the layout still needs are worth keeping while the deck
            # lasts; others may go, for their points and for the card they uncover.
            needed = {d.rank[i] for i, ok in enumerate(d.left) if ok}
            sp = [p for p in spot_pairs(d) if d.spots[p[1] if p[0] == "SR" else 0][-1] not in needed]
            if sp:
                apply_spot_pair(d, *sp[0])
                continue
            d.draw()
            continue
        sp = spot_pairs(d)
        if sp:
            apply_spot_pair(d, *sp[0])
            continue
        if d.restores > 0 and d.drawn:
            d.restore()
            continue
        if d.reserves > 0:
            pick = reserve_choice(d, rng if eps > 0 else None)
            if pick is not None:
                d.reserves -= 1
                d.held.append(d.rank[pick[1]])
                d.remove_layout(pick[1])
                continue
        return False
    return True


def random_deal(level, rng):
    ranks = list(level.layout_ranks)
    rng.shuffle(ranks)
    deck = list(level.deck_ranks)
    rng.shuffle(deck)
    return ranks, deck


def clear_rate(level, deals=300, seed=1, restores=0, tries=1, eps=0.25):
    """Share of random deals that a player clears; with tries > 1 a deal counts when any of that
    many attempts (the first greedy, the others varied) clears it."""
    rng = random.Random(seed)
    won = 0
    for _ in range(deals):
        ranks, deck = random_deal(level, rng)
        for t in range(tries):
            d = Deal(level, ranks, deck, restores, level.reserves)
            if play(d, rng if t > 0 else None, eps if t > 0 else 0.0):
                won += 1
                break
    return won / deals


def mean_pairs(level, deals=200, seed=1):
    """Pairs the greedy player makes in a level on average, cleared or not."""
    rng = random.Random(seed)
    total = 0
    for _ in range(deals):
        ranks, deck = random_deal(level, rng)
        d = Deal(level, ranks, deck, 0, level.reserves)
        play(d)
        total += d.pairs
    return total / deals


def clears_as_written(level, restores=0):
    d = Deal(level, level.layout_ranks, level.deck_ranks, restores, level.reserves)
    return play(d)
