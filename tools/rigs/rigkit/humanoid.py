"""The Vize humanoid rig (the hero and every Vize character), and the humanoid figures built on
it: the training camp's trainer and the lost children.

Slot and attachment names are the game's: armour slots hold set names, the weapon slot a melee
part followed by a set name (or "Stick"), face slots the numbers of the face-part enumerations as
decimal text, ring slots the ring ids, and so on. Sprites sit where the game loads them
("Animation/Character/Vize/Skin/Sets/<Set>/<Part><Set>", the items under ".../Skin/Items/").
"""

import json
import os

from . import face, svg
from .motion import compile_animation
from .rig import Rig

DESC = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "descriptions")
SKIN = "Animation/Character/Vize/Skin/"

MELEE_PARTS = ["Sword", "Blunt", "Spear", "Daggers", "Great", "Staff"]
MELEE_SUFFIXES = ["", "_Sword", "_Blunt", "_Spear", "_Daggers", "_Great", "_Staff", "_Default"]
FACE_COUNTS = {"Eyes": 11, "Mouth": 5, "Accessory": 13, "Tattoo": 12, "Hair": 20, "Beard": 6}

EVENTS = [("actionCast",), ("actionHit",), ("actionInit", 0, 0, "Front"), ("actionShoot",), ("back",),
          ("chainOmni",), ("die",), ("dodgeEnd",), ("go", 0, 1.0, "Front"), ("fishingCanCast",),
          ("fishingCatchOut",), ("fishingGrabCatch",), ("fishingHookInWater",), ("Forge",), ("ForgeInit",),
          ("skinHideShieldFront",)]


def load(name):
    with open(os.path.join(DESC, name + ".json"), encoding="utf-8") as f:
        return json.load(f)


def set_colors(s):
    """The colour table of a set, with the derived shades."""
    c = {k: v for k, v in s.items() if isinstance(v, str) and v.startswith("#")}
    c.setdefault("shade", svg.darker(c["main"], 0.22))
    c.setdefault("light", svg.lighter(c["main"], 0.4))
    c.setdefault("trimShade", svg.darker(c["trim"], 0.25))
    c.setdefault("metalShade", svg.darker(c["metal"], 0.3))
    c.setdefault("accentShade", svg.darker(c["accent"], 0.3))
    c.setdefault("clothShade", svg.darker(c["cloth"], 0.2))
    c.setdefault("horn", "#efe6cf")
    c.setdefault("hornShade", svg.darker(c["horn"], 0.25))
    c.setdefault("string", "#efe6cf")
    c.setdefault("wood", "#a8703f")
    c.setdefault("woodShade", "#7a4a26")
    return c


def far_side(colors):
    """Limbs on the far side of the body are drawn a little darker."""
    return {k: svg.darker(v, 0.12) for k, v in colors.items()}


class Builder:
    def __init__(self, rig, desc):
        self.rig, self.d = rig, desc
        self.places = desc["places"]

    def _size(self, place, aspect):
        w = place["width"]
        return w, place.get("height", w * aspect)

    def put(self, slot, name, sprite, text_fn, aspect, place_key, override=None):
        """Attaches a picture. text_fn(w, h) gives the SVG text at the placed size."""
        p = dict(self.places[place_key])
        if override:
            p.update(override)
        w, h = self._size(p, aspect)
        text = text_fn(w, h) if sprite else None
        if "figure" in p:
            x, y = p["figure"]
            if "top" in p:
                y = p["top"] - h / 2
            self.rig.attach(slot, name, sprite, w, h, x, y, p.get("rotation", 0), figure=True, svg=text)
        else:
            x, y, r = p["bone"]
            self.rig.attach(slot, name, sprite, w, h, x, y, r, svg=text)

    def put_template(self, slot, name, sprite, template, colors, place_key, override=None):
        self.put(slot, name, sprite, lambda w, h: svg.render_template(template, colors, w, h),
                 svg.template_aspect(template), place_key, override)

    def put_canvas(self, slot, name, sprite, canvas, place_key, override=None):
        self.put(slot, name, sprite, lambda w, h: svg.canvas_document(canvas, w, h), canvas.h / canvas.w,
                 place_key, override)

    def empty(self, slot, name):
        self.rig.attach(slot, name)


def build_skeleton(rig, d):
    for b in d["bones"]:
        if isinstance(b, dict):
            pw = rig.world(b["parent"])
            px, py = pw.point(0, 0)
            rig.bone(b["name"], b["parent"], at=(px, py - b["below"]))
        else:
            name, parent, x, y = b[0], b[1], b[2] if len(b) > 2 else 0, b[3] if len(b) > 3 else 0
            rig.bone(name, parent, x, y, b[4] if len(b) > 4 else 0)
    for name, bone in d["slots"]:
        rig.slot(name, bone, d["setup"].get(name), d["setupColors"].get(name))


