"""Card faces, special faces, backs, the mask, the hover frame and the power-up overlays."""
import math

from PIL import Image, ImageChops, ImageDraw

import draw as D
from draw import Canvas, SS

W, H = 74, 98          # one card cell
RADIUS = 6.5           # corner radius
RANKS = ["A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"]
RED = (200, 18, 36, 255)
BLACK = (24, 24, 30, 255)
SUIT_COLOUR = {1: BLACK, 2: RED, 3: RED, 4: BLACK}
WHITE = (255, 255, 255, 255)

RANK_FONT = D.font("DejaVuSans-Bold.ttf", 16)
RANK_FONT_10 = D.font("DejaVuSansCondensed-Bold.ttf", 14.5)
LABEL_FONT = D.font("DejaVuSansCondensed-Bold.ttf", 8.5)
NUMBER_FONT = D.font("DejaVuSans-Bold.ttf", 9)


def card_base():
    c = Canvas(W, H)
    c.rrect(0, 0, W, H, RADIUS, fill=(250, 250, 248, 255))
    c.rrect(0, 0, W, H, RADIUS, outline=(150, 150, 155, 255), width=1.0)
    return c


def clip_to_card(layer, inset=0.0):
    return D.rrect_mask(W, H, RADIUS, inset)


def corner_index(c, rank, kolor):
    col = SUIT_COLOUR[kolor]
    one = Canvas(W, H)
    if rank == "10":
        one.text(6.0, 10.5, "1", RANK_FONT_10, col)
        one.text(13.2, 10.5, "0", RANK_FONT_10, col)
    else:
        one.text(9.5, 10.5, rank, RANK_FONT, col)
    D.suit(one, kolor, 9.5, 24.5, 9.5, col)
    c.paste(one)
    c.rotated_paste(one, 180, W / 2, H / 2)


# Pip positions: columns and rows in card pixels.
COLS = {"L": 26.0, "C": 37.0, "R": 48.0}
ROW_TOP, ROW_BOTTOM = 18.5, 79.5


def _row(r):
    return ROW_TOP + (ROW_BOTTOM - ROW_TOP) * r / 6.0


PIP_LAYOUT = {
    2: [("C", 0), ("C", 6)],
    3: [("C", 0), ("C", 3), ("C", 6)],
    4: [("L", 0), ("R", 0), ("L", 6), ("R", 6)],
    5: [("L", 0), ("R", 0), ("C", 3), ("L", 6), ("R", 6)],
    6: [("L", 0), ("R", 0), ("L", 3), ("R", 3), ("L", 6), ("R", 6)],
    7: [("L", 0), ("R", 0), ("C", 1.5), ("L", 3), ("R", 3), ("L", 6), ("R", 6)],
    8: [("L", 0), ("R", 0), ("C", 1.5), ("L", 3), ("R", 3), ("C", 4.5), ("L", 6), ("R", 6)],
    9: [("L", 0), ("R", 0), ("L", 2), ("R", 2), ("C", 3), ("L", 4), ("R", 4), ("L", 6), ("R", 6)],
    10: [("L", 0), ("R", 0), ("C", 1), ("L", 2), ("R", 2), ("L", 4), ("R", 4), ("C", 5),
         ("L", 6), ("R", 6)],
}


def pips(c, n, kolor):
    col = SUIT_COLOUR[kolor]
    size = 13.0 if n <= 8 else 11.5
    for colname, r in PIP_LAYOUT[n]:
        D.suit(c, kolor, COLS[colname], _row(r), size, col, rotate180=(r > 3))


def ace(c, kolor):
    col = SUIT_COLOUR[kolor]
    # a pitch's centre circle around the big pip
    c.circle(W / 2, H / 2, 22, None, (120, 170, 120, 255), 1.2)
    c.circle(W / 2, H / 2, 1.6, (120, 170, 120, 255))
    c.line([(W / 2 - 30, H / 2), (W / 2 - 22, H / 2)], (120, 170, 120, 255), 1.2)
    c.line([(W / 2 + 22, H / 2), (W / 2 + 30, H / 2)], (120, 170, 120, 255), 1.2)
    D.suit(c, kolor, W / 2, H / 2, 30, col)


# ---------------------------------------------------------------------------------------------
# Court cards: a framed portrait, a footballer (J), a referee (Q) and a manager (K).

