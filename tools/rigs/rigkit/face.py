"""Faces, hair, beards, accessories, tattoos and small held items, drawn from parameters.

Face parts share one box over the head (100 x 100 template units, the head a circle of radius 46
in its middle, the face looking right). Hair uses a larger box (130 x 130, the head at (65, 61)).
Hair and beards are drawn in white and greys: the skin tints them with the hair colour.
"""

from .svg import Canvas, OUTLINE, darker, lighter

HAIR = "#f7f4ef"
HAIR_SHADE = "#cfc9c0"
HAIR_DEEP = "#a9a297"
EYE = "#2b2131"
WHITE = "#fdfaf3"


# ---- head and face ----

def head(skin, skin_shade, ear=True):
    c = Canvas(100, 100)
    if ear:
        c.ellipse(24, 56, 10, 13, skin)
        c.ellipse(24, 56, 5, 7, skin_shade, stroke=False)
    c.ellipse(50, 50, 46, 46, skin)
    c.path("M14 30 Q4 56 18 78 Q30 92 48 95 Q22 80 20 52 Q20 38 28 24 Z", skin_shade, stroke=False)
    return c


def face_zero(skin, skin_shade):
    c = Canvas(100, 100)
    c.ellipse(89, 58, 4.5, 4, skin_shade, width=3.5)  # nose
    c.ellipse(78, 66, 8, 4, "#f19a8a", stroke=False, opacity=0.55)
    c.ellipse(50, 66, 7, 4, "#f19a8a", stroke=False, opacity=0.45)
    return c


def eyes(kind):
    """The Eyes enumeration: Normal, Sad, Small, Weary, Bad, Big, Blind, GirlSimple, GirlNormal,
    GirlBig, GirlSad."""
    c = Canvas(100, 100)
    near, far = (76, 50), (56, 50)

    def oval(x, y, rx, ry):
        c.ellipse(x, y, rx, ry, EYE, stroke=False)
        c.ellipse(x + rx * 0.35, y - ry * 0.4, rx * 0.35, ry * 0.25, WHITE, stroke=False)

    def brows(tilt, y=34):
        # tilt > 0: outer ends down (sad); < 0: inner ends down (cross)
        for (x, _), s in ((near, 1), (far, 0.85)):
            c.line(x - 7 * s, y - tilt, x + 7 * s, y + tilt, EYE, 4)

    def lashes(x, y, r):
        c.line(x + r * 0.6, y - r * 0.9, x + r * 1.4, y - r * 1.5, EYE, 3)
        c.line(x + r * 0.9, y - r * 0.4, x + r * 1.7, y - r * 0.7, EYE, 3)

    def big(x, y, r):
        c.ellipse(x, y, r, r * 1.15, WHITE, width=3.5)
        c.ellipse(x + r * 0.2, y + r * 0.1, r * 0.6, r * 0.75, EYE, stroke=False)
        c.ellipse(x + r * 0.4, y - r * 0.25, r * 0.2, r * 0.2, WHITE, stroke=False)

    if kind in (0, 1, 4):
        oval(*near, 5.5, 8)
        oval(*far, 4.5, 7)
        if kind == 1:
            brows(4)
        if kind == 4:
            brows(-5, 36)
    elif kind == 2:
        c.ellipse(*near, 3.5, 4, EYE, stroke=False)
        c.ellipse(*far, 3, 3.5, EYE, stroke=False)
    elif kind == 3:
        oval(*near, 5.5, 7)
        oval(*far, 4.5, 6)
        for (x, y), s in ((near, 1), (far, 0.85)):
            c.path("M%d %d Q%d %d %d %d L%d %d Z" % (x - 8 * s, y - 1, x, y - 10 * s, x + 8 * s, y - 1,
                                                   x + 8 * s, y - 10 * s), "#f2c49b", width=3)
    elif kind == 5:
        big(near[0], near[1], 9)
        big(far[0] - 1, far[1], 7.5)
    elif kind == 6:
        for (x, y), s in ((near, 1), (far, 0.85)):
            c.path("M%g %g Q%g %g %g %g" % (x - 7 * s, y, x, y + 6 * s, x + 7 * s, y), None, width=4)
    elif kind in (7, 8, 10):
        r = 5.5 if kind == 7 else 6.5
        oval(*near, r, r * 1.35)
        oval(*far, r * 0.85, r * 1.2)
        lashes(near[0], near[1], r)
        if kind == 10:
            brows(4)
    elif kind == 9:
        big(near[0], near[1], 10)
        big(far[0] - 1, far[1], 8)
        lashes(near[0], near[1], 10)
    return c


