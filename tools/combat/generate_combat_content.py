#!/usr/bin/env python3
"""Writes the combat scene's content: the sixteen battle backgrounds (flat SVG layers and one
parallax template per environment, asymmetric dressing under a "Flip" child), the projectile
templates of the actions that fly something and their sprites. Run from the repository root;
--check fails when a written file would change."""

import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contentkit import OUTLINE, finish, mix, svg, write  # noqa: E402


STROKE = f'stroke="{OUTLINE}" stroke-width="6" stroke-linejoin="round"'

# ---------------------------------------------------------------- backgrounds
# Each environment: sky top/bottom, far colour and outline shape, ground top/earth, and the props
# standing on the ground ("left" and "right" of the field, never mirrored copies of each other).
# An environment without props has a symmetric picture and no "Flip" child.
ENVS = {
    "Plain":        dict(sky=("#3F8FD6", "#BFE3F2"), far="#7DAA6A", shape="hills", ground=("#78B04F", "#7A5233"),
                         props=[("tree", 160, 1.0), ("bush", 520, 0.8), ("rock", 2150, 0.9)]),
    "Hill":         dict(sky=("#4A93D0", "#D3EAF2"), far="#6E9A58", shape="round", ground=("#6EA845", "#6E4A2E"),
                         props=[("tree", 2260, 1.1), ("tree", 2050, 0.8), ("rock", 300, 0.7)]),
    "HillTop":      dict(sky=("#5B9BD8", "#F0E6C8"), far="#93B57A", shape="low", ground=("#88B85A", "#7A5A3A"), props=[]),
    "Forest":       dict(sky=("#4E8FBF", "#CDE7C9"), far="#3F6E45", shape="trees", ground=("#4F8A3D", "#5A3E25"),
                         props=[("pine", 120, 1.2), ("pine", 380, 0.9), ("bush", 2200, 0.9)]),
    "ForestMagic":  dict(sky=("#3A3F86", "#B9A3E0"), far="#4B3F7A", shape="trees", ground=("#5A7F4A", "#3F2E4A"),
                         props=[("mushroom", 260, 1.2), ("crystal", 2180, 1.0), ("mushroom", 2000, 0.7)]),
    "Swamp":        dict(sky=("#6F8A6A", "#C9D3A0"), far="#4F6B45", shape="low", ground=("#5E7D3A", "#4F3B24"),
                         props=[("deadtree", 2120, 1.1), ("reed", 350, 0.9), ("reed", 470, 0.7)]),
    "Cave":         dict(sky=("#2A2430", "#4F4452"), far="#5E5266", shape="stalag", ground=("#6B5E5A", "#3E3432"),
                         props=[], ceiling="#241E28"),
    "Grotto":       dict(sky=("#1F3A4A", "#3F7A86"), far="#3F7482", shape="stalag", ground=("#4F7A78", "#2F4442"),
                         props=[("crystal", 200, 1.1), ("crystal", 2300, 0.7)], ceiling="#18303C"),
    "Beach":        dict(sky=("#2FA6E0", "#FFE9B0"), far="#2FB3BF", shape="sea", ground=("#F0D58C", "#C9A060"),
                         props=[("palm", 2200, 1.2), ("rock", 260, 0.8)]),
    "Cliff":        dict(sky=("#4C86C2", "#E3EEF2"), far="#3F8FB8", shape="sea", ground=("#7F9A55", "#6B5A48"),
                         props=[("rock", 120, 1.4), ("bush", 2250, 0.8)]),
    "Ship":         dict(sky=("#3F9AD8", "#D8EEF5"), far="#2F7FA8", shape="sea", ground=("#A0703F", "#6B4A2A"),
                         props=[("mast", 300, 1.0), ("barrel", 2150, 0.9)], planks=True),
    "MountainHigh": dict(sky=("#5A86BF", "#DCE6F0"), far="#7F93A8", shape="peaks", ground=("#8A9A6A", "#6F6458"),
                         props=[("pine", 2250, 1.0), ("rock", 200, 1.0)]),
    "MountainLow":  dict(sky=("#4C86C2", "#CFE3EE"), far="#6F8FA3", shape="peaks", ground=("#6E9A4C", "#6B5A48"),
                         props=[("pine", 150, 0.9), ("bush", 2100, 0.8)]),
    "MountainTop":  dict(sky=("#6F93C7", "#E9EEF6"), far="#C9D6E3", shape="peaks", ground=("#E8EEF3", "#8A8F99"),
                         props=[("rock", 2200, 1.2), ("snowpine", 300, 0.9)]),
    "PlainMeteor":  dict(sky=("#7A3A3A", "#F0A86A"), far="#8A5A3F", shape="hills", ground=("#8A7A4A", "#5A3A2A"),
                         props=[("meteor", 2150, 1.0), ("deadtree", 250, 0.9)]),
    "Tower":        dict(sky=("#4A4458", "#6E667A"), far="#5A5468", shape="pillars", ground=("#8A8494", "#5A5464"),
                         props=[("banner", 250, 1.0), ("torch", 2200, 1.0)], bricks=True),
}


def far_path(shape):
    if shape == "peaks":
        return ("M0 420 L180 250 L300 330 L470 120 L620 300 L760 210 L930 340 L1100 90 L1280 300 L1420 220 "
                "L1600 350 L1760 150 L1930 320 L2080 230 L2400 380 V600 H0 Z")
    if shape == "sea":
        return "M0 330 H2400 V600 H0 Z"
    if shape == "round":
        return "M0 400 C200 200 500 200 700 360 C900 180 1300 160 1500 340 C1700 200 2100 180 2400 330 V600 H0 Z"
    if shape == "low":
        return "M0 440 C300 380 600 420 900 390 C1200 360 1500 430 1800 400 C2100 370 2250 410 2400 395 V600 H0 Z"
    if shape == "trees":
        pts, x, i = [], 0, 0
        while x <= 2400:
            pts.append(f"L{x} 460 L{x + 60} {190 + (i * 37) % 90} L{x + 120} 460")
            x += 110
            i += 1
        return "M0 470 " + " ".join(pts) + " L2400 470 V600 H0 Z"
    if shape == "stalag":
        pts, x, i = [], 0, 0
        while x <= 2400:
            pts.append(f"L{x + 40} {250 + (i * 53) % 160} L{x + 90} 470")
            x += 130
            i += 1
        return "M0 470 " + " ".join(pts) + " L2400 470 V600 H0 Z"
    if shape == "pillars":
        return " ".join(f"M{x} 600 V140 H{x + 120} V600 Z" for x in range(80, 2400, 420))
    return "M0 380 C250 260 450 330 650 280 C900 210 1100 330 1350 270 C1600 210 1850 320 2400 260 V600 H0 Z"