SUIT_LOOK = {
    # panel background top/bottom, shirt, shirt trim, skin, hair, hair style
    1: dict(bg=((214, 226, 246, 255), (176, 196, 232, 255)), shirt=(32, 58, 140, 255),
            trim=(255, 255, 255, 255), skin=(240, 196, 162, 255), hair=(92, 60, 34, 255),
            style="short"),
    2: dict(bg=((252, 226, 228, 255), (240, 186, 192, 255)), shirt=(204, 24, 44, 255),
            trim=(255, 255, 255, 255), skin=(196, 134, 96, 255), hair=(30, 24, 22, 255),
            style="long"),
    3: dict(bg=((253, 238, 212, 255), (246, 206, 160, 255)), shirt=(236, 120, 20, 255),
            trim=(255, 255, 255, 255), skin=(132, 84, 56, 255), hair=(26, 20, 18, 255),
            style="curly"),
    4: dict(bg=((224, 244, 226, 255), (178, 220, 186, 255)), shirt=(22, 130, 62, 255),
            trim=(255, 230, 90, 255), skin=(236, 184, 140, 255), hair=(226, 186, 92, 255),
            style="spiky"),
}

PX0, PY0, PX1, PY1 = 15.5, 12.0, 58.5, 86.0   # portrait panel


def head(c, hx, hy, look, grey=False, cap=None):
    skin = look["skin"]
    hair = (170, 170, 175, 255) if grey else look["hair"]
    style = "short" if grey else look["style"]
    # hair behind the head
    if style == "long":
        c.ellipse(hx, hy + 3, 10.5, 11.5, hair)
    # neck
    c.rect(hx - 3.2, hy + 6, hx + 3.2, hy + 14, D.shade(skin, 0.85))
    # ears
    c.ellipse(hx - 8.3, hy + 0.5, 1.8, 2.6, D.shade(skin, 0.92))
    c.ellipse(hx + 8.3, hy + 0.5, 1.8, 2.6, D.shade(skin, 0.92))
    c.ellipse(hx, hy, 8.2, 9.4, skin)
    # hair on top
    if style == "curly":
        for i in range(7):
            a = math.radians(200 + i * 23)
            c.circle(hx + 7.2 * math.cos(a), hy - 2 + 7.4 * math.sin(a), 3.1, hair)
    elif style == "spiky":
        pts = [(hx - 8.6, hy - 1)]
        for i in range(7):
            x = hx - 8 + i * 16 / 6
            pts.append((x - 1.1, hy - 6.5))
            pts.append((x + 0.6, hy - 11.5 + (i % 2) * 1.3))
        pts.append((hx + 8.6, hy - 1))
        c.poly(pts, hair)
    else:
        c.poly([(hx - 8.6, hy + 0.5), (hx - 8.2, hy - 6), (hx - 4, hy - 9.8), (hx + 3, hy - 10.2),
                (hx + 7.8, hy - 7), (hx + 8.6, hy + 0.5), (hx + 6.5, hy - 4.5),
                (hx - 2, hy - 5.5), (hx - 6.5, hy - 3.5)], hair)
    if cap is not None:
        c.poly([(hx - 8.8, hy - 3), (hx - 7.5, hy - 9.5), (hx, hy - 12), (hx + 7.5, hy - 9.5),
                (hx + 8.8, hy - 3)], cap)
        c.poly([(hx - 9.5, hy - 3.6), (hx + 12.5, hy - 3.6), (hx + 12, hy - 1.8),
                (hx - 9.5, hy - 1.8)], D.shade(cap, 0.7))
    # face
    eye = (30, 30, 36, 255)
    c.ellipse(hx - 3.2, hy + 0.3, 1.05, 1.25, eye)
    c.ellipse(hx + 3.2, hy + 0.3, 1.05, 1.25, eye)
    c.line([(hx - 4.6, hy - 2.6), (hx - 1.8, hy - 2.9)], D.shade(hair, 0.8), 0.8)
    c.line([(hx + 1.8, hy - 2.9), (hx + 4.6, hy - 2.6)], D.shade(hair, 0.8), 0.8)
    c.line([(hx - 0.3, hy + 1.5), (hx - 0.9, hy + 3.6), (hx + 0.4, hy + 3.8)],
           D.shade(skin, 0.75), 0.7)
    mouth = []
    for i in range(9):
        t = math.radians(20 + i * 140 / 8)
        mouth.append((hx + 3.0 * math.cos(t), hy + 4.6 + 1.4 * math.sin(t)))
    c.line(mouth, (150, 40, 40, 255), 0.9)


