"""Content of the main menu, the national-team choice and the profiles screen: pictures, screen
descriptions, "data/spots.dat" and the text files they read.

Usage: menus.py REPO_ROOT. Everything is drawn from shapes and the shipped card
art with fixed seeds, so each run writes the same bytes."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
for folder in ("art", "gui", "dialogs"):
    sys.path.insert(0, os.path.join(HERE, "..", folder))

import datafile as DF  # noqa: E402
import describe as G  # noqa: E402
import looks as L  # noqa: E402
import main_menu as M  # noqa: E402
import profiles as P  # noqa: E402
import stadium  # noqa: E402
import team_choice as T  # noqa: E402
from dialogs import GOLD_LOOKS, GREEN_LOOKS, icon_check, icon_cross, pill_button, round_button  # noqa: E402

CARDS_AT = (33, 176)

# Stripe k rests with its top at y 360 + 93 k; its label is centred on the part in view.
LABEL_X = 934
STRIPES = [("PLAYQUEST", "play.png", "PLAY", M.icon_ball), ("SETTINGS", "settings.png", "OPTIONS", M.icon_gear),
           ("CREDITS", "credits.png", "CREDITS", M.icon_star), ("EXIT", "exit.png", "EXIT", M.icon_exit)]
SMALL = [("EDITOR", "editor.png", "Level editor", 846), ("MORE", "more.png", "More games", 962)]
SMALL_Y = 744
MANAGER_AT = (300, 748)

TEXTS = {
    # Before the player's name, after it, and with no player yet.
    "txt/mainMenu.txt": ["Hello, ", "!   Change player", "Who is playing?"],
    "txt/wyborKraju.txt": ["Choose your national team"],
    "txt/profiles.txt": ["Players"],
    # The name prompt, a second prompt, the delete question, and the answer to a name in use.
    "txt/popup.txt": ["Enter your name", "Enter a new name", "Do you really want to delete this profile?",
                      "That name is already taken. Please choose another one."],
}


def plate_width():
    """The plate holds the greeting with the longest player name (15 characters), also while the
    caption grows by a tenth under the mouse; the game's letters come out a little wider than
    these measures."""
    hello, tail, _ = TEXTS["txt/mainMenu.txt"]
    longest = hello + "WOLFGANG MORROW" + tail
    return int(L.font(L.CONDENSED, 24).getlength(longest) * 1.03 * 1.1) + 24


def label_y(k):
    return 360 + 93 * k + M.STRIPE_BODY // 2


def main_menu_gui():
    parts = [G.font("caption", "bluehigh.ttf", 24)]
    for k, (wid, gfx, _, _) in enumerate(STRIPES):
        parts.append(G.button(wid, gfx, LABEL_X, label_y(k), typ="BLEND_BUTTON"))
    for wid, gfx, _, x in SMALL:
        parts.append(G.button(wid, gfx, x, SMALL_Y))
    parts.append(G.button("plate", "plate.png", MANAGER_AT[0], MANAGER_AT[1], typ="SIMPLE_BUTTON", active=False))
    parts.append(G.text_button("manager", MANAGER_AT[0], MANAGER_AT[1], "[../../../txt/mainMenu.txt|3]", "caption",
                               "242 194 48", "4 34 16"))
    return "".join(parts)


def cards_cover(cards):
    """Whether a screen point lies under the picture of cards."""
    alpha = cards.getchannel("A")

    def covered(x, y):
        lx, ly = x - CARDS_AT[0], y - CARDS_AT[1]
        return 0 <= lx < cards.width and 0 <= ly < cards.height and alpha.getpixel((lx, ly)) > 40
    return covered


def make_main_menu(content):
    folder = os.path.join(content, "gfx/gui/mainMenu")
    back, stands = stadium.render()
    cards = M.cards_picture()
    covered = cards_cover(cards)

    def in_view(x, y):
        # Clear of the cards, the stripes and the buttons under them; inside the picture.
        if covered(x, y) or covered(x + 6, y) or covered(x - 6, y) or covered(x, y + 6) or covered(x, y - 6):
            return False
        if x > 800 and 350 < y < 770:
            return False
        return 8 < x < 1016 and 8 < y < 760

    spots = stadium.flash_spots(stands, in_view)
    g = DF.Group("spots")
    g.num("i", len(spots))
    for k, (x, y) in enumerate(spots, 1):
        g.num(f"spot{k}", x, y)
    DF.write(os.path.join(content, "data/spots.dat"), g)

    L.save_jpg(back, os.path.join(folder, "back.jpg"), quality=92)
    L.save_png(M.logo(), os.path.join(folder, "logo.png"))
    L.save_png(cards, os.path.join(folder, "cards.png"))
    L.save_png(M.stripe(), os.path.join(folder, "pasek.png"))
    beam = M.light_beam()
    L.save_png(beam, os.path.join(folder, "light-left.png"))
    L.save_png(beam.transpose(0), os.path.join(folder, "light-right.png"))  # mirrored left to right
    L.save_png(M.flash(), os.path.join(folder, "flash.png"))
    L.save_png(M.plate(plate_width(), 36), os.path.join(folder, "plate.png"))
    for _, gfx, caption, icon in STRIPES:
        L.save_png(M.stripe_label(caption, icon), os.path.join(folder, gfx))
    for _, gfx, caption, _ in SMALL:
        L.save_png(pill_button(104, 32, GREEN_LOOKS, caption, 16), os.path.join(folder, gfx))
    L.write_text(os.path.join(folder, "MainMenu.gui"), main_menu_gui())


def team_choice_gui():
    return "".join([G.button("next", "next.png", *T.NEXT_AT), G.button("exit", "exit.png", *T.EXIT_AT)])


def make_team_choice(content):
    folder = os.path.join(content, "gfx/gui/wyborKraju")
    L.save_png(T.panel(), os.path.join(folder, "back.png"))
    L.save_png(T.frame(), os.path.join(folder, "obwodka.png"))
    L.save_png(round_button(44, GREEN_LOOKS, T.icon_next), os.path.join(folder, "next.png"))
    L.save_png(pill_button(124, 42, GOLD_LOOKS, "Kick off", 21), os.path.join(folder, "exit.png"))
    L.write_text(os.path.join(folder, "wyborKraju.gui"), team_choice_gui())


def profiles_gui():
    x, y = P.AT
    w = P.BOX[2]
    cx = x + P.COLUMN_X
    top, bottom = y + P.LIST[1], y + P.LIST[3]
    foot = y + P.BOX[3] - 26
    return "".join([
        G.font("title", "bluehigh.ttf", 30),
        G.text("title", x, y + 12, w, "[../../../txt/profiles.txt|1]", "title", "242 194 48", "CENTER", "4 30 14"),
        G.button("DOWN", "up.png", cx, top + 24),
        G.button("NEW", "new.png", cx, top + 104),
        G.button("RENAME", "rename.png", cx, top + 160),
        G.button("DELETE", "delete.png", cx, top + 216),
        G.button("UP", "down.png", cx, bottom - 24),
        G.button("CANCEL", "cancel.png", x + w // 2 - 36, foot),
        G.button("OK", "ok.png", x + w // 2 + 36, foot),
    ])


def make_profiles(content):
    folder = os.path.join(content, "gfx/gui/profileManager")
    L.save_png(P.panel(), os.path.join(folder, "panel.png"))
    L.save_png(round_button(40, GREEN_LOOKS, P.icon_chevron(True)), os.path.join(folder, "up.png"))
    L.save_png(round_button(40, GREEN_LOOKS, P.icon_chevron(False)), os.path.join(folder, "down.png"))
    for name, caption in (("new", "New"), ("rename", "Rename"), ("delete", "Delete")):
        L.save_png(pill_button(70, 32, GREEN_LOOKS, caption, 16), os.path.join(folder, name + ".png"))
    L.save_png(round_button(48, GOLD_LOOKS, icon_check), os.path.join(folder, "ok.png"))
    L.save_png(round_button(48, GREEN_LOOKS, icon_cross), os.path.join(folder, "cancel.png"))
    L.write_text(os.path.join(folder, "profileManager.gui"), profiles_gui())


def main():
    root = os.path.abspath(sys.argv[1])
    content = os.path.join(root, "content")
    make_main_menu(content)
    make_team_choice(content)
    make_profiles(content)
    for rel, lines in TEXTS.items():
        L.write_text(os.path.join(content, rel), "".join(line + "\n" for line in lines))
    print("Menu content written.")


if __name__ == "__main__":
    main()
