#!/usr/bin/env python3
"""Writes the shops' card content: the flat SVG sprites of the blacksmith's and the market's cards
(frames, glow, lock, sold-out stamp, coupon mark, help button) and the card templates that the two
room scenes place. Run from anywhere; --check fails when a written file would change."""

import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contentkit import OUTLINE as OUT, finish, svg, write  # noqa: E402

DARK = "#3B2413"     # card wood
PAPER = "#F2E2BF"    # card face
TRIM = "#C79A55"     # inner border
RED = "#C8372D"

# ---------------------------------------------------------------- sprites

def sprites():
    # The blacksmith's card: an iron-bound board with a parchment face and a title band.
    write("Resources/UI/Shop/CardForge.svg", svg(340, 460, f"""  <!-- The blacksmith's card: parchment on dark wood, iron corners, a band for the set's name. -->
  <rect x="5" y="5" width="330" height="450" rx="22" fill="{DARK}" stroke="{OUT}" stroke-width="8"/>
  <rect x="20" y="20" width="300" height="420" rx="14" fill="{PAPER}"/>
  <rect x="32" y="84" width="276" height="340" rx="10" fill="none" stroke="{TRIM}" stroke-width="3"/>
  <rect x="20" y="20" width="300" height="58" rx="14" fill="#6B4A2E"/>
  <rect x="20" y="60" width="300" height="18" fill="#6B4A2E"/>
  <path d="M20 78 H320" stroke="{OUT}" stroke-width="4"/>
  <g fill="#7D8590" stroke="{OUT}" stroke-width="4">
    <path d="M5 60 V27 A22 22 0 0 1 27 5 H60 L5 60 Z"/>
    <path d="M335 60 V27 A22 22 0 0 0 313 5 H280 L335 60 Z"/>
    <path d="M5 400 V433 A22 22 0 0 0 27 455 H60 L5 400 Z"/>
    <path d="M335 400 V433 A22 22 0 0 1 313 455 H280 L335 400 Z"/>
  </g>
  <g fill="#B9BEC6"><circle cx="22" cy="22" r="4"/><circle cx="318" cy="22" r="4"/><circle cx="22" cy="438" r="4"/><circle cx="318" cy="438" r="4"/></g>
"""))
    # The market's card: parchment under a striped awning.
    stripes = "".join(
        f'<rect x="{16 + i * 24}" y="12" width="24" height="44" fill="{RED if i % 2 == 0 else "#F6EBD2"}"/>'
        for i in range(8))
    scallops = "".join(
        f'<path d="M{16 + i * 24} 56 A12 12 0 0 0 {40 + i * 24} 56 Z" fill="{RED if i % 2 == 0 else "#F6EBD2"}" '
        f'stroke="{OUT}" stroke-width="3"/>' for i in range(8))
    write("Resources/UI/Shop/CardMarket.svg", svg(220, 300, f"""  <!-- The market's card: parchment in a wooden frame under a red and cream awning. -->
  <rect x="4" y="4" width="212" height="292" rx="16" fill="{DARK}" stroke="{OUT}" stroke-width="6"/>
  <rect x="14" y="14" width="192" height="272" rx="10" fill="{PAPER}"/>
  <rect x="24" y="76" width="172" height="200" rx="8" fill="none" stroke="{TRIM}" stroke-width="3"/>
  {stripes}
  {scallops}
  <path d="M14 12 H206" stroke="{OUT}" stroke-width="5"/>
"""))
    # The forge glow laid over a card: hot white in the middle, orange at the rim.
    write("Resources/UI/Shop/Glow.svg", svg(340, 460, """  <!-- The forge's glow over a card (its alpha is tweened). -->
  <defs>
    <radialGradient id="g" cx="50%" cy="55%" r="60%">
      <stop offset="0" stop-color="#FFFFFF" stop-opacity="0.95"/>
      <stop offset="0.45" stop-color="#FFD27A" stop-opacity="0.75"/>
      <stop offset="1" stop-color="#FF7A1A" stop-opacity="0.55"/>
    </radialGradient>
  </defs>
  <rect x="5" y="5" width="330" height="450" rx="22" fill="url(#g)"/>
"""))
    write("Resources/UI/Shop/Lock.svg", svg(120, 140, f"""  <!-- A padlock: the ranged weapons wait for the range training. -->
  <path d="M30 62 V42 A30 30 0 0 1 90 42 V62" fill="none" stroke="{OUT}" stroke-width="22" stroke-linecap="round"/>
  <path d="M30 62 V42 A30 30 0 0 1 90 42 V62" fill="none" stroke="#9AA2AD" stroke-width="12" stroke-linecap="round"/>
  <rect x="10" y="58" width="100" height="76" rx="14" fill="#E0A93B" stroke="{OUT}" stroke-width="6"/>
  <circle cx="60" cy="90" r="10" fill="{OUT}"/>
  <rect x="55" y="92" width="10" height="24" rx="4" fill="{OUT}"/>
"""))
    write("Resources/UI/Shop/SoldOut.svg", svg(300, 90, f"""  <!-- The sold-out stamp. -->
  <rect x="6" y="6" width="288" height="78" rx="12" fill="#F6EBD2" fill-opacity="0.92" stroke="{RED}" stroke-width="8"/>
  <rect x="18" y="18" width="264" height="54" rx="6" fill="none" stroke="{RED}" stroke-width="3"/>
"""))
    write("Resources/UI/Shop/CouponMark.svg", svg(150, 64, f"""  <!-- The coupon mark shown in place of a price while coupons are held. -->
  <path d="M8 8 H142 V22 A10 10 0 0 0 142 42 V56 H8 V42 A10 10 0 0 0 8 22 Z" fill="#7FC45A" stroke="{OUT}" stroke-width="5"/>
  <path d="M40 12 V52" stroke="{OUT}" stroke-width="3" stroke-dasharray="6 5"/>
  <path d="M17 33 L25 41 L34 24" fill="none" stroke="{OUT}" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>
"""))
    write("Resources/UI/Shop/Help.svg", svg(64, 64, f"""  <!-- The help button: a merchant tells about the item. -->
  <circle cx="32" cy="32" r="28" fill="#4F8FD6" stroke="{OUT}" stroke-width="5"/>
  <path d="M22 25 A10 10 0 1 1 35 34 Q32 36 32 41" fill="none" stroke="#FFFFFF" stroke-width="7" stroke-linecap="round"/>
  <circle cx="32" cy="50" r="4.5" fill="#FFFFFF"/>
"""))
    write("Resources/UI/Shop/Shade.svg", svg(64, 64, f"""  <!-- A rounded shade laid over a card part. -->
  <rect x="0" y="0" width="64" height="64" rx="12" fill="{OUT}"/>
"""))


