#!/usr/bin/env python3
"""Writes the lesson into one self-contained HTML file: styles, pictures, page code and wasm inline, and the
stage at rest as markup, written by the lesson's own code (static_stage.mjs). The file is pure ASCII: every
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

# The scripts that show the stage at rest in the first frame, before the lesson's code has started.
EARLY_STAGE = ["yield.js", "stage.js"]
PICTURES = ["background", "hito0", "hito1", "hito2", "hito3", "hito4", "hito5"]
# After the page's own code, each on its own: the full-screen control in the bars, the fingers' wider targets,
# the record panel (table and graph). They join the page once the lesson runs, so the stage at rest is written
# without them.
ADDITIONS = ["fullscreen.js", "touch_targets.js", "record_panel.js"]
# Started by start.js after the stage at rest is painted, from one comment that holds them and the wasm packed with
# zlib (packed_code.py): a browser paints a local file only once it has parsed all of it, and it passes over a
# comment about twice as fast as over a script, without compiling it; packed, there is a third as much of it.
STYLES = ["page.css", "fullscreen.css", "touch_targets.css", "record_panel.css"]
STAGE = re.compile(r"<!--STAGE-->\n(.*)<!--/STAGE-->\n", re.DOTALL)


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
    return non_ascii(css, lambda c: f"\\{ord(c):06x}")  # six digits: no space needed to end it


def html_ascii(html: str) -> str:
    return non_ascii(html, lambda c: f"&#x{ord(c):x};")


def inline_script(code: str, name: str) -> str:
    # Inside <script> only these could end or confuse the element; none belongs in the code.
    if re.search(r"</script|<!--", code, re.IGNORECASE):
        raise SystemExit(f"{name}: holds text that would end an inline script")
    # The last line reports the script whole to the boot script: a script cut short never runs.
    return f"<script>\n{js_ascii(code, name)}\nBoot.arrived();\n</script>"


def later_script(code: str, name: str) -> bytes:
    # Like a parsed script, it reports itself whole at its end.
    return f"{js_ascii(code, name)}\nBoot.arrived();\n".encode("ascii")


# Where the markup shows the 2x pictures before the page's code has run: on a dense screen. Where the page's choice
# differs (a window enlarged on a screen of one device pixel to a CSS pixel), stage.js mends it in the first frame.
TWICE_MEDIA = "(min-resolution: 1.01dppx)"
IMG = re.compile(r'<img [^>]*data-picture="([a-z0-9]+)"[^>]*>')


def with_twice_sources(markup: str, pictures: dict) -> str:
    """The stage's pictures, each with its 2x source for a dense screen beside it (a picture element whose source
    is taken where the page takes it, TWICE_MEDIA), so that the first paint, before the page's code has run, shows
    the 2x there, as the page then does. A plain srcset would not do: Chromium takes a denser source
    it holds already, and every data: URL counts as held."""
    seen = set()

    def twice(m: re.Match) -> str:
        tag, name = m.group(0), m.group(1)
        if name not in pictures or f'src="{pictures[name][0]}"' not in tag:
            raise SystemExit(f"the stage at rest: the picture {name} is not shown with its 1x source")
        seen.add(name)
        return (f'<picture><source media="{TWICE_MEDIA}" srcset="{pictures[name][1]} 2x">'
                f'{tag}</picture>')

    markup = IMG.sub(twice, markup)
    if seen != set(PICTURES):
        raise SystemExit(f"the stage at rest lacks the pictures {sorted(set(PICTURES) - seen)}")
    return markup


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--source", type=pathlib.Path, required=True, help="frontends/web")
    parser.add_argument("--assets", type=pathlib.Path, required=True, help="the folder of the pictures")
    parser.add_argument("--code", type=pathlib.Path, required=True, help="emscripten's script")
    parser.add_argument("--wasm", type=pathlib.Path, required=True, help="emscripten's wasm")
    parser.add_argument("--node", default="node", help="node, to run the lesson's code for the stage at rest")
    parser.add_argument("--out", type=pathlib.Path, required=True)
    args = parser.parse_args()

    # The WebP twins of the desktop's JPEGs, drawn from the same pixels, at a third of their size.
    pictures = {p: [data_uri(args.assets / f"{p}.webp"), data_uri(args.assets / f"{p}@2x.webp")] for p in PICTURES}
    read = lambda name: (args.source / name).read_text(encoding="utf-8")
    boot = read("boot.js")
    named = lambda names: [(name, read(name)) for name in names]
    code = (args.code.name, args.code.read_text(encoding="utf-8"))
    pictures_script = ("pictures", "'use strict';\nconst PICTURES = " + json.dumps(pictures) + ";")
    shell = read("shell.html")
    css = "\n".join(read(name) for name in STYLES)
    stage = STAGE.search(shell)
    if "/*STYLE*/" not in shell or "<!--SCRIPTS-->" not in shell or "<!--BOOT-->" not in shell or not stage:
        raise SystemExit("shell.html: the style, boot, stage or script place is missing")

    # The lesson at rest, as its own code builds it; its pictures then get their 2x sources beside the 1x ones.
    wasm = args.wasm.read_bytes()
    with tempfile.TemporaryDirectory() as folder:
        markup = pathlib.Path(folder) / "stage.html"
        subprocess.run([args.node, str(args.source / "static_stage.mjs"), str(markup)], check=True, text=True,
                       input=json.dumps({"region": stage.group(1), "scripts": [boot] + [text for _, text in [
                           pictures_script, *named(EARLY_STAGE), *named(["page.js"]), code]],
                                         "wasm": base64.b64encode(wasm).decode("ascii")}))
        at_rest = markup.read_text(encoding="utf-8")
    at_rest = with_twice_sources(at_rest, pictures)
    inflater = subprocess.run([args.node, str(args.source / "inflater.mjs")], check=True, text=True,
                              capture_output=True).stdout
    # Before the first paint only what shows the stage at rest; the page's binding starts with the lesson's code.
    parsed = named(EARLY_STAGE) + [("inflater.js", inflater)] + named(["unzip.js", "start.js"])
    later = named(["page.js"] + ADDITIONS) + [code]
    # The scripts before the stage, the data after it: a script after visible content would hold up the first
    # paint in WebKit. The last node tells a whole file from one cut short.
    scripts = [inline_script(code, name) for name, code in parsed]  # the last one starts the later ones
    data = [pack([(name, later_script(code, name)) for name, code in later] + [("wasm", wasm)]),
            "<!--lesson-end-->"]
    boot_script = (f'<script data-scripts="{len(parsed)}" data-later="{len(later)}">\n{js_ascii(boot, "boot.js")}\n'
                   '</script>\n' + "\n".join(scripts))
    page = (html_ascii(shell[:stage.start()]) + html_ascii(at_rest) + html_ascii(shell[stage.end():]))
    page = (page.replace("/*STYLE*/", css_ascii(css)).replace("<!--BOOT-->", boot_script)
            .replace("<!--SCRIPTS-->", "\n".join(data)))
    args.out.write_text(page, encoding="ascii")


if __name__ == "__main__":
    main()
