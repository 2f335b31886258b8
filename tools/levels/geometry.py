"""Where a card lies on the 1024 x 768 screen and which cards cover which.

A card is placed by its centre and turned clockwise by its rotation in degrees (y grows
downward), the way the game draws it. The cover test compares the card mask at full size: a
later card covers an earlier one when the two masks share a pixel and their centres lie less
than 150 pixels apart. Pixels are sampled at their centres, as the game's own test does."""

import math

import numpy as np
from PIL import Image

COVER_DISTANCE = 150
# Two cards whose masks change from touching to apart, or back, when one of them moves by this
# many pixels are "borderline": rounding could flip their cover, so layouts avoid it.
MARGIN = 3


class Mask:
    def __init__(self, path):
        alpha = np.array(Image.open(path).convert("RGBA"))[:, :, 3]
        self.solid = alpha >= 128
        self.h, self.w = self.solid.shape
        self.hx, self.hy = self.w // 2, self.h // 2
        self._cache = {}

    def raster(self, x, y, rot, grow=0):
        """The screen pixels the mask lights at whole position (x, y), as (x0, y0, bool array).
        grow > 0 widens the outline by that many pixels, grow < 0 narrows it."""
        key = (rot, grow)
        if key not in self._cache:
            self._cache[key] = self._local(rot, grow)
        ox, oy, arr = self._cache[key]
        return x + ox, y + oy, arr

    def _local(self, rot, grow):
        turn = rot % 360
        quarter = {0: (1.0, 0.0), 90: (0.0, 1.0), 180: (-1.0, 0.0), 270: (0.0, -1.0)}
        if turn in quarter:
            cs, sn = quarter[turn]
        else:
            r = math.radians(turn)
            cs, sn = math.cos(r), math.sin(r)
        half = int(math.ceil(math.hypot(self.w, self.h) / 2)) + abs(grow) + 2
        # Canvas pixels relative to the card's position (which is whole); centres at +0.5.
        py, px = np.mgrid[-half:half + 1, -half:half + 1]
        cx = px + 0.5
        cy = py + 0.5
        u = cs * cx + sn * cy + self.hx
        v = -sn * cx + cs * cy + self.hy
        inside = (u >= 0) & (u < self.w) & (v >= 0) & (v < self.h)
        ui = np.clip(np.floor(u).astype(int), 0, self.w - 1)
        vi = np.clip(np.floor(v).astype(int), 0, self.h - 1)
        lit = inside & self.solid[vi, ui]
        if grow > 0:
            lit = _dilate(lit, grow)
        elif grow < 0:
            lit = ~_dilate(~lit, -grow)
        return -half, -half, lit


def _dilate(a, n):
    out = a.copy()
    for _ in range(n):
        b = out.copy()
        b[1:, :] |= out[:-1, :]
        b[:-1, :] |= out[1:, :]
        b[:, 1:] |= out[:, :-1]
        b[:, :-1] |= out[:, 1:]
        out = b
    return out


def _overlap(ra, rb):
    ax, ay, a = ra
    bx, by, b = rb
    x0, y0 = max(ax, bx), max(ay, by)
    x1 = min(ax + a.shape[1], bx + b.shape[1])
    y1 = min(ay + a.shape[0], by + b.shape[0])
    if x1 <= x0 or y1 <= y0:
        return False
    sa = a[y0 - ay:y1 - ay, x0 - ax:x1 - ax]
    sb = b[y0 - by:y1 - by, x0 - bx:x1 - bx]
    return bool((sa & sb).any())


def masks_overlap(mask, a, b, grow=0):
    """a, b: (x, y, rot) with whole x and y."""
    return _overlap(mask.raster(a[0], a[1], a[2], grow), mask.raster(b[0], b[1], b[2], grow))


def distance(a, b):
    dx = int(abs(a[0] - b[0]))
    dy = int(abs(a[1] - b[1]))
    return math.sqrt(dx * dx + dy * dy)


def covers(mask, lower, upper):
    """True when the later card `upper` covers `lower`."""
    return distance(lower, upper) < COVER_DISTANCE and masks_overlap(mask, lower, upper)


def borderline(mask, a, b):
    """True when the cover between a and b would change with a few pixels of movement."""
    if distance(a, b) >= COVER_DISTANCE - MARGIN:
        return distance(a, b) < COVER_DISTANCE + MARGIN and masks_overlap(mask, a, b, MARGIN)
    near = masks_overlap(mask, a, b, MARGIN)
    far = masks_overlap(mask, a, b, -MARGIN)
    return near != far


def cover_lists(mask, cards):
    """For each card (in drawing order), the indices of the later cards that cover it."""
    out = []
    for i, low in enumerate(cards):
        out.append([j for j in range(i + 1, len(cards)) if covers(mask, low, cards[j])])
    return out


def bounds(mask, card):
    """Screen box (x0, y0, x1, y1) of the lit pixels of a card, x1 and y1 exclusive."""
    ox, oy, lit = mask.raster(card[0], card[1], card[2])
    rows = np.nonzero(lit.any(axis=1))[0]
    cols = np.nonzero(lit.any(axis=0))[0]
    return ox + cols[0], oy + rows[0], ox + cols[-1] + 1, oy + rows[-1] + 1
