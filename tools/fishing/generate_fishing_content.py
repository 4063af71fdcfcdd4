#!/usr/bin/env python3
"""Writes the fishing scene's content: the lake backgrounds of the six fishing spots (flat SVG
layers and one parallax template each), the lake dressing, the hook's sprites and template, the
card frame and the scene itself. Run from the repository root; --check fails when a written file
would change."""

import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contentkit import OUTLINE, finish, lost_child, mix, svg, write  # noqa: E402

# The lake look of each environment a fishing spot uses: sky top/bottom, far hills, far outline
# shape, water top/bottom, bank top/earth.
LAKES = {
    "Plain":       dict(sky=("#3F8FD6", "#BFE3F2"), far="#7DAA6A", shape="hills", water=("#3F8FB8", "#1F4F78"), bank=("#78B04F", "#7A5233")),
    "Swamp":       dict(sky=("#6F8A6A", "#C9D3A0"), far="#4F6B45", shape="hills", water=("#4F6E4A", "#26392A"), bank=("#5E7D3A", "#4F3B24")),
    "MountainLow": dict(sky=("#4C86C2", "#CFE3EE"), far="#6F8FA3", shape="peaks", water=("#3C7FA6", "#1D4666"), bank=("#6E9A4C", "#6B5A48")),
    "Beach":       dict(sky=("#2FA6E0", "#FFE9B0"), far="#8CC7B0", shape="dunes", water=("#2FB3BF", "#15687D"), bank=("#F0D58C", "#C9A060")),
    "Forest":      dict(sky=("#4E8FBF", "#CDE7C9"), far="#3F6E45", shape="trees", water=("#2F7A86", "#173F4F"), bank=("#4F8A3D", "#5A3E25")),
    "MountainTop": dict(sky=("#6F93C7", "#E9EEF6"), far="#C9D6E3", shape="peaks", water=("#5D95B8", "#2C5574"), bank=("#E8EEF3", "#8A8F99")),
}

def far_path(shape):
    if shape == "peaks":
        return ("M0 420 L180 250 L300 330 L470 120 L620 300 L760 210 L930 340 L1100 90 L1280 300 L1420 220 "
                "L1600 350 L1760 150 L1930 320 L2080 230 L2400 380 V520 H0 Z")
    if shape == "dunes":
        return "M0 430 C300 360 500 400 800 370 C1100 340 1300 410 1600 380 C1900 350 2100 400 2400 370 V520 H0 Z"
    if shape == "trees":
        pts = []
        x = 0
        i = 0
        while x <= 2400:
            top = 170 + (i * 37) % 90
            pts.append(f"L{x} 420 L{x + 60} {top} L{x + 120} 420")
            x += 110
            i += 1
        return "M0 440 " + " ".join(pts) + " L2400 440 V520 H0 Z"
    return ("M0 380 C250 260 450 330 650 280 C900 210 1100 330 1350 270 C1600 210 1850 320 2400 260 V520 H0 Z")


def lake_svgs(env, look):
    top, bottom = look["sky"]
    # Bands rather than a gradient: every renderer draws them the same.
    bands = "".join(f'  <rect y="{i * 100}" width="2400" height="101" fill="{mix(top, bottom, i / 12)}"/>\n' for i in range(13))
    write(f"Resources/Sprites/Fishing/Lake/{env}Sky.svg", svg(2400, 1300,
          bands +
          f'  <ellipse cx="520" cy="300" rx="170" ry="48" fill="#FFFFFF" opacity="0.75"/>\n'
          f'  <ellipse cx="1650" cy="220" rx="230" ry="56" fill="#FFFFFF" opacity="0.7"/>\n'))
    write(f"Resources/Sprites/Fishing/Lake/{env}Far.svg", svg(2400, 520,
          f'  <path d="{far_path(look["shape"])}" fill="{look["far"]}" stroke="{OUTLINE}" stroke-width="6"/>\n'))
    wt, wb = look["water"]
    waves = "".join(f'  <path d="M{x} {y} q30 -10 60 0" fill="none" stroke="#FFFFFF" stroke-width="4" opacity="0.35"/>\n'
                    for x, y in [(300, 90), (700, 160), (1150, 70), (1500, 210), (1900, 120), (2150, 260), (950, 300)])
    water = "".join(f'  <rect y="{6 + i * 57}" width="2400" height="58" fill="{mix(wt, wb, i / 7)}"/>\n' for i in range(8))
    write(f"Resources/Sprites/Fishing/Lake/{env}Water.svg", svg(2400, 460,
          water + f'  <path d="M-10 3 H2410" stroke="{OUTLINE}" stroke-width="6"/>\n'
          f'  <rect x="0" y="6" width="2400" height="10" fill="#FFFFFF" opacity="0.25"/>\n{waves}'))
    grass, earth = look["bank"]
    write(f"Resources/Sprites/Fishing/Lake/{env}Bank.svg", svg(900, 460,
          f'  <path d="M-10 470 V40 C200 20 450 30 640 44 C720 50 760 90 800 170 L860 470 Z" fill="{earth}" '
          f'stroke="{OUTLINE}" stroke-width="6"/>\n'
          f'  <path d="M-10 70 V40 C200 20 450 30 640 44 C700 48 740 70 770 110 C700 90 600 80 500 84 C300 90 150 70 -10 70 Z" '
          f'fill="{grass}" stroke="{OUTLINE}" stroke-width="5"/>\n'
          f'  <circle cx="240" cy="220" r="18" fill="{OUTLINE}" opacity="0.18"/>\n'
          f'  <circle cx="520" cy="320" r="24" fill="{OUTLINE}" opacity="0.15"/>\n'))


