#!/usr/bin/python3
"""Writes the first font of a TrueType collection as a font file of its own.

Browsers refuse Debian's WenQuanYi Micro Hei collection as it stands (its tables are not aligned
as their font checker wants); the font rewritten on its own passes.
Usage: extract_font.py COLLECTION.ttc OUT.ttf
"""
import sys

from fontTools.ttLib import TTCollection, TTFont


def main(source: str, target: str) -> None:
    font = TTCollection(source).fonts[0] if source.endswith(".ttc") else TTFont(source)
    font.save(target)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
