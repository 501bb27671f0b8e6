"""The templates of the week change: the next-day popup, the weekly planning with its to-do
chip, the dating app and the full-screen cover.

Rectangles are laid out from the parent's top-left corner unless they say otherwise, in the
building blocks of the social app's generator."""
from parts import column
from social import button, image, label, node, stretch, tl  # the social app's building blocks

INK = "#2b2230"
SOFT = "#5d5566"
MUTED = "#8c8296"
TEAL = "#0c85a8"
BERRY = "#d9486f"
PAPER = "#fbf6ee"


def bottom(x, y, w, h):
    """A rectangle centred on the bottom edge of the parent, lifted by y."""
    return {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0], "anchoredPosition": [x, y], "sizeDelta": [w, h]}


def centre(x, y, w, h):
    return {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "anchoredPosition": [x, y], "sizeDelta": [w, h]}


def pill(name, rect, en, zh, colour=TEAL, text_colour="#ffffff", size=44):
    return node(name, rect, [image(color=colour, radius=rect["sizeDelta"][1] / 2)] + button(), [
        node("Text", stretch(), label(en, zh, size=size, bold=True, color=text_colour, align="MiddleCenter", wrap=False))])


def track(target, prop, keys, **extra):
    t = {"target": target, "property": prop, "keys": keys}
    t.update(extra)
    return t


def key(t, value, ease=None):
    k = {"t": t, "value": value}
    if ease:
        k["ease"] = ease
    return k


def pop_in(target, duration=0.32):
    return {"tracks": [
        track(target, "scale", [key(0, [0.86, 0.86]), key(duration, [1, 1], "OutBack")]),
        track(target, "alpha", [key(0, 0), key(duration * 0.6, 1, "OutQuad")])]}


def effect(clip):
    return {"type": "AudioSource", "clip": clip, "kind": "Effect"}


# ---- the next-day popup

def next_day_popup():
    card = node("Card", centre(0, 0, 880, 860), [image(color="#ffffff", radius=56), {"type": "CanvasGroup"}], [
        node("Icon", tl(290, -56, 300, 300), [image("UI/Week/NextDay", raycast=False)]),
        node("Title", tl(60, -380, 760, 80), label("That's a wrap on this week", "這一週告一段落了", size=50, bold=True,
                                                    align="UpperCenter", wrap=False)),
        node("Text", tl(80, -480, 720, 150), label("Your phone goes quiet. Ready to see what the next week brings?",
                                                   "手機安靜下來了。準備好看看下一週會發生什麼嗎？", size=38, color=SOFT,
                                                   align="UpperCenter", spacing=1.1)),
        node("Buttons", tl(60, -670, 760, 140), [], [
            pill("Later", tl(0, 0, 360, 140), "Not yet", "再等等", colour="#efe9f2", text_colour=SOFT),
            pill("Next", tl(400, 0, 360, 140), "Next week", "下一週"),
        ]),
    ])
    return {"name": "NextDayPopup", "rect": stretch(),
            "components": [{"type": "UINextDayPopup", "uiType": "PopUp", "isCache": True}, image(color="#1a1326a8"),
                           {"type": "Animator", "timelines": {"Show": pop_in("Card")}, "triggers": {"Show": "Show"}}],
            "children": [card]}


# ---- the full-screen cover

def cover():
    fade = {"tracks": [
        track("", "alpha", [key(0, 0), key(0.35, 1, "OutQuad"), key(1.55, 1), key(2.0, 0, "InQuad")]),
        track("Page", "scale", [key(0, [0.9, 0.9]), key(0.45, [1, 1], "OutBack"), key(2.0, [1.04, 1.04])]),
        track("Page/Leaf", "scale", [key(0.35, [1, 1]), key(0.95, [1, 0.02], "InQuad")]),
        track("Page/Leaf", "active", [key(0, True), key(0.95, False)]),
    ]}
    return {"name": "UITransition", "rect": stretch(),
            "components": [{"type": "UITransition", "uiType": "Standalone", "isCache": True},
                           image("UI/Week/Cover", cover=True), {"type": "CanvasGroup", "alpha": 0}, effect("Audio/PageTurn"),
                           {"type": "Animator", "timelines": {"Play": fade}, "triggers": {"Play": "Play"}}],
            "children": [
                node("Page", centre(0, 60, 420, 480), [image("UI/Week/CoverPage", raycast=False)], [
                    node("Leaf", {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1], "anchoredPosition": [0, -86],
                                  "sizeDelta": [372, 360]}, [image("UI/Week/CoverLeaf", raycast=False)])]),
            ]}


