#!/usr/bin/env python3
"""The range drill's content: the target, coin, arrow and crosshair sprites, the backdrop of the
field, the templates of the six range targets ("Training/Elements/Target..."), of the arrow, the
crosshair and the bow, and the drill ("Training/TrainingRange"). Run it after changing this file;
--check lists the files that are out of date instead."""

import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import contentkit as kit  # noqa: E402
from contentkit import OUTLINE, svg, write  # noqa: E402

S = f'stroke="{OUTLINE}" stroke-width="6" stroke-linejoin="round"'
RED, WHITE, GOLD, GOLD_DARK = "#D64933", "#FDFAF3", "#E7B43A", "#B9832A"
WOOD, WOOD_DARK, METAL = "#A8703F", "#7A4A26", "#B8C2CC"
SPR = "Sprites/Training/Range/"
LAYER = "fighters"


# ---- sprites ----------------------------------------------------------------------------------

def target_disc():
    rings = "".join(f'<circle cx="110" cy="110" r="{r}" fill="{c}" {S if i == 0 else ""}/>'
                    for i, (r, c) in enumerate(((100, WHITE), (78, RED), (56, WHITE), (34, RED))))
    return svg(220, 220, rings + f'<circle cx="110" cy="110" r="12" fill="{GOLD}" {S}/>')


def stand():
    return svg(160, 180, f'<path d="M80 10 L20 170 M80 10 L140 170 M80 10 L80 176" fill="none" stroke="{OUTLINE}" '
                         f'stroke-width="22" stroke-linecap="round"/>'
                         f'<path d="M80 10 L20 170 M80 10 L140 170 M80 10 L80 176" fill="none" stroke="{WOOD}" '
                         f'stroke-width="12" stroke-linecap="round"/>')


def pole():
    return svg(30, 200, f'<rect x="6" y="0" width="18" height="200" rx="6" fill="{WOOD}" {S}/>')


def pole_long():
    return svg(30, 540, f'<rect x="6" y="0" width="18" height="540" rx="6" fill="{WOOD}" {S}/>')


def base():
    return svg(200, 60, f'<rect x="6" y="10" width="188" height="44" rx="12" fill="{WOOD_DARK}" {S}/>'
                        f'<path d="M30 32 L170 32" stroke="{WOOD}" stroke-width="8" stroke-linecap="round"/>')


def wheel():
    spokes = "".join(f'<path d="M50 50 L{50 + 34 * c} {50 + 34 * s}" stroke="{OUTLINE}" stroke-width="6"/>'
                     for c, s in ((1, 0), (-1, 0), (0, 1), (0, -1)))
    return svg(100, 100, f'<circle cx="50" cy="50" r="42" fill="{METAL}" {S}/>{spokes}'
                         f'<circle cx="50" cy="50" r="10" fill="{WOOD_DARK}" {S}/>')


def arm():
    return svg(40, 260, f'<rect x="8" y="6" width="24" height="248" rx="10" fill="{METAL}" {S}/>'
                        f'<circle cx="20" cy="230" r="10" fill="{WOOD_DARK}" {S}/>')


def coin():
    return svg(110, 110, f'<circle cx="55" cy="55" r="48" fill="{GOLD}" {S}/>'
                         f'<circle cx="55" cy="55" r="32" fill="none" stroke="{GOLD_DARK}" stroke-width="7"/>'
                         f'<path d="M55 32 L55 78 M42 44 Q55 34 68 44 Q55 56 42 66 Q55 76 68 66" fill="none" '
                         f'stroke="{GOLD_DARK}" stroke-width="6" stroke-linecap="round"/>')


def arrow_shot():
    """The arrow seen from behind as it flies into the field: the shaft toward the top right."""
    return svg(120, 120, f'<path d="M20 100 L96 24" stroke="{OUTLINE}" stroke-width="14" stroke-linecap="round"/>'
                         f'<path d="M20 100 L96 24" stroke="{WOOD}" stroke-width="7" stroke-linecap="round"/>'
                         f'<path d="M96 24 L108 8 L112 34 Z M88 18 L108 8 L96 28 Z" fill="{METAL}" {S}/>'
                         f'<path d="M14 90 L34 94 L30 112 Z M26 84 L30 106 L10 106 Z" fill="{RED}" {S}/>')


def arrow_stick():
    """The stuck arrow's back: the fletching seen end-on."""
    return svg(80, 80, f'<path d="M40 8 L40 72 M8 40 L72 40" stroke="{OUTLINE}" stroke-width="16" stroke-linecap="round"/>'
                       f'<path d="M40 12 L40 68 M12 40 L68 40" stroke="{RED}" stroke-width="8" stroke-linecap="round"/>'
                       f'<circle cx="40" cy="40" r="9" fill="{WOOD}" {S}/>')


