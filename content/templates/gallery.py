"""The widget gallery (velmora --show Gallery): one of each toolkit widget, for a look at them."""


# The chips of the grid: English, Chinese, fill, text colour.
CHIPS = [
    ("Chat", "聊天", "#fed7d7", "#9b2c2c"),
    ("Feed", "動態", "#feebc8", "#9c4221"),
    ("Week", "週計畫", "#c6f6d5", "#22543d"),
    ("Save", "存檔", "#bee3f8", "#2a4365"),
    ("Dating", "交友", "#e9d8fd", "#44337a"),
    ("Settings", "設定", "#fefcbf", "#744210"),
]

# The rows of the long list.
ROWS = [
    ("Row 1: morning coffee ☕", "第 1 列：早晨咖啡 ☕"),
    ("Row 2: lunch with Lily 🍜", "第 2 列：和 Lily 吃午餐 🍜"),
    ("Row 3: the night market 🏮", "第 3 列：逛夜市 🏮"),
    ("Row 4: a rainy afternoon 🌧️", "第 4 列：下雨的午後 🌧️"),
    ("Row 5: the last train home 🚆", "第 5 列：末班車回家 🚆"),
    ("Row 6: good night 🌙", "第 6 列：晚安 🌙"),
]


def chip(en, zh, fill, ink):
    return {
        "name": "Chip",
        "components": [{"type": "Image", "color": fill, "cornerRadius": 30}],
        "children": [{
            "name": "Text",
            "rect": {"stretch": True},
            "components": [{"type": "Label", "fontSize": 34, "color": ink, "alignment": "MiddleCenter", "text": {"10": en, "41": zh}}],
        }],
    }


def row(en, zh):
    return {
        "name": "Row",
        "components": [{"type": "Image", "color": "#ffffff", "cornerRadius": 24}, {"type": "LayoutElement", "preferredHeight": 120}],
        "children": [{
            "name": "Text",
            "rect": {"stretch": True, "sizeDelta": [-60, 0]},
            "components": [{"type": "Label", "fontSize": 36, "color": "#2d3748", "alignment": "MiddleLeft", "text": {"10": en, "41": zh}}],
        }],
    }


