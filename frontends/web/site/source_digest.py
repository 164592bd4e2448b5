#!/usr/bin/env python3
"""The digest of the sources the browser lesson is built from: what tells one version of the page from another."""
import hashlib
import pathlib
import sys

# Everything that goes into the page and the site: the core and the record of a ride, the browser front end with
# its page-building scripts, the pictures and icons, the top-level build settings and the npm lockfile. Tests, docs
# and the built copies are not.
FOLDERS = ["toolkit", "ride", "window", "runs", "record", "frontends/web"]
FILES = ["CMakeLists.txt", "package-lock.json"]  # the lockfile: the version of the inflater the page bundles
PICTURES = ["assets/*.webp", "assets/icons/*"]
LENGTH = 16  # hex digits: plenty to tell versions apart, short enough for a cache name

# Left behind by editors and by Python itself; never part of a build.
SKIPPED_PARTS = {"__pycache__"}
SKIPPED_SUFFIXES = (".pyc", "~", ".swp", ".orig", ".rej")


def _kept(path: pathlib.Path, root: pathlib.Path) -> bool:
    parts = path.relative_to(root).parts
    return (path.is_file() and not any(p.startswith(".") or p in SKIPPED_PARTS for p in parts)
            and not path.name.endswith(SKIPPED_SUFFIXES))


def source_files(root: pathlib.Path) -> list[str]:
    """The digested files as paths relative to root, in the fixed order the digest reads them."""
    found = set()
    for folder in FOLDERS:
        found.update(p for p in (root / folder).rglob("*") if _kept(p, root))
    for pattern in PICTURES:
        found.update(p for p in root.glob(pattern) if _kept(p, root))
    found.update(root / f for f in FILES)
    # Sorted by the bytes of the path, the same on every machine and file system.
    return sorted((p.relative_to(root).as_posix() for p in found), key=lambda s: s.encode("utf-8"))


def digest(root: pathlib.Path) -> str:
    """Each file's path, length and content in turn, so that a file renamed or moved changes it too."""
    h = hashlib.sha256()
    for name in source_files(root):
        content = (root / name).read_bytes()
        h.update(name.encode("utf-8") + b"\0" + str(len(content)).encode("ascii") + b"\0")
        h.update(content)
    return h.hexdigest()[:LENGTH]


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3) or (len(sys.argv) == 3 and sys.argv[2] != "--list"):
        raise SystemExit("usage: source_digest.py ROOT [--list]")
    root = pathlib.Path(sys.argv[1]).resolve()
    print("\n".join(source_files(root)) if len(sys.argv) == 3 else digest(root))
