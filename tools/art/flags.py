"""National-team flags, drawn from stripes, crosses, discs and stars, and the team list."""
import math

import draw as D
from draw import Canvas

LARGE = (96, 64)
SMALL = (36, 24)

# Colours
RED = (206, 17, 38, 255)
DARK_RED = (170, 20, 40, 255)
WHITE = (255, 255, 255, 255)
BLUE = (0, 56, 147, 255)
NAVY = (0, 36, 110, 255)
SKY = (116, 172, 223, 255)
GREEN = (0, 146, 70, 255)
DARK_GREEN = (0, 106, 68, 255)
YELLOW = (252, 209, 22, 255)
GOLD = (255, 206, 0, 255)
BLACK = (20, 20, 20, 255)
ORANGE = (255, 130, 0, 255)


class Flag:
    """Draws in flag units: u runs 0..3 across, v 0..2 down."""

    def __init__(self, w, h):
        self.c = Canvas(w, h)
        self.kx, self.ky = w / 3.0, h / 2.0

    def p(self, u, v):
        return (u * self.kx, v * self.ky)

    def rect(self, u0, v0, u1, v1, fill):
        self.c.rect(u0 * self.kx, v0 * self.ky, u1 * self.kx, v1 * self.ky, fill)

    def poly(self, pts, fill):
        self.c.poly([self.p(u, v) for u, v in pts], fill)

    def disc(self, u, v, r, fill):
        self.c.ellipse(u * self.kx, v * self.ky, r * self.kx, r * self.kx, fill)

    def star(self, u, v, r, fill, rot=-90):
        D.star(self.c, u * self.kx, v * self.ky, r * self.kx, fill, rot=rot)

    def hstripes(self, *cols):
        n = len(cols)
        for i, col in enumerate(cols):
            self.rect(0, 2 * i / n, 3, 2 * (i + 1) / n, col)

    def vstripes(self, *cols):
        n = len(cols)
        for i, col in enumerate(cols):
            self.rect(3 * i / n, 0, 3 * (i + 1) / n, 2, col)

    def nordic(self, field, cross, inner=None):
        self.rect(0, 0, 3, 2, field)
        self.rect(0.9, 0, 1.3, 2, cross)
        self.rect(0, 0.8, 3, 1.2, cross)
        if inner:
            self.rect(1.0, 0, 1.2, 2, inner)
            self.rect(0, 0.9, 3, 1.1, inner)

    def saltire(self, width, col):
        w = width
        self.poly([(0, 0), (w, 0), (3, 2 - w / 1.5), (3, 2), (3 - w, 2), (0, w / 1.5)], col)
        self.poly([(3, 0), (3 - w, 0), (0, 2 - w / 1.5), (0, 2), (w, 2), (3, w / 1.5)], col)

    def sun(self, u, v, r, fill, rays=16):
        pts = []
        for i in range(rays * 2):
            a = math.radians(i * 180 / rays)
            rr = r * (1.0 if i % 2 == 0 else 0.62)
            pts.append((u + rr * math.cos(a), v + rr * math.sin(a) * self.kx / self.ky))
        self.poly(pts, fill)
        self.disc(u, v, r * 0.5, fill)


def f_brazil(f):
    f.rect(0, 0, 3, 2, GREEN)
    f.poly([(1.5, 0.17), (2.78, 1.0), (1.5, 1.83), (0.22, 1.0)], YELLOW)
    f.disc(1.5, 1.0, 0.5, NAVY)
    # the white band across the globe
    c = f.c
    pts = []
    for i in range(21):
        a = math.radians(200 + i * 140 / 20)
        pts.append((1.5 + 0.75 * math.cos(a) + 0.0, 1.55 + 0.75 * math.sin(a) * 1.0))
    inner = [(u, v + 0.11) for u, v in reversed(pts)]
    band = [(u, v) for u, v in pts + inner]
    layer = D.Canvas(c.w, c.h)
    layer.poly([f.p(u, v) for u, v in band], WHITE)
    from PIL import Image, ImageDraw
    m = Image.new("L", c.im.size, 0)
    cx, cy, r = 1.5 * f.kx * D.SS, 1.0 * f.ky * D.SS, 0.5 * f.kx * D.SS
    ImageDraw.Draw(m).ellipse([cx - r, cy - r, cx + r, cy + r], fill=255)
    c.paste(layer, m)
    for u, v in ((1.3, 1.25), (1.55, 1.38), (1.72, 1.2), (1.42, 1.5), (1.62, 1.55)):
        f.star(u, v, 0.035, WHITE)


