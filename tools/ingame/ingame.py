"""Content of the screens around a level: the in-game menu, the level summary, the lost-level
screen and the story screen with its story. Writes their pictures, screen descriptions, text files
and the story's data files.

Usage: ingame.py REPO_ROOT. Every picture is drawn from vector shapes and the shipped pictures with
no randomness, so each run writes the same bytes.

Positions are worked out here once, because the game draws into these pictures at fixed points:
the in-game menu's panel centred on (512, 384) with its buttons riding on it, the summary's rows at
y 240 ... 491 between x 350 and 650 over a panel centred on (512, 384), the lost-level picture
centred on (400, 300), and the story's pages at (26, 21)."""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
TOOLS = os.path.normpath(os.path.join(HERE, ".."))
for sub in ("art", "gui", "dialogs", "extras"):
    sys.path.insert(0, os.path.join(TOOLS, sub))

from PIL import Image, ImageDraw, ImageFilter, ImageFont  # noqa: E402

import common as X  # noqa: E402  (tools/extras: shipped pictures, placing with shadows, files)
import datafile  # noqa: E402  (tools/art: the data-file writer)
import dialogs  # noqa: E402  (tools/dialogs: the round buttons of the dialogs)
from draw import SS, Canvas, football, star, vgradient  # noqa: E402
from gui_art import GOLD, GREEN_DARK, ROBOTO, WHITE, framed_box, strip  # noqa: E402

SHADOW_RGB = "4 30 14"
GOLD_RGB = "242 194 48"
DEEP = (4, 34, 16, 255)


def title_font(px):
    return ImageFont.truetype(ROBOTO, int(px * SS))


def save(im, root, rel):
    dialogs.save(im, root, rel)


# ---------------------------------------------------------------------------------------------
# Texts. Lines the game addresses by number keep their numbers; the captions and titles after
# them are read by the screen descriptions.

IN_GAME_TEXTS = [
    "This is your last retry. Do you want to use it and play this level again?",
    "You have ",
    " retries left. Do you want to use one and play this level again?",
    "You have no retries left. Earn one by pairing a card with a retry badge.",
    "Restart level ",
    "Resume",
    "Options",
    "Help",
    "Main menu",
]
# txt/level-summary.txt: 1 and 9 are headings the screen does not read; 10 follows the points.
SUMMARY_TEXTS = [
    "Level complete",
    "Scored",
    "Conceded",
    "Points in the goal meter",
    "Points to the next goal",
    "Longest pass run",
    "Match points",
    "Best pass multiplier",
    "Level summary",
    " pts",
]
LOSE_TEXTS = ["Play again", "Main menu"]
PAUSED_TITLE = "Paused"
LOST_TITLE = "Level lost"

STORY_PAGES = [
    "The draw is made: thirty-two nations, eight groups and one trophy to play for.",
    "Training starts today. Pair the cards of the same rank and your team moves up the pitch.",
    "Every pair fills the goal meter. Fill it to the top and the ball hits the net!",
    "Win your group, survive the knockout rounds and bring the cup home!",
]


def write_text(root, rel, lines):
    X.write_text(os.path.join(root, rel), lines)


# ---------------------------------------------------------------------------------------------
# Screen descriptions.

def font_decl(name, file, size):
    return f'FONT {name} {{\n\tURL = "../../fonts/{file}"\n\tSIZE = {size}\n}}\n'


decl, q = dialogs.decl, dialogs.q


def caption_button(name, x, y, txt, font="caption", rgb="255 255 255"):
    return decl("BUTTON", name, typ="TEXT_BUTTON", position=q(f"{x} {y}"), txt=q(txt), font=font, rgb=q(rgb),
                outline=q(SHADOW_RGB))


def picture_button(name, gfx, x, y, visible=True, active=True):
    keys = dict(typ="FSTEP_BUTTON", gfx=gfx, position=q(f"{x} {y}"))
    if not visible:
        keys["visible"] = "FALSE"
    if not active:
        keys["active"] = "FALSE"
    return decl("BUTTON", name, **keys)


def ref(file, line):
    return f"[../../../txt/{file}|{line}]"


