#!/usr/bin/env python3
"""Writes the pet garden's content: the garden behind the pets (lawn, fence, pond, flower beds),
the spot a pet stands on, the pet's template, its hover card and information panel, and the scene
"PetsGarden" with its eleven spots. Run from anywhere; --check fails when a written file would
change."""

import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contentkit import OUTLINE as OUT, finish, lost_child, svg, write  # noqa: E402
from shops.generate_shop_content import DARK, PAPER, TRIM, image, loc, obj, outline, rect, text  # noqa: E402

W, H = 1920, 1080
GRASS, GRASS_D, GRASS_L = "#7DB14B", "#5E8F35", "#9CC964"
SKY, SKY_L = "#9FD3EE", "#D8EFF8"
WOOD, WOOD_D = "#A0673A", "#6E4322"
S = f'stroke="{OUT}" stroke-width="6" stroke-linejoin="round" stroke-linecap="round"'

# Where the pets stand (the spot's centre, their feet), in pixels from the screen's middle: three
# rows on the lawn, kept clear of the back button (bottom left), the pet food (top left) and the
# panel (bottom right).
SPOTS = [(-700, -10), (-360, 20), (-20, 0), (330, 20), (700, -20),
         (-780, -210), (-440, -180), (-90, -220), (260, -190),
         (-380, -400), (0, -410)]

PANEL_W, PANEL_H = 500, 390


def flower(x, y, petal):
    return (f'<g {S.replace("6", "3", 1)}><circle cx="{x - 9}" cy="{y}" r="9" fill="{petal}"/>'
            f'<circle cx="{x + 9}" cy="{y}" r="9" fill="{petal}"/><circle cx="{x}" cy="{y - 9}" r="9" fill="{petal}"/>'
            f'<circle cx="{x}" cy="{y + 9}" r="9" fill="{petal}"/><circle cx="{x}" cy="{y}" r="6" fill="#F4D35E"/></g>')


