"""Writes the screen templates of the social app (resources/UIComponent/<Name>.json): the newsfeed
and its post card, comment line and poll bars, the reply popup, the single-post view, the two
profiles, the player's post pages, the notification list and the push banner, the image viewer.

Written by content/templates/build.py.

Every rectangle of a card is laid out from its top-left corner (anchor and pivot at the top left,
y going down as negative numbers); the screens move the parts vertically as the texts need."""
from parts import fit, node, stretch, tl

INK = "#1f2430"
SOFT = "#5b6372"
MUTED = "#8a93a3"
TEAL = "#0c85a8"
PAGE = "#eef1f5"
EMOJI = ["EM02", "EM06", "EM10", "EM14", "EM18", "EM20"]


# ---- building blocks

def label(text_en, text_zh=None, size=36, color=INK, bold=False, align="UpperLeft", wrap=True, raycast=False, spacing=None,
          shrink=None):
    """A label, in both languages when `text_zh` is given. A caption in both languages or a line
    that does not wrap shrinks to fit its box (parts.fit); a wrapping text the screen fills (a
    post, a comment) keeps its size, since its box grows with it. `shrink` says otherwise
    (numbers and the clock, which always fit, pass False)."""
    if shrink is None:
        shrink = text_zh is not None or not wrap
    c = {"type": "Label", "fontSize": size, "color": color, "alignment": align, "text": text_en}
    if bold:
        c["bold"] = True
    if not wrap:
        c["wrap"] = False
    if raycast:
        c["raycastTarget"] = True
    if spacing:
        c["lineSpacing"] = spacing
    out = [c]
    if text_zh is not None:
        out.append({"type": "LanguageText", "texts": {"10": text_en, "41": text_zh}})
    return fit(out) if shrink else out


def image(sprite=None, color=None, radius=None, raycast=None, border=None, sliced=False, aspect=False, cover=False):
    """An image; `aspect` fits its picture whole (contain), `cover` fills the rectangle with it."""
    c = {"type": "Image"}
    if sprite:
        c["sprite"] = sprite
    if cover:
        c["cover"] = True
    if color:
        c["color"] = color
    if radius:
        c["cornerRadius"] = radius
    if raycast is not None:
        c["raycastTarget"] = raycast
    if border:
        c["border"] = border
    if sliced:
        c["imageType"] = "Sliced"
    if aspect:
        c["preserveAspect"] = True
    return c


def button(sound=True):
    out = [{"type": "Button"}]
    if sound:
        out.append({"type": "UIButtonSound"})
    return out


def scale_animator(timelines, triggers):
    return {"type": "Animator", "timelines": timelines, "triggers": triggers}


def pop(name, peak, duration):
    return {name: {"tracks": [{"target": "", "property": "scale", "keys": [
        {"t": 0, "value": [1, 1]}, {"t": duration / 2, "value": [peak, peak], "ease": "OutQuad"},
        {"t": duration, "value": [1, 1], "ease": "InQuad"}]}]}}


def header(en, zh, back=True):
    """The title bar of a full-screen app: status bar, back chevron, title, shadow."""
    children = [
        node("StatusBar", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 84]},
             [{"type": "NotchAdjustment", "ShiftGroup": "", "TopShift": True}],
             [node("Time", {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5], "anchoredPosition": [64, 0],
                            "sizeDelta": [240, 0]}, label("9:41", size=38, bold=True, align="MiddleLeft", wrap=False, shrink=False)),
              node("Icons", {"anchorMin": [1, 0.5], "anchorMax": [1, 0.5], "pivot": [1, 0.5], "anchoredPosition": [-56, 0],
                             "sizeDelta": [240, 48]}, [image("UI/Common/StatusIcons", color="#2f3441", raycast=False)])]),
        node("Title", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "anchoredPosition": [0, 16],
                       "sizeDelta": [-320, 112]}, label(en, zh, size=52, bold=True, align="MiddleCenter", wrap=False)),
        node("Shadow", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 1], "sizeDelta": [0, 24]},
             [image("UI/Common/HeaderShadow", raycast=False)]),
    ]
    if back:
        children.insert(1, node("Back", {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [24, 16],
                                         "sizeDelta": [112, 112]}, [image("UI/Common/Back")] + button()))
    return node("Header", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 230]},
                [image(color="#ffffff")], children)