# ---------------------------------------------------------------------------------------------
# Panels: the dialogs' deep green box with a white rim and a gold line inside, a ball badge on
# its top edge. A panel picture is centred where the game draws it, so the space above the box
# that the badge takes is mirrored below it.

BADGE_R = 30


def badge(c, cx, cy, r=BADGE_R):
    c.circle(cx + 0.8, cy + 2, r + 1, (2, 2, 2, 90))
    c.circle(cx, cy, r, GOLD)
    c.circle(cx, cy, r - 3, GREEN_DARK)
    football(c, cx, cy, r - 7)


def panel_picture(w, box_h, title, title_y, title_px=40):
    """A panel `w` wide whose box is `box_h` high, with the badge over its top edge and the title
    centred at `title_y` below the box's top. The picture is box_h + 2 x the badge's rise high."""
    rise = BADGE_R + 4
    h = box_h + 2 * rise
    box = framed_box(w, box_h, 24, 3, (22, 110, 56, 255), (8, 62, 30, 255), WHITE,
                     accent=(242, 194, 48, 210), accent_inset=8, shadow=True)
    im = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    im.alpha_composite(box, (0, rise))
    c = Canvas(w, h)
    # A faint centre circle, as on a pitch seen from above.
    c.circle(w / 2, rise + box_h / 2, min(w, box_h) * 0.28, None, (255, 255, 255, 11), 2)
    badge(c, w / 2, rise)
    ty = rise + title_y
    c.text(w / 2 + 1, ty + 2, title, title_font(title_px), (2, 24, 10, 200))
    c.text(w / 2, ty, title, title_font(title_px), GOLD)
    return Image.alpha_composite(im, c.result()), rise


def separator(c, cx, y, half, alpha=90):
    """A gold rule fading out toward both ends."""
    steps = 24
    for i in range(steps):
        t0, t1 = i / steps, (i + 1) / steps
        a = int(alpha * (1 - abs((t0 + t1) - 1)))
        c.line([(cx - half + 2 * half * t0, y), (cx - half + 2 * half * t1, y)], (242, 194, 48, a), 1.6)


# ---------------------------------------------------------------------------------------------
# In-game menu: the panel rests centred on (512, 384); its captions are text buttons so the
# restart caption can carry the retry count.

MENU_W, MENU_BOX_H = 380, 440
MENU_TITLE_Y = 62
MENU_FIRST, MENU_STEP = 302, 56
# Widget order is the order of the description; the menu shows them top to bottom.
MENU_BUTTONS = [("RESUME", 6), ("restart", 5), ("OPTIONS", 7), ("HELP", 8), ("MAINMENU", 9)]


def in_game_menu(root):
    im, rise = panel_picture(MENU_W, MENU_BOX_H, PAUSED_TITLE, MENU_TITLE_Y)
    top = 384 - im.height // 2  # screen y of the picture's top edge
    c = Canvas(im.width, im.height)
    separator(c, MENU_W / 2, rise + MENU_TITLE_Y + 34, 120, 200)
    for i in range(len(MENU_BUTTONS) - 1):
        separator(c, MENU_W / 2, MENU_FIRST + MENU_STEP * i + MENU_STEP / 2 - top, 90, 70)
    im = Image.alpha_composite(im, c.result())
    save(im, root, "content/gfx/gui/inGameMenu/panel.png")
    parts = [font_decl("caption", "bluehigh.ttf", 32)]
    for i, (name, line) in enumerate(MENU_BUTTONS):
        parts.append(caption_button(name, 512, MENU_FIRST + MENU_STEP * i, ref("inGameMenu.txt", line)))
    dialogs.write_text(root, "content/gfx/gui/inGameMenu/inGameMenu.gui", "".join(parts))


# ---------------------------------------------------------------------------------------------
# Level summary: rows at these y (the tops of their text lines), labels from x 350, values
# right-aligned to x 650, in font.ttf at 22; the panel is drawn centred on (512, 384).

ROW_Y = [240, 279, 323, 365, 407, 449, 491]
ROW_PX = 22
SUM_W, SUM_BOX_H = 480, 470
SUM_OK_Y = 580


