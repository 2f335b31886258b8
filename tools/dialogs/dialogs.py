"""Content of the dialogs: the options screen, the pop-up question and message, the text entry,
the resume-or-new dialogs and the free-play panel. Writes their pictures, screen descriptions and
text files.

Usage: dialogs.py REPO_ROOT. Every picture is drawn from vector shapes with no randomness, so each
run writes the same bytes.

The screen descriptions are written here beside the pictures because their positions follow from
the picture sizes and from the places where the game draws into the dialogs (the options sliders
at x 380, the typed text centred on x 500 at y 340, the pop-up's buttons h + 320 down)."""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "art"))
sys.path.insert(0, os.path.join(HERE, "..", "gui"))

from PIL import Image, ImageDraw, ImageFont  # noqa: E402

from draw import SS, Canvas, football, rrect_mask, vgradient  # noqa: E402
from gui_art import GOLD, GREEN_DARK, ROBOTO, WHITE, framed_box, strip  # noqa: E402

GREY = (96, 106, 100, 255)
GREY_DARK = (70, 78, 74, 255)
GREY_TEXT = (170, 176, 172, 255)
SHADOW = (2, 2, 2, 90)

# ---------------------------------------------------------------------------------------------
# Output helpers.


def save(im, root, rel):
    path = os.path.join(root, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    im.save(path, "PNG", optimize=True)


def write_text(root, rel, text):
    path = os.path.join(root, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", newline="\n") as f:
        f.write(text)


def unmasked(im):
    """Pictures of decorative buttons load with black as the mask colour: nudge pure black."""
    px = im.load()
    for y in range(im.size[1]):
        for x in range(im.size[0]):
            r, g, b, a = px[x, y]
            if a and r == 0 and g == 0 and b == 0:
                px[x, y] = (2, 2, 2, a)
    return im


def caption_font(px):
    return ImageFont.truetype(ROBOTO, int(px * SS))


# ---------------------------------------------------------------------------------------------
# Button looks: normal, over, pressed, inactive. Each: body top and bottom, rim, icon or text,
# glow behind (or None), and a push down in pixels for the pressed look.

GREEN_LOOKS = [
    ((34, 134, 68, 255), (10, 74, 36, 255), WHITE, WHITE, None, 0),
    ((52, 162, 88, 255), (16, 98, 48, 255), GOLD, WHITE, (242, 194, 48, 80), 0),
    ((16, 92, 44, 255), (8, 58, 28, 255), GOLD, (236, 236, 236, 255), None, 1),
    (GREY, GREY_DARK, (150, 156, 152, 255), GREY_TEXT, None, 0),
]
GOLD_LOOKS = [
    ((255, 214, 82, 255), (214, 160, 26, 255), WHITE, GREEN_DARK, None, 0),
    ((255, 228, 120, 255), (232, 178, 40, 255), WHITE, GREEN_DARK, (255, 226, 120, 100), 0),
    ((226, 170, 30, 255), (186, 132, 14, 255), WHITE, GREEN_DARK, None, 1),
    (GREY, GREY_DARK, (150, 156, 152, 255), GREY_TEXT, None, 0),
]


def body(c, x0, y0, x1, y1, r, top, bottom, rim, rim_w):
    """A rounded body with a vertical gradient, a rim and a soft highlight on its upper half."""
    c.rrect(x0, y0, x1, y1, r, fill=rim)
    w, h = c.w, c.h
    inner = Canvas(w, h)
    grad = vgradient(int(math.ceil(x1 - x0)), int(math.ceil(y1 - y0)), top, bottom)
    inner.im.paste(grad, (int(x0 * SS), int(y0 * SS)))
    m = Image.new("L", (w * SS, h * SS), 0)
    ImageDraw.Draw(m).rounded_rectangle(
        [(x0 + rim_w) * SS, (y0 + rim_w) * SS, (x1 - rim_w) * SS - 1, (y1 - rim_w) * SS - 1],
        radius=max(0, r - rim_w) * SS, fill=255)
    c.paste(inner, m)
    hl = Canvas(w, h)
    hl.rrect(x0 + rim_w + 2, y0 + rim_w + 1, x1 - rim_w - 2, (y0 + y1) / 2, max(1, r - rim_w - 2),
             fill=(255, 255, 255, 34))
    c.paste(hl)


def round_button(size, looks, icon):
    """Four frames of a round button `size` pixels across with an icon drawn by icon(c, cx, cy, s, colour)."""
    frames = []
    pad = 4
    fw = size + 2 * pad
    for top, bottom, rim, fg, glow, push in looks:
        c = Canvas(fw, fw)
        cx = cy = fw / 2
        if glow is not None:
            c.circle(cx, cy, size / 2 + 3.5, glow)
        c.circle(cx + 0.5, cy + 1.5, size / 2, SHADOW)
        r = size / 2
        body(c, cx - r, cy - r + push, cx + r, cy + r + push, r, top, bottom, rim, max(2.0, size / 22))
        icon(c, cx, cy + push, size, fg)
        frames.append(c.result())
    return strip(frames)


def pill_button(w, h, looks, text, px=None):
    frames = []
    pad = 4
    for top, bottom, rim, fg, glow, push in looks:
        c = Canvas(w + 2 * pad, h + 2 * pad)
        if glow is not None:
            c.rrect(pad - 3, pad - 3, pad + w + 3, pad + h + 3, h / 2 + 3, fill=glow)
        c.rrect(pad + 1, pad + 2, pad + w + 1, pad + h + 2, h / 2, fill=SHADOW)
        body(c, pad, pad + push, pad + w, pad + h + push, h / 2, top, bottom, rim, 2.5)
        c.text(pad + w / 2, pad + h / 2 + push + 1, text, caption_font(px or int(h * 0.46)), fg)
        frames.append(c.result())
    return strip(frames)


def icon_check(c, cx, cy, s, fg):
    k = s / 60
    c.line([(cx - 13 * k, cy + 1 * k), (cx - 4 * k, cy + 10 * k), (cx + 14 * k, cy - 10 * k)], fg, 6.5 * k)


def icon_cross(c, cx, cy, s, fg):
    k = s / 60
    d = 10 * k
    c.line([(cx - d, cy - d), (cx + d, cy + d)], fg, 6 * k)
    c.line([(cx - d, cy + d), (cx + d, cy - d)], fg, 6 * k)


def icon_plus(c, cx, cy, s, fg):
    k = s / 32
    c.line([(cx - 7 * k, cy), (cx + 7 * k, cy)], fg, 3.2 * k)
    c.line([(cx, cy - 7 * k), (cx, cy + 7 * k)], fg, 3.2 * k)


def icon_minus(c, cx, cy, s, fg):
    k = s / 32
    c.line([(cx - 7 * k, cy), (cx + 7 * k, cy)], fg, 3.2 * k)


def toggle(on):
    """The switch that shows a state: a track with the ball at its right end (on) or left (off)."""
    w, h = 96, 36
    pad = 4
    frames = []
    looks = [(0, None), (1, (242, 194, 48, 90)), (2, None), (3, None)]
    for state, glow in looks:
        c = Canvas(w + 2 * pad, h + 2 * pad)
        if glow is not None:
            c.rrect(pad - 3, pad - 3, pad + w + 3, pad + h + 3, h / 2 + 3, fill=glow)
        c.rrect(pad + 1, pad + 2, pad + w + 1, pad + h + 2, h / 2, fill=SHADOW)
        if state == 3:
            top, bottom, rim, fg = GREY, GREY_DARK, (150, 156, 152, 255), GREY_TEXT
        elif on:
            top, bottom, rim, fg = (255, 214, 82, 255), (214, 160, 26, 255), WHITE, GREEN_DARK
            if state == 2:
                top, bottom = (226, 170, 30, 255), (186, 132, 14, 255)
        else:
            top, bottom, rim, fg = (6, 44, 20, 255), (14, 70, 34, 255), (214, 224, 218, 255), (200, 214, 206, 255)
            if state == 1:
                rim = GOLD
            if state == 2:
                top, bottom = (4, 34, 16, 255), (8, 52, 24, 255)
        if state == 1 and on:
            top = (255, 228, 120, 255)
        body(c, pad, pad, pad + w, pad + h, h / 2, top, bottom, rim, 2.5)
        r = h / 2 - 4
        bx = pad + w - h / 2 if on else pad + h / 2
        by = pad + h / 2
        c.circle(bx + 0.8, by + 1.4, r, (2, 2, 2, 80))
        if state == 3:
            c.circle(bx, by, r, (200, 204, 202, 255))
        else:
            football(c, bx, by, r)
        label = "ON" if on else "OFF"
        tx = pad + (w - h) / 2 if on else pad + h + (w - h) / 2
        c.text(tx, by + 1, label, caption_font(17), fg)
        frames.append(c.result())
    return strip(frames)


# ---------------------------------------------------------------------------------------------
# Plain pictures.


def dim_overlay():
    """A veil over the screen behind a dialog, a little darker towards the edges."""
    w, h = 128, 96
    small = Image.new("RGBA", (w, h))
    px = small.load()
    for y in range(h):
        for x in range(w):
            dx, dy = (x + 0.5 - w / 2) / (w / 2), (y + 0.5 - h / 2) / (h / 2)
            d = min(1.0, math.sqrt(dx * dx + dy * dy) / math.sqrt(2))
            a = int(round(120 + 70 * d * d))
            px[x, y] = (3, 20, 9, a)
    return unmasked(small.resize((1024, 768), Image.BILINEAR))


def slider_bar(w, h):
    """The slider's track: a dark inset groove with a white rim and faint steps every tenth."""
    c = Canvas(w, h)
    c.rrect(0, 0, w, h, h / 2, fill=(214, 224, 218, 255))
    inner = Canvas(w, h)
    inner.im = vgradient(w, h, (4, 30, 14, 255), (16, 78, 38, 255))
    c.paste(inner, rrect_mask(w, h, h / 2, 2))
    for i in range(1, 10):
        x = 5 + (w - 10) * i / 10
        c.line([(x, h / 2 - 2), (x, h / 2 + 2)], (255, 255, 255, 60), 1.2)
    return c.result()


def slider_knob(size):
    c = Canvas(size, size)
    r = size / 2 - 2
    c.circle(size / 2 + 0.8, size / 2 + 1.4, r, (2, 2, 2, 90))
    c.circle(size / 2, size / 2, r + 1.2, GOLD)
    football(c, size / 2, size / 2, r - 0.6)
    return unmasked(c.result())


def entry_field(w, h):
    c = Canvas(w, h)
    c.rrect(0, 0, w, h, 10, fill=(2, 2, 2, 70))
    c.rrect(0, 0, w, h - 1, 10, fill=(214, 224, 218, 255))
    inner = Canvas(w, h)
    inner.im = vgradient(w, h, (3, 26, 12, 255), (10, 56, 28, 255))
    m = Image.new("L", (w * SS, h * SS), 0)
    ImageDraw.Draw(m).rounded_rectangle([2 * SS, 2 * SS, (w - 2) * SS - 1, (h - 3) * SS - 1], radius=8 * SS,
                                        fill=255)
    c.paste(inner, m)
    c.line([(14, h - 8), (w - 14, h - 8)], (242, 194, 48, 150), 1.5)
    return unmasked(c.result())


def badge(size):
    """The ball that marks a pop-up, in a gold ring."""
    c = Canvas(size, size)
    r = size / 2 - 2
    c.circle(size / 2 + 0.6, size / 2 + 1.2, r, (2, 2, 2, 80))
    c.circle(size / 2, size / 2, r, GOLD)
    c.circle(size / 2, size / 2, r - 2.5, GREEN_DARK)
    football(c, size / 2, size / 2, r - 5)
    return unmasked(c.result())


def free_play_panel(w, h):
    """The free-play panel: a framed pitch seen from above."""
    im = framed_box(w, h, 24, 3, (20, 104, 52, 255), (9, 66, 32, 255), WHITE,
                    accent=(242, 194, 48, 200), accent_inset=7, shadow=True)
    c = Canvas(w, h)
    line = (255, 255, 255, 70)
    x0, y0, x1, y1 = 60, 110, w - 60, h - 120
    c.rrect(x0, y0, x1, y1, 4, outline=line, width=2)
    mx = (x0 + x1) / 2
    c.line([(mx, y0), (mx, y1)], line, 2)
    c.circle(mx, (y0 + y1) / 2, 70, None, line, 2)
    for side in (x0, x1):
        d = 1 if side == x0 else -1
        c.rrect(min(side, side + d * 110), (y0 + y1) / 2 - 130, max(side, side + d * 110), (y0 + y1) / 2 + 130,
                2, outline=line, width=2)
    # The markings on their own layer, laid over the panel.
    return Image.alpha_composite(im, c.result())


# ---------------------------------------------------------------------------------------------
# Screen descriptions.

FONTS = {
    "title": ("bluehigh.ttf", 34),
    "heading": ("bluehigh.ttf", 28),
    "label": ("bluehigh.ttf", 22),
    "small": ("bluehigh.ttf", 18),
    "body": ("font.ttf", 18),
    "message": ("font.ttf", 19),
}


def font_decl(name):
    file, size = FONTS[name]
    return f'FONT {name} {{\n\tURL = "../../fonts/{file}"\n\tSIZE = {size}\n}}\n'


def decl(kind, name, **keys):
    lines = [f"{kind} {name} {{"]
    for k, v in keys.items():
        lines.append(f'\t{k.upper()} = {v}')
    lines.append("}")
    return "\n".join(lines) + "\n"


def q(s):
    return f'"{s}"'


def picture(name, gfx, x, y):
    """A decoration: a picture button that is never active."""
    return decl("BUTTON", name, typ="SIMPLE_BUTTON", gfx=gfx, position=q(f"{x} {y}"), active="FALSE")


def button(name, gfx, x, y, typ="FSTEP_BUTTON", visible=True):
    keys = dict(typ=typ, gfx=gfx, position=q(f"{x} {y}"))
    if not visible:
        keys["visible"] = "FALSE"
    return decl("BUTTON", name, **keys)


def window(name, x, y, w, h):
    # Inactive, so pointing at it neither sounds nor hides what lies on it.
    return decl("WINDOW", name, position=q(f"{x} {y} {w} {h}"), active="FALSE")


def text(name, x, y, w, txt, font, rgb="255 255 255", align="LEFT", shadow=None):
    keys = dict(position=q(f"{x} {y} {w}"), align=align)
    if txt is not None:
        keys["txt"] = q(txt)
    keys["font"] = font
    keys["rgb"] = q(rgb)
    if shadow:
        keys["shadow"] = q(shadow)
    keys["active"] = "FALSE"
    return decl("TEXT", name, **keys)


GOLD_RGB = "242 194 48"
LIGHT_RGB = "214 232 220"
SHADOW_RGB = "4 30 14"


# Options: the sliders are drawn by the game at x 380, y 290 / 360 / 430, with the knob centred
# 7 pixels below each bar's top; a bar 264 wide centres them on the screen.
BAR_W, BAR_H = 264, 14
OPT_WIN = (292, 132, 440, 500)


def options_gui():
    x, y, w, h = OPT_WIN
    cx = x + w // 2
    right = x + w - 40
    parts = [font_decl("title"), font_decl("label"), font_decl("small"),
             picture("veil", "dim.png", 512, 384),
             window("panel", x, y, w, h),
             text("title", x, y + 22, w, "[../../../txt/options.txt|1]", "title", GOLD_RGB, "CENTER", SHADOW_RGB),
             text("fullScreenLabel", 348, 206, 200, "[../../../txt/options.txt|2]", "label", shadow=SHADOW_RGB),
             button("on", "on.png", right - 52, 220),
             button("off", "off.png", right - 52, 220, visible=False)]
    for i, (line, by) in enumerate(((3, 290), (4, 360), (5, 430))):
        parts.append(text(f"volumeLabel{i + 1}", 380, by - 30, BAR_W, f"[../../../txt/options.txt|{line}]", "small",
                          LIGHT_RGB, shadow=SHADOW_RGB))
        if i < 2:
            parts.append(button(f"minus{i + 1}", "minus.png", 354, by + 7))
            parts.append(button(f"plus{i + 1}", "plus.png", 670, by + 7))
    parts += [text("muteLabel", 348, 484, 200, "[../../../txt/options.txt|6]", "label", shadow=SHADOW_RGB),
              button("onMute", "on.png", right - 52, 498, visible=False),
              button("offMute", "off.png", right - 52, 498),
              button("ok", "ok.png", cx, 572)]
    return "".join(parts)


# Pop-up: the window grows by the text's height h (height h + 200) and the buttons sit h + 320
# down; the buttons stand at the right, so a message with only "yes" looks the same.
POP_WIN = (262, 200, 500)


def popup_gui():
    x, y, w = POP_WIN
    return "".join([
        font_decl("message"),
        picture("veil", "dim.png", 512, 384),
        window("main", x, y, w, 230),
        picture("badge", "badge.png", x + 52, y + 54),
        text("t1", x + 100, y + 40, w - 140, None, "message", shadow=SHADOW_RGB),
        button("no", "no.png", x + w - 118, 350),
        button("yes", "yes.png", x + w - 50, 350),
    ])


# Text entry: the typed text is centred on x 500 at y 340 in font.ttf at 24 (a line 33 high).
ENTRY_WIN = (272, 214, 456, 266)
FIELD_W, FIELD_H = 344, 50


def enter_text_gui():
    x, y, w, h = ENTRY_WIN
    return "".join([
        font_decl("heading"),
        picture("veil", "dim.png", 512, 384),
        window("panel", x, y, w, h),
        picture("field", "field.png", 500, 357),
        button("cancel", "cancel.png", x + w - 118, y + h - 52),
        button("ok", "ok.png", x + w - 50, y + h - 52),
        # Last, so the typed text is drawn with the dialog's own alpha.
        text("text", x + 20, y + 40, w - 40, None, "heading", GOLD_RGB, "CENTER", SHADOW_RGB),
    ])


RESUME_WIN = (302, 222, 420, 340)


def resume_gui(title_line, note_line):
    x, y, w, h = RESUME_WIN
    cx = x + w // 2
    return "".join([
        font_decl("heading"), font_decl("body"),
        picture("veil", "../popUp/dim.png", 512, 384),
        window("panel", x, y, w, h),
        text("title", x, y + 26, w, f"[../../../txt/resume.txt|{title_line}]", "heading", GOLD_RGB, "CENTER",
             SHADOW_RGB),
        text("note", x + 34, y + 68, w - 68, f"[../../../txt/resume.txt|{note_line}]", "body", LIGHT_RGB,
             "CENTER"),
        button("resume", "resume.png", cx, y + 172),
        button("new", "new.png", cx, y + 228),
        button("exit", "exit.png", cx, y + 284),
    ])


def free_play_gui():
    return "".join([
        font_decl("title"),
        text("title", 100, 84, 824, "[../../../txt/freeplay.txt|1]", "title", GOLD_RGB, "CENTER", SHADOW_RGB),
        button("MENU", "menu.png", 512, 654),
    ])


TEXTS = {
    "txt/options.txt": ["Options", "Full screen", "Music", "Sound effects", "Commentary", "Mute level music"],
    "txt/resume.txt": ["World Cup in progress",
                       "Pick up your campaign where you left it, or start a new World Cup.",
                       "Free play in progress",
                       "Carry on with your free-play game, or start a new one."],
    "txt/freeplay.txt": ["Free play"],
    # The name prompt, a second prompt and the delete question of the profiles.
    "txt/popup.txt": ["Enter your name", "Enter a new name", "Do you really want to delete this profile?"],
}


def main():
    root = os.path.abspath(sys.argv[1])
    content = os.path.join(root, "content")
    g = "gfx/gui/"

    ok = round_button(56, GOLD_LOOKS, icon_check)
    cancel = round_button(56, GREEN_LOOKS, icon_cross)
    veil = dim_overlay()

    save(veil, content, g + "popUp/dim.png")
    save(badge(64), content, g + "popUp/badge.png")
    save(ok, content, g + "popUp/yes.png")
    save(cancel, content, g + "popUp/no.png")
    write_text(content, g + "popUp/popUp.gui", popup_gui())

    save(veil, content, g + "options/dim.png")
    save(slider_bar(BAR_W, BAR_H), content, g + "options/pasek.png")
    save(slider_knob(30), content, g + "options/rect.png")
    save(toggle(True), content, g + "options/on.png")
    save(toggle(False), content, g + "options/off.png")
    save(round_button(30, GREEN_LOOKS, icon_plus), content, g + "options/plus.png")
    save(round_button(30, GREEN_LOOKS, icon_minus), content, g + "options/minus.png")
    save(ok, content, g + "options/ok.png")
    write_text(content, g + "options/options.gui", options_gui())

    save(veil, content, g + "enterText/dim.png")
    save(entry_field(FIELD_W, FIELD_H), content, g + "enterText/field.png")
    save(ok, content, g + "enterText/ok.png")
    save(cancel, content, g + "enterText/cancel.png")
    write_text(content, g + "enterText/enterText.gui", enter_text_gui())

    save(pill_button(212, 44, GOLD_LOOKS, "Resume"), content, g + "resume/resume.png")
    save(pill_button(212, 44, GREEN_LOOKS, "New game"), content, g + "resume/new.png")
    save(pill_button(212, 44, GREEN_LOOKS, "Back"), content, g + "resume/exit.png")
    write_text(content, g + "resume/resume_quest.gui", resume_gui(1, 2))
    write_text(content, g + "resume/resume_free_play.gui", resume_gui(3, 4))

    save(free_play_panel(824, 668), content, g + "freePlay/panel.png")
    save(pill_button(180, 44, GREEN_LOOKS, "Menu"), content, g + "freePlay/menu.png")
    write_text(content, g + "freePlay/freeplay.gui", free_play_gui())

    for rel, lines in TEXTS.items():
        write_text(content, rel, "\n".join(lines) + "\n")
    print("Dialog content written.")


if __name__ == "__main__":
    main()
