"""The campaign: seven matches of levels, in the order of data/mecze.dat (the player's three
group matches, then the matches of the round of 16, the quarter-final, the semi-final and the
final). Each level names its layout, its background, its reserve players and its preset of event
cards, collectible marks and power-ups; its faces and its deck are tuned by the measuring player
(tune.py) to the share of deals its place in the campaign asks for."""

import math

from shapes import (alternate, along, arc, card, centred, column, fan, inverted_peak, peak, ring, rosette,
                    row, spiral_points, wall)

# The deck row stands at the bottom right, above the panel, mirroring the reserve on the left: the
# deck at DECK_X with its fan growing to the left, its two spots at DECK_X + 90 and DECK_X + 180.
DECK_X, DECK_Y = 790, 585
RESERVE_SPOTS = [(62, 596), (150, 596)]

# Cards in a row 84 apart leave a gap of 10 pixels; rows 56 apart overlap by 42 pixels and rows
# two apart leave a gap of 14, so a card lies only on the row just above it.
DX, DY = 84, 56


# --- the first group match: few cards, many of them free
def kick_off():
    return peak(330, 0, 3, DX, DY) + peak(694, 0, 3, DX, DY) + row(512, 3 * DY, 8, DX)


def centre_circle():
    return alternate(ring(512, 353, 200, 170, 14)) + rosette(512, 353, 4, 46, 45)


def goal_mouth():
    net = wall(512, 250, 2, 5, DX, DY)
    posts = column(260, 210, 4, 60) + column(764, 210, 4, 60)
    bar = row(512, 160, 7, DX)
    spot = [card(512, 470), card(470, 530), card(554, 530)]
    return net + posts + bar + spot


def pyramid():
    return peak(512, 0, 6, DX, DY)


# --- the second group match
def twin_peaks():
    return peak(302, 0, 4, DX, DY) + peak(722, 0, 4, DX, DY) + row(512, 4 * DY, 5, DX)


def brick_wall():
    return wall(512, 0, 4, 7, DX, DY)


def penalty_box():
    goal_line = row(512, 160, 9, DX)
    sides = column(260, 216, 3, 60) + column(764, 216, 3, 60)
    edge = row(512, 392, 7, DX)
    spot = [card(512, 290)]
    d = arc(512, 392, 120, 100, 30, 150, 5)
    return goal_line + sides + spot + edge + d


def corner_flags():
    mid = peak(512, 150, 3, DX, DY)
    left = fan(240, 560, 7, 230, -38, 38)
    right = fan(784, 560, 7, 230, -38, 38)
    return mid + left + right


# --- the third group match
def tri_peaks():
    out = []
    for cx in (260, 512, 764):
        out += row(cx, 0, 1, DX)
    for cx in (260, 512, 764):
        out += row(cx, DY, 2, DX)
    out += row(512, 2 * DY, 9, DX)
    out += row(512, 3 * DY, 10, DX)
    return out


def stadium():
    # As flat as the stands go before their cards start to lie two deep: low enough to fit above
    # the deck row.
    stands = alternate(ring(512, 353, 400, 176, 22, radial=False))
    pitch = wall(512, 325, 2, 4, DX, DY)
    return stands + pitch


def columns():
    out = []
    for k, n in enumerate([3, 4, 5, 6, 5, 4, 3]):
        out += column(512 + (k - 3) * 110, 0, n, 40)
    return out


def spiral():
    out = [card(512, 353)]
    for arm in range(3):
        out += along(spiral_points(512, 353, 8, 95, 250, arm * 120, 130))
    return out


def cross():
    bar = wall(512, 300, 2, 9, DX, DY)
    upright = column(512, 150, 8, 56)
    flags = rosette(260, 200, 3, 40, 0, centre=False) + rosette(764, 200, 3, 40, 0, centre=False)
    return bar + flags + upright


