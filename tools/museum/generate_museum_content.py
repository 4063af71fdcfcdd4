#!/usr/bin/env python3
"""The museum's content: the purse sprites, the hall's doors, icons and backdrop, the banner's
template ("UI/Popup/MuseumNotif") and the hall scene ("Museum"). Run it after changing this file;
--check lists the files that are out of date instead (a test runs that)."""

import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import contentkit as kit  # noqa: E402
from contentkit import OUTLINE, svg, write  # noqa: E402

S = f'stroke="{OUTLINE}" stroke-width="6" stroke-linejoin="round"'
GOLD, GOLD_DARK, LEATHER, LEATHER_DARK = "#E7B43A", "#B9832A", "#9B6A43", "#6F4528"
STONE, STONE_LIGHT, WALL, TRIM = "#B8A582", "#EFE6CF", "#D9CBB0", "#E2D6BB"


# ---- sprites ----------------------------------------------------------------------------------

def coin(x, y, r=16):
    return (f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r * 0.8:.1f}" fill="{GOLD}" {S}/>'
            f'<ellipse cx="{x}" cy="{y}" rx="{r * 0.5:.1f}" ry="{r * 0.38:.1f}" fill="none" stroke="{GOLD_DARK}" stroke-width="4"/>')


def purse(level):
    """A leather pouch, fuller from 1 to 5; the last ones spill coins."""
    bulge = 36 + level * 12
    top = 86 - level * 6
    body = (f'<path d="M{100 - 26} {top + 14} Q{100 - bulge} {top + 40} {100 - bulge} {150} '
            f'Q{100 - bulge} 188 100 188 Q{100 + bulge} 188 {100 + bulge} 150 Q{100 + bulge} {top + 40} {126} {top + 14} Z" '
            f'fill="{LEATHER}" {S}/>')
    shade = (f'<path d="M{100 + bulge - 16} 120 Q{100 + bulge - 6} 150 {100 + bulge - 22} 176" fill="none" '
             f'stroke="{LEATHER_DARK}" stroke-width="8" stroke-linecap="round"/>')
    neck = (f'<path d="M70 {top + 4} Q100 {top + 22} 130 {top + 4} L136 {top + 18} Q100 {top + 36} 64 {top + 18} Z" fill="{LEATHER_DARK}" {S}/>'
            f'<path d="M80 {top + 6} Q70 {top - 22} 92 {top - 18} M120 {top + 6} Q132 {top - 22} 108 {top - 18}" fill="none" {S}/>')
    cord = f'<path d="M66 {top + 20} Q100 {top + 34} 134 {top + 20}" fill="none" stroke="{GOLD}" stroke-width="7" stroke-linecap="round"/>'
    mark = f'<circle cx="100" cy="{150 - level * 2}" r="{12 + level * 2}" fill="{GOLD}" {S}/>'
    coins = ""
    if level >= 2:
        coins += coin(100, top - 4, 13)
    if level >= 4:
        coins += coin(76, top - 2, 13) + coin(124, top, 12)
    if level >= 5:
        coins += coin(100, top - 22, 13) + coin(40, 182, 14) + coin(166, 180, 13)
    return svg(200, 200, body + shade + coins + neck + cord + mark, scale=0.7)


def arch(w, h, fill, stroke=True, width=6):
    r = w / 2
    st = f'stroke="{OUTLINE}" stroke-width="{width}" stroke-linejoin="round"' if stroke else ""
    return f'<path d="M0 {h} V{r} A{r} {r} 0 0 1 {w} {r} V{h} Z" fill="{fill}" {st}/>'


def door():
    """An arched doorway: a stone frame around the dark way in."""
    body = (f'<g transform="translate(10 10)">{arch(180, 280, STONE_LIGHT)}</g>'
            f'<g transform="translate(34 36)">{arch(132, 254, "#4A3A2A")}</g>'
            f'<path d="M40 290 H160" stroke="#2E241A" stroke-width="10"/>'
            f'<path d="M100 10 V28" {S}/><rect x="86" y="14" width="28" height="22" fill="{TRIM}" {S}/>')
    return svg(200, 300, body)


def door_outline():
    return svg(200, 300, f'<g transform="translate(6 6)"><path d="M0 288 V94 A94 94 0 0 1 188 94 V288 Z" '
                         f'fill="none" stroke="#FFFFFF" stroke-width="12" stroke-linejoin="round"/></g>')


def closed_plate():
    body = (f'<rect x="8" y="14" width="204" height="56" rx="8" fill="#A8703F" {S}/>'
            f'<path d="M24 30 H196 M24 52 H196" stroke="#7A4A26" stroke-width="4"/>'
            f'<circle cx="26" cy="42" r="6" fill="{OUTLINE}"/><circle cx="194" cy="42" r="6" fill="{OUTLINE}"/>')
    return svg(220, 84, body)


def icon(kind):
    """The rooms' signs, 120 x 120."""
    bg = f'<circle cx="60" cy="60" r="54" fill="#F7EFE0" {S}/>'
    if kind == "Aquarium":
        art = (f'<path d="M24 62 Q48 34 78 56 L96 42 L96 80 L78 66 Q48 90 24 62 Z" fill="#4F7FD9" {S}/>'
               f'<circle cx="40" cy="58" r="5" fill="{OUTLINE}"/>'
               f'<circle cx="86" cy="28" r="6" fill="#CFE0FF" {S}/><circle cx="96" cy="16" r="4" fill="#CFE0FF" stroke="{OUTLINE}" stroke-width="4"/>')
    elif kind == "Gallery":
        art = (f'<rect x="22" y="22" width="76" height="76" fill="{GOLD}" {S}/><rect x="34" y="34" width="52" height="52" fill="#7AA36A" {S}/>'
               f'<circle cx="60" cy="54" r="12" fill="#5EC25A" {S}/><path d="M40 86 Q60 62 80 86 Z" fill="#3F8A3C" {S}/>'
               f'<path d="M50 48 L54 52 M70 48 L66 52" stroke="{OUTLINE}" stroke-width="4"/>')
    elif kind == "Armory":
        art = (f'<path d="M60 18 L94 30 Q94 78 60 102 Q26 78 26 30 Z" fill="#9AA7B4" {S}/>'
               f'<path d="M60 30 L82 38 Q82 72 60 88 Z" fill="#C9D3DC"/>'
               f'<path d="M60 18 V102" stroke="{OUTLINE}" stroke-width="5"/>')
    elif kind == "Trophies":
        art = (f'<path d="M34 24 H86 V46 Q86 74 60 76 Q34 74 34 46 Z" fill="{GOLD}" {S}/>'
               f'<path d="M34 32 Q16 32 18 46 Q20 60 36 60 M86 32 Q104 32 102 46 Q100 60 84 60" fill="none" {S}/>'
               f'<rect x="52" y="76" width="16" height="12" fill="{GOLD_DARK}" {S}/><rect x="38" y="88" width="44" height="12" rx="3" fill="{LEATHER}" {S}/>')
    else:  # Library
        art = (f'<rect x="24" y="30" width="20" height="66" fill="#D94A4A" {S}/><rect x="44" y="22" width="20" height="74" fill="#4F7FD9" {S}/>'
               f'<rect x="64" y="34" width="18" height="62" fill="#5EC25A" {S}/>'
               f'<path d="M84 40 L100 36 L106 94 L90 98 Z" fill="{GOLD}" {S}/>'
               f'<path d="M20 96 H104" {S}/>')
    return svg(120, 120, bg + art)