def torso(c, cx, top, colour, bottom=PY1):
    c.poly([(cx - 19, bottom), (cx - 18.5, top + 6), (cx - 12, top), (cx + 12, top),
            (cx + 18.5, top + 6), (cx + 19, bottom)], colour)


def portrait_panel(c, kolor):
    look = SUIT_LOOK[kolor]
    panel = c.layer()
    g = D.vgradient(W, H, look["bg"][0], look["bg"][1])
    panel.im.paste(g, (0, 0))
    # soft light rays behind the figure
    for i in range(7):
        a0 = math.radians(-90 + (i - 3) * 26 - 6)
        a1 = a0 + math.radians(12)
        cx, cy = W / 2, PY0 + 30
        panel.poly([(cx, cy), (cx + 90 * math.cos(a0), cy + 90 * math.sin(a0)),
                    (cx + 90 * math.cos(a1), cy + 90 * math.sin(a1))], (255, 255, 255, 60))
    return panel, look


def finish_panel(c, panel, kolor):
    m = Image.new("L", (W * SS, H * SS), 0)
    ImageDraw.Draw(m).rounded_rectangle([PX0 * SS, PY0 * SS, PX1 * SS, PY1 * SS], radius=3 * SS,
                                        fill=255)
    c.paste(panel, m)
    c.rrect(PX0, PY0, PX1 + 0.25, PY1 + 0.25, 3, outline=SUIT_COLOUR[kolor], width=1.1)
    D.suit(c, kolor, PX1 - 5.5, PY0 + 6.5, 7, SUIT_COLOUR[kolor])


def jack(c, kolor):
    panel, look = portrait_panel(c, kolor)
    cx = W / 2 - 1
    top = 60
    torso(panel, cx, top, look["shirt"])
    # stripes and collar
    for dx in (-9, 0, 9):
        panel.poly([(cx + dx - 2.2, top + 1), (cx + dx + 2.2, top + 1), (cx + dx + 2.6, PY1),
                    (cx + dx - 2.6, PY1)], D.shade(look["shirt"], 0.82))
    panel.poly([(cx - 6, top), (cx, top + 6.5), (cx + 6, top)], look["trim"])
    panel.poly([(cx - 4, top), (cx, top + 4.2), (cx + 4, top)], look["skin"])
    panel.text(cx - 9, top + 14, "9", NUMBER_FONT, look["trim"], stroke=0.4,
               stroke_fill=D.shade(look["shirt"], 0.6))
    # arm holding the ball
    panel.poly([(cx + 12, top + 1), (cx + 19.5, top + 8), (cx + 16, top + 20), (cx + 10, top + 16)],
               D.shade(look["shirt"], 0.9))
    panel.circle(cx + 13.5, top + 18.5, 2.6, look["skin"])
    head(panel, cx, 39, look)
    D.football(panel, cx + 10.5, top + 17, 7.5)
    finish_panel(c, panel, kolor)


def queen(c, kolor):
    """The referee: black kit, whistle, the yellow card held high."""
    panel, look = portrait_panel(c, kolor)
    cx = W / 2 - 2.5
    top = 60
    kit = (34, 34, 40, 255)
    torso(panel, cx, top, kit)
    panel.poly([(cx - 6.5, top), (cx, top + 5.5), (cx + 6.5, top)], look["shirt"])
    panel.poly([(cx - 4, top), (cx, top + 3.6), (cx + 4, top)], look["skin"])
    # badge and whistle on its cord
    panel.rrect(cx - 14, top + 8, cx - 8, top + 14, 1, fill=look["shirt"])
    panel.line([(cx - 5, top + 1), (cx + 2, top + 11), (cx + 5, top + 1)], (220, 220, 225, 255),
               0.7)
    panel.rrect(cx + 0.5, top + 10, cx + 6, top + 13.4, 1.2, fill=(205, 205, 212, 255))
    # raised arm with the card
    panel.line([(cx + 14, top + 4), (cx + 21.5, top - 6), (cx + 20, 30)], kit, 5.6)
    panel.line([(cx + 15.5, top + 5), (cx + 23, top - 6)], D.shade(kit, 1.4), 0.6)
    panel.rect(cx + 17.3, 30, cx + 22.7, 32.5, look["shirt"])
    panel.circle(cx + 20, 27.5, 3.0, look["skin"])
    card = Canvas(W, H)
    card.rrect(cx + 14.5, 12.5, cx + 24.5, 26.5, 1.2, fill=(255, 214, 0, 255),
               outline=(170, 130, 0, 255), width=0.6)
    panel.rotated_paste(card, -12, cx + 19.5, 20)
    panel.circle(cx + 20, 26.5, 2.5, look["skin"])
    head(panel, cx, 39, look)
    finish_panel(c, panel, kolor)