def scroll(content_children, padding=(0, 0, 24, 60), spacing=24, drag=False, top=230, column=True):
    """A vertical list under the header; with `column` its content is a centred column as wide as
    the reference phone (cards laid out for that width), otherwise it stretches with the screen."""
    comps = [image(color="#00000000"), {"type": "RectMask"},
             {"type": "ScrollRect", "content": "Content", "vertical": True, "horizontal": False}]
    if drag:
        comps.append({"type": "DragFallbackReciever"})
    return node("Scroll", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0], "sizeDelta": [0, -top]}, comps, [
        node("Content", {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1], "sizeDelta": [1080, 1000]} if column else
                        {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 1000]},
             [{"type": "VerticalLayout", "padding": list(padding), "spacing": spacing, "childControlWidth": True,
               "childForceExpandWidth": True},
              {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}], content_children)])


def emoji_panel(x, y, size=110, gap=14):
    choices = []
    for i, name in enumerate(EMOJI):
        choices.append(node(name, tl(22 + i * (size + gap), -16, size, size),
                            [image("Emoji/" + name),
                             {"type": "Animator", "timelines": {
                                 "Enter": {"tracks": [{"target": "", "property": "scale", "keys": [
                                     {"t": 0, "value": [1, 1]}, {"t": 0.12, "value": [1.45, 1.45], "ease": "OutBack"}]}]},
                                 "Exit": {"tracks": [{"target": "", "property": "scale", "keys": [
                                     {"t": 0, "value": [1.45, 1.45]}, {"t": 0.12, "value": [1, 1], "ease": "OutQuad"}]}]}},
                              "triggers": {"Enter": "Enter", "Exit": "Exit"}}]))
    width = 44 + len(EMOJI) * size + (len(EMOJI) - 1) * gap
    return node("EmojiSelectPanel", tl(x, y, width, size + 32), [image(color="#1f2430e8", radius=(size + 32) / 2)], choices,
                active=False)


# ---- item templates

def post_card():
    vote_options = []
    for i in range(4):
        vote_options.append(node(f"Option{i}", tl(0, 0, 968, 96),
                                 [{"type": "NewsfeedPostVoteOption", "Selected": "#7fd3e3", "NotSelected": "#d9dee7"},
                                  image(color="#f1f3f7", radius=30)] + button(),
                                 [node("Bar", {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5], "sizeDelta": [0, 0]},
                                       [image(color="#7fd3e3", radius=30, raycast=False)], active=False),
                                  node("Content", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0, 0.5],
                                                   "anchoredPosition": [32, 0], "sizeDelta": [-220, 0]},
                                       label("", size=36, align="MiddleLeft", wrap=False)),
                                  node("Percentage", {"anchorMin": [1, 0], "anchorMax": [1, 1], "pivot": [1, 0.5],
                                                      "anchoredPosition": [-32, 0], "sizeDelta": [170, 0]},
                                       label("", size=34, bold=True, color=SOFT, align="MiddleRight", wrap=False), active=False)]))
    heart = node("LikeHeart", {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [320, 320], "localScale": [0, 0]},
                 [image("UI/Common/LikeColored", raycast=False),
                  {"type": "Animator", "timelines": {"Show": {"tracks": [
                      {"target": "", "property": "scale", "keys": [
                          {"t": 0, "value": [0.2, 0.2]}, {"t": 0.18, "value": [1.15, 1.15], "ease": "OutBack"},
                          {"t": 0.3, "value": [1, 1]}, {"t": 0.75, "value": [1, 1]}, {"t": 0.95, "value": [0, 0], "ease": "InQuad"}]}]}},
                   "triggers": {"Show": "Show"}}])
    reply_row = node("Reply", tl(0, -600, 1048, 100), [], [
        node("Divider", tl(56, 0, 936, 2), [image(color="#e7eaf0", raycast=False)]),
        node("Like", tl(48, -10, 84, 84),
             [image("UI/Common/LikeBorder"), {"type": "PressRelay"}] + button() + [scale_animator(pop("Click", 1.3, 0.25), {"Click": "Click"})]),
        node("LikeCount", tl(142, -10, 150, 84), label("", size=36, color=SOFT, align="MiddleLeft", wrap=False)),
        node("CommentIcon", tl(300, -16, 72, 72), [image("UI/Social/Comment", color="#6b7383", raycast=False)]),
        node("CommentCount", tl(382, -10, 150, 84), label("", size=36, color=SOFT, align="MiddleLeft", wrap=False)),
        node("ReplyButton", tl(716, -12, 280, 80), [image(color="#e4f3f7", radius=40)] + button(), [
            node("Text", stretch(), label("Reply", "回覆", size=36, color=TEAL, bold=True, align="MiddleCenter", wrap=False)),
            node("Reddot", {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "anchoredPosition": [-14, -10],
                            "sizeDelta": [40, 40]}, [image("UI/Main/Reddot", raycast=False)], active=False)]),
    ])
    root = {
        "name": "NewsfeedPost",
        "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 900]},
        "components": [{"type": "UINewsfeed_Post", "CommentPrefab": "NewsfeedComment"}, image(color="#00000000")] + button(sound=False),
        "children": [
            node("Background", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [-32, 900]},
                 [image(color="#ffffff", radius=36)]),
            node("BasicInfo", tl(56, -40, 936, 112), [], [
                node("Avatar", tl(0, 0, 112, 112), [image("AvatarIcon/Default")] + button()),
                node("Name", tl(136, -4, 760, 58), label("", size=42, bold=True, wrap=False, raycast=True) + button()),
                node("Time", tl(136, -64, 760, 44), label("", size=32, color=MUTED, wrap=False)),
            ]),
            node("Content", tl(56, -180, 936, 100), label("", size=40, spacing=1.12)),
            node("PostImage", tl(56, -300, 936, 702), [image("Post/Default")] + button(sound=False), [heart]),
            node("VotePanel", tl(56, -500, 936, 0),
                 [{"type": "VerticalLayout", "spacing": 16, "childControlWidth": True, "childForceExpandWidth": True},
                  {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}], vote_options),
            reply_row,
            node("CommentRect", tl(56, -700, 936, 0)),
            emoji_panel(40, -450),
        ],
    }
    return root


