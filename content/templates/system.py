"""The templates of the system screens: the settings, the save records and their line, the
achievement list and its line, the debug console, the credits and the demo's closing panel.

Rectangles are laid out from the parent's top-left corner (anchor and pivot at the top left, y
going down as negative numbers). Every caption carries its text in both languages (LanguageText)
and its font-size range per language (TMPTextAdjustment), so the longer English words and the
denser Chinese ones both fit."""
from parts import fit
from social import image, node, tl  # the social app's building blocks

INK = "#1f2430"
SOFT = "#5b6372"
TEAL = "#0c85a8"
PAGE = "#eef1f5"
WHITE = "#ffffff"
DIM = "#101426b0"
TOGGLE_ON = "UI/System/ToggleOn"
TOGGLE_OFF = "UI/System/ToggleOff"


# ---- building blocks (tl, node and image are the social app's)

def row_rect(y, h, inset=48):
    """A full-width band `h` high at `y` from the top, `inset` from both sides."""
    return {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "anchoredPosition": [0, y], "sizeDelta": [-2 * inset, h]}


def caption(en, zh, size=44, color=INK, bold=False, align="MiddleLeft", small=None):
    """A label in both languages that shrinks to fit: down to `small` (English) or a little less
    shrinking for Chinese, whose glyphs are wider but the words shorter."""
    return fit([{"type": "Label", "fontSize": size, "color": color, "alignment": align, "bold": bold, "text": en},
                {"type": "LanguageText", "texts": {"10": en, "41": zh}}], small)


def text(value, size=40, color=INK, align="MiddleLeft", bold=False, wrap=True):
    """A label whose text the screen sets, shrinking to fit like the captions."""
    c = {"type": "Label", "fontSize": size, "color": color, "alignment": align, "text": value}
    if bold:
        c["bold"] = True
    if not wrap:
        c["wrap"] = False
    return fit([c])



def button():
    return [{"type": "Button"}, {"type": "UIButtonSound"}]


def pill(name, rect, en, zh, color=TEAL, fg=WHITE, size=40):
    """A rounded button with a caption."""
    return node(name, rect, [image(color=color, radius=rect["sizeDelta"][1] / 2)] + button(),
                [node("Caption", {"stretch": True, "sizeDelta": [-32, 0]}, caption(en, zh, size, fg, True, "MiddleCenter"))])


def header(en, zh, extra=()):
    """The title bar of a full-screen app: back chevron, title, and any extra buttons."""
    return node("Header", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 230]}, [image(color=WHITE)], [
        node("StatusBar", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 84]},
             [{"type": "NotchAdjustment", "ShiftGroup": "", "TopShift": True}]),
        node("Back", {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [24, 16], "sizeDelta": [112, 112]},
             [image("UI/Common/Back")] + button()),
        node("Title", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "anchoredPosition": [0, 16], "sizeDelta": [-420, 112]},
             caption(en, zh, 52, INK, True, "MiddleCenter")),
        node("Shadow", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 1], "sizeDelta": [0, 24]},
             [image("UI/Common/HeaderShadow", raycast=False)]),
    ] + list(extra))


def screen(name, kind, components, children, background=PAGE, cache=False):
    return {"name": name, "rect": {"stretch": True},
            "components": [dict(components, uiType=kind, isCache=cache), image(color=background)],
            "children": children}


def card(w, h, children, y=0):
    return node("Panel", {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "anchoredPosition": [0, y], "sizeDelta": [w, h]},
                [{"type": "Image", "sprite": "UI/Common/Panel", "border": [40, 40, 40, 40], "imageType": "Sliced"}], children)


def close_cross(x=-28, y=-28):
    return node("Close", {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "anchoredPosition": [x, y], "sizeDelta": [96, 96]},
                [image("UI/Common/Close")] + button())


def vscroll(rect, padding, spacing):
    return node("Scroll", rect, [image(color="#00000000"), {"type": "RectMask"},
                                 {"type": "ScrollRect", "content": "Content", "vertical": True, "horizontal": False}], [
        node("Content", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 200]},
             [{"type": "VerticalLayout", "padding": padding, "spacing": spacing, "childControlWidth": True,
               "childForceExpandWidth": True},
              {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}])])


# ---- settings

