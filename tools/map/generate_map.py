#!/usr/bin/env python3
"""Writes the world map's content: the stage objects of "Map/Stages" (positions, graph links,
stage buttons with their looks, "MapStage" colliders) around the stage definitions already in
that file, the map scene assets/Scenes/Map.json, the fog cloud template and the flat map sprites.

The stage definitions (StageDataBehaviour) are read back from Map/Stages.json and kept as they
are; everything else in that file and the other outputs is rewritten. Run from anywhere:
    python3 tools/map/generate_map.py          # write
    python3 tools/map/generate_map.py --check  # exit 1 when a written file would change
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contentkit import lost_child  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
RES = os.path.join(ROOT, "assets", "Resources")
STAGES = os.path.join(RES, "Map", "Stages.json")
SCENE = os.path.join(ROOT, "assets", "Scenes", "Map.json")
SPRITES = os.path.join(RES, "Sprites", "Map")

# The world: six regions of 16 x 11 units on a 3 x 2 grid, the road running along the bottom row
# from the town (left to right), up, and back along the top row (right to left).
REGION_W, REGION_H = 16.0, 11.0
AREA_W, AREA_H = 60.0, 32.0
CENTRES = [(-16, -5.75), (0, -5.75), (16, -5.75), (16, 5.75), (0, 5.75), (-16, 5.75)]
# Road waypoints of each region, relative to its centre.
PATHS = [
    [(-6.8, -3.7), (6, -3.7), (6, 0), (-6, 0), (-6, 3.7), (8.3, 3.7)],
    [(-7.7, 3.7), (6, 3.7), (6, 0), (-6, 0), (-6, -3.7), (8.3, -3.7)],
    [(-7.7, -3.7), (6, -3.7), (6, -0.4), (-6, -0.4), (-6, 3.0), (5.5, 3.0), (5.5, 5.4)],
    [(5.5, -4.6), (5.5, -3.4), (-6, -3.4), (-6, 0.2), (6, 0.2), (6, 3.7), (-8.3, 3.7)],
    [(7.7, 3.7), (-6, 3.7), (-6, 0), (6, 0), (6, -3.7), (-8.3, -3.7)],
    [(7.7, -3.7), (-6, -3.7), (-6, 0), (6, 0), (6, 3.6), (-4.5, 3.6)],
]
GROUND = [  # fill, edge, detail colour, decoration kind
    ("#8CC46A", "#5E9A45", "#4F8A3A", "trees"),
    ("#6E9A62", "#4C7448", "#3E6A5A", "swamp"),
    ("#A9A08A", "#7C7462", "#6B6456", "mountains"),
    ("#E6D39A", "#C9B070", "#3F8CC0", "beach"),
    ("#5F9150", "#426E39", "#2F5A2A", "forest"),
    ("#8A7893", "#65546E", "#4A3D55", "peaks"),
]
INK = "#140C05"
FLAG_W, FLAG_H = 1.0, 1.2  # world units of a flag
STAGE_ORDER = 20  # sorting order of the stage canvases on "Default"
FLAG_RIG = "Animation/Flag/Flag_SkeletonData"  # written by tools/rigs/generate_rigs.py


def ref(path, kind=None):
    r = {"ref": path}
    if kind:
        r["type"] = kind
    return r


def rect(size, pos=None, pivot=None, anchor=None):
    c = {"type": "RectTransform", "sizeDelta": list(size)}
    if anchor is not None:
        c["anchorMin"] = list(anchor)
        c["anchorMax"] = list(anchor)
    if pos is not None:
        c["anchoredPosition"] = list(pos)
    if pivot is not None:
        c["pivot"] = list(pivot)
    return c


def image(sprite, color=None, raycast=False):
    c = {"type": "Image", "raycastTarget": raycast}
    if sprite:
        c["sprite"] = sprite
    if color:
        c["color"] = color
    return c


# ---------------------------------------------------------------------------------------------
# Layout


def sample(points, n):
    """n points evenly spaced along the polyline, ends included."""
    seg = [math.dist(points[i], points[i + 1]) for i in range(len(points) - 1)]
    total = sum(seg)
    out = []
    for k in range(n):
        d = total * k / (n - 1) if n > 1 else 0
        i = 0
        while i < len(seg) - 1 and d > seg[i]:
            d -= seg[i]
            i += 1
        t = d / seg[i] if seg[i] else 0
        a, b = points[i], points[i + 1]
        out.append((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, (b[0] - a[0], b[1] - a[1])))
    return out


def layout(chapters):
    """World positions and links of every stage, by chapter."""
    pos, links, chain = {}, {}, []
    for ci, chapter in enumerate(chapters):
        cx, cy = CENTRES[ci]
        stages = chapter["children"]
        main = [s["name"] for s in stages if not s["name"].startswith("Fishing")]
        pts = sample([(cx + x, cy + y) for x, y in PATHS[ci]], len(main))
        for name, (x, y, _) in zip(main, pts):
            pos[name] = (round(x, 2), round(y, 2))
        chain += main
        # A fishing spot lies off the road beside the stage before it.
        for i, s in enumerate(stages):
            if not s["name"].startswith("Fishing"):
                continue
            anchor = next(stages[j]["name"] for j in range(i - 1, -1, -1) if not stages[j]["name"].startswith("Fishing"))
            k = main.index(anchor)
            _, _, (dx, dy) = pts[k]
            length = math.hypot(dx, dy) or 1
            nx, ny = -dy / length, dx / length
            if abs(nx) < 0.5:  # on a horizontal stretch: keep the spot inside the region
                ny = 1.0 if pos[anchor][1] < cy else -1.0
                nx = 0
            ax, ay = pos[anchor]
            pos[s["name"]] = (round(ax + nx * 1.9, 2), round(ay + ny * 1.9, 2))
            links.setdefault(anchor, []).append(s["name"])
            links.setdefault(s["name"], []).append(anchor)
    for a, b in zip(chain, chain[1:]):
        links.setdefault(a, []).append(b)
        links.setdefault(b, []).append(a)
    return pos, links, chain


# ---------------------------------------------------------------------------------------------
# Stage objects


def flag_figure(skin, animation):
    """The waving flag of one look (the flag rig, drawn on the stage's canvas in world units)."""
    c = {"type": "ScreenSkeleton", "skeletonData": FLAG_RIG, "animation": animation, "loop": True,
         "pixelsPerUnit": 1, "raycastTarget": False}
    if skin:
        c["skin"] = skin
    return c


# The stage's point on the path is its pivot: the looks stand on it (anchored there, not at the
# middle of the stage's rectangle), the pointer's rectangle rises from just below it, and the code
# places the skulls from it.
STAGE_PIVOT = (0.5, 0.2)


def look(prefix, outline, cut_outline, skin, cut):
    """One look (unlocked or complete) of a combat stage: outlines under the flags."""
    return {
        "name": prefix,
        "components": [rect((FLAG_W, FLAG_H), pivot=(0.5, 0.1), anchor=STAGE_PIVOT)],
        "children": [
            {"name": "Outline", "components": [rect((FLAG_W * 1.16, FLAG_H * 1.12), pivot=(0.5, 0.1), pos=(0, -0.05),
                                                    anchor=(0.5, 0.1)),
                                               image(outline)]},
            {"name": "OutlineCut", "components": [rect((FLAG_W * 1.16, FLAG_H * 1.12), pivot=(0.5, 0.1), pos=(0, -0.05),
                                                       anchor=(0.5, 0.1)),
                                                  image(cut_outline)]},
            # The builder shows the normal or the cut flag (SetIcon); the file keeps its choice.
            dict({"name": "Icon", "components": [rect((FLAG_W, FLAG_H), pivot=(0.5, 0.1), anchor=(0.5, 0.1)),
                                                 flag_figure(skin, "idle")]},
                 **({"active": False} if cut else {})),
            dict({"name": "IconCut", "components": [rect((FLAG_W, FLAG_H), pivot=(0.5, 0.1), anchor=(0.5, 0.1)),
                                                    flag_figure(skin, "idleCut")]},
                 **({} if cut else {"active": False})),
        ],
    }


def look_ref(path):
    return {
        "main": ref(path),
        "icon": ref(path + "/Icon"),
        "iconCut": ref(path + "/IconCut"),
        "outline": ref(path + "/Outline", "Image"),
        "outlineCut": ref(path + "/OutlineCut", "Image"),
        "anim": ref(path + "/Icon", "ScreenSkeleton"),
        "animCut": ref(path + "/IconCut", "ScreenSkeleton"),
    }


def stage_object(chapter, stage, pos, links, chapter_of):
    name = stage["name"]
    data = next(c for c in stage["components"] if c["type"] == "StageDataBehaviour")
    combat = bool(data.get("combat"))
    # A boss's flag is the torn, battle-worn one.
    if combat:
        if data.get("boss") or data.get("storyBoss"):
            data["flagCut"] = True
        else:
            data.pop("flagCut", None)
    cut = bool(data.get("flagCut"))
    here = f"{chapter}/{name}"
    comps = [
        data,
        {"type": "Vertex", "neighbors": [ref(f"{chapter_of[n]}/{n}", "Vertex") for n in links.get(name, [])]},
        {"type": "CircleCollider2D", "radius": 0.55, "offset": [0, 0.35], "isTrigger": True},
        rect((1.3, 1.5), pivot=STAGE_PIVOT, pos=pos[name]),
        {"type": "Canvas", "renderMode": "WorldSpace", "sortingLayerName": "Default", "sortingOrder": STAGE_ORDER},
        image(None, "#FFFFFF00", raycast=True),
    ]
    button = {
        "type": "StageButton",
        "effects": {"flashEnter": "Subtle", "tweenDown": "QuickPopS", "tweenUp": "NormalBackOut", "tweenEnter": "NormalPopXs", "tweenExit": "NormalPopOut"},
        "overEffectMode": "EnableDisableImage",
        "buttonType": "Base",
        "skullStru": ref(here + "/Skulls"),
        "skulls": [ref(here + f"/Skulls/Skull{i}") for i in (1, 2, 3)],
        "difficulty": ref(here + "/Difficulty", "Text"),
    }
    children = []
    if combat:
        children.append(look("Unlocked", "Sprites/Map/FlagOutline", "Sprites/Map/FlagCutOutline", None, cut))
        children.append(look("Complete", "Sprites/Map/FlagCompleteOutline", "Sprites/Map/FlagCompleteCutOutline",
                             "Complete", cut))
        button["unlocked"] = look_ref(here + "/Unlocked")
        button["complete"] = look_ref(here + "/Complete")
    elif data.get("targetScene") == "Fishing":
        for part, sprite in (("FishingUnlocked", "FishingSpot"), ("FishingComplete", "FishingSpot")):
            children.append({
                "name": part,
                "components": [rect((1.3, 1.0), pivot=(0.5, 0.1), anchor=STAGE_PIVOT)],
                "children": [
                    {"name": "Outline", "components": [rect((1.46, 1.14), pivot=(0.5, 0.1), pos=(0, -0.06),
                                                            anchor=(0.5, 0.1)),
                                                       image(f"Sprites/Map/{sprite}Outline")]},
                    {"name": "Icon", "components": [rect((1.3, 1.0), pivot=(0.5, 0.1), anchor=(0.5, 0.1)),
                                                    image(f"Sprites/Map/{sprite}")]},
                ],
            })
        button["fishingUnlocked"] = ref(here + "/FishingUnlocked")
        button["fishingComplete"] = ref(here + "/FishingComplete")
        button["fishingUnlockedOutline"] = ref(here + "/FishingUnlocked/Outline", "Image")
        button["fishingCompleteOutline"] = ref(here + "/FishingComplete/Outline", "Image")
    else:  # the town
        comps[3] = rect((2.6, 2.0), pivot=STAGE_PIVOT, pos=pos[name])
        children.append({"name": "Town", "components": [rect((2.6, 2.0), pivot=STAGE_PIVOT, anchor=STAGE_PIVOT),
                                                        image("Sprites/Map/Town")]})
    skulls = {"name": "Skulls", "components": [rect((0.9, 0.3), pivot=(0.5, 0), pos=(0, 0.9), anchor=STAGE_PIVOT)],
              "children": []}
    for i in (1, 2, 3):
        skulls["children"].append({"name": f"Skull{i}", "components": [
            rect((0.3 * i, 0.3), pivot=(0.5, 0)), image(f"Sprites/Map/Skull{i}")]})
    children.append(skulls)
    children.append({"name": "Difficulty", "transform": {"scale": [0.01, 0.01, 1]},
                     "components": [rect((260, 44), pos=(0, -0.45), anchor=STAGE_PIVOT),
                                    {"type": "Text", "text": "", "fontSize": 26, "fontStyle": "Bold",
                                     "alignment": "MiddleCenter", "color": "#FFF3D6", "raycastTarget": False},
                                    {"type": "Outline", "effectDistance": [2, -2], "effectColor": [0.08, 0.05, 0.02, 1]}]})
    comps.append(button)
    x, y = pos[name]
    return {"name": name, "tag": "MapStage", "transform": {"position": [x, y, 0]}, "components": comps,
            "children": children}


# ---------------------------------------------------------------------------------------------
# Sprites


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            + body + "\n</svg>\n")


