"""Draws the particle, effect and score-caption pictures and writes data/particles.dat.

Usage: python3 fx.py CONTENT_DIR"""
import math
import os
import shutil
import sys

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art"))
import datafile as DF  # noqa: E402
import draw as D  # noqa: E402

# The game's own bold face (Roboto Condensed Bold, shipped by tools/gui with its licence), so the
# pictures letter like the rest of the screens.
FONT_REL = "gfx/fonts/bluehigh.ttf"
SS = 4  # supersampling of the text pictures


def out(root, rel):
    path = os.path.join(root, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    return path


def save_png(im, path):
    im.save(path, "PNG", optimize=True)


FONT_FILE = None


def font(px):
    return ImageFont.truetype(FONT_FILE, int(round(px)))


# ---------------------------------------------------------------------------------------------
# Particles: white or grey, the game tints them. Each is centred on its picture.

def radial(size, profile):
    """A white picture whose alpha at distance d from the centre (0 at the centre, 1 at the
    edge of the inscribed circle) is profile(d) in 0..1."""
    im = Image.new("RGBA", (size, size), (255, 255, 255, 0))
    c = (size - 1) / 2
    px = im.load()
    for y in range(size):
        for x in range(size):
            d = math.hypot(x - c, y - c) / (size / 2)
            a = max(0.0, min(1.0, profile(d)))
            px[x, y] = (255, 255, 255, int(round(a * 255)))
    return im


def glow(d, sharp=2.2):
    return math.exp(-(d * sharp) ** 2) if d < 1 else 0.0


def rays(size, count, length, width_frac, core, rot=0.0, taper=True):
    """Thin tapered rays from the centre over a soft core glow, white."""
    c = D.Canvas(size, size)
    h = size / 2
    for i in range(count):
        a = math.radians(rot + 360 * i / count)
        ln = length * (1.0 if i % 2 == 0 else 0.62)
        w = size * width_frac
        tip = (h + ln * math.cos(a), h + ln * math.sin(a))
        left = (h + w * math.cos(a + math.pi / 2), h + w * math.sin(a + math.pi / 2))
        right = (h + w * math.cos(a - math.pi / 2), h + w * math.sin(a - math.pi / 2))
        c.poly([left, tip, right] if taper else [left, tip, right, (h, h)], (255, 255, 255, 230))
    im = c.result()
    core_im = radial(size, lambda d: core * glow(d, 2.6))
    im = Image.alpha_composite(core_im, im)
    # soften the ray edges a little so they sparkle rather than cut
    return im.filter(ImageFilter.GaussianBlur(0.5))


def sparkle_star(size):  # p0: a four-point star
    return rays(size, 4, size * 0.48, 0.09, 0.9, rot=-90)


def twinkle(size):  # p1: a round twinkle with eight short rays
    core = radial(size, lambda d: glow(d, 2.0))
    return Image.alpha_composite(core, rays(size, 8, size * 0.44, 0.05, 0.0, rot=-90))


def spark_dot(size):  # p2: a hot dot
    return radial(size, lambda d: min(1.0, 1.4 * glow(d, 2.4)))


def cross_sparkle(size):  # p3: a thin plus-shaped glint
    return rays(size, 4, size * 0.48, 0.05, 0.6, rot=0)


def blob(size):  # p4: a soft blob
    return radial(size, lambda d: 0.95 * glow(d, 1.7))


def small_ball(size):  # p5: a little football
    c = D.Canvas(size, size)
    D.football(c, size / 2, size / 2, size / 2 - 1.5, black=(40, 40, 48, 255))
    return c.result()


def ring(size):  # p6: a glowing ring
    return radial(size, lambda d: math.exp(-((d - 0.7) * 6.0) ** 2))


def starburst(size):  # p7: the flash where a pass lands
    burst = rays(size, 16, size * 0.49, 0.035, 0.0, rot=-90)
    core = radial(size, lambda d: min(1.0, 1.3 * glow(d, 3.2)))
    halo = radial(size, lambda d: 0.35 * glow(d, 1.6))
    return Image.alpha_composite(Image.alpha_composite(halo, burst), core)


def flash(size):  # p8: a soft white flash with a bright core
    return radial(size, lambda d: min(1.0, 0.55 * glow(d, 1.5) + 0.7 * glow(d, 3.5)))


PARTICLES = [
    (sparkle_star, 24), (twinkle, 24), (spark_dot, 16), (cross_sparkle, 20), (blob, 32),
    (small_ball, 24), (ring, 32), (starburst, 96), (flash, 40),
]


def make_particles(root):
    g = DF.Group("particles").num("i", len(PARTICLES) - 1)
    for i, (make, size) in enumerate(PARTICLES):
        rel = "gfx/particles/p%d.png" % i
        save_png(make(size), out(root, rel))
        g.text("p%d" % i, rel)
    DF.write(out(root, "data/particles.dat"), g)


# ---------------------------------------------------------------------------------------------
# Lettering: a gradient fill inside a dark outline over a soft drop shadow.

def text_masks(text, fnt, stroke):
    """Fill and outline masks ('L', stored size) of the text with the box it needs."""
    l, t, r, b = fnt.getbbox(text, stroke_width=stroke)
    w, h = r - l, b - t
    fill = Image.new("L", (w, h), 0)
    edge = Image.new("L", (w, h), 0)
    ImageDraw.Draw(edge).text((-l, -t), text, font=fnt, fill=255, stroke_width=stroke, stroke_fill=255)
    ImageDraw.Draw(fill).text((-l, -t), text, font=fnt, fill=255)
    return fill, edge


def gradient(w, h, stops):
    """A vertical gradient through (position, colour) stops, RGBA."""
    g = Image.new("RGBA", (1, h))
    for y in range(h):
        t = y / max(1, h - 1)
        for (p0, c0), (p1, c1) in zip(stops, stops[1:]):
            if p0 <= t <= p1:
                g.putpixel((0, y), D.lerp(c0, c1, (t - p0) / max(1e-6, p1 - p0)))
                break
    return g.resize((w, h))


def lettering(text, px, stops, outline, stroke_px=5.0, shadow=True):
    """The text at px pixels high as an RGBA picture at the final size, with room for its
    outline and shadow."""
    fnt = font(px * SS)
    stroke = int(round(stroke_px * SS))
    fill_m, edge_m = text_masks(text, fnt, stroke)
    w, h = edge_m.size
    pad = int(10 * SS)
    W, H = w + 2 * pad, h + 2 * pad
    im = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    if shadow:
        sh = Image.new("L", (W, H), 0)
        sh.paste(edge_m, (pad + int(3 * SS), pad + int(5 * SS)))
        sh = sh.filter(ImageFilter.GaussianBlur(3 * SS)).point(lambda v: v * 150 // 255)
        im.paste((0, 0, 0, 255), (0, 0), sh)
    col = Image.new("RGBA", (W, H), outline)
    m = Image.new("L", (W, H), 0)
    m.paste(edge_m, (pad, pad))
    im = Image.alpha_composite(im, Image.composite(col, Image.new("RGBA", (W, H), (0, 0, 0, 0)), m))
    grad = gradient(w, h, stops)
    layer = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    layer.paste(grad, (pad, pad), fill_m)
    im = Image.alpha_composite(im, layer)
    # a glossy band over the top half of the letters
    gloss = Image.new("L", (W, H), 0)
    gl = Image.new("L", (w, h), 0)
    ImageDraw.Draw(gl).rectangle([0, 0, w, int(h * 0.42)], fill=70)
    gloss.paste(ImageChops.multiply(gl, fill_m), (pad, pad))
    im = Image.alpha_composite(im, Image.composite(Image.new("RGBA", (W, H), (255, 255, 255, 255)),
                                                   Image.new("RGBA", (W, H), (0, 0, 0, 0)), gloss))
    return im.resize((max(1, im.width // SS), max(1, im.height // SS)), Image.LANCZOS)


def fit_lettering(text, max_w, px, **kw):
    im = lettering(text, px, **kw)
    while im.width > max_w and px > 10:
        px *= 0.94
        im = lettering(text, px, **kw)
    return im


def paste_centre(base, im, cx, cy):
    base.alpha_composite(im, (int(round(cx - im.width / 2)), int(round(cy - im.height / 2))))


GOLD = dict(stops=[(0, (255, 252, 200, 255)), (0.45, (255, 214, 40, 255)), (1, (255, 130, 0, 255))],
            outline=(80, 30, 0, 255))
SKY = dict(stops=[(0, (255, 255, 255, 255)), (0.5, (225, 245, 255, 255)), (1, (110, 200, 255, 255))],
           outline=(10, 40, 95, 255))
RED = dict(stops=[(0, (255, 200, 190, 255)), (0.45, (255, 80, 60, 255)), (1, (180, 10, 10, 255))],
           outline=(55, 0, 0, 255))
WHITE = dict(stops=[(0, (255, 255, 255, 255)), (0.6, (255, 255, 235, 255)), (1, (255, 225, 120, 255))],
             outline=(20, 30, 20, 255))

# ---------------------------------------------------------------------------------------------
# Effect pictures.

EW, EH = 640, 190   # the spinning captions at the screen centre
BW, BH = 660, 150   # the banner captions above it


STAR_SPOTS = [(-1.0, -0.75, 1.0), (-1.12, 0.35, 0.7), (-0.55, -1.0, 0.6), (0.6, 1.0, 0.65),
              (1.05, -0.55, 0.85), (1.1, 0.55, 0.6), (0.2, -1.05, 0.5), (-0.3, 1.02, 0.5)]


def stars_around(base, cx, cy, half_w, half_h, colour, count, seed, big=20):
    """Stars just outside the box of the word: at its ends and along its top and bottom."""
    c = D.Canvas(base.width, base.height)
    for i in range(count):
        fx, fy, k = STAR_SPOTS[(i + seed) % len(STAR_SPOTS)]
        x = cx + fx * half_w + (12 if fx > 0 else -12) * abs(fx) ** 4
        y = cy + fy * half_h
        r = big * k
        x = min(max(x, r + 4), base.width - r - 4)
        y = min(max(y, r + 4), base.height - r - 4)
        rot = -90 + (seed * 17 + i * 23) % 36
        D.star(c, x, y, r + 2.5, (90, 40, 0, 255), rot=rot)
        D.star(c, x, y, r, colour, rot=rot)
        D.star(c, x - r * 0.15, y - r * 0.2, r * 0.35, (255, 255, 255, 200), rot=rot)
    base.alpha_composite(c.result())


def sparkles_around(base, cx, cy, half_w, half_h, count, seed):
    for i in range(count):
        a = math.radians(seed * 53 + i * 360 / count)
        x = cx + half_w * math.cos(a) * (0.9 + 0.1 * (i % 2))
        y = cy + half_h * math.sin(a) * (0.9 + 0.15 * (i % 3 == 0))
        size = 30 if i % 2 == 0 else 22
        paste_centre(base, sparkle_star(size), x, y)


# The rating of a finished level spins in at the screen centre like the word of a goal, and both
# may come at once: the rating's word stands this far below the middle of its picture, under
# the goal's word.
RATING_DROP = 170


def rating(text, style, deco, seed):
    word = spinning(text, style, deco, seed)
    base = Image.new("RGBA", (EW, EH + 2 * RATING_DROP), (0, 0, 0, 0))
    base.alpha_composite(word, (0, 2 * RATING_DROP))
    return base


def spinning(text, style, deco, seed):
    base = Image.new("RGBA", (EW, EH), (0, 0, 0, 0))
    word = fit_lettering(text, EW - 120, 130, **style)
    if deco == "stars":
        stars_around(base, EW / 2, EH / 2, word.width / 2, word.height / 2,
                     (255, 215, 40, 255), 8 if seed == 7 else 6, seed)
    elif deco == "sparkles":
        sparkles_around(base, EW / 2, EH / 2, min(EW / 2 - 20, word.width / 2 + 6), EH / 2 - 20, 6, seed)
    paste_centre(base, word, EW / 2, EH / 2)
    return base


def banner(text, top, bottom, style, deco):
    """A slanted ribbon with a white rim behind the text."""
    c = D.Canvas(BW, BH)
    slant = 34
    y0, y1 = 26, BH - 26
    pts = [(24 + slant, y0), (BW - 24, y0), (BW - 24 - slant, y1), (24, y1)]
    D.Canvas.poly(c, [(x + 3, y + 6) for x, y in pts], (0, 0, 0, 90))
    c.poly([(x - 4 if i in (0, 3) else x + 4, y - 4 if i < 2 else y + 4) for i, (x, y) in enumerate(pts)],
           (255, 255, 255, 255))
    grad = D.vgradient(BW, BH, top, bottom)
    mask = Image.new("L", (BW * D.SS, BH * D.SS), 0)
    ImageDraw.Draw(mask).polygon([(x * D.SS, y * D.SS) for x, y in pts], fill=255)
    layer = D.Canvas(BW, BH)
    layer.im = grad
    c.paste(layer, mask)
    # pitch stripes across the ribbon
    stripes = D.Canvas(BW, BH)
    for k in range(0, BW, 60):
        stripes.poly([(k + slant, y0), (k + 30 + slant, y0), (k + 30, y1), (k, y1)], (255, 255, 255, 28))
    c.paste(stripes, mask)
    if deco == "balls":
        for x in (78, BW - 78):
            D.football(c, x, BH / 2, 30)
    base = c.result()
    shift = 0
    if deco == "streaks":
        s = D.Canvas(BW, BH)
        for i, y in enumerate((52, 66, 80, 94)):
            s.line([(44 + 10 * i, y), (110 + 8 * i, y)], (255, 255, 255, 200), 4 - i * 0.5)
        base.alpha_composite(s.result())
        shift = 45
    word = fit_lettering(text, BW - (210 if deco in ("balls", "streaks") else 110), 96, **style)
    paste_centre(base, word, BW / 2 + shift, BH / 2 - 2)
    return base


GREEN = ((60, 200, 70, 255), (10, 110, 30, 255))
DARK_RED = ((235, 60, 50, 255), (120, 0, 10, 255))
BLUE = ((50, 140, 255, 255), (10, 50, 150, 255))
ORANGE = ((255, 170, 40, 255), (215, 80, 0, 255))

EFFECTS = [
    ("neu-1", lambda: spinning("SAVED!", SKY, "sparkles", 1)),
    ("neu-2", lambda: rating("SO CLOSE!", SKY, "sparkles", 2)),
    ("neu-3", lambda: spinning("NOT BAD!", SKY, "sparkles", 3)),
    ("win-1", lambda: spinning("GREAT!", GOLD, "stars", 4)),
    ("win-2", lambda: spinning("SUPER!", GOLD, "stars", 5)),
    ("win-3", lambda: spinning("BRILLIANT!", GOLD, "stars", 6)),
    ("goal", lambda: banner("GOAL!", *GREEN, WHITE, "balls")),
    ("opponent-goal", lambda: banner("OPPONENT SCORES", *DARK_RED, WHITE, None)),
    ("match-begin", lambda: banner("KICK OFF!", *BLUE, WHITE, "balls")),
    ("long-pass", lambda: banner("LONG PASS!", *ORANGE, WHITE, "streaks")),
    ("win-4", lambda: rating("PERFECT!", GOLD, "stars", 7)),
    ("bad-1", lambda: spinning("OH NO!", RED, None, 8)),
    ("bad-2", lambda: spinning("OUCH!", RED, None, 9)),
    ("bad-3", lambda: spinning("UNLUCKY!", RED, None, 10)),
    ("bad-4", lambda: rating("KEEP TRYING", RED, None, 11)),
]


def make_effects(root):
    for name, make in EFFECTS:
        save_png(make(), out(root, "gfx/effects/%s.png" % name))


# ---------------------------------------------------------------------------------------------
# Score captions: digits, the plus sign and the labels, all 36 pixels high with the text
# centred, so a caption reads as one line.

CAP_H = 36


def strip_to_height(im, h=CAP_H):
    """Centres a lettering picture vertically in a picture h high, trimming its side padding."""
    box = im.getchannel("A").point(lambda v: 255 if v > 8 else 0).getbbox() or (0, 0, 1, 1)
    im = im.crop((box[0], 0, box[2], im.height))
    base = Image.new("RGBA", (im.width + 2, h), (0, 0, 0, 0))
    top = (h - im.height) // 2
    base.alpha_composite(im, (1, max(0, top)) if top >= 0 else (1, 0), (0, 0 if top >= 0 else -top))
    return base


DIGIT = dict(stops=[(0, (255, 255, 255, 255)), (0.5, (255, 250, 180, 255)), (1, (255, 200, 30, 255))],
             outline=(40, 25, 0, 255))
LABELS = [
    ("color-match", "COLOR MATCH", (130, 225, 255, 255)),
    ("perfect-match", "PERFECT MATCH", (255, 215, 50, 255)),
    ("points", "POINTS", (255, 255, 255, 255)),
    ("sequence", "SEQUENCE", (170, 255, 100, 255)),
    ("special-match", "SPECIAL MATCH", (255, 150, 225, 255)),
]


def caption_text(text, px, style):
    im = lettering(text, px, stroke_px=2.5, shadow=False, **style)
    # the lettering has padding for a shadow; keep the letters and their outline only
    return strip_to_height(im)


def plus_sign():
    c = D.Canvas(18, 18)
    for k, col in ((3.2, (40, 25, 0, 255)), (1.4, (255, 236, 120, 255))):
        c.rrect(9 - k, 1.5 + 1.4 - k + 1.8, 9 + k, 16.5 - 1.4 + k - 1.8, 1.2, col)
        c.rrect(1.5 + 1.4 - k + 1.8, 9 - k, 16.5 - 1.4 + k - 1.8, 9 + k, 1.2, col)
    return c.result()


def make_captions(root):
    for d in range(10):
        save_png(caption_text(str(d), 34, DIGIT), out(root, "gfx/captions/cyfry/%d.png" % d))
    save_png(plus_sign(), out(root, "gfx/captions/txt/plus.png"))
    for name, text, colour in LABELS:
        style = dict(stops=[(0, D.shade(colour, 1.35)), (1, colour)], outline=(20, 20, 30, 255))
        save_png(caption_text(text, 27, style), out(root, "gfx/captions/txt/%s.png" % name))


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    root = sys.argv[1]
    global FONT_FILE
    FONT_FILE = os.path.join(root, FONT_REL)
    if not os.path.exists(FONT_FILE):
        sys.exit("missing %s: run tools/gui/make-gui first" % FONT_FILE)
    make_particles(root)
    make_effects(root)
    make_captions(root)


if __name__ == "__main__":
    main()
