#!/usr/bin/env python3
"""Writes the stand-in screen templates (resources/UIComponent/<Tag>.json) of the apps still to
come: each shows its title and a close control, nothing more. Run it after changing the list;
a template that a finished screen has replaced (its root no longer names PlaceholderScreen) is
left alone.

    content/templates/build.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from compact_json import dumps  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "UIComponent"))

# tag, stacking kind, English title, Traditional Chinese title
STAND_INS = [
    ("Newsfeed", "StackedNormal", "Newsfeed", "動態"),
    ("PlayerPost", "StackedNormal", "New post", "發文"),
    ("NotificationList", "StackedNormal", "Notifications", "通知"),
    ("PushNotification", "Standalone", "Notifications", "通知"),
    ("Setting", "StackedNormal", "Settings", "設定"),
    ("Profile", "StackedNormal", "Profile", "個人檔案"),
    ("Profile_Popup", "PopUp", "Profile", "個人檔案"),
    ("ImagePopup", "PopUp", "Picture", "圖片"),
]

NOTE = {"10": "This part of the phone is still being built.", "41": "手機的這個部分還在準備中。"}


def text(en, zh, size, color, bold=False, align="MiddleCenter"):
    return [{"type": "Label", "fontSize": size, "bold": bold, "color": color, "alignment": align, "text": en},
            {"type": "LanguageText", "texts": {"10": en, "41": zh}}]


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


def main():
    for tag, kind, en, zh in STAND_INS:
        path = os.path.join(ROOT, tag + ".json")
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                current = json.load(f)
            if current.get("components", [{}])[0].get("type") != "PlaceholderScreen":
                print(f"{tag}: a finished screen, left alone")
                continue
        with open(path, "w", encoding="utf-8") as f:
            f.write(dumps(stand_in(tag, kind, en, zh)) + "\n")
        print(f"{tag}: stand-in written")


if __name__ == "__main__":
    main()
