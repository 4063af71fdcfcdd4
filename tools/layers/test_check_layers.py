#!/usr/bin/env python3
"""The layer check on small planted trees: it passes on layers that hold and names the offending
line of an upward include, a sideways include between folders of one rank, a folder with no
rank and a cycle."""
import io
import os
import sys
import tempfile
import unittest
from contextlib import redirect_stderr, redirect_stdout

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layers  # noqa: E402

RANKS = "engine\nids\nstate\ncombat town\napp\n(root)\n"


class PlantedTree(unittest.TestCase):
    def run_check(self, files, ranks=RANKS):
        with tempfile.TemporaryDirectory() as root:
            src = os.path.join(root, "src")
            for path, text in files.items():
                full = os.path.join(src, path)
                os.makedirs(os.path.dirname(full), exist_ok=True)
                with open(full, "w", encoding="utf-8") as f:
                    f.write(text)
            ranks_path = os.path.join(root, "layers.txt")
            with open(ranks_path, "w", encoding="utf-8") as f:
                f.write(ranks)
            out = io.StringIO()
            with redirect_stdout(out), redirect_stderr(io.StringIO()):
                code = check_layers.main(["--src", src, "--ranks", ranks_path])
            return code, out.getvalue()

    GOOD = {
        "engine/core/Log.h": "#pragma once\n",
        "ids/NpcId.h": '#include "engine/core/Log.h"\n',
        "state/Money.h": '#include "ids/NpcId.h"\n#include "state/Other.h"\n',
        "state/Other.h": "",
        "combat/Fight.cpp": '#include "state/Money.h"\n#include "Local.h"\n#include <vector>\n',
        "combat/Local.h": "",
        "town/Shop.cpp": '#include "state/Money.h"\n',
        "app/Main.cpp": '#include "combat/Fight.h"\n#include "town/Shop.h"\n',
        "main.cpp": '#include "app/Main.h"\n',
    }

    def test_layers_that_hold_pass(self):
        self.assertEqual(self.run_check(self.GOOD), (0, ""))

    def test_each_fault_names_its_line(self):
        cases = [
            ("upward", {"state/Money.h": '#include "ids/NpcId.h"\n#include "combat/Fight.h"\n'},
             ['src/state/Money.h:2: #include "combat/Fight.h"', "includes the higher 'combat'"]),
            ("sideways", {"town/Shop.cpp": '#include "combat/Fight.h"\n'},
             ['src/town/Shop.cpp:1: #include "combat/Fight.h"', "share rank"]),
            ("engine into the game", {"engine/core/Log.cpp": '#include "ids/NpcId.h"\n'},
             ['src/engine/core/Log.cpp:1: #include "ids/NpcId.h"', "includes the higher 'ids'"]),
            ("unranked", {"map/Map.cpp": '#include "state/Money.h"\n'}, ["'map' has no rank"]),
            ("cycle", {"ids/NpcId.h": '#include "state/Money.h"\n'},
             ["cycle between folders ids <-> state", 'src/ids/NpcId.h:1: #include "state/Money.h"']),
        ]
        for name, planted, expected in cases:
            with self.subTest(name):
                code, out = self.run_check({**self.GOOD, **planted})
                self.assertEqual(code, 1, out)
                for text in expected:
                    self.assertIn(text, out)

    def test_a_folder_ranked_twice_is_refused(self):
        with self.assertRaises(SystemExit):
            self.run_check(self.GOOD, RANKS + "ids\n")


if __name__ == "__main__":
    unittest.main()
