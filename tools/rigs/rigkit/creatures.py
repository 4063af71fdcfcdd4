"""Creature skeletons for the enemy kinds and pets, built from four body layouts (plans) and the
family descriptions in descriptions/creatures.json.

A family's skin slots carry one attachment per variant word ("Hill", "Staff"...), as the NPC skins
expect; its other slots show fixed pictures. Every creature has the fighter animations with the
events combat waits for; green-skin families add their weapon variants ("idleFight_Staff"), the
final boss its phases ("getHit_Phase2").
"""

import json
import os

from . import face, svg
from .humanoid import EVENTS, load as load_humanoid
from .motion import compile_animation
from .rig import Rig
from .svg import Canvas, darker, lighter

DESC = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "descriptions")

ENEMY_SLOTS = ["Accessory", "Barrel", "Beard", "BeardBack", "Body", "Ear", "Ear2", "Foot1", "Foot2", "Hair", "HairBack",
               "Hand1", "Hand2", "Head", "Helmet", "Shield", "ShieldFront", "Shoulder1", "Shoulder2", "Tail", "Weapon",
               "Wing1", "Wing2"]


def load(name):
    with open(os.path.join(DESC, name + ".json"), encoding="utf-8") as f:
        return json.load(f)


# ---- plans: bones, slots (back to front) and part boxes ----

PLANS = {
    "biped": {
        "bones": [["root", None, 0, 0], ["body", "root", 0, 0], ["hips", "body", 0, 1.2], ["leg1", "hips", 0.25, -0.05], ["leg2", "hips", -0.2, -0.05],
                  ["torso", "hips", 0, 0.05], ["PointCore", "torso", 0.05, 0.8], ["BonePoint", "torso", 0.9, 0.9],
                  ["head", "torso", 0.05, 1.45], ["PointAbove", "head", 0.05, 2.3], ["arms", "torso", 0, -1.25],
                  ["Hand2", "arms", -0.33, 2.7, -100], ["Hand2Content", "Hand2", 1.0, 0], ["Hand1", "arms", 0.36, 2.7, -78],
                  ["weapon1", "Hand1", 1.0, 0, 135], ["tail", "hips", -0.4, 0.25, 200]],
        "slots": [["Shadow", "root"], ["Tail", "tail"], ["HairBack", "head"], ["BeardBack", "head"], ["Shoulder2", "torso"],
                  ["Hand2", "Hand2"], ["Shield", "Hand2"], ["Foot2", "leg2"], ["Foot1", "leg1"], ["Barrel", "torso"],
                  ["Body", "torso"], ["Ear2", "head"], ["Head", "head"], ["Ear", "head"], ["Beard", "head"], ["Beard1", "head"],
                  ["Beard2", "head"], ["Hair", "head"], ["Helmet", "head"], ["Accessory", "head"], ["Crown", "head"],
                  ["Weapon", "weapon1"], ["Hand1", "Hand1"], ["Shoulder1", "torso"], ["ShieldFront", "Hand2Content"],
                  ["Wing1", "torso"], ["Wing2", "torso"]],
        "head": [0.12, 3.55], "headSize": 2.1, "body": [0.02, 2.0], "bodySize": 1.75,
    },
    "quadruped": {
        "bones": [["root", None, 0, 0], ["body", "root", 0, 0], ["torso", "body", 0, 1.5], ["PointCore", "torso", 0, 0], ["head", "torso", 1.25, 0.45],
                  ["PointAbove", "head", 0.1, 1.3], ["BonePoint", "head", 0.8, -0.1], ["Hand1", "torso", 0.85, -0.3, -90],
                  ["Hand2", "torso", 0.6, -0.3, -90], ["leg1", "torso", -0.85, -0.3, -90], ["leg2", "torso", -1.1, -0.3, -90],
                  ["tail", "torso", -1.35, 0.25, 140]],
        "slots": [["Shadow", "root"], ["Tail", "tail"], ["Hand2", "Hand2"], ["Foot2", "leg2"], ["Body", "torso"], ["Foot1", "leg1"],
                  ["Hand1", "Hand1"], ["Ear2", "head"], ["Head", "head"], ["Ear", "head"], ["Crown", "head"]],
        "head": [1.4, 2.05], "headSize": 1.7, "body": [0, 1.5], "bodySize": 3.1,
    },
    "flyer": {
        "bones": [["root", None, 0, 0], ["body", "root", 0, 0], ["torso", "body", 0, 2.6], ["PointCore", "torso", 0, 0], ["head", "torso", 0.45, 0.45],
                  ["PointAbove", "head", 0, 1.1], ["BonePoint", "head", 0.6, 0], ["wing1", "torso", 0.05, 0.3],
                  ["wing2", "torso", -0.1, 0.35], ["leg1", "torso", 0.2, -0.5, -90], ["leg2", "torso", -0.15, -0.5, -90]],
        "slots": [["Shadow", "root"], ["Wing2", "wing2"], ["Foot2", "leg2"], ["Body", "torso"], ["Foot1", "leg1"], ["Ear2", "head"],
                  ["Head", "head"], ["Ear", "head"], ["Wing1", "wing1"], ["Crown", "head"]],
        "head": [0.5, 3.15], "headSize": 1.5, "body": [0, 2.6], "bodySize": 1.5,
    },
    "blob": {
        "bones": [["root", None, 0, 0], ["body", "root", 0, 0], ["torso", "body", 0, 0.05], ["PointCore", "torso", 0, 1.0], ["head", "torso", 0, 1.7],
                  ["PointAbove", "head", 0, 1.4], ["BonePoint", "torso", 0.8, 1.0], ["Hand1", "torso", 0.7, 1.0, -40],
                  ["Hand2", "torso", -0.6, 1.1, -140], ["leg1", "torso", 0.35, 0.35, -90], ["leg2", "torso", -0.3, 0.35, -90]],
        "slots": [["Shadow", "root"], ["Hand2", "Hand2"], ["Foot2", "leg2"], ["Body", "torso"], ["Foot1", "leg1"], ["Head", "head"],
                  ["Hair", "head"], ["Hand1", "Hand1"], ["Crown", "head"]],
        "head": [0, 2.2], "headSize": 2.2, "body": [0, 1.0], "bodySize": 2.0,
    },
}