def comment_line():
    return {
        "name": "NewsfeedComment",
        "rect": tl(0, 0, 936, 180),
        "components": [{"type": "UINewsfeed_Post_Comment"}],
        "children": [
            node("ObjectGroup", tl(0, 0, 936, 160), [], [
                node("Avatar", tl(0, 0, 84, 84), [image("AvatarIcon/Default")] + button()),
                node("Bubble", tl(100, 0, 720, 140), [image(color="#f1f3f7", radius=30)], [
                    node("Account", tl(28, -16, 664, 48), label("", size=33, bold=True, wrap=False, raycast=True) + button()),
                    node("Content", tl(28, -70, 664, 48), label("", size=35, color="#2f3441", spacing=1.08)),
                ]),
                node("Like", tl(852, -18, 68, 68),
                     [image("UI/Common/LikeBorder"), {"type": "PressRelay"}] + button() + [scale_animator(pop("Click", 1.3, 0.25), {"Click": "Click"})],
                     [node("Count", {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 1], "anchoredPosition": [0, -2],
                                     "sizeDelta": [110, 38]}, label("", size=28, color=MUTED, align="UpperCenter", wrap=False))]),
            ]),
            emoji_panel(150, 130, size=96, gap=12),
        ],
    }


def vote_free_line(name, comps, children, size):
    return {"name": name, "rect": tl(0, 0, size[0], size[1]), "components": comps, "children": children}


def reply_option():
    return vote_free_line("CommentPopupOption", [{"type": "UICommentPopupComponent"}, image(color="#f1f3f7", radius=32)] + button(), [
        node("Icon", tl(26, -26, 88, 88), [image("AvatarIcon/Default", raycast=False)]),
        node("Name", tl(136, -20, 820, 46), label("", size=32, bold=True, color=SOFT, wrap=False)),
        node("Content", tl(136, -70, 820, 50), label("", size=37)),
    ], (1000, 150))


def player_post_page():
    return vote_free_line("PlayerPostPage", [{"type": "UIPlayerPostComponent"}, image(color="#ffffff", radius=40, raycast=False)], [
        node("Avatar", tl(48, -48, 120, 120), [image("AvatarIcon/Default", raycast=False)]),
        node("PlayerName", tl(192, -60, 700, 56), label("", size=44, bold=True, wrap=False)),
        node("Draft", tl(192, -118, 700, 44), label("Draft · only you can see this", "草稿・只有你看得到", size=32, color=MUTED, wrap=False)),
        node("ContentText", tl(48, -200, 864, 120), label("", size=42, spacing=1.12)),
        node("PostImage", {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [48, 48],
                           "sizeDelta": [864, 648]}, [image("Post/Default", raycast=False)]),
    ], (960, 1080))


