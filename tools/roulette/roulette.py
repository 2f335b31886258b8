"""Content of the event roulette and the opponent-attack roulette: the panel both draw (also the
board of the mini-games, so it paints the pitch and the goal where the penalty kick expects
them, and leaves the top and the bottom of the screen free for the shoot-out's counters and
hint), the "stop" and "ok" buttons with their screen description, one card picture per event
and per attack outcome, "data/events.dat", "data/enemyGoal.dat" and their texts.

Usage: roulette.py REPO_ROOT. Everything is drawn from vector shapes with no randomness, so each
run writes the same bytes."""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
for folder in ("art", "gui", "dialogs"):
    sys.path.insert(0, os.path.join(HERE, "..", folder))

from PIL import Image, ImageFont  # noqa: E402

from dialogs import GOLD_LOOKS, GREEN_LOOKS, body, pill_button, save, write_text  # noqa: E402
from draw import SS, Canvas, football, shade, star, vgradient  # noqa: E402
from gui_art import GOLD, GREEN_DARK, ROBOTO, WHITE, framed_box  # noqa: E402

INK = (14, 30, 20, 255)
SKIN = (236, 190, 150, 255)
RED = (214, 52, 44, 255)
NET = (255, 255, 255, 90)

# Where the panel lies on the 1024 x 768 screen (drawn centred on 512, 384).
PANEL_W, PANEL_H = 800, 600
PANEL_X, PANEL_Y = 512 - PANEL_W // 2, 384 - PANEL_H // 2
# Its framed box fills only part of the picture: the shoot-out writes the kicks left and the
# goals of both sides above it, down to y 141 (their shadows included), and its hint below it
# from y 690.
BOX_Y0, BOX_Y1 = 148, 668
# The penalty kick's goal mouth on the screen: x 412 to 623, y 161 to 206.
GOAL_X0, GOAL_X1, GOAL_Y0, GOAL_Y1 = 412, 623, 161, 206
# Its ball starts on the spot.
SPOT = (512, 504)
# The buttons, centred on x 512 at y 620 while the panel rests.
BUTTON_Y = 620

CARD_W, CARD_H = 150, 200
ICON_Y = 84

# Card colours: top and bottom of the gradient, by what the outcome means for the player.
LOOKS = {
    "good": ((44, 160, 80, 255), (10, 78, 38, 255)),
    "bad": ((222, 68, 56, 255), (122, 20, 22, 255)),
    "game": ((52, 124, 214, 255), (16, 52, 128, 255)),
    "wind": ((246, 196, 64, 255), (184, 122, 12, 255)),
}


def font(px):
    return ImageFont.truetype(ROBOTO, int(px * SS))


class Blend(Canvas):
    """A canvas whose shapes lie over what is drawn already: a plain draw would put a shape's
    own alpha into the picture and leave a see-through hole where a soft shadow falls."""

    def _over(self, shape, *args, **kwargs):
        layer = Canvas(self.w, self.h)
        getattr(Canvas, shape)(layer, *args, **kwargs)
        self.im = Image.alpha_composite(self.im, layer.im)


for _shape in ("poly", "line", "ellipse", "rrect", "rect", "text"):
    setattr(Blend, _shape, lambda self, *a, _shape=_shape, **k: self._over(_shape, *a, **k))


# ---------------------------------------------------------------------------------------------
# Small drawing pieces, in final-pixel coordinates of a Canvas.

def dashed(c, pts, fill, width, dash=6, gap=5):
    """A dashed polyline."""
    segs = []
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        segs.append((x0, y0, x1, y1, math.hypot(x1 - x0, y1 - y0)))
    on, left = True, dash
    for x0, y0, x1, y1, length in segs:
        pos = 0.0
        while pos < length:
            step = min(left, length - pos)
            a, b = pos / length, (pos + step) / length
            if on:
                c.line([(x0 + (x1 - x0) * a, y0 + (y1 - y0) * a), (x0 + (x1 - x0) * b, y0 + (y1 - y0) * b)],
                       fill, width)
            pos += step
            left -= step
            if left <= 0:
                on = not on
                left = dash if on else gap


def curve(p0, p1, p2, n=24):
    """Points of a quadratic curve."""
    out = []
    for i in range(n + 1):
        t = i / n
        out.append(((1 - t) ** 2 * p0[0] + 2 * t * (1 - t) * p1[0] + t * t * p2[0],
                    (1 - t) ** 2 * p0[1] + 2 * t * (1 - t) * p1[1] + t * t * p2[1]))
    return out


