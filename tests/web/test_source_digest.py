#!/usr/bin/env python3
"""The digest that dist/ is held to: what changes it and what does not, in a small tree of its own."""
import pathlib
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "frontends" / "web" / "site"))
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "support"))
import source_digest  # noqa: E402
from scratch_tree import ScratchTreeTest, write_file  # noqa: E402

TREE = {
    "CMakeLists.txt": "project(x)",
    "package-lock.json": "{}",
    "toolkit/controls.h": "controls",
    "window/form1.cpp": "form",
    "ride/ride_math.cpp": "math",
    "runs/stepwise_run.cpp": "run",
    "frontends/web/page/page.js": "page",
    "frontends/web/site/sw.js": "worker",
    "assets/background.webp": "webp",
    "assets/background.jpg": "jpeg",
    "assets/icons/escalator-lesson-192.png": "png",
    "assets/src/scene.cpp": "drawing",
    "tests/web/run.mjs": "test",
    "docs/guide-ja.md": "guide",
    "dist/escalator-lesson.html": "built",
    "frontends/qt/main.cpp": "desktop",
}


class SourceDigest(ScratchTreeTest):
    TREE = TREE

    def setUp(self):
        super().setUp()
        self.before = source_digest.digest(self.root)

    def test_a_change_to_what_goes_into_the_page_changes_it(self):
        for name in ["CMakeLists.txt", "package-lock.json", "toolkit/controls.h", "window/form1.cpp", "ride/ride_math.cpp",
                     "runs/stepwise_run.cpp", "frontends/web/page/page.js", "frontends/web/site/sw.js",
                     "assets/background.webp", "assets/icons/escalator-lesson-192.png"]:
            with self.subTest(name=name):
                self.write(name, TREE[name] + " changed")
                self.assertNotEqual(source_digest.digest(self.root), self.before)
                self.write(name, TREE[name])
                self.assertEqual(source_digest.digest(self.root), self.before)

    def test_a_new_or_renamed_file_changes_it(self):
        self.write("frontends/web/page/fullscreen.js", "new")
        self.assertNotEqual(source_digest.digest(self.root), self.before)
        (self.root / "frontends/web/page/fullscreen.js").unlink()
        (self.root / "ride/ride_math.cpp").rename(self.root / "ride/ride_maths.cpp")
        self.assertNotEqual(source_digest.digest(self.root), self.before)

    def test_tests_docs_the_built_copies_and_leftovers_leave_it(self):
        for name in ["tests/web/run.mjs", "docs/guide-ja.md", "dist/escalator-lesson.html", "frontends/qt/main.cpp",
                     "assets/src/scene.cpp", "assets/hito0.jpg", "frontends/web/site/__pycache__/make_site.cpython-311.pyc",
                     "frontends/web/page/page.js~", "frontends/web/page/.page.js.swp"]:
            with self.subTest(name=name):
                self.write(name, "anything")
                self.assertEqual(source_digest.digest(self.root), self.before)

    def test_the_order_is_fixed_whatever_the_order_of_creation(self):
        other = tempfile.TemporaryDirectory()
        try:
            root = pathlib.Path(other.name)
            for name in reversed(list(TREE)):
                write_file(root, name, TREE[name])
            self.assertEqual(source_digest.digest(root), self.before)
        finally:
            other.cleanup()

    def test_the_list_is_sorted_by_path(self):
        names = source_digest.source_files(self.root)
        self.assertEqual(names, sorted(names, key=lambda s: s.encode("utf-8")))
        self.assertIn("assets/icons/escalator-lesson-192.png", names)
        self.assertNotIn("assets/src/scene.cpp", names)
        self.assertNotIn("assets/background.jpg", names)  # the desktop's picture; the page's is the WebP


if __name__ == "__main__":
    unittest.main(verbosity=2)
