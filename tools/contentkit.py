"""What the content generators share: the files of a run, gathered first and then written, or with
--check compared with the files on disk; flat SVG documents; colour mixing. A generator imports it
after putting the tools folder on its path."""

import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
ASSETS = os.path.join(ROOT, "assets")
OUTLINE = "#140C05"  # the outline of every flat sprite

written = []


def write(rel, text):
    """Gathers the text of a file under assets/."""
    written.append((os.path.join(ASSETS, rel), text))


def svg(w, h, body, scale=None):
    """An SVG drawn in a w x h box; with a scale, rasterised at scale times that size."""
    width, height = (w, h) if scale is None else (round(w * scale), round(h * scale))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {w} {h}">\n'
            f'{body}</svg>\n')


def mix(a, b, t):
    """The colour t of the way from a to b ("#RRGGBB")."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02X}" for x, y in zip(ca, cb))


def finish(generator):
    """Writes the gathered files that changed; with --check writes nothing and lists them instead.
    Returns the exit code: 1 when --check found a file out of date."""
    check = "--check" in sys.argv[1:]
    stale = []
    for path, text in written:
        old = None
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                old = f.read()
        if old == text:
            continue
        stale.append(os.path.relpath(path, ROOT))
        if not check:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
    if check and stale:
        print(f"Out of date (run {generator}):\n  " + "\n  ".join(stale))
        return 1
    print(f"{len(written)} files, {len(stale)} {'out of date' if check else 'written'}")
    return 0


def lost_child(parent, name, pos, scale, layer, order, fill):
    """A lost child hidden in a scene (a LostChild component on an object named after its trophy):
    its figure drawn at `order` of `layer` in the flat colour `fill` (r, g, b), and the click area
    over the whole figure, one order above it. `parent` is the object path it is placed under."""
    path = f"{parent}/{name}"
    return {
        "name": name,
        "transform": {"position": [pos[0], pos[1], 0], "scale": [scale, scale, 1]},
        "components": [
            {"type": "WorldSkeleton", "sortingLayerName": layer, "sortingOrder": order},
            {"type": "ZBAnimation"},
            {"type": "LostChild", "anim": {"ref": path, "type": "ZBAnimation"},
             "button": {"ref": path + "/Button", "type": "ZBButton"}, "colorFill": [fill[0], fill[1], fill[2], 1]},
        ],
        "children": [{
            "name": "Button",
            "transform": {"position": [0, 1.15, 0], "scale": [0.01, 0.01, 1]},
            "components": [
                {"type": "RectTransform", "sizeDelta": [200, 400]},
                {"type": "Canvas", "renderMode": "WorldSpace", "sortingLayerName": layer, "sortingOrder": order + 1},
                {"type": "Image", "color": [1, 1, 1, 0], "raycastTarget": True},
                {"type": "ZBButton"},
            ]}],
    }
