#!/usr/bin/env python3
"""Draw Zelvor's logo: the animated GIF of the about box and its still picture.

Output, relative to the repository root, both rewritten on every run:

  resources/ApliGraf/Logo.gif
      121 x 89, GIF89a, a transparent background. A turtle, then the letters
      Z E L V O R appearing one by one, a colour wave running through the
      word, and the word at rest in gold. The file asks for 3 passes
      (NETSCAPE2.0 repeat count), so the about box stops on the last frame.
  resources/ApliGraf/Logo.png
      121 x 89, RGBA: the last frame of the animation, for when the GIF is
      missing.

Everything is drawn here, pixel by pixel, and written by the small GIF
(LZW) and PNG (zlib) writers below: Python 3 standard library only.

Usage:
  python3 tools/make_logo.py          rewrite the two files
  python3 tools/make_logo.py --check  compare them with a fresh run;
                                      exit status 1 if either differs
"""

import argparse
import struct
import sys
import tempfile
import zlib
from pathlib import Path

WIDTH, HEIGHT = 121, 89
REPEAT_COUNT = 3

# Palette. Index 0 is the transparent one; its colour never shows.
TRANSPARENT = 0
OUTLINE, SHELL_DARK, SHELL, SHELL_LIGHT, SKIN, SKIN_DARK, EYE, LETTER_EDGE = range(1, 9)
RAINBOW = list(range(9, 17))  # the letter colours, gold first
GOLD = RAINBOW[0]
PALETTE = [
    (255, 0, 255),
    (24, 44, 24),
    (34, 100, 40),
    (62, 150, 62),
    (128, 204, 96),
    (160, 196, 104),
    (96, 136, 64),
    (8, 8, 8),
    (52, 36, 12),
    (255, 200, 0),
    (255, 136, 0),
    (224, 48, 48),
    (200, 48, 160),
    (124, 64, 208),
    (40, 96, 224),
    (0, 168, 200),
    (48, 172, 64),
]

