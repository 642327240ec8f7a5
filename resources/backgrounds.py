"""Procedural background pictures of the window designs."""
import math
import random
from itertools import chain


W, H = 320, 240


def value_noise(w, h, cx, cy, seed):
    """Smoothly interpolated random values (0..1) on a grid of cx by cy pixels."""
    rnd = random.Random(seed)
    gw, gh = w // cx + 2, h // cy + 2
    grid = [[rnd.random() for _ in range(gw)] for _ in range(gh)]
    xs = []
    for x in range(w):
        f = x / cx
        i = int(f)
        t = f - i
        xs.append((i, t * t * (3 - 2 * t)))
    rows = []
    for y in range(h):
        f = y / cy
        j = int(f)
        t = f - j
        t = t * t * (3 - 2 * t)
        r0 = [grid[j][i] + (grid[j][i + 1] - grid[j][i]) * tx for i, tx in xs]
        r1 = [grid[j + 1][i] + (grid[j + 1][i + 1] - grid[j + 1][i]) * tx for i, tx in xs]
        rows.append([a + (b - a) * t for a, b in zip(r0, r1)])
    return rows


def fbm(w, h, cells, seed):
    """Octaves of value noise summed and scaled to 0..1; cells = [(cx, cy, weight), ...]."""
    total = sum(c[2] for c in cells)
    out = None
    for k, (cx, cy, weight) in enumerate(cells):
        layer = value_noise(w, h, cx, cy, seed + k)
        wk = weight / total
        if out is None:
            out = [[v * wk for v in row] for row in layer]
        else:
            out = [[a + v * wk for a, v in zip(acc, row)] for acc, row in zip(out, layer)]
    return out


class Fields:
    """Noise fields shared by the backgrounds, made once."""

    def __init__(self):
        self.cloud = fbm(W, H, [(90, 90, 4), (30, 30, 2), (10, 10, 1)], 11)
        self.fine = value_noise(W, H, 3, 3, 21)
        self.grain = fbm(W, H, [(160, 6, 3), (40, 2, 1)], 31)
        self.streak = value_noise(W, H, 240, 1, 41)


def mix(a, b, t):
    """Blend of two colours as floats (t in 0..1 keeps them in range)."""
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t)


def _render(row):
    """row(y) gives the W colours of line y; channels must lie in 0..255."""
    flat = []
    for y in range(H):
        flat.extend(chain.from_iterable(row(y)))
    return bytes(map(int, flat))


def plain(base, f, amount, fine=4):
    """A colour with soft cloudy and fine grainy shading."""
    half = (amount + fine) / 2
    r, g, b = (min(255 - half, max(half, v)) for v in base)

    def row(y):
        ds = [(c - 0.5) * amount + (n - 0.5) * fine for c, n in zip(f.cloud[y], f.fine[y])]
        return [(r + d, g + d, b + d) for d in ds]
    return row


def wood(light, dark, f, planks=True):
    sin = math.sin

    def row(y):
        plank = y // 54 if planks else 0
        grain = f.grain[y]
        shift = plank * 97
        seam = planks and y % 54 in (0, 53)
        out = []
        for x, n in enumerate(f.fine[y]):
            t = 0.5 + 0.5 * sin(grain[(x + shift) % W] * 38 + y * 0.05)
            c = mix(dark, light, t * 0.75 + n * 0.15)
            out.append(mix(c, (40, 22, 10), 0.55) if seam else c)
        return out
    return row


def wood_frame(f):
    inner = plain((246, 236, 210), f, 14)
    across_rows = wood((196, 134, 78), (120, 70, 34), f, planks=False)
    b = 26
    down = [across_rows(x % H) for x in range(b)] + [across_rows((W - b + x) % H) for x in range(b)]

    def row(y):
        out = inner(y)
        top = across_rows(y) if (y < b or y >= H - b) else None
        for x in list(range(b)) + list(range(W - b, W)) + (list(range(b, W - b)) if top else []):
            d = min(x, y, W - 1 - x, H - 1 - y)
            if d >= b:
                continue
            if top and min(y, H - 1 - y) <= min(x, W - 1 - x):
                c = top[x]
            else:
                c = down[x if x < b else x - (W - 2 * b)][y % W]
            if d in (0, b - 1):
                c = mix(c, (50, 28, 12), 0.6)
            elif d == 1:
                c = mix(c, (250, 220, 180), 0.35)
            out[x] = c
        return out
    return row


