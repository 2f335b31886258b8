"""Drawn pieces of the tournament screens: the trophy, the confetti, laurels, badges and glows.
Everything is drawn supersampled (tools/art/draw.py) with no randomness but seeded generators."""
import math
import random

import numpy as np

from PIL import Image, ImageChops, ImageDraw, ImageFilter

from common import D, GOLD, GOLD_DARK, GREEN, GREEN_DARK, WHITE

SS = D.SS

# Metal of the trophy: dark edge, mid gold, bright band, highlight.
GOLD_EDGE = (122, 78, 6)
GOLD_MID = (222, 164, 30)
GOLD_BRIGHT = (255, 226, 120)
GOLD_SHINE = (255, 250, 222)


def _mask(w, h):
    return Image.new("L", (w * SS, h * SS), 0)


def _poly(m, pts):
    ImageDraw.Draw(m).polygon([(x * SS, y * SS) for x, y in pts], fill=255)


def _ellipse(m, cx, cy, rx, ry):
    ImageDraw.Draw(m).ellipse([(cx - rx) * SS, (cy - ry) * SS, (cx + rx) * SS, (cy + ry) * SS], fill=255)


def _bezier(p0, p1, p2, p3, n=40):
    out = []
    for i in range(n + 1):
        t = i / n
        a, b, c, d = (1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t ** 3
        out.append((a * p0[0] + b * p1[0] + c * p2[0] + d * p3[0], a * p0[1] + b * p1[1] + c * p2[1] + d * p3[1]))
    return out


def metal_fill(w, h, x0, x1, stops=None):
    """A stored-size RGBA picture shaded like polished gold across x0..x1 (final pixels)."""
    stops = stops or [(0.0, GOLD_EDGE), (0.14, GOLD_MID), (0.30, GOLD_BRIGHT), (0.36, GOLD_SHINE),
                      (0.44, GOLD_BRIGHT), (0.70, GOLD_MID), (0.92, (168, 112, 14)), (1.0, GOLD_EDGE)]
    row = Image.new("RGBA", (w * SS, 1))
    span = max(1.0, (x1 - x0) * SS)
    for x in range(w * SS):
        t = min(1.0, max(0.0, (x - x0 * SS) / span))
        for (ta, ca), (tb, cb) in zip(stops, stops[1:]):
            if ta <= t <= tb:
                k = 0 if tb == ta else (t - ta) / (tb - ta)
                row.putpixel((x, 0), D.lerp(ca, cb, k) + (255,))
                break
    return row.resize((w * SS, h * SS))


def _composite(base, fill, mask):
    layer = fill.copy()
    layer.putalpha(ImageChops.multiply(fill.getchannel("A"), mask))
    return Image.alpha_composite(base, layer)


def _outline(mask, width_px):
    grown = mask.filter(ImageFilter.MaxFilter(int(width_px * SS) * 2 + 1))
    return ImageChops.subtract(grown, mask)


def trophy(w, h, plinth=GREEN_DARK):
    """A gold cup with two handles on a stepped plinth, filling w x h."""
    im = Image.new("RGBA", (w * SS, h * SS), (0, 0, 0, 0))
    cx = w / 2
    top = h * 0.05
    rim_rx, rim_ry = w * 0.30, h * 0.045
    neck_y, neck_rx = h * 0.56, w * 0.055

    bowl = _mask(w, h)
    left = _bezier((cx - rim_rx, top), (cx - rim_rx * 1.02, h * 0.36), (cx - w * 0.10, h * 0.48), (cx - neck_rx, neck_y))
    right = [(2 * cx - x, y) for x, y in reversed(left)]
    _poly(bowl, left + right)
    _ellipse(bowl, cx, top, rim_rx, rim_ry)

    handles = _mask(w, h)
    d = ImageDraw.Draw(handles)
    for side in (-1, 1):
        pts = _bezier((cx + side * rim_rx * 0.92, top + h * 0.05), (cx + side * w * 0.52, top + h * 0.02),
                      (cx + side * w * 0.50, h * 0.36), (cx + side * w * 0.15, h * 0.42))
        d.line([(x * SS, y * SS) for x, y in pts], fill=255, width=int(w * 0.05 * SS), joint="curve")

    stem = _mask(w, h)
    _poly(stem, [(cx - neck_rx, neck_y - 2), (cx + neck_rx, neck_y - 2), (cx + w * 0.045, h * 0.66),
                 (cx - w * 0.045, h * 0.66)])
    _ellipse(stem, cx, h * 0.615, w * 0.085, h * 0.022)
    _poly(stem, [(cx - w * 0.07, h * 0.66), (cx + w * 0.07, h * 0.66), (cx + w * 0.19, h * 0.735),
                 (cx - w * 0.19, h * 0.735)])

    metal = metal_fill(w, h, cx - w * 0.5, cx + w * 0.5)
    handle_metal = metal_fill(w, h, cx - w * 0.56, cx + w * 0.56)
    shade = Image.new("RGBA", (w * SS, h * SS), GOLD_EDGE + (255,))
    # Dark rims first, the gold inside them.
    for mask, fill in ((handles, handle_metal), (bowl, metal), (stem, metal)):
        im = _composite(im, shade, _outline(mask, max(1.0, w * 0.006)))
        im = _composite(im, fill, mask)

    # The open mouth of the cup: a darker ellipse inside the rim with a bright lip.
    mouth = _mask(w, h)
    _ellipse(mouth, cx, top + 1, rim_rx * 0.9, rim_ry * 0.62)
    inside = metal_fill(w, h, cx - rim_rx, cx + rim_rx,
                        [(0.0, (96, 60, 4)), (0.5, (176, 120, 18)), (1.0, (96, 60, 4))])
    im = _composite(im, inside, mouth)

    # A shine down the bowl and a star on its front.
    c = D.Canvas(w, h)
    c.im = im
    glare = c.layer()
    pts = _bezier((cx - rim_rx * 0.62, top + h * 0.05), (cx - rim_rx * 0.66, h * 0.30), (cx - w * 0.10, h * 0.42),
                  (cx - w * 0.06, h * 0.50), 30)
    pts2 = _bezier((cx - w * 0.045, h * 0.49), (cx - w * 0.07, h * 0.40), (cx - rim_rx * 0.45, h * 0.28),
                   (cx - rim_rx * 0.42, top + h * 0.06), 30)
    glare.poly(pts + pts2, (255, 255, 240, 120))
    c.paste(glare)
    D.star(c, cx, h * 0.26, w * 0.082, (150, 98, 8, 255))
    D.star(c, cx, h * 0.26, w * 0.064, GOLD_SHINE + (255,))
    D.star(c, cx, h * 0.26, w * 0.044, (250, 200, 64, 255))

    # The plinth: dark with two gold bands.
    py0, py1 = h * 0.735, h * 0.985
    c.rrect(cx - w * 0.25, py0, cx + w * 0.25, py1, w * 0.02, fill=GOLD_EDGE + (255,))
    c.rrect(cx - w * 0.24, py0 + 2, cx + w * 0.24, py1 - 2, w * 0.016, fill=plinth + (255,))
    band = c.layer()
    band.rect(cx - w * 0.24, py0 + (py1 - py0) * 0.18, cx + w * 0.24, py0 + (py1 - py0) * 0.30, GOLD + (255,))
    band.rect(cx - w * 0.24, py0 + (py1 - py0) * 0.70, cx + w * 0.24, py0 + (py1 - py0) * 0.80, GOLD + (255,))
    band.rect(cx - w * 0.24, py0 + 3, cx + w * 0.24, py0 + (py1 - py0) * 0.12, (255, 255, 255, 34))
    c.paste(band)
    return c.result()


def glow(w, h, colour, strength=1.0, falloff=2.0):
    """A soft round glow filling w x h, brightest in the middle."""
    ys, xs = np.mgrid[0:h, 0:w].astype(np.float32)
    d = np.hypot((xs - (w - 1) / 2) / (w / 2), (ys - (h - 1) / 2) / (h / 2))
    a = (255 * strength * np.clip(1 - d, 0, 1) ** falloff).clip(0, 255).astype(np.uint8)
    im = Image.new("RGBA", (w, h), colour + (0,))
    im.putalpha(Image.fromarray(a, "L"))
    return im


def rays(w, h, cx, cy, n, colour, alpha, seed=5):
    """Soft light rays from a point, as an RGBA picture."""
    rng = random.Random(seed)
    layer = Image.new("L", (w, h), 0)
    d = ImageDraw.Draw(layer)
    r = math.hypot(w, h)
    for i in range(n):
        a = math.radians(i * 360 / n + rng.uniform(-4, 4))
        half = math.radians(rng.uniform(2.5, 5.0))
        d.polygon([(cx, cy), (cx + r * math.cos(a - half), cy + r * math.sin(a - half)),
                   (cx + r * math.cos(a + half), cy + r * math.sin(a + half))], fill=int(255 * alpha))
    layer = layer.filter(ImageFilter.GaussianBlur(6))
    fade = glow(w * 2, h * 2, (0, 0, 0), 1.0, 1.2).getchannel("A").crop(
        (int(w - cx), int(h - cy), int(w - cx) + w, int(h - cy) + h))
    out = Image.new("RGBA", (w, h), colour + (0,))
    out.putalpha(ImageChops.multiply(layer, fade))
    return out


def wreath(radius, colour=GOLD, leaves=9, sweep=128, width=None):
    """Two laurel branches on a circle of the radius, rising from the bottom on either side of
    something round; the picture is centred on the circle's centre."""
    pad = radius * 0.32 + 6
    size = int(2 * (radius + pad))
    c = D.Canvas(size, size)
    cx = cy = size / 2
    stroke = width or max(1.5, radius * 0.05)
    n = 60
    for side in (-1, 1):
        pts = []
        for i in range(n + 1):
            a = math.radians(90 + side * (14 + sweep * i / n))
            pts.append((cx + math.cos(a) * radius, cy + math.sin(a) * radius))
        c.line(pts, colour + (255,), stroke)
        for i in range(leaves):
            t = 0.06 + 0.9 * i / (leaves - 1)
            j = int(t * n)
            (x, y), (x2, y2) = pts[j], pts[min(n, j + 1)]
            tang = math.atan2(y2 - y, x2 - x)
            size_l = radius * (0.36 - 0.14 * t)
            for k in (-1, 1):
                ang = tang + k * math.radians(42)
                lx, ly = x + math.cos(ang) * size_l * 0.55, y + math.sin(ang) * size_l * 0.55
                rx, ry = size_l * 0.52, size_l * 0.2
                leaf = c.layer()
                leaf.poly([(lx + math.cos(ang) * rx * math.cos(q) - math.sin(ang) * ry * math.sin(q),
                            ly + math.sin(ang) * rx * math.cos(q) + math.cos(ang) * ry * math.sin(q))
                           for q in [m * math.pi / 12 for m in range(24)]], colour + (255,))
                c.paste(leaf)
        c.circle(pts[-1][0], pts[-1][1], radius * 0.07, colour + (255,))
    return c.result()


def ball_badge(r, ring, ring_edge, ball_white=(255, 255, 255, 255), ball_black=(25, 25, 30, 255), pad=6):
    """A round badge: a ball in a metal ring."""
    s = int(2 * (r + pad))
    c = D.Canvas(s, s)
    cx = cy = s / 2
    c.circle(cx + 1, cy + 3, r, (0, 0, 0, 90))
    c.circle(cx, cy, r, ring_edge + (255,))
    c.circle(cx, cy, r - 2, ring + (255,))
    shine = c.layer()
    shine.ellipse(cx, cy - r * 0.35, r * 0.75, r * 0.45, (255, 255, 255, 60))
    c.paste(shine)
    c.circle(cx, cy, r * 0.78, ring_edge + (255,))
    D.football(c, cx, cy, r * 0.72, white=ball_white, black=ball_black)
    return c.result()


# ---------------------------------------------------------------------------------------------
# Confetti: three paper pieces, two blurred (near the camera) and a gold star.

def confetti_piece(kind):
    if kind == "img-1":  # gold paper
        c = D.Canvas(12, 20)
        c.rrect(1, 1, 11, 19, 1.5, fill=(236, 182, 34, 255))
        c.rect(1, 1, 6, 19, (255, 222, 110, 255))
        return c.result()
    if kind == "img-2":  # white paper
        c = D.Canvas(14, 14)
        c.rrect(1, 1, 13, 13, 1.5, fill=(246, 246, 240, 255))
        c.rect(1, 1, 13, 6, (255, 255, 255, 255))
        return c.result()
    if kind == "img-3":  # green paper
        c = D.Canvas(10, 22)
        c.rrect(1, 1, 9, 21, 1.5, fill=(28, 140, 66, 255))
        c.rect(1, 1, 5, 21, (58, 176, 96, 255))
        return c.result()
    if kind in ("img-blur-1", "img-blur-2"):
        colour = (250, 204, 70) if kind == "img-blur-1" else (255, 255, 255)
        size = 34
        im = Image.new("RGBA", (size, size), colour + (0,))
        piece = Image.new("L", (size, size), 0)
        ImageDraw.Draw(piece).rectangle([11, 8, 23, 26], fill=230)
        im.putalpha(piece.filter(ImageFilter.GaussianBlur(3.2)))
        return im
    if kind == "img-4":  # a gold star
        c = D.Canvas(22, 22)
        D.star(c, 11, 11.6, 10, (214, 150, 20, 255))
        D.star(c, 11, 11.6, 8, (255, 214, 80, 255))
        return c.result()
    raise ValueError(kind)


CONFETTI = ["img-1", "img-2", "img-3", "img-blur-1", "img-blur-2", "img-4"]


def scatter_confetti(base, rng, n, box, scale=1.0, alpha=255):
    """Still confetti scattered over a picture (for the backgrounds)."""
    x0, y0, x1, y1 = box
    for _ in range(n):
        piece = confetti_piece(CONFETTI[rng.randrange(3)] if rng.random() < 0.8 else "img-4")
        k = rng.uniform(0.45, 1.0) * scale
        piece = piece.resize((max(2, int(piece.width * k)), max(2, int(piece.height * k))), Image.LANCZOS)
        piece = piece.rotate(rng.uniform(0, 360), resample=Image.BICUBIC, expand=True)
        if alpha < 255:
            piece.putalpha(piece.getchannel("A").point(lambda v: v * alpha // 255))
        x, y = int(rng.uniform(x0, x1)), int(rng.uniform(y0, y1))
        layer = Image.new("RGBA", base.size, (0, 0, 0, 0))
        layer.paste(piece, (x, y))
        base.alpha_composite(layer)


def firework(base, cx, cy, r, colour, rng, rays_n=34):
    """A firework burst over a picture: glowing trails from the centre, each ending in a spark,
    drooping a little as they fall."""
    layer = Image.new("RGBA", base.size, colour + (0,))
    a = Image.new("L", base.size, 0)
    d = ImageDraw.Draw(a)
    for i in range(rays_n):
        ang = 2 * math.pi * i / rays_n + rng.uniform(-0.06, 0.06)
        length = r * rng.uniform(0.7, 1.0)
        steps = 14
        prev = None
        for k in range(steps + 1):
            t = 0.22 + 0.78 * k / steps
            x = cx + math.cos(ang) * length * t
            y = cy + math.sin(ang) * length * t + t ** 3 * r * 0.18
            if prev is not None:
                d.line([prev, (x, y)], fill=int(70 + 150 * t), width=max(1, int(2.4 * t + 0.6)))
            prev = (x, y)
        s = 2.4
        d.ellipse([prev[0] - s, prev[1] - s, prev[0] + s, prev[1] + s], fill=255)
    halo = a.filter(ImageFilter.GaussianBlur(4))
    a = ImageChops.lighter(a, halo.point(lambda v: min(255, v * 2)))
    layer.putalpha(a)
    base.alpha_composite(layer)
    core = glow(int(r * 0.7), int(r * 0.7), (255, 250, 225), 0.7, 2.4)
    base.alpha_composite(core, (int(cx - r * 0.35), int(cy - r * 0.35)))


__all__ = ["trophy", "glow", "rays", "wreath", "ball_badge", "confetti_piece", "CONFETTI", "scatter_confetti",
           "firework", "WHITE", "GREEN", "GOLD_DARK"]
