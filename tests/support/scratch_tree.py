"""A small tree of files of its own for each test of a tool that reads the source tree."""
import pathlib
import tempfile
import unittest


def write_file(root: pathlib.Path, name: str, text: str) -> None:
    path = root / name
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text, encoding="utf-8")


class ScratchTreeTest(unittest.TestCase):
    """Each test starts with TREE (path: text) written afresh under self.root, and removed after it."""

    TREE: dict[str, str] = {}

    def setUp(self):
        self.scratch = tempfile.TemporaryDirectory()
        self.root = pathlib.Path(self.scratch.name)
        for name, text in self.TREE.items():
            self.write(name, text)

    def tearDown(self):
        self.scratch.cleanup()

    def write(self, name, text):
        write_file(self.root, name, text)