def sky_svg(env, look):
    top, bottom = look["sky"]
    body = "".join(f'  <rect y="{i * 100}" width="2400" height="101" fill="{mix(top, bottom, i / 12)}"/>\n'
                   for i in range(13))
    if "ceiling" in look:
        teeth = "".join(f"L{x + 50} {180 + (x * 7) % 120} L{x + 100} 90 " for x in range(0, 2400, 100))
        body += f'  <path d="M0 0 H2400 V90 {teeth}L0 90 Z" fill="{look["ceiling"]}" {STROKE}/>\n'
    elif look.get("bricks"):
        for row in range(12):
            off = 0 if row % 2 == 0 else 60
            body += "".join(f'  <rect x="{x + off}" y="{row * 110}" width="116" height="106" fill="none" '
                            f'stroke="{OUTLINE}" stroke-width="3" opacity="0.25"/>\n' for x in range(-60, 2400, 120))
        body += "".join(f'  <path d="M{x} 700 V460 A90 90 0 0 1 {x + 180} 460 V700 Z" fill="#F3D890" {STROKE}/>\n'
                        for x in (560, 1660))
    else:
        body += (f'  <ellipse cx="520" cy="300" rx="170" ry="48" fill="#FFFFFF" opacity="0.75"/>\n'
                 f'  <ellipse cx="1650" cy="220" rx="230" ry="56" fill="#FFFFFF" opacity="0.7"/>\n')
    return svg(2400, 1300, body)


def ground_svg(look):
    grass, earth = look["ground"]
    body = (f'  <rect x="-10" y="40" width="2420" height="620" fill="{earth}" {STROKE}/>\n'
            f'  <path d="M-10 40 C300 20 700 55 1200 35 C1700 18 2100 50 2410 32 V100 C2000 120 1600 90 1200 105 '
            f'C800 118 300 92 -10 110 Z" fill="{grass}" {STROKE}/>\n')
    if look.get("planks"):
        body += "".join(f'  <path d="M-10 {y} H2410" stroke="{OUTLINE}" stroke-width="4" opacity="0.35"/>\n'
                        for y in range(170, 660, 90))
    body += "".join(f'  <ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r * 0.6:.0f}" fill="{OUTLINE}" opacity="0.14"/>\n'
                    for x, y, r in [(240, 260, 26), (650, 420, 18), (1180, 300, 22), (1720, 460, 30), (2150, 240, 20)])
    return svg(2400, 640, body)


def prop(kind, x, s):
    """A prop standing with its base at (x, 440) of the props picture, s times its size. The x of
    the table is pulled toward the edges of the view (6.5 to 9 units from the middle)."""
    b = 440
    dx = x - 1200
    x = 1200 + (1 if dx > 0 else -1) * round(650 + (abs(dx) - 680) * 0.6)

    def sc(v):
        return round(v * s)
    if kind in ("tree", "deadtree"):
        crown = "" if kind == "deadtree" else (
            f'  <circle cx="{x}" cy="{b - sc(300)}" r="{sc(130)}" fill="#4F8A3D" {STROKE}/>\n'
            f'  <circle cx="{x - sc(90)}" cy="{b - sc(230)}" r="{sc(90)}" fill="#5E9A48" {STROKE}/>\n')
        branches = (f'  <path d="M{x} {b - sc(200)} L{x + sc(90)} {b - sc(300)} M{x} {b - sc(150)} L{x - sc(80)} '
                    f'{b - sc(240)}" stroke="{OUTLINE}" stroke-width="{sc(22)}" stroke-linecap="round"/>\n'
                    if kind == "deadtree" else "")
        return (f'  <rect x="{x - sc(22)}" y="{b - sc(260)}" width="{sc(44)}" height="{sc(262)}" fill="#6B4A2A" {STROKE}/>\n'
                + branches + crown)
    if kind in ("pine", "snowpine"):
        leaf = "#E8F0F5" if kind == "snowpine" else "#2F6A3D"
        return (f'  <rect x="{x - sc(16)}" y="{b - sc(60)}" width="{sc(32)}" height="{sc(62)}" fill="#6B4A2A" {STROKE}/>\n'
                f'  <path d="M{x} {b - sc(380)} L{x + sc(110)} {b - sc(60)} L{x - sc(110)} {b - sc(60)} Z" '
                f'fill="{leaf}" {STROKE}/>\n')
    if kind == "bush":
        return (f'  <ellipse cx="{x}" cy="{b - sc(45)}" rx="{sc(110)}" ry="{sc(60)}" fill="#4F8A3D" {STROKE}/>\n'
                f'  <ellipse cx="{x + sc(60)}" cy="{b - sc(70)}" rx="{sc(60)}" ry="{sc(45)}" fill="#5E9A48" {STROKE}/>\n')
    if kind == "rock":
        return (f'  <path d="M{x - sc(120)} {b + 4} L{x - sc(90)} {b - sc(90)} L{x - sc(10)} {b - sc(140)} '
                f'L{x + sc(100)} {b - sc(80)} L{x + sc(130)} {b + 4} Z" fill="#8A8F99" {STROKE}/>\n')
    if kind == "mushroom":
        return (f'  <rect x="{x - sc(20)}" y="{b - sc(110)}" width="{sc(40)}" height="{sc(112)}" fill="#F0E6D0" {STROKE}/>\n'
                f'  <path d="M{x - sc(90)} {b - sc(100)} Q{x} {b - sc(230)} {x + sc(90)} {b - sc(100)} Z" fill="#C85AE0" {STROKE}/>\n'
                f'  <circle cx="{x - sc(30)}" cy="{b - sc(140)}" r="{sc(12)}" fill="#FFE9FF"/>\n')
    if kind == "crystal":
        return (f'  <path d="M{x - sc(50)} {b + 4} L{x - sc(30)} {b - sc(180)} L{x + sc(10)} {b - sc(230)} '
                f'L{x + sc(45)} {b - sc(160)} L{x + sc(60)} {b + 4} Z" fill="#7FE0F0" {STROKE}/>\n'
                f'  <path d="M{x + sc(40)} {b + 4} L{x + sc(80)} {b - sc(110)} L{x + sc(120)} {b + 4} Z" fill="#A9F0FA" {STROKE}/>\n')
    if kind == "reed":
        return "".join(f'  <path d="M{x + dx} {b + 4} Q{x + dx + sc(10)} {b - sc(120)} {x + dx + sc(25)} {b - sc(200)}" '
                       f'fill="none" stroke="#5E7D3A" stroke-width="{sc(14)}" stroke-linecap="round"/>\n'
                       for dx in (0, sc(30), sc(-28)))
    if kind == "palm":
        leaves = "".join(f'  <path d="M{x + sc(40)} {b - sc(330)} q{sc(dx)} {sc(-60)} {sc(dx * 1.6)} {sc(40)}" fill="none" '
                         f'stroke="#3F8A3D" stroke-width="{sc(30)}" stroke-linecap="round"/>\n' for dx in (-110, -60, 70, 120))
        return (f'  <path d="M{x - sc(20)} {b + 4} Q{x - sc(10)} {b - sc(200)} {x + sc(40)} {b - sc(330)}" fill="none" '
                f'stroke="#8A6A3A" stroke-width="{sc(34)}" stroke-linecap="round"/>\n' + leaves)
    if kind == "mast":
        return (f'  <rect x="{x - sc(18)}" y="{b - sc(430)}" width="{sc(36)}" height="{sc(432)}" fill="#8A5A2A" {STROKE}/>\n'
                f'  <path d="M{x + sc(24)} {b - sc(400)} Q{x + sc(200)} {b - sc(300)} {x + sc(24)} {b - sc(160)} Z" '
                f'fill="#F0E6D0" {STROKE}/>\n'
                f'  <rect x="{x - sc(260)}" y="{b - sc(70)}" width="{sc(520)}" height="{sc(20)}" fill="#8A5A2A" {STROKE}/>\n')
    if kind == "barrel":
        return (f'  <rect x="{x - sc(55)}" y="{b - sc(130)}" width="{sc(110)}" height="{sc(132)}" rx="{sc(20)}" '
                f'fill="#A0703F" {STROKE}/>\n'
                f'  <path d="M{x - sc(55)} {b - sc(95)} H{x + sc(55)} M{x - sc(55)} {b - sc(35)} H{x + sc(55)}" '
                f'stroke="{OUTLINE}" stroke-width="6"/>\n')
    if kind == "meteor":
        return (f'  <ellipse cx="{x}" cy="{b - sc(10)}" rx="{sc(170)}" ry="{sc(40)}" fill="#4A2E22" {STROKE}/>\n'
                f'  <circle cx="{x}" cy="{b - sc(80)}" r="{sc(80)}" fill="#5A4A58" {STROKE}/>\n'
                f'  <circle cx="{x - sc(20)}" cy="{b - sc(100)}" r="{sc(22)}" fill="#F08A3A"/>\n')
    if kind == "banner":
        return (f'  <rect x="{x - sc(10)}" y="{b - sc(420)}" width="{sc(20)}" height="{sc(422)}" fill="#6B4A2A" {STROKE}/>\n'
                f'  <path d="M{x + sc(10)} {b - sc(410)} H{x + sc(150)} V{b - sc(200)} L{x + sc(80)} {b - sc(240)} '
                f'L{x + sc(10)} {b - sc(200)} Z" fill="#B83A3A" {STROKE}/>\n')
    if kind == "torch":
        return (f'  <rect x="{x - sc(14)}" y="{b - sc(240)}" width="{sc(28)}" height="{sc(242)}" fill="#5A5464" {STROKE}/>\n'
                f'  <path d="M{x} {b - sc(330)} Q{x + sc(40)} {b - sc(270)} {x} {b - sc(240)} Q{x - sc(40)} {b - sc(270)} '
                f'{x} {b - sc(330)} Z" fill="#FFB13B" {STROKE}/>\n')
    raise ValueError(kind)