def notif_frame():
    """The banner's body: a light plate with a golden edge (sliced: the corners keep their shape)."""
    return svg(240, 65, f'<rect x="3" y="3" width="234" height="59" rx="14" fill="#FDFAF3" stroke="{OUTLINE}" stroke-width="5"/>'
                        f'<rect x="10" y="10" width="220" height="45" rx="9" fill="none" stroke="{GOLD}" stroke-width="3"/>')


def notif_icon_frame():
    return svg(90, 90, f'<circle cx="45" cy="45" r="40" fill="{GOLD}" {S}/><circle cx="45" cy="45" r="31" fill="#F7EFE0" {S}/>')


def panel_tall():
    return svg(560, 960, f'<rect x="4" y="4" width="552" height="952" rx="26" fill="#F7EFE0" stroke="{OUTLINE}" stroke-width="6"/>'
                         f'<rect x="18" y="18" width="524" height="924" rx="16" fill="none" stroke="{TRIM}" stroke-width="5"/>')


def panel():
    return svg(420, 200, f'<rect x="4" y="4" width="412" height="192" rx="22" fill="#F7EFE0" stroke="{OUTLINE}" stroke-width="6"/>'
                         f'<rect x="16" y="16" width="388" height="168" rx="14" fill="none" stroke="{TRIM}" stroke-width="5"/>')


def backdrop(painting=True):
    """The hall: a cornice, two columns at the edges, a painting over the Historian, the wall for the
    doors of the rooms, the floor and its rug."""
    col = lambda x: (f'<rect x="{x - 55}" y="120" width="110" height="730" fill="{STONE_LIGHT}" {S}/>'
                     f'<rect x="{x - 75}" y="120" width="150" height="40" fill="{TRIM}" {S}/>'
                     f'<rect x="{x - 75}" y="810" width="150" height="40" fill="{TRIM}" {S}/>'
                     + "".join(f'<path d="M{x + dx} 170 V800" stroke="#CFC3A6" stroke-width="8"/>' for dx in (-28, 0, 28)))
    body = (f'<rect width="2000" height="1100" fill="{WALL}"/>'
            f'<rect x="0" y="0" width="2000" height="120" fill="{STONE}" {S}/>'
            + "".join(f'<rect x="{x}" y="120" width="6" height="12" fill="{OUTLINE}"/>' for x in range(40, 2000, 80))
            + f'<rect x="0" y="850" width="2000" height="60" fill="{STONE}" {S}/>'
            + f'<rect x="250" y="300" width="1700" height="10" fill="{TRIM}"/>'
            + col(120) + col(1880)
            + (f'<rect x="280" y="190" width="200" height="240" fill="#C9A13F" {S}/><rect x="298" y="208" width="164" height="204" fill="#7AA36A" {S}/>'
               f'<circle cx="380" cy="290" r="44" fill="#E8C89A" {S}/><rect x="336" y="334" width="88" height="78" fill="#8A5AC2" {S}/>'
               f'<path d="M344 270 Q380 232 416 270" fill="#F7EFE0" {S}/>' if painting else "")
            + f'<rect x="0" y="910" width="2010" height="200" fill="#8E7B5C" {S}/>'
            + "".join(f'<path d="M{x} 910 V1100" stroke="#7A684B" stroke-width="4"/>' for x in range(0, 2000, 120))
            + f'<path d="M420 1100 L560 935 H1640 L1780 1100 Z" fill="#A83A32" {S}/>'
            + f'<path d="M500 1090 L600 960 H1600 L1700 1090" fill="none" stroke="{GOLD}" stroke-width="8"/>')
    return svg(2000, 1100, body)


# ---- the library ------------------------------------------------------------------------------

BOOK_COLORS = {"Blue1": "#4F7FD9", "Brown1": "#8B5A2B", "Brown2": "#A0522D", "Brown3": "#7A4A26", "Brown4": "#B5743A",
               "Brown5": "#5E3A1E", "Grey1": "#8A8F96", "Grey2": "#5F666E", "Red1": "#C0392B"}


def book_closed(color):
    """A book standing on its shelf, seen by its spine: golden bands and a label."""
    dark = kit.mix(color, "#000000", 0.3)
    body = (f'<rect x="4" y="4" width="72" height="172" rx="6" fill="{color}" {S}/>'
            f'<rect x="56" y="8" width="14" height="164" fill="{dark}"/>'
            f'<path d="M8 26 H72 M8 36 H72 M8 144 H72 M8 154 H72" stroke="{GOLD}" stroke-width="5"/>'
            f'<rect x="18" y="64" width="36" height="52" rx="4" fill="#F7EFE0" {S}/>'
            f'<path d="M26 80 H46 M26 92 H46 M26 104 H40" stroke="{OUTLINE}" stroke-width="3"/>')
    return svg(80, 180, body)