def flag_outline(cut):
    # The hover outline around a flag of the flag rig (its 100 x 120 box): pole and banner in white.
    if cut:
        banner = "M16 14 L86 20 L70 38 L86 56 L16 62 Z"
    else:
        banner = "M16 14 C40 8 62 22 88 14 L88 58 C62 66 40 52 16 58 Z"
    return svg(116, 134, f'<g transform="translate(8 7)"><path d="{banner}" fill="#FFFFFF" stroke="#FFFFFF" '
                         f'stroke-width="14" stroke-linejoin="round"/><rect x="6" y="4" width="12" height="112" '
                         f'rx="6" fill="#FFFFFF" stroke="#FFFFFF" stroke-width="12"/></g>')


def skull(n):
    one = ('<g transform="translate({x} 0)"><path d="M15 3 C4 3 1 11 1 16 C1 21 5 23 7 24 L7 28 L23 28 L23 24 '
           'C25 23 29 21 29 16 C29 11 26 3 15 3 Z" fill="#F2EEE4" stroke="' + INK + '" stroke-width="2.5"/>'
           '<circle cx="10" cy="16" r="3.6" fill="' + INK + '"/><circle cx="20" cy="16" r="3.6" fill="' + INK + '"/>'
           '<path d="M13 25 L15 21 L17 25" fill="none" stroke="' + INK + '" stroke-width="2"/></g>')
    return svg(30 * n, 30, "".join(one.format(x=30 * i) for i in range(n)))