# ---- drawing ----

def _fur(c, k=0.2):
    return darker(c, k)


def head_art(species, col):
    m, b = col["main"], col.get("belly", lighter(col["main"]))
    c = Canvas(100, 100)
    eye = lambda x, y, r=5: c.ellipse(x, y, r, r * 1.2, face.EYE, stroke=False).ellipse(x + r * 0.4, y - r * 0.4, r * 0.35, r * 0.35, face.WHITE, stroke=False)
    if species in ("goblin", "orc", "kobold", "warthug", "gnome", "demon", "mole", "golem"):
        c.ellipse(50, 52, 42, 40, m)
        c.path("M14 40 Q8 60 20 80 Q30 90 44 92 Q22 76 22 52 Z", _fur(m), stroke=False)
        if species == "goblin":
            c.ellipse(88, 58, 14, 10, _fur(m, 0.1))
            eye(72, 44)
            c.path("M66 76 Q78 82 90 74", None, width=3.5)
        elif species == "orc":
            c.path("M56 34 Q72 28 92 36", None, width=6)
            eye(76, 46, 4.5)
            c.path("M66 80 L68 66 L74 80 Z M84 78 L86 64 L92 76 Z", "#efe6cf", width=3)
        elif species == "kobold":
            c.path("M60 50 Q100 46 104 62 Q96 74 62 72 Z", m)
            eye(66, 42)
            c.path("M30 16 L38 2 L46 16 Z M50 12 L60 0 L64 16 Z", "#efe6cf", width=3)
        elif species == "warthug":
            c.ellipse(90, 62, 14, 12, lighter(m, 0.2))
            c.ellipse(92, 60, 2.5, 3, face.EYE, stroke=False)
            c.ellipse(86, 64, 2.5, 3, face.EYE, stroke=False)
            eye(70, 42)
            c.path("M74 76 Q70 60 80 54 Q78 66 82 76 Z", "#efe6cf", width=3)
        elif species == "gnome":
            c.ellipse(88, 58, 9, 8, "#f19a8a")
            eye(72, 48, 4)
            c.path("M40 74 Q60 104 92 78 Q80 96 60 96 Q44 94 40 74 Z", "#ffffff")
        elif species == "demon":
            eye(74, 46, 5.5)
            c.ellipse(74, 46, 3, 3, col.get("glow", "#7fe0ff"), stroke=False)
            c.path("M64 74 L70 80 L76 74 L82 80 L88 72", None, width=3)
        elif species == "mole":
            c.ellipse(92, 60, 10, 8, col.get("nose", "#f19ac0"))
            c.ellipse(74, 48, 3, 3, face.EYE, stroke=False)
            c.path("M60 70 Q70 78 80 70", None, width=3)
        elif species == "golem":
            c.path("M30 30 L50 22 M60 70 L80 64", None, stroke=_fur(m, 0.35), width=4)
            c.ellipse(74, 46, 7, 5, col.get("glow", "#7fe0ff"))
    elif species in ("fox", "dog"):
        c.ellipse(44, 52, 36, 34, m)
        c.path("M60 40 Q100 44 98 62 Q92 74 62 70 Z", m)
        c.path("M56 60 Q80 78 96 64 Q92 76 70 78 Q56 76 56 60 Z", b, stroke=False)
        c.ellipse(98, 60, 6, 5, face.EYE)
        eye(62, 44)
        if species == "dog":
            c.path("M20 26 Q2 40 10 70 Q20 60 28 40 Z", col.get("dark", _fur(m)))
    elif species == "turtle":
        c.ellipse(50, 54, 34, 30, m)
        eye(66, 46)
        c.path("M64 66 Q74 72 82 64", None, width=3)
    elif species in ("bat", "moskito"):
        c.ellipse(50, 54, 36, 34, m)
        eye(64, 46, 6)
        if species == "bat":
            c.path("M60 70 L64 78 L68 70 Z", "#ffffff", width=2)
        else:
            c.path("M80 62 L108 86", None, width=7)
            c.path("M80 62 L108 86", None, stroke=_fur(m, 0.3), width=3)
    elif species == "crab":
        for x in (38, 62):
            c.line(x, 90, x, 56, svg.OUTLINE, 8)
            c.line(x, 90, x, 56, m, 4)
            c.ellipse(x, 46, 10, 10, "#ffffff")
            c.ellipse(x + 2, 46, 4.5, 4.5, face.EYE, stroke=False)
    elif species == "mushroom":
        c.path("M4 70 Q4 8 50 6 Q96 8 96 70 Q50 80 4 70 Z", m)
        for x, y, r in ((30, 30, 8), (58, 20, 6), (76, 44, 9), (44, 52, 6)):
            c.ellipse(x, y, r, r * 0.8, col.get("spots", "#ffffff"), width=3)
    elif species == "stump":
        c.ellipse(50, 60, 40, 14, col.get("belly", "#e0c08a"))
        c.ellipse(50, 60, 26, 8, None, stroke=_fur(col.get("belly", "#e0c08a"), 0.3), width=3)
    return c


