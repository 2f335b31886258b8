"""Makes the campaign's match and level files: data/mecze.dat, data/matches/mecz<n>.dat and
data/levels/*.lvl under the content folder.

    levels.py CONTENT [--preview DIR] [--report] [--check] [--jobs N]

Each level is a layout from campaign.py. Its faces are dealt so that the layout holds pairs of
every rank, and its deck is sized so that the player of play.py clears the share of random deals
that the level's place in the campaign asks for: nearly every deal in the first match, about half
in the final. The file's own order is one that the player clears as written, so a level played
without the campaign's shuffle can be cleared too. Everything is seeded: each run writes the same
bytes."""

import argparse
import multiprocessing
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "art"))

import datafile  # noqa: E402  (tools/art: the game's data-file layout)
import geometry  # noqa: E402
import play  # noqa: E402
from campaign import MATCHES, DECK_X, DECK_Y, RESERVE_SPOTS  # noqa: E402

# Where a card may lie: inside the field above the bottom panel, clear of the panels at the top
# corners, of the reserve at the bottom left and of the deck row at the bottom right. The deck row
# is its holder (374 x 116, drawn with its handle at 140, 57 on the deck), the deck's fan (it grows
# to the left by up to a card width) and the two spot frames (86 x 110).
FIELD = (20, 70, 1004, 636)
KEEP_CLEAR = [(50, 0, 262, 98), (796, 0, 1024, 110),
              (DECK_X - 140, DECK_Y - 57, DECK_X + 234, DECK_Y + 59),
              (DECK_X - 74 - 37, DECK_Y - 49, DECK_X + 37, DECK_Y + 49)]
KEEP_CLEAR += [(DECK_X + 90 * i - 43, DECK_Y - 55, DECK_X + 90 * i + 43, DECK_Y + 55) for i in (1, 2)]
DECK_MIN, DECK_MAX = 8, 40
RANKS_MIN = 5
DEALS = 240


class Level:
    def __init__(self, spec, number):
        self.spec = spec
        self.number = number
        self.name = spec["name"]
        self.cards = spec["cards"]
        self.background = spec["background"]
        self.reserves = spec.get("reserves", 0)
        self.target = spec["target"]
        self.file = "data/levels/%02d-%s.lvl" % (number, self.name)


def near_pairs(cards):
    n = len(cards)
    for i in range(n):
        for j in range(i + 1, n):
            if abs(cards[i][0] - cards[j][0]) <= 140 and abs(cards[i][1] - cards[j][1]) <= 140:
                yield i, j


def settle(mask, cards):
    """Moves cards that nearly touch another until each pair clearly overlaps or clearly does not:
    a card that just touches moves onto the other, one that just misses moves away. The later
    card of the pair moves; when that keeps failing, the earlier one moves too."""
    cards = list(cards)
    tries = {}
    for _ in range(300):
        moved = False
        for i, j in near_pairs(cards):
            a, b = cards[i], cards[j]
            if not geometry.borderline(mask, a, b):
                continue
            tries[(i, j)] = tries.get((i, j), 0) + 1
            dx, dy = b[0] - a[0], b[1] - a[1]
            length = max(1.0, (dx * dx + dy * dy) ** 0.5)
            step = -3 if geometry.masks_overlap(mask, a, b) else 3
            if tries[(i, j)] % 3 == 0:
                cards[i] = (int(round(a[0] - step * dx / length)), int(round(a[1] - step * dy / length)), a[2])
            else:
                cards[j] = (int(round(b[0] + step * dx / length)), int(round(b[1] + step * dy / length)), b[2])
            moved = True
        if not moved:
            break
    return cards


def check_geometry(mask, level):
    problems = []
    seen = set()
    for i, c in enumerate(level.cards):
        if (c[0], c[1]) in seen:
            problems.append("card %d lies exactly on another" % (i + 1))
        seen.add((c[0], c[1]))
        x0, y0, x1, y1 = geometry.bounds(mask, c)
        if x0 < FIELD[0] or y0 < FIELD[1] or x1 > FIELD[2] or y1 > FIELD[3]:
            problems.append("card %d at %s leaves the field (%d, %d, %d, %d)" % (i + 1, c, x0, y0, x1, y1))
        reserve = [(x - 47, y - 59, x + 47, 768) for x, y in RESERVE_SPOTS[:level.reserves]]
        for k in KEEP_CLEAR + reserve:
            if x0 < k[2] and x1 > k[0] and y0 < k[3] and y1 > k[1]:
                problems.append("card %d at %s reaches into %s" % (i + 1, c, k))
    n = len(level.cards)
    for i, j in near_pairs(level.cards):
        a, b = level.cards[i], level.cards[j]
        if geometry.borderline(mask, a, b):
            problems.append("cards %d %s and %d %s nearly touch" % (i + 1, a, j + 1, b))
    return problems


