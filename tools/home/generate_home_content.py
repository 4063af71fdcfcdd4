#!/usr/bin/env python3
"""Writes the home's content: the flat SVG pictures of the 38 parts of the hero's house (each drawn
in its own box at 100 pixels per unit, so that placed at its centre it joins its neighbours), the
sky, hills and ground behind it, the build button, and the scene "Home" that places the parts in
the order they can be built. Run from anywhere; --check fails when a written file would change."""

import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contentkit import OUTLINE as OUT, finish, lost_child, svg, write  # noqa: E402

PPU = 100
GROUND = -3.4            # world y of the ground line
STONE, STONE_D = "#A7A39A", "#7E7A72"
WOOD, WOOD_D = "#A0673A", "#6E4322"
PLASTER = "#F1DFB8"
ROOF, ROOF_D = "#B9472F", "#8A3222"
GLASS = "#8FC7E8"
GREEN = "#6DA544"
S = f'stroke="{OUT}" stroke-width="6" stroke-linejoin="round" stroke-linecap="round"'
S4 = f'stroke="{OUT}" stroke-width="4" stroke-linejoin="round" stroke-linecap="round"'


def stones(w, h, rows, fill=STONE):
    """A stone wall filling the box, its courses offset by half a block."""
    body = [f'<rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="8" fill="{fill}" {S}/>']
    rh = (h - 8) / rows
    for r in range(rows):
        y = 4 + r * rh
        if r:
            body.append(f'<path d="M6 {y:.0f} H{w - 6}" stroke="{STONE_D}" stroke-width="4"/>')
        step = 70
        x = 4 + (step / 2 if r % 2 else step)
        while x < w - 20:
            body.append(f'<path d="M{x:.0f} {y + 3:.0f} V{y + rh - 3:.0f}" stroke="{STONE_D}" stroke-width="4"/>')
            x += step
    return "\n  ".join(body)


def timber(w, h):
    """A timber-framed wall: plaster between dark beams, a cross brace."""
    return (f'<rect x="4" y="4" width="{w - 8}" height="{h - 8}" fill="{PLASTER}" {S}/>\n'
            f'  <path d="M4 {h - 22} H{w - 4} M4 22 H{w - 4}" stroke="{WOOD_D}" stroke-width="14"/>\n'
            f'  <path d="M18 22 L{w / 2 - 10} {h - 22} M{w - 18} 22 L{w / 2 + 10} {h - 22}" stroke="{WOOD}" stroke-width="10"/>\n'
            f'  <path d="M11 4 V{h - 4} M{w - 11} 4 V{h - 4}" stroke="{WOOD_D}" stroke-width="14"/>\n'
            f'  <rect x="4" y="4" width="{w - 8}" height="{h - 8}" fill="none" {S}/>')


def window(w, h, round_top=False, shutters=True):
    x0, y0, x1, y1 = 14, 10, w - 14, h - 10
    if shutters:
        x0, x1 = w * 0.22, w * 0.78
    top = (f'M{x0} {y0 + (x1 - x0) / 2} A{(x1 - x0) / 2} {(x1 - x0) / 2} 0 0 1 {x1} {y0 + (x1 - x0) / 2}'
           if round_top else f'M{x0} {y0}H{x1}')
    frame = f'<path d="{top} V{y1} H{x0} Z" fill="{GLASS}" {S}/>'
    cross = (f'<path d="M{(x0 + x1) / 2} {y0 + 4} V{y1 - 2} M{x0 + 2} {(y0 + y1) / 2 + 6} H{x1 - 2}" '
             f'stroke="{WOOD_D}" stroke-width="7"/>')
    glint = f'<path d="M{x0 + 10} {y0 + 30} L{x0 + 22} {y0 + 16}" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round"/>'
    parts = [frame, cross, glint]
    if shutters:
        parts += [f'<rect x="4" y="{y0}" width="{x0 - 6}" height="{y1 - y0}" rx="4" fill="{GREEN}" {S4}/>',
                  f'<rect x="{x1 + 2}" y="{y0}" width="{w - x1 - 6}" height="{y1 - y0}" rx="4" fill="{GREEN}" {S4}/>']
    parts.append(f'<rect x="{x0 - 8}" y="{y1 - 4}" width="{x1 - x0 + 16}" height="12" rx="4" fill="{WOOD}" {S4}/>')
    return "\n  ".join(parts)