def ear_art(species, col, far=False):
    m = darker(col["main"], 0.12) if far else col["main"]
    c = Canvas(60, 60)
    if species in ("goblin", "orc"):
        c.path("M50 30 Q20 10 4 4 Q12 34 50 46 Z", m)
        c.path("M40 32 Q22 20 14 14 Q20 32 40 40 Z", lighter(m, 0.25), stroke=False)
    elif species in ("fox",):
        c.path("M14 56 L30 4 L50 56 Z", m)
        c.path("M22 52 L30 18 L42 52 Z", col.get("dark", "#3b3042"), stroke=False)
    elif species == "bat":
        c.path("M12 58 L24 2 L52 52 Z", m)
        c.path("M20 52 L26 16 L42 48 Z", col.get("belly", lighter(m)), stroke=False)
    elif species in ("dog",):
        c.path("M30 4 Q56 10 52 50 Q40 40 30 4 Z", col.get("dark", m))
    elif species == "mole":
        c.ellipse(30, 30, 14, 12, m)
    else:
        return None
    return c


def body_art(species, col, extras):
    m, b = col["main"], col.get("belly", lighter(col["main"]))
    cloth = col.get("cloth")
    c = Canvas(100, 100)
    if species in ("goblin", "orc", "kobold", "warthug", "gnome", "demon") and cloth:
        c.path("M20 8 Q50 1 82 8 Q94 12 92 30 L87 86 Q85 95 74 95 L26 95 Q15 95 14 86 L9 30 Q7 12 20 8 Z", cloth)
        c.path("M14 30 Q12 15 22 10 Q30 40 28 93 L26 93 Q17 93 16 85 Z", darker(cloth, 0.2), stroke=False)
        c.path("M20 94 L30 80 L40 94 L52 80 L64 94 L76 80 L86 94", None, width=3)
        c.rect(12, 64, 78, 10, "#6f4528")
        if species == "demon":
            c.path("M40 8 L56 60 L72 8", None, stroke=col.get("glow", "#7fe0ff"), width=5)
    elif species in ("fox", "dog", "turtle"):
        c = Canvas(160, 80)
        c.ellipse(80, 40, 74, 34, m)
        c.path("M30 56 Q80 80 130 56 Q120 74 80 76 Q40 74 30 56 Z", b, stroke=False)
        if species == "turtle":
            c.path("M18 40 Q24 0 80 0 Q136 0 142 40 Q80 52 18 40 Z", col.get("shell", "#8a6a3a"))
            for x in (48, 80, 112):
                c.path("M%d 12 L%d 22 L%d 36 L%d 36 L%d 22 Z" % (x, x - 12, x - 8, x + 8, x + 12), darker(col.get("shell", "#8a6a3a"), 0.2), width=3)
    elif species in ("bat", "moskito"):
        c.ellipse(50, 50, 40, 44, m)
        c.ellipse(56, 58, 24, 28, b, stroke=False)
        if species == "moskito":
            for y in (40, 56, 72):
                c.path("M20 %d Q50 %d 84 %d" % (y, y + 6, y), None, width=3)
    elif species in ("crab", "mushroom", "stump", "mole", "golem"):
        if species == "crab":
            c.path("M6 70 Q4 22 50 20 Q96 22 94 70 Q50 84 6 70 Z", m)
            c.path("M20 66 Q50 76 80 66", None, stroke=lighter(m, 0.3), width=4)
        elif species == "mushroom":
            c.path("M22 98 Q14 40 30 6 L70 6 Q86 40 78 98 Z", b)
            c.ellipse(62, 44, 5, 7, face.EYE, stroke=False)
            c.ellipse(40, 44, 4, 6, face.EYE, stroke=False)
            c.path("M44 62 Q52 70 60 62", None, width=3)
        elif species == "stump":
            c.path("M10 98 L16 12 Q50 0 84 12 L90 98 Q50 104 10 98 Z", m)
            for x in (26, 50, 72):
                c.line(x, 24, x + 4, 92, darker(m, 0.3), 3)
            c.ellipse(62, 46, 6, 8, face.EYE, stroke=False)
            c.ellipse(40, 46, 5, 7, face.EYE, stroke=False)
            c.path("M42 66 Q52 74 62 66", None, width=3)
        else:
            c.path("M16 10 Q50 0 84 10 Q96 50 86 94 L14 94 Q4 50 16 10 Z", m)
            c.ellipse(56, 58, 26, 30, b, stroke=False)
            if extras.get("Body") == "apron":
                c.path("M34 40 L76 40 L80 94 L30 94 Z", col.get("cloth", "#c2413a"))
    return c