ROW = 132


def setting_row(name, y, en, zh, control):
    return node(name, row_rect(y, ROW), [image(color=WHITE, radius=28)], [
        node("Label", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0, 0.5], "anchoredPosition": [40, 0], "sizeDelta": [-420, 0]},
             caption(en, zh, 44)),
        control])


def switch():
    return node("Switch", {"anchorMin": [1, 0.5], "anchorMax": [1, 0.5], "pivot": [1, 0.5], "anchoredPosition": [-32, 0], "sizeDelta": [160, 96]},
                [image(TOGGLE_ON)] + button())


def choice_button(label):
    return node("Button", {"anchorMin": [1, 0.5], "anchorMax": [1, 0.5], "pivot": [1, 0.5], "anchoredPosition": [-32, 0], "sizeDelta": [320, 92]},
                [image(color=PAGE, radius=46)] + button(),
                [node("Caption", {"stretch": True, "sizeDelta": [-24, 0]}, text(label, 38, TEAL, "MiddleCenter", True, False))])


def setting():
    rows = [
        ("Music", "Music", "音樂", switch()),
        ("Sound", "Sound effects", "音效", switch()),
        ("MessageWating", "Typing pauses in chats", "聊天打字等待", switch()),
        ("Language", "Language", "語言", choice_button("English")),
        ("TextSize", "Text size", "文字大小", choice_button("Standard")),
        ("ReducedMotion", "Reduce motion", "減少動態效果", switch()),
    ]
    children = []
    y = -40
    for name, en, zh, control in rows:
        children.append(setting_row(name, y, en, zh, control))
        y -= ROW + 24
    y -= 24
    links = [
        ("Records", "Save records", "存檔紀錄", TEAL),
        ("Achievements", "Achievements", "成就", TEAL),
        ("Credits", "Credits", "製作名單", TEAL),
        ("Reset", "Start a new game", "重新開始遊戲", "#c2413b"),
        ("Debug", "Debug console", "除錯主控台", "#4b5263"),
    ]
    for name, en, zh, color in links:
        children.append(pill(name, row_rect(y, 112, 96), en, zh, color))
        y -= 112 + 24
    return screen("Setting", "StackedNormal", {"type": "UISetting", "ToggleOn": TOGGLE_ON, "ToggleOff": TOGGLE_OFF}, [
        node("Panel", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 1], "anchoredPosition": [0, -230], "sizeDelta": [0, -230]},
             children=children),
        header("Settings", "設定"),
    ])


# ---- save records

def recorder_list():
    add = pill("Add", {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0], "anchoredPosition": [0, 60], "sizeDelta": [640, 120]},
               "Save the progress", "儲存目前進度", size=42)
    return screen("RecorderList", "StackedNormal", {"type": "UIRecorderList", "RecorderPrefab": "RecorderLine"}, [
        vscroll({"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0], "anchoredPosition": [0, 220], "sizeDelta": [0, -450]},
                [40, 40, 40, 60], 24),
        node("Empty", {"anchorMin": [0, 0.5], "anchorMax": [1, 0.5], "sizeDelta": [-160, 200]},
             caption("No records yet. Save one with the button below.", "還沒有存檔紀錄。用下方的按鈕存一筆吧。", 40, SOFT, False, "MiddleCenter")),
        add,
        header("Save records", "存檔紀錄"),
    ])


def recorder_line():
    return node("RecorderLine", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 200]},
                [{"type": "UIRecorderListComponent"}, image(color=WHITE, radius=28),
                 {"type": "LayoutElement", "preferredHeight": 200}], [
        node("Avatar", tl(32, -40, 120, 120), [image("AvatarIcon/Avatar2001001")]),
        node("AccountName", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0, 1], "anchoredPosition": [184, -36], "sizeDelta": [-520, 60]},
             text("", 42, INK, "MiddleLeft", True, False)),
        node("Time", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0, 1], "anchoredPosition": [184, -104], "sizeDelta": [-520, 60]},
             text("", 34, SOFT, "MiddleLeft", False, False)),
        pill("Read", {"anchorMin": [1, 0.5], "anchorMax": [1, 0.5], "pivot": [1, 0.5], "anchoredPosition": [-180, 0], "sizeDelta": [150, 84]},
             "Load", "讀取", size=36),
        pill("Remove", {"anchorMin": [1, 0.5], "anchorMax": [1, 0.5], "pivot": [1, 0.5], "anchoredPosition": [-24, 0], "sizeDelta": [140, 84]},
             "Delete", "刪除", color="#eef0f4", fg="#c2413b", size=36),
    ])