def gable(w, h, fill=ROOF):
    tiles = "".join(f'<path d="M{w / 2 - (w / 2 - 8) * t:.0f} {8 + (h - 30) * t:.0f} H{w / 2 + (w / 2 - 8) * t:.0f}" '
                    f'stroke="{ROOF_D}" stroke-width="5"/>' for t in (0.35, 0.6, 0.85))
    return (f'<path d="M{w / 2} 8 L{w - 6} {h - 22} H6 Z" fill="{fill}" {S}/>\n  {tiles}\n'
            f'  <rect x="2" y="{h - 28}" width="{w - 4}" height="22" rx="6" fill="{ROOF_D}" {S}/>')


def windmill(w, h):
    """Four sails on a hub: each a spar and a cloth panel along it."""
    import math
    cx, cy, r = w / 2, h / 2, w / 2 - 10
    out = []
    for a in (20, 110, 200, 290):
        t = math.radians(a)
        ux, uy = math.cos(t), math.sin(t)          # along the spar
        vx, vy = -uy, ux                           # across it
        p = lambda d, e: f"{cx + ux * d + vx * e:.0f} {cy + uy * d + vy * e:.0f}"  # noqa: E731
        out.append(f'<path d="M{p(24, 0)} L{p(r, 0)} L{p(r, 30)} L{p(24, 30)} Z" fill="{PLASTER}" {S4}/>')
        out.append(f'<path d="M{p(0, 0)} L{p(r, 0)}" stroke="{WOOD_D}" stroke-width="8" stroke-linecap="round"/>')
    out.append(f'<circle cx="{cx}" cy="{cy}" r="14" fill="{WOOD_D}" {S4}/>')
    return "\n  ".join(out)


