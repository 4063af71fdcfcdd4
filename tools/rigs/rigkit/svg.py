"""Flat-style SVG art with outlines: colours, shapes, templates and documents.

Every picture is drawn in its own box of units (1 unit = 100 px at the reference resolution) and
written with width/height in pixels, so the renderer rasterises it at the size it is drawn.
"""

import os
import re

PX_PER_UNIT = 100
OUTLINE = "#2b2131"
STROKE = 5  # outline width in template units (a 100-unit box is about one world unit)

_PARTS_DIR = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "parts")


def _clamp(v):
    return max(0, min(255, int(round(v))))


def rgb(hexcolor):
    h = hexcolor.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def hexc(r, g, b):
    return "#%02x%02x%02x" % (_clamp(r), _clamp(g), _clamp(b))


def mix(a, b, t):
    ra, rb = rgb(a), rgb(b)
    return hexc(*(x + (y - x) * t for x, y in zip(ra, rb)))


def darker(c, t=0.25):
    return mix(c, "#1a1420", t)


def lighter(c, t=0.3):
    return mix(c, "#ffffff", t)


def fmt(v):
    """Numbers in SVG text: short, stable, no '-0'."""
    s = ("%.2f" % v).rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


class Canvas:
    """Shapes in a box of w x h template units (y grows downwards, as in SVG)."""

    def __init__(self, w=100, h=100):
        self.w, self.h = w, h
        self.items = []

    def _style(self, fill, stroke, width, opacity):
        s = ' fill="%s"' % (fill or "none")
        if stroke:
            s += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (
                OUTLINE if stroke is True else stroke, fmt(STROKE if width is None else width))
        if opacity is not None:
            s += ' opacity="%s"' % fmt(opacity)
        return s

    def ellipse(self, cx, cy, rx, ry, fill, stroke=True, width=None, opacity=None, rot=0):
        t = ' transform="rotate(%s %s %s)"' % (fmt(rot), fmt(cx), fmt(cy)) if rot else ""
        self.items.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s%s/>' % (
            fmt(cx), fmt(cy), fmt(rx), fmt(ry), self._style(fill, stroke, width, opacity), t))
        return self

    def rect(self, x, y, w, h, fill, r=0, stroke=True, width=None, opacity=None, rot=0):
        t = ' transform="rotate(%s %s %s)"' % (fmt(rot), fmt(x + w / 2), fmt(y + h / 2)) if rot else ""
        self.items.append('<rect x="%s" y="%s" width="%s" height="%s" rx="%s"%s%s/>' % (
            fmt(x), fmt(y), fmt(w), fmt(h), fmt(r), self._style(fill, stroke, width, opacity), t))
        return self

    def poly(self, points, fill, stroke=True, width=None, opacity=None):
        pts = " ".join("%s,%s" % (fmt(x), fmt(y)) for x, y in points)
        self.items.append('<polygon points="%s"%s/>' % (pts, self._style(fill, stroke, width, opacity)))
        return self

    def path(self, d, fill, stroke=True, width=None, opacity=None):
        self.items.append('<path d="%s"%s/>' % (d, self._style(fill, stroke, width, opacity)))
        return self

    def line(self, x1, y1, x2, y2, color=OUTLINE, width=None):
        self.items.append('<path d="M%s %sL%s %s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>' % (
            fmt(x1), fmt(y1), fmt(x2), fmt(y2), color, fmt(STROKE if width is None else width)))
        return self

    def raw(self, text):
        self.items.append(text)
        return self

    def empty(self):
        return not self.items


def document(inner, view_w, view_h, width_units, height_units, pivot=None):
    """An SVG file drawn in a view box, sized width_units x height_units on screen."""
    attrs = 'xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s"' % (
        fmt(width_units * PX_PER_UNIT), fmt(height_units * PX_PER_UNIT), fmt(view_w), fmt(view_h))
    if pivot:
        attrs += ' data-pivot="%s %s"' % (fmt(pivot[0]), fmt(pivot[1]))
    return "<svg %s>\n%s\n</svg>\n" % (attrs, inner)


def canvas_document(canvas, width_units, height_units):
    return document("\n".join(canvas.items), canvas.w, canvas.h, width_units, height_units)


_TEMPLATE_CACHE = {}
_VIEWBOX = re.compile(r'viewBox="0 0 ([0-9.]+) ([0-9.]+)"')
_SLOT = re.compile(r"\{(\w+)\}")


def template(name):
    """A part template of tools/rigs/parts: (inner SVG text, view width, view height)."""
    if name not in _TEMPLATE_CACHE:
        with open(os.path.join(_PARTS_DIR, name + ".svg"), encoding="utf-8") as f:
            text = f.read()
        m = _VIEWBOX.search(text)
        if not m:
            raise ValueError("part template %s has no viewBox" % name)
        body = text[text.index(">", text.index("<svg")) + 1:text.rindex("</svg>")].strip()
        _TEMPLATE_CACHE[name] = (body, float(m.group(1)), float(m.group(2)))
    return _TEMPLATE_CACHE[name]


def template_aspect(name):
    _, w, h = template(name)
    return h / w


def render_template(name, colors, width_units, height_units):
    """Fills a template's {colour} slots ({outline} is the shared outline)."""
    body, vw, vh = template(name)
    table = dict(colors)
    table.setdefault("outline", OUTLINE)

    def sub(m):
        key = m.group(1)
        if key not in table:
            raise KeyError("part template %s needs the colour '%s'" % (name, key))
        return table[key]

    return document(_SLOT.sub(sub, body), vw, vh, width_units, height_units)