def region_svg(ci, pos, links):
    fill, edge, detail, kind = GROUND[ci]
    ppu = 50
    cx, cy = CENTRES[ci]
    w, h = int(REGION_W * ppu), int(REGION_H * ppu)

    def px(p):
        return ((p[0] - cx + REGION_W / 2) * ppu, (REGION_H / 2 - (p[1] - cy)) * ppu)

    body = [f'<rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="60" fill="{fill}" stroke="{edge}" stroke-width="12"/>']
    rnd = ci * 7919 + 17

    def rand():
        nonlocal rnd
        rnd = (rnd * 1103515245 + 12345) % 2147483648
        return rnd / 2147483648

    # Decorations, kept off the road.
    spots = []
    for _ in range(60):
        x, y = 40 + rand() * (w - 80), 40 + rand() * (h - 80)
        near = any(math.dist((x, y), px(p)) < 70 for p in pos.values())
        if not near:
            spots.append((x, y))
    for x, y in spots[:26]:
        s = 0.7 + rand() * 0.6
        if kind in ("trees", "forest"):
            body.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{18 * s:.0f}" fill="{detail}" stroke="{INK}" stroke-width="3"/>')
        elif kind == "swamp":
            body.append(f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{30 * s:.0f}" ry="{12 * s:.0f}" fill="{detail}" opacity="0.8"/>')
        elif kind == "beach":
            body.append(f'<path d="M{x:.0f} {y:.0f} q10 -8 20 0 q10 8 20 0" fill="none" stroke="{detail}" stroke-width="4"/>')
        else:
            body.append(f'<path d="M{x - 26 * s:.0f} {y + 18 * s:.0f} L{x:.0f} {y - 24 * s:.0f} L{x + 26 * s:.0f} {y + 18 * s:.0f} Z" '
                        f'fill="{detail}" stroke="{INK}" stroke-width="3"/>'
                        f'<path d="M{x - 8 * s:.0f} {y - 12 * s:.0f} L{x:.0f} {y - 24 * s:.0f} L{x + 8 * s:.0f} {y - 12 * s:.0f} Z" fill="#F2EEE4"/>')
    # The road: dots along every link.
    drawn = set()
    for a, ns in links.items():
        for b in ns:
            key = tuple(sorted((a, b)))
            if key in drawn:
                continue
            drawn.add(key)
            pa, pb = px(pos[a]), px(pos[b])
            d = math.dist(pa, pb)
            n = max(2, int(d / 22))
            for k in range(1, n):
                t = k / n
                body.append(f'<circle cx="{pa[0] + (pb[0] - pa[0]) * t:.0f}" cy="{pa[1] + (pb[1] - pa[1]) * t:.0f}" '
                            f'r="5" fill="#F5E9C8" stroke="{INK}" stroke-width="2"/>')
    return svg(w, h, "\n".join(body))


def sprites(pos, links):
    out = {}
    out["FlagOutline"] = flag_outline(False)
    out["FlagCutOutline"] = flag_outline(True)
    out["FlagCompleteOutline"] = flag_outline(False)
    out["FlagCompleteCutOutline"] = flag_outline(True)
    out["FishingSpot"] = svg(130, 100, f'<ellipse cx="65" cy="62" rx="58" ry="30" fill="#4FA3D9" stroke="{INK}" stroke-width="5"/>'
                                       f'<ellipse cx="52" cy="56" rx="22" ry="7" fill="#8FD0F2"/>'
                                       f'<path d="M70 66 q12 -12 26 0 q-12 12 -26 0 Z M96 66 l10 -7 l0 14 Z" fill="#F28C28" stroke="{INK}" stroke-width="3"/>'
                                       f'<path d="M30 8 L30 50" stroke="#7A5230" stroke-width="5"/><path d="M30 8 Q60 20 64 52" fill="none" stroke="{INK}" stroke-width="2"/>')
    out["FishingSpotOutline"] = svg(146, 114, '<ellipse cx="73" cy="70" rx="68" ry="38" fill="#FFFFFF"/><rect x="30" y="4" width="14" height="60" fill="#FFFFFF"/>')
    out["Town"] = svg(260, 200, f'<ellipse cx="130" cy="178" rx="120" ry="20" fill="#000000" opacity="0.2"/>'
                                f'<rect x="30" y="90" width="70" height="80" fill="#E9D8A6" stroke="{INK}" stroke-width="5"/>'
                                f'<path d="M20 95 L65 45 L110 95 Z" fill="#B5563A" stroke="{INK}" stroke-width="5"/>'
                                f'<rect x="120" y="70" width="90" height="100" fill="#F1E3C0" stroke="{INK}" stroke-width="5"/>'
                                f'<path d="M108 76 L165 20 L222 76 Z" fill="#9A3F2B" stroke="{INK}" stroke-width="5"/>'
                                f'<rect x="150" y="120" width="28" height="50" fill="#7A5230" stroke="{INK}" stroke-width="4"/>'
                                f'<rect x="50" y="115" width="26" height="24" fill="#6FB7E0" stroke="{INK}" stroke-width="4"/>'
                                f'<path d="M220 170 L220 60 L250 72 L220 84" fill="#F4D35E" stroke="{INK}" stroke-width="4"/>')
    for n in (1, 2, 3):
        out[f"Skull{n}"] = skull(n)
    out["Arrow"] = svg(80, 80, f'<path d="M8 40 L52 12 L52 28 L74 28 L74 52 L52 52 L52 68 Z" fill="#F4D35E" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>')
    out["ButtonTown"] = svg(150, 150, f'<circle cx="75" cy="75" r="68" fill="#8A5A3B" stroke="{INK}" stroke-width="8"/>'
                                      f'<rect x="42" y="70" width="66" height="44" fill="#F1E3C0" stroke="{INK}" stroke-width="5"/>'
                                      f'<path d="M32 74 L75 34 L118 74 Z" fill="#B5563A" stroke="{INK}" stroke-width="5"/>'
                                      f'<rect x="66" y="86" width="18" height="28" fill="#7A5230"/>')
    out["Fog"] = svg(300, 220, '<g fill="#F4F6F8"><ellipse cx="150" cy="110" rx="146" ry="104" opacity="0.35"/>'
                               '<ellipse cx="150" cy="112" rx="120" ry="84" opacity="0.5"/>'
                               '<circle cx="110" cy="118" r="62"/><circle cx="172" cy="98" r="70"/><circle cx="212" cy="132" r="50"/>'
                               '<ellipse cx="150" cy="140" rx="100" ry="44"/></g>')
    out["ChapterCloud"] = svg(420, 300, f'<g fill="#EEF1F5" stroke="#B9C2CE" stroke-width="6"><circle cx="120" cy="170" r="90"/>'
                                        f'<circle cx="220" cy="120" r="110"/><circle cx="310" cy="175" r="85"/>'
                                        f'<ellipse cx="210" cy="210" rx="190" ry="70"/></g>')
    out["Objective"] = svg(90, 130, f'<path d="M45 126 L20 84 A34 34 0 1 1 70 84 Z" fill="#F4D35E" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'
                                    f'<rect x="39" y="22" width="12" height="36" rx="5" fill="{INK}"/><circle cx="45" cy="70" r="7" fill="{INK}"/>')
    # The sea under the whole map: its size is the camera's and the fog's area (at scale 10).
    out["Sea"] = svg(int(AREA_W * 10), int(AREA_H * 10), f'<rect width="{int(AREA_W * 10)}" height="{int(AREA_H * 10)}" fill="#3F7CAC"/>'
                     + "".join(f'<path d="M{x} {y} q8 -5 16 0 q8 5 16 0" fill="none" stroke="#6FA3CF" stroke-width="2"/>'
                               for x, y in [((i * 97) % int(AREA_W * 10 - 20), (i * 53) % int(AREA_H * 10 - 10)) for i in range(70)]))
    out["ChapterPanel"] = svg(620, 130, f'<rect x="6" y="6" width="608" height="118" rx="26" fill="#8A5A3B" stroke="{INK}" stroke-width="8"/>'
                                        f'<path d="M30 26 H590" stroke="#B97D52" stroke-width="5" stroke-linecap="round"/>')
    out["ChapterArrow"] = svg(70, 90, f'<path d="M14 10 L60 45 L14 80 Z" fill="#F4D35E" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>')
    for ci in range(6):
        out[f"Region{ci + 1}"] = region_svg(ci, pos, links)
    return out


# ---------------------------------------------------------------------------------------------
# The scene


def spell(name, pos, colour, loop, size, rate, burst=0, order=5):
    return {
        "name": name, "transform": {"position": [pos[0], pos[1] + 0.6, 0]},
        "components": [{
            # Over the chapter clouds (particles3): the spell shows above a chapter not yet reached.
            "type": "ParticleSystem", "sprite": "Particles/Sprites/Puff", "sortingLayerName": "particles4",
            "sortingOrder": order,
            "main": {"duration": 2.0, "loop": loop, "playOnAwake": loop, "startLifetime": [1.2, 1.8], "startSpeed": [0.3, 1.2],
                     "startSize": [size * 0.5, size], "startColor": colour, "gravityModifier": -0.08,
                     "simulationSpace": "World", "maxParticles": 60, "startRotation": [0, 360]},
            "emission": {"rateOverTime": rate, "bursts": [{"time": 0, "count": burst}] if burst else []},
            "shape": {"shape": "Circle", "radius": 0.8, "radiusThickness": 1},
            "sizeOverLifetime": {"enabled": True, "size": [[0, 0.4], [0.4, 1], [1, 0]]},
            "colorOverLifetime": {"enabled": True, "color": [[0, "#FFFFFFFF"], [0.7, "#FFFFFFCC"], [1, "#FFFFFF00"]]},
        }],
    }


def sky_clouds():
    """High clouds drifting over the map: they ride with the camera and wrap around its view."""
    clouds = []
    for k, (y, scale, alpha, speed) in enumerate([(3.3, 0.75, 0.5, (-0.38, -0.28)), (0.6, 0.6, 0.4, (-0.26, -0.18)),
                                                  (-2.8, 0.85, 0.45, (-0.32, -0.22))]):
        clouds.append({"name": f"SkyCloud{k}", "transform": {"position": [0, y, 10], "scale": [scale, scale, 1]},
                       "components": [{"type": "SpriteRenderer", "sprite": "Sprites/Map/ChapterCloud",
                                       "color": [1, 1, 1, alpha], "sortingLayerName": "particles3", "sortingOrder": 20},
                                      {"type": "SpriteLooper", "speed": list(speed)}]})
    return {"name": "SkyClouds", "children": clouds}


def scene(chapters, pos, chapter_of):
    bosses = {}
    for ci, ch in enumerate(chapters):
        for s in ch["children"]:
            if next(c for c in s["components"] if c["type"] == "StageDataBehaviour").get("storyBoss"):
                bosses[ci] = s["name"]
    town = pos["Town"]
    objs = []
    first = pos[next(s["name"] for s in chapters[0]["children"] if not s["name"].startswith("Fishing"))]
    objs.append({"name": "Main Camera", "tag": "MainCamera",
                 "transform": {"position": [(CENTRES[0][0] + first[0]) / 2, (CENTRES[0][1] + first[1]) / 2, -10]},
                 "components": [{"type": "Camera", "orthographicSize": 5.4, "backgroundColor": "#3F7CAC"},
                                {"type": "CameraControler", "containerSprite": ref("Sea", "SpriteRenderer"), "margin": 0,
                                 "minZoom": 3, "maxZoom": 8, "zoomFactor": 5, "dragPowerFactor": 1, "dragInertia": 1,
                                 "dragDecelerationFactor": 0.85,
                                 "keyMove": {"transformToMove": ref("Main Camera"), "speedMax": 0.2,
                                             "acceleration": 0.02, "decelarationFactor": 0.85}}],
                 "children": [sky_clouds()]})
    objs.append({"name": "SceneContext", "components": [{"type": "SceneContext"}, {"type": "MapInstaller"}]})
    objs.append({"name": "Sea", "transform": {"scale": [10, 10, 1]},
                 "components": [{"type": "SpriteRenderer", "sprite": "Sprites/Map/Sea", "sortingLayerName": "Background"}]})
    objs.append({"name": "Regions", "children": [
        {"name": f"Region{ci + 1}", "transform": {"position": [CENTRES[ci][0], CENTRES[ci][1], 0], "scale": [2, 2, 1]},
         "components": [{"type": "SpriteRenderer", "sprite": f"Sprites/Map/Region{ci + 1}", "sortingLayerName": "Background",
                         "sortingOrder": 1}]} for ci in range(6)]})
    # Two lost children: one by the town, one in the second chapter's fields.
    regions = objs[-1]["children"]
    regions.insert(1, lost_child("Regions", "LostChild4", (-23.5, -9.5), 0.5, "Background", 2, (0.45, 0.6, 0.35)))
    regions.insert(3, lost_child("Regions", "LostChild5", (3.0, -3.0), 0.5, "Background", 2, (0.45, 0.6, 0.35)))
    objs.append({"name": "Stages", "components": [{"type": "GraphBuilder", "defaultName": "Combat"}],
                 "children": [{"template": "Map/Stages"}]})
    stage = lambda n: f"Stages/Stages/{chapter_of[n]}/{n}"
    # The town on the map and its quest marker.
    objs.append({"name": "AlertTown", "template": "UI/AlertIcon",
                 "transform": {"position": [town[0] + 0.9, town[1] + 2.1, 0]}})
    # Chapter objective markers, over each story boss.
    objs.append({"name": "Objectives", "children": [
        {"name": f"Objective{ci + 1}", "transform": {"position": [pos[bosses[ci]][0], pos[bosses[ci]][1] + 2.2, 0]},
         "components": [{"type": "SpriteRenderer", "sprite": "Sprites/Map/Objective", "sortingLayerName": "Default",
                         "sortingOrder": 40}]} for ci in range(6)]})
    # Spells over Marisse's court and Zaze's summit.
    witch = pos[bosses[4]]
    zaze = pos[bosses[5]]
    objs.append({"name": "Spells", "children": [
        spell("WitchSpell", witch, "#9B5DE5", True, 0.9, 14),
        spell("WitchSpellGrow", witch, "#C77DFF", False, 1.6, 0, burst=24, order=6),
        spell("ZazeSpell", zaze, "#D00000", True, 1.0, 16)]})
    # Chapter clouds: cloud k covers chapter k + 1 (the first chapter has none showing).
    clouds = []
    for ci in range(6):
        cx, cy = CENTRES[ci]
        parts = []
        for k, (dx, dy, s) in enumerate([(-4.5, -2.4, 2.6), (0.5, -2.8, 2.9), (5, -2.2, 2.5), (-5, 2.2, 2.7),
                                         (0, 2.6, 3.0), (4.8, 2.3, 2.6), (-1.5, 0, 3.2), (3, 0.2, 2.8), (-5.5, 0, 2.4)]):
            parts.append({"name": f"Cloud{k}", "transform": {"position": [cx + dx, cy + dy, 0], "scale": [s, s, 1]},
                          "components": [{"type": "SpriteRenderer", "sprite": "Sprites/Map/ChapterCloud",
                                          "sortingLayerName": "particles3", "sortingOrder": k}]})
        clouds.append({"name": f"ChapterCloud{ci + 1}", "active": ci != 0, "components": [{"type": "ChapterCloud"}],
                       "children": parts})
    objs.append({"name": "ChapterClouds", "children": clouds})
    objs.append({"name": "Fog", "components": [{"type": "CloudManager", "cloudModel": "Map/FogCloud",
                                                "container": ref("Sea", "SpriteRenderer"), "margin": 0, "density": 2.0,
                                                "scrollWithCameraByRatio": 0, "dragInertia": 8}]})
    objs.append({"name": "TitlePopup", "template": "UI/Popup/TitlePopup"})
    # The overlay.
    ui_children = [
        {"name": "ButtonTown", "components": [rect((150, 150), pos=(120, 120), anchor=(0, 0)),
                                              {"type": "ButtonTown", "targetScene": "Town",
                                               "effects": {"tweenDown": "QuickPopS", "tweenUp": "NormalBackOut",
                                                           "tweenEnter": "NormalPopXs", "tweenExit": "NormalPopOut"},
                                               "arrow": ref("UI/ButtonTown/Global/Arrow"),
                                               "town": ref(stage("Town")),
                                               "global": ref("UI/ButtonTown/Global", "CanvasGroup"),
                                               "alertQuest": ref("UI/ButtonTown/Global/AlertQuest")}],
         "children": [{"name": "Global", "components": [rect((150, 150)), {"type": "CanvasGroup"},
                                                        image("Sprites/Map/ButtonTown", raycast=True)],
                       "children": [
                           {"name": "Arrow", "components": [rect((1, 1))], "children": [
                               {"name": "Head", "components": [rect((56, 56), pos=(104, 0)), image("Sprites/Map/Arrow")]}]},
                           {"name": "AlertQuest", "components": [rect((10, 10), pos=(55, 55))],
                            "children": [{"name": "AlertTownButton", "template": "UI/AlertIcon",
                                          "transform": {"scale": [90, 90, 1]}}]}]}]},
        {"name": "ChapterUI", "components": [rect((620, 130), pos=(0, -80), anchor=(0.5, 1)), image("Sprites/Map/ChapterPanel")],
         "children": [
             {"name": "Chapter", "components": [rect((520, 40), pos=(0, 28)),
                                                {"type": "Text", "text": "", "fontSize": 30, "fontStyle": "Bold",
                                                 "alignment": "MiddleCenter", "color": "#F4D35E", "raycastTarget": False,
                                                 "upperCase": True}]},
             {"name": "ChapterTitle", "components": [rect((520, 50), pos=(0, -20)),
                                                     {"type": "Text", "text": "", "fontSize": 38, "fontStyle": "Bold",
                                                      "alignment": "MiddleCenter", "color": "#FFFFFF", "raycastTarget": False,
                                                      "bestFit": True, "bestFitMinSize": 20},
                                                     {"type": "Localize", "term": "Interface/Chapter1"}]},
             {"name": "ButtonPrev", "transform": {"scale": [-1, 1, 1]},
              "components": [rect((56, 72), pos=(-270, 0)), image("Sprites/Map/ChapterArrow", raycast=True),
                             {"type": "ZBButton", "effects": {"tweenDown": "QuickPopS", "tweenUp": "NormalBackOut"}}]},
             {"name": "ButtonNext", "components": [rect((56, 72), pos=(270, 0)), image("Sprites/Map/ChapterArrow", raycast=True),
                                                   {"type": "ZBButton", "effects": {"tweenDown": "QuickPopS", "tweenUp": "NormalBackOut"}}]}]},
    ]
    objs.append({"name": "UI", "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortingLayerName": "UI"},
                                              {"type": "MapUI", "titlePopup": ref("TitlePopup", "TitlePopup"),
                                               "alertTown": ref("AlertTown", "AlertIcon"),
                                               "alertTownButton": ref("UI/ButtonTown/Global/AlertQuest/AlertTownButton",
                                                                      "AlertIcon")}],
                 "children": ui_children})
    # Each chapter is framed between its region's centre and its first stage, where play resumes.
    firsts = [pos[next(s["name"] for s in ch["children"] if not s["name"].startswith("Fishing"))] for ch in chapters]
    frames = [(round((CENTRES[ci][0] + firsts[ci][0]) / 2, 2), round((CENTRES[ci][1] + firsts[ci][1]) / 2, 2))
              for ci in range(6)]
    elements = [{"objective": ref(f"Objectives/Objective{ci + 1}"), "chapterPos": list(frames[ci])} for ci in range(6)]
    curve = lambda keys: {"keys": [{"time": t, "value": v} for t, v in keys]}
    objs.append({"name": "ChapterManager", "components": [{
        "type": "ChapterManager", "camControler": ref("Main Camera", "CameraControler"), "elements": elements,
        "move": curve([(0, 0), (0.5, 0.62), (1, 1)]), "zoom": curve([(0, 0), (0.3, 0.55), (1, 1)]),
        "zoomDiscreet": curve([(0, 0), (0.2, 0.5), (1, 1)]),
        "chapterUI": ref("UI/ChapterUI"), "cloudContainer": ref("ChapterClouds"),
        "witchSpell": ref("Spells/WitchSpell", "ParticleSystem"),
        "witchSpellGrow": ref("Spells/WitchSpellGrow", "ParticleSystem"),
        "zazeSpell": ref("Spells/ZazeSpell", "ParticleSystem"),
        "buttonNext": ref("UI/ChapterUI/ButtonNext", "ZBButton"), "buttonPrev": ref("UI/ChapterUI/ButtonPrev", "ZBButton"),
        "chapter": ref("UI/ChapterUI/Chapter", "Text"), "chapterTitle": ref("UI/ChapterUI/ChapterTitle", "Localize"),
        "clouds": [ref(f"ChapterClouds/ChapterCloud{ci + 1}", "ChapterCloud") for ci in range(6)]}]})
    objs.append({"name": "MainMap", "components": [
        {"type": "BoxCollider2D", "size": [AREA_W, AREA_H], "isTrigger": True, "enabled": True},
        {"type": "MainMap", "ui": ref("UI", "MapUI"), "chapterManager": ref("ChapterManager", "ChapterManager"),
         "boxColliderEditor": ref("MainMap", "BoxCollider2D")}]})
    return {"objects": objs}