def part_svgs():
    """Every part: name -> (centre x, y in units, width, height in units, sorting order, required, body,
    the build button's offset from the centre)."""
    P = {}

    def add(name, cx, cy, w, h, order, req, body, button=(0, 0)):
        P[name] = (cx, cy, w, h, order, req, body(int(w * PPU), int(h * PPU)), button)

    add("Cellar", 0.6, -2.9, 6.0, 1.0, 20, [], lambda w, h: stones(w, h, 2) + "".join(
        f'\n  <path d="M{x} {h - 8} V50 A30 30 0 0 1 {x + 60} 50 V{h - 8} Z" fill="#2E2118" {S4}/>'
        for x in (90, 480)))
    add("CellarPillar1", -1.65, -2.85, 0.45, 1.1, 23, ["Cellar"], lambda w, h: stones(w, h, 3, "#B5B0A6"))
    add("CellarPillar2", 2.85, -2.85, 0.45, 1.1, 23, ["Cellar"], lambda w, h: stones(w, h, 3, "#B5B0A6"))
    add("CellarFloor", 0.6, -2.3, 6.4, 0.3, 22, ["Cellar"], lambda w, h: (
        f'<rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="6" fill="{WOOD}" {S}/>' + "".join(
            f'\n  <path d="M{x} 8 V{h - 8}" stroke="{WOOD_D}" stroke-width="4"/>' for x in range(80, w - 20, 80))))
    for name, cx in (("Floor1a", -1.4), ("Floor1b", 0.6), ("Floor1c", 2.6)):
        add(name, cx, -1.25, 2.0, 1.8, 24, ["CellarFloor"], timber)
    add("Door1", 0.6, -1.45, 0.8, 1.4, 26, ["Floor1b"], lambda w, h: (
        f'<path d="M8 {h - 4} V40 A32 32 0 0 1 {w - 8} 40 V{h - 4} Z" fill="{WOOD_D}" {S}/>\n'
        f'  <path d="M20 {h - 6} V46 A20 20 0 0 1 {w - 20} 46 V{h - 6} Z" fill="{WOOD}" {S4}/>\n'
        f'  <path d="M{w / 2} 30 V{h - 6}" stroke="{WOOD_D}" stroke-width="5"/>\n'
        f'  <circle cx="{w - 30}" cy="{h * 0.58}" r="6" fill="#E0A93B" {S4}/>'))
    add("Stair", 0.6, -2.78, 1.4, 1.25, 27, ["Door1"], lambda w, h: "".join(
        f'\n  <rect x="{34 - i * 14}" y="{8 + i * 38}" width="{w - 68 + i * 28}" height="40" rx="6" fill="{STONE if i % 2 else "#B5B0A6"}" {S}/>'
        for i in range(3)))
    add("Alley", 0.6, -4.25, 2.6, 1.7, 5, ["Stair"], lambda w, h: (
        f'<path d="M{w / 2 - 55} 6 H{w / 2 + 55} L{w - 10} {h - 6} H10 Z" fill="#D9C79E" {S}/>' + "".join(
            f'\n  <ellipse cx="{w / 2 + dx}" cy="{y}" rx="{22 + y / 12:.0f}" ry="{8 + y / 30:.0f}" fill="#BDAA80" {S4}/>'
            for dx, y in ((-20, 30), (25, 55), (-35, 90), (30, 120), (-50, 150), (45, 150)))))
    add("Window1", -1.4, -1.15, 0.9, 0.9, 26, ["Floor1a"], lambda w, h: window(w, h))
    add("Window2", 2.6, -1.15, 0.9, 0.9, 26, ["Floor1c"], lambda w, h: window(w, h))
    add("Floor2a", -1.3, 0.45, 1.8, 1.6, 24, ["Floor1a"], timber)
    add("Floor2b", 0.6, 0.45, 2.0, 1.6, 24, ["Floor1b"], timber)
    add("Floor2c", 2.5, 0.45, 1.8, 1.6, 24, ["Floor1c"], timber)
    add("Window3", -1.3, 0.5, 0.9, 0.9, 26, ["Floor2a"], lambda w, h: window(w, h, True))
    add("Window4", 2.5, 0.5, 0.9, 0.9, 26, ["Floor2c"], lambda w, h: window(w, h, True))
    add("BowWindow", 0.6, 0.35, 1.3, 1.3, 27, ["Floor2b"], lambda w, h: (
        f'<path d="M14 20 H{w - 14} L{w - 4} {h - 40} L{w / 2} {h - 6} L4 {h - 40} Z" fill="{WOOD}" {S}/>\n'
        f'  <rect x="26" y="30" width="{w - 52}" height="{h - 90}" rx="10" fill="{GLASS}" {S}/>\n'
        f'  <path d="M{w / 2} 32 V{h - 62} M{w / 2 - 30} 32 V{h - 62} M{w / 2 + 30} 32 V{h - 62}" stroke="{WOOD_D}" stroke-width="6"/>\n'
        f'  <path d="M8 20 H{w - 8}" stroke="{OUT}" stroke-width="10" stroke-linecap="round"/>'))
    add("Roof2", 0.6, 1.62, 6.4, 0.9, 25, ["Floor2a", "Floor2c"], lambda w, h: (
        f'<path d="M8 {h - 10} L110 10 H{w - 110} L{w - 8} {h - 10} Z" fill="{ROOF}" {S}/>\n'
        f'  <path d="M60 {h - 36} H{w - 60} M86 {h - 62} H{w - 86}" stroke="{ROOF_D}" stroke-width="5"/>'),
        button=(-2.2, 0))
    add("Floor3", 0.6, 1.95, 1.8, 1.4, 28, ["Floor2b"], timber)
    add("Window5", 0.15, 1.95, 0.6, 0.7, 29, ["Floor3"], lambda w, h: window(w, h, True, False))
    add("Window6", 1.05, 1.95, 0.6, 0.7, 29, ["Floor3"], lambda w, h: window(w, h, True, False))
    add("Roof1", 0.6, 3.2, 2.5, 1.35, 30, ["Floor3"], lambda w, h: gable(w, h))
    add("Chimney", 1.35, 3.45, 0.45, 1.0, 29, ["Roof1"], lambda w, h: (
        f'<rect x="6" y="14" width="{w - 12}" height="{h - 20}" fill="#9B5A3F" {S}/>\n'
        f'  <rect x="2" y="4" width="{w - 4}" height="20" rx="4" fill="#7A4330" {S}/>\n'
        f'  <path d="M8 50 H{w - 8} M8 80 H{w - 8}" stroke="#6B3A28" stroke-width="4"/>'))
    add("Flag", 0.85, 4.3, 0.8, 1.0, 29, ["Roof1"], lambda w, h: (
        f'<path d="M25 {h - 4} V10" {S}/>\n'
        f'  <path d="M28 12 L{w - 6} 30 L28 50 Z" fill="#E0A93B" {S}/>'))
    add("Tower1", 4.8, -2.5, 1.6, 1.8, 12, ["Cellar"], lambda w, h: stones(w, h, 4))
    add("Tower2", 4.8, -0.7, 1.6, 1.8, 12, ["Tower1"], lambda w, h: stones(w, h, 4))
    add("Tower3", 4.8, 1.05, 1.5, 1.7, 12, ["Tower2"], lambda w, h: stones(w, h, 4, "#B1ADA4"))
    add("TowerWindow1", 4.8, -0.6, 0.55, 0.85, 14, ["Tower2"], lambda w, h: window(w, h, True, False))
    add("TowerWindow2", 4.8, 1.1, 0.55, 0.85, 14, ["Tower3"], lambda w, h: window(w, h, True, False))
    add("TowerRoof", 4.8, 2.6, 2.0, 1.6, 15, ["Tower3"], lambda w, h: (
        f'<path d="M{w / 2} 6 L{w - 8} {h - 24} H8 Z" fill="#4F6FA8" {S}/>\n'
        f'  <path d="M{w / 2} 10 L{w / 2 - 40} {h - 26} M{w / 2} 10 L{w / 2 + 40} {h - 26}" stroke="#3A5282" stroke-width="5"/>\n'
        f'  <rect x="2" y="{h - 30}" width="{w - 4}" height="24" rx="6" fill="#3A5282" {S}/>'))
    add("Weathercock", 4.8, 3.82, 0.8, 0.9, 14, ["TowerRoof"], lambda w, h: (
        f'<path d="M{w / 2} {h - 4} V40" {S}/>\n'
        f'  <path d="M16 34 Q{w / 2} 4 {w - 14} 22 L{w - 24} 38 L{w - 8} 48 L{w / 2} 50 Q24 52 16 34 Z" fill="#E0A93B" {S4}/>\n'
        f'  <path d="M12 66 H{w - 12}" stroke="{OUT}" stroke-width="5"/>'))
    add("TowerWindmill", 5.95, 1.3, 1.8, 1.8, 16, ["Tower3"], lambda w, h: windmill(w, h))
    add("Floor2Bridge", 3.7, 0.15, 0.9, 0.9, 11, ["Floor2c", "Tower2"], lambda w, h: (
        f'<rect x="4" y="10" width="{w - 8}" height="{h - 20}" fill="{PLASTER}" {S}/>\n'
        f'  <path d="M4 {h - 22} H{w - 4}" stroke="{WOOD_D}" stroke-width="14"/>\n'
        f'  <rect x="22" y="26" width="{w - 44}" height="34" rx="6" fill="{GLASS}" {S4}/>'))
    add("RoofBridge", 3.7, 0.78, 1.1, 0.45, 13, ["Floor2Bridge"], lambda w, h: (
        f'<path d="M6 {h - 6} L24 6 H{w - 24} L{w - 6} {h - 6} Z" fill="{ROOF}" {S}/>'))
    add("Flags", 2.9, 2.25, 2.4, 0.8, 31, ["Roof1", "TowerRoof"], lambda w, h: (
        f'<path d="M6 {h - 14} Q{w / 2} {h * 0.2:.0f} {w - 6} 12" fill="none" stroke="{OUT}" stroke-width="4"/>' + "".join(
            f'\n  <path d="M{x - 14} {y:.0f} L{x + 14} {y - 4:.0f} L{x + 2} {y + 30:.0f} Z" fill="{c}" {S4}/>'
            for x, y, c in ((40, h - 34, "#C8372D"), (90, h - 48, "#E0A93B"), (140, h - 56, "#4F8FD6"),
                            (190, h - 58, GREEN), (240, h - 50, "#C8372D")))))
    add("Barn", -4.9, -2.4, 2.6, 2.0, 10, [], lambda w, h: (
        f'<path d="M10 {h - 6} V80 L{w / 2} 8 L{w - 10} 80 V{h - 6} Z" fill="#B9472F" {S}/>\n'
        f'  <path d="M4 86 L{w / 2} 6 L{w - 4} 86" fill="none" stroke="{PLASTER}" stroke-width="14" stroke-linejoin="round"/>\n'
        f'  <path d="M4 86 L{w / 2} 6 L{w - 4} 86" fill="none" {S}/>\n'
        f'  <rect x="{w / 2 - 50}" y="{h - 110}" width="100" height="104" fill="{WOOD_D}" {S}/>\n'
        f'  <path d="M{w / 2 - 50} {h - 110} L{w / 2 + 50} {h - 6} M{w / 2 + 50} {h - 110} L{w / 2 - 50} {h - 6}" stroke="{PLASTER}" stroke-width="8"/>\n'
        f'  <circle cx="{w / 2}" cy="84" r="18" fill="#2E2118" {S4}/>'))
    add("Logs", -3.05, -3.05, 1.2, 0.75, 11, ["Barn"], lambda w, h: "".join(
        f'\n  <rect x="{x - 40}" y="{y - 15}" width="80" height="30" rx="14" fill="{WOOD}" {S4}/>'
        f'<circle cx="{x + 30}" cy="{y}" r="13" fill="#E3B27A" {S4}/>'
        for x, y in ((45, 56), (100, 56), (72, 28))))
    return P