def sprites():
    fence = "".join(f'<rect x="{x}" y="318" width="34" height="120" rx="6" fill="{WOOD}" {S}/>'
                    f'<path d="M{x} 324 L{x + 17} 300 L{x + 34} 324" fill="{WOOD}" {S}/>'
                    for x in range(10, W, 70))
    flowers = "".join(flower(x, y, c) for x, y, c in [
        (70, 520, "#E85D75"), (130, 560, "#FFFFFF"), (1840, 510, "#E85D75"), (1780, 560, "#B784E0"),
        (960, 470, "#FFFFFF"), (1010, 500, "#E85D75"), (600, 1000, "#B784E0"), (1500, 960, "#FFFFFF"),
        (420, 470, "#F4D35E"), (1420, 470, "#B784E0")])
    tufts = "".join(f'<path d="M{x} {y} l8 -22 l6 22 l8 -18 l4 18" fill="none" stroke="{GRASS_D}" stroke-width="5"/>'
                    for x, y in [(300, 640), (760, 700), (1180, 620), (1620, 700), (220, 880), (900, 880),
                                 (1300, 820), (520, 780), (1720, 860)])
    write("Resources/Sprites/Rooms/PetsGarden.svg", svg(W, H, f"""  <!-- The pet garden: sky, far hills, a picket fence, a lawn with a pond and flower beds. -->
  <defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{SKY}"/>
  <stop offset="1" stop-color="{SKY_L}"/></linearGradient>
  <linearGradient id="lawn" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{GRASS_L}"/>
  <stop offset="1" stop-color="{GRASS}"/></linearGradient></defs>
  <rect width="{W}" height="{H}" fill="url(#sky)"/>
  <circle cx="1650" cy="120" r="70" fill="#FFF3B0" stroke="#F4D35E" stroke-width="6"/>
  <g fill="#FFFFFF" opacity="0.9"><ellipse cx="380" cy="120" rx="120" ry="34"/><ellipse cx="460" cy="98" rx="80" ry="40"/>
  <ellipse cx="1180" cy="170" rx="140" ry="32"/><ellipse cx="1100" cy="150" rx="70" ry="34"/></g>
  <path d="M0 360 Q240 220 520 330 T1040 300 T1520 320 T1920 280 V420 H0 Z" fill="#8DBB6A" {S}/>
  {fence}
  <path d="M0 370 H{W}" stroke="{WOOD_D}" stroke-width="14"/><path d="M0 410 H{W}" stroke="{WOOD_D}" stroke-width="14"/>
  <rect x="0" y="430" width="{W}" height="{H - 430}" fill="url(#lawn)"/>
  <path d="M0 432 H{W}" stroke="{OUT}" stroke-width="6"/>
  <ellipse cx="1560" cy="700" rx="230" ry="80" fill="#6BB6DC" {S}/>
  <ellipse cx="1520" cy="690" rx="150" ry="40" fill="#9FD3EE" opacity="0.6"/>
  <path d="M860 1080 Q900 860 1000 760 Q1100 660 1240 600" fill="none" stroke="#D9C28F" stroke-width="70" stroke-linecap="round"/>
  <path d="M860 1080 Q900 860 1000 760 Q1100 660 1240 600" fill="none" stroke="#C7AE78" stroke-width="8" stroke-dasharray="14 26"/>
  {tufts}
  {flowers}
"""))
    write("Resources/UI/PetGarden/Spot.svg", svg(220, 70, f"""  <!-- The patch of trodden grass a pet stands on. -->
  <ellipse cx="110" cy="35" rx="100" ry="26" fill="{GRASS_D}" stroke="{OUT}" stroke-width="5" opacity="0.8"/>
"""))
    write("Resources/UI/PetGarden/Panel.svg", svg(PANEL_W, PANEL_H, f"""  <!-- The pet's information panel: parchment in a wooden frame, a band for the name. -->
  <rect x="5" y="5" width="{PANEL_W - 10}" height="{PANEL_H - 10}" rx="22" fill="{DARK}" stroke="{OUT}" stroke-width="8"/>
  <rect x="18" y="18" width="{PANEL_W - 36}" height="{PANEL_H - 36}" rx="14" fill="{PAPER}"/>
  <rect x="18" y="18" width="{PANEL_W - 36}" height="74" rx="14" fill="#3F6E2A"/>
  <rect x="18" y="74" width="{PANEL_W - 36}" height="18" fill="#3F6E2A"/>
  <path d="M18 92 H{PANEL_W - 18}" stroke="{OUT}" stroke-width="4"/>
"""))
    write("Resources/UI/PetGarden/Card.svg", svg(320, 170, f"""  <!-- The small card over a hovered pet. -->
  <rect x="4" y="4" width="312" height="162" rx="16" fill="{PAPER}" stroke="{OUT}" stroke-width="6"/>
  <rect x="4" y="4" width="312" height="52" rx="16" fill="#3F6E2A" stroke="{OUT}" stroke-width="6"/>
"""))
    write("Resources/UI/PetGarden/Heart.svg", svg(64, 64, f"""  <!-- Health. -->
  <path d="M32 56 L8 30 C0 20 6 6 18 6 C25 6 30 11 32 16 C34 11 39 6 46 6 C58 6 64 20 56 30 Z" fill="#D9434B" {S.replace('"6"', '"4"', 1)}/>
"""))
    write("Resources/UI/PetGarden/Paw.svg", svg(64, 64, f"""  <!-- Power. -->
  <g fill="#8A5A36" {S.replace('"6"', '"4"', 1)}><ellipse cx="32" cy="42" rx="16" ry="14"/>
  <circle cx="13" cy="24" r="7"/><circle cx="25" cy="12" r="7"/><circle cx="39" cy="12" r="7"/><circle cx="51" cy="24" r="7"/></g>
"""))
    write("Resources/UI/PetGarden/Button.svg", svg(200, 80, f"""  <!-- A panel button. -->
  <rect x="4" y="4" width="192" height="72" rx="18" fill="{TRIM}" stroke="{OUT}" stroke-width="6"/>
  <rect x="14" y="12" width="172" height="20" rx="10" fill="#FFFFFF" opacity="0.35"/>
"""))
    write("Resources/UI/PetGarden/ButtonRed.svg", svg(200, 80, f"""  <!-- The release button. -->
  <rect x="4" y="4" width="192" height="72" rx="18" fill="#C8553D" stroke="{OUT}" stroke-width="6"/>
  <rect x="14" y="12" width="172" height="20" rx="10" fill="#FFFFFF" opacity="0.3"/>
"""))


