"""Building one skeleton file: bones, slots, skins, events, mixes and animations.

Bones may be placed by local offset or at a point of the figure ("at", setup space). Attachments
may be placed in the bone's own space or in figure space; figure placements are carried into the
bone's space through its setup transform, so a part can be drawn where it sits on the figure.
"""

import math
from collections import OrderedDict

FORMAT = "vize-skeleton"
VERSION = 1


def r4(v):
    v = round(float(v), 4)
    return 0.0 if v == 0 else v


def num(v):
    """A number for the file: an int when whole, else rounded to 4 decimals."""
    v = r4(v)
    return int(v) if v == int(v) and abs(v) < 1e9 else v


class Affine:
    """x' = a x + b y + tx, y' = c x + d y + ty"""

    def __init__(self, a=1.0, b=0.0, c=0.0, d=1.0, tx=0.0, ty=0.0):
        self.a, self.b, self.c, self.d, self.tx, self.ty = a, b, c, d, tx, ty

    @staticmethod
    def local(x, y, rot, sx=1.0, sy=1.0):
        r = math.radians(rot)
        cs, sn = math.cos(r), math.sin(r)
        return Affine(cs * sx, -sn * sy, sn * sx, cs * sy, x, y)

    def __mul__(self, o):
        return Affine(self.a * o.a + self.b * o.c, self.a * o.b + self.b * o.d,
                      self.c * o.a + self.d * o.c, self.c * o.b + self.d * o.d,
                      self.a * o.tx + self.b * o.ty + self.tx, self.c * o.tx + self.d * o.ty + self.ty)

    def point(self, x, y):
        return self.a * x + self.b * y + self.tx, self.c * x + self.d * y + self.ty

    def inverse(self):
        det = self.a * self.d - self.b * self.c
        ia, ib, ic, id_ = self.d / det, -self.b / det, -self.c / det, self.a / det
        return Affine(ia, ib, ic, id_, -(ia * self.tx + ib * self.ty), -(ic * self.tx + id_ * self.ty))

    def rotation(self):
        return math.degrees(math.atan2(self.c, self.a))


