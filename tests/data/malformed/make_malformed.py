#!/usr/bin/env python3
"""Writes the small damaged pictures in this folder. Each must be refused cleanly or decoded
to the sane result the unit tests expect (tests/unit/formats/malformed_files_test.cpp).
Run it again after changing a case; the JPEG cases need cjpeg."""

import os
import struct
import subprocess
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def write(name, data):
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(data)


def bmp(width, height, bits, pixels, palette=b"", compression=0, colors_used=0):
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, compression, len(pixels),
                       3780, 3780, colors_used, 0)
    offset = 14 + len(info) + len(palette)
    head = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    return head + info + palette + pixels


def gif(width, height, body, table=b"\x00\x00\x00\xff\xff\xff"):
    entries = len(table) // 3
    size_field = entries.bit_length() - 2
    screen = struct.pack("<6sHHBBB", b"GIF89a", width, height, 0x80 | size_field, 0, 0)
    return screen + table + body + b"\x3b"


def gif_image(width, height, codes, min_code_size=2, left=0, top=0):
    """An image descriptor and its data, with `codes` as (value, width) pairs packed LSB first."""
    acc = nbits = 0
    data = bytearray()
    for value, bits in codes:
        acc |= value << nbits
        nbits += bits
        while nbits >= 8:
            data.append(acc & 0xFF)
            acc >>= 8
            nbits -= 8
    if nbits:
        data.append(acc)
    desc = struct.pack("<BHHHHB", 0x2C, left, top, width, height, 0)
    return desc + bytes([min_code_size, len(data)]) + bytes(data) + b"\x00"