def backdrop():
    write("Resources/Sprites/Home/Sky.svg", svg(2800, 1700, """  <!-- The sky over the home: a soft gradient, the sun and a few clouds. -->
  <defs><linearGradient id="s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#7FB8E6"/><stop offset="1" stop-color="#D7ECF7"/></linearGradient></defs>
  <rect width="2800" height="1700" fill="url(#s)"/>
  <circle cx="2250" cy="330" r="120" fill="#FFF2B0"/>
  <g fill="#FFFFFF" opacity="0.85"><ellipse cx="500" cy="360" rx="240" ry="60"/><ellipse cx="620" cy="320" rx="140" ry="60"/>
  <ellipse cx="1500" cy="240" rx="200" ry="50"/><ellipse cx="1600" cy="210" rx="110" ry="50"/><ellipse cx="2500" cy="600" rx="180" ry="44"/></g>
"""))
    write("Resources/Sprites/Home/Hills.svg", svg(2800, 600, f"""  <!-- Two rows of hills behind the home. -->
  <path d="M0 260 Q350 120 700 240 T1400 220 T2100 200 T2800 230 V600 H0 Z" fill="#8FBF6A"/>
  <path d="M0 380 Q450 250 900 360 T1800 340 T2800 350 V600 H0 Z" fill="#77A955" stroke="{OUT}" stroke-width="5"/>
  <g fill="#4F7F3A" stroke="{OUT}" stroke-width="4"><circle cx="300" cy="330" r="40"/><circle cx="360" cy="345" r="30"/><circle cx="2350" cy="320" r="44"/><circle cx="2420" cy="335" r="30"/></g>
"""))
    write("Resources/Sprites/Home/Ground.svg", svg(2800, 420, f"""  <!-- The meadow the home stands on. -->
  <rect x="0" y="10" width="2800" height="410" fill="#6DA544"/>
  <path d="M0 10 H2800" stroke="{OUT}" stroke-width="6"/>
  <g stroke="#4F7F3A" stroke-width="6" stroke-linecap="round"><path d="M300 80 l10 -24 M320 80 l-6 -28"/><path d="M900 140 l10 -24 M920 140 l-6 -28"/><path d="M2000 90 l10 -24 M2020 90 l-6 -28"/><path d="M2500 180 l10 -24 M2520 180 l-6 -28"/></g>
"""))
    write("Resources/Sprites/Home/BuildButton.svg", svg(140, 140, f"""  <!-- A part's build button: a golden disc with a hammer and a plus. -->
  <circle cx="70" cy="70" r="62" fill="#F4C542" stroke="{OUT}" stroke-width="8"/>
  <circle cx="70" cy="70" r="48" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-opacity="0.6"/>
  <g transform="rotate(-40 70 70)"><rect x="64" y="52" width="12" height="56" rx="5" fill="{WOOD}" stroke="{OUT}" stroke-width="5"/>
  <rect x="44" y="34" width="52" height="24" rx="6" fill="#9AA2AD" stroke="{OUT}" stroke-width="5"/></g>
  <path d="M98 22 V50 M84 36 H112" stroke="{OUT}" stroke-width="14" stroke-linecap="round"/>
  <path d="M98 22 V50 M84 36 H112" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round"/>
"""))
    write("Resources/Sprites/Home/ButtonHome.svg", svg(140, 120, f"""  <!-- The home menu's open button: a little house with a plus. -->
  <rect x="22" y="50" width="96" height="64" rx="10" fill="{PLASTER}" stroke="{OUT}" stroke-width="6"/>
  <path d="M8 58 L70 8 L132 58 Z" fill="{ROOF}" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>
  <rect x="58" y="76" width="26" height="38" fill="{WOOD_D}" stroke="{OUT}" stroke-width="4"/>
"""))