def f_germany(f):
    f.hstripes(BLACK, (221, 0, 0, 255), GOLD)


def f_argentina(f):
    f.hstripes(SKY, WHITE, SKY)
    f.sun(1.5, 1.0, 0.2, (246, 180, 14, 255))


def f_france(f):
    f.vstripes(BLUE, WHITE, RED)


def f_spain(f):
    f.rect(0, 0, 3, 2, (198, 11, 30, 255))
    f.rect(0, 0.5, 3, 1.5, (255, 196, 0, 255))


def f_italy(f):
    f.vstripes(GREEN, WHITE, RED)


def f_england(f):
    f.rect(0, 0, 3, 2, WHITE)
    f.rect(1.3, 0, 1.7, 2, RED)
    f.rect(0, 0.8, 3, 1.2, RED)


def f_netherlands(f):
    f.hstripes((174, 28, 40, 255), WHITE, (33, 70, 139, 255))


def f_portugal(f):
    f.rect(0, 0, 1.2, 2, (0, 102, 0, 255))
    f.rect(1.2, 0, 3, 2, (255, 0, 0, 255))
    f.disc(1.2, 1.0, 0.42, (255, 220, 0, 255))
    f.disc(1.2, 1.0, 0.3, (255, 0, 0, 255))
    f.c.rrect(1.06 * f.kx, 0.78 * f.ky, 1.34 * f.kx, 1.28 * f.ky, 0.08 * f.kx, fill=WHITE)
    for du, dv in ((0, -0.11), (-0.07, 0.03), (0.07, 0.03), (0, 0.15)):
        f.disc(1.2 + du, 1.03 + dv, 0.035, BLUE)


def f_belgium(f):
    f.vstripes(BLACK, (253, 218, 36, 255), (239, 51, 64, 255))


def f_uruguay(f):
    f.rect(0, 0, 3, 2, WHITE)
    for i in range(4):
        v = (2 * i + 1) * 2 / 9
        f.rect(0, v, 3, v + 2 / 9, (0, 56, 168, 255))
    f.rect(0, 0, 1.1, 10 / 9, WHITE)
    f.sun(0.55, 5 / 9, 0.3, (252, 209, 22, 255))


def f_croatia(f):
    f.hstripes((255, 0, 0, 255), WHITE, (23, 23, 150, 255))
    x0, y0, s = 1.2, 0.5, 0.12
    f.rect(x0 - 0.04, y0 - 0.04, x0 + 5 * s + 0.04, y0 + 5 * s * 1.5 * f.kx / f.ky / 1.5 + 0.04,
           (255, 0, 0, 255))
    for i in range(5):
        for j in range(5):
            col = (255, 0, 0, 255) if (i + j) % 2 == 0 else WHITE
            f.rect(x0 + i * s, y0 + j * s * f.kx / f.ky, x0 + (i + 1) * s,
                   y0 + (j + 1) * s * f.kx / f.ky, col)


def f_denmark(f):
    f.nordic((200, 16, 46, 255), WHITE)


def f_mexico(f):
    f.vstripes((0, 104, 71, 255), WHITE, (206, 17, 38, 255))
    f.disc(1.5, 1.0, 0.2, (140, 90, 40, 255))
    f.disc(1.5, 1.0, 0.14, (180, 130, 60, 255))
    f.poly([(1.36, 1.2), (1.64, 1.2), (1.5, 1.1)], (0, 104, 71, 255))