def limb_colors(col, far=False):
    m = col["main"]
    c = {"cloth": m, "clothShade": darker(m, 0.2), "main": darker(m, 0.08), "shade": darker(m, 0.25),
         "light": lighter(m, 0.3), "trim": col.get("cloth", darker(m, 0.35))}
    return {k: darker(v, 0.12) for k, v in c.items()} if far else c


def leg_art(col, far=False, paw=True):
    m = darker(col["main"], 0.12) if far else col["main"]
    c = Canvas(120, 50)
    c.rect(4, 10, 96, 30, m, r=14)
    if paw:
        c.ellipse(102, 25, 16, 18, darker(m, 0.1))
    return c


def wing_art(species, col, far=False):
    w = col.get("wing", col["main"])
    if far:
        w = darker(w, 0.15)
    c = Canvas(160, 100)
    if species == "bat":
        c.path("M150 90 Q120 10 60 4 Q30 2 4 30 Q24 30 30 48 Q44 40 54 58 Q70 52 76 72 Q100 64 150 90 Z", w)
    else:
        c.path("M150 90 Q60 -10 10 40 Q40 70 150 90 Z", w, opacity=0.85)
        c.path("M140 84 Q80 30 36 44", None, width=3)
    return c


def tail_art(species, col):
    m = col["main"]
    c = Canvas(140, 60)
    if species == "fox":
        c.path("M4 30 Q30 4 90 10 Q134 18 136 30 Q134 44 90 50 Q30 56 4 30 Z", m)
        c.path("M100 14 Q134 20 136 30 Q134 42 100 46 Q112 30 100 14 Z", col.get("belly", "#ffffff"), stroke=False)
    elif species == "dog":
        c.path("M4 30 Q40 20 70 26 Q100 30 120 20 Q110 40 70 40 Q40 42 4 36 Z", m)
    elif species == "turtle":
        c.path("M4 26 L50 30 L4 36 Z", m)
    elif species == "demon":
        c = Canvas(120, 160)
        c.path("M10 6 Q60 0 110 6 L116 150 Q60 160 4 150 Z", col.get("cloth", "#2b2131"))
        c.path("M30 10 L20 150", None, stroke=darker(col.get("cloth", "#2b2131"), 0.3), width=4)
    elif species == "kobold":
        c.path("M4 28 Q50 20 100 30 Q128 34 134 24 Q130 42 100 40 Q50 38 4 34 Z", darker(m, 0.1))
    elif species == "warthug":
        c.path("M4 30 Q20 10 30 26 Q36 40 24 40", None, width=4)
    else:
        return None
    return c


