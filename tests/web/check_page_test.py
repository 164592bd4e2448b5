#!/usr/bin/env python3
"""Shows the page checker bad pages made from the good one: too large, or pointing outside itself. Each must fail."""
import pathlib
import subprocess
import sys
import tempfile

checker, page = sys.argv[1], pathlib.Path(sys.argv[2])
sys.path.insert(0, str(pathlib.Path(checker).parent))
from packed_code import pack, unpack  # noqa: E402  (beside the checker, wherever it is)
good = page.read_bytes()
end = good.rindex(b"</html>")


def with_inserted(text):
    return good[:end] + text + good[end:]


def with_packed(change):
    """The page with its packed code unpacked, changed by change(parts) and packed again."""
    found, parts = unpack(good.decode("ascii"))
    parts = [list(part) for part in parts]
    change(parts)
    return good[:found.start()] + pack(parts).encode("ascii") + good[found.end():]


def fetch_in_panel(parts):
    panel = next(part for part in parts if part[0] == "record_panel.js")
    panel[1] += b'fetch("https://stats.example.com/ride");\n'


def damaged_packed():
    found, _ = unpack(good.decode("ascii"))
    middle = (found.start(2) + found.end(2)) // 2
    return good[:middle] + (b"B" if good[middle:middle + 1] != b"B" else b"C") + good[middle + 1:]


# Each bad page, with what the checker must say of it.
BAD = {
    "one byte over 1 MB": (with_inserted(b"<!--" + b" " * (1_000_001 - len(good) - 7) + b"-->"), "more than 1000000"),
    "one byte over its budget, 60 % of 383,443 bytes": (with_inserted(b"<!--" + b" " * (230_066 - len(good) - 7) + b"-->"),
                                                        "more than its budget of 230065"),
    "an address in the code": (with_inserted(b'<script>fetch("https://cdn.example.net/lesson.wasm")</script>'),
                               "an address: https://cdn.example.net/lesson.wasm"),
    "an address without a scheme": (with_inserted(b'<script>new Image().src = "//pictures.example.org/hito0.jpg"</script>'),
                                    "an address: //pictures.example.org/hito0.jpg"),
    "a script from a file beside it": (with_inserted(b'<script src="yield.js"></script>'), "an external reference"),
    "an address in the packed code": (with_packed(fetch_in_panel), "an address: https://stats.example.com/ride"),
    "packed code that does not unpack": (damaged_packed(), "the packed code does not unpack"),
    "no wasm among the packed code": (with_packed(lambda parts: parts.pop()), "missing: the wasm"),
}


def check(path):
    run = subprocess.run([sys.executable, checker, str(path)], capture_output=True, text=True)
    return run.returncode, run.stdout + run.stderr


failures = []
code, said = check(page)
if code != 0:
    failures.append(f"the built page itself fails the check ({code}): {said.strip()}")
with tempfile.TemporaryDirectory() as folder:
    for name, (content, expected) in BAD.items():
        path = pathlib.Path(folder, "escalator-lesson.html")
        path.write_bytes(content)
        code, said = check(path)
        if code == 0 or expected not in said:
            failures.append(f"{name} ({len(content)} bytes): exit {code}, said {said.strip()!r}, expected {expected!r}")
if failures:
    print(*failures, sep="\n")
    sys.exit(1)
print(f"the checker passed the page and failed all {len(BAD)} bad copies of it")