def ref(path, kind=None):
    r = {"ref": path}
    if kind:
        r["type"] = kind
    return r


def rect(size, pos=(0, 0), anchor=(0.5, 0.5), pivot=None):
    r = {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor),
         "anchoredPosition": list(pos), "sizeDelta": list(size)}
    if pivot:
        r["pivot"] = list(pivot)
    return r


def image(sprite, raycast=False, material=None, color=None):
    c = {"type": "Image", "sprite": sprite, "raycastTarget": raycast}
    if material:
        c["material"] = material
    if color:
        c["color"] = color
    return c


def text(size, color, term=None, align="MiddleCenter", value=""):
    out = [{"type": "Text", "text": value, "fontSize": size, "fontStyle": "Bold", "alignment": align,
            "color": color, "raycastTarget": False},
           {"type": "Outline", "effectDistance": [3, -3], "effectColor": [0.08, 0.05, 0.02, 1]}]
    if term:
        out.append({"type": "Localize", "term": term})
    return out


EFFECTS = {"flashDown": "Strong", "flashEnter": "Discreet", "tweenDown": "QuickPopS", "tweenUp": "NormalBackOut",
           "tweenEnter": "NormalPopXs", "tweenExit": "NormalPopOut"}


def requires(parts, a, b):
    """Whether part a needs part b built first, directly or through another part."""
    return any(r == b or requires(parts, r, b) for r in parts[a][5])


