#!/usr/bin/env python3
"""Writes the ready copies of the browser lesson: the one file, and the site that installs and works offline
(index.html, manifest, service worker, icons), both stamped with the digest of the sources they come from."""
import argparse
import hashlib
import json
import pathlib
import re
import shutil
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
sys.dont_write_bytecode = True  # nothing left in the source tree
import source_digest  # noqa: E402

HERE = pathlib.Path(__file__).resolve().parent
NAME = "２つの数量の関係の調べ方"
SHORT_NAME = "数量の関係"
LETTERBOX = "#000000"  # the page's bars around the window, and the splash screen
TEAL = "#008080"  # the row of boxes under the picture
ICONS = [  # (file in assets/icons, size, purpose)
    ("escalator-lesson-192.png", 192, "any"),
    ("escalator-lesson-512.png", 512, "any"),
    ("escalator-lesson-maskable-512.png", 512, "maskable"),
]
MANIFEST = "manifest.webmanifest"
CHARSET = '<meta charset="utf-8">'
# The page allows nothing from outside itself; the site adds its own folder for the worker, manifest and icons.
CSP_ADDITIONS = [("default-src 'none';", "default-src 'none'; worker-src 'self'; manifest-src 'self';"),
                 ("img-src data:;", "img-src data: 'self';")]


def digest_meta(digest: str) -> str:
    return f'<meta name="lesson-digest" content="{digest}">'


def stamped(page: str, digest: str) -> str:
    if page.count(CHARSET) != 1:
        raise SystemExit(f"the page: no single {CHARSET} to put the digest after")
    return page.replace(CHARSET, CHARSET + "\n" + digest_meta(digest), 1)


def site_page(page: str) -> str:
    for old, new in CSP_ADDITIONS:
        if page.count(old) != 1:
            raise SystemExit(f"the page's Content-Security-Policy: no single {old!r}")
        page = page.replace(old, new, 1)
    register = (HERE / "register.js").read_text(encoding="utf-8")
    if re.search(r"</script|<!--", register, re.IGNORECASE):
        raise SystemExit("register.js: holds text that would end an inline script")
    head = "\n".join([
        f'<link rel="manifest" href="{MANIFEST}">',
        '<link rel="icon" type="image/png" sizes="192x192" href="icons/escalator-lesson-192.png">',
        '<link rel="apple-touch-icon" href="icons/escalator-lesson-192.png">',
        f'<meta name="theme-color" content="{TEAL}">',
        '<meta name="mobile-web-app-capable" content="yes">',
        '<meta name="apple-mobile-web-app-capable" content="yes">',
        '<meta name="apple-mobile-web-app-status-bar-style" content="black">',
        f"<script>\n{register}</script>",
        "</head>",
    ])
    if page.count("</head>") != 1:
        raise SystemExit("the page: no single </head>")
    return page.replace("</head>", head, 1)


def manifest() -> str:
    data = {
        "name": NAME,
        "short_name": SHORT_NAME,
        "lang": "ja",
        "dir": "ltr",
        # Relative to the manifest: the site works from whichever folder of a server it is put in.
        "id": "./",
        "start_url": "./",
        "scope": "./",
        "display": "fullscreen",
        "display_override": ["fullscreen", "standalone"],
        "background_color": LETTERBOX,
        "theme_color": TEAL,
        "icons": [{"src": f"icons/{f}", "sizes": f"{s}x{s}", "type": "image/png", "purpose": p} for f, s, p in ICONS],
    }
    # ASCII with escapes: the same text to every reader, whatever encoding a server claims for it.
    return json.dumps(data, ensure_ascii=True, indent=2) + "\n"


def kept_files(folder: pathlib.Path) -> dict[str, dict]:
    """Every file of the folder with its length and SHA-256: what the worker needs to tell a whole copy of this
    version from a cut or another one."""
    kept = {}
    for path in sorted(p for p in folder.rglob("*") if p.is_file()):
        content = path.read_bytes()
        kept[path.relative_to(folder).as_posix()] = {"size": len(content), "sha256": hashlib.sha256(content).hexdigest()}
    return kept


def service_worker(digest: str, files: dict[str, dict]) -> str:
    sw = (HERE / "sw.js").read_text(encoding="utf-8")
    for place in ("@DIGEST@", "@FILES@"):
        if sw.count(place) != 1:
            raise SystemExit(f"sw.js: no single {place}")
    listed = "{\n" + ",\n".join(f"  {json.dumps(name)}: {json.dumps(kept)}" for name, kept in files.items()) + "\n}"
    return sw.replace("@DIGEST@", digest).replace("@FILES@", listed)


def write_site(folder: pathlib.Path, page: str, digest: str, icons: pathlib.Path) -> None:
    (folder / "icons").mkdir(parents=True)
    (folder / "index.html").write_text(site_page(page), encoding="utf-8")
    (folder / MANIFEST).write_text(manifest(), encoding="ascii")
    for name, _, _ in ICONS:
        shutil.copyfile(icons / name, folder / "icons" / name)
    (folder / "version.txt").write_text(digest + "\n", encoding="ascii")
    # The worker keeps every file of the folder but itself, written last; the folder itself is the start page.
    (folder / "sw.js").write_text(service_worker(digest, kept_files(folder)), encoding="utf-8")


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--root", type=pathlib.Path, required=True, help="the repository")
    parser.add_argument("--page", type=pathlib.Path, required=True, help="the page make web built")
    parser.add_argument("--out", type=pathlib.Path, required=True, help="gets escalator-lesson.html and site/")
    args = parser.parse_args()

    root = args.root.resolve()
    digest = source_digest.digest(root)
    page = stamped(args.page.read_text(encoding="utf-8"), digest)
    args.out.mkdir(parents=True, exist_ok=True)
    # Written aside first, so that a failure leaves the last good copies in place.
    with tempfile.TemporaryDirectory(dir=args.out) as scratch:
        scratch = pathlib.Path(scratch)
        (scratch / "escalator-lesson.html").write_text(page, encoding="utf-8")
        write_site(scratch / "site", page, digest, root / "assets" / "icons")
        shutil.rmtree(args.out / "site", ignore_errors=True)
        (scratch / "site").rename(args.out / "site")
        (scratch / "escalator-lesson.html").replace(args.out / "escalator-lesson.html")
    size = sum(p.stat().st_size for p in (args.out / "site").rglob("*") if p.is_file())
    print(f"{args.out}: the lesson file and the site ({size} bytes), sources {digest}")


if __name__ == "__main__":
    main()