def png(width, height, depth, colour, chunks, rows):
    """A PNG file of the filtered scanlines `rows`, with `chunks` (type, body) before them."""
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    header = struct.pack(">IIBBBBB", width, height, depth, colour, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + b"".join(chunk(kind, body) for kind, body in chunks)
            + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def jpeg(width, height, *options):
    ppm = b"P6 %d %d 255\n" % (width, height) + bytes(range(256)) * (width * height * 3 // 256 + 1)
    ppm = ppm[: len(b"P6 %d %d 255\n" % (width, height)) + width * height * 3]
    return subprocess.run(["cjpeg", *options], input=ppm, capture_output=True, check=True).stdout


def jpeg_segments(data):
    """(marker, start, end) of each marker segment or scan, entropy-coded data included."""
    out, i = [], 2
    while i < len(data):
        marker = data[i + 1]
        if marker == 0xD9:
            out.append((marker, i, i + 2))
            break
        length = struct.unpack(">H", data[i + 2 : i + 4])[0]
        end = i + 2 + length
        if marker == 0xDA:
            while not (data[end] == 0xFF and data[end + 1] not in (0x00, *range(0xD0, 0xD8))):
                end += 1
        out.append((marker, i, end))
        i = end
    return out


def main():
    palette2 = b"\x00\x00\xff\x00\x00\xff\x00\x00"  # red, green
    row24 = b"\x10\x20\x30" * 4
    write("bmp_wrong_magic.bmp", b"MB" + bmp(4, 4, 24, row24 * 4)[2:])
    write("bmp_truncated_rows.bmp", bmp(4, 4, 24, row24 * 4)[: 54 + 2 * 12 + 5])
    write("bmp_huge_dimensions.bmp", bmp(40000, 40000, 24, row24))
    write("bmp_truncated_header.bmp", bmp(4, 4, 24, row24 * 4)[:30])
    # 8 bpp, two colours in the table, pixels use index 200 and index 1.
    write("bmp_palette_index_out_of_range.bmp",
          bmp(4, 1, 8, bytes([200, 1, 200, 1]), palette2, colors_used=2))
    # RLE8 4x2: a run of 200 on the bottom row, a literal of 6 on the top row, a delta off the
    # picture and a run there; only the pixels inside are written.
    rle8 = bytes([200, 1, 0, 0, 0, 6, 0, 0, 0, 1, 0, 1, 0, 0, 0, 2, 255, 255, 9, 1, 0, 1])
    write("bmp_rle8_runs_past_row.bmp", bmp(4, 2, 8, rle8, palette2, compression=1, colors_used=2))
    # RLE4 3x1: a run of 255 pixels alternating indices 1 and 0, and no end-of-picture code.
    rle4 = bytes([255, 0x10])
    write("bmp_rle4_run_past_image.bmp", bmp(3, 1, 4, rle4, palette2, compression=2, colors_used=2))

    clear, end = 4, 5
    write("gif_wrong_magic.gif", b"GIF7" + gif(3, 1, gif_image(3, 1, [(clear, 3), (0, 3), (end, 3)]))[4:])
    write("gif_huge_screen.gif", gif(65535, 65535, gif_image(1, 1, [(clear, 3), (0, 3), (end, 3)])))
    # Codes CLEAR 0 7: 7 lies above the next free code 6.
    write("gif_lzw_code_above_next_free.gif",
          gif(3, 1, gif_image(3, 1, [(clear, 3), (0, 3), (7, 3), (end, 3)])))
    whole = gif(3, 1, gif_image(3, 1, [(clear, 3), (1, 3), (1, 3), (1, 3), (end, 3)]))
    write("gif_truncated_in_data.gif", whole[: len(whole) - 4])
    write("gif_no_image.gif", gif(3, 1, b"\x21\xfe\x02hi\x00"))
    write("gif_unknown_block.gif", gif(3, 1, b"\x99" + gif_image(3, 1, [(clear, 3), (1, 3), (end, 3)])))
    # A 2x2 image at (2, 0) on a 3x1 screen: only its top-left pixel is on the screen.
    write("gif_image_past_screen.gif",
          gif(3, 1, gif_image(2, 2, [(clear, 3), (1, 3), (1, 3), (1, 3), (1, 3), (end, 3)], left=2)))

    # A palette of one colour, red; the second pixel names entry 1.
    write("png_palette_index_past_palette.png",
          png(2, 1, 8, 3, [(b"PLTE", b"\xff\x00\x00")], b"\x00\x00\x01"))
    # An empty eXIf chunk, which libspng 0.7.3 refuses: the reader never lets libspng see it.
    write("png_empty_exif.png", png(2, 1, 8, 2, [(b"eXIf", b"")], b"\x00\xff\x00\x00\x00\xff\x00"))

    base = jpeg(16, 16)
    sof = base.index(b"\xff\xc0")
    write("jpeg_huge_dimensions.jpg",
          base[: sof + 5] + struct.pack(">HH", 60000, 60000) + base[sof + 9 :])
    write("jpeg_truncated_header.jpg", base[: sof + 6])
    # Cut in the middle of the entropy-coded data.
    noisy = jpeg(64, 64)
    scan = noisy.index(b"\xff\xda")
    write("jpeg_truncated_data.jpg", noisy[: scan + (len(noisy) - scan) // 2])
    # A progressive file whose first scan is repeated 1200 times.
    prog = jpeg(16, 16, "-progressive")
    segs = jpeg_segments(prog)
    first_scan = next(prog[s:e] for m, s, e in segs if m == 0xDA)
    eoi = segs[-1][1]
    write("jpeg_endless_scans.jpg", prog[:eoi] + first_scan * 1200 + prog[eoi:])
    icons()
    composed()


def icon(kind, entries, body):
    """An icon or cursor directory of (width, height, size, offset) entries, then `body`."""
    head = struct.pack("<HHH", 0, kind, len(entries))
    for width, height, size, offset in entries:
        head += struct.pack("<BBBBHHII", width, height, 0, 0, 1, 32, size, offset)
    return head + body


def icons():
    # The sources of the icon and cursor composers.
    write("ico_directory_cut.ico", icon(1, [(16, 16, 4, 38), (16, 16, 4, 42)], b"")[:30])
    write("ico_image_past_end.ico", icon(1, [(16, 16, 64, 22)], b"\x28" * 8))
    write("ico_offset_wraps.ico", icon(1, [(16, 16, 16, 0xFFFFFFF8)], b"\x28" * 16))
    write("ico_wrong_type.ico", icon(3, [(16, 16, 4, 22)], b"\x28" * 4))
    # Two entries sharing one image, which a composer copies twice.
    write("ico_shared_image.ico", icon(1, [(16, 16, 8, 38), (16, 16, 8, 38)], b"\x28" * 8))


def chunk(ident, data, size=None):
    return ident + struct.pack("<I", len(data) if size is None else size) + data


def composed():
    # The composers' own files, which Open reads back: a frame chunk that claims to reach far
    # past its list, and a group icon whose resource lies past the library's end.
    header = chunk(b"anih", struct.pack("<9I", 36, 1, 1, 0, 0, 0, 0, 6, 1))
    frames = chunk(b"LIST", b"fram" + chunk(b"icon", b"\0" * 6, 0x7FFFFFF0))
    write("ani_frame_past_list.ani", chunk(b"RIFF", b"ACON" + header + frames))
    dos = bytearray(0x40)
    dos[0:2] = b"MZ"
    struct.pack_into("<I", dos, 0x3C, 0x40)
    ne = bytearray(0x40)
    ne[0:2] = b"NE"
    struct.pack_into("<H", ne, 0x24, 0x40)  # the resource table follows the header
    table = struct.pack("<HHHI", 4, 0x800E, 1, 0) + struct.pack("<HHHHI", 0xFFFF, 1, 0, 0x8001, 0)
    write("icl_resource_past_end.icl", bytes(dos) + bytes(ne) + table + struct.pack("<H", 0))


if __name__ == "__main__":
    main()
