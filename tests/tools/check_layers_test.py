#!/usr/bin/env python3
"""tools/check_layers.py on small trees of its own: what it lets through and what it refuses, with file and line."""

import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))
import check_layers  # noqa: E402

README = """# A project

### Layers

| Layer | Holds (under `src/`) | May include, besides itself |
|---|---|---|
| platform | `platform` | nothing |
| engine | `engine` | nothing |
| montecarlo | `montecarlo` | engine, platform |
| files | `files`, but for its windows below | engine, platform |
| stats | `stats` | engine, platform, montecarlo |
| wrr | `wrr` | engine, platform, montecarlo |
| trials | `trials` | engine, platform, montecarlo, stats |
| texts | `texts` | engine, platform, files |
| gif | `controls/gif` | nothing |
| controls | `controls` | core, gif |
| filewindows | `files/FileCommands` | core, gif, controls |
| windows | `windows` | core, gif, controls |
| matrixview | `matrixview` | core, gif, controls |
| cli | `cli` | core |

## Licence
"""


class CheckLayers(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.root = Path(self.folder.name)
        (self.root / "README.md").write_text(README, encoding="utf-8")
        # A tree that keeps to the table.
        self.write("engine/Strand.h", "#pragma once\n#include <string>\n")
        self.write("engine/Strand.cpp", '#include "Strand.h"\n')
        self.write("platform/FileLock_posix.cpp", '#include "FileLock.h"\n#include <fcntl.h>\n')
        self.write("stats/Ledger.cpp", '#include "Ledger.h"\n#include "engine/Strand.h"\n')
        self.write("controls/Colours.cpp", '#include "controls/gif/GifDecoder.h"\n#include <QColor>\n')
        self.write("controls/gif/GifDecoder.h", "#pragma once\n")
        self.write("files/FileCommands.cpp", '#include "controls/Colours.h"\n#include "files/Report.h"\n')
        self.write("windows/TFormBiblia.cpp", '#include "controls/Colours.h"\n#include "stats/Ledger.h"\n')

    def tearDown(self):
        self.folder.cleanup()

    def write(self, path, text):
        file = self.root / "src" / path
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(text, encoding="utf-8")

    def faults(self, exceptions=None):
        return check_layers.check(self.root, exceptions or {})[0]

    def test_a_tree_that_keeps_to_the_table_passes(self):
        self.assertEqual(self.faults(), [])

    def test_refused_includes_are_named_with_file_and_line(self):
        cases = [
            ("engine/Text.h", '#pragma once\n#include "stats/Ledger.h"\n',
             'src/engine/Text.h:2: engine may not include stats ("stats/Ledger.h")'),
            ("windows/TFormHebra.cpp", '#include "matrixview/TFormMatriz.h"\n',
             'src/windows/TFormHebra.cpp:1: windows may not include matrixview ("matrixview/TFormMatriz.h")'),
            ("files/Report.cpp", '#include "files/FileCommands.h"\n',
             'src/files/Report.cpp:1: files may not include filewindows ("files/FileCommands.h")'),
            ("cli/Run.cpp", '#include "controls/Colours.h"\n',
             'src/cli/Run.cpp:1: cli may not include controls ("controls/Colours.h")'),
            ("stats/Count.cpp", "#include <vector>\n#include <QString>\n",
             "src/stats/Count.cpp:2: stats is free of Qt, but includes <QString>"),
            ("engine/Text.h", '#include "Alphabet.h"\n',
             'src/engine/Text.h:1: "Alphabet.h" is not this file\'s own header: name its folder'),
            ("engine/Text.h", '#include "../stats/Ledger.h"\n',
             'src/engine/Text.h:1: "../stats/Ledger.h" climbs with "..": name the folder from src/'),
            ("engine/Text.h", '#include "tests/support/X.h"\n',
             'src/engine/Text.h:1: "tests/support/X.h" is in no layer of the table'),
            ("mystery/Thing.cpp", "\n", "src/mystery/Thing.cpp:1: the layer table names no layer for src/mystery"),
        ]
        for path, text, fault in cases:
            with self.subTest(path=path, fault=fault):
                self.write(path, text)
                self.assertEqual(self.faults(), [fault])
                (self.root / "src" / path).unlink()

    def test_an_exception_lets_its_include_through_and_must_be_used(self):
        self.write("windows/TFormHebra.cpp", '#include "matrixview/TFormMatriz.h"\n')
        exception = {("windows/TFormHebra.cpp", "matrixview/TFormMatriz.h"): "opens the matrix window"}
        self.assertEqual(check_layers.check(self.root, exception), ([], 1))
        (self.root / "src/windows/TFormHebra.cpp").unlink()
        [fault] = self.faults(exception)
        self.assertIn('the known exception for "matrixview/TFormMatriz.h" is no longer needed', fault)

    def test_the_project_keeps_to_its_own_table(self):
        faults, _ = check_layers.check(Path(__file__).resolve().parents[2])
        self.assertEqual(faults, [])


if __name__ == "__main__":
    unittest.main()
