#!/usr/bin/env python3
"""Shows the page checker bad pages made from the good one: too large, or pointing outside itself. Each must fail."""
import pathlib
import subprocess
import sys
import tempfile

checker, page = sys.argv[1], pathlib.Path(sys.argv[2])
good = page.read_bytes()
end = good.rindex(b"</html>")


def with_inserted(text):
    return good[:end] + text + good[end:]


# Each bad page, with what the checker must say of it.
BAD = {
    "one byte over 1 MB": (with_inserted(b"<!--" + b" " * (1_000_001 - len(good) - 7) + b"-->"), "more than"),
    "an address in the code": (with_inserted(b'<script>fetch("https://cdn.example.net/lesson.wasm")</script>'),
                               "an address: https://cdn.example.net/lesson.wasm"),
    "an address without a scheme": (with_inserted(b'<script>new Image().src = "//pictures.example.org/hito0.jpg"</script>'),
                                    "an address: //pictures.example.org/hito0.jpg"),
    "a script from a file beside it": (with_inserted(b'<script src="yield.js"></script>'), "an external reference"),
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