def row_centre(y):
    """Where the capitals of a row drawn with its top at y sit, measured in the game's font."""
    f = ImageFont.truetype(X.content("gfx", "gui", "winScreen", "font.ttf"), ROW_PX)
    _, cap_top, _, baseline = f.getbbox("H", anchor="la")
    return y + (cap_top + baseline) / 2


def win_panel(root):
    im, rise = panel_picture(SUM_W, SUM_BOX_H, SUMMARY_TEXTS[0], 54, 38)
    top = 384 - im.height // 2
    left = 512 - SUM_W // 2
    c = Canvas(im.width, im.height)
    separator(c, SUM_W / 2, rise + 54 + 30, 150, 200)
    # The scoreboard behind the two score rows.
    y0, y1 = row_centre(ROW_Y[0]) - 22 - top, row_centre(ROW_Y[1]) + 21 - top
    c.rrect(338 - left, y0 + 1.5, 662 - left, y1 + 1.5, 12, fill=(2, 20, 8, 90))
    c.rrect(338 - left, y0, 662 - left, y1, 12, fill=GOLD)
    body = Canvas(im.width, im.height)
    body.rrect(340 - left, y0 + 2, 660 - left, y1 - 2, 10, fill=DEEP)
    c.paste(body)
    mid = (row_centre(ROW_Y[0]) + row_centre(ROW_Y[1])) / 2 - top
    c.line([(352 - left, mid), (648 - left, mid)], (255, 255, 255, 40), 1.2)
    # Bands behind the five figures, every other one lighter.
    for i, y in enumerate(ROW_Y[2:]):
        cy = row_centre(y) - top
        fill = (255, 255, 255, 22) if i % 2 == 0 else (2, 24, 10, 60)
        c.rrect(340 - left, cy - 18, 660 - left, cy + 18, 8, fill=fill)
    im = Image.alpha_composite(im, c.result())
    save(im, root, "content/gfx/gui/winScreen/panel.png")
    save(dialogs.round_button(56, dialogs.GOLD_LOOKS, dialogs.icon_check), root, "content/gfx/gui/winScreen/ok.png")
    dialogs.write_text(root, "content/gfx/gui/winScreen/winScreen.gui", picture_button("OK", "ok.png", 512, SUM_OK_Y))


# ---------------------------------------------------------------------------------------------
# Lost-level screen: the panel is a whole screen, its box in the middle and a veil around it, so
# the card game behind goes dark without a widget over the panel.

