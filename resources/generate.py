#!/usr/bin/env python3
"""Draws the programs' pictures, icons and sounds into the folder given as argument."""
import os
import struct
import sys


def ico_bytes(size, colour_fn):
    """A 32-bit icon of one image; colour_fn(x, y) gives (r, g, b, a)."""
    rows = []
    for y in range(size - 1, -1, -1):  # bottom-up
        for x in range(size):
            r, g, b, a = colour_fn(x, y)
            rows.append(struct.pack('<BBBB', b, g, r, a))
    xor = b''.join(rows)
    mask_row = ((size + 31) // 32) * 4
    and_mask = bytes(mask_row * size)
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 32, 0, len(xor) + len(and_mask), 0, 0, 0, 0)
    image = header + xor + and_mask
    directory = struct.pack('<HHH', 0, 1, 1) + struct.pack('<BBBBHHII', size % 256, size % 256, 0, 0, 1, 32, len(image), 22)
    return directory + image


def app_icon(fill, mark):
    def colour(x, y):
        inside = 2 <= x < 30 and 2 <= y < 30
        if not inside:
            return (0, 0, 0, 0)
        if 8 <= x < 24 and 8 <= y < 24:
            return mark + (255,)
        return fill + (255,)
    return ico_bytes(32, colour)


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, 'quendrix.ico'), 'wb') as f:
        f.write(app_icon((30, 90, 170), (250, 210, 60)))
    with open(os.path.join(out, 'zelqor.ico'), 'wb') as f:
        f.write(app_icon((40, 140, 70), (240, 240, 240)))


if __name__ == '__main__':
    main()
