"""Bitmap fonts (AngelCode BMFont, binary format version 3) rendered from the game's TrueType
fonts, with their page pictures.

Usage: python3 fonts.py CONTENT_DIR

whitesmall_22: white glyphs with a dark outline, 22 pixels, from gfx/fonts/bluehigh.ttf; the
card game writes the match score with it. The characters are ASCII 32-126 and Latin-1 160-255.
The output depends only on the font file and this script."""
import os
import struct
import sys

from PIL import Image, ImageDraw, ImageFont

FONTS = [
    # name, TrueType file under gfx/fonts/, pixel size, outline width, fill, outline colour
    ("whitesmall_22", "bluehigh.ttf", 22, 2, (255, 255, 255, 255), (12, 24, 40, 255)),
]
CHARS = list(range(32, 127)) + list(range(160, 256))
PAGE_W = 256
PAD = 1  # free pixels around each glyph on the page


def render(ttf, size, outline, fill, stroke):
    font = ImageFont.truetype(ttf, size)
    ascent, descent = font.getmetrics()
    glyphs = []
    for code in CHARS:
        ch = chr(code)
        x0, y0, x1, y1 = font.getbbox(ch, anchor="la", stroke_width=outline)
        w, h = max(0, x1 - x0), max(0, y1 - y0)
        im = None
        if w > 0 and h > 0 and ch.strip():
            im = Image.new("RGBA", (w, h), (0, 0, 0, 0))
            ImageDraw.Draw(im).text((-x0, -y0), ch, font=font, fill=fill, anchor="la",
                                    stroke_width=outline, stroke_fill=stroke)
        else:
            w = h = 0
        advance = int(round(font.getlength(ch))) + outline
        # The line's top lies `outline` pixels above the ascender, so the outline is never cut.
        glyphs.append((code, im, w, h, x0 + outline, y0 + outline, advance))
    return glyphs, ascent + descent + 2 * outline, ascent + outline


def pack(glyphs):
    """Shelf packing in character order; returns the page and each glyph's place."""
    x = y = shelf = 0
    places = []
    for code, im, w, h, *_ in glyphs:
        if x + w + PAD > PAGE_W:
            x, y, shelf = 0, y + shelf + PAD, 0
        places.append((x, y))
        x += w + PAD
        shelf = max(shelf, h)
    height = 1
    while height < y + shelf:
        height *= 2
    page = Image.new("RGBA", (PAGE_W, height), (0, 0, 0, 0))
    for (code, im, *_), (px, py) in zip(glyphs, places):
        if im is not None:
            page.paste(im, (px, py))
    return page, places


def block(kind, payload):
    return struct.pack("<BI", kind, len(payload)) + payload


def bmfont(face_name, size, outline, line_height, base, page_name, page, glyphs, places):
    info = struct.pack("<hBBHBBBBBBBB", size, 0xC0, 0, 100, 1, 0, 0, 0, 0, PAD, PAD, outline)
    info += face_name.encode("latin-1") + b"\0"
    common = struct.pack("<HHHHHBBBBB", line_height, base, page.width, page.height, 1, 0, 0, 4, 4, 4)
    pages = page_name.encode("latin-1") + b"\0"
    chars = b""
    for (code, im, w, h, xo, yo, adv), (px, py) in zip(glyphs, places):
        chars += struct.pack("<IHHHHhhhBB", code, px, py, w, h, xo, yo, adv, 0, 15)
    return b"BMF\x03" + block(1, info) + block(2, common) + block(3, pages) + block(4, chars)


def main():
    content = sys.argv[1]
    folder = os.path.join(content, "gfx", "fonts")
    for name, ttf, size, outline, fill, stroke in FONTS:
        path = os.path.join(folder, ttf)
        glyphs, line_height, base = render(path, size, outline, fill, stroke)
        page, places = pack(glyphs)
        page_name = name + "_0.png"
        face = ImageFont.truetype(path, size).getname()[0]
        data = bmfont(face, size, outline, line_height, base, page_name, page, glyphs, places)
        page.save(os.path.join(folder, page_name), "PNG", optimize=True)
        with open(os.path.join(folder, name + ".fnt"), "wb") as f:
            f.write(data)
        print("%s.fnt: %d characters, page %dx%d" % (name, len(glyphs), page.width, page.height))


if __name__ == "__main__":
    main()