LOSE_BOX = (400, 280)
LOSE_FIRST, LOSE_STEP = 392, 62
# The game draws the lost-level picture centred on (400, 300); it is large enough to cover the
# screen from there, with the screen's picture at this offset inside it.
LOSE_AT = (400, 300)
LOSE_SIZE = (2 * max(LOSE_AT[0], 1024 - LOSE_AT[0]), 2 * max(LOSE_AT[1], 768 - LOSE_AT[1]))
LOSE_OFFSET = (LOSE_SIZE[0] // 2 - LOSE_AT[0], LOSE_SIZE[1] // 2 - LOSE_AT[1])


def lose_panel(root):
    w, h = LOSE_BOX
    box, rise = panel_picture(w, h, LOST_TITLE, 64)
    # Twice the dialogs' veil: as dark as the card game behind the in-game menu.
    veil = dialogs.dim_overlay()
    veil = Image.alpha_composite(veil, veil)
    x, y = 512 - box.width // 2, 384 - box.height // 2
    sh = Image.new("RGBA", veil.size, (0, 0, 0, 0))
    ImageDraw.Draw(sh).rounded_rectangle((x + 4, y + rise + 10, x + w + 4, y + rise + h + 10), 24,
                                         fill=(0, 0, 0, 110))
    veil = Image.alpha_composite(veil, sh.filter(ImageFilter.GaussianBlur(10)))
    veil.alpha_composite(box, (x, y))
    c = Canvas(1024, 768)
    separator(c, 512, y + rise + 64 + 34, 120, 200)
    separator(c, 512, LOSE_FIRST + LOSE_STEP / 2, 90, 70)
    picture = Image.new("RGBA", LOSE_SIZE, (0, 0, 0, 0))
    picture.alpha_composite(Image.alpha_composite(veil, c.result()), LOSE_OFFSET)
    save(picture, root, "content/gfx/gui/loseScreen/panel.png")
    parts = [font_decl("caption", "bluehigh.ttf", 32),
             caption_button("RESTART", 512, LOSE_FIRST, ref("loseScreen.txt", 1)),
             caption_button("MAIN-MENU", 512, LOSE_FIRST + LOSE_STEP, ref("loseScreen.txt", 2))]
    dialogs.write_text(root, "content/gfx/gui/loseScreen/loseScreen.gui", "".join(parts))


# ---------------------------------------------------------------------------------------------
# Story screen: each page's picture at (26, 21); a frame over it with the page's text and the
# buttons below.

PAGE_X, PAGE_Y, PAGE_W, PAGE_H = 26, 21, 972, 540
TEXT_Y = 588
BUTTON_Y = 712


def story_frame():
    """The whole screen but the page: deep green with a white and gold rim around the picture."""
    w, h = 1024, 768
    c = Canvas(w, h)
    c.im = vgradient(w, h, (14, 86, 42, 255), (4, 36, 16, 255))
    # Stripes of a mown pitch, very faint.
    X.glazed(c, lambda g: [g.rect(i, 0, i + 32, h, (255, 255, 255, 7)) for i in range(0, w, 64)])
    hole = Image.new("L", (w * SS, h * SS), 255)
    ImageDraw.Draw(hole).rounded_rectangle(
        [PAGE_X * SS, PAGE_Y * SS, (PAGE_X + PAGE_W) * SS - 1, (PAGE_Y + PAGE_H) * SS - 1], radius=14 * SS, fill=0)
    frame = Canvas(w, h)
    frame.im = c.im.copy()
    frame.im.putalpha(hole)
    rim = Canvas(w, h)
    rim.rrect(PAGE_X - 4, PAGE_Y - 4, PAGE_X + PAGE_W + 4, PAGE_Y + PAGE_H + 4, 18, outline=WHITE, width=3)
    rim.rrect(PAGE_X - 9, PAGE_Y - 9, PAGE_X + PAGE_W + 9, PAGE_Y + PAGE_H + 9, 22, outline=(242, 194, 48, 200),
              width=1.5)
    separator(rim, 512, 676, 300, 120)
    frame.paste(rim)
    # Picture buttons load masked: keep pure black out.
    return dialogs.unmasked(frame.result())


def icon_arrow(direction):
    def paint(c, cx, cy, s, fg):
        k = s / 60 * direction
        c.line([(cx - 5 * k, cy - 11 * abs(k)), (cx + 7 * k, cy), (cx - 5 * k, cy + 11 * abs(k))], fg, 6.5 * abs(k))
    return paint


def icon_skip(c, cx, cy, s, fg):
    k = s / 60
    for dx in (-8, 5):
        c.line([(cx + (dx - 5) * k, cy - 10 * k), (cx + (dx + 5) * k, cy), (cx + (dx - 5) * k, cy + 10 * k)], fg,
               5 * k)


def story_gui():
    text = dict(align="CENTER", font="page", rgb=q("255 255 255"), shadow=q(SHADOW_RGB), active="FALSE")
    return "".join([
        font_decl("page", "font.ttf", 24),
        decl("BUTTON", "frame", typ="SIMPLE_BUTTON", gfx="frame.png", position=q("512 384"), active="FALSE"),
        decl("TEXT", "textLast", position=q(f"96 {TEXT_Y} 832"), **text),
        decl("TEXT", "textAkt", position=q(f"96 {TEXT_Y} 832"), **text),
        picture_button("prev", "prev.png", 62, BUTTON_Y),
        picture_button("skip", "skip.png", 882, BUTTON_Y),
        picture_button("next", "next.png", 958, BUTTON_Y),
        picture_button("ok", "ok.png", 958, BUTTON_Y, visible=False, active=False),
    ])


# Story pictures. Each starts from a shipped level background, cut to the page's shape.

def page_base(n, veil=0.18):
    pic = X.background(n, veil=veil)
    top = (pic.height - pic.width * PAGE_H // PAGE_W) // 2 + 40
    pic = pic.crop((0, top, pic.width, top + pic.width * PAGE_H // PAGE_W))
    return pic.resize((PAGE_W, PAGE_H), Image.LANCZOS).convert("RGBA")


def glow(base, cx, cy, r, colour, strength):
    g = Image.new("RGBA", base.size, colour + (0,))
    ImageDraw.Draw(g).ellipse((cx - r, cy - r, cx + r, cy + r), fill=colour + (strength,))
    base.alpha_composite(g.filter(ImageFilter.GaussianBlur(r / 2.5)))


def flag(name, w):
    im = Image.open(X.content("gfx", "flags", name + ".png")).convert("RGBA")
    return im.resize((w, w * im.height // im.width), Image.LANCZOS)


GROUPS = [["brazil", "croatia", "mexico", "cameroon"], ["spain", "netherlands", "chile", "japan"],
          ["italy", "uruguay", "england", "ghana"], ["france", "switzerland", "ireland", "morocco"],
          ["argentina", "nigeria", "iceland", "greece"], ["germany", "portugal", "united-states", "sweden"],
          ["belgium", "colombia", "senegal", "austria"], ["poland", "denmark", "scotland", "czech-republic"]]


def page_draw():
    """The eight groups pinned on boards in a stadium at night."""
    base = page_base(3, 0.35)
    glow(base, PAGE_W // 2, 250, 380, (255, 236, 170), 50)
    for g, teams in enumerate(GROUPS):
        col, row = g % 4, g // 4
        bw, bh = 206, 214
        x, y = 42 + col * (bw + 22), 36 + row * (bh + 30)
        board = Canvas(bw, bh)
        board.rrect(0, 0, bw, bh, 14, fill=GOLD)
        body = Canvas(bw, bh)
        body.im = vgradient(bw, bh, (20, 104, 52, 255), (8, 60, 28, 255))
        from draw import rrect_mask
        board.paste(body, rrect_mask(bw, bh, 14, 3))
        board.text(bw / 2, 26, "GROUP " + "ABCDEFGH"[g], title_font(24), GOLD)
        im = board.result()
        for i, team in enumerate(teams):
            fl = flag(team, 60)
            fx, fy = 18 + (i % 2) * 110, 56 + (i // 2) * 76
            X.place(im, fl, fx, fy, shadow=(2, 3), blur=2)
            d = ImageDraw.Draw(im)
            d.rectangle((fx, fy, fx + fl.width - 1, fy + fl.height - 1), outline=(255, 255, 255, 200))
        X.place(base, X.rotated(im, (g % 3 - 1) * 1.5), x, y, shadow=(4, 6), blur=5)
    return base


def cone(c, cx, cy, s):
    c.ellipse(cx, cy, s * 0.9, s * 0.3, (2, 30, 10, 90))
    c.poly([(cx - s * 0.7, cy), (cx + s * 0.7, cy), (cx + s * 0.12, cy - s * 1.6), (cx - s * 0.12, cy - s * 1.6)],
           (255, 128, 20, 255))
    c.poly([(cx - s * 0.45, cy - s * 0.6), (cx + s * 0.45, cy - s * 0.6), (cx + s * 0.32, cy - s * 0.95),
            (cx - s * 0.32, cy - s * 0.95)], (255, 255, 255, 235))
    c.ellipse(cx, cy, s * 0.75, s * 0.2, (230, 100, 10, 255))


def page_training():
    """Cones, balls and a fan of cards on the training pitch."""
    base = page_base(7, 0.05)
    c = Canvas(PAGE_W, PAGE_H)
    for i in range(6):
        cone(c, 120 + i * 150, 470 - (i % 2) * 40, 18)
    for x, y, r in ((210, 400, 22), (760, 420, 26), (880, 360, 18)):
        c.ellipse(x + 4, y + r * 0.9, r * 1.1, r * 0.35, (2, 30, 10, 110))
        football(c, x, y, r)
    base = Image.alpha_composite(base, c.result())
    hand = ["7H", "7S", "8D", "8C", "9H"]
    for i, name in enumerate(hand):
        card = X.scaled(X.card(name), 1.7)
        X.place(base, X.rotated(card, (2 - i) * 9), 300 + i * 78 + abs(i - 2) * 4, 150 + abs(i - 2) * 14,
                shadow=(5, 8), blur=5)
    return base


def page_goal():
    """A goal seen from the penalty spot, the ball flying into the top corner."""
    base = page_base(1, 0.1)
    c = Canvas(PAGE_W, PAGE_H)
    gx0, gx1, gy0, gy1 = 236, 736, 110, 360
    c.rect(gx0, gy0, gx1, gy1, (6, 34, 16, 185))
    for x in range(gx0, gx1 + 1, 20):
        c.line([(x, gy0), (x + (x - 486) * 0.05, gy1)], (255, 255, 255, 110), 1.3)
    for y in range(gy0, gy1 + 1, 20):
        c.line([(gx0, y), (gx1, y)], (255, 255, 255, 110), 1.3)
    c.line([(gx0, gy1 + 4), (gx0, gy0), (gx1, gy0), (gx1, gy1 + 4)], (250, 250, 250, 255), 12)
    c.line([(gx0 - 60, gy1 + 6), (gx1 + 60, gy1 + 6)], (255, 255, 255, 200), 4)
    # The ball's path: a dotted arc from the spot into the corner.
    pts = []
    for i in range(40):
        t = i / 39
        x = (1 - t) ** 2 * 470 + 2 * (1 - t) * t * 560 + t * t * 650
        y = (1 - t) ** 2 * 500 + 2 * (1 - t) * t * 200 + t * t * 150
        pts.append((x, y))
    for i, (x, y) in enumerate(pts[:-6]):
        if i % 3 == 0:
            c.circle(x, y, 2 + i * 0.08, (255, 255, 255, 70 + i * 4))
    football(c, 650, 150, 30)
    for a in range(0, 360, 30):
        r0, r1 = 40, 60 if a % 60 == 0 else 52
        c.line([(650 + r0 * math.cos(math.radians(a)), 150 + r0 * math.sin(math.radians(a))),
                (650 + r1 * math.cos(math.radians(a)), 150 + r1 * math.sin(math.radians(a)))], GOLD, 4)
    base = Image.alpha_composite(base, c.result())
    # The goal meter, full.
    meter = Canvas(300, 56)
    meter.rrect(0, 0, 300, 56, 28, fill=WHITE)
    meter.rrect(4, 4, 296, 52, 24, fill=DEEP)
    meter.rrect(10, 10, 290, 46, 18, fill=GOLD)
    meter.text(150, 29, "GOAL!", title_font(30), GREEN_DARK)
    X.place(base, meter.result(), 486, 455, centre=True, shadow=(4, 6), blur=5)
    return base


def trophy(w, h):
    """A gold cup on a green plinth."""
    c = Canvas(w, h)
    cx = w / 2
    gold_hi, gold, gold_lo = (255, 232, 140, 255), (240, 190, 40, 255), (176, 124, 14, 255)
    # Plinth.
    c.rrect(cx - 70, h - 70, cx + 70, h - 8, 8, fill=(12, 70, 34, 255))
    c.rect(cx - 70, h - 52, cx + 70, h - 44, gold)
    c.rrect(cx - 56, h - 92, cx + 56, h - 70, 6, fill=gold_lo)
    # Stem and knot.
    c.poly([(cx - 16, h - 92), (cx + 16, h - 92), (cx + 9, h - 170), (cx - 9, h - 170)], gold)
    c.ellipse(cx, h - 170, 28, 11, gold_lo)
    c.ellipse(cx, h - 174, 24, 9, gold_hi)
    # Bowl with its handles.
    for side in (-1, 1):
        c.ellipse(cx + side * 86, h - 262, 34, 44, None, gold_lo, 12)
    c.poly([(cx - 92, h - 320)] + [(cx + 92 * math.cos(math.radians(a)), h - 320 + 150 * math.sin(math.radians(a)))
                                   for a in range(0, 181, 6)], gold)
    c.poly([(cx - 40, h - 316)] + [(cx - 40 + 30 * math.cos(math.radians(a)), h - 316 + 120 * math.sin(math.radians(a)))
                                   for a in range(90, 181, 6)], (255, 240, 180, 150))
    c.ellipse(cx, h - 320, 92, 16, gold_lo)
    c.ellipse(cx, h - 322, 84, 11, (120, 84, 8, 255))
    star(c, cx, h - 250, 30, (255, 250, 220, 255))
    return c.result()


def page_cup():
    """The cup under the floodlights, with confetti."""
    base = page_base(8, 0.25)
    glow(base, PAGE_W // 2, 260, 260, (255, 220, 120), 120)
    cup = trophy(260, 420)
    X.place(base, cup, PAGE_W // 2 - cup.width // 2, 90, shadow=(6, 10), blur=8, strength=0.6)
    c = Canvas(PAGE_W, PAGE_H)
    colours = [GOLD, WHITE, (220, 40, 50, 255), (40, 120, 220, 255), (40, 180, 90, 255)]
    for i in range(120):
        # A fixed scatter: the same picture on every run.
        x = (i * 197) % PAGE_W
        y = (i * 113 + (i * i) % 71) % (PAGE_H - 60)
        if abs(x - PAGE_W / 2) < 150 and 70 < y < 530:
            continue  # the cup stays clear
        a = math.radians(i * 47)
        dx, dy = 7 * math.cos(a), 3 * math.sin(a)
        c.poly([(x - dx - dy, y - dy + dx), (x + dx - dy, y + dy + dx), (x + dx + dy, y + dy - dx),
                (x - dx + dy, y - dy - dx)], colours[i % len(colours)])
    return Image.alpha_composite(base, c.result())


STORY_ID = "WORLDCUP"
STORY_FILE = "data/stories/worldcup.dat"
STORY_TXT = "txt/story-worldcup.txt"
PAGES = [page_draw, page_training, page_goal, page_cup]


def story(root):
    save(story_frame(), root, "content/gfx/gui/story/frame.png")
    save(dialogs.round_button(56, dialogs.GREEN_LOOKS, icon_arrow(-1)), root, "content/gfx/gui/story/prev.png")
    save(dialogs.round_button(56, dialogs.GOLD_LOOKS, icon_arrow(1)), root, "content/gfx/gui/story/next.png")
    save(dialogs.round_button(44, dialogs.GREEN_LOOKS, icon_skip), root, "content/gfx/gui/story/skip.png")
    save(dialogs.round_button(56, dialogs.GOLD_LOOKS, dialogs.icon_check), root, "content/gfx/gui/story/ok.png")
    dialogs.write_text(root, "content/gfx/gui/story/story.gui", story_gui())
    group = datafile.Group("story").text("txtFile", STORY_TXT).num("i", len(PAGES))
    for i, paint in enumerate(PAGES, 1):
        gfx = f"gfx/story/worldcup-{i}.jpg"
        X.save_jpg(paint(), os.path.join(root, "content", gfx))
        group.group(f"story{i}").num("id", i).num("txt", i).text("gfx", gfx)
    os.makedirs(os.path.join(root, "content", "data", "stories"), exist_ok=True)
    datafile.write(os.path.join(root, "content", STORY_FILE), group)
    listing = datafile.Group("storys").num("i", 1)
    listing.group("story1").text("id", STORY_ID).text("url", STORY_FILE)
    datafile.write(os.path.join(root, "content", "data", "story.dat"), listing)
    write_text(root, "content/" + STORY_TXT, STORY_PAGES)


def main():
    root = os.path.abspath(sys.argv[1])
    write_text(root, "content/txt/inGameMenu.txt", IN_GAME_TEXTS)
    write_text(root, "content/txt/level-summary.txt", SUMMARY_TEXTS)
    write_text(root, "content/txt/loseScreen.txt", LOSE_TEXTS)
    in_game_menu(root)
    win_panel(root)
    lose_panel(root)
    story(root)
    print("In-game content written.")


if __name__ == "__main__":
    main()