# ---------------------------------------------------------------- templates

def rect(x=0, y=0, w=100, h=100, anchor=(0.5, 0.5), pivot=(0.5, 0.5), rotation=0, scale=1):
    r = {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
         "anchoredPosition": [x, y], "sizeDelta": [w, h]}
    return r


def obj(name, components, children=None, active=True, rotation=0, scale=None):
    o = {"name": name}
    if not active:
        o["active"] = False
    t = {}
    if rotation:
        t["rotation"] = [0, 0, rotation]
    if scale is not None:
        t["scale"] = [scale, scale, 1]
    if t:
        o["transform"] = t
    o["components"] = components
    if children:
        o["children"] = children
    return o


def image(sprite, color=None, raycast=False, material=None):
    c = {"type": "Image", "raycastTarget": raycast}
    if sprite:
        c["sprite"] = sprite
    if color:
        c["color"] = color
    if material:
        c["material"] = material
    return c


def text(value, size, color, style="Bold", align="MiddleCenter", best_fit=False):
    c = {"type": "Text", "text": value, "fontSize": size, "fontStyle": style, "alignment": align, "color": color,
         "raycastTarget": False}
    if best_fit:
        c["bestFit"] = True
    return c


def outline(distance=3):
    return {"type": "Outline", "effectDistance": [distance, -distance], "effectColor": [0.08, 0.05, 0.02, 1]}


def loc(term):
    return {"type": "Localize", "term": term}


CARD_EFFECTS = {"flashDown": "Fast", "flashEnter": "Subtle", "tweenDown": "QuickPopXs", "tweenUp": "NormalBackOut",
                "tweenEnter": "OffsetUp", "tweenExit": "OffsetOut"}


def sold_out(y, w):
    return obj("SoldOut", [rect(0, y, w, w * 0.3)], [
        obj("Stamp", [rect(0, 0, w, w * 0.3), image("UI/Shop/SoldOut")]),
        obj("Label", [rect(0, 0, w - 30, w * 0.3 - 24), text("", 34, "#C8372D", best_fit=True),
                      loc("Shops/SoldOut")]),
    ], active=False, rotation=-8)


def state_off(w, h, sprite):
    # The off look: the card's own frame in shade, laid over it.
    return obj("StateOff", [rect(0, 0, w, h), image(sprite, color=[0.08, 0.05, 0.02, 0.45])])


# Where the weapon pictures sit on the blacksmith's card: (name, x, y, box w, box h, z angle).
MELEE_SLOTS = [
    ("Sword", -66, 112, 0.6, 45), ("Blunt", 66, 112, 0.6, 45),
    ("Spear", -66, -8, 0.5, 45), ("Daggers", 66, -8, 0.95, 45),
    ("Great", -66, -128, 0.55, 45), ("Staff", 66, -128, 0.55, 45),
]
RANGE_SLOTS = [("Bow", -62, -4, 1, -12), ("Throw", 70, 62, 1, 0), ("Throw2", 70, -80, 1, 20)]


