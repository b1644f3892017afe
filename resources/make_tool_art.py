#!/usr/bin/env python3
"""Draws Pictorine's tool artwork and writes it with pictorine-cli, as make_app_icon.py does for
the application icon:

- the sixteen tool-button icons, 16 x 16 in two colours with a transparency mask, in the order
  of the tool buttons (tool_00_select_rect.ico to tool_15_rounded_rectangle.ico);
- the two paste-mode images, 35 x 23 in 16 colours (paste_opaque.ico, paste_transparent.ico);
- the five canvas cursors, 32 x 32 in two colours with a mask, each with its hot spot
  (cursor_crosshair.cur 15,15; cursor_dropper.cur 8,23; cursor_bucket.cur 11,22;
  cursor_spray.cur 8,22; cursor_eraser.cur 11,20).

Every tool icon and paste-mode image also has a variant for dark palettes, named with "_dark"
before the extension (tool_00_select_rect_dark.ico), made from the same drawing by
`for_dark_palette`, so a tool added to TOOLS gets its variant without a drawing of its own. The
cursors lie over the picture, not over the palette, and have none.

Each picture is drawn as a 24-bit BMP in which magenta marks the transparent area, and
`pictorine-cli convert` turns it into the icon or cursor:

    python3 resources/make_tool_art.py build/src/cli/pictorine-cli resources
"""
import math
import os
import struct
import subprocess
import sys
import tempfile

TRANSPARENT = (255, 0, 255)
BLACK, WHITE = (0, 0, 0), (255, 255, 255)
RED, GREEN, BLUE, YELLOW = (255, 0, 0), (0, 128, 0), (0, 0, 255), (255, 255, 0)
CYAN, GREY = (0, 255, 255), (128, 128, 128)