def bookcase():
    """The library's bookcase: three shelves under a cornice."""
    plank = lambda y: (f'<rect x="6" y="{y}" width="268" height="18" fill="#A8703F" {S}/>'
                       f'<path d="M16 {y + 18} H264" stroke="#6F4528" stroke-width="4"/>')
    body = (f'<rect x="6" y="14" width="268" height="360" rx="6" fill="#7A4A26" {S}/>'
            f'<rect x="16" y="24" width="248" height="340" fill="#4A2E18"/>'
            f'<rect x="0" y="4" width="280" height="24" rx="4" fill="#A8703F" {S}/>'
            + plank(120) + plank(226) + plank(332))
    return svg(280, 380, body)


def open_page():
    """The pages of the open book: two leaves of paper on a leather cover."""
    body = (f'<rect x="4" y="4" width="612" height="712" rx="24" fill="#7A4A26" {S}/>'
            f'<rect x="26" y="22" width="568" height="676" rx="10" fill="#FBF4E2" {S}/>'
            f'<path d="M26 40 H594 M26 680 H594" stroke="#E6D8B8" stroke-width="4"/>')
    return svg(620, 720, body)


def open_top():
    """The band over the open book, where its name is written."""
    return svg(660, 80, f'<rect x="4" y="4" width="652" height="72" rx="16" fill="#A8703F" {S}/>'
                        f'<rect x="16" y="14" width="628" height="52" rx="10" fill="none" stroke="{GOLD}" stroke-width="4"/>')


def note_head():
    return svg(84, 84, f'<circle cx="42" cy="42" r="36" fill="#2E241A" {S}/><circle cx="42" cy="42" r="28" fill="#5E3A1E"/>')


def staff_line():
    return svg(600, 8, f'<rect x="0" y="0" width="600" height="8" rx="4" fill="#2E241A"/>')


def button_book():
    return obj("ButtonBook", [rect((0, 0), (36, 80), (0.5, 0.5), (0.5, 0)), image("Sprites/Books/BookClosedBrown1", raycast=True,
                                                                             material="UI/Materials/Flash"),
                              {"type": "ButtonBook", "buttonType": "Base", "effects": {"flashDown": "Strong", "flashEnter": "Discreet",
                                                                                        "tweenDown": "QuickPopS", "tweenUp": "NormalBackOut"}}], [
        obj("Alert", [rect((0, 22), (40, 40), (0.5, 1)), image("Sprites/AlertIcons/FrameNormal", preserveAspect=True)], [
            obj("Icon", [rect((0, 0), (30, 30)), image("Sprites/AlertIcons/IconBook", preserveAspect=True)]),
        ], active=False),
    ])


def note_template():
    return obj("Note", [rect((0, 0), (84, 84)), image("Sprites/Books/Note")], [
        obj("Text", [rect((0, 0), (84, 84)), text(34, "#FDFAF3", bestFit=True)]),
    ])


BAR_ROOMS = ["Aquarium", "Gallery", "Armory", "Trophies"]


def library():
    m = "MainMuseum/UI/Library"
    return obj("Library", [rect((-380, -120), (280, 380)), image("Sprites/Books/Bookcase"),
                           {"type": "Library", "topMenu": {"ref": "MainMuseum/UI/ShareMenu", "type": "MuseumTopMenu"},
                            "bookTemplate": "UI/Museum/ButtonBook",
                            "bookTitle": {"ref": m + "/BookTitle", "type": "TitlePopup"},
                            "bookOpen": {"ref": "MainMuseum/UI/BookOpen", "type": "BookOpen"},
                            "container": {"ref": m + "/Books"}}], [
        obj("Books", [rect((-108, 70), (0, 0))]),
        obj("Label", [rect((0, -196), (300, 44)), text(28, "#FFFFFF", bestFit=True), OUTLINE_FX, {"type": "Localize", "term": "Town/Museum/Library"}]),
        obj("BookTitle", [rect((0, 0), (330, 60))], template="UI/Popup/TitlePopup", transform={"scale": [1, 1, 1]}),
    ])


def book_open():
    m = "MainMuseum/UI/BookOpen"
    sheet = obj("MusicSheet", [rect((0, -20), (600, 360))], [
        *[obj(f"Line{i + 1}", [rect((0, 90 - i * 90), (600, 8)), image("Sprites/Books/StaffLine")]) for i in range(3)],
        obj("Notes", [rect((0, 0), (0, 0))]),
    ])
    register = obj("Register", [rect((0, -20), (600, 340))], [
        obj("Heading", [rect((0, 230), (600, 60)), text(38, "#FDFAF3", bestFit=True), OUTLINE_FX, {"type": "Localize", "term": "Town/Museum/Register"}]),
        *[obj(f"Bar{r}", [rect((0, 114 - i * 76), (560, 52))], template="UI/Bar") for i, r in enumerate(BAR_ROOMS)]])
    return obj("BookOpen", [rect((0, 0), (620, 720)), {"type": "Canvas", "overrideSorting": True, "sortingLayerName": "UI", "sortingOrder": 1001},
                            image(raycast=True, color="#FFFFFF00"),
                            {"type": "BookOpen", "buttonType": "Base", "effects": {},
                             "blur": {"ref": "MainMuseum/UI/BookBlur", "type": "ZBBlur"},
                             "lines": [{"ref": f"{m}/MusicSheet/Line{i}", "type": "RectTransform"} for i in (1, 2, 3)],
                             "noteTemplate": "UI/Museum/Note", "noteContainer": {"ref": m + "/MusicSheet/Notes"},
                             "pageSizeNormal": [620, 720], "topSizeNormal": [660, 80],
                             "pageSizeRegister": [680, 420], "topSizeRegister": [720, 80]}], [
        obj("Page", [rect((0, 0), (620, 720)), image("Sprites/Books/Page")]),
        obj("Top", [rect((0, 360), (660, 80)), image("Sprites/Books/Top")]),
        obj("Title", [rect((0, 360), (600, 60)), text(38, "#FDFAF3", bestFit=True), OUTLINE_FX, {"type": "Localize", "term": ""}]),
        obj("ContentText", [rect((0, -20), (520, 560)), text(32, "#2E241A", "UpperLeft", bold=False)]),
        sheet, register,
    ], active=False)


# ---- templates and scene ----------------------------------------------------------------------

def rect(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), pivot=(0.5, 0.5), amax=None):
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(amax or anchor), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def image(sprite=None, raycast=False, **extra):
    d = {"type": "Image", "raycastTarget": raycast}
    if sprite:
        d["sprite"] = sprite
    d.update(extra)
    return d