# --- the round of 16
def bridge():
    span = arc(512, 580, 380, 340, 200, 340, 11)
    piers = column(200, 330, 3, 60) + column(824, 330, 3, 60)
    road = row(512, 470, 8, DX)
    return span + piers + road


def trophy():
    left = along([(300, 170), (262, 215), (262, 275), (300, 320)])
    right = [card(1024 - x, y, -rot) for x, y, rot in left]
    bowl = inverted_peak(512, 170, 4, DX, DY, 2)
    stem = column(512, 380, 2, 60)
    base = row(512, 500, 4, DX) + row(512, 556, 3, DX)
    return left + right + bowl + stem + base


def chevrons():
    # Flat enough for three to fit above the deck row without touching one another.
    out = []
    for k in range(3):
        y = 150 + k * 129
        for j in range(4, 0, -1):
            out.append(card(512 - 62 * j, y + 23 * j))
            out.append(card(512 + 62 * j, y + 23 * j))
        out.append(card(512, y))
    return out


def castle():
    keep = wall(512, 240, 4, 5, DX, DY)
    battlements = row(512, 170, 6, DX)
    towers = column(220, 200, 5, 60) + column(804, 200, 5, 60)
    gate = [card(512, 470)]
    return keep + battlements + towers + gate


# --- the quarter-final
def rosettes():
    out = []
    # Petals upright and a little shorter than a free rosette's, for the four to fit above the
    # deck row.
    for cx, cy in ((300, 244), (724, 244), (300, 462), (724, 462)):
        out += rosette(cx, cy, 6, 54, 0)
    out += rosette(512, 353, 4, 50, 0)
    return out


def football():
    # Turned by half a panel, so that the ball's lower right leaves room for the deck row.
    turn = 11.25
    out = rosette(512, 353, 5, 46, turn)
    out += rosette(512, 353, 8, 118, 22.5 + turn, centre=False)
    out += alternate(ring(512, 353, 220, 220, 16, start=-90 + turn, radial=True))
    return out


def net():
    # Rows 105 apart leave a gap of 7 pixels: four of them fit above the deck row.
    back = [card(212 + 100 * c, 190 + 105 * r) for r in range(4) for c in range(7)]
    front = [card(262 + 100 * c, 242 + 105 * r) for r in range(3) for c in range(6) if (r + c) % 2 == 0]
    return back + front


def big_pyramid():
    # Flat-topped: eight rows would not fit above the deck row.
    return peak(512, 0, 7, DX - 2, DY - 2, first=2)


def wave():
    out = []
    for r in range(4):
        n = 9 if r % 2 == 0 else 8
        for j in range(n):
            x = 512 + (j - (n - 1) / 2) * DX
            y = 170 + r * DY + 36 * math.sin((x - 512) / 130.0)
            out.append(card(x, y))
    return out


# --- the semi-final
def double_spiral():
    out = rosette(512, 353, 4, 44, 45)
    for arm in range(2):
        out += along(spiral_points(512, 353, 12, 120, 260, arm * 180, 220, 0.8))
    return out


def stands():
    # Every other seat of a tier lies on its neighbours, so a tier is two cards deep, not a chain.
    out = []
    for tier in range(3):
        r = 440 - 90 * tier
        out += alternate(along([(512 + r * math.cos(math.radians(a)), 700 + 1.0 * r * math.sin(math.radians(a)))
                                for a in [212 + (328 - 212) * k / (12 - 2 * tier) for k in range(13 - 2 * tier)]]))
    out += row(512, 560, 3, DX)
    return out


def crown():
    # The points stand closer than the band is wide, clear of the panels at the top corners.
    out = []
    for k, top in enumerate((150, 220, 150, 220, 150)):
        out += column(512 + (k - 2) * 104, top, 4, 45)
    out += wall(512, 392, 3, 9, DX, DY - 2)
    return out


def star():
    # Turned by a tenth of a turn, so that no arm points at the deck row.
    out = [card(512, 353)]
    for k in range(5):
        a = math.radians(-72 + 72 * k)
        pts = [(512 + r * math.cos(a), 353 + r * math.sin(a)) for r in range(70, 231, 40)]
        out += along(pts, lengthwise=True)
    return out


