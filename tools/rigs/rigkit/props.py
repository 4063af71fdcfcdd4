"""Small skeletons: the caught fish (one per catch), the battle chest, the separate bow and the map's
stage flag."""

import math

from . import face, svg
from .motion import compile_animation
from .rig import Rig, num
from .svg import Canvas, darker, lighter

CATCHES = {
    # name: (body, belly, fin, shape)
    "Ball": ("#e0c066", "#f7efe0", "#c98a3f", "ball"),
    "Blue": ("#4f7fd9", "#cfe0ff", "#2a4c8c", "fish"),
    "Brown": ("#9b6a43", "#e0c08a", "#6f4528", "fish"),
    "Cyan": ("#3ac7d0", "#d6fbff", "#1e8a93", "fish"),
    "Dolphin": ("#8fa3b8", "#e6eef5", "#5a6f85", "dolphin"),
    "Fire": ("#f06a2e", "#ffd36b", "#c2413a", "fish"),
    "Golden": ("#f0c33a", "#fff1b0", "#c98a1e", "fish"),
    "Green": ("#5ec25a", "#d6f5c8", "#3f8a3c", "fish"),
    "Purple": ("#9a5ad9", "#e8d6ff", "#5b3a7a", "fish"),
    "Red": ("#d94a4a", "#ffd0c8", "#8c2a26", "fish"),
    "Yellow": ("#f2d84a", "#fff8d0", "#c9a21e", "fish"),
}

FISH_EVENTS = ("actionInit",)


def _fish_parts(body, belly, fin, shape):
    b = Canvas(200, 110)
    if shape == "ball":
        b.ellipse(100, 55, 60, 50, body)
        for a in range(0, 360, 30):
            r = math.radians(a)
            x, y = 100 + 60 * math.cos(r), 55 + 50 * math.sin(r)
            b.path("M%s %s L%s %s L%s %s Z" % (svg.fmt(x - 6 * math.sin(r)), svg.fmt(y + 6 * math.cos(r)),
                                              svg.fmt(100 + 74 * math.cos(r)), svg.fmt(55 + 64 * math.sin(r)),
                                              svg.fmt(x + 6 * math.sin(r)), svg.fmt(y - 6 * math.cos(r))), belly, width=3)
        b.ellipse(104, 74, 40, 22, belly, stroke=False)
    elif shape == "dolphin":
        b.path("M10 60 Q40 20 120 24 Q176 26 196 54 Q180 58 160 58 Q120 96 40 84 Q18 78 10 60 Z", body)
        b.path("M60 78 Q120 90 160 60 Q120 70 60 70 Z", belly, stroke=False)
    else:
        b.path("M10 56 Q50 6 130 14 Q186 24 196 56 Q186 88 130 98 Q50 106 10 56 Z", body)
        b.path("M40 72 Q110 98 180 68 Q150 92 110 94 Q60 92 40 72 Z", belly, stroke=False)
        b.path("M150 22 Q160 56 150 92", None, width=3)
    eye = Canvas(30, 30).ellipse(15, 15, 11, 11, "#ffffff").ellipse(18, 15, 5.5, 5.5, face.EYE, stroke=False)
    tail = Canvas(90, 110).path("M86 55 Q40 20 6 6 Q24 55 6 104 Q40 90 86 55 Z", fin)
    top = Canvas(100, 50).path("M6 46 Q30 6 94 10 Q70 26 80 46 Z", fin)
    bottom = Canvas(70, 40).path("M6 4 Q30 40 64 34 Q48 20 50 4 Z", fin)
    return b, eye, tail, top, bottom