def add_equipment(b, d, sets, only_sets=None):
    for set_name in sets["order"]:
        if only_sets is not None and set_name not in only_sets:
            continue
        s = sets["sets"][set_name]
        c = set_colors(s)
        far = far_side(c)
        folder = SKIN + "Sets/%s/" % set_name
        b.put_template("Body", set_name, folder + "Body" + set_name, s["body"], c, "body")
        b.put_template("Foot1", set_name, folder + "Foot1" + set_name, s["boot"], c, "foot1")
        b.put_template("Foot2", set_name, folder + "Foot2" + set_name, s["boot"], far, "foot2")
        b.put_template("Hand1", set_name, folder + "Hand1" + set_name, s["arm"], c, "arm")
        b.put_template("Hand2", set_name, folder + "Hand2" + set_name, s["arm"], far, "arm")
        b.put_template("Hand1Inside", set_name, folder + "Hand1Inside" + set_name, "palm", c, "palm")
        b.put_template("Shoulder1", set_name, folder + "Shoulder1" + set_name, s["pad"], c, "shoulder1")
        b.put_template("Shoulder2", set_name, folder + "Shoulder2" + set_name, s["pad"], far, "shoulder2")
        b.put_template("Helmet", set_name, folder + "Helmet" + set_name, s["helmet"], c, "helmet")
        for slot, key, place in (("HelmetBack", "back", "helmetBack"), ("HelmetExtent", "extent", "helmetExtent"),
                                 ("HelmetExtentBack", "extentBack", "helmetExtentBack")):
            if s.get(key):
                b.put_template(slot, set_name, folder + slot + set_name, s[key], c, place)
        b.put_template("Shield", set_name, folder + "Shield" + set_name, "shield_side", far, "shieldSide")
        b.put_template("ShieldFront", set_name, folder + "ShieldFront" + set_name, s["shield"], c, "shieldFront")

        # Weapons of the set: along the weapon bone, held at the grip.
        for part in MELEE_PARTS:
            add_weapon(b, d, "Weapon", part + set_name, folder + part + set_name, part, s, c)
            b.put_template("WeaponClaw", part + set_name, folder + "Claw" + set_name, "claw", c, "claw")
        add_weapon(b, d, "WeaponOff", "Daggers" + set_name, folder + "Daggers2" + set_name, "Daggers", s, far)
        b.put_template("WeaponOffClaw", "Daggers" + set_name, folder + "Claw" + set_name, "claw", c, "claw")
        b.put_template("Bow", "Bow" + set_name, folder + "Bow" + set_name, "bow", c, "bow")
        b.put_template("Throw", "Throw" + set_name, folder + "Throw" + set_name, "throwaxe", c, "throw")
        for ring, template in (("RingA", "ring"), ("RingB", "ring_band")):
            sprite = folder + ring + set_name
            for i in range(1, 6):
                x, y = d["rings"]["Ring%d" % i]
                b.put_template("Ring%d" % i, ring + set_name, sprite, template, c, "ring", {"bone": [x, y, 0]})

    stick = {"wood": "#a8703f", "woodShade": "#7a4a26", "trim": "#7a4a26", "trimShade": "#5a3820"}
    add_weapon(b, d, "Weapon", "Stick", SKIN + "Stick", "Stick", {}, stick)
    b.put_template("WeaponClaw", "Stick", SKIN + "StickClaw", "claw", stick, "claw")
    b.put_template("Arrow", "Arrow", SKIN + "Arrow", "arrow", {"wood": "#a8703f", "metal": "#b8c2cc", "trim": "#c2413a"}, "arrow")


def add_weapon(b, d, slot, name, sprite, part, s, colors):
    w = d["weapons"][part]
    template = w["template"]
    if template.startswith("$"):
        template = s[template[1:]]
    _, vw, vh = svg.template(template)
    length = w["length"]
    height = length * vh / vw
    cx = (vw / 2 - w["grip"]) / vw * length
    b.put(slot, name, sprite, lambda ww, hh: svg.render_template(template, colors, ww, hh), vh / vw, "arm",
          {"bone": [cx, 0, 0], "width": length, "height": height})