def equipment_card(category):
    w, h = 340, 460
    children = [
        obj("Frame", [rect(0, 0, w, h), image("UI/Shop/CardForge", raycast=True, material="UI/Materials/Flash")]),
        obj("SetId", [rect(0, 198, w - 60, 46), text("", 36, "#FFFFFF", best_fit=True), outline(), loc("")]),
        obj("Caption", [rect(0, -196, w - 80, 34), text("", 24, "#6B4A2E", best_fit=True),
                        loc("Shops/Blacksmith/" + category)]),
    ]
    pictures = []
    if category == "Melee":
        for name, x, y, scale, angle in MELEE_SLOTS:
            pictures.append(obj(name, [rect(x, y, 100, 100), image("")], rotation=angle, scale=scale))
    elif category == "Range":
        for name, x, y, scale, angle in RANGE_SLOTS:
            pictures.append(obj(name, [rect(x, y, 100, 100), image("")], rotation=angle, scale=scale))
    else:
        skeleton = {"type": "ScreenSkeleton", "skeletonData": "Animation/Character/Vize/Vize_SkeletonData",
                    "animation": "idle", "loop": True, "pixelsPerUnit": 46, "raycastTarget": False}
        shadow = dict(skeleton)
        shadow["color"] = [0.08, 0.05, 0.02, 0.35]
        pictures.append(obj("AnimShadow", [rect(8, -160, 100, 100), shadow, {"type": "ZBAnimation"}]))
        pictures.append(obj("Anim", [rect(0, -156, 100, 100), skeleton, {"type": "ZBAnimation"}]))
    children += [obj("Pictures", [rect(0, 10, w, h - 100)], pictures)]
    children.append(state_off(w - 12, h - 12, "UI/Shop/Shade"))
    if category == "Range":
        children.append(obj("Locked", [rect(0, 10, w - 40, h - 120)], [
            obj("Shade", [rect(0, 0, w - 40, h - 120), image("UI/Shop/Shade", color=[0.08, 0.05, 0.02, 0.7])]),
            obj("Lock", [rect(0, 30, 120, 140), image("UI/Shop/Lock")]),
            obj("Label", [rect(0, -80, w - 80, 50), text("", 34, "#FFFFFF", best_fit=True), outline(),
                          loc("Shops/Locked")]),
        ], active=False))
    children.append(obj("Fill", [rect(0, 0, w, h), image("UI/Shop/Glow", color=[1, 1, 1, 0])]))
    children.append(sold_out(-20, 280))
    return obj("Card" + category, [
        rect(0, 0, w, h),
        {"type": "CanvasGroup"},
        {"type": "ButtonBuyEquipment", "buttonType": "Card", "effects": CARD_EFFECTS, "category": category},
    ], children)


def item_card():
    w, h = 220, 300
    return obj("Slot", [
        rect(0, 0, w, h),
        {"type": "CanvasGroup"},
        {"type": "ItemView", "hideXNb": False},
        {"type": "ButtonBuyItem", "buttonType": "Card", "effects": CARD_EFFECTS},
    ], [
        obj("Frame", [rect(0, 0, w, h), image("UI/Shop/CardMarket", raycast=True, material="UI/Materials/Flash")]),
        obj("Icon", [rect(0, 32, 120, 120), image("")]),
        obj("Title", [rect(0, -72, w - 40, 64), text("", 28, "#3B2413", best_fit=True), loc("")]),
        obj("Nb", [rect(60, -18, 90, 40), text("", 30, "#FFFFFF", align="MiddleRight"), outline()]),
        state_off(w - 8, h - 8, "UI/Shop/Shade"),
        obj("Coupon", [rect(0, -h / 2 - 38, 150, 64)], [
            obj("Mark", [rect(0, 0, 150, 64), image("UI/Shop/CouponMark")]),
            # Between the dashed tear line and the notch on the right.
            obj("Label", [rect(11, 0, 84, 40), text("", 22, "#140C05", best_fit=True), loc("Shops/Market/Coupon")]),
        ], active=False),
        obj("Help", [rect(w / 2 - 20, h / 2 - 20, 64, 64), image("UI/Shop/Help", raycast=True,
                                                                   material="UI/Materials/Flash"),
                     {"type": "ZBButton", "buttonType": "Base",
                      "effects": {"flashDown": "Fast", "tweenDown": "QuickPopS", "tweenUp": "NormalBackOut",
                                  "tweenEnter": "NormalPopXs", "tweenExit": "NormalPopOut"}}]),
        sold_out(-10, 190),
    ])


def templates():
    for category in ("Melee", "Range", "Armor"):
        write(f"Resources/UI/Shop/Card{category}.json", json.dumps(equipment_card(category), indent=1) + "\n")
    write("Resources/UI/Shop/CardItem.json", json.dumps(item_card(), indent=1) + "\n")


def main():
    sprites()
    templates()
    return finish("tools/shops/generate_shop_content.py")


if __name__ == "__main__":
    sys.exit(main())