def fog_template():
    return {"name": "FogCloud", "components": [
        {"type": "Rigidbody2D", "bodyType": "Kinematic"},
        {"type": "CircleCollider2D", "radius": 1.3, "isTrigger": True},
        {"type": "Cloud", "sprite": ref("Sprite", "SpriteRenderer"), "coll": ref(".", "CircleCollider2D")}],
        "children": [{"name": "Sprite", "transform": {"scale": [1.05, 1.05, 1]},
                      # Under the stages (order 20): a shown flag is never hidden by fog.
                      "components": [{"type": "SpriteRenderer", "sprite": "Sprites/Map/Fog", "sortingLayerName": "Default",
                                      "sortingOrder": 5, "color": "#FFFFFFD0"}]}]}


def compact(obj):
    return json.dumps(obj, indent=1, ensure_ascii=False) + "\n"


def main():
    check = "--check" in sys.argv
    with open(STAGES) as f:
        stages = json.load(f)
    chapters = stages["children"]
    chapter_of = {s["name"]: ch["name"] for ch in chapters for s in ch["children"]}
    pos, links, _ = layout(chapters)
    new_chapters = []
    for ch in chapters:
        new_chapters.append({"name": ch["name"], "children": [stage_object(ch["name"], s, pos, links, chapter_of)
                                                             for s in ch["children"]]})
    outputs = {STAGES: compact({"name": "Stages", "children": new_chapters}),
               SCENE: compact(scene(chapters, pos, chapter_of)),
               os.path.join(RES, "Map", "FogCloud.json"): compact(fog_template())}
    for name, text in sprites(pos, links).items():
        outputs[os.path.join(SPRITES, name + ".svg")] = text
    stale = []
    for path, text in outputs.items():
        old = open(path).read() if os.path.exists(path) else None
        if old != text:
            stale.append(os.path.relpath(path, ROOT))
            if not check:
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "w") as f:
                    f.write(text)
    if check and stale:
        print("out of date (run tools/map/generate_map.py):\n  " + "\n  ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