def text(size, color="#140C05", align="MiddleCenter", bold=True, **extra):
    d = {"type": "Text", "text": "", "fontSize": size, "color": color, "alignment": align, "raycastTarget": False}
    if bold:
        d["fontStyle"] = "Bold"
    d.update(extra)
    return d


OUTLINE_FX = {"type": "Outline", "effectDistance": [3, -3], "effectColor": [0.08, 0.05, 0.02, 1]}
BUTTON_FX = {"flashDown": "Strong", "flashEnter": "Discreet", "tweenDown": "QuickPopS", "tweenUp": "NormalBackOut",
             "tweenEnter": "NormalPopXs", "tweenExit": "NormalPopOut"}


def obj(name, components=(), children=(), **extra):
    d = {"name": name}
    d.update(extra)
    d["components"] = list(components)
    if children:
        d["children"] = list(children)
    return d


def particles(sprite, loop=False, rate=0, burst=0, lifetime=0.6, speed=(0, 0), size=(0.3, 0.3), color="#FFFFFF", radius=0.1):
    """The banner's own particles, drawn over it and started by it (not the shared pool's)."""
    return {"type": "ParticleSystem", "sprite": sprite, "sortingLayerName": "UI overlay", "sortingOrder": 61,
            "main": {"duration": 1.0, "loop": loop, "playOnAwake": False, "startLifetime": lifetime, "startSpeed": list(speed),
                     "startSize": list(size), "startColor": color, "simulationSpace": "Local", "maxParticles": 24},
            "emission": {"rateOverTime": rate, "bursts": [{"time": 0, "count": burst}] if burst else []},
            "shape": {"shape": "Circle", "radius": radius, "radiusThickness": 1},
            "sizeOverLifetime": {"enabled": True, "size": [[0, 0.3], [0.4, 1], [1, 0.0]]},
            "colorOverLifetime": {"enabled": True, "color": [[0, "#FFFFFF00"], [0.2, "#FFFFFFDD"], [1, "#FFFFFF00"]]}}


def museum_notif():
    """The banner: its body is drawn at twice its size (240 x 65 reads as 480 x 130 on the screen)."""
    frame = obj("MainFrame", [rect((0, -40), (240, 65), (0.5, 1), (0.5, 1)), image("Sprites/Museum/NotifFrame"),
                              {"type": "ZBUIElement"}], [
        obj("TitleRoom", [rect((30, -7), (170, 18), (0.5, 1), (0.5, 1)), text(12, "#B9832A"), {"type": "Localize", "term": "Town/Museum/Aquarium"}]),
        obj("Title", [rect((30, -10), (172, 26), (0.5, 0.5), (0.5, 0.5)), text(16, bestFit=True)]),
        obj("IconFrame", [rect((-92, 0), (58, 58)), image("Sprites/Museum/NotifIconFrame")], [
            obj("Icon", [rect((0, 0), (40, 40)), image(preserveAspect=True)]),
            obj("MedalView", [rect((0, 0), (44, 44)), {"type": "MedalView", "id": "Combo"}], [
                obj("Medal", [rect((0, 0), (44, 44)), image("Sprites/Medals/Medal1", preserveAspect=True)]),
                obj("Icon", [rect((0, 0), (40, 40)), image(preserveAspect=True)], transform={"scale": [0.225, 0.225, 1]}),
            ], active=False),
            obj("Shine", [particles("Particles/Sprites/Dot", loop=True, rate=5, lifetime=0.9, speed=(0, 0.2), size=(0.5, 0.9),
                                    color="#FFF4B8", radius=0.35)]),
            obj("Burst", [particles("Particles/Sprites/Star", burst=12, lifetime=0.6, speed=(2.5, 4), size=(0.18, 0.32),
                                    color="#FFE27A", radius=0.1)]),
        ]),
    ])
    body = obj("Body", [rect((0, 0), (960, 540), (0.5, 1), (0.5, 1))], [frame], transform={"scale": [2, 2, 1]})
    return obj("MuseumNotif", [
        {"type": "RectTransform"},
        {"type": "Canvas", "sortingLayerName": "UI overlay", "sortingOrder": 60},
        {"type": "CanvasGroup"},
        {"type": "MuseumNotif", "spriteGallery": "Sprites/Museum/IconGallery",
         "medalView": {"ref": "Body/MainFrame/IconFrame/MedalView", "type": "MedalView"},
         "icon": {"ref": "Body/MainFrame/IconFrame/Icon", "type": "Image"},
         "iconFrame": {"ref": "Body/MainFrame/IconFrame", "type": "Image"},
         "mainFrame": {"ref": "Body/MainFrame", "type": "ZBUIElement"},
         "title": {"ref": "Body/MainFrame/Title", "type": "Text"},
         "titleRoom": {"ref": "Body/MainFrame/TitleRoom", "type": "Localize"},
         "particleTrophy": {"ref": "Body/MainFrame/IconFrame/Burst", "type": "ParticleSystem"},
         "particleShine": {"ref": "Body/MainFrame/IconFrame/Shine", "type": "ParticleSystem"}},
    ], [body])


ROOMS = [("Library", "None"), ("Aquarium", "MuseumAquarium"), ("Gallery", "MuseumGallery"),
         ("Armory", "MuseumArmory"), ("Trophies", "MuseumTrophies")]
DOOR_X = [-350, -150, 50, 250, 450]
DOOR_Y = -150


def room_button(i, room, scene):
    base = f"MainMuseum/UI/Rooms/Door{room}"
    return obj(f"Door{room}", [
        rect((DOOR_X[i], DOOR_Y), (176, 264)),
        image("Sprites/Museum/Door", raycast=True, material="UI/Materials/Flash"),
        {"type": "ButtonMuseumRoom", "buttonType": "Base", "effects": {"flashDown": "Strong", "flashEnter": "Discreet",
                                                                         "tweenDown": "QuickPopS", "tweenUp": "NormalBackOut"},
         "targetScene": scene, "outline": {"ref": base + "/Outline", "type": "Image"},
         "closed": {"ref": base + "/Closed"}},
    ], [
        obj("Outline", [rect((0, 0), (176, 264)), image("Sprites/Museum/DoorOutline", color="#FFFFFF00")]),
        obj("Icon", [rect((0, 18), (96, 96)), image(f"Sprites/Museum/Icon{room}", preserveAspect=True)]),
        obj("Label", [rect((0, -166), (200, 44)), text(28, "#FFFFFF", bestFit=True), OUTLINE_FX, {"type": "Localize", "term": f"Town/Museum/{room}"}]),
        obj("Closed", [rect((0, -78), (190, 64)), image("Sprites/Museum/ClosedPlate")], [
            obj("Text", [rect((0, 2), (166, 40)), text(22, "#FDFAF3", bestFit=True), {"type": "Localize", "term": "Town/Museum/Closed"}]),
        ]),
    ])


