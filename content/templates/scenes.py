"""The templates of the week scenes and the ending: the day-4 vending machine and glucose test,
the day-5 ward, the day-6 mirror, and the ending's three scenes with the restart question after
them.

Positions are from the screen's top-left corner (y going down as negative numbers), as on a
1080 x 1920 screenshot. The words come from the Localization table (SceneText rows 10301-10322),
so both languages live in one place; the animations are the timelines of each screen's animator,
started by the triggers the screens fire."""
from parts import fit, node, stretch, tl

ART = "UI/Scenes/"
CLEAR = "#00000000"
NIGHT = "#0b0f1a"
CAPTION = "#f4f1ea"


# ---- building blocks

def centred(x, y, w, h):
    """A rectangle whose centre is at (x, y) from the parent's top-left corner: what follows a finger."""
    return {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0.5, 0.5], "anchoredPosition": [x, y], "sizeDelta": [w, h]}


def image(sprite=None, color=None, raycast=False, radius=None, material=None, floats=None):
    c = {"type": "Image", "raycastTarget": raycast}
    if sprite:
        c["sprite"] = ART + sprite
    if color:
        c["color"] = color
    if radius:
        c["cornerRadius"] = radius
    if material:
        c["material"] = material
    if floats:
        c["floats"] = floats
    return c


def text(text_id, size=44, color=CAPTION, bold=False, align="MiddleCenter"):
    label = {"type": "Label", "fontSize": size, "color": color, "alignment": align, "text": "", "lineSpacing": 1.15}
    if bold:
        label["bold"] = True
    return fit([label, {"type": "SceneText", "id": text_id}])


def caption(name, text_id, y, active=True, size=46, h=190):
    """A line of the scene's voice on a dark band, across the screen."""
    return node(name, tl(60, y, 960, h), [image(color="#05081299", radius=36)],
                [node("Text", {"stretch": True, "sizeDelta": [-80, -24]}, text(text_id, size=size))], active=active)


def sound(name, clip):
    """An object whose activation plays `clip` on the effect source; timelines switch it on."""
    return node(name, tl(0, 0, 1, 1), [{"type": "SceneSound", "clip": "Audio/" + clip}], active=False)


def tap_area():
    """The whole screen as one tap: a press that wanders off (a swipe, a finger resting on the
    glass and sliding) ends cancelled and does not advance the scene."""
    return node("TapArea", stretch(), [image(color=CLEAR, raycast=True), {"type": "ClickEvent"}])


def key(t, value, ease=None):
    k = {"t": t, "value": value}
    if ease:
        k["ease"] = ease
    return k


def track(target, prop, keys, name=None):
    t = {"target": target, "property": prop, "keys": keys}
    if name:
        t["name"] = name
    return t


def show_at(target, t, on=True):
    return track(target, "active", [key(0, not on), key(t, on)])


def swap(old, new, t=0.0):
    """One caption gives way to the next at time t."""
    return [show_at(old, t, False), show_at(new, t)]


def fade(target, t0, t1, a0, a1, ease="InOutQuad"):
    return track(target, "alpha", [key(0, a0), key(t0, a0), key(t1, a1, ease)])


def pop(target, t, peak=1.15, length=0.3):
    return track(target, "scale", [key(0, [1, 1]), key(t, [1, 1]), key(t + length / 2, [peak, peak], "OutQuad"),
                                   key(t + length, [1, 1], "InQuad")])


def bob(target, dy, period):
    """A looping up-and-down of a hint."""
    return {"loop": True, "tracks": [track(target, "anchoredPosition", [key(0, [0, 0]), key(period / 2, [0, dy], "InOutQuad"),
                                                                       key(period, [0, 0], "InOutQuad")])]}


def looping_hint(target, dy=-18, period=1.2):
    return {"type": "Animator", "entry": "Bob", "timelines": {"Bob": bob(target, dy, period)}}


def screen(tag, kind, screen_type, children, animator=None, backdrop="#000000"):
    comps = [{"type": screen_type, "uiType": kind, "isCache": False}, image(color=backdrop, raycast=True)]
    if animator:
        comps.append(animator)
    # The scene is a stage of the reference phone's size (1080 x 1920) scaled to fit the screen and
    # centred, so its pictures and the objects on them stay together at every screen shape; on a
    # shape other than 9:16 the backdrop, drawn well past the stage's edges, fills the screen round it.
    comps.insert(0, {"type": "ScaleToFit", "size": [1080, 1920], "mode": "Contain"})
    margin = node("Backdrop", {"stretch": True, "sizeDelta": [4000, 4000]}, [image(color=backdrop, raycast=True)])
    return {"name": tag, "rect": stretch(), "components": comps, "children": [margin] + children}


