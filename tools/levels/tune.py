"""The campaign tuned with the measuring player (measure.py): each level's faces and deck are
chosen so that the share of deals the player clears falls level by level, from FIRST in the first
level of the first match to LAST in the last level of the final.

The rule the campaign keeps, on the report's DEALS deals and on the curve test's first TEST_DEALS
of them alike: no level is cleared more than MAX_RISE more often than the one before (on the
test's few deals, one deal more), no match more often than the match before, the final is the
hardest match; and one of the first FIRST_TRIES deals of every level is cleared (the shipped-level
test plays them until one is).

For each level a coarse grid of rank counts and deck sizes is measured on a few deals; around the
deck size that meets the level's target, candidates with that many ranks (the most variety that
still reaches it) are dealt in several ways, each in an order the player clears as written, and
measured on the report's deals. Then one candidate of each level is picked: of all the ways to
pick that keep the rule from level to level, the one nearest the targets."""

import os
import random

import faces
from measure import share

DEALS = 200  # the report's deals: kReportDeals in LevelsReport.h
TEST_DEALS = 6  # the curve test's deals: kCurveTestDeals in tests/game/CampaignCurveTest.cpp
FIRST_TRIES = 3  # the shipped-level test's deals: kTries in tests/game/MainGameLoopTest.cpp
COARSE_DEALS = 48
MAX_RISE = 0.03
TEST_RISE = max(MAX_RISE, 1.0 / TEST_DEALS)  # allowedRise in tools/scenes/LevelStats.cpp
FIRST, LAST = 0.95, 0.42
# A long deck makes a deep layout easier (its fan never grows wider than a card), a short one a
# shallow layout harder.
DECK_MIN, DECK_MAX = 4, 64
GRID_DECKS = [DECK_MIN] + list(range(8, DECK_MAX + 1, 6)) + [DECK_MAX]
# How far inside what the grid reached a level's aim stays.
MARGIN = 0.04
ORDERS = 24  # orders tried per candidate for one that the player clears as written


def target(i, count):
    return FIRST - (FIRST - LAST) * i / max(1, count - 1)


def aims(targets, lows, highs):
    """The targets moved into what each level can reach, and kept falling: a level that cannot be
    made harder than its target raises the levels before it, a level that cannot be made easier
    lowers the levels after it."""
    n = len(targets)
    a = [min(max(t, lo + MARGIN), hi - MARGIN) for t, lo, hi in zip(targets, lows, highs)]
    for k in range(n - 2, -1, -1):
        a[k] = max(a[k], a[k + 1])
    for k in range(1, n):
        a[k] = min(a[k], a[k - 1], highs[k] - MARGIN)
    return a


class Candidate:
    def __init__(self, level, ranks, deck, variant, layout, deck_ids):
        self.level, self.ranks, self.deck, self.variant = level, ranks, deck, variant
        self.layout, self.deck_ids = layout, deck_ids
        self.path = None
        self.result = None

    @property
    def full(self):
        return share(self.result.outcomes)

    @property
    def sub(self):
        return share(self.result.outcomes, TEST_DEALS)

    def usable(self):
        r = self.result
        return r is not None and r.unfinished == 0 and "1" in r.outcomes[:FIRST_TRIES]


