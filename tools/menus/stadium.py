"""The main menu's backdrop: a stadium at night seen from the pitch, with a starry sky and a haze
of floodlight, and the spots in its stands where camera flashes go off."""
import math

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

import backgrounds as B

SEED = 71
CAMERA = dict(x=0, h=4.5, z=26, yaw=0, horizon=440)


def scene():
    return B.Scene(seed=SEED, cam=B.Camera(**CAMERA),
                   sky=[(0.0, (2, 4, 14)), (0.7, (8, 14, 36)), (1.0, (20, 30, 62))],
                   grass=(46, 116, 50), light=0.10, pools=0.8, stand_light=0.46, roof_shadow=0.45,
                   board_glow=0.6, flashes=0.01, line_alpha=0.7, stripe=0.08)


def starry(arr, sky, rng):
    """Faint stars in the sky, a few brighter ones with a soft glow."""
    h, w = sky.shape
    out = arr.copy()
    yy, xx = np.mgrid[-6:7, -6:7].astype(np.float32)
    for _ in range(420):
        x, y = int(rng.integers(6, w - 6)), int(rng.integers(6, h - 6))
        if not sky[y, x]:
            continue
        bright = rng.uniform() < 0.08
        k = rng.uniform(0.25, 0.6) * (1.0 - y / h) ** 0.6 * (1.6 if bright else 1.0)
        radius = (2.6 if bright else 1.3) * B.SSB / 3
        dot = np.exp(-(xx * xx + yy * yy) / (2 * radius * radius))
        out[y - 6:y + 7, x - 6:x + 7] += (np.float32(k) * dot)[..., None] * np.array([0.85, 0.9, 1.0], np.float32)
    return np.clip(out, 0, 1)


def haze(im):
    """Light spilling down from the lamp row and a glow over the far stand."""
    w, h = im.size
    layer = Image.new("RGB", im.size, (0, 0, 0))
    d = ImageDraw.Draw(layer)
    for lx, ly, lz in B.lamp_positions():
        p = B.Camera(**CAMERA).project(lx, ly, lz)
        if p is None:
            continue
        px, py = p
        if not (0 <= px <= w and 0 <= py <= h):
            continue
        spread = 60 * B.SSB
        d.polygon([(px - 8 * B.SSB, py), (px + 8 * B.SSB, py), (px + spread, py + 420 * B.SSB),
                   (px - spread, py + 420 * B.SSB)], fill=(40, 40, 34))
    layer = layer.filter(ImageFilter.GaussianBlur(30 * B.SSB))
    a = np.asarray(im, dtype=np.float32) + np.asarray(layer, dtype=np.float32) * 0.9
    return B.to_image(np.clip(a / 255.0, 0, 1))


def night_floor(im):
    """The near pitch sinks into the dark, so the eye goes to the lit stands and the menu."""
    w, h = im.size
    y = (np.arange(h, dtype=np.float32) + 0.5) / h
    k = 1.0 - 0.42 * np.clip((y - 0.7) / 0.3, 0, 1) ** 1.3
    a = np.asarray(im, dtype=np.float32) * k[:, None, None]
    return Image.fromarray(np.clip(a + 0.5, 0, 255).astype(np.uint8), "RGB")


def render():
    """The picture (1024 x 768) and a map of where the stands are, in final pixels."""
    sc = scene()
    r = B.cast_stadium(sc.cam)
    arr = B.shade_stadium(r, sc)
    arr = starry(arr, r.kind == B.K_SKY, np.random.default_rng(SEED))
    im = B.to_image(arr)
    for z in (B.Z1, B.Z1 - 105):
        B.draw_goal(im, sc.cam, z=z)
    im = haze(im)
    im = B.draw_lamps(im, sc.cam, 1.0)
    im = B.vignette(B.downsample(im), 0.55)
    im = night_floor(im)
    stands = (r.kind == B.K_END) | (r.kind == B.K_SIDE)
    small = Image.fromarray((stands * 255).astype(np.uint8), "L").resize((B.SW, B.SH), Image.BOX)
    return im, np.asarray(small) > 250


def flash_spots(stands, free, count=64, min_dist=26, seed=SEED):
    """Spots in the stands where nothing of the menu covers them; `free(x, y)` says whether a
    point stays in view. Spread out, in a repeatable order."""
    rng = np.random.default_rng(seed + 1)
    ys, xs = np.nonzero(stands)
    order = rng.permutation(len(xs))
    spots = []
    for i in order:
        x, y = int(xs[i]), int(ys[i])
        if not free(x, y):
            continue
        if any((x - sx) ** 2 + (y - sy) ** 2 < min_dist ** 2 for sx, sy in spots):
            continue
        spots.append((x, y))
        if len(spots) == count:
            break
    return spots
