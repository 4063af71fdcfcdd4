#!/usr/bin/env python3
"""The museum's rooms beyond the hall: the gallery of enemies ("MuseumGallery"), the armory of
equipment sets ("MuseumArmory") and the aquarium ("MuseumAquarium"), with their templates, sprites
and English terms. The rooms take the hall's camera, context and way back from the trophy hall.
Run it after changing this file; --check lists the files that are out of date instead."""

import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import contentkit as kit  # noqa: E402
from contentkit import OUTLINE, svg, write  # noqa: E402
from generate_museum_content import (BUTTON_FX, GOLD, OUTLINE_FX, S, STONE, TRIM, WALL, backdrop, image,  # noqa: E402
                                     info_panel, obj, rect, text)

WOOD, WOOD_DARK, WATER_TOP, WATER_DEEP, SAND = "#A8703F", "#6F4528", "#5FB7D6", "#1E5C84", "#E2C98F"

FISH = ["Ball", "Blue", "Brown", "Cyan", "Dolphin", "Fire", "Golden", "Green", "Purple", "Red", "Yellow"]

# Room layout (canvas units for the gallery, world units for the armory).
GALLERY_STEP, GALLERY_BEAM, GALLERY_ROW = 240, 340, -400
GALLERY_LEFT, GALLERY_TOP = -760, 90
ARMORY_RACK_X, ARMORY_STAND_X, ARMORY_Y = -1.75, 1.75, -0.6


def rooms_base():
    trophies = json.load(open(os.path.join(kit.ASSETS, "Scenes", "MuseumTrophies.json"), encoding="utf-8"))
    camera = next(o for o in trophies["objects"] if o["name"] == "Main Camera")
    context = next(o for o in trophies["objects"] if o["name"] == "SceneContext")
    main_t = next(o for o in trophies["objects"] if o["name"] == "MainTrophies")
    ui = next(c for c in main_t["children"] if c["name"] == "UI")
    back = next(c for c in ui["children"] if c["name"] == "ButtonBack")
    return camera, context, json.loads(json.dumps(back))


def fix_refs(node, old, new):
    """The way back keeps its own references under its new scene path."""
    if isinstance(node, dict):
        for k, v in node.items():
            if k == "ref" and isinstance(v, str) and v.startswith(old):
                node[k] = new + v[len(old):]
            else:
                fix_refs(v, old, new)
    elif isinstance(node, list):
        for v in node:
            fix_refs(v, old, new)


def back_button(room):
    _, _, back = rooms_base()
    fix_refs(back, "MainTrophies/UI/", f"{room}/UI/")
    return back


def arrow(name, x, flip, room):
    return obj(name, [rect((x, -10), (96, 150)), image(f"Sprites/Museum/Arrow", raycast=True, material="UI/Materials/Flash"),
                      {"type": "ZBButton", "buttonType": "Base", "effects": BUTTON_FX}],
               transform={"scale": [-1 if flip else 1, 1, 1]})


def room_title(term):
    return obj("Title", [rect((0, 470), (700, 80)), image("Sprites/Museum/ClosedPlate")], [
        obj("Text", [rect((0, 3), (640, 60)), text(40, "#FDFAF3", bestFit=True), {"type": "Localize", "term": term}]),
    ])


def room_info(pos, size=(620, 170)):
    panel = info_panel()
    panel["components"][0] = rect(pos, size)
    panel["children"][0]["components"][0] = rect((0, 46), (size[0] - 50, 46))
    panel["children"][1]["components"][0] = rect((0, 8), (300, 36))
    panel["children"][2]["components"][0] = rect((0, -38), (size[0] - 50, 74))
    return panel


def scroll(room, target, min_x, max_x, step, key_speed):
    return {"type": "RoomScroll", "target": {"ref": target}, "minX": min_x, "maxX": max_x, "step": step, "keySpeed": key_speed,
            "slideDuration": 0.35, "buttonLeft": {"ref": f"{room}/UI/ArrowLeft", "type": "ZBButton"},
            "buttonRight": {"ref": f"{room}/UI/ArrowRight", "type": "ZBButton"}}


# ---- sprites ----------------------------------------------------------------------------------

def arrow_sprite():
    return svg(96, 150, f'<path d="M70 10 L14 75 L70 140 L86 124 L44 75 L86 26 Z" fill="{GOLD}" {S}/>')