def sprite(name, path, layer, order, pos, extra=None):
    o = {"name": name, "transform": {"position": list(pos)},
         "components": [{"type": "SpriteRenderer", "sprite": path, "sortingLayerName": layer, "sortingOrder": order}]}
    if extra:
        o["components"].append(extra)
    return o


def background(env, look):
    base = f"Sprites/Combat/Backgrounds/{env}"
    write(f"Resources/{base}Sky.svg", sky_svg(env, look))
    write(f"Resources/{base}Far.svg", svg(2400, 600, f'  <path d="{far_path(look["shape"])}" fill="{look["far"]}" {STROKE}/>\n'))
    write(f"Resources/{base}Ground.svg", ground_svg(look))
    ground = {"name": "Ground", "components": [{"type": "ZBBehaviour"}],
              "children": [sprite("Floor", base + "Ground", "Background", 3, (0, -3.4, 0))]}
    if look["props"]:
        write(f"Resources/{base}Props.svg", svg(2400, 460, "".join(prop(k, x, s) for k, x, s in look["props"])))
        ground["children"].append({"name": "Flip", "children": [sprite("Props", base + "Props", "Background", 4, (0, 1.5, 0))]})
    tpl = {
        "name": env,
        "components": [{"type": "ParalaxManager", "margin": 0.35, "trackingSpeed": 1.2, "layers": [
            {"moveRatio": 0.15, "obj": {"ref": "Sky", "type": "ZBBehaviour"}},
            {"moveRatio": 0.4, "obj": {"ref": "Far", "type": "ZBBehaviour"}},
            {"moveRatio": 1.0, "obj": {"ref": "Ground", "type": "ZBBehaviour"}}]},
            {"type": "CombatBackgroundFx"}],
        "children": [sprite("Sky", base + "Sky", "Background", 0, (0, 0.9, 0), {"type": "ZBBehaviour"}),
                     sprite("Far", base + "Far", "Background", 1, (0, 0.2, 0), {"type": "ZBBehaviour"}),
                     ground]}
    write(f"Resources/Combat/Backgrounds/{env}.json", json.dumps(tpl, indent=1) + "\n")


# ---------------------------------------------------------------- projectiles
ST = f'stroke="{OUTLINE}" stroke-width="4" stroke-linejoin="round" stroke-linecap="round"'


def arrow(name, shaft, head, fletch, glow=None):
    g = f'<path d="M6 16 L92 16" stroke="{glow}" stroke-width="16" stroke-linecap="round" opacity="0.45"/>' if glow else ''
    write(f"Resources/Sprites/Combat/Actions/{name}.svg", svg(120, 32, g +
          f'<path d="M10 16 L96 16" stroke="{OUTLINE}" stroke-width="8" stroke-linecap="round"/>'
          f'<path d="M10 16 L96 16" stroke="{shaft}" stroke-width="4" stroke-linecap="round"/>'
          f'<path d="M92 6 L116 16 L92 26 Z" fill="{head}" {ST}/>'
          f'<path d="M4 6 L22 16 L4 26 L12 16 Z" fill="{fletch}" {ST}/>\n'))


