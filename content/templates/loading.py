"""The templates of the screens every start meets: the loading screen and the message box."""


from parts import caption, fit, logo, middle

TEAL = "#2e9e8f"
PALE = "#eef0f4"


def pill_button(name, rect, fill, en, zh, primary=True, active=None):
    """A rounded button of the message box with its caption: white and bold on a primary one."""
    button = {"name": name}
    if active is not None:
        button["active"] = active
    button.update({
        "rect": rect,
        "components": [{"type": "Image", "color": fill, "cornerRadius": 60}, {"type": "Button"}, {"type": "UIButtonSound"}],
        "children": [{
            "name": "Text",
            "rect": {"stretch": True},
            "components": caption(en, zh, 42, "#ffffff" if primary else "#4b5263", "MiddleCenter", bold=primary),
        }],
    })
    return button


def loading():
    return {
        "name": "Loading",
        "active": False,
        "rect": {"stretch": True},
        "components": [
            {
                "type": "UILoading",
                "uiType": "Normal",
                "isCache": False,
                "LogoSpriteEN": "UI/Main/LogoSpriteEN",
                "LogoSpriteZH": "UI/Main/LogoSpriteZH",
            },
            {"type": "Image", "sprite": "UI/Loading/Background", "cover": True},
            # "Tap to start": a tap anywhere on the title starts, not only on its button
            {"type": "Button", "pressedColor": "#ffffff", "highlightedColor": "#ffffff"},
            {
                "type": "Animator",
                "entry": "Idle",
                "timelines": {
                    "Idle": {
                        "loop": True,
                        "duration": 2.4,
                        "tracks": [
                            {
                                "target": "Confirm",
                                "property": "scale",
                                "keys": [
                                    {"t": 0, "value": [1, 1]},
                                    {"t": 1.2, "value": [1.05, 1.05], "ease": "InOutQuad"},
                                    {"t": 2.4, "value": [1, 1], "ease": "InOutQuad"},
                                ],
                            },
                            {
                                "target": "Hint",
                                "property": "alpha",
                                "keys": [
                                    {"t": 0, "value": 0.55},
                                    {"t": 1.2, "value": 1, "ease": "InOutQuad"},
                                    {"t": 2.4, "value": 0.55, "ease": "InOutQuad"},
                                ],
                            },
                        ],
                    },
                },
            },
        ],
        # every part keeps its distance from the middle of the screen (parts.middle), so the title
        # holds on a short phone (3:4) and a tall one (9:19.5) over its covering picture
        "children": [middle(n) for n in [
            logo(-1010),
            {
                "name": "Tagline",
                "rect": {
                    "anchorMin": [0.5, 1],
                    "anchorMax": [0.5, 1],
                    "pivot": [0.5, 1],
                    "anchoredPosition": [0, -1262],
                    "sizeDelta": [900, 60],
                },
                "components": fit([
                    {
                        "type": "Label",
                        "fontSize": 38,
                        "color": "#dfe6ff",
                        "alignment": "MiddleCenter",
                        "text": "Tainan · Summer 2021",
                    },
                    {"type": "LanguageText", "texts": {"10": "Tainan · Summer 2021", "41": "台南 · 2021 年夏天"}},
                ]),
            },
            {
                "name": "Confirm",
                "rect": {
                    "anchorMin": [0.5, 0],
                    "anchorMax": [0.5, 0],
                    "pivot": [0.5, 0.5],
                    "anchoredPosition": [90, 330],
                    "sizeDelta": [560, 136],
                },
                "components": [
                    {"type": "Image", "color": "#fff4e0", "cornerRadius": 68},
                    {"type": "Button"},
                    {"type": "UIButtonSound"},
                    {"type": "CanvasGroup"},
                ],
                "children": [
                    {
                        "name": "Text",
                        "rect": {"stretch": True},
                        "components": fit([
                            {
                                "type": "Label",
                                "fontSize": 48,
                                "bold": True,
                                "color": "#1f2a4d",
                                "alignment": "MiddleCenter",
                                "text": "Tap to start",
                            },
                            {"type": "LanguageText", "texts": {"10": "Tap to start", "41": "點一下開始"}},
                        ]),
                    },
                ],
            },
            {
                "name": "Hint",
                "rect": {
                    "anchorMin": [0.5, 0],
                    "anchorMax": [0.5, 0],
                    "pivot": [0.5, 0.5],
                    "anchoredPosition": [90, 200],
                    "sizeDelta": [700, 56],
                },
                "components": fit([
                    {"type": "CanvasGroup", "blocksRaycasts": False},
                    {
                        "type": "Label",
                        "fontSize": 32,
                        "color": "#b9c4ec",
                        "alignment": "MiddleCenter",
                        "text": "Best with headphones on",
                    },
                    {"type": "LanguageText", "texts": {"10": "Best with headphones on", "41": "建議戴上耳機"}},
                ]),
            },
        ]],
    }


def text_popup():
    return {
        "name": "TextPopup",
        "rect": {"stretch": True},
        "components": [{"type": "UITextPopUp", "uiType": "PopUp", "isCache": True, "oneButtonRuns": "Yes"}],
        "children": [
            {
                "name": "Background",
                "rect": {"stretch": True},
                # a tap on the backdrop, cancelled when the finger slides away
                "components": [{"type": "Image", "color": "#101426b0"}, {"type": "ClickEvent"}],
            },
            {
                "name": "Panel",
                "rect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [880, 560]},
                "components": [
                    {
                        "type": "Image",
                        "sprite": "UI/Common/Panel",
                        "border": [40, 40, 40, 40],
                        "imageType": "Sliced",
                    },
                ],
                "children": [
                    {
                        "name": "Text",
                        "rect": {
                            "anchorMin": [0, 0],
                            "anchorMax": [1, 1],
                            "sizeDelta": [-120, -260],
                            "anchoredPosition": [0, 70],
                        },
                        "components": [
                            {
                                "type": "Label",
                                "fontSize": 42,
                                "color": "#2f3441",
                                "alignment": "MiddleCenter",
                                "autoSize": True,
                                "fontSizeMin": 30,
                                "fontSizeMax": 42,
                                "text": "",
                            },
                        ],
                    },
                    {
                        "name": "Buttons",
                        "rect": {
                            "anchorMin": [0, 0],
                            "anchorMax": [1, 0],
                            "pivot": [0.5, 0],
                            "anchoredPosition": [0, 48],
                            "sizeDelta": [-96, 120],
                        },
                        "children": [
                            pill_button("No", {"anchorMin": [0, 0], "anchorMax": [0.5, 1], "sizeDelta": [-16, 0], "anchoredPosition": [-8, 0]}, PALE, "Not now", "先不要", primary=False),
                            pill_button("Yes", {"anchorMin": [0.5, 0], "anchorMax": [1, 1], "sizeDelta": [-16, 0], "anchoredPosition": [8, 0]}, TEAL, "Yes", "好"),
                            pill_button("One", {"anchorMin": [0.2, 0], "anchorMax": [0.8, 1]}, TEAL, "OK", "確定", active=False),
                        ],
                    },
                ],
            },
        ],
    }


TEMPLATES = {
    "Loading": loading,
    "TextPopup": text_popup,
}