def notification_line():
    return vote_free_line("NotificationLine", [{"type": "UINotificationComponent", "UnreadColor": "#e3f2f7", "ReadColor": "#ffffff"},
                                               image(color="#00000000")] + button(), [
        node("Background", stretch(), [image(color="#ffffff", raycast=False)]),
        node("AccountImage", {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5], "anchoredPosition": [48, 0],
                              "sizeDelta": [120, 120]}, [image("AvatarIcon/Default", raycast=False)]),
        node("Content", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0, 0.5], "anchoredPosition": [196, 0],
                         "sizeDelta": [-244, -40]}, label("", size=34, align="MiddleLeft", spacing=1.05)),
        node("Divider", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "anchoredPosition": [98, 0],
                         "sizeDelta": [-196, 2]}, [image(color="#e7eaf0", raycast=False)]),
    ], (1080, 210))


# ---- screens

def screen(name, kind, comps, children, background=PAGE, cache=True):
    return {"name": name, "rect": stretch(),
            "components": [dict({"uiType": kind, "isCache": cache}, **comps), image(color=background)],
            "children": children}


def newsfeed():
    read_more = node("ReadMore", tl(0, 0, 1080, 130), [image(color="#00000000")] + button(), [
        node("Text", stretch(), label("See more posts", "查看更多貼文", size=38, bold=True, color=TEAL, align="MiddleCenter", wrap=False))])
    # the back key's "press again to quit" hint; its text comes from the localization table
    quit_hint = node("QuitHint", {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0], "anchoredPosition": [0, 180],
                                  "sizeDelta": [760, 120]}, [image(color="#2f3441e6", radius=60, raycast=False)], [
        node("Text", stretch(), label("", size=38, color="#ffffff", align="MiddleCenter", wrap=False))], active=False)
    return screen("Newsfeed", "StackedNormal", {"type": "UINewsfeed", "PostPrefab": "NewsfeedPost"},
                  [scroll([read_more]), header("Feed", "動態"), quit_hint])


def single_post():
    return screen("Newsfeed_SinglePost", "PopUp", {"type": "UINewsfeed_SinglePost", "PostPrefab": "NewsfeedPost"},
                  [scroll([node("Post", tl(0, 0, 1080, 900))], drag=True), header("Post", "貼文")])


def comment_popup():
    return {"name": "CommentPopup", "rect": stretch(),
            "components": [{"type": "UICommentPopup", "uiType": "PopUp", "isCache": True, "prefab": "CommentPopupOption"}],
            "children": [
                node("Background", stretch(), [image(color="#10142699")] + button(sound=False)),
                node("Panel", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "sizeDelta": [0, 820]},
                     [image(color="#ffffff", radius=48)], [
                         node("Grabber", {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1], "anchoredPosition": [0, -20],
                                          "sizeDelta": [96, 12]}, [image("UI/Message/Grabber", raycast=False)]),
                         node("Title", tl(56, -56, 800, 70), label("Reply as Pim", "以 Pim 的身分回覆", size=44, bold=True, wrap=False)),
                         node("Close", {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "anchoredPosition": [-32, -40],
                                        "sizeDelta": [96, 96]}, [image("UI/Common/Close")] + button()),
                         node("Options", tl(40, -160, 1000, 600),
                              [{"type": "VerticalLayout", "spacing": 20, "childControlWidth": True, "childForceExpandWidth": True},
                               {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}]),
                     ]),
            ]}