def claw_art(col, far=False):
    m = darker(col["main"], 0.12) if far else col["main"]
    c = Canvas(120, 90)
    c.rect(4, 34, 56, 22, m, r=10)
    c.path("M56 44 Q70 4 112 14 Q96 30 78 40 Q100 46 114 70 Q70 84 56 44 Z", m)
    return c


def barrel_art():
    c = Canvas(80, 100)
    c.rect(8, 8, 64, 84, "#a8703f", r=16)
    c.path("M8 30 L72 30 M8 70 L72 70", None, stroke="#5a3820", width=6)
    c.path("M40 8 Q50 -4 60 2", None, stroke="#2b2131", width=3)
    return c


def hair_tuft(color):
    c = Canvas(100, 100)
    c.path("M30 30 L36 6 L48 24 L56 2 L62 24 L76 10 L74 34 Z", color)
    return c


def beard_art(kind, color):
    c = Canvas(100, 100)
    if kind == "tusk":
        c.path("M80 70 Q84 52 96 46 Q92 60 92 72 Z", "#efe6cf", width=3)
    elif kind == "braid":
        for i in range(3):
            c.ellipse(74, 82 + i * 7, 7 - i, 5, color, width=3)
    else:
        c.path("M56 70 Q60 100 76 100 Q92 96 94 72 Q76 80 56 70 Z", color)
    return c


