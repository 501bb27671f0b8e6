"""The template of the home screen (the phone's launcher)."""

from parts import fit, logo, middle, status_bar

# The plate under the home screen's texts: dark enough that white text on it keeps a contrast of
# 4.5:1 or more over any part of the wallpaper (tests/content/contrast.py checks it).
PLATE = "#1f1733a8"


def app_icon(name, icon, x, y, en, zh, reddot=True):
    """An app's icon on the home screen: the picture as a button, its name below it and, for the
    apps that have news, a red dot at its corner (hidden until there is some)."""
    children = [{
        # a dark plate under the name keeps it readable over the lightest part of the wallpaper
        "name": "Plate",
        "rect": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 1], "anchoredPosition": [0, -12], "sizeDelta": [248, 56]},
        "components": [{"type": "Image", "color": PLATE, "cornerRadius": 28, "raycastTarget": False}],
    }, {
        "name": "Label",
        "rect": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 1], "anchoredPosition": [0, -12], "sizeDelta": [224, 56]},
        "components": fit([
            {"type": "Label", "fontSize": 36, "color": "#ffffff", "alignment": "MiddleCenter", "text": en},
            {"type": "LanguageText", "texts": {"10": en, "41": zh}},
        ]),
    }]
    if reddot:
        children.append({
            "name": "Reddot",
            "active": False,
            "rect": {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "anchoredPosition": [-22, -22], "sizeDelta": [60, 60]},
            "components": [{"type": "Image", "sprite": "UI/Main/Reddot", "raycastTarget": False}],
        })
    return {
        "name": name,
        "rect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [x, y], "sizeDelta": [216, 216]},
        "components": [
            {"type": "Image", "sprite": "UI/Main/" + icon},
            {"type": "Button", "pressedColor": "#c8c8d0"},
            {"type": "UIButtonSound"},
        ],
        "children": children,
    }


def home():
    return {
        "name": "Main",
        "rect": {"stretch": True},
        "components": [
            {
                "type": "UIMain",
                "uiType": "Normal",
                "isCache": True,
                "LogoSpriteEN": "UI/Main/LogoSpriteEN",
                "LogoSpriteZH": "UI/Main/LogoSpriteZH",
            },
            {"type": "Image", "sprite": "UI/Main/Wallpaper", "cover": True, "coverAlign": [0.5, 0.35]},
        ],
        "children": [
            status_bar("#ffffff"),
            # The logo, the card and the apps keep their distances from the middle of the screen,
            # so a shorter phone (3:4) brings them closer to the dock without covering each other
            # and a taller one (9:19.5) leaves room above and below them alike.
            middle(logo(-540)),
            {
                "name": "Card",
                "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 1],
                    "anchoredPosition": [0, 960 - 850],
                    "sizeDelta": [920, 220],
                },
                "components": [{"type": "Image", "color": PLATE, "cornerRadius": 56, "raycastTarget": False}],
                "children": [
                    {
                        "name": "Avatar",
                        "rect": {
                            "anchorMin": [0, 0.5],
                            "anchorMax": [0, 0.5],
                            "pivot": [0, 0.5],
                            "anchoredPosition": [40, 0],
                            "sizeDelta": [150, 150],
                        },
                        "components": [{"type": "Image", "sprite": "AvatarIcon/Default", "raycastTarget": False}],
                        "children": [
                            {
                                "name": "Ring",
                                "rect": {"stretch": True},
                                "components": [{"type": "Image", "sprite": "UI/Common/AvatarRing", "raycastTarget": False}],
                            },
                        ],
                    },
                    {
                        "name": "Name",
                        "rect": {
                            "anchorMin": [0, 0.5],
                            "anchorMax": [1, 0.5],
                            "pivot": [0, 0],
                            "anchoredPosition": [224, 4],
                            "sizeDelta": [-264, 70],
                        },
                        "components": fit([
                            {
                                "type": "Label",
                                "fontSize": 54,
                                "bold": True,
                                "color": "#ffffff",
                                "alignment": "LowerLeft",
                                "wrap": False,
                                "text": "Pim",
                            },
                        ]),
                    },
                    {
                        "name": "Week",
                        "rect": {
                            "anchorMin": [0, 0.5],
                            "anchorMax": [1, 0.5],
                            "pivot": [0, 1],
                            "anchoredPosition": [224, -8],
                            "sizeDelta": [-264, 56],
                        },
                        "components": fit([
                            {
                                "type": "Label",
                                "fontSize": 36,
                                "color": "#f3e9ff",
                                "alignment": "UpperLeft",
                                "text": "Week 1",
                            },
                        ], small=26),
                    },
                ],
            },
            {
                "name": "Grid",
                "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "anchoredPosition": [0, 700 - 960],
                    "sizeDelta": [1000, 216],
                },
                "components": [],
                "children": [
                    app_icon("Notification", "Icon_Notification", -320, 0, "Notifications", "通知"),
                    app_icon("Profile", "Icon_Profile", 0, 0, "Profile", "個人檔案"),
                    app_icon("Setting", "Icon_Setting", 320, 0, "Settings", "設定", reddot=False),
                ],
            },
            {
                "name": "Dock",
                "rect": {
                    "anchorMin": [0.5, 0],
                    "anchorMax": [0.5, 0],
                    "pivot": [0.5, 0],
                    "anchoredPosition": [0, 40],
                    "sizeDelta": [1000, 330],
                },
                "components": [
                    {
                        "type": "Image",
                        "sprite": "UI/Main/Dock",
                        "border": [64, 64, 64, 64],
                        "imageType": "Sliced",
                        "raycastTarget": False,
                    },
                ],
                "children": [
                    app_icon("Message", "Icon_Message", -320, 28, "Messages", "訊息"),
                    app_icon("Newsfeed", "Icon_Newsfeed", 0, 28, "Newsfeed", "動態"),
                    app_icon("Post", "Icon_Post", 320, 28, "New post", "發文"),
                ],
            },
        ],
    }


TEMPLATES = {
    "Main": home,
}