def pedestal_sprite():
    return svg(190, 90, f'<rect x="20" y="4" width="150" height="22" rx="4" fill="#EFE6CF" {S}/>'
                        f'<rect x="34" y="26" width="122" height="40" fill="#D6C8A8" {S}/>'
                        f'<rect x="10" y="64" width="170" height="22" rx="4" fill="#EFE6CF" {S}/>')


def unknown_sprite():
    """A kind not met yet: a dark shape with a question mark."""
    return svg(120, 160, f'<path d="M60 6 C100 6 112 40 104 70 C98 92 84 104 84 118 L84 156 L36 156 L36 118 C36 104 22 92 16 70 C8 40 20 6 60 6 Z" '
                         f'fill="#3B3444" {S}/>'
                         f'<path d="M44 58 Q44 36 60 36 Q78 36 78 54 Q78 66 66 72 Q60 76 60 88 V94" fill="none" stroke="#8E84A0" stroke-width="12" stroke-linecap="round"/>'
                         f'<circle cx="60" cy="114" r="8" fill="#8E84A0"/>')


def gallery_backdrop():
    body = (f'<rect width="2000" height="1100" fill="#C9B79A"/>'
            f'<rect x="0" y="0" width="2000" height="110" fill="{STONE}" {S}/>'
            f'<rect x="0" y="520" width="2000" height="26" fill="{TRIM}" {S}/>'
            f'<rect x="0" y="930" width="2010" height="180" fill="#8E7B5C" {S}/>'
            + "".join(f'<rect x="{x}" y="150" width="140" height="330" rx="70" fill="#B8A582" stroke="#A49272" stroke-width="6"/>'
                      for x in range(60, 2000, 240))
            + "".join(f'<path d="M{x} 930 V1100" stroke="#7A684B" stroke-width="4"/>' for x in range(0, 2000, 120)))
    return svg(2000, 1100, body)