def king(c, kolor):
    """The manager: suit, tie in the suit's colour, the cup in his hand."""
    panel, look = portrait_panel(c, kolor)
    cx = W / 2 - 3
    top = 60
    jacket = (44, 48, 60, 255)
    torso(panel, cx, top, jacket)
    panel.poly([(cx - 7, top), (cx, top + 15), (cx + 7, top)], (250, 250, 250, 255))
    panel.poly([(cx - 1.6, top + 1.5), (cx + 1.6, top + 1.5), (cx + 2.4, top + 12), (cx, top + 15),
                (cx - 2.4, top + 12)], look["shirt"])
    panel.poly([(cx - 7, top), (cx - 11, top + 2), (cx - 2, top + 20)], D.shade(jacket, 0.7))
    panel.poly([(cx + 7, top), (cx + 11, top + 2), (cx + 2, top + 20)], D.shade(jacket, 0.7))
    # scarf in club colours over the shoulder
    panel.poly([(cx - 12, top - 0.5), (cx - 7.5, top - 1.5), (cx - 12, PY1), (cx - 17, PY1)],
               look["shirt"])
    for k in range(3):
        y = top + 7 + k * 6
        panel.poly([(cx - 16.2 + (y - top) * -0.02, y), (cx - 10.6, y), (cx - 10.9, y + 2.5),
                    (cx - 16.6, y + 2.5)], look["trim"])
    # the cup
    gold = (240, 190, 40, 255)
    dark = (170, 120, 20, 255)
    ux, uy = cx + 14, 70
    panel.poly([(ux - 6.5, uy - 8), (ux + 6.5, uy - 8), (ux + 5, uy - 1), (ux + 1.5, uy + 2),
                (ux - 1.5, uy + 2), (ux - 5, uy - 1)], gold, dark, 0.5)
    panel.ellipse(ux - 7, uy - 5, 2.2, 3, None, dark, 0.9)
    panel.ellipse(ux + 7, uy - 5, 2.2, 3, None, dark, 0.9)
    panel.rect(ux - 1.3, uy + 2, ux + 1.3, uy + 6, gold)
    panel.rrect(ux - 4.5, uy + 6, ux + 4.5, uy + 9.5, 0.8, fill=dark)
    panel.circle(ux - 8.5, uy + 3, 2.6, look["skin"])
    head(panel, cx, 39, look, grey=True)
    finish_panel(c, panel, kolor)


def plain_face(rank, kolor):
    c = card_base()
    n = RANKS.index(rank) + 1
    if rank == "A":
        ace(c, kolor)
    elif rank == "J":
        jack(c, kolor)
    elif rank == "Q":
        queen(c, kolor)
    elif rank == "K":
        king(c, kolor)
    else:
        pips(c, n, kolor)
    corner_index(c, rank, kolor)
    return c.result()


# ---------------------------------------------------------------------------------------------
# Special faces: a full-colour panel inside the white border, an emblem and a label.

def special_base(top, bottom, label, label_col=WHITE):
    c = card_base()
    inner = c.layer()
    inner.im.paste(D.vgradient(W, H, top, bottom), (0, 0))
    # a faint pitch pattern: centre line and circle
    inner.line([(3, H / 2), (W - 3, H / 2)], (255, 255, 255, 40), 1.0)
    inner.circle(W / 2, H / 2, 17, None, (255, 255, 255, 40), 1.0)
    c.paste(inner, D.rrect_mask(W, H, RADIUS, 3.0))
    c.rrect(3, 3, W - 3, H - 3, RADIUS - 3, outline=(255, 255, 255, 150), width=0.8)
    c.rrect(5.5, H - 20, W - 5.5, H - 7, 3, fill=(0, 0, 0, 90))
    c.text(W / 2, H - 13.3, label, LABEL_FONT, label_col)
    return c


