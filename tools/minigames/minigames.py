"""Pictures and texts of the mini-games and the penalty shoot-out: the card faces of the two
card-turning games, the ball, keeper and aiming arrow of the penalty kick, and the texts of all
four screens. The penalty kick and the card games are drawn on the event roulette's panel, which
paints the pitch and the goal (tools/roulette); the shoot-out shows background 3.

Usage: python3 minigames.py CONTENT_DIR

Everything is drawn from vector shapes (tools/art/draw.py) with no randomness, so each run writes
the same bytes."""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
for folder in ("art", "gui", "dialogs"):
    sys.path.insert(0, os.path.join(HERE, "..", folder))

from PIL import Image, ImageDraw  # noqa: E402

import cards as C  # noqa: E402
import draw as D  # noqa: E402
from dialogs import save, write_text  # noqa: E402
from draw import SS, Canvas  # noqa: E402
from gui_art import GOLD, WHITE  # noqa: E402

INK = (14, 30, 20, 255)

FIND_BALL = "gfx/gui/miniGames/findBall/"
FIND_THREE = "gfx/gui/miniGames/find3cards/"
PENALTY = "gfx/gui/miniGames/penaltyKick/"

# The keeper must stay narrower than its band (419 to 607 less half its width on each side).
KEEPER_W, KEEPER_H = 72, 58
# The arrow is drawn at the ball from the point (14, 125): its base, pointing up.
ARROW_W, ARROW_H = 28, 130
BALL_SIZE = 34


# ---------------------------------------------------------------------------------------------
# Card faces: the look of the card game's special faces, the size of its card backs.

def rays(c, cx, cy, r, colour, n=12, width_deg=11):
    for i in range(n):
        a0 = math.radians(i * 360 / n - width_deg / 2)
        a1 = a0 + math.radians(width_deg)
        c.poly([(cx, cy), (cx + r * math.cos(a0), cy + r * math.sin(a0)),
                (cx + r * math.cos(a1), cy + r * math.sin(a1))], colour)


def sparkle(c, cx, cy, r, colour):
    c.poly([(cx, cy - r), (cx + r * 0.22, cy - r * 0.22), (cx + r, cy), (cx + r * 0.22, cy + r * 0.22),
            (cx, cy + r), (cx - r * 0.22, cy + r * 0.22), (cx - r, cy), (cx - r * 0.22, cy - r * 0.22)],
           colour)


def clipped_rays(c, cx, cy, colour):
    layer = c.layer()
    rays(layer, cx, cy, 60, colour)
    c.paste(layer, D.rrect_mask(C.W, C.H, C.RADIUS, 3.0))


def miss_face():
    c = C.special_base((104, 124, 116, 255), (44, 58, 52, 255), "MISS")
    C.corner_marks(c, (210, 222, 216, 255))
    cx, cy = C.W / 2, 44
    # an empty patch of turf where the ball is not
    c.circle(cx, cy, 19, (58, 112, 72, 255), (220, 230, 224, 255), 1.2)
    for k in range(3):
        c.line([(cx - 15 + k * 2, cy - 8 + k * 8), (cx + 15 - k * 2, cy - 8 + k * 8)],
               (255, 255, 255, 30), 3.0)
    red = (236, 70, 60, 255)
    dark = (90, 16, 12, 255)
    for (x0, y0, x1, y1) in ((cx - 10, cy - 10, cx + 10, cy + 10), (cx + 10, cy - 10, cx - 10, cy + 10)):
        c.line([(x0, y0), (x1, y1)], dark, 6.4)
        c.line([(x0, y0), (x1, y1)], red, 4.6)
    return c.result()


def ball_face():
    c = C.special_base((50, 176, 90, 255), (8, 84, 40, 255), "BALL!")
    C.corner_marks(c, (255, 215, 60, 255))
    cx, cy = C.W / 2, 44
    clipped_rays(c, cx, cy, (255, 236, 140, 70))
    c.ellipse(cx, cy + 20, 16, 4.5, (0, 0, 0, 70))
    D.football(c, cx, cy, 17)
    sparkle(c, cx + 19, cy - 16, 5.5, (255, 246, 200, 255))
    sparkle(c, cx - 20, cy + 12, 4, (255, 246, 200, 230))
    return c.result()


def star_face():
    c = C.special_base((250, 206, 72, 255), (190, 120, 10, 255), "STAR")
    C.corner_marks(c, WHITE)
    cx, cy = C.W / 2, 45
    clipped_rays(c, cx, cy, (255, 255, 255, 70))
    D.star(c, cx + 1.2, cy + 1.6, 22, (120, 70, 0, 110))
    D.star(c, cx, cy, 22, (255, 250, 230, 255))
    D.star(c, cx, cy, 16, (255, 214, 64, 255))
    D.star(c, cx - 1.5, cy - 2, 8, (255, 240, 160, 255))
    sparkle(c, cx + 21, cy - 17, 5, WHITE)
    sparkle(c, cx - 19, cy + 16, 4, WHITE)
    return c.result()


