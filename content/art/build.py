#!/usr/bin/python3
"""Renders the hand-written SVG pictures of content/art to PNG with rsvg-convert.

Usage: build.py REPO_ROOT
The list is content/art/pictures.txt: one line per picture, "SOURCE.svg  OUTPUT.png  WIDTH HEIGHT",
both paths relative (the source to content/art, the output to resources). A source may be
rendered to several outputs (a post picture also serves as a chat picture). Every SVG under
content/art must be listed, so no picture is forgotten; a listed SVG that is missing stops the build.
rsvg-convert (librsvg) is used because it draws text, <use>, patterns, clip paths and
gradients, which the game's own SVG loader does not; the text is set in Noto Sans CJK TC.
"""
import pathlib
import subprocess
import sys


def read_list(path):
    entries = []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        fields = line.split()
        if len(fields) != 4:
            sys.exit(f"art: {path}:{number}: expected SOURCE OUTPUT WIDTH HEIGHT")
        entries.append((fields[0], fields[1], int(fields[2]), int(fields[3]), number))
    return entries


def main():
    root = pathlib.Path(sys.argv[1]).resolve()
    art = root / "content" / "art"
    listing = art / "pictures.txt"
    entries = read_list(listing)
    listed = {source for source, *_ in entries}
    unlisted = sorted(str(p.relative_to(art)) for p in art.rglob("*.svg")
                      if str(p.relative_to(art)) not in listed)
    if unlisted:
        sys.exit("art: not in pictures.txt: " + ", ".join(unlisted))
    for source, output, width, height, number in entries:
        svg = art / source
        if not svg.exists():
            sys.exit(f"art: {listing}:{number}: {source} does not exist")
        target = root / "resources" / output
        target.parent.mkdir(parents=True, exist_ok=True)
        subprocess.run(["rsvg-convert", "--width", str(width), "--height", str(height),
                        "--format", "png", "--output", str(target), str(svg)], check=True)
    print(f"art: {len(entries)} pictures from {len(listed)} sources")


if __name__ == "__main__":
    main()
