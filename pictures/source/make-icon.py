#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Windows icon: the desktop icons of packaging/icons, every size, smallest first, each
stored as its PNG, whole, in one .ico. The same PNGs make the same bytes.
    make-icon.py ICONS_DIR OUTPUT.ico
"""
import struct
import sys

SIZES = [16, 24, 32, 48, 64, 128, 256]


def icon(icons):
    pictures = []
    for size in SIZES:
        with open(f"{icons}/{size}.png", "rb") as png:
            pictures.append(png.read())
    header = struct.pack("<HHH", 0, 1, len(pictures))
    offset = len(header) + 16 * len(pictures)
    entries = b""
    for size, png in zip(SIZES, pictures):
        # Width and height are a byte each: 256 is written as 0. 32 bits per pixel, one plane.
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(png), offset)
        offset += len(png)
    return header + entries + b"".join(pictures)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    with open(sys.argv[2], "wb") as out:
        out.write(icon(sys.argv[1]))
