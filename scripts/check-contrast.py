#!/usr/bin/env python3
"""Checks that every text colour of the palette reads on the backgrounds it is drawn on.

    scripts/check-contrast.py [palette.json]    (default: src/render/data/palette.json)

For both schemes, each [text, background] pair of the palette's "textOn" list must have a contrast
ratio of at least 4.5:1 (WCAG 2 relative luminance). Prints every pair; exits 1 if one falls short.
"""
import json
import pathlib
import sys

MINIMUM = 4.5


def luminance(colour):
    value = colour.lstrip("#")
    if len(value) != 6:
        raise ValueError(f"{colour}: expected #RRGGBB")
    channels = []
    for i in (0, 2, 4):
        c = int(value[i:i + 2], 16) / 255
        channels.append(c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4)
    r, g, b = channels
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def ratio(foreground, background):
    lighter, darker = sorted((luminance(foreground), luminance(background)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    path = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else root / "src/render/data/palette.json"
    palette = json.loads(path.read_text(encoding="utf-8"))
    failures = 0
    # A colour named in one scheme only would leave the other scheme's screens without it.
    for name in sorted(set(palette["light"]) ^ set(palette["dark"])):
        print(f"FAIL {name} is in one scheme only")
        failures += 1
    for scheme in ("light", "dark"):
        colours = palette[scheme]
        for text, background in palette["textOn"]:
            value = ratio(colours[text], colours[background])
            ok = value >= MINIMUM
            failures += 0 if ok else 1
            print(f"{'ok  ' if ok else 'FAIL'} {scheme:5} {text:14} on {background:17} {value:5.2f}:1")
    if failures:
        print(f"{failures} pair(s) below {MINIMUM}:1", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