def money_box(name, pos, scale=1.0):
    d = obj(name, [rect(pos, (210, 60)), {"type": "MoneyBox", "nbDecimal": 2}], template="Resources/MoneyBox")
    if scale != 1.0:
        d["transform"] = {"scale": [scale, scale, 1]}
    return d


def income_panel():
    return obj("Income", [rect((-40, -140), (560, 220), (1, 1), (1, 1)), image("Sprites/Museum/Panel"),
                          {"type": "MuseumIncome", "incomeSpawner": {"ref": "MainMuseum/IncomeSpawner", "type": "ObjectSpawner"},
                           "alertRegister": {"ref": "MainMuseum/UI/ShareMenu/ButtonOpen/Alert"},
                           "alertPurse": {"ref": "MainMuseum/PurseAlert", "type": "AlertIcon"}}], [
        obj("MuseumLabel", [rect((-110, 72), (300, 36)), text(26, align="MiddleLeft"), {"type": "Localize", "term": "Town/Museum/IncomeMuseum"}]),
        money_box("MuseumIncomeValue", (-130, 32), 0.85),
        obj("PlayerLabel", [rect((-110, -22), (300, 36)), text(26, align="MiddleLeft"), {"type": "Localize", "term": "Town/Museum/IncomePlayer"}]),
        money_box("PlayerIncomeValue", (-130, -62), 0.85),
        obj("Purse", [rect((175, 18), (150, 150)), image(raycast=True, color="#FFFFFF00"),
                      {"type": "ZBButton", "buttonType": "Base", "effects": BUTTON_FX}], [
            obj("PurseIcon", [rect((0, 0), (140, 140)), image("Sprites/Purse/Purse1", preserveAspect=True)]),
            money_box("PurseValue", (10, -94), 0.75),
        ]),
    ])


def share_menu():
    m = "MainMuseum/UI/ShareMenu"
    # Its canvas draws over the register's blur while the menu is open.
    return obj("ShareMenu", [rect((0, 300), (760, 300), (0.5, 1), (0.5, 1)),
                             {"type": "Canvas", "overrideSorting": False, "sortingLayerName": "UI", "sortingOrder": 1002},
                             {"type": "MuseumTopMenu", "museumIncome": {"ref": "MainMuseum/UI/Income", "type": "MuseumIncome"},
                              "bookOpen": {"ref": "MainMuseum/UI/BookOpen", "type": "BookOpen"},
                              "buttonClose": {"ref": m + "/Panel/ButtonClose", "type": "ZBButton"}}], [
        obj("Panel", [rect((0, 0), (760, 300)), image("Sprites/Shell/Panel")], [
            obj("Title", [rect((0, 100), (700, 60)), text(48, "#F4D35E"), OUTLINE_FX, {"type": "Localize", "term": "Town/Museum/ShareTitle"}]),
            obj("ShareLabel", [rect((-120, 40), (440, 50)), text(32, "#FFFFFF", "MiddleRight"), OUTLINE_FX,
                               {"type": "Localize", "term": "Town/Museum/Share"}]),
            obj("UpgradeValue", [rect((220, 40), (160, 60)), text(48, "#7BE05B", "MiddleLeft"), OUTLINE_FX]),
            obj("ButtonClose", [rect((330, 110), (80, 80)), image("Sprites/Museum/Close", raycast=True, material="UI/Materials/Flash"),
                                {"type": "ZBButton", "buttonType": "Base", "effects": BUTTON_FX}]),
        ]),
        obj("ButtonUpgrade", [rect((0, -60), (320, 110)), image("UI/Sprites/ButtonBase", raycast=True, material="UI/Materials/Flash"),
                              {"type": "ButtonBuy", "buttonType": "Base", "effects": BUTTON_FX}], [
            obj("Content", [rect((0, 0), (300, 100))]),
            obj("Label", [rect((0, 26), (280, 40)), text(32), {"type": "Localize", "term": "Town/Museum/Upgrade"}]),
            obj("SoldOut", [rect((0, -20), (280, 40)), text(30), {"type": "Localize", "term": "Town/Museum/ShareFull"}], active=False),
        ]),
        obj("ButtonOpen", [rect((0, -80), (170, 140), (0.5, 0), (0.5, 0.5)), image("Sprites/Museum/Register", raycast=True, material="UI/Materials/Flash"),
                           {"type": "ZBButton", "buttonType": "Base", "effects": BUTTON_FX}], [
            obj("Label", [rect((0, -90), (260, 44)), text(32, "#FFFFFF"), OUTLINE_FX, {"type": "Localize", "term": "Town/Museum/Register"}]),
            obj("Alert", [rect((70, 60), (48, 48)), image("Sprites/AlertIcons/IconVizeon", preserveAspect=True)], active=False),
        ]),
    ])


def info_panel():
    return obj("Info", [rect((0, 250), (760, 190)), image("Sprites/Museum/Panel"), {"type": "CanvasGroup"}, {"type": "MuseumInfo"}], [
        obj("Title", [rect((0, 54), (700, 50)), text(38), {"type": "Localize", "term": ""}]),
        obj("Value", [rect((0, 12), (300, 40)), text(32, "#B9832A")]),
        obj("Description", [rect((0, -40), (700, 90)), text(26, bold=False, bestFit=True), {"type": "Localize", "term": ""}]),
    ])


