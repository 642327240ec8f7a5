"""A small supersampling raster canvas for drawing glyphs.

Coordinates are in output pixels (floats). Shapes are drawn at SS times the
resolution; `pixels` folds them down. The key colour marks the background:
an output pixel is background when fewer than half of its samples are drawn,
otherwise it takes the mean of its drawn samples, so outer edges stay crisp
against the key colour while inner colour edges are smoothed.
"""
import math

KEY = (255, 0, 255)


def mix(a, b, t):
    return (int(a[0] + (b[0] - a[0]) * t + 0.5), int(a[1] + (b[1] - a[1]) * t + 0.5),
            int(a[2] + (b[2] - a[2]) * t + 0.5))


def lighter(c, t):
    return mix(c, (250, 250, 250), t)


def darker(c, t):
    return mix(c, (0, 0, 0), t)


class Canvas:
    def __init__(self, width, height, ss=3, background=KEY):
        self.w, self.h, self.ss = width, height, ss
        self.sw, self.sh = width * ss, height * ss
        self.buf = bytearray(bytes(background) * (self.sw * self.sh))

    # -- spans -------------------------------------------------------------
    def _span(self, j, xa, xb, fill):
        """Fills samples of row j whose centres lie in [xa, xb) (output units)."""
        s = self.ss
        i0 = max(0, math.ceil(xa * s - 0.5))
        i1 = min(self.sw, math.ceil(xb * s - 0.5))
        if i1 <= i0:
            return
        base = (j * self.sw) * 3
        if getattr(fill, 'by_row', False):
            fill = fill(0, (j + 0.5) / s)
        if callable(fill):
            y = (j + 0.5) / s
            buf = self.buf
            for i in range(i0, i1):
                c = fill((i + 0.5) / s, y)
                p = base + i * 3
                buf[p], buf[p + 1], buf[p + 2] = c
        else:
            self.buf[base + i0 * 3:base + i1 * 3] = bytes(fill) * (i1 - i0)

    def _rows(self, y0, y1):
        s = self.ss
        j0 = max(0, math.ceil(y0 * s - 0.5))
        j1 = min(self.sh, math.ceil(y1 * s - 0.5))
        for j in range(j0, j1):
            yield j, (j + 0.5) / s

    # -- shapes ------------------------------------------------------------
    def rect(self, x0, y0, x1, y1, fill):
        for j, _ in self._rows(y0, y1):
            self._span(j, x0, x1, fill)

    def poly(self, pts, fill):
        n = len(pts)
        ys = [p[1] for p in pts]
        for j, yc in self._rows(min(ys), max(ys)):
            xs = []
            for k in range(n):
                (xa, ya), (xb, yb) = pts[k], pts[(k + 1) % n]
                if (ya <= yc < yb) or (yb <= yc < ya):
                    xs.append(xa + (yc - ya) * (xb - xa) / (yb - ya))
            xs.sort()
            for k in range(0, len(xs) - 1, 2):
                self._span(j, xs[k], xs[k + 1], fill)

    def ellipse(self, cx, cy, rx, ry, fill, inner=None):
        """Filled ellipse; with inner=(irx, iry) a ring."""
        for j, yc in self._rows(cy - ry, cy + ry):
            d = (yc - cy) / ry
            if abs(d) >= 1:
                continue
            half = rx * math.sqrt(1 - d * d)
            if inner:
                di = (yc - cy) / inner[1]
                if abs(di) < 1:
                    ih = inner[0] * math.sqrt(1 - di * di)
                    self._span(j, cx - half, cx - ih, fill)
                    self._span(j, cx + ih, cx + half, fill)
                    continue
            self._span(j, cx - half, cx + half, fill)

    def line(self, pts, width, colour, closed=False, caps=True):
        """A polyline of the given width with round joins."""
        r = width / 2
        segs = list(zip(pts, pts[1:] + pts[:1])) if closed else list(zip(pts, pts[1:]))
        for (xa, ya), (xb, yb) in segs:
            dx, dy = xb - xa, yb - ya
            ln = math.hypot(dx, dy) or 1
            nx, ny = -dy / ln * r, dx / ln * r
            self.poly([(xa + nx, ya + ny), (xb + nx, yb + ny), (xb - nx, yb - ny), (xa - nx, ya - ny)], colour)
        joints = pts if (closed or caps) else pts[1:-1]
        if width > 1.2:
            for x, y in joints:
                self.ellipse(x, y, r, r, colour)

    # -- output ------------------------------------------------------------
    def _fold(self, with_alpha):
        s, sw, buf = self.ss, self.sw, self.buf
        n = s * s
        out = bytearray()
        key = KEY
        for y in range(self.h):
            rows = [buf[(y * s + k) * sw * 3:(y * s + k + 1) * sw * 3] for k in range(s)]
            for x in range(self.w):
                r = g = b = cnt = 0
                for row in rows:
                    for i in range(x * s * 3, (x + 1) * s * 3, 3):
                        c = (row[i], row[i + 1], row[i + 2])
                        if c != key:
                            r += c[0]
                            g += c[1]
                            b += c[2]
                            cnt += 1
                if with_alpha:
                    if cnt:
                        out += bytes((r // cnt, g // cnt, b // cnt, (255 * cnt) // n))
                    else:
                        out += bytes(4)
                elif cnt * 2 >= n:
                    out += bytes((r // cnt, g // cnt, b // cnt))
                else:
                    out += bytes(key)
        return bytes(out)

    def pixels(self):
        """RGB bytes of the output picture, key colour where nothing was drawn."""
        if self.ss == 1:
            return bytes(self.buf)
        return self._fold(False)

    def rgba(self):
        """RGBA bytes with coverage as alpha (for icons and cursors)."""
        return self._fold(True)


def round_rect_pts(x0, y0, x1, y1, r, steps=4):
    pts = []
    corners = [(x1 - r, y0 + r, -90), (x1 - r, y1 - r, 0), (x0 + r, y1 - r, 90), (x0 + r, y0 + r, 180)]
    for cx, cy, a0 in corners:
        for k in range(steps + 1):
            a = math.radians(a0 + 90 * k / steps)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def arc_pts(cx, cy, r, a0, a1, steps=12):
    """Points on a circle from angle a0 to a1 (degrees, 0 = right, clockwise on screen)."""
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * k / steps)),
             cy + r * math.sin(math.radians(a0 + (a1 - a0) * k / steps))) for k in range(steps + 1)]