def check_buttons(parts):
    """Two build buttons that can show at once must not overlap."""
    names = list(parts)
    for i, a in enumerate(names):
        for b in names[i + 1:]:
            (ax, ay), (bx, by) = button_pos(parts[a]), button_pos(parts[b])
            if abs(ax - bx) < 0.8 and abs(ay - by) < 0.8 and not requires(parts, a, b) and not requires(parts, b, a):
                sys.exit(f"the build buttons of {a} and {b} overlap")


def button_pos(data):
    return data[0] + data[7][0], data[1] + data[7][1]


# The tower's sails turn in the wind, their speed drifting between gentle targets.
WINDMILL_TURN = {"type": "WindmillRotate", "speedLimit": [-40, -20], "intervalLimit": [3, 6], "speedPitch": 6}


def part_object(name, data):
    cx, cy, w, h, order, req, _, offset = data
    button = {
        "name": "BtnBuild", "active": False,
        "components": [
            rect((0.75, 0.75), offset),
            {"type": "Canvas", "renderMode": "WorldSpace", "sortingLayerName": "UI", "sortingOrder": 10},
            image("Sprites/Home/BuildButton", True, "UI/Materials/Flash"),
            {"type": "ButtonBuild", "buttonType": "Base", "effects": EFFECTS},
        ]}
    sprite = {"type": "SpriteRenderer", "sprite": f"Sprites/Home/Parts/{name}", "sortingLayerName": "Default",
              "sortingOrder": order, "enabled": False}
    if name == "TowerWindmill":
        # The sails turn on a child of their own, so the build button above them stays level.
        return {"name": name, "transform": {"position": [cx, cy, 0]},
                "components": [{"type": "HomePart", "requiredParts": req}],
                "children": [{"name": "Sails", "components": [sprite, WINDMILL_TURN]}, button]}
    return {"name": name, "transform": {"position": [cx, cy, 0]},
            "components": [sprite, {"type": "HomePart", "requiredParts": req}], "children": [button]}