# ---- building ----

class CreatureBuilder:
    def __init__(self, rig, plan, name):
        self.rig, self.plan, self.name = rig, plan, name

    def put(self, slot, att, canvas, x, y, w, rot=0, figure=True, sprite=None):
        if canvas is None or canvas.empty():
            self.rig.attach(slot, att)
            return
        h = w * canvas.h / canvas.w
        self.rig.attach(slot, att, sprite, w, h, x, y, rot, figure=figure, svg=svg.canvas_document(canvas, w, h))

    def put_template(self, slot, att, template, colors, x, y, w, rot=0, figure=True, sprite=None):
        _, vw, vh = svg.template(template)
        h = w * vh / vw
        self.rig.attach(slot, att, sprite, w, h, x, y, rot, figure=figure,
                        svg=svg.render_template(template, colors, w, h))


def weapon_colors(col):
    return {"metal": "#b8c2cc", "metalShade": "#7f8b98", "trim": darker(col.get("cloth", "#6f4528"), 0.1),
            "trimShade": darker(col.get("cloth", "#6f4528"), 0.35), "grip": "#6f4528", "gem": col.get("glow", "#7fe0ff"),
            "light": "#e6ecf2", "main": "#a8703f", "shade": "#7a4a26", "string": "#efe6cf"}


WEAPON_SIZES = {"sword": (2.0, 25), "mace": (1.7, 40), "spear": (3.0, 120), "dagger": (1.0, 18), "greataxe": (2.6, 40),
                "greatsword": (2.6, 40), "staff": (2.7, 120)}


