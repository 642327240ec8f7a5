"""Variants of a finished picture: hover look and disabled look."""
from canvas import KEY

GLOW = (255, 214, 110)


def _pixels(rgb):
    return [tuple(rgb[i:i + 3]) for i in range(0, len(rgb), 3)]


def hover(rgb, w, h, lift=0.14):
    """Brighter colours and a one-pixel glow around the shape."""
    px = _pixels(rgb)
    out = []
    for i, c in enumerate(px):
        if c != KEY:
            out.append(tuple(int(v + (250 - v) * lift) for v in c))
            continue
        x, y = i % w, i // w
        near = any(0 <= x + dx < w and 0 <= y + dy < h and px[(y + dy) * w + x + dx] != KEY
                   for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
        out.append(GLOW if near and (x, y) != (0, 0) else KEY)  # (0, 0) keeps the key colour
    return bytes(v for c in out for v in c)


def disabled(rgb):
    """Light grey tones of the same shape."""
    out = bytearray()
    for c in _pixels(rgb):
        if c == KEY:
            out += bytes(KEY)
        else:
            lum = 0.3 * c[0] + 0.59 * c[1] + 0.11 * c[2]
            v = int(128 + lum * 0.42)
            out += bytes((v, v, v + 4 if v < 250 else v))
    return bytes(out)
