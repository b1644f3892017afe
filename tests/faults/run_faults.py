#!/usr/bin/env python3
"""The fault-injection suite of the batch tool: one table of rows, each a pictorine-cli command,
a fault injected into its run, and what must hold afterwards: the exit status, the whole of
stderr, the destination's bytes and kind, and no temporary file left beside it.

Faults: thread creation failing and faults inside a save (LD_PRELOAD shims: the process killed
in the middle of its write, a file system without unnamed files), an address-space cap and a
file-size cap
(prlimit), a full disk and device nodes (a tmpfs in a private mount namespace, as root only),
hostile destinations (FIFOs, links, folders, long names, a read-only folder) and hostile inputs
(a FIFO, a folder, /dev/zero, files cut at every sixteenth of their length, a scan bomb).
"""

import argparse
import concurrent.futures
import dataclasses
import json
import os
import re
import shutil
import stat
import struct
import subprocess
import sys
import tempfile
import threading
import time
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from scan_bomb import make_scan_bomb  # noqa: E402

FORMATS = {
    "bmp32": "bmp", "bmp24": "bmp", "bmp8": "bmp", "bmp4": "bmp", "bmp1": "bmp",
    "cur24": "cur", "cur8": "cur", "cur4": "cur", "cur1": "cur", "gif": "gif",
    "ico24": "ico", "ico8": "ico", "ico4": "ico", "ico1": "ico", "jpeg": "jpg", "png": "png",
}
OPS = [
    "flip-horizontal", "flip-vertical", "edge", "emboss", "grey-average", "grey-yuv", "negative",
    "rgb-rbg", "rgb-grb", "rgb-gbr", "rgb-bgr", "rgb-brg", "rotate-90", "rotate-180",
    "rotate-270", "edge-colorized", "emboss-colorized", "rotate=30", "resize=1500x1000",
    "resize=600x450", "adjust=brightness:10,contrast:20,saturation:-30,hue:40,gamma:1.5",
]
# Address-space caps in MiB: below what loading the large picture needs (and above what the
# program and its shared libraries take to start: 8 is too few since libtiff); where libjpeg's own
# buffers for the large progressive JPEG no longer fit; enough for some steps of a command
# but not all; enough for everything.
ADDRESS_SPACE_CAPS = [12, 16, 24, 48, 256]
# Pictures over half a million pixels make the parallel loops start threads.
BIG = (1200, 900)
SMALL = (97, 61)

MEMORY = r"There is not enough memory[^\n]*"
NOT_A_PICTURE = "The file is not a BMP, GIF, JPEG, PNG, WebP, TIFF, ICO or CUR picture"
DAMAGED = "The file is damaged or incomplete; give --allow-damaged to use what could be read"
DAMAGED_WARNING = "warning: The file is damaged or incomplete; parts of the picture may be missing"
READ_ONLY_FOLDER = ("The folder is not writable (Permission denied); a save writes a new file "
                    "beside the old one and never writes into it in place")


@dataclasses.dataclass
class Row:
    name: str
    args: list
    # ("threads", allowed), ("save", fault), ("as", MiB), ("fsize", bytes), ("unprivileged",)
    fault: tuple = ()
    dest: str = ""         # what stands at {out} before the run (see Prepare)
    out: str = "out.bmp"   # the destination's name in the row's folder
    code: int = 0
    stderr: str = ""       # the whole of stderr
    # same: the bytes of an unhindered run; received: those bytes reached the FIFO's reader;
    # unchanged: the destination's kind and content; absent; exists; none: nothing to check
    after: str = "same"
    stdout: str = None
    namespace: bool = False  # needs a private mount namespace: a tmpfs of our own
    memory: bool = False   # may also end in a not-enough-memory message, with nothing written
    stdin: str = None      # the file standard input reads, for an INPUT of "-"


def line(name, text):
    return "pictorine-cli: %s: %s\n" % (name, text)