def mouth(kind):
    """None, Happy, Grumpy, Full, Light."""
    c = Canvas(100, 100)
    x, y = 76, 74
    if kind == 1:
        c.path("M%g %g Q%g %g %g %g Q%g %g %g %g Z" % (x - 9, y - 2, x, y + 3, x + 9, y - 4, x + 2, y + 10, x - 9, y - 2),
               "#8c3a3a", width=3.5)
    elif kind == 2:
        c.path("M%g %g Q%g %g %g %g" % (x - 8, y + 4, x, y - 4, x + 8, y + 3), None, width=4)
    elif kind == 3:
        c.ellipse(x, y, 7, 4.5, "#d9686a", width=3)
        c.line(x - 6, y, x + 6, y, darker("#d9686a", 0.4), 2)
    elif kind == 4:
        c.line(x - 5, y, x + 5, y - 1, EYE, 3.5)
    return c


# ---- beards (drawn white, tinted by the hair colour) ----

def beard(kind):
    """None, Goatee, Side, Full, Mustach, Chinese: (front part, back part or None)."""
    front, back = Canvas(100, 100), None
    if kind == 1:
        front.path("M64 84 Q74 80 84 84 Q82 100 72 104 Q64 96 64 84 Z", HAIR)
    elif kind == 2:
        front.path("M30 56 Q34 80 52 90 Q62 92 66 86 Q50 80 44 58 Z", HAIR)
        front.path("M34 62 Q38 78 50 86", None, width=2.5)
        back = Canvas(100, 100).path("M22 44 Q20 70 36 84 L40 60 Z", HAIR_SHADE)
    elif kind == 3:
        front.path("M30 56 Q28 96 64 104 Q92 102 96 74 Q86 80 80 76 Q74 70 66 74 Q50 78 44 58 Z", HAIR)
        front.path("M44 84 Q58 94 76 90", None, width=2.5)
        front.path("M68 70 Q78 64 92 70 Q84 76 68 74 Z", HAIR_SHADE)
        back = Canvas(100, 100).path("M22 44 Q16 80 40 96 L44 60 Z", HAIR_SHADE)
    elif kind == 4:
        front.path("M66 70 Q76 62 94 68 Q98 74 90 76 Q80 72 72 76 Q64 76 66 70 Z", HAIR)
    elif kind == 5:
        front.path("M70 68 Q80 62 92 68 L90 72 Q80 68 74 72 Q70 84 74 100 Q66 90 66 76 Z", HAIR)
        front.path("M90 72 Q96 84 94 98 Q90 88 86 74 Z", HAIR)
    return front, back


# ---- hair (box 130 x 130, head centre (65, 61), radius 46) ----

def _cap(c, fringe="round", top=14):
    """The hair over the skull: from the ear round the top to the forehead."""
    if fringe == "round":
        c.path("M19 70 Q12 %d 62 %d Q106 %d 112 50 Q100 38 86 44 Q70 30 54 42 Q40 36 34 52 Q28 58 30 74 Z"
               % (top + 6, top, top + 6), HAIR)
    elif fringe == "bangs":
        c.path("M19 74 Q12 %d 62 %d Q108 %d 112 58 L100 56 L96 48 L88 56 L82 46 L74 56 L66 46 L58 54 L50 44 L42 54 Q32 56 32 76 Z"
               % (top + 6, top, top + 6), HAIR)
    elif fringe == "side":
        c.path("M19 70 Q12 %d 62 %d Q108 %d 112 56 Q90 58 72 38 Q56 50 36 50 Q28 58 30 74 Z"
               % (top + 6, top, top + 6), HAIR)
    elif fringe == "bowl":
        c.path("M17 80 Q10 %d 64 %d Q112 %d 114 60 L114 64 L30 64 L30 82 Z" % (top + 4, top, top + 4), HAIR)
        c.path("M30 60 L112 60", None, width=3)
    c.path("M24 66 Q20 40 40 26 Q30 44 34 66 Z", HAIR_SHADE, stroke=False)


