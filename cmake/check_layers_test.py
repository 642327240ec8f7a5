"""Tests of the layer include check on a small tree of its own."""
import contextlib
import io
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import check_layers  # noqa: E402

# low <- mid <- top; side uses low only; low/inner is a layer of its own inside low's folder.
TABLE = "low|low|\ninner|low/inner|\nmid|mid|low\ntop|top|mid\nside|side|low\n"
HEADERS = ["low/a.h", "low/inner/i.h", "mid/b.h", "mid/sub/c.h", "top/t.h", "side/s.h"]


class CheckLayersTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.root = pathlib.Path(self.dir.name)
        for header in HEADERS:
            (self.root / header).parent.mkdir(parents=True, exist_ok=True)
            (self.root / header).write_text("#pragma once\n")
        (self.root / "table.txt").write_text(TABLE)

    def tearDown(self):
        self.dir.cleanup()

    def check(self, path, text):
        (self.root / path).write_text(text)
        return check_layers.violations(self.root, check_layers.read_table(self.root / "table.txt"))

    def test_includes_against_the_table(self):
        cases = [
            # file, include line, allowed
            ("mid/m.cpp", '#include "low/a.h"', True),
            ("mid/m.cpp", '#include "mid/sub/c.h"', True),
            ("top/m.cpp", '#include "low/a.h"', True),           # used through mid
            ("low/m.cpp", '#include "mid/b.h"', False),          # upwards
            ("side/m.cpp", '#include "mid/b.h"', False),         # a sibling
            ("mid/m.cpp", '#include "top/t.h"', False),
            ("mid/sub/m.cpp", '#include "../b.h"', True),         # relative to the file
            ("low/m.cpp", '#include "../mid/b.h"', False),
            ("low/m.h", '  #  include <mid/b.h>', False),         # angle brackets and blanks
            ("low/inner/m.cpp", '#include "low/a.h"', False),    # the nested layer uses nothing
            ("low/m.cpp", '#include "low/inner/i.h"', False),
            ("low/m.cpp", '#include <windows.h>', True),         # outside every layer
            ("low/m.cpp", '#include "generated.rc"', True),
            ("low/m.cpp", '// #include "mid/b.h"', True),
        ]
        for path, line, allowed in cases:
            with self.subTest(path=path, line=line):
                found = self.check(path, "#pragma once\n" + line + "\n")
                (self.root / path).unlink()
                if allowed:
                    self.assertEqual(found, [])
                else:
                    self.assertEqual(len(found), 1)
                    self.assertTrue(found[0].startswith(path + ":2: error:"), found[0])

    def test_stamp_only_when_every_include_is_allowed(self):
        stamp = self.root / "stamp"
        args = ["check_layers.py", str(self.root), str(self.root / "table.txt"), str(stamp)]
        self.assertEqual(check_layers.main(args), 0)
        self.assertTrue(stamp.exists())
        stamp.unlink()
        (self.root / "low/m.cpp").write_text('#include "top/t.h"\n')
        meldungen = io.StringIO()
        with contextlib.redirect_stderr(meldungen):
            self.assertEqual(check_layers.main(args), 1)
        self.assertFalse(stamp.exists())
        self.assertIn("low/m.cpp:1: error: the low layer may not include \"top/t.h\"", meldungen.getvalue())

    def test_a_layer_using_an_unknown_layer_is_refused(self):
        (self.root / "table.txt").write_text(TABLE + "odd|odd|nowhere\n")
        with self.assertRaises(SystemExit):
            check_layers.violations(self.root, check_layers.read_table(self.root / "table.txt"))


if __name__ == "__main__":
    unittest.main()