# ---- day 4: the vending machine and the test

def vending_part():
    # The machine stands at (400, 380); its coin slot is at (876-956, 900-1020) and the tray at
    # (460-820, 1300-1420) on the screen.
    machine_x, machine_y = 400, -380
    shake = [key(0, [machine_x, machine_y])]
    for i, dx in enumerate([8, -8, 6, -6, 3, 0]):
        shake.append(key(0.08 * (i + 1), [machine_x + dx, machine_y]))
    paid = {"tracks": [
        show_at("CoinSound", 0), show_at("SlotGlow", 0), fade("SlotGlow", 0, 0.5, 0, 1, "OutQuad"),
        show_at("Buy", 0.35), pop("Buy", 0.35, 1.25, 0.4),
        *swap("HintCoin", "HintBuy", 0.35),
        track("Machine/Display", "color", [key(0, "#6cff9cff"), key(0.1, "#ffffff00"), key(0.2, "#6cff9cff"),
                                            key(0.3, "#ffffff00"), key(0.4, "#6cff9cff")]),
    ]}
    pressbuy = {"tracks": [
        pop("Buy", 0, 0.85, 0.25), show_at("Buy", 0.3, False), show_at("DropSound", 0),
        track("Machine", "anchoredPosition", shake),
        show_at("Drink", 0.6), track("Drink", "anchoredPosition", [key(0, [500, -1150]), key(0.6, [500, -1150]),
                                                                    key(1.0, [500, -1306], "InQuad"), key(1.12, [500, -1290], "OutQuad"),
                                                                    key(1.24, [500, -1306], "InQuad")]),
        show_at("Kit", 1.3), track("Kit", "anchoredPosition", [key(0, [610, -1160]), key(1.3, [610, -1160]),
                                                               key(1.7, [610, -1300], "InQuad"), key(1.8, [610, -1290]),
                                                               key(1.9, [610, -1300])]),
        *swap("HintBuy", "HintBought", 0.3),
        fade("SlotGlow", 0.3, 1.0, 1, 0),
        track("Dim", "alpha", [key(0, 0), key(3.4, 0), key(4.5, 1, "InQuad")]),
    ]}
    idle = {"loop": True, "layer": 1, "tracks": [
        track("Money", "scale", [key(0, [1, 1]), key(0.6, [1.08, 1.08], "InOutQuad"), key(1.2, [1, 1], "InOutQuad")]),
        track("SlotHint", "alpha", [key(0, 0.25), key(0.6, 0.9, "InOutQuad"), key(1.2, 0.25, "InOutQuad")]),
    ]}
    animator = {"type": "Animator", "entry": "Idle", "timelines": {"Idle": idle, "Paid": paid, "PressBuy": pressbuy},
                "triggers": {"paid": "Paid", "pressbuy": "PressBuy"}}
    return node("Vending", stretch(), [animator], [
        node("Background", stretch(), [image("VendingNight")]),
        node("Machine", tl(machine_x, machine_y, 620, 1100), [image("VendingMachine")], [
            node("Display", tl(470, -150, 92, 60), [image(color="#6cff9cff", radius=8)], [
                node("Price", stretch(), [{"type": "Label", "fontSize": 34, "bold": True, "color": "#0b1a2a",
                                           "alignment": "MiddleCenter", "text": "25"}])]),
        ]),
        node("SlotHint", centred(916, -960, 150, 190), [image(color="#7fe3ff55", radius=30)]),
        node("SlotGlow", centred(916, -960, 120, 160), [image(color="#9affc8", radius=26)], active=False),
        node("Entry", centred(916, -960, 200, 260), [image(color=CLEAR, raycast=True), {"type": "TransitionDropArea"},
                                                     {"type": "TransitionMoneyEntry"}]),
        node("Drink", tl(500, -1150, 80, 173), [image("BlueDrink")], active=False),
        node("Kit", tl(610, -1160, 150, 115), [image("TestKit")], active=False),
        node("Buy", centred(916, -1130, 150, 150), [image("BuyButton", raycast=True), {"type": "Button"}, {"type": "UIButtonSound"}],
             active=False),
        caption("Time", 10301, -120),
        caption("HintCoin", 10302, -1660),
        caption("HintBuy", 10303, -1660, active=False),
        caption("HintBought", 10304, -1660, active=False),
        node("Money", centred(240, -1480, 160, 160), [image("Coin")]),
        node("Dim", stretch(), [image(color="#000000"), {"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": False}]),
        sound("CoinSound", "CoinDrop"),
        sound("DropSound", "CanDrop"),
    ])


