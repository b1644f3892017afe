#!/usr/bin/env python3
"""Draws Pictorine's application icon (32 x 32: a painter's palette with four paint blobs and a
brush) as a 24-bit BMP. Magenta marks the transparent area; `pictorine-cli convert` turns it
into the 16-colour icon:

    python3 resources/make_app_icon.py /tmp/icon.bmp
    build/src/cli/pictorine-cli convert /tmp/icon.bmp resources/pictorine.ico \
        --format ico4 --background FF00FF

With --png it draws the same shapes at the desktop's icon sizes instead, smoothed and with an
alpha channel, as the PNG files that the installation puts into the hicolor icon theme:

    python3 resources/make_app_icon.py --png resources/icons
"""
import os
import struct
import sys
import zlib

# The sizes of the hicolor theme's application icons.
PNG_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
# Samples per side and output pixel: the shapes' edges become partial coverage.
SUPERSAMPLE = 4
ICON_NAME = "org.pictorine.Pictorine"

SIZE = 32
TRANSPARENT = (255, 0, 255)
WOOD, WOOD_DARK = (196, 140, 80), (128, 80, 40)
BLOBS = [((10, 11), (255, 0, 0)), ((17, 8), (255, 255, 0)), ((23, 12), (0, 0, 255)),
         ((9, 19), (0, 160, 0))]
HANDLE, BRISTLES = (64, 64, 64), (0, 0, 0)


def pixel(x, y):
    # x and y are in the 32 x 32 grid; fractions sample between its pixel centres.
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


def smoothed(size):
    """RGBA rows, top row first, of the icon drawn at size x size."""
    rows = []
    n = SUPERSAMPLE
    for py in range(size):
        row = bytearray()
        for px in range(size):
            covered, r, g, b = 0, 0, 0, 0
            for sy in range(n):
                for sx in range(n):
                    # The sample's position in the 32 x 32 grid, whose pixel centres are whole.
                    x = (px + (sx + 0.5) / n) * SIZE / size - 0.5
                    y = (py + (sy + 0.5) / n) * SIZE / size - 0.5
                    colour = pixel(x, y)
                    if colour != TRANSPARENT:
                        covered += 1
                        r, g, b = r + colour[0], g + colour[1], b + colour[2]
            if covered == 0:
                row += bytes(4)
            else:
                row += bytes((round(r / covered), round(g / covered), round(b / covered),
                              round(255 * covered / (n * n))))
        rows.append(bytes(row))
    return rows


def png_chunk(kind, data):
    return (struct.pack(">I", len(data)) + kind + data +
            struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))


def write_png(path, size, rows):
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)  # 8-bit RGBA, not interlaced
    scanlines = b"".join(b"\x00" + row for row in rows)  # filter type 0 on every row
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header) +
                png_chunk(b"IDAT", zlib.compress(scanlines, 9)) + png_chunk(b"IEND", b""))


def main_png(folder):
    os.makedirs(folder, exist_ok=True)
    for size in PNG_SIZES:
        write_png(os.path.join(folder, "%s-%d.png" % (ICON_NAME, size)), size, smoothed(size))


if __name__ == "__main__":
    if sys.argv[1] == "--png":
        main_png(sys.argv[2])
    else:
        main(sys.argv[1])
