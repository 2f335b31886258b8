"""The more-games screen: the list of our other games with their pictures and links, the
background, the label under a picture and the three buttons."""
import math

from PIL import Image, ImageDraw, ImageFilter

import common as C
from common import D

import datafile  # noqa: E402  (tools/art: the game's data-file layout)

# Our own studio's other games: title, tag line, picture, link (https only).
GAMES = [
    ("TIKI-TAKA TILES", "Match the tiles, pass the ball", "tiki-taka-tiles",
     "https://example.com/pitchdeal/tiki-taka-tiles"),
    ("KEEPER'S SOLITAIRE", "The goalkeeper's card game", "keepers-solitaire",
     "https://example.com/pitchdeal/keepers-solitaire"),
    ("FREE KICK FRENZY", "Curl it over the wall", "free-kick-frenzy",
     "https://example.com/pitchdeal/free-kick-frenzy"),
]
PIC_W, PIC_H = 300, 264
OUT = ("gfx", "gui", "more")


def box(top, bottom):
    """The frame of a game picture: a gradient card with a gold rim; returns the canvas and a
    clip mask for the artwork."""
    c = D.Canvas(PIC_W, PIC_H)
    c.rrect(0, 0, PIC_W, PIC_H, 18, fill=C.WHITE + (255,))
    art = D.Canvas(PIC_W, PIC_H)
    art.im.paste(D.vgradient(PIC_W, PIC_H, top + (255,), bottom + (255,)), (0, 0))
    return c, art, D.rrect_mask(PIC_W, PIC_H, 18, 4)


def finish(c, art, mask, title, tag):
    """The artwork clipped into the frame, the title ribbon at the bottom and the rim."""
    ribbon = D.Canvas(PIC_W, PIC_H)
    ribbon.rect(0, PIC_H - 70, PIC_W, PIC_H, (6, 36, 18, 235))
    ribbon.rect(0, PIC_H - 72, PIC_W, PIC_H - 69, C.GOLD + (255,))
    art.paste(ribbon)
    c.paste(art, mask)
    c.rrect(2, 2, PIC_W - 2, PIC_H - 2, 16, outline=C.GOLD + (255,), width=4)
    C.glazed(c, lambda g: g.rrect(7, 7, PIC_W - 7, PIC_H - 7, 12, outline=(255, 255, 255, 110), width=1.2))
    im = c.result()
    size = 34
    while C.text_width(title, size) > PIC_W - 30:
        size -= 1
    C.label(im, PIC_W / 2, PIC_H - 44, title, size, fill=C.WHITE, stroke=2, stroke_fill=(4, 20, 10))
    C.label(im, PIC_W / 2, PIC_H - 16, tag, 17, fill=C.GOLD)
    return im


def tile(c, cx, cy, s, face, icon):
    """A rounded game tile with a shade underneath and an icon."""
    c.rrect(cx - s / 2 + 3, cy - s / 2 + 5, cx + s / 2 + 3, cy + s / 2 + 5, s * 0.2, fill=(0, 0, 0, 90))
    c.rrect(cx - s / 2, cy - s / 2, cx + s / 2, cy + s / 2, s * 0.2, fill=face + (255,),
            outline=(255, 255, 255, 255), width=2.5)
    C.glazed(c, lambda g: g.rrect(cx - s / 2 + 6, cy - s / 2 + 4, cx + s / 2 - 6, cy - s * 0.3, s * 0.1,
                                  fill=(255, 255, 255, 50)))
    if icon == "ball":
        D.football(c, cx, cy + 2, s * 0.3)
    elif icon == "star":
        D.star(c, cx, cy + 2, s * 0.34, C.GOLD + (255,))
    elif icon == "cup":
        gold = C.GOLD + (255,)
        c.poly([(cx - s * 0.22, cy - s * 0.22), (cx + s * 0.22, cy - s * 0.22), (cx + s * 0.12, cy + s * 0.05),
                (cx - s * 0.12, cy + s * 0.05)], gold)
        c.rect(cx - s * 0.04, cy + s * 0.05, cx + s * 0.04, cy + s * 0.18, gold)
        c.rect(cx - s * 0.16, cy + s * 0.18, cx + s * 0.16, cy + s * 0.26, gold)
    elif icon == "whistle":
        silver = (225, 230, 235, 255)
        c.circle(cx - s * 0.06, cy + s * 0.06, s * 0.18, silver, (90, 96, 104, 255), 2)
        c.rrect(cx - s * 0.06, cy - s * 0.13, cx + s * 0.3, cy + s * 0.01, 3, fill=silver,
                outline=(90, 96, 104, 255), width=2)