def goal(c, x0, y0, x1, y1, post=4.0, net=NET, mesh=9):
    """A goal seen from the front: the net inside the mouth, then posts and crossbar."""
    layer = c.layer()
    layer.rect(x0, y0, x1, y1, (255, 255, 255, 26))
    x = x0 + mesh
    while x < x1:
        layer.line([(x, y0), (x, y1)], net, 1)
        x += mesh
    y = y0 + mesh
    while y < y1:
        layer.line([(x0, y), (x1, y)], net, 1)
        y += mesh
    c.paste(layer)
    shadow = (0, 0, 0, 70)
    c.rect(x0 - post + 1.5, y0 - post + 1.5, x1 + post + 1.5, y0 + 1.5, shadow)
    c.rect(x0 - post, y0 - post, x0, y1, WHITE)
    c.rect(x1, y0 - post, x1 + post, y1, WHITE)
    c.rect(x0 - post, y0 - post, x1 + post, y0, WHITE)


def motion(c, cx, cy, r, angle, count=3, fill=(255, 255, 255, 170)):
    """Speed lines behind a ball moving toward `angle` (degrees, y down)."""
    a = math.radians(angle + 180)
    nx, ny = -math.sin(a), math.cos(a)
    for i in range(count):
        off = (i - (count - 1) / 2) * r * 0.7
        sx, sy = cx + math.cos(a) * r * 1.3 + nx * off, cy + math.sin(a) * r * 1.3 + ny * off
        length = r * (1.5 if i == (count - 1) // 2 else 1.0)
        c.line([(sx, sy), (sx + math.cos(a) * length, sy + math.sin(a) * length)], fill, 2.2)


def ball(c, cx, cy, r):
    c.circle(cx + 1.5, cy + 2.5, r, (0, 0, 0, 70))
    football(c, cx, cy, r)


def sparkle(c, cx, cy, r, fill=GOLD):
    star(c, cx, cy, r, fill, n=4, rot=0, inner=0.3)


def paste_image(c, im, cx, cy, w, h, angle=0.0):
    """Places a picture scaled to w x h, turned by angle (counter-clockwise), centred on (cx, cy)."""
    big = im.convert("RGBA").resize((int(w * SS), int(h * SS)), Image.LANCZOS)
    if angle:
        big = big.rotate(angle, resample=Image.BICUBIC, expand=True)
    layer = Image.new("RGBA", c.im.size, (0, 0, 0, 0))
    layer.paste(big, (int(cx * SS - big.size[0] / 2), int(cy * SS - big.size[1] / 2)))
    c.im = Image.alpha_composite(c.im, layer)


def mini_card(kind, w=44, h=58):
    """A small card: 'back' (the game's card back), 'plain' (a white face), 'star' (a collected
    card), 'ball' or 'player' (the faces of the find games)."""
    c = Blend(w, h)
    c.rrect(0, 0, w, h, 5, fill=(255, 255, 255, 255))
    if kind == "back":
        inner = Canvas(w, h)
        inner.im = vgradient(w, h, (34, 90, 170, 255), (18, 54, 120, 255))
        from draw import rrect_mask
        c.paste(inner, rrect_mask(w, h, 5, 2.5))
        for k in range(-h, w + h, 8):
            c.line([(k, 0), (k + h, h)], (255, 255, 255, 40), 2)
        c.circle(w / 2, h / 2, w * 0.22, GOLD)
        football(c, w / 2, h / 2, w * 0.16)
    elif kind == "plain":
        c.rrect(0, 0, w, h, 5, outline=(190, 196, 192, 255), width=1)
        c.text(w * 0.25, h * 0.2, "A", font(h * 0.24), RED)
        from draw import heart
        heart(c, w / 2, h * 0.56, h * 0.34, RED)
    elif kind == "star":
        c.rrect(0, 0, w, h, 5, outline=GOLD, width=2)
        inner = Canvas(w, h)
        inner.im = vgradient(w, h, (40, 150, 76, 255), (12, 80, 40, 255))
        from draw import rrect_mask
        c.paste(inner, rrect_mask(w, h, 5, 3))
        star(c, w / 2, h / 2, w * 0.34, GOLD)
    elif kind == "ball":
        c.rrect(0, 0, w, h, 5, outline=(190, 196, 192, 255), width=1)
        football(c, w / 2, h / 2, w * 0.3)
    elif kind == "player":
        c.rrect(0, 0, w, h, 5, outline=(190, 196, 192, 255), width=1)
        shirt(c, w / 2, h / 2 + 2, w * 0.62, RED)
    return c.result()


def shirt(c, cx, cy, w, fill):
    """A football shirt with a white collar."""
    h = w * 0.95
    pts = [(-0.22, -0.5), (-0.5, -0.36), (-0.5, -0.1), (-0.32, -0.12), (-0.32, 0.5), (0.32, 0.5), (0.32, -0.12),
           (0.5, -0.1), (0.5, -0.36), (0.22, -0.5), (0.0, -0.38)]
    c.poly([(cx + x * w, cy + y * h) for x, y in pts], fill, shade(fill, 0.6), 1.2)
    c.line([(cx - 0.22 * w, cy - 0.5 * h), (cx, cy - 0.38 * h), (cx + 0.22 * w, cy - 0.5 * h)], WHITE, 2)


def arrow(c, cx, cy, size, up, fill):
    """A fat arrow pointing up or down."""
    s = size
    k = -1 if up else 1
    pts = [(0, 0.5), (0.5, 0.0), (0.2, 0.0), (0.2, -0.5), (-0.2, -0.5), (-0.2, 0.0), (-0.5, 0.0)]
    pts = [(cx + x * s, cy + k * y * s) for x, y in pts]
    c.poly([(x + 2, y + 3) for x, y in pts], (0, 0, 0, 70))
    c.poly(pts, fill, WHITE, 3)


def glove(c, cx, cy, s, fill=(250, 250, 250, 255), trim=GOLD):
    """A goalkeeper's glove, palm toward the viewer, fingers up."""
    edge = shade(fill, 0.55)
    fingers = [(-0.33, -0.38, 0.26), (-0.11, -0.48, 0.27), (0.11, -0.46, 0.27), (0.32, -0.36, 0.25)]
    for fx, fy, fw in fingers:
        c.rrect(cx + (fx - fw / 2) * s, cy + fy * s, cx + (fx + fw / 2) * s, cy + 0.1 * s, fw * s / 2, fill=edge)
        c.rrect(cx + (fx - fw / 2) * s + 1.2, cy + fy * s + 1.2, cx + (fx + fw / 2) * s - 1.2, cy + 0.1 * s,
                fw * s / 2, fill=fill)
    c.ellipse(cx - 0.58 * s, cy + 0.08 * s, 0.17 * s, 0.26 * s, fill=edge)
    c.ellipse(cx - 0.58 * s, cy + 0.08 * s, 0.15 * s, 0.24 * s, fill=fill)
    c.rrect(cx - 0.46 * s, cy - 0.05 * s, cx + 0.46 * s, cy + 0.45 * s, 0.18 * s, fill=edge)
    c.rrect(cx - 0.44 * s, cy - 0.03 * s, cx + 0.44 * s, cy + 0.43 * s, 0.17 * s, fill=fill)
    c.rrect(cx - 0.44 * s, cy + 0.43 * s, cx + 0.44 * s, cy + 0.62 * s, 0.05 * s, fill=trim)


def flag(c, cx, cy, s):
    """The assistant referee's flag, raised."""
    c.line([(cx - 0.35 * s, cy + 0.55 * s), (cx - 0.1 * s, cy - 0.55 * s)], (60, 60, 64, 255), 4)
    x0, y0 = cx - 0.1 * s, cy - 0.55 * s
    w, h = 0.62 * s, 0.44 * s
    quad = [(x0, y0), (x0 + w, y0 + 0.08 * s), (x0 + w - 0.05 * s, y0 + h + 0.06 * s), (x0 - 0.08 * s, y0 + h)]
    c.poly([(x + 2, y + 3) for x, y in quad], (0, 0, 0, 70))
    c.poly(quad, (255, 214, 40, 255))
    mx, my = x0 + w / 2 - 0.03 * s, y0 + h / 2 + 0.03 * s
    c.poly([quad[0], ((quad[0][0] + quad[1][0]) / 2, (quad[0][1] + quad[1][1]) / 2), (mx, my),
            ((quad[0][0] + quad[3][0]) / 2, (quad[0][1] + quad[3][1]) / 2)], RED)
    c.poly([(mx, my), ((quad[1][0] + quad[2][0]) / 2, (quad[1][1] + quad[2][1]) / 2), quad[2],
            ((quad[2][0] + quad[3][0]) / 2, (quad[2][1] + quad[3][1]) / 2)], RED)
    c.poly(quad, None, WHITE, 1.5)


def boot(c, cx, cy, s, fill=(30, 30, 36, 255)):
    """A football boot seen from the side, toe to the right, studs down."""
    pts = [(-0.5, -0.35), (-0.18, -0.38), (-0.05, -0.08), (0.38, 0.0), (0.52, 0.12), (0.5, 0.24),
           (-0.5, 0.24)]
    pts = [(cx + x * s, cy + y * s) for x, y in pts]
    c.poly([(x + 2, y + 3) for x, y in pts], (0, 0, 0, 70))
    c.poly(pts, fill, WHITE, 2)
    c.line([(cx - 0.42 * s, cy - 0.05 * s), (cx + 0.1 * s, cy + 0.06 * s)], GOLD, 3)
    for k in range(4):
        x = cx + (-0.4 + k * 0.26) * s
        c.rect(x, cy + 0.24 * s, x + 0.09 * s, cy + 0.32 * s, (200, 200, 204, 255))


def head(c, cx, cy, r):
    """A player's head in profile, looking up and to the right."""
    c.circle(cx + 1.5, cy + 2.5, r, (0, 0, 0, 60))
    c.circle(cx, cy, r, SKIN)
    c.ellipse(cx - r * 0.2, cy - r * 0.55, r * 0.9, r * 0.55, fill=(60, 36, 20, 255))
    c.circle(cx + r * 0.45, cy - r * 0.05, r * 0.12, INK)
    c.ellipse(cx - r * 0.55, cy + r * 0.1, r * 0.16, r * 0.24, fill=shade(SKIN, 0.85))


# ---------------------------------------------------------------------------------------------
# Cards.

def card(look, label, icon):
    """An outcome card: a framed gradient in the outcome's colour, an icon on a soft spotlight
    and a ribbon with a short label."""
    top, bottom = LOOKS[look]
    c = Blend(CARD_W, CARD_H)
    c.rrect(2, 3, CARD_W, CARD_H, 14, fill=(0, 0, 0, 80))
    body(c, 0, 0, CARD_W - 2, CARD_H - 3, 14, top, bottom, WHITE, 4)
    c.rrect(9, 9, CARD_W - 11, CARD_H - 12, 8, outline=(255, 226, 120, 200), width=1.5)
    glow = c.layer()
    for k in range(10, 0, -1):
        glow.circle(CARD_W / 2 - 1, ICON_Y, 18 + 4.6 * k, (255, 255, 255, 5))
    c.paste(glow)
    icon(c, (CARD_W - 2) / 2, ICON_Y)
    # The ribbon.
    y0, y1 = 144, 180
    c.rrect(16, y0 + 2, CARD_W - 16, y1 + 2, 9, fill=(0, 0, 0, 60))
    c.rrect(14, y0, CARD_W - 18, y1, 9, fill=shade(bottom, 0.55), outline=GOLD, width=2)
    c.text((CARD_W - 2) / 2, (y0 + y1) / 2 + 1, label, font(27), WHITE, stroke=1.2, stroke_fill=INK)
    return c.result()


# The attack outcomes carry a title above the card, so the attack roulette reads as the
# opponent's attack from its first spin: the picture stays narrow enough (200) not to reach the
# description when the picked card slides left, and short enough (270) to keep clear of the
# title above it and the button below.
ATTACK_W, ATTACK_H = 200, 270
ATTACK_TITLE = "OPPONENT ATTACK"
ATTACK_TITLE_H = 56


def attack_card(look, label, icon):
    c = Blend(ATTACK_W, ATTACK_H)
    top, bottom = (196, 36, 30, 255), (110, 10, 14, 255)
    y1 = ATTACK_TITLE_H
    c.rrect(4, 4, ATTACK_W - 2, y1 + 2, 12, fill=(0, 0, 0, 80))
    body(c, 2, 1, ATTACK_W - 4, y1 - 1, 12, top, bottom, WHITE, 3)
    c.rrect(8, 7, ATTACK_W - 10, y1 - 7, 7, outline=(255, 226, 120, 200), width=1.5)
    title = font(21)
    if title.getlength(ATTACK_TITLE) / SS > ATTACK_W - 28:
        raise SystemExit("the attack title is too wide for its ribbon")
    c.text(ATTACK_W / 2 - 1, y1 / 2, ATTACK_TITLE, title, WHITE, stroke=1.2, stroke_fill=INK)
    face = card(look, label, icon)
    layer = Image.new("RGBA", c.im.size, (0, 0, 0, 0))
    layer.paste(face.resize((face.width * SS, face.height * SS), Image.LANCZOS),
                (int((ATTACK_W - CARD_W) / 2 * SS), int((ATTACK_H - CARD_H) * SS)))
    c.im = Image.alpha_composite(c.im, layer)
    return c.result()


def icon_goal_for(c, cx, cy):
    goal(c, cx - 52, cy - 32, cx + 52, cy + 28, post=5, mesh=8)
    ball(c, cx + 22, cy + 10, 15)
    sparkle(c, cx - 40, cy - 46, 9)
    sparkle(c, cx + 44, cy - 48, 7)
    sparkle(c, cx - 8, cy - 50, 5)


def icon_goal_against(c, cx, cy):
    goal(c, cx - 52, cy - 32, cx + 52, cy + 28, post=5, mesh=8)
    ball(c, cx - 20, cy + 8, 15)
    motion(c, cx - 20, cy + 8, 15, -150)


def deck(c, cx, cy, n=4):
    back = mini_card("back")
    for k in range(n):
        paste_image(c, back, cx - 14 + k * 4, cy + 6 - k * 3, 44, 58)


def icon_deck_lost(flying):
    def draw_it(c, cx, cy):
        deck(c, cx - 14, cy + 10)
        streaks(c, cx, cy)
        for k in range(flying):
            paste_image(c, mini_card("back"), cx + 30 + k * 10, cy - 22 - k * 14, 44, 58, angle=-24 - k * 16)
    return draw_it


def streaks(c, cx, cy):
    for k in range(3):
        c.line([(cx + 4 + k * 7, cy + 2 - k * 6), (cx + 14 + k * 7, cy - 6 - k * 6)], (255, 255, 255, 150), 2)


def icon_deck_gained(c, cx, cy):
    deck(c, cx + 10, cy + 8)
    paste_image(c, mini_card("back"), cx - 32, cy - 26, 44, 58, angle=24)
    c.circle(cx + 40, cy - 36, 13, GOLD, WHITE, 2)
    c.text(cx + 40, cy - 37, "+", font(24), GREEN_DARK)


def icon_find_three(c, cx, cy):
    paste_image(c, mini_card("player"), cx - 36, cy + 6, 40, 53, angle=14)
    paste_image(c, mini_card("player"), cx + 36, cy + 6, 40, 53, angle=-14)
    paste_image(c, mini_card("ball"), cx, cy - 4, 44, 58)


def icon_find_ball(c, cx, cy):
    paste_image(c, mini_card("back"), cx - 40, cy + 14, 40, 53, angle=8)
    paste_image(c, mini_card("back"), cx + 40, cy + 14, 40, 53, angle=-8)
    # The middle card lifted off the ball hidden under it.
    c.ellipse(cx, cy + 40, 16, 5, fill=(0, 0, 0, 70))
    ball(c, cx, cy + 26, 15)
    paste_image(c, mini_card("back"), cx + 4, cy - 30, 44, 58, angle=-18)


def icon_penalty(c, cx, cy):
    goal(c, cx - 44, cy - 44, cx + 44, cy - 12, post=4, mesh=7)
    c.line([(cx - 58, cy - 12), (cx + 58, cy - 12)], (255, 255, 255, 150), 2)
    dashed(c, curve((cx, cy + 30), (cx + 34, cy + 2), (cx + 24, cy - 30)), (255, 255, 255, 210), 2.2)
    c.ellipse(cx, cy + 44, 12, 4, fill=(0, 0, 0, 60))
    ball(c, cx, cy + 32, 13)


def icon_pass_up(c, cx, cy):
    arrow(c, cx, cy - 6, 70, True, GOLD)
    ball(c, cx + 34, cy + 30, 11)


def icon_pass_down(c, cx, cy):
    arrow(c, cx, cy - 4, 70, False, (250, 250, 250, 255))
    ball(c, cx - 34, cy - 34, 11)


def icon_points(c, cx, cy):
    rays = c.layer()
    for k in range(12):
        a = math.radians(k * 30 + 15)
        rays.poly([(cx, cy), (cx + 62 * math.cos(a - 0.12), cy + 62 * math.sin(a - 0.12)),
                   (cx + 62 * math.cos(a + 0.12), cy + 62 * math.sin(a + 0.12))], (255, 240, 170, 70))
    c.paste(rays)
    star(c, cx + 2, cy + 3, 44, (0, 0, 0, 70))
    star(c, cx, cy, 44, GOLD)
    star(c, cx, cy, 30, (255, 226, 120, 255))
    football(c, cx, cy + 2, 13)


def icon_spec_lost(c, cx, cy):
    paste_image(c, mini_card("star", 56, 74), cx - 4, cy, 56, 74, angle=-12)
    c.line([(cx - 34, cy - 34), (cx + 30, cy + 34)], WHITE, 12)
    c.line([(cx + 30, cy - 34), (cx - 34, cy + 34)], WHITE, 12)
    c.line([(cx - 32, cy - 32), (cx + 28, cy + 32)], RED, 7)
    c.line([(cx + 28, cy - 32), (cx - 32, cy + 32)], RED, 7)


def icon_spec_new(c, cx, cy):
    paste_image(c, mini_card("star", 56, 74), cx, cy + 2, 56, 74, angle=8)
    sparkle(c, cx - 40, cy - 28, 10, WHITE)
    sparkle(c, cx + 42, cy - 36, 8)
    sparkle(c, cx + 38, cy + 30, 6, WHITE)


def wind(c, cx, cy):
    for k, (dx, dy, r) in enumerate(((-46, 20, 20), (-40, 36, 14), (-52, 4, 12))):
        pts = [(cx + dx + r * math.cos(math.radians(a)), cy + dy + r * math.sin(math.radians(a)))
               for a in range(200, 470, 15)]
        c.line(pts, (255, 255, 255, 170), 2.4)


def icon_cards_cleared(n):
    def draw_it(c, cx, cy):
        wind(c, cx, cy)
        spots = [(-4, 20, 8), (30, -10, -18), (-26, -26, 22), (34, 28, -30)][:n]
        for dx, dy, a in spots:
            paste_image(c, mini_card("plain"), cx + dx, cy + dy, 40, 53, angle=a)
    return draw_it


def icon_header(c, cx, cy):
    head(c, cx - 14, cy + 20, 24)
    ball(c, cx + 24, cy - 28, 15)
    motion(c, cx + 24, cy - 28, 15, -40)
    c.line([(cx + 8, cy - 6), (cx + 14, cy - 14)], (255, 255, 255, 200), 2.5)


def icon_top_corner(c, cx, cy):
    goal(c, cx - 52, cy - 34, cx + 52, cy + 24, post=5, mesh=8)
    dashed(c, curve((cx + 10, cy + 52), (cx - 10, cy - 6), (cx - 36, cy - 20)), (255, 255, 255, 220), 2.2)
    ball(c, cx - 36, cy - 20, 11)


def icon_save(c, cx, cy):
    ball(c, cx + 22, cy - 18, 16)
    glove(c, cx - 8, cy + 6, 64)
    for k in range(3):
        a = math.radians(-70 + k * 35)
        c.line([(cx + 22 + 22 * math.cos(a), cy - 18 + 22 * math.sin(a)),
                (cx + 22 + 32 * math.cos(a), cy - 18 + 32 * math.sin(a))], GOLD, 3)


def icon_post(c, cx, cy):
    goal(c, cx - 60, cy - 34, cx + 24, cy + 26, post=6, mesh=8)
    for k in range(4):
        a = math.radians(-120 + k * 40)
        c.line([(cx + 27 + 10 * math.cos(a), cy - 4 + 10 * math.sin(a)),
                (cx + 27 + 22 * math.cos(a), cy - 4 + 22 * math.sin(a))], GOLD, 3)
    ball(c, cx + 44, cy + 22, 13)
    motion(c, cx + 44, cy + 22, 13, 60)


def icon_over_bar(c, cx, cy):
    goal(c, cx - 48, cy - 8, cx + 48, cy + 34, post=5, mesh=8)
    dashed(c, curve((cx - 10, cy + 56), (cx + 6, cy - 20), (cx + 26, cy - 42)), (255, 255, 255, 220), 2.2)
    ball(c, cx + 28, cy - 44, 12)


def icon_offside(c, cx, cy):
    flag(c, cx + 4, cy, 86)


def icon_tackle(c, cx, cy):
    boot(c, cx - 6, cy + 14, 86)
    ball(c, cx + 36, cy - 24, 14)
    motion(c, cx + 36, cy - 24, 14, -45)


def icon_wide(c, cx, cy):
    goal(c, cx - 26, cy - 30, cx + 50, cy + 22, post=5, mesh=8)
    dashed(c, curve((cx + 14, cy + 56), (cx - 30, cy + 40), (cx - 50, cy + 2)), (255, 255, 255, 220), 2.2)
    ball(c, cx - 52, cy - 4, 11)


# The events: id, look, ribbon label, icon, title, description. The id is the event's effect.
# The roulette justifies a description in a column 300 pixels wide, so each is worded to fill
# its lines (the content tests hold every gap between words to two blanks at most).
EVENTS = [
    (1, "good", "1 : 0", icon_goal_for, "Goal!",
     "The ball takes a lucky bounce in the box and ends up in the net. One goal for your team!"),
    (2, "bad", "\u22124", icon_deck_lost(2), "Four deck cards lost",
     "A careless pass in midfield costs you dearly: the last four cards of your deck are gone."),
    (3, "bad", "\u22122", icon_deck_lost(1), "Two deck cards lost",
     "A sloppy touch hands the ball to the opponent: the last two cards of your deck are gone."),
    (4, "game", "3 \u00d7 ?", icon_find_three, "Find three cards",
     "The ball and two of your players are hidden among the cards. Find all three to score a goal!"),
    (5, "game", "11 m", icon_penalty, "Penalty kick!",
     "A foul in the box, and the penalty is yours to take: score it and the goal counts for your team."),
    (6, "good", "+0.3", icon_pass_up, "Pass bonus",
     "A brilliant one-two between your strikers splits the defence. Your pass multiplier rises by 0.3."),
    (7, "wind", "\u00d74", icon_cards_cleared(4), "Four cards blown away",
     "A strong gust sweeps across the pitch and carries four cards off the field."),
    (8, "wind", "\u00d72", icon_cards_cleared(2), "Two cards blown away",
     "A gust of wind carries two cards off the field."),
    (9, "game", "?", icon_find_ball, "Find the ball",
     "One of the cards hides the ball. Find it before your clicks run out, or you lose 1000 points."),
    (10, "bad", "\u22120.3", icon_pass_down, "Pass lost",
     "An opponent reads your pass and breaks up the move. Your pass multiplier falls by 0.3."),
    (11, "good", "+500", icon_points, "500 points",
     "The crowd goes wild! 500 points go straight to your goal meter."),
    (12, "bad", "\u22121", icon_spec_lost, "Collected card lost",
     "A sudden gust blows one of your collected cards away."),
    (13, "bad", "0 : 1", icon_goal_against, "Opponent goal",
     "A terrible defensive blunder, and the opponent scores a goal."),
    (14, "good", "+5", icon_deck_gained, "Five more deck cards",
     "Fresh legs from the bench: five new cards join your deck."),
    (15, "good", "+1", icon_spec_new, "New collectible card",
     "A fan throws you a present from the stands: a new card for your collection."),
]

# The opponent's attacks: id 1 means the opponent scores, 0 that the attack fails. Two goals in
# eight: every fourth attack scores, so a strong side with two or three attacks a level is a
# real danger, while a weak side with one at most rarely scores this way.
ATTACKS = [
    (1, "bad", "0 : 1", icon_header, "Header!",
     "A deep cross from the wing and a towering header. The opponent scores!"),
    (1, "bad", "0 : 1", icon_top_corner, "Top corner!",
     "A shot from the edge of the box curls into the top corner of the net. The opponent scores!"),
    (0, "good", "0 : 0", icon_save, "Great save!",
     "Your keeper flies across the goal and tips the shot away. No goal!"),
    (0, "good", "0 : 0", icon_post, "Off the post!",
     "The shot beats your keeper, but it rattles the post and bounces clear. No goal!"),
    (0, "good", "0 : 0", icon_over_bar, "Over the bar!",
     "The striker leans back and blasts the ball high over the bar."),
    (0, "good", "0 : 0", icon_offside, "Offside!",
     "The flag goes up: the striker was offside. The goal does not count."),
    (0, "good", "0 : 0", icon_tackle, "Tackled!",
     "A perfectly timed sliding tackle from your defender puts an end to the attack."),
    (0, "good", "0 : 0", icon_wide, "Wide!",
     "The striker shoots in a hurry and the ball drifts just wide of the far post."),
]


# ---------------------------------------------------------------------------------------------
# The panel: a framed pitch seen from midfield, the goal at the top where the penalty kick
# expects it, advertising boards behind it.

def panel():
    """The framed box inside a picture of PANEL_W x PANEL_H; everything in it is laid out in
    screen coordinates shifted to the box."""
    w, h = PANEL_W, BOX_Y1 - BOX_Y0
    box = framed_box(w, h, 26, 4, (24, 112, 56, 255), (8, 62, 30, 255), WHITE,
                     accent=(242, 194, 48, 210), accent_inset=9, shadow=True)
    c = Canvas(w, h)
    from draw import rrect_mask
    # Inside the frame: the shadowed box is one pixel narrower and two shorter than the picture.
    clip = Image.new("L", c.im.size, 0)
    clip.paste(rrect_mask(w - 1, h - 2, 26, 12), (0, 0))
    # Mown stripes across the pitch.
    stripes = c.layer()
    gx0, gy0 = GOAL_X0 - PANEL_X, GOAL_Y0 - BOX_Y0
    gx1, gy1 = GOAL_X1 - PANEL_X, GOAL_Y1 - BOX_Y0
    y = gy1
    k = 0
    while y < h:
        band = 46 + k * 4
        if k % 2 == 0:
            stripes.rect(0, y, w, min(h, y + band), (255, 255, 255, 12))
        y += band
        k += 1
    # Behind the goal line: a dark strip with advertising boards on either side of the goal.
    stripes.rect(0, 0, w, gy1, (6, 40, 22, 200))
    per_side, gap = 3, 6
    for x0, x1 in ((14, gx0 - 26), (gx1 + 26, w - 14)):
        board_w = (x1 - x0 - (per_side - 1) * gap) / per_side
        for i in range(per_side):
            x = x0 + i * (board_w + gap)
            fill = [(242, 194, 48, 230), (255, 255, 255, 220), (30, 128, 64, 230)][i % 3]
            stripes.rrect(x, 14, x + board_w, 44, 4, fill=fill)
            ink = GREEN_DARK if i % 3 != 2 else WHITE
            stripes.circle(x + 18, 29, 9, ink)
            football(stripes, x + 18, 29, 7)
            for j in range(3):
                stripes.rect(x + 34, 21 + j * 7, x + board_w - 10 - j * 12, 24 + j * 7, ink)
    c.paste(stripes, clip)
    lines = c.layer()
    line = (255, 255, 255, 110)
    lw = 2.5
    # Goal line, six-yard box, penalty area, spot and arc.
    lines.line([(14, gy1), (w - 14, gy1)], line, lw)
    sx0, sx1, sy = gx0 - 88, gx1 + 88, gy1 + 64
    lines.line([(sx0, gy1), (sx0, sy), (sx1, sy), (sx1, gy1)], line, lw)
    px0, px1, py = 70, w - 70, SPOT[1] - BOX_Y0 + 64
    lines.line([(px0, gy1), (px0, py), (px1, py), (px1, gy1)], line, lw)
    spot_x, spot_y = SPOT[0] - PANEL_X, SPOT[1] - BOX_Y0
    lines.circle(spot_x, spot_y, 4, line)
    r = 118
    half = math.degrees(math.acos((py - spot_y) / r))
    arc = [(spot_x + r * math.sin(math.radians(a)), spot_y + r * math.cos(math.radians(a)))
           for a in [-half + i * (2 * half) / 40 for i in range(41)]]
    lines.line(arc, line, lw)
    # Corner arcs at the goal line.
    for x, d in ((14, 1), (w - 14, -1)):
        lines.line([(x + d * 18 * math.sin(math.radians(a)), gy1 + 18 * math.cos(math.radians(a)))
                    for a in range(0, 91, 10)], line, lw)
    c.paste(lines, clip)
    goal_layer = c.layer()
    goal(goal_layer, gx0, gy0, gx1, gy1, post=6, net=(255, 255, 255, 110), mesh=10)
    c.paste(goal_layer, clip)
    # A soft light on the middle of the box, where the cards show.
    rx, ry = 330, 230
    glow = Image.radial_gradient("L").resize((2 * rx, 2 * ry), Image.BICUBIC)
    glow = glow.point(lambda v: max(0, 255 - v) * 34 // 255)
    light = Image.new("RGBA", (w, h), (255, 255, 230, 0))
    light.paste(Image.new("RGBA", glow.size, (255, 255, 230, 255)), (w // 2 - rx, 420 - BOX_Y0 - ry), glow)
    light.putalpha(Image.composite(light.getchannel("A"), Image.new("L", (w, h), 0), box.getchannel("A")))
    box = Image.alpha_composite(Image.alpha_composite(box, light), c.result())
    im = Image.new("RGBA", (PANEL_W, PANEL_H), (0, 0, 0, 0))
    im.paste(box, (0, BOX_Y0 - PANEL_Y))
    return im


# ---------------------------------------------------------------------------------------------
# Files.

def roulette_gui():
    return (
        "BUTTON stop {\n"
        "\tTYP = FSTEP_BUTTON\n"
        "\tGFX = stop.png\n"
        f'\tPOSITION = "512 {BUTTON_Y}"\n'
        "}\n"
        "BUTTON ok {\n"
        "\tTYP = FSTEP_BUTTON\n"
        "\tGFX = ok.png\n"
        f'\tPOSITION = "512 {BUTTON_Y}"\n'
        "\tVISIBLE = FALSE\n"
        "\tACTIVE = FALSE\n"
        "}\n"
    )


def outcomes_file(entries, folder, stem):
    out = ["events {", f"\ti = {len(entries)}"]
    for k, entry in enumerate(entries, 1):
        out += [f"\tev{k} {{",
                f"\t\tid = {entry[0]}",
                f'\t\timg = "gfx/gui/eventPanel/{folder}/{stem}-{k}.png"',
                f"\t\tname = {2 * k - 1}",
                f"\t\topis = {2 * k}",
                "\t}", ""]
    out.append("}")
    return "\n".join(out) + "\n"


def texts_file(entries):
    lines = []
    for entry in entries:
        lines += [entry[4], entry[5]]
    return "\n".join(lines) + "\n"


def main():
    root = os.path.abspath(sys.argv[1])
    content = os.path.join(root, "content")
    g = "gfx/gui/eventPanel/"
    save(panel(), content, g + "panel.png")
    save(pill_button(200, 54, GOLD_LOOKS, "STOP!", 28), content, g + "stop.png")
    save(pill_button(200, 54, GREEN_LOOKS, "OK", 28), content, g + "ok.png")
    write_text(content, g + "event.gui", roulette_gui())
    for folder, stem, entries, data, txt in (
            ("events", "ev", EVENTS, "data/events.dat", "txt/events.txt"),
            ("attack", "at", ATTACKS, "data/enemyGoal.dat", "txt/enemyGoal.txt")):
        make = attack_card if folder == "attack" else card
        for k, (_, look, label, icon, _, _) in enumerate(entries, 1):
            save(make(look, label, icon), content, f"{g}{folder}/{stem}-{k}.png")
        write_text(content, data, outcomes_file(entries, folder, stem))
        write_text(content, txt, texts_file(entries))
    print("Roulette content written.")


if __name__ == "__main__":
    main()
