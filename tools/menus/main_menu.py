"""The main menu's pictures: the logo, the hand of cards with the cup, the menu stripe and its
labels, the two floodlight beams, the camera flash and the small buttons."""
import math

import numpy as np
from PIL import Image, ImageChops, ImageDraw, ImageFilter

import cards as CARDS
import draw as D
from draw import SS, Canvas
from looks import (BLACK_ITALIC, CONDENSED, GOLD, GOLD_DARK, GOLD_LIGHT, GREEN, GREEN_DARK, GREEN_DEEP,
                   WHITE, coloured, font, glow, over, shadow)

# ---------------------------------------------------------------------------------------------
# The logo: the game's name in heavy italic capitals, white on a gold rim and a dark edge, over a
# green ribbon with the tagline. Handled by its top centre; it rests with its top at about y 6.

NAME = "PITCHDEAL"
TAGLINE = "THE WORLD CUP OF CARDS"


def _text_mask(size, text, fnt, xy, stroke=0):
    m = Image.new("L", size, 0)
    ImageDraw.Draw(m).text(xy, text, font=fnt, fill=255, anchor="ms", stroke_width=stroke, stroke_fill=255)
    return m


def logo():
    k = 2  # drawn twice as large, then halved, for smooth edges
    title = font(BLACK_ITALIC, 112 * k)
    w, h = 640 * k, 196 * k
    base_x, base_y = w // 2, 116 * k
    face = _text_mask((w, h), NAME, title, (base_x, base_y))
    rim = _text_mask((w, h), NAME, title, (base_x, base_y), stroke=5 * k)
    edge = _text_mask((w, h), NAME, title, (base_x, base_y), stroke=10 * k)
    # A solid dark body below the letters gives them depth.
    depth = Image.new("L", (w, h), 0)
    for i in range(1, 7 * k):
        depth = ImageChops.lighter(depth, ImageChops.offset(edge, i // 3, i))
    # The face: white at the top going to a pale green at the foot, with a bright band.
    grad = np.zeros((h, w, 4), np.uint8)
    top, bottom = np.array(WHITE, np.float32), np.array((206, 232, 214), np.float32)
    t = np.clip((np.arange(h, dtype=np.float32) - 30 * k) / (base_y - 30 * k), 0, 1)[:, None]
    grad[..., :3] = (top * (1 - t) + bottom * t)[:, None, :].astype(np.uint8)
    grad[..., 3] = 255
    face_im = Image.fromarray(grad, "RGBA")
    face_im.putalpha(face)
    rim_grad = np.zeros((h, w, 4), np.uint8)
    g0, g1 = np.array(GOLD_LIGHT, np.float32), np.array(GOLD_DARK, np.float32)
    rim_grad[..., :3] = (g0 * (1 - t) + g1 * t)[:, None, :].astype(np.uint8)
    rim_im = Image.fromarray(rim_grad, "RGBA")
    rim_im.putalpha(rim)
    layers = [Image.new("RGBA", (w, h), (0, 0, 0, 0)),
              glow(edge, 12 * k, GOLD, 0.5),
              shadow(edge, 4 * k, 12 * k, 8 * k, 0.7),
              coloured(depth, GREEN_DEEP),
              coloured(edge, GREEN_DARK),
              rim_im,
              face_im]
    im = over(*layers)
    # The tagline on a ribbon under the name.
    tag = font(CONDENSED, 27 * k)
    tw = tag.getlength(TAGLINE)
    rw, rh = tw + 56 * k, 38 * k
    rx0, ry0 = base_x - rw / 2, base_y + 14 * k
    ribbon = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(ribbon)
    slant = 14 * k
    pts = [(rx0 + slant, ry0), (rx0 + rw + slant, ry0), (rx0 + rw - slant, ry0 + rh), (rx0 - slant, ry0 + rh)]
    rmask = Image.new("L", (w, h), 0)
    ImageDraw.Draw(rmask).polygon(pts, fill=255)
    ribbon = over(ribbon, shadow(rmask, 2 * k, 5 * k, 4 * k, 0.6))
    body = Image.new("RGBA", (w, h), GREEN_DEEP + (0,))
    bgrad = np.zeros((h, w, 4), np.uint8)
    bt = np.clip((np.arange(h, dtype=np.float32) - ry0) / rh, 0, 1)[:, None]
    b0, b1 = np.array(GREEN, np.float32), np.array(GREEN_DEEP, np.float32)
    bgrad[..., :3] = (b0 * (1 - bt) + b1 * bt)[:, None, :].astype(np.uint8)
    body = Image.fromarray(bgrad, "RGBA")
    body.putalpha(rmask)
    ribbon = over(ribbon, body)
    d = ImageDraw.Draw(ribbon)
    d.line(pts + [pts[0]], fill=GOLD + (255,), width=3 * k, joint="curve")
    d.text((base_x, ry0 + rh / 2 + 1 * k), TAGLINE, font=tag, fill=GOLD + (255,), anchor="mm")
    im = over(ribbon, im)
    im = im.resize((w // k, h // k), Image.LANCZOS)
    # Nothing of the glow may reach the picture's edge, where it would show as a box.
    a = np.asarray(im.getchannel("A"), np.float32)
    yy, xx = np.mgrid[0:im.height, 0:im.width]
    edge_fade = np.clip(np.minimum.reduce([xx, yy, im.width - 1 - xx, im.height - 1 - yy]) / 10.0, 0, 1)
    im.putalpha(Image.fromarray((a * edge_fade).astype(np.uint8), "L"))
    return im


# ---------------------------------------------------------------------------------------------
# The picture of cards: a fanned hand of big cards, a football and the cup, drawn at (33, 176).
# The menu's star areas fall on the cards' corners, the ball and the cup.

CARDS_SIZE = (720, 540)
CARD_K = 2  # the faces drawn at twice their size in the game


def big_face(rank, suit):
    """A card face as the card art draws it, kept at CARD_K times its size."""
    plain = Canvas.result
    Canvas.result = lambda c: c.im.resize((c.w * CARD_K, c.h * CARD_K), Image.BOX)
    try:
        return CARDS.plain_face(rank, suit)
    finally:
        Canvas.result = plain


def _soft_shadow(im, blur, alpha):
    a = im.getchannel("A").filter(ImageFilter.GaussianBlur(blur)).point(lambda v: int(v * alpha))
    return coloured(a, (0, 0, 0))


def _paste(base, im, cx, cy, shadow_offset=(6, 10), blur=8, alpha=0.55):
    x, y = int(round(cx - im.width / 2)), int(round(cy - im.height / 2))
    pad = blur * 3
    padded = Image.new("RGBA", (im.width + 2 * pad, im.height + 2 * pad), (0, 0, 0, 0))
    padded.paste(im, (pad, pad))
    sh = _soft_shadow(padded, blur, alpha)
    layer = Image.new("RGBA", base.size, (0, 0, 0, 0))
    layer.paste(sh, (x - pad + shadow_offset[0], y - pad + shadow_offset[1]))
    base.alpha_composite(layer)
    layer = Image.new("RGBA", base.size, (0, 0, 0, 0))
    layer.paste(im, (x, y))
    base.alpha_composite(layer)


def _metal(w, h, x0, x1, dark, mid, light):
    """A vertical band of polished gold between x0 and x1: dark at the rims, a bright streak a
    third of the way across."""
    arr = np.zeros((h * SS, w * SS, 4), np.uint8)
    xs = (np.arange(w * SS, dtype=np.float32) / SS - x0) / max(1.0, x1 - x0)
    t = np.clip(xs, 0, 1)
    lum = np.interp(t, [0, 0.18, 0.32, 0.4, 0.62, 0.85, 1], [0.25, 0.65, 1.0, 0.8, 0.6, 0.4, 0.2])
    d, m, l = (np.array(c, np.float32) for c in (dark, mid, light))
    col = np.where(lum[:, None] < 0.6, d + (m - d) * (lum[:, None] / 0.6), m + (l - m) * ((lum[:, None] - 0.6) / 0.4))
    arr[..., :3] = col[None, :, :].astype(np.uint8)
    arr[..., 3] = 255
    return Image.fromarray(arr, "RGBA")


def _fill(c, pts, paint):
    """Fills the polygon with the picture `paint` (at the canvas's stored size)."""
    m = Image.new("L", c.im.size, 0)
    ImageDraw.Draw(m).polygon([(x * SS, y * SS) for x, y in pts], fill=255)
    layer = paint.copy()
    layer.putalpha(ImageChops.multiply(layer.getchannel("A"), m))
    c.im = Image.alpha_composite(c.im, layer)


def _curve(p0, p1, p2, n=24):
    return [((1 - t) ** 2 * p0[0] + 2 * t * (1 - t) * p1[0] + t * t * p2[0],
             (1 - t) ** 2 * p0[1] + 2 * t * (1 - t) * p1[1] + t * t * p2[1]) for t in (i / n for i in range(n + 1))]


def trophy(w=200, h=420):
    """The world cup: a gold bowl with two handles on a stem, over a green plinth with a gold band."""
    c = Canvas(w, h)
    cx = w / 2
    gold = _metal(w, h, cx - 72, cx + 72, (120, 78, 8), (226, 170, 34), (255, 244, 190))
    gold_narrow = _metal(w, h, cx - 20, cx + 20, (120, 78, 8), (226, 170, 34), (255, 244, 190))
    gold_base = _metal(w, h, cx - 62, cx + 62, (120, 78, 8), (226, 170, 34), (255, 244, 190))
    # Handles behind the bowl.
    for side in (-1, 1):
        outer = _curve((cx + side * 58, 42), (cx + side * 118, 52), (cx + side * 40, 170))
        inner = _curve((cx + side * 36, 168), (cx + side * 92, 66), (cx + side * 56, 62))
        c.line(outer, (150, 102, 14, 255), 13)
        c.line(outer, (236, 186, 52, 255), 8)
        c.line(outer[3:14], (255, 238, 170, 255), 2.5)
        del inner
    # The bowl.
    left = _curve((cx - 74, 30), (cx - 70, 190), (cx - 16, 222))
    right = _curve((cx + 16, 222), (cx + 70, 190), (cx + 74, 30))
    _fill(c, left + right, gold)
    c.ellipse(cx, 30, 74, 11, fill=(170, 116, 16, 255))
    c.ellipse(cx, 31, 66, 8, fill=(92, 58, 6, 255))
    c.ellipse(cx, 30, 74, 11, outline=(255, 236, 160, 255), width=2.2)
    # A raised band and a star on the bowl.
    band = _curve((cx - 66, 96), (cx, 112), (cx + 66, 96))
    c.line(band, (150, 100, 12, 200), 5)
    c.line(band, (255, 232, 150, 230), 1.6)
    D.star(c, cx - 4, 150, 19, (255, 246, 205, 235))
    D.star(c, cx - 4, 150, 13, (214, 150, 20, 255))
    # Stem with a knot.
    _fill(c, [(cx - 16, 220), (cx + 16, 220), (cx + 9, 262), (cx - 9, 262)], gold_narrow)
    c.ellipse(cx, 268, 22, 9, fill=(214, 160, 30, 255))
    c.ellipse(cx, 266, 20, 6, fill=(255, 230, 140, 255))
    _fill(c, [(cx - 9, 272), (cx + 9, 272), (cx + 24, 312), (cx - 24, 312)], gold_narrow)
    # Foot and plinth.
    _fill(c, [(cx - 40, 310), (cx + 40, 310), (cx + 58, 334), (cx - 58, 334)], gold_base)
    c.rrect(cx - 70, 332, cx + 70, 410, 6, fill=(8, 50, 24, 255))
    plinth = D.vgradient(int(w), int(h), (20, 96, 48, 255), (4, 34, 16, 255))
    m = Image.new("L", c.im.size, 0)
    ImageDraw.Draw(m).rounded_rectangle([(cx - 68) * SS, 334 * SS, (cx + 68) * SS, 408 * SS], radius=5 * SS,
                                        fill=255)
    plinth.putalpha(m)
    c.im = Image.alpha_composite(c.im, plinth)
    c.line([(cx - 64, 335), (cx + 64, 335)], (255, 236, 160, 160), 1.2)
    _fill(c, [(cx - 68, 356), (cx + 68, 356), (cx + 68, 382), (cx - 68, 382)], gold_base)
    c.line([(cx - 68, 356), (cx + 68, 356)], (255, 236, 160, 255), 1.4)
    c.line([(cx - 68, 382), (cx + 68, 382)], (120, 78, 8, 255), 1.4)
    return c.result()


HAND = [("A", 1), ("K", 2), ("Q", 3), ("J", 4), ("10", 2)]


def cards_picture():
    base = Image.new("RGBA", CARDS_SIZE, (0, 0, 0, 0))
    pivot = (322, 660)
    radius = 430
    for i, (rank, suit) in enumerate(HAND):
        deg = (i - 2) * 13
        face = big_face(rank, suit).rotate(-deg, resample=Image.BICUBIC, expand=True)
        a = math.radians(deg)
        fx = pivot[0] + radius * math.sin(a)
        fy = pivot[1] - radius * math.cos(a)
        _paste(base, face, fx, fy, shadow_offset=(7, 10), blur=9, alpha=0.6)
    cup = trophy()
    _paste(base, cup, 632, 236, shadow_offset=(10, 12), blur=12, alpha=0.65)
    ball = Canvas(130, 130)
    D.football(ball, 65, 65, 52)
    shine = ball.layer()
    shine.ellipse(48, 42, 26, 16, fill=(255, 255, 255, 60))
    ball.paste(shine)
    _paste(base, ball.result(), 392, 404, shadow_offset=(8, 12), blur=8, alpha=0.6)
    return base


# ---------------------------------------------------------------------------------------------
# The menu stripe: a white ribbon with gold rims and a slanted leading edge. The game places it by
# the point (250, 0) at x 980 when it rests and x 1185 when it waits outside, so everything left
# of LEAD stays clear: a waiting stripe is then wholly off the screen. Hovered, the game draws it
# once more tinted red, so it is light all over.

STRIPE_W, STRIPE_H, STRIPE_BODY = 400, 86, 76
LEAD = 96
SLANT = 22


def stripe():
    w, h = STRIPE_W, STRIPE_H
    c = Canvas(w, h)
    pts = [(LEAD + SLANT, 0), (w, 0), (w, STRIPE_BODY), (LEAD, STRIPE_BODY)]
    sh = c.layer()
    sh.poly([(x + 3, y + 6) for x, y in pts], (0, 0, 0, 110))
    sh.im = sh.im.filter(ImageFilter.GaussianBlur(3 * SS))
    c.paste(sh)
    body = D.vgradient(w, h, (255, 255, 255, 255), (214, 222, 216, 255))
    m = Image.new("L", c.im.size, 0)
    ImageDraw.Draw(m).polygon([(x * SS, y * SS) for x, y in pts], fill=255)
    body.putalpha(m)
    c.im = Image.alpha_composite(c.im, body)
    gloss = c.layer()
    gloss.poly([(LEAD + SLANT - 2, 4), (w, 4), (w, STRIPE_BODY * 0.42), (LEAD + SLANT * 0.58 - 2, STRIPE_BODY * 0.42)],
               (255, 255, 255, 90))
    c.paste(gloss)
    c.line([(LEAD + SLANT, 2), (w, 2)], GOLD + (255,), 4)
    c.line([(LEAD, STRIPE_BODY - 2), (w, STRIPE_BODY - 2)], GOLD + (255,), 4)
    c.line([(LEAD + SLANT, 0), (LEAD, STRIPE_BODY)], GOLD + (255,), 4)
    c.line([(LEAD + SLANT + 9, 6), (LEAD + 9, STRIPE_BODY - 6)], GREEN + (255,), 4)
    c.line([(LEAD + SLANT + 16, 6), (LEAD + 16, STRIPE_BODY - 6)], GREEN + (140,), 2)
    return c.result()


# Labels over the stripes: two frames, the normal one in deep green, the hovered one in white (the
# stripe under it turns red).
LABEL_W, LABEL_H = 200, 64
LABEL_ICON_X, LABEL_TEXT_X = 36, 118


def icon_ball(c, cx, cy, r, colour):
    # The patches stay dark on the white label too.
    patches = colour if colour[:3] != WHITE else (120, 0, 0, 255)
    D.football(c, cx, cy, r, white=(255, 255, 255, 255), black=patches)
    c.circle(cx, cy, r, None, colour, 1.6)


def icon_gear(c, cx, cy, r, colour):
    pts = []
    for i in range(48):
        a = 2 * math.pi * i / 48
        rr = r if (i // 3) % 2 == 0 else r * 0.74
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    c.poly(pts, colour)
    c.circle(cx, cy, r * 0.34, (0, 0, 0, 0))
    hole = c.layer()
    hole.circle(cx, cy, r * 0.34, (255, 255, 255, 255))
    m = ImageChops.invert(hole.im.getchannel("A"))
    c.im.putalpha(ImageChops.multiply(c.im.getchannel("A"), m))


def icon_star(c, cx, cy, r, colour):
    D.star(c, cx, cy, r, colour)


def icon_exit(c, cx, cy, r, colour):
    arc = [(cx + r * 0.9 * math.cos(math.radians(a)), cy + r * 0.9 * math.sin(math.radians(a)))
           for a in range(-60, 241, 6)]
    c.line(arc, colour, r * 0.3)
    c.line([(cx, cy - r * 1.05), (cx, cy - r * 0.05)], colour, r * 0.3)


def stripe_label(text, icon):
    frames = []
    label_font = font(BLACK_ITALIC, 28 * SS)
    for colour, shade in ((GREEN_DARK + (255,), (255, 255, 255, 150)), (WHITE + (255,), (60, 0, 0, 150))):
        c = Canvas(LABEL_W, LABEL_H)
        ic = c.layer()
        icon(ic, LABEL_ICON_X, LABEL_H / 2, 13, colour)
        c.paste(ic)
        c.text(LABEL_TEXT_X + 1, LABEL_H / 2 + 2 + 1, text, label_font, shade)
        c.text(LABEL_TEXT_X, LABEL_H / 2 + 2, text, label_font, colour)
        frames.append(c.result())
    out = Image.new("RGBA", (LABEL_W * 2, LABEL_H))
    for i, f in enumerate(frames):
        out.paste(f, (i * LABEL_W, 0))
    return out


# ---------------------------------------------------------------------------------------------
# Floodlight beams from the top corners; the game adds them to the picture, so dark is nothing.

BEAM_W, BEAM_H = 253, 600


def light_beam():
    w, h = BEAM_W, BEAM_H
    yy, xx = np.mgrid[0:h, 0:w].astype(np.float32)
    sx, sy = 14.0, 10.0
    dx, dy = xx - sx, yy - sy
    dist = np.sqrt(dx * dx + dy * dy) + 1e-3
    # The beam's axis points down and to the right.
    ax, ay = math.sin(math.radians(28)), math.cos(math.radians(28))
    along = dx * ax + dy * ay
    across = np.abs(-dx * ay + dy * ax)
    cone = np.clip(1 - across / (18 + along * 0.36), 0, 1) ** 1.6 * (along > 0)
    fade = np.clip(1 - along / (h * 0.95), 0, 1) ** 1.4
    beam = cone * fade * 0.7
    flare = np.exp(-(dist / 26) ** 2) * 1.0 + np.exp(-(dist / 90) ** 2) * 0.35
    a = np.clip(beam + flare, 0, 1)
    # The picture must end clear at its right and bottom edges.
    a *= np.clip((w - 1 - xx) / 30, 0, 1) * np.clip((h - 1 - yy) / 40, 0, 1)
    arr = np.zeros((h, w, 4), np.uint8)
    arr[..., 0], arr[..., 1], arr[..., 2] = 255, 250, 228
    arr[..., 3] = (a * 255).astype(np.uint8)
    return Image.fromarray(arr, "RGBA")


# ---------------------------------------------------------------------------------------------
# A camera flash: a white core, a blue-white glow and four thin rays, placed by (85, 96).

FLASH_W, FLASH_H = 170, 192
FLASH_X, FLASH_Y = 85, 96


def flash():
    w, h = FLASH_W, FLASH_H
    yy, xx = np.mgrid[0:h, 0:w].astype(np.float32)
    dx, dy = xx - FLASH_X, yy - FLASH_Y
    d = np.sqrt(dx * dx + dy * dy)
    core = np.exp(-(d / 4.5) ** 2)
    halo = np.exp(-(d / 16) ** 2) * 0.55 + np.exp(-(d / 42) ** 2) * 0.18
    ray_h = np.exp(-(dy / 1.3) ** 2) * np.clip(1 - np.abs(dx) / 82, 0, 1) ** 2
    ray_v = np.exp(-(dx / 1.3) ** 2) * np.clip(1 - np.abs(dy) / 92, 0, 1) ** 2
    diag1 = np.exp(-(((dx - dy) / 1.41) / 1.1) ** 2) * np.clip(1 - d / 40, 0, 1) ** 2
    diag2 = np.exp(-(((dx + dy) / 1.41) / 1.1) ** 2) * np.clip(1 - d / 40, 0, 1) ** 2
    a = np.clip(core + halo + 0.8 * (ray_h + ray_v) + 0.45 * (diag1 + diag2), 0, 1)
    white = np.clip(core * 1.5 + 0.4, 0, 1)
    arr = np.zeros((h, w, 4), np.uint8)
    arr[..., 0] = (200 + 55 * white).astype(np.uint8)
    arr[..., 1] = (220 + 35 * white).astype(np.uint8)
    arr[..., 2] = 255
    arr[..., 3] = (a * 255).astype(np.uint8)
    return Image.fromarray(arr, "RGBA")


# ---------------------------------------------------------------------------------------------
# The plate under the profile button's greeting: dark glass with a gold rim. A picture button
# loads black as clear, so the darkest tone stays just above it.

def plate(w, h):
    c = Canvas(w + 8, h + 8)
    c.rrect(4, 6, w + 4, h + 6, h / 2, fill=(0, 0, 0, 90))
    c.rrect(4, 4, w + 4, h + 4, h / 2, fill=(4, 30, 14, 200))
    c.rrect(4, 4, w + 4, h + 4, h / 2, outline=GOLD + (220,), width=1.5)
    c.rrect(7, 7, w + 1, h / 2 + 4, h / 2 - 3, fill=(255, 255, 255, 18))
    return c.result()
