#!/usr/bin/env python3
"""Builds the game's font: a subset of a CJK font holding every character the game can show.

Characters come from every string in the JSON files under the given folders (scenes, tables,
templates) and from the non-ASCII characters of the game's sources (toasts and labels set in code),
plus ASCII and common punctuation. The build fails, naming the file and the place, when a text uses
a character the font does not have.
"""
import argparse
import json
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

COMMON = (
    "".join(chr(c) for c in range(0x20, 0x7F))
    + "，。！？：；、“”‘’（）《》〈〉【】「」『』…—～·￥％＋－×÷＝"
    + "０１２３４５６７８９\u3000"
)
# Characters that are laid out, not drawn.
LAYOUT = set("\n\r\t")


def walk_json(value, path, found, where):
    if isinstance(value, str):
        for ch in value:
            if ch not in found:
                found[ch] = f"{where}: {path or '/'}"
    elif isinstance(value, list):
        for i, item in enumerate(value):
            walk_json(item, f"{path}/{i}", found, where)
    elif isinstance(value, dict):
        for key, item in value.items():
            walk_json(key, path, found, where)
            walk_json(item, f"{path}/{key}", found, where)


def scan_text(text, found, where):
    for number, line in enumerate(text.splitlines(), 1):
        for ch in line:
            if ord(ch) > 0x7F and ch not in found:
                found[ch] = f"{where}:{number}"


def collect(folders, root):
    found = {}
    for folder in folders:
        if not os.path.isdir(folder):
            continue
        for dirpath, dirnames, filenames in os.walk(folder):
            dirnames.sort()
            for name in sorted(filenames):
                path = os.path.join(dirpath, name)
                shown = os.path.relpath(path, root)
                if name.endswith(".json"):
                    with open(path, encoding="utf-8", errors="replace") as f:
                        text = f.read()
                    try:
                        walk_json(json.loads(text), "", found, shown)
                    except json.JSONDecodeError:
                        # The scene loader reports the broken file; its characters still count.
                        scan_text(text, found, shown)
                elif name.endswith((".cpp", ".h")):
                    with open(path, encoding="utf-8", errors="replace") as f:
                        scan_text(f.read(), found, shown)
    return found


def face_index(font_path, family):
    if not font_path.lower().endswith((".ttc", ".otc")):
        return 0
    collection = TTCollection(font_path, lazy=True)
    names = []
    for i, face in enumerate(collection.fonts):
        name = face["name"].getDebugName(1)
        names.append(name)
        if name == family:
            return i
    sys.exit(f"font_subset: {font_path} has no face named {family!r} (it has: {', '.join(names)})")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--font", required=True)
    parser.add_argument("--family", default="Noto Sans CJK SC")
    parser.add_argument("--output", required=True)
    parser.add_argument("--root", default=".")
    parser.add_argument("folders", nargs="*")
    args = parser.parse_args()

    found = collect(args.folders, args.root)
    for ch in COMMON:
        found.setdefault(ch, "common characters")
    wanted = {ch: where for ch, where in found.items() if ch not in LAYOUT and ord(ch) >= 0x20}

    index = face_index(args.font, args.family)
    options = subset.Options()
    options.font_number = index
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.layout_features = ["*"]
    font = subset.load_font(args.font, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(ch) for ch in wanted])
    subsetter.subset(font)

    cmap = font.getBestCmap()
    missing = sorted((ch for ch in wanted if ord(ch) not in cmap), key=ord)
    if missing:
        # No font is left behind, so the next build tries again.
        if os.path.exists(args.output):
            os.remove(args.output)
        for ch in missing:
            print(f"{wanted[ch]}: the character {ch!r} (U+{ord(ch):04X}) is not in the font {args.font}",
                  file=sys.stderr)
        sys.exit(f"font_subset: {len(missing)} character(s) cannot be drawn; change the text or the font")

    os.makedirs(os.path.dirname(os.path.abspath(args.output)), exist_ok=True)
    temporary = args.output + ".tmp"
    subset.save_font(font, temporary, options)
    os.replace(temporary, args.output)
    print(f"font_subset: {len(wanted)} characters in {args.output}")


if __name__ == "__main__":
    main()