def fish(name):
    body, belly, fin, shape = CATCHES[name]
    rig = Rig(name)
    rig.bone("root").bone("body", "root").bone("tail", "body", -0.8, 0).bone("finTop", "body", 0.1, 0.42) \
        .bone("finBottom", "body", 0.2, -0.42).bone("BonePoint", "body", 1.0, 0)
    for slot, bone in (("Tail", "tail"), ("FinBottom", "finBottom"), ("Body", "body"), ("FinTop", "finTop"), ("Eye", "body")):
        rig.slot(slot, bone, slot)
    b, eye, tail, top, bottom = _fish_parts(body, belly, fin, shape)
    folder = "Animation/Fish/%s/Parts/" % name

    def put(slot, canvas, x, y, w):
        h = w * canvas.h / canvas.w
        rig.attach(slot, slot, folder + slot, w, h, x, y, svg=svg.canvas_document(canvas, w, h))

    put("Body", b, 0.15, 0, 2.0)
    put("Eye", eye, 0.75 if shape != "ball" else 0.5, 0.12, 0.3)
    if shape != "ball":
        put("Tail", tail, -0.4, 0, 0.9)
        put("FinTop", top, -0.1, 0.2, 1.0)
        put("FinBottom", bottom, 0, -0.15, 0.7)
    else:
        put("Tail", tail, -0.05, 0, 0.5)
        put("FinTop", top, -0.1, 0.1, 0.5)
        put("FinBottom", bottom, 0, -0.05, 0.4)
    for e in FISH_EVENTS:
        rig.event(e)
    poses = {
        "rest": {"tail": {"r": 14}, "finTop": {"r": 4}, "finBottom": {"r": -4}},
        "rest_b": {"tail": {"r": -14}, "finTop": {"r": -4}, "finBottom": {"r": 6}, "body": {"y": 0.04}},
        "swim_a": {"tail": {"r": 28}, "body": {"r": -4, "x": 0.1}, "finTop": {"r": 8}},
        "swim_b": {"tail": {"r": -28}, "body": {"r": 4, "x": 0.2}, "finTop": {"r": -8}},
        "flap_a": {"tail": {"r": 35}, "body": {"r": -14}}, "flap_b": {"tail": {"r": -35}, "body": {"r": 14}},
    }
    anims = [
        {"name": "idle", "duration": 1.2, "loop": True, "keys": [[0, "rest"], [0.6, "rest_b"]]},
        {"name": "swim", "duration": 0.8, "keys": [[0, "rest"], [0.2, "swim_a"], [0.4, "swim_b"], [0.6, "swim_a"], [0.8, "rest"]]},
        {"name": "struggle", "duration": 0.4, "loop": True, "keys": [[0, "flap_a"], [0.2, "flap_b"]]},
    ]
    for a in anims:
        rig.animation(compile_animation(poses, a))
    rig.default_mix = 0.15
    return rig


def all_fish():
    return [(name, fish(name)) for name in CATCHES]


def _placer(rig, folder):
    """Puts a canvas as an attachment of the slot, w units wide at (x, y) in figure space, with its
    sprite written under the folder."""
    def put(slot, att, canvas, x, y, w, sprite):
        h = w * canvas.h / canvas.w
        rig.attach(slot, att, folder + sprite, w, h, x, y, figure=True, svg=svg.canvas_document(canvas, w, h))
    return put


