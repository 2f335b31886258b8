"""The credits: the text that scrolls and the picture behind it. The game centres each line on
x 795 in black, so the picture has a light column there; "#" lines are headings and "$" lines the
title, each marker written at both ends because the game drops a marked line's first and last
character. A line holding one blank makes a gap (empty lines are dropped)."""
from PIL import Image, ImageDraw, ImageFilter

import common as C
from common import D

GAP = " "
LINES = [
    "$PITCHDEAL$",
    "The World Cup of Cards",
    GAP, GAP,
    "#Made by#",
    "the Pitchdeal team",
    GAP,
    "Game design, programming,",
    "card and pitch art, music,",
    "commentary and levels",
    GAP, GAP,
    "#Fonts#",
    "Roboto Condensed",
    "Copyright 2015 Google Inc.",
    "Apache License 2.0",
    GAP,
    "Open Sans",
    "Copyright 2010-2011",
    "Google Corporation",
    "Apache License 2.0",
    GAP,
    "DejaVu Sans Mono",
    "Bitstream Vera Fonts copyright",
    "\u00a9 2003 Bitstream, Inc.",
    "DejaVu changes are",
    "in the public domain",
    GAP, GAP,
    "#Built with#",
    "SDL2",
    "zlib licence",
    GAP,
    "libpng and zlib",
    "libpng and zlib licences",
    GAP,
    "libjpeg-turbo",
    "This software is based in part",
    "on the work of the",
    "Independent JPEG Group.",
    GAP,
    "FreeType",
    "Portions of this software are",
    "copyright \u00a9 2022",
    "The FreeType Project",
    "(www.freetype.org).",
    "All rights reserved.",
    GAP,
    "Ogg Vorbis",
    "\u00a9 Xiph.Org Foundation",
    "BSD licence",
    GAP, GAP,
    "#Made with#",
    "SoX - Sound eXchange",
    "eSpeak NG",
    "Python and Pillow",
    GAP, GAP,
    "#Thank you#",
    "#for playing!#",
    GAP, GAP,
]

COLUMN = (590, 1000)
CENTRE = 795


def marked(line):
    """The text and font size the game takes from a line."""
    size = 26
    if line.startswith("#"):
        size, line = 42, line[1:-1]
    if line.startswith("$"):
        size, line = 60, line[1:-1]
    return line, size


def check_widths():
    for line in LINES:
        text, size = marked(line)
        half = C.text_width(text, size) / 2
        if CENTRE - half < COLUMN[0] + 14 or CENTRE + half > COLUMN[1] - 14:
            raise SystemExit(f"credits line too wide for the column: {line!r}")


def back():
    base = C.background(3, veil=0.45, blur=2.5)
    # The left half: the game's name over the night stadium, a hand of cards and a ball.
    glow = Image.new("L", base.size, 0)
    gd = ImageDraw.Draw(glow)
    title = C.font(104)
    gd.text((296, 200), "PITCHDEAL", font=title, anchor="mm", fill=255)
    glow = glow.filter(ImageFilter.GaussianBlur(16))
    C._clipped(base, Image.merge("RGBA", (*Image.new("RGB", base.size, C.GOLD).split(), glow.point(lambda v: v // 2))), 0, 0)
    C.label(base, 300, 205, "PITCHDEAL", 104, fill=(0, 0, 0))
    C.label(base, 296, 200, "PITCHDEAL", 104, fill=C.WHITE)
    C.label(base, 296, 278, "THE WORLD CUP OF CARDS", 34, fill=C.GOLD)
    fan = [("AS", -24), ("KH", -12), ("QD", 0), ("JC", 12), ("10H", 24)]
    for i, (name, deg) in enumerate(fan):
        face = C.rotated(C.scaled(C.card(name), 1.45), -deg)
        C.place(base, face, 296 + (i - 2) * 62, 470 + abs(i - 2) * 14, shadow=(5, 7), blur=6, centre=True)
    ball = D.Canvas(120, 120)
    D.football(ball, 60, 60, 44)
    C.place(base, ball.result(), 420, 560, shadow=(6, 8), blur=6, centre=True)
    for i in range(5):
        D_star = D.Canvas(40, 40)
        D.star(D_star, 20, 20, 14 if i != 2 else 18, C.GOLD + (255,))
        C.place(base, D_star.result(), 296 + (i - 2) * 46, 680 - (14 if i == 2 else 0), shadow=(2, 3), blur=2,
                centre=True)
    # The column the credits scroll in.
    x0, x1 = COLUMN
    sh = Image.new("RGBA", (x1 - x0 + 60, 768 + 60), (0, 0, 0, 0))
    ImageDraw.Draw(sh).rectangle((30, 0, 30 + x1 - x0, 768 + 60), fill=(0, 0, 0, 140))
    C._clipped(base, sh.filter(ImageFilter.GaussianBlur(10)), x0 - 30 + 6, -30)
    col = D.Canvas(x1 - x0, 768)
    col.im.paste(D.vgradient(x1 - x0, 768, C.PAPER + (246,), (236, 232, 214, 246)), (0, 0))
    col.rect(0, 0, 4, 768, C.GOLD + (255,))
    col.rect(x1 - x0 - 4, 0, x1 - x0, 768, C.GOLD + (255,))
    C.glazed(col, lambda g: (g.rect(6, 0, 7, 768, (255, 255, 255, 160)),
                             g.rect(x1 - x0 - 7, 0, x1 - x0 - 6, 768, (255, 255, 255, 160))))
    C._clipped(base, col.result(), x0, 0)
    return base


def preview(base):
    im = base.copy()
    y = 120
    for line in LINES:
        text, size = marked(line)
        w = int(C.text_width(text, size))
        C.draw_block(im, CENTRE - w // 2, y, [text], size)
        y += C.line_height(size) + 2
        if y > 760:
            break
    return im


def make(preview_dir=None):
    check_widths()
    C.write_text(C.content("txt", "credits.txt"), LINES)
    pic = back()
    C.save_jpg(pic, C.content("gfx", "gui", "credits", "back.jpg"))
    if preview_dir:
        C.save_png(preview(pic).convert("RGB"), f"{preview_dir}/credits.png")