def orb(name, w, core, mid, rim):
    h = w // 2
    r = h // 2 - 4
    cx = w - h // 2 - 2
    write(f"Resources/Sprites/Combat/Actions/{name}.svg", svg(w, h,
          f'<path d="M{cx} {h // 2 - r} Q{w // 3} {h // 2 - r // 2} 4 {h // 2} Q{w // 3} {h // 2 + r // 2} {cx} {h // 2 + r} Z" '
          f'fill="{mid}" opacity="0.8"/>'
          f'<circle cx="{cx}" cy="{h // 2}" r="{r}" fill="{rim}" {ST}/>'
          f'<circle cx="{cx}" cy="{h // 2}" r="{r * 0.62:.0f}" fill="{mid}"/>'
          f'<circle cx="{cx + r // 5}" cy="{h // 2 - r // 5}" r="{r * 0.3:.0f}" fill="{core}"/>\n'))


# The action whose template each projectile kind is, and its sprite; the sharers (the triple
# critical, the confusing throw, the poison skills, the bow counter) fly these.
PROJECTILES = {
    "OmnivizeBow": "ArrowCritic", "OmnivizeMagic": "BlueOrbBig", "Fireball": "Fireball", "FireballSuper": "FireballSuper",
    "FireballMega": "FireballMega", "StaffSpecial": "BlueOrb", "AtkBow": "Arrow", "AtkBowCritic": "ArrowCritic",
    "AtkBowFire": "ArrowFire", "AtkBowPoison": "ArrowPoison", "AtkThrow": "ThrowKnife", "AtkThrowSpear": "Spear",
    "PoisonBolt": "PoisonBolt", "Confusion": "ConfusionOrb", "BlueBall": "BlueOrb", "BlueMeteorCritic": "Meteor",
}


def projectiles():
    arrow("Arrow", "#b98a52", "#d4dbe3", "#e8e0cf")
    arrow("ArrowCritic", "#cfe6ff", "#6fc3ff", "#ffffff", "#49a8ff")
    arrow("ArrowFire", "#b98a52", "#ff9a2e", "#e8e0cf", "#ff6a1a")
    arrow("ArrowPoison", "#b98a52", "#7ddc4a", "#e8e0cf", "#58b030")
    orb("Fireball", 96, "#fff4b0", "#ffb13b", "#e8501c")
    orb("FireballSuper", 120, "#fff4b0", "#ffb13b", "#e8501c")
    orb("FireballMega", 160, "#ffffff", "#ffd05a", "#d93a12")
    orb("BlueOrb", 96, "#ffffff", "#8fd8ff", "#2f7fe0")
    orb("BlueOrbBig", 140, "#ffffff", "#8fd8ff", "#2f7fe0")
    orb("PoisonBolt", 80, "#f4ffd0", "#a6e85a", "#3f9a2a")
    orb("ConfusionOrb", 80, "#ffe9ff", "#d79cff", "#8a3fd0")
    orb("Meteor", 160, "#ffffff", "#9fd0ff", "#3a4ea8")
    write("Resources/Sprites/Combat/Actions/ThrowKnife.svg", svg(80, 32,
          f'<path d="M24 16 L54 6 L78 16 L54 26 Z" fill="#d4dbe3" {ST}/><rect x="4" y="11" width="24" height="10" rx="4" '
          f'fill="#7a4a2a" {ST}/>\n'))
    write("Resources/Sprites/Combat/Actions/Spear.svg", svg(160, 32,
          f'<path d="M8 16 L126 16" stroke="{OUTLINE}" stroke-width="9" stroke-linecap="round"/>'
          f'<path d="M8 16 L126 16" stroke="#9a6a3a" stroke-width="5" stroke-linecap="round"/>'
          f'<path d="M122 6 L156 16 L122 26 L128 16 Z" fill="#d4dbe3" {ST}/>\n'))
    for kind, look in PROJECTILES.items():
        tpl = {"name": kind, "components": [
            {"type": "Rigidbody2D", "gravityScale": 2, "freezeRotation": False},
            {"type": "CircleCollider2D", "radius": 0.2, "isTrigger": True}, {"type": "Projectile"}],
            "children": [sprite("Sprite", "Sprites/Combat/Actions/" + look, "particles", 10, (0, 0, 0))]}
        del tpl["children"][0]["transform"]
        write(f"Resources/Combat/Actions/{kind}.json", json.dumps(tpl, indent=1) + "\n")


# ---------------------------------------------------------------- screen art
UI = "Resources/Sprites/Combat/UI/"
# One rim colour per skill button position (Q W E R on top, A S D F below).
SKILL_RIMS = ["#E8501C", "#F0A030", "#E8C838", "#6FBF3A", "#2FA6A0", "#2F7FE0", "#7A5AE0", "#C84AB0"]


