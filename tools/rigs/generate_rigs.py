#!/usr/bin/env python3
"""Writes every skeleton of the game and its pictures from the compact descriptions in
tools/rigs/descriptions and the SVG part templates in tools/rigs/parts.

    generate_rigs.py                 writes into assets/Resources (the committed output)
    generate_rigs.py --out DIR       writes into DIR instead
    generate_rigs.py --check         writes into a temporary folder and compares with the
                                     committed output; exit status 1 when they differ

The output is deterministic. The list of written files is kept in
Animation/.generated, so that a check also finds pictures that are no longer generated.
Only the Python 3 standard library is used.
"""

import argparse
import filecmp
import json
import os
import shutil
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from rigkit import creatures, humanoid, props  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(HERE))
DEFAULT_OUT = os.path.join(ROOT, "assets", "Resources")
MANIFEST = "Animation/.generated"


def rigs():
    """(resource path, rig) of every skeleton."""
    out = [("Animation/Character/Vize/Vize_SkeletonData", humanoid.vize()),
           ("Animation/Character/Trainer/Trainer_SkeletonData", humanoid.trainer()),
           ("Animation/Character/LostChildBoy/LostChildBoy_SkeletonData", humanoid.lost_child("Boy")),
           ("Animation/Character/LostChildGirl/LostChildGirl_SkeletonData", humanoid.lost_child("Girl"))]
    for name, rig in humanoid.town_characters():
        out.append(("Animation/Character/%s/%s_SkeletonData" % (name, name), rig))
    for name, rig in creatures.all_creatures():
        out.append(("Animation/Character/%s/%s_SkeletonData" % (name, name), rig))
    for name, rig in props.all_fish():
        out.append(("Animation/Fish/%s/%s_SkeletonData" % (name, name), rig))
    out.append(("Animation/Chest/Chest_SkeletonData", props.chest()))
    out.append(("Animation/Bow/Bow_SkeletonData", props.bow()))
    out.append(("Animation/TargetDummy/TargetDummy_SkeletonData", props.target_dummy()))
    out.append(("Animation/Flag/Flag_SkeletonData", props.flag()))
    out.append(("Animation/Mushy/Mushy_SkeletonData", props.mushy()))
    return out


def dump_document(doc):
    """One line per bone, slot, event and animation, so that changes read well in a diff."""
    parts = []
    for key, value in doc.items():
        if isinstance(value, list) and key in ("bones", "slots", "events", "animations"):
            body = ",\n".join(json.dumps(v, separators=(",", ":"), ensure_ascii=False) for v in value)
            parts.append('"%s":[\n%s\n]' % (key, body))
        elif key == "skins":
            skins = []
            for skin in value:
                slots = ",\n".join('%s:%s' % (json.dumps(s), json.dumps(a, separators=(",", ":")))
                                   for s, a in skin["attachments"].items())
                skins.append('{"name":%s,"attachments":{\n%s\n}}' % (json.dumps(skin["name"]), slots))
            parts.append('"skins":[\n%s\n]' % ",\n".join(skins))
        else:
            parts.append('"%s":%s' % (key, json.dumps(value, separators=(",", ":"))))
    return "{\n" + ",\n".join(parts) + "\n}\n"


def write(out_dir):
    written = []
    sprites = {}
    for path, rig in rigs():
        check_rig(path, rig)
        written.append(path + ".json")
        target = os.path.join(out_dir, path + ".json")
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target, "w", encoding="utf-8", newline="\n") as f:
            f.write(dump_document(rig.document()))
        for sprite, text in rig.sprites.items():
            if sprites.get(sprite, text) != text:
                raise ValueError("%s is drawn differently by two rigs" % sprite)
            sprites[sprite] = text
    for sprite in sorted(sprites):
        written.append(sprite + ".svg")
        target = os.path.join(out_dir, sprite + ".svg")
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target, "w", encoding="utf-8", newline="\n") as f:
            f.write(sprites[sprite])
    written.sort()
    with open(os.path.join(out_dir, MANIFEST), "w", encoding="utf-8", newline="\n") as f:
        f.write("# Written by tools/rigs/generate_rigs.py; do not edit these files by hand.\n")
        f.write("\n".join(written) + "\n")
    return written


def check_rig(path, rig):
    """Faults a skeleton must not have: an event past its animation's end, a setup attachment
    that does not exist."""
    for a in rig.animations:
        for e in a.get("events", []):
            if e["time"] > a["duration"] + 1e-6:
                raise ValueError("%s: %s raises %s after its end" % (path, a["name"], e["name"]))
    for s in rig.slots.values():
        if s["attachment"] not in (None, "") and not rig.has_attachment(s["name"], s["attachment"]):
            raise ValueError("%s: slot %s shows %s, which it does not have" % (path, s["name"], s["attachment"]))


def read_manifest(out_dir):
    try:
        with open(os.path.join(out_dir, MANIFEST), encoding="utf-8") as f:
            return [l.strip() for l in f if l.strip() and not l.startswith("#")]
    except FileNotFoundError:
        return []


def check(out_dir):
    tmp = tempfile.mkdtemp(prefix="vize-rigs-")
    try:
        os.makedirs(os.path.join(tmp, "Animation"), exist_ok=True)
        fresh = write(tmp)
        faults = []
        for rel in fresh + [MANIFEST]:
            a, b = os.path.join(tmp, rel), os.path.join(out_dir, rel)
            if not os.path.exists(b):
                faults.append("missing: " + rel)
            elif not filecmp.cmp(a, b, shallow=False):
                faults.append("differs: " + rel)
        for rel in sorted(set(read_manifest(out_dir)) - set(fresh)):
            if os.path.exists(os.path.join(out_dir, rel)):
                faults.append("no longer generated: " + rel)
        for f in faults[:50]:
            print(f)
        if faults:
            print("%d generated files are out of date: run tools/rigs/generate_rigs.py" % len(faults))
            return 1
        print("generate_rigs: %d files up to date" % len(fresh))
        return 0
    finally:
        shutil.rmtree(tmp, ignore_errors=True)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=DEFAULT_OUT)
    ap.add_argument("--check", action="store_true")
    args = ap.parse_args()
    if args.check:
        return check(args.out)
    old = read_manifest(args.out)
    os.makedirs(os.path.join(args.out, "Animation"), exist_ok=True)
    fresh = write(args.out)
    for rel in sorted(set(old) - set(fresh)):
        p = os.path.join(args.out, rel)
        if os.path.exists(p):
            os.remove(p)
    print("generate_rigs: wrote %d files into %s" % (len(fresh), args.out))
    return 0


if __name__ == "__main__":
    sys.exit(main())
