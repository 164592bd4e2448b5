#!/usr/bin/env python3
"""Holds the ready copies in dist/ to the current sources: the lesson file and the site carry the digest of the
sources as they are now, the site's page is the lesson file with the site's additions, the worker keeps every
file of the site as it is, and the manifest's icons exist at the sizes it names."""
import hashlib
import json
import pathlib
import re
import struct
import sys
import unittest

ROOT = pathlib.Path(sys.argv.pop(1) if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2]).resolve()
sys.dont_write_bytecode = True
sys.path.insert(0, str(ROOT / "frontends" / "web" / "site"))
import make_site  # noqa: E402
import source_digest  # noqa: E402

DIST = ROOT / "dist"
SITE = DIST / "site"
STALE = "dist/ was not made from the current sources: run make dist and commit dist/"


def digests_in(text: str) -> list[str]:
    return re.findall(r'<meta name="lesson-digest" content="([0-9a-f]+)">', text)


def png_size(path: pathlib.Path) -> tuple[int, int]:
    data = path.read_bytes()[:24]
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        raise AssertionError(f"{path.name} is not a PNG")
    return struct.unpack(">II", data[16:24])


class Dist(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.digest = source_digest.digest(ROOT)
        cls.lesson = (DIST / "escalator-lesson.html").read_text(encoding="utf-8")
        cls.index = (SITE / "index.html").read_text(encoding="utf-8")

    def test_the_lesson_file_carries_the_current_digest(self):
        self.assertEqual(digests_in(self.lesson), [self.digest], STALE)

    def test_the_site_carries_the_current_digest_everywhere(self):
        self.assertEqual(digests_in(self.index), [self.digest], STALE)
        self.assertEqual((SITE / "version.txt").read_text(encoding="ascii").strip(), self.digest, STALE)
        sw = (SITE / "sw.js").read_text(encoding="utf-8")
        self.assertEqual(re.findall(r"const VERSION = '([0-9a-f]+)';", sw), [self.digest], STALE)

    def test_the_site_page_is_the_lesson_file_with_the_site_additions(self):
        self.assertEqual(self.index, make_site.site_page(self.lesson), STALE)

    def test_the_worker_keeps_every_file_of_the_site_but_itself_as_it_is(self):
        sw = (SITE / "sw.js").read_text(encoding="utf-8")
        kept = json.loads(re.search(r"^const FILES = new Map\(Object\.entries\((\{.*?^\})\)\);$", sw, re.M | re.S).group(1))
        present = sorted(p.relative_to(SITE).as_posix() for p in SITE.rglob("*") if p.is_file() and p.name != "sw.js")
        self.assertEqual(sorted(kept), present)
        self.assertIn("index.html", kept)
        for name in present:
            content = (SITE / name).read_bytes()
            self.assertEqual(kept[name], {"size": len(content), "sha256": hashlib.sha256(content).hexdigest()}, name)

    def test_the_manifest_icons_exist_at_their_sizes(self):
        manifest = json.loads((SITE / "manifest.webmanifest").read_text(encoding="ascii"))
        sizes = set()
        for icon in manifest["icons"]:
            with self.subTest(icon=icon["src"]):
                width, height = (int(v) for v in icon["sizes"].split("x"))
                self.assertEqual(png_size(SITE / icon["src"]), (width, height))
                sizes.add((width, icon.get("purpose", "any")))
        self.assertLessEqual({(192, "any"), (512, "any"), (512, "maskable")}, sizes)

    def test_the_manifest_works_from_any_folder(self):
        manifest = json.loads((SITE / "manifest.webmanifest").read_text(encoding="ascii"))
        self.assertEqual(manifest["name"], "２つの数量の関係の調べ方")
        self.assertEqual(manifest["lang"], "ja")
        for key in ("start_url", "scope", "id"):
            self.assertEqual(manifest[key], "./", key)
        for icon in manifest["icons"]:
            self.assertFalse(re.match(r"^(/|[a-z]+:)", icon["src"]), icon["src"])
        self.assertEqual(manifest["display"], "fullscreen")
        self.assertEqual(manifest["display_override"], ["fullscreen", "standalone"])


if __name__ == "__main__":
    unittest.main(verbosity=2)