def prepare_cover(mask, level):
    level.cover = geometry.cover_lists(mask, level.cards)
    level.coverer_of = [[] for _ in level.cards]
    for low, ups in enumerate(level.cover):
        for up in ups:
            level.coverer_of[up].append(low)


def depth(level):
    """The longest chain of cards lying on one another."""
    d = [1] * len(level.cards)
    for i in range(len(level.cards) - 1, -1, -1):
        for up in level.cover[i]:
            d[i] = max(d[i], d[up] + 1)
    return max(d) if d else 0


def face_id(suit, rank):
    return (suit - 1) * 13 + rank


def deal_faces(level, ranks_used, deck_size, rng):
    """Faces for the layout and the deck over `ranks_used` of the thirteen ranks: the layout holds
    its cards in pairs of a rank, the ranks taken in turn; the deck holds the same ranks in turn.
    Suits go round for each rank, so a pair is of one suit, one colour or two colours alike."""
    order = list(range(1, 14))
    rng.shuffle(order)
    chosen = order[:ranks_used]
    n = len(level.cards)
    ranks = []
    k = 0
    while len(ranks) + 2 <= n:
        ranks += [chosen[k % ranks_used]] * 2
        k += 1
    if len(ranks) < n:
        ranks.append(chosen[k % ranks_used])
    deck_ranks = [chosen[(k + 1 + j) % ranks_used] for j in range(deck_size)]
    suits_of = {}

    def next_face(r):
        if not suits_of.get(r):
            s = [1, 2, 3, 4]
            rng.shuffle(s)
            suits_of[r] = s
        return face_id(suits_of[r].pop(), r)

    return [next_face(r) for r in ranks], [next_face(r) for r in deck_ranks]


def rank_of(face):
    return (face - 1) % 13 + 1


def rate(level, ids, deck, deals=DEALS):
    level.layout_ids, level.deck_ids = ids, deck
    level.layout_ranks = [rank_of(f) for f in ids]
    level.deck_ranks = [rank_of(f) for f in deck]
    return play.clear_rate(level, deals=deals, seed=level.number * 7919)