class Canvas:
    def __init__(self, width, height, background=TRANSPARENT):
        self.width, self.height = width, height
        self.pixels = [[background] * width for _ in range(height)]

    def set(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = colour

    def line(self, x0, y0, x1, y1, colour, dash=None):
        """A pixel line; with dash=(on, off) only the 'on' pixels of the pattern are set."""
        steps = max(abs(x1 - x0), abs(y1 - y0))
        for k in range(steps + 1):
            t = k / steps if steps else 0
            if dash and k % (dash[0] + dash[1]) >= dash[0]:
                continue
            self.set(round(x0 + (x1 - x0) * t), round(y0 + (y1 - y0) * t), colour)

    def polyline(self, points, colour, dash=None):
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            self.line(x0, y0, x1, y1, colour, dash)

    def rect(self, left, top, right, bottom, colour, fill=None):
        """Inclusive corners; the outline in `colour`, the inside in `fill` when given."""
        for y in range(top, bottom + 1):
            for x in range(left, right + 1):
                edge = x in (left, right) or y in (top, bottom)
                if edge or fill:
                    self.set(x, y, colour if edge else fill)

    def ellipse(self, cx, cy, rx, ry, colour, fill=None):
        """The pixels whose centre is near the ellipse's outline, and the inside in `fill`."""
        for y in range(self.height):
            for x in range(self.width):
                d = ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2
                if abs(math.sqrt(d) - 1.0) <= 0.5 / min(rx, ry):
                    self.set(x, y, colour)
                elif fill and d < 1.0:
                    self.set(x, y, fill)

    def polygon(self, points, colour, fill):
        """A filled polygon (even-odd at pixel centres) with its outline."""
        for y in range(self.height):
            for x in range(self.width):
                inside = False
                for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
                    if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
                        inside = not inside
                if inside:
                    self.set(x, y, fill)
        self.polyline(points + points[:1], colour)

    def art(self, left, top, rows, colours):
        """Pixel art as text: each character is looked up in `colours`; others are skipped."""
        for dy, row in enumerate(rows):
            for dx, ch in enumerate(row):
                if ch in colours:
                    self.set(left + dx, top + dy, colours[ch])

    def bmp(self):
        rows = bytearray()
        pad = (4 - self.width * 3 % 4) % 4
        for y in range(self.height - 1, -1, -1):  # bottom row first
            for r, g, b in self.pixels[y]:
                rows += bytes((b, g, r))
            rows += bytes(pad)
        header = struct.pack("<2sIHHI", b"BM", 54 + len(rows), 0, 0, 54)
        info = struct.pack("<IiiHHIIiiII", 40, self.width, self.height, 1, 24, 0, len(rows), 3780,
                           3780, 0, 0)
        return header + info + rows


INK = {"#": BLACK, "w": WHITE}

# Tool icons, 16 x 16, in tool-button order.


def select_rect():
    c = Canvas(16, 16)
    c.polyline([(1, 2), (14, 2), (14, 13), (1, 13), (1, 2)], BLACK, dash=(2, 1))
    return c


def line_tool():
    c = Canvas(16, 16)
    c.line(2, 13, 13, 2, BLACK)
    c.line(3, 13, 13, 3, BLACK)
    return c


# The dropper, its tip at the lower left (0, 15): the picker's icon and, moved by (8, 8), its
# cursor with the hot spot on the tip.
DROPPER = [
    "...........###..",
    "..........#####.",
    "..........#####.",
    "........#######.",
    ".........#####..",
    "........#w#.#...",
    ".......#www#....",
    "......#www#.....",
    ".....#www#......",
    "....#www#.......",
    "...#www#........",
    "..#ww#..........",
    ".#w#............",
    "#w#.............",
    "##..............",
    "#..............."]


def dropper():
    c = Canvas(16, 16)
    c.art(0, 0, DROPPER, INK)
    return c


def bucket():
    c = Canvas(16, 16)
    c.polygon([(2, 8), (7, 3), (12, 8), (7, 13)], BLACK, WHITE)
    c.ellipse(6, 4, 3, 3, BLACK)  # the handle, half hidden behind the body
    c.polygon([(2, 8), (7, 3), (12, 8), (7, 13)], BLACK, WHITE)
    c.art(11, 7, ["##.", "###", "###", ".##", ".##", ".#."], INK)  # paint pouring from the rim
    return c


def curve():
    c = Canvas(16, 16)
    p = [(1, 12), (5, -5), (10, 21), (14, 3)]
    samples = []
    for k in range(25):
        t, u = k / 24, 1 - k / 24
        w = (u ** 3, 3 * u * u * t, 3 * u * t * t, t ** 3)
        samples.append((round(sum(wi * q[0] for wi, q in zip(w, p))),
                        round(sum(wi * q[1] for wi, q in zip(w, p)))))
    c.polyline(samples, BLACK)
    return c


def ellipse_tool():
    c = Canvas(16, 16)
    c.ellipse(7.5, 7.5, 6.5, 4.5, BLACK)
    return c


def rectangle_tool():
    c = Canvas(16, 16)
    c.rect(2, 3, 13, 12, BLACK)
    return c


def polygon_tool():
    """A concave five-sided outline: what sets it apart from the rectangle and the free-form
    selection's dashed star at a glance."""
    c = Canvas(16, 16)
    c.polyline([(1, 13), (3, 2), (8, 7), (14, 3), (12, 13), (1, 13)], BLACK)
    return c


def rounded_rectangle_tool():
    """The rectangle's box with each corner cut round by two pixels."""
    c = Canvas(16, 16)
    c.line(4, 3, 11, 3, BLACK)
    c.line(4, 12, 11, 12, BLACK)
    c.line(2, 5, 2, 10, BLACK)
    c.line(13, 5, 13, 10, BLACK)
    for x, y in ((3, 4), (12, 4), (3, 11), (12, 11)):
        c.set(x, y, BLACK)
    return c


def hot_spot():
    c = Canvas(16, 16)
    c.art(0, 0, [
        "#...........",
        "##..........",
        "#w#.........",
        "#ww#........",
        "#www#.......",
        "#wwww#......",
        "#wwwww#.....",
        "#www###.....",
        "#w#w#.......",
        "##.#w#......",
        "....##......"], INK)
    c.line(12, 9, 12, 15, BLACK)
    c.line(9, 12, 15, 12, BLACK)
    return c


def brush():
    c = Canvas(16, 16)
    c.art(0, 0, [
        "..............##",
        ".............###",
        "............###.",
        "...........###..",
        "..........###...",
        ".........###....",
        "........#w#.....",
        ".......#www#....",
        "......#www#.....",
        ".....####.......",
        "....#####.......",
        "...######.......",
        "...#####........",
        "..#####.........",
        ".####...........",
        "##.............."], INK)
    return c


def spray_can():
    c = Canvas(16, 16)
    c.rect(7, 6, 13, 15, BLACK, WHITE)
    c.rect(9, 3, 11, 5, BLACK, WHITE)
    c.set(8, 4, BLACK)  # the nozzle
    for x, y in [(5, 4), (3, 3), (4, 6), (1, 5), (2, 1), (5, 1), (1, 8), (3, 8), (0, 3), (3, 5)]:
        c.set(x, y, BLACK)
    return c


def free_form():
    c = Canvas(16, 16)
    points = []
    for k in range(10):
        angle = math.pi * k / 5 - math.pi / 2
        radius = 7.4 if k % 2 == 0 else 3.0
        points.append((round(7.5 + radius * math.cos(angle)), round(8.2 + radius * math.sin(angle))))
    c.polyline(points + points[:1], BLACK, dash=(2, 1))
    return c


def text_tool():
    c = Canvas(16, 16)
    c.art(0, 0, [
        "................",
        "......###.......",
        "......###.......",
        ".....##.##......",
        ".....##.##......",
        "....##...##.....",
        "....##...##.....",
        "...##.....##....",
        "...#########....",
        "..###########...",
        "..##.......##...",
        ".##.........##..",
        ".##.........##..",
        "####.......####.",
        "................",
        "................"], INK)
    return c


def red_eye():
    c = Canvas(16, 16)
    c.art(0, 0, [
        "................",
        "................",
        "................",
        "................",
        ".....######.....",
        "...##wwwwww##...",
        "..#www####www#..",
        ".#www######www#.",
        "#wwww##ww##wwww#",
        ".#www######www#.",
        "..#www####www#..",
        "...##wwwwww##...",
        ".....######.....",
        "................",
        "................",
        "................"], INK)
    return c


# The eraser: a block tilted by 45 degrees, its white sleeve at the upper right and its black
# rubber at the lower left, where it erases.


def draw_eraser(c, dx, dy):
    def at(points):
        return [(x + dx, y + dy) for x, y in points]
    c.polygon(at([(1, 10), (5, 6), (10, 11), (6, 15)]), BLACK, BLACK)
    c.polygon(at([(5, 6), (9, 2), (14, 7), (10, 11)]), BLACK, WHITE)


def eraser():
    c = Canvas(16, 16)
    draw_eraser(c, 0, 0)
    return c


TOOLS = [("select_rect", select_rect), ("line", line_tool), ("picker", dropper),
         ("fill", bucket), ("curve", curve), ("ellipse", ellipse_tool),
         ("rectangle", rectangle_tool), ("hot_spot", hot_spot), ("brush", brush),
         ("spray", spray_can), ("select_free_form", free_form), ("text", text_tool),
         ("red_eye", red_eye), ("eraser", eraser), ("polygon", polygon_tool),
         ("rounded_rectangle", rounded_rectangle_tool)]

# Paste-mode images, 35 x 23: a red ball on a yellow picture and, in front of it, a selection
# holding a blue diamond on white. Opaque keeps the selection's white; transparent lets the
# picture show through it.


def paste_mode(transparent, frame=BLACK):
    c = Canvas(35, 23, YELLOW)
    c.rect(0, 0, 34, 22, frame)
    c.ellipse(12, 11, 7, 7, BLACK, RED)
    if not transparent:
        c.rect(15, 4, 31, 18, WHITE, WHITE)
    c.polygon([(23, 6), (29, 11), (23, 16), (17, 11)], BLACK, BLUE)
    c.polyline([(15, 4), (31, 4), (31, 18), (15, 18), (15, 4)], BLACK, dash=(2, 2))
    return c


# The variants for dark palettes.


def for_dark_palette(canvas):
    """The tool icon for a dark button face: black and white change places, so the outlines are
    light on the dark face and what was white inside a shape stays apart from them; the mask,
    and so the shape, is the same."""
    swap = {BLACK: WHITE, WHITE: BLACK}
    c = Canvas(canvas.width, canvas.height)
    c.pixels = [[swap.get(p, p) for p in row] for row in canvas.pixels]
    return c


def paste_mode_for_dark_palette(transparent):
    """The paste-mode image keeps its colours, which stand out on either palette; only its outer
    frame, which borders the option cell, turns light."""
    return paste_mode(transparent, frame=WHITE)


# Cursors, 32 x 32, each with its hot spot.


def crosshair():
    c = Canvas(32, 32)
    for d in range(3, 12):
        for p in (15 - d, 15 + d):
            c.set(p, 15, BLACK)
            c.set(15, p, BLACK)
            for q in (14, 16):
                c.set(p, q, WHITE)
                c.set(q, p, WHITE)
    c.set(15, 15, BLACK)
    return c


def dropper_cursor():
    c = Canvas(32, 32)
    c.art(8, 8, DROPPER, INK)
    return c


def bucket_cursor():
    c = Canvas(32, 32)
    c.polygon([(12, 14), (18, 8), (24, 14), (18, 20)], BLACK, WHITE)
    c.ellipse(17, 9, 4, 4, BLACK)
    c.polygon([(12, 14), (18, 8), (24, 14), (18, 20)], BLACK, WHITE)
    c.art(10, 13, ["###", "###", "###", ".##", ".##", ".##", ".##", ".##", ".#.", ".#."], INK)
    return c


def spray_cursor():
    c = Canvas(32, 32)
    c.rect(14, 12, 22, 27, BLACK, WHITE)
    c.rect(16, 8, 20, 11, BLACK, WHITE)
    c.line(13, 9, 15, 9, BLACK)  # the nozzle, aimed down-left at the cloud
    for dx, dy in [(0, 0), (-3, -2), (2, -3), (-2, 3), (3, 2), (0, -4), (-4, 0), (4, -1), (1, 4),
                   (-1, -1), (1, 1), (-3, 1), (2, -1)]:
        c.set(8 + dx, 22 + dy, BLACK)
    return c


def eraser_cursor():
    c = Canvas(32, 32)
    draw_eraser(c, 8, 8)
    return c


CURSORS = [("crosshair", crosshair, (15, 15)), ("dropper", dropper_cursor, (8, 23)),
           ("bucket", bucket_cursor, (11, 22)), ("spray", spray_cursor, (8, 22)),
           ("eraser", eraser_cursor, (11, 20))]


def convert(cli, canvas, out, fmt, hotspot=None):
    with tempfile.TemporaryDirectory() as tmp:
        bmp = os.path.join(tmp, "art.bmp")
        with open(bmp, "wb") as f:
            f.write(canvas.bmp())
        args = [cli, "convert", bmp, out, "--format", fmt, "--background", "FF00FF"]
        if hotspot:
            args += ["--hotspot", "%d,%d" % hotspot]
        subprocess.run(args, check=True)


def main(cli, folder):
    for n, (name, draw) in enumerate(TOOLS):
        drawing = draw()
        convert(cli, drawing, os.path.join(folder, "tool_%02d_%s.ico" % (n, name)), "ico1")
        convert(cli, for_dark_palette(drawing),
                os.path.join(folder, "tool_%02d_%s_dark.ico" % (n, name)), "ico1")
    for name, transparent in (("opaque", False), ("transparent", True)):
        convert(cli, paste_mode(transparent), os.path.join(folder, "paste_%s.ico" % name), "ico4")
        convert(cli, paste_mode_for_dark_palette(transparent),
                os.path.join(folder, "paste_%s_dark.ico" % name), "ico4")
    for name, draw, hotspot in CURSORS:
        convert(cli, draw(), os.path.join(folder, "cursor_%s.cur" % name), "cur1", hotspot)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