def mushy():
    m = "MainMuseum/Mushy"
    return obj("Mushy", [
        {"type": "ZBButtonLite", "transformTarget": {"ref": m + "/Figure"}, "effects": {}},
        {"type": "MushyView", "colliderOff": {"ref": m + "/ColliderOff", "type": "BoxCollider2D"},
         "colliderOn": {"ref": m + "/ColliderOn", "type": "BoxCollider2D"}},
        {"type": "MushyManager", "lootSpawner": {"ref": m + "/LootSpawner", "type": "ObjectSpawner"},
         "cloverSource": {"ref": "MainMuseum/UI/Clover", "type": "ItemView"},
         "statsPopUp": {"ref": "MainMuseum/UI/StatsGain", "type": "StatsGainPopUp"},
         "alert": {"ref": m + "/Alert", "type": "AlertIcon"}},
    ], [
        obj("Figure", [{"type": "WorldSkeleton", "skeletonData": "Animation/Mushy/Mushy_SkeletonData", "animation": "idleHidden",
                        "loop": True, "sortingLayerName": "fighters"}, {"type": "ZBAnimation"}], transform={"scale": [1.15, 1.15, 1]}),
        obj("ColliderOff", [{"type": "BoxCollider2D", "size": [2.2, 1.4], "offset": [0, 0.95], "isTrigger": True}]),
        obj("ColliderOn", [{"type": "BoxCollider2D", "size": [2.4, 2.9], "offset": [0, 1.35], "isTrigger": True}]),
        obj("Alert", [], template="UI/AlertIcon", transform={"position": [1.3, 2.7, 0]}),
        obj("LootSpawner", [{"type": "ObjectSpawner", "forceX": {"min": -3.5, "max": -1.0}, "forceY": {"min": 6, "max": 9},
                             "spawnAreaX": {"min": -0.4, "max": 0.4}, "spawnAreaY": {"min": 0.4, "max": 1.0},
                             "groundOffsetY": {"min": -0.5, "max": 0.1}}], template="Resources/LootSpawner"),
    ], transform={"position": [6.3, -4.05, 0]})


def museum_scene():
    with open(os.path.join(kit.ASSETS, "Scenes", "Museum.json"), encoding="utf-8") as f:
        scene = json.load(f)
    main = next(o for o in scene["objects"] if o["name"] == "MainMuseum")
    keep = {c["name"]: c for c in main["children"]}
    ui = keep["UI"]
    back = next(c for c in ui["children"] if c["name"] == "ButtonBack")
    ui["children"] = [
        back,
        obj("Rooms", [rect((0, 0), (1920, 1080))], [room_button(i, r, s) for i, (r, s) in enumerate(ROOMS) if r != "Library"]),
        library(),
        income_panel(),
        share_menu(),
        info_panel(),
        obj("Clover", [rect((-560, -400), (150, 180)), {"type": "ItemView", "usable": True, "displayDenied": True}], [
            obj("Icon", [{"type": "Image", "sprite": "Animation/Character/Vize/Skin/Items/Clover"}]),
            obj("Title", [{"type": "Localize", "term": "Items/Name/Consumable/Clover"}]),
        ], template="UI/ItemView", transform={"scale": [0.9, 0.9, 1]}, anchor=None),
        obj("StatsGain", [rect((560, 20), (240, 90)), {"type": "StatsGainPopUp"}], [
            obj("Icon", [rect((-60, 0), (80, 80)), image("Sprites/StatsIcons/Melee", preserveAspect=True), {"type": "ZBUIElement"}]),
            obj("Value", [rect((40, 0), (140, 80)), text(56, "#FFFFFF", "MiddleLeft"), OUTLINE_FX, {"type": "ZBUIElement"}]),
        ]),
        obj("BookBlur", [{"type": "FrameBlur", "sortingLayerName": "UI", "sortingOrder": 1000, "startVisible": False, "fadeDuration": 0,
                          "size": 3, "tint": [0.05, 0.04, 0.08, 0.45]}, {"type": "ZBBlur", "duration": 0.3}]),
        book_open(),
    ]
    # The clover sits at the bottom right, beside Mushy.
    clover = next(c for c in ui["children"] if c["name"] == "Clover")
    clover.pop("anchor")
    clover["components"][0] = rect((-110, 130), (150, 180), (1, 0), (0.5, 0.5))
    historian = keep["Historian"]
    historian["transform"] = {"position": [-7.35, -3.6, 0]}
    main["children"] = [
        keep["Backdrop"],
        kit.lost_child("MainMuseum", "LostChild10", (-4.85, -3.9), 0.7, "Background", 1, (0.25, 0.15, 0.08)),
        dust(), historian, mushy(),
        obj("IncomeSpawner", [{"type": "ObjectSpawner", "forceX": {"min": -3.0, "max": 1.0}, "forceY": {"min": 4, "max": 7},
                               "spawnAreaX": {"min": -0.3, "max": 0.3}, "spawnAreaY": {"min": -0.2, "max": 0.2},
                               "groundOffsetY": {"min": -6.5, "max": -5.5}}], template="Resources/LootSpawner"),
        obj("PurseAlert", [], template="UI/AlertIcon", transform={"position": [7.2, 3.55, 0]}),
        ui,
    ]
    return scene


def dust_mote():
    """A mote of dust catching the light: a soft warm dot."""
    return svg(40, 40, '<circle cx="20" cy="20" r="16" fill="#FFF4D6" opacity="0.35"/><circle cx="20" cy="20" r="7" fill="#FFF8E6" opacity="0.8"/>')


def dust():
    """Motes of dust floating in the hall's light, each wobbling on its own smooth noise."""
    motes = [obj(f"Mote{k}", [{"type": "SpriteRenderer", "sprite": "Sprites/Museum/Dust", "sortingLayerName": "Background",
                                "sortingOrder": 1},
                               {"type": "PerlinMove", "speed": speed, "magnitude": 0.9}],
                 transform={"position": [x, y, 0], "scale": [scale, scale, 1]})
             for k, (x, y, scale, speed) in enumerate([(-4.2, 2.4, 0.7, 0.11), (-1.6, 3.1, 0.5, 0.09), (1.1, 1.9, 0.8, 0.13),
                                                        (3.6, 2.7, 0.55, 0.1), (5.2, 0.9, 0.65, 0.12), (-2.8, 0.6, 0.45, 0.08)])]
    return obj("Dust", [], motes)


def close_icon():
    return svg(80, 80, f'<circle cx="40" cy="40" r="34" fill="#D94A4A" {S}/>'
                       f'<path d="M26 26 L54 54 M54 26 L26 54" stroke="#FDFAF3" stroke-width="9" stroke-linecap="round"/>')