# ---- achievements

def achievement_popup():
    return screen("AchievementPopup", "PopUp", {"type": "UIAchievementPopup", "ComponentPrefab": "AchievementLine"}, [
        card(960, 1240, [
            node("Title", tl(60, -44, 600, 96), caption("Achievements", "成就", 54, INK, True)),
            node("Percent", tl(60, -136, 600, 64), text("0%", 44, TEAL, "MiddleLeft", True, False)),
            close_cross(),
            vscroll({"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0], "anchoredPosition": [0, 40], "sizeDelta": [-60, -260]},
                    [10, 10, 10, 20], 20),
        ]),
    ], background=DIM)


def achievement_line():
    return node("AchievementLine", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 190]},
                [{"type": "UIAchievementComponent", "DisableIcon": "UI/System/AchievementLocked",
                  "CompleteColor": "#fff4dc", "UncompleteColor": "#eef0f4"},
                 image(color="#eef0f4", radius=28), {"type": "LayoutElement", "preferredHeight": 190}], [
        node("Icon", tl(28, -25, 140, 140), [image("UI/System/AchievementLocked")]),
        node("Name", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0, 1], "anchoredPosition": [196, -28], "sizeDelta": [-224, 56]},
             text("", 40, INK, "MiddleLeft", True, False)),
        node("Description", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0, 1], "anchoredPosition": [196, -88], "sizeDelta": [-224, 80]},
             text("", 32, SOFT, "UpperLeft")),
    ])


# ---- debug console

def debug_field(name, y, en, zh, placeholder, buttons, limit=256):
    children = [
        node("Label", tl(0, 0, 300, 44), caption(en, zh, 34, SOFT)),
        node("Input", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0, 1], "anchoredPosition": [0, -50],
                       "sizeDelta": [-(len(buttons) * 190), 96]},
             [image(color=PAGE, radius=20), {"type": "InputField", "text": "Text", "placeholder": placeholder, "characterLimit": limit}],
             [node("Text", {"stretch": True, "sizeDelta": [-40, 0]},
                   [{"type": "Label", "fontSize": 36, "color": INK, "alignment": "MiddleLeft", "wrap": False, "richText": False,
                     "text": placeholder}])]),
    ]
    for i, (bname, ben, bzh) in enumerate(buttons):
        x = -(len(buttons) - 1 - i) * 190
        children.append(pill(bname, {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "anchoredPosition": [x, -50],
                                     "sizeDelta": [176, 96]}, ben, bzh, size=34))
    return node(name, row_rect(y, 150, 56), children=children)


def debug_popup():
    rows = [
        ("Knot", "Story knot", "故事節點", "knot", [("Go", "Jump", "跳轉")]),
        ("Flow", "Flow (empty: default)", "流程（空白為預設）", "DEFAULT_FLOW", []),
        ("Variable", "Story variable", "故事變數", "variable", [("Go", "Print", "顯示")]),
        ("Day", "Story week", "故事週數", "1", [("Go", "Switch", "切換")]),
        ("Record", "Progress (Base64)", "進度（Base64）", "", [("Copy", "Copy", "複製"), ("Paste", "Paste", "貼上"),
                                                              ("Load", "Load", "載入")]),
    ]
    children = [node("Title", tl(56, -40, 700, 90), caption("Debug console", "除錯主控台", 50, INK, True)), close_cross()]
    y = -150
    for name, en, zh, placeholder, buttons in rows:
        # a progress is long: its Base64 text grows with the story
        children.append(debug_field(name, y, en, zh, placeholder, buttons, 64 * 1024 * 1024 if name == "Record" else 256))
        y -= 170
    children.append(node("Status", row_rect(y - 10, 150, 56), text("", 34, TEAL, "UpperLeft")))
    return screen("DebugPopup", "PopUp", {"type": "UIDebugPopup"}, [card(980, 1260, children)], background=DIM)