def screen_art():
    for i, rim in enumerate(SKILL_RIMS, 1):
        write(f"{UI}ButtonSkill{i}.svg", svg(128, 128,
              f'  <rect x="4" y="4" width="120" height="120" rx="22" fill="{rim}" {STROKE}/>\n'
              f'  <rect x="14" y="14" width="100" height="100" rx="14" fill="#2A2233"/>\n'
              f'  <rect x="18" y="10" width="92" height="10" rx="5" fill="#FFFFFF" opacity="0.3"/>\n'))
        write(f"{UI}ButtonSkill{i}Locked.svg", svg(128, 128,
              f'  <rect x="4" y="4" width="120" height="120" rx="22" fill="{mix(rim, "#6E6A72", 0.75)}" {STROKE}/>\n'
              f'  <rect x="14" y="14" width="100" height="100" rx="14" fill="#3A3640"/>\n'
              f'  <path d="M48 62 V50 A16 16 0 0 1 80 50 V62" fill="none" stroke="#9A96A0" stroke-width="8"/>\n'
              f'  <rect x="40" y="60" width="48" height="38" rx="6" fill="#9A96A0" {STROKE}/>\n'))
    write(f"{UI}ButtonInstant.svg", svg(128, 128,
          f'  <circle cx="64" cy="64" r="58" fill="#E8E0CF" {STROKE}/>\n  <circle cx="64" cy="64" r="46" fill="#2A2233"/>\n'))
    write(f"{UI}CdMask.svg", svg(128, 128, '  <rect x="14" y="14" width="100" height="100" rx="14" fill="#000000" opacity="0.6"/>\n'))
    write(f"{UI}Outline.svg", svg(136, 136,
          '  <rect x="4" y="4" width="128" height="128" rx="26" fill="none" stroke="#FFFFFF" stroke-width="8"/>\n'))
    write(f"{UI}IconBlock.svg", svg(96, 96,
          f'  <path d="M48 8 L84 20 V48 C84 70 66 84 48 90 C30 84 12 70 12 48 V20 Z" fill="#FFFFFF" {STROKE}/>\n'
          f'  <path d="M48 22 V76" stroke="{OUTLINE}" stroke-width="5" opacity="0.4"/>\n'))
    write(f"{UI}IconDodge.svg", svg(96, 96,
          f'  <path d="M14 60 C30 30 56 22 80 26 L72 12 L90 30 L70 46 L76 34 C58 32 38 42 26 66 Z" fill="#FFFFFF" {STROKE}/>\n'
          f'  <path d="M14 80 H50 M24 70 H58" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round"/>\n'))
    write(f"{UI}IconBow.svg", svg(96, 96,
          f'  <path d="M22 10 C70 24 70 72 22 86" fill="none" stroke="#FFFFFF" stroke-width="9" stroke-linecap="round"/>\n'
          f'  <path d="M22 10 V86" stroke="#FFFFFF" stroke-width="3"/>\n'
          f'  <path d="M14 48 H84 M74 40 L86 48 L74 56" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round"/>\n'))
    for i, colour in enumerate(["#E8501C", "#6FBF3A", "#2F7FE0"], 1):
        write(f"{UI}Note{i}.svg", svg(128, 128,
              f'  <circle cx="64" cy="64" r="58" fill="{colour}" {STROKE}/>\n'
              f'  <ellipse cx="52" cy="86" rx="18" ry="13" fill="#FFFFFF" {STROKE}/>\n'
              f'  <path d="M68 84 V30 L92 40" fill="none" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round"/>\n'))
    heart = "M48 84 C20 64 6 48 6 30 C6 16 17 6 30 6 C38 6 44 10 48 17 C52 10 58 6 66 6 C79 6 90 16 90 30 C90 48 76 64 48 84 Z"
    write(f"{UI}HeartBg.svg", svg(96, 90, f'  <path d="{heart}" fill="#3A2A33" {STROKE}/>\n'))
    write(f"{UI}HeartFill.svg", svg(96, 90, f'  <path d="{heart}" fill="#F0506E" {STROKE}/>\n'
                                           '  <ellipse cx="30" cy="28" rx="10" ry="7" fill="#FFFFFF" opacity="0.5"/>\n'))
    write(f"{UI}PanelHero.svg", svg(1400, 260,
          f'  <path d="M10 256 V60 C10 30 30 14 60 14 H1340 C1370 14 1390 30 1390 60 V256" fill="#2A2233" opacity="0.92" {STROKE}/>\n'
          '  <path d="M40 30 H1360" stroke="#FFFFFF" stroke-width="6" opacity="0.15" stroke-linecap="round"/>\n'))
    write(f"{UI}PanelFighter.svg", svg(300, 100,
          f'  <rect x="4" y="4" width="292" height="92" rx="18" fill="#2A2233" opacity="0.9" {STROKE}/>\n'))
    write(f"{UI}Selection.svg", svg(316, 116,
          '  <rect x="4" y="4" width="308" height="108" rx="22" fill="none" stroke="#FFE07A" stroke-width="8"/>\n'))
    write(f"{UI}FluteBar.svg", svg(600, 40, f'  <rect x="3" y="3" width="594" height="34" rx="17" fill="#2A2233" {STROKE}/>\n'))
    write(f"{UI}WaveSlot.svg", svg(64, 64, f'  <circle cx="32" cy="32" r="26" fill="#2A2233" {STROKE}/>\n'))
    write(f"{UI}WaveSlotCurr.svg", svg(80, 80, '  <circle cx="40" cy="40" r="34" fill="none" stroke="#FFE07A" stroke-width="7"/>\n'))
    write(f"{UI}WaveSlotFull.svg", svg(64, 64,
          f'  <path d="M32 8 L39 24 L56 25 L43 36 L47 53 L32 44 L17 53 L21 36 L8 25 L25 24 Z" fill="#FFD23F" {STROKE}/>\n'))
    write(f"{UI}WaveLink.svg", svg(100, 16, f'  <rect x="0" y="3" width="100" height="10" fill="#E8E0CF" {STROKE}/>\n'))
    write(f"{UI}Crown.svg", svg(120, 96,
          f'  <path d="M10 84 L6 22 L34 46 L60 10 L86 46 L114 22 L110 84 Z" fill="#FFD23F" {STROKE}/>\n'
          f'  <rect x="10" y="72" width="100" height="14" fill="#E8A82F" {STROKE}/>\n'
          '  <circle cx="60" cy="52" r="8" fill="#E8501C"/>\n'))
    # Square, as particles draw square quads: the flat ring lies in its middle band.
    write(f"{UI}TargetRing.svg", svg(200, 200,
          '  <ellipse cx="100" cy="100" rx="92" ry="32" fill="none" stroke="#FF5A3A" stroke-width="8"/>\n'
          '  <ellipse cx="100" cy="100" rx="70" ry="22" fill="#FF5A3A" opacity="0.25"/>\n'))