def table():
    rows = []
    # Thread creation fails: every save format, every operation and the rotation series must
    # still give the very bytes of an unhindered run, on the calling thread alone.
    for allowed in (0, 1):
        for fmt, ext in FORMATS.items():
            if allowed and fmt not in ("bmp8", "bmp4", "gif", "ico8"):
                continue  # a partial start matters where helpers wait on each other
            rows.append(Row("threads=%d %s" % (allowed, fmt),
                            ["convert", "{big}", "{out}", "--format", fmt],
                            fault=("threads", allowed), out="out." + ext))
    for op in OPS:
        rows.append(Row("threads=0 --op " + op, ["convert", "{big}", "{out}", "--op", op],
                        fault=("threads", 0)))
    # Files converted at once start their threads from helper threads of their own.
    for allowed in (0, 1, 2):
        rows.append(Row("threads=%d --jobs 3" % allowed,
                        ["convert", "{big}", "{small}", "{bigjpeg}", "--output-dir", "{dir}",
                         "--format", "gif", "--jobs", "3", "--op", "rotate=30"],
                        fault=("threads", allowed), out="big.gif"))
    rows.append(Row("threads=0 rotation-series",
                    ["rotation-series", "{big}", "{out}", "--step", "90"], fault=("threads", 0),
                    out="spin.bmp", stdout="{dir}/spin000.bmp\n{dir}/spin090.bmp\n"
                                           "{dir}/spin180.bmp\n{dir}/spin270.bmp\n"))

    # An address-space cap: each command either succeeds with the reference bytes or ends in
    # the not-enough-memory message with nothing written. The smallest cap must fail.
    for cap in ADDRESS_SPACE_CAPS:
        smallest = cap == ADDRESS_SPACE_CAPS[0]
        expect = dict(fault=("as", cap), memory=not smallest)
        if smallest:
            expect.update(code=1, stderr=line("{big}", "There is not enough memory to finish "
                                              "this command"), after="absent")
        opened = dict(expect, after="none")
        # info tells a BMP from its headers, in the memory of the smallest cap too; a
        # progressive JPEG is decoded for it.
        rows.append(Row("as=%d info" % cap, ["info", "{big}"], fault=("as", cap),
                        stdout="1200 x 900 x 24 BPP BMP\n", after="none"))
        if smallest:
            opened["stderr"] = expect["stderr"].replace("{big}", "{bigjpeg}")
        rows.append(Row("as=%d open progressive JPEG" % cap, ["info", "{bigjpeg}"], **opened))
        for fmt, ext in FORMATS.items():
            rows.append(Row("as=%d %s" % (cap, fmt), ["convert", "{big}", "{out}", "--format",
                                                      fmt], out="out." + ext, **expect))
        for op in OPS:
            rows.append(Row("as=%d --op %s" % (cap, op),
                            ["convert", "{big}", "{out}", "--op", op], **expect))
        rows.append(Row("as=%d rotation-series" % cap,
                        ["rotation-series", "{big}", "{out}", "--step", "90"], out="spin.bmp",
                        **expect))

    # The file-size limit: the write fails with EFBIG instead of killing the process.
    for dest, after in (("", "absent"), ("file", "unchanged")):
        rows.append(Row("fsize %s" % (dest or "new file"),
                        ["convert", "{big}", "{out}", "--format", "bmp32"],
                        fault=("fsize", 100000), dest=dest, code=1,
                        stderr=line("{out}", "File too large"), after=after))

    # A save killed in the middle of writing its file leaves the old file whole and nothing
    # beside it; where the file system has no unnamed files, a save still gives the same bytes,
    # through a link too.
    for dest, after in (("", "absent"), ("file", "unchanged")):
        rows.append(Row("killed inside its write, %s" % (dest or "new file"),
                        ["convert", "{big}", "{out}", "--format", "bmp32"],
                        fault=("save", "kill-in-write"), dest=dest, code=-9, after=after))
    for dest in ("", "file", "link"):
        rows.append(Row("no unnamed files, %s" % (dest or "new file"),
                        ["convert", "{small}", "{out}"], fault=("save", "no-tmpfile"), dest=dest))

    # A full disk, and device nodes standing where the picture goes.
    for fmt, ext in FORMATS.items():
        rows.append(Row("full disk " + fmt, ["convert", "{small}", "{out}", "--format", fmt],
                        dest="full-disk", out="out." + ext, code=1,
                        stderr=line("{out}", "No space left on device"), after="absent",
                        namespace=True))
    rows += [
        Row("device /dev/null", ["convert", "{small}", "{out}", "--format", "bmp24"], dest="null",
            out="null", after="unchanged", namespace=True),
        Row("device /dev/null, unprivileged", ["convert", "{small}", "{out}", "--format", "bmp24"],
            dest="null", out="null", fault=("unprivileged",), after="unchanged", namespace=True),
        Row("device /dev/full", ["convert", "{small}", "{out}", "--format", "bmp24"], dest="full",
            out="full", code=1, stderr=line("{out}", "No space left on device"),
            after="unchanged", namespace=True),
        Row("block device", ["convert", "{small}", "{out}", "--format", "bmp24"], dest="block",
            out="block", code=1, stderr=line("{out}", "Not a regular file (a block device)"),
            after="unchanged", namespace=True),
    ]

    # Hostile destinations.
    rows += [
        Row("FIFO with a reader", ["convert", "{small}", "{out}"], dest="fifo-read",
            after="received"),
        Row("FIFO without a reader", ["convert", "{small}", "{out}"], dest="fifo", code=1,
            stderr=line("{out}", "No process is reading from the FIFO"), after="unchanged"),
        Row("symbolic link", ["convert", "{small}", "{out}"], dest="link"),
        Row("dangling link", ["convert", "{small}", "{out}"], dest="dangling"),
        Row("directory", ["convert", "{small}", "{out}"], dest="dir", code=1,
            stderr=line("{out}", "Is a directory"), after="unchanged"),
        Row("name of 255 bytes", ["convert", "{small}", "{out}"], out="n" * 251 + ".bmp"),
        Row("name of 256 bytes", ["convert", "{small}", "{out}"], out="n" * 252 + ".bmp",
            code=1, stderr=line("{out}", "File name too long"), after="absent"),
        Row("read-only folder", ["convert", "{small}", "{out}"], dest="read-only-folder",
            fault=("unprivileged",), code=1, stderr=line("{out}", READ_ONLY_FOLDER),
            after="unchanged"),
        Row("name with a newline", ["convert", "{small}", "{out}"], out="gone/two\nlines.bmp",
            code=1, stderr=line("{dir}/gone/two\\nlines.bmp", 'The folder "{dir}/gone" does not exist'),
            after="absent"),
    ]

    # A result that would replace its own INPUT, by the same name or through a link, is a
    # usage error that reads and writes nothing.
    in_place = ("pictorine-cli: writing \"%s\" would replace its INPUT \"%s\"; give --in-place "
                "to allow it\nTry 'pictorine-cli --help'.\n")
    rows += [
        Row("output-dir over its input", ["convert", "{out}", "--output-dir", "{dir}", "--format",
                                          "bmp24"], dest="file", out="in.bmp", code=2,
            stderr=in_place % ("{dir}/in.bmp", "{out}"), after="unchanged"),
        Row("output is its input through a link", ["convert", "{out}", "{dir}/real/target.bmp"],
            dest="link", code=2, stderr=in_place % ("{dir}/real/target.bmp", "{out}"),
            after="unchanged"),
    ]

    # Hostile inputs.
    rows += [
        Row("input FIFO", ["info", "{out}"], dest="fifo", out="in.bmp", code=1,
            stderr=line("{out}", "Not a regular file (a FIFO)"), after="unchanged"),
        Row("input directory", ["info", "{dir}"], code=1, stderr=line("{dir}", "Is a directory"),
            after="none"),
        Row("input /dev/zero", ["info", "/dev/zero"], code=1,
            stderr=line("/dev/zero", "Not a regular file (a character device)"), after="none"),
        # Refused by its first bytes, not read to the size limit.
        Row("standard input /dev/zero", ["info", "-"], stdin="/dev/zero",
            code=1, stderr=line("(standard input)", NOT_A_PICTURE), after="none"),
        Row("scan bomb", ["info", "{bomb}"], code=1,
            stderr=line("{bomb}", "The JPEG file has too many scans"), after="none"),
        Row("a hundred scans", ["info", "{scans100}"], stdout="256 x 256 x 24 BPP JPEG\n",
            after="none"),
        Row("harmless JPEG warning", ["convert", "{extraneous}", "{out}"], after="exists"),
        # A cursor whose hot spot lies off its picture keeps it on the picture, and says so.
        Row("hot spot off the cursor", ["convert", "{offcursor}", "{out}"], out="out.cur",
            stderr=line("{offcursor}", "warning: The cursor's hot spot (200, 100) lies off its "
                        "97 x 61 picture; it is saved at (96, 60)"), after="exists"),
    ]
    # Five frames of the largest picture hold more pixels than an animation may: the fifth is
    # refused from its header, before it is decoded.
    rows.append(Row("animated GIF over its pixel budget",
                    ["animated-gif", "{out}"] + ["{grey8k}"] * 5 + ["--delay", "5"],
                    out="out.gif", code=1,
                    stderr=line("{grey8k}", "The animated GIF's frames would hold 335,544,320 "
                                "pixels in all, more than the 268,435,456 an animation may have"),
                    after="absent"))
    # PNG: a zero-length eXIf chunk (which the system's libspng refuses) is skipped with every
    # other ancillary chunk the reader has no use for; a palette index past the palette is
    # damage; a 16-bit interlaced picture is decoded pass by pass, with no 16-bit copy of the
    # whole image beside it, so it opens under a cap that such a copy (32 MiB) does not fit.
    rows += [
        Row("PNG with an empty eXIf chunk", ["info", "{exif}"], stdout="3 x 2 x 24 BPP PNG\n",
            after="none"),
        Row("PNG palette index past the palette", ["convert", "{stray}", "{out}"], code=1,
            stderr=line("{stray}", DAMAGED), after="absent"),
        Row("PNG palette index past the palette allowed",
            ["convert", "--allow-damaged", "{stray}", "{out}"],
            stderr=line("{stray}", DAMAGED_WARNING), after="exists"),
        Row("as=40 16-bit interlaced PNG", ["info", "{deep}"], fault=("as", 40),
            stdout="2048 x 2048 x 48 BPP PNG\n", after="none"),
    ]
    for kind in CUT_KINDS:
        for k in range(16):
            cut = "{cut-%s-%d}" % (kind, k)
            verdict = cut_verdict(kind, k)
            rows.append(Row("%s cut at %d/16" % (kind, k), ["convert", cut, "{out}"], code=1,
                            stderr=line(cut, verdict), after="absent"))
            if verdict == DAMAGED:
                rows.append(Row("%s cut at %d/16 allowed" % (kind, k),
                                ["convert", "--allow-damaged", cut, "{out}"],
                                stderr=line(cut, DAMAGED_WARNING), after="exists"))
    return rows


