#!/usr/bin/env python3
"""Draw Zelvor's program icon from the logo's drawing (make_logo.py).

Output, relative to the repository root, all rewritten on every run:

  resources/icons/zelvor.svg
      the icon, 128 x 128 units: the logo's turtle and a gold Z of the
      logo's lettering on a cream tile with a dark blue rim (the program's
      colours), the pixel art as crisp rectangles
  resources/icons/zelvor-N.png   for N in 16 22 24 32 48 64 128 256
      the same drawing rasterised at N x N, RGBA, each pixel the average of
      8 x 8 samples
  resources/icons/zelvor.ico
      the Windows icon (of the program, its installer and its matrices
      files): the rasters of ICO_SIZES, 256 as PNG, the smaller ones as
      32-bit bitmaps with their transparency mask, which every Windows tool
      reads

Python 3 standard library only.

Usage:
  python3 tools/make_icon.py          rewrite the files
  python3 tools/make_icon.py --check  compare them with a fresh run;
                                      exit status 1 if any differs
"""

import argparse
import struct
import sys
import tempfile
import zlib
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import make_logo  # noqa: E402  (the drawing the icon is made of)

VIEW = 128
SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
ICO_SIZES = (16, 24, 32, 48, 64, 256)
SAMPLES = 8

CREAM = (254, 245, 216)
DARK_BLUE = (31, 58, 88)
TILE_LEFT, TILE_SIZE, TILE_RADIUS, RIM = 6, 116, 22, 5

ART_SCALE = 1.125  # icon units per pixel of the logo's art


def pixel_art():
    """The turtle and, above it, a gold Z: {(column, row): colour} on a grid of art pixels, ART_SCALE units each."""
    turtle = make_logo.draw_turtle()
    drawn = [(x, y) for y in range(turtle.height) for x in range(turtle.width)
             if turtle.pixels[y][x] != make_logo.TRANSPARENT]
    left = min(x for x, _ in drawn)
    top = min(y for _, y in drawn)
    width = max(x for x, _ in drawn) - left + 1
    height = max(y for _, y in drawn) - top + 1
    z = make_logo.letter_canvas("Z", make_logo.GOLD)
    gap = 4
    grid = int(VIEW / ART_SCALE)
    z_top = (grid - (z.height + gap + height)) // 2
    z_left = (grid - z.width) // 2
    art = {}
    for y in range(z.height):
        for x in range(z.width):
            if z.pixels[y][x] != make_logo.TRANSPARENT:
                art[(z_left + x, z_top + y)] = make_logo.PALETTE[z.pixels[y][x]]
    turtle_left = (grid - width) // 2
    turtle_top = z_top + z.height + gap
    for x, y in drawn:
        art[(turtle_left + x - left, turtle_top + y - top)] = make_logo.PALETTE[turtle.pixels[y][x]]
    return art


def runs(art):
    """Horizontal runs of equal colour, to keep the SVG small: (column, row, length, colour)."""
    merged = []
    for row in sorted({y for _, y in art}):
        columns = sorted(x for x, y in art if y == row)
        start = previous = columns[0]
        for column in columns[1:] + [None]:
            if column is not None and column == previous + 1 and art[(column, row)] == art[(start, row)]:
                previous = column
                continue
            merged.append((start, row, previous - start + 1, art[(start, row)]))
            if column is not None:
                start = previous = column
    return merged


def hex_colour(colour):
    return "#%02x%02x%02x" % colour


def svg_text(art):
    parts = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{VIEW}" height="{VIEW}" viewBox="0 0 {VIEW} {VIEW}">',
        "<title>Zelvor</title>",
        f'<rect x="{TILE_LEFT}" y="{TILE_LEFT}" width="{TILE_SIZE}" height="{TILE_SIZE}" rx="{TILE_RADIUS}" '
        f'fill="{hex_colour(DARK_BLUE)}"/>',
        f'<rect x="{TILE_LEFT + RIM}" y="{TILE_LEFT + RIM}" width="{TILE_SIZE - 2 * RIM}" '
        f'height="{TILE_SIZE - 2 * RIM}" rx="{TILE_RADIUS - RIM}" fill="{hex_colour(CREAM)}"/>',
        '<g shape-rendering="crispEdges">',
    ]
    for column, row, length, colour in runs(art):
        parts.append(f'<rect x="{column * ART_SCALE:g}" y="{row * ART_SCALE:g}" width="{length * ART_SCALE:g}" '
                     f'height="{ART_SCALE:g}" fill="{hex_colour(colour)}"/>')
    parts += ["</g>", "</svg>", ""]
    return "\n".join(parts)