def _spikes(c, points, base_y, fill=HAIR):
    d = "M%g %g " % points[0]
    for p in points[1:]:
        d += "L%g %g " % p
    c.path(d + "Z", fill)


def hair(style):
    """The Hair enumeration (0 None .. 19 Parting): dict part -> Canvas, for the parts the style
    has among Hair, HairBack, HairBack2 (box 80 x 140), HairTop (box 100 x 80), HairAccessory
    (box 40 x 40)."""
    parts = {}
    h, back = Canvas(130, 130), Canvas(130, 130)
    top, acc = None, None
    back2 = None

    def tail(long=False, high=False):
        b = Canvas(80, 140)
        if long:
            b.path("M30 4 Q62 6 64 40 Q70 100 48 136 Q36 120 30 90 Q18 50 30 4 Z", HAIR)
            b.path("M40 20 Q54 60 46 120", None, width=3)
        else:
            b.path("M34 4 Q62 10 60 40 Q58 70 44 84 Q36 60 30 40 Z", HAIR)
        return b

    def tie():
        a = Canvas(40, 40)
        a.ellipse(20, 20, 12, 10, "#c2413a")
        return a

    if style == 0:
        return parts
    if style == 1:  # Messy
        _cap(h, "round", 12)
        h.path("M26 40 Q18 18 34 22 Q36 6 52 14 Q60 0 72 12 Q88 4 92 20 Q108 18 104 36 Q90 30 80 36 Q66 26 54 34 Q40 28 26 40 Z", HAIR)
        h.path("M100 40 Q112 44 110 56 Q104 48 96 48 Z", HAIR)
        back.path("M20 70 Q8 50 22 34 L40 60 Z", HAIR_SHADE)
    elif style == 2:  # Tied
        _cap(h, "round")
        back.path("M18 66 Q6 40 30 26 L44 60 Z", HAIR_SHADE)
        back2 = tail(False)
        acc = tie()
    elif style in (3, 4):  # PonyBald1/2: bald crown
        h.path("M19 74 Q12 58 20 48 Q30 60 32 76 Z", HAIR)
        if style == 3:
            back.path("M18 60 Q4 50 14 34 Q24 30 30 40 Z", HAIR_SHADE)
            back2 = tail(False)
            acc = tie()
        else:
            top = Canvas(100, 80).ellipse(50, 44, 20, 18, HAIR).ellipse(50, 66, 9, 6, "#c2413a")
    elif style in (5, 6, 7):  # Punk1-3: crests
        h.path("M19 74 Q14 58 22 44 Q30 58 32 76 Z", HAIR)
        t = Canvas(100, 80)
        if style == 5:
            t.path("M14 78 Q20 30 50 10 Q56 30 70 20 Q74 44 92 40 Q86 62 86 78 Z", HAIR)
        elif style == 6:
            _spikes(t, [(10, 78), (16, 30), (30, 56), (40, 8), (52, 52), (64, 4), (72, 50), (90, 20), (88, 78)], 0)
        else:
            _spikes(t, [(8, 78), (6, 20), (24, 60), (32, 2), (46, 58), (56, 0), (66, 58), (80, 6), (84, 60), (98, 28), (92, 78)], 0)
        top = t
    elif style == 8:  # Bowl
        _cap(h, "bowl")
        back.path("M16 82 Q6 50 24 28 L40 70 Z", HAIR_SHADE)
    elif style == 9:  # Dbz
        _cap(h, "round", 12)
        _spikes(h, [(28, 44), (6, 8), (44, 26), (48, -6), (66, 22), (90, -2), (90, 28), (124, 22), (106, 48)], 0)
        back.path("M20 80 Q0 60 8 40 L40 58 Z", HAIR_SHADE)
    elif style == 10:  # Old: side tufts
        h.path("M17 78 Q8 60 18 44 Q28 52 34 62 Q30 70 32 80 Z", HAIR)
        h.path("M100 40 Q110 34 114 44 Q108 44 104 48 Z", HAIR)
    elif style == 11:  # Half
        _cap(h, "side", 12)
        back.path("M18 70 Q8 44 26 28 L42 60 Z", HAIR_SHADE)
    elif style in (12, 13):  # LongPony1/2
        _cap(h, "round")
        back.path("M18 70 Q6 40 30 26 L44 60 Z", HAIR_SHADE)
        back2 = tail(True)
        if style == 13:
            top = Canvas(100, 80).ellipse(30, 60, 18, 14, HAIR).ellipse(30, 72, 8, 5, "#3f6fc2")
        else:
            acc = tie()
    elif style in (14, 16, 17, 18):  # Long, Long2, Emo, Fringe
        _cap(h, "bangs" if style == 18 else ("side" if style == 17 else "round"))
        if style == 17:
            h.path("M70 38 Q100 40 112 54 Q104 84 88 96 Q92 70 76 56 Z", HAIR)
        back.path("M20 60 Q4 70 8 108 Q20 124 40 126 L44 60 Z", HAIR_SHADE)
        back.path("M92 60 Q100 80 96 104 L84 108 L80 70 Z", HAIR_SHADE)
        back2 = tail(True)
        if style == 16:
            back2.path("M36 40 Q50 50 40 64 Q52 74 44 90", None, width=3)
    elif style == 15:  # LongBraded
        _cap(h, "round")
        back.path("M18 70 Q6 40 30 26 L44 60 Z", HAIR_SHADE)
        b = Canvas(80, 140)
        for i in range(6):
            b.ellipse(40, 14 + i * 20, 15 - i, 12, HAIR)
        back2 = b
        acc = tie()
    elif style == 19:  # Parting
        _cap(h, "side", 16)
        h.path("M58 18 Q62 30 70 38", None, width=3)
        back.path("M18 70 Q8 44 26 28 L42 60 Z", HAIR_SHADE)

    if not h.empty():
        parts["Hair"] = h
    if not back.empty():
        parts["HairBack"] = back
    if back2 is not None:
        parts["HairBack2"] = back2
    if top is not None:
        parts["HairTop"] = top
    if acc is not None:
        parts["HairAccessory"] = acc
    return parts