def gallery():
    return {
        "name": "Gallery",
        "rect": {"stretch": True},
        "components": [{"type": "Image", "color": "#eef1f6"}],
        "children": [
            {
                "name": "Header",
                "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 170]},
                "components": [{"type": "Image", "color": "#2b5fa8"}],
                "children": [
                    {
                        "name": "Title",
                        "rect": {"stretch": True},
                        "components": [
                            {
                                "type": "Label",
                                "text": {"10": "Widget gallery", "41": "元件展示"},
                                "fontSize": 56,
                                "bold": True,
                                "color": "#ffffff",
                                "alignment": "MiddleCenter",
                            },
                        ],
                    },
                ],
            },
            {
                "name": "Scroll",
                "rect": {
                    "anchorMin": [0, 0],
                    "anchorMax": [1, 1],
                    "pivot": [0.5, 0.5],
                    "sizeDelta": [0, -170],
                    "anchoredPosition": [0, -85],
                },
                "components": [
                    {"type": "Image", "color": "#00000000"},
                    {"type": "RectMask"},
                    {"type": "ScrollRect", "content": "Content", "vertical": True, "horizontal": False},
                ],
                "children": [
                    {
                        "name": "Content",
                        "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 2000]},
                        "components": [
                            {
                                "type": "VerticalLayout",
                                "padding": [48, 48, 40, 80],
                                "spacing": 30,
                                "childControlWidth": True,
                                "childControlHeight": True,
                                "childForceExpandWidth": True,
                            },
                            {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"},
                        ],
                        "children": [
                            {
                                "name": "TextHeading",
                                "components": [
                                    {
                                        "type": "Label",
                                        "text": {"10": "Text", "41": "文字"},
                                        "fontSize": 44,
                                        "bold": True,
                                        "color": "#1a202c",
                                    },
                                ],
                            },
                            {
                                "name": "Paragraph",
                                "components": [
                                    {
                                        "type": "Label",
                                        "fontSize": 38,
                                        "color": "#2d3748",
                                        "text": {
                                            "10": "Labels wrap at spaces, take <b>bold</b> and <color=#d53f8c>coloured</color> spans, and carry links such as <link=\"velmora.example/help\"><color=#0c85a8>the help page</color></link>.",
                                            "41": "文字會在任兩個中文字之間換行，但逗號、句號等標點不會出現在行首。可以有<b>粗體</b>、<color=#d53f8c>彩色文字</color>，以及<link=\"velmora.example/help\"><color=#0c85a8>說明頁的連結</color></link>。",
                                        },
                                    },
                                ],
                            },
                            {
                                "name": "Mixed",
                                "components": [
                                    {
                                        "type": "Label",
                                        "fontSize": 38,
                                        "color": "#2d3748",
                                        "text": {
                                            "10": "Mixed: Velmora 的故事從 8 August 2021 開始，和 <color=#0c85a8>Lily Chen</color> 一起。",
                                            "41": "混合：<color=#0c85a8>Lily Chen</color> 在 Velmora 發了一則新貼文「Summer in Taipei」，已經有 128 個讚！",
                                        },
                                    },
                                ],
                            },
                            {
                                "name": "Emoji",
                                "components": [
                                    {
                                        "type": "Label",
                                        "fontSize": 44,
                                        "color": "#2d3748",
                                        "spriteSet": "UI/Gallery/Sprites",
                                        "text": {
                                            "10": "Emoji 😀 👍🏽 👨‍👩‍👧 🇹🇼 ❤️ 🎉 and a sprite <sprite name=EM22>",
                                            "41": "表情 😀 👍🏽 👨‍👩‍👧 🇹🇼 ❤️ 🎉 與圖示 <sprite name=EM22>",
                                        },
                                    },
                                ],
                            },
                            {
                                "name": "AutoSize",
                                "components": [
                                    {
                                        "type": "Label",
                                        "autoSize": True,
                                        "fontSizeMin": 20,
                                        "fontSizeMax": 60,
                                        "color": "#4a5568",
                                        "alignment": "MiddleCenter",
                                        "text": {
                                            "10": "Auto-sized to fit its box, from 20 to 60 units",
                                            "41": "自動縮放以符合方框大小，從 20 到 60",
                                        },
                                    },
                                    {"type": "LayoutElement", "preferredHeight": 90},
                                ],
                            },
                            {
                                "name": "BubblesHeading",
                                "components": [
                                    {
                                        "type": "Label",
                                        "text": {"10": "Bubbles", "41": "對話泡泡"},
                                        "fontSize": 44,
                                        "bold": True,
                                        "color": "#1a202c",
                                    },
                                ],
                            },
                            {
                                "name": "BubbleIn",
                                "components": [{"type": "LayoutElement", "preferredHeight": 150}],
                                "children": [
                                    {
                                        "name": "Avatar",
                                        "rect": {
                                            "anchorMin": [0, 0.5],
                                            "anchorMax": [0, 0.5],
                                            "pivot": [0, 0.5],
                                            "sizeDelta": [110, 110],
                                        },
                                        "components": [{"type": "Image", "sprite": "UI/Gallery/Avatar"}],
                                    },
                                    {
                                        "name": "Bubble",
                                        "rect": {
                                            "anchorMin": [0, 0.5],
                                            "anchorMax": [0, 0.5],
                                            "pivot": [0, 0.5],
                                            "anchoredPosition": [130, 0],
                                        },
                                        "components": [
                                            {
                                                "type": "Image",
                                                "sprite": "UI/Gallery/Bubble",
                                                "border": [40, 40, 40, 40],
                                                "imageType": "Sliced",
                                                "color": "#ffffff",
                                            },
                                            {
                                                "type": "HorizontalLayout",
                                                "padding": [40, 40, 26, 26],
                                                "childControlWidth": True,
                                                "childControlHeight": True,
                                            },
                                            {
                                                "type": "ContentSizeFitter",
                                                "horizontalFit": "PreferredSize",
                                                "verticalFit": "PreferredSize",
                                            },
                                        ],
                                        "children": [
                                            {
                                                "name": "Text",
                                                "components": [
                                                    {
                                                        "type": "Label",
                                                        "fontSize": 38,
                                                        "color": "#1a202c",
                                                        "text": {"10": "Are you coming tonight? 🙂", "41": "你今晚會來嗎？🙂"},
                                                    },
                                                ],
                                            },
                                        ],
                                    },
                                ],
                            },
                            {
                                "name": "BubbleOut",
                                "components": [{"type": "LayoutElement", "preferredHeight": 130}],
                                "children": [
                                    {
                                        "name": "Bubble",
                                        "rect": {"anchorMin": [1, 0.5], "anchorMax": [1, 0.5], "pivot": [1, 0.5]},
                                        "components": [
                                            {
                                                "type": "Image",
                                                "sprite": "UI/Gallery/Bubble",
                                                "border": [40, 40, 40, 40],
                                                "imageType": "Sliced",
                                                "color": "#3b82f6",
                                            },
                                            {
                                                "type": "HorizontalLayout",
                                                "padding": [40, 40, 26, 26],
                                                "childControlWidth": True,
                                                "childControlHeight": True,
                                            },
                                            {
                                                "type": "ContentSizeFitter",
                                                "horizontalFit": "PreferredSize",
                                                "verticalFit": "PreferredSize",
                                            },
                                        ],
                                        "children": [
                                            {
                                                "name": "Text",
                                                "components": [
                                                    {
                                                        "type": "Label",
                                                        "fontSize": 38,
                                                        "color": "#ffffff",
                                                        "text": {
                                                            "10": "Of course! See you at eight.",
                                                            "41": "當然！八點見。",
                                                        },
                                                    },
                                                ],
                                            },
                                        ],
                                    },
                                ],
                            },
                            {
                                "name": "BubbleWide",
                                "components": [{"type": "LayoutElement", "preferredHeight": 120}],
                                "children": [
                                    {
                                        "name": "Bubble",
                                        "rect": {
                                            "anchorMin": [0.5, 0.5],
                                            "anchorMax": [0.5, 0.5],
                                            "sizeDelta": [640, 90],
                                        },
                                        "components": [
                                            {
                                                "type": "Image",
                                                "sprite": "UI/Gallery/Bubble",
                                                "border": [40, 40, 40, 40],
                                                "imageType": "Sliced",
                                                "color": "#fbd38d",
                                            },
                                        ],
                                        "children": [
                                            {
                                                "name": "Text",
                                                "rect": {"stretch": True},
                                                "components": [
                                                    {
                                                        "type": "Label",
                                                        "fontSize": 32,
                                                        "color": "#744210",
                                                        "alignment": "MiddleCenter",
                                                        "text": {"10": "Lily left the chat", "41": "Lily 離開了聊天室"},
                                                    },
                                                ],
                                            },
                                        ],
                                    },
                                ],
                            },
                            {
                                "name": "ButtonsHeading",
                                "components": [
                                    {
                                        "type": "Label",
                                        "text": {"10": "Buttons and images", "41": "按鈕與圖片"},
                                        "fontSize": 44,
                                        "bold": True,
                                        "color": "#1a202c",
                                    },
                                ],
                            },
                            {
                                "name": "Buttons",
                                "components": [
                                    {
                                        "type": "HorizontalLayout",
                                        "spacing": 30,
                                        "childControlWidth": True,
                                        "childControlHeight": True,
                                        "childAlignment": "MiddleLeft",
                                        "childForceExpandHeight": True,
                                    },
                                    {"type": "LayoutElement", "preferredHeight": 110},
                                ],
                                "children": [
                                    {
                                        "name": "Primary",
                                        "components": [
                                            {"type": "Image", "color": "#2b5fa8", "cornerRadius": 40},
                                            {"type": "Button"},
                                            {"type": "LayoutElement", "preferredWidth": 340},
                                        ],
                                        "children": [
                                            {
                                                "name": "Text",
                                                "rect": {"stretch": True},
                                                "components": [
                                                    {
                                                        "type": "Label",
                                                        "fontSize": 38,
                                                        "color": "#ffffff",
                                                        "alignment": "MiddleCenter",
                                                        "text": {"10": "Send", "41": "傳送"},
                                                    },
                                                ],
                                            },
                                        ],
                                    },
                                    {
                                        "name": "Disabled",
                                        "components": [
                                            {"type": "Image", "color": "#2b5fa8", "cornerRadius": 40},
                                            {"type": "Button", "interactable": False},
                                            {"type": "LayoutElement", "preferredWidth": 340},
                                        ],
                                        "children": [
                                            {
                                                "name": "Text",
                                                "rect": {"stretch": True},
                                                "components": [
                                                    {
                                                        "type": "Label",
                                                        "fontSize": 38,
                                                        "color": "#ffffff",
                                                        "alignment": "MiddleCenter",
                                                        "text": {"10": "Disabled", "41": "停用"},
                                                    },
                                                ],
                                            },
                                        ],
                                    },
                                    {
                                        "name": "Like",
                                        "components": [
                                            {"type": "Image", "color": "#ffffff", "cornerRadius": 55},
                                            {"type": "Button"},
                                            {"type": "LayoutElement", "preferredWidth": 110},
                                            {
                                                "type": "Animator",
                                                "entry": "Idle",
                                                "timelines": {
                                                    "Idle": {
                                                        "tracks": [
                                                            {
                                                                "target": "Heart",
                                                                "property": "scale",
                                                                "keys": [{"t": 0, "value": [1, 1]}],
                                                            },
                                                        ],
                                                    },
                                                    "Like": {
                                                        "tracks": [
                                                            {
                                                                "target": "Heart",
                                                                "property": "scale",
                                                                "keys": [
                                                                    {"t": 0, "value": [1, 1]},
                                                                    {
                                                                        "t": 0.15,
                                                                        "value": [1.35, 1.35],
                                                                        "ease": "OutQuad",
                                                                    },
                                                                    {
                                                                        "t": 0.4,
                                                                        "value": [1, 1],
                                                                        "ease": "OutBack",
                                                                    },
                                                                ],
                                                            },
                                                        ],
                                                    },
                                                },
                                                "triggers": {"Like": "Like"},
                                            },
                                        ],
                                        "children": [
                                            {
                                                "name": "Heart",
                                                "rect": {"sizeDelta": [64, 64]},
                                                "components": [
                                                    {
                                                        "type": "Image",
                                                        "sprite": "UI/Gallery/Heart",
                                                        "raycastTarget": False,
                                                    },
                                                ],
                                            },
                                        ],
                                    },
                                ],
                            },
                            {
                                "name": "Progress",
                                "components": [
                                    {"type": "LayoutElement", "preferredHeight": 40},
                                    {"type": "Image", "color": "#cbd5e0", "cornerRadius": 20},
                                ],
                                "children": [
                                    {
                                        "name": "Fill",
                                        "rect": {"stretch": True},
                                        "components": [
                                            {
                                                "type": "Image",
                                                "imageType": "Filled",
                                                "fillAmount": 0.65,
                                                "color": "#38a169",
                                                "cornerRadius": 20,
                                            },
                                        ],
                                    },
                                ],
                            },
                            {
                                "name": "Effects",
                                "components": [
                                    {
                                        "type": "HorizontalLayout",
                                        "spacing": 30,
                                        "childControlWidth": True,
                                        "childControlHeight": True,
                                        "childForceExpandHeight": True,
                                    },
                                    {"type": "LayoutElement", "preferredHeight": 200},
                                ],
                                "children": [
                                    {
                                        "name": "Fade",
                                        "components": [
                                            {
                                                "type": "Image",
                                                "color": "#805ad5",
                                                "material": "Fade",
                                                "floats": {"_Level": 0.7, "_Edges": 0.3},
                                            },
                                            {"type": "LayoutElement", "flexibleWidth": 1},
                                        ],
                                    },
                                    {
                                        "name": "Wave",
                                        "components": [
                                            {
                                                "type": "Image",
                                                "color": "#3182ce",
                                                "material": "Wave",
                                                "floats": {"_Level": 0.55, "_Edges": 0.08, "_Timer": 0.2},
                                            },
                                            {"type": "LayoutElement", "flexibleWidth": 1},
                                        ],
                                    },
                                    {
                                        "name": "Rounded",
                                        "components": [
                                            {"type": "Image", "color": "#dd6b20", "cornerRadius": 48},
                                            {"type": "LayoutElement", "flexibleWidth": 1},
                                        ],
                                    },
                                ],
                            },
                            {
                                "name": "GridHeading",
                                "components": [
                                    {
                                        "type": "Label",
                                        "text": {"10": "Grid", "41": "格狀排列"},
                                        "fontSize": 44,
                                        "bold": True,
                                        "color": "#1a202c",
                                    },
                                ],
                            },
                            {
                                "name": "Grid",
                                "components": [
                                    {
                                        "type": "GridLayout",
                                        "cellSize": [220, 120],
                                        "spacing": [20, 20],
                                        "constraint": "FixedColumnCount",
                                        "constraintCount": 4,
                                    },
                                ],
                                "children": [
                                    *[chip(en, zh, fill, ink) for en, zh, fill, ink in CHIPS],
                                ],
                            },
                            {
                                "name": "ListHeading",
                                "components": [
                                    {
                                        "type": "Label",
                                        "text": {"10": "A long list (scroll me)", "41": "長清單（可捲動）"},
                                        "fontSize": 44,
                                        "bold": True,
                                        "color": "#1a202c",
                                    },
                                ],
                            },
                            *[row(en, zh) for en, zh in ROWS],
                        ],
                    },
                ],
            },
        ],
    }


TEMPLATES = {
    "Gallery": gallery,
}
