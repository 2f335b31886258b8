"""Content of the tournament screens: the tables screen (group tables and the knockout bracket),
the campaign result screens (knockout stage reached, out in the group, knocked out, cup won, match
end), the confetti pieces, and their screen descriptions and text files.

Usage: tables.py [--preview DIR]. Every picture is drawn from shapes and seeded generators, so
each run writes the same bytes. With --preview it also writes mock-ups of the screens with the
game's texts laid over them, for a quick look without building the game.

The places the game draws into these pictures are fixed by the screens' code: the group panel at
(79, 92) with the table rows at y 165 + 33 i and the matches at y 360 + 34 c, the tabs from x 83 at
y 56, the bracket panel at (79, 50) with its names at the positions of BRACKET, the result panels
centred on (512, 384) with their title at y 240 and their text from y 320, 400 pixels wide."""
import argparse
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "extras"))
sys.path.insert(0, os.path.join(HERE, "..", "dialogs"))

from PIL import Image, ImageChops, ImageDraw, ImageEnhance, ImageFilter, ImageFont  # noqa: E402

import common as C  # noqa: E402
import dialogs  # noqa: E402
import shapes as S  # noqa: E402
from common import D  # noqa: E402

PAPER = (250, 247, 236)
PAPER_DARK = (232, 236, 222)
LINE = (196, 204, 188)
GREEN_INK = (14, 92, 44)
SLATE_TOP, SLATE_BOTTOM = (62, 76, 82), (28, 36, 42)
DUSK_TOP, DUSK_BOTTOM = (70, 58, 80), (30, 26, 40)
GREEN_TOP, GREEN_BOTTOM = (20, 104, 52), (9, 66, 32)

# ---------------------------------------------------------------------------------------------
# Texts. Every line the screens read, in order.

TEXTS = {
    "txt/tabele.txt": [
        "Date", "Time", "City", "Team", "Score", "Group", "Played", "Won", "Drawn", "Lost", "Goals", "Points",
        "Group matches", "Group stage", "Knockout stage",
        # The word before a group's name on its tab: the names already say "Group A".
        "",
    ],
    "txt/fazaPucharowa.txt": [
        "Through to the knockout stage!",
        "Your team has come through the group. From now on every match is a final: win it or go home.",
    ],
    "txt/loseGame.txt": [
        "Out in the group stage",
        "Your team did not make it into the last sixteen. The world cup is over for you this time.",
    ],
    "txt/pucharowaLose.txt": [
        "Knocked out",
        "Your team has been knocked out of the world cup. Hold your heads high and come back stronger.",
        "Your run ends here.",
    ],
    "txt/winCup.txt": [
        "Champions of the world!",
        "Your team has won the world cup! The whole country is celebrating its heroes tonight.",
    ],
    "txt/matchEndInfo.txt": [
        "Match won!",
        "Match lost",
        "It's a draw",
        "Great play! The victory is yours and the fans are on their feet.",
        "Not your day: the opponents were the stronger side this time.",
        "All square at the final whistle: neither side could find the winner.",
    ],
}

# ---------------------------------------------------------------------------------------------
# Geometry the screens' code fixes.

GROUP_PANEL_AT = (79, 92)
GROUP_PANEL = (866, 496)   # the picture; its visible box starts 14 pixels lower
GROUP_TOP_MARGIN = 14
# The tabs are drawn at y 56 and their labels at y 71 in the 24 pixel font, whose letters reach
# down to y 100: the tabs run down to the panel (the picked one into it), the others' faces begin
# a few rows down their pictures.
TABS_Y = 56
LABEL_Y, LABEL_SIZE = 71, 24
TAB_W = 102
TAB_PICKED_H, TAB_NORMAL_H = 54, 48
TAB_NORMAL_TOP = 8
BRACKET_AT = (79, 50)
BRACKET_PANEL = (866, 600)
BRACKET_TOP_MARGIN = 50
PLAY_AT = (512, 704)
OK_AT = (512, 500)

# Rounds: x of the names, y of the first side A, step between matches, side B below side A.
BRACKET = {1: (155, 135, 63, 25), 2: (365, 145, 126, 65), 3: (565, 178, 251, 126), 4: (705, 240, 260, 253)}
ROUND_MATCHES = {1: 8, 2: 4, 3: 2, 4: 1}
# Right edge of a round's name boxes.
SLOT_RIGHT = {1: 306, 2: 516, 3: 714, 4: 866}
TROPHY_AT = (906, 382)

