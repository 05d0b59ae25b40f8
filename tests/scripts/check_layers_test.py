#!/usr/bin/env python3
"""The layer check fails on an upward include, on a cycle and on an unlisted folder, names
the offending lines, and passes on the real src/ with the documented order."""
import os
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCRIPT = os.path.join(ROOT, "scripts", "check_layers.py")

ORDER = """# Engine

```layers
game       top
items      middle
frame      low
platform   the engine
```
"""


def run(*args):
    done = subprocess.run([sys.executable, SCRIPT, *args], capture_output=True, text=True)
    return done.returncode, done.stdout


class CheckLayersTest(unittest.TestCase):
    def tree(self, files, order=ORDER):
        """A temporary src/ holding `files` (path -> text) and a doc holding `order`."""
        base = tempfile.mkdtemp()
        self.addCleanup(lambda: subprocess.run(["rm", "-rf", base]))
        for path, text in files.items():
            full = os.path.join(base, "src", path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write(text)
        doc = os.path.join(base, "engine.md")
        with open(doc, "w", encoding="utf-8") as f:
            f.write(order)
        return ["--src", os.path.join(base, "src"), "--order", doc]

    def test_downward_includes_and_platform_subfolders_pass(self):
        args = self.tree({
            "platform/core/A.h": '#include "platform/net/B.h"\n',
            "platform/net/B.h": '#include "platform/core/C.h"\n',
            "frame/F.h": '#include "platform/core/A.h"\n#include <vector>\n',
            "items/I.cpp": '#include "items/I.h"\n#include "frame/F.h"\n',
            "game/G.cpp": '#include "items/I.h"\n#include "nlohmann/json.hpp"\n',
        })
        code, out = run(*args)
        self.assertEqual(code, 0, out)

    def test_an_upward_include_fails_with_its_file_and_line(self):
        args = self.tree({
            "frame/F.h": '#pragma once\n#include "platform/core/A.h"\n  #  include "items/I.h"\n',
            "items/I.h": "#pragma once\n",
            "platform/core/A.h": "",
        })
        code, out = run(*args)
        self.assertEqual(code, 1)
        self.assertIn("src/frame/F.h:3: frame includes items", out)
        self.assertNotIn("cycle between", out)

    def test_angle_bracket_and_relative_includes_count_too(self):
        args = self.tree({
            "frame/F.h": '#pragma once\n#include <items/I.h>\n',
            "platform/core/A.cpp": '#include "../../items/I.h"\n#include "A.h"\n',
            "platform/core/A.h": "",
            "items/I.h": "#pragma once\n",
        })
        code, out = run(*args)
        self.assertEqual(code, 1)
        self.assertIn("src/frame/F.h:2: frame includes items", out)
        self.assertIn("src/platform/core/A.cpp:1: platform includes items", out)
        self.assertNotIn("A.cpp:2", out)

    def test_a_cycle_fails_even_between_folders_the_order_does_not_rank(self):
        args = self.tree({
            "frame/F.h": "",
            "extra/X.h": '#include "other/Y.h"\n',
            "other/Y.cpp": '#include "extra/X.h"\n',
        })
        code, out = run(*args)
        self.assertEqual(code, 1)
        self.assertIn("folder not in the layer order", out)
        self.assertIn("cycle between folders: extra -> other (src/extra/X.h:1); "
                      "other -> extra (src/other/Y.cpp:1)", out)

    def test_a_cycle_in_the_order_reports_each_link(self):
        args = self.tree({
            "frame/F.h": '#include "items/I.h"\n',
            "items/I.h": '#include "frame/F.h"\n',
        })
        code, out = run(*args)
        self.assertEqual(code, 1)
        self.assertIn("src/frame/F.h:1: frame includes items", out)
        self.assertIn("cycle between folders: frame -> items (src/frame/F.h:1); "
                      "items -> frame (src/items/I.h:1)", out)

    def test_a_doc_without_the_order_is_an_error(self):
        args = self.tree({"frame/F.h": ""}, order="# Engine\n")
        code, _ = run(*args)
        self.assertNotEqual(code, 0)

    def test_the_real_sources_follow_the_documented_order(self):
        code, out = run()
        self.assertEqual(code, 0, out)


if __name__ == "__main__":
    unittest.main()
