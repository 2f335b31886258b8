"""The studio logo of the intro: a banner of two pitch halves (a red shape, and the blue bar the
game draws itself) with the markings and the name "PITCH DEAL", the falling letters of
"STUDIOS" and a slogan. The game loads these pictures masked, so pure black is transparent:
shadows use a dark blue instead. Each picture is drawn at a fixed point (its top-left), so the
artwork sits inside it at the offset that puts it where it belongs on the screen."""
from PIL import Image, ImageDraw, ImageFilter

import common as C
from common import D

# Where the game draws the pictures (logo corner 220, 270).
X, Y = 220, 270
RED = (214, 44, 56)
BAR = (126, 145, 242)        # the game's own blue of the bar
NAVY = (26, 38, 98)
SHADOW = (20, 24, 52)
NAME = "STUDIOS"
# The letters' resting places, where the game draws each letter's picture.
XPOS = [240, 320, 400, 480, 600, 640, 720]
YPOS = [300, 300, 300, 300, 285, 285, 285]
LETTER_SIZE = 84
LETTER_TOP = 384          # the top of the first letter's picture content on screen
SLANT = 0.16              # italic shear of the letters


def soft_shadow(im, offset=(4, 6), blur=5, alpha=0.45):
    a = im.getchannel("A").point(lambda v: int(v * alpha))
    sh = Image.new("RGBA", im.size, SHADOW + (0,))
    sh.putalpha(a)
    sh = sh.filter(ImageFilter.GaussianBlur(blur))
    out = Image.new("RGBA", im.size, (0, 0, 0, 0))
    out.alpha_composite(sh, offset)
    out.alpha_composite(im)
    return out


def no_black(im):
    """Nudges pure black pixels off black, so the masked loading keeps them."""
    px = im.load()
    for yy in range(im.height):
        for xx in range(im.width):
            r, g, b, a = px[xx, yy]
            if r == 0 and g == 0 and b == 0 and a > 0:
                px[xx, yy] = (1, 1, 2, a)
    return im


def red_shape():
    """The red half of the banner with its shadow, drawn at (220, 270)."""
    w, h = 300, 100
    c = D.Canvas(w + 20, h + 20)
    c.rrect(0, 0, w, h, 12, fill=RED + (255,))
    shine = c.layer()
    shine.rrect(8, 5, w - 8, h * 0.4, 8, fill=(255, 255, 255, 22))
    c.paste(shine)
    im = soft_shadow(c.result(), (6, 8), 5, 0.5)
    return no_black(im)