BUTTON_FX = {"flashDown": "Fast", "flashEnter": "Discreet", "tweenDown": "QuickPopS", "tweenUp": "NormalBackOut",
             "tweenEnter": "NormalPopXs", "tweenExit": "NormalPopOut"}


def pet():
    # The middle of the rectangle is the pet's feet; the figure and its hit area rise from there.
    return obj("PetDisplayer", [
        rect(0, 0, 220, 220),
        {"type": "CanvasGroup"},
        {"type": "ZBButton", "buttonType": "Base", "effects": {"tweenDown": "QuickPopXs", "tweenUp": "NormalBackOut"}},
        {"type": "PetDisplayer"},
    ], [
        obj("Shadow", [rect(0, 0, 200, 60, pivot=(0.5, 0.5)), image("UI/PetGarden/Spot")]),
        obj("Clickable", [rect(0, 90, 190, 180), image(None, color=[1, 1, 1, 0], raycast=True)]),
        obj("Anim", [rect(0, 0, 100, 100),
                     {"type": "ScreenSkeleton", "skeletonData": "Animation/Character/Vize/Vize_SkeletonData",
                      "animation": "idle", "loop": True, "pixelsPerUnit": 62, "raycastTarget": False},
                     {"type": "ZBAnimation"}]),
        obj("Alert", [rect(0, 210, 64, 64)], [
            obj("Frame", [rect(0, 0, 64, 64), image("Sprites/AlertIcons/FrameNormal")]),
            obj("Icon", [rect(0, 3, 42, 42), image("Sprites/AlertIcons/IconPet")]),
        ]),
    ])


def stat(name, icon, x, y, width=140, size=34):
    # The value starts just right of its icon and shrinks to its box: late pets' stats run to
    # seven digits.
    return [obj(name + "Icon", [rect(x, y, 48, 48), image(icon)]),
            obj(name, [rect(x + 30 + width / 2, y, width, 48),
                       text("", size, DARK, align="MiddleLeft", best_fit=True)])]


def card():
    return obj("PetPopupLite", [
        rect(0, 0, 320, 170, pivot=(0.5, 0)),
        {"type": "CanvasGroup"},
        image("UI/PetGarden/Card"),
        {"type": "PetPopupLite"},
    ], [
        obj("Name", [rect(-30, 55, 240, 44), text("", 30, "#F4D35E", best_fit=True), outline(), loc("")]),
        obj("Level", [rect(120, 55, 60, 44), text("", 30, "#FFFFFF", best_fit=True), outline()]),
        *stat("Health", "UI/PetGarden/Heart", -130, -30, width=90, size=30),
        *stat("Power", "UI/PetGarden/Paw", 25, -30, width=95, size=30),
    ])


def panel():
    feed = obj("ButtonFeed", [rect(-110, -140, 200, 80), image("UI/PetGarden/Button", raycast=True,
                                                             material="UI/Materials/Flash"),
                              {"type": "ZBButton", "buttonType": "Base", "effects": BUTTON_FX}], [
        obj("Food", [rect(-62, 2, 56, 56), image("Animation/Character/Vize/Skin/Items/PetFood")]),
        obj("Label", [rect(24, 0, 120, 60), text("", 32, DARK, best_fit=True), loc("PetGarden/Feed")]),
        obj("StateOn", [rect(0, 0, 200, 80)]),
        obj("StateOff", [rect(0, 0, 200, 80), image("UI/PetGarden/Button", color=[0.08, 0.05, 0.02, 0.5])],
            active=False),
    ])
    release = obj("ButtonRelease", [rect(110, -140, 200, 80), image("UI/PetGarden/ButtonRed", raycast=True,
                                                                    material="UI/Materials/Flash"),
                                    {"type": "ZBButton", "buttonType": "Base", "effects": BUTTON_FX}], [
        obj("Label", [rect(0, 0, 170, 60), text("", 32, "#FFFFFF", best_fit=True), outline(2),
                      loc("PetGarden/Release")]),
    ])
    return obj("Panel", [
        rect(-40, 40, PANEL_W, PANEL_H, anchor=(1, 0), pivot=(1, 0)),
        image("UI/PetGarden/Panel"),
        {"type": "PetInfoDisplayer"},
    ], [
        obj("Name", [rect(-70, 150, 320, 56), text("", 38, "#F4D35E", best_fit=True), outline(), loc("")]),
        obj("LevelLabel", [rect(120, 150, 60, 40), text("", 22, "#FFFFFF", align="MiddleRight"), loc("PetGarden/Level")]),
        obj("Level", [rect(190, 150, 80, 56), text("", 38, "#FFFFFF", best_fit=True), outline()]),
        *stat("Health", "UI/PetGarden/Heart", -180, 70),
        *stat("Power", "UI/PetGarden/Paw", 50, 70),
        obj("XpLabel", [rect(-165, 5, 90, 36), text("", 24, DARK, align="MiddleLeft"), loc("PetGarden/Xp")]),
        obj("XpBack", [rect(45, 5, 320, 30), image("UI/Sprites/BarFrame")]),
        obj("XpFill", [rect(45, 5, 304, 18), {**image("UI/Sprites/BarFill"), "color": "#7FD14B",
                                              "imageType": "Filled", "fillMethod": "Horizontal"}]),
        obj("Hint", [rect(0, -50, PANEL_W - 60, 34), text("", 22, "#6E4322", style="Italic", best_fit=True),
                     loc("PetGarden/Hint")]),
        feed,
        release,
        obj("NotHungry", [rect(0, 240, PANEL_W - 20, 70), text("", 40, "#FFE07A", best_fit=True), outline(), loc("PetGarden/NotHungry"),
                          {"type": "TextPopAlert"}]),
    ], active=False)