def sprite(name, path, layer, order, pos, scale=None, color=None, active=True):
    o = {"name": name, "transform": {"position": list(pos)}, "components": [
        {"type": "SpriteRenderer", "sprite": path, "sortingLayerName": layer, "sortingOrder": order}]}
    if scale:
        o["transform"]["scale"] = list(scale)
    if color:
        o["components"][0]["color"] = color
    if not active:
        o["active"] = False
    return o


def rect(anchor, pos, size, pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def text(t, size, color="#FFFFFF", align="MiddleCenter", style="Bold"):
    return {"type": "Text", "text": t, "fontSize": size, "fontStyle": style, "alignment": align, "color": color,
            "raycastTarget": False}


def outline(d=2.5):
    return {"type": "Outline", "effectDistance": [d, -d], "effectColor": OUTLINE}


def tuto_panel():
    return {"name": "TutoPanel", "active": False, "transform": {"position": [-6.0, 3.75, 0], "scale": [0.01, 0.01, 0.01]},
            "components": [rect((0.5, 0.5), (-5.75, 3.55), (700, 230)),
                           {"type": "Canvas", "renderMode": "WorldSpace", "sortingLayerName": "Background",
                            "sortingOrder": 20},
                           {"type": "FishingTutoPanel"}],
            "children": [
                {"name": "Panel", "components": [
                    {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                    {"type": "Image", "sprite": "Sprites/Fishing/TutoPanel", "raycastTarget": False}]},
                {"name": "Text", "components": [
                    {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-44, -34]},
                    text("", 26, "#FFF6DF", "MiddleLeft"), outline(2),
                    {"type": "Localize", "term": "Interface/Fishing/Tuto"}]}]}


def sky_clouds():
    """Two clouds drifting slowly over the lake, high above the far hills, wrapping around the view."""
    clouds = []
    for k, (y, scale, speed) in enumerate([(2.9, 0.5, (-0.3, -0.2)), (1.8, 0.36, (-0.2, -0.12))]):
        cloud = sprite(f"Cloud{k}", "Sprites/Map/ChapterCloud", "Background", 1, (0, y, 0), (scale, scale, 1), [1, 1, 1, 0.85])
        cloud["components"].append({"type": "SpriteLooper", "speed": list(speed)})
        clouds.append(cloud)
    return clouds


def lake_template(env):
    base = f"Sprites/Fishing/Lake/{env}"
    tpl = {
        "name": f"{env}Fishing",
        "components": [{"type": "ParalaxManager", "margin": 0.35, "trackingSpeed": 1.2, "layers": [
            {"moveRatio": 0.15, "obj": {"ref": "Sky", "type": "ZBBehaviour"}},
            {"moveRatio": 0.4, "obj": {"ref": "Far", "type": "ZBBehaviour"}},
            {"moveRatio": 1.0, "obj": {"ref": "Ground", "type": "ZBBehaviour"}}]}],
        "children": [
            dict(sprite("Sky", base + "Sky", "Background", 0, (0, 0.6, 0)), components=[
                {"type": "SpriteRenderer", "sprite": base + "Sky", "sortingLayerName": "Background", "sortingOrder": 0},
                {"type": "ZBBehaviour"}], children=sky_clouds()),
            dict(sprite("Far", base + "Far", "Background", 1, (0, -0.2, 0)), components=[
                {"type": "SpriteRenderer", "sprite": base + "Far", "sortingLayerName": "Background", "sortingOrder": 1},
                {"type": "ZBBehaviour"}]),
            {"name": "Ground", "components": [{"type": "ZBBehaviour"}], "children": [
                sprite("Water", base + "Water", "Background", 2, (0, -4.6, 0)),
                sprite("Bank", base + "Bank", "Default", 5, (-6.95, -4.05, 0))]},
            tuto_panel()]}
    write(f"Resources/Fishing/Lakes/{env}Fishing.json", json.dumps(tpl, indent=1) + "\n")


def small_sprites():
    for level, (body, band) in enumerate([("#E8E2D0", "#D8402F"), ("#F2F2F2", "#2F7FD8"), ("#FFE07A", "#8A3FC9")], 1):
        write(f"Resources/Sprites/Fishing/Float{level}.svg", svg(60, 120, scale=1.6, body=(
              f'  <line x1="30" y1="4" x2="30" y2="30" stroke="{OUTLINE}" stroke-width="5"/>\n'
              f'  <ellipse cx="30" cy="70" rx="20" ry="40" fill="{body}" stroke="{OUTLINE}" stroke-width="5"/>\n'
              f'  <path d="M11 56 A20 40 0 0 1 49 56 Z" fill="{band}"/>\n'
              f'  <ellipse cx="30" cy="70" rx="20" ry="40" fill="none" stroke="{OUTLINE}" stroke-width="5"/>\n'
              f'  <ellipse cx="23" cy="80" rx="5" ry="12" fill="#FFFFFF" opacity="0.45"/>\n')))
    write("Resources/Sprites/Fishing/HookTip.svg", svg(50, 70,
          f'  <path d="M25 4 V46 C25 62 8 62 8 48 L14 44" fill="none" stroke="{OUTLINE}" stroke-width="9" stroke-linecap="round"/>\n'
          f'  <path d="M25 4 V46 C25 62 8 62 8 48 L14 44" fill="none" stroke="#C9CED6" stroke-width="4" stroke-linecap="round"/>\n'))
    write("Resources/Sprites/Fishing/LakeRock.svg", svg(520, 300,
          f'  <path d="M10 290 L40 160 L120 80 L230 60 L320 100 L400 90 L480 170 L510 290 Z" fill="#8B8F99" stroke="{OUTLINE}" stroke-width="6"/>\n'
          f'  <path d="M120 80 L160 150 L230 60 M320 100 L300 190 L400 90" fill="none" stroke="{OUTLINE}" stroke-width="4"/>\n'
          f'  <path d="M40 160 L120 80 L160 150 Z" fill="#A9ADB6"/>\n'
          f'  <path d="M10 290 L510 290" stroke="#6E9A4C" stroke-width="14"/>\n'))
    trees = "".join(
        f'  <path d="M{x} {h} L{x - 70} {h + 150} H{x - 30} L{x - 90} {h + 270} H{x + 90} L{x + 30} {h + 150} H{x + 70} Z" '
        f'fill="{c}" stroke="{OUTLINE}" stroke-width="6"/>\n  <rect x="{x - 14}" y="{h + 270}" width="28" height="{420 - h - 270}" fill="#6B4A2B" stroke="{OUTLINE}" stroke-width="5"/>\n'
        for x, h, c in [(110, 40, "#3F7A3A"), (260, 0, "#2F6A35"), (400, 60, "#4A8A42")])
    write("Resources/Sprites/Fishing/LakeForest.svg", svg(520, 420, trees))
    reeds = "".join(
        f'  <path d="M{x} 300 C{x + d} 200 {x + d} 120 {x + d * 2} {h}" fill="none" stroke="#4F6B2E" stroke-width="9" stroke-linecap="round"/>\n'
        f'  <ellipse cx="{x + d * 2}" cy="{h + 24}" rx="9" ry="26" fill="#6B4A2B" stroke="{OUTLINE}" stroke-width="4"/>\n'
        for x, d, h in [(40, 6, 40), (90, -5, 70), (140, 8, 20), (200, -4, 90), (250, 5, 50), (310, -6, 80)])
    write("Resources/Sprites/Fishing/LakeSwamp.svg", svg(380, 310,
          reeds + f'  <ellipse cx="190" cy="300" rx="185" ry="14" fill="#3F5A2A" stroke="{OUTLINE}" stroke-width="5"/>\n'))
    write("Resources/Sprites/Fishing/CardFrame.svg", svg(400, 140,
          f'  <rect x="4" y="4" width="392" height="132" rx="22" fill="#2A1C10" fill-opacity="0.78" stroke="{OUTLINE}" stroke-width="6"/>\n'
          f'  <rect x="12" y="12" width="376" height="116" rx="16" fill="none" stroke="#C9A060" stroke-width="3"/>\n'))
    write("Resources/Sprites/Fishing/CardSlot.svg", svg(78, 104,
          f'  <rect x="3" y="3" width="72" height="98" rx="12" fill="#F4E6C4" stroke="{OUTLINE}" stroke-width="5"/>\n'
          f'  <rect x="9" y="9" width="60" height="56" rx="8" fill="#CFE6EE"/>\n'))
    write("Resources/Sprites/Fishing/TutoPanel.svg", svg(700, 230,
          f'  <rect x="4" y="4" width="692" height="222" rx="26" fill="#2A1C10" fill-opacity="0.72" stroke="{OUTLINE}" stroke-width="7"/>\n'
          f'  <rect x="14" y="14" width="672" height="202" rx="18" fill="none" stroke="#F4D35E" stroke-width="3" stroke-opacity="0.8"/>\n'))


def trail(name):
    return {"name": name, "components": [{"type": "ParticleSystem", "sprite": "Particles/Sprites/Dot",
            "sortingLayerName": "particles1", "sortingOrder": 0,
            "main": {"duration": 1.0, "loop": True, "startLifetime": [0.6, 1.0], "startSpeed": [0.05, 0.2],
                     "startSize": [0.08, 0.16], "startColor": "#DFF4FF", "gravityModifier": 0.0,
                     "simulationSpace": "World", "maxParticles": 24, "playOnAwake": False},
            "emission": {"rateOverTime": 7, "bursts": []},
            "shape": {"shape": "Circle", "radius": 0.15},
            "colorOverLifetime": {"enabled": True, "color": [[0, "#FFFFFFCC"], [1, "#FFFFFF00"]]}}]}


def hook_template():
    tpl = {"name": "FishingHook", "components": [{"type": "FishingHook",
           "castDuration": {"min": 0.55, "max": 1.05}, "castHeight": {"min": 0.2, "max": 2.6},
           "hookFloat": {"ref": "Float", "type": "SpriteRenderer"},
           "floatSprites": ["Sprites/Fishing/Float1", "Sprites/Fishing/Float2", "Sprites/Fishing/Float3"],
           "hookTip": {"ref": "Tip", "type": "SpriteRenderer"},
           "lineContact": {"ref": "LineContact"},
           "trailParticle": {"ref": "Trail1", "type": "ParticleSystem"},
           "trailParticle2": {"ref": "Trail2", "type": "ParticleSystem"}}],
           "children": [sprite("Float", "Sprites/Fishing/Float1", "agent top", 10, (0, 0.15, 0)),
                        sprite("Tip", "Sprites/Fishing/HookTip", "agent top", 9, (0, -0.65, 0)),
                        {"name": "LineContact", "transform": {"position": [0, 0.72, 0]}},
                        dict(trail("Trail1"), transform={"position": [-0.2, -0.2, 0]}),
                        dict(trail("Trail2"), transform={"position": [0.2, -0.2, 0]})]}
    write("Resources/Fishing/FishingHook.json", json.dumps(tpl, indent=1) + "\n")


def card(i):
    return {"name": f"Card{i}", "components": [rect((0.5, 0.5), (0, 0), (78, 104)), {"type": "FishCollectionDisplayer"}],
            "children": [
                {"name": "Back", "components": [rect((0.5, 0.5), (0, 0), (78, 104)),
                                                {"type": "Image", "sprite": "Sprites/Fishing/CardSlot", "raycastTarget": False}]},
                {"name": "Sprite", "components": [rect((0.5, 0.5), (0, 13), (62, 46)),
                                                  {"type": "Image", "sprite": "Sprites/Fishing/CardSlot", "preserveAspect": True,
                                                   "raycastTarget": False}]},
                {"name": "SpriteBlur", "components": [rect((0.5, 0.5), (0, 13), (62, 46)),
                                                      {"type": "Image", "sprite": "Sprites/Fishing/CardSlot", "preserveAspect": True,
                                                       "raycastTarget": False}]},
                {"name": "Objective", "components": [rect((0.5, 0.5), (0, -32), (76, 30)), text("0/0", 22, "#3A2614")]},
                {"name": "Done", "components": [rect((0.5, 0.5), (28, 40), (28, 28)),
                                                {"type": "Image", "sprite": "UI/Sprites/Check", "raycastTarget": False}]}]}


def back_button():
    """The way back to the world map, at the bottom left on the bank, clear of the lake and the hero."""
    effects = {"flashDown": "Strong", "flashEnter": "Discreet", "tweenDown": "QuickPopS", "tweenUp": "NormalBackOut",
               "tweenEnter": "NormalPopXs", "tweenExit": "NormalPopOut"}
    label = {"name": "Label", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-32, -16]},
        dict(text("", 36, OUTLINE), bestFit=True), {"type": "Localize", "term": "Interface/Fishing/ToMap"}]}
    return {"name": "ButtonBack",
            "components": [rect((0, 0), (40, 36), (300, 90), pivot=(0, 0)),
                           {"type": "Image", "sprite": "UI/Sprites/ButtonBase", "material": "UI/Materials/Flash"},
                           {"type": "ButtonNavigate", "buttonType": "Base", "effects": effects, "targetScene": "Map"}],
            "children": [label]}


