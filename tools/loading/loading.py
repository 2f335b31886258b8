"""The loading screen: the cup-final stadium dimmed, the game's name, and two progress marks."""
import math
import os

from PIL import Image, ImageDraw, ImageFilter, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.join(HERE, "..", "..", "content")
OUT = os.path.join(CONTENT, "gfx", "gui", "loading")
BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
GOLD = (246, 196, 64)


def centred_text(draw, y, text, font, fill, width=1024):
    box = draw.textbbox((0, 0), text, font=font)
    draw.text(((width - (box[2] - box[0])) // 2 - box[0], y), text, font=font, fill=fill)


def back():
    pic = Image.open(os.path.join(CONTENT, "gfx", "backgrounds", "background-8.jpg")).convert("RGB")
    pic = pic.filter(ImageFilter.GaussianBlur(3))
    veil = Image.new("RGB", pic.size, (4, 24, 10))
    pic = Image.blend(pic, veil, 0.55)
    shade = Image.new("L", pic.size, 0)
    d = ImageDraw.Draw(shade)
    d.rectangle((0, 250, 1024, 470), fill=150)
    shade = shade.filter(ImageFilter.GaussianBlur(40))
    pic.paste((0, 0, 0), (0, 0), shade)

    draw = ImageDraw.Draw(pic)
    title = ImageFont.truetype(BOLD, 118)
    # A soft glow behind the name, then the name itself.
    glow = Image.new("L", pic.size, 0)
    gd = ImageDraw.Draw(glow)
    centred_text(gd, 262, "PITCHDEAL", title, 255)
    glow = glow.filter(ImageFilter.GaussianBlur(14))
    pic.paste(GOLD, (0, 0), glow.point(lambda v: v // 2))
    centred_text(draw, 266, "PITCHDEAL", title, (0, 0, 0))
    centred_text(draw, 262, "PITCHDEAL", title, (255, 255, 255))
    sub = ImageFont.truetype(BOLD, 30)
    centred_text(draw, 410, "THE WORLD CUP OF CARDS", sub, GOLD)
    small = ImageFont.truetype(BOLD, 22)
    centred_text(draw, 640, "Warming up...", small, (230, 240, 230))
    pic.save(os.path.join(OUT, "back.jpg"), quality=88)


def ball(lit):
    """A 30 px mark: a football when lit, an empty ring when not."""
    s = 4
    size = 30 * s
    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    r = size // 2 - 2 * s
    c = size // 2
    if not lit:
        d.ellipse((c - r, c - r, c + r, c + r), fill=(255, 255, 255, 50), outline=(255, 255, 255, 170), width=2 * s)
    else:
        d.ellipse((c - r, c - r, c + r, c + r), fill=(255, 255, 255, 255), outline=(20, 20, 20, 255), width=s)
        # A pentagon in the middle and five around it.
        def pent(cx, cy, rad, rot):
            return [(cx + rad * math.cos(math.radians(rot + 72 * k)), cy + rad * math.sin(math.radians(rot + 72 * k)))
                    for k in range(5)]
        d.polygon(pent(c, c, r * 0.36, -90), fill=(20, 20, 20, 255))
        for k in range(5):
            a = math.radians(-90 + 36 + 72 * k)
            d.polygon(pent(c + r * 0.86 * math.cos(a), c + r * 0.86 * math.sin(a), r * 0.26, -90 + 36 + 72 * k + 180),
                      fill=(20, 20, 20, 255))
        mask = Image.new("L", img.size, 0)
        ImageDraw.Draw(mask).ellipse((c - r, c - r, c + r, c + r), fill=255)
        img.putalpha(Image.composite(img.getchannel("A"), Image.new("L", img.size, 0), mask))
    return img.resize((30, 30), Image.LANCZOS)


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    back()
    ball(False).save(os.path.join(OUT, "false.png"))
    ball(True).save(os.path.join(OUT, "true.png"))