# ---- the weekly planning

def chip():
    # Centred pivot: a dragged chip sits under the finger, a placed one in the middle of its slot.
    return {"name": "NextDayTransitionOption", "rect": dict(tl(0, 0, 240, 88), pivot=[0.5, 0.5]),
            "components": [{"type": "NextDayTransitionOption"}, image(color="#00000000"),
                           {"type": "LayoutElement"},
                           {"type": "HorizontalLayout", "padding": [38, 38, 0, 0], "childControlWidth": True, "childControlHeight": True,
                            "childForceExpandHeight": True},
                           {"type": "ContentSizeFitter", "horizontalFit": "PreferredSize"}],
            "children": [
                node("Background", stretch(), [image(color="#e7a156", radius=44, raycast=False),
                                               {"type": "LayoutElement", "ignoreLayout": True}]),
                node("Text", tl(0, 0, 160, 88), label("", size=34, bold=True, color=INK, align="MiddleCenter", wrap=False)),
            ]}


def review():
    items = []
    for i in range(6):
        items.append(node(f"Item{i}", tl(48, -i * 112, 804, 96), [], [
            node("Check", tl(0, -18, 60, 60), [image("UI/Week/Check", raycast=False)]),
            node("Text", tl(88, 0, 716, 96), label("", size=38, color=INK, align="MiddleLeft", wrap=False)),
        ]))
    return node("LastWeekGroup", tl(90, -330, 900, 900), [image(color="#ffffff", radius=48, raycast=False)], [
        node("Tape", tl(330, 26, 240, 64), [image("UI/Week/Tape", raycast=False)]),
        node("Heading", tl(48, -56, 804, 60), label("What you made time for", "這週你挪出時間做了", size=36, bold=True, color=MUTED,
                                                    wrap=False)),
        node("Items", tl(0, -150, 900, 700), [], items),
        node("Stamp", tl(640, -740, 220, 140), [image("UI/Week/Done", raycast=False)]),
    ], active=False)


def slots():
    out = []
    for i in range(6):
        # Centred pivot: a chip dropped in the slot stands in its middle.
        out.append(node(f"Slot{i}", dict(tl(480, -147 - i * 108, 880, 94), pivot=[0.5, 0.5]),
                        [{"type": "NextDayTransitionSlot"}, image("UI/Week/Slot", border=[40, 40, 40, 40], sliced=True)], [
                            node("Number", tl(26, 0, 60, 94), label(str(i + 1), size=34, bold=True, color="#c9bfd0",
                                                                      align="MiddleCenter", wrap=False, shrink=False))]))
    return node("ThisWeekGroup", tl(60, -300, 960, 770), [image(color="#ffffff", radius=48, raycast=False)], [
        node("Tape", tl(360, 26, 240, 64), [image("UI/Week/Tape", raycast=False)]),
        node("Heading", tl(48, -32, 864, 60), label("Your week", "你的一週", size=36, bold=True, color=MUTED, wrap=False)),
        node("Slots", tl(0, 0, 960, 770), [], out),
    ], active=False)


def options():
    rows = [node(f"Row{i}", tl(20, -i * 108, 960, 92),
                 [{"type": "HorizontalLayout", "spacing": 18, "childAlignment": "MiddleCenter"}]) for i in range(5)]
    return node("TodoListGroup", tl(40, -1180, 1000, 560), [], [node("Rows", tl(0, 0, 1000, 560), [], rows)], active=False)


