"""Widget toolkit content: fonts with their licences, the window theme "temat1" (window, bar,
drop-down and slider pieces) and the pictures of the developer gallery.

Usage: gui_art.py REPO_ROOT. Same output on every run."""
import math
import os
import shutil
import sys

from PIL import Image

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art"))
from draw import SS, Canvas, football, lerp, shade, vgradient  # noqa: E402

from PIL import ImageFont  # noqa: E402

# The football colours of the toolkit.
GREEN = (14, 92, 44, 255)
GREEN_DARK = (8, 58, 28, 255)
GREEN_LIGHT = (30, 128, 64, 255)
WHITE = (255, 255, 255, 255)
GOLD = (242, 194, 48, 255)
GOLD_DARK = (190, 140, 20, 255)
GREY = (120, 130, 124, 255)

ROBOTO = "/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Bold.ttf"
OPEN_SANS = "/usr/share/fonts/truetype/open-sans/"
DEJAVU = "/usr/share/fonts/truetype/dejavu/"

# Game font file -> (Debian font file, licence file beside the fonts).
FONTS = {
    "gfx/fonts/bluehigh.ttf": (ROBOTO, "Roboto"),
    "gfx/fonts/font.ttf": (OPEN_SANS + "OpenSans-Semibold.ttf", "OpenSans"),
    "gfx/fonts/terminal.ttf": (DEJAVU + "DejaVuSansMono.ttf", "DejaVu"),
    "gfx/fonts/default.ttf": (OPEN_SANS + "OpenSans-Regular.ttf", "OpenSans"),
    "gfx/gui/eventPanel/font.ttf": (ROBOTO, "Roboto"),
    "gfx/gui/winScreen/font.ttf": (ROBOTO, "Roboto"),
    "gfx/gui/check/font.ttf": (OPEN_SANS + "OpenSans-Bold.ttf", "OpenSans"),
    "gfx/gui/profileManager/font.ttf": (OPEN_SANS + "OpenSans-Bold.ttf", "OpenSans"),
}
LICENCES = {
    "Roboto": ("fonts-roboto-unhinted", "/usr/share/common-licenses/Apache-2.0"),
    "OpenSans": ("fonts-open-sans", "/usr/share/common-licenses/Apache-2.0"),
    "DejaVu": ("fonts-dejavu-core", None),
}


