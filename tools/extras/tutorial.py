"""The two help pages: their texts and the pictures behind them. The game draws the texts in black
(titles white) at fixed anchors, so the pictures put light panels and green title bars exactly
where the texts fall, measured in the game's own font."""
import math

from PIL import Image, ImageDraw, ImageFilter

import common as C
from common import D

# txt/tutorial.txt: titles 1-2 of page 1, titles 3-5 of page 2, then the prompt at the bottom.
TITLES = ["HOW TO PLAY", "GOAL METER", "THE DECK", "SPECIAL CARDS", "POWER-UPS",
          "Click or hit Enter to continue"]

# Page 1 text blocks: anchor, font size, lines (txt/page-1-text1.txt ... text3.txt).
PAGE1 = [
    ((235, 100), 30, ["Clear the pitch by pairing face-up cards of the same rank.",
                      "A card turns face up as soon as no card lies on it."]),
    ((84, 237), 30, ["Every pair scores 50 points.",
                     "Both red or both black: +25.",
                     "The same suit: +50."]),
    ((570, 291), 26, ["Points fill the goal meter. When it is",
                      "full, your team scores a goal!",
                      "Pairs whose ranks step up or down by",
                      "one (7, 8, 9 ...) make a run. A run of",
                      "three pairs or more raises the pass",
                      "multiplier when it ends: every pair",
                      "after it scores more, up to x3.0."]),
]
PAGE1_TITLES = [((254, 33), TITLES[0]), ((530, 222), TITLES[1])]

# Page 2 text blocks (txt/page-2-text1.txt ... text5.txt).
PAGE2 = [
    ((331, 100), 30, ["No pair in sight? Click the deck to deal its next",
                      "card onto a spot. Dealt cards pair like the rest."]),
    ((104, 256), 30, ["When the deck is empty, a click",
                      "on it ends the level - unless you",
                      "hold a restore: it sends the dealt",
                      "cards in play back into the deck."]),
    ((632, 295), 30, ["Reserve: pairs with any card",
                      "Event: spins the roulette",
                      "Attack: the rival shoots!",
                      "Key: opens the lock"]),
    ((173, 612), 30, ["Pair a card with a rim",
                      "to win its power-up."]),
    ((544, 555), 30, ["Spend them with the buttons at",
                      "the bottom left of the pitch."]),
]
PAGE2_TITLES = [((271, 35), TITLES[2]), ((533, 225), TITLES[3]), (("right", 493, 536), TITLES[4])]

# How far right each block may reach: the panel beside it, or the screen's edge.
PAGE1_LIMITS = [990, 495, 990]
PAGE2_LIMITS = [990, 495, 990, 495, 990]

TITLE_SIZE = 72
CAP_TOP = 16      # from the top of a 72 px line to the top of its capitals
TITLE_SHADOW = 2  # the game draws each title over a black copy 2 pixels down and right
PROMPT_SIZE = 30
PROMPT_Y = 736    # its black copy; the white one 1 pixel higher


def ink_box(text, size, x, y):
    """Where the letters' pixels of a text drawn by the game at (x, y) fall."""
    b = C.font(size).getbbox(text, anchor="la")
    return x + b[0], y + b[1], x + b[2], y + b[3]


def bar_bottom(title_anchor, title, block_anchor, block_size, block_lines):
    """Where a title bar meets the light panel below: half-way between the foot of the title
    (with its shadow) and the top of the first line of text, so neither crosses the edge."""
    tx, ty = title_x(title_anchor, title)
    foot = ink_box(title, TITLE_SIZE, tx, ty)[3] + TITLE_SHADOW
    top = ink_box(block_lines[0], block_size, *block_anchor)[1]
    if foot >= top:
        raise SystemExit(f"help title {title!r} runs into the text below it")
    return (foot + top) / 2


def check_widths():
    for blocks, limits in ((PAGE1, PAGE1_LIMITS), (PAGE2, PAGE2_LIMITS)):
        for ((x, _), size, lines), limit in zip(blocks, limits):
            for line in lines:
                if x + C.text_width(line, size) > limit:
                    raise SystemExit(f"help text too wide for its panel: {line!r}")


def text_files():
    out = {"txt/tutorial.txt": TITLES}
    for i, (_, _, lines) in enumerate(PAGE1):
        out[f"txt/page-1-text{i + 1}.txt"] = lines
    for i, (_, _, lines) in enumerate(PAGE2):
        out[f"txt/page-2-text{i + 1}.txt"] = lines
    return out