def planning():
    return {"name": "NextDayTransition", "rect": stretch(),
            "components": [{"type": "UINextDayTransition", "uiType": "PopUp", "isCache": True,
                            "ThisWeekOptionPrefab": "NextDayTransitionOption"},
                           image("UI/Week/PlanningBackground", cover=True)],
            # the page's parts in a centred column (parts.column), so a wider screen (3:4) keeps them in the middle
            "children": [column(n) for n in [
                node("Title", tl(60, -150, 960, 110), label("", size=58, bold=True, color=INK, align="MiddleCenter", wrap=False)),
                review(),
                slots(),
                node("DragInfo", tl(60, -1092, 960, 70), [], [
                    node("Hand", tl(110, -5, 60, 60), [image("UI/Week/Drag", raycast=False)]),
                    node("Text", tl(190, 0, 680, 70), label("Drag six plans into your week", "把六件事拖進你的一週", size=36,
                                                             color=SOFT, align="MiddleLeft", wrap=False))], active=False),
                options(),
                node("TodoPreprocess", tl(0, 0, 1080, 100), active=False),
            ]] + [pill("CompleteButton", bottom(0, 80, 620, 150), "Start the week", "開始這一週")]}


# ---- the dating app

def about_me():
    tiles = []
    for i in range(5):
        tiles.append(node(f"Option{i}", tl(90, -i * 172, 900, 150),
                          [{"type": "MatchTransitionOption", "InkRefID": 16100001 + i, "ProfileGrid": "UI/Week/ProfileGrid",
                            "ProfileGridSelect": "UI/Week/ProfileGridSelect"}, image(color="#00000000")] + button(), [
                              node("Background", stretch(), [image("UI/Week/ProfileGrid", raycast=False)]),
                              node("Content", tl(48, 0, 720, 150), label("", size=36, bold=True, color="#7a99c1", align="MiddleLeft",
                                                                         spacing=1.05)),
                              node("Close", {"anchorMin": [1, 0.5], "anchorMax": [1, 0.5], "pivot": [1, 0.5], "anchoredPosition": [-28, 0],
                                             "sizeDelta": [84, 84]}, [image("UI/Week/Untick")] + button(), active=False),
                          ]))
    return node("Phase1", stretch(), [], [column(n) for n in [
        node("Title", tl(60, -300, 960, 90), label("Tell them about you", "介紹一下你自己", size=58, bold=True, color=INK,
                                                   align="MiddleCenter", wrap=False)),
        node("Subtitle", tl(90, -400, 900, 60), label("Pick what sounds like you. Zorbo is watching.", "選幾個像你的。Zorbo 在看。",
                                                      size=36, color=SOFT, align="MiddleCenter", wrap=False)),
        node("Options", tl(0, -520, 1080, 860), [], tiles),
    ]] + [pill("Complete", bottom(0, 110, 620, 150), "Start swiping", "開始滑", colour=BERRY)])


def profile_card(i):
    fly = lambda x: {"tracks": [
        track("Face", "anchoredPosition", [key(0, [0, 0]), key(0.45, [x, 140], "InQuad")]),
        track("Face", "alpha", [key(0, 1), key(0.45, 0, "InQuad")])]}
    badge = lambda name, sprite, x: node(name, tl(x, -60, 240, 240), [image(sprite, raycast=False)], active=False)
    return node(f"Card{i}", centre(0, 40, 860, 1160),
                [{"type": "MatchTransitionComponent"}, image(color="#00000000"),
                 {"type": "Animator", "timelines": {
                     "Like": fly(1400), "Pass": fly(-1400),
                     "Reset": {"tracks": [track("Face", "anchoredPosition", [key(0, [0, 0])]), track("Face", "alpha", [key(0, 1)])]}},
                  "triggers": {"Like": "Like", "Pass": "Pass", "Reset": "Reset"}}], [
                    node("Face", stretch(), [image(color="#ffffff", radius=56, raycast=False), {"type": "CanvasGroup"}], [
                        node("Backdrop", tl(30, -30, 800, 800), [image("UI/Week/PhotoBackdrop", raycast=False)]),
                        node("Photo", tl(70, -70, 720, 720), [image("AvatarIcon/Default", raycast=False, aspect=True)]),
                        node("Name", tl(56, -860, 748, 80), label("", size=56, bold=True, color=INK, wrap=False)),
                        node("Description", tl(56, -950, 748, 180), label("", size=36, color=SOFT, spacing=1.1)),
                        badge("Like", "UI/Week/BadgeLike", 40),
                        badge("Pass", "UI/Week/BadgePass", 580),
                    ])])


