#!/usr/bin/env python3
"""Runs every test program of the `unit` label once, in one process, with its tests shuffled and
repeated twice: a test that leans on state another test left behind fails here.

    scripts/run_shuffled.py [build/debug] [--seed N] [--jobs N]

Programs run side by side (--jobs, 4 by default); each one's output is printed when it ends.
"""
import argparse
import concurrent.futures
import json
import os
import subprocess
import sys
import time

parser = argparse.ArgumentParser()
parser.add_argument("build", nargs="?", default="build/debug")
parser.add_argument("--seed", default="0", help="0: GoogleTest picks one from the clock and prints it")
parser.add_argument("--jobs", type=int, default=4)
args = parser.parse_args()

listing = subprocess.run(["ctest", "--test-dir", args.build, "-L", "unit", "--show-only=json-v1"],
                         check=True, capture_output=True, text=True).stdout
programs = {}
for test in json.loads(listing)["tests"]:
    command = test.get("command") or []
    if not command or "--gtest_filter" not in " ".join(command):
        continue  # not a GoogleTest program (the content validator, the rig check)
    cwd = next((p["value"] for p in test.get("properties", []) if p["name"] == "WORKING_DIRECTORY"), args.build)
    programs.setdefault(command[0], cwd)


def run(program):
    cwd = programs[program]
    start = time.monotonic()
    done = subprocess.run([program, "--gtest_shuffle", "--gtest_repeat=2", f"--gtest_random_seed={args.seed}",
                           "--gtest_brief=1"], cwd=cwd, capture_output=True, text=True)
    return program, done.returncode, done.stdout + done.stderr, time.monotonic() - start


failed = []
with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
    for program, code, output, seconds in pool.map(run, sorted(programs)):
        name = os.path.basename(program)
        print(f"== {name} ({seconds:.0f} s){'' if code == 0 else ': FAILED'}", flush=True)
        if code != 0:
            print(output, flush=True)
            failed.append(name)
if failed:
    print("shuffled and repeated, these failed: " + ", ".join(failed), file=sys.stderr)
    sys.exit(1)
print(f"{len(programs)} test programs pass shuffled and repeated")