def testing_part():
    pad = "Card/Pad"
    start = {"tracks": [pop("TestButton", 0, 1.12, 0.3), pop("HandControl", 0.1, 1.1, 0.35),
                        track("HintStart", "alpha", [key(0, 1), key(0.15, 0.4), key(0.3, 1)])]}
    test = {"tracks": [
        track("Hand/Drop", "scale", [key(0, [0, 0]), key(0.5, [0, 0]), key(1.3, [1, 1], "OutBack")]),
        track("Flash", "alpha", [key(0, 0), key(0.35, 0), key(0.45, 0.6), key(0.8, 0, "OutQuad")]),
        *swap("HintStart", "HintOuch", 0.4),
        show_at("HintReagent", 6.0), show_at("HintOuch", 6.0, False),
        show_at("PotionGlow", 6.0), fade("PotionGlow", 6.0, 6.6, 0, 1),
        pop("Potion", 6.0, 1.12, 0.4),
    ]}
    wait = {"tracks": [
        show_at("PotionGlow", 0, False),
        track(pad, "color", [key(0, "#fff9e0ff"), key(1.2, "#f8f0b8ff"), key(4, "#dfe67aff"), key(7.5, "#a8cc55ff"),
                             key(11, "#5f9d3fff"), key(14, "#2b5e2aff"), key(16.5, "#0f2e14ff", "OutQuad")]),
        show_at("WaitBar", 0), track("WaitBar/Fill", "sizeDelta", [key(0, [0, 16]), key(16.5, [600, 16])]),
        *swap("HintReagent", "HintWait", 0.2),
        show_at("HintWait", 16.5, False), show_at("HintResult", 16.5),
        pop("Card", 16.5, 1.06, 0.5),
        track("Darkest", "alpha", [key(0, 0), key(16.5, 0), key(17.0, 1), key(17.6, 0.4), key(18.2, 1)]),
    ]}
    enter = {"layer": 2, "tracks": [fade("Dim", 0, 1.2, 1, 0, "OutQuad")]}
    animator = {"type": "Animator", "entry": "Enter", "timelines": {"Enter": enter, "Start": start, "Test": test, "Wait": wait},
                "triggers": {"startTesting": "Start", "test": "Test", "wait": "Wait"}}
    return node("Testing", stretch(), [animator], [
        node("Background", stretch(), [image("TestingBench")]),
        node("Card", tl(260, -1000, 560, 320), [image("TestCard")], [
            node("Pad", centred(130, -178, 144, 144), [image(color="#fff9e0", radius=72)]),
        ]),
        node("Darkest", tl(742, -1092, 56, 56), [image(color="#ffffff00", radius=8), {"type": "CanvasGroup", "alpha": 0}], [
            node("Ring", stretch(), [image(color="#ff5a5a", radius=10)]),
            node("Inner", {"stretch": True, "sizeDelta": [-12, -12]}, [image(color="#2b5e2a", radius=6)]),
        ]),
        node("PotionDropArea", tl(220, -960, 640, 420), [image(color=CLEAR, raycast=True), {"type": "TransitionDropArea"}]),
        node("WaitBar", tl(240, -1350, 600, 16), [image(color="#ffffff33", radius=8)], [
            node("Fill", {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5], "sizeDelta": [0, 16]},
                 [image(color="#9affc8", radius=8)])], active=False),
        node("Hand", centred(210, -1500, 420, 240), [image("Hand")], [
            node("Drop", centred(392, -92, 44, 58), [image("BloodDrop")]),
        ], active=False),
        node("HandControl", centred(830, -1500, 380, 120), [image("Lancet")]),
        node("PotionGlow", centred(540, -600, 260, 400), [image(color="#9affc855", radius=130), {"type": "CanvasGroup", "alpha": 0}],
             active=False),
        node("Potion", centred(540, -600, 160, 300), [image("Reagent")], [
            node("Liquid", tl(34, -134, 92, 132), [image(color="#8fd0ecd0", material="Wave", floats={"_Level": 0.72, "_Edges": 0.02, "_Timer": 0}),
                                                   {"type": "LiquidMaterialControl"}]),
        ]),
        node("TestButton", tl(384, -1700, 312, 106), [image("RoundButton", raycast=True), {"type": "Button"}, {"type": "UIButtonSound"}], [
            node("Text", stretch(), text(10306, size=46, color="#1f2430", bold=True)),
        ]),
        caption("HintStart", 10305, -120),
        caption("HintOuch", 10307, -120, active=False),
        caption("HintReagent", 10308, -120, active=False),
        caption("HintWait", 10309, -120, active=False),
        caption("HintResult", 10310, -120, active=False),
        node("Flash", stretch(), [image(color="#ffffff"), {"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": False}]),
        node("Dim", stretch(), [image(color="#000000"), {"type": "CanvasGroup", "alpha": 1, "blocksRaycasts": False}]),
    ], active=False)