PANEL_BOX = (480, 364)   # a result panel's visible box, centred on (512, 384)
PANEL_PAD = 72           # room around it for badges and shadows
# The badge on a panel's upper edge stands this far above it, clear of the title at y 240.
BADGE_Y = PANEL_PAD - 18
TITLE_Y, TITLE_FONT = 240, ("gfx", "fonts", "font.ttf")


def save_png(im, rel):
    C.save_png(im, C.content(rel))


def save_jpg(im, rel):
    C.save_jpg(im.convert("RGB"), C.content(rel), quality=90)


# ---------------------------------------------------------------------------------------------
# Backgrounds.

def backdrop(n, veil, blur, colour=C.GREEN_DEEP, saturation=1.0, brightness=1.0):
    pic = C.background(n, veil=veil, blur=blur, veil_colour=colour)
    if saturation != 1.0:
        pic = ImageEnhance.Color(pic.convert("RGB")).enhance(saturation).convert("RGBA")
    if brightness != 1.0:
        pic = ImageEnhance.Brightness(pic.convert("RGB")).enhance(brightness).convert("RGBA")
    return pic


def vignette(base, strength):
    v = S.glow(base.width * 2, base.height * 2, (0, 0, 0), 1.0, 0.9)
    a = v.getchannel("A").crop((base.width // 2, base.height // 2, base.width // 2 + base.width,
                                base.height // 2 + base.height))
    dark = Image.new("RGBA", base.size, (0, 0, 0, 0))
    dark.putalpha(a.point(lambda x: int((255 - x) * strength)))
    base.alpha_composite(dark)


def tables_back():
    pic = backdrop(3, veil=0.5, blur=3.0)
    C.vertical_shade(pic, 0, 60, (2, 20, 8), 170, 0)
    C.vertical_shade(pic, 640, 768, (2, 20, 8), 0, 200)
    vignette(pic, 0.5)
    return pic


def cup_back():
    """The cup-won stadium: the main menu's night stadium, whose stands hold the spots of the
    camera flashes (data/spots.dat), lit up in gold, with fireworks over the stands. Without the
    menu's picture a shipped night background stands in."""
    menu = C.content("gfx", "gui", "mainMenu", "back.jpg")
    if os.path.exists(menu):
        pic = Image.open(menu).convert("RGBA")
    else:
        pic = C.background(8, veil=0.1, blur=0.0).convert("RGBA")
    rng = random.Random(23)
    warm = Image.new("RGBA", pic.size, (255, 196, 60, 0))
    warm.putalpha(S.glow(pic.width * 2, pic.height * 2, (0, 0, 0), 0.34, 1.4).getchannel("A").crop(
        (pic.width // 2, pic.height // 2 - 160, pic.width // 2 + pic.width, pic.height // 2 - 160 + pic.height)))
    pic.alpha_composite(warm)
    pic.alpha_composite(S.rays(pic.width, pic.height, 512, 150, 22, (255, 224, 130), 0.22))
    for cx, cy, r, col in [(150, 110, 95, (255, 214, 90)), (880, 95, 110, (255, 255, 255)),
                           (300, 60, 60, (120, 220, 140)), (735, 175, 70, (255, 200, 70)),
                           (960, 250, 55, (255, 160, 80)), (60, 270, 50, (255, 236, 150))]:
        S.firework(pic, cx, cy, r, col, rng)
    S.scatter_confetti(pic, rng, 120, (0, 0, 1024, 768), scale=0.9, alpha=200)
    C.vertical_shade(pic, 600, 768, (4, 20, 8), 0, 150)
    return pic


def result_back(kind):
    rng = random.Random({"faza": 3, "match": 4, "lose": 5, "out": 6}[kind])
    if kind == "faza":
        pic = backdrop(8, veil=0.25, blur=2.0)
        pic.alpha_composite(S.rays(1024, 768, 512, 384, 26, (255, 232, 150), 0.16))
        S.scatter_confetti(pic, rng, 90, (0, 0, 1024, 768), scale=0.8, alpha=170)
    elif kind == "match":
        pic = backdrop(1, veil=0.42, blur=2.5)
        pic.alpha_composite(S.rays(1024, 768, 512, 384, 20, (255, 255, 230), 0.10))
    elif kind == "lose":
        pic = backdrop(4, veil=0.35, blur=3.0, colour=(18, 24, 30), saturation=0.45, brightness=0.8)
    else:
        pic = backdrop(5, veil=0.35, blur=3.0, colour=(24, 18, 30), saturation=0.4, brightness=0.72)
    vignette(pic, 0.6)
    return pic


# ---------------------------------------------------------------------------------------------
# Result panels.

def panel_box(w, h, top, bottom, rim, inner, rim_w=3):
    """A rounded box in the window theme's style: a light rim, a gradient inside and a thin inner
    line; with its soft shadow."""
    c = D.Canvas(w + 2 * PANEL_PAD, h + 2 * PANEL_PAD)
    x0, y0 = PANEL_PAD, PANEL_PAD
    shadow = Image.new("RGBA", (c.w, c.h), (0, 0, 0, 0))
    ImageDraw.Draw(shadow).rounded_rectangle((x0 + 2, y0 + 8, x0 + w + 2, y0 + h + 8), 24, fill=(0, 0, 0, 130))
    shadow = shadow.filter(ImageFilter.GaussianBlur(10))
    c.im = shadow.resize((c.w * D.SS, c.h * D.SS))
    c.rrect(x0, y0, x0 + w, y0 + h, 22, fill=rim + (255,))
    inside = D.Canvas(c.w, c.h)
    inside.im.paste(D.vgradient(w - 2 * rim_w, h - 2 * rim_w, top + (255,), bottom + (255,)),
                    (int((x0 + rim_w) * D.SS), int((y0 + rim_w) * D.SS)))
    m = Image.new("L", (c.w * D.SS, c.h * D.SS), 0)
    ImageDraw.Draw(m).rounded_rectangle(
        [(x0 + rim_w) * D.SS, (y0 + rim_w) * D.SS, (x0 + w - rim_w) * D.SS - 1, (y0 + h - rim_w) * D.SS - 1],
        radius=(22 - rim_w) * D.SS, fill=255)
    c.paste(inside, m)
    C.glazed(c, lambda g: g.rrect(x0 + 8, y0 + 8, x0 + w - 8, y0 + h - 8, 15, outline=inner + (210,), width=1.4))
    # A sheen fading down from the top.
    sheen = Image.new("RGBA", (c.w * D.SS, c.h * D.SS), (255, 255, 255, 0))
    fall = Image.new("L", (1, c.h * D.SS), 0)
    for y in range(c.h * D.SS):
        t = (y / D.SS - y0) / (h * 0.5)
        fall.putpixel((0, y), int(26 * max(0.0, 1 - t)) if t >= 0 else 0)
    sheen.putalpha(ImageChops.multiply(fall.resize(sheen.size), m))
    c.im = Image.alpha_composite(c.im, sheen)
    return c


def result_panel(kind):
    w, h = PANEL_BOX
    if kind in ("lose", "out"):
        top, bottom = (SLATE_TOP, SLATE_BOTTOM) if kind == "lose" else (DUSK_TOP, DUSK_BOTTOM)
        c = panel_box(w, h, top, bottom, (214, 218, 220), (170, 178, 182))
        im = c.result()
        badge = S.ball_badge(34, (176, 182, 186), (110, 118, 124), ball_white=(222, 224, 226, 255),
                             ball_black=(60, 64, 70, 255))
    elif kind == "cup":
        c = panel_box(w, h, GREEN_TOP, GREEN_BOTTOM, C.GOLD, (255, 236, 160), rim_w=4)
        C.glazed(c, lambda g: g.rrect(PANEL_PAD + 4, PANEL_PAD + 4, PANEL_PAD + w - 4, PANEL_PAD + h - 4, 18,
                                      outline=(255, 255, 255, 200), width=1.2))
        im = c.result()
        badge = None
    else:
        c = panel_box(w, h, GREEN_TOP, GREEN_BOTTOM, C.WHITE, C.GOLD)
        im = c.result()
        ring = (C.GOLD, C.GOLD_DARK) if kind == "faza" else ((236, 240, 236), (150, 160, 154))
        badge = S.ball_badge(34, ring[0], ring[1])
    cx = im.width // 2
    lowest = 0  # the lowest row of the decorations on the upper edge
    if kind == "faza":
        ring = S.wreath(50)
        at = BADGE_Y - ring.height // 2
        im.alpha_composite(ring, (cx - ring.width // 2, at))
        lowest = max(lowest, at + ring.getchannel("A").getbbox()[3])
    if kind == "cup":
        c2 = D.Canvas(im.width, im.height)
        c2.im = im.resize((im.width * D.SS, im.height * D.SS))
        for dx, r in ((-34, 9), (0, 13), (34, 9)):
            D.star(c2, cx + dx, PANEL_PAD + 2 - (4 if dx == 0 else 0), r + 2, C.GOLD_DARK + (255,))
            D.star(c2, cx + dx, PANEL_PAD + 2 - (4 if dx == 0 else 0), r, (255, 222, 100, 255))
        im = c2.result()
        lowest = PANEL_PAD + 2 + 15
    if badge is not None:
        at = BADGE_Y - badge.height // 2
        im.alpha_composite(badge, (cx - badge.width // 2, at))
        lowest = max(lowest, at + badge.getchannel("A").getbbox()[3])
    check_title_clear(kind, im, lowest)
    return im


def check_title_clear(kind, im, lowest):
    """The decorations end above the letters of the screen's title."""
    f = ImageFont.truetype(C.content(*TITLE_FONT), 24)
    top = TITLE_Y + min(f.getbbox(t, anchor="la")[1] for t in ("Th", "Mk", "Ch"))
    on_screen = 384 - im.height // 2 + lowest
    if on_screen > top - 6:
        raise SystemExit(f"the {kind} panel's badge reaches down to y {on_screen}, onto its title")


def continue_button():
    return dialogs.pill_button(200, 46, dialogs.GOLD_LOOKS, "Continue")


def play_button():
    return dialogs.pill_button(220, 50, dialogs.GOLD_LOOKS, "Play")


def cards_picture():
    """A fan of the winning hand, ten to ace of hearts, with a ball in front; it stands left of
    the panel (from x 35 to about 270)."""
    w, h = 236, 330
    base = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    base.alpha_composite(S.glow(236, 236, (255, 214, 90), 0.5, 1.6), (0, 30))
    for i, name in enumerate(["10H", "JH", "QH", "KH", "AH"]):
        face = C.rotated(C.scaled(C.card(name), 1.28), 26 - i * 13)
        x = 112 + (i - 2) * 24 - face.width // 2
        y = 140 + abs(i - 2) * 9 - face.height // 2
        C.place(base, face, x, y, shadow=(3, 5), blur=4, strength=0.55)
    ball = D.Canvas(76, 76)
    D.football(ball, 38, 38, 32)
    C.place(base, ball.result(), 112 - 38, 206, shadow=(3, 6), blur=5, strength=0.6)
    sparkle = D.Canvas(w, h)
    for x, y, r in ((22, 64, 8), (212, 50, 10), (16, 232, 6), (214, 214, 7), (118, 16, 9)):
        D.star(sparkle, x, y, r, (255, 236, 140, 255), n=4, inner=0.3)
    base.alpha_composite(sparkle.result())
    return base


def cup_picture():
    """The trophy at the top of the cup-won screen with a halo of light; its plinth stands on
    the panel's upper edge."""
    w, h = 278, 236
    base = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    base.alpha_composite(S.glow(w, h, (255, 226, 120), 0.75, 1.5))
    ring = S.wreath(104, sweep=112, leaves=11)
    base.alpha_composite(ring, (w // 2 - ring.width // 2, 104 - ring.height // 2))
    cup = S.trophy(168, 212)
    C.place(base, cup, (w - cup.width) // 2, 6, shadow=(0, 5), blur=6, strength=0.45)
    sparkle = D.Canvas(w, h)
    for x, y, r in ((58, 34, 9), (222, 52, 12), (40, 140, 7), (238, 150, 8), (198, 14, 6)):
        D.star(sparkle, x, y, r, (255, 250, 210, 255), n=4, inner=0.28)
    base.alpha_composite(sparkle.result())
    return base


# ---------------------------------------------------------------------------------------------
# The tables screen.

def tab(picked):
    h = TAB_PICKED_H if picked else TAB_NORMAL_H
    c = D.Canvas(TAB_W, h)
    if picked:
        c.rrect(0, 0, TAB_W, h + 14, 12, fill=C.GOLD + (255,))
        c.rrect(2, 2, TAB_W - 2, h + 14, 10, fill=PAPER + (255,))
        C.glazed(c, lambda g: g.rect(6, 4, TAB_W - 6, 7, C.GOLD + (120,)))
    else:
        t = TAB_NORMAL_TOP
        c.rrect(0, t, TAB_W, h, 10, fill=(150, 172, 154, 255))
        c.rrect(1.5, t + 1.5, TAB_W - 1.5, h - 1.5, 9, fill=(250, 252, 248, 255))
        C.glazed(c, lambda g: g.rrect(4, t + 3, TAB_W - 4, t + (h - t) * 0.45, 7, fill=(255, 255, 255, 60)))
    return c.result()


def check_tab_labels(labels):
    """Every tab label, shadow included, inside its tab and clear of the panel below."""
    f = C.font(LABEL_SIZE)
    panel_top = GROUP_PANEL_AT[1] + GROUP_TOP_MARGIN
    for label in labels:
        x0, y0, x1, y1 = f.getbbox(label, anchor="la")
        w = f.getlength(label)
        left = TAB_W / 2 - int(w) // 2
        if left + x0 < 4 or left + x1 + 1 > TAB_W - 4:
            raise SystemExit(f"tab label too wide: {label!r}")
        if LABEL_Y + y0 < TABS_Y + TAB_NORMAL_TOP + 4 or LABEL_Y + y1 + 1 > min(TABS_Y + TAB_NORMAL_H, panel_top) - 1:
            raise SystemExit(f"tab label does not fit its tab: {label!r}")


def check_bracket_names(names):
    """Every team name inside the bracket's name boxes of every round, with room to spare."""
    f = C.font(LABEL_SIZE)
    for name in names:
        for r, (x, _, _, _) in BRACKET.items():
            if x + f.getbbox(name, anchor="la")[2] + 1 > SLOT_RIGHT[r] - 8:
                raise SystemExit(f"team name too wide for round {r} of the bracket: {name!r}")


def paper_panel(w, h, top_margin, radius=16):
    c = D.Canvas(w, h)
    y0 = top_margin
    shadow = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    ImageDraw.Draw(shadow).rounded_rectangle((4, y0 + 6, w - 4, h - 2), radius, fill=(0, 0, 0, 110))
    c.im = shadow.filter(ImageFilter.GaussianBlur(5)).resize((w * D.SS, h * D.SS))
    c.rrect(0, y0, w, h - 6, radius, fill=C.GOLD + (255,))
    c.rrect(3, y0 + 3, w - 3, h - 9, radius - 3, fill=PAPER + (255,))
    return c


def group_panel():
    w, h = GROUP_PANEL
    ox, oy = GROUP_PANEL_AT
    c = paper_panel(w, h, GROUP_TOP_MARGIN)

    # Column headers (y 125) and the four table rows (y 165 + 33 i).
    C.glazed(c, lambda g: g.rrect(10, 114 - oy, w - 10, 158 - oy, 8, fill=(14, 92, 44, 44)))
    for i in range(4):
        y = 162 + 33 * i
        if i % 2 == 0:
            C.glazed(c, lambda g, y=y: g.rect(10, y - oy, w - 10, y + 33 - oy, (14, 92, 44, 16)))
    # The two who go through.
    C.glazed(c, lambda g: g.rect(10, 162 - oy, 15, 228 - oy, C.GOLD + (255,)))
    C.glazed(c, lambda g: g.line([(10, 294.5 - oy), (w - 10, 294.5 - oy)], LINE + (255,), 1))
    # The matches: their title (y 320) and six rows (y 360 + 34 c) with a score box at x 512.
    C.glazed(c, lambda g: g.rrect(10, 310 - oy, w - 10, 354 - oy, 8, fill=(14, 92, 44, 44)))
    for k in range(6):
        y = 357 + 34 * k
        if k % 2 == 0:
            C.glazed(c, lambda g, y=y: g.rect(10, y - oy, w - 10, y + 34 - oy, (14, 92, 44, 16)))
        C.glazed(c, lambda g, y=y: g.rrect(512 - 22 - ox, y + 4 - oy, 512 + 22 - ox, y + 30 - oy, 6,
                                           fill=(255, 255, 255, 230), outline=LINE + (255,), width=1))
        if k % 2 == 1 and k < 5:
            C.glazed(c, lambda g, y=y: g.line([(24, y + 34 - oy), (w - 24, y + 34 - oy)], (14, 92, 44, 60), 1))
    return c.result()


def slot_box(c, x0, y0, x1, y1, origin, fill=(255, 255, 255, 250), r=7):
    ox, oy = origin
    c.rrect(x0 - ox + 1, y0 - oy + 2, x1 - ox + 1, y1 - oy + 2, r, fill=(0, 0, 0, 40))
    c.rrect(x0 - ox, y0 - oy, x1 - ox, y1 - oy, r, fill=(178, 190, 176, 255))
    c.rrect(x0 - ox + 1.2, y0 - oy + 1.2, x1 - ox - 1.2, y1 - oy - 1.2, r - 1, fill=fill)


def name_slot(r, y):
    """The box behind one name of round r whose text starts at y."""
    x = BRACKET[r][0]
    return (x - 50, y + 1, SLOT_RIGHT[r], y + 30)


def bracket_panel():
    w, h = BRACKET_PANEL
    origin = BRACKET_AT
    ox, oy = origin
    c = paper_panel(w, h, BRACKET_TOP_MARGIN)
    line = (14, 92, 44, 150)
    lw = 2.2

    def g_line(pts):
        C.glazed(c, lambda g: g.line([(x - ox, y - oy) for x, y in pts], line, lw))

    # Round 1: each match one card of two rows.
    x, y0, step, dyb = BRACKET[1]
    for k in range(ROUND_MATCHES[1]):
        y = y0 + step * k
        top, bottom = y - 3, y + dyb + 30
        slot_box(c, x - 50, top, SLOT_RIGHT[1], bottom, origin)
        C.glazed(c, lambda g, y=y: g.line([(x - 44 - ox, y + 27.5 - oy), (SLOT_RIGHT[1] - 8 - ox, y + 27.5 - oy)],
                                          LINE + (255,), 1))
        mid = (top + bottom) / 2
        g_line([(SLOT_RIGHT[1], mid), (BRACKET[2][0] - 50, mid)])
    # Rounds 2 to 4: one box per side; each pair joins into the next round's box.
    for r in (2, 3, 4):
        x, y0, step, dyb = BRACKET[r]
        for k in range(ROUND_MATCHES[r]):
            ya, yb = y0 + step * k, y0 + step * k + dyb
            for y in (ya, yb):
                slot_box(c, *name_slot(r, y), origin)
            a, b = name_slot(r, ya), name_slot(r, yb)
            if r < 4:
                nx = BRACKET[r + 1][0] - 50
                join = nx - 16
                mid = (a[3] + b[1]) / 2
                g_line([(join, a[3]), (join, b[1])])
                g_line([(join, mid), (nx, mid)])
            else:
                join = SLOT_RIGHT[4] - 22
                mid = (a[3] + b[1]) / 2
                g_line([(join, a[3]), (join, b[1])])
                g_line([(join, mid), (TROPHY_AT[0] - 30, mid)])
    # The trophy at the end of the final.
    cup = S.trophy(56, 72)
    halo = S.glow(120, 120, (255, 214, 90), 0.45, 1.6)
    c_im = c.result()
    c_im.alpha_composite(halo, (TROPHY_AT[0] - ox - 60, TROPHY_AT[1] - oy - 60))
    C.place(c_im, cup, TROPHY_AT[0] - ox - 28, TROPHY_AT[1] - oy - 38, shadow=(1, 3), blur=2, strength=0.4)
    return c_im


# ---------------------------------------------------------------------------------------------
# Screen descriptions.

def ok_gui():
    return (
        "BUTTON ok {\n"
        "\tTYP = FSTEP_BUTTON\n"
        "\tGFX = ok.png\n"
        f"\tPOSITION = \"{OK_AT[0]} {OK_AT[1]}\"\n"
        "}\n"
    )


def play_gui():
    return (
        "BUTTON PLAY {\n"
        "\tTYP = FSTEP_BUTTON\n"
        "\tGFX = play.png\n"
        f"\tPOSITION = \"{PLAY_AT[0]} {PLAY_AT[1]}\"\n"
        "}\n"
    )


def write_gui(rel, text):
    path = C.content(rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", newline="\n") as f:
        f.write(text)


# ---------------------------------------------------------------------------------------------
# Previews: the screens with their texts laid over, roughly as the game draws them.

def preview_result(folder, name, back, panel, title, body, extras=()):
    im = back.copy().convert("RGBA")
    for pic, at in extras:
        im.alpha_composite(pic, at)
    im.alpha_composite(panel, (512 - panel.width // 2, 384 - panel.height // 2))
    f = ImageFont.truetype(C.content("gfx", "fonts", "font.ttf"), 24)
    d = ImageDraw.Draw(im)
    d.text((512 - int(f.getlength(title)) // 2, 240), title, font=f, fill=(255, 255, 255))
    words, lines, cur = body.split(), [], ""
    for wd in words:
        t = (cur + " " + wd).strip()
        if f.getlength(t) <= 400:
            cur = t
        else:
            lines.append(cur)
            cur = wd
    lines.append(cur)
    for i, ln in enumerate(lines):
        d.text((510 - int(f.getlength(ln)) // 2, 320 + i * 35), ln, font=f, fill=(255, 255, 255))
    ok = continue_button()
    fw = ok.width // 4
    im.alpha_composite(ok.crop((0, 0, fw, ok.height)), (OK_AT[0] - fw // 2, OK_AT[1] - ok.height // 2))
    im.convert("RGB").save(os.path.join(folder, name))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--preview")
    args = ap.parse_args()

    for rel, lines in TEXTS.items():
        C.write_text(C.content(rel), lines)

    # Tables screen.
    with open(C.content("txt", "grupy.txt"), encoding="latin-1") as f:
        groups = [line.rstrip("\n") for line in f if line.strip()]
    check_tab_labels([TEXTS["txt/tabele.txt"][15] + g for g in groups])
    with open(C.content("txt", "teams.txt"), encoding="latin-1") as f:
        check_bracket_names(f.read().split("\n")[0::2])
    g = "gfx/gui/tabele/"
    save_jpg(tables_back(), g + "back.jpg")
    save_png(tab(True), g + "tab_picked.png")
    save_png(tab(False), g + "tab_normal.png")
    save_png(group_panel(), g + "tab_back.png")
    save_png(bracket_panel(), g + "tab_wc.png")
    save_png(play_button(), g + "play.png")
    write_gui(g + "tabele.gui", play_gui())

    # Result screens.
    ok = continue_button()
    screens = {
        "fazaPucharowa": ("faza", "fazaPucharowa.gui"),
        "loseGame": ("lose", "loseGame.gui"),
        "pucharowaLose": ("out", "pucharowaLose.gui"),
        "matchEndInfo": ("match", "matchEndInfo.gui"),
    }
    made = {}
    for folder, (kind, gui) in screens.items():
        g = f"gfx/gui/{folder}/"
        back, panel = result_back(kind), result_panel(kind)
        made[folder] = (back, panel)
        save_jpg(back, g + "back.jpg")
        save_png(panel, g + "panel.png")
        save_png(ok, g + "ok.png")
        write_gui(g + gui, ok_gui())
    g = "gfx/gui/winCup/"
    cup_bg, cup_panel = cup_back(), result_panel("cup")
    cards, cup = cards_picture(), cup_picture()
    save_jpg(cup_bg, g + "back.jpg")
    save_png(cup_panel, g + "panel.png")
    save_png(cards, g + "karty.png")
    save_png(cup, g + "cup.png")
    save_png(ok, g + "ok.png")
    write_gui(g + "wincup.gui", ok_gui())

    for name in S.CONFETTI:
        save_png(S.confetti_piece(name), f"gfx/konfetti/{name}.png")

    if args.preview:
        os.makedirs(args.preview, exist_ok=True)
        for folder, (back, panel) in made.items():
            t = TEXTS[{"fazaPucharowa": "txt/fazaPucharowa.txt", "loseGame": "txt/loseGame.txt",
                       "pucharowaLose": "txt/pucharowaLose.txt", "matchEndInfo": "txt/matchEndInfo.txt"}[folder]]
            body = t[3] if folder == "matchEndInfo" else t[1]
            preview_result(args.preview, folder + ".png", back, panel, t[0], body)
        t = TEXTS["txt/winCup.txt"]
        preview_result(args.preview, "winCup.png", cup_bg, cup_panel, t[0], t[1],
                       [(cards, (35, 205)), (cup, (373, 0))])
    print("Tournament screens written.")


if __name__ == "__main__":
    main()