def wallpaper(base, line, dot, f, kind):
    ground = plain(base, f, 10, 3)

    def row(y):
        out = ground(y)
        for x in range(W):
            c = out[x]
            if kind == 'raute':
                u, v = (x + y) % 36, (x - y) % 36
                if u < 2 or v < 2:
                    c = mix(c, line, 0.55)
                elif abs(u - 18) + abs(v - 18) < 4:
                    c = mix(c, dot, 0.8)
            elif kind == 'streifen':
                s = x % 30
                if s < 10:
                    c = mix(c, line, 0.35)
                elif s in (14, 15):
                    c = mix(c, line, 0.6)
                elif 20 <= s <= 25 and (y + (x // 30) * 15) % 30 < 4:
                    c = mix(c, dot, 0.8)
            else:
                u, v = (x % 40) - 20, (y % 48) - 24
                r = math.hypot(u, v * 0.8)
                if r < 14:
                    petal = 9 + 5 * math.cos(4 * math.atan2(v, u))
                    if r < 2.5:
                        c = mix(c, dot, 0.8)
                    elif r < petal:
                        c = mix(c, line, 0.35 if r > petal - 2 else 0.18)
            out[x] = c
        return out
    return row


def marble(f):
    sin = math.sin

    def row(y):
        out = []
        for x, (c, n) in enumerate(zip(f.cloud[y], f.fine[y])):
            vein = (1 - abs(sin(x * 0.021 + y * 0.013 + c * 4.5 + n * 0.25))) ** 6
            out.append(mix(mix((244, 242, 238), (206, 206, 212), c), (110, 112, 124), vein * 0.8))
        return out
    return row


def colourful(f):
    cos, tau = math.cos, 2 * math.pi

    def row(y):
        out = []
        for x, c in enumerate(f.cloud[y]):
            h = (x / W * 0.8 + y / H * 0.4 + c * 0.9) % 1.0
            out.append((150 + 100 * (0.5 + 0.5 * cos(tau * h)), 150 + 100 * (0.5 + 0.5 * cos(tau * (h + 0.33))),
                        150 + 100 * (0.5 + 0.5 * cos(tau * (h + 0.67)))))
        return out
    return row


def aluminium(f):
    def row(y):
        t = 0.5 + 0.5 * math.cos(y / H * 3.2)
        r, g, b = mix((168, 172, 180), (226, 228, 232), t)
        ds = [(s - 0.5) * 26 + (n - 0.5) * 6 for s, n in zip(f.streak[y], f.fine[y])]
        return [(r + d, g + d, b + d) for d in ds]
    return row


def mint(f):
    sin = math.sin

    def row(y):
        wave = sin(y * 0.03) * 2
        return [mix((176, 230, 206), (214, 246, 230), 0.5 + 0.5 * sin(x * 0.025 + wave + c * 3))
                for x, c in enumerate(f.cloud[y])]
    return row


def velvet(f):
    sin = math.sin

    def row(y):
        out = []
        for x, (c, n) in enumerate(zip(f.cloud[y], f.fine[y])):
            r, g, b = mix((124, 20, 30), (192, 40, 52), 0.5 + 0.5 * sin(x * 0.02 + c * 5))
            d = (n - 0.5) * 10
            out.append((r + d, g + d * 0.3, b + d * 0.3))
        return out
    return row


def dots(base, dot, f):
    ground = plain(base, f, 12, 3)

    def row(y):
        out = ground(y)
        for x in range(W):
            u, v = x % 24 - 12, (y + (x // 24 % 2) * 12) % 24 - 12
            if u * u + v * v < 9:
                out[x] = mix(out[x], dot, 0.6)
        return out
    return row


def terracotta(f):
    def row(y):
        out = []
        for c, s in zip(f.cloud[y], f.fine[y]):
            col = mix((166, 84, 48), (214, 128, 80), c)
            if s > 0.965:
                col = mix(col, (240, 190, 150), 0.5)
            elif s < 0.03:
                col = mix(col, (110, 50, 26), 0.5)
            out.append(col)
        return out
    return row


def backgrounds():
    """{name: (width, height, rgb bytes)} of every design background."""
    f = Fields()
    table = {
        'GRAUHINTERGRUND': plain((198, 200, 205), f, 22, 8),
        'GELBHINTERGRUND': plain((250, 234, 150), f, 26, 6),
        'HOLZHINTERGRUND': wood((176, 110, 58), (112, 62, 28), f),
        'HOLZHELLHINTERGRUND': wood((240, 214, 168), (204, 164, 110), f),
        'HOLZRAHMENHINTERGRUND': wood_frame(f),
        'KUPFERHINTERGRUND': terracotta(f),
        'KUPFERTAPETEHINTERGRUND': wallpaper((206, 150, 110), (150, 90, 56), (236, 196, 150), f, 'raute'),
        'TAPETEBLAUHINTERGRUND': wallpaper((170, 196, 232), (100, 136, 196), (240, 244, 250), f, 'streifen'),
        'TAPETEGRUENHINTERGRUND': wallpaper((176, 212, 168), (90, 140, 90), (240, 236, 200), f, 'ornament'),
        'MINTHINTERGRUND': mint(f),
        'ROTHINTERGRUND': velvet(f),
        'OCKERHINTERGRUND': plain((206, 154, 64), f, 40, 10),
        'ROSAHINTERGRUND': dots((250, 212, 222), (236, 150, 180), f),
        'MARMORHINTERGRUND': marble(f),
        'BUNTHINTERGRUND': colourful(f),
        'ALUMINIUMHINTERGRUND': aluminium(f),
    }
    return {name: (W, H, _render(row)) for name, row in table.items()}