def crosshair():
    ticks = "M60 6 L60 34 M60 86 L60 114 M6 60 L34 60 M86 60 L114 60"
    return svg(120, 120, f'<circle cx="60" cy="60" r="38" fill="none" stroke="{OUTLINE}" stroke-width="12"/>'
                         f'<circle cx="60" cy="60" r="38" fill="none" stroke="{WHITE}" stroke-width="5"/>'
                         f'<path d="{ticks}" stroke="{OUTLINE}" stroke-width="12" stroke-linecap="round"/>'
                         f'<path d="{ticks}" stroke="{WHITE}" stroke-width="5" stroke-linecap="round"/>'
                         f'<circle cx="60" cy="60" r="6" fill="{RED}" {S}/>')


def field():
    """The shooting field from the near edge to the far hedge: rows of grass that narrow with depth."""
    rows = ""
    for i in range(8):
        y0, y1 = 40 + i * i * 7, 40 + (i + 1) * (i + 1) * 7
        c = kit.mix("#7FB255", "#5E9440", i / 7) if i % 2 == 0 else kit.mix("#73A84C", "#54893A", i / 7)
        rows += f'<rect x="0" y="{y0}" width="1600" height="{y1 - y0 + 1}" fill="{c}"/>'
    hedge = "".join(f'<circle cx="{x}" cy="40" r="{34 + (x * 7) % 13}" fill="#3F7A34" {S}/>' for x in range(0, 1640, 60))
    return svg(1600, 500, rows + hedge)


def hay():
    return svg(160, 110, f'<rect x="6" y="10" width="148" height="94" rx="20" fill="#E0C066" {S}/>'
                         f'<path d="M20 36 L140 36 M20 60 L140 60 M20 84 L140 84" stroke="#C9A23E" stroke-width="6"/>'
                         f'<path d="M50 10 L50 104 M110 10 L110 104" stroke="{WOOD_DARK}" stroke-width="6"/>')


# ---- templates --------------------------------------------------------------------------------

def sprite(name, path, pos=(0, 0), order=0, scale=None, layer=LAYER, extra=None, children=None, active=True):
    o = {"name": name, "transform": {"position": [pos[0], pos[1], 0]}}
    if scale:
        o["transform"]["scale"] = [scale, scale, 1]
    if not active:
        o["active"] = False
    o["components"] = [{"type": "SpriteRenderer", "sprite": SPR + path, "sortingLayerName": layer, "sortingOrder": order}]
    o["components"] += extra or []
    if children:
        o["children"] = children
    return o


def disc(name="Target", pos=(0, 2.3)):
    return sprite(name, "TargetDisc", pos, 4, extra=[{"type": "CircleCollider2D", "radius": 1.0, "isTrigger": True}])


def kinematic():
    return {"type": "Rigidbody2D", "bodyType": "Kinematic"}


def target(name, kind, children, sprite_ref, extra=None):
    comp = {"type": kind, "targetSprite": {"ref": sprite_ref, "type": "SpriteRenderer"}}
    comp.update(extra or {})
    return {"name": name, "components": [kinematic(), comp], "children": children}


EASE_SWING = {"keys": [[0, 0, 0, 0], [1, 1, 0, 0]]}  # eased in and out