def add_face(b, d):
    skin = d["skin"]
    b.put_canvas("Head", "Head", SKIN + "Head", face.head(skin["skin"], skin["skinShade"]), "face")
    b.put_canvas("Face", "0", SKIN + "Face/Face0", face.face_zero(skin["skin"], skin["skinShade"]), "face")
    for i in range(FACE_COUNTS["Eyes"]):
        b.put_canvas("Eyes", str(i), SKIN + "Face/Eyes%d" % i, face.eyes(i), "face")
    for i in range(FACE_COUNTS["Mouth"]):
        c = face.mouth(i)
        if c.empty():
            b.empty("Mouth", str(i))
        else:
            b.put_canvas("Mouth", str(i), SKIN + "Face/Mouth%d" % i, c, "face")
    for slot, fn in (("Accessory", face.accessory), ("Tattoo", face.tattoo)):
        for i in range(FACE_COUNTS[slot]):
            c = fn(i)
            if c.empty():
                b.empty(slot, str(i))
            else:
                b.put_canvas(slot, str(i), SKIN + "Face/%s%d" % (slot, i), c, "face")
    for i in range(FACE_COUNTS["Beard"]):
        front, back = face.beard(i)
        if front.empty():
            b.empty("Beard", str(i))
            b.empty("BeardBack", str(i))
        else:
            b.put_canvas("Beard", str(i), SKIN + "Face/Beard%d" % i, front, "face")
            if back is not None:
                b.put_canvas("BeardBack", str(i), SKIN + "Face/BeardBack%d" % i, back, "face")
    places = {"Hair": "hair", "HairBack": "hair", "HairBack2": "hairBack2", "HairTop": "hairTop", "HairAccessory": "hairAcc"}
    for i in range(FACE_COUNTS["Hair"]):
        parts = face.hair(i)
        if "Hair" not in parts:
            b.empty("Hair", str(i))
        for slot, c in parts.items():
            b.put_canvas(slot, str(i), SKIN + "Hair/%s%d" % (slot, i), c, places[slot])


def add_gear(b):
    rig = b.rig
    for i, color in enumerate(("#d94a4a", "#3f8fe0", "#5ec25a"), 1):
        c = face.potion(color)
        b.put_canvas("Potion", "Potion%d" % i, SKIN + "Items/Potion%d" % i, c, "potion")
    b.put_canvas("Instrument", "Flute", SKIN + "Items/Flute", face.flute(), "flute")
    for level in (1, 2, 3):
        rig.sprite(SKIN + "Items/Rod%d" % level, svg.canvas_document(face.rod_icon(level), 1, 1))
        for slot, place in (("FishingRod", "rod"), ("FishingReel1", "reel1"), ("FishingReel2", "reel2"),
                            ("FishingReel3", "reel3"), ("FishingHook", "hook")):
            b.put_canvas(slot, "Rod%d" % level, SKIN + "Fishing/%sRod%d" % (slot, level), face.rod_part(slot, level), place)
    b.put_canvas("DummyHead", "Dummy", SKIN + "Dummy/DummyHead", face.dummy("DummyHead"), "face")
    b.put_canvas("DummyBody", "Dummy", SKIN + "Dummy/DummyBody", face.dummy("DummyBody"), "dummyBody")
    arm = face.dummy("DummyArm")
    b.put_canvas("DummyArm1", "Dummy", SKIN + "Dummy/DummyArm", arm, "arm")
    b.put_canvas("DummyArm2", "Dummy", SKIN + "Dummy/DummyArm", arm, "arm")


def add_basics(b):
    b.put_canvas("Crown", "Crown", SKIN + "Crown", face.crown(), "crown")
    b.put_canvas("Shadow", "Shadow", SKIN + "Shadow", face.shadow(), "shadow")


def add_animations(rig, only=None, extra_events=None):
    poses = load("humanoid_poses")
    anims = load("humanoid_animations")
    factors = anims["variantTime"]
    for a in anims["animations"]:
        suffixes = MELEE_SUFFIXES if a.get("variants") == "melee" else [""]
        for suffix in suffixes:
            name = a["name"] + suffix
            if only is not None and name not in only:
                continue
            desc = a
            if extra_events and name in extra_events:
                desc = dict(a, events=a.get("events", []) + extra_events[name])
            rig.animation(compile_animation(poses, desc, suffix, factors.get(suffix, 1.0), name, rig.bones))


