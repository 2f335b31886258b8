"""Makes the campaign's match and level files: data/mecze.dat, data/matches/mecz<n>.dat and
data/levels/*.lvl under the content folder, and the goal-meter sizes of data/teams.dat.

    levels.py CONTENT --player PITCHDEAL_LEVELS [--preview DIR] [--check] [--jobs N]

Each level is a layout from campaign.py. Its faces are dealt so that the layout holds pairs of
its ranks, no face twice, and its faces and deck are tuned with the measuring player, the card
game itself played headless (tune.py), to the share of deals that the level's place in the
campaign asks for: nearly every deal in the first match, well under half in the final. The file's
own order is one that the player clears as written, so a level played without the campaign's
shuffle can be cleared too. Everything is seeded: each run writes the same bytes."""

import argparse
import multiprocessing
import os
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "art"))

import datafile  # noqa: E402  (tools/art: the game's data-file layout)
import faces  # noqa: E402
import geometry  # noqa: E402
import teams  # noqa: E402
import tune  # noqa: E402
from campaign import MATCHES, DECK_X, DECK_Y, RESERVE_SPOTS  # noqa: E402
from measure import Player, share  # noqa: E402

# Where a card may lie: inside the field above the bottom panel, clear of the panels at the top
# corners, of the reserve at the bottom left and of the deck row at the bottom right. The deck row
# is its holder (374 x 116, drawn with its handle at 140, 57 on the deck), the deck's fan (it grows
# to the left by up to a card width) and the two spot frames (86 x 110).
FIELD = (20, 70, 1004, 636)
KEEP_CLEAR = [(50, 0, 262, 98), (796, 0, 1024, 110),
              (DECK_X - 140, DECK_Y - 57, DECK_X + 234, DECK_Y + 59),
              (DECK_X - 74 - 37, DECK_Y - 49, DECK_X + 37, DECK_Y + 49)]
KEEP_CLEAR += [(DECK_X + 90 * i - 43, DECK_Y - 55, DECK_X + 90 * i + 43, DECK_Y + 55) for i in (1, 2)]


class Level:
    def __init__(self, spec, number, match, index):
        self.spec = spec
        self.number = number
        self.match, self.index = match, index
        self.name = spec["name"]
        self.cards = spec["cards"]
        self.background = spec["background"]
        self.reserves = spec.get("reserves", 0)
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


def level_file(level, layout_ids, deck_ids):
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
    for k, ((x, y, rot), face) in enumerate(zip(level.cards, layout_ids)):
        g = cs.group("card%d" % (k + 1))
        g.num("id", face).num("dim", x, y, rot).num("helpDeck", 0).num("spec", 0)
    dk = top.group("deck")
    dk.num("i", len(deck_ids))
    for k, face in enumerate(deck_ids):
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
    """One level's layout, settled and checked (run in a worker process)."""
    global _mask
    m, k, number, content = job
    if _mask is None:
        _mask = geometry.Mask(os.path.join(content, "gfx/cards/mask.png"))
    level = Level(MATCHES[m][k], number, m + 1, k + 1)
    level.cards = settle(_mask, level.cards)
    level.problems = check_geometry(_mask, level)
    prepare_cover(_mask, level)
    return level


def write_candidate(level, layout_ids, deck_ids, path):
    datafile.write(path, level_file(level, layout_ids, deck_ids))


def write_content(content, matches):
    os.makedirs(os.path.join(content, "data/levels"), exist_ok=True)
    os.makedirs(os.path.join(content, "data/matches"), exist_ok=True)
    keep = set()
    for levels in matches:
        for level in levels:
            datafile.write(os.path.join(content, level.file), level_file(level, level.layout_ids, level.deck_ids))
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
    ap.add_argument("--player", help="the measuring player, pitchdeal_levels")
    ap.add_argument("--cache", help="a file to keep the player's results in between runs")
    ap.add_argument("--preview", help="folder for a picture of each level")
    ap.add_argument("--check", action="store_true", help="only check the layouts (and draw them), write nothing")
    ap.add_argument("--jobs", type=int, default=4, help="worker processes (default 4)")
    args = ap.parse_args()
    content = os.path.abspath(args.content)

    jobs = []
    for m, specs in enumerate(MATCHES):
        for k in range(len(specs)):
            jobs.append((m, k, len(jobs) + 1, content))
    with multiprocessing.Pool(max(1, args.jobs)) as pool:
        built = pool.map(build, jobs)
    matches = [[] for _ in MATCHES]
    for (m, _, _, _), level in zip(jobs, built):
        matches[m].append(level)

    failed = False
    for level in built:
        for p in level.problems:
            print("%s: %s" % (level.file, p), file=sys.stderr)
            failed = True
    if failed and not args.check:
        sys.exit("layout problems; nothing written")

    if args.check:
        for level in built:
            level.layout_ids = [1 + j % 52 for j in range(len(level.cards))]
            level.deck_ids = [1] * 10
            free = sum(1 for c in level.cover if not c)
            print("match %d  %-26s cards %2d  free %2d  deepest %d" % (
                level.match, os.path.basename(level.file), len(level.cards), free, depth(level)))
    else:
        if not args.player:
            sys.exit("--player is needed to tune the levels")
        player = Player(os.path.abspath(args.player), content, args.jobs, args.cache)
        with tempfile.TemporaryDirectory(prefix="pitchdeal-levels-") as folder:
            picks = tune.Tuner(player, built, write_candidate, folder, log=lambda t: print(t, flush=True)).run()
        for level, c in zip(built, picks):
            level.layout_ids, level.deck_ids, level.pick = c.layout, c.deck_ids, c
        write_content(content, matches)
        for k, level in enumerate(built):
            c = level.pick
            print("match %d  %-26s cards %2d  faces %2d  ranks %2d  deck %2d  reserve %d  clears %5.1f%% "
                  "(first %d: %3.0f%%, aim %3.0f%%)" % (
                      level.match, os.path.basename(level.file), len(level.cards),
                      len(level.cards) - faces.repeats(level.layout_ids), c.ranks, len(level.deck_ids),
                      level.reserves, 100 * c.full, tune.TEST_DEALS, 100 * c.sub,
                      100 * tune.target(k, len(built))))
        teams.write_goal_sizes(content, [level.pick.result for level in built], log=print)

    if args.preview:
        import preview
        os.makedirs(args.preview, exist_ok=True)
        art = preview.Art(content)
        for level in built:
            preview.render(art, level, os.path.join(args.preview, os.path.basename(level.file) + ".png"),
                           DECK_X, DECK_Y, RESERVE_SPOTS)


if __name__ == "__main__":
    main()
