#!/usr/bin/python3
"""Fonts for the web build: the page cannot read the system's fonts, so the build packs copies
that hold only the characters the game can show. Latin text keeps all of ASCII and Latin-1 (for
numbers and names typed anywhere); the Chinese font keeps exactly the characters that the
game's sources and assets spell. Each copy keeps its file name, which the page looks up.

usage: subset_fonts.py OUT_DIR LATIN_FONT CJK_FONT SOURCE_DIR...
"""
import pathlib
import sys

from fontTools import subset

TEXT_FILES = (".cpp", ".h", ".json")


def characters_of(folders):
    found = set()
    for folder in folders:
        for path in pathlib.Path(folder).rglob("*"):
            if path.suffix in TEXT_FILES and path.is_file():
                found.update(path.read_text(encoding="utf-8", errors="ignore"))
    return found


def write_subset(source, target, codepoints):
    options = subset.Options()
    options.font_number = 0  # the first face of a collection (.ttc)
    options.hinting = False  # the engine draws distance fields of the outlines
    options.layout_features = []
    options.name_IDs = ["*"]
    font = subset.load_font(source, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=codepoints)
    subsetter.subset(font)
    subset.save_font(font, target, options)


def main(out_dir, latin, cjk, *folders):
    out = pathlib.Path(out_dir)
    out.mkdir(parents=True, exist_ok=True)
    shown = {ord(c) for c in characters_of(folders) if ord(c) >= 0x20}
    latin_set = set(range(0x20, 0x7F)) | set(range(0xA0, 0x100)) | {c for c in shown if c < 0x2E80}
    cjk_set = {c for c in shown if c >= 0x2E80} | {ord("?")}
    write_subset(latin, out / pathlib.Path(latin).name, sorted(latin_set))
    write_subset(cjk, out / pathlib.Path(cjk).name, sorted(cjk_set))
    print(f"fonts: {len(latin_set)} Latin and {len(cjk_set)} Chinese characters")


if __name__ == "__main__":
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])
