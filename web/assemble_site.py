#!/usr/bin/python3
"""Puts the web edition's site together, from nothing, in a folder that any static server can host
as it stands:

- the page's files (web/site), the wasm module and its loader;
- the page's font, cut to the characters the program shows (subset_font.py);
- the example models, with their list, and the user manual written as HTML (render_manual.js);
- the web app's icons, the desktop program's own icon scaled up for the sizes an install asks for;
- sw.js, the service worker, from its template with the list of every file the page needs offline
  and a version that changes with any of them, so that a new build replaces the old copies;
- a gzip copy beside every file worth compressing (app.js.gz), for a server that sends those.

Usage: assemble_site.py OUT_FOLDER --page web/site --module DIR --font FONT --manual docs/manual
                        --examples examples --icon ICON.png --characters FOLDER...
"""
import argparse
import gzip
import hashlib
import json
import os
import shutil
import subprocess
import sys

from PIL import Image

import subset_font

MODULE_FILES = ("orvessa_web.js", "orvessa_web.wasm")

ICON_SIZES = (192, 512)
COMPRESSED_ENDINGS = {".html", ".js", ".css", ".json", ".wasm", ".webmanifest", ".svg"}
# Smaller files gain nothing that their headers would not cost.
LEAST_COMPRESSED_SIZE = 1024
# Pictures of the manual are kept as they are read, not before: most readers never open them all.
NOT_PRECACHED = ("docs/",)


def make_icons(site, icon):
    picture = Image.open(icon).convert("RGBA")
    for size in ICON_SIZES:
        # Nearest neighbour keeps the picture's hard edges, as the desktop shows them.
        picture.resize((size, size), Image.NEAREST).save(os.path.join(site, f"icon-{size}.png"), optimize=True)


def site_files(site):
    for folder, _, names in os.walk(site):
        for name in names:
            path = os.path.relpath(os.path.join(folder, name), site).replace(os.sep, "/")
            if not path.endswith(".gz"):
                yield path


def write_service_worker(site, template):
    files = sorted(p for p in site_files(site) if p != "sw.js" and not p.startswith(NOT_PRECACHED))
    digest = hashlib.sha256()
    for path in files:
        digest.update(path.encode())
        with open(os.path.join(site, path), "rb") as f:
            digest.update(f.read())
    with open(template, encoding="utf-8") as f:
        text = f.read()
    text = text.replace("self.ORVESSA_FILES", json.dumps(["./"] + files))
    text = text.replace("self.ORVESSA_VERSION", json.dumps(digest.hexdigest()[:16]))
    with open(os.path.join(site, "sw.js"), "w", encoding="utf-8") as f:
        f.write(text)


def compress(site):
    for path in site_files(site):
        full = os.path.join(site, path)
        if os.path.splitext(path)[1] not in COMPRESSED_ENDINGS or os.path.getsize(full) < LEAST_COMPRESSED_SIZE:
            continue
        with open(full, "rb") as f:
            data = f.read()
        # No time stamp, so that the same build makes the same bytes.
        with open(full + ".gz", "wb") as f:
            f.write(gzip.compress(data, compresslevel=9, mtime=0))


def copy_examples(site, examples):
    target = os.path.join(site, "examples")
    os.makedirs(target)
    # Every file there is a model, of whatever kind the table of kinds has.
    names = sorted(n for n in os.listdir(examples) if not n.startswith(".") and os.path.isfile(os.path.join(examples, n)))
    for name in names:
        shutil.copyfile(os.path.join(examples, name), os.path.join(target, name))
    with open(os.path.join(target, "index.json"), "w", encoding="utf-8") as f:
        json.dump(names, f)


def render_manual(site, manual, here):
    environment = dict(os.environ)
    environment["NODE_PATH"] = os.pathsep.join(filter(None, ["/usr/share/nodejs", environment.get("NODE_PATH")]))
    subprocess.run(["node", os.path.join(here, "render_manual.js"), manual, site], check=True, env=environment)


def main():
    parser = argparse.ArgumentParser(usage=__doc__)
    parser.add_argument("out")
    for option in ("--page", "--module", "--font", "--manual", "--examples", "--icon"):
        parser.add_argument(option, required=True)
    parser.add_argument("--characters", nargs="+", required=True)
    args = parser.parse_args()
    here = os.path.dirname(os.path.abspath(__file__))
    site = args.out
    shutil.rmtree(site, ignore_errors=True)
    shutil.copytree(args.page, site, ignore=shutil.ignore_patterns("sw.js"))
    for name in MODULE_FILES:
        shutil.copyfile(os.path.join(args.module, name), os.path.join(site, name))
    os.makedirs(os.path.join(site, "fonts"))
    subset_font.main(args.font, os.path.join(site, "fonts", "page-font.woff2"), args.characters)
    copy_examples(site, args.examples)
    render_manual(site, args.manual, here)
    make_icons(site, args.icon)
    write_service_worker(site, os.path.join(args.page, "sw.js"))
    compress(site)


if __name__ == "__main__":
    main()