def four_peaks():
    out = []
    for cx in (143, 389, 635, 881):
        out += peak(cx, 0, 3, 82, DY)
    out += row(512, 3 * DY, 11, 82)
    return out


# --- the final
def grand_stadium():
    # The stands low enough to fit above the deck row. Both rings start half a step round, so that
    # no card stands at their top or bottom and the outer ring's two lowest cards stand clear of
    # the deck row, to its left.
    centre = rosette(512, 345, 4, 46, 45)
    inner = alternate(ring(512, 345, 290, 100, 22, start=-90 + 360 / 44, radial=False))
    outer = alternate(ring(512, 345, 425, 180, 24, start=-90 + 360 / 48, radial=False))
    return centre + inner + outer


def towers():
    # The towers start lower than the peak, clear of the panel at the top right.
    out = column(170, 180, 6, 58) + column(854, 180, 6, 58)
    out += peak(512, 150, 6, DX, DY)
    out += row(512, 150 + 6 * DY, 6, DX)
    return out


def vortex():
    out = rosette(512, 353, 4, 40, 0)
    for arm in range(4):
        out += along(spiral_points(512, 353, 8, 110, 255, arm * 90, 90, 0.85))
    return out


def fortress():
    back = row(512, 0, 5, 2 * DX)
    return back + wall(512, DY, 5, 9, DX, DY)


def cup_final():
    wings = fan(150, 560, 6, 220, -10, 45) + fan(874, 560, 6, 220, -45, 10)
    return wings + trophy()


def final_whistle():
    # A flat-topped peak and closely stacked posts, to fit above the deck row.
    out = peak(512, 0, 4, DX, DY, first=2)
    out += column(140, 29, 4, 45) + column(884, 29, 4, 45)
    out += wall(512, 4 * DY, 3, 9, DX, DY)
    return out


# Event cards (wildShot), collectible marks (wildCards) and power-up marks by stage of the
# campaign: ranges (minimum, maximum). The levels of a stage take its presets in turn, so that
# neighbouring levels differ; later stages bring more events and fewer power-ups.
EARLY = [
    dict(wildShot=(0, 1), wildCards=(1, 2), bonusShuffle=(0, 1), bonusUndo=(1, 1), bonusRetry=(0, 1),
         bonusRestore=(0, 1)),
    dict(wildShot=(1, 1), wildCards=(0, 1), bonusShuffle=(0, 0), bonusUndo=(1, 1), bonusRetry=(0, 1),
         bonusRestore=(1, 1)),
    dict(wildShot=(0, 0), wildCards=(1, 1), bonusShuffle=(1, 1), bonusUndo=(0, 1), bonusRetry=(1, 1),
         bonusRestore=(0, 0)),
]
MIDDLE = [
    dict(wildShot=(1, 1), wildCards=(1, 2), bonusShuffle=(0, 1), bonusUndo=(0, 1), bonusRetry=(0, 1),
         bonusRestore=(0, 1)),
    dict(wildShot=(1, 2), wildCards=(0, 1), bonusShuffle=(0, 0), bonusUndo=(1, 1), bonusRetry=(0, 0),
         bonusRestore=(0, 1)),
    dict(wildShot=(0, 1), wildCards=(2, 2), bonusShuffle=(1, 1), bonusUndo=(0, 0), bonusRetry=(0, 1),
         bonusRestore=(0, 0)),
    dict(wildShot=(2, 2), wildCards=(1, 1), bonusShuffle=(0, 1), bonusUndo=(0, 1), bonusRetry=(0, 0),
         bonusRestore=(1, 1)),
]
LATE = [
    dict(wildShot=(1, 2), wildCards=(1, 2), bonusShuffle=(0, 1), bonusUndo=(0, 1), bonusRetry=(0, 0),
         bonusRestore=(0, 1)),
    dict(wildShot=(2, 3), wildCards=(0, 1), bonusShuffle=(0, 0), bonusUndo=(0, 1), bonusRetry=(0, 1),
         bonusRestore=(0, 0)),
    dict(wildShot=(1, 1), wildCards=(2, 3), bonusShuffle=(1, 1), bonusUndo=(0, 0), bonusRetry=(0, 0),
         bonusRestore=(0, 1)),
    dict(wildShot=(2, 2), wildCards=(1, 1), bonusShuffle=(0, 1), bonusUndo=(1, 1), bonusRetry=(0, 0),
         bonusRestore=(0, 0)),
    dict(wildShot=(0, 1), wildCards=(1, 2), bonusShuffle=(0, 0), bonusUndo=(0, 1), bonusRetry=(0, 1),
         bonusRestore=(1, 1)),
]

