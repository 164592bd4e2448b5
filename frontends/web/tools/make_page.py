#!/usr/bin/env python3
"""Writes the lesson into one self-contained HTML file: styles, pictures, page code and wasm inline, and the
stage at rest as markup, written by the lesson's own binding and core (markup_main.cpp). The file is pure ASCII: every
other character is written as an escape of the language it stands in, so that the file reads the same in
any ASCII-compatible encoding a browser, server or editor may take it for."""
import argparse
import base64
import json
import pathlib
import re
import subprocess
import tempfile

from packed_code import pack

# The stage's geometry and drawing, and the wait that hands the thread to the browser: first of the later scripts,
# for the page's binding. Until the binding takes the stage over, the markup and the styles show it.
STAGE = ["yield.js", "stage.js"]
# After the page's own code, each on its own: the full-screen control in the bars, the fingers' wider targets,
# the record panel (table and graph), the teacher's control strip that holds the first and the panel's toggle. They join the page once the lesson runs, so the stage at rest is written
# without them.
ADDITIONS = ["fullscreen.js", "touch_targets.js", "record_panel.js", "time_bar.js"]
# Started by start.js after the stage at rest is painted, from one comment that holds them and the wasm packed with
# zlib (packed_code.py): packed, there is a third as much of it.
STYLES = ["page.css", "fullscreen.css", "touch_targets.css", "record_panel.css", "time_bar.css"]


def data_uri(path: pathlib.Path) -> str:
    return "data:image/webp;base64," + base64.b64encode(path.read_bytes()).decode("ascii")


def non_ascii(text: str, escape) -> str:
    return re.sub(r"[^\x00-\x7f]", lambda m: escape(m.group()), text)


def js_ascii(code: str, name: str) -> str:
    # A \uXXXX escape means the same character in strings, templates, regular expressions and names; in comments
    # it is harmless. Only right after a backslash would it change the meaning.
    if re.search(r"\\[^\x00-\x7f]", code):
        raise SystemExit(f"{name}: a backslash before a non-ASCII character")
    return non_ascii(code, lambda c: "".join(f"\\u{unit:04x}" for unit in utf16_units(c)))


def utf16_units(c: str) -> list:
    data = c.encode("utf-16-be")
    return [int.from_bytes(data[i:i + 2], "big") for i in range(0, len(data), 2)]


def css_ascii(css: str) -> str:
    # CSS takes one space after an escape as its end, even after six digits: each escape ends with one, so that a
    # space of the text after it ("ＭＳ Ｐゴシック") is kept.
    return non_ascii(css, lambda c: f"\\{ord(c):x} ")


def html_ascii(html: str) -> str:
    return non_ascii(html, lambda c: f"&#x{ord(c):x};")


def reporting(code: str, name: str) -> str:
    # The last line reports the script whole to the boot script: a script cut short never runs.
    return f"{js_ascii(code, name)}\nBoot.arrived();\n"


def inline_script(code: str, name: str) -> str:
    # Inside <script> only these could end or confuse the element; none belongs in the code.
    if re.search(r"</script|<!--", code, re.IGNORECASE):
        raise SystemExit(f"{name}: holds text that would end an inline script")
    return f"<script>\n{reporting(code, name)}</script>"


def early_scripts(parts: list) -> str:
    """The early scripts as they are in one comment (a line naming each with its length, then their code one after
    the other), which the boot script reads and runs once the stage at rest is painted."""
    codes = [(name, reporting(code, name)) for name, code in parts]
    for name, code in codes:
        # Only these end a comment.
        if "-->" in code or "--!>" in code:
            raise SystemExit(f"{name}: holds text that would end a comment")
    index = json.dumps([[name, len(code)] for name, code in codes], separators=(",", ":"))
    return f"<!--lesson-start\n{index}\n{''.join(code for _, code in codes)}-->"


def later_script(code: str, name: str) -> bytes:
    return reporting(code, name).encode("ascii")