def rect(anchor, pos, size, pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def templates():
    # The row of status icons of a fighter's panel (the icons are made by the manager).
    write("Resources/Combat/UI/StatusIconManager.json", json.dumps(
        {"name": "StatusIconManager", "components": [rect((0.5, 0.5), (0, 0), (260, 40)), {"type": "StatusIconManager"}]},
        indent=1) + "\n")


def ring(name, loop, rate, size, grow, colour):
    return {"name": name, "components": [{
        "type": "ParticleSystem", "sprite": "Sprites/Combat/UI/TargetRing", "sortingLayerName": "Default", "sortingOrder": 2,
        "main": {"duration": 1, "loop": loop, "startLifetime": [0.9, 0.9], "startSpeed": 0, "startSize": size,
                 "startColor": colour, "gravityModifier": 0.0, "simulationSpace": "Local", "maxParticles": 4},
        "emission": {"rateOverTime": rate, "bursts": [] if loop else [{"time": 0, "count": 1}]},
        "shape": {"shape": "Point"},
        "sizeOverLifetime": {"enabled": True, "size": grow},
        "colorOverLifetime": {"enabled": True, "color": [[0, "#FFFFFFFF"], [0.6, "#FFFFFFCC"], [1, "#FFFFFF00"]]}}]}


def base_ring():
    # The steady ring under the pulse (its child, so the marker's play and stop reach it): short
    # overlapping copies, so that it fades out once stopped.
    return {"name": "Base", "components": [{
        "type": "ParticleSystem", "sprite": "Sprites/Combat/UI/TargetRing", "sortingLayerName": "Default", "sortingOrder": 1,
        "main": {"duration": 1, "loop": True, "startLifetime": [0.5, 0.5], "startSpeed": 0, "startSize": 2.4,
                 "startColor": "#FFFFFF", "gravityModifier": 0.0, "simulationSpace": "Local", "maxParticles": 4},
        "emission": {"rateOverTime": 6, "bursts": [{"time": 0, "count": 1}]},
        "shape": {"shape": "Point"},
        "colorOverLifetime": {"enabled": True, "color": [[0, "#FFFFFF00"], [0.3, "#FFFFFFFF"], [0.7, "#FFFFFFFF"],
                                                          [1, "#FFFFFF00"]]}}]}


def target_select():
    # The marker under the current target: a ring that keeps pulsing, and one that closes in when
    # the target is chosen.
    write("Resources/UI/TargetSelect.json", json.dumps(
        {"name": "TargetSelect",
         "components": [{"type": "TargetSelect", "pulse": {"ref": "Pulse", "type": "ParticleSystem"},
                         "select": {"ref": "Select", "type": "ParticleSystem"}}],
         "children": [dict(ring("Pulse", True, 1.4, 2.0, [[0, 0.8], [1, 1.25]], "#FF7A5A"), children=[base_ring()]),
                      ring("Select", False, 0, 3.2, [[0, 1.4], [0.5, 0.75], [1, 0.7]], "#FFE07A")]},
        indent=1) + "\n")


# ---------------------------------------------------------------- the scene
SCREEN = "CombatUI/UI"
FIGHT = SCREEN + "/Fight"
HERO = FIGHT + "/HeroUI"


def ref(path, type_=None):
    r = {"ref": path}
    if type_:
        r["type"] = type_
    return r


def node(name, components=None, children=None, active=True):
    o = {"name": name, "components": components or []}
    if children:
        o["children"] = children
    if not active:
        o["active"] = False
    return o


def stretch(inset=(0, 0)):
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": list(inset)}


def image(sprite, raycast=False, **extra):
    c = {"type": "Image", "sprite": sprite, "raycastTarget": raycast}
    c.update(extra)
    return c


def text(t, size, colour="#FFFFFF", align="MiddleCenter", style="Bold"):
    return {"type": "Text", "text": t, "fontSize": size, "fontStyle": style, "alignment": align, "color": colour,
            "raycastTarget": False}


def outline(d=2.5, colour=OUTLINE):
    return {"type": "Outline", "effectDistance": [d, -d], "effectColor": colour}


def label(name, term, pos, size, font, colour="#FFFFFF", align="MiddleCenter", active=True):
    comps = [rect((0.5, 0.5), pos, size), text("", font, colour, align), outline()]
    if term:
        comps.append({"type": "Localize", "term": term})
    return node(name, comps, active=active)


def bar(name, pos, size, fill="UI/Sprites/BarFill", frame="UI/Sprites/BarFrame", show_text=False):
    inset = max(4, size[1] // 6)
    children = [node("Bar", [{"type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5],
                               "anchoredPosition": [inset, 0], "sizeDelta": [size[0] - 2 * inset, size[1] - 2 * inset]},
                              image(fill, material="UI/Materials/Flash")])]
    if show_text:
        children.append(node("Text", [stretch(), text("", max(16, size[1] - 8)), outline(2)]))
    return node(name, [rect((0.5, 0.5), pos, size), image(frame),
                       {"type": "Bar", "barFillMode": "Width", "smoothEase": "OutCubic", "smoothDuration": 0.25,
                        "textDisplayMode": "CurrAndMax" if show_text else "None", "nbDecimal": 0,
                        "roundMode": "Closest"}], children)


EFFECTS = {"flashDown": "Strong", "flashEnter": "Discreet", "tweenDown": "QuickPopS", "tweenUp": "NormalBackOut",
           "tweenEnter": "NormalPopXs", "tweenExit": "NormalPopOut"}


def nav_button(name, term, pos, size, scene, anchor=(0.5, 0.5), sprite="UI/Sprites/ButtonBase"):
    return node(name, [rect(anchor, pos, size), image(sprite, True, material="UI/Materials/Flash"),
                       {"type": "ButtonNavigate", "buttonType": "Base", "effects": EFFECTS, "targetScene": scene}],
                [node("Label", [stretch((-32, -16)), dict(text("", 36, OUTLINE), bestFit=True),
                                {"type": "Localize", "term": term}])])


def key_text(pos=(34, -34)):
    return node("Key", [rect((0.5, 0.5), pos, (56, 30)), dict(text("", 22, "#FFFFFF", "MiddleRight")), outline(2)])


def fighter_panel(name):
    path = f"{FIGHT}/FightersUI/{name}"
    # The fight puts a panel's pivot at its place; the pivot sits toward the middle of the screen,
    # so a panel reaches away from its fighter and leaves the figures of a side of three uncovered.
    pivot = (0.7, 0.5) if name.startswith("Ally") else (0.3, 0.5)
    return node(name, [rect((0.5, 0.5), (0, 0), (300, 100), pivot), image("Sprites/Combat/UI/PanelFighter", True),
                       {"type": "ZBButton", "effects": EFFECTS},
                       {"type": "FighterUI", "Level": ref(path + "/Level", "Text"), "NameLoc": ref(path + "/Name", "Localize"),
                        "Name": ref(path + "/Name", "Text"), "HealthBar": ref(path + "/HealthBar", "Bar"),
                        "Selection": ref(path + "/Selection"), "StatusIcons": ref(path + "/StatusIcons", "StatusIconManager"),
                        "Button": ref(path, "ZBButton")}],
                [node("Selection", [rect((0.5, 0.5), (0, 0), (316, 116)), image("Sprites/Combat/UI/Selection")], active=False),
                 node("Name", [rect((0.5, 0.5), (-28, 31), (220, 34)), dict(text("", 26, "#FFFFFF", "MiddleLeft"), bestFit=True),
                               outline(2), {"type": "Localize", "term": ""}]),
                 node("Level", [rect((0.5, 0.5), (112, 31), (64, 34)), text("", 26, "#FFE07A", "MiddleRight"), outline(2)]),
                 bar("HealthBar", (0, -4), (270, 30), show_text=True),
                 # A row from the left in the panel's lower strip, its turn counts inside the panel: a
                 # side of three places panels 100 apart, so a panel is no taller than that.
                 node("StatusIcons", [rect((0.5, 0.5), (-118, -33), (30, 30)), {"type": "StatusIconManager"}])])


def wave_view():
    base = f"{FIGHT}/WaveView/SlotPrefab"
    slot = node("SlotPrefab", [rect((0.5, 0.5), (0, 0), (64, 64)),
                               {"type": "WaveSlot", "Frame": ref(base + "/Frame", "ZBUIElement"),
                                "Curr": ref(base + "/Curr", "ZBUIElement"), "Full": ref(base + "/Full")}],
                [node("Frame", [rect((0.5, 0.5), (0, 0), (60, 60)), image("Sprites/Combat/UI/WaveSlot"), {"type": "ZBUIElement"}]),
                 node("Curr", [rect((0.5, 0.5), (0, 0), (76, 76)), image("Sprites/Combat/UI/WaveSlotCurr"), {"type": "ZBUIElement"}]),
                 node("Full", [rect((0.5, 0.5), (0, 0), (50, 50)), image("Sprites/Combat/UI/WaveSlotFull")], active=False)],
                active=False)
    # Below the top bar's line, so that the crown over the last slot stays inside the screen.
    return node("WaveView", [rect((0.5, 1), (0, -120), (600, 90)), {"type": "CanvasGroup"},
                             {"type": "WaveView", "interval": 96, "slotPrefab": ref(base, "WaveSlot")}],
                [node("Link", [rect((0.5, 0.5), (0, 0), (100, 16)), image("Sprites/Combat/UI/WaveLink"), {"type": "ZBUIElement"}]),
                 slot,
                 node("Crown", [rect((0.5, 0.5), (0, 54), (84, 68)), image("Sprites/Combat/UI/Crown"), {"type": "ZBUIElement"}])])


def skill_button(i):
    row, col = divmod(i - 1, 4)
    return node(f"Skill{i}", [rect((0.5, 0.5), (-640 + col * 118, 52 - row * 112), (104, 104)),
                              image(f"Sprites/Combat/UI/ButtonSkill{i}", True, material="UI/Materials/Flash"),
                              {"type": "ButtonAction", "effects": EFFECTS}, {"type": "SkillDisplayer"}],
                [node("Icon", [rect((0.5, 0.5), (0, 0), (78, 78)), image("", preserveAspect=True, enabled=False)]),
                 node("Locked", [rect((0.5, 0.5), (0, 0), (104, 104)), image(f"Sprites/Combat/UI/ButtonSkill{i}Locked")], active=False),
                 node("CdMask", [rect((0.5, 0.5), (0, 0), (104, 104)), image("Sprites/Combat/UI/CdMask")], active=False),
                 node("CdText", [rect((0.5, 0.5), (0, 0), (90, 60)), text("", 48), outline(3)]),
                 node("NeverUsed", [rect((0.5, 0.5), (0, 0), (110, 110)), image("Sprites/Combat/UI/Outline")], active=False),
                 key_text((30, -32))])


def instant_button(name, icon, x):
    path = f"{HERO}/SkillPanel/{name}"
    return node(name, [rect((0.5, 0.5), (x, -4), (76, 76)), image("Sprites/Combat/UI/ButtonInstant", True),
                       {"type": "ButtonActionInstant", "effects": EFFECTS,
                        "outlineUse": ref(path + "/OutlineUse", "Image")},
                       {"type": "UIActionInstant", "_combatMgr": ref("MainCombat", "MainCombat")}],
                [node("Icon", [rect((0.5, 0.5), (0, 2), (50, 50)), image(f"Sprites/Combat/UI/{icon}")]),
                 node("OutlineUse", [rect((0.5, 0.5), (0, 0), (92, 92)), image("Sprites/Combat/UI/Outline", color="#FFFFFF00")]),
                 bar("Stack", (0, -50), (70, 14)),
                 node("StackValue", [rect((0.5, 0.5), (28, 26), (36, 30)), text("", 24), outline(2)]),
                 # The key's name ("L.Click", "Space") spans the button, centred above the count.
                 node("Key", [rect((0.5, 0.5), (0, 60), (78, 26)),
                              dict(text("", 20, "#FFFFFF", "MiddleCenter"), bestFit=True, bestFitMinSize=12), outline(2)])])


def item_button(name, x):
    return node(name, [rect((0.5, 0.5), (x, -4), (104, 104)), image("Sprites/UI/IconFrame", True, material="UI/Materials/Flash"),
                       {"type": "ItemView", "hideIfNone": False}, {"type": "ButtonItem", "effects": EFFECTS}],
                [node("Icon", [rect((0.5, 0.5), (0, 4), (80, 80)),
                               image(f"Animation/Character/Vize/Skin/Items/{name}", preserveAspect=True)]),
                 node("Nb", [rect((0.5, 0.5), (26, -32), (60, 30)), text("", 24, "#FDFAF3", "MiddleRight"), outline(2)]),
                 node("QueuedMask", [rect((0.5, 0.5), (0, 0), (104, 104)), image("Sprites/Combat/UI/CdMask")], active=False),
                 key_text((-34, 34))])


def note_button(i):
    return node(f"Note{i}", [rect((0.5, 0.5), (-170 + (i - 1) * 170, 24), (120, 120)),
                             image(f"Sprites/Combat/UI/Note{i}", True, material="UI/Materials/Flash"),
                             {"type": "ButtonNote", "effects": EFFECTS}],
                [key_text((40, -44))])


def hero_panel():
    skill = node("SkillPanel", [stretch(), {"type": "ZBUIElement"}],
                 [skill_button(i) for i in range(1, 9)]
                 + [instant_button("AtkBow", "IconBow", -80), instant_button("Block", "IconBlock", 0),
                    instant_button("Dodge", "IconDodge", 80)]
                 + [item_button(n, 300 + k * 118) for k, n in enumerate(["Potion1", "Potion2", "Potion3", "Flute"])])
    flute = node("FlutePanel", [stretch(), {"type": "ZBUIElement"}],
                 [label("Label", "Combat/UI/Flute", (0, 96), (700, 40), 30)]
                 + [note_button(i) for i in (1, 2, 3)] + [bar("FluteBar", (0, -80), (600, 34))])
    return node("HeroUI", [{"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
                            "anchoredPosition": [0, 0], "sizeDelta": [1500, 250]}, {"type": "CanvasGroup"}, {"type": "HeroUI"}],
                [node("Panel", [stretch(), image("Sprites/Combat/UI/PanelHero")]), skill, flute])


def hearts():
    return node("CatchProgress", [rect((0.5, 0.5), (0, 0), (260, 80)), {"type": "ZBUIElement"}],
                [node(f"Heart{k}", [rect((0.5, 0.5), (-85 + 85 * k, 0), (72, 68)), {"type": "HeartSlot"}],
                      [node("Bg", [stretch(), image("Sprites/Combat/UI/HeartBg")], active=False),
                       node("Fill", [stretch(), image("Sprites/Combat/UI/HeartFill")], active=False)])
                 for k in range(3)])


# The allies' portraits stand in the left column under the hero's, between his experience and the
# allies' panels: no button, figure or wave slot is there. A portrait keeps its own places (297 and
# 438 from the corner it rises from, 105 up), so the column's corner sits left of the screen, its
# pair centred under the hero's portrait; they rise from a line PORTRAITS_GROUND below the top,
# and the column's mask hides them below it (8 above, so that nothing of a risen-out one shows).
PORTRAITS_GROUND = 480
PORTRAITS_CENTRE_X = 240


def ally_portraits():
    x = PORTRAITS_CENTRE_X - (297 + 438) // 2
    rise = node("Rise", [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 8],
                          "anchoredPosition": [0, -4]}],
                [{"name": "PetAvatar", "template": "UI/PetAvatar"}, {"name": "MercAvatar", "template": "UI/MercAvatar"}])
    return node("AllyPortraits", [rect((0, 1), (x, 8 - PORTRAITS_GROUND), (600, 300), pivot=(0, 0)),
                                  {"type": "RectMask"}, {"type": "AllyPortraits"}], [rise])


