#!/usr/bin/env python3
"""Checks that the small texts players complained about keep a contrast of at least 4.5:1 against
what is behind them: the text colour from the built template, against the plates under it (their
colours and opacity from the template) laid over the lightest or darkest pixel of the picture
beneath (every pixel of it, since a phone of another shape shows another part of a covering
picture). Contrast is computed as the web's accessibility guidelines define it.

    contrast.py [RESOURCES]      (default: the repository's resources/)
"""
import json
import os
import struct
import sys
import zlib

MINIMUM = 4.5

# (what, template, the label's path, the paths of the plates under it (nearest first), the picture beneath)
CASES = [
    ("the time-skip marker on its bubble", "MessageBubbleOther", "PeriodBubble/Dots", [], "UI/Message/PeriodBubble"),
    ("a home icon's name", "Main", "Grid/Profile/Label", ["Grid/Profile/Plate"], "UI/Main/Wallpaper"),
    ("a dock icon's name", "Main", "Dock/Message/Label", ["Dock/Message/Plate"], "UI/Main/Wallpaper"),
    ("the week line of the home card", "Main", "Card/Week", ["Card"], "UI/Main/Wallpaper"),
]


_pictures = {}


def picture_rows(path):
    if path not in _pictures:
        _pictures[path] = read_png(path)
    return _pictures[path]


def read_png(path):
    """The pixels of an 8-bit, non-interlaced RGB or RGBA PNG, as rows of (r, g, b, a)."""
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    pos, idat = 8, b""
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        chunk = data[pos + 8:pos + 8 + n]
        pos += 12 + n
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", chunk)
            if depth != 8 or colour not in (2, 6) or interlace:
                raise ValueError(f"{path}: only 8-bit RGB or RGBA pictures without interlacing are read here")
        elif kind == b"IDAT":
            idat += chunk
    raw = zlib.decompress(idat)
    bpp = 3 if colour == 2 else 4
    stride = width * bpp
    prev = bytearray(stride)
    rows = []
    i = 0
    for _ in range(height):
        f = raw[i]
        line = bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        if f == 1:
            for x in range(bpp, stride):
                line[x] = (line[x] + line[x - bpp]) & 255
        elif f == 2:
            for x in range(stride):
                line[x] = (line[x] + prev[x]) & 255
        elif f == 3:
            for x in range(stride):
                line[x] = (line[x] + ((line[x - bpp] if x >= bpp else 0) + prev[x]) // 2) & 255
        elif f == 4:
            for x in range(stride):
                a = line[x - bpp] if x >= bpp else 0
                b = prev[x]
                c = prev[x - bpp] if x >= bpp else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x:x + 3]) + ((line[x + 3],) if bpp == 4 else (255,)) for x in range(0, stride, bpp)])
        prev = line
    return rows


def colour(text):
    h = text.lstrip("#")
    rgb = tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))
    return rgb, (int(h[6:8], 16) / 255 if len(h) == 8 else 1.0)


def luminance(rgb):
    def channel(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = rgb
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b)


def ratio(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def over(top, alpha, under):
    return tuple(alpha * t + (1 - alpha) * u for t, u in zip(top, under))


def find(node, path):
    for name in path.split("/"):
        node = next((c for c in node.get("children", []) if c.get("name") == name), None)
        if node is None:
            return None
    return node


def component(node, kind):
    return next((c for c in node.get("components", []) if c["type"] == kind), None)


def check(resources, case):
    what, template, label_path, plates, picture = case
    root = json.load(open(os.path.join(resources, "UIComponent", template + ".json"), encoding="utf-8"))
    label_node = find(root, label_path)
    if label_node is None or not component(label_node, "Label"):
        return f"{template}: no label at {label_path}"
    text, _ = colour(component(label_node, "Label").get("color", "#ffffff"))
    layers = []
    for path in plates:
        plate = find(root, path)
        image = plate and component(plate, "Image")
        if not image:
            return f"{template}: no plate (an image) at {path}"
        layers.append(colour(image.get("color", "#ffffff")))
    rows = picture_rows(os.path.join(resources, picture + ".png"))
    worst = None
    for row in rows[::2]:
        for r, g, b, a in row[::2]:
            if a < 200:  # the picture's transparent edge shows nothing of it
                continue
            under = (r, g, b)
            for rgb, alpha in reversed(layers):
                under = over(rgb, alpha, under)
            value = ratio(text, under)
            if worst is None or value < worst[0]:
                worst = (value, (r, g, b))
    if worst is None:
        return f"{picture}: no opaque pixel"
    line = f"{what}: {worst[0]:.2f}:1 at its worst (over the picture's {worst[1]})"
    print(("ok    " if worst[0] >= MINIMUM else "LOW   ") + line)
    return None if worst[0] >= MINIMUM else f"{line}, below {MINIMUM}:1"


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    resources = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "resources")
    failures = [f for f in (check(resources, c) for c in CASES) if f]
    for f in failures:
        print("error: " + f, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
