#!/usr/bin/env python3
"""Checks the built page file: one file, at most 1 MB, and nothing in it that the browser would fetch."""
import re
import sys

LIMIT = 1_000_000  # bytes

path = sys.argv[1]
text = open(path, encoding="utf-8").read()
size = len(text.encode("utf-8"))
problems = []
if size > LIMIT:
    problems.append(f"{size} bytes, more than {LIMIT}")
# Namespace names of inline SVG are identifiers, never fetched; any other address would be.
for url in re.findall(r"(?:https?:)?//[A-Za-z0-9.-]+\.[A-Za-z]{2,}[^\s\"')]*", text):
    if not url.startswith("http://www.w3.org/"):
        problems.append(f"an address: {url[:80]}")
for pattern in (r"<script[^>]*\ssrc=", r"<link\b", r"@import", r"<iframe\b", r"\bsrc=\"(?!data:)[^\"]+\""):
    if re.search(pattern, text, re.IGNORECASE):
        problems.append(f"an external reference: {pattern}")
for needed in ('data-lesson="loading"', 'id="lesson"', 'id="scene"', "data:image/jpeg;base64,", "AGFzbQ"):
    if needed not in text:
        problems.append(f"missing: {needed}")
if problems:
    print(f"{path}:", *problems, sep="\n  ")
    sys.exit(1)
print(f"{path}: {size} bytes, self-contained")