def top_menu():
    here = "MainHome/UI/HomeMenu"
    return {"name": "HomeMenu", "components": [
        rect((700, 300), (480, 300), (0, 1), (0.5, 1)),
        {"type": "HomeTopMenu", "mainHome": ref("MainHome", "MainHome"), "alert": ref(here + "/ButtonOpen/Alert")},
    ], "children": [
        {"name": "Panel", "components": [rect((700, 300)), image("Sprites/Shell/Panel")], "children": [
            {"name": "Title", "components": [rect((640, 60), (0, 100))] + text(46, "#F4D35E", "Town/Home/Title")},
            {"name": "Label", "components": [rect((400, 50), (-110, 40))] + text(32, "#FFFFFF", "Town/Home/Experience", "MiddleRight")},
            # The upgrade plays on the value text at its holder's centre.
            {"name": "ValueHolder", "components": [rect((200, 60), (200, 40))], "children": [
                {"name": "UpgradeValue", "components": [rect((200, 60))] + text(48, "#7BE05B", None, "MiddleLeft", "x2")}]},
        ]},
        {"name": "ButtonUpgrade", "components": [
            rect((320, 110), (0, -60)), image("UI/Sprites/ButtonBase", True, "UI/Materials/Flash"),
            {"type": "ButtonBuy", "buttonType": "Base", "effects": EFFECTS},
        ], "children": [
            {"name": "Content", "components": [rect((300, 100))]},
            {"name": "Label", "components": [rect((280, 40), (0, 26))] + text(30, "#140C05", "Town/Home/NextPart")[:1]
             + [{"type": "Localize", "term": "Town/Home/NextPart"}]},
            {"name": "SoldOut", "active": False, "components": [rect((280, 40), (0, -20))]
             + text(30, "#140C05", "Town/Home/Complete")[:1] + [{"type": "Localize", "term": "Town/Home/Complete"}]},
        ]},
        {"name": "ButtonOpen", "components": [
            rect((170, 140), (0, -80), (0.5, 0)), image("Sprites/Home/ButtonHome", True, "UI/Materials/Flash"),
            {"type": "ZBButton", "buttonType": "Base", "effects": EFFECTS},
        ], "children": [
            {"name": "Label", "components": [rect((260, 44), (0, -90))] + text(32, "#FFFFFF", "Town/Home/Open")},
            {"name": "Alert", "active": False, "components": [rect((40, 40), (70, 60)), image("Sprites/Training/Star")]},
        ]},
    ]}


def scene(parts):
    layer = lambda name, sprite, pos, order: {  # noqa: E731
        "name": name, "transform": {"position": list(pos)},
        "components": [{"type": "SpriteRenderer", "sprite": sprite, "sortingLayerName": "Background",
                        "sortingOrder": order}, {"type": "ZBBehaviour"}]}
    house = [part_object(name, data) for name, data in parts.items()]
    ui = {"name": "UI", "active": False, "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortingLayerName": "UI"}],
          "children": [
              {"name": "ButtonBack", "components": [
                  rect((120, 120), (90, 90), (0, 0)), image("Sprites/Training/ButtonBack", True, "UI/Materials/Flash"),
                  {"type": "ZBButton", "buttonType": "Base", "effects": EFFECTS}]},
              top_menu(),
          ]}
    main = {"name": "MainHome", "components": [{"type": "MainHome", "ui": ref("MainHome/UI"),
                                                 "buttonBack": ref("MainHome/UI/ButtonBack", "ZBButton"),
                                                 "topMenu": ref("MainHome/UI/HomeMenu", "HomeTopMenu"),
                                                 "paralax": ref("Paralax", "ParalaxManager")}],
            "children": [{"name": "House", "children": house},
                         lost_child("MainHome", "LostChild15", (-3.8, -3.4), 0.6, "Default", 13, (0.35, 0.5, 0.3)), ui]}
    return {"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
         "components": [{"type": "Camera", "orthographicSize": 5.4, "backgroundColor": "#9CC9E8"}]},
        {"name": "SceneContext", "components": [{"type": "SceneContext"}, {"type": "TownInstaller"}]},
        {"name": "Paralax", "components": [{"type": "ParalaxManager", "layers": [
            {"moveRatio": 0.15, "obj": ref("Paralax/Sky", "ZBBehaviour")},
            {"moveRatio": 0.45, "obj": ref("Paralax/Hills", "ZBBehaviour")}]}],
         "children": [layer("Sky", "Sprites/Home/Sky", (0, 1.5, 0), 0), layer("Hills", "Sprites/Home/Hills", (0, -2.0, 0), 1)]},
        {"name": "Ground", "transform": {"position": [0, GROUND - 2.0, 0]},
         "components": [{"type": "SpriteRenderer", "sprite": "Sprites/Home/Ground", "sortingLayerName": "Background",
                         "sortingOrder": 2}]},
        main,
    ]}


def main():
    parts = part_svgs()
    check_buttons(parts)
    for name, (cx, cy, w, h, order, req, body, _) in parts.items():
        write(f"Resources/Sprites/Home/Parts/{name}.svg",
              svg(int(w * PPU), int(h * PPU), f"  <!-- The home's {name}. -->\n  {body.strip()}\n"))
    backdrop()
    write("Scenes/Home.json", json.dumps(scene(parts), indent=1) + "\n")
    return finish("tools/home/generate_home_content.py")


if __name__ == "__main__":
    sys.exit(main())
