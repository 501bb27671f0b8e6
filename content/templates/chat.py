"""The templates of the messaging app: the chat list and its row, the conversation, its two
bubbles and its two kinds of answer."""

from parts import fit, status_bar


def header(title):
    """The title bar of a chat screen: the status bar, the back chevron, `title` and a shadow below."""
    return {
        "name": "Header",
        "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 230]},
        "components": [{"type": "Image", "color": "#ffffff"}],
        "children": [
            status_bar("#2f3441", "#2f3441"),
            {
                "name": "Back",
                "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [24, 16], "sizeDelta": [112, 112]},
                "components": [{"type": "Image", "sprite": "UI/Common/Back"}, {"type": "Button"}, {"type": "UIButtonSound"}],
            },
            title,
            {
                "name": "Shadow",
                "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 1], "sizeDelta": [0, 24]},
                "components": [{"type": "Image", "sprite": "UI/Common/HeaderShadow", "raycastTarget": False}],
            },
        ],
    }


def typing_dot(index, x):
    """One dot of the typing indicator; TypingDots moves them in turn."""
    return {
        "name": f"Dot{index}",
        "rect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "anchoredPosition": [x, 0], "sizeDelta": [22, 22]},
        "components": [{"type": "Image", "sprite": "UI/Message/TypingDot", "color": "#8a93a3", "raycastTarget": False}],
    }


def message_list():
    return {
        "name": "MessageList",
        "rect": {"stretch": True},
        "components": [
            {
                "type": "UIMessageList",
                "uiType": "StackedNormal",
                "isCache": True,
                "rowTemplate": "MessageListComponent",
            },
            {"type": "Image", "color": "#f4f6f9"},
        ],
        "children": [
            header({
                "name": "Title",
                "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "anchoredPosition": [0, 16], "sizeDelta": [-320, 112]},
                "components": fit([
                    {"type": "Label", "fontSize": 52, "bold": True, "color": "#1f2430", "alignment": "MiddleCenter", "text": "Messages", "wrap": False},
                    {"type": "LanguageText", "texts": {"10": "Messages", "41": "訊息"}},
                ]),
            }),
            {
                "name": "NoMessageText",
                "rect": {"anchorMin": [0, 0.5], "anchorMax": [1, 0.5], "sizeDelta": [-160, 200]},
                "components": fit([
                    {
                        "type": "Label",
                        "fontSize": 42,
                        "color": "#8a93a3",
                        "alignment": "MiddleCenter",
                        "text": "No chats yet",
                    },
                    {
                        "type": "LanguageText",
                        "texts": {"10": "No chats yet. Your friends will write soon.", "41": "還沒有聊天。朋友們很快就會傳訊息來。"},
                    },
                ]),
            },
            {
                "name": "TalkLayer",
                "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0], "sizeDelta": [0, -230]},
                "children": [
                    {
                        "name": "Scroll",
                        "rect": {"stretch": True},
                        "components": [
                            {"type": "Image", "color": "#00000000"},
                            {"type": "RectMask"},
                            {
                                "type": "ScrollRect",
                                "content": "ListRoot",
                                "vertical": True,
                                "horizontal": False,
                            },
                        ],
                        "children": [
                            {
                                "name": "ListRoot",
                                "rect": {
                                    "anchorMin": [0, 1],
                                    "anchorMax": [1, 1],
                                    "pivot": [0.5, 1],
                                    "sizeDelta": [0, 1600],
                                },
                                "components": [
                                    {
                                        "type": "VerticalLayout",
                                        "padding": [0, 0, 12, 0],
                                        "spacing": 14,
                                        "childControlWidth": True,
                                        "childForceExpandWidth": True,
                                    },
                                ],
                                "children": [
                                    {
                                        "name": "ReadMore",
                                        "rect": {"sizeDelta": [1080, 120]},
                                        "components": [
                                            {"type": "Image", "color": "#ffffff"},
                                            {"type": "Button"},
                                            {"type": "UIButtonSound"},
                                            {"type": "LayoutElement", "preferredHeight": 120},
                                        ],
                                        "children": [
                                            {
                                                "name": "Text",
                                                "rect": {"stretch": True},
                                                "components": fit([
                                                    {
                                                        "type": "Label",
                                                        "fontSize": 40,
                                                        "bold": True,
                                                        "color": "#2a8a8f",
                                                        "alignment": "MiddleCenter",
                                                        "text": "See more",
                                                    },
                                                    {
                                                        "type": "LanguageText",
                                                        "texts": {"10": "See more chats", "41": "查看更多聊天"},
                                                    },
                                                ]),
                                            },
                                        ],
                                    },
                                ],
                            },
                        ],
                    },
                ],
            },
        ],
    }


