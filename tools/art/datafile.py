"""Writes the game's structured data files exactly as the game's own writer lays them out:
"name {", tab-indented "key = values" lines, entries before subgroups, "}" and an empty line."""

FORBIDDEN = set('{}=\n\r"')


class Group:
    def __init__(self, name):
        self.name = name
        self.entries = []   # (key, [values], is_number)
        self.groups = []

    def num(self, key, *values):
        for v in values:
            if not isinstance(v, int):
                raise ValueError(f"{key}: whole numbers only, got {v!r}")
        self.entries.append((key, [str(v) for v in values], True))
        return self

    def text(self, key, *values):
        for v in values:
            if FORBIDDEN & set(v) or "," in v:
                raise ValueError(f"{key}: {v!r} cannot be stored in a data file")
        self.entries.append((key, list(values), False))
        return self

    def group(self, name):
        g = Group(name)
        self.groups.append(g)
        return g

    def save(self, indent=""):
        out = [f"{indent}{self.name} {{\n"]
        if not self.entries:
            out.append("\n")
        for key, values, is_number in self.entries:
            if is_number:
                joined = ", ".join(values)
            else:
                joined = ", ".join(f'"{v}"' for v in values)
            out.append(f"{indent}\t{key} = {joined}\n")
        for g in self.groups:
            out.append(g.save(indent + "\t"))
        out.append(f"{indent}}}\n\n")
        return "".join(out)


def write(path, *groups):
    text = "".join(g.save() for g in groups)
    text.encode("ascii")  # the game reads bytes as Latin-1; keep files plain ASCII
    with open(path, "w", encoding="ascii", newline="\n") as f:
        f.write(text)
