#!/usr/bin/env /usr/bin/python3
"""Draws the few pictures of the social screens that the art set lacks, white on transparent so
the screens tint them: the comment bubble of a post's reply row, the padlock of a private
profile and the two page dots of the player-post pager (resources/UI/Social/*.png).

    content/social/pictures.py

Drawn at four times the size and scaled down, so the edges are smooth; PIL writes no dates, so
the files are the same on every run."""
import os

from PIL import Image, ImageDraw

OUT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "UI", "Social"))
S = 4
WHITE = (255, 255, 255, 255)


def canvas(w, h):
    return Image.new("RGBA", (w * S, h * S), (0, 0, 0, 0))


def save(im, name, w, h):
    im.resize((w, h), Image.LANCZOS).save(os.path.join(OUT, name + ".png"), optimize=True)


def comment():
    w = h = 72
    im = canvas(w, h)
    d = ImageDraw.Draw(im)
    line = 6 * S
    d.rounded_rectangle([8 * S, 10 * S, 64 * S, 52 * S], radius=18 * S, outline=WHITE, width=line)
    d.polygon([(20 * S, 48 * S), (18 * S, 64 * S), (36 * S, 50 * S)], fill=WHITE)
    save(im, "Comment", w, h)


def lock():
    w = h = 200
    im = canvas(w, h)
    d = ImageDraw.Draw(im)
    d.rounded_rectangle([36 * S, 88 * S, 164 * S, 184 * S], radius=22 * S, fill=WHITE)
    d.arc([58 * S, 22 * S, 142 * S, 128 * S], start=180, end=360, fill=WHITE, width=16 * S)
    d.rectangle([58 * S, 72 * S, 74 * S, 96 * S], fill=WHITE)
    d.rectangle([126 * S, 72 * S, 142 * S, 96 * S], fill=WHITE)
    d.ellipse([88 * S, 118 * S, 112 * S, 142 * S], fill=(0, 0, 0, 0))
    d.rectangle([95 * S, 134 * S, 105 * S, 160 * S], fill=(0, 0, 0, 0))
    save(im, "Lock", w, h)


def dot(name, color):
    w = h = 28
    im = canvas(w, h)
    ImageDraw.Draw(im).ellipse([2 * S, 2 * S, 26 * S, 26 * S], fill=color)
    save(im, name, w, h)


def main():
    os.makedirs(OUT, exist_ok=True)
    comment()
    lock()
    dot("Dot", (200, 206, 216, 255))
    dot("DotSelected", (12, 133, 168, 255))
    print("wrote", os.path.relpath(OUT))


if __name__ == "__main__":
    main()
