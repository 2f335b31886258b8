"""Building blocks of layouts. Every function returns cards in drawing order (later cards lie on
top) as (x, y, rotation) with whole numbers; the card is 74 x 98 and placed by its centre."""

import math


def card(x, y, rot=0):
    return (int(round(x)), int(round(y)), int(round(rot)))


def row(cx, y, n, dx, rot=0):
    """n cards in a row centred on cx."""
    return [card(cx + (j - (n - 1) / 2) * dx, y, rot) for j in range(n)]


def peak(cx, top, rows, dx=78, dy=52, first=1):
    """A pyramid: row k has first + k cards; lower rows lie on the rows above them."""
    out = []
    for k in range(rows):
        out += row(cx, top + k * dy, first + k, dx)
    return out


def inverted_peak(cx, top, rows, dx=78, dy=52, last=1):
    """Widest row on top, narrowing downward; lower rows lie on the rows above them."""
    out = []
    for k in range(rows):
        out += row(cx, top + k * dy, last + rows - 1 - k, dx)
    return out


def wall(cx, top, rows, cols, dx=80, dy=52, stagger=True):
    """Rows of bricks, each row on the one above, every other row shifted by half a brick."""
    out = []
    for r in range(rows):
        n = cols - (1 if stagger and r % 2 else 0)
        out += row(cx, top + r * dy, n, dx)
    return out


def column(x, top, n, dy=34, rot=0):
    """Cards stacked downward, each one on the one above."""
    return [card(x, top + k * dy, rot) for k in range(n)]


def ring(cx, cy, rx, ry, n, start=-90.0, radial=True, turn=0.0):
    """n cards on an ellipse, each lying on the one before; radial cards point to the centre."""
    out = []
    for k in range(n):
        a = math.radians(start + 360.0 * k / n)
        x = cx + rx * math.cos(a)
        y = cy + ry * math.sin(a)
        rot = (math.degrees(a) + 90.0 if radial else 0.0) + turn
        out.append(card(x, y, _norm(rot)))
    return out


def arc(cx, cy, rx, ry, a0, a1, n, radial=True):
    """n cards along part of an ellipse from angle a0 to a1 (degrees, 0 to the right, 90 down)."""
    out = []
    for k in range(n):
        t = k / (n - 1) if n > 1 else 0.5
        a = math.radians(a0 + (a1 - a0) * t)
        rot = math.degrees(a) + 90.0 if radial else 0.0
        out.append(card(cx + rx * math.cos(a), cy + ry * math.sin(a), _norm(rot)))
    return out


def fan(px, py, n, radius, a0, a1):
    """Cards fanned around a pivot below them, turned from a0 to a1 degrees (0 upright)."""
    out = []
    for k in range(n):
        t = k / (n - 1) if n > 1 else 0.5
        a = a0 + (a1 - a0) * t
        r = math.radians(a)
        out.append(card(px + radius * math.sin(r), py - radius * math.cos(r), _norm(a)))
    return out


def spiral_arm(cx, cy, n, r0, r1, a0, sweep):
    """Cards from radius r0 to r1 while the angle runs from a0 over sweep degrees; each card lies
    on the one before, so the outer end is free first."""
    out = []
    for k in range(n):
        t = k / (n - 1) if n > 1 else 0.0
        a = math.radians(a0 + sweep * t)
        r = r0 + (r1 - r0) * t
        x = cx + r * math.cos(a)
        y = cy + r * math.sin(a)
        tangent = math.degrees(a) + (90.0 if sweep > 0 else -90.0)
        out.append(card(x, y, _norm(tangent + 90.0)))
    return out


def rosette(cx, cy, petals, radius, turn=0.0, centre=True):
    """Cards standing around a centre like petals, with one card on top in the middle."""
    out = []
    for k in range(petals):
        a = turn + 360.0 * k / petals
        r = math.radians(a)
        out.append(card(cx + radius * math.sin(r), cy - radius * math.cos(r), _norm(a)))
    if centre:
        out.append(card(cx, cy, turn))
    return out


def mirror(cards, cx=512):
    """The same cards mirrored about the vertical line x = cx."""
    return [card(2 * cx - x, y, _norm(-rot)) for x, y, rot in cards]


def shift(cards, dx=0, dy=0):
    return [card(x + dx, y + dy, rot) for x, y, rot in cards]


def _norm(rot):
    rot = round(rot) % 360
    return rot - 360 if rot > 180 else rot


def along(points, lengthwise=False):
    """Cards on a path of points, each turned to the path: across it (side by side, like a
    ribbon) or, lengthwise, along it."""
    out = []
    n = len(points)
    for k, (x, y) in enumerate(points):
        a = points[max(k - 1, 0)]
        b = points[min(k + 1, n - 1)]
        phi = math.degrees(math.atan2(b[1] - a[1], b[0] - a[0]))
        rot = phi - 90.0 if lengthwise else phi
        rot = (rot + 90.0) % 180.0 - 90.0  # a card turned by half a turn looks the same
        out.append(card(x, y, rot))
    return out


def spiral_points(cx, cy, n, r0, r1, a0, sweep, squash=1.0):
    """n points on a spiral from radius r0 at angle a0 to r1 at a0 + sweep, spaced evenly along
    the curve; squash < 1 flattens it vertically."""
    fine = []
    for k in range(2001):
        t = k / 2000
        a = math.radians(a0 + sweep * t)
        r = r0 + (r1 - r0) * t
        fine.append((cx + r * math.cos(a), cy + squash * r * math.sin(a)))
    lengths = [0.0]
    for p, q in zip(fine, fine[1:]):
        lengths.append(lengths[-1] + math.hypot(q[0] - p[0], q[1] - p[1]))
    total = lengths[-1]
    out = []
    j = 0
    for k in range(n):
        want = total * k / (n - 1) if n > 1 else 0.0
        while j < len(lengths) - 1 and lengths[j] < want:
            j += 1
        out.append(fine[j])
    return out


def centred(cards, cx=512, cy=353):
    """The cards moved so that the box around their centres is centred on (cx, cy)."""
    xs = [c[0] for c in cards]
    ys = [c[1] for c in cards]
    dx = cx - (min(xs) + max(xs)) / 2
    dy = cy - (min(ys) + max(ys)) / 2
    return [card(x + dx, y + dy, rot) for x, y, rot in cards]


def alternate(cards):
    """A closed chain laid in two rounds: every other card first, then the cards between them, so
    that each card of the second round lies on its two neighbours and is free at the start."""
    return cards[0::2] + cards[1::2]