PLAYERS = [
    # label, shirt, trim, number, look of the head
    ("STRIKER", (30, 92, 200, 255), WHITE, "9",
     dict(skin=(236, 190, 150, 255), hair=(70, 44, 24, 255), style="short")),
    ("CAPTAIN", (214, 40, 44, 255), GOLD, "10",
     dict(skin=(176, 118, 80, 255), hair=(24, 20, 18, 255), style="curly")),
]


def player_face(k):
    label, shirt, trim, number, look = PLAYERS[k]
    c = C.special_base((60, 170, 100, 255), (10, 80, 42, 255), label)
    C.corner_marks(c, (255, 215, 60, 255))
    cx = C.W / 2
    clipped_rays(c, cx, 36, (255, 255, 255, 45))
    figure = c.layer()
    C.torso(figure, cx, 50, shirt, bottom=79)
    figure.poly([(cx - 6, 50), (cx, 57), (cx + 6, 50)], trim)
    figure.line([(cx - 18.6, 58), (cx - 18.8, 79)], D.shade(shirt, 0.7), 1.2)
    figure.line([(cx + 18.6, 58), (cx + 18.8, 79)], D.shade(shirt, 0.7), 1.2)
    figure.text(cx, 68.5, number, D.font("DejaVuSans-Bold.ttf", 12), trim)
    C.head(figure, cx, 36, look)
    c.paste(figure, D.rrect_mask(C.W, C.H, C.RADIUS, 3.0))
    # the captain's armband
    if label == "CAPTAIN":
        c.rect(cx + 13, 62, cx + 19, 66, GOLD)
    return c.result()


# ---------------------------------------------------------------------------------------------
# The penalty kick.

def kick_ball():
    s = BALL_SIZE
    c = Canvas(s, s)
    r = s / 2 - 1.5
    D.football(c, s / 2, s / 2, r)
    shine = c.layer()
    shine.ellipse(s / 2 - r * 0.35, s / 2 - r * 0.45, r * 0.42, r * 0.26, (255, 255, 255, 120))
    shade_layer = c.layer()
    shade_layer.ellipse(s / 2 + r * 0.25, s / 2 + r * 0.3, r * 0.85, r * 0.75, (0, 0, 0, 45))
    m = Image.new("L", c.im.size, 0)
    ImageDraw.Draw(m).ellipse([(s / 2 - r) * SS, (s / 2 - r) * SS, (s / 2 + r) * SS, (s / 2 + r) * SS],
                              fill=255)
    c.paste(shade_layer, m)
    c.paste(shine, m)
    return c.result()


def keeper():
    w, h = KEEPER_W, KEEPER_H
    c = Canvas(w, h)
    cx = w / 2
    jersey = (255, 150, 20, 255)
    jersey_dark = D.shade(jersey, 0.72)
    outline = (40, 24, 8, 255)
    glove = (250, 250, 250, 255)
    glove_trim = (40, 170, 80, 255)
    skin = (236, 190, 150, 255)
    shadow = c.layer()
    shadow.ellipse(cx, h - 3, 22, 3.2, (0, 0, 0, 80))
    c.paste(shadow)
    # legs: socks and boots under black shorts
    for side in (-1, 1):
        x = cx + side * 7
        c.line([(x, 38), (x + side * 2.5, 52)], outline, 8.2)
        c.line([(x, 38), (x + side * 2.5, 52)], (30, 30, 34, 255), 6.4)
        c.line([(x + side * 1.2, 44), (x + side * 2.5, 52)], jersey, 6.0)
        c.ellipse(x + side * 3.5, 54, 4.6, 2.6, (20, 20, 24, 255))
    c.poly([(cx - 12, 31), (cx + 12, 31), (cx + 13.5, 42), (cx + 1, 42), (cx, 39), (cx - 1, 42),
            (cx - 13.5, 42)], (28, 28, 32, 255), outline, 1.0)
    # arms raised wide, gloves up
    for side in (-1, 1):
        sx0, sy0 = cx + side * 11, 17
        ex, ey = cx + side * 26, 10
        gx, gy = cx + side * 30, 6.5
        c.line([(sx0, sy0), (ex, ey)], outline, 8.4)
        c.line([(sx0, sy0), (ex, ey)], jersey, 6.6)
        c.line([(sx0 + side * 2, sy0 + 1.5), (ex, ey + 1.5)], jersey_dark, 1.2)
        c.ellipse(gx, gy, 6.2, 6.0, glove, outline, 1.0)
        c.ellipse(gx, gy + 3.6, 5.2, 1.6, glove_trim)
        for f in range(3):
            fx = gx - 3 + f * 3
            c.line([(fx, gy - 5), (fx, gy - 2)], (200, 200, 200, 255), 0.7)
    # jersey with a number
    c.poly([(cx - 12, 14), (cx + 12, 14), (cx + 13, 32), (cx - 13, 32)], jersey, outline, 1.0)
    c.poly([(cx - 12, 25), (cx + 12, 25), (cx + 12.6, 32), (cx - 12.6, 32)], jersey_dark)
    c.poly([(cx - 4.5, 14), (cx, 18.5), (cx + 4.5, 14)], (30, 30, 34, 255))
    c.text(cx, 23.5, "1", D.font("DejaVuSans-Bold.ttf", 9), (30, 30, 34, 255))
    # head
    c.rect(cx - 2.4, 10, cx + 2.4, 15, D.shade(skin, 0.85))
    c.ellipse(cx, 7.2, 5.8, 6.2, skin, outline, 0.9)
    c.poly([(cx - 6, 6), (cx - 5, 1.8), (cx, 0.6), (cx + 5, 1.8), (cx + 6, 6), (cx + 3, 3.2),
            (cx - 3, 3.4)], (60, 38, 20, 255))
    c.circle(cx - 2.1, 7.4, 0.8, INK)
    c.circle(cx + 2.1, 7.4, 0.8, INK)
    return c.result()