def templates():
    t = {}
    t["TargetGround"] = target("TargetGround", "TargetGround", [
        sprite("Stand", "Stand", (0, 0.9), 1, scale=1.0),
        {"name": "SpritePivot", "children": [disc()]}], "SpritePivot/Target")
    t["TargetExtent"] = target("TargetExtent", "TargetExtent", [
        sprite("Base", "Base", (0, 0.3), 1),
        {"name": "Axis", "transform": {"position": [0, 0.3, 0]}, "children": [
            sprite("Bar", "Pole", (0, 0), 2, extra=[]),
            {"name": "SpritePivot", "children": [disc("Target", (0, 2.3))]}]}],
        "Axis/SpritePivot/Target")
    # The pole grows from its foot: its sprite hangs above its own origin.
    bar = t["TargetExtent"]["children"][1]["children"][0]
    bar["components"] = []
    bar["children"] = [sprite("PoleSprite", "PoleLong", (0, 2.7), 2)]
    t["TargetRoll"] = target("TargetRoll", "TargetRoll", [
        sprite("Cart", "Base", (0, 0.55), 2),
        sprite("Wheel1", "Wheel", (-0.65, 0.35), 3, scale=0.7),
        sprite("Wheel2", "Wheel", (0.65, 0.35), 3, scale=0.7),
        sprite("Stand", "Pole", (0, 1.2), 1, scale=0.6),
        {"name": "SpritePivot", "children": [disc("Target", (0, 2.2))]}], "SpritePivot/Target")
    t["TargetRotate"] = target("TargetRotate", "TargetRotate", [
        sprite("Stand", "Stand", (0, 0.9), 1),
        {"name": "Axis1", "transform": {"position": [0, 2.0, 0]}, "children": [
            {"name": "Axis2", "children": [
                sprite("Arm", "Arm", (0, 1.0), 2, scale=0.9),
                {"name": "SpritePivot", "transform": {"position": [0, 2.0, 0], "scale": [0.75, 0.75, 1]},
                 "children": [disc("Target", (0, 0))]}]}]}], "Axis1/Axis2/SpritePivot/Target")
    t["TargetDummy"] = {"name": "TargetDummy", "components": [kinematic(), {"type": "TargetDummy"}], "children": [
        {"name": "Figure", "components": [
            {"type": "WorldSkeleton", "skeletonData": "Animation/TargetDummy/TargetDummy_SkeletonData",
             "animation": "idle", "loop": True, "sortingLayerName": LAYER},
            {"type": "ZBAnimation"}]},
        {"name": "Head", "transform": {"position": [0, 4.35, 0]},
         "components": [{"type": "CircleCollider2D", "radius": 0.75, "isTrigger": True}]},
        {"name": "Body", "transform": {"position": [0, 2.6, 0]},
         "components": [{"type": "BoxCollider2D", "size": [1.6, 2.4], "isTrigger": True}]}]}
    t["TargetCoin"] = {"name": "TargetCoin", "components": [
        {"type": "Rigidbody2D", "gravityScale": 1, "mass": 1, "useAutoMass": False},
        {"type": "CircleCollider2D", "radius": 0.55, "isTrigger": True},
        {"type": "TargetCoin", "targetSprite": {"ref": "Sprite", "type": "SpriteRenderer"}}],
        "children": [sprite("Sprite", "Coin", (0, 0), 0)]}
    t["Arrow"] = {"name": "Arrow", "components": [
        {"type": "Rigidbody2D", "gravityScale": 0},
        {"type": "CircleCollider2D", "radius": 0.12, "isTrigger": True},
        {"type": "Arrow", "speed": 85, "spriteShot": SPR + "ArrowShot", "spriteStick": SPR + "ArrowStick",
         "scaleByDepth": {"keys": [[-0.27, 1.25, 0, 0], [0, 1.0, -1.2, -1.2], [1, 0.32, -0.4, 0]]}}],
        "children": [sprite("Sprite", "ArrowShot", (0.25, 0.25), 0)]}
    t["Crosshair"] = {"name": "Crosshair", "components": [{"type": "FollowMouse"}],
                      "children": [sprite("Sprite", "Crosshair", (0, 0), 50, layer="particles4")]}
    t["HeroBow"] = {"name": "HeroBow", "transform": {"scale": [1.6, 1.6, 1]}, "components": [
        {"type": "WorldSkeleton", "skeletonData": "Animation/Bow/Bow_SkeletonData", "animation": "idle",
         "loop": True, "sortingLayerName": "hero top"},
        {"type": "ZBAnimation"},
        {"type": "HeroBow", "dragPower": 6, "offsetFromMouse": [-3.1, -3.1, 0]}]}
    return t


def drill():
    corners = {"TopL": (-6.2, 2.4), "TopR": (6.2, 2.4), "BotL": (-9.0, -5.8), "BotR": (9.0, -5.8)}
    children = [{"name": n, "transform": {"position": [x, y, 0]}} for n, (x, y) in corners.items()]
    children += [
        {"name": "TargetContainer", "components": [{"type": "ZBBehaviour"}]},
        {"name": "ArrowContainer", "components": [{"type": "ZBBehaviour"}]},
        {"name": "Backdrop", "children": [
            sprite("Field", "Field", (0, -1.0), -20, scale=1.9, layer="Default"),
            sprite("Hay1", "Hay", (-9.5, 3.3), -10, scale=0.8, layer="Default"),
            sprite("Hay2", "Hay", (10.2, 3.1), -10, scale=0.9, layer="Default"),
            sprite("Hay3", "Hay", (-12.8, -6.4), 1200, scale=1.4, layer=LAYER),
            sprite("Hay4", "Hay", (13.0, -6.8), 1200, scale=1.5, layer=LAYER)]}]
    comp = {"type": "TrainingRange",
            # Most targets stand in the middle depths, few at the very front or back.
            "sizeByDepth": {"keys": [[0, 0, 1.6, 1.6], [0.5, 0.5, 0.6, 0.6], [1, 1, 1.6, 1.6]]}}
    for n in corners:
        comp["limit" + n] = {"ref": n}
    comp["targetContainer"] = {"ref": "TargetContainer", "type": "ZBBehaviour"}
    comp["arrowContainer"] = {"ref": "ArrowContainer", "type": "ZBBehaviour"}
    return {"name": "TrainingRange", "components": [comp], "children": children}


def main():
    for name, text in (("TargetDisc", target_disc()), ("Stand", stand()), ("Pole", pole()), ("PoleLong", pole_long()), ("Base", base()),
                       ("Wheel", wheel()), ("Arm", arm()), ("Coin", coin()), ("ArrowShot", arrow_shot()),
                       ("ArrowStick", arrow_stick()), ("Crosshair", crosshair()), ("Field", field()), ("Hay", hay())):
        write(f"Resources/{SPR}{name}.svg", text)
    for name, t in templates().items():
        write(f"Resources/Training/Elements/{name}.json", json.dumps(t, indent=1) + "\n")
    write("Resources/Training/TrainingRange.json", json.dumps(drill(), indent=1) + "\n")
    return kit.finish("tools/training/generate_range_content.py")


if __name__ == "__main__":
    sys.exit(main())
