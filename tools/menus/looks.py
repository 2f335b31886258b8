"""What the menu pictures share: the theme's colours and fonts, glows, shadows and saving."""
import os

from PIL import Image, ImageChops, ImageFilter, ImageFont

GREEN = (14, 92, 44)
GREEN_DARK = (8, 58, 28)
GREEN_DEEP = (4, 34, 16)
GREEN_LIGHT = (30, 128, 64)
WHITE = (255, 255, 255)
GOLD = (242, 194, 48)
GOLD_LIGHT = (255, 226, 120)
GOLD_DARK = (190, 140, 20)
PAPER = (250, 247, 236)
INK = (20, 26, 22)

ROBOTO_DIR = "/usr/share/fonts/truetype/roboto/unhinted/"
CONDENSED = ROBOTO_DIR + "RobotoCondensed-Bold.ttf"
BLACK_ITALIC = ROBOTO_DIR + "RobotoTTF/Roboto-BlackItalic.ttf"


def font(path, px):
    return ImageFont.truetype(path, int(round(px)))


def save_png(im, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    im.save(path, "PNG", optimize=True)


def save_jpg(im, path, quality=90):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    im.convert("RGB").save(path, "JPEG", quality=quality, optimize=True)


def write_text(path, text):
    """Plain text with LF line ends, the way the game reads its files best."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(text.encode("latin-1"))


def coloured(mask, colour):
    """An RGBA picture of one colour whose alpha is the mask ('L')."""
    im = Image.new("RGBA", mask.size, colour[:3] + (0,))
    im.putalpha(mask)
    return im


def glow(mask, radius, colour, strength=1.0):
    m = mask.filter(ImageFilter.GaussianBlur(radius))
    if strength != 1.0:
        m = m.point(lambda v: min(255, int(v * strength)))
    return coloured(m, colour)


def shadow(mask, dx, dy, blur, alpha):
    m = ImageChops.offset(mask, dx, dy).filter(ImageFilter.GaussianBlur(blur))
    return coloured(m.point(lambda v: int(v * alpha)), (0, 0, 0))


def over(*layers):
    out = layers[0].copy()
    for layer in layers[1:]:
        out = Image.alpha_composite(out, layer)
    return out


def no_black(im):
    """Picture buttons load with black as the mask colour: nudge pure black so it stays."""
    px = im.load()
    for y in range(im.size[1]):
        for x in range(im.size[0]):
            r, g, b, a = px[x, y]
            if a and r == 0 and g == 0 and b == 0:
                px[x, y] = (2, 2, 2, a)
    return im
