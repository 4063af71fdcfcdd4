#!/usr/bin/env python3
"""Writes the tavern's content: the mercenary card (its frame and template, in the shops' card
style), the hearth's glow and its flames. Run from anywhere; --check fails when a written file would
change."""

import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contentkit import OUTLINE as OUT, finish, svg, write  # noqa: E402
from shops.generate_shop_content import (CARD_EFFECTS, DARK, PAPER, TRIM, image, loc, obj, outline,  # noqa: E402
                                         rect, state_off, text)

W, H = 260, 420


def sprites():
    write("Resources/UI/Tavern/CardMerc.svg", svg(W, H, f"""  <!-- A mercenary's card: parchment on dark wood under a wanted-poster band, a floor for the figure. -->
  <rect x="5" y="5" width="{W - 10}" height="{H - 10}" rx="20" fill="{DARK}" stroke="{OUT}" stroke-width="8"/>
  <rect x="18" y="18" width="{W - 36}" height="{H - 36}" rx="12" fill="{PAPER}"/>
  <rect x="18" y="18" width="{W - 36}" height="86" rx="12" fill="#7A2E22"/>
  <rect x="18" y="86" width="{W - 36}" height="18" fill="#7A2E22"/>
  <path d="M18 104 H{W - 18}" stroke="{OUT}" stroke-width="4"/>
  <rect x="30" y="116" width="{W - 60}" height="{H - 150}" rx="10" fill="none" stroke="{TRIM}" stroke-width="3"/>
  <ellipse cx="{W / 2}" cy="{H - 62}" rx="80" ry="14" fill="{OUT}" fill-opacity="0.25"/>
  <g fill="{TRIM}" stroke="{OUT}" stroke-width="3"><circle cx="30" cy="30" r="6"/><circle cx="{W - 30}" cy="30" r="6"/>
  <circle cx="30" cy="{H - 30}" r="6"/><circle cx="{W - 30}" cy="{H - 30}" r="6"/></g>
"""))
    write("Resources/Sprites/Rooms/TavernFireGlow.svg", svg(600, 500, """  <!-- The hearth's warm light on the wall and floor (its alpha flickers). -->
  <defs><radialGradient id="g" cx="50%" cy="70%" r="55%"><stop offset="0" stop-color="#FFB04A" stop-opacity="0.7"/>
  <stop offset="0.5" stop-color="#FF8A2A" stop-opacity="0.25"/><stop offset="1" stop-color="#FF8A2A" stop-opacity="0"/></radialGradient></defs>
  <ellipse cx="300" cy="330" rx="300" ry="200" fill="url(#g)"/>
"""))
    write("Resources/Sprites/Rooms/TavernLogs.svg", svg(260, 80, f"""  <!-- The logs on the hearth's floor. -->
  <g stroke="{OUT}" stroke-width="5" stroke-linejoin="round">
  <rect x="20" y="30" width="220" height="36" rx="18" fill="#7A4A27" transform="rotate(-8 130 48)"/>
  <rect x="30" y="34" width="200" height="34" rx="17" fill="#8F5A32" transform="rotate(9 130 50)"/>
  <circle cx="228" cy="40" r="14" fill="#E3B27A"/><circle cx="34" cy="58" r="14" fill="#E3B27A"/></g>
"""))


def card():
    return obj("CardMerc", [
        rect(0, 0, W, H),
        {"type": "CanvasGroup"},
        {"type": "ButtonHireMerc", "buttonType": "Card", "effects": CARD_EFFECTS},
    ], [
        obj("Frame", [rect(0, 0, W, H), image("UI/Tavern/CardMerc", raycast=True, material="UI/Materials/Flash")]),
        obj("Name", [rect(-16, 168, W - 90, 40), text("", 26, "#F4D35E", best_fit=True), outline(), loc("")]),
        obj("Title", [rect(0, 128, W - 60, 30), text("", 22, "#F2E2BF", best_fit=True), loc("")]),
        obj("Anim", [rect(0, -168, 100, 100),
                     {"type": "ScreenSkeleton", "skeletonData": "Animation/Character/Vize/Vize_SkeletonData",
                      "animation": "idle", "loop": True, "pixelsPerUnit": 37, "raycastTarget": False},
                     {"type": "ZBAnimation"}]),
        obj("Status", [rect(0, 10, W - 50, 50), text("", 36, "#C8372D", best_fit=True), loc("")], active=False),
        obj("StatusDuration", [rect(0, -40, W - 50, 40), text("", 28, "#3B2413", best_fit=True)]),
        state_off(W - 12, H - 12, "UI/Shop/Shade"),
        obj("Help", [rect(W / 2 - 22, H / 2 - 22, 64, 64), image("UI/Shop/Help", raycast=True,
                                                                   material="UI/Materials/Flash"),
                     {"type": "ZBButton", "buttonType": "Base",
                      "effects": {"flashDown": "Fast", "tweenDown": "QuickPopS", "tweenUp": "NormalBackOut",
                                  "tweenEnter": "NormalPopXs", "tweenExit": "NormalPopOut"}}]),
    ])


def main():
    sprites()
    write("Resources/UI/Tavern/CardMerc.json", json.dumps(card(), indent=1) + "\n")
    return finish("tools/tavern/generate_tavern_content.py")


if __name__ == "__main__":
    sys.exit(main())