# The result's buttons within their group (which the screen slides to y -100): low on the screen,
# where the hero's panel was, under the fighters' feet and the chest.
RESULT_BUTTONS_Y = -260


def result():
    return node("Result", [stretch(), {"type": "ZBUIElement"}], [
        # High enough for the opened chest's lid under it.
        label("VictoryText", "Combat/UI/Victory", (0, 300), (1100, 150), 120, "#FFE07A", active=False),
        label("DefeatText", "Combat/UI/Defeat", (0, 300), (1100, 150), 110, "#E8E0CF", active=False),
        node("VictoryScreen", [stretch(), {"type": "ZBUIElement"}], [
            node("ButtonsVictory", [rect((0.5, 0.5), (0, -100), (1000, 120)), {"type": "ZBUIElement"}], [
                nav_button("ButtonContinue", "Combat/UI/Continue", (-250, RESULT_BUTTONS_Y), (440, 110), "Map"),
                nav_button("ButtonGoTraining", "Combat/UI/Training", (250, RESULT_BUTTONS_Y), (440, 110), "Training")])]),
        node("DefeatScreen", [stretch(), {"type": "ZBUIElement"}], [
            node("ButtonsDefeat", [rect((0.5, 0.5), (0, -100), (1000, 120)), {"type": "ZBUIElement"}], [
                nav_button("ButtonRetry", "Combat/UI/Retry", (-250, RESULT_BUTTONS_Y), (440, 110), "Combat"),
                nav_button("ButtonGoMap", "Combat/Result/ToMap", (250, RESULT_BUTTONS_Y), (440, 110), "Map")])])])