def build_family(name, fam, data):
    plan = PLANS[fam["plan"]]
    species = fam["species"]
    rig = Rig(name)
    for b in plan["bones"]:
        rig.bone(b[0], b[1], b[2], b[3], b[4] if len(b) > 4 else 0)
    variants = list(fam["variants"].keys())
    palette = fam.get("palette", {})
    colors = {v: dict(palette, **fam["variants"][v]) for v in variants}
    for v in variants:
        colors[v].setdefault("main", palette.get("main", "#888888"))
    first = variants[0]
    skin_slots = set(fam["skinSlots"])
    extras = fam.get("extras", {})
    folder = "Animation/Character/%s/Parts/" % name

    def names_for(slot):
        """(attachment name, colours) pairs for a slot: every variant on a skin slot."""
        if slot in skin_slots:
            return [(v, colors[v]) for v in variants]
        return [(first, colors[first])]

    for slot, bone in plan["slots"]:
        rig.slot(slot, bone)
    cb = CreatureBuilder(rig, plan, name)
    hx, hy = plan["head"]
    hs = plan["headSize"]
    bx, by = plan["body"]
    bs = plan["bodySize"]

    def sprite(part, att):
        return folder + part + (att if len(variants) > 1 else "")

    for slot, _ in plan["slots"]:
        for att, col in names_for(slot):
            sp = sprite(slot, att)
            if slot == "Shadow":
                cb.put(slot, "Shadow", face.shadow(), 0, 0.06, bs * 1.2 if fam["plan"] != "biped" else 2.4,
                       sprite=folder + "Shadow")
            elif slot == "Crown":
                cb.put(slot, "Crown", face.crown(), hx, hy + hs * 0.55, hs * 0.6, sprite=folder + "Crown")
            elif slot == "Head":
                cb.put(slot, att, head_art(species, col), hx, hy, hs, sprite=sp)
            elif slot in ("Ear", "Ear2"):
                far = slot == "Ear2"
                art = ear_art(species, col, far)
                if species in ("goblin", "orc"):
                    cb.put(slot, att, art, hx + (-0.45 if far else -0.2) * hs, hy + 0.05 * hs, hs * 0.45, sprite=sp)
                else:
                    cb.put(slot, att, art, hx + (-0.28 if far else 0.05) * hs, hy + 0.42 * hs, hs * 0.4, sprite=sp)
            elif slot == "Body":
                art = body_art(species, col, extras)
                cb.put(slot, att, art, bx, by, bs, sprite=sp)
            elif slot in ("Hand1", "Hand2"):
                far = slot == "Hand2"
                if species == "crab":
                    cb.put(slot, att, claw_art(col, far), 0.6, 0, 1.2, figure=False, sprite=sp)
                elif fam["plan"] in ("quadruped", "flyer"):
                    cb.put(slot, att, leg_art(col, far), 0.55, 0, 1.2, figure=False, sprite=sp)
                elif fam["plan"] == "blob":
                    cb.put(slot, att, leg_art(col, far), 0.45, 0, 0.9, figure=False, sprite=sp)
                else:
                    cb.put_template(slot, att, "arm", limb_colors(col, far), 0.62, 0, 1.2, figure=False, sprite=sp)
            elif slot in ("Foot1", "Foot2"):
                far = slot == "Foot2"
                if fam["plan"] == "biped":
                    cb.put_template(slot, att, "boot", limb_colors(col, far), (0.3 if not far else -0.18), 0.55, 0.65, sprite=sp)
                else:
                    length = 0.5 if fam["plan"] in ("flyer", "blob") else 1.2
                    cb.put(slot, att, leg_art(col, far), length * 0.45, 0, length, figure=False, sprite=sp)
            elif slot == "Tail":
                if species == "demon":  # a cape hanging behind the body
                    cb.put(slot, att, tail_art(species, col), bx - 0.3, by - 0.1, 1.5, sprite=sp)
                else:
                    cb.put(slot, att, tail_art(species, col), 0.7, 0, 1.4, figure=False, sprite=sp)
            elif slot in ("Wing1", "Wing2"):
                if fam["plan"] == "flyer":
                    cb.put(slot, att, wing_art(species, col, slot == "Wing2"), -0.9, 0.55, 2.2, figure=False, sprite=sp)
                else:
                    cb.put(slot, att, None, 0, 0, 0)
            elif slot == "Weapon":
                kind = fam.get("weapons", {}).get(att)
                if kind:
                    length, grip = WEAPON_SIZES[kind]
                    _, vw, vh = svg.template(kind)
                    cx = (vw / 2 - grip) / vw * length
                    cb.put_template(slot, att, kind, weapon_colors(col), cx, 0, length, figure=False, sprite=sp)
                else:
                    cb.put(slot, att, None, 0, 0, 0)
            elif slot in ("Shield", "ShieldFront"):
                if att in fam.get("shields", []):
                    sc = {"main": "#a8703f", "shade": "#7a4a26", "trim": col.get("cloth", "#6f4528"), "light": "#d9e0e6"}
                    if slot == "Shield":
                        cb.put_template(slot, att, "shield_side", sc, -0.55, 1.95, 0.7, sprite=sp)
                    else:
                        cb.put_template(slot, att, "shield_round", sc, 0.1, 0, 1.3, figure=False, sprite=sp)
                else:
                    cb.put(slot, att, None, 0, 0, 0)
            elif slot == "Helmet":
                t = fam.get("helmets", {}).get(att)
                if t:
                    hc = {"main": "#8d8f98", "shade": "#5a5c66", "trim": "#c2413a", "horn": "#efe6cf", "light": "#d9e0e6"}
                    cb.put_template(slot, att, t, hc, hx, hy + 0.31 * hs, hs * 1.16, sprite=sp)
                else:
                    cb.put(slot, att, None, 0, 0, 0)
            elif slot == "Hair":
                tuft = species in ("goblin", "orc", "kobold") and att not in ("Boss", "Sword")
                if species == "stump":
                    cb.put(slot, att, hair_tuft(col.get("leaf", "#5ec25a")), hx, hy + 0.3 * hs, hs * 0.6, sprite=sp)
                else:
                    cb.put(slot, att, hair_tuft("#3b3042") if tuft else None, hx, hy + 0.35 * hs, hs * 0.6, sprite=sp)
            elif slot in ("Beard", "Beard1", "Beard2", "BeardBack"):
                art = None
                if species == "orc" and slot in ("Beard1", "Beard2"):
                    art = beard_art("tusk" if slot == "Beard1" else "braid", "#3b3042")
                elif species in ("kobold", "goblin") and slot == "Beard" and att in ("Boss", "Miner"):
                    art = beard_art("goatee", "#3b3042")
                elif species == "gnome" and slot == "Beard":
                    art = None
                cb.put(slot, att, art, hx, hy, hs, sprite=sp)
            elif slot == "Barrel":
                cb.put(slot, att, barrel_art() if att == "Boomer" else None, -0.55, 2.0, 0.8, sprite=sp)
            elif slot == "Accessory":
                art = face.accessory(7) if extras.get("Accessory") == "glasses" else None
                if species == "goblin" and att in ("Staff", "Boss"):
                    art = face.accessory(9)
                cb.put(slot, att, art, hx, hy, hs, sprite=sp)
            else:
                cb.put(slot, att, None, 0, 0, 0)

    # Setup: the first variant everywhere, shadow and crown (hidden) included.
    for slot, _ in plan["slots"]:
        att = first if slot not in ("Shadow", "Crown") else slot
        if rig.has_attachment(slot, att) and rig.skins["default"][slot][att]:
            rig.slots[slot]["attachment"] = att
    rig.slots["Shadow"]["color"] = "ffffffb3"
    rig.slots["Crown"]["color"] = "ffffff00"

    for e in EVENTS:
        rig.event(*e)
    rig.default_mix = 0.1
    add_creature_animations(rig, name, fam, data)
    if fam["scale"] != 1.0:
        rig.bones["root"]["scaleX"] = rig.bones["root"]["scaleY"] = fam["scale"]
    return rig