# ---- credits and the demo's end

CREDITS_EN = """<b>Velmora</b>

<b>Made by</b>
The Velmora team: story, writing, code, pictures and music

<b>Made with</b>
SDL2, SDL2_image, SDL2_ttf and SDL2_mixer (zlib licence)
Protocol Buffers (BSD licence) · SQLite (public domain)
spdlog and fmt (MIT licence) · fontconfig (MIT licence)
ink by inkle and inkjs (MIT licence)
GoogleTest and Google Benchmark (BSD and Apache 2.0 licences)
librsvg, sox and fontTools, which build the pictures, sounds and fonts

<b>Assets</b>
Pictures, music and sound effects: made for Velmora
Noto Sans CJK TC: SIL Open Font License 1.1
Emoji pictures from Noto Color Emoji: Apache License 2.0
The licence texts are in resources/LICENSES

Thank you for playing."""

CREDITS_ZH = """<b>Velmora</b>

<b>製作</b>
Velmora 團隊：故事、劇本、程式、美術與音樂

<b>使用工具</b>
SDL2、SDL2_image、SDL2_ttf、SDL2_mixer（zlib 授權）
Protocol Buffers（BSD 授權）· SQLite（公有領域）
spdlog 與 fmt（MIT 授權）· fontconfig（MIT 授權）
inkle 的 ink 與 inkjs（MIT 授權）
GoogleTest 與 Google Benchmark（BSD 與 Apache 2.0 授權）
librsvg、sox 與 fontTools：用來製作圖片、聲音與字型

<b>素材</b>
圖片、音樂與音效：為 Velmora 製作
思源黑體 Noto Sans CJK TC：SIL Open Font License 1.1
表情圖片取自 Noto Color Emoji：Apache License 2.0
授權全文在 resources/LICENSES

謝謝你的遊玩。"""


def credits():
    return screen("Credits", "PopUp", {"type": "UICredits", "LogoSpriteEN": "UI/Main/LogoSpriteEN", "LogoSpriteZH": "UI/Main/LogoSpriteZH"}, [
        node("Logo", {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1], "anchoredPosition": [0, -160], "sizeDelta": [720, 260]},
             [image("UI/Main/LogoSpriteEN")]),
        node("Scroll", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 1], "anchoredPosition": [0, -440], "sizeDelta": [-100, -480]},
             [image(color="#00000000"), {"type": "RectMask"},
              {"type": "ScrollRect", "content": "Content", "vertical": True, "horizontal": False}], [
            node("Content", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 200]},
                 [{"type": "VerticalLayout", "padding": [20, 20, 20, 80], "childControlWidth": True, "childControlHeight": True,
                   "childForceExpandWidth": True},
                  {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}], [
                node("Text", tl(0, 0, 900, 100),
                     [{"type": "Label", "fontSize": 36, "color": INK, "alignment": "UpperCenter", "lineSpacing": 1.15, "text": CREDITS_EN},
                      {"type": "LanguageText", "texts": {"10": CREDITS_EN, "41": CREDITS_ZH}}])])]),
        close_cross(-40, -100),
    ], background="#fbf7f2")


def demo_end():
    return screen("DemoEndPopup", "PopUp", {"type": "UIDemoEndPopup"}, [
        card(880, 700, [
            node("Title", row_rect(-60, 100, 60), caption("Thank you for playing", "謝謝你的遊玩", 52, INK, True, "MiddleCenter")),
            node("Text", row_rect(-180, 240, 70),
                 caption("This is the end of the demo. Tell us what you thought: it helps the whole story.",
                         "試玩版到這裡結束。告訴我們你的想法，這對整個故事很有幫助。", 40, SOFT, False, "MiddleCenter")),
            pill("Link", {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0], "anchoredPosition": [0, 60], "sizeDelta": [560, 112]},
                 "Send feedback", "填寫意見回饋"),
            close_cross(),
        ]),
    ], background=DIM)


TEMPLATES = {
    "Setting": setting,
    "RecorderList": recorder_list,
    "RecorderLine": recorder_line,
    "AchievementPopup": achievement_popup,
    "AchievementLine": achievement_line,
    "DebugPopup": debug_popup,
    "Credits": credits,
    "DemoEndPopup": demo_end,
}