def minified(node: str, sources: dict) -> dict:
    """The scripts and styles in sources ({name: text}) without comments, spaces and long local names (esbuild, from
    npm, its version fixed by package-lock.json): the file's bytes are fetched once per pupil."""
    tool = pathlib.Path(__file__).with_name("minify.mjs")
    return json.loads(subprocess.run([node, str(tool)], input=json.dumps(sources), check=True, text=True,
                                     capture_output=True).stdout)


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--source", type=pathlib.Path, required=True, help="the page's scripts, styles and shell")
    parser.add_argument("--assets", type=pathlib.Path, required=True, help="the folder of the pictures")
    parser.add_argument("--code", type=pathlib.Path, required=True, help="emscripten's script")
    parser.add_argument("--wasm", type=pathlib.Path, required=True, help="emscripten's wasm")
    parser.add_argument("--markup", type=pathlib.Path, required=True, help="the writer of the stage at rest (node script)")
    parser.add_argument("--node", default="node", help="node, to run the writer of the stage at rest and the bundler")
    parser.add_argument("--out", type=pathlib.Path, required=True)
    args = parser.parse_args()

    source = lambda name: (args.source / name).read_text(encoding="utf-8")
    code_name = args.code.name
    small = minified(args.node, {name: source(name) for name in [*STYLES, "boot.js", *STAGE, "unzip.js",
                                                                 "start.js", "page.js", *ADDITIONS]}
                     | {code_name: args.code.read_text(encoding="utf-8")})
    read = lambda name: small[name]
    named = lambda names: [(name, read(name)) for name in names]
    shell = source("shell.html")
    css = "\n".join(read(name) for name in STYLES)
    if any(place not in shell for place in ("/*STYLE*/", "<!--BOOT-->", "<!--STAGE-->", "<!--SCRIPTS-->")):
        raise SystemExit("shell.html: the style, boot, stage or script place is missing")

    # The stage at rest, written by the lesson's binding from the calls it makes at start-up, with the pictures'
    # sources: the WebP twins of the desktop's JPEGs, drawn from the same pixels, at a third of their size.
    with tempfile.TemporaryDirectory() as folder:
        sources, markup = pathlib.Path(folder) / "pictures.txt", pathlib.Path(folder) / "stage.html"
        sources.write_text("".join(f"{p.stem} {data_uri(p)} {data_uri(p.with_name(p.stem + '@2x.webp'))}\n"
                                   for p in sorted(args.assets.glob("*.webp")) if "@" not in p.stem), encoding="ascii")
        subprocess.run([args.node, str(args.markup), str(sources), str(markup)], check=True)
        at_rest = markup.read_text(encoding="utf-8")
    inflater = subprocess.run([args.node, str(pathlib.Path(__file__).with_name("inflater.mjs"))], check=True, text=True,
                              capture_output=True).stdout
    # Like every script but the boot script, the rest waits in comments after the stage until its first paint: a
    # browser paints a local file only once it has parsed all of it, and it passes over a comment about twice as
    # fast as over a script, without compiling or running it. First what unpacks the code, as it is; then, packed,
    # what takes the stage over from the markup, the page's binding and the lesson's code.
    early = [("inflater.js", inflater)] + named(["unzip.js", "start.js"])
    later = named(STAGE + ["page.js"] + ADDITIONS) + [(code_name, read(code_name))]
    # The boot script first, then the one line that starts the rest once the stage is painted, then the messages for
    # a copy that cannot start (hidden until then), so that a copy cut anywhere after them can still show one; then
    # the stage. Nothing that runs follows visible content: WebKit stops parsing before such a script and paints only
    # at its next frame. The code after the stage, inert; the file's last node tells a whole file from one cut short.
    parsed = [inline_script("Boot.startWhenShown();", "the starter")]
    data = [early_scripts(early),
            pack([(name, later_script(code, name)) for name, code in later] + [("wasm", args.wasm.read_bytes())]),
            "<!--lesson-end-->"]
    boot_script = "\n".join([f'<script data-scripts="{len(parsed)}" data-later="{len(later)}">\n'
                              f'{js_ascii(read("boot.js"), "boot.js")}\n</script>', *parsed])
    page = html_ascii(shell.replace("<!--STAGE-->", at_rest.rstrip("\n")))
    page = (page.replace("/*STYLE*/", css_ascii(css)).replace("<!--BOOT-->", boot_script)
            .replace("<!--SCRIPTS-->", "\n".join(data)))
    args.out.write_text(page, encoding="ascii")


if __name__ == "__main__":
    main()