def message_list_component():
    return {
        "name": "MessageListComponent",
        "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [1080, 176]},
        "components": [
            {"type": "UIMessageListComponent", "BackgroundUnreadColor": "#e9f6f3"},
            {"type": "Image", "color": "#ffffff"},
            {"type": "Button", "pressedColor": "#d9dee6"},
            {"type": "UIButtonSound"},
            {"type": "LayoutElement", "preferredHeight": 176},
        ],
        "children": [
            {
                "name": "Avatar",
                "rect": {
                    "anchorMin": [0, 0.5],
                    "anchorMax": [0, 0.5],
                    "pivot": [0, 0.5],
                    "anchoredPosition": [40, 0],
                    "sizeDelta": [128, 128],
                },
                "components": [{"type": "Image", "sprite": "AvatarIcon/Default", "raycastTarget": False}],
            },
            {
                "name": "Account",
                "rect": {
                    "anchorMin": [0, 0.5],
                    "anchorMax": [1, 0.5],
                    "pivot": [0, 0],
                    "anchoredPosition": [200, 6],
                    "sizeDelta": [-340, 60],
                },
                "components": fit([
                    {
                        "type": "Label",
                        "fontSize": 42,
                        "bold": True,
                        "color": "#1f2430",
                        "alignment": "MiddleLeft",
                        "wrap": False,
                        "text": "Name",
                    },
                ]),
            },
            {
                "name": "PreviewContent",
                "rect": {
                    "anchorMin": [0, 0.5],
                    "anchorMax": [1, 0.5],
                    "pivot": [0, 1],
                    "anchoredPosition": [200, -2],
                    "sizeDelta": [-340, 56],
                },
                "components": fit([
                    {
                        "type": "Label",
                        "fontSize": 34,
                        "color": "#6b7280",
                        "alignment": "MiddleLeft",
                        "wrap": False,
                        "spriteSet": "Emoji",
                        "text": "",
                    },
                ]),
            },
            {
                "name": "Unread",
                "rect": {
                    "anchorMin": [1, 0.5],
                    "anchorMax": [1, 0.5],
                    "pivot": [1, 0.5],
                    "anchoredPosition": [-48, 0],
                    "sizeDelta": [76, 48],
                },
                "components": [
                    {
                        "type": "Image",
                        "sprite": "UI/MessageList/UnreadBadge",
                        "border": [24, 24, 24, 24],
                        "imageType": "Sliced",
                        "raycastTarget": False,
                    },
                ],
                "children": [
                    {
                        "name": "UnreadCount",
                        "rect": {"stretch": True},
                        "components": [
                            {
                                "type": "Label",
                                "fontSize": 32,
                                "bold": True,
                                "color": "#ffffff",
                                "alignment": "MiddleCenter",
                                "wrap": False,
                                "text": "1",
                            },
                        ],
                    },
                ],
            },
            {
                "name": "Divider",
                "rect": {
                    "anchorMin": [0, 0],
                    "anchorMax": [1, 0],
                    "pivot": [0.5, 0],
                    "anchoredPosition": [100, 0],
                    "sizeDelta": [-200, 3],
                },
                "components": [{"type": "Image", "sprite": "UI/MessageList/RowDivider", "raycastTarget": False}],
            },
        ],
    }


