#!/usr/bin/env python3
"""Cuts the bold CJK face the game ships down to the characters of its own texts.

The Latin and Cyrillic texts draw with DejaVu; Japanese and Chinese ones fall back to a
CJK face, which the system has only in a thin weight. The bold face comes from Noto Sans
CJK (Debian's fonts-noto-cjk), subset with fontTools (python3-fonttools) to the CJK
characters found in assets/Resources, so the shipped file stays small. Run it after the
texts change; the font is committed:

    sudo apt-get install fonts-noto-cjk python3-fonttools
    tools/subset_cjk_font.py
"""
import glob
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
SOURCE = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"
FACE = "Noto Sans CJK SC"  # every regional face covers both languages' characters
OUT = os.path.join(ROOT, "assets", "fonts", "SpindropCJK-Bold.otf")


def is_cjk(codepoint):
    return (0x2E80 <= codepoint <= 0x9FFF or 0xAC00 <= codepoint <= 0xD7AF
            or 0xF900 <= codepoint <= 0xFAFF or 0xFF00 <= codepoint <= 0xFFEF
            or 0x3000 <= codepoint <= 0x30FF)


def shipped_characters():
    found = set()
    for path in glob.glob(os.path.join(ROOT, "assets", "Resources", "*")):
        if path.endswith((".txt", ".csv")):
            with open(path, encoding="utf-8", errors="replace") as f:
                found.update(ord(c) for c in f.read() if is_cjk(ord(c)))
    return found


def main():
    if not os.path.exists(SOURCE):
        sys.exit(f"subset_cjk_font.py: {SOURCE} is missing; install fonts-noto-cjk")
    collection = TTCollection(SOURCE)
    font = next((f for f in collection.fonts if f["name"].getDebugName(1) == FACE), None)
    if font is None:
        sys.exit(f"subset_cjk_font.py: no face named {FACE} in {SOURCE}")
    characters = shipped_characters()
    options = subset.Options()
    options.layout_features = []  # the engine lays out glyph by glyph
    options.name_IDs = ["*"]  # keeps the licence and the names
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(characters))
    subsetter.subset(font)
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    font.save(OUT)
    print(f"{OUT}: {len(characters)} characters, {os.path.getsize(OUT) // 1024} KiB")


if __name__ == "__main__":
    main()
