#!/usr/bin/env python3
"""The layer check against a small tree of its own: each wrong use found, each allowed one let through."""
import pathlib
import sys
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "support"))
import check_layers  # noqa: E402
from scratch_tree import ScratchTreeTest  # noqa: E402

# A tree whose folders use each other as the layers allow.
TREE = {
    "CMakeLists.txt": "add_executable(program main.cpp)\ntarget_link_libraries(program PRIVATE lesson_qt)\n",
    "toolkit/CMakeLists.txt": "add_library(toolkit INTERFACE)\n",
    "toolkit/controls.h": "#include <string>\n",
    "ride/CMakeLists.txt": "add_library(ride STATIC rider.cpp)\ntarget_link_libraries(ride PUBLIC toolkit)\n",
    "ride/rider.cpp": '#include "ride/rider.h"\n\n#include "toolkit/controls.h"\n#include "frame.h"\n',
    "window/CMakeLists.txt": "add_library(lesson_window STATIC form1.cpp)\n"
                             "target_link_libraries(lesson_window PUBLIC ride toolkit)\n",
    "window/form1.cpp": '#include "window/form1.h"\n#include "ride/rider.h"\n#include "../toolkit/controls.h"\n',
    "runs/CMakeLists.txt": "add_library(form1_runs STATIC run.cpp)\ntarget_link_libraries(form1_runs PUBLIC lesson_window)\n",
    "runs/run.cpp": '#include "window/form1.h"\n#include <cstdint>\n',
    "record/CMakeLists.txt": "add_library(record STATIC r.cpp)\ntarget_link_libraries(record PUBLIC lesson_window)\n",
    "frontends/qt/CMakeLists.txt": "add_library(lesson_qt STATIC w.cpp)\n"
                                   "target_link_libraries(lesson_qt PUBLIC form1_runs record Qt6::Widgets)\n",
    "frontends/qt/w.cpp": '#include <QWidget>\n#include "runs/run.h"\n#include "frontends/qt/w.h"\n',
    "frontends/web/site/digest.h": '#include "frontends/web/page.h"\n#include "record/table.h"\n',
    "tests/ride/rider_test.cpp": '#include "frontends/qt/w.h"\n#include <gtest/gtest.h>\n',
}

# Each row plants one file (or a new version of one) and names the fault the check must report, or None.
CASES = [
    ("a lower folder includes a higher one", "ride/frame.cpp", '#include "window/form1.h"\n', "ride/frame.cpp"),
    ("by a path beside the file", "ride/frame.cpp", '#include "../window/form1.h"\n', '"../window/form1.h"'),
    ("out of the tree", "ride/frame.cpp", '#include "../../elsewhere.h"\n', '"../../elsewhere.h"'),
    ("the core includes the tests", "toolkit/controls.h", '#include "tests/support/x.h"\n', "toolkit/controls.h"),
    ("a folder of the same height", "record/r.cpp", '#include "runs/run.h"\n', "record/r.cpp"),
    ("the core includes a front end", "runs/run.cpp", '#include "frontends/web/page.h"\n', "runs/run.cpp"),
    ("one front end the other", "frontends/web/page.cpp", '#include "frontends/qt/w.h"\n', "frontends/web/page.cpp"),
    ("the core includes Qt", "window/form1.cpp", "#include <QString>\n", "<QString>"),
    ("the core includes emscripten", "runs/run.cpp", "#include <emscripten.h>\n", "<emscripten.h>"),
    ("a lower folder links a higher one", "ride/CMakeLists.txt",
     "add_library(ride STATIC rider.cpp)\ntarget_link_libraries(ride PUBLIC toolkit lesson_window)\n", "lesson_window"),
    ("the core links a toolkit", "window/CMakeLists.txt",
     "add_library(lesson_window STATIC form1.cpp)\ntarget_link_libraries(lesson_window PRIVATE Qt6::Core)\n",
     "Qt6::Core"),
    ("the core links a program", "record/CMakeLists.txt",
     "add_library(record STATIC r.cpp)\ntarget_link_libraries(record PUBLIC program)\n", "program"),
    ("a header beside the file", "window/stacking.cpp", '#include "form1.h"\n', None),
    ("a standard header", "ride/rider.h", "#include <array>\n#include <cstdint>\n", None),
    ("a header outside the table's folders", "ride/notes.txt", '#include "window/form1.h"\n', None),
]


class CheckLayers(ScratchTreeTest):
    TREE = TREE

    def test_the_tree_as_the_layers_allow_passes(self):
        self.assertEqual(check_layers.faults(self.root), [])

    def test_each_wrong_use_is_found(self):
        for case, name, text, fault in CASES:
            with self.subTest(case=case):
                before = (self.root / name).read_text(encoding="utf-8") if (self.root / name).exists() else None
                self.write(name, text)
                found = check_layers.faults(self.root)
                if fault is None:
                    self.assertEqual(found, [])
                else:
                    self.assertEqual(len(found), 1, found)
                    self.assertIn(fault, found[0])
                if before is None:
                    (self.root / name).unlink()
                else:
                    self.write(name, before)


if __name__ == "__main__":
    unittest.main()