def vending():
    arrow = node("NextArrow", centred(540, -1580, 120, 120), [looping_hint("Icon")],
                 [node("Icon", stretch(), [image("NextArrow")])], active=False)
    return screen("Transition_VendingAndTesting", "Standalone", "UITransition_Vending", [vending_part(), testing_part(), arrow])


# ---- day 5: the ward

def hospital():
    lines = [10312, 10313, 10314, 10315, 10316]
    tracks = [fade("Ward", 0, 2.5, 0, 1, "OutQuad"), track("Dark", "alpha", [key(0, 0), key(27, 0), key(30, 0.55, "InQuad")])]
    for i, _ in enumerate(lines):
        start = 2.0 + i * 6.0
        keys = [key(0, 0), key(start, 0), key(start + 1.0, 1, "OutQuad")]
        if i < len(lines) - 1:
            keys += [key(start + 5.0, 1), key(start + 5.8, 0, "InQuad")]
        tracks.append(track(f"Line{i}", "alpha", keys))
    animator = {"type": "Animator", "entry": "Night", "timelines": {"Night": {"tracks": tracks}}}
    drip = {"type": "Animator", "entry": "Drip", "timelines": {"Drip": {"loop": True, "tracks": [
        track("Drop", "anchoredPosition", [key(0, [112, -370]), key(0.9, [112, -370]), key(1.4, [112, -432], "InQuad")]),
        track("Drop", "alpha", [key(0, 0), key(0.6, 1), key(1.3, 1), key(1.4, 0)])]}}}
    beat = {"type": "Animator", "entry": "Beat", "timelines": {"Beat": {"loop": True, "tracks": [
        track("Screen/Line", "anchoredPosition", [key(0, [320, -30]), key(1.6, [-320, -30])]),
        track("Pulse", "alpha", [key(0, 1), key(0.8, 0.2), key(1.6, 1)]),
        track("Beep", "active", [key(0, False), key(0.05, True)])]}}}
    glow = {"type": "Animator", "entry": "Glow", "timelines": {"Glow": {"loop": True, "tracks": [
        track("", "alpha", [key(0, 0.55), key(1.6, 1, "InOutQuad"), key(3.2, 0.55, "InOutQuad")])]}}}
    captions = [node(f"Line{i}", tl(60, -1680, 960, 190), [image(color="#05081299", radius=36), {"type": "CanvasGroup", "alpha": 0}],
                     [node("Text", {"stretch": True, "sizeDelta": [-80, -24]}, text(t))]) for i, t in enumerate(lines)]
    return screen("Transition_hospital", "Standalone", "UITransitionHospital", [
        node("Ward", stretch(), [image("Ward"), {"type": "CanvasGroup", "alpha": 0}], [
            node("IV", tl(30, -560, 240, 620), [image("IVBag"), drip], [
                node("Liquid", tl(56, -62, 142, 262), [image(color="#cfe6ffc0", material="Wave", floats={"_Level": 0.62, "_Edges": 0.02}),
                                                       {"type": "LiquidMaterialControl"}]),
                node("Drop", tl(112, -370, 16, 16), [image(color="#cfe6ff", radius=8)]),
            ]),
            node("Monitor", tl(690, -850, 360, 240), [image("Monitor"), beat], [
                node("Screen", tl(20, -20, 320, 170), [image(color=CLEAR), {"type": "RectMask"}], [
                    node("Line", tl(320, -30, 320, 120), [image("Heartbeat")]),
                ]),
                node("Pulse", tl(30, -204, 20, 20), [image(color="#6cff9c", radius=10)]),
                sound("Beep", "MonitorBeep"),
            ]),
            node("Phone", tl(360, -880, 300, 300), [image("PhoneGlow"), {"type": "CanvasGroup", "alpha": 0.55}, glow]),
        ]),
        *captions,
        node("Dark", stretch(), [image(color="#000000"), {"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": False}]),
    ], animator=animator)


