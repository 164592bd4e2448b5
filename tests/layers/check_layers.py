#!/usr/bin/env python3
"""Holds the folders to their layers: a folder includes headers and links libraries only of the folders below it."""
import pathlib
import re
import sys

# Each folder with the folders it may use. A folder always uses its own files, its subfolders' included.
CORE = {
    "toolkit": [],
    "ride": ["toolkit"],
    "window": ["toolkit", "ride"],
    "runs": ["toolkit", "ride", "window"],
    "record": ["toolkit", "ride", "window"],
}
LAYERS = {
    **CORE,
    "assets": [],
    "frontends/qt": [*CORE, "assets"],
    "frontends/web": [*CORE],
}
# Headers of a toolkit, a platform or a test framework: the core is plain C++ over the standard library.
NOT_IN_CORE = re.compile(r"(Q|qt|emscripten|gtest|gmock|X11/|xcb/)")
SOURCES = (".h", ".cpp")

QUOTED = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
ANGLED = re.compile(r"^\s*#\s*include\s+<([^>]+)>", re.M)
TARGET = re.compile(r"\badd_(?:library|executable)\(\s*([\w.:-]+)")
LINKS = re.compile(r"\btarget_link_libraries\(\s*([\w.:-]+)([^)]*)\)")
LINK_KEYWORDS = {"PUBLIC", "PRIVATE", "INTERFACE"}


def layer_of(relative: str) -> str | None:
    """The table's folder that holds this path (the longest that does), or None."""
    held = [f for f in LAYERS if relative == f or relative.startswith(f + "/")]
    return max(held, key=len) if held else None


def may_use(user: str, used: str | None) -> bool:
    return used == user or used in LAYERS[user]


def include_faults(root: pathlib.Path, folder: str) -> list[str]:
    faults = []
    for path in sorted((root / folder).rglob("*")):
        if path.suffix not in SOURCES or layer_of(path.relative_to(root).as_posix()) != folder:
            continue
        name = path.relative_to(root).as_posix()
        text = path.read_text(encoding="utf-8")
        for header in QUOTED.findall(text):
            # A header named without a folder, or by ../, is found beside the file; any other from the root.
            beside = "/" not in header or header.startswith(".")
            relative = header
            if beside:
                target, top = (path.parent / header).resolve(), root.resolve()
                relative = target.relative_to(top).as_posix() if target.is_relative_to(top) else ""
            if not may_use(folder, layer_of(relative)):
                faults.append(f'{name}: includes "{header}", which {folder}/ may not use')
        if folder in CORE:
            faults += [f"{name}: includes <{h}>, and the core includes no toolkit" for h in ANGLED.findall(text)
                       if NOT_IN_CORE.match(h)]
    return faults


def link_faults(root: pathlib.Path) -> list[str]:
    lists = sorted(root.glob("CMakeLists.txt")) + sorted(p for f in LAYERS for p in (root / f).rglob("CMakeLists.txt"))
    texts = {p: p.read_text(encoding="utf-8") for p in lists}
    # Which folder defines each target; the top-level list's are the programs, which no folder may link.
    owner = {t: layer_of(p.parent.relative_to(root).as_posix()) for p, text in texts.items()
             for t in TARGET.findall(text)}
    faults = []
    for path, text in texts.items():
        folder = layer_of(path.parent.relative_to(root).as_posix())
        if folder is None:
            continue
        for target, items in LINKS.findall(text):
            for used in (i for i in items.split() if i not in LINK_KEYWORDS):
                if used in owner and not may_use(folder, owner[used]):
                    faults.append(f"{path.relative_to(root)}: {target} links {used}, which {folder}/ may not use")
                elif used not in owner and folder in CORE:
                    faults.append(f"{path.relative_to(root)}: {target} links {used}, and the core links no toolkit")
    return faults


def faults(root: pathlib.Path) -> list[str]:
    found = [f for folder in LAYERS if (root / folder).is_dir() for f in include_faults(root, folder)]
    return found + link_faults(root)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        raise SystemExit("usage: check_layers.py ROOT")
    found = faults(pathlib.Path(sys.argv[1]))
    print("\n".join(found) if found else "every folder uses only the folders below it")
    sys.exit(1 if found else 0)
