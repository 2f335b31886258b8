"""The profiles screen: the panel, drawn with its top-left corner at (250, 200). The game writes
up to ten names centred on x 480, one row every 39 pixels from y 285, in white, yellow, green, red
or grey with a black outline, so the list lies on dark green."""
from PIL import Image, ImageDraw, ImageFilter

import draw as D
from draw import SS, Canvas
from looks import GOLD, GOLD_DARK, GREEN, GREEN_DARK, GREEN_DEEP, WHITE

AT = (250, 200)
SIZE = (560, 550)            # with room for the shadow at the right and the bottom
BOX = (0, 0, 540, 530)       # the panel itself, in its own pixels
LIST = (38, 74, 422, 476)    # the rows' box: centred on x 480 of the screen
ROW_Y, ROW_STEP, ROWS = 85, 39, 10   # the first row's top, in the panel's pixels
COLUMN_X = 486               # the buttons' column, centred


def panel():
    w, h = SIZE
    x0, y0, x1, y1 = BOX
    c = Canvas(w, h)
    sh = c.layer()
    sh.rrect(x0 + 8, y0 + 12, x1 + 8, y1 + 12, 24, fill=(0, 0, 0, 150))
    sh.im = sh.im.filter(ImageFilter.GaussianBlur(7 * SS))
    c.paste(sh)
    c.rrect(x0, y0, x1, y1, 24, fill=WHITE + (255,))
    body = D.vgradient(w, h, (22, 104, 52, 255), (8, 58, 28, 255))
    m = Image.new("L", c.im.size, 0)
    ImageDraw.Draw(m).rounded_rectangle([(x0 + 3) * SS, (y0 + 3) * SS, (x1 - 3) * SS, (y1 - 3) * SS], radius=21 * SS,
                                        fill=255)
    body.putalpha(m)
    c.im = Image.alpha_composite(c.im, body)
    accent = c.layer()
    accent.rrect(x0 + 8, y0 + 8, x1 - 8, y1 - 8, 17, outline=GOLD + (200,), width=1.2)
    accent.rect(x0 + 40, y0 + 58, x1 - 40, y0 + 60, GOLD + (160,))
    c.paste(accent)
    # The list: a deep inset with faint bands behind the rows.
    lx0, ly0, lx1, ly1 = LIST
    c.rrect(lx0 - 2, ly0 - 2, lx1 + 2, ly1 + 2, 12, fill=(2, 20, 9, 255))
    inset = D.vgradient(w, h, (3, 26, 12, 255), (6, 40, 19, 255))
    im = Image.new("L", c.im.size, 0)
    ImageDraw.Draw(im).rounded_rectangle([lx0 * SS, ly0 * SS, lx1 * SS, ly1 * SS], radius=10 * SS, fill=255)
    inset.putalpha(im)
    c.im = Image.alpha_composite(c.im, inset)
    bands = c.layer()
    for j in range(ROWS):
        top = ROW_Y + ROW_STEP * j - 4
        if j % 2 == 1:
            bands.rect(lx0 + 3, top, lx1 - 3, top + ROW_STEP, (255, 255, 255, 10))
        if j:
            bands.line([(lx0 + 14, top), (lx1 - 14, top)], (255, 255, 255, 16), 1)
    c.paste(bands)
    c.rrect(lx0 - 2, ly0 - 2, lx1 + 2, ly1 + 2, 12, outline=GOLD_DARK + (255,), width=1.5)
    # The column of buttons.
    col = c.layer()
    col.rrect(COLUMN_X - 40, ly0 - 2, COLUMN_X + 40, ly1 + 2, 12, fill=(0, 0, 0, 40))
    c.paste(col)
    return c.result()


def icon_chevron(up):
    def draw(c, cx, cy, s, fg):
        k = s / 40
        d = -1 if up else 1
        c.line([(cx - 9 * k, cy - d * 4 * k), (cx, cy + d * 5 * k), (cx + 9 * k, cy - d * 4 * k)], fg, 4.5 * k)
    return draw