class Tuner:
    def __init__(self, player, levels, write_level, folder, log=print):
        self.player, self.levels, self.write_level, self.folder, self.log = player, levels, write_level, folder, log
        self.count = len(levels)
        self.candidates = [[] for _ in levels]
        self.grid = [{} for _ in levels]
        self.aim = [target(k, self.count) for k in range(self.count)]

    def _deal(self, k, ranks, deck, variant):
        level = self.levels[k]
        rng = random.Random(((level.number * 100 + ranks) * 100 + deck) * 100 + variant)
        layout, deck_ids = faces.deal(len(level.cards), ranks, deck, rng, lock=level.spec.get("lock", False))
        rng.shuffle(layout)
        rng.shuffle(deck_ids)
        return Candidate(level, ranks, deck, variant, layout, deck_ids)

    def _write(self, c, tag):
        c.path = os.path.join(self.folder, "%02d-r%02d-d%02d-v%d-%s.lvl" % (c.level.number, c.ranks, c.deck, c.variant, tag))
        self.write_level(c.level, c.layout, c.deck_ids, c.path)
        return (c.path, c.level.match, c.level.index)

    def _rank_choices(self, k):
        low, high = faces.ranks_range(len(self.levels[k].cards))
        return sorted({high, (high + low) // 2, low}, reverse=True)

    def coarse(self):
        """Clear shares over a grid of rank counts and deck sizes, on a few deals."""
        todo = []
        for k in range(self.count):
            for ranks in self._rank_choices(k):
                for deck in GRID_DECKS:
                    c = self._deal(k, ranks, deck, 0)
                    todo.append((k, c, self._write(c, "grid")))
        results = self.player.measure([item for _, _, item in todo], COARSE_DEALS)
        for k, c, (path, _, _) in todo:
            self.grid[k][(c.ranks, c.deck)] = share(results[path].outcomes)
        lows = [min(g.values()) for g in self.grid]
        highs = [max(g.values()) for g in self.grid]
        self.aim = aims([target(k, self.count) for k in range(self.count)], lows, highs)
        for k, level in enumerate(self.levels):
            self.log("  %-16s reaches %3.0f%% to %3.0f%%, aim %3.0f%% (curve %3.0f%%)" % (
                level.name, 100 * lows[k], 100 * highs[k], 100 * self.aim[k], 100 * target(k, self.count)))

    def _around(self, k):
        """The rank count and the deck sizes around the one that meets the level's target."""
        want = self.aim[k]
        best = None
        for ranks in self._rank_choices(k):
            curve = sorted((d, s) for (r, d), s in self.grid[k].items() if r == ranks)
            top = max(s for _, s in curve)
            if best is None or top > best[2]:
                best = (ranks, curve, top)
            if top >= want + 0.02:
                best = (ranks, curve, top)
                break
        ranks, curve, _ = best
        deck = DECK_MAX
        for (d0, s0), (d1, s1) in zip(curve, curve[1:]):
            if s1 >= want > s0 or s0 >= want > s1:
                deck = d0 + (d1 - d0) * (want - s0) / (s1 - s0)
                break
        else:
            if curve[0][1] >= want:
                deck = DECK_MIN
        deck = int(round(deck))
        return ranks, sorted({min(DECK_MAX, max(DECK_MIN, deck + j)) for j in range(-3, 4)})

    def refine(self, levels=None, variants=(0, 1, 2)):
        """Candidates near each level's target, each in an order cleared as written, measured on
        the report's deals."""
        fresh = []
        for k in (range(self.count) if levels is None else levels):
            ranks, decks = self._around(k)
            known = {(c.ranks, c.deck, c.variant) for c in self.candidates[k]}
            for deck in decks:
                for v in variants:
                    if (ranks, deck, v) not in known:
                        fresh.append((k, self._deal(k, ranks, deck, v)))
        fresh = self._cleared_as_written(fresh)
        results = self.player.measure([self._write(c, "cand") for _, c in fresh], DEALS)
        for k, c in fresh:
            c.result = results[c.path]
            self.candidates[k].append(c)

    def _cleared_as_written(self, fresh):
        """Each candidate in the first of a few orders that the player clears as written (a level
        played without the campaign's shuffle, as a test or the editor plays it); candidates
        without one are dropped."""
        tries = []
        for k, c in fresh:
            rng = random.Random((((c.level.number * 100 + c.ranks) * 100 + c.deck) * 100 + c.variant) * 7 + 1)
            for o in range(ORDERS):
                lay, dk = list(c.layout), list(c.deck_ids)
                if o:
                    rng.shuffle(lay)
                    rng.shuffle(dk)
                t = Candidate(c.level, c.ranks, c.deck, c.variant, lay, dk)
                tries.append((k, c, o, t, self._write(t, "o%d" % o)))
        results = self.player.measure([item for *_, item in tries], 1, as_written=True)
        kept, done = [], set()
        for k, c, o, t, (path, _, _) in tries:
            if id(c) in done or results[path].outcomes != "1":
                continue
            done.add(id(c))
            c.layout, c.deck_ids = t.layout, t.deck_ids
            kept.append((k, c))
        return kept

    def select(self, weight=0.3):
        """The candidates, one per level, that keep the rule from level to level and lie nearest
        their aims (least summed distance, over all the ways to pick, the test's share counted
        with `weight`); the list of picks, or the index of the first level that no candidate
        fitting the levels before can follow."""

        def cost(k, c):
            want = self.aim[k]
            return abs(c.full - want) + weight * abs(c.sub - want)

        def follows(c, prev):
            return c.full <= prev.full + MAX_RISE + 1e-9 and c.sub <= prev.sub + TEST_RISE + 1e-9

        # best[k]: for each usable candidate of level k, the least cost of a rule-keeping pick of
        # levels 0 to k ending in it, and the candidate of level k - 1 before it.
        best = []
        for k in range(self.count):
            row = {}
            for c in self.candidates[k]:
                if not c.usable():
                    continue
                if k == 0:
                    row[id(c)] = (cost(k, c), None, c)
                    continue
                before = [(total, p) for total, _, p in best[-1].values() if follows(c, p)]
                if before:
                    total, p = min(before, key=lambda tp: (tp[0], tp[1].deck, tp[1].variant))
                    row[id(c)] = (total + cost(k, c), p, c)
            if not row:
                self._explain(k, best[-1] if best else {})
                return k
            best.append(row)
        total, p, c = min(best[-1].values(), key=lambda e: (e[0], e[2].deck, e[2].variant))
        picks = [c]
        for k in range(self.count - 1, 0, -1):
            _, p, _ = best[k][id(picks[-1])]
            picks.append(p)
        return picks[::-1]

    def _explain(self, k, before):
        fulls = sorted({round(100 * p.full, 1) for _, _, p in before.values()})
        self.log("level %d (aim %.1f%%) can follow none of level %d's %d ways (%s%%); candidates: %s" % (
            k + 1, 100 * self.aim[k], k, len(before), ", ".join(map(str, fulls[:12])),
            ", ".join("r%d d%d v%d %.1f%%/%.0f%%%s" % (c.ranks, c.deck, c.variant, 100 * c.full, 100 * c.sub,
                                                   "" if c.usable() else "!") for c in self.candidates[k])))

    def run(self):
        self.log("measuring a grid of rank counts and deck sizes (%d deals each)" % COARSE_DEALS)
        self.coarse()
        self.log("measuring candidates near each target (%d deals each)" % DEALS)
        self.refine()
        variants = 3
        while True:
            picks = self.select()
            if not isinstance(picks, int):
                break
            if variants > 12:
                raise SystemExit("no candidate of level %d keeps the curve's rule" % (picks + 1))
            self.log("level %d: no candidate keeps the rule; dealing more" % (picks + 1))
            self.refine(levels=[k for k in (picks - 2, picks - 1, picks) if k >= 0], variants=range(variants, variants + 3))
            variants += 3
        # The matches and the final: a pick that keeps the test's shares nearer the aims keeps
        # their means falling as the aims do.
        for weight in (0.3, 1.0, 3.0, 10.0):
            picks = self.select(weight)
            faults = (curve_faults(self.levels, [c.full for c in picks]) +
                      curve_faults(self.levels, [c.sub for c in picks], TEST_RISE))
            if not faults:
                return picks
            self.log("picked with the test's shares weighing %.1f: %s" % (weight, "; ".join(faults)))
        raise SystemExit("the tuned campaign breaks the curve's rule:\n  " + "\n  ".join(faults))


def match_shares(levels, shares):
    out = {}
    for level, s in zip(levels, shares):
        out.setdefault(level.match, []).append(s)
    return [sum(v) / len(v) for _, v in sorted(out.items())]


def curve_faults(levels, shares, rise=MAX_RISE):
    """The rule as the report and the curve test check it (LevelStats.cpp: curveFaults)."""
    faults = []
    if shares[-1] >= shares[0]:
        faults.append("the last level is not harder than the first")
    for i in range(1, len(shares)):
        if shares[i] > shares[i - 1] + rise + 1e-9:
            faults.append("%s rises over %s" % (levels[i].name, levels[i - 1].name))
    m = match_shares(levels, shares)
    for i in range(1, len(m)):
        if m[i] > m[i - 1] + 1e-9:
            faults.append("match %d is cleared more often than match %d" % (i + 1, i))
    if any(m[-1] >= x - 1e-9 for x in m[:-1]):
        faults.append("the final is not the hardest match")
    return faults
