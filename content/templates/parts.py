"""Parts that the templates of more than one app share."""


def status_bar(time_color, icons_color=None):
    """The phone's status bar along the top: the time at the left, the signal and battery icons at
    the right (in their own colours unless `icons_color` tints them), kept below the notch."""
    icons = {"type": "Image", "sprite": "UI/Common/StatusIcons"}
    if icons_color:
        icons["color"] = icons_color
    icons["raycastTarget"] = False
    return {
        "name": "StatusBar",
        "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 84]},
        "components": [{"type": "NotchAdjustment", "ShiftGroup": "", "TopShift": True}],
        "children": [
            {
                "name": "Time",
                "rect": {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5], "anchoredPosition": [64, 0], "sizeDelta": [240, 0]},
                "components": [
                    {"type": "Label", "fontSize": 38, "bold": True, "color": time_color, "alignment": "MiddleLeft", "text": "9:41"},
                ],
            },
            {
                "name": "Icons",
                "rect": {"anchorMin": [1, 0.5], "anchorMax": [1, 0.5], "pivot": [1, 0.5], "anchoredPosition": [-56, 0], "sizeDelta": [240, 48]},
                "components": [icons],
            },
        ],
    }


def fit(components, small=None):
    """The components of a label (`components` holds its Label) that keeps its font size while its
    text fits its box and shrinks when it does not: down to `small` (70% of the size unless given)
    in English, and to 80% in Chinese, whose glyphs are wider but whose words are shorter. The
    per-language range is applied each time the label shows and when the player switches language."""
    label = next(c for c in components if c["type"] == "Label")
    size = label["fontSize"]
    low = small or int(size * 0.7)
    label.update({"autoSize": True, "fontSizeMin": low, "fontSizeMax": size})
    return components + [{"type": "TMPTextAdjustment", "sizes": {"10": [low, size], "41": [int(size * 0.8), size]}}]


def caption(en, zh, size, color, align, bold=False):
    """A label in both languages: the English text, and the Traditional Chinese one for players
    who read it; it shrinks to fit (see `fit`)."""
    label = {"type": "Label", "fontSize": size}
    if bold:
        label["bold"] = True
    label.update({"color": color, "alignment": align, "text": en})
    return fit([label, {"type": "LanguageText", "texts": {"10": en, "41": zh}}])


def logo(y):
    """The game's logo, centred `y` units below the top (the screen swaps in its language's picture)."""
    return {
        "name": "Logo",
        "rect": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1], "anchoredPosition": [0, y], "sizeDelta": [720, 260]},
        "components": [{"type": "Image", "sprite": "UI/Main/LogoSpriteEN", "preserveAspect": True, "raycastTarget": False}],
    }


def from_middle(n, axis, length):
    """The object `n`, laid out from an edge of a screen `length` units long along `axis` (0: x, 1: y),
    kept at the same distance from the screen's middle instead: its place on the reference phone is
    unchanged, and on a screen longer or shorter along that axis it moves with the middle."""
    r = n["rect"]
    low, high = list(r.get("anchorMin", [0.5, 0.5])), list(r.get("anchorMax", [0.5, 0.5]))
    assert low[axis] == high[axis], "an object stretched along that axis has no one place to keep"
    position = list(r.get("anchoredPosition", [0, 0]))
    position[axis] += (low[axis] - 0.5) * length
    low[axis] = high[axis] = 0.5
    r["anchorMin"], r["anchorMax"], r["anchoredPosition"] = low, high, position
    return n


def middle(n, height=1920):
    """`n` kept at its distance from the middle of the screen's height (a shorter or taller phone)."""
    return from_middle(n, 1, height)


def column(n, width=1080):
    """`n` kept at its distance from the middle of the screen's width: a centred column on a wider screen (3:4)."""
    return from_middle(n, 0, width)


def tl(x, y, w, h):
    """A rectangle from the parent's top-left corner."""
    return {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "anchoredPosition": [x, y], "sizeDelta": [w, h]}


def stretch(**extra):
    """A rectangle that fills its parent (with any other rect fields given)."""
    r = {"stretch": True}
    r.update(extra)
    return r


def node(name, rect, components=(), children=(), active=None):
    """A template object; empty component and child lists and an unset active flag are left out."""
    n = {"name": name, "rect": rect}
    if components:
        n["components"] = list(components)
    if children:
        n["children"] = list(children)
    if active is not None:
        n["active"] = active
    return n