def swiping():
    # The first card to swipe is drawn last, on top of the deck.
    cards = [profile_card(i) for i in reversed(range(5))]
    return node("Phase2", stretch(), [], [
        node("Background", stretch(), [image("UI/Week/MatchBackdrop", raycast=False, cover=True)]),
        column(node("Title", tl(60, -190, 960, 80), label("Swipe five. Just five.", "滑五個就好。", size=48, bold=True, color=INK,
                                                   align="MiddleCenter", wrap=False))),
        node("Deck", centre(0, 10, 820, 1160), [image(color="#ffffff80", radius=56, raycast=False)]),
        node("Cards", stretch(), [], cards),
        node("Swipe", tl(0, 0, 10, 10), [effect("Audio/CardSwipe")]),
        node("Buttons", bottom(0, 70, 560, 200), [], [
            node("Pass", tl(0, 0, 200, 200), [image("UI/Week/ButtonPass")] + button()),
            node("Like", tl(360, 0, 200, 200), [image("UI/Week/ButtonLike")] + button()),
        ]),
    ], active=False)


def match_panel():
    return node("MatchPanel", stretch(), [image(color="#3a1435d8"), effect("Audio/MatchChime"),
                                          {"type": "Animator", "timelines": {"Show": pop_in("Card", 0.4)}, "triggers": {"Show": "Show"}}], [
        node("Card", centre(0, 0, 860, 1040), [image(color="#ffffff", radius=56), {"type": "CanvasGroup"}], [
            node("Hearts", tl(130, -40, 600, 300), [image("UI/Week/MatchHearts", raycast=False)]),
            node("Photo", tl(270, -180, 320, 320), [image("AvatarIcon/Default", raycast=False)], [
                node("Ring", stretch(), [image("UI/Common/AvatarRing", raycast=False)])]),
            node("Heading", tl(60, -540, 740, 70), label("It's a match!", "配對成功！", size=60, bold=True, color=BERRY,
                                                         align="MiddleCenter", wrap=False)),
            node("Text", tl(60, -630, 740, 150), label("", size=40, color=INK, align="UpperCenter", spacing=1.1)),
            pill("Confirm", bottom(0, 70, 560, 140), "Say hi later", "晚點再打招呼", colour=BERRY),
        ]),
    ], active=False)


def dating_app():
    header = node("AppBar", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 150]}, [], [
        node("Logo", centre(-150, -20, 96, 96), [image("UI/Week/MatchLogo", raycast=False)]),
        node("Name", centre(50, -20, 280, 96), label("Mochi Match", "麻糬配對", size=46, bold=True, color=BERRY, align="MiddleLeft",
                                                     wrap=False))])
    return {"name": "MatchTransition", "rect": stretch(),
            "components": [{"type": "UIMatchTransition", "uiType": "PopUp", "isCache": True}, image("UI/Week/MatchBackground", cover=True)],
            "children": [about_me(), swiping(), header, match_panel()]}


TEMPLATES = {
    "NextDayPopup": next_day_popup,
    "UITransition": cover,
    "NextDayTransitionOption": chip,
    "NextDayTransition": planning,
    "MatchTransition": dating_app,
}