def f_colombia(f):
    f.rect(0, 0, 3, 1.0, (252, 209, 22, 255))
    f.rect(0, 1.0, 3, 1.5, (0, 56, 147, 255))
    f.rect(0, 1.5, 3, 2, (206, 17, 38, 255))


def f_switzerland(f):
    f.rect(0, 0, 3, 2, (255, 0, 0, 255))
    f.rect(1.36, 0.45, 1.64, 1.55, WHITE)
    f.rect(1.09, 0.86, 1.91, 1.14, WHITE)


def f_sweden(f):
    f.nordic((0, 106, 167, 255), (254, 204, 0, 255))


def f_usa(f):
    for i in range(13):
        col = (178, 34, 52, 255) if i % 2 == 0 else WHITE
        f.rect(0, 2 * i / 13, 3, 2 * (i + 1) / 13, col)
    f.rect(0, 0, 1.25, 14 / 13, (60, 59, 110, 255))
    for j in range(5):
        for i in range(6 if j % 2 == 0 else 5):
            u = 0.11 + i * 0.205 + (0.1 if j % 2 else 0)
            v = 0.12 + j * 0.2
            f.star(u, v, 0.055, WHITE)


def f_japan(f):
    f.rect(0, 0, 3, 2, WHITE)
    f.disc(1.5, 1.0, 0.4, (188, 0, 45, 255))


def f_poland(f):
    f.hstripes(WHITE, (220, 20, 60, 255))


def f_senegal(f):
    f.vstripes((0, 133, 63, 255), (253, 239, 66, 255), (227, 27, 35, 255))
    f.star(1.5, 1.0, 0.3, (0, 133, 63, 255))


def f_nigeria(f):
    f.vstripes((0, 135, 81, 255), WHITE, (0, 135, 81, 255))


def f_chile(f):
    f.rect(0, 0, 3, 1, WHITE)
    f.rect(0, 1, 3, 2, (213, 43, 30, 255))
    f.rect(0, 0, 1, 1, (0, 57, 166, 255))
    f.star(0.5, 0.5, 0.24, WHITE)


def f_czech(f):
    f.rect(0, 0, 3, 1, WHITE)
    f.rect(0, 1, 3, 2, (215, 20, 26, 255))
    f.poly([(0, 0), (1.5, 1), (0, 2)], (17, 69, 126, 255))


def f_morocco(f):
    f.rect(0, 0, 3, 2, (193, 39, 45, 255))
    pts = D.star_pts(1.5 * f.kx, 1.0 * f.ky, 0.42 * f.kx, 0.16 * f.kx)
    order = [pts[i] for i in (0, 4, 8, 2, 6, 0)]
    f.c.line(order, (0, 98, 51, 255), 0.07 * f.kx)


def f_austria(f):
    f.hstripes((237, 41, 57, 255), WHITE, (237, 41, 57, 255))


def f_ireland(f):
    f.vstripes((22, 155, 98, 255), WHITE, (255, 136, 62, 255))


def f_scotland(f):
    f.rect(0, 0, 3, 2, (0, 94, 184, 255))
    f.saltire(0.3, WHITE)


def f_ghana(f):
    f.hstripes((206, 17, 38, 255), (252, 209, 22, 255), (0, 107, 63, 255))
    f.star(1.5, 1.0, 0.3, BLACK)


def f_cameroon(f):
    f.vstripes((0, 122, 94, 255), (206, 17, 38, 255), (252, 209, 22, 255))
    f.star(1.5, 1.0, 0.22, (252, 209, 22, 255))


def f_greece(f):
    blue = (13, 94, 175, 255)
    for i in range(9):
        f.rect(0, 2 * i / 9, 3, 2 * (i + 1) / 9, blue if i % 2 == 0 else WHITE)
    f.rect(0, 0, 10 / 9, 10 / 9, blue)
    f.rect(0, 4 / 9, 10 / 9, 6 / 9, WHITE)
    f.rect(4 / 9 * 1.0, 0, 6 / 9, 10 / 9, WHITE)