def add_creature_animations(rig, name, fam, data):
    if fam["plan"] == "biped":
        poses = load_humanoid("humanoid_poses")
    else:
        poses = load("creature_poses")[fam["plan"]]
    # Poses may move bones a plan does not have: keep only this rig's bones.
    poses = {k: ({b: v for b, v in p.items() if b == "_base" or b in rig.bones}) for k, p in poses.items()
             if isinstance(p, dict)}
    anims = {a["name"]: a for a in load_humanoid("humanoid_animations")["animations"]}
    extra = data["extraEvents"].get(name, {})

    def desc_of(base):
        d = anims[base]
        if base in extra:
            d = dict(d, events=d.get("events", []) + extra[base])
        return d

    for base in data["fighterAnimations"]:
        rig.animation(compile_animation(poses, desc_of(base), "", 1.0, base))
    for v in fam["variants"]:
        if len(fam["variants"]) < 2 or "weapons" not in fam:
            break
        suffix = fam.get("poseSuffix", {}).get(v, "")
        for base in data["variantAnimations"]:
            special = data["special"].get(name, {}).get(base + "_" + v)
            if special:
                d = dict(special, name=base + "_" + v)
                rig.animation(compile_animation(poses, d, suffix, 1.0, base + "_" + v))
            else:
                rig.animation(compile_animation(poses, desc_of(base), suffix, 1.0, base + "_" + v))
    for base, d in data["special"].get(name, {}).items():
        if not rig.has_animation(base):
            rig.animation(compile_animation(poses, dict(d, name=base), "", 1.0, base))
    if fam.get("phases"):
        for base in data["phaseAnimations"]:
            for phase in ("_Phase1", "_Phase2"):
                rig.animation(compile_animation(poses, desc_of(base), "", 1.0 if phase == "_Phase1" else 0.85, base + phase))


def all_creatures():
    data = load("creatures")
    return [(name, build_family(name, fam, data)) for name, fam in data["families"].items()]