# ---- day 6: the mirror

def mirror():
    phase1 = {"tracks": [fade("Mirror/Fog", 0, 1.4, 0.88, 0.18), fade("Mirror/Reflection", 0.2, 1.4, 0, 1),
                         *swap("Caption0", "Caption1", 0.3)]}
    phase2 = {"tracks": [track("Mirror/Arm", "anchoredPosition", [key(0, [240, -1020]), key(1.1, [240, -600], "OutCubic")]),
                         *swap("Caption1", "Caption2", 0.3)]}
    phase3 = {"tracks": [show_at("Mirror/Reflection/Mouth", 0.6, False), show_at("Mirror/Reflection/Smile", 0.6),
                         pop("Mirror/Reflection/Smile", 0.6, 1.2, 0.4),
                         track("Flash", "alpha", [key(0, 0), key(1.6, 0), key(1.7, 0.9), key(2.3, 0, "OutQuad")]),
                         show_at("Shutter", 1.6), *swap("Caption2", "Caption3", 0.3)]}
    animator = {"type": "Animator", "timelines": {"Phase1": phase1, "Phase2": phase2, "phase3": phase3},
                "triggers": {"Phase1": "Phase1", "Phase2": "Phase2", "phase3": "phase3"}}
    hint = node("TapHint", tl(0, -1830, 1080, 70), [looping_hint("Text", dy=-8, period=1.6)],
                [node("Text", tl(0, 0, 1080, 70), text(10311, size=34, color="#dfe8ecc0"))])
    return screen("Transition_Mirrow", "Standalone", "UITransitionMirrow", [
        node("Bathroom", stretch(), [image("Bathroom")]),
        node("Mirror", tl(140, -260, 800, 1000), [image(color="#5f7f86", radius=46), {"type": "RectMask"}], [
            node("Reflection", stretch(), [image("Reflection"), {"type": "CanvasGroup", "alpha": 0}], [
                node("Mouth", centred(400, -576, 90, 30), [image("MouthFlat")]),
                node("Smile", centred(400, -580, 100, 50), [image("MouthSmile")], active=False),
            ]),
            node("Arm", tl(240, -1020, 520, 360), [image("Arm")]),
            node("Fog", stretch(), [image(color="#e4f0ee", radius=46), {"type": "CanvasGroup", "alpha": 0.88}]),
        ]),
        node("Shutter", tl(880, -1200, 40, 40), [image(color="#ff5a5a", radius=20)], active=False),
        caption("Caption0", 10317, -1560),
        caption("Caption1", 10318, -1560, active=False),
        caption("Caption2", 10319, -1560, active=False),
        caption("Caption3", 10320, -1560, active=False),
        hint,
        node("Flash", stretch(), [image(color="#ffffff"), {"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": False}]),
        tap_area(),
    ], animator=animator)


# ---- the ending

KEEPSAKES = [("Headphone", "KeepHeadphone"), ("Shrimp", "KeepShrimp"), ("Rabbit", "KeepRabbit"), ("Wallet", "KeepWallet"),
             ("Cup", "KeepCup"), ("Capybara", "KeepCapybara")]
COMPANIONS = [("Mib", 110), ("Dask", 250), ("Rell", 390), ("Wemble", 530), ("Tavo", 670)]
PICTURE = tl(0, 0, 1080, 1150)


def curtain(t0, length):
    """The black image rises over the screen and falls again; the scenes change under it at t0 + length / 2."""
    mid = t0 + length / 2
    return track("BlackImage", "float", [key(0, 0), key(t0, 0), key(mid, 1, "InQuad"), key(t0 + length, 0, "OutQuad")], name="_Level")


def scene_change(old, new, length=1.2):
    mid = length / 2
    return {"tracks": [curtain(0, length), track(old, "alpha", [key(0, 1), key(mid, 0, "Step")]),
                       track(new, "alpha", [key(0, 0), key(mid, 1, "Step")])]}