# ---- accessories and tattoos (face box) ----

GOLD, GOLD_SHADE = "#e7b43a", "#b07f1e"


def accessory(kind):
    """Accesory: None, HeadBand, HeadRope, HeadChain, HeadPearl, Tiara, EyePatch, Glasses,
    Monocle; and four more of the storefront build: Earring, Flower, Feather, Mask."""
    c = Canvas(100, 100)
    if kind == 1:
        c.path("M6 36 Q50 18 96 30 L96 40 Q50 28 6 46 Z", "#c2413a")
        c.path("M8 42 L0 56 L8 54 L12 62 Z", "#c2413a")
    elif kind == 2:
        c.path("M6 38 Q50 22 96 32", None, width=9)
        c.path("M6 38 Q50 22 96 32", None, stroke="#c9a66b", width=5)
        c.ellipse(8, 42, 6, 5, "#c9a66b")
    elif kind == 3:
        for i in range(9):
            x = 10 + i * 10
            c.ellipse(x, 38 - (x - 10) * 0.1 - 8 * (1 - ((x - 55) / 45.0) ** 2), 4.5, 3, "#b8c2cc", width=3)
        c.path("M86 22 L92 30 L86 38 L80 30 Z", "#3aa7a0", width=3)
    elif kind == 4:
        for i in range(10):
            x = 8 + i * 9.5
            c.ellipse(x, 40 - 10 * (1 - ((x - 52) / 44.0) ** 2), 4, 4, WHITE, width=2.5)
    elif kind == 5:
        c.path("M20 28 Q56 10 92 24 L88 14 L78 20 L72 4 L62 16 L54 2 L46 16 L36 8 L34 22 Z", GOLD)
        c.path("M54 8 L58 14 L54 20 L50 14 Z", "#c2413a", width=2.5)
    elif kind == 6:
        c.path("M20 36 Q50 34 100 42", None, width=3.5)
        c.ellipse(78, 50, 10, 9, "#3b3042")
    elif kind == 7:
        c.ellipse(78, 50, 10, 9, None, width=4)
        c.ellipse(56, 50, 8, 8, None, width=4)
        c.line(64, 48, 68, 48, OUTLINE, 4)
        c.line(46, 48, 26, 46, OUTLINE, 4)
    elif kind == 8:
        c.ellipse(78, 50, 10, 10, None, stroke=GOLD, width=4)
        c.path("M78 60 Q74 78 62 86", None, stroke=GOLD, width=2.5)
    elif kind == 9:
        c.ellipse(24, 74, 5, 5, GOLD, width=3)
    elif kind == 10:
        for a in range(5):
            import math
            x, y = 30 + 9 * math.cos(a * 1.2566), 22 + 9 * math.sin(a * 1.2566)
            c.ellipse(x, y, 7, 7, "#f19ac0")
        c.ellipse(30, 22, 5, 5, GOLD)
    elif kind == 11:
        c.path("M10 40 Q50 24 96 32", None, width=7)
        c.path("M14 38 Q0 10 14 0 Q22 20 18 38 Z", "#3aa7a0")
    elif kind == 12:
        c.path("M40 40 Q66 34 100 40 L100 58 Q84 62 76 54 Q66 62 56 58 Q46 60 40 56 Z", "#3b3042")
        c.ellipse(78, 49, 6, 4, "#f2c49b", stroke=False)
    return c


