"""Pictures of the card-game screen: panels, pass gauge, score panel, deck holders, the dark mask,
the kick animation, the buttons and the restore marks under the deck.

Usage: python3 maingame.py CONTENT_DIR

Every picture is drawn from vector shapes (tools/art/draw.py) with no randomness, so each run
writes the same bytes. Screen positions below are those at which the game draws each picture."""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "art"))

from PIL import Image, ImageDraw, ImageFilter  # noqa: E402

import cards as C  # noqa: E402
import draw as D  # noqa: E402
from draw import SS, Canvas  # noqa: E402

NAVY = (14, 36, 70, 255)
NAVY_DARK = (8, 22, 46, 255)
NAVY_LIGHT = (34, 72, 124, 255)
TURF = (66, 160, 70, 255)
TURF_LIGHT = (150, 214, 110, 255)
WHITE = (255, 255, 255, 255)
YELLOW = (255, 206, 40, 255)
RED = (222, 44, 44, 255)
LED_BACK = (6, 18, 12, 255)
SHADOW = (0, 0, 0, 90)

# Where the game draws the bottom panel and what it draws over it (screen coordinates).
PANEL_H = 130
PANEL_Y = 768 - PANEL_H
GAUGE_X, GAUGE_Y, GAUGE_W, GAUGE_H = 528, 744, 161, 83   # the ball's arc
MAX_PASS = 2.0


