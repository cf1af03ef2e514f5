#!/usr/bin/python3
"""Copies an OpenType font without its contextual rules that draw an x between digits as a multiplication
sign, which made "0x8F" read "0×8F". The font's other contextual forms (arrows, capitals' punctuation) stay.

    plain-x.py SOURCE TARGET
"""

import sys

from fontTools.ttLib import TTFont

EXTENSION = 7


def turns_x(subtable, x):
    """A chained rule whose only input is the x: Inter's own form of this substitution."""
    inputs = getattr(subtable, "InputCoverage", None) or []
    return len(inputs) == 1 and inputs[0].glyphs == [x]


def main(source, target):
    font = TTFont(source)
    x = font.getBestCmap()[ord("x")]
    table = font["GSUB"].table
    contextual = {
        index
        for record in table.FeatureList.FeatureRecord
        if record.FeatureTag == "calt"
        for index in record.Feature.LookupListIndex
    }
    removed = 0
    for index in contextual:
        lookup = table.LookupList.Lookup[index]
        inner = (lambda s: s.ExtSubTable) if lookup.LookupType == EXTENSION else (lambda s: s)
        kept = [s for s in lookup.SubTable if not turns_x(inner(s), x)]
        removed += len(lookup.SubTable) - len(kept)
        lookup.SubTable = kept
        lookup.SubTableCount = len(kept)
    # Another release of the font may shape the rule otherwise; embedded unchanged, it brings the sign back.
    if not removed:
        sys.exit(f"{source}: found no contextual rule that turns the x into a multiplication sign")
    font.save(target)


if __name__ == "__main__":
    main(*sys.argv[1:])