def scene():
    envs = list(LAKES)
    objects = [
        {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
         "components": [{"type": "Camera", "orthographicSize": 5.4, "backgroundColor": "#1F4F78"}]},
        {"name": "SceneContext", "components": [{"type": "SceneContext"}, {"type": "FishingInstaller"}]},
        {"name": "MainFishing", "components": [{
            "type": "MainFishing",
            "backgrounds": [f"Fishing/Lakes/{e}Fishing" for e in envs],
            # A bite wait: short waits are common, long ones rare.
            "timerDuration": {"keys": [[0, 0, 0, 0.35], [0.7, 0.3, 0.8, 0.8], [1, 1, 3.5, 0]]},
            # The reel's pull along one crank: strong through the middle of the turn.
            "reelPowerByTime": {"keys": [[0, 0.45, 0, 2.2], [0.45, 1, 0, 0], [1, 0.45, -2.2, 0]]},
            "lootCatch": {"ref": "LootCatch", "type": "ObjectSpawner"},
            "fishDiscovered": {"ref": "UI/FishDiscovered", "type": "FishDiscovered"},
            "lakeRockSprite": {"ref": "LakeForestRock/Rock", "type": "SpriteRenderer"},
            "lakeForestSprite": {"ref": "LakeForestRock/Forest", "type": "SpriteRenderer"},
            "lakeForestRock": {"ref": "LakeForestRock"},
            "lakeSwamp": {"ref": "LakeSwamp"}}]},
        {"name": "LakeForestRock", "children": [
            lost_child("LakeForestRock", "LostChild8", (-7.7, -1.35), 0.6, "Background", 3, (0.36, 0.42, 0.38)),
            sprite("Rock", "Sprites/Fishing/LakeRock", "Background", 3, (-8.4, -1.45, 0), (1.0, 1.0, 1)),
            sprite("Forest", "Sprites/Fishing/LakeForest", "Background", 3, (-8.2, -0.2, 0), (1.1, 1.1, 1))]},
        {"name": "LakeSwamp", "children": [
            sprite("ReedsBank", "Sprites/Fishing/LakeSwamp", "Default", 6, (-3.3, -2.35, 0), (0.9, 0.9, 1)),
            sprite("ReedsFar", "Sprites/Fishing/LakeSwamp", "Background", 3, (7.6, -2.2, 0), (0.75, 0.75, 1)),
            lost_child("LakeSwamp", "LostChild9", (8.3, -1.8), 0.6, "Background", 4, (0.3, 0.42, 0.25))]},
        {"name": "LootCatch", "template": "Resources/LootSpawner"},
        {"name": "TextPop", "active": False, "template": "Combat/UI/TextPop"},
        {"name": "UI", "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortingLayerName": "UI"}],
         "children": [{"name": "FishDiscovered",
                       "components": [rect((0.5, 1), (0, -20), (400, 150)),
                                      {"type": "FishDiscovered",
                                       "fishView": [{"ref": f"UI/FishDiscovered/Card{i}", "type": "FishCollectionDisplayer"} for i in range(4)],
                                       "frame": {"ref": "UI/FishDiscovered/Frame", "type": "Image"}}],
                       "children": [{"name": "Frame", "components": [rect((0.5, 0.5), (0, -75), (390, 130)),
                                                                     {"type": "Image", "sprite": "Sprites/Fishing/CardFrame",
                                                                      "raycastTarget": False}]}]
                       + [card(i) for i in range(4)]},
                      back_button()]},
    ]
    write("Scenes/Fishing.json", json.dumps({"objects": objects}, indent=1) + "\n")


def main():
    for env, look in LAKES.items():
        lake_svgs(env, look)
        lake_template(env)
    small_sprites()
    hook_template()
    scene()
    return finish("tools/fishing/generate_fishing_content.py")


if __name__ == "__main__":
    sys.exit(main())