def inset(pts, d):
    """The polygon moved inward by d (miter offset; fine for the glyphs' gentle angles)."""
    n = len(pts)
    area = sum(pts[k][0] * pts[(k + 1) % n][1] - pts[(k + 1) % n][0] * pts[k][1] for k in range(n))
    sign = 1 if area > 0 else -1
    out = []
    for k in range(n):
        p0, p1, p2 = pts[k - 1], pts[k], pts[(k + 1) % n]
        normals = []
        for (ax, ay), (bx, by) in ((p0, p1), (p1, p2)):
            dx, dy = bx - ax, by - ay
            ln = math.hypot(dx, dy) or 1
            normals.append((-dy / ln * sign, dx / ln * sign))
        nx, ny = normals[0][0] + normals[1][0], normals[0][1] + normals[1][1]
        ln = math.hypot(nx, ny) or 1
        nx, ny = nx / ln, ny / ln
        cos_half = nx * normals[0][0] + ny * normals[0][1]
        m = d / max(cos_half, 0.3)
        out.append((p1[0] + nx * m, p1[1] + ny * m))
    return out


def vgrad(c0, c1, y0, y1):
    """A fill that blends c0 at y0 into c1 at y1."""
    span = (y1 - y0) or 1

    def f(x, y):
        return mix(c0, c1, min(1, max(0, (y - y0) / span)))
    f.by_row = True  # the colour depends on y only
    return f


def radial(c0, c1, cx, cy, r):
    def f(x, y):
        return mix(c0, c1, min(1, math.hypot(x - cx, y - cy) / r))
    return f
