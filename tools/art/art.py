"""Regenerates the card art, backgrounds, team flags and their data files into content/.

Usage: python3 art.py CONTENT_DIR [--only cards|backgrounds|flags]"""
import argparse
import os
import sys
from multiprocessing import Pool

import backgrounds as B
import cards as C
import datafile as DF
import flags as FL


def out(root, rel):
    path = os.path.join(root, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    return path


def save_png(im, path):
    im.save(path, "PNG", optimize=True)


SUIT_IMAGES = ["gfx/cards/suit-%d.png" % k for k in (1, 2, 3, 4)]
SPECIAL_IMAGE = "gfx/cards/special.png"
CELL = "%d %d" % (C.W, C.H)


def plain_faces():
    """(id, image number, frame, rank, suit) of the 52 plain faces; ids run suit by suit, so the
    first 13 faces are one suit from ace to king."""
    faces = []
    for kolor in (1, 2, 3, 4):
        for r, rank in enumerate(C.RANKS):
            faces.append(((kolor - 1) * 13 + r + 1, kolor, r, rank, kolor))
    return faces


def face_group(parent, k, face):
    fid, img, frame, rank, kolor = face
    g = parent.group("c%d" % k)
    g.num("id", fid).num("img", img).num("frame", frame).text("nazwa", rank).num("kolor", kolor)


def make_cards(root):
    for kolor in (1, 2, 3, 4):
        save_png(C.strip([C.plain_face(r, kolor) for r in C.RANKS]), out(root, SUIT_IMAGES[kolor - 1]))
    save_png(C.strip([draw() for _, _, draw in C.SPECIALS]), out(root, SPECIAL_IMAGE))
    for style in (1, 2, 3):
        save_png(C.back(style), out(root, "gfx/cards/card-revers-%d.png" % style))
    save_png(C.mask(), out(root, "gfx/cards/mask.png"))
    for kind, name in C.OVERLAYS:
        save_png(C.overlay(kind), out(root, "gfx/cards/" + name))
    save_png(C.hover_frame(), out(root, "gfx/gui/mainGame/ramka.png"))
    save_png(C.point(), out(root, "gfx/point.png"))

    faces = plain_faces()
    # Special faces have no suit (0): they are never scored by colour, except a key opening a
    # lock, which pays like a pair of one suit.
    specials = [(fid, 5, i, rank, 0) for i, (fid, rank, _) in enumerate(C.SPECIALS)]
    g = DF.Group("cards")
    g.num("imgs", 5)
    for i, path in enumerate(SUIT_IMAGES + [SPECIAL_IMAGE]):
        g.text("img%d" % (i + 1), path, "%s %d" % (CELL, 13 if i < 4 else len(C.SPECIALS)))
    g.num("i", len(faces) + len(specials))
    for k, face in enumerate(faces + specials):
        face_group(g, k + 1, face)
    DF.write(out(root, "data/cards.dat"), g)

    # Collectible faces mirror the plain deck and share its strips.
    g = DF.Group("cards")
    g.num("imgs", 4)
    for i, path in enumerate(SUIT_IMAGES):
        g.text("img%d" % (i + 1), path, "%s 13" % CELL)
    g.num("i", len(faces))
    for k, face in enumerate(faces):
        face_group(g, k + 1, face)
    DF.write(out(root, "data/specCards.dat"), g)


def _render_background(args):
    root, sid, name, index = args
    im = B.SCENES[index][2]()
    im.save(out(root, "gfx/backgrounds/" + name), "JPEG", quality=85, optimize=True)
    return sid, name


def make_backgrounds(root, jobs):
    tasks = [(root, sid, name, i) for i, (sid, name, _) in enumerate(B.SCENES)]
    with Pool(jobs) as pool:
        for sid, name in pool.imap(_render_background, tasks):
            print("  background %d: %s" % (sid, name), flush=True)
    g = DF.Group("backgrounds")
    g.num("i", len(B.SCENES))
    for sid, name, _ in B.SCENES:
        bg = g.group("bg%d" % sid)
        bg.num("id", sid).text("url", "gfx/backgrounds/" + name)
    DF.write(out(root, "data/backgrounds.dat"), g)


def make_flags(root):
    g = DF.Group("teams")
    g.text("txt", "txt/teams.txt")
    g.num("maxGoalScore", FL.MAX_GOAL_SCORE).num("minGoalScore", FL.MIN_GOAL_SCORE)
    g.num("i", len(FL.TEAMS))
    names = []
    for i, (name, short, file, drawer, goal, (bmin, bmax)) in enumerate(FL.TEAMS):
        base = "gfx/flags/" + file
        save_png(FL.render(drawer, FL.LARGE), out(root, base + ".png"))
        save_png(FL.render(drawer, FL.SMALL), out(root, base + "_small.png"))
        t = g.group("team%d" % (i + 1))
        t.text("flag", base).num("goal", goal).num("id", i + 1).num("name", 2 * i + 1)
        t.num("bramki", bmin, bmax)
        names += [name, short]
    DF.write(out(root, "data/teams.dat"), g)
    with open(out(root, "txt/teams.txt"), "w", encoding="ascii", newline="\n") as f:
        f.write("\n".join(names) + "\n")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("content")
    ap.add_argument("--only", choices=["cards", "backgrounds", "flags"])
    ap.add_argument("--jobs", type=int, default=4)
    a = ap.parse_args()
    if a.only in (None, "cards"):
        print("cards", flush=True)
        make_cards(a.content)
    if a.only in (None, "flags"):
        print("flags", flush=True)
        make_flags(a.content)
    if a.only in (None, "backgrounds"):
        print("backgrounds", flush=True)
        make_backgrounds(a.content, a.jobs)


if __name__ == "__main__":
    sys.exit(main())
