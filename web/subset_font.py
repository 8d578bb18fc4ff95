#!/usr/bin/python3
"""Writes the page's font cut to the characters the program can show, as WOFF2.

The pages and the page around them print only texts of the program's own (its sources, the web
page, the manual, the examples) and the model's ASCII, so the font keeps printable ASCII and every
other character that those files hold, written out or as a \\uXXXX escape; the rest of the
collection's twenty thousand glyphs would only make the first load slower.
Usage: subset_font.py FONT.ttc OUT.woff2 FOLDER_OR_FILE...
"""
import logging
import os
import re
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

# Source and text files; the example models (any ending) are read whole, as they are all text.
TEXT_ENDINGS = {".cpp", ".h", ".js", ".html", ".css", ".md", ".txt", ".json"}
ESCAPE = re.compile(r"\\u([0-9a-fA-F]{4})")


def characters_in(paths):
    found = {chr(c) for c in range(0x20, 0x7F)}
    for root in paths:
        files = [root] if os.path.isfile(root) else [
            os.path.join(folder, name) for folder, _, names in os.walk(root) for name in names]
        for path in sorted(files):
            if os.path.basename(path).startswith(".") or (
                    os.path.isdir(root) and os.path.basename(root) != "examples" and
                    os.path.splitext(path)[1].lower() not in TEXT_ENDINGS):
                continue
            with open(path, encoding="utf-8", errors="ignore") as source:
                text = source.read()
            found.update(c for c in text if ord(c) >= 0x80)
            found.update(chr(int(code, 16)) for code in ESCAPE.findall(text))
    return found


def main(source, target, roots):
    # Tables the cutter does not know are dropped, with a warning of no interest here.
    logging.getLogger("fontTools").setLevel(logging.ERROR)
    font = TTCollection(source).fonts[0] if source.endswith(".ttc") else TTFont(source)
    options = subset.Options()
    options.flavor = "woff2"
    # Hinting kept, so that every text measures as with the whole font.
    options.hinting = True
    options.name_IDs = ["*"]
    options.notdef_outline = True
    cutter = subset.Subsetter(options)
    cutter.populate(unicodes=sorted(ord(c) for c in characters_in(roots)))
    cutter.subset(font)
    font.flavor = "woff2"
    font.save(target)


if __name__ == "__main__":
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2], sys.argv[3:])
