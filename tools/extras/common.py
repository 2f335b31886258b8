"""Shared pieces of the extras generator: paths, the game's colours and font, the shipped card
pictures, panels, shadows and text files."""
import os
import sys

from PIL import Image, ImageDraw, ImageFilter, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
CONTENT = os.path.join(ROOT, "content")
sys.path.insert(0, os.path.join(ROOT, "tools", "art"))

import draw as D  # noqa: E402  (tools/art: supersampled vector helpers)

# The colours of the window theme temat1: deep green, white and gold.
GREEN = (14, 92, 44)
GREEN_DARK = (8, 58, 28)
GREEN_DEEP = (4, 34, 16)
GREEN_LIGHT = (30, 128, 64)
WHITE = (255, 255, 255)
GOLD = (242, 194, 48)
GOLD_DARK = (190, 140, 20)
PAPER = (250, 247, 236)
INK = (20, 26, 22)

GAME_FONT = os.path.join(CONTENT, "gfx", "fonts", "bluehigh.ttf")
CARD_W, CARD_H = 74, 98


def content(*parts):
    return os.path.join(CONTENT, *parts)


def font(size):
    return ImageFont.truetype(GAME_FONT, size)


def line_height(size):
    """The game's line step for an image font of this size: the face's line height, rounded up."""
    f = font(size)
    ascent, descent = f.getmetrics()
    return ascent + descent


def text_width(text, size):
    return font(size).getlength(text)


# ---------------------------------------------------------------------------------------------
# The shipped card pictures.

_strips = {}


def _strip(name):
    if name not in _strips:
        _strips[name] = Image.open(content("gfx", "cards", name)).convert("RGBA")
    return _strips[name]


RANKS = ["A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"]
SUITS = {"S": 1, "H": 2, "D": 3, "C": 4}


def card(name):
    """A face by name: "7H" (seven of hearts), "10C", "KS"; the specials "RESERVE", "EVENT",
    "ATTACK", "LOCK", "KEY"; "BACK1" to "BACK3"."""
    specials = ["RESERVE", "EVENT", "ATTACK", "LOCK", "KEY"]
    if name in specials:
        i = specials.index(name)
        return _strip("special.png").crop((i * CARD_W, 0, (i + 1) * CARD_W, CARD_H))
    if name.startswith("BACK"):
        return Image.open(content("gfx", "cards", f"card-revers-{name[4:]}.png")).convert("RGBA")
    rank, suit = name[:-1], name[-1]
    i = RANKS.index(rank)
    return _strip(f"suit-{SUITS[suit]}.png").crop((i * CARD_W, 0, (i + 1) * CARD_W, CARD_H))


def power_up(name, kind):
    """A face with the rim and badge of a power-up: shuffle, retry, undo or restore."""
    face = card(name).copy()
    face.alpha_composite(Image.open(content("gfx", "cards", f"{kind}-card.png")).convert("RGBA"))
    return face


def glow_frame():
    return Image.open(content("gfx", "gui", "mainGame", "ramka.png")).convert("RGBA")


def scaled(im, k):
    if k == 1:
        return im
    return im.resize((max(1, round(im.width * k)), max(1, round(im.height * k))), Image.LANCZOS)


def rotated(im, deg):
    return im.rotate(deg, resample=Image.BICUBIC, expand=True)


# ---------------------------------------------------------------------------------------------
# Compositing.

def shadow_of(im, blur=4, strength=0.55, colour=(0, 0, 0)):
    a = im.getchannel("A").point(lambda v: int(v * strength))
    sh = Image.new("RGBA", im.size, colour + (0,))
    sh.putalpha(a)
    pad = blur * 3
    out = Image.new("RGBA", (im.width + 2 * pad, im.height + 2 * pad), colour + (0,))
    out.alpha_composite(sh, (pad, pad))
    return out.filter(ImageFilter.GaussianBlur(blur)), pad


def place(base, im, x, y, shadow=(3, 4), blur=3, strength=0.5, centre=False):
    """Composites an RGBA picture onto base with a soft drop shadow; (x, y) is its top-left, or
    its centre when `centre`."""
    x, y = round(x), round(y)
    if centre:
        x -= im.width // 2
        y -= im.height // 2
    if shadow:
        sh, pad = shadow_of(im, blur, strength)
        _clipped(base, sh, x - pad + shadow[0], y - pad + shadow[1])
    _clipped(base, im, x, y)