def title_x(anchor, text):
    if anchor[0] == "right":
        return anchor[1] - int(C.text_width(text, TITLE_SIZE)), anchor[2]
    return anchor


# ---------------------------------------------------------------------------------------------
# Pieces.

def header_panel(base, x0, y0, x1, y1, body_bottom, radius=16):
    """A card-like panel: a deep green title bar (y0 to y1) over a light body (y1 to
    body_bottom), with a gold rim round both. The bar's lower edge is a plain step to the light
    body: the title stands just above it and the text just below."""
    x0, y0, x1, body_bottom = [int(round(v)) for v in (x0, y0, x1, body_bottom)]
    y1 = int(round(y1))
    w, h = x1 - x0, body_bottom - y0
    sh = Image.new("RGBA", (w + 60, h + 60), (0, 0, 0, 0))
    ImageDraw.Draw(sh).rounded_rectangle((30, 30, 30 + w, 30 + h), radius, fill=(0, 0, 0, 130))
    C._clipped(base, sh.filter(ImageFilter.GaussianBlur(9)), x0 - 30 + 5, y0 - 30 + 7)
    c = D.Canvas(w, h)
    c.rrect(0, 0, w, h, radius, fill=C.PAPER + (240,))
    bar = D.Canvas(w, h)
    bar.im.paste(D.vgradient(w, y1 - y0, C.GREEN_LIGHT + (255,), C.GREEN_DARK + (255,)), (0, 0))
    c.paste(bar, _top_mask(w, h, y1 - y0, radius))
    c.rrect(1.5, 1.5, w - 1.5, h - 1.5, radius - 1.5, outline=C.GOLD + (255,), width=3)
    # A little shine on the bar.
    C.glazed(c, lambda g: g.rrect(6, 5, w - 6, (y1 - y0) * 0.45, radius - 6, fill=(255, 255, 255, 28)))
    C._clipped(base, c.result(), x0, y0)


def _top_mask(w, h, bar_h, radius):
    m = Image.new("L", (w * D.SS, h * D.SS), 0)
    d = ImageDraw.Draw(m)
    d.rounded_rectangle((0, 0, w * D.SS - 1, h * D.SS - 1), radius * D.SS, fill=255)
    d.rectangle((0, bar_h * D.SS, w * D.SS, h * D.SS), fill=0)
    return m


def gold_arrow(base, pts, width=5, head=14, colour=C.GOLD):
    """A smooth arrow along a quadratic curve through three points, with a dark outline."""
    (ax, ay), (bx, by), (cx, cy) = pts
    curve = []
    for i in range(41):
        t = i / 40
        curve.append(((1 - t) ** 2 * ax + 2 * t * (1 - t) * bx + t * t * cx,
                      (1 - t) ** 2 * ay + 2 * t * (1 - t) * by + t * t * cy))
    ang = math.atan2(cy - curve[-3][1], cx - curve[-3][0])
    tip = [(cx + head * 0.3 * math.cos(ang), cy + head * 0.3 * math.sin(ang)),
           (cx + head * math.cos(ang + 2.5), cy + head * math.sin(ang + 2.5)),
           (cx + head * math.cos(ang - 2.5), cy + head * math.sin(ang - 2.5))]
    c = D.Canvas(base.width, base.height)
    c.line(curve[:-2], (30, 20, 0, 200), width + 3)
    c.poly(tip, (30, 20, 0, 200), (30, 20, 0, 200), 3)
    c.line(curve[:-2], colour + (255,), width)
    c.poly(tip, colour + (255,))
    base.alpha_composite(c.result())


def badge(base, cx, cy, text, size=26, fill=C.GOLD, ink=C.GREEN_DEEP, r=None):
    """A round gold badge with a figure, like the game's floating captions."""
    r = r or int(C.text_width(text, size) / 2 + 14)
    c = D.Canvas(2 * r + 8, 2 * r + 8)
    c.circle(r + 6, r + 7, r, (0, 0, 0, 90))
    c.circle(r + 4, r + 4, r, fill + (255,), C.WHITE + (255,), 3)
    im = c.result()
    base.alpha_composite(im, (int(cx - r - 4), int(cy - r - 4)))
    C.label(base, cx, cy + 1, text, size, fill=ink)