def message():
    return {
        "name": "Message",
        "rect": {"stretch": True},
        "components": [
            {
                "type": "UIMessage",
                "uiType": "PopUp",
                "isCache": True,
                "otherBubbleTemplate": "MessageBubbleOther",
                "playerBubbleTemplate": "MessageBubblePlayer",
                "optionTemplate": "MessageOption",
                "imageOptionTemplate": "MessageImageOption",
            },
            {"type": "Image", "sprite": "UI/Message/ChatBackground", "cover": True},
        ],
        "children": [
            {
                "name": "Body",
                "rect": {
                    "anchorMin": [0, 0],
                    "anchorMax": [1, 1],
                    "pivot": [0.5, 0],
                    "anchoredPosition": [0, 150],
                    "sizeDelta": [0, -380],
                },
                "children": [
                    {
                        "name": "MessageScrollview",
                        "rect": {
                            "anchorMin": [0, 0],
                            "anchorMax": [1, 0],
                            "pivot": [0.5, 1],
                            "anchoredPosition": [0, 1540],
                            "sizeDelta": [0, 1540],
                        },
                        "components": [
                            {"type": "Image", "color": "#00000000"},
                            {"type": "RectMask"},
                            {
                                "type": "ScrollRect",
                                "content": "MessageContent",
                                "vertical": True,
                                "horizontal": False,
                            },
                            {"type": "DragFallbackReciever"},
                        ],
                        "children": [
                            {
                                "name": "MessageContent",
                                "rect": {
                                    "anchorMin": [0, 1],
                                    "anchorMax": [1, 1],
                                    "pivot": [0.5, 1],
                                    "sizeDelta": [0, 1540],
                                },
                                "components": [{"type": "VerticalLayout", "padding": [0, 0, 40, 0], "spacing": 2}],
                                "children": [
                                    {
                                        "name": "TypingText",
                                        "active": False,
                                        "rect": {
                                            "anchorMin": [0, 1],
                                            "anchorMax": [0, 1],
                                            "pivot": [0, 1],
                                            "sizeDelta": [1080, 116],
                                        },
                                        "children": [
                                            {
                                                # who is typing: the next speaker's avatar, as on their bubbles
                                                "name": "Avatar",
                                                "rect": {
                                                    "anchorMin": [0, 1],
                                                    "anchorMax": [0, 1],
                                                    "pivot": [0, 1],
                                                    "anchoredPosition": [28, -2],
                                                    "sizeDelta": [112, 112],
                                                },
                                                "components": [{"type": "Image", "sprite": "AvatarIcon/Default", "raycastTarget": False}],
                                            },
                                            {
                                                "name": "Bubble",
                                                "rect": {
                                                    "anchorMin": [0, 1],
                                                    "anchorMax": [0, 1],
                                                    "pivot": [0, 1],
                                                    "anchoredPosition": [160, -10],
                                                    "sizeDelta": [176, 96],
                                                },
                                                "components": [
                                                    {
                                                        "type": "Image",
                                                        "sprite": "UI/Message/BubbleOther",
                                                        "border": [40, 40, 40, 40],
                                                        "imageType": "Sliced",
                                                        "raycastTarget": False,
                                                    },
                                                ],
                                                "children": [
                                                    {
                                                        "name": "Dots",
                                                        "rect": {"stretch": True},
                                                        "components": [
                                                            {
                                                                "type": "TypingDots",
                                                                "period": 0.9,
                                                                "lift": 10,
                                                                "delay": 0.15,
                                                            },
                                                        ],
                                                        "children": [
                                                            *[typing_dot(i, x) for i, x in ((1, -36), (2, 0), (3, 36))],
                                                        ],
                                                    },
                                                ],
                                            },
                                        ],
                                    },
                                ],
                            },
                        ],
                    },
                    {
                        "name": "OptionLayout",
                        "rect": {
                            "anchorMin": [0, 0],
                            "anchorMax": [1, 0],
                            "pivot": [0.5, 1],
                            "anchoredPosition": [0, 0],
                            "sizeDelta": [0, 1400],
                        },
                        "children": [
                            {
                                "name": "TalkLayoutBackground",
                                "rect": {"stretch": True},
                                "components": [
                                    {
                                        "type": "Image",
                                        "sprite": "UI/Message/OptionPanel",
                                        "border": [48, 8, 48, 48],
                                        "imageType": "Sliced",
                                        "color": "#ffffff00",
                                    },
                                ],
                            },
                            {
                                "name": "Grabber",
                                "rect": {
                                    "anchorMin": [0.5, 1],
                                    "anchorMax": [0.5, 1],
                                    "pivot": [0.5, 1],
                                    "anchoredPosition": [0, -12],
                                    "sizeDelta": [96, 12],
                                },
                                "components": [{"type": "Image", "sprite": "UI/Message/Grabber", "raycastTarget": False}],
                            },
                            {
                                "name": "OptionContent",
                                "rect": {
                                    "anchorMin": [0, 1],
                                    "anchorMax": [1, 1],
                                    "pivot": [0.5, 1],
                                    "sizeDelta": [0, 1200],
                                },
                                "components": [
                                    {
                                        "type": "VerticalLayout",
                                        "padding": [40, 40, 30, 0],
                                        "spacing": 30,
                                        "childAlignment": "UpperCenter",
                                    },
                                ],
                            },
                            {
                                "name": "ImageOptionContent",
                                "active": False,
                                "rect": {
                                    "anchorMin": [0, 1],
                                    "anchorMax": [1, 1],
                                    "pivot": [0.5, 1],
                                    "sizeDelta": [0, 1200],
                                },
                                "components": [
                                    {
                                        "type": "VerticalLayout",
                                        "padding": [40, 40, 30, 0],
                                        "spacing": 30,
                                        "childAlignment": "UpperCenter",
                                    },
                                ],
                            },
                        ],
                    },
                ],
            },
            {
                "name": "Composer",
                "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "sizeDelta": [0, 150]},
                "components": [{"type": "Image", "color": "#ffffff"}],
                "children": [
                    {
                        "name": "Field",
                        "rect": {
                            "anchorMin": [0, 0.5],
                            "anchorMax": [1, 0.5],
                            "pivot": [0, 0.5],
                            "anchoredPosition": [40, 0],
                            "sizeDelta": [-220, 96],
                        },
                        "components": [{"type": "Image", "color": "#eef1f5", "cornerRadius": 48, "raycastTarget": False}],
                        "children": [
                            {
                                "name": "Hint",
                                "rect": {"stretch": True, "sizeDelta": [-80, 0]},
                                "components": fit([
                                    {
                                        "type": "Label",
                                        "fontSize": 36,
                                        "color": "#9aa3b2",
                                        "alignment": "MiddleLeft",
                                        "wrap": False,
                                        "text": "Aa",
                                    },
                                    {
                                        "type": "LanguageText",
                                        "texts": {"10": "Answers come up here", "41": "回覆會出現在這裡"},
                                    },
                                ]),
                            },
                        ],
                    },
                    {
                        "name": "Like",
                        "rect": {
                            "anchorMin": [1, 0.5],
                            "anchorMax": [1, 0.5],
                            "pivot": [1, 0.5],
                            "anchoredPosition": [-40, 0],
                            "sizeDelta": [104, 104],
                        },
                        "components": [
                            {"type": "Image", "sprite": "Emoji/EM22", "preserveAspect": True},
                            {"type": "Button"},
                            {"type": "UIButtonSound"},
                        ],
                    },
                ],
            },
            header({
                "name": "AccountName",
                "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "anchoredPosition": [0, 16], "sizeDelta": [-320, 112]},
                "components": fit([
                    {"type": "Label", "fontSize": 48, "bold": True, "color": "#1f2430", "alignment": "MiddleCenter", "wrap": False, "text": ""},
                ]),
            }),
        ],
    }