def tiki_taka():
    c, art, mask = box((30, 150, 210), (10, 70, 120))
    rays = D.Canvas(PIC_W, PIC_H)
    for i in range(12):
        a0 = math.radians(i * 30)
        a1 = math.radians(i * 30 + 14)
        rays.poly([(150, 90), (150 + 400 * math.cos(a0), 90 + 400 * math.sin(a0)),
                   (150 + 400 * math.cos(a1), 90 + 400 * math.sin(a1))], (255, 255, 255, 22))
    art.paste(rays)
    faces = [(230, 60, 60), (250, 180, 40), (60, 170, 90), (90, 110, 230)]
    icons = ["ball", "star", "cup", "whistle"]
    k = 0
    for row in range(3):
        for col in range(4):
            cx = 50 + col * 62 + (22 if row % 2 else 0)
            cy = 44 + row * 54
            if row == 2 and col == 3:
                continue
            tile(art, cx, cy, 54, faces[k % 4], icons[(k * 3 + row) % 4])
            k += 1
    return finish(c, art, mask, GAMES[0][0], GAMES[0][1])


def keepers_solitaire():
    c, art, mask = box((40, 130, 70), (12, 70, 34))
    stripes = D.Canvas(PIC_W, PIC_H)
    for i in range(0, PIC_W, 40):
        stripes.rect(i, 0, i + 20, PIC_H, (255, 255, 255, 14))
    art.paste(stripes)
    im = art.result()
    columns = [["BACK2", "BACK2", "KS"], ["BACK2", "QH"], ["BACK2", "BACK2", "BACK2", "JD"], ["10C"]]
    for ci, col in enumerate(columns):
        for ri, name in enumerate(col):
            face = C.scaled(C.card(name), 0.66)
            C.place(im, face, 22 + ci * 66, 14 + ri * 20, shadow=(2, 3), blur=2)
    glove = D.Canvas(PIC_W, PIC_H)
    # A goalkeeper's glove holding the ball, bottom right.
    orange, rim = (250, 120, 30, 255), (120, 50, 10, 255)
    for fx, top in enumerate([118, 110, 112, 122]):
        glove.rrect(214 + fx * 15, top, 229 + fx * 15, 168, 7, fill=orange, outline=rim, width=1.6)
    glove.rrect(208, 140, 278, 192, 16, fill=orange, outline=rim, width=1.6)
    glove.rrect(190, 146, 222, 162, 8, fill=orange, outline=rim, width=1.6)
    glove.rrect(212, 182, 274, 198, 5, fill=(30, 40, 120, 255), outline=C.WHITE + (255,), width=1.6)
    D.football(glove, 206, 176, 22)
    im.alpha_composite(glove.result())
    art = D.Canvas(PIC_W, PIC_H)
    art.im = im.resize((PIC_W * D.SS, PIC_H * D.SS), Image.LANCZOS)
    return finish(c, art, mask, GAMES[1][0], GAMES[1][1])


