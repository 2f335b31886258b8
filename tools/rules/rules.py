"""Content of the no-moves dialog: its panel, the plates under its three buttons, its screen
description and its texts.

Usage: rules.py REPO_ROOT. Every picture is drawn from vector shapes with no randomness, so each
run writes the same bytes.

The game draws the panel centred on the screen (512, 384) and word-wraps the message into
x 330 to 730 from y 270; the box keeps a column at its left for the ball badge, so that the
message sits in the middle of what is left. Title, plates and buttons are centred on that
message."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "art"))
sys.path.insert(0, os.path.join(HERE, "..", "gui"))
sys.path.insert(0, os.path.join(HERE, "..", "dialogs"))

from dialogs import (GOLD_LOOKS, GREEN_LOOKS, GOLD_RGB, SHADOW_RGB, body, badge, decl, picture, q,  # noqa: E402
                     save, text, unmasked, write_text)
from draw import Canvas  # noqa: E402
from gui_art import WHITE, framed_box  # noqa: E402

# The box on the screen, and the message's column inside it.
BOX = (262, 214, 500, 340)
TEXT_X, TEXT_W = 330, 400
MID = TEXT_X + TEXT_W // 2
PLATE_W, PLATE_H = 300, 40
CHOICES = (("shuffle", GOLD_LOOKS, 402), ("retry", GREEN_LOOKS, 452), ("end", GREEN_LOOKS, 502))


def panel():
    """The dialog's box with its badge, centred on the screen."""
    x, y, w, h = BOX
    assert x + w // 2 == 512 and y + h // 2 == 384
    box = framed_box(w, h, 24, 3, (20, 104, 52, 255), (9, 66, 32, 255), WHITE,
                     accent=(242, 194, 48, 200), accent_inset=7, shadow=True)
    c = Canvas(w, h)
    # A gold rule under the title, over the message's column.
    c.line([(TEXT_X - x + 40, 52), (TEXT_X - x + TEXT_W - 40, 52)], (242, 194, 48, 150), 1.5)
    box.alpha_composite(c.result())
    box.alpha_composite(badge(52), ((TEXT_X - x - 52) // 2 + 2, 20))
    return unmasked(box)


def plate(looks):
    """The body of a button without its caption, which the game writes over it."""
    top, bottom, rim, _fg, _glow, _push = looks[0]
    pad = 4
    c = Canvas(PLATE_W + 2 * pad, PLATE_H + 2 * pad)
    c.rrect(pad + 1, pad + 2, pad + PLATE_W + 1, pad + PLATE_H + 2, PLATE_H / 2, fill=(2, 2, 2, 90))
    body(c, pad, pad, pad + PLATE_W, pad + PLATE_H, PLATE_H / 2, top, bottom, rim, 2.5)
    return unmasked(c.result())


def caption_button(name, y, txt=None):
    keys = dict(typ="TEXT_BUTTON", position=q(f"{MID} {y + 1}"), font="caption", rgb=q("255 255 255"),
                outline=q(SHADOW_RGB))
    if txt is not None:
        keys["txt"] = q(txt)
    return decl("BUTTON", name, **keys)


def check_gui():
    x, y, _w, _h = BOX
    parts = [
        # No theme here: the description is read again every time the dialog opens.
        'FONT heading {\n\tURL = "../../fonts/bluehigh.ttf"\n\tSIZE = 28\n}\n',
        'FONT caption {\n\tURL = "../../fonts/bluehigh.ttf"\n\tSIZE = 22\n}\n',
        text("title", TEXT_X, y + 20, TEXT_W, "[../../../txt/decision.txt|2]", "heading", GOLD_RGB, "CENTER",
             SHADOW_RGB),
    ]
    for name, _looks, py in CHOICES:
        parts.append(picture(name + "Plate", f"plate-{name}.png", MID, py))
    for name, _looks, py in CHOICES:
        parts.append(caption_button(name, py, "[../../../txt/decision.txt|7]" if name == "end" else None))
    return "".join(parts)


TEXTS = [
    "No pair can be made any more. End the level, reshuffle the cards or play the level again.",
    "No moves left",
    "Reshuffle (",
    " left)",
    "Retry the level (",
    " left)",
    "End the level",
]


def main():
    root = os.path.abspath(sys.argv[1])
    content = os.path.join(root, "content")
    folder = "gfx/gui/check/"
    save(panel(), content, folder + "panel.png")
    for name, looks, _y in CHOICES:
        save(plate(looks), content, folder + f"plate-{name}.png")
    write_text(content, folder + "check.gui", check_gui())
    write_text(content, "txt/decision.txt", "\n".join(TEXTS) + "\n")
    print("No-moves dialog content written.")


if __name__ == "__main__":
    main()