def chest():
    rig = Rig("Chest")
    rig.bone("root").bone("base", "root").bone("lid", "base", -0.75, 0.95).bone("lock", "base", 0.62, 0.72) \
        .bone("glow", "base", 0, 1.0).bone("BonePoint", "base", 0, 1.1)
    for slot, bone, att, color in (("Shadow", "root", "Shadow", "ffffffb3"), ("Glow", "glow", "Glow", "ffffff00"),
                                   ("Base", "base", "Base", None), ("Lid", "lid", "Closed", None), ("Lock", "lock", "Lock", None)):
        rig.slot(slot, bone, att, color)
    wood, woodDark, metal = "#a8703f", "#7a4a26", "#e7b43a"
    folder = "Animation/Chest/Parts/"

    base = Canvas(170, 100)
    base.rect(6, 6, 158, 88, wood, r=8)
    base.rect(6, 6, 158, 14, woodDark)
    for x in (20, 140):
        base.rect(x, 6, 12, 88, metal)
    closed = Canvas(170, 70)
    closed.path("M6 66 L6 34 Q6 6 85 6 Q164 6 164 34 L164 66 Z", wood)
    closed.path("M20 64 L20 16 M150 64 L150 16", None, stroke=metal, width=10)
    opened = Canvas(170, 110)
    opened.path("M6 104 L6 40 Q6 6 85 6 Q164 6 164 40 L164 104 Z", woodDark)
    opened.path("M20 100 L20 20 M150 100 L150 20", None, stroke=metal, width=10)
    lock = Canvas(40, 50).rect(4, 14, 32, 32, metal, r=6).path("M12 16 Q12 2 20 2 Q28 2 28 16", None, width=5)
    glow = Canvas(200, 160)
    for i, a in enumerate(range(-60, 61, 20)):
        r = math.radians(a - 90)
        glow.path("M100 150 L%s %s L%s %s Z" % (svg.fmt(100 + 160 * math.cos(r - 0.08)), svg.fmt(150 + 160 * math.sin(r - 0.08)),
                                               svg.fmt(100 + 160 * math.cos(r + 0.08)), svg.fmt(150 + 160 * math.sin(r + 0.08))),
                  "#fff3b0", stroke=False, opacity=0.6 if i % 2 else 0.4)

    put = _placer(rig, folder)

    put("Shadow", "Shadow", face.shadow(), 0, 0.05, 2.2, "Shadow")
    put("Base", "Base", base, 0, 0.5, 1.7, "Base")
    put("Lid", "Closed", closed, 0, 1.3, 1.7, "LidClosed")
    # Open: the inside of the lid seen from the front, standing up behind the chest.
    put("Lid", "Open", opened, 0, 1.55, 1.7, "LidOpen")
    put("Lock", "Lock", lock, 0.62, 0.78, 0.4, "Lock")
    put("Glow", "Glow", glow, 0, 1.9, 2.4, "Glow")
    poses = {
        "rest": {}, "breathe": {"base": {"sy": 0.98, "sx": 1.01}},
        "high": {"root": {"y": 6.0}}, "landed": {"base": {"sx": 1.15, "sy": 0.8}},
        "bounce": {"root": {"y": 0.5}, "base": {"sx": 0.95, "sy": 1.06}},
        "lift": {"lid": {"r": 12}, "base": {"sx": 1.06, "sy": 0.94}, "lock": {"y": -0.1, "r": -30}},
        "opened": {"lid": {"r": 0}, "lock": {"y": -0.6, "r": -80}},
    }
    anims = [
        {"name": "idle", "duration": 2.0, "loop": True, "keys": [[0, "rest"], [1.0, "breathe"]]},
        {"name": "fall", "duration": 0.9, "keys": [[0, "high", "in"], [0.35, "landed", "out"], [0.5, "bounce", "in"], [0.65, "landed", "out"], [0.9, "rest"]]},
        {"name": "open", "duration": 0.8, "keys": [[0, "rest"], [0.18, "lift", "snap"], [0.3, "opened"], [0.8, "opened"]],
         "slots": {"Lid": {"attachment": [[0, "Closed"], [0.25, "Open"]]},
                   "Glow": {"color": [[0, "ffffff00"], [0.3, "ffffff00"], [0.55, "ffffffff"]]}}},
    ]
    rig.event("actionInit")
    for a in anims:
        rig.animation(compile_animation(poses, a))
    return rig


