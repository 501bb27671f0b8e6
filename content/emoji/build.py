#!/usr/bin/python3
"""Renders the emoji pictures from Noto Color Emoji: 128 x 128 PNG, font size 109, embedded colour.

Usage: build.py REPO_ROOT
The list is content/emoji/emoji.txt. When resources/CSV/Emoji.csv exists, each of its rows is
rendered too (its Emoji text under its PrefabName), and a row whose emoji differs from the list's
entry of the same name is reported. Writes resources/Emoji/<Name>.png.
"""
import csv
import pathlib
import sys

from PIL import Image, ImageDraw, ImageFont

FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
SIZE = 109   # the one size the font's colour bitmaps are drawn at
OUT = 128


def read_list(path):
    entries = {}
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        fields = line.split()
        name, points = fields[0], []
        for field in fields[1:]:
            try:
                points.append(int(field, 16))
            except ValueError:
                break  # the description starts
        if not points:
            sys.exit(f"emoji: {path}:{number}: no code points for {name}")
        if name in entries:
            sys.exit(f"emoji: {path}:{number}: {name} is listed twice")
        entries[name] = "".join(chr(p) for p in points)
    return entries


def read_table(path, entries):
    with path.open(encoding="utf-8-sig", newline="") as f:
        rows = list(csv.reader(f))
    for number, row in enumerate(rows[1:], 2):
        if len(row) < 3 or not row[2].strip():
            continue
        text, name = row[1], row[2].strip()
        if name in entries and entries[name] != text:
            print(f"emoji: {path}:{number}: {name} is {text!r} in the table but "
                  f"{entries[name]!r} in emoji.txt; the table's emoji is drawn", file=sys.stderr)
        entries[name] = text


def render(font, text):
    # Each colour glyph is a 136 x 128 bitmap; draw it, then fit its visible part into 128 x 128:
    # cropped around its centre when it fits (no resampling), scaled down otherwise.
    canvas = Image.new("RGBA", (192, 160), (0, 0, 0, 0))
    ImageDraw.Draw(canvas).text((16, 16), text, font=font, embedded_color=True)
    box = canvas.getbbox()
    if box is None:
        return None
    width, height = box[2] - box[0], box[3] - box[1]
    if width <= OUT and height <= OUT:
        cx, cy = (box[0] + box[2]) // 2, (box[1] + box[3]) // 2
        return canvas.crop((cx - OUT // 2, cy - OUT // 2, cx + OUT // 2, cy + OUT // 2))
    glyph = canvas.crop(box)
    scale = OUT / max(width, height)
    glyph = glyph.resize((max(1, round(width * scale)), max(1, round(height * scale))),
                         Image.LANCZOS)
    out = Image.new("RGBA", (OUT, OUT), (0, 0, 0, 0))
    out.paste(glyph, ((OUT - glyph.width) // 2, (OUT - glyph.height) // 2))
    return out


def main():
    root = pathlib.Path(sys.argv[1]).resolve()
    entries = read_list(root / "content" / "emoji" / "emoji.txt")
    table = root / "resources" / "CSV" / "Emoji.csv"
    if table.exists():
        read_table(table, entries)
    font = ImageFont.truetype(FONT, SIZE)
    out_dir = root / "resources" / "Emoji"
    out_dir.mkdir(parents=True, exist_ok=True)
    failed = 0
    for name, text in entries.items():
        picture = render(font, text)
        if picture is None:
            print(f"emoji: {name}: the font draws nothing for {text!r}", file=sys.stderr)
            failed += 1
            continue
        picture.save(out_dir / f"{name}.png", optimize=True)
    print(f"emoji: {len(entries) - failed} pictures in {out_dir.relative_to(root)}")
    if failed:
        sys.exit(1)


if __name__ == "__main__":
    main()
