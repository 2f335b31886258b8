"""Puts level pictures side by side, a third of their size: sheet.py OUT.png IN.png..."""
import sys

from PIL import Image

out, files = sys.argv[1], sys.argv[2:]
cols = 3
w, h = 1024 // 3, 768 // 3
rows = (len(files) + cols - 1) // cols
sheet = Image.new("RGB", (cols * w, rows * h), (0, 0, 0))
for k, f in enumerate(files):
    im = Image.open(f).resize((w, h), Image.LANCZOS)
    sheet.paste(im, ((k % cols) * w, (k // cols) * h))
sheet.save(out)
