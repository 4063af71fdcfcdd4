#!/usr/bin/env python3
"""Runs every test program of the `unit` label once, in one process, with its tests shuffled and
repeated twice: a test that leans on state another test left behind fails here.

    scripts/run_shuffled.py build/debug [seed]
"""
import json
import os
import subprocess
import sys

build = sys.argv[1] if len(sys.argv) > 1 else "build/debug"
seed = sys.argv[2] if len(sys.argv) > 2 else "0"  # 0: gtest picks one from the clock and prints it
listing = subprocess.run(["ctest", "--test-dir", build, "-L", "unit", "--show-only=json-v1"],
                         check=True, capture_output=True, text=True).stdout
programs = {}
for test in json.loads(listing)["tests"]:
    command = test.get("command") or []
    if not command or "--gtest_filter" not in " ".join(command):
        continue  # not a GoogleTest program (the content validator, the rig check)
    cwd = next((p["value"] for p in test.get("properties", []) if p["name"] == "WORKING_DIRECTORY"), build)
    programs.setdefault(command[0], cwd)

failed = []
for program, cwd in sorted(programs.items()):
    name = os.path.basename(program)
    print(f"== {name}", flush=True)
    run = subprocess.run([program, "--gtest_shuffle", "--gtest_repeat=2", f"--gtest_random_seed={seed}",
                          "--gtest_brief=1"], cwd=cwd)
    if run.returncode != 0:
        failed.append(name)
if failed:
    print("shuffled and repeated, these failed: " + ", ".join(failed), file=sys.stderr)
    sys.exit(1)
print(f"{len(programs)} test programs pass shuffled and repeated")
