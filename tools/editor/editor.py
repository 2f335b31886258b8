"""Content of the level editor: its panel, the marks of the deck and its spots, the curve handle
with its minus and plus buttons, the buttons "new", "load", "save" and "exit" and its screen
description.

Usage: editor.py REPO_ROOT. Every picture is drawn from vector shapes with no randomness, so each
run writes the same bytes.

The editor draws its panel with the top-left corner at (112, 700) and the deck marks centred on
the deck (512, 700 for a new level) and on its spots 90 pixels apart, so the panel stays left of
the deck's mark and a mark is narrower than the distance between spots. The handle and its two
buttons share one size: the editor tests all three with the handle's size."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "art"))
sys.path.insert(0, os.path.join(HERE, "..", "gui"))
sys.path.insert(0, os.path.join(HERE, "..", "dialogs"))

from PIL import Image, ImageFont  # noqa: E402

from dialogs import GOLD_LOOKS, GREEN_LOOKS, button, pill_button, save, unmasked, write_text  # noqa: E402
from draw import SS, Canvas, football  # noqa: E402
from gui_art import GOLD, GREEN_DARK, ROBOTO, WHITE, framed_box  # noqa: E402

PANEL_X, PANEL_Y = 112, 700
PANEL_W, PANEL_H = 340, 64
BUTTON_W, BUTTON_H = 70, 26
# Centres of the buttons on the panel's upper row, left to right.
BUTTONS = [("new", "New", GREEN_LOOKS), ("load", "Load", GREEN_LOOKS), ("save", "Save", GREEN_LOOKS),
           ("exit", "Exit", GOLD_LOOKS)]
BUTTON_Y = PANEL_Y + 21
BUTTON_GAP = 8
MARK_W, MARK_H = 84, 108
HANDLE = 28

LIGHT = (214, 232, 220, 255)
KEY_HINTS = [("T", "test"), ("G", "grid"), ("Space", "reserve"), ("K", "lock"), ("M", "key"), ("J", "event")]


def button_centres():
    total = len(BUTTONS) * BUTTON_W + (len(BUTTONS) - 1) * BUTTON_GAP
    left = PANEL_X + (PANEL_W - total) // 2
    return [left + BUTTON_W // 2 + i * (BUTTON_W + BUTTON_GAP) for i in range(len(BUTTONS))]


def hint_font(px):
    return ImageFont.truetype(ROBOTO, int(px * SS))


def panel():
    """The tool bar: a framed strip of pitch green; the buttons lie on its upper row and the keys
    that have no button are named along its foot."""
    im = framed_box(PANEL_W, PANEL_H, 12, 2, (22, 112, 56, 255), (8, 58, 28, 255), WHITE, accent=GOLD,
                    accent_inset=4)
    c = Canvas(PANEL_W, PANEL_H)
    # Blown up pixel for pixel, so the box filter gives the frame back unchanged.
    c.im = im.resize((PANEL_W * SS, PANEL_H * SS), Image.NEAREST)
    # The foot: each key in gold, then what it does.
    fnt = hint_font(11)
    pieces = []
    for key, word in KEY_HINTS:
        pieces.append((key, GOLD))
        pieces.append((" " + word, LIGHT))
    gap = 9
    widths = [fnt.getlength(s) / SS for s, _ in pieces]
    total = sum(widths) + gap * (len(KEY_HINTS) - 1)
    x = (PANEL_W - total) / 2
    y = PANEL_H - 14
    for i, ((s, colour), w) in enumerate(zip(pieces, widths)):
        c.text(x, y, s, fnt, colour, anchor="lm")
        x += w
        if i % 2 == 1:
            x += gap
    return unmasked(c.result())


def deck_mark():
    """Where the deck and a spot beside it lie: a card-sized slot with a dashed white rim and gold
    corners."""
    c = Canvas(MARK_W, MARK_H)
    x0, y0, x1, y1 = 3, 3, MARK_W - 3, MARK_H - 3
    c.rrect(x0, y0, x1, y1, 9, fill=(4, 34, 16, 120))
    dash, space = 7, 5
    for (ax, ay, bx, by) in ((x0 + 10, y0, x1 - 10, y0), (x0 + 10, y1, x1 - 10, y1),
                             (x0, y0 + 10, x0, y1 - 10), (x1, y0 + 10, x1, y1 - 10)):
        length = max(abs(bx - ax), abs(by - ay))
        steps = int((length + space) // (dash + space))
        used = steps * dash + (steps - 1) * space
        start = (length - used) / 2
        for k in range(steps):
            a = start + k * (dash + space)
            b = a + dash
            if ax == bx:
                c.line([(ax, ay + a), (ax, ay + b)], (255, 255, 255, 200), 1.6)
            else:
                c.line([(ax + a, ay), (ax + b, ay)], (255, 255, 255, 200), 1.6)
    arm = 9
    for cx, cy, sx, sy in ((x0, y0, 1, 1), (x1, y0, -1, 1), (x0, y1, 1, -1), (x1, y1, -1, -1)):
        c.line([(cx, cy + sy * arm), (cx, cy), (cx + sx * arm, cy)], GOLD, 2.4)
    football(c, MARK_W / 2, MARK_H / 2, 9, white=(255, 255, 255, 90), black=(10, 40, 20, 110), outline=False)
    return unmasked(c.result())


def handle():
    """The curve handle: a ball in a gold ring."""
    c = Canvas(HANDLE, HANDLE)
    r = HANDLE / 2 - 1.5
    c.circle(HANDLE / 2 + 0.6, HANDLE / 2 + 1.0, r, (2, 2, 2, 90))
    c.circle(HANDLE / 2, HANDLE / 2, r, GOLD)
    c.circle(HANDLE / 2, HANDLE / 2, r - 2.2, GREEN_DARK)
    football(c, HANDLE / 2, HANDLE / 2, r - 4)
    return unmasked(c.result())


def round_sign(plus):
    """The minus or plus button beside the handle: a green disc with a white rim and sign."""
    c = Canvas(HANDLE, HANDLE)
    r = HANDLE / 2 - 1.5
    m = HANDLE / 2
    c.circle(m + 0.6, m + 1.0, r, (2, 2, 2, 90))
    c.circle(m, m, r, WHITE)
    c.circle(m, m, r - 2, (20, 110, 54, 255))
    k = r * 0.5
    c.line([(m - k, m), (m + k, m)], WHITE, 2.8)
    if plus:
        c.line([(m, m - k), (m, m + k)], WHITE, 2.8)
    return unmasked(c.result())


def editor_gui():
    parts = []
    for (name, _, _), x in zip(BUTTONS, button_centres()):
        parts.append(button(name, f"{name}.png", x, BUTTON_Y))
    return "".join(parts)


def main():
    root = os.path.abspath(sys.argv[1])
    folder = os.path.join(root, "content")
    g = "gfx/gui/editor/"
    save(panel(), folder, g + "panel.png")
    save(deck_mark(), folder, g + "deck_img.png")
    save(handle(), folder, g + "move_point.png")
    save(round_sign(False), folder, g + "move_point_minus.png")
    save(round_sign(True), folder, g + "move_point_plus.png")
    for name, caption, looks in BUTTONS:
        save(unmasked(pill_button(BUTTON_W, BUTTON_H, looks, caption, 15)), folder, g + f"{name}.png")
    write_text(folder, g + "editor.gui", editor_gui())
    print("Editor content written.")


if __name__ == "__main__":
    main()