def save(im, root, rel):
    path = os.path.join(root, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    im.save(path, "PNG", optimize=True)


def gauge_point(q, dy=0.0):
    """The ball's place on the arc at q = pass / maximum, in panel coordinates."""
    th = math.radians(15 + 147 * q + 180)
    return GAUGE_X + math.cos(th) * GAUGE_W, GAUGE_Y + math.sin(th) * GAUGE_H - PANEL_Y + dy


def rotated_layer(c, draw_fn, angle, cx, cy):
    """Draws into a fresh layer and composites it turned clockwise on screen by `angle`."""
    layer = c.layer()
    draw_fn(layer)
    c.rotated_paste(layer, -angle, cx, cy)


def badge(c, x0, y0, x1, y1, angle):
    """A white counter badge for black figures drawn over it by the game."""
    def fn(l):
        l.rrect(x0 + 1, y0 + 2, x1 + 1, y1 + 2, 7, fill=SHADOW)
        l.rrect(x0, y0, x1, y1, 7, fill=(250, 250, 245, 255), outline=NAVY_LIGHT, width=1.5)
    rotated_layer(c, fn, angle, (x0 + x1) / 2, (y0 + y1) / 2)


def tab(c, x0, y0, x1, angle):
    """A white counter tab standing on the bottom edge, for black figures drawn over it by the
    game: rounded at the top, its sides running on past the edge (also when it is turned), so
    none of it looks cut off."""
    foot = PANEL_H + 12 + abs(angle) * 2
    def fn(l):
        l.rrect(x0 + 1, y0 + 2, x1 + 1, foot + 2, 7, fill=SHADOW)
        l.rrect(x0, y0, x1, foot, 7, fill=(250, 250, 245, 255), outline=NAVY_LIGHT, width=1.5)
    rotated_layer(c, fn, angle, (x0 + x1) / 2, (y0 + PANEL_H) / 2)


def bottom_panel():
    w, h = 1024, PANEL_H
    c = Canvas(w, h)
    band_top = 52
    # The board along the bottom edge, with a bright rim.
    band = Canvas(w, h)
    band.im.paste(D.vgradient(w, h - band_top, NAVY_LIGHT, NAVY_DARK), (0, band_top * SS))
    c.paste(band)
    c.rect(0, band_top, w, band_top + 3, WHITE)
    c.rect(0, band_top + 3, w, band_top + 5, YELLOW)
    # The bench of collected cards in the right corner follows their fan.
    bench = c.layer()
    bench.ellipse(1410, 910 - PANEL_Y, 800 + 34, 200 + 34, fill=(0, 0, 0, 70))
    bench.ellipse(1410, 910 - PANEL_Y, 800 - 36, 200 - 36, fill=(0, 0, 0, 0))
    m = Image.new("L", bench.im.size, 0)
    ImageDraw.Draw(m).rectangle([0, (band_top + 6) * SS, w * SS, h * SS], fill=255)
    c.paste(bench, m)
    # The pitch dome of the pass gauge.
    dome_cx, dome_rx, dome_ry = GAUGE_X, 212, 126
    c.ellipse(dome_cx, h + 2, dome_rx + 6, dome_ry + 6, fill=WHITE)
    dome = Canvas(w, h)
    dome.im.paste(D.vgradient(w, h, TURF_LIGHT, TURF), (0, 0))
    stripes = dome.layer()
    for i in range(-8, 9):
        x = dome_cx + i * 26
        if i % 2 == 0:
            stripes.rect(x - 13, 0, x + 13, h, (255, 255, 255, 26))
    dome.paste(stripes)
    dm = Image.new("L", dome.im.size, 0)
    ImageDraw.Draw(dm).ellipse([(dome_cx - dome_rx) * SS, (h + 2 - dome_ry) * SS,
                                (dome_cx + dome_rx) * SS, (h + 2 + dome_ry) * SS], fill=255)
    c.paste(dome, dm)
    # The track of the ball, its marks and the two places where a pair comes to rest.
    track = [gauge_point(i / 60.0) for i in range(61)]
    c.line([(x, y + 1.5) for x, y in track], (20, 80, 30, 120), 7)
    c.line(track, (255, 255, 255, 200), 3)
    for v in (0.0, 0.5, 1.0, 1.5, 2.0):
        x, y = gauge_point(v / MAX_PASS)
        c.circle(x, y, 5.5, YELLOW if v else WHITE, NAVY, 1.5)
    for px in (485, 565):
        c.rrect(px - 40, 755 - PANEL_Y - 52, px + 40, h + 10, 7, outline=(255, 255, 255, 110), width=2)
    c.line([(GAUGE_X, 84), (GAUGE_X, h)], (255, 255, 255, 60), 2)
    # Counter badges beside the buttons: reshuffles and retries; the undos (figures at (170, 747))
    # and the open pairs (at (230, 750), turned by 9 degrees) stand too low for a whole badge,
    # so theirs are tabs on the bottom edge, wide enough for two figures.
    badge(c, 17, 70, 55, 96, -10)
    badge(c, 27, 100, 65, 126, -10)
    tab(c, 164, 746 - PANEL_Y, 195, 0)
    tab(c, 224, 746 - PANEL_Y, 257, 9)
    # Two little cards beside the open-pairs count.
    def pair_icon(l):
        for k, dx in enumerate((0, 7)):
            l.rrect(266 + dx, 104 - k * 2, 280 + dx, 124 - k * 2, 2.5, fill=WHITE, outline=NAVY, width=1.2)
        l.circle(280, 113, 2.2, RED)
    rotated_layer(c, pair_icon, 9, 276, 114)
    return c.result()


def led_window(l, cx, cy, ww, wh):
    l.rrect(cx - ww / 2 - 2, cy - wh / 2 - 2, cx + ww / 2 + 2, cy + wh / 2 + 2, 6, fill=(90, 110, 130, 255))
    l.rrect(cx - ww / 2, cy - wh / 2, cx + ww / 2, cy + wh / 2, 5, fill=LED_BACK)
    dots = l.layer()
    for yy in range(int(cy - wh / 2) + 3, int(cy + wh / 2) - 1, 3):
        for xx in range(int(cx - ww / 2) + 3, int(cx + ww / 2) - 1, 3):
            dots.circle(xx, yy, 0.6, (40, 90, 50, 120))
    l.paste(dots)


def slab(l, cx, cy, sw, sh):
    l.rrect(cx - sw / 2 + 2, cy - sh / 2 + 4, cx + sw / 2 + 2, cy + sh / 2 + 4, 14, fill=SHADOW)
    l.rrect(cx - sw / 2, cy - sh / 2, cx + sw / 2, cy + sh / 2, 14, fill=NAVY, outline=WHITE, width=2.5)
    l.rrect(cx - sw / 2 + 5, cy - sh / 2 + 5, cx + sw / 2 - 5, cy + sh / 2 - 5, 10,
            outline=(255, 206, 40, 160), width=1.2)


def top_panel():
    """Top right: playable cards left and the goal meter, on two tilted LED windows."""
    w, h = 224, 108
    c = Canvas(w, h)
    rotated_layer(c, lambda l: slab(l, 114, 36, 236, 116), 8, 114, 36)
    rotated_layer(c, lambda l: led_window(l, 60, 55, 58, 24), 7, 60, 55)
    rotated_layer(c, lambda l: led_window(l, 125, 65, 76, 26), 9, 125, 65)
    D.football(c, 188, 76, 11)
    return c.result()


def clock_panel():
    """Top left: the match clock on a window tilted the other way."""
    w, h = 190, 96
    c = Canvas(w, h)
    rotated_layer(c, lambda l: slab(l, 80, 34, 150, 98), -9, 80, 34)
    rotated_layer(c, lambda l: led_window(l, 69, 59, 70, 26), -9, 69, 59)
    # A stopwatch beside the window.
    def watch(l):
        l.circle(130, 48, 12, WHITE, NAVY_DARK, 2)
        l.rect(127, 31, 133, 36, WHITE)
        C._arc(l, 130, 48, 7.5, -90, 120, RED, 2.2)
        l.line([(130, 48), (130, 40)], NAVY_DARK, 1.6)
    rotated_layer(c, watch, -9, 130, 48)
    return c.result()


def score_panel():
    """The match score that slides down at the top centre; the game writes "ABC 1:0 XYZ" on it."""
    w, h = 320, 100
    c = Canvas(w, h)
    c.rrect(12, 10, w - 8, h - 4, 16, fill=SHADOW)
    c.rrect(8, 6, w - 12, h - 8, 16, fill=NAVY, outline=WHITE, width=2.5)
    c.rrect(34, 26, w - 38, 60, 9, fill=NAVY_DARK, outline=(255, 255, 255, 90), width=1.2)
    c.rect(60, h - 26, w - 64, h - 22, YELLOW)
    c.rect(60, h - 22, w - 64, h - 19, RED)
    for x in (22, w - 26):
        D.star(c, x, 43, 7, YELLOW)
    D.football(c, w / 2 - 2, h - 14, 7)
    return c.result()


def ball():
    c = Canvas(40, 40)
    c.circle(21, 22, 18, (0, 0, 0, 70))
    D.football(c, 20, 20, 18)
    return c.result()


def footballer(c, ox, phase):
    """One cell of the kick: a player facing right whose right leg swings back and through.
    phase 0 stands; 1-4 draw the leg back; 5-8 kick through; 9 follows through."""
    hx, hy = ox + 25, 54          # hip
    back = [0, 25, 45, 62, 70, 40, 0, -40, -75, -85][phase]   # thigh angle, degrees behind vertical
    knee_bend = [5, 30, 55, 80, 90, 60, 25, 5, 0, 10][phase]
    lean = [0, -3, -6, -8, -9, -4, 2, 6, 8, 6][phase]
    sx, sy = hx + 3 + lean * 0.4, 29                      # shoulders
    shirt, shorts, sock, skin = (250, 250, 250, 255), NAVY, RED, (232, 186, 146, 255)
    dark = (30, 30, 40, 255)

    def leg(angle_back, bend):
        # Angles from straight down; positive swings the leg behind the player (to the left).
        a = math.radians(90 + angle_back)
        kx, ky = hx + math.cos(a) * 17, hy + math.sin(a) * 17
        b = math.radians(90 + angle_back + bend)
        fx, fy = kx + math.cos(b) * 18, ky + math.sin(b) * 18
        c.line([(hx, hy), (kx, ky)], skin, 6.5)
        c.line([(kx, ky), (fx, fy)], sock, 5.5)
        c.line([(fx, fy), (fx + 7, fy + 1)], dark, 4)        # boot
    # Standing leg, its boot at the handle point (23, 88).
    c.line([(hx, hy), (ox + 23, 72)], skin, 6.5)
    c.line([(ox + 23, 72), (ox + 23, 85)], sock, 5.5)
    c.line([(ox + 21, 87), (ox + 30, 87)], dark, 4)
    leg(back, knee_bend)
    # Body, arms, head.
    c.poly([(sx - 8, sy - 2), (sx + 8, sy - 2), (hx + 8, hy - 2), (hx - 8, hy - 2)], shirt,
           (200, 200, 210, 255), 1)
    c.rrect(hx - 9, hy - 6, hx + 9, hy + 4, 3, fill=shorts)
    arm = math.radians(40 + back * 0.5)
    c.line([(sx - 6, sy + 1), (sx - 6 - math.sin(arm) * 14, sy + 1 + math.cos(arm) * 14)], skin, 4)
    c.line([(sx + 6, sy + 1), (sx + 6 + math.sin(arm) * 13, sy + 1 + math.cos(arm) * 13)], skin, 4)
    c.circle(sx + 1, sy - 11, 8, skin, dark, 1)
    c.ellipse(sx, sy - 16, 8, 4, (70, 45, 30, 255))
    c.rect(sx - 8, sy + 2, sx + 8, sy + 5, RED)


def kick_strip():
    cw, ch, n = 62, 93, 10
    out = Image.new("RGBA", (cw * n, ch), (0, 0, 0, 0))
    for i in range(n):
        c = Canvas(cw, ch)
        c.ellipse(26, 88, 16, 3.5, (0, 0, 0, 70))
        footballer(c, 0, i)
        out.paste(c.result(), (i * cw, 0))
    return out


def deck_holder(green):
    """The board the deck and its two spots lie on; drawn with its handle (140, 57) on the deck."""
    w, h = 374, 116
    c = Canvas(w, h)
    fill = (24, 96, 48, 190) if green else (10, 28, 56, 170)
    c.rrect(3, 5, w - 1, h - 1, 16, fill=SHADOW)
    c.rrect(1, 1, w - 3, h - 3, 16, fill=fill, outline=(255, 255, 255, 200), width=2.2)
    c.rrect(6, 6, 178, h - 8, 12, outline=(255, 206, 40, 150), width=1.5)
    c.line([(186, 14), (186, h - 16)], (255, 255, 255, 80), 1.5)
    return c.result()


def spot(kind):
    """One place beside the deck where a drawn card lands; drawn centred."""
    w, h = 86, 110
    c = Canvas(w, h)
    col = (255, 255, 255, 150) if kind == 1 else (150, 240, 140, 170)
    c.rrect(4, 4, w - 4, h - 4, 8, fill=(0, 0, 0, 60))
    n = 18
    pts = []
    for i in range(n):  # a dashed rim
        t0, t1 = i / n, (i + 0.55) / n
        pts.append((t0, t1))
    per = 2 * (w - 8) + 2 * (h - 8)

    def at(t):
        d = t * per
        if d < w - 8:
            return 4 + d, 4
        d -= w - 8
        if d < h - 8:
            return w - 4, 4 + d
        d -= h - 8
        if d < w - 8:
            return w - 4 - d, h - 4
        d -= w - 8
        return 4, h - 4 - d
    for t0, t1 in pts:
        seg = [at(t0 + (t1 - t0) * k / 6) for k in range(7)]
        c.line(seg, col, 2)
    return c.result()


def dark_mask():
    """Laid over the background in black: stronger towards the edges, so the cards stand out."""
    w, h = 1024, 768
    small = Image.new("L", (w // 4, h // 4), 0)
    px = small.load()
    for y in range(h // 4):
        for x in range(w // 4):
            dx = (x - w / 8) / (w / 8)
            dy = (y - h / 8) / (h / 8)
            d = min(1.0, math.sqrt(dx * dx * 0.8 + dy * dy) / 1.3)
            px[x, y] = int(255 * (0.45 + 0.55 * d ** 1.6))
    alpha = small.resize((w, h), Image.BICUBIC).filter(ImageFilter.GaussianBlur(2))
    im = Image.new("RGBA", (w, h), (255, 255, 255, 255))
    im.putalpha(alpha)
    return im


def drive_picture():
    """The pass gauge's arc on its own (loaded with the screen, not drawn)."""
    c = Canvas(330, 100)
    pts = [(165 + math.cos(math.radians(15 + 147 * i / 40 + 180)) * GAUGE_W,
            92 + math.sin(math.radians(15 + 147 * i / 40 + 180)) * GAUGE_H) for i in range(41)]
    c.line(pts, WHITE, 3)
    return c.result()


def corner_flag():
    c = Canvas(54, 46)
    c.line([(27, 44), (27, 4)], WHITE, 2.5)
    c.poly([(27, 4), (50, 11), (27, 19)], RED)
    c.ellipse(27, 44, 8, 2, (0, 0, 0, 90))
    return c.result()


# Buttons: four frames side by side (normal, over, pressed, inactive).
def button_strip(fw, fh, icon, round_shape=False):
    out = Image.new("RGBA", (fw * 4, fh), (0, 0, 0, 0))
    looks = [
        (NAVY_LIGHT, WHITE, WHITE, 0),
        ((44, 120, 200, 255), YELLOW, WHITE, 0),
        ((20, 70, 130, 255), YELLOW, (230, 230, 230, 255), 1),
        ((70, 80, 92, 255), (150, 155, 160, 255), (150, 155, 160, 255), 0),
    ]
    for i, (fill, rim, fg, push) in enumerate(looks):
        c = Canvas(fw, fh)
        r = fh / 2 - 2 if round_shape else 9
        c.rrect(3, 4, fw - 1, fh - 1, r, fill=SHADOW)
        c.rrect(2 + push, 2 + push, fw - 3 + push, fh - 3 + push, r, fill=fill, outline=rim, width=2.2)
        c.rrect(5 + push, 4 + push, fw - 6 + push, fh / 2 + push, r - 3 if r > 4 else r,
                fill=(255, 255, 255, 30))
        icon(c, fw / 2 + push, fh / 2 + push, fg)
        out.paste(c.result(), (i * fw, 0))
    return out


def icon_menu(c, cx, cy, fg):
    for dy in (-7, 0, 7):
        c.line([(cx - 10, cy + dy), (cx + 10, cy + dy)], fg, 3)


def icon_shuffle(c, cx, cy, fg):
    c.line([(cx - 14, cy - 6), (cx - 5, cy - 6), (cx + 5, cy + 6), (cx + 11, cy + 6)], fg, 2.6)
    c.line([(cx - 14, cy + 6), (cx - 5, cy + 6), (cx + 5, cy - 6), (cx + 11, cy - 6)], fg, 2.6)
    C._arrow_head(c, cx + 15, cy - 6, 0, 5, fg)
    C._arrow_head(c, cx + 15, cy + 6, 0, 5, fg)


def icon_retry(c, cx, cy, fg):
    C._arc(c, cx, cy, 9, -40, 250, fg, 2.8)
    ex, ey = cx + 9 * math.cos(math.radians(-40)), cy + 9 * math.sin(math.radians(-40))
    C._arrow_head(c, ex + 1.5, ey + 2.5, 50, 5.5, fg)


def icon_back(c, cx, cy, fg):
    C._arc(c, cx + 3, cy + 2, 9, -90, 90, fg, 3)
    c.line([(cx + 3, cy - 7), (cx - 8, cy - 7)], fg, 3)
    c.line([(cx + 3, cy + 11), (cx - 6, cy + 11)], fg, 3)
    C._arrow_head(c, cx - 12, cy - 7, 180, 6, fg)


def restore_mark(available):
    """Under the deck: the restore is ready (green arrow) or used up (grey, struck through)."""
    w, h = C.W, C.H
    c = Canvas(w, h)
    fill = (20, 120, 60, 255) if available else (70, 74, 80, 255)
    c.rrect(1, 1, w - 1, h - 1, C.RADIUS, fill=fill, outline=WHITE, width=2.5)
    c.rrect(6, 6, w - 6, h - 6, C.RADIUS - 3, outline=(255, 255, 255, 110), width=1.2)
    cx, cy = w / 2, h / 2
    C._arc(c, cx, cy, 17, -40, 250, WHITE, 5)
    ex, ey = cx + 17 * math.cos(math.radians(-40)), cy + 17 * math.sin(math.radians(-40))
    C._arrow_head(c, ex + 2, ey + 4, 50, 9, WHITE)
    if not available:
        c.line([(12, h - 16), (w - 12, 16)], RED, 6)
    return c.result()


def main():
    root = sys.argv[1]
    g = "gfx/gui/mainGame/"
    save(bottom_panel(), root, g + "panel.png")
    save(top_panel(), root, g + "panel_gorny.png")
    save(clock_panel(), root, g + "panel_czasu.png")
    save(score_panel(), root, g + "panel_Wynikow.png")
    save(ball(), root, g + "pilka.png")
    save(kick_strip(), root, g + "kick-anim.png")
    save(deck_holder(False), root, g + "deck-holder.png")
    save(deck_holder(True), root, g + "deck-holder-green.png")
    save(spot(1), root, g + "deck-1.png")
    save(spot(2), root, g + "deck-2.png")
    save(dark_mask(), root, g + "maska.png")
    save(drive_picture(), root, g + "driveGFX.png")
    save(corner_flag(), root, g + "flag.png")
    save(button_strip(56, 40, icon_menu), root, g + "btn-menu.png")
    save(button_strip(64, 34, icon_shuffle), root, g + "btn-shuffle.png")
    save(button_strip(64, 34, icon_retry), root, g + "btn-retry.png")
    save(button_strip(60, 48, icon_back), root, g + "btn-back.png")
    save(restore_mark(True), root, "gfx/cards/restore_card.png")
    save(restore_mark(False), root, "gfx/cards/restore_end.png")


if __name__ == "__main__":
    main()