def inside_rounded(x, y, left, size, radius):
    right, bottom = left + size, left + size
    if not (left <= x < right and left <= y < bottom):
        return False
    cx = min(max(x, left + radius), right - radius)
    cy = min(max(y, left + radius), bottom - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2


def colour_at(x, y, art):
    """The icon's colour at a point in icon units, None where it is transparent."""
    cell = art.get((int(x // ART_SCALE), int(y // ART_SCALE)))
    if cell is not None:
        return cell
    if inside_rounded(x, y, TILE_LEFT + RIM, TILE_SIZE - 2 * RIM, TILE_RADIUS - RIM):
        return CREAM
    if inside_rounded(x, y, TILE_LEFT, TILE_SIZE, TILE_RADIUS):
        return DARK_BLUE
    return None


def raster(size, art):
    rows = []
    step = VIEW / size / SAMPLES
    for py in range(size):
        row = []
        for px in range(size):
            red = green = blue = covered = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    colour = colour_at((px * SAMPLES + sx + 0.5) * step, (py * SAMPLES + sy + 0.5) * step, art)
                    if colour is not None:
                        red, green, blue, covered = red + colour[0], green + colour[1], blue + colour[2], covered + 1
            if covered == 0:
                row.append((0, 0, 0, 0))
            else:
                row.append((round(red / covered), round(green / covered), round(blue / covered),
                            round(255 * covered / SAMPLES ** 2)))
        rows.append(row)
    return rows


def png_bytes(rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\0" + bytes(value for pixel in row for value in pixel) for row in rows)
    header = struct.pack(">IIBBBBB", len(rows[0]), len(rows), 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def bitmap_bytes(rows):
    """An icon image as a DIB: the header (of twice the height, for the mask), BGRA rows bottom up, then the
    1-bit mask of the transparent pixels, each row padded to 4 bytes."""
    size = len(rows)
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 32, 0, 0, 0, 0, 0, 0)
    colours = b"".join(bytes((blue, green, red, alpha)) for row in reversed(rows)
                       for red, green, blue, alpha in row)
    stride = (size + 31) // 32 * 4
    mask = b""
    for row in reversed(rows):
        bits = bytearray(stride)
        for x, pixel in enumerate(row):
            if pixel[3] == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bytes(bits)
    return header + colours + mask


def ico_bytes(images):
    """An ICO file of (size, image bytes) pairs."""
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    entries = b""
    for size, data in images:
        side = 0 if size >= 256 else size
        entries += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return directory + entries + b"".join(data for _, data in images)


def file_names():
    return ["zelvor.svg", "zelvor.ico"] + [f"zelvor-{size}.png" for size in SIZES]


def write_files(folder):
    art = pixel_art()
    folder.mkdir(parents=True, exist_ok=True)
    (folder / "zelvor.svg").write_text(svg_text(art), encoding="utf-8")
    rasters = {size: raster(size, art) for size in SIZES}
    for size in SIZES:
        (folder / f"zelvor-{size}.png").write_bytes(png_bytes(rasters[size]))
    (folder / "zelvor.ico").write_bytes(ico_bytes([(size, png_bytes(rasters[size]) if size >= 256
                                                    else bitmap_bytes(rasters[size])) for size in ICO_SIZES]))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true", help="compare the committed files with a fresh run")
    arguments = parser.parse_args()
    target = Path(__file__).resolve().parent.parent / "resources" / "icons"
    if not arguments.check:
        write_files(target)
        return 0
    with tempfile.TemporaryDirectory() as scratch:
        write_files(Path(scratch))
        differing = [name for name in file_names()
                     if (Path(scratch) / name).read_bytes() != (target / name).read_bytes()]
    for name in differing:
        print(f"resources/icons/{name} differs from a fresh run", file=sys.stderr)
    return 1 if differing else 0


if __name__ == "__main__":
    sys.exit(main())
