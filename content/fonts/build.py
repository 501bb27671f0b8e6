#!/usr/bin/python3
"""Subsets Noto Sans CJK TC (regular and bold) to Big5, Latin and the punctuation the game uses.

Usage: build.py REPO_ROOT
Writes resources/Fonts/NotoSansCJKtc-Regular-Subset.otf and -Bold-Subset.otf.
The character set is Big5 (with the Windows code page 950 additions), Latin-1 and Latin
Extended-A, the general punctuation, CJK symbol and full-width blocks, and every character that
the shipped tables (resources/CSV) and story sources (content/ink) use which the font has.
Hints and vertical metrics are dropped to keep each file near 6.5 MB.
The same sources give the same bytes: the source font's time stamp is kept.
"""
import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

COLLECTIONS = {
    "Regular": "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "Bold": "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
}
# Face index of "Noto Sans CJK TC" in both collections (fc-query -i 3 shows the family).
TC_FACE = 3

RANGES = [
    (0x0020, 0x007E),  # ASCII
    (0x00A0, 0x00FF),  # Latin-1
    (0x0100, 0x017F),  # Latin Extended-A
    (0x02C6, 0x02DD),  # spacing modifiers (circumflex, tilde, ...)
    (0x2000, 0x206F),  # general punctuation: dashes, quotes, ellipsis
    (0x20AC, 0x20AC),  # euro sign
    (0x2100, 0x215F),  # letter-like symbols and number forms
    (0x2190, 0x21FF),  # arrows
    (0x2460, 0x24FF),  # circled numbers
    (0x2500, 0x25FF),  # box drawing and geometric shapes
    (0x2600, 0x26FF),  # miscellaneous symbols the font draws in text style
    (0x3000, 0x303F),  # CJK symbols and punctuation: 「」『』、。
    (0x3100, 0x312F),  # Bopomofo
    (0xFE30, 0xFE4F),  # CJK compatibility forms
    (0xFF00, 0xFFEF),  # full-width forms: ，！？：；（）
]


# The collection draws curly quotes full-width, as Chinese typesetting does; the game's English
# texts use them as apostrophes and quotes (Chinese texts quote with 「」), so they are mapped to
# the font's own proportional forms (its 'pwid' glyphs).
PROPORTIONAL = (0x2018, 0x2019, 0x201C, 0x201D)


def proportional_quotes(font):
    """Points the cmap's curly quotes at their proportional glyphs from the 'pwid' feature."""
    gsub = font["GSUB"].table
    cmap = font.getBestCmap()
    full = {cmap[cp]: cp for cp in PROPORTIONAL if cp in cmap}
    alternates = {}
    for record in gsub.FeatureList.FeatureRecord:
        if record.FeatureTag != "pwid":
            continue
        for index in record.Feature.LookupListIndex:
            for table in gsub.LookupList.Lookup[index].SubTable:
                table = getattr(table, "ExtSubTable", table)
                for glyph, alternate in (getattr(table, "mapping", None) or {}).items():
                    if glyph in full:
                        alternates[full[glyph]] = alternate
    for subtable in font["cmap"].tables:
        if subtable.isUnicode():
            for cp, alternate in alternates.items():
                if cp in subtable.cmap:
                    subtable.cmap[cp] = alternate
    return len(alternates)


def big5_code_points():
    """Every character of Big5 and of code page 950 (Big5 with the Microsoft additions)."""
    points = set()
    for lead in range(0x81, 0xFF):
        for trail in list(range(0x40, 0x7F)) + list(range(0xA1, 0xFF)):
            raw = bytes((lead, trail))
            for codec in ("big5", "cp950"):
                try:
                    text = raw.decode(codec)
                except UnicodeDecodeError:
                    continue
                for ch in text:
                    cp = ord(ch)
                    if not 0xE000 <= cp <= 0xF8FF:  # skip the private use area
                        points.add(cp)
    return points


def content_code_points(root):
    points = set()
    sources = list((root / "resources" / "CSV").glob("*.csv"))
    sources += list((root / "content" / "ink").rglob("*.ink"))
    for path in sorted(sources):
        try:
            points.update(ord(ch) for ch in path.read_text(encoding="utf-8"))
        except (OSError, UnicodeDecodeError) as error:
            print(f"fonts: skipping {path}: {error}", file=sys.stderr)
    return {cp for cp in points if cp >= 0x20}


def main():
    root = pathlib.Path(sys.argv[1]).resolve()
    wanted = big5_code_points() | content_code_points(root)
    for first, last in RANGES:
        wanted.update(range(first, last + 1))
    out_dir = root / "resources" / "Fonts"
    out_dir.mkdir(parents=True, exist_ok=True)
    for weight, collection in COLLECTIONS.items():
        font = TTFont(collection, fontNumber=TC_FACE, recalcTimestamp=False)
        family = font["name"].getDebugName(1)
        if family != "Noto Sans CJK TC":
            sys.exit(f"fonts: face {TC_FACE} of {collection} is '{family}', not Noto Sans CJK TC")
        if proportional_quotes(font) != len(PROPORTIONAL):
            print(f"fonts: {collection}: not every curly quote has a proportional form",
                  file=sys.stderr)
        cmap = font.getBestCmap()
        present = sorted(cp for cp in wanted if cp in cmap)
        options = subset.Options()
        # Horizontal text only, drawn unhinted at phone sizes: no vertical metrics, no hints.
        options.layout_features = ["kern", "palt", "liga", "locl", "ccmp"]
        options.drop_tables += ["vmtx", "vhea", "VORG", "BASE"]
        options.hinting = False
        options.name_IDs = ["*"]
        options.name_languages = ["*"]
        options.notdef_outline = True
        options.recalc_timestamp = False
        subsetter = subset.Subsetter(options=options)
        subsetter.populate(unicodes=present)
        subsetter.subset(font)
        target = out_dir / f"NotoSansCJKtc-{weight}-Subset.otf"
        font.save(str(target), reorderTables=True)
        print(f"fonts: {target.relative_to(root)}: {len(present)} characters, "
              f"{target.stat().st_size // 1024} KiB")


if __name__ == "__main__":
    main()