def bow():
    """The separate bow skeleton (slots Arrow, Bow, Hand2, Hand2Fingers, Hand1, String1, String2):
    the string follows the nock, which "load" pulls back and "shoot" lets go."""
    rig = Rig("Bow")
    half = 1.3
    rig.bone("root").bone("bow", "root").bone("nock", "root", 0, 0) \
        .bone("stringTop", "bow", 0, half, -90).bone("stringBottom", "bow", 0, -half, 90) \
        .bone("hand2", "bow", 0.12, 0).bone("hand1", "nock", 0, 0)
    for slot, bone, att in (("String1", "stringTop", "String"), ("String2", "stringBottom", "String"),
                            ("Bow", "bow", "Bow"), ("Arrow", "nock", None), ("Hand1", "hand1", "Hand"),
                            ("Hand2", "hand2", "Hand"), ("Hand2Fingers", "hand2", "Fingers")):
        rig.slot(slot, bone, att)
    folder = "Animation/Bow/Parts/"
    colors = {"main": "#a8703f", "shade": "#7a4a26", "trim": "#e7b43a", "grip": "#5a3820", "string": "#efe6cf"}

    def put(slot, att, canvas, x, y, w, rot=0, sprite=None):
        h = w * canvas.h / canvas.w
        rig.attach(slot, att, folder + (sprite or att), w, h, x, y, rot, svg=svg.canvas_document(canvas, w, h))

    _, vw, vh = svg.template("bow")
    bh = 2 * half + 0.1
    bw = bh * vw / vh
    rig.attach("Bow", "Bow", folder + "Bow", bw, bh, bw * 0.3, 0, svg=svg.render_template("bow", colors, bw, bh))
    string = Canvas(130, 8).rect(0, 2, 130, 4, "#efe6cf", stroke=False)
    put("String1", "String", string, half / 2, 0, half)
    put("String2", "String", string, half / 2, 0, half)
    _, aw, ah = svg.template("arrow")
    rig.attach("Arrow", "Arrow", folder + "Arrow", 2.2, 2.2 * ah / aw, 0.9, 0,
               svg=svg.render_template("arrow", {"wood": "#a8703f", "metal": "#b8c2cc", "trim": "#c2413a"}, 2.2, 2.2 * ah / aw))
    hand = Canvas(40, 40).ellipse(20, 20, 16, 16, "#f2c49b")
    fingers = Canvas(30, 40).rect(4, 6, 22, 28, "#f2c49b", r=10)
    put("Hand1", "Hand", hand, 0, 0, 0.4, sprite="Hand")
    put("Hand2", "Hand", hand, 0, 0, 0.4, sprite="Hand")
    put("Hand2Fingers", "Fingers", fingers, 0.12, 0, 0.25)
    rig.event("actionShoot")

    def string_pose(nx):
        """The string's two halves reaching from the bow's tips to the nock at x = nx."""
        top = math.degrees(math.atan2(-half, nx)) - (-90)
        bottom = math.degrees(math.atan2(half, nx)) - 90
        s = math.hypot(nx, half) / half
        return {"nock": {"x": nx}, "stringTop": {"r": top, "sx": s}, "stringBottom": {"r": bottom, "sx": s}}

    poses = {"rest": string_pose(0), "drawn": string_pose(-0.9), "half": string_pose(-0.45),
             "rest_b": dict(string_pose(0), bow={"y": 0.05}),
             "front": {"root": {"sx": 1}}, "side": {"root": {"sx": -1}}}
    anims = [
        {"name": "idle", "duration": 1.5, "loop": True, "keys": [[0, "rest"], [0.75, "rest_b"]]},
        {"name": "load", "duration": 0.6, "keys": [[0, "rest"], [0.6, "drawn", "out"]],
         "slots": {"Arrow": {"attachment": [[0, "Arrow"]]}}},
        {"name": "shoot", "duration": 0.4, "keys": [[0, "drawn"], [0.05, "rest", "snap"], [0.4, "rest"]],
         "slots": {"Arrow": {"attachment": [[0, "Arrow"], [0.05, None]]}}, "events": [[0.05, "actionShoot"]]},
        {"name": "idle3D", "duration": 1.0, "keys": [[0, "front", "linear"], [1.0, "side"]]},
    ]
    for a in anims:
        rig.animation(compile_animation(poses, a))
    return rig


