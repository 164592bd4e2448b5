"""The page's packed code: the later scripts and the wasm in one comment, a line naming each part and its size
in bytes, then the parts one after another, zlib-compressed, in base64 (which holds nothing that could end the
comment). Written by make_page.py, read by check_page.py; start.js reads it in the browser."""
import base64
import json
import re
import zlib

MARK = "lesson-code\n"
PACKED = re.compile(r"<!--lesson-code\n([^\n]*)\n([A-Za-z0-9+/=]+)\n-->")


def pack(parts: list) -> str:
    """The comment holding parts, [(name, bytes)], in their order."""
    index = json.dumps([[name, len(data)] for name, data in parts], separators=(",", ":"))
    data = base64.b64encode(zlib.compress(b"".join(data for _, data in parts), 9)).decode("ascii")
    return f"<!--{MARK}{index}\n{data}\n-->"


def unpack(text: str):
    """The packed comment in text, as (match, [(name, bytes)]), or (None, []) where there is none. Raises ValueError
    (binascii.Error is one) or zlib.error where its data does not unpack whole."""
    found = PACKED.search(text)
    if not found:
        return None, []
    whole = zlib.decompress(base64.b64decode(found.group(2), validate=True))
    parts, at = [], 0
    for name, length in json.loads(found.group(1)):
        parts.append((name, whole[at:at + length]))
        at += length
    if at != len(whole):
        raise ValueError(f"the packed code holds {len(whole)} bytes, its index {at}")
    return found, parts