def register_icon():
    """The museum's register: a ledger with a golden clasp."""
    return svg(170, 140, f'<rect x="20" y="14" width="130" height="112" rx="10" fill="#7A4A26" {S}/>'
                         f'<rect x="34" y="22" width="108" height="96" rx="6" fill="#A8703F" {S}/>'
                         f'<rect x="58" y="44" width="60" height="36" rx="4" fill="#F7EFE0" {S}/>'
                         f'<path d="M66 56 H110 M66 68 H100" stroke="{OUTLINE}" stroke-width="4"/>'
                         f'<rect x="138" y="56" width="22" height="28" rx="4" fill="{GOLD}" {S}/>')


def crown():
    return svg(60, 44, f'<path d="M6 40 L4 10 L18 22 L30 4 L42 22 L56 10 L54 40 Z" fill="{GOLD}" {S}/>'
                       f'<circle cx="30" cy="28" r="5" fill="#D94A4A" stroke="{OUTLINE}" stroke-width="3"/>', scale=1)


def shelf():
    return svg(1000, 40, f'<rect x="3" y="3" width="994" height="24" rx="4" fill="#A8703F" {S}/>'
                         f'<path d="M40 27 V38 M960 27 V38" {S}/>')


TROPHY_ROWS = [["Boss1", "Boss2", "Boss3", "Boss4", "Boss5", "Boss6", "TrainingMaster"],
               ["Coin1", "Coin2", "Coin3", "Fish1", "Fish2", "Fish3", None],
               ["Pet1", "Pet2", "Pet3", "Friend1", "Friend2", "Friend3", None],
               [f"LostChild{i}" for i in range(1, 9)],
               [f"LostChild{i}" for i in range(9, 17)]]
STAT_LINES = ["TotalGameTime", "TotalEnemyKilled", "TotalFishCaught", "TotalCloverGiven", "TotalApple", "TotalDefeat",
              "FastestFishingBiteReaction", "LongestJuggle", "TotalSuperCritic"]
BAR_KEYS = ["Map", "Museum", "StatsRank", "TrainingCamp", "Home", "Merc", "Pet", "Total"]


def trophy_sprite(name):
    if name.startswith("LostChild"):
        return "Sprites/Trophy/" + ("LostChildBoy" if int(name[9:]) % 2 == 0 else "LostChildGirl")
    return "Sprites/Trophy/" + name


def trophies_scene():
    museum = json.load(open(os.path.join(kit.ASSETS, "Scenes", "Museum.json"), encoding="utf-8"))
    camera = next(o for o in museum["objects"] if o["name"] == "Main Camera")
    context = next(o for o in museum["objects"] if o["name"] == "SceneContext")
    main_m = next(o for o in museum["objects"] if o["name"] == "MainMuseum")
    back = json.loads(json.dumps(next(c for c in main_m["children"][-1]["children"] if c["name"] == "ButtonBack")))
    for comp in back["components"]:
        if comp["type"] == "ButtonNavigate":
            comp["targetScene"] = "Museum"
    for ch in back.get("children", []):
        for comp in ch["components"]:
            if comp["type"] == "Localize":
                comp["term"] = "Town/Museum/BackToHall"
    shelves = []
    for r, row in enumerate(TROPHY_ROWS):
        y = 370 - r * 112
        shelves.append(obj(f"Shelf{r}", [rect((-300, y - 52), (1000, 40)), image("Sprites/Museum/Shelf")]))
        step = 1000 / len(row)
        for i, name in enumerate(row):
            if name is None:
                continue
            shelves.append(obj(name, [rect((-300 - 500 + step * (i + 0.5), y), (96, 96)),
                                      image(trophy_sprite(name), raycast=True, preserveAspect=True, material="UI/Materials/Flash"),
                                      {"type": "TrophyView", "buttonType": "Base",
                                       "effects": {"flashEnter": "Discreet", "tweenEnter": "NormalPopXs", "tweenExit": "NormalPopOut"}}]))
    bars = [obj(f"Bar{k}", [rect((620, 330 - i * 52), (480, 40))], template="UI/Bar") for i, k in enumerate(BAR_KEYS)]
    lines = [obj(f"Stat{k}", [rect((620, -110 - i * 40), (480, 38)), {"type": "GameStatsView"}], [
        obj("Title", [rect((-80, 0), (320, 36)), text(24, align="MiddleLeft"), {"type": "Localize", "term": f"Town/Museum/GameStats/{k}"}]),
        obj("Value", [rect((170, 0), (140, 36)), text(24, "#7A4A26", "MiddleRight")]),
    ]) for i, k in enumerate(STAT_LINES)]
    ui = obj("UI", [{"type": "RectTransform"}, {"type": "Canvas", "sortingLayerName": "UI"}], [
        back,
        obj("Shelves", [rect((0, 0), (1920, 1080))], shelves),
        obj("Records", [rect((620, -40), (560, 960)), image("Sprites/Museum/PanelTall")], [
            obj("Title", [rect((0, 425), (500, 50)), text(34, "#7A4A26"), {"type": "Localize", "term": "Town/Museum/GameStats/Title"}]),
        ]),
        medal_panel(),
        obj("Best", [rect((-520, -290), (520, 230)), image("Sprites/Museum/Panel")], [
            obj("Title", [rect((0, 96), (400, 28)), text(22), {"type": "Localize", "term": "Town/Museum/GameStats/Best"}]),
            *grid_heads(),
        ]),
        *bars, *lines,
        info_panel(),
    ], active=False)
    # The best results sit in their panel; the info panel tells of the exhibit under the pointer.
    cells = obj("Cells", [rect((-24, 13), (400, 200))], transform={"scale": [0.82, 0.82, 1]})
    next(c for c in ui["children"] if c["name"] == "Best")["children"].append(cells)
    ui["children"][-1]["components"][0] = rect((60, -300), (560, 190))
    statsBar = [{"ref": f"MainTrophies/UI/Bar{k}", "type": "Bar"} for k in BAR_KEYS]
    statsLines = [{"ref": f"MainTrophies/UI/Stat{k}", "type": "GameStatsView"} for k in STAT_LINES]
    main = obj("MainTrophies", [{"type": "MainTrophies", "medalBlueprint": "UI/Museum/Medal",
                                 "medalContainer": {"ref": "MainTrophies/UI/Medals/Wall"}, "bestBlueprint": "UI/Museum/BestCell",
                                 "bestContainer": {"ref": "MainTrophies/UI/Best/Cells"},
                                 "crownBlueprint": "Museum/Crown", "crownContainer": {"ref": "MainTrophies/Crowns"},
                                 "crownSpawnX": {"min": -1.4, "max": 1.4}, "crownSpawnY": {"min": -0.25, "max": 0.3},
                                 "statsBar": statsBar, "stats": statsLines}], [
        obj("Backdrop", [{"type": "SpriteRenderer", "sprite": "Sprites/Rooms/MuseumTrophies", "sortingLayerName": "Background", "sortingOrder": 0}]),
        kit.lost_child("MainTrophies", "LostChild11", (-2.0, -4.3), 0.7, "Background", 1, (0.92, 0.88, 0.79)),
        obj("Crowns", [], transform={"position": [0.3, -4.55, 0]}),
        ui,
    ])
    return {"objects": [camera, context, main]}