# The small picture as each kind of file that is cut at every sixteenth of its length.
CUT_KINDS = ["bmp24", "rle8", "gif", "jpeg"]


def cut_verdict(kind, k):
    """What converting the first k/16 of a file says: a whole BMP or GIF that is cut is
    refused; a run-length BMP or a JPEG cut inside its pixel data is damaged."""
    if k == 0:
        return NOT_A_PICTURE
    if kind == "bmp24":
        return "The BMP file is truncated"
    if kind == "gif":
        return "The GIF file is truncated"
    if kind == "rle8":
        rle = rle8_file(*SMALL)
        pixels = struct.unpack_from("<I", rle, 10)[0]
        return "The BMP file is truncated" if len(rle) * k // 16 < pixels else DAMAGED
    return JPEG_HEADER_CUTS.get(k, DAMAGED)


# Our own JPEG of the small picture is cut before its pixel data at 1/16 (inside the Huffman
# tables) and 2/16 (inside the scan header, where libjpeg reads the end marker it supplies).
JPEG_HEADER_CUTS = {
    1: "The JPEG file is damaged or not supported (Bogus Huffman table definition)",
    2: "The JPEG file is damaged or not supported (Invalid component ID 217 in SOS)",
}


def bmp24_file(width, height):
    pad = (4 - width * 3 % 4) % 4
    rows = bytearray()
    for y in range(height):
        for x in range(width):
            rows += bytes(((x * 7 + y * 3) & 255, (y * 5 + x) & 255, ((x ^ y) * 3) & 255))
        rows += bytes(pad)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(rows), 2835, 2835, 0, 0)
    return b"BM" + struct.pack("<IHHI", 54 + len(rows), 0, 0, 54) + info + bytes(rows)