class Rig:
    def __init__(self, name):
        self.name = name
        self.bones = OrderedDict()   # name -> dict
        self.slots = OrderedDict()   # name -> dict
        self.skins = OrderedDict([("default", OrderedDict())])
        self.events = OrderedDict()
        self.animations = []
        self.default_mix = 0.0
        self.mix_pairs = []
        self.sprites = OrderedDict()  # resource path -> svg text

    # ---- bones ----
    def bone(self, name, parent=None, x=0.0, y=0.0, rot=0.0, sx=1.0, sy=1.0, at=None, length=0.0):
        if name in self.bones:
            raise ValueError("%s: bone %s twice" % (self.name, name))
        if parent is None and self.bones:
            raise ValueError("%s: bone %s needs a parent" % (self.name, name))
        if parent is not None and parent not in self.bones:
            raise ValueError("%s: bone %s: parent %s comes later or does not exist" % (self.name, name, parent))
        if at is not None:
            pw = self.world(parent) if parent else Affine()
            x, y = pw.inverse().point(*at)
        self.bones[name] = {"name": name, "parent": parent, "x": x, "y": y, "rotation": rot,
                            "scaleX": sx, "scaleY": sy, "length": length}
        return self

    def world(self, bone):
        b = self.bones[bone]
        m = Affine.local(b["x"], b["y"], b["rotation"], b["scaleX"], b["scaleY"])
        return self.world(b["parent"]) * m if b["parent"] else m

    # ---- slots and attachments ----
    def slot(self, name, bone, attachment=None, color=None):
        if bone not in self.bones:
            raise ValueError("%s: slot %s on unknown bone %s" % (self.name, name, bone))
        if name in self.slots:
            raise ValueError("%s: slot %s twice" % (self.name, name))
        self.slots[name] = {"name": name, "bone": bone, "attachment": attachment, "color": color}
        return self

    def attach(self, slot, name, sprite=None, w=0.0, h=0.0, x=0.0, y=0.0, rot=0.0, figure=False,
               skin="default", svg=None, color=None):
        """An attachment; with `svg`, the sprite's picture is also written. Figure placements are in
        setup figure space (rotation included)."""
        if slot not in self.slots:
            raise ValueError("%s: attachment %s on unknown slot %s" % (self.name, name, slot))
        if figure:
            inv = self.world(self.slots[slot]["bone"]).inverse()
            x, y = inv.point(x, y)
            rot = rot - self.world(self.slots[slot]["bone"]).rotation()
        entry = OrderedDict()
        if sprite:
            entry["sprite"] = sprite
            entry["x"], entry["y"] = num(x), num(y)
            if r4(rot):
                entry["rotation"] = num(rot)
            entry["width"], entry["height"] = num(w), num(h)
        if color:
            entry["color"] = color
        self.skins.setdefault(skin, OrderedDict()).setdefault(slot, OrderedDict())[str(name)] = entry
        if sprite and svg is not None:
            self.sprite(sprite, svg)
        return self

    def sprite(self, path, svg):
        old = self.sprites.get(path)
        if old is not None and old != svg:
            raise ValueError("%s: sprite %s drawn twice differently" % (self.name, path))
        self.sprites[path] = svg

    def has_attachment(self, slot, name, skin="default"):
        return str(name) in self.skins.get(skin, {}).get(slot, {})

    # ---- events, mixes, animations ----
    def event(self, name, i=0, f=0.0, s=""):
        self.events[name] = (i, f, s)
        return self

    def animation(self, anim):
        if any(a["name"] == anim["name"] for a in self.animations):
            raise ValueError("%s: animation %s twice" % (self.name, anim["name"]))
        for e in anim.get("events", []):
            if e["name"] not in self.events:
                raise ValueError("%s: animation %s raises undeclared event %s" % (self.name, anim["name"], e["name"]))
        for b in anim.get("bones", {}):
            if b not in self.bones:
                raise ValueError("%s: animation %s moves unknown bone %s" % (self.name, anim["name"], b))
        self.animations.append(anim)

    def has_animation(self, name):
        return any(a["name"] == name for a in self.animations)

    # ---- output ----
    def document(self):
        doc = OrderedDict()
        doc["skeleton"] = OrderedDict([("format", FORMAT), ("version", VERSION), ("name", self.name),
                                       ("generator", "tools/rigs/generate_rigs.py")])
        bones = []
        for b in self.bones.values():
            o = OrderedDict([("name", b["name"])])
            if b["parent"]:
                o["parent"] = b["parent"]
            for k, default in (("x", 0), ("y", 0), ("rotation", 0), ("scaleX", 1), ("scaleY", 1), ("length", 0)):
                if r4(b[k]) != default:
                    o[k] = num(b[k])
            bones.append(o)
        doc["bones"] = bones
        slots = []
        for s in self.slots.values():
            o = OrderedDict([("name", s["name"]), ("bone", s["bone"])])
            if s["color"]:
                o["color"] = s["color"]
            if s["attachment"] is not None and s["attachment"] != "":
                o["attachment"] = str(s["attachment"])
            slots.append(o)
        doc["slots"] = slots
        doc["skins"] = [OrderedDict([("name", n), ("attachments", a)]) for n, a in self.skins.items()]
        doc["events"] = [OrderedDict([("name", n)] + ([("int", i)] if i else []) + ([("float", num(f))] if f else []) +
                                     ([("string", s)] if s else [])) for n, (i, f, s) in self.events.items()]
        doc["mix"] = OrderedDict([("default", num(self.default_mix)),
                                  ("pairs", [[a, b, num(d)] for a, b, d in self.mix_pairs])])
        doc["animations"] = self.animations
        return doc