def _clipped(base, im, x, y):
    layer = Image.new("RGBA", base.size, (0, 0, 0, 0))
    layer.paste(im, (x, y))
    base.alpha_composite(layer)


def glazed(c, paint):
    """Paints translucent shapes over what a canvas holds. Drawing straight onto an RGBA canvas
    replaces its pixels instead of blending, so the shapes go on a layer of their own."""
    layer = c.layer()
    paint(layer)
    c.paste(layer)


def panel(base, box, radius=14, fill=PAPER + (238,), border=GOLD, width=3, shadow=True):
    """A light rounded panel with a gold rim and a soft shadow, for black text."""
    x0, y0, x1, y1 = [round(v) for v in box]
    w, h = x1 - x0, y1 - y0
    if shadow:
        sh = Image.new("RGBA", (w + 60, h + 60), (0, 0, 0, 0))
        ImageDraw.Draw(sh).rounded_rectangle((30, 30, 30 + w, 30 + h), radius, fill=(0, 0, 0, 120))
        sh = sh.filter(ImageFilter.GaussianBlur(8))
        _clipped(base, sh, x0 - 30 + 4, y0 - 30 + 6)
    c = D.Canvas(w, h)
    c.rrect(0, 0, w, h, radius, fill=fill)
    c.rrect(width / 2, width / 2, w - width / 2, h - width / 2, radius - width / 2,
            outline=border + (255,), width=width)
    glazed(c, lambda g: g.rrect(width + 2, width + 2, w - width - 2, h - width - 2, radius - width - 2,
                                outline=(255, 255, 255, 150), width=1))
    _clipped(base, c.result(), x0, y0)


def block_box(x, y, lines, size, pad=(16, 10, 18, 10)):
    """The rectangle that a text block drawn by the game covers, grown by pad (left, top, right,
    bottom)."""
    w = max([text_width(t, size) for t in lines] + [0])
    h = line_height(size) * len(lines)
    return (x - pad[0], y - pad[1], x + w + pad[2], y + h + pad[3])


def draw_block(base, x, y, lines, size, fill=(0, 0, 0)):
    """The text block as the game draws it (previews only)."""
    d = ImageDraw.Draw(base)
    f = font(size)
    for i, t in enumerate(lines):
        d.text((x, y + i * line_height(size)), t, font=f, fill=fill + (255,))


def draw_title(base, x, y, text, size=72):
    """A title as the game draws it: black at +2, white over it (previews only)."""
    d = ImageDraw.Draw(base)
    f = font(size)
    d.text((x + 2, y + 2), text, font=f, fill=(0, 0, 0, 255))
    d.text((x, y), text, font=f, fill=(255, 255, 255, 255))


def label(base, x, y, text, size, fill=WHITE, stroke=0, stroke_fill=(0, 0, 0), anchor="mm"):
    d = ImageDraw.Draw(base)
    d.text((x, y), text, font=font(size), fill=fill + (255,), anchor=anchor, stroke_width=stroke,
           stroke_fill=stroke_fill + (255,))


def background(n, veil=0.3, blur=0.0, veil_colour=GREEN_DEEP):
    """A shipped level background, dimmed toward deep green."""
    pic = Image.open(content("gfx", "backgrounds", f"background-{n}.jpg")).convert("RGB")
    if blur:
        pic = pic.filter(ImageFilter.GaussianBlur(blur))
    pic = Image.blend(pic, Image.new("RGB", pic.size, veil_colour), veil)
    return pic.convert("RGBA")


def vertical_shade(base, y0, y1, colour, a0, a1):
    """A band from y0 to y1 of the colour, its alpha going from a0 to a1."""
    band = Image.new("RGBA", (base.width, max(1, y1 - y0)), colour + (0,))
    alpha = Image.new("L", (1, max(1, y1 - y0)))
    for yy in range(y1 - y0):
        alpha.putpixel((0, yy), int(a0 + (a1 - a0) * yy / max(1, y1 - y0 - 1)))
    band.putalpha(alpha.resize(band.size))
    _clipped(base, band, 0, y0)


# ---------------------------------------------------------------------------------------------
# Files.

def write_text(path, lines):
    """A text file the way the game reads it best: Latin-1, LF line ends, one final LF."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    data = "".join(line + "\n" for line in lines).encode("latin-1")
    with open(path, "wb") as f:
        f.write(data)


def save_jpg(im, path, quality=90):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    im.convert("RGB").save(path, "JPEG", quality=quality, optimize=True)


def save_png(im, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    im.save(path, "PNG", optimize=True)