def free_kick():
    c, art, mask = box((255, 150, 60), (190, 50, 60))
    sun = D.Canvas(PIC_W, PIC_H)
    sun.circle(220, 70, 46, (255, 230, 140, 200))
    sun.rect(0, 140, PIC_W, PIC_H, (40, 140, 60, 255))
    for i in range(0, PIC_W, 36):
        sun.rect(i, 140, i + 18, PIC_H, (52, 154, 72, 255))
    # The goal.
    sun.rect(170, 70, 280, 74, C.WHITE + (255,))
    sun.rect(170, 70, 174, 142, C.WHITE + (255,))
    sun.rect(276, 70, 280, 142, C.WHITE + (255,))
    for i in range(1, 8):
        sun.line([(174 + i * 13, 74), (174 + i * 13, 140)], (255, 255, 255, 110), 1)
    for i in range(1, 5):
        sun.line([(174, 74 + i * 13), (276, 74 + i * 13)], (255, 255, 255, 110), 1)
    # The wall: four players in a row.
    for i in range(4):
        px = 86 + i * 22
        sun.circle(px, 104, 8, (60, 40, 30, 255))
        sun.rrect(px - 10, 112, px + 10, 150, 6, fill=(30, 60, 170, 255))
    # The ball curling over the wall.
    curve = [(40 + t * 190, 170 - 150 * t + 110 * t * t) for t in [i / 30 for i in range(31)]]
    C.glazed(sun, lambda g: g.line(curve, (255, 255, 255, 170), 3))
    D.football(sun, 232, 128, 12)
    art.paste(sun)
    return finish(c, art, mask, GAMES[2][0], GAMES[2][1])


def label(highlighted):
    w, h = 180, 44
    c = D.Canvas(w + 16, h + 16)
    if highlighted:
        for k in range(6, 0, -1):
            c.rrect(8 - k, 8 - k, 8 + w + k, 8 + h + k, h / 2 + k, fill=C.GOLD + (18,))
        c.rrect(8, 8, 8 + w, 8 + h, h / 2, fill=C.GOLD + (255,), outline=C.WHITE + (255,), width=3)
    else:
        c.rrect(8, 8, 8 + w, 8 + h, h / 2, fill=C.GREEN + (255,), outline=C.GOLD + (255,), width=3)
        C.glazed(c, lambda g: g.rrect(12, 11, 4 + w, 8 + h * 0.45, h / 3, fill=(255, 255, 255, 36)))
    im = c.result()
    ink = C.GREEN_DEEP if highlighted else C.WHITE
    C.label(im, 8 + w / 2, 8 + h / 2 + 1, "MORE INFO", 24, fill=ink)
    return im


def button_strip(draw_face, w, h):
    """Four frames side by side: normal, under the pointer, pressed, inactive."""
    frames = []
    for state in range(4):
        c = D.Canvas(w, h)
        draw_face(c, state)
        frames.append(c.result())
    out = Image.new("RGBA", (4 * w, h), (0, 0, 0, 0))
    for i, f in enumerate(frames):
        out.paste(f, (i * w, 0))
    return out


def round_arrow(direction):
    size = 76

    def face(c, state):
        fill = [C.GREEN, C.GREEN_LIGHT, C.GREEN_DARK, (90, 100, 94)][state]
        rim = C.GOLD if state != 3 else (170, 170, 160)
        r = 32 if state != 2 else 30
        c.circle(38 + 2, 38 + 4, r, (0, 0, 0, 100))
        c.circle(38, 38, r, fill + (255,), rim + (255,), 4)
        C.glazed(c, lambda g: g.ellipse(38, 24, r * 0.55, r * 0.22, (255, 255, 255, 40)))
        s = -1 if direction == "left" else 1
        ink = C.WHITE + (255,) if state != 3 else (200, 200, 200, 255)
        c.poly([(38 + s * 14, 38), (38 - s * 8, 22), (38 - s * 8, 54)], ink)
    return button_strip(face, size, size)


def exit_button():
    w, h = 200, 60

    def face(c, state):
        fill = [C.GREEN, C.GREEN_LIGHT, C.GREEN_DARK, (90, 100, 94)][state]
        c.rrect(4, 7, w - 2, h - 1, 26, fill=(0, 0, 0, 100))
        c.rrect(2, 3, w - 4, h - 5, 26, fill=fill + (255,), outline=C.GOLD + (255,), width=3.5)
        C.glazed(c, lambda g: g.rrect(10, 8, w - 12, h * 0.42, 16, fill=(255, 255, 255, 36)))
        ink = C.WHITE + (255,)
        c.poly([(30, h / 2 - 1), (46, h / 2 - 14), (46, h / 2 + 12)], ink)
        c.rect(44, h / 2 - 6, 62, h / 2 + 4, ink)
    im = button_strip(face, w, h)
    for i in range(4):
        C.label(im, i * w + 118, h / 2 - 1, "BACK", 30, fill=C.WHITE)
    return im