def pill(base, cx, cy, text, size=24, fill=C.GREEN_DARK, ink=C.WHITE, rim=C.GOLD):
    w = int(C.text_width(text, size)) + 28
    h = size + 14
    c = D.Canvas(w + 6, h + 6)
    c.rrect(3, 5, w + 3, h + 5, h / 2, fill=(0, 0, 0, 90))
    c.rrect(1, 1, w + 1, h + 1, h / 2, fill=fill + (255,), outline=rim + (255,), width=2.5)
    base.alpha_composite(c.result(), (int(cx - w / 2 - 1), int(cy - h / 2 - 1)))
    C.label(base, cx, cy + 1, text, size, fill=ink)


def glow(base, cx, cy, k=1.0):
    fr = C.scaled(C.glow_frame(), k)
    C.place(base, fr, cx, cy, shadow=None, centre=True)


def card_at(base, name, cx, cy, k=1.0, deg=0, glowing=False, im=None):
    face = C.scaled(im if im is not None else C.card(name), k)
    if deg:
        face = C.rotated(face, deg)
    if glowing:
        fr = C.scaled(C.glow_frame(), k)
        if deg:
            fr = C.rotated(fr, deg)
        C.place(base, face, cx, cy, shadow=(3, 5), blur=4, strength=0.55, centre=True)
        C.place(base, fr, cx, cy, shadow=None, centre=True)
    else:
        C.place(base, face, cx, cy, shadow=(3, 5), blur=4, strength=0.55, centre=True)


def pitch_page(n):
    """A level background dimmed for reading, darker at the top (titles) and the bottom (the
    prompt)."""
    base = C.background(n, veil=0.28, blur=1.2)
    C.vertical_shade(base, 0, 120, C.GREEN_DEEP, 200, 0)
    C.vertical_shade(base, 690, 768, (0, 0, 0), 0, 200)
    return base