def bubble(player):
    """A bubble of the conversation: another account's on the left under its avatar and name, the
    player's on the right, without either."""
    side = {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "anchoredPosition": [-32, -60]} if player else \
        {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "anchoredPosition": [160, -60]}
    return {
        "name": "MessageBubblePlayer" if player else "MessageBubbleOther",
        "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [1080, 200]},
        "components": [{"type": "UIMessageComponent", "likeSymbol": "Emoji/EM22"}],
        "children": [
            {
                "name": "Avatar",
                "active": not player,
                "rect": {
                    "anchorMin": [0, 1],
                    "anchorMax": [0, 1],
                    "pivot": [0, 1],
                    "anchoredPosition": [28, -8],
                    "sizeDelta": [112, 112],
                },
                "components": [{"type": "Image", "sprite": "AvatarIcon/Default"}, {"type": "Button"}],
            },
            {
                "name": "Name",
                "active": not player,
                "rect": {
                    "anchorMin": [0, 1],
                    "anchorMax": [0, 1],
                    "pivot": [0, 1],
                    "anchoredPosition": [166, -4],
                    "sizeDelta": [760, 50],
                },
                "components": fit([
                    {
                        "type": "Label",
                        "fontSize": 32,
                        "color": "#5d6677",
                        "alignment": "MiddleLeft",
                        "wrap": False,
                        "text": "",
                    },
                ]),
            },
            {
                "name": "TextBackground",
                "rect": {
                    **side,
                    "sizeDelta": [200, 126],
                },
                "components": [
                    {
                        "type": "Image",
                        "sprite": "UI/Message/BubblePlayer" if player else "UI/Message/BubbleOther",
                        "border": [40, 40, 40, 40],
                        "imageType": "Sliced",
                        "color": "#2f9d8c" if player else "#ffffff",
                    },
                ],
                "children": [
                    {
                        "name": "Text",
                        "rect": {
                            "anchorMin": [0.5, 0.5],
                            "anchorMax": [0.5, 0.5],
                            "pivot": [0.5, 0.5],
                            "sizeDelta": [713, 126],
                        },
                        "components": [
                            {
                                "type": "Label",
                                "fontSize": 40,
                                "color": "#ffffff" if player else "#1f2430",
                                "alignment": "MiddleLeft",
                                "spriteSet": "Emoji",
                                "text": "",
                            },
                            {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"},
                        ],
                    },
                ],
            },
            {
                "name": "EmojiImage",
                "rect": {
                    **side,
                    "sizeDelta": [150, 150],
                },
                "components": [{"type": "Image", "preserveAspect": True, "raycastTarget": False}],
            },
            {
                "name": "Picture",
                "rect": {
                    **side,
                    "sizeDelta": [683, 512],
                },
                "components": [{"type": "Image", "preserveAspect": True}, {"type": "Button"}],
            },
            {
                "name": "PeriodBubble",
                "rect": {
                    "anchorMin": [0.5, 1],
                    "anchorMax": [0.5, 1],
                    "pivot": [0.5, 1],
                    "anchoredPosition": [0, -60],
                    "sizeDelta": [150, 48],
                },
                "components": [
                    {
                        "type": "Image",
                        "sprite": "UI/Message/PeriodBubble",
                        "border": [28, 28, 28, 28],
                        "imageType": "Sliced",
                        "raycastTarget": False,
                    },
                ],
                "children": [
                    {
                        "name": "Dots",
                        "rect": {"stretch": True},
                        "components": [
                            {
                                "type": "Label",
                                "fontSize": 30,
                                "bold": True,
                                "color": "#4b5263",
                                "alignment": "MiddleCenter",
                                "wrap": False,
                                "text": "• • •",
                            },
                        ],
                    },
                ],
            },
            {
                "name": "LeaveBubble",
                "rect": {
                    "anchorMin": [0.5, 1],
                    "anchorMax": [0.5, 1],
                    "pivot": [0, 1],
                    "anchoredPosition": [0, -60],
                    "sizeDelta": [300, 64],
                },
                "components": [
                    {
                        "type": "Image",
                        "sprite": "UI/Message/LeaveBubble",
                        "border": [28, 28, 28, 28],
                        "imageType": "Sliced",
                        "raycastTarget": False,
                    },
                ],
                "children": [
                    {
                        "name": "Text",
                        "rect": {
                            "anchorMin": [0.5, 0.5],
                            "anchorMax": [0.5, 0.5],
                            "pivot": [0.5, 0.5],
                            "sizeDelta": [200, 50],
                        },
                        "components": fit([
                            {
                                "type": "Label",
                                "fontSize": 32,
                                "color": "#5d6677",
                                "alignment": "MiddleCenter",
                                "wrap": False,
                                "text": "",
                            },
                            {"type": "ContentSizeFitter", "horizontalFit": "PreferredSize"},
                        ]),
                    },
                ],
            },
        ],
    }


def message_option():
    return {
        "name": "MessageOption",
        "rect": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1], "sizeDelta": [600, 110]},
        "components": [
            {
                "type": "Image",
                "sprite": "UI/Message/OptionButton",
                "border": [48, 48, 48, 48],
                "imageType": "Sliced",
                "color": "#ffffff",
            },
            {"type": "Button", "pressedColor": "#cfe9e4"},
            {"type": "UIButtonSound"},
        ],
        "children": [
            {
                "name": "Text",
                "rect": {
                    "anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5],
                    "pivot": [0.5, 0.5],
                    "sizeDelta": [500, 60],
                },
                "components": [
                    {
                        "type": "Label",
                        "fontSize": 40,
                        "color": "#1f6f66",
                        "alignment": "MiddleCenter",
                        "spriteSet": "Emoji",
                        "text": "",
                    },
                ],
            },
        ],
    }


def message_image_option():
    return {
        "name": "MessageImageOption",
        "rect": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1], "sizeDelta": [400, 300]},
        "components": [
            {"type": "Image", "color": "#e8edf3", "cornerRadius": 36},
            {"type": "Button", "pressedColor": "#cfe9e4"},
            {"type": "UIButtonSound"},
        ],
        "children": [
            {
                "name": "Picture",
                "rect": {"stretch": True, "sizeDelta": [-12, -12]},
                "components": [{"type": "Image", "preserveAspect": True, "raycastTarget": False}],
            },
            {
                "name": "Frame",
                "rect": {"stretch": True},
                "components": [
                    {
                        "type": "Image",
                        "sprite": "UI/Message/ImageOptionFrame",
                        "border": [36, 36, 36, 36],
                        "imageType": "Sliced",
                        "raycastTarget": False,
                    },
                ],
            },
        ],
    }


TEMPLATES = {
    "MessageList": message_list,
    "MessageListComponent": message_list_component,
    "Message": message,
    "MessageBubbleOther": lambda: bubble(player=False),
    "MessageBubblePlayer": lambda: bubble(player=True),
    "MessageOption": message_option,
    "MessageImageOption": message_image_option,
}