def corner_marks(c, colour):
    D.star(c, 10.5, 11, 5.2, colour)
    D.star(c, W - 10.5, 11, 5.2, colour)


def special_reserve():
    c = special_base((40, 170, 90, 255), (10, 100, 50, 255), "RESERVE")
    corner_marks(c, (255, 255, 255, 230))
    # the substitution board
    c.rrect(15, 26, 59, 58, 3, fill=(26, 26, 30, 255), outline=(200, 200, 205, 255), width=1)
    c.text(37, 42.5, "12", D.font("DejaVuSans-Bold.ttf", 17), (90, 255, 110, 255))
    c.rect(34.5, 58, 39.5, 67, (200, 200, 205, 255))
    # in and out arrows
    c.poly([(10, 40), (14.5, 33), (19, 40), (16, 40), (16, 46), (13, 46), (13, 40)],
           (90, 255, 110, 255))
    c.poly([(55, 40), (59.5, 47), (64, 40), (61, 40), (61, 34), (58, 34), (58, 40)],
           (255, 70, 70, 255))
    c.poly([(10, 40), (14.5, 33), (19, 40), (16, 40), (16, 46), (13, 46), (13, 40)],
           None, (0, 60, 20, 255), 0.5)
    c.text(37, 72, "ANY CARD", D.font("DejaVuSansCondensed-Bold.ttf", 6.5), (220, 255, 225, 255))
    return c.result()


def special_event():
    c = special_base((140, 60, 200, 255), (70, 20, 120, 255), "EVENT")
    corner_marks(c, (255, 215, 60, 255))
    cx, cy, r = W / 2, 45, 21
    colours = [(240, 60, 60, 255), (255, 200, 40, 255), (60, 160, 240, 255), (60, 200, 100, 255),
               (250, 130, 30, 255), (230, 80, 200, 255), (255, 255, 255, 255), (100, 220, 230, 255)]
    for i in range(8):
        a0, a1 = -90 + i * 45, -90 + (i + 1) * 45
        pts = [(cx, cy)]
        for k in range(9):
            a = math.radians(a0 + (a1 - a0) * k / 8)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        c.poly(pts, colours[i])
    c.circle(cx, cy, r, None, (255, 215, 60, 255), 2.0)
    c.circle(cx, cy, r + 1.3, None, (90, 40, 10, 255), 0.6)
    c.circle(cx, cy, 8.5, (70, 20, 120, 255), (255, 215, 60, 255), 1.2)
    c.text(cx, cy + 0.5, "?", D.font("DejaVuSans-Bold.ttf", 13), (255, 255, 255, 255))
    c.poly([(cx - 3.5, cy - r - 5), (cx + 3.5, cy - r - 5), (cx, cy - r + 3)],
           (255, 255, 255, 255), (90, 40, 10, 255), 0.6)
    return c.result()


def special_attack():
    c = special_base((230, 60, 40, 255), (140, 10, 20, 255), "ATTACK")
    corner_marks(c, (255, 230, 60, 255))
    # goal frame and net
    gx0, gx1, gy0, gy1 = 12, 62, 24, 58
    net = c.layer()
    for i in range(11):
        x = gx0 + (gx1 - gx0) * i / 10
        net.line([(x, gy0), (x, gy1)], (255, 255, 255, 90), 0.6)
    for j in range(7):
        y = gy0 + (gy1 - gy0) * j / 6
        net.line([(gx0, y), (gx1, y)], (255, 255, 255, 90), 0.6)
    c.paste(net)
    c.line([(gx0, gy1), (gx0, gy0), (gx1, gy0), (gx1, gy1)], (255, 255, 255, 255), 2.4)
    c.line([(6, gy1 + 0.5), (W - 6, gy1 + 0.5)], (255, 255, 255, 200), 1.0)
    # the ball flying in, with speed lines
    bx, by = 44, 44
    for k, (dx, dy) in enumerate([(-24, 10), (-22, 16), (-26, 4)]):
        c.line([(bx + dx, by + dy), (bx - 8, by + dy * 0.35)], (255, 230, 120, 200), 1.4 - k * 0.2)
    D.football(c, bx, by, 9)
    # warning sign
    c.poly([(18, 62), (25, 74), (11, 74)], (255, 220, 40, 255), (60, 20, 0, 255), 0.8)
    c.text(18, 70, "!", D.font("DejaVuSans-Bold.ttf", 8), (60, 20, 0, 255))
    c.poly([(56, 62), (63, 74), (49, 74)], (255, 220, 40, 255), (60, 20, 0, 255), 0.8)
    c.text(56, 70, "!", D.font("DejaVuSans-Bold.ttf", 8), (60, 20, 0, 255))
    return c.result()


