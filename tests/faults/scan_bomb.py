"""Builds a valid progressive JPEG with many scans (a "scan bomb") from cjpeg's output.

cjpeg takes at most 100 scans in a script, so each of several runs codes every AC coefficient
of one component in a scan of its own, and the scans are spliced into one file. Every run has
the same frame and quantisation tables, each scan brings its own Huffman tables, and a band's
scans come from a single run, so the spliced file decodes without a warning.
"""

import os
import subprocess
import tempfile

SOS, EOI, DHT = 0xDA, 0xD9, 0xC4


def _segments(data):
    """(marker, bytes) for each marker segment; a scan's entropy-coded data stay with its SOS."""
    i, out = 2, []
    while i < len(data):
        marker = data[i + 1]
        if marker == EOI:
            break
        length = (data[i + 2] << 8) | data[i + 3]
        end = i + 2 + length
        if marker == SOS:
            # The data end at the first marker that is neither a stuffed zero nor a restart.
            while not (data[end] == 0xFF and data[end + 1] != 0
                       and not 0xD0 <= data[end + 1] <= 0xD7):
                end += 1
        out.append((marker, data[i:end]))
        i = end
    return out


def _scans(data):
    """The header before the first scan, and each scan as (key, bytes with its DHTs)."""
    header, scans, pending = bytearray(data[:2]), [], bytearray()
    for marker, segment in _segments(data):
        if marker == DHT:
            pending += segment
        elif marker == SOS:
            count = segment[4]
            components = tuple(segment[5 + 2 * k] for k in range(count))
            spectral = segment[5 + 2 * count], segment[6 + 2 * count]
            scans.append(((components, spectral), bytes(pending + segment)))
            pending = bytearray()
        elif not scans:
            header += pending + segment
            pending = bytearray()
    return bytes(header), scans


def _ppm(width, height):
    pixels = bytearray()
    for y in range(height):
        for x in range(width):
            pixels += bytes(((x * 7 + y) & 255, (y * 5) & 255, (x * y) & 255))
    return b"P6\n%d %d\n255\n" % (width, height) + bytes(pixels)


def make_scan_bomb(scan_count, width=256, height=256):
    """A progressive JPEG of `scan_count` scans (2 to 190): the DC scan, then one scan per AC
    coefficient of each component in turn. Coefficients left out decode as zero."""
    with tempfile.TemporaryDirectory() as folder:
        source = os.path.join(folder, "in.ppm")
        with open(source, "wb") as f:
            f.write(_ppm(width, height))
        header, chosen = None, []
        for component in range(3):
            script = ["0,1,2: 0-0, 0, 0;"]
            script += ["%d: %d-%d, 0, 0;" % (component, k, k) for k in range(1, 64)]
            script += ["%d: 1-63, 0, 0;" % other for other in range(3) if other != component]
            script_path = os.path.join(folder, "scans%d.txt" % component)
            with open(script_path, "w") as f:
                f.write("\n".join(script) + "\n")
            out = os.path.join(folder, "c%d.jpg" % component)
            subprocess.run(["cjpeg", "-scans", script_path, "-outfile", out, source], check=True)
            with open(out, "rb") as f:
                run_header, scans = _scans(f.read())
            if header is None:
                header = run_header
                chosen += [s for key, s in scans if key[1] == (0, 0)]
            chosen += [s for (ids, band), s in scans
                       if ids == (component + 1,) and band[0] == band[1]]
        if not 2 <= scan_count <= len(chosen):
            raise ValueError("scan count out of range")
        return header + b"".join(chosen[:scan_count]) + bytes((0xFF, EOI))


if __name__ == "__main__":
    import sys
    sys.stdout.buffer.write(make_scan_bomb(int(sys.argv[1])))