# The map's stage flag. Drawn in a 100 x 120 box (y down) whose point (50, 108) is the skeleton's
# origin: the stage button's flag sits on that point. The banner is cut into strips on a chain
# of bones, so that a wave can run from the pole to its tip.
FLAG_INK = "#140C05"
FLAG_POLE = "#7A5230"
FLAG_KNOB = "#F4D35E"
FLAG_COLORS = {"default": "#D64933", "Complete": "#3FA34D"}  # unlocked red, complete green
FLAG_BANNERS = {
    "Banner": "M16 14 C40 8 62 22 88 14 L88 58 C62 66 40 52 16 58 Z",
    "Cut": "M16 14 L86 20 L70 38 L86 56 L16 62 Z",  # torn into two tails: a boss's flag
}
FLAG_BACKING = {"Banner": (20, 82, 17, 56), "Cut": (20, 66, 19, 57)}  # x and y range, inside the outline
FLAG_JOINTS = [16, 34, 52, 70]  # x of the pole and of each joint of the banner
FLAG_BANNER_BOX = (12, 92, 6, 70)  # the banner drawing's x and y range
FLAG_OVERLAP = 3  # each strip reaches under the next one, hiding the seam when they bend
FLAG_WAVES = {
    # name: (period in seconds, swing of each strip's bone in degrees)
    "idle": (1.2, [1.0, 4.0, 5.0, 6.0]),
    "still": (2.4, [0.2, 0.8, 1.0, 1.2]),
}
FLAG_PHASE = 60  # degrees the wave lags per strip, so it runs outwards


def _flag_unit(x, y):
    return x / 100.0 - 0.5, 1.08 - y / 100.0


def flag():
    """Animations "idle" and "still" (hovered: the banner nearly still), and "idleCut" and
    "stillCut" showing the torn banner. The default skin is the unlocked flag, skin "Complete"
    the green one of a won stage."""
    rig = Rig("Flag")
    n = len(FLAG_JOINTS)
    x0, x1, y0, y1 = FLAG_BANNER_BOX
    mid = (y0 + y1) / 2.0
    rig.bone("root").bone("pole", "root", at=_flag_unit(13.5, 114))
    parent = "pole"
    for i, jx in enumerate(FLAG_JOINTS):
        rig.bone("banner%d" % i, parent, at=_flag_unit(jx, mid))
        parent = "banner%d" % i
    rig.slot("Shadow", "root", "Shadow").slot("Pole", "pole", "Pole")
    # A plain backing inside the banner's outline (its colour, edged in ink): a renderer that
    # leaves a pixel open where two strips meet shows the banner there, not the ground.
    rig.slot("Backing", "banner1", "Banner")
    for i in range(n):
        rig.slot("Strip%d" % i, "banner%d" % i, "Banner")
    rig.slot("Knob", "pole", "Knob")
    folder = "Animation/Flag/Parts/"

    def put(slot, att, canvas, cx, cy, sprite, skin="default"):
        w, h = canvas.w / 100.0, canvas.h / 100.0
        x, y = _flag_unit(cx, cy)
        rig.attach(slot, att, folder + sprite, w, h, x, y, figure=True, skin=skin,
                   svg=svg.canvas_document(canvas, w, h))

    put("Shadow", "Shadow", Canvas(30, 14).ellipse(15, 7, 14, 6, "#000000", stroke=False, opacity=0.25), 14, 112, "Shadow")
    put("Pole", "Pole", Canvas(13, 112).rect(2, 2, 9, 108, FLAG_POLE, r=4, stroke=FLAG_INK, width=4), 13.5, 60, "Pole")
    put("Knob", "Knob", Canvas(16, 16).ellipse(8, 8, 6, 6, FLAG_KNOB, stroke=FLAG_INK, width=3), 13, 7, "Knob")
    for skin, colour in FLAG_COLORS.items():
        for att, d in FLAG_BANNERS.items():
            bx0, bx1, by0, by1 = FLAG_BACKING[att]
            backing = Canvas(bx1 - bx0, by1 - by0).rect(0, 0, bx1 - bx0, by1 - by0, FLAG_INK, stroke=False) \
                .rect(0, 6, bx1 - bx0, by1 - by0 - 12, colour, stroke=False)
            put("Backing", att, backing, (bx0 + bx1) / 2.0, (by0 + by1) / 2.0,
                "%sBacking%s" % ("" if skin == "default" else skin, att), skin)
            for i in range(n):
                left = x0 if i == 0 else FLAG_JOINTS[i]
                right = x1 if i == n - 1 else FLAG_JOINTS[i + 1] + FLAG_OVERLAP
                strip = Canvas(right - left, y1 - y0)
                strip.raw('<g transform="translate(%s %s)"><path d="%s" fill="%s" stroke="%s" stroke-width="5" '
                          'stroke-linejoin="round"/></g>' % (svg.fmt(-left), svg.fmt(-y0), d, colour, FLAG_INK))
                name = "%s%s%d" % ("" if skin == "default" else skin, att, i)
                put("Strip%d" % i, att, strip, (left + right) / 2.0, mid, name, skin)
    poses = {}
    samples = 12
    for wave, (period, swing) in FLAG_WAVES.items():
        for k in range(samples):
            a = 2 * math.pi * k / samples
            poses["%s%d" % (wave, k)] = {
                "banner%d" % i: {"r": swing[i] * math.sin(a - math.radians(FLAG_PHASE * i))} for i in range(n)}
    for wave, (period, _) in FLAG_WAVES.items():
        keys = [[period * k / samples, "%s%d" % (wave, k), "linear"] for k in range(samples)]
        for suffix, att in (("", "Banner"), ("Cut", "Cut")):
            strips = {"Strip%d" % i: {"attachment": [[0, att]]} for i in range(n)}
            strips["Backing"] = {"attachment": [[0, att]]}
            rig.animation(compile_animation(poses, {"name": wave + suffix, "duration": period, "loop": True,
                                                    "keys": keys, "slots": strips}))
    rig.default_mix = 0.2
    return rig