def tune(level, rng):
    """The most ranks (the most variety) with which the player still clears the level as often as
    its place in the campaign asks, with the deck size that comes closest to that share from
    above. More deck cards do not always help: a card that fits nothing buries a spot card."""
    seed = rng.random()
    base = level.spec["deck"]
    best = None
    for spread in ((-8, -6, -4, -2, 0, 2, 4, 6, 8), (10, 12, 14, 16)):
        sizes = sorted({min(DECK_MAX, max(DECK_MIN, base + k)) for k in spread})
        for ranks_used in range(13, RANKS_MIN - 1, -1):
            found = []
            for deck_size in sizes:
                ids, deck = deal_faces(level, ranks_used, deck_size, random.Random(seed))
                r = rate(level, ids, deck, DEALS // 2)
                if best is None or r > best[2]:
                    best = (ids, deck, r, ranks_used)
                if r >= level.target:
                    found.append((r, deck_size, ids, deck))
            for r, deck_size, ids, deck in sorted(found, key=lambda f: f[0]):
                sure = rate(level, ids, deck)
                if sure >= level.target:
                    best = (ids, deck, sure, ranks_used)
                    break
            else:
                continue
            break
        else:
            continue
        break
    ids, deck, level.rate, level.ranks_used = best
    # The order as written: one that the greedy player clears.
    level.written_ok = False
    for attempt in range(2000):
        lay, dk = list(ids), list(deck)
        rng.shuffle(lay)
        rng.shuffle(dk)
        level.layout_ranks = [rank_of(f) for f in lay]
        level.deck_ranks = [rank_of(f) for f in dk]
        if play.clears_as_written(level):
            ids, deck = lay, dk
            level.written_ok = True
            break
    level.layout_ids, level.deck_ids = ids, deck
    level.layout_ranks = [rank_of(f) for f in ids]
    level.deck_ranks = [rank_of(f) for f in deck]


def level_file(level):
    s = level.spec
    top = datafile.Group("Level")
    top.num("id", level.number)
    st = top.group("settings")
    st.num("deckX", DECK_X).num("deckY", DECK_Y).num("deckC", 2)
    st.num("backGround", level.background).num("deckImg", 0)
    st.num("wildShot", *s["wildShot"]).num("wildCards", *s["wildCards"])
    st.num("bonusshuffle", *s["bonusShuffle"]).num("bonusundo", *s["bonusUndo"])
    st.num("bonusretry", *s["bonusRetry"]).num("bonusrestore", *s["bonusRestore"])
    st.num("cardsCount", 0, 0)
    rz = top.group("rezerwowi")
    rz.num("i", level.reserves)
    for k in range(level.reserves):
        rz.num("rez%d" % (k + 1), 101, *RESERVE_SPOTS[k])
    cs = top.group("cards")
    cs.num("i", len(level.cards))
    for k, ((x, y, rot), face) in enumerate(zip(level.cards, level.layout_ids)):
        g = cs.group("card%d" % (k + 1))
        g.num("id", face).num("dim", x, y, rot).num("helpDeck", 0).num("spec", 0)
    dk = top.group("deck")
    dk.num("i", len(level.deck_ids))
    for k, face in enumerate(level.deck_ids):
        dk.num("d%d" % (k + 1), face)
    return top


def match_file(match_id, levels):
    g = datafile.Group("mecz")
    g.num("id", match_id).num("i", len(levels))
    for j, level in enumerate(levels):
        lg = g.group("level%d" % (j + 1))
        lg.num("id", j + 1).text("url", level.file).num("dogrywka", 0)
    return g


_mask = None


def build(job):
    """One level, from its layout to its faces and deck (run in a worker process)."""
    global _mask
    m, k, number, content, check, report = job
    if _mask is None:
        _mask = geometry.Mask(os.path.join(content, "gfx/cards/mask.png"))
    level = Level(MATCHES[m][k], number)
    level.cards = settle(_mask, level.cards)
    level.problems = check_geometry(_mask, level)
    prepare_cover(_mask, level)
    level.report = ""
    if check:
        level.layout_ids = [1 + j % 52 for j in range(len(level.cards))]
        level.deck_ids = [1] * 10
        level.rate, level.written_ok, level.ranks_used = 0.0, True, 0
        return level
    tune(level, random.Random(number * 104729))
    if report:
        careful = play.clear_rate(level, deals=200, seed=number, tries=10)
        with_restore = play.clear_rate(level, deals=200, seed=number, restores=1)
        pairs = play.mean_pairs(level, seed=number)
        level.report = "  careful %3.0f%%  with a restore %3.0f%%  pairs %4.1f" % (
            100 * careful, 100 * with_restore, pairs)
    return level


def write_content(content, matches):
    os.makedirs(os.path.join(content, "data/levels"), exist_ok=True)
    os.makedirs(os.path.join(content, "data/matches"), exist_ok=True)
    keep = set()
    for levels in matches:
        for level in levels:
            datafile.write(os.path.join(content, level.file), level_file(level))
            keep.add(os.path.basename(level.file))
    for old in os.listdir(os.path.join(content, "data/levels")):
        if old.endswith(".lvl") and old not in keep:
            os.remove(os.path.join(content, "data/levels", old))
    index = datafile.Group("mecze")
    index.num("i", len(matches))
    for m, levels in enumerate(matches, start=1):
        path = "data/matches/mecz%d.dat" % m
        datafile.write(os.path.join(content, path), match_file(m, levels))
        index.text("m%d" % m, path)
    datafile.write(os.path.join(content, "data/mecze.dat"), index)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("content")
    ap.add_argument("--preview", help="folder for a picture of each level")
    ap.add_argument("--report", action="store_true", help="also rate each level for a careful player")
    ap.add_argument("--check", action="store_true", help="only check the layouts (and draw them), write nothing")
    ap.add_argument("--jobs", type=int, default=4, help="worker processes (default 4)")
    args = ap.parse_args()
    content = os.path.abspath(args.content)

    jobs = []
    for m, specs in enumerate(MATCHES):
        for k in range(len(specs)):
            jobs.append((m, k, len(jobs) + 1, content, args.check, args.report))
    if args.jobs > 1:
        with multiprocessing.Pool(args.jobs) as pool:
            built = pool.map(build, jobs)
    else:
        built = [build(j) for j in jobs]
    matches = [[] for _ in MATCHES]
    for (m, _, _, _, _, _), level in zip(jobs, built):
        matches[m].append(level)

    failed = False
    for level in built:
        for p in level.problems:
            print("%s: %s" % (level.file, p), file=sys.stderr)
            failed = True
    if failed and not args.check:
        sys.exit("layout problems; nothing written")
    if not args.check:
        write_content(content, matches)

    art = None
    if args.preview:
        import preview
        os.makedirs(args.preview, exist_ok=True)
        art = preview.Art(content)
    for m, levels in enumerate(matches, start=1):
        for level in levels:
            free = sum(1 for c in level.cover if not c)
            if args.check:
                line = "match %d  %-26s cards %2d  free %2d  deepest %d" % (
                    m, os.path.basename(level.file), len(level.cards), free, depth(level))
            else:
                line = ("match %d  %-26s cards %2d  free %2d  ranks %2d  deck %2d  reserve %d  clears %3.0f%% "
                        "(aim %3.0f%%)%s" % (m, os.path.basename(level.file), len(level.cards), free,
                                             level.ranks_used, len(level.deck_ids), level.reserves,
                                             100 * level.rate, 100 * level.target, level.report))
                if not level.written_ok:
                    line += "  (not cleared as written)"
            print(line)
            if art:
                preview.render(art, level, os.path.join(args.preview, os.path.basename(level.file) + ".png"),
                               DECK_X, DECK_Y, RESERVE_SPOTS)


if __name__ == "__main__":
    main()