def arrow():
    w, h = ARROW_W, ARROW_H
    c = Canvas(w, h)
    base_y = 125
    head_y = 36
    half_shaft = 5
    outline = (10, 40, 20, 255)
    shape = [(w / 2 - half_shaft, base_y), (w / 2 - half_shaft, head_y), (2, head_y), (w / 2, 2),
             (w - 2, head_y), (w / 2 + half_shaft, head_y), (w / 2 + half_shaft, base_y)]
    # a soft dark rim so the arrow reads on the pitch
    c.poly(shape, None, (0, 0, 0, 90), 5.0)
    fill = c.layer()
    grad = D.vgradient(w, h, (236, 44, 36, 255), (255, 236, 90, 255))
    fill.im.paste(grad, (0, 0))
    m = Image.new("L", c.im.size, 0)
    ImageDraw.Draw(m).polygon([(x * SS, y * SS) for x, y in shape], fill=255)
    c.paste(fill, m)
    shine = c.layer()
    shine.line([(w / 2 - 2, base_y - 3), (w / 2 - 2, head_y + 2)], (255, 255, 255, 120), 1.6)
    c.paste(shine, m)
    c.poly(shape, None, outline, 1.6)
    c.circle(w / 2, base_y, 3.2, WHITE, outline, 1.0)
    return c.result()


# ---------------------------------------------------------------------------------------------
# Texts: the lines each screen reads by number.

TEXTS = {
    "txt/findBall.txt": [
        "You found the ball! Well done.",
        "The ball stayed hidden. You lose 1000 points from the goal meter.",
        "Clicks left: ",
        "One card hides the ball. Find it with five clicks, or lose 1000 points!",
    ],
    "txt/find3Cards.txt": [
        "You found the ball and both players. Goal!",
        "Not all three were found. No goal this time.",
        "Clicks left: ",
        "Find the ball and both of your players with five clicks to score a goal!",
    ],
    "txt/penaltyKick.txt": [
        "Goal!",
        "No goal! The kick was saved or missed the target.",
        "Hold the left mouse button to aim and build power, release it to shoot.",
    ],
    "txt/remis.txt": [
        "Penalty shoot-out",
        "Your kick",
        "Opponent's kick",
        "Aim, hold and shoot!",
        "Stop the wheel to save!",
        "Your kicks left: ",
        "Their kicks left: ",
        "Your goals: ",
        "Their goals: ",
    ],
}


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: minigames.py CONTENT_DIR")
    root = sys.argv[1]
    miss, ball = miss_face(), ball_face()
    save(miss, root, FIND_BALL + "fail-Card.png")
    save(ball, root, FIND_BALL + "ball-Card.png")
    save(star_face(), root, FIND_BALL + "score-Card.png")
    save(miss, root, FIND_THREE + "fail-Card.png")
    save(ball, root, FIND_THREE + "ball-Card.png")
    save(player_face(0), root, FIND_THREE + "player-Card.png")
    save(player_face(1), root, FIND_THREE + "player-Card-2.png")
    save(kick_ball(), root, PENALTY + "ball.png")
    save(keeper(), root, PENALTY + "paletka.png")
    save(arrow(), root, PENALTY + "arrow.png")
    for rel, lines in TEXTS.items():
        write_text(root, rel, "\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
