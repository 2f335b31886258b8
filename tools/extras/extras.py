"""Content of the help pages, the credits, the more-games screen and the logo intro.

Usage: extras.py [--only tutorial|credits|more|logo] [--preview DIR]. Same output on every run."""
import argparse

import credits
import logo
import moregames
import tutorial

PARTS = {"tutorial": tutorial.make, "credits": credits.make, "more": moregames.make, "logo": logo.make}

if __name__ == "__main__":
    ap = argparse.ArgumentParser()
    ap.add_argument("--only", choices=sorted(PARTS))
    ap.add_argument("--preview")
    args = ap.parse_args()
    for name, make in PARTS.items():
        if args.only in (None, name):
            make(args.preview)
