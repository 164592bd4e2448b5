#!/usr/bin/env python3
"""Writes the lesson into one self-contained HTML file: styles, pictures, page code and wasm inline."""
import argparse
import base64
import json
import pathlib
import re

PICTURES = ["background", "hito0", "hito1", "hito2", "hito3", "hito4", "hito5"]
# After the page's own code, each on its own: the full-screen control in the bars, the fingers' wider targets,
# the record panel (table and graph).
ADDITIONS = ["fullscreen.js", "touch_targets.js", "record_panel.js"]
STYLES = ["page.css", "fullscreen.css", "touch_targets.css", "record_panel.css"]


def data_uri(path: pathlib.Path) -> str:
    return "data:image/jpeg;base64," + base64.b64encode(path.read_bytes()).decode("ascii")


def inline_script(code: str, name: str) -> str:
    # Inside <script> only these could end or confuse the element; none belongs in the code.
    if re.search(r"</script|<!--", code, re.IGNORECASE):
        raise SystemExit(f"{name}: holds text that would end an inline script")
    return f"<script>\n{code}\n</script>"


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--source", type=pathlib.Path, required=True, help="frontends/web")
    parser.add_argument("--assets", type=pathlib.Path, required=True, help="the folder of the pictures")
    parser.add_argument("--code", type=pathlib.Path, required=True, help="emscripten's output, wasm inside")
    parser.add_argument("--out", type=pathlib.Path, required=True)
    args = parser.parse_args()

    pictures = {p: [data_uri(args.assets / f"{p}.jpg"), data_uri(args.assets / f"{p}@2x.jpg")] for p in PICTURES}
    scripts = [
        inline_script("'use strict';\nconst PICTURES = " + json.dumps(pictures) + ";", "pictures"),
        inline_script((args.source / "yield.js").read_text(encoding="utf-8"), "yield.js"),
        inline_script((args.source / "page.js").read_text(encoding="utf-8"), "page.js"),
        *(inline_script((args.source / name).read_text(encoding="utf-8"), name) for name in ADDITIONS),
        inline_script(args.code.read_text(encoding="utf-8"), args.code.name),
    ]
    shell = (args.source / "shell.html").read_text(encoding="utf-8")
    css = "\n".join((args.source / name).read_text(encoding="utf-8") for name in STYLES)
    if "/*STYLE*/" not in shell or "<!--SCRIPTS-->" not in shell:
        raise SystemExit("shell.html: the style or script place is missing")
    page = shell.replace("/*STYLE*/", css).replace("<!--SCRIPTS-->", "\n".join(scripts))
    args.out.write_text(page, encoding="utf-8")


if __name__ == "__main__":
    main()
