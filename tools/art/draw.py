"""Vector drawing helpers: everything is drawn supersampled and box-filtered down, so edges are
smooth without depending on a rasteriser's own anti-aliasing."""
import math

from PIL import Image, ImageDraw, ImageFont

SS = 4  # supersampling factor

FONT_DIR = "/usr/share/fonts/truetype/dejavu/"


def font(name, size_px):
    return ImageFont.truetype(FONT_DIR + name, int(round(size_px * SS)))


class Canvas:
    """An RGBA picture of w x h pixels, addressed in final pixels, stored SS times larger."""

    def __init__(self, w, h, fill=(0, 0, 0, 0)):
        self.w, self.h = w, h
        self.im = Image.new("RGBA", (w * SS, h * SS), fill)

    def layer(self):
        return Canvas(self.w, self.h)

    def draw(self):
        return ImageDraw.Draw(self.im, "RGBA")

    def paste(self, other, mask=None):
        """Composites another canvas of the same size over this one; mask (an 'L' image at the
        stored size) clips it."""
        src = other.im
        if mask is not None:
            a = src.getchannel("A")
            from PIL import ImageChops
            a = ImageChops.multiply(a, mask)
            src = src.copy()
            src.putalpha(a)
        self.im = Image.alpha_composite(self.im, src)

    def result(self):
        return self.im.resize((self.w, self.h), Image.BOX)

    # Shapes, in final-pixel coordinates.
    def poly(self, pts, fill, outline=None, width=0):
        d = self.draw()
        sp = [(x * SS, y * SS) for x, y in pts]
        d.polygon(sp, fill=fill)
        if outline is not None and width > 0:
            d.line(sp + [sp[0]], fill=outline, width=int(round(width * SS)), joint="curve")

    def line(self, pts, fill, width):
        d = self.draw()
        d.line([(x * SS, y * SS) for x, y in pts], fill=fill, width=max(1, int(round(width * SS))),
               joint="curve")

    def ellipse(self, cx, cy, rx, ry, fill=None, outline=None, width=0):
        d = self.draw()
        box = [(cx - rx) * SS, (cy - ry) * SS, (cx + rx) * SS, (cy + ry) * SS]
        d.ellipse(box, fill=fill, outline=outline,
                  width=int(round(width * SS)) if outline is not None else 0)

    def circle(self, cx, cy, r, fill=None, outline=None, width=0):
        self.ellipse(cx, cy, r, r, fill, outline, width)

    def rrect(self, x0, y0, x1, y1, r, fill=None, outline=None, width=0):
        d = self.draw()
        d.rounded_rectangle([x0 * SS, y0 * SS, x1 * SS - 1, y1 * SS - 1], radius=r * SS, fill=fill,
                            outline=outline, width=int(round(width * SS)) if outline else 0)

    def rect(self, x0, y0, x1, y1, fill):
        d = self.draw()
        d.rectangle([x0 * SS, y0 * SS, x1 * SS - 1, y1 * SS - 1], fill=fill)

    def text(self, cx, cy, s, fnt, fill, anchor="mm", stroke=0, stroke_fill=None):
        d = self.draw()
        d.text((cx * SS, cy * SS), s, font=fnt, fill=fill, anchor=anchor,
               stroke_width=int(round(stroke * SS)), stroke_fill=stroke_fill)

    def rotated_paste(self, other, angle_deg, cx, cy):
        """Composites `other` rotated by angle (counter-clockwise) around (cx, cy)."""
        im = other.im.rotate(angle_deg, resample=Image.BICUBIC, center=(cx * SS, cy * SS))
        self.im = Image.alpha_composite(self.im, im)


def rrect_mask(w, h, r, inset=0.0):
    """An 'L' mask at the stored size of a rounded rectangle inset by `inset` pixels."""
    m = Image.new("L", (w * SS, h * SS), 0)
    ImageDraw.Draw(m).rounded_rectangle(
        [inset * SS, inset * SS, (w - inset) * SS - 1, (h - inset) * SS - 1],
        radius=max(0, (r - inset)) * SS, fill=255)
    return m


# ---------------------------------------------------------------------------------------------
# Suit symbols as outlines. Each returns a polygon centred on (cx, cy) whose height is `size`.

def _heart_pts(cx, cy, size, flip=False):
    pts = []
    n = 120
    for i in range(n):
        t = 2 * math.pi * i / n
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        pts.append((x, -y))
    ys = [p[1] for p in pts]
    y0, y1 = min(ys), max(ys)
    k = size / (y1 - y0)
    mid = (y0 + y1) / 2
    out = []
    for x, y in pts:
        yy = (y - mid) * k
        if flip:
            yy = -yy
        out.append((cx + x * k * 1.0, cy + yy))
    return out


def heart(c, cx, cy, size, fill):
    c.poly(_heart_pts(cx, cy, size), fill)