def humanoid(name, setup=None, colors=None, scale=1.0, only_animations=None, with_gear=True, only_sets=None):
    d = load("humanoid")
    d = dict(d)
    if setup:
        d["setup"] = dict(d["setup"], **setup)
    if colors:
        d["setupColors"] = dict(d["setupColors"], **colors)
    rig = Rig(name)
    build_skeleton(rig, d)
    b = Builder(rig, d)
    add_equipment(b, d, load("sets"), only_sets)
    add_face(b, d)
    add_basics(b)
    if with_gear:
        add_gear(b)
    for e in EVENTS:
        rig.event(*e)
    rig.default_mix = 0.1
    add_animations(rig, only_animations)
    if scale != 1.0:
        # Everything hangs from the root: scaling it last scales the whole figure.
        rig.bones["root"]["scaleX"] = rig.bones["root"]["scaleY"] = scale
    return rig


def vize():
    return humanoid("Vize")


def trainer():
    """The training camp's trainer: the humanoid in a fixed outfit (no skin is applied to it)."""
    look = {"Body": "Leather", "Foot1": "Leather", "Foot2": "Leather", "Hand1": "Iron", "Hand1Inside": "Iron",
            "Hand2": "Iron", "Shoulder1": "Iron", "Shoulder2": "Iron", "Hair": "5", "HairBack": None, "HairTop": "5",
            "Beard": "3", "BeardBack": "3", "Eyes": "4", "Mouth": "2", "Tattoo": "1", "Accessory": "1",
            "Weapon": "SwordIron", "WeaponClaw": "SwordIron", "Shield": "Iron"}
    return humanoid("Trainer", look, {"Hair": "8a5a36ff", "HairTop": "8a5a36ff", "Beard": "8a5a36ff", "BeardBack": "8a5a36ff"})


def lost_child(gender):
    girl = gender == "Girl"
    look = {"Body": "Basic", "Eyes": "8" if girl else "5", "Mouth": "1", "Hair": "14" if girl else "8",
            "HairBack": "14" if girl else "8", "HairBack2": "14" if girl else None, "Weapon": None, "WeaponClaw": None,
            "Shoulder1": None, "Shoulder2": None}
    tint = "e0a040ff" if girl else "6f4528ff"
    return humanoid("LostChild" + gender, look, {"Hair": tint, "HairBack": tint, "HairBack2": tint}, 0.72,
                    {"idle", "walk", "talk", "catch", "greet", "jump"}, with_gear=False, only_sets={"Basic"})


def town_characters():
    """(name, rig) of the town's characters: each the humanoid in a fixed outfit, with its own
    idle animations from descriptions/town.json and the talking animations the dialog box plays."""
    town = load("town")
    poses = dict(load("humanoid_poses"), **town["poses"])
    base = {a["name"]: a for a in load("humanoid_animations")["animations"]}
    out = []
    for name, c in town["characters"].items():
        rig = humanoid(name, c["look"], c.get("colors"), only_animations=set(), with_gear=False,
                       only_sets=set(c["sets"]))
        animations = dict(c["animations"])
        for talk in town["talk"]:
            animations.setdefault(talk, {"as": talk})
        if "anvil" in c:
            add_anvil(rig, c["anvil"])
        for anim_name, desc in animations.items():
            if "as" in desc:
                desc = base[desc["as"]]
            rig.animation(compile_animation(poses, desc, "", 1.0, anim_name, rig.bones))
        out.append((name, rig))
    return out


def anvil_canvas():
    c = svg.Canvas(120, 70)
    iron, shade, light = "#5d6670", "#3f464e", "#8a949e"
    c.path("M8 6 L112 6 Q106 18 86 20 L78 20 L78 40 L96 58 L96 66 L24 66 L24 58 L42 40 L42 20 L30 20 "
           "Q10 18 8 6 Z", iron)
    c.rect(10, 6, 100, 6, light, stroke=False)
    c.path("M42 40 L78 40 L96 58 L24 58 Z", shade, stroke=False)
    return c


def add_anvil(rig, place):
    """The blacksmith's anvil, in front of him under the hammer's impact: a slot "Anvil" drawn
    under the arm and the hammer, and the bone "BonePoint" moved to its top (the sparks start
    there)."""
    x, y, w, h = place["x"], place["y"], place["width"], place["height"]
    slots = list(rig.slots.items())
    rig.slots.clear()
    for slot_name, slot in slots:
        if slot_name == "Hand1Inside":
            rig.slots["Anvil"] = {"name": "Anvil", "bone": "root", "attachment": "Anvil", "color": None}
        rig.slots[slot_name] = slot
    rig.attach("Anvil", "Anvil", "Animation/Character/Blacksmith/Anvil", w, h, x, y,
               svg=svg.canvas_document(anvil_canvas(), w, h))
    point = rig.bones["BonePoint"]
    point.update({"parent": "root", "x": x, "y": y + h / 2})
    # The bone keeps its place in the list: its parent comes first either way.