def back():
    base = C.background(8, veil=0.5, blur=2.0)
    C.vertical_shade(base, 0, 150, C.GREEN_DEEP, 230, 0)
    C.vertical_shade(base, 620, 768, (0, 0, 0), 0, 210)
    # A soft light on the row of pictures.
    light = Image.new("L", base.size, 0)
    ImageDraw.Draw(light).ellipse((-120, 250, 1160, 560), fill=110)
    light = light.filter(ImageFilter.GaussianBlur(60))
    C._clipped(base, Image.merge("RGBA", (*Image.new("RGB", base.size, (255, 250, 225)).split(), light)), 0, 0)
    C.label(base, 516, 66, "MORE GAMES", 72, fill=(0, 0, 0))
    C.label(base, 512, 62, "MORE GAMES", 72, fill=C.WHITE)
    C.label(base, 512, 124, "FROM THE PITCHDEAL TEAM", 28, fill=C.GOLD)
    C.label(base, 210, 680, "Click the picture to visit its page", 22, fill=(225, 235, 225))
    return base


GUI = """BUTTON PREV {
\tTYP = FSTEP_BLEND_BUTTON
\tGFX = btn-prev.png
\tPOSITION = "140 600"
}

BUTTON NEXT {
\tTYP = FSTEP_BLEND_BUTTON
\tGFX = btn-next.png
\tPOSITION = "280 600"
}

BUTTON EXIT {
\tTYP = FSTEP_BLEND_BUTTON
\tGFX = btn-exit.png
\tPOSITION = "890 706"
}
"""


def data_file():
    games = datafile.Group("games").num("i", len(GAMES))
    for k, (_, _, name, url) in enumerate(GAMES, start=1):
        if not url.startswith("https://") or any(ch.isspace() for ch in url):
            raise SystemExit(f"not a plain https link: {url!r}")
        games.group(f"game{k}").text("gfx", "/".join(OUT + (f"game-{name}.png",))).num("id", k).text("url", url)
    datafile.write(C.content("data", "MORE_GAMES.dat"), games)


def preview(bg, pictures, read):
    """The screen at opening as the game draws it (no buttons)."""
    im = bg.copy()
    xs, ss = [210, 410, 610], [1, 0.8, 0.64]
    for pic, x, s in reversed(list(zip(pictures, xs, ss))):
        p = C.scaled(pic, s)
        C.place(im, p, x, 340, shadow=(int(10 * s), int(10 * s)), blur=1, strength=0.3, centre=True)
        C.place(im, C.scaled(read, s), x, 340 + 160 * s, shadow=None, centre=True)
    return im


def make(preview_dir=None):
    bg = back()
    C.save_jpg(bg, C.content(*OUT, "back.jpg"))
    pictures = [tiki_taka(), keepers_solitaire(), free_kick()]
    for (_, _, name, _), pic in zip(GAMES, pictures):
        C.save_png(pic, C.content(*OUT, f"game-{name}.png"))
    read, read2 = label(False), label(True)
    C.save_png(read, C.content(*OUT, "read.png"))
    C.save_png(read2, C.content(*OUT, "read2.png"))
    C.save_png(round_arrow("left"), C.content(*OUT, "btn-prev.png"))
    C.save_png(round_arrow("right"), C.content(*OUT, "btn-next.png"))
    C.save_png(exit_button(), C.content(*OUT, "btn-exit.png"))
    with open(C.content(*OUT, "more.gui"), "w", encoding="ascii", newline="\n") as f:
        f.write(GUI)
    data_file()
    if preview_dir:
        C.save_png(preview(bg, pictures, read).convert("RGB"), f"{preview_dir}/more.png")