def prompt_plate(base):
    """A dark tab standing on the bottom edge behind the prompt: rounded at the top, its foot
    the screen's edge, so the whole of it shows."""
    half = int(C.text_width(TITLES[5], PROMPT_SIZE)) // 2
    x0, top, _, foot = ink_box(TITLES[5], PROMPT_SIZE, 512 - half, PROMPT_Y - 1)
    if foot + 1 > 766:
        raise SystemExit("the help prompt reaches below the screen")
    w = 2 * half + 80
    y0 = top - 11
    h = 768 - y0
    c = D.Canvas(w, h + 24)
    # Drawn taller than the screen allows, so its lower corners and rim fall off the edge.
    c.rrect(0, 0, w, h + 24, 18, fill=(4, 30, 14, 215), outline=C.GOLD + (220,), width=2)
    C._clipped(base, c.result(), 512 - w // 2, y0)


def body_box(anchor, size, lines, right=None, bottom=None, pad=(18, 10, 20, 12)):
    x0, y0, x1, y1 = C.block_box(anchor[0], anchor[1], lines, size, pad)
    if right is not None:
        x1 = max(x1, right)
    if bottom is not None:
        y1 = max(y1, bottom)
    return x0, y0, x1, y1


# ---------------------------------------------------------------------------------------------
# Page 1: pairs, points, the goal meter and passes.

def page1():
    base = pitch_page(1)
    (a1, s1, l1), (a2, s2, l2), (a3, s3, l3) = PAGE1
    # Title 1 and its text share one panel.
    t1x, t1y = PAGE1_TITLES[0][0]
    bx0, _, bx1, by1 = C.block_box(a1[0], a1[1], l1, s1)
    header_panel(base, bx0 - 6, t1y + CAP_TOP - 14, bx1 + 6, bar_bottom(*PAGE1_TITLES[0], a1, s1, l1), by1 + 8)
    # The scoring panel on the left, with a small layout and the three kinds of pair.
    x0, y0, x1, _ = body_box(a2, s2, l2)
    C.panel(base, (x0, y0, max(x1, 500), 700), radius=16)
    small_layout(base, 282, 470)
    pair_kinds(base, [(140, 640), (282, 640), (424, 640)])
    # Title 2 with the goal meter and passes.
    t2x, t2y = PAGE1_TITLES[1][0]
    _, _, cx1, _ = C.block_box(a3[0], a3[1], l3, s3)
    header_panel(base, 515, t2y + CAP_TOP - 12, max(cx1 + 10, 1006), bar_bottom(*PAGE1_TITLES[1], a3, s3, l3), 700)
    goal_meter(base, 545, 550, 380)
    run_of_pairs(base, 545, 640)
    prompt_plate(base)
    return base


def small_layout(base, cx, cy):
    """Two face-down cards lying on three face-up ones; the two sevens glow as a pair."""
    k = 0.95
    dx = 66
    card_at(base, "BACK1", cx - dx / 2, cy - 48, k)
    card_at(base, "BACK1", cx + dx / 2, cy - 48, k)
    card_at(base, "7S", cx - dx, cy + 10, k, glowing=True)
    card_at(base, "KH", cx, cy + 10, k)
    card_at(base, "7C", cx + dx, cy + 10, k, glowing=True)
    gold_arrow(base, [(cx - dx + 10, cy + 66), (cx, cy + 108), (cx + dx - 10, cy + 66)])
    badge(base, cx + dx + 70, cy - 50, "+75", 26)


def pair_kinds(base, centres):
    """A pair of each kind with its points."""
    pairs = [("7H", "7S", "50"), ("7S", "7C", "75"), ("7H", "7H", "100")]
    for (cx, cy), (a, b, pts) in zip(centres, pairs):
        card_at(base, a, cx - 24, cy - 6, 0.62, deg=8)
        card_at(base, b, cx + 4, cy - 2, 0.62, deg=-6)
        pill(base, cx + 30, cy + 26, pts, 22)


def goal_meter(base, x, y, w):
    """The goal meter nearly full, with the ball about to hit the net."""
    h = 34
    c = D.Canvas(w + 70, 80)
    c.rrect(2, 16, w + 2, 16 + h, h / 2, fill=(0, 0, 0, 90))
    c.rrect(0, 12, w, 12 + h, h / 2, fill=(20, 40, 28, 255), outline=C.WHITE + (255,), width=3)
    fill_w = w * 0.82
    grad = D.vgradient(int(fill_w), h - 8, (255, 226, 110, 255), C.GOLD_DARK + (255,))
    layer = D.Canvas(w + 70, 80)
    layer.im.paste(grad, (4 * D.SS, 16 * D.SS))
    m = Image.new("L", layer.im.size, 0)
    ImageDraw.Draw(m).rounded_rectangle((4 * D.SS, 16 * D.SS, (4 + fill_w) * D.SS, (12 + h - 4) * D.SS),
                                        (h - 8) / 2 * D.SS, fill=255)
    c.paste(layer, m)
    for i in range(1, 10):
        tx = w * i / 10
        C.glazed(c, lambda g: g.line([(tx, 16), (tx, 22)], (255, 255, 255, 140), 1.5))
    D.football(c, fill_w + 4, 12 + h / 2, 17)
    # The net at the end.
    nx = w + 14
    c.rrect(nx, 4, nx + 46, 56, 4, fill=(255, 255, 255, 40), outline=C.WHITE + (255,), width=3)
    for i in range(1, 5):
        c.line([(nx + i * 9.2, 6), (nx + i * 9.2, 54)], (255, 255, 255, 150), 1)
        c.line([(nx + 2, 4 + i * 10.4), (nx + 44, 4 + i * 10.4)], (255, 255, 255, 150), 1)
    base.alpha_composite(c.result(), (x, y - 30))


def run_of_pairs(base, x, cy):
    """Three pairs in a row, 7, 8 and 9, and the pass multiplier they raise."""
    names = [("7D", "7C"), ("8H", "8S"), ("9C", "9D")]
    for i, (a, b) in enumerate(names):
        px = x + 40 + i * 104
        card_at(base, a, px, cy, 0.78, deg=7)
        card_at(base, b, px + 26, cy + 4, 0.78, deg=-5)
    gold_arrow(base, [(x + 300, cy - 30), (x + 322, cy - 44), (x + 342, cy - 26)], width=4, head=12)
    badge(base, x + 392, cy - 14, "x1.2", 28, r=40)
    C.label(base, x + 392, cy + 36, "PASS", 20, fill=C.WHITE, stroke=3, stroke_fill=C.GREEN_DEEP)


# ---------------------------------------------------------------------------------------------
# Page 2: the deck, special cards and power-ups.

def page2():
    base = pitch_page(2)
    (a1, s1, l1), (a2, s2, l2), (a3, s3, l3), (a4, s4, l4), (a5, s5, l5) = PAGE2
    # The deck: title 1 with its text, a deck beside it.
    t1x, t1y = PAGE2_TITLES[0][0]
    _, _, bx1, by1 = C.block_box(a1[0], a1[1], l1, s1)
    header_panel(base, t1x - 16, t1y + CAP_TOP - 14, bx1 + 18, bar_bottom(*PAGE2_TITLES[0], a1, s1, l1), by1 + 10)
    deck_stack(base, 292, 146, 0.62)
    # What the empty deck does, with the deck and its spots.
    x0, y0, x1, _ = body_box(a2, s2, l2)
    C.panel(base, (x0, y0, max(x1, 510), 522), radius=16)
    deck_and_spots(base, x0 + 22, 460)
    # Special cards.
    t2x, t2y = PAGE2_TITLES[1][0]
    _, _, cx1, _ = C.block_box(a3[0], a3[1], l3, s3)
    header_panel(base, 518, t2y + CAP_TOP - 12, max(cx1 + 14, 1016), bar_bottom(*PAGE2_TITLES[1], a3, s3, l3), 540)
    for i, name in enumerate(["RESERVE", "EVENT", "ATTACK", "LOCK", "KEY"]):
        card_at(base, name, 566 + i * 88, 490, 0.86)
    # Power-ups: title 3 with its text and a marked card beside it.
    t3x, t3y = title_x(PAGE2_TITLES[2][0], PAGE2_TITLES[2][1])
    _, _, px1, py1 = C.block_box(a4[0], a4[1], l4, s4)
    header_panel(base, 80, t3y + CAP_TOP - 12, max(px1 + 16, t3x + int(C.text_width(TITLES[4], 72)) + 16),
                 bar_bottom(*PAGE2_TITLES[2], a4, s4, l4), 704)
    card_at(base, None, 128, 658, 0.78, deg=-6, im=C.power_up("QD", "retry"))
    # Spending them.
    x0, y0, x1, _ = body_box(a5, s5, l5)
    C.panel(base, (x0, y0, max(x1, 1008), 704), radius=16)
    for i, (name, kind) in enumerate([("4H", "shuffle"), ("9S", "retry"), ("JC", "undo"), ("2D", "restore")]):
        card_at(base, None, 604 + i * 112, 660, 0.72, deg=(-6 + 4 * i), im=C.power_up(name, kind))
    prompt_plate(base)
    return base


def deck_stack(base, cx, cy, k):
    back = C.scaled(C.card("BACK1"), k)
    for i in range(5, -1, -1):
        C.place(base, back, cx + i * 1.6, cy - i * 1.6, shadow=(2, 3) if i == 5 else None, centre=True)


def deck_and_spots(base, x, cy):
    """The deck, an arrow and the spots beside it, one card being dealt."""
    k = 0.78
    felt = D.Canvas(396, 92)
    felt.rrect(0, 0, 396, 92, 12, fill=(10, 70, 34, 235), outline=C.GOLD + (255,), width=2)
    C._clipped(base, felt.result(), x, cy - 46)
    deck_stack(base, x + 44, cy, k)
    spots = [x + 170, x + 250, x + 330]
    for sx in spots:
        d = D.Canvas(62, 80)
        d.rrect(1, 1, 61, 79, 6, outline=(255, 255, 255, 160), width=2)
        C._clipped(base, d.result(), int(sx - 31), int(cy - 40))
    card_at(base, "5D", spots[0], cy, k)
    card_at(base, "QC", spots[1], cy, k, deg=-4)
    card_at(base, "9H", spots[2], cy, k, deg=6)
    gold_arrow(base, [(x + 78, cy + 10), (x + 100, cy - 14), (x + 128, cy + 4)], width=4, head=11)


def preview(page, blocks, titles):
    """The page with its texts drawn as the game draws them."""
    im = page.copy()
    for (x, y), size, lines in blocks:
        C.draw_block(im, x, y, lines, size)
    for anchor, text in titles:
        tx, ty = title_x(anchor, text)
        C.draw_title(im, tx, ty, text)
    w = int(C.text_width(TITLES[5], PROMPT_SIZE)) // 2
    C.draw_block(im, 513 - w, PROMPT_Y, [TITLES[5]], PROMPT_SIZE)
    C.draw_block(im, 512 - w, PROMPT_Y - 1, [TITLES[5]], PROMPT_SIZE, fill=(255, 255, 255))
    return im


def make(preview_dir=None):
    check_widths()
    for path, lines in text_files().items():
        C.write_text(C.content(path), lines)
    p1, p2 = page1(), page2()
    C.save_jpg(p1, C.content("gfx", "tutorial", "tutorial-page-1.jpg"))
    C.save_jpg(p2, C.content("gfx", "tutorial", "tutorial-page-2.jpg"))
    if preview_dir:
        C.save_png(preview(p1, PAGE1, PAGE1_TITLES).convert("RGB"), f"{preview_dir}/tutorial-1.png")
        C.save_png(preview(p2, PAGE2, PAGE2_TITLES).convert("RGB"), f"{preview_dir}/tutorial-2.png")