def grid_heads():
    """The five disciplines over the columns and the three medals along the rows, shared by the
    medal wall and the best results."""
    return [*[obj(f"Head{s}", [rect((round(-120 + 63.3 * i, 1), 64), (30, 30)), image(f"Sprites/StatsIcons/{s}", preserveAspect=True)])
              for i, s in enumerate(["Melee", "Range", "Magic", "Defense", "Agility"])],
            *[obj(f"Row{m}", [rect((-198, 38 - 58.5 * i), (96, 40)), text(20, align="MiddleLeft", bestFit=True),
                              {"type": "Localize", "term": f"Town/Museum/GameStats/Best{m}"}])
              for i, m in enumerate(["Combo", "ComboStar", "Mission"])]]


def medal_panel():
    """The wall of the fifteen training medals, on the best results' grid, beside them."""
    return obj("Medals", [rect((20, -290), (520, 230)), image("Sprites/Museum/Panel")], [
        obj("Title", [rect((0, 96), (400, 28)), text(22), {"type": "Localize", "term": "Town/Museum/GameStats/Medals"}]),
        *grid_heads(),
        obj("Wall", [rect((-24, 13), (400, 200))], transform={"scale": [0.82, 0.82, 1]}),
    ])


def medal_template():
    return obj("MedalView", [rect((0, 0), (64, 64)), {"type": "MedalView", "id": "Combo", "button": {"ref": "Medal", "type": "ZBButton"}}], [
        obj("Medal", [rect((0, 0), (64, 64)), image("Sprites/Medals/Medal1", raycast=True, preserveAspect=True, material="UI/Materials/Flash"),
                      {"type": "ZBButton", "buttonType": "Base", "activeSfx": False,
                       "effects": {"flashEnter": "Discreet", "tweenEnter": "NormalPopXs", "tweenExit": "NormalPopOut"}}]),
        obj("Icon", [rect((19, -19), (38, 38)), image("Sprites/Medals/MedalIconCombo", preserveAspect=True)],
            transform={"scale": [0.34, 0.34, 1]}),
    ])


def best_cell():
    return obj("BestCell", [rect((0, 0), (72, 60))], [obj("Text", [rect((0, 0), (72, 60)), text(24, bestFit=True)])])


def crown_template():
    return obj("Crown", [{"type": "SpriteRenderer", "sprite": "Sprites/Museum/Crown", "sortingLayerName": "fighters", "sortingOrder": 5}])


def trophies_backdrop():
    """The trophy hall: the hall's wall in a warmer stone, and a heap of crowns' cushion."""
    return backdrop(painting=False).replace(WALL, "#E3C9A0").replace("#A83A32", "#3F6A4A")


def main():
    for level in range(1, 6):
        write(f"Resources/Sprites/Purse/Purse{level}.svg", purse(level))
    write("Resources/Sprites/Museum/Door.svg", door())
    write("Resources/Sprites/Museum/DoorOutline.svg", door_outline())
    write("Resources/Sprites/Museum/ClosedPlate.svg", closed_plate())
    for room, _ in ROOMS:
        write(f"Resources/Sprites/Museum/Icon{room}.svg", icon(room))
    write("Resources/Sprites/Museum/NotifFrame.svg", notif_frame())
    write("Resources/Sprites/Museum/NotifIconFrame.svg", notif_icon_frame())
    write("Resources/Sprites/Museum/Panel.svg", panel())
    write("Resources/Sprites/Museum/PanelTall.svg", panel_tall())
    write("Resources/Sprites/Museum/Close.svg", close_icon())
    write("Resources/Sprites/Museum/Dust.svg", dust_mote())
    write("Resources/Sprites/Museum/Register.svg", register_icon())
    write("Resources/Sprites/Rooms/Museum.svg", backdrop())
    write("Resources/Sprites/Rooms/MuseumTrophies.svg", trophies_backdrop())
    write("Resources/Sprites/Museum/Crown.svg", crown())
    write("Resources/Sprites/Museum/Shelf.svg", shelf())
    for color in BOOK_COLORS:
        write(f"Resources/Sprites/Books/BookClosed{color}.svg", book_closed(BOOK_COLORS[color]))
    write("Resources/Sprites/Books/Bookcase.svg", bookcase())
    write("Resources/Sprites/Books/Page.svg", open_page())
    write("Resources/Sprites/Books/Top.svg", open_top())
    write("Resources/Sprites/Books/Note.svg", note_head())
    write("Resources/Sprites/Books/StaffLine.svg", staff_line())
    write("Resources/UI/Museum/ButtonBook.json", json.dumps(button_book(), indent=1) + "\n")
    write("Resources/UI/Museum/Note.json", json.dumps(note_template(), indent=1) + "\n")
    write("Resources/UI/Museum/BestCell.json", json.dumps(best_cell(), indent=1) + "\n")
    write("Resources/UI/Museum/Medal.json", json.dumps(medal_template(), indent=1) + "\n")
    write("Resources/Museum/Crown.json", json.dumps(crown_template(), indent=1) + "\n")
    write("Resources/UI/Popup/MuseumNotif.json", json.dumps(museum_notif(), indent=1) + "\n")
    write("Scenes/Museum.json", json.dumps(museum_scene(), indent=1) + "\n")
    write("Scenes/MuseumTrophies.json", json.dumps(trophies_scene(), indent=1) + "\n")
    return kit.finish("tools/museum/generate_museum_content.py")


if __name__ == "__main__":
    sys.exit(main())