def tattoo(kind):
    """Tattoo: None, Scar, ScarMulti, ScarClaw, ScarMetal, TattooStripes, TattooDots,
    TattooClown, TattooEgypt, TattooMask; and two more of the storefront build: TattooTribal,
    TattooStar."""
    c = Canvas(100, 100)
    scar = "#b5555a"
    if kind == 1:
        c.line(66, 56, 84, 72, scar, 4)
        c.line(70, 66, 76, 60, scar, 2.5)
    elif kind == 2:
        c.line(66, 56, 84, 72, scar, 4)
        c.line(44, 30, 60, 40, scar, 4)
        c.line(38, 70, 50, 80, scar, 3.5)
    elif kind == 3:
        for i in range(3):
            c.line(60 + i * 8, 56, 70 + i * 8, 76, scar, 3.5)
    elif kind == 4:
        c.rect(38, 52, 20, 16, "#b8c2cc", r=3, width=3)
        for x, y in ((42, 56), (54, 56), (42, 64), (54, 64)):
            c.ellipse(x, y, 1.6, 1.6, OUTLINE, stroke=False)
    elif kind == 5:
        for i in range(3):
            c.line(60 + i * 7, 58, 66 + i * 7, 70, "#3f6fc2", 4)
    elif kind == 6:
        for x, y in ((70, 62), (78, 64), (86, 62), (74, 70), (82, 70)):
            c.ellipse(x, y, 2.2, 2.2, "#3b3042", stroke=False)
    elif kind == 7:
        c.ellipse(92, 60, 7, 6, "#d94a4a")
        c.path("M76 34 L80 44 L76 54 L72 44 Z", "#3f6fc2", stroke=False)
    elif kind == 8:
        c.path("M66 50 Q76 44 88 48", None, stroke="#2a4c8c", width=3)
        c.path("M74 56 L72 70 Q68 74 64 70", None, stroke="#2a4c8c", width=3)
    elif kind == 9:
        c.path("M40 40 Q70 34 100 40 L100 58 Q70 54 40 58 Z", "#3b3042", stroke=False, opacity=0.75)
    elif kind == 10:
        c.path("M60 70 Q70 60 82 72 Q74 66 66 76 Z", "#3b3042", stroke=False)
        c.path("M40 40 Q48 30 58 36", None, stroke="#3b3042", width=3)
    elif kind == 11:
        c.path("M74 62 L77 69 L84 69 L78 73 L80 80 L74 76 L68 80 L70 73 L64 69 L71 69 Z", "#e7b43a", width=2)
    return c


# ---- items and props ----