def scene():
    screen = node("UI", [{"type": "RectTransform"}, {"type": "Canvas", "sortingLayerName": "UI"}], [
        node("Intro", [stretch(), {"type": "ZBUIElement"}], [
            label("BattleJingle", "Combat/UI/Fight", (0, 250), (900, 130), 96, "#FFE07A"),
            label("BattleTitle", "", (0, 140), (1400, 90), 60)]),
        node("Fight", [stretch(), {"type": "ZBUIElement"}], [
            wave_view(),
            node("FightersUI", [stretch(), {"type": "CanvasGroup"}, {"type": "ZBUIElement"}],
                 [fighter_panel(f"AllyUI{i}") for i in range(3)] + [fighter_panel(f"EnemyUI{i}") for i in range(3)]),
            hearts(),
            node("TextPopAlert", [rect((0.5, 0.5), (0, 150), (900, 80)), text("", 44, "#FFE07A"), outline(3),
                                  {"type": "TextPopAlert"}]),
            hero_panel()]),
        result(),
        # Under the purse of the top right corner.
        nav_button("ButtonBack", "Combat/UI/Back", (-140, -170), (220, 76), "Map", anchor=(1, 1)),
        node("Avatars", [stretch()], [{"name": "HeroAvatar", "template": "UI/HeroAvatar"}, ally_portraits()]),
        node("Common", [stretch()])])
    ui = node("CombatUI", [{"type": "CombatUI",
                            "victoryScreen": ref(SCREEN + "/Result/VictoryScreen", "ZBUIElement"),
                            "defeatScreen": ref(SCREEN + "/Result/DefeatScreen", "ZBUIElement"),
                            "buttonsVictory": ref(SCREEN + "/Result/VictoryScreen/ButtonsVictory", "ZBUIElement"),
                            "buttonsDefeat": ref(SCREEN + "/Result/DefeatScreen/ButtonsDefeat", "ZBUIElement"),
                            "avatars": ref(SCREEN + "/Avatars"), "common": ref(SCREEN + "/Common"),
                            "heroAvatar": ref(SCREEN + "/Avatars/HeroAvatar", "HeroAvatar"),
                            "goMapLoc": ref(SCREEN + "/Result/DefeatScreen/ButtonsDefeat/ButtonGoMap/Label", "Localize")}],
              [screen, node("TextsContainer")])
    loot = {"name": "Loot", "components": [{
        "type": "CombatLoot", "ui": ref("CombatUI", "CombatUI"), "lootChestSpawner": ref("Loot/ChestSpawner", "ObjectSpawner"),
        "lootEnemySpawners": [ref(f"Loot/EnemySpawner{i}", "ObjectSpawner") for i in range(4)],
        "chest": ref("Loot/Chest", "Chest")}],
        "children": [{"name": "ChestSpawner", "template": "Resources/LootSpawner"}]
        + [{"name": f"EnemySpawner{i}", "template": "Resources/LootSpawner"} for i in range(4)]
        + [{"name": "Chest", "template": "Combat/Chest"}]}
    objects = [
        {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
         "components": [{"type": "Camera", "orthographicSize": 5.4, "backgroundColor": "#1F2A38"}]},
        {"name": "SceneContext", "components": [{"type": "SceneContext"}, {"type": "CombatInstaller"}]},
        {"name": "MainCombat", "components": [{"type": "MainCombat",
                                               "backgrounds": [f"Combat/Backgrounds/{e}" for e in ENVS],
                                               "ui": ref("CombatUI", "CombatUI"), "loot": ref("Loot", "CombatLoot")}]},
        loot, ui]
    write("Scenes/Combat.json", json.dumps({"objects": objects}, indent=1) + "\n")


# The scene and the target marker are written once every type they name is in the game.
WRITE_SCENE = True


def main():
    if WRITE_SCENE:
        scene()
        target_select()
    templates()
    for env, look in ENVS.items():
        background(env, look)
    projectiles()
    screen_art()
    return finish("tools/combat/generate_combat_content.py")


if __name__ == "__main__":
    sys.exit(main())
