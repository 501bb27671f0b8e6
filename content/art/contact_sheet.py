#!/usr/bin/python3
"""Draws every shipped picture on one contact sheet, with a sample of the two game fonts.

Usage: contact_sheet.py REPO_ROOT OUTPUT.png
Pictures are shown on a light checkerboard (so transparency shows), grouped by folder, each
named below; full-screen pictures get larger cells. Only for looking at the art.
"""
import pathlib
import sys

from PIL import Image, ImageDraw, ImageFont

SECTIONS = [  # (title, folders, cell width, cell height, dark checkerboard behind light pieces)
    ("Screens", ["UI/Main/Wallpaper.png", "UI/Loading/Background.png",
                 "UI/Message/ChatBackground.png"], 300, 533, False),
    ("Home (UI/Main)", ["UI/Main"], 150, 150, True),
    ("Chat (UI/Message, UI/MessageList)", ["UI/Message", "UI/MessageList"], 150, 150, True),
    ("Common (UI/Common)", ["UI/Common"], 150, 150, True),
    ("Week change (UI/Week)", ["UI/Week"], 150, 150, True),
    ("Dating-app photos (DatingAppImage)", ["DatingAppImage"], 120, 120, False),
    ("Avatars (AvatarIcon)", ["AvatarIcon"], 120, 120, False),
    ("Post pictures (Post)", ["Post"], 240, 180, False),
    ("Chat pictures and stickers (MessageImage)", ["MessageImage"], 200, 160, False),
    ("Emoji", ["Emoji"], 80, 80, False),
]
FULL_SCREEN = ("Wallpaper.png", "Background.png", "ChatBackground.png")
WIDTH = 1600
MARGIN = 24
LABEL = 26


def checker(width, height, dark):
    light, shade = ((132, 142, 160), (120, 130, 148)) if dark else ((236, 238, 242), (222, 225, 231))
    tile = Image.new("RGB", (16, 16), light)
    ImageDraw.Draw(tile).rectangle((0, 0, 7, 7), fill=shade)
    ImageDraw.Draw(tile).rectangle((8, 8, 15, 15), fill=shade)
    board = Image.new("RGB", (width, height))
    for x in range(0, width, 16):
        for y in range(0, height, 16):
            board.paste(tile, (x, y))
    return board


def is_light(im):
    """Whether the visible pixels are mostly light (white pieces made for tinting)."""
    grey = im.convert("L")
    alpha = im.getchannel("A")
    total = sum(a for a in alpha.getdata())
    if total == 0:
        return True
    return sum(g * a for g, a in zip(grey.getdata(), alpha.getdata())) / total > 170


def pictures(res, entries):
    found = []
    for entry in entries:
        path = res / entry
        if path.is_dir():
            found += sorted(p for p in path.glob("*.png") if p.name not in FULL_SCREEN)
        elif path.exists():
            found.append(path)
    return found


def main():
    root = pathlib.Path(sys.argv[1]).resolve()
    res = root / "resources"
    regular = ImageFont.truetype(str(res / "Fonts" / "NotoSansCJKtc-Regular-Subset.otf"), 15)
    title_font = ImageFont.truetype(str(res / "Fonts" / "NotoSansCJKtc-Bold-Subset.otf"), 26)
    sample_font = ImageFont.truetype(str(res / "Fonts" / "NotoSansCJKtc-Regular-Subset.otf"), 30)
    sample_bold = ImageFont.truetype(str(res / "Fonts" / "NotoSansCJKtc-Bold-Subset.otf"), 30)
    layout, y = [], MARGIN
    for title, entries, cw, ch, dark in SECTIONS:
        files = pictures(res, entries)
        if not files:
            continue
        per_row = max(1, (WIDTH - 2 * MARGIN) // (cw + 12))
        rows = (len(files) + per_row - 1) // per_row
        layout.append((title, files, cw, ch, dark, per_row, y))
        y += 44 + rows * (ch + LABEL + 12) + 12
    y += 130
    sheet = Image.new("RGB", (WIDTH, y), (250, 250, 252))
    draw = ImageDraw.Draw(sheet)
    for title, files, cw, ch, dark, per_row, top in layout:
        draw.text((MARGIN, top), title, font=title_font, fill=(40, 44, 56))
        for i, path in enumerate(files):
            x = MARGIN + (i % per_row) * (cw + 12)
            cy = top + 44 + (i // per_row) * (ch + LABEL + 12)
            with Image.open(path) as im:
                im = im.convert("RGBA")
                sheet.paste(checker(cw, ch, dark and is_light(im)), (x, cy))
                scale = min(cw / im.width, ch / im.height, 1.0)
                thumb = im.resize((max(1, int(im.width * scale)), max(1, int(im.height * scale))),
                                  Image.LANCZOS)
                sheet.paste(thumb, (x + (cw - thumb.width) // 2, cy + (ch - thumb.height) // 2),
                            thumb)
            name = path.stem if len(path.stem) <= cw // 8 else path.stem[: cw // 8 - 1] + "…"
            draw.text((x, cy + ch + 3), name, font=regular, fill=(90, 96, 110))
    base = y - 120
    draw.text((MARGIN, base), "Fonts: Noto Sans CJK TC subsets", font=title_font, fill=(40, 44, 56))
    draw.text((MARGIN, base + 40), "Regular: 你說明天。三次了。 「半糖少冰」 ，！？…… You said tomorrow.",
              font=sample_font, fill=(40, 44, 56))
    draw.text((MARGIN, base + 78), "Bold: 相親相愛一家人 Loving Family Forever — 2 A.M. Chemistry 月井藥局",
              font=sample_bold, fill=(40, 44, 56))
    out = pathlib.Path(sys.argv[2])
    out.parent.mkdir(parents=True, exist_ok=True)
    sheet.save(out, optimize=True)
    print(f"contact sheet: {out} ({sheet.width} x {sheet.height})")


if __name__ == "__main__":
    main()