def diamond(c, cx, cy, size, fill):
    hw, hh = size * 0.38, size * 0.5
    pts = []
    n = 24
    # four slightly concave sides
    corners = [(cx, cy - hh), (cx + hw, cy), (cx, cy + hh), (cx - hw, cy)]
    for i in range(4):
        (x0, y0), (x1, y1) = corners[i], corners[(i + 1) % 4]
        mx, my = (x0 + x1) / 2, (y0 + y1) / 2
        # pull the midpoint towards the centre
        mx += (cx - mx) * 0.12
        my += (cy - my) * 0.12
        for j in range(n):
            t = j / n
            x = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * mx + t * t * x1
            y = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * my + t * t * y1
            pts.append((x, y))
    c.poly(pts, fill)


def _stem(c, cx, top, bottom, half_w, fill):
    pts = []
    n = 16
    for j in range(n + 1):  # left concave edge
        t = j / n
        x = cx - 0.12 * half_w - (half_w * 0.88) * t ** 2.2
        pts.append((x, top + (bottom - top) * t))
    for j in range(n, -1, -1):
        t = j / n
        x = cx + 0.12 * half_w + (half_w * 0.88) * t ** 2.2
        pts.append((x, top + (bottom - top) * t))
    c.poly(pts, fill)


def spade(c, cx, cy, size, fill):
    body = size * 0.80
    bcy = cy - size * 0.5 + body / 2
    c.poly(_heart_pts(cx, bcy, body, flip=True), fill)
    _stem(c, cx, bcy + body * 0.15, cy + size * 0.5, size * 0.22, fill)


def club(c, cx, cy, size, fill):
    r = size * 0.215
    top = cy - size * 0.5 + r
    c.circle(cx, top, r, fill)
    c.circle(cx - r * 1.12, top + r * 1.45, r, fill)
    c.circle(cx + r * 1.12, top + r * 1.45, r, fill)
    c.poly([(cx, top + r * 0.6), (cx - r * 0.9, top + r * 1.5), (cx, top + r * 2.1),
            (cx + r * 0.9, top + r * 1.5)], fill)
    _stem(c, cx, top + r * 1.2, cy + size * 0.5, size * 0.2, fill)


SUIT_DRAW = {1: spade, 2: heart, 3: diamond, 4: club}


def suit(c, kolor, cx, cy, size, fill, rotate180=False):
    if not rotate180:
        SUIT_DRAW[kolor](c, cx, cy, size, fill)
        return
    layer = c.layer()
    SUIT_DRAW[kolor](layer, cx, cy, size, fill)
    c.rotated_paste(layer, 180, cx, cy)


# ---------------------------------------------------------------------------------------------
# Other shapes.

def star_pts(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + 180 * i / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def star(c, cx, cy, r, fill, n=5, rot=-90, inner=0.382):
    c.poly(star_pts(cx, cy, r, r * inner, n, rot), fill)


def football(c, cx, cy, r, white=(255, 255, 255, 255), black=(25, 25, 30, 255), outline=True):
    """A classic black-and-white ball: a central pentagon and five cut patches at the rim."""
    ball = c.layer()
    ball.circle(cx, cy, r, white)
    p = 0.42 * r
    ball.poly([(cx + p * math.cos(math.radians(-90 + 72 * i)),
                cy + p * math.sin(math.radians(-90 + 72 * i))) for i in range(5)], black)
    for i in range(5):
        a = math.radians(-90 + 36 + 72 * i)
        px, py = cx + r * 1.02 * math.cos(a), cy + r * 1.02 * math.sin(a)
        q = 0.36 * r
        ball.poly([(px + q * math.cos(a + math.radians(72 * k)),
                    py + q * math.sin(a + math.radians(72 * k))) for k in range(5)], black)
        # seams from the central pentagon to the patches
        ax = cx + p * math.cos(math.radians(-90 + 72 * i))
        ay = cy + p * math.sin(math.radians(-90 + 72 * i))
        bx = cx + (r - q * 0.8) * math.cos(math.radians(-90 + 72 * i))
        by = cy + (r - q * 0.8) * math.sin(math.radians(-90 + 72 * i))
        ball.line([(ax, ay), (bx, by)], black, max(0.5, r * 0.07))
    m = Image.new("L", ball.im.size, 0)
    ImageDraw.Draw(m).ellipse([(cx - r) * SS, (cy - r) * SS, (cx + r) * SS, (cy + r) * SS],
                              fill=255)
    c.paste(ball, m)
    if outline:
        c.circle(cx, cy, r, None, black, max(0.6, r * 0.08))


def lerp(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(len(a)))


def shade(col, k):
    """Darker (k < 1) or lighter (k > 1) version of an RGB(A) colour."""
    out = []
    for i, v in enumerate(col[:3]):
        out.append(int(max(0, min(255, v * k if k <= 1 else v + (255 - v) * (k - 1)))))
    if len(col) == 4:
        out.append(col[3])
    return tuple(out)


def vgradient(w, h, top, bottom):
    """An RGBA image at the stored size going from `top` to `bottom`."""
    g = Image.new("RGBA", (1, h * SS))
    for y in range(h * SS):
        g.putpixel((0, y), lerp(top, bottom, y / max(1, h * SS - 1)))
    return g.resize((w * SS, h * SS))