def mushy():
    """Mushy, the museum's mushroom: a red spotted cap on a stem with a face, rising out of a mound
    of earth that stays in front of it. Hidden, only the cap shows above the mound."""
    rig = Rig("Mushy")
    rig.bone("root").bone("body", "root").bone("cap", "body", 0, 1.35).bone("face", "body", 0, 0.75) \
        .bone("BonePoint", "body", 0, 0.6)
    for slot, bone, att, color in (("Shadow", "root", "Shadow", "ffffffb3"), ("Stem", "body", "Stem", None),
                                   ("Face", "face", "Smile", None), ("Cap", "cap", "Cap", None),
                                   ("Mound", "root", "Mound", None)):
        rig.slot(slot, bone, att, color)
    red, redDark, spot, stem, stemShade, earth, earthDark = \
        "#d8433a", "#a82c2a", "#fbf3e4", "#f3e6c8", "#d9c59b", "#8a5a35", "#6b4326"
    folder = "Animation/Mushy/Parts/"

    stem_c = Canvas(120, 150)
    stem_c.path("M22 146 Q10 70 30 8 L90 8 Q110 70 98 146 Z", stem)
    stem_c.path("M74 14 Q92 70 86 140 L96 140 Q104 70 88 14 Z", stemShade, stroke=False)
    cap = Canvas(220, 130)
    cap.path("M8 112 Q8 10 110 8 Q212 10 212 112 Q110 128 8 112 Z", red)
    cap.path("M30 106 Q110 120 190 106 Q200 112 196 116 Q110 130 24 116 Q20 112 30 106 Z", redDark, stroke=False)
    for x, y, r in ((58, 58, 17), (112, 32, 14), (160, 64, 19), (100, 84, 11), (186, 96, 8), (34, 92, 9)):
        cap.ellipse(x, y, r, r * 0.85, spot)
    smile = Canvas(90, 60)
    open_ = Canvas(90, 60)
    for c in (smile, open_):
        c.ellipse(24, 18, 8, 11, "#140c05", stroke=False)
        c.ellipse(66, 18, 8, 11, "#140c05", stroke=False)
        c.ellipse(27, 14, 3, 4, "#ffffff", stroke=False)
        c.ellipse(69, 14, 3, 4, "#ffffff", stroke=False)
        c.ellipse(12, 34, 8, 5, "#f2a08a", stroke=False, opacity=0.8)
        c.ellipse(78, 34, 8, 5, "#f2a08a", stroke=False, opacity=0.8)
    smile.path("M32 38 Q45 50 58 38", None, width=5)
    open_.path("M30 36 Q45 30 60 36 Q58 58 45 58 Q32 58 30 36 Z", "#7a2320")
    mound = Canvas(260, 90)
    mound.path("M6 86 Q20 30 80 24 Q130 6 180 24 Q240 30 254 86 Z", earth)
    mound.path("M40 70 Q60 56 84 66 M150 58 Q176 48 200 62", None, stroke=earthDark, width=6)
    for x, y in ((70, 44), (190, 40), (128, 30)):
        mound.ellipse(x, y, 7, 5, earthDark, stroke=False)

    put = _placer(rig, folder)

    put("Shadow", "Shadow", face.shadow(), 0, 0.05, 2.4, "Shadow")
    put("Stem", "Stem", stem_c, 0, 0.7, 0.95, "Stem")
    put("Face", "Smile", smile, 0, 0.82, 0.72, "FaceSmile")
    put("Face", "Open", open_, 0, 0.82, 0.72, "FaceOpen")
    put("Cap", "Cap", cap, 0, 1.6, 1.9, "Cap")
    put("Mound", "Mound", mound, 0, 0.3, 2.3, "Mound")
    poses = {
        "up": {}, "breathe": {"body": {"sy": 1.03, "sx": 0.98}, "cap": {"r": 2}},
        "hidden": {"body": {"y": -0.62}, "cap": {"r": -3}},
        "hiddenBreathe": {"body": {"y": -0.58}, "cap": {"r": 2}},
        "stretch": {"body": {"y": 0.15, "sy": 1.12, "sx": 0.9}, "cap": {"r": -4}},
        "squash": {"body": {"sy": 0.86, "sx": 1.1}, "cap": {"r": 3}},
        "gulp": {"body": {"sy": 1.06, "sx": 0.96}, "cap": {"r": -6}, "face": {"y": 0.04}},
        "chew": {"body": {"sy": 0.93, "sx": 1.05}, "cap": {"r": 5}, "face": {"y": -0.03}},
        "burst": {"body": {"y": 0.1, "sy": 1.1, "sx": 0.94}, "cap": {"r": -2, "y": 0.12}},
    }
    # Hidden, the stem and the face are out of sight: only the cap sits on the mound.
    shown = {"Stem": {"color": [[0, "ffffffff"]]}, "Face": {"color": [[0, "ffffffff"]]}}
    gone = {"Stem": {"color": [[0, "ffffff00"]]}, "Face": {"color": [[0, "ffffff00"]]}}
    appear = {"Stem": {"color": [[0, "ffffff00"], [0.1, "ffffffff"]]}, "Face": {"color": [[0, "ffffff00"], [0.14, "ffffffff"]]}}
    vanish = {"Stem": {"color": [[0, "ffffffff"], [0.3, "ffffffff"], [0.4, "ffffff00"]]},
              "Face": {"color": [[0, "ffffffff"], [0.26, "ffffffff"], [0.34, "ffffff00"]]}}
    anims = [
        {"name": "idleHidden", "duration": 2.4, "loop": True, "keys": [[0, "hidden"], [1.2, "hiddenBreathe"]], "slots": gone},
        {"name": "rise", "duration": 0.5, "keys": [[0, "hidden", "out"], [0.28, "stretch", "ease"], [0.4, "squash"], [0.5, "up"]],
         "slots": appear},
        {"name": "idle", "duration": 1.8, "loop": True, "keys": [[0, "up"], [0.9, "breathe"]], "slots": shown},
        {"name": "feed", "duration": 1.1, "keys": [[0, "up"], [0.15, "gulp", "snap"], [0.35, "chew"], [0.5, "gulp"], [0.65, "chew"],
                                                  [0.8, "burst", "snap"], [1.1, "up"]],
         "slots": {"Face": {"attachment": [[0, "Open"], [0.3, "Smile"], [0.45, "Open"], [0.6, "Smile"]],
                            "color": [[0, "ffffffff"]]}, "Stem": {"color": [[0, "ffffffff"]]}},
         "events": [[0.3, "Eat"], [0.82, "Pop"]]},
        {"name": "hide", "duration": 0.4, "keys": [[0, "up", "in"], [0.12, "stretch", "in"], [0.4, "hidden"]], "slots": vanish},
    ]
    rig.event("Eat")
    rig.event("Pop")
    for a in anims:
        rig.animation(compile_animation(poses, a))
    return rig