def f_iceland(f):
    f.nordic((2, 82, 156, 255), WHITE, (220, 30, 53, 255))


# name, short name, flag file, drawer, goal-meter size, attack cards per level (min, max)
TEAMS = [
    ("Argentina", "ARG", "argentina", f_argentina, 2100, (2, 3)),
    ("Austria", "AUT", "austria", f_austria, 760, (0, 2)),
    ("Belgium", "BEL", "belgium", f_belgium, 1650, (1, 3)),
    ("Brazil", "BRA", "brazil", f_brazil, 2200, (2, 3)),
    ("Cameroon", "CMR", "cameroon", f_cameroon, 600, (0, 1)),
    ("Chile", "CHI", "chile", f_chile, 900, (1, 2)),
    ("Colombia", "COL", "colombia", f_colombia, 1300, (1, 3)),
    ("Croatia", "CRO", "croatia", f_croatia, 1500, (1, 3)),
    ("Czechia", "CZE", "czech-republic", f_czech, 850, (0, 2)),
    ("Denmark", "DEN", "denmark", f_denmark, 1400, (1, 3)),
    ("England", "ENG", "england", f_england, 1850, (2, 3)),
    ("France", "FRA", "france", f_france, 2050, (2, 3)),
    ("Germany", "GER", "germany", f_germany, 2150, (2, 3)),
    ("Ghana", "GHA", "ghana", f_ghana, 640, (0, 1)),
    ("Greece", "GRE", "greece", f_greece, 550, (0, 1)),
    ("Iceland", "ISL", "iceland", f_iceland, 500, (0, 1)),
    ("Ireland", "IRL", "ireland", f_ireland, 720, (0, 2)),
    ("Italy", "ITA", "italy", f_italy, 1900, (2, 3)),
    ("Japan", "JPN", "japan", f_japan, 1100, (1, 2)),
    ("Mexico", "MEX", "mexico", f_mexico, 1350, (1, 3)),
    ("Morocco", "MAR", "morocco", f_morocco, 800, (0, 2)),
    ("Netherlands", "NED", "netherlands", f_netherlands, 1800, (2, 3)),
    ("Nigeria", "NGA", "nigeria", f_nigeria, 950, (1, 2)),
    ("Poland", "POL", "poland", f_poland, 1050, (1, 2)),
    ("Portugal", "POR", "portugal", f_portugal, 1750, (1, 3)),
    ("Scotland", "SCO", "scotland", f_scotland, 680, (0, 1)),
    ("Senegal", "SEN", "senegal", f_senegal, 1000, (1, 2)),
    ("Spain", "ESP", "spain", f_spain, 1950, (2, 3)),
    ("Sweden", "SWE", "sweden", f_sweden, 1200, (1, 2)),
    ("Switzerland", "SUI", "switzerland", f_switzerland, 1250, (1, 2)),
    ("United States", "USA", "united-states", f_usa, 1150, (1, 2)),
    ("Uruguay", "URU", "uruguay", f_uruguay, 1600, (1, 3)),
]

# Simulated matches between computer teams: each chance is won by the higher of
# goalScore + a random part below MAX_GOAL_SCORE, whose floor rises by MIN_GOAL_SCORE per
# minimum attack card, so upsets stay possible but strong teams win most chances.
MAX_GOAL_SCORE = 2500
MIN_GOAL_SCORE = 250


def render(drawer, size, frame=True):
    w, h = size
    f = Flag(w, h)
    drawer(f)
    c = f.c
    if frame:
        # a soft sheen and a thin dark edge so light flags stand out on light panels
        sheen = c.layer()
        sheen.poly([(0, 0), (w, 0), (w, h * 0.42), (0, h * 0.55)], (255, 255, 255, 22))
        c.paste(sheen)
        c.rect(0, 0, w, 1 if w < 50 else 1.5, (255, 255, 255, 60))
        c.rrect(0, 0, w, h, 0.5, outline=(0, 0, 0, 130), width=1.0)
    return c.result()