def save(im, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    im.save(path, "PNG", optimize=True)


def copy_fonts(content):
    notes = ["Fonts of the game, copied from Debian font packages by tools/gui/make-gui.", ""]
    for target, (source, licence) in sorted(FONTS.items()):
        dest = os.path.join(content, target)
        os.makedirs(os.path.dirname(dest), exist_ok=True)
        shutil.copyfile(source, dest)
        notes.append(f"{target}: {os.path.basename(source)} from the Debian package "
                     f"{LICENCES[licence][0]}, licence in gfx/fonts/LICENSE-{licence}.txt")
        # A font outside gfx/fonts/ carries a note to its licence beside it.
        if not target.startswith("gfx/fonts/"):
            with open(os.path.join(os.path.dirname(dest), "font-LICENSE.txt"), "w") as f:
                f.write(f"font.ttf is {os.path.basename(source)} from the Debian package "
                        f"{LICENCES[licence][0]}.\n\n")
                f.write(licence_text(licence))
    for name in LICENCES:
        with open(os.path.join(content, f"gfx/fonts/LICENSE-{name}.txt"), "w") as f:
            f.write(licence_text(name))
    with open(os.path.join(content, "gfx/fonts/FONTS.txt"), "w") as f:
        f.write("\n".join(notes) + "\n")


def licence_text(name):
    package, full = LICENCES[name]
    with open(f"/usr/share/doc/{package}/copyright") as f:
        text = f.read()
    if full:
        with open(full) as f:
            text += "\n\n" + f.read()
    return text


# ---------------------------------------------------------------------------------------------
# Theme pieces. Each framed piece set is drawn whole and cut into its nine pieces, so corners and
# edges always meet.

def framed_box(w, h, radius, border, fill_top, fill_bottom, line, accent=None, accent_inset=0,
               shadow=False):
    c = Canvas(w, h)
    if shadow:
        c.rrect(1, 2, w - 1, h, radius, fill=(0, 0, 0, 70))
    c.rrect(0, 0, w - 1 if shadow else w, h - 2 if shadow else h, radius, fill=line)
    inner = Canvas(w, h)
    grad = vgradient(w, h, fill_top, fill_bottom)
    inner.im = grad
    from draw import rrect_mask
    bw, bh = (w - 1, h - 2) if shadow else (w, h)
    m = Image.new("L", (w * SS, h * SS), 0)
    m.paste(rrect_mask(bw, bh, radius, border), (0, 0))
    c.paste(inner, m)
    if accent is not None:
        a = accent_inset
        c.rrect(a, a, bw - a, bh - a, max(1, radius - a), outline=accent, width=1)
    return c.result()


def cut_nine(im, cw, ch, names, folder, edge=4):
    """Cuts a framed picture into corners of cw x ch, edges `edge` long and an edge x edge centre."""
    w, h = im.size
    mx, my = w // 2 - edge // 2, h // 2 - edge // 2
    boxes = {
        0: (0, 0, cw, ch), 1: (mx, 0, mx + edge, ch), 2: (w - cw, 0, w, ch),
        3: (w - cw, my, w, my + edge), 4: (w - cw, h - ch, w, h), 5: (mx, h - ch, mx + edge, h),
        6: (0, h - ch, cw, h), 7: (0, my, cw, my + edge), 8: (mx, my, mx + edge, my + edge),
    }
    for i, name in enumerate(names):
        save(im.crop(boxes[i]), os.path.join(folder, name))


def window_pieces(folder):
    im = framed_box(96, 96, 18, 3, (20, 104, 52, 244), (9, 66, 32, 244), WHITE,
                    accent=(242, 194, 48, 200), accent_inset=6, shadow=True)
    cut_nine(im, 22, 22, ["okno-lu.png", "okno-u.png", "okno-ru.png", "okno-r.png", "okno-rd.png",
                          "okno-d.png", "okno-ld.png", "okno-l.png", "okno-srodek.png"], folder)


def bar_pieces(folder, height=34):
    whole = Canvas(40, height)
    whole.rrect(0, 0, 40, height, 9, fill=GREEN_DARK)
    body = Canvas(40, height)
    body.im = vgradient(40, height, (34, 132, 66, 255), (10, 70, 34, 255))
    from draw import rrect_mask
    whole.paste(body, rrect_mask(40, height, 9, 1))
    whole.rect(3, height - 4, 37, height - 2, GOLD)
    whole.rect(6, 1, 34, 2, (255, 255, 255, 90))
    im = whole.result()
    save(im.crop((0, 0, 12, height)), os.path.join(folder, "belka-lewo.png"))
    # The middle piece is one pixel wide: the bar stretches it over its width.
    save(im.crop((20, 0, 21, height)), os.path.join(folder, "belka-srodek.png"))
    save(im.crop((28, 0, 40, height)), os.path.join(folder, "belka-prawo.png"))
    box = framed_box(64, 64, 8, 2, (16, 84, 42, 250), (10, 62, 30, 250), GOLD, shadow=True)
    cut_nine(box, 10, 10, ["box-lu.png", "box-u.png", "box-ru.png", "box-r.png", "box-rd.png",
                           "box-d.png", "box-ld.png", "box-l.png", "box-middle.png"], folder)


def slider_pieces(folder):
    track = framed_box(14, 40, 7, 2, (6, 48, 22, 255), (12, 70, 34, 255), WHITE)
    save(track.crop((0, 0, 14, 8)), os.path.join(folder, "suwak-pasek-gora.png"))
    save(track.crop((0, 18, 14, 22)), os.path.join(folder, "suwak-pasek-srodek.png"))
    save(track.crop((0, 32, 14, 40)), os.path.join(folder, "suwak-pasek-dol.png"))
    knob = framed_box(14, 30, 6, 1, (255, 220, 90, 255), GOLD_DARK, (120, 84, 10, 255))
    save(knob.crop((0, 0, 14, 6)), os.path.join(folder, "suwak-gora.png"))
    save(knob.crop((0, 13, 14, 17)), os.path.join(folder, "suwak-srodek.png"))
    save(knob.crop((0, 24, 14, 30)), os.path.join(folder, "suwak-dol.png"))
    for name, up in (("suwak-strzalka-gora.png", True), ("suwak-strzalka-dol.png", False)):
        strip = Image.new("RGBA", (18 * 4, 16))
        for i, (back, arrow) in enumerate([(GREEN, WHITE), (GREEN_LIGHT, GOLD),
                                           (GOLD, GREEN_DARK), ((70, 80, 74, 255), GREY)]):
            c = Canvas(18, 16)
            c.rrect(1, 1, 17, 15, 4, fill=back, outline=WHITE if i < 3 else GREY, width=1)
            pts = [(9, 4.5), (13.5, 11), (4.5, 11)] if up else [(9, 11.5), (13.5, 5), (4.5, 5)]
            c.poly(pts, arrow)
            strip.paste(c.result(), (18 * i, 0))
        save(strip, os.path.join(folder, name))


THEME_TXT = """TEMAT {
\tOKNO {
\t\tleftUp = "okno-lu.png"
\t\tUp = "okno-u.png"
\t\trightUp = "okno-ru.png"
\t\tright = "okno-r.png"
\t\trightdown = "okno-rd.png"
\t\tdown = "okno-d.png"
\t\tleftdown = "okno-ld.png"
\t\tleft = "okno-l.png"
\t\tsrodek = "okno-srodek.png"
\t}
\tBELKA {
\t\tlewo = "belka-lewo.png"
\t\tsrodek = "belka-srodek.png"
\t\tprawo = "belka-prawo.png"
\t\ttextRGB = 255, 255, 255
\t\toutLineRGB = 8, 58, 28
\t\tbackRGB = 242, 194, 48
\t\tLU = "box-lu.png"
\t\tU = "box-u.png"
\t\tRU = "box-ru.png"
\t\tR = "box-r.png"
\t\tRD = "box-rd.png"
\t\tD = "box-d.png"
\t\tLD = "box-ld.png"
\t\tL = "box-l.png"
\t\tMiddle = "box-middle.png"
\t}
\tSUWAK {
\t\tprzyciskGora = "suwak-strzalka-gora.png"
\t\tprzyciskDol = "suwak-strzalka-dol.png"
\t\tpasekGora = "suwak-pasek-gora.png"
\t\tpasekSrodek = "suwak-pasek-srodek.png"
\t\tpasekDol = "suwak-pasek-dol.png"
\t\tsuwakGora = "suwak-gora.png"
\t\tsuwakSrodek = "suwak-srodek.png"
\t\tsuwakDol = "suwak-dol.png"
\t}
}
"""


def theme(content):
    folder = os.path.join(content, "gfx/gui/window")
    window_pieces(folder)
    bar_pieces(folder)
    slider_pieces(folder)
    with open(os.path.join(folder, "temat1.txt"), "w") as f:
        f.write(THEME_TXT)


# ---------------------------------------------------------------------------------------------
# Gallery pictures: one picture per button kind, frames side by side.

def caption_font(px):
    return ImageFont.truetype(ROBOTO, px * SS)


def pill(w, h, top, bottom, line, text, text_fill, glow=None):
    c = Canvas(w, h)
    if glow is not None:
        c.rrect(0, 0, w, h, h // 2, fill=glow)
    c.rrect(2, 2, w - 2, h - 2, (h - 4) // 2, fill=line)
    body = Canvas(w, h)
    body.im = vgradient(w, h, top, bottom)
    from draw import rrect_mask
    m = Image.new("L", (w * SS, h * SS), 0)
    m.paste(rrect_mask(w - 4, h - 4, (h - 4) // 2, 2), (2 * SS, 2 * SS))
    c.paste(body, m)
    c.text(w / 2, h / 2 + 1, text, caption_font(int(h * 0.42)), text_fill)
    return c.result()


STATES = {
    "normal": ((30, 128, 64, 255), (10, 74, 36, 255), WHITE, WHITE, None),
    "over": ((52, 160, 86, 255), (16, 96, 48, 255), GOLD, WHITE, (242, 194, 48, 90)),
    "pressed": ((242, 194, 48, 255), (200, 150, 24, 255), WHITE, GREEN_DARK, None),
    "inactive": ((96, 106, 100, 255), (70, 78, 74, 255), (150, 156, 152, 255), (170, 176, 172, 255),
                 None),
}


def strip(frames):
    w, h = frames[0].size
    out = Image.new("RGBA", (w * len(frames), h))
    for i, f in enumerate(frames):
        out.paste(f, (i * w, 0))
    return out


def state_pill(state, text, w=96, h=40):
    top, bottom, line, fill, glow = STATES[state]
    return pill(w, h, top, bottom, line, text, fill, glow)


def ball_frame(size, angle, glow):
    c = Canvas(size, size)
    if glow:
        c.circle(size / 2, size / 2, size / 2 - 1, (242, 194, 48, 110))
    layer = Canvas(size, size)
    football(layer, size / 2, size / 2, size / 2 - 5)
    c.rotated_paste(layer, angle, size / 2, size / 2)
    return c.result()


def gallery(root):
    folder = os.path.join(root, "tools/shots/gallery")
    save(state_pill("normal", "SIMPLE", 104, 40), os.path.join(folder, "simple.png"))
    save(strip([state_pill("normal", "BLEND"), state_pill("over", "BLEND")]),
         os.path.join(folder, "blend.png"))
    for name, text in (("fstep.png", "4 STEP"), ("fstepblend.png", "4 BLEND")):
        save(strip([state_pill(s, text) for s in ("normal", "over", "pressed", "inactive")]),
             os.path.join(folder, name))
    # Animated button: four rolling frames, two glowing ones for the pointer.
    frames = [ball_frame(44, -18 * i, False) for i in range(4)]
    frames += [ball_frame(44, 0, True), ball_frame(44, 36, True)]
    save(strip(frames), os.path.join(folder, "anim.png"))
    # Animation widget: a flag waving on a pole.
    waves = []
    for i in range(4):
        c = Canvas(60, 48)
        c.rect(6, 4, 9, 46, (220, 220, 220, 255))
        wave = [(9 + x, 8 + 3 * math.sin((x / 48) * 2 * math.pi + i * math.pi / 2)) for x in range(0, 49, 4)]

        def band(a, b):
            return [(x, y + a) for x, y in wave] + [(x, y + b) for x, y in reversed(wave)]
        c.poly(band(0, 22), GOLD)
        c.poly(band(8, 14), GREEN)
        waves.append(c.result())
    save(strip(waves), os.path.join(folder, "flag.png"))


def main():
    root = os.path.abspath(sys.argv[1])
    content = os.path.join(root, "content")
    copy_fonts(content)
    theme(content)
    gallery(root)
    print("Widget toolkit content written.")


if __name__ == "__main__":
    main()