# 5 x 7 letters, drawn 3 times larger.
FONT = {
    "Z": ["#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"],
    "E": ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    "L": ["#....", "#....", "#....", "#....", "#....", "#....", "#####"],
    "V": ["#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."],
    "O": [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "R": ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"],
}
WORD = "ZELVOR"
SCALE = 3
LETTER_W, LETTER_H = 5 * SCALE, 7 * SCALE
GAP = 3
WORD_X = (WIDTH - (len(WORD) * LETTER_W + (len(WORD) - 1) * GAP)) // 2
WORD_Y = 6


class Canvas:
    """Palette indices, TRANSPARENT where nothing is drawn."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.pixels = [[TRANSPARENT] * width for _ in range(height)]

    def put(self, x, y, index):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = index

    def get(self, x, y):
        if 0 <= x < self.width and 0 <= y < self.height:
            return self.pixels[y][x]
        return TRANSPARENT

    def outline(self, index):
        """Paints `index` on every empty pixel touching a drawn one."""
        edge = [
            (x, y)
            for y in range(self.height)
            for x in range(self.width)
            if self.pixels[y][x] == TRANSPARENT
            and any(self.get(x + dx, y + dy) != TRANSPARENT for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
        ]
        for x, y in edge:
            self.pixels[y][x] = index

    def crop(self, left, top, width, height):
        return [row[left:left + width] for row in self.pixels[top:top + height]]


def inside_ellipse(x, y, cx, cy, rx, ry):
    return ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0


def draw_turtle():
    canvas = Canvas(WIDTH, HEIGHT)
    for y in range(HEIGHT):
        for x in range(WIDTH):
            # Legs and feet first, so that the shell's rim covers their tops.
            if (36 <= x <= 43 or 76 <= x <= 83) and 68 <= y <= 80:
                canvas.put(x, y, SKIN)
            if (34 <= x <= 45 or 74 <= x <= 85) and 80 <= y <= 82:
                canvas.put(x, y, SKIN_DARK)
            # The tail and the neck, then the head.
            if 20 <= x <= 28 and 63 <= y <= 66 and y - 63 >= (28 - x) // 3:
                canvas.put(x, y, SKIN)
            if 86 <= x <= 98 and 57 <= y <= 66:
                canvas.put(x, y, SKIN)
            if inside_ellipse(x, y, 101, 57, 9, 7):
                canvas.put(x, y, SKIN)
            # The dome, shaded from the top, with the plates' borders.
            if y <= 66 and inside_ellipse(x, y, 60, 66, 33, 25):
                shade = SHELL_LIGHT if y < 50 else SHELL if y < 60 else SHELL_DARK
                plate_border = y == 55 or (y < 55 and x in (47, 60, 73)) or (y > 55 and x in (40, 54, 67, 80))
                canvas.put(x, y, SHELL_DARK if plate_border else shade)
            # The rim under the dome.
            if 25 <= x <= 95 and 66 <= y <= 69:
                canvas.put(x, y, SHELL_DARK)
    canvas.put(104, 55, EYE)
    canvas.put(105, 55, EYE)
    canvas.put(104, 54, EYE)
    canvas.outline(OUTLINE)
    return canvas


def letter_canvas(letter, colour):
    """One letter with a one-pixel edge: (LETTER_W + 2) x (LETTER_H + 2)."""
    canvas = Canvas(LETTER_W + 2, LETTER_H + 2)
    for row, line in enumerate(FONT[letter]):
        for column, mark in enumerate(line):
            if mark == "#":
                for dy in range(SCALE):
                    for dx in range(SCALE):
                        canvas.put(1 + column * SCALE + dx, 1 + row * SCALE + dy, colour)
    canvas.outline(LETTER_EDGE)
    return canvas


def letter_left(position):
    return WORD_X + position * (LETTER_W + GAP) - 1


def word_canvas(colours):
    """The whole word, letter i in colours[i], cropped to the word's rectangle."""
    width = len(WORD) * LETTER_W + (len(WORD) - 1) * GAP + 2
    canvas = Canvas(width, LETTER_H + 2)
    for position, letter in enumerate(WORD):
        glyph = letter_canvas(letter, colours[position])
        offset = position * (LETTER_W + GAP)
        for y, row in enumerate(glyph.pixels):
            for x, index in enumerate(row):
                if index != TRANSPARENT:
                    canvas.put(offset + x, y, index)
    return canvas


class Frame:
    def __init__(self, left, top, pixels, delay, disposal, comment=None):
        self.left, self.top, self.pixels = left, top, pixels
        self.delay, self.disposal, self.comment = delay, disposal, comment


KEEP, RESTORE_BACKGROUND = 1, 2


def frames():
    result = [Frame(0, 0, draw_turtle().pixels, 60, KEEP, "Zelvor")]
    for position, letter in enumerate(WORD):
        glyph = letter_canvas(letter, RAINBOW[position % len(RAINBOW)])
        result.append(Frame(letter_left(position), WORD_Y - 1, glyph.pixels, 15, KEEP))
    for shift in range(1, len(RAINBOW)):
        colours = [RAINBOW[(position + shift) % len(RAINBOW)] for position in range(len(WORD))]
        result.append(Frame(WORD_X - 1, WORD_Y - 1, word_canvas(colours).pixels, 10, KEEP))
    # The last frame rests, then clears the word so that the next pass starts from the turtle alone.
    result.append(Frame(WORD_X - 1, WORD_Y - 1, word_canvas([GOLD] * len(WORD)).pixels, 300, RESTORE_BACKGROUND))
    return result


# GIF writing.

def lzw_encode(indices, min_code_size):
    clear, end = 1 << min_code_size, (1 << min_code_size) + 1
    bits, next_code, table = min_code_size + 1, end + 1, {}
    out, buffer, count = bytearray(), 0, 0

    def put(code):
        nonlocal buffer, count
        buffer |= code << count
        count += bits
        while count >= 8:
            out.append(buffer & 0xFF)
            buffer >>= 8
            count -= 8

    def grow():
        # The reader adds its entry one code later, and widens once that entry reaches the next power of two.
        nonlocal next_code, bits
        if next_code < 4096:
            next_code += 1
            if next_code > (1 << bits) and bits < 12:
                bits += 1

    put(clear)
    prefix = indices[0]
    for index in indices[1:]:
        key = (prefix, index)
        if key in table:
            prefix = table[key]
            continue
        put(prefix)
        if next_code < 4096:
            table[key] = next_code
            grow()
        else:
            put(clear)
            table, bits, next_code = {}, min_code_size + 1, end + 1
        prefix = index
    put(prefix)
    grow()
    put(end)
    if count:
        out.append(buffer & 0xFF)
    return bytes(out)


def sub_blocks(data):
    chunks = [data[at:at + 255] for at in range(0, len(data), 255)]
    return b"".join(bytes([len(chunk)]) + chunk for chunk in chunks) + b"\0"


def gif_bytes(all_frames):
    bits = max(2, (len(PALETTE) - 1).bit_length())
    table = b"".join(bytes(colour) for colour in PALETTE) + b"\0\0\0" * ((1 << bits) - len(PALETTE))
    out = bytearray(b"GIF89a")
    out += struct.pack("<HHBBB", WIDTH, HEIGHT, 0x80 | ((bits - 1) << 4) | (bits - 1), TRANSPARENT, 0)
    out += table
    out += b"!\xff\x0bNETSCAPE2.0" + struct.pack("<BBH", 3, 1, REPEAT_COUNT) + b"\0"
    for frame in all_frames:
        if frame.comment:
            out += b"!\xfe" + sub_blocks(frame.comment.encode("ascii"))
        packed = (frame.disposal << 2) | 1  # every frame is transparent where it does not draw
        out += b"!\xf9\x04" + struct.pack("<BHB", packed, frame.delay, TRANSPARENT) + b"\0"
        height, width = len(frame.pixels), len(frame.pixels[0])
        out += b"," + struct.pack("<HHHHB", frame.left, frame.top, width, height, 0)
        flat = [index for row in frame.pixels for index in row]
        out += bytes([bits]) + sub_blocks(lzw_encode(flat, bits))
    out += b";"
    return bytes(out)


# PNG writing.

def composed_last_frame(all_frames):
    """What the animation shows when it stops: every frame drawn in turn, as RGBA rows."""
    canvas = [[None] * WIDTH for _ in range(HEIGHT)]
    for frame in all_frames:
        for y, row in enumerate(frame.pixels):
            for x, index in enumerate(row):
                if index != TRANSPARENT:
                    canvas[frame.top + y][frame.left + x] = PALETTE[index]
    return [[(0, 0, 0, 0) if colour is None else (*colour, 255) for colour in row] for row in canvas]


def png_bytes(rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\0" + bytes(value for pixel in row for value in pixel) for row in rows)
    header = struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def write_files(folder):
    all_frames = frames()
    folder.mkdir(parents=True, exist_ok=True)
    (folder / "Logo.gif").write_bytes(gif_bytes(all_frames))
    (folder / "Logo.png").write_bytes(png_bytes(composed_last_frame(all_frames)))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true", help="compare the committed files with a fresh run")
    arguments = parser.parse_args()
    target = Path(__file__).resolve().parent.parent / "resources" / "ApliGraf"
    if not arguments.check:
        write_files(target)
        return 0
    with tempfile.TemporaryDirectory() as scratch:
        write_files(Path(scratch))
        differing = [name for name in ("Logo.gif", "Logo.png")
                     if (Path(scratch) / name).read_bytes() != (target / name).read_bytes()]
    for name in differing:
        print(f"resources/ApliGraf/{name} differs from a fresh run", file=sys.stderr)
    return 1 if differing else 0


if __name__ == "__main__":
    sys.exit(main())
