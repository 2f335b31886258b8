"""The national-team choice: the panel (the whole screen, a veil around the panel, so the menu
behind dims with it), the frame around the picked flag and the buttons. The game lays the flags
out in cells of 55 x 40 centred at (380 + 55 c, 280 + 40 r), writes the title centred on x 512 at
y 190 and the team's name centred on x 400 at y 557, both in black."""
import math

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

import draw as D
from draw import SS, Canvas
from looks import GOLD, GOLD_DARK, GOLD_LIGHT, GREEN, GREEN_DARK, GREEN_DEEP, PAPER, WHITE

PANEL = (272, 132, 752, 636)
GRID = (340, 246, 696, 512)  # the cells with a margin
NAME_PLATE = (282 + 18, 546, 500, 594)
EXIT_AT = (666, 570)
NEXT_AT = (578, 570)


def _rrect_layer(size, box, r, fill):
    layer = Image.new("RGBA", size, (0, 0, 0, 0))
    ImageDraw.Draw(layer).rounded_rectangle(box, radius=r, fill=fill)
    return layer


def panel():
    w, h = 1024, 768
    # The veil: darker toward the edges.
    yy, xx = np.mgrid[0:h, 0:w].astype(np.float32)
    d = np.sqrt(((xx - 512) / 512) ** 2 + ((yy - 384) / 384) ** 2)
    veil = np.zeros((h, w, 4), np.uint8)
    veil[..., :3] = (3, 20, 9)
    veil[..., 3] = np.clip(110 + 70 * d * d, 0, 200).astype(np.uint8)
    im = Image.fromarray(veil, "RGBA")
    x0, y0, x1, y1 = PANEL
    sh = _rrect_layer((w, h), (x0 + 6, y0 + 12, x1 + 6, y1 + 14), 26, (0, 0, 0, 170)).filter(ImageFilter.GaussianBlur(14))
    im = Image.alpha_composite(im, sh)
    c = Canvas(w, h)
    # A white rim, a gold line and the paper.
    c.rrect(x0, y0, x1, y1, 24, fill=WHITE + (255,))
    c.rrect(x0 + 4, y0 + 4, x1 - 4, y1 - 4, 20, fill=GOLD + (255,))
    paper = D.vgradient(w, h, PAPER + (255,), (236, 230, 210, 255))
    m = D.rrect_mask(w, h, 0)
    m = Image.new("L", c.im.size, 0)
    ImageDraw.Draw(m).rounded_rectangle([(x0 + 7) * SS, (y0 + 7) * SS, (x1 - 7) * SS, (y1 - 7) * SS], radius=17 * SS,
                                        fill=255)
    paper.putalpha(m)
    c.im = Image.alpha_composite(c.im, paper)
    # The header: a green band with a gold rule, the title sits on the paper under it.
    band = c.layer()
    band.rrect(x0 + 7, y0 + 7, x1 - 7, y0 + 44, 17, fill=GREEN_DARK + (255,))
    band.rect(x0 + 7, y0 + 26, x1 - 7, y0 + 44, GREEN_DARK + (255,))
    band.rect(x0 + 7, y0 + 44, x1 - 7, y0 + 47, GOLD + (255,))
    for i in range(5):
        D.star(band, 512 + (i - 2) * 26, y0 + 26, 7 if i != 2 else 9, GOLD + (255,))
    c.paste(band)
    c.line([(392, 226), (632, 226)], GOLD_DARK + (200,), 1.5)
    # The pitch the flags lie on.
    gx0, gy0, gx1, gy1 = GRID
    pitch = Canvas(w, h)
    pitch.rrect(gx0 - 3, gy0 - 3, gx1 + 3, gy1 + 3, 14, fill=GOLD_DARK + (255,))
    grass = D.vgradient(w, h, (26, 112, 56, 255), (10, 70, 34, 255))
    gm = Image.new("L", c.im.size, 0)
    ImageDraw.Draw(gm).rounded_rectangle([gx0 * SS, gy0 * SS, gx1 * SS, gy1 * SS], radius=11 * SS, fill=255)
    grass.putalpha(gm)
    pitch.im = Image.alpha_composite(pitch.im, grass)
    lines = pitch.layer()
    for i in range(7):
        if i % 2 == 0:
            lines.rect(gx0 + (gx1 - gx0) * i / 7, gy0, gx0 + (gx1 - gx0) * (i + 1) / 7, gy1, (255, 255, 255, 10))
    mid = (gx0 + gx1) / 2
    lines.line([(mid, gy0 + 4), (mid, gy1 - 4)], (255, 255, 255, 40), 1.5)
    lines.circle(mid, (gy0 + gy1) / 2, 46, None, (255, 255, 255, 40), 1.5)
    lines.rrect(gx0 + 8, gy0 + 8, gx1 - 8, gy1 - 8, 6, outline=(255, 255, 255, 40), width=1.5)
    lm = gm
    lines.im.putalpha(Image.fromarray(np.minimum(np.asarray(lines.im.getchannel("A")), np.asarray(lm)), "L"))
    pitch.paste(lines)
    c.paste(pitch)
    # The plate the team's name is written on.
    nx0, ny0, nx1, ny1 = NAME_PLATE
    c.rrect(nx0, ny0, nx1, ny1, 12, fill=GOLD + (255,))
    c.rrect(nx0 + 2, ny0 + 2, nx1 - 2, ny1 - 2, 10, fill=WHITE + (255,))
    im = Image.alpha_composite(im, c.result())
    return im


def frame():
    """Gold around the picked flag (a flag is 36 x 24)."""
    w, h = 52, 40
    c = Canvas(w, h)
    glow = c.layer()
    glow.rrect(0, 0, w, h, 9, fill=(255, 226, 120, 90))
    glow.im = glow.im.filter(ImageFilter.GaussianBlur(2 * SS))
    c.paste(glow)
    c.rrect(4, 4, w - 4, h - 4, 6, fill=GOLD_DARK + (255,))
    c.rrect(5, 5, w - 5, h - 5, 5, fill=GOLD_LIGHT + (255,))
    c.rrect(7, 7, w - 7, h - 7, 3, fill=GOLD + (255,))
    c.rrect(8, 8, w - 8, h - 8, 2, fill=(0, 0, 0, 0))
    hole = c.layer()
    hole.rrect(8, 8, w - 8, h - 8, 2, fill=(255, 255, 255, 255))
    a = np.asarray(c.im.getchannel("A")).astype(np.int32) - np.asarray(hole.im.getchannel("A")).astype(np.int32)
    c.im.putalpha(Image.fromarray(np.clip(a, 0, 255).astype(np.uint8), "L"))
    return c.result()


def icon_next(c, cx, cy, s, fg):
    k = s / 44
    c.line([(cx - 5 * k, cy - 10 * k), (cx + 6 * k, cy), (cx - 5 * k, cy + 10 * k)], fg, 5 * k)