def target_dummy():
    """The range drill's straw dummy on its post: slots Post, Body, Arm1, Arm2 and Head (the head is
    what a star hit pulses). Animations "idle", "spawn" (it springs up), "getHitHead" and
    "getHitBody" (it rocks back)."""
    rig = Rig("TargetDummy")
    rig.bone("root").bone("post", "root").bone("body", "post", 0, 2.2).bone("head", "body", 0, 1.55) \
        .bone("arm1", "body", -0.7, 0.9).bone("arm2", "body", 0.7, 0.9).bone("BonePoint", "head", 0, 0.6)
    for slot, bone, att in (("Post", "post", "Post"), ("Arm2", "arm2", "Arm"), ("Body", "body", "Body"),
                            ("Arm1", "arm1", "Arm"), ("Head", "head", "Head")):
        rig.slot(slot, bone, att)
    folder = "Animation/TargetDummy/Parts/"
    post = Canvas(30, 120).rect(6, 4, 18, 112, "#7a4a26", r=4)
    put = _placer(rig, folder)
    put("Post", "Post", post, 0, 1.25, 0.3, "Post")
    put("Body", "Body", face.dummy("DummyBody"), 0, 2.75, 1.7, "Body")
    put("Head", "Head", face.dummy("DummyHead"), 0, 4.35, 1.5, "Head")
    arm = face.dummy("DummyArm")
    put("Arm1", "Arm", arm, -1.1, 3.1, 1.4, "Arm")
    put("Arm2", "Arm", arm, 1.1, 3.1, 1.4, "Arm")
    poses = {
        "rest": {}, "breathe": {"body": {"r": 2}, "head": {"r": -2}},
        "low": {"post": {"sy": 0.7}, "body": {"r": -6}}, "high": {"post": {"sy": 1.08}, "body": {"r": 4}},
        "hitHead": {"head": {"r": 22, "x": 0.12}, "body": {"r": 6}},
        "hitBody": {"body": {"r": 14}, "head": {"r": 8}, "arm1": {"r": 20}, "arm2": {"r": -20}},
    }
    anims = [
        {"name": "idle", "duration": 2.0, "loop": True, "keys": [[0, "rest"], [1.0, "breathe"], [2.0, "rest"]]},
        {"name": "spawn", "duration": 0.5, "keys": [[0, "low"], [0.2, "high", "out"], [0.5, "rest"]]},
        {"name": "getHitHead", "duration": 0.45, "keys": [[0, "rest"], [0.08, "hitHead", "out"], [0.45, "rest"]]},
        {"name": "getHitBody", "duration": 0.45, "keys": [[0, "rest"], [0.08, "hitBody", "out"], [0.45, "rest"]]},
    ]
    for a in anims:
        rig.animation(compile_animation(poses, a))
    return rig