def special_lock():
    c = special_base((120, 140, 165, 255), (52, 64, 84, 255), "LOCK")
    corner_marks(c, (220, 230, 240, 255))
    cx = W / 2
    steel = (200, 206, 214, 255)
    c.ellipse(cx, 36, 12, 13, None, steel, 4.2)
    c.ellipse(cx, 36, 12, 13, None, (90, 96, 110, 255), 0.6)
    body = c.layer()
    body.rrect(cx - 17, 36, cx + 17, 70, 4, fill=(232, 180, 40, 255),
               outline=(140, 96, 10, 255), width=1.0)
    body.rrect(cx - 14, 39, cx + 14, 43, 2, fill=(255, 226, 120, 255))
    body.circle(cx, 51, 4.2, (50, 36, 10, 255))
    body.poly([(cx - 2.2, 52), (cx + 2.2, 52), (cx + 3.3, 63), (cx - 3.3, 63)], (50, 36, 10, 255))
    c.paste(body)
    return c.result()


def special_key():
    c = special_base((40, 70, 150, 255), (16, 30, 80, 255), "KEY")
    corner_marks(c, (255, 215, 60, 255))
    gold = (245, 196, 48, 255)
    dark = (150, 100, 10, 255)
    key = Canvas(W, H)
    # bow with a ball in it, shaft and bit
    key.circle(37, 27, 12, gold, dark, 1.0)
    key.circle(37, 27, 7.8, (16, 30, 80, 255))
    D.football(key, 37, 27, 6.2)
    key.rrect(34, 38, 40, 76, 1.5, fill=gold, outline=dark, width=0.8)
    key.rect(40, 62, 47, 66, gold)
    key.rect(40, 70, 49, 74.5, gold)
    key.line([(40, 62), (47, 62), (47, 66), (40, 66)], dark, 0.6)
    key.line([(40, 70), (49, 70), (49, 74.5), (40, 74.5)], dark, 0.6)
    c.rotated_paste(key, -18, 37, 50)
    return c.result()


SPECIALS = [  # id, rank text, picture
    (101, "101", special_reserve),
    (102, "102", special_event),
    (103, "103", special_attack),
    # a lock and a key share one rank text, so the key opens (pairs with) the lock
    (104, "104", special_lock),
    (105, "104", special_key),
]


# ---------------------------------------------------------------------------------------------
# Backs in club colours.

def crest(c, cx, cy, s, primary, secondary, accent):
    """A shield with a ball and a star."""
    pts = [(cx - 13 * s, cy - 15 * s), (cx + 13 * s, cy - 15 * s), (cx + 13 * s, cy + 1 * s)]
    for i in range(1, 12):
        t = i / 12
        pts.append((cx + 13 * s * (1 - t) ** 1.3, cy + 1 * s + 16 * s * math.sin(t * math.pi / 2)))
    pts.append((cx, cy + 17 * s))
    for i in range(11, 0, -1):
        t = i / 12
        pts.append((cx - 13 * s * (1 - t) ** 1.3, cy + 1 * s + 16 * s * math.sin(t * math.pi / 2)))
    pts.append((cx - 13 * s, cy + 1 * s))
    c.poly(pts, accent)
    inner = [(cx + (x - cx) * 0.84, cy + (y - cy) * 0.84 + 0.3 * s) for x, y in pts]
    c.poly(inner, primary)
    half = [p for p in inner if p[0] >= cx - 0.01]
    c.poly([(cx, inner[0][1])] + half + [(cx, cy + 14.6 * s)], secondary)
    c.rect(cx - 11 * s, cy - 12.6 * s, cx + 11 * s, cy - 7.4 * s, accent)
    D.star(c, cx, cy - 10 * s, 2.4 * s, primary)
    D.football(c, cx, cy + 2.5 * s, 6.4 * s)