def profile(name, kind):
    fans = [node(f"Fan{i}", tl(i * 58, 0, 72, 72), [image("AvatarIcon/Default", raycast=False)]) for i in range(5)]
    stat = lambda key, x, en, zh: node(key, tl(x, 0, 230, 110), [], [
        node("Count", tl(0, 0, 230, 60), label("0", size=46, bold=True, align="UpperCenter", wrap=False, shrink=False)),
        node("Caption", tl(0, -62, 230, 44), label(en, zh, size=30, color=MUTED, align="UpperCenter", wrap=False))])
    info = node("AccountInfo", tl(0, 0, 1080, 700), [image(color="#ffffff")], [
        node("Cover", tl(0, 0, 1080, 210), [image(color="#bfe4ec", raycast=False)], [
            node("Wave", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "sizeDelta": [0, 70]},
                 [image(color="#9fd6e3", raycast=False)])]),
        node("Avatar", tl(56, -120, 200, 200), [image("AvatarIcon/Default", raycast=False)],
             [node("Ring", stretch(), [image("UI/Common/AvatarRing", raycast=False)])]),
        node("Stats", tl(330, -218, 700, 110), [], [stat("Posts", 0, "posts", "貼文"), stat("Fans", 250, "followers", "追蹤者")]),
        node("Name", tl(56, -340, 968, 64), label("", size=52, bold=True, wrap=False)),
        node("Account", tl(56, -408, 968, 44), label("", size=34, color=MUTED, wrap=False)),
        node("Profile", tl(56, -466, 968, 50), label("", size=37, color="#2f3441", spacing=1.1)),
        node("FollowedBy", tl(56, -590, 300, 72), label("Followed by", "追蹤者", size=30, color=MUTED, align="MiddleLeft", wrap=False)),
        node("Fans", tl(300, -590, 400, 72), [], fans),
    ])
    lock = node("LockLayout", tl(0, 0, 1080, 460), [image(color="#ffffff")], [
        node("Icon", tl(440, -80, 200, 200), [image("UI/Social/Lock", color="#8a93a3", raycast=False)]),
        node("Text", tl(80, -300, 920, 110), label("This account's posts are not public.", "這個帳號的貼文不公開。",
                                                   size=38, color=SOFT, align="UpperCenter")),
    ], active=False)
    children = [scroll([info, lock], padding=(0, 0, 0, 60), drag=True), header("Profile", "個人檔案", back=True)]
    if kind == "PopUp":
        children.insert(0, node("Background", stretch(), [image(color=PAGE), {"type": "DragFallbackReciever"}]))
    return screen(name, kind, {"type": "UIProfile", "NewsfeedPost": "NewsfeedPost"}, children)


def player_post():
    pager = node("Pager", {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1], "anchoredPosition": [0, -270],
                           "sizeDelta": [1080, 1120]},
                 [image(color="#00000000"), {"type": "RectMask"},
                  {"type": "ScrollRect", "content": "Content", "horizontal": True, "vertical": False, "inertia": False,
                   "movementType": "Unrestricted"},
                  {"type": "UIPageView", "scrollview": "", "gridPrototype": "PagePrototype", "pageDots": "/PageDot"},
                  {"type": "PressRelay"}], [
                     node("Content", tl(0, 0, 1080, 1120), [{"type": "HorizontalLayout"}]),
                     node("PagePrototype", tl(0, 0, 1080, 1120),
                          [{"type": "GridLayout", "cellSize": [960, 1080], "padding": [60, 60, 20, 20], "constraint": "FixedColumnCount",
                            "constraintCount": 1}], active=False),
                 ])
    return screen("PlayerPost", "StackedNormal", {"type": "UIPlayerPost", "PlayerPostComponent": "PlayerPostPage"}, [
        pager,
        node("PageDot", {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0], "anchoredPosition": [0, 330],
                         "sizeDelta": [400, 40]},
             [{"type": "UIPageViewDot", "DotImage": "UI/Social/Dot", "SelectDotImage": "UI/Social/DotSelected", "dotSize": [28, 28]},
              {"type": "HorizontalLayout", "spacing": 18, "childAlignment": "MiddleCenter"}]),
        node("NoPostHint", {"anchorMin": [0, 0.5], "anchorMax": [1, 0.5], "sizeDelta": [-160, 300]},
             label("Nothing to post right now. Your story will give you something to share.",
                   "現在沒有可以發的貼文。故事走下去，就會有想分享的事。", size=42, color=MUTED, align="MiddleCenter"), active=False),
        node("SkipButton", {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [64, 120],
                            "sizeDelta": [440, 150]}, [image(color="#ffffff", radius=75)] + button(),
             [node("Text", stretch(), label("Not now", "先不要", size=44, bold=True, color=SOFT, align="MiddleCenter", wrap=False))]),
        node("PostButton", {"anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0], "anchoredPosition": [-64, 120],
                            "sizeDelta": [440, 150]}, [image(color=TEAL, radius=75)] + button(),
             [node("Text", stretch(), label("Post", "發佈", size=44, bold=True, color="#ffffff", align="MiddleCenter", wrap=False))]),
        header("New post", "發文"),
    ])