def armory_backdrop():
    body = (f'<rect width="2000" height="1100" fill="#BFA98A"/>'
            + "".join(f'<rect x="{x}" y="{y}" width="118" height="56" fill="#B39C7C" stroke="#A08A6A" stroke-width="4"/>'
                      for y in range(110, 900, 60) for x in range(-60 + (y // 60 % 2) * 60, 2000, 120))
            + f'<rect x="0" y="0" width="2000" height="110" fill="{STONE}" {S}/>'
            f'<rect x="0" y="880" width="2010" height="230" fill="#7D6A4E" {S}/>'
            + "".join(f'<path d="M{x} 880 V1100" stroke="#6A5A40" stroke-width="4"/>' for x in range(0, 2000, 120)))
    return svg(2000, 1100, body)


def rack_sprite():
    """The weapon rack: two posts, three pegged bars and a foot."""
    body = (f'<rect x="14" y="10" width="26" height="440" fill="{WOOD}" {S}/><rect x="340" y="10" width="26" height="440" fill="{WOOD}" {S}/>'
            + "".join(f'<rect x="6" y="{y}" width="368" height="20" rx="6" fill="{WOOD_DARK}" {S}/>' for y in (60, 200, 330))
            + f'<rect x="0" y="440" width="380" height="30" rx="6" fill="{WOOD_DARK}" {S}/>')
    return svg(380, 476, body)


def stand_sprite():
    """The armour stand: a wooden mannequin on a pole."""
    body = (f'<rect x="100" y="300" width="20" height="170" fill="{WOOD}" {S}/>'
            f'<rect x="40" y="456" width="140" height="20" rx="6" fill="{WOOD_DARK}" {S}/>'
            f'<ellipse cx="110" cy="50" rx="38" ry="44" fill="#D9B98A" {S}/>'
            f'<path d="M50 110 Q110 90 170 110 L160 300 Q110 320 60 300 Z" fill="#D9B98A" {S}/>'
            f'<rect x="92" y="90" width="36" height="24" fill="#D9B98A" {S}/>')
    return svg(220, 480, body)


def plaque_sprite():
    return svg(300, 70, f'<rect x="4" y="4" width="292" height="62" rx="10" fill="{GOLD}" {S}/>'
                        f'<rect x="18" y="16" width="264" height="38" rx="6" fill="#C9963A"/>')


def tank_backdrop():
    """The aquarium: deep water, light from above, sand, weed and stones."""
    weed = lambda x, h, c: (f'<path d="M{x} 1040 C{x - 40} {1040 - h / 3} {x + 40} {1040 - 2 * h / 3} {x} {1040 - h}" '
                            f'fill="none" stroke="{c}" stroke-width="22" stroke-linecap="round"/>')
    body = (f'<defs><linearGradient id="w" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{WATER_TOP}"/>'
            f'<stop offset="1" stop-color="{WATER_DEEP}"/></linearGradient></defs>'
            f'<rect width="2000" height="1100" fill="url(#w)"/>'
            + "".join(f'<path d="M{x} 0 L{x + 160} 0 L{x + 420} 900 L{x + 300} 900 Z" fill="#FFFFFF" opacity="0.07"/>' for x in (150, 700, 1300))
            + f'<path d="M0 1000 Q500 950 1000 990 T2000 980 V1100 H0 Z" fill="{SAND}" {S}/>'
            + weed(160, 300, "#3F8F4F") + weed(210, 200, "#57A85F") + weed(1750, 360, "#3F8F4F") + weed(1820, 240, "#57A85F")
            + weed(980, 180, "#57A85F")
            + f'<ellipse cx="520" cy="1010" rx="90" ry="50" fill="#8A8F96" {S}/><ellipse cx="1460" cy="1015" rx="120" ry="55" fill="#77808A" {S}/>'
            + f'<rect x="0" y="0" width="2000" height="40" fill="#2E3F4F" {S}/>')
    return svg(2000, 1100, body)


def bubble_sprite():
    return svg(32, 32, '<circle cx="16" cy="16" r="12" fill="#DDF4FF" fill-opacity="0.35" stroke="#FFFFFF" stroke-width="3"/>'
                       '<circle cx="11" cy="11" r="3" fill="#FFFFFF"/>', scale=1)


def fish_book_icon():
    return svg(120, 120, f'<rect x="14" y="18" width="92" height="86" rx="8" fill="#2F7FA8" {S}/>'
                         f'<path d="M30 60 Q50 40 72 60 Q50 80 30 60 Z M72 60 L90 46 L90 74 Z" fill="#F3C94A" stroke="{OUTLINE}" stroke-width="4"/>'
                         f'<circle cx="42" cy="57" r="3" fill="{OUTLINE}"/>')


# ---- templates --------------------------------------------------------------------------------

def pedestal_template():
    return obj("Pedestal", [rect((0, 0), (190, 90))], [
        obj("Plinth", [rect((0, -42), (190, 90)), image("Sprites/Museum/Pedestal")]),
        obj("Unknown", [rect((0, 80), (120, 160)), image("Sprites/Museum/Unknown")]),
    ])


def enemy_view_template():
    return obj("EnemyView", [rect((0, 0), (200, 260), pivot=(0.5, 0)), image(color="#FFFFFF00", raycast=True),
                             {"type": "EnemyView", "buttonType": "Base",
                              "effects": {"flashEnter": "Discreet", "tweenEnter": "NormalPopXs", "tweenExit": "NormalPopOut"}}], [
        obj("Anim", [rect((0, 0), (100, 100), anchor=(0.5, 0)),
                     {"type": "ScreenSkeleton", "skeletonData": "Animation/Character/Vize/Vize_SkeletonData", "animation": "",
                      "loop": False, "pixelsPerUnit": 56, "raycastTarget": False}, {"type": "ZBAnimation"}]),
    ])


RACK_PARTS = [("Spear", (0, 1.72), 0.82), ("Great", (0, 1.02), 0.82), ("Staff", (0, 0.34), 0.82),
              ("Sword", (-0.55, -0.32), 0.82), ("Blunt", (0.7, -0.32), 0.7), ("Daggers", (-0.95, -1.0), 0.9),
              ("Throw", (-0.15, -1.0), 0.9), ("Shield", (0.85, -1.05), 0.7), ("Bow", (1.45, 0.5), 0.8)]
STAND_PARTS = [("Foot1", (-0.32, -1.52), 0.8, 3), ("Foot2", (0.32, -1.52), 0.8, 3), ("Body", (0, 0.0), 0.9, 4),
               ("Hand1", (-0.95, -0.45), 0.8, 6), ("Hand2", (0.95, -0.45), 0.8, 6), ("Shoulder1", (-0.62, 0.62), 0.85, 7),
               ("Shoulder2", (0.62, 0.62), 0.85, 7), ("Helmet", (0, 1.45), 0.75, 8)]


def sprite(spr, order, **extra):
    d = {"type": "SpriteRenderer", "sortingLayerName": "fighters", "sortingOrder": order}
    if spr:
        d["sprite"] = spr
    d.update(extra)
    return d


def set_view(armor):
    name = "ArmorSetView" if armor else "WeaponSetView"
    rows = STAND_PARTS if armor else [(p, pos, sc, 5) for p, pos, sc in RACK_PARTS]
    parts, shadows = [], []
    for part, (x, y), sc, order in rows:
        flip = part.endswith("2") and part != "Foot2"
        parts.append(obj(part, [sprite(None, order)], transform={"position": [x, y, 0], "scale": [-sc if flip else sc, sc, 1]}))
        if armor:
            shadows.append(obj(part + "Shadow", [sprite(None, 1, color="#00000040")], transform={"position": [x + 0.06, y - 0.06, 0]}))
        else:
            shadows.append(obj(part + "Shadow", [sprite(None, 2, color="#00000040")],
                               transform={"position": [x + 0.07, y - 0.07, 0], "scale": [sc, sc, 1]}))
    frame = obj("Stand" if armor else "Rack", [sprite("Sprites/Museum/ArmorStand" if armor else "Sprites/Museum/WeaponRack", 0,
                                                             material="UI/Materials/Flash")],
                transform={"position": [0, -0.05 if armor else 0.1, 0]})
    plaque = obj("Plaque", [sprite("Sprites/Museum/Plaque", 1)], [
        obj("Name", [rect((0, 0), (330, 60)), {"type": "Canvas", "renderMode": "WorldSpace", "sortingLayerName": "fighters", "sortingOrder": 2}], [
            obj("Text", [rect((0, 0), (330, 60)), text(30, "#3A2614", bestFit=True), {"type": "Localize", "term": ""}]),
        ], transform={"scale": [0.01, 0.01, 0.01]}),
    ], transform={"position": [0, -2.72, 0], "scale": [0.8, 0.8, 1]})
    return obj(name, [{"type": "BoxCollider2D", "size": [3.4, 4.8], "isTrigger": True},
                      {"type": "ZBButtonLite", "effects": {"flashEnter": "Discreet"}},
                      {"type": "EquipmentSetView", "isArmorSet": armor,
                       "parts": [{"ref": p[0], "type": "SpriteRenderer"} for p in rows],
                       "shadows": [{"ref": p[0] + "Shadow", "type": "SpriteRenderer"} for p in rows]}],
               [frame, plaque, *shadows, *parts])


def fish_template():
    def bubbles(name, loop, rate, burst):
        return obj(name, [{"type": "ParticleSystem", "sprite": "Sprites/Museum/Bubble", "sortingLayerName": "agent top", "sortingOrder": 2,
                           "main": {"duration": 1.5 if loop else 0.5, "loop": loop, "playOnAwake": False, "startLifetime": 1.6,
                                    "startSpeed": [0.4, 0.9], "startSize": [0.04, 0.09], "startColor": "#FFFFFF",
                                    "simulationSpace": "World", "maxParticles": 30, "gravityModifier": -0.15},
                           "emission": {"rateOverTime": rate, "bursts": [{"time": 0, "count": burst}] if burst else []},
                           "shape": {"shape": "Circle", "radius": 0.2, "radiusThickness": 1},
                           "colorOverLifetime": {"enabled": True, "color": [[0, "#FFFFFFFF"], [0.7, "#FFFFFFCC"], [1, "#FFFFFF00"]]}}],
                   transform={"position": [-0.3, 0.1, 0]})
    return obj("FishDisplayer", [{"type": "Rigidbody2D", "gravityScale": 0, "linearDamping": 1.6, "freezeRotation": True},
                                 {"type": "CircleCollider2D", "radius": 0.55, "isTrigger": True},
                                 {"type": "FishDisplayer"}], [
        obj("Anim", [{"type": "ZBAnimation"}]),
        bubbles("BubbleStream", True, 5, 0),
        bubbles("BubbleBurst", False, 0, 4),
    ])


def fish_card(name, i):
    col, row = i % 4, i // 4
    return obj(name, [rect((-225 + 150 * col, 160 - 170 * row), (130, 150)), {"type": "FishCollectionDisplayer"}], [
        obj("Back", [rect((0, 0), (130, 150)), image("Sprites/Fishing/CardSlot")]),
        obj("Sprite", [rect((0, 22), (104, 76)), image("Sprites/Fishing/CardSlot", preserveAspect=True)]),
        obj("SpriteBlur", [rect((0, 22), (104, 76)), image("Sprites/Fishing/CardSlot", preserveAspect=True)]),
        obj("Title", [rect((0, -34), (126, 30)), text(18, bestFit=True), {"type": "Localize", "term": "Town/Museum/Fish/Name/Unknown"}]),
        obj("Objective", [rect((0, -58), (120, 26)), text(20, "#3A2614")]),
        obj("Done", [rect((46, 60), (34, 34)), image("UI/Sprites/Check")]),
    ])


# ---- scenes -----------------------------------------------------------------------------------

def gallery_scene():
    camera, context, _ = rooms_base()
    room = "MainGallery"
    ui = obj("UI", [{"type": "RectTransform"}, {"type": "Canvas", "sortingLayerName": "UI"}], [
        obj("Rows", [rect((0, 0), (1920, 1080))], [obj("Pedestals", [rect((GALLERY_LEFT, GALLERY_TOP), (10, 10))])]),
        room_title("Town/Museum/Gallery"),
        arrow("ArrowLeft", -890, False, room),
        arrow("ArrowRight", 890, True, room),
        room_info((650, 455), (560, 150)),
        back_button(room),
    ], active=False)
    main = obj(room, [{"type": "MainGallery", "intervalX": GALLERY_STEP, "intervalY": GALLERY_ROW, "beamInterval": GALLERY_BEAM,
                       "enemyView": "UI/Museum/EnemyView", "pedestalView": "UI/Museum/Pedestal",
                       "container": {"ref": f"{room}/UI/Rows/Pedestals"}, "scroll": {"ref": room, "type": "RoomScroll"}},
                      scroll(room, f"{room}/UI/Rows/Pedestals", GALLERY_LEFT, GALLERY_LEFT, 4 * GALLERY_STEP, 1600)], [
        obj("Backdrop", [{"type": "SpriteRenderer", "sprite": "Sprites/Rooms/MuseumGallery", "sortingLayerName": "Background", "sortingOrder": 0}]),
        ui,
    ])
    return {"objects": [camera, context, main]}


def armory_scene():
    camera, context, _ = rooms_base()
    room = "MainArmory"
    ui = obj("UI", [{"type": "RectTransform"}, {"type": "Canvas", "sortingLayerName": "UI"}], [
        room_title("Town/Museum/Armory"),
        arrow("ArrowLeft", -890, False, room),
        arrow("ArrowRight", 890, True, room),
        room_info((650, 455), (560, 150)),
        back_button(room),
    ], active=False)
    first = -19.2 / 2 + 4.0
    main = obj(room, [{"type": "MainArmory", "weaponSetView": "Museum/WeaponSetView", "armorSetView": "Museum/ArmorSetView",
                       "weaponsContainer": {"ref": f"{room}/Sets/Weapons"}, "armorContainer": {"ref": f"{room}/Sets/Armor"},
                       "scroll": {"ref": room, "type": "RoomScroll"}},
                      scroll(room, f"{room}/Sets", first, first, 6.94, 14)], [
        obj("Backdrop", [{"type": "SpriteRenderer", "sprite": "Sprites/Rooms/MuseumArmory", "sortingLayerName": "Background", "sortingOrder": 0}]),
        obj("Sets", [], [obj("Weapons", [], transform={"position": [ARMORY_RACK_X, ARMORY_Y, 0]}),
                         obj("Armor", [], transform={"position": [ARMORY_STAND_X, ARMORY_Y, 0]})],
            transform={"position": [first, 0, 0]}),
        ui,
    ])
    return {"objects": [camera, context, main]}


def aquarium_scene():
    camera, context, _ = rooms_base()
    room = "MainAquarium"
    book = obj("Book", [rect((0, 0), (660, 640)), {"type": "Canvas", "overrideSorting": True, "sortingLayerName": "UI", "sortingOrder": 1001},
                        image(color="#FFFFFF00", raycast=True),
                        {"type": "BookOpenFish", "buttonType": "Base", "effects": {}}], [
        obj("Page", [rect((0, 0), (660, 640)), image("Sprites/Books/Page")]),
        obj("Top", [rect((0, 320), (700, 80)), image("Sprites/Books/Top")]),
        obj("Title", [rect((0, 320), (600, 56)), text(34, "#FDFAF3", bestFit=True), {"type": "Localize", "term": "Town/Museum/FishBook"}]),
        *[fish_card(f, i) for i, f in enumerate(FISH)],
    ])
    panel = obj("AquariumUI", [rect((0, 0), (1920, 1080)),
                               {"type": "AquariumUI", "book": {"ref": f"{room}/UI/AquariumUI/Book", "type": "BookOpenFish"},
                                "blur": {"ref": f"{room}/UI/AquariumUI/Blur", "type": "ZBBlur"},
                                "buttonOpenBook": {"ref": f"{room}/UI/AquariumUI/ButtonOpenBook", "type": "ZBButton"}}], [
        obj("Blur", [{"type": "FrameBlur", "sortingLayerName": "UI", "sortingOrder": 1000, "startVisible": False, "fadeDuration": 0,
                      "size": 2, "tint": [0.04, 0.12, 0.2, 0.35]}, {"type": "ZBBlur", "duration": 0.3}]),
        book,
        obj("ButtonOpenBook", [rect((800, -400), (150, 150)), image("Sprites/Museum/FishBook", raycast=True, material="UI/Materials/Flash"),
                               {"type": "ZBButton", "buttonType": "Base", "effects": BUTTON_FX}], [
            obj("Label", [rect((0, -90), (220, 40)), text(26, "#FFFFFF", bestFit=True), OUTLINE_FX, {"type": "Localize", "term": "Town/Museum/FishBook"}]),
        ]),
    ])
    ui = obj("UI", [{"type": "RectTransform"}, {"type": "Canvas", "sortingLayerName": "UI"}], [
        room_title("Town/Museum/Aquarium"),
        obj("Hint", [rect((0, 400), (900, 40)), text(24, "#FFFFFF", bold=False), OUTLINE_FX, {"type": "Localize", "term": "Town/Museum/AquariumHint"}]),
        back_button(room),
        panel,
    ], active=False)
    main = obj(room, [{"type": "MainAquarium", "fishDisplayer": "Museum/FishDisplayer"}], [
        obj("Backdrop", [{"type": "SpriteRenderer", "sprite": "Sprites/Rooms/MuseumAquarium", "sortingLayerName": "Background", "sortingOrder": 0}]),
        ui,
    ])
    return {"objects": [camera, context, main]}


def terms():
    t = {"Town/Museum/FishBook": "Fish book",
         "Town/Museum/GameStats/Medals": "Training medals",
         "Town/Museum/AquariumHint": "Pick a fish up and let it go!"}
    return t


def main():
    write("Resources/Sprites/Museum/Arrow.svg", arrow_sprite())
    write("Resources/Sprites/Museum/Pedestal.svg", pedestal_sprite())
    write("Resources/Sprites/Museum/Unknown.svg", unknown_sprite())
    write("Resources/Sprites/Museum/WeaponRack.svg", rack_sprite())
    write("Resources/Sprites/Museum/ArmorStand.svg", stand_sprite())
    write("Resources/Sprites/Museum/Plaque.svg", plaque_sprite())
    write("Resources/Sprites/Museum/Bubble.svg", bubble_sprite())
    write("Resources/Sprites/Museum/FishBook.svg", fish_book_icon())
    write("Resources/Sprites/Rooms/MuseumGallery.svg", gallery_backdrop())
    write("Resources/Sprites/Rooms/MuseumArmory.svg", armory_backdrop())
    write("Resources/Sprites/Rooms/MuseumAquarium.svg", tank_backdrop())
    write("Resources/UI/Museum/Pedestal.json", json.dumps(pedestal_template(), indent=1) + "\n")
    write("Resources/UI/Museum/EnemyView.json", json.dumps(enemy_view_template(), indent=1) + "\n")
    write("Resources/Museum/WeaponSetView.json", json.dumps(set_view(False), indent=1) + "\n")
    write("Resources/Museum/ArmorSetView.json", json.dumps(set_view(True), indent=1) + "\n")
    write("Resources/Museum/FishDisplayer.json", json.dumps(fish_template(), indent=1) + "\n")
    write("Scenes/MuseumGallery.json", json.dumps(gallery_scene(), indent=1) + "\n")
    write("Scenes/MuseumArmory.json", json.dumps(armory_scene(), indent=1) + "\n")
    write("Scenes/MuseumAquarium.json", json.dumps(aquarium_scene(), indent=1) + "\n")
    write("Localization/English/MuseumRooms.json", json.dumps(terms(), indent=2, ensure_ascii=False) + "\n")
    return kit.finish("tools/museum/generate_museum_rooms.py")


if __name__ == "__main__":
    sys.exit(main())