def scene():
    with open(os.path.join(ROOT, "assets/Scenes/Tavern.json")) as f:
        tavern = json.load(f)
    objects = {o["name"]: o for o in tavern["objects"]}
    ui_tavern = next(c for c in objects["MainTavern"]["children"] if c["name"] == "UI")
    back = next(c for c in ui_tavern["children"] if c["name"] == "ButtonBack")
    camera = json.loads(json.dumps(objects["Main Camera"]))
    camera["components"][0]["backgroundColor"] = "#9FD3EE"
    spots = [obj(f"Spot{i + 1}", [rect(x, y, 200, 60), image("UI/PetGarden/Spot")]) for i, (x, y) in enumerate(SPOTS)]
    food = {"name": "PetFood", "template": "UI/ItemView", "transform": {"scale": [0.8, 0.8, 1]},
            "components": [{"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                            "anchoredPosition": [-110, -110]},
                           {"type": "ItemView", "usable": True, "displayDenied": True}],
            "children": [{"name": "Icon", "components": [
                {"type": "Image", "sprite": "Animation/Character/Vize/Skin/Items/PetFood"}]},
                {"name": "Title", "components": [{"type": "Localize", "term": "Items/Name/Consumable/PetFood"}]}]}
    ui = obj("UI", [{"type": "RectTransform"}, {"type": "Canvas", "sortingLayerName": "UI"}], [
        obj("Pets", [rect(0, 0, W, H)], spots),
        back,
        food,
        panel(),
        card(),
        obj("Title", [rect(0, -60, 600, 80, anchor=(0.5, 1)), text("", 54, "#F4D35E"), outline(4),
                      loc("Town/Sign/PetsGarden")]),
    ], active=False)
    main = obj("MainPetGarden", [{"type": "MainPetGarden",
                                  "panel": {"ref": "MainPetGarden/UI/Panel"},
                                  "popupLite": {"ref": "MainPetGarden/UI/PetPopupLite"},
                                  "petFood": {"ref": "MainPetGarden/UI/PetFood"},
                                  "petContainer": {"ref": "MainPetGarden/UI/Pets"}}], [
        {"name": "Backdrop", "transform": {"position": [0, 0, 0]},
         "components": [{"type": "SpriteRenderer", "sprite": "Sprites/Rooms/PetsGarden",
                         "sortingLayerName": "Background", "sortingOrder": 0}]},
        lost_child("MainPetGarden", "LostChild16", (-5.5, 0.9), 0.6, "Background", 1, (0.63, 0.4, 0.23)),
        ui,
    ])
    return {"objects": [camera, objects["SceneContext"], main]}


ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


def main():
    sprites()
    write("Resources/UI/PetGarden/PetDisplayer.json", json.dumps(pet(), indent=1) + "\n")
    write("Scenes/PetsGarden.json", json.dumps(scene(), indent=1) + "\n")
    return finish("tools/garden/generate_garden_content.py")


if __name__ == "__main__":
    sys.exit(main())
