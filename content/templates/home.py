"""The template of the home screen (the phone's launcher)."""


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
            {"type": "Image", "sprite": "UI/Main/Wallpaper"},
        ],
        "children": [
            {
                "name": "StatusBar",
                "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 84]},
                "components": [{"type": "NotchAdjustment", "ShiftGroup": "", "TopShift": True}],
                "children": [
                    {
                        "name": "Time",
                        "rect": {
                            "anchorMin": [0, 0],
                            "anchorMax": [0, 1],
                            "pivot": [0, 0.5],
                            "anchoredPosition": [64, 0],
                            "sizeDelta": [240, 0],
                        },
                        "components": [
                            {
                                "type": "Label",
                                "fontSize": 38,
                                "bold": True,
                                "color": "#ffffff",
                                "alignment": "MiddleLeft",
                                "text": "9:41",
                            },
                        ],
                    },
                    {
                        "name": "Icons",
                        "rect": {
                            "anchorMin": [1, 0.5],
                            "anchorMax": [1, 0.5],
                            "pivot": [1, 0.5],
                            "anchoredPosition": [-56, 0],
                            "sizeDelta": [240, 48],
                        },
                        "components": [{"type": "Image", "sprite": "UI/Common/StatusIcons", "raycastTarget": False}],
                    },
                ],
            },
            {
                "name": "Logo",
                "rect": {
                    "anchorMin": [0.5, 1],
                    "anchorMax": [0.5, 1],
                    "pivot": [0.5, 1],
                    "anchoredPosition": [0, -540],
                    "sizeDelta": [720, 260],
                },
                "components": [
                    {
                        "type": "Image",
                        "sprite": "UI/Main/LogoSpriteEN",
                        "preserveAspect": True,
                        "raycastTarget": False,
                    },
                ],
            },
            {
                "name": "Card",
                "rect": {
                    "anchorMin": [0.5, 1],
                    "anchorMax": [0.5, 1],
                    "pivot": [0.5, 1],
                    "anchoredPosition": [0, -850],
                    "sizeDelta": [920, 220],
                },
                "components": [{"type": "Image", "color": "#ffffff30", "cornerRadius": 56, "raycastTarget": False}],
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
                        "components": [
                            {
                                "type": "Label",
                                "fontSize": 54,
                                "bold": True,
                                "color": "#ffffff",
                                "alignment": "LowerLeft",
                                "text": "Pim",
                            },
                        ],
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
                        "components": [
                            {
                                "type": "Label",
                                "fontSize": 36,
                                "color": "#f3e9ff",
                                "alignment": "UpperLeft",
                                "autoSize": True,
                                "fontSizeMin": 26,
                                "fontSizeMax": 36,
                                "text": "Week 1",
                            },
                        ],
                    },
                ],
            },
            {
                "name": "Grid",
                "rect": {
                    "anchorMin": [0.5, 0],
                    "anchorMax": [0.5, 0],
                    "pivot": [0.5, 0.5],
                    "anchoredPosition": [0, 700],
                    "sizeDelta": [1000, 216],
                },
                "components": [],
                "children": [
                    {
                        "name": "Notification",
                        "rect": {
                            "anchorMin": [0.5, 0.5],
                            "anchorMax": [0.5, 0.5],
                            "pivot": [0.5, 0.5],
                            "anchoredPosition": [-320, 0],
                            "sizeDelta": [216, 216],
                        },
                        "components": [
                            {"type": "Image", "sprite": "UI/Main/Icon_Notification"},
                            {"type": "Button", "pressedColor": "#c8c8d0"},
                            {"type": "UIButtonSound"},
                        ],
                        "children": [
                            {
                                "name": "Label",
                                "rect": {
                                    "anchorMin": [0.5, 0],
                                    "anchorMax": [0.5, 0],
                                    "pivot": [0.5, 1],
                                    "anchoredPosition": [0, -14],
                                    "sizeDelta": [300, 54],
                                },
                                "components": [
                                    {
                                        "type": "Label",
                                        "fontSize": 36,
                                        "color": "#ffffff",
                                        "alignment": "UpperCenter",
                                        "text": "Notifications",
                                    },
                                    {"type": "LanguageText", "texts": {"10": "Notifications", "41": "通知"}},
                                ],
                            },
                            {
                                "name": "Reddot",
                                "active": False,
                                "rect": {
                                    "anchorMin": [1, 1],
                                    "anchorMax": [1, 1],
                                    "pivot": [0.5, 0.5],
                                    "anchoredPosition": [-22, -22],
                                    "sizeDelta": [60, 60],
                                },
                                "components": [{"type": "Image", "sprite": "UI/Main/Reddot", "raycastTarget": False}],
                            },
                        ],
                    },
                    {
                        "name": "Profile",
                        "rect": {
                            "anchorMin": [0.5, 0.5],
                            "anchorMax": [0.5, 0.5],
                            "pivot": [0.5, 0.5],
                            "anchoredPosition": [0, 0],
                            "sizeDelta": [216, 216],
                        },
                        "components": [
                            {"type": "Image", "sprite": "UI/Main/Icon_Profile"},
                            {"type": "Button", "pressedColor": "#c8c8d0"},
                            {"type": "UIButtonSound"},
                        ],
                        "children": [
                            {
                                "name": "Label",
                                "rect": {
                                    "anchorMin": [0.5, 0],
                                    "anchorMax": [0.5, 0],
                                    "pivot": [0.5, 1],
                                    "anchoredPosition": [0, -14],
                                    "sizeDelta": [300, 54],
                                },
                                "components": [
                                    {
                                        "type": "Label",
                                        "fontSize": 36,
                                        "color": "#ffffff",
                                        "alignment": "UpperCenter",
                                        "text": "Profile",
                                    },
                                    {"type": "LanguageText", "texts": {"10": "Profile", "41": "個人檔案"}},
                                ],
                            },
                            {
                                "name": "Reddot",
                                "active": False,
                                "rect": {
                                    "anchorMin": [1, 1],
                                    "anchorMax": [1, 1],
                                    "pivot": [0.5, 0.5],
                                    "anchoredPosition": [-22, -22],
                                    "sizeDelta": [60, 60],
                                },
                                "components": [{"type": "Image", "sprite": "UI/Main/Reddot", "raycastTarget": False}],
                            },
                        ],
                    },
                    {
                        "name": "Setting",
                        "rect": {
                            "anchorMin": [0.5, 0.5],
                            "anchorMax": [0.5, 0.5],
                            "pivot": [0.5, 0.5],
                            "anchoredPosition": [320, 0],
                            "sizeDelta": [216, 216],
                        },
                        "components": [
                            {"type": "Image", "sprite": "UI/Main/Icon_Setting"},
                            {"type": "Button", "pressedColor": "#c8c8d0"},
                            {"type": "UIButtonSound"},
                        ],
                        "children": [
                            {
                                "name": "Label",
                                "rect": {
                                    "anchorMin": [0.5, 0],
                                    "anchorMax": [0.5, 0],
                                    "pivot": [0.5, 1],
                                    "anchoredPosition": [0, -14],
                                    "sizeDelta": [300, 54],
                                },
                                "components": [
                                    {
                                        "type": "Label",
                                        "fontSize": 36,
                                        "color": "#ffffff",
                                        "alignment": "UpperCenter",
                                        "text": "Settings",
                                    },
                                    {"type": "LanguageText", "texts": {"10": "Settings", "41": "設定"}},
                                ],
                            },
                        ],
                    },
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
                    {
                        "name": "Message",
                        "rect": {
                            "anchorMin": [0.5, 0.5],
                            "anchorMax": [0.5, 0.5],
                            "pivot": [0.5, 0.5],
                            "anchoredPosition": [-320, 28],
                            "sizeDelta": [216, 216],
                        },
                        "components": [
                            {"type": "Image", "sprite": "UI/Main/Icon_Message"},
                            {"type": "Button", "pressedColor": "#c8c8d0"},
                            {"type": "UIButtonSound"},
                        ],
                        "children": [
                            {
                                "name": "Label",
                                "rect": {
                                    "anchorMin": [0.5, 0],
                                    "anchorMax": [0.5, 0],
                                    "pivot": [0.5, 1],
                                    "anchoredPosition": [0, -14],
                                    "sizeDelta": [300, 54],
                                },
                                "components": [
                                    {
                                        "type": "Label",
                                        "fontSize": 36,
                                        "color": "#ffffff",
                                        "alignment": "UpperCenter",
                                        "text": "Messages",
                                    },
                                    {"type": "LanguageText", "texts": {"10": "Messages", "41": "訊息"}},
                                ],
                            },
                            {
                                "name": "Reddot",
                                "active": False,
                                "rect": {
                                    "anchorMin": [1, 1],
                                    "anchorMax": [1, 1],
                                    "pivot": [0.5, 0.5],
                                    "anchoredPosition": [-22, -22],
                                    "sizeDelta": [60, 60],
                                },
                                "components": [{"type": "Image", "sprite": "UI/Main/Reddot", "raycastTarget": False}],
                            },
                        ],
                    },
                    {
                        "name": "Newsfeed",
                        "rect": {
                            "anchorMin": [0.5, 0.5],
                            "anchorMax": [0.5, 0.5],
                            "pivot": [0.5, 0.5],
                            "anchoredPosition": [0, 28],
                            "sizeDelta": [216, 216],
                        },
                        "components": [
                            {"type": "Image", "sprite": "UI/Main/Icon_Newsfeed"},
                            {"type": "Button", "pressedColor": "#c8c8d0"},
                            {"type": "UIButtonSound"},
                        ],
                        "children": [
                            {
                                "name": "Label",
                                "rect": {
                                    "anchorMin": [0.5, 0],
                                    "anchorMax": [0.5, 0],
                                    "pivot": [0.5, 1],
                                    "anchoredPosition": [0, -14],
                                    "sizeDelta": [300, 54],
                                },
                                "components": [
                                    {
                                        "type": "Label",
                                        "fontSize": 36,
                                        "color": "#ffffff",
                                        "alignment": "UpperCenter",
                                        "text": "Newsfeed",
                                    },
                                    {"type": "LanguageText", "texts": {"10": "Newsfeed", "41": "動態"}},
                                ],
                            },
                            {
                                "name": "Reddot",
                                "active": False,
                                "rect": {
                                    "anchorMin": [1, 1],
                                    "anchorMax": [1, 1],
                                    "pivot": [0.5, 0.5],
                                    "anchoredPosition": [-22, -22],
                                    "sizeDelta": [60, 60],
                                },
                                "components": [{"type": "Image", "sprite": "UI/Main/Reddot", "raycastTarget": False}],
                            },
                        ],
                    },
                    {
                        "name": "Post",
                        "rect": {
                            "anchorMin": [0.5, 0.5],
                            "anchorMax": [0.5, 0.5],
                            "pivot": [0.5, 0.5],
                            "anchoredPosition": [320, 28],
                            "sizeDelta": [216, 216],
                        },
                        "components": [
                            {"type": "Image", "sprite": "UI/Main/Icon_Post"},
                            {"type": "Button", "pressedColor": "#c8c8d0"},
                            {"type": "UIButtonSound"},
                        ],
                        "children": [
                            {
                                "name": "Label",
                                "rect": {
                                    "anchorMin": [0.5, 0],
                                    "anchorMax": [0.5, 0],
                                    "pivot": [0.5, 1],
                                    "anchoredPosition": [0, -14],
                                    "sizeDelta": [300, 54],
                                },
                                "components": [
                                    {
                                        "type": "Label",
                                        "fontSize": 36,
                                        "color": "#ffffff",
                                        "alignment": "UpperCenter",
                                        "text": "New post",
                                    },
                                    {"type": "LanguageText", "texts": {"10": "New post", "41": "發文"}},
                                ],
                            },
                            {
                                "name": "Reddot",
                                "active": False,
                                "rect": {
                                    "anchorMin": [1, 1],
                                    "anchorMax": [1, 1],
                                    "pivot": [0.5, 0.5],
                                    "anchoredPosition": [-22, -22],
                                    "sizeDelta": [60, 60],
                                },
                                "components": [{"type": "Image", "sprite": "UI/Main/Reddot", "raycastTarget": False}],
                            },
                        ],
                    },
                ],
            },
        ],
    }


TEMPLATES = {
    "Main": home,
}
