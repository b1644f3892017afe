#!/usr/bin/env python3
"""Draws Pictorine's application icon (32 x 32: a painter's palette with four paint blobs and a
brush) as a 24-bit BMP. Magenta marks the transparent area; `pictorine-cli convert` turns it
into the 16-colour icon:

    python3 resources/make_app_icon.py /tmp/icon.bmp
    build/src/cli/pictorine-cli convert /tmp/icon.bmp resources/pictorine.ico \
        --format ico4 --background FF00FF
"""
import struct
import sys

SIZE = 32
TRANSPARENT = (255, 0, 255)
WOOD, WOOD_DARK = (196, 140, 80), (128, 80, 40)
BLOBS = [((10, 11), (255, 0, 0)), ((17, 8), (255, 255, 0)), ((23, 12), (0, 0, 255)),
         ((9, 19), (0, 160, 0))]
HANDLE, BRISTLES = (64, 64, 64), (0, 0, 0)


def pixel(x, y):
    # The brush lies across the lower right, over the palette.
    if 17 <= x <= 29 and abs((x - 17) - (y - 17)) <= 1 and y <= 29:
        return BRISTLES if x <= 19 else HANDLE
    # The palette: an ellipse with a thumb hole near its lower left.
    dx, dy = (x - 15.5) / 14.5, (y - 15.5) / 12.0
    inside = dx * dx + dy * dy <= 1.0
    if not inside:
        return TRANSPARENT
    if (x - 15) ** 2 + (y - 21) ** 2 <= 5:
        return TRANSPARENT
    for (bx, by), colour in BLOBS:
        if (x - bx) ** 2 + (y - by) ** 2 <= 5:
            return colour
    edge = dx * dx + dy * dy > 0.8
    return WOOD_DARK if edge else WOOD


def main(path):
    row_bytes = SIZE * 3
    rows = bytearray()
    for y in range(SIZE - 1, -1, -1):  # bottom row first
        for x in range(SIZE):
            r, g, b = pixel(x, y)
            rows += bytes((b, g, r))
    header = struct.pack("<2sIHHI", b"BM", 54 + len(rows), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE, 1, 24, 0, len(rows), 3780, 3780, 0, 0)
    assert len(rows) == row_bytes * SIZE
    with open(path, "wb") as f:
        f.write(header + info + rows)


if __name__ == "__main__":
    main(sys.argv[1])