def back(style):
    c = Canvas(W, H)
    c.rrect(0, 0, W, H, RADIUS, fill=(252, 252, 250, 255))
    c.rrect(0, 0, W, H, RADIUS, outline=(150, 150, 155, 255), width=1.0)
    pat = c.layer()
    if style == 1:     # red and white stripes
        primary, secondary, accent = (200, 20, 36, 255), (255, 255, 255, 255), (20, 20, 26, 255)
        pat.rect(0, 0, W, H, primary)
        for i in range(-1, 10):
            x = 4 + i * 9
            pat.rect(x, 0, x + 4.5, H, (255, 255, 255, 255))
    elif style == 2:   # royal blue with a white sash
        primary, secondary, accent = (24, 84, 190, 255), (255, 255, 255, 255), (255, 200, 40, 255)
        pat.im.paste(D.vgradient(W, H, (40, 110, 220, 255), (16, 60, 160, 255)), (0, 0))
        k = 7.0  # half width of the sash, measured across it
        d = k * math.sqrt(2)
        pat.poly([(-d, 0), (0, -d), (W + d, H), (W, H + d)], (255, 255, 255, 255))
        d2 = 2.2 * math.sqrt(2)
        pat.poly([(-d2, 0), (0, -d2), (W + d2, H), (W, H + d2)], (255, 200, 40, 255))
    else:              # black and amber hoops
        primary, secondary, accent = (28, 28, 34, 255), (255, 186, 20, 255), (16, 16, 20, 255)
        pat.rect(0, 0, W, H, primary)
        for i in range(0, 7):
            y = 1 + i * 16
            pat.rect(0, y, W, y + 8, (255, 176, 16, 255))
    # diamond lattice for texture
    for i in range(-12, 12):
        pat.line([(i * 8, 0), (i * 8 + H, H)], (255, 255, 255, 22), 0.6)
        pat.line([(i * 8 + H, 0), (i * 8, H)], (255, 255, 255, 22), 0.6)
    c.paste(pat, D.rrect_mask(W, H, RADIUS, 3.5))
    c.rrect(3.5, 3.5, W - 3.5, H - 3.5, RADIUS - 3, outline=(0, 0, 0, 70), width=0.7)
    c.rrect(6, 6, W - 6, H - 6, RADIUS - 4, outline=(255, 255, 255, 150), width=0.7)
    c.circle(W / 2, H / 2, 20.5, (255, 255, 255, 235), accent, 1.2)
    crest(c, W / 2, H / 2, 1.0, primary, secondary, accent)
    return c.result()


# ---------------------------------------------------------------------------------------------
# Shared card pictures.

def mask():
    """The card outline with hard alpha: what the cover test compares."""
    m = Image.new("L", (W * SS, H * SS), 0)
    ImageDraw.Draw(m).rounded_rectangle([0, 0, W * SS - 1, H * SS - 1], radius=RADIUS * SS,
                                        fill=255)
    m = m.resize((W, H), Image.BOX).point(lambda v: 255 if v >= 128 else 0)
    out = Image.new("RGBA", (W, H), (255, 255, 255, 0))
    out.putalpha(m)
    return out


FRAME_PAD = 6


def hover_frame():
    """A warm glow around the card; the game tints it red for the picked card."""
    fw, fh = W + 2 * FRAME_PAD, H + 2 * FRAME_PAD
    c = Canvas(fw, fh)
    glow = Canvas(fw, fh)
    for k in range(6, 0, -1):
        a = int(34 + (6 - k) * 20)
        glow.rrect(FRAME_PAD - k * 0.9, FRAME_PAD - k * 0.9, fw - FRAME_PAD + k * 0.9,
                   fh - FRAME_PAD + k * 0.9, RADIUS + k * 0.9, outline=(255, 236, 150, a),
                   width=1.0)
    c.paste(glow)
    c.rrect(FRAME_PAD - 1.4, FRAME_PAD - 1.4, fw - FRAME_PAD + 1.4, fh - FRAME_PAD + 1.4,
            RADIUS + 1.4, outline=(255, 246, 200, 255), width=2.4)
    c.rrect(FRAME_PAD + 0.6, FRAME_PAD + 0.6, fw - FRAME_PAD - 0.6, fh - FRAME_PAD - 0.6,
            RADIUS - 0.4, outline=(255, 255, 255, 160), width=1.0)
    return c.result()


