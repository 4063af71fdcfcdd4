"""Compiling animations from poses.

A pose names bone offsets from the setup pose: {"Hand1": {"r": 40}, "hips": {"y": -0.1}} with r in
degrees and x, y, sx, sy (scale factors). An animation is a list of keys [time, pose, curve] and
of events [time, name, payload]; a key's pose is a pose name, a list of names merged in order
(later ones win, per channel), or such a list ending with an inline pose. Names may hold "{w}",
replaced by the variant suffix ("" for the base animation); a variant pose that does not exist
falls back to the pose without the suffix.

Curves run from a key to the next: "ease" (default), "linear", "in", "out", "snap", "stepped".
A looping animation whose last key comes before its end gets its first pose again at the end.
"""

from collections import OrderedDict

from .rig import num

CURVES = {
    "linear": None,
    "stepped": "stepped",
    "ease": [0.42, 0, 0.58, 1],
    "out": [0.15, 0.6, 0.35, 1],
    "in": [0.6, 0, 0.85, 0.4],
    "snap": [0.05, 0.85, 0.2, 1],
}

CHANNELS = (("r", "rotate", 0.0), ("x", "translate", 0.0), ("y", "translate", 0.0),
            ("sx", "scale", 1.0), ("sy", "scale", 1.0))


def _pose(library, name, suffix):
    name = name.replace("{w}", suffix)
    if name in library:
        return library[name]
    if suffix and name.endswith(suffix) and name[:-len(suffix)] in library:
        return library[name[:-len(suffix)]]
    raise KeyError("unknown pose '%s'" % name)


def resolve(library, key_pose, suffix=""):
    """bone -> {channel: value} for a key's pose description."""
    out = OrderedDict()
    items = key_pose if isinstance(key_pose, list) else [key_pose]
    for item in items:
        pose = _pose(library, item, suffix) if isinstance(item, str) else item
        for base in pose.get("_base", []):
            for bone, ch in resolve(library, base, suffix).items():
                out.setdefault(bone, {}).update(ch)
        for bone, ch in pose.items():
            if bone == "_base":
                continue
            out.setdefault(bone, {}).update(ch)
    return out


def compile_animation(library, desc, suffix="", time_scale=1.0, name=None, bones_known=None):
    dur = desc["duration"] * time_scale
    loop = desc.get("loop", False)
    keys = [(k[0] * time_scale, resolve(library, k[1], suffix), k[2] if len(k) > 2 else "ease")
            for k in desc.get("keys", [])]
    if loop and keys and keys[-1][0] < dur - 1e-6:
        keys.append((dur, keys[0][1], "ease"))

    bones = OrderedDict()
    for _, pose, _ in keys:
        for bone in pose:
            if bones_known is not None and bone not in bones_known:
                raise KeyError("pose moves unknown bone '%s'" % bone)
            bones.setdefault(bone, None)

    out_bones = OrderedDict()
    for bone in bones:
        timelines = OrderedDict()
        for kind in ("rotate", "translate", "scale"):
            chans = [c for c in CHANNELS if c[1] == kind]
            rows = []
            for t, pose, curve in keys:
                ch = pose.get(bone, {})
                rows.append((t, [ch.get(c[0], c[2]) for c in chans], curve))
            if all(all(abs(v - c[2]) < 1e-9 for v, c in zip(vals, chans)) for _, vals, _ in rows):
                continue
            if all(vals == rows[0][1] for _, vals, _ in rows):
                rows = rows[:1]  # constant: one key
            tl = []
            for i, (t, vals, curve) in enumerate(rows):
                key = [num(t)] + [num(v) for v in vals]
                c = CURVES[curve] if i + 1 < len(rows) else None
                if c is not None:
                    key.append(c)
                tl.append(key)
            timelines[kind] = tl
        if timelines:
            out_bones[bone] = timelines

    anim = OrderedDict([("name", name or desc["name"]), ("duration", num(dur))])
    if out_bones:
        anim["bones"] = out_bones
    if desc.get("slots"):
        anim["slots"] = desc["slots"]
    events = []
    for e in desc.get("events", []):
        ev = OrderedDict([("time", num(e[0] * time_scale)), ("name", e[1])])
        for k, v in (e[2] if len(e) > 2 else {}).items():
            ev[k] = num(v) if isinstance(v, (int, float)) else v
        events.append(ev)
    if events:
        anim["events"] = events
    return anim
