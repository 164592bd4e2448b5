#!/usr/bin/env python3
"""Checks the built page file: one file, within its size budget, pure ASCII, and nothing in it that the browser would
fetch."""
import re
import sys
import zlib

from packed_code import unpack

LIMIT = 1_000_000  # bytes
# A class of 40 on one Wi-Fi fetches the file forty times: it is held to 60 % of the 383,443 bytes it took when its
# pictures were JPEG.
BUDGET = 383_443 * 60 // 100  # bytes

path = sys.argv[1]
data = open(path, "rb").read()
size = len(data)
problems = []
# Pure ASCII reads the same in every encoding a browser, server or editor may take the file for.
outside = [i for i, byte in enumerate(data) if byte > 0x7F]
if outside:
    problems.append(f"{len(outside)} bytes outside ASCII, the first at offset {outside[0]}")
text = data.decode("ascii", errors="replace")
# The later scripts and the wasm are packed in one comment: what they say is checked as if it stood in the file.
unpacked = {}
try:
    code, parts = unpack(text)
    if code:
        unpacked = dict(parts)
        text = text[:code.start()] + "".join(data.decode("ascii", errors="replace") for name, data in parts
                                             if name != "wasm") + text[code.end():]
    else:
        problems.append("missing: the packed code")
except (ValueError, zlib.error) as error:
    problems.append(f"the packed code does not unpack: {error}")
if not unpacked.get("wasm", b"").startswith(b"\0asm"):
    problems.append("missing: the wasm among the packed code")
if size > LIMIT:
    problems.append(f"{size} bytes, more than {LIMIT}")
elif size > BUDGET:
    problems.append(f"{size} bytes, more than its budget of {BUDGET}")
# Namespace names of inline SVG are identifiers, never fetched; any other address would be.
for url in re.findall(r"(?:https?:)?//[A-Za-z0-9.-]+\.[A-Za-z]{2,}[^\s\"')]*", text):
    if not url.startswith("http://www.w3.org/"):
        problems.append(f"an address: {url[:80]}")
for pattern in (r"<script[^>]*\ssrc=", r"<link\b", r"@import", r"<iframe\b", r"\bsrc=\"(?!data:)[^\"]+\""):
    if re.search(pattern, text, re.IGNORECASE):
        problems.append(f"an external reference: {pattern}")
for needed in ('data-lesson="loading"', 'id="damaged"', 'id="lesson"', 'id="scene"', 'id="Cmd', "data-lines=",
               "data:image/webp;base64,"):
    if needed not in text:
        problems.append(f"missing: {needed}")
if problems:
    print(f"{path}:", *problems, sep="\n  ")
    sys.exit(1)
print(f"{path}: {size} bytes, self-contained")