def markings():
    """The arc picture at (231, 270): the halfway line, the centre circle and the name, white."""
    w, h = 540, 100
    c = D.Canvas(w, h)
    white = C.WHITE + (255,)
    hx = 500 - 231
    c.rect(hx - 1.5, 6, hx + 1.5, h - 6, white)
    c.circle(hx, h / 2, 30, None, white, 3)
    c.circle(hx, h / 2, 4, white)
    im = c.result()
    shade = Image.new("RGBA", im.size, (0, 0, 0, 0))
    for text, cx in (("PITCH", 365 - 231), ("DEAL", 632 - 231)):
        C.label(shade, cx + 3, h / 2 + 4, text, 66, fill=SHADOW)
        C.label(im, cx, h / 2, text, 66, fill=C.WHITE)
    shade = shade.filter(ImageFilter.GaussianBlur(2))
    shade.putalpha(shade.getchannel("A").point(lambda v: v * 2 // 3))
    out = Image.new("RGBA", im.size, (0, 0, 0, 0))
    out.alpha_composite(shade)
    out.alpha_composite(im)
    return no_black(out)


def frame():
    """The white touchlines round the banner, drawn at (231, 270)."""
    w, h = 540, 100
    c = D.Canvas(w, h)
    c.rrect(5, 6, 760 - 231 - 6, h - 6, 4, outline=C.WHITE + (255,), width=3)
    return no_black(c.result())


def letter_layout():
    """Where each letter lands: even gaps, the first at least on its resting place; the repeated
    letter shares one picture, so its two places differ by exactly their resting places."""
    f = C.font(LETTER_SIZE)
    widths = [f.getlength(ch) for ch in NAME]
    gap = (XPOS[6] - XPOS[0] - sum(widths[:6])) / 6
    xs = [0.0]
    for i in range(1, 7):
        xs.append(xs[-1] + widths[i - 1] + gap)
    d = max(XPOS[i] - XPOS[0] - xs[i] for i in range(7))
    d = max(0.0, d) + 4
    left = [XPOS[0] + d + x for x in xs]
    # The baseline rises along the word by the difference of the resting places.
    rise = (YPOS[0] - YPOS[6]) / 6
    top = [LETTER_TOP - rise * i for i in range(7)]
    return left, top


def letter(ch, dx, dy):
    """One letter's picture: the glyph, slanted, navy with a white rim, at (dx, dy) inside."""
    size = LETTER_SIZE
    pad = 12
    f = C.font(size)
    w = int(f.getlength(ch)) + 2 * pad + 20
    h = size + 2 * pad
    g = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(g)
    d.text((pad, pad), ch, font=f, fill=NAVY + (255,), stroke_width=3, stroke_fill=C.WHITE + (255,))
    g = g.transform(g.size, Image.AFFINE, (1, SLANT, -SLANT * h * 0.8, 0, 1, 0), resample=Image.BICUBIC)
    g = soft_shadow(g, (3, 5), 3, 0.4)
    box = g.getbbox()
    g = g.crop(box)
    out = Image.new("RGBA", (int(dx) + g.width + 2, int(dy) + g.height + 2), (0, 0, 0, 0))
    out.alpha_composite(g, (int(round(dx)), int(round(dy))))
    return no_black(out)


def letters():
    left, top = letter_layout()
    pictures = {}
    for i, ch in enumerate(NAME):
        dx, dy = left[i] - XPOS[i], top[i] - YPOS[i]
        if dx < 0 or dy < 0:
            raise SystemExit(f"letter {i} would lie outside its picture")
        if ch in pictures:
            if pictures[ch][1:] != (round(dx), round(dy)):
                raise SystemExit(f"the two {ch}s need one picture at one offset")
            continue
        pictures[ch] = (letter(ch, dx, dy), round(dx), round(dy))
    return {ch: p[0] for ch, p in pictures.items()}


def slogan():
    """The slogan picture at (231, 380): a gold-trimmed line under the letters."""
    w, h = 600, 150
    im = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    cx = 512 - 231
    text = "CARD GAMES WITH A KICK"
    f = C.font(26)
    tw = f.getlength(text)
    y = 474 - 380
    c = D.Canvas(w, h)
    c.rect(cx - tw / 2 - 70, y, cx - tw / 2 - 16, y + 2.5, RED + (255,))
    c.rect(cx + tw / 2 + 16, y, cx + tw / 2 + 70, y + 2.5, RED + (255,))
    D.football(c, cx - tw / 2 - 80, y + 1, 7, black=(30, 34, 60, 255))
    D.football(c, cx + tw / 2 + 80, y + 1, 7, black=(30, 34, 60, 255))
    im.alpha_composite(c.result())
    C.label(im, cx, y, text, 26, fill=RED)
    return no_black(im)


def preview(pictures):
    """The last frame before the fade: what stages 6 and 7 show."""
    base = Image.new("RGBA", (1024, 768), (180, 200, 220, 255))
    base.alpha_composite(pictures["red"], (X, Y))
    ImageDraw.Draw(base).rectangle((X + 280, Y, X + 540 - 1, Y + 100 - 1), fill=BAR + (255,))
    base.alpha_composite(pictures["arc"], (X + 11, Y))
    base.alpha_composite(pictures["frame"], (X + 11, Y))
    for i, ch in enumerate(NAME):
        base.alpha_composite(pictures[ch], (XPOS[i], YPOS[i]))
    base.alpha_composite(pictures["slogan"], (X + 11, Y + 110))
    return base


def make(preview_dir=None):
    out = ("gfx", "logo")
    pics = {"red": red_shape(), "arc": markings(), "frame": frame(), "slogan": slogan()}
    C.save_png(pics["red"], C.content(*out, "czerw z cieniem.png"))
    C.save_png(pics["arc"], C.content(*out, "luk.png"))
    C.save_png(pics["frame"], C.content(*out, "biala ramka.png"))
    C.save_png(pics["slogan"], C.content(*out, "lumeroth.png"))
    glyphs = letters()
    for ch, im in glyphs.items():
        C.save_png(im, C.content(*out, f"{ch.lower()}.png"))
    pics.update(glyphs)
    if preview_dir:
        C.save_png(preview(pics).convert("RGB"), f"{preview_dir}/logo.png")