def ending():
    opening = {"tracks": [track("BlackImage", "float", [key(0, 1), key(1.6, 0, "OutQuad")], name="_Level"),
                          track("MirrowScene", "alpha", [key(0, 1)]), track("BagpackScene", "alpha", [key(0, 0)]),
                          track("PhotoScene", "alpha", [key(0, 0)])]}
    trip_end = {"tracks": [
        curtain(0, 1.6),
        track("PhotoScene", "scale", [key(0, [1, 1]), key(0.8, [0.8, 0.8], "Step")]),
        track("PhotoScene", "anchoredPosition", [key(0, [540, -575]), key(0.8, [540, -760], "Step")]),
        track("PhotoScene/Frame", "alpha", [key(0, 0), key(0.8, 1, "Step")]),
        track("PhotoScene/Date", "alpha", [key(0, 0), key(0.8, 1, "Step")]),
        track("TextPanel", "alpha", [key(0, 1), key(0.8, 0, "Step")]),
    ]}
    animator = {"type": "Animator", "entry": "Open",
                "timelines": {"Open": opening, "MirrorToBag": scene_change("MirrowScene", "BagpackScene"),
                              "BagToTrip": scene_change("BagpackScene", "PhotoScene"), "TripEnd": trip_end},
                "triggers": {"PlayMirrowTran": "MirrorToBag", "PlayBagTran": "BagToTrip", "PlayTripTran": "TripEnd"}}
    keepsakes = [node(name, tl(40 + i * 170, -930, 160, 160), [image(sprite)], active=False) for i, (name, sprite) in enumerate(KEEPSAKES)]
    companions = [node(name, tl(x, -670, 260, 460), [image(name)], active=False) for name, x in COMPANIONS]
    companions.append(node("Family", tl(440, -680, 560, 460), [image("Family")], active=False))
    photo_rect = centred(540, -575, 1080, 1150)
    # A new line starts just below the box (hidden by its mask) and scrolls up into it, pushing the
    # earlier ones up by its own height.
    lines = [node(f"Line{i}", {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 1], "sizeDelta": [920, 120]},
                  fit([{"type": "Label", "fontSize": 42, "color": "#ffffff00", "alignment": "UpperCenter", "text": "", "lineSpacing": 1.2}]))
             for i in range(3)]
    next_label = {"type": "Animator", "timelines": {"Play": {"tracks": [
        track("", "alpha", [key(0, 0), key(2.0, 0), key(2.6, 1, "OutQuad")])]}}, "triggers": {"Play": "Play"}}
    return screen("Ending", "Normal", "UIEndingTransition", [
        node("MirrowScene", PICTURE, [{"type": "CanvasGroup", "alpha": 1}], [node("Picture", stretch(), [image("EndingMirror")])]),
        node("BagpackScene", PICTURE, [{"type": "CanvasGroup", "alpha": 0}], [
            node("Picture", stretch(), [image("EndingPack")]),
            node("Keepsakes", stretch(), [], keepsakes),
        ]),
        node("PhotoScene", photo_rect, [{"type": "CanvasGroup", "alpha": 0}], [
            node("Frame", {"stretch": True, "sizeDelta": [60, 220], "anchoredPosition": [0, -80]},
                 [image(color="#fbf8f0"), {"type": "CanvasGroup", "alpha": 0}]),
            node("Picture", stretch(), [image("EndingTrip")]),
            node("Companions", stretch(), [], companions),
            node("Date", tl(0, -1170, 1080, 140), text(10322, size=64, color="#5b6372", bold=True) + [{"type": "CanvasGroup", "alpha": 0}]),
        ]),
        node("TextPanel", tl(0, -1150, 1080, 770), [image(color=NIGHT), {"type": "CanvasGroup", "alpha": 1}], [
            node("Edge", tl(0, 40, 1080, 80), [image(color="#0b0f1a80")]),
        ]),
        node("Texts", {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0.5, 0], "anchoredPosition": [540, -1800], "sizeDelta": [960, 620]},
             [image(color=CLEAR), {"type": "RectMask"}], lines),
        node("TextArrow", centred(540, -1872, 60, 60), [looping_hint("Icon", dy=-10, period=1.2)],
             [node("Icon", stretch(), [image("NextArrow", color="#ffffffb0")])]),
        node("NextLabel", tl(0, -1842, 1080, 60), [{"type": "CanvasGroup", "alpha": 1}, next_label],
             [node("Text", stretch(), text(10321, size=34, color="#aab4c8"))], active=False),
        node("BlackImage", stretch(), [image(color="#000000", material="Fade", floats={"_Level": 1, "_Edges": 1})]),
        tap_area(),
    ], animator=animator, backdrop=NIGHT)


TEMPLATES = {
    "Transition_VendingAndTesting": vending,
    "Transition_hospital": hospital,
    "Transition_Mirrow": mirror,
    "Ending": ending,
}

