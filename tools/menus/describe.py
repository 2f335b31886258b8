"""Writing screen descriptions (.gui): one declaration per widget, keys in capitals."""


def q(s):
    return f'"{s}"'


def decl(kind, name, **keys):
    lines = [f"{kind} {name} {{"]
    for k, v in keys.items():
        lines.append(f"\t{k.upper()} = {v}")
    lines.append("}")
    return "\n".join(lines) + "\n"


def font(name, file, size):
    return decl("FONT", name, url=q(f"../../fonts/{file}"), size=size)


def button(name, gfx, x, y, typ="FSTEP_BUTTON", visible=True, active=True):
    keys = dict(typ=typ, gfx=gfx, position=q(f"{x} {y}"))
    if not visible:
        keys["visible"] = "FALSE"
    if not active:
        keys["active"] = "FALSE"
    return decl("BUTTON", name, **keys)


def text_button(name, x, y, txt, font_name, rgb, outline):
    return decl("BUTTON", name, typ="TEXT_BUTTON", position=q(f"{x} {y}"), txt=q(txt), font=font_name,
                rgb=q(rgb), outline=q(outline))


def text(name, x, y, w, txt, font_name, rgb, align="LEFT", shadow=None):
    keys = dict(position=q(f"{x} {y} {w}"), align=align, txt=q(txt), font=font_name, rgb=q(rgb))
    if shadow:
        keys["shadow"] = q(shadow)
    keys["active"] = "FALSE"
    return decl("TEXT", name, **keys)