def _arrow_head(c, x, y, ang, size, col):
    a = math.radians(ang)
    pts = [(x + size * math.cos(a), y + size * math.sin(a)),
           (x + size * 0.8 * math.cos(a + 2.3), y + size * 0.8 * math.sin(a + 2.3)),
           (x + size * 0.8 * math.cos(a - 2.3), y + size * 0.8 * math.sin(a - 2.3))]
    c.poly(pts, col)


def _arc(c, cx, cy, r, a0, a1, col, width):
    pts = [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / 30)),
            cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / 30))) for i in range(31)]
    c.line(pts, col, width)


def overlay(kind):
    """A power-up mark over a face: a coloured inner rim and a round badge in the free corner."""
    colours = {"shuffle": (30, 150, 255, 255), "retry": (250, 150, 20, 255),
               "undo": (150, 70, 230, 255), "restore": (20, 180, 90, 255)}
    col = colours[kind]
    c = Canvas(W, H)
    c.rrect(1.2, 1.2, W - 1.2, H - 1.2, RADIUS - 1, outline=col, width=2.2)
    c.rrect(3.6, 3.6, W - 3.6, H - 3.6, RADIUS - 3, outline=D.shade(col, 1.5)[:3] + (140,),
            width=0.8)
    bx, by, r = W - 11.5, 11.5, 10.0
    c.circle(bx + 0.6, by + 1.0, r, (0, 0, 0, 80))
    c.circle(bx, by, r, D.shade(col, 0.85), (255, 255, 255, 255), 1.4)
    white = (255, 255, 255, 255)
    q = 0.8  # the icons are drawn for a badge of radius 12.5

    def P(dx, dy):
        return (bx + dx * q, by + dy * q)
    if kind == "shuffle":          # two crossing arrows
        c.line([P(-7, -4), P(-2, -4), P(3, 4), P(6, 4)], white, 1.8 * q)
        c.line([P(-7, 4), P(-2, 4), P(3, -4), P(6, -4)], white, 1.8 * q)
        _arrow_head(c, *P(8.2, -4), 0, 3.2 * q, white)
        _arrow_head(c, *P(8.2, 4), 0, 3.2 * q, white)
    elif kind == "retry":          # a circular arrow
        _arc(c, bx, by, 6.2 * q, -60, 230, white, 2.0 * q)
        ex, ey = 6.2 * math.cos(math.radians(-60)), 6.2 * math.sin(math.radians(-60))
        _arrow_head(c, *P(ex + 0.8, ey + 1.3), 40, 3.6 * q, white)
    elif kind == "undo":           # a back-curving arrow
        _arc(c, *P(0.5, 1.5), 5.5 * q, -90, 90, white, 2.0 * q)
        c.line([P(0.5, -4), P(-4.5, -4)], white, 2.0 * q)
        c.line([P(0.5, 7), P(-5, 7)], white, 2.0 * q)
        _arrow_head(c, *P(-7, -4), 180, 3.8 * q, white)
    else:                          # a little deck with an up arrow
        x0, y0 = P(-7.5, -2)
        x1, y1 = P(1.5, 8)
        c.rrect(x0, y0, x1, y1, 1.2, fill=D.shade(col, 0.6), outline=white, width=0.8)
        x0, y0 = P(-5.5, -4)
        x1, y1 = P(3.5, 6)
        c.rrect(x0, y0, x1, y1, 1.2, fill=D.shade(col, 0.8), outline=white, width=0.8)
        c.line([P(5.5, 6), P(5.5, -4)], white, 2.0 * q)
        _arrow_head(c, *P(5.5, -6), -90, 3.6 * q, white)
    return c.result()


OVERLAYS = [("shuffle", "shuffle-card.png"), ("retry", "retry-card.png"),
            ("undo", "undo-card.png"), ("restore", "restore-card.png")]


def strip(images):
    out = Image.new("RGBA", (W * len(images), H), (0, 0, 0, 0))
    for i, im in enumerate(images):
        out.paste(im, (i * W, 0))
    return out


def point():
    return Image.new("RGBA", (1, 1), (255, 255, 255, 255))