def post_popup():
    return {"name": "PostPopup", "rect": stretch(),
            "components": [{"type": "UIPostPopup", "uiType": "PopUp", "isCache": True}],
            "children": [
                node("Background", stretch(), [image(color="#101426b0")] + button(sound=False)),
                dict(player_post_page(), name="Component",
                     rect={"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [960, 1080]}),
                node("Close", {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "anchoredPosition": [420, 600], "sizeDelta": [96, 96]},
                     [image("UI/Common/Close", color="#ffffff")] + button()),
            ]}


BANNER_WIDTH = 904  # from x 152 to 1056: the headers' back control ends at x 136
BANNER_X = 152 + BANNER_WIDTH // 2 - 540


def push_notification():
    # The banner leaves the left column free: the back control of the screen beneath stays in reach.
    banner = node("Banner", {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1], "anchoredPosition": [BANNER_X, 320],
                             "sizeDelta": [BANNER_WIDTH, 226]}, [image(color="#ffffff", radius=44)] + button(), [
        node("Shadow", {"anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [0, -6], "sizeDelta": [8, 8]},
             [image(color="#1f243024", radius=48, raycast=False)]),
        node("Face", stretch(), [image(color="#ffffff", radius=44, raycast=False)]),
        node("Avatar", {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5], "anchoredPosition": [30, 0],
                        "sizeDelta": [140, 140]}, [image("AvatarIcon/Default", raycast=False)]),
        node("App", tl(196, -22, 560, 40), label("VELMORA", size=28, bold=True, color=MUTED, wrap=False)),
        node("Now", {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "anchoredPosition": [-36, -22], "sizeDelta": [200, 40]},
             label("now", "現在", size=28, color=MUTED, align="UpperRight", wrap=False)),
        node("Text", tl(196, -64, BANNER_WIDTH - 232, 140), label("", size=34, spacing=1.05)),
        node("FlickHint", {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 1], "anchoredPosition": [0, -14],
                           "sizeDelta": [560, 72]}, [image(color="#2f3441e6", radius=36, raycast=False)],
             [node("Text", stretch(), label("Flick up to dismiss", "往上滑就能關掉", size=32, color="#ffffff", align="MiddleCenter",
                                            wrap=False))], active=False),
    ])
    slide = lambda keys: {"tracks": [{"target": "Banner", "property": "anchoredPosition", "keys": keys}]}
    return {"name": "PushNotification", "rect": stretch(),
            "components": [{"type": "UIPushNotification", "uiType": "Standalone", "isCache": True},
                           {"type": "Animator",
                            "timelines": {
                                "PushIn": slide([{"t": 0, "value": [BANNER_X, 320]}, {"t": 0.35, "value": [BANNER_X, -48], "ease": "OutCubic"},
                                                 {"t": 2.15, "value": [BANNER_X, -48]}, {"t": 2.5, "value": [BANNER_X, 320], "ease": "InCubic"}]),
                                "PushOut": slide([{"t": 0, "value": [BANNER_X, -48]}, {"t": 0.2, "value": [BANNER_X, 320], "ease": "InQuad"}])},
                            "triggers": {"Push": "PushIn"},
                            "bools": {"End": {"true": "PushOut"}}}],
            "children": [banner]}


def notification_list():
    return screen("NotificationList", "StackedNormal", {"type": "UINotificationList", "NotificationComponent": "NotificationLine"},
                  [scroll([], padding=(0, 0, 0, 60), spacing=0, column=False), header("Notifications", "通知")], background="#ffffff")


def image_popup():
    return {"name": "ImagePopup", "rect": stretch(),
            "components": [{"type": "UIImagePopup", "uiType": "PopUp", "isCache": True}],
            "children": [
                node("Background", stretch(), [image(color="#05070bf0")] + button(sound=False)),
                node("MessageImage", {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [1040, 780]},
                     [image("MessageImage/Default", raycast=False, aspect=True)]),
            ]}


TEMPLATES = {
    "NewsfeedPost": post_card,
    "NewsfeedComment": comment_line,
    "CommentPopupOption": reply_option,
    "PlayerPostPage": player_post_page,
    "NotificationLine": notification_line,
    "Newsfeed": newsfeed,
    "Newsfeed_SinglePost": single_post,
    "CommentPopup": comment_popup,
    "Profile": lambda: profile("Profile", "StackedNormal"),
    "Profile_Popup": lambda: profile("Profile_Popup", "PopUp"),
    "PlayerPost": player_post,
    "PostPopup": post_popup,
    "PushNotification": push_notification,
    "NotificationList": notification_list,
    "ImagePopup": image_popup,
}