_turn = {}


def level(name, layout, background, reserves, stage, at=(512, 353), lock=False):
    """`at`: where the middle of the layout goes; wide layouts sit higher or further left than the
    middle of the field to keep clear of the deck row at the bottom right. `lock`: one of the
    layout's pairs is a lock and its key."""
    k = _turn.get(id(stage), 0)
    _turn[id(stage)] = k + 1
    spec = dict(stage[k % len(stage)])
    spec.update(name=name, cards=centred(layout(), *at), background=background, reserves=reserves, lock=lock)
    return spec


MATCHES = [
    [level("kick-off", kick_off, 7, 2, EARLY),
     level("centre-circle", centre_circle, 1, 2, EARLY, at=(512, 303)),
     level("goal-mouth", goal_mouth, 6, 2, EARLY),
     level("pyramid", pyramid, 1, 2, EARLY, at=(512, 298))],
    [level("twin-peaks", twin_peaks, 2, 2, EARLY),
     level("brick-wall", brick_wall, 4, 1, EARLY),
     level("penalty-box", penalty_box, 2, 1, EARLY),
     level("corner-flags", corner_flags, 2, 1, EARLY)],
    [level("tri-peaks", tri_peaks, 5, 1, MIDDLE),
     level("stadium", stadium, 3, 1, MIDDLE, at=(512, 301)),
     level("columns", columns, 6, 1, MIDDLE),
     level("spiral", spiral, 3, 1, MIDDLE),
     level("cross", cross, 3, 1, MIDDLE)],
    [level("net", net, 3, 1, MIDDLE, at=(512, 319)),
     level("bridge", bridge, 1, 1, MIDDLE),
     level("trophy", trophy, 4, 1, MIDDLE, at=(482, 353)),
     level("chevrons", chevrons, 3, 1, MIDDLE, at=(512, 299))],
    [level("castle", castle, 2, 1, MIDDLE, lock=True),
     level("rosettes", rosettes, 3, 1, MIDDLE, at=(512, 313)),
     level("football", football, 5, 1, MIDDLE, at=(466, 345)),
     level("cup-final", cup_final, 8, 1, MIDDLE, at=(482, 353)),
     level("wave", wave, 3, 1, MIDDLE)],
    [level("double-spiral", double_spiral, 2, 1, LATE, at=(512, 313)),
     level("stands", stands, 3, 1, LATE, at=(512, 298)),
     level("crown", crown, 6, 1, LATE, at=(512, 299), lock=True),
     level("star", star, 3, 1, LATE),
     level("four-peaks", four_peaks, 3, 1, LATE)],
    [level("grand-stadium", grand_stadium, 8, 1, LATE, at=(512, 300)),
     level("towers", towers, 8, 1, LATE, at=(512, 304), lock=True),
     level("vortex", vortex, 8, 1, LATE, at=(482, 348)),
     level("fortress", fortress, 8, 1, LATE, at=(512, 318), lock=True),
     level("big-pyramid", big_pyramid, 4, 1, LATE, at=(512, 299), lock=True),
     level("final-whistle", final_whistle, 8, 1, LATE, at=(512, 305))],
]
