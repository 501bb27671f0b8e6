"""The stand-in screen templates of the apps still to come: each shows its title and a close
control, nothing more. When a screen is finished, its line leaves STAND_INS and its template is
made by the generator of its app."""
from parts import fit

# tag, stacking kind, English title, Traditional Chinese title (none left today: every screen
# with a tag has its own template)
STAND_INS = []

NOTE = {"10": "This part of the phone is still being built.", "41": "手機的這個部分還在準備中。"}


def text(en, zh, size, color, bold=False, align="MiddleCenter"):
    return fit([{"type": "Label", "fontSize": size, "bold": bold, "color": color, "alignment": align, "text": en},
                {"type": "LanguageText", "texts": {"10": en, "41": zh}}])


def card(tag, kind, en, zh):
    """A white card in the middle of a dimmed screen: title bar with a close cross, a short note."""
    return {
        "name": "Card",
        "rect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [880, 520]},
        "components": [{"type": "Image", "sprite": "UI/Common/Panel", "border": [40, 40, 40, 40], "imageType": "Sliced"}],
        "children": [
            {"name": "Title", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "anchoredPosition": [0, -40],
                                       "sizeDelta": [-240, 96]},
             "components": text(en, zh, 54, "#2f3441", bold=True)},
            {"name": "Note", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-120, -260], "anchoredPosition": [0, -20]},
             "components": text(NOTE["10"], NOTE["41"], 38, "#6b7280")},
        ],
    }


def stand_in(tag, kind, en, zh):
    banner = kind == "Standalone"
    root = {
        "name": tag,
        "rect": {"stretch": True},
        "components": [{"type": "PlaceholderScreen", "uiType": kind, "isCache": False, "close": "Banner/Close" if banner else "Card/Close"},
                       {"type": "Image", "color": "#00000000" if banner else "#101426b0", "raycastTarget": not banner}],
        "children": [],
    }
    if banner:
        # The push banner is a strip at the top that never blocks the screen below.
        root["children"] = [{
            "name": "Banner", "active": False,
            "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "anchoredPosition": [0, -100], "sizeDelta": [-80, 160]},
            "components": [{"type": "Image", "sprite": "UI/Common/Panel", "border": [40, 40, 40, 40], "imageType": "Sliced"}],
            "children": [
                {"name": "Title", "rect": {"stretch": True, "sizeDelta": [-200, 0]}, "components": text(en, zh, 40, "#2f3441", bold=True)},
                {"name": "Close", "rect": {"anchorMin": [1, 0.5], "anchorMax": [1, 0.5], "pivot": [1, 0.5], "anchoredPosition": [-24, 0],
                                           "sizeDelta": [96, 96]},
                 "components": [{"type": "Image", "sprite": "UI/Common/Close"}, {"type": "Button"}]},
            ],
        }]
        return root
    c = card(tag, kind, en, zh)
    c["children"].append({
        "name": "Close", "rect": {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "anchoredPosition": [-28, -40], "sizeDelta": [96, 96]},
        "components": [{"type": "Image", "sprite": "UI/Common/Close"}, {"type": "Button"}, {"type": "UIButtonSound"}],
    })
    root["children"] = [c]
    return root


TEMPLATES = {tag: (lambda tag=tag, kind=kind, en=en, zh=zh: stand_in(tag, kind, en, zh)) for tag, kind, en, zh in STAND_INS}
