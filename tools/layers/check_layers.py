#!/usr/bin/env python3
"""Checks that the game's folders stay layers.

Every `#include "folder/File.h"` in src/ must name a header of a lower rank than the including
file's folder, or of the same folder. The ranks are read from layers.txt beside this script:
lowest first, one rank a line; folders sharing a line share a rank and may not include one
another (they meet only through a lower rank). The engine is the lowest rank and never includes
the game. Files directly in src/ (the executable's own) belong to the rank named "(root)".
A cycle between folders is reported as well, whatever the ranks say.

Exit code 0 when everything holds, 1 with one line per offending include otherwise.
"""
import argparse
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
ROOT = "(root)"


def read_ranks(path):
    """Returns {folder: rank} from a ranks file."""
    ranks = {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.split("#", 1)[0].split()
            if not line:
                continue
            rank = len(set(ranks.values()))
            for folder in line:
                if folder in ranks:
                    raise SystemExit(f"{path}:{number}: '{folder}' is ranked twice")
                ranks[folder] = rank
    return ranks


def folder_of(relative):
    """The layer folder of a path relative to src/ ("engine/core/Log.h" -> "engine")."""
    parts = relative.replace(os.sep, "/").split("/")
    return parts[0] if len(parts) > 1 else ROOT


def includes(src):
    """Yields (file relative to src, line number, included path) for every quoted include."""
    for directory, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith((".h", ".hpp", ".cpp", ".cc")):
                continue
            path = os.path.join(directory, name)
            relative = os.path.relpath(path, src).replace(os.sep, "/")
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    match = INCLUDE.match(line)
                    if match:
                        yield relative, number, match.group(1)


def find_cycles(edges):
    """The strongly connected groups of more than one folder (Tarjan)."""
    index, low, stack, on_stack, groups = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for target in sorted(edges.get(node, ())):
            if target not in index:
                visit(target)
                low[node] = min(low[node], low[target])
            elif target in on_stack:
                low[node] = min(low[node], index[target])
        if low[node] == index[node]:
            group = []
            while True:
                top = stack.pop()
                on_stack.discard(top)
                group.append(top)
                if top == node:
                    break
            if len(group) > 1:
                groups.append(sorted(group))

    for node in sorted(edges):
        if node not in index:
            visit(node)
    return groups


def check(src, ranks):
    """Returns the list of problems found (empty when the layers hold)."""
    problems = []
    edges = {}
    examples = {}
    for relative, number, target in includes(src):
        here = folder_of(relative)
        if "/" not in target and os.path.exists(os.path.join(src, os.path.dirname(relative), target)):
            there = here  # a header beside the file
        else:
            there = folder_of(target)
        if here == there:
            continue
        edges.setdefault(here, set()).add(there)
        examples.setdefault((here, there), f"src/{relative}:{number}: #include \"{target}\"")
        where = f"src/{relative}:{number}: #include \"{target}\""
        if here not in ranks:
            problems.append(f"{where}: the folder '{here}' has no rank in layers.txt")
            continue
        if there not in ranks:
            problems.append(f"{where}: the folder '{there}' has no rank in layers.txt")
            continue
        if ranks[there] > ranks[here]:
            problems.append(f"{where}: '{here}' (rank {ranks[here]}) includes the higher '{there}' (rank {ranks[there]})")
        elif ranks[there] == ranks[here]:
            problems.append(f"{where}: '{here}' and '{there}' share rank {ranks[here]} and may not include one another")
    for group in find_cycles(edges):
        links = [examples[(a, b)] for a in group for b in group if (a, b) in examples]
        problems.append("cycle between folders " + " <-> ".join(group) + ": " + "; ".join(links))
    return problems


def main(argv=None):
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--src", default=os.path.join(here, "..", "..", "src"), help="the source tree (src/)")
    parser.add_argument("--ranks", default=os.path.join(here, "layers.txt"), help="the ranks file")
    args = parser.parse_args(argv)
    problems = check(args.src, read_ranks(args.ranks))
    for problem in problems:
        print(problem)
    if problems:
        print(f"layers: {len(problems)} problem(s)", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