def potion(color):
    c = Canvas(60, 80)
    c.path("M22 6 L38 6 L38 24 Q56 34 54 56 Q52 76 30 76 Q8 76 6 56 Q4 34 22 24 Z", "#eaf4f4")
    c.path("M10 50 Q30 42 50 50 Q50 72 30 72 Q10 72 10 50 Z", color, stroke=False)
    c.path("M22 6 L38 6 L38 24 Q56 34 54 56 Q52 76 30 76 Q8 76 6 56 Q4 34 22 24 Z", None)
    c.rect(18, 0, 24, 10, "#a8703f", r=3)
    c.ellipse(20, 44, 4, 7, WHITE, stroke=False, opacity=0.8)
    return c


def flute():
    c = Canvas(130, 26)
    c.rect(4, 6, 122, 14, "#a8703f", r=7)
    for x in (40, 58, 76, 94):
        c.ellipse(x, 13, 3, 3, OUTLINE, stroke=False)
    c.rect(4, 6, 16, 14, "#7a4a26", r=6)
    return c


def rod_part(part, level):
    """Fishing gear of rod level 1-3."""
    wood = ("#a8703f", "#c98a3f", "#3a3f58")[level - 1]
    metal = ("#b8c2cc", "#e7b43a", "#c77ae0")[level - 1]
    if part == "FishingRod":
        c = Canvas(340, 26)
        c.path("M4 8 L336 11 L336 15 L4 20 Z", wood)
        c.rect(4, 6, 60, 16, darker(wood, 0.3), r=5)
        return c
    if part == "FishingReel1":
        return Canvas(40, 40).ellipse(20, 20, 16, 16, metal).ellipse(20, 20, 6, 6, darker(metal, 0.3))
    if part == "FishingReel2":
        return Canvas(30, 30).rect(8, 4, 8, 22, darker(metal, 0.2), r=3).ellipse(14, 26, 6, 4, wood)
    if part == "FishingReel3":
        return Canvas(24, 24).ellipse(12, 12, 8, 8, None, stroke=metal, width=4)
    if part == "FishingHook":
        return Canvas(30, 40).path("M15 2 L15 26 Q15 36 6 34 Q2 30 4 24", None, stroke=OUTLINE, width=6) \
            .path("M15 2 L15 26 Q15 36 6 34 Q2 30 4 24", None, stroke=metal, width=3)
    raise KeyError(part)


def rod_icon(level):
    c = Canvas(100, 100)
    wood = ("#a8703f", "#c98a3f", "#3a3f58")[level - 1]
    c.path("M10 92 L90 10 L94 14 L16 96 Z", wood)
    c.ellipse(26, 74, 9, 9, ("#b8c2cc", "#e7b43a", "#c77ae0")[level - 1])
    c.path("M90 12 Q96 50 80 70", None, stroke="#fdfaf3", width=2)
    return c


def dummy(part):
    straw, cloth = "#e0c066", "#b08a4a"
    if part == "DummyHead":
        c = Canvas(100, 100)
        c.ellipse(50, 52, 42, 42, cloth)
        c.path("M64 40 L76 52 M76 40 L64 52", None, width=4)
        c.path("M56 74 Q70 70 84 74", None, width=3)
        c.path("M30 14 L36 30 M50 8 L52 24 M70 14 L64 30", None, stroke=straw, width=5)
        return c
    if part == "DummyBody":
        c = Canvas(100, 100)
        c.rect(14, 8, 72, 86, cloth, r=20)
        c.rect(12, 60, 76, 10, "#7a4a26")
        c.path("M30 20 L40 50 M60 18 L52 52", None, stroke=straw, width=4)
        return c
    return Canvas(120, 54).rect(6, 16, 108, 22, straw, r=10).path("M30 18 L30 36 M60 18 L60 36", None, width=3)


def crown():
    c = Canvas(100, 70)
    c.path("M8 62 L4 14 L28 34 L50 4 L72 34 L96 14 L92 62 Z", GOLD)
    c.path("M8 50 L92 50", None, stroke=GOLD_SHADE, width=6)
    for x in (28, 50, 72):
        c.ellipse(x, 50, 5, 5, "#c2413a", width=2.5)
    return c


def shadow():
    return Canvas(100, 24).ellipse(50, 12, 48, 10, "#000000", stroke=False, opacity=0.45)
