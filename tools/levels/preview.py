"""Pictures of levels as the game would show them at the deal: the background, the layout with
free cards face up and covered cards face down, the deck's holder, fan and spots, the reserve,
and over them the game's own panels, so that a card the panels or the deck would hide shows."""

import os

from PIL import Image, ImageDraw


class Art:
    def __init__(self, content):
        self.content = content
        self.faces = {}
        for suit in range(1, 5):
            strip = Image.open(os.path.join(content, "gfx/cards/suit-%d.png" % suit)).convert("RGBA")
            for rank in range(1, 14):
                self.faces[(suit - 1) * 13 + rank] = strip.crop(((rank - 1) * 74, 0, rank * 74, 98))
        special = Image.open(os.path.join(content, "gfx/cards/special.png")).convert("RGBA")
        for k in range(5):
            self.faces[101 + k] = special.crop((k * 74, 0, (k + 1) * 74, 98))
        self.back = Image.open(os.path.join(content, "gfx/cards/card-revers-1.png")).convert("RGBA")
        self.restore = Image.open(os.path.join(content, "gfx/cards/restore_card.png")).convert("RGBA")
        gui = {}
        for name in ("deck-holder", "deck-1", "panel", "panel_gorny", "panel_czasu"):
            gui[name] = Image.open(os.path.join(content, "gfx/gui/mainGame/%s.png" % name)).convert("RGBA")
        self.gui = gui
        self.backgrounds = {}

    def background(self, bg):
        if bg not in self.backgrounds:
            path = os.path.join(self.content, "gfx/backgrounds/background-%d.jpg" % bg)
            self.backgrounds[bg] = Image.open(path).convert("RGBA")
        return self.backgrounds[bg].copy()


def _paste(canvas, img, x, y, rot, shadow=True):
    # The game turns clockwise on screen; PIL turns counter-clockwise.
    turned = img.rotate(-rot, resample=Image.BICUBIC, expand=True)
    if shadow:
        sh = Image.new("RGBA", turned.size, (0, 0, 0, 0))
        sh.putalpha(turned.getchannel("A").point(lambda a: a * 3 // 10))
        canvas.alpha_composite(sh, (int(x - turned.width / 2 + 2), int(y - turned.height / 2 + 2)))
    canvas.alpha_composite(turned, (int(x - turned.width / 2), int(y - turned.height / 2)))


def render(art, level, path, deck_x, deck_y, reserve_spots):
    """Draws in the card game's order: background, restore mark, layout, deck row, reserve,
    panels."""
    canvas = art.background(level.background)
    restore = art.restore.copy()
    restore.putalpha(restore.getchannel("A").point(lambda a: a // 2))
    _paste(canvas, restore, deck_x, deck_y, 0, shadow=False)
    free = [len(c) == 0 for c in level.cover]
    for (x, y, rot), face, up in zip(level.cards, level.layout_ids, free):
        _paste(canvas, art.faces[face] if up else art.back, x, y, rot)
    gui = art.gui
    canvas.alpha_composite(gui["deck-holder"], (deck_x - 140, deck_y - 57))
    for i in (1, 2):
        _paste(canvas, gui["deck-1"], deck_x + 90 * i, deck_y, 0, shadow=False)
    # Deck fan, growing to the left; the top card is drawn last.
    x, k = float(deck_x), 0.1
    for _ in level.deck_ids:
        _paste(canvas, art.back, x, deck_y, 0, shadow=False)
        x -= k * 74
        k *= 0.9
    for k in range(level.reserves):
        rx, ry = reserve_spots[k]
        _paste(canvas, art.faces[101], rx, ry, 0)
    canvas.alpha_composite(gui["panel"], (0, 768 - gui["panel"].height))
    canvas.alpha_composite(gui["panel_gorny"], (800, 0))
    canvas.alpha_composite(gui["panel_czasu"], (60, 0))
    d = ImageDraw.Draw(canvas)
    d.text((300, 6), "%s  (%d cards, deck %d)" % (level.name, len(level.cards), len(level.deck_ids)),
           fill=(255, 255, 255, 255))
    canvas.convert("RGB").save(path)