def rle8_file(width, height):
    """An RLE8 BMP of bands of runs, with an end-of-line code per row and the end code."""
    palette = b"".join(bytes((i, 255 - i, (i * 3) & 255, 0)) for i in range(256))
    data = bytearray()
    for y in range(height):
        x = 0
        while x < width:
            run = min(13, width - x)
            data += bytes((run, (x + y) & 255))
            x += run
        data += b"\x00\x00"
    data += b"\x00\x01"
    offset = 54 + len(palette)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 8, 1, len(data), 2835, 2835, 256, 0)
    header = b"BM" + struct.pack("<IHHI", offset + len(data), 0, 0, offset)
    return header + info + palette + bytes(data)


def grey_png(width, height):
    """A grey PNG of one shade: a few kilobytes on disk for any size."""
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    row = b"\0" + b"\x80" * width
    packer = zlib.compressobj(9)
    data = b"".join(packer.compress(row) for _ in range(height)) + packer.flush()
    header = struct.pack(">IIBBBBB", width, height, 8, 0, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", data) +
            chunk(b"IEND", b""))


def png_file(width, height, depth, colour, interlaced, chunks, raw):
    """A PNG file of the scanlines `raw`, with `chunks` (type, body) before its image data."""
    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body
                + struct.pack(">I", zlib.crc32(kind + body)))
    header = struct.pack(">IIBBBBB", width, height, depth, colour, 0, 0, 1 if interlaced else 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + b"".join(chunk(kind, body) for kind, body in chunks)
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def deep_interlaced_png(width, height):
    """A 16-bit RGB picture of one colour, Adam7-interlaced."""
    pixel = bytes((0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC))
    raw = bytearray()
    for x0, y0, dx, dy in ((0, 0, 8, 8), (4, 0, 8, 8), (0, 4, 4, 8), (2, 0, 4, 4), (0, 2, 2, 4),
                           (1, 0, 2, 2), (0, 1, 1, 2)):
        if x0 < width:
            raw += (b"\0" + pixel * len(range(x0, width, dx))) * len(range(y0, height, dy))
    return png_file(width, height, 16, 2, True, [], bytes(raw))


def run_checked(cmd, **kw):
    return subprocess.run(cmd, capture_output=True, check=True, **kw)


def make_inputs(cli, folder):
    inputs = {}

    def put(name, data):
        path = os.path.join(folder, name)
        with open(path, "wb") as f:
            f.write(data)
        inputs[name.split(".")[0]] = path
        return path

    put("big.bmp", bmp24_file(*BIG))
    put("grey8k.png", grey_png(8192, 8192))
    small = put("small.bmp", bmp24_file(*SMALL))
    jpeg = os.path.join(folder, "small.jpg")
    gif = os.path.join(folder, "small.gif")
    run_checked([cli, "convert", small, jpeg])
    run_checked([cli, "convert", small, gif])
    inputs["offcursor"] = os.path.join(folder, "off.cur")
    run_checked([cli, "convert", small, inputs["offcursor"], "--hotspot", "200,100"])
    # The progressive JPEG and the scan bombs come from cjpeg (libjpeg-turbo-progs).
    if shutil.which("cjpeg"):
        ppm = os.path.join(folder, "big.ppm")
        with open(ppm, "wb") as f:
            samples = bytes((i * 7) & 255 for i in range(BIG[0] * BIG[1] * 3))
            f.write(b"P6\n%d %d\n255\n" % BIG + samples)
        inputs["bigjpeg"] = os.path.join(folder, "big-progressive.jpg")
        run_checked(["cjpeg", "-progressive", "-sample", "1x1", "-outfile", inputs["bigjpeg"], ppm])
        put("bomb.jpg", make_scan_bomb(190))
        put("scans100.jpg", make_scan_bomb(100))
    rgb_rows = (b"\0" + bytes(range(9))) * 2
    put("exif.png", png_file(3, 2, 8, 2, False, [(b"eXIf", b"")], rgb_rows))
    # A palette of one entry; the second pixel names entry 1.
    put("stray.png", png_file(2, 1, 8, 3, False, [(b"PLTE", bytes((200, 100, 50)))], b"\0\0\1"))
    put("deep.png", deep_interlaced_png(2048, 2048))
    whole = {"bmp24": open(small, "rb").read(), "rle8": rle8_file(*SMALL),
             "gif": open(gif, "rb").read(), "jpeg": open(jpeg, "rb").read()}
    dqt = whole["jpeg"].index(b"\xff\xdb")
    put("extraneous.jpg", whole["jpeg"][:dqt] + b"\x00" + whole["jpeg"][dqt:])
    for kind, data in whole.items():
        for k in range(16):
            extension = "jpg" if kind == "jpeg" else kind[:3]
            path = os.path.join(folder, "cut-%s-%d.%s" % (kind, k, extension))
            with open(path, "wb") as f:
                f.write(data[:len(data) * k // 16])
            inputs["cut-%s-%d" % (kind, k)] = path
    return inputs


def missing_input(row, inputs):
    named = set(re.findall(r"\{([a-z0-9-]+)\}", " ".join(row.args)))
    return bool(named - set(inputs) - {"out", "dir"})


def fill(text, names):
    return re.sub(r"\{([a-z0-9-]+)\}", lambda m: names.get(m.group(1), m.group(0)), text)


class Prepare:
    """Puts the row's destination in place in `folder`; `check` then says what went wrong."""

    def __init__(self, row, folder):
        self.row, self.folder, self.reader = row, folder, None
        self.out = os.path.join(folder, row.out)
        d, out = row.dest, self.out
        if d == "file":
            self._precious(out)
        elif d in ("fifo", "fifo-read"):
            os.mkfifo(out)
            if d == "fifo-read":
                self.reader = FifoReader(out)
        elif d == "link":
            os.mkdir(os.path.join(folder, "real"))
            self._precious(os.path.join(folder, "real", "target.bmp"))
            os.symlink("real/target.bmp", out)
        elif d == "dangling":
            os.symlink("made.bmp", out)
        elif d == "dir":
            os.makedirs(os.path.join(out, "inside"))
        elif d == "read-only-folder":
            os.chmod(folder, 0o755)
            self._precious(out, 0o666)
            os.chmod(folder, 0o555)
        elif d in ("null", "full", "block"):
            device = {"null": (stat.S_IFCHR, 1, 3), "full": (stat.S_IFCHR, 1, 7),
                      "block": (stat.S_IFBLK, 7, 0)}[d]
            os.mknod(out, 0o666 | device[0], os.makedev(device[1], device[2]))
            os.chmod(out, 0o666)  # as /dev/null is, whatever the umask
        elif d == "full-disk":
            subprocess.run(["mount", "-t", "tmpfs", "-o", "size=64k", "tmpfs", folder], check=True)
            self.unmount = folder
            filler = os.open(os.path.join(folder, "filler"), os.O_WRONLY | os.O_CREAT, 0o644)
            try:
                while os.write(filler, bytes(4096)):
                    pass
            except OSError:
                pass  # the disk is full
            os.close(filler)
        self.before = self._state()

    @staticmethod
    def _precious(path, mode=0o640):
        with open(path, "wb") as f:
            f.write(b"precious")
        os.chmod(path, mode)

    def _state(self):
        try:
            st = os.lstat(self.out)
        except OSError:  # missing, or a name the file system refuses
            return None
        data = None
        if stat.S_ISREG(st.st_mode):
            data = open(self.out, "rb").read()
        elif stat.S_ISLNK(st.st_mode):
            data = os.readlink(self.out)
        elif stat.S_ISDIR(st.st_mode):
            data = sorted(os.listdir(self.out))
        return (stat.S_IFMT(st.st_mode), st.st_rdev, data)

    def check(self, reference):
        row, out, problems = self.row, self.out, []
        received = self.reader.finish() if self.reader else None
        after = row.after
        if after == "none":
            pass
        elif after == "same":
            got = read_tree(self.folder, reference.keys())
            if got != reference:
                problems.append("the files differ from an unhindered run: %s" %
                                sorted(k for k in reference if got.get(k) != reference[k]))
            if row.dest == "link":
                if not os.path.islink(out):
                    problems.append("the link was replaced")
                if stat.S_IMODE(os.stat(out).st_mode) != 0o640:
                    problems.append("the target lost its permissions")
            if row.dest == "dangling" and not os.path.islink(out):
                problems.append("the dangling link was replaced")
        elif after == "unchanged" and self._state() != self.before:
            problems.append("the destination changed: %r -> %r" % (self.before, self._state()))
        elif after == "absent" and os.path.lexists(out):
            problems.append("a file was written")
        elif after == "exists" and not os.path.isfile(out):
            problems.append("nothing was written")
        elif after == "received":
            if received != reference.get(row.out):
                problems.append("the FIFO's reader got %s bytes, not the reference" %
                                (None if received is None else len(received)))
            if not stat.S_ISFIFO(os.lstat(out).st_mode):
                problems.append("the FIFO was replaced")
        for root, _, files in os.walk(self.folder):
            problems += ["left behind: " + f for f in files if f.startswith(".pictorine-")]
        return problems

    def close(self):
        os.chmod(self.folder, 0o755)
        if getattr(self, "unmount", None):
            subprocess.run(["umount", self.unmount], check=False)


class FifoReader:
    """Reads a FIFO until the writer is done, without ever blocking the suite."""

    def __init__(self, path):
        self.fd = os.open(path, os.O_RDONLY | os.O_NONBLOCK)
        self.data, self.done = bytearray(), threading.Event()
        self.thread = threading.Thread(target=self._read)
        self.thread.start()

    def _read(self):
        while True:
            try:
                chunk = os.read(self.fd, 65536)
            except BlockingIOError:
                chunk = None
            if chunk:
                self.data += chunk
            elif self.done.is_set():
                return
            else:
                time.sleep(0.005)

    def finish(self):
        self.done.set()
        self.thread.join()
        os.close(self.fd)
        return bytes(self.data)


def read_tree(folder, names):
    got = {}
    for name in names:
        path = os.path.join(folder, name)
        if os.path.isfile(path):
            got[name] = open(path, "rb").read()
    return got


class Suite:
    def __init__(self, options, inputs, work):
        self.o, self.inputs, self.work = options, inputs, work
        self.references, self.lock = {}, threading.Lock()
        self.timeout = 300 if options.sanitized else 30
        self.counter = 0

    def new_folder(self):
        with self.lock:
            self.counter += 1
            folder = os.path.join(self.work, "row%03d" % self.counter)
        os.mkdir(folder)
        os.chmod(folder, 0o755)
        return folder

    def command(self, row, names):
        cmd = [self.o.cli] + [fill(a, names) for a in row.args]
        env = dict(os.environ)
        kind = row.fault[0] if row.fault else None
        if kind == "threads":
            env["LD_PRELOAD"] = self.o.shim
            env["PICTORINE_THREADS_ALLOWED"] = str(row.fault[1])
            env["ASAN_OPTIONS"] = env.get("ASAN_OPTIONS", "") + ":verify_asan_link_order=0"
        elif kind == "save":
            env["LD_PRELOAD"] = self.o.save_shim
            env["PICTORINE_SAVE_FAULT"] = row.fault[1]
            env["ASAN_OPTIONS"] = env.get("ASAN_OPTIONS", "") + ":verify_asan_link_order=0"
        elif kind == "as":
            cmd = ["prlimit", "--as=%d" % (row.fault[1] << 20)] + cmd
        elif kind == "fsize":
            cmd = ["prlimit", "--fsize=%d" % row.fault[1]] + cmd
        elif kind == "unprivileged" and os.geteuid() == 0:
            cmd = ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"] + cmd
        return cmd, env

    def reference_files(self, row):
        """The files an unhindered run of the row's command writes, by name in its folder."""
        key = (tuple(row.args), row.out)
        with self.lock:
            if key in self.references:
                return self.references[key]
        folder = self.new_folder()
        names = dict(self.inputs, out=os.path.join(folder, row.out), dir=folder)
        plain = dataclasses.replace(row, fault=())
        cmd, env = self.command(plain, names)
        subprocess.run(cmd, env=env, capture_output=True, timeout=self.timeout, check=True)
        files = read_tree(folder, os.listdir(folder))
        with self.lock:
            self.references[key] = files
        return files

    def run_row(self, row):
        reference = self.reference_files(row) if row.after in ("same", "received") else {}
        folder = self.new_folder()
        names = dict(self.inputs, out=os.path.join(folder, row.out), dir=folder)
        prepared = Prepare(row, folder)
        try:
            cmd, env = self.command(row, names)
            stdin = open(row.stdin, "rb") if row.stdin else None
            try:
                run = subprocess.run(cmd, env=env, capture_output=True, timeout=self.timeout,
                                     stdin=stdin)
                code, stdout, stderr = run.returncode, run.stdout.decode(), run.stderr.decode()
            except subprocess.TimeoutExpired:
                code, stdout, stderr = "timeout", "", ""
            finally:
                if stdin:
                    stdin.close()
            problems = self.judge(row, names, code, stdout, stderr, prepared, reference)
        finally:
            prepared.close()
        return problems

    def judge(self, row, names, code, stdout, stderr, prepared, reference):
        want = fill(row.stderr, names)
        if row.memory and code == 1:
            # The cap was met: the one memory message, naming the input or the output, or no
            # file when the command as a whole ran out.
            named = (re.escape(fill(row.args[1], names)), re.escape(names["out"]), MEMORY)
            pattern = "pictorine-cli: ((%s|%s): )?%s\n" % named
            problems = [] if re.fullmatch(pattern, stderr) else ["stderr %r" % stderr]
            if os.path.lexists(names["out"]):
                problems.append("a file was written")
            return problems
        problems = []
        if code != row.code:
            problems.append("exit %s, not %s" % (code, row.code))
        if stderr != want:
            problems.append("stderr %r, not %r" % (stderr, want))
        if row.stdout is not None and stdout != fill(row.stdout, names):
            problems.append("stdout %r" % stdout)
        return problems + prepared.check(reference)


def run_rows(suite, rows, options):
    results = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=6) as pool:
        futures = {pool.submit(suite.run_row, r): r for r in rows}
        for future in concurrent.futures.as_completed(futures):
            row = futures[future]
            try:
                problems = future.result()
            except Exception as e:  # a broken fixture fails its row, not the suite
                problems = ["%s: %s" % (type(e).__name__, e)]
            results.append({"name": row.name, "problems": problems})
    return results


def run_in_namespace(rows, inputs, options):
    """Runs the rows that need a tmpfs of their own in a private mount namespace."""
    if os.geteuid() != 0 or subprocess.run(["unshare", "-m", "true"],
                                           capture_output=True).returncode:
        print("skipped %d rows (full disk, device nodes): a private mount namespace needs root"
              % len(rows))
        return []
    flags = ["--sanitized"] * options.sanitized
    child = subprocess.run(
        ["unshare", "-m", "--propagation", "private", sys.executable, os.path.abspath(__file__),
         "--namespace-child", "--inputs", json.dumps(inputs), "--cli", options.cli,
         "--shim", options.shim, "--save-shim", options.save_shim] + flags,
        capture_output=True, text=True)
    try:
        return json.loads(child.stdout)
    except ValueError:
        return [{"name": "mount namespace",
                 "problems": ["the child failed: " + child.stderr[-2000:]]}]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cli", required=True)
    parser.add_argument("--shim", required=True)
    parser.add_argument("--save-shim", required=True)
    parser.add_argument("--sanitized", action="store_true")
    parser.add_argument("--namespace-child", action="store_true")
    parser.add_argument("--inputs")
    options = parser.parse_args()

    rows = table()
    started = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="pictorine-faults-") as work:
        os.chmod(work, 0o755)
        if options.namespace_child:
            # Our own tmpfs, seen by nobody else: device nodes work on it, and a full disk
            # mounted below it goes away with the namespace.
            subprocess.run(["mount", "-t", "tmpfs", "tmpfs", work], check=True)
            try:
                os.chmod(work, 0o755)
                inputs = json.loads(options.inputs)
                results = run_rows(Suite(options, inputs, work),
                                   [r for r in rows if r.namespace], options)
            finally:
                # Unmounted here, the folder below it can be removed like any other.
                subprocess.run(["umount", "-l", work], check=False)
            json.dump(results, sys.stdout)
            return 0

        os.mkdir(os.path.join(work, "inputs"))
        inputs = make_inputs(options.cli, os.path.join(work, "inputs"))
        selected = [r for r in rows if not r.namespace]
        without_input = [r for r in selected if missing_input(r, inputs)]
        if without_input:
            print("skipped %d rows: cjpeg is not installed to make their inputs"
                  % len(without_input))
            selected = [r for r in selected if r not in without_input]
        if options.sanitized:
            capped = [r for r in selected if r.fault[:1] == ("as",)]
            selected = [r for r in selected if r not in capped]
            print("skipped %d address-space rows: the sanitizers reserve more address space "
                  "than any cap leaves" % len(capped))
        results = run_rows(Suite(options, inputs, work), selected, options)
        results += run_in_namespace([r for r in rows if r.namespace], inputs, options)

    failed = [r for r in results if r["problems"]]
    for r in sorted(failed, key=lambda r: r["name"]):
        print("FAIL %s: %s" % (r["name"], "; ".join(r["problems"])))
    print("%d rows, %d failed, %.1f s" % (len(results), len(failed), time.monotonic() - started))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
