"""Simple glyphs drawn in a 16 x 16 unit box, scaled to any size.

Each glyph is a function of a `Pen`; the pen maps units to pixels of a canvas
and draws every shape with a dark outline, in one shared palette.
"""
import math

from canvas import arc_pts, darker, inset, lighter, mix, radial, round_rect_pts, vgrad

OUT = (46, 48, 66)
PAPER = (248, 248, 242)
PAPER_SHADE = (206, 212, 224)
YELLOW = (250, 204, 72)
FOLDER_BACK = (222, 160, 40)
BLUE = (44, 104, 204)
SKY = (150, 196, 246)
GREEN = (46, 160, 64)
RED = (214, 44, 40)
ORANGE = (240, 140, 30)
GREY = (150, 154, 166)
METAL = (196, 200, 210)
INK = (92, 104, 140)
BROWN = (150, 92, 44)


class Pen:
    def __init__(self, canvas, x, y, size):
        self.c = canvas
        self.x, self.y = x, y
        self.k = size / 16.0
        self.lw = max(1, round(self.k * 0.75))

    def p(self, u, v):
        return (self.x + u * self.k, self.y + v * self.k)

    def pts(self, pts):
        return [self.p(u, v) for u, v in pts]

    def vg(self, c0, c1, v0, v1):
        return vgrad(c0, c1, self.y + v0 * self.k, self.y + v1 * self.k)

    def rg(self, c0, c1, u, v, r):
        x, y = self.p(u, v)
        return radial(c0, c1, x, y, r * self.k)

    def poly(self, pts, fill, ol=OUT):
        q = self.pts(pts)
        if ol:
            self.c.poly(q, ol)
            q = inset(q, self.lw)
        self.c.poly(q, fill)

    def rect(self, u0, v0, u1, v1, fill, ol=OUT):
        x0, y0 = self.p(u0, v0)
        x1, y1 = self.p(u1, v1)
        if ol:
            self.c.rect(x0, y0, x1, y1, ol)
            x0, y0, x1, y1 = x0 + self.lw, y0 + self.lw, x1 - self.lw, y1 - self.lw
        self.c.rect(x0, y0, x1, y1, fill)

    def rrect(self, u0, v0, u1, v1, r, fill, ol=OUT):
        self.poly(round_rect_pts(u0, v0, u1, v1, r), fill, ol)

    def ell(self, u, v, ru, rv, fill, ol=OUT, hole=None):
        x, y = self.p(u, v)
        rx, ry = ru * self.k, rv * self.k
        if ol:
            inner = (hole * self.k + self.lw, hole * self.k + self.lw) if hole else None
            self.c.ellipse(x, y, rx, ry, ol, inner)
            rx, ry = rx - self.lw, ry - self.lw
        self.c.ellipse(x, y, rx, ry, fill, (hole * self.k + (self.lw if ol else 0),) * 2 if hole else None)

    def bar(self, u0, v0, u1, v1, col):
        """An unoutlined bar at least one pixel thick."""
        x0, y0 = self.p(u0, v0)
        x1, y1 = self.p(u1, v1)
        self.c.rect(x0, y0, max(x1, x0 + 1), max(y1, y0 + 1), col)

    def line(self, pts, w, col, ol=OUT, closed=False):
        q = self.pts(pts)
        if ol:
            self.c.line(q, w * self.k + 2 * self.lw, ol, closed)
        self.c.line(q, w * self.k, col, closed)


def rotate(pts, deg, cu=8, cv=8):
    a = math.radians(deg)
    ca, sa = math.cos(a), math.sin(a)
    return [(cu + (u - cu) * ca - (v - cv) * sa, cv + (u - cu) * sa + (v - cv) * ca) for u, v in pts]


def shift(pts, du, dv, s=1.0):
    return [(du + u * s, dv + v * s) for u, v in pts]


# -- building blocks -------------------------------------------------------------

def folder(g, open_=False, tint=YELLOW):
    back = darker(tint, 0.12) if tint != YELLOW else FOLDER_BACK
    g.poly([(1, 2.5), (6, 2.5), (7.5, 4.2), (15, 4.2), (15, 14), (1, 14)], back)
    if open_:
        g.rect(3, 5, 13.5, 11, PAPER)
        g.poly([(3.6, 7.2), (16, 7.2), (13.8, 14), (1, 14)], g.vg(lighter(tint, 0.45), tint, 7, 14))
    else:
        g.rect(1, 6, 15, 14, g.vg(lighter(tint, 0.5), tint, 6, 14))


def arrow_pts(direction):
    pts = [(1.5, 6), (8, 6), (8, 2), (14.5, 8), (8, 14), (8, 10), (1.5, 10)]
    return rotate(pts, {'rechts': 0, 'unten': 90, 'links': 180, 'oben': 270}[direction])


def arrow(g, direction, col=BLUE, box=(0, 0, 1.0)):
    g.poly(shift(arrow_pts(direction), *box), g.vg(lighter(col, 0.35), col, box[1], box[1] + 16 * box[2]))


def page(g, box=(0, 0, 1.0), lines=0, band=None):
    du, dv, s = box
    g.poly(shift([(3, 1), (10, 1), (13, 4), (13, 15), (3, 15)], du, dv, s), PAPER)
    g.poly(shift([(10, 1), (13, 4), (10, 4)], du, dv, s), PAPER_SHADE)
    if band:
        g.bar(du + 4.6 * s, dv + 4.6 * s, du + 11.4 * s, dv + 7 * s, band)
    for i in range(lines):
        v = dv + (6 + 2.2 * i + (2.5 if band else 0)) * s
        if v > dv + 13.5 * s:
            break
        g.bar(du + 5 * s, v, du + 11 * s, v + 0.8 * s, band or INK)


def ball(g, col, r=6):
    g.ell(8, 8, r, r, g.rg(lighter(col, 0.7), col, 6.3, 6.2, r * 1.2))


def question(g, col=BLUE):
    g.ell(8, 8, 7, 7, g.rg(lighter(col, 0.55), col, 6, 5.5, 9))
    hook = arc_pts(8, 6.2, 2.4, 195, 400, 10) + [(8, 9.6)]
    g.line(hook, 2.1, PAPER, ol=None)
    g.ell(8, 12.3, 1.25, 1.25, PAPER, ol=None)


def led(g, col):
    g.ell(8, 8, 7, 7, g.rg((226, 228, 234), (110, 114, 126), 6, 6, 9))
    g.ell(8, 8, 4.8, 4.8, g.rg(lighter(col, 0.75), darker(col, 0.1), 6.8, 6.6, 5.5))
    g.ell(6.6, 6.4, 1.4, 1.1, lighter(col, 0.9), ol=None)


def magnifier(g, sign=None, box=(0, 0, 1.0)):
    du, dv, s = box
    g.line(shift([(10.2, 10.2), (14.3, 14.3)], du, dv, s), 2.8 * s, BROWN)
    cu, cv = du + 6.5 * s, dv + 6.5 * s
    g.ell(cu, cv, 5.4 * s, 5.4 * s, g.rg(PAPER, SKY, cu - 1.5 * s, cv - 1.5 * s, 6 * s))
    if sign:
        g.bar(cu - 2.6 * s, cv - 0.6 * s, cu + 2.6 * s, cv + 0.6 * s, OUT)
        if sign == '+':
            g.bar(cu - 0.6 * s, cv - 2.6 * s, cu + 0.6 * s, cv + 2.6 * s, OUT)


def monitor(g, screen=None):
    g.poly([(6, 11), (10, 11), (11, 14), (5, 14)], GREY)
    g.rect(3, 13.5, 13, 15.2, METAL)
    g.rect(1, 1.5, 15, 11.5, (80, 84, 96))
    g.bar(2.4, 2.9, 13.6, 10.1, screen or g.vg((90, 160, 240), (30, 80, 170), 2.9, 10.1))


def star(g, col=YELLOW, box=(0, 0, 1.0)):
    pts = []
    for k in range(10):
        r = 7.4 if k % 2 == 0 else 3.1
        a = math.radians(-90 + 36 * k)
        pts.append((8 + r * math.cos(a), 8.6 + r * math.sin(a)))
    g.poly(shift(pts, *box), g.vg(lighter(col, 0.5), darker(col, 0.1), box[1], box[1] + 16 * box[2]))


def cross(g, col=RED, box=(0, 0, 1.0), w=3.0):
    du, dv, s = box
    g.line(shift([(3.5, 3.5), (12.5, 12.5)], du, dv, s), w * s, col)
    g.line(shift([(12.5, 3.5), (3.5, 12.5)], du, dv, s), w * s, col)
    g.c.line(g.pts(shift([(3.5, 3.5), (12.5, 12.5)], du, dv, s)), w * s * g.k, col)  # the first bar again, over the second bar's outline


def check(g, col=GREEN, box=(0, 0, 1.0), w=3.0):
    g.line(shift([(2.5, 8.5), (6.5, 12.5), (13.5, 3.5)], *box), w * box[2], col)


def bin_(g, full=False, box=(0, 0, 1.0)):
    du, dv, s = box
    body = shift([(3, 5), (13, 5), (12, 15), (4, 15)], du, dv, s)
    g.poly(body, g.vg((176, 196, 222), (96, 120, 160), dv + 5 * s, dv + 15 * s))
    for u in (6, 8, 10):
        g.bar(du + (u - 0.4) * s, dv + 7 * s, du + (u + 0.4) * s, dv + 13.5 * s, (72, 92, 130))
    if full:
        g.poly(shift([(3.5, 5.5), (5, 1.5), (8, 3.5), (9.5, 0.8), (12.8, 3), (12.5, 5.5)], du, dv, s), PAPER)
        g.poly(shift([(6, 5.2), (7.5, 2.8), (10.5, 4.2), (10, 5.5)], du, dv, s), (232, 236, 200))
        g.rect(du + 2.5 * s, dv + 4.5 * s, du + 13.5 * s, dv + 6 * s, (150, 170, 200))
    else:
        g.rect(du + 6.5 * s, dv + 1.8 * s, du + 9.5 * s, dv + 3.2 * s, GREY)
        g.rect(du + 2 * s, dv + 3 * s, du + 14 * s, dv + 5.2 * s, (150, 170, 200))


def cd(g, note_=False):
    def rainbow(x, y):
        cx, cy = g.p(8, 8)
        a = math.atan2(y - cy, x - cx)
        t = 0.5 + 0.5 * math.sin(a * 2)
        return mix((214, 220, 232), mix((250, 214, 150), (160, 210, 250), 0.5 + 0.5 * math.cos(a * 3)), t * 0.6)
    g.ell(8, 8, 7.2, 7.2, rainbow, hole=1.6)
    g.ell(8, 8, 3.2, 3.2, (180, 186, 200), hole=1.6)
    if note_:
        note(g, box=(6.5, 5.5, 0.6))


def note(g, col=BLUE, box=(0, 0, 1.0)):
    du, dv, s = box
    g.line(shift([(7.4, 12), (7.4, 2.4), (12.8, 4.6), (12.8, 10.4)], du, dv, s), 1.5 * s, col)
    g.ell(du + 5.4 * s, dv + 12.4 * s, 2.6 * s, 2.0 * s, col)
    g.ell(du + 10.8 * s, dv + 10.8 * s, 2.6 * s, 2.0 * s, col)


def picture(g, box=(0, 0, 1.0)):
    du, dv, s = box
    g.rect(du + s, dv + 2.5 * s, du + 15 * s, dv + 13.5 * s, g.vg((120, 180, 246), (220, 236, 252), dv + 2.5 * s, dv + 13.5 * s))
    g.ell(du + 11 * s, dv + 6 * s, 1.8 * s, 1.8 * s, (252, 214, 60), ol=None)
    g.poly(shift([(2, 12.5), (6, 6.8), (9, 10.2), (10.8, 8.6), (14, 12.5)], du, dv, s), (70, 150, 70), ol=None)


def window(g, box=(0, 0, 1.0)):
    du, dv, s = box
    g.rect(du + s, dv + 2 * s, du + 15 * s, dv + 14 * s, (236, 238, 244))
    g.bar(du + 1.8 * s, dv + 2.8 * s, du + 14.2 * s, dv + 5.4 * s, g.vg((80, 140, 230), (30, 80, 180), dv + 2.8 * s, dv + 5.4 * s))
    g.bar(du + 11.6 * s, dv + 3.4 * s, du + 13.4 * s, dv + 4.8 * s, RED)


def printer(g):
    g.rect(4, 1.5, 12, 7, PAPER)
    g.rrect(1, 6, 15, 12.5, 1.2, g.vg((214, 218, 228), (140, 146, 160), 6, 12.5))
    g.rect(4, 10.5, 12, 15, PAPER)
    for v in (12, 13.5):
        g.bar(5.5, v, 10.5, v + 0.7, INK)
    g.ell(12.8, 8.2, 0.9, 0.9, (80, 220, 90), ol=None)


def gear(g):
    pts = []
    for k in range(32):
        a = math.radians(k * 360 / 32)
        r = 7.3 if (k % 4) in (1, 2) else 5.4
        pts.append((8 + r * math.cos(a), 8 + r * math.sin(a)))
    g.poly(pts, g.vg((200, 206, 220), (110, 118, 140), 1, 15))
    g.ell(8, 8, 2.4, 2.4, (236, 238, 244))


def camera(g):
    g.rect(4.5, 2.5, 9.5, 5, (90, 94, 108))
    g.rrect(1, 4.5, 15, 14, 1.5, g.vg((120, 126, 142), (56, 60, 74), 4.5, 14))
    g.ell(8, 9.3, 3.6, 3.6, (40, 42, 52))
    g.ell(8, 9.3, 2.2, 2.2, g.rg((170, 210, 250), (40, 80, 150), 7.2, 8.6, 2.6), ol=None)
    g.rect(11.5, 5.8, 13.8, 7.2, (250, 230, 140), ol=None)


def crop_corners(g, col=(250, 210, 60)):
    w = 1.3
    for pts in ([(3, 6), (3, 3.5), (6, 3.5)], [(10, 3.5), (13, 3.5), (13, 6)],
                [(13, 7.5), (13, 9.8), (10, 9.8)], [(6, 9.8), (3, 9.8), (3, 7.5)]):
        g.line(pts, w, col, ol=None)


def lines_list(g, bullets=BLUE):
    g.rect(1.5, 1.5, 14.5, 14.5, PAPER)
    for v in (4.5, 8, 11.5):
        g.ell(4.3, v, 1.2, 1.2, bullets, ol=None)
        g.bar(6.5, v - 0.5, 12.5, v + 0.5, INK)


def undo_arrow(g, col=BLUE, box=(0, 0, 1.0)):
    du, dv, s = box
    path = arc_pts(8.5, 9.5, 4.6, 70, -180, 14)
    g.line(shift(path, du, dv, s), 2.2 * s, col)
    g.poly(shift([(1.2, 8.6), (6.6, 8.6), (3.9, 12.6)], du, dv, s), col)


def funnel(g):
    g.poly([(1, 2.5), (15, 2.5), (9.6, 8.6), (9.6, 14.2), (6.4, 12.6), (6.4, 8.6)],
           g.vg((120, 200, 230), (20, 110, 160), 2, 14))
    g.ell(8, 2.8, 7, 1.3, (170, 226, 246))


def binoculars(g):
    for u0 in (1.2, 9):
        g.rrect(u0, 4, u0 + 5.8, 13.5, 2, g.vg((110, 116, 134), (40, 44, 56), 4, 13.5))
        g.ell(u0 + 2.9, 12.2, 2.2, 1.4, g.rg(SKY, BLUE, u0 + 2.4, 11.8, 2.5), ol=None)
    g.rect(6.5, 5.5, 9.5, 9, (70, 74, 88))
    g.rect(7.3, 2, 8.7, 5.6, (70, 74, 88))


def hamburger(g):
    for v in (3.5, 7, 10.5):
        g.rect(1.5, v, 10, v + 2.2, (90, 110, 150))
    g.poly([(11, 6.5), (15.2, 6.5), (13.1, 10)], OUT, ol=None)


def rename(g):
    g.rect(0.8, 4.5, 15.2, 11.5, PAPER)
    g.bar(2.3, 6, 9.6, 10, BLUE)
    g.line([(11.5, 2.5), (11.5, 13.5)], 1.1, OUT, ol=None)
    g.line([(10, 2.5), (13, 2.5)], 1.1, OUT, ol=None)
    g.line([(10, 13.5), (13, 13.5)], 1.1, OUT, ol=None)


def pencil(g, box=(0, 0, 1.0)):
    body = [(13.6, 1.6), (15.4, 3.4), (8, 10.8), (6.2, 9)]
    g.poly(shift(body, *box), ORANGE)
    g.poly(shift([(6.2, 9), (8, 10.8), (5, 12)], *box), (240, 214, 170))


def notepad(g):
    g.rect(2, 2.5, 12.5, 15, (252, 246, 176))
    g.rect(2, 1.2, 12.5, 3.6, RED)
    for v in (6, 8.5, 11):
        g.bar(3.8, v, 10.5, v + 0.7, (160, 170, 200))
    pencil(g)


def album(g):
    g.rect(2, 1.2, 14.5, 15, g.vg((196, 70, 60), (140, 40, 36), 1, 15))
    g.bar(2.6, 1.8, 4.2, 14.4, (110, 28, 26))
    picture(g, box=(4.4, 3.2, 0.6))


def two_panes(g):
    for u0 in (0.6, 9):
        g.rect(u0, 2, u0 + 6.4, 14, PAPER)
        g.bar(u0 + 0.8, 2.8, u0 + 5.6, 4.6, (80, 130, 210))
    arrow(g, 'rechts', GREEN, box=(3.6, 4.2, 0.55))


def copy_pages(g):
    page(g, box=(-2, -0.5, 0.8), lines=3)
    page(g, box=(3.6, 3.2, 0.8), lines=3)


def drive_box(g):
    g.rrect(1, 4.5, 15, 12, 1.2, g.vg((222, 226, 234), (140, 146, 162), 4.5, 12))
    g.bar(2.5, 9.3, 9, 10, (110, 116, 130))
    g.ell(12.6, 9.6, 0.9, 0.9, (60, 210, 80), ol=None)


def floppy(g, col=(52, 76, 150)):
    g.poly([(1.5, 1.5), (13, 1.5), (14.5, 3), (14.5, 14.5), (1.5, 14.5)], g.vg(lighter(col, 0.2), col, 1.5, 14.5))
    g.rect(4.5, 1.5, 11.5, 6, METAL)
    g.bar(9, 2.5, 10.3, 5.2, (60, 64, 80))
    g.rect(3.5, 8.5, 12.5, 14.5, PAPER)
    for v in (10.3, 12.3):
        g.bar(4.8, v, 11.2, v + 0.7, (170, 180, 210))


def ram_chip(g):
    g.rect(0.8, 4, 15.2, 12, (40, 120, 70))
    for u in (2, 6.2, 10.4):
        g.rect(u, 5.2, u + 3.4, 9.6, (36, 36, 44), ol=None)
    for k in range(9):
        u = 1.6 + k * 1.5
        g.bar(u, 10.6, u + 0.8, 11.6, (230, 190, 60))


def network(g):
    for u0 in (0.5, 8.5):
        g.rect(u0, 1, u0 + 7, 6.5, (80, 84, 96))
        g.bar(u0 + 1.2, 2.2, u0 + 5.8, 5.3, (70, 140, 230))
    g.line([(4, 6.5), (4, 11), (12, 11), (12, 6.5)], 1.2, (60, 64, 80), ol=None)
    g.line([(8, 11), (8, 13)], 1.2, (60, 64, 80), ol=None)
    g.rect(5, 12.5, 11, 15.3, (90, 170, 90))


def extern(g):
    g.rrect(0.8, 6, 11, 15, 1.2, g.vg((226, 228, 236), (150, 156, 170), 6, 15))
    g.ell(8.8, 12.8, 0.8, 0.8, (60, 210, 80), ol=None)
    g.poly(rotate([(1.5, 6.5), (7, 6.5), (7, 3.5), (13, 8), (7, 12.5), (7, 9.5), (1.5, 9.5)], -45, 10.5, 6),
           g.vg((140, 220, 140), GREEN, 0, 11))


def power(g, col=RED):
    g.line(arc_pts(8, 8.6, 5.6, -55, 235, 16), 2.4, col)
    g.line([(8, 1.6), (8, 8)], 2.4, col)


def speaker(g, on=True):
    g.poly([(0.8, 5.2), (4.5, 5.2), (9, 1.2), (9, 14.8), (4.5, 10.8), (0.8, 10.8)],
           g.vg((170, 180, 200), (80, 90, 116), 1.2, 14.8))
    if on:
        for r in (3.0, 5.8):
            g.line(arc_pts(9.2, 8, r, -55, 55, 8), 1.7, BLUE, ol=None)
    else:
        cross(g, RED, box=(8.4, 5.5, 0.48), w=3.4)


def list_up(g):
    arrow(g, 'oben', GREEN)


def list_down(g):
    arrow(g, 'unten', GREEN)


def list_all_removed(g):
    lines_list(g)
    cross(g, RED, box=(5.6, 5.6, 0.62))


def list_all_restored(g):
    lines_list(g)
    undo_arrow(g, GREEN, box=(5.4, 5.4, 0.64))


def list_order(g):
    arrow(g, 'oben', BLUE, box=(-1, 0, 0.75))
    arrow(g, 'unten', BLUE, box=(5, 4, 0.75))


# -- the glyph table -------------------------------------------------------------

def _page_plain(g):
    page(g)


def _page_text(g):
    page(g, lines=4)


def _page_doc(g):
    page(g, lines=3, band=BLUE)


def _table(g):
    g.rect(1, 2, 15, 14, PAPER)
    g.bar(1.8, 2.8, 14.2, 5.4, GREEN)
    for v in (8.2, 11):
        g.bar(1.8, v, 14.2, v + 0.6, (140, 190, 150))
    for u in (6, 10.2):
        g.bar(u, 5.4, u + 0.6, 13.2, (140, 190, 150))


def _folder_up(g):
    folder(g)
    arrow(g, 'oben', GREEN, box=(5.4, 4.2, 0.72))


def _folder_down(g):
    folder(g)
    arrow(g, 'unten', BLUE, box=(5.4, 4.8, 0.72))


def _folder_special(g):
    folder(g, tint=(120, 176, 240))
    star(g, YELLOW, box=(5.2, 4.6, 0.74))


def _bin_full(g):
    bin_(g, True)


def _delete_file(g):
    page(g, box=(-1.5, 0, 1.0), lines=4)
    cross(g, RED, box=(5.5, 5.5, 0.65))


def _copy_to(g):
    page(g, box=(-1.5, 0, 1.0), lines=4)
    arrow(g, 'rechts', GREEN, box=(5.2, 5.4, 0.68))


def _search_folder(g):
    folder(g)
    magnifier(g, box=(5.2, 4.6, 0.7))


def _cd_music(g):
    cd(g, True)


def _screen_photo(g):
    monitor(g)
    crop_corners(g)


def _properties(g):
    gear(g)


def _dot(g):
    ball(g, (40, 60, 150), 3.8)


def _check(g):
    check(g)


def _red_cross(g):
    cross(g)


def _list(g):
    lines_list(g)


def _list_star(g):
    lines_list(g)
    star(g, YELLOW, box=(6.6, 6.6, 0.6))


def _program(g):
    window(g)


def _open_with(g):
    window(g)
    arrow(g, 'rechts', GREEN, box=(5.4, 6.2, 0.6))


def _abkopierer(g):
    two_panes(g)


def _zelqor(g):
    camera(g)


def _deleted_row(g):
    cross(g, RED, box=(1.5, 1.5, 0.8), w=2.6)


def _led_folder(g):
    folder(g)
    g.ell(11.8, 11.2, 2.6, 2.6, g.rg((200, 250, 200), (40, 170, 60), 11, 10.4, 3))


def _list_dialog_lt(g):
    lines_list(g, GREEN)


def _dots(g):
    for u in (3.5, 8, 12.5):
        g.ell(u, 11, 1.8, 1.8, INK)


def _album_count(g):
    page(g, (-1.5, 0.5, 0.9), lines=3)
    page(g, (2.5, 1.5, 0.9), band=SKY)


def _album_frame(g):
    g.rect(1.5, 3, 14.5, 13, BROWN)
    g.rect(3.5, 5, 12.5, 11, SKY)
    g.poly([(3.8, 10.8), (7, 7), (9.5, 9.5), (10.8, 8.4), (12.2, 10.8)], GREEN)


def _in_folder(g, on):
    folder(g, on, GREEN if on else YELLOW)
    picture(g, (5, 5.5, 0.6))


def _bold_minus(g):
    g.rect(3, 6.8, 13, 9.4, g.vg(lighter(RED, 0.35), RED, 6.8, 9.4))


def _drop_arrow(g):
    g.poly([(2.5, 5.5), (13.5, 5.5), (8, 12)], g.vg(lighter(BLUE, 0.35), BLUE, 5.5, 12))


def _sort_arrow(g):
    g.poly([(4, 5), (12, 5), (8, 11)], GREY)


def _renewed_list(g):
    lines_list(g)
    check(g, GREEN, box=(5.5, 5.5, 0.65))


def _info(g):
    g.ell(8, 8, 6.8, 6.8, g.rg((190, 215, 255), (40, 90, 200), 6, 5, 8))
    g.bar(7, 6.8, 9, 12.5, (255, 255, 255))
    g.bar(7, 3.6, 9, 5.4, (255, 255, 255))


def _shortcut(g):
    page(g, box=(0, 0, 1.0), lines=2)
    g.rrect(1, 9, 8, 15.5, 1, (255, 255, 255))
    g.line([(2.8, 13.8), (6.2, 10.6)], 1.2, BLUE, ol=None)
    g.line([(4.2, 10.6), (6.2, 10.6), (6.2, 12.6)], 1.2, BLUE, ol=None)


def _house(g):
    g.poly([(8, 1.5), (15, 8), (13, 8), (13, 14.5), (3, 14.5), (3, 8), (1, 8)], (236, 222, 196))
    g.poly([(8, 1.5), (15.5, 8.5), (14, 9.2), (8, 3.6), (2, 9.2), (0.5, 8.5)], RED)
    g.rrect(6.5, 10, 9.5, 14.5, 0.5, (140, 90, 40))


GLYPHS = {
    'ordner': lambda g: folder(g),
    'ordneroffen': lambda g: folder(g, True),
    'ueberordner': _folder_up,
    'unterordner': _folder_down,
    'ordnerspezial': _folder_special,
    'datei': _page_plain,
    'text': _page_text,
    'doc': _page_doc,
    'tabelle': _table,
    'bild': lambda g: picture(g),
    'ton': lambda g: note(g),
    'programm': _program,
    'oeffnenmit': _open_with,
    'frage': lambda g: question(g),
    'fragerot': lambda g: question(g, RED),
    'rot': lambda g: ball(g, RED),
    'gelb': lambda g: ball(g, (246, 196, 20)),
    'gruen': lambda g: ball(g, GREEN),
    'grau': lambda g: ball(g, GREY),
    'kamera': camera,
    'ausschnitt': lambda g: crop_corners(g, (40, 90, 200)),
    'ledrot': lambda g: led(g, (236, 40, 36)),
    'ledgelb': lambda g: led(g, (250, 200, 20)),
    'ledgruen': lambda g: led(g, (40, 200, 60)),
    'ledordner': _led_folder,
    'lupeplus': lambda g: magnifier(g, '+'),
    'lupeminus': lambda g: magnifier(g, '-'),
    'suche': lambda g: magnifier(g),
    'suchordner': _search_folder,
    'fernglas': binoculars,
    'arbeitsplatz': lambda g: monitor(g),
    'festplatte': drive_box,
    'diskette': lambda g: floppy(g),
    'cd': lambda g: cd(g),
    'cdmusik': _cd_music,
    'ramdisk': ram_chip,
    'netzwerk': network,
    'extern': extern,
    'papierkorb': lambda g: bin_(g),
    'papierkorbvoll': _bin_full,
    'pfeillinks': lambda g: arrow(g, 'links'),
    'pfeilrechts': lambda g: arrow(g, 'rechts'),
    'pfeiloben': lambda g: arrow(g, 'oben'),
    'pfeilunten': lambda g: arrow(g, 'unten'),
    'gruenlinks': lambda g: arrow(g, 'links', GREEN),
    'gruenrechts': lambda g: arrow(g, 'rechts', GREEN),
    'kopieren': copy_pages,
    'kopierennach': _copy_to,
    'notizen': notepad,
    'drucken': printer,
    'merken': lambda g: star(g),
    'merkliste': _list_star,
    'speichern': lambda g: floppy(g),
    'album': album,
    'abkopierer': _abkopierer,
    'zelqor': _zelqor,
    'liste': _list,
    'loeschen': _delete_file,
    'loeschenrot': _red_cross,
    'nennen': rename,
    'pcfilter': funnel,
    'menue': hamburger,
    'eigenschaften': _properties,
    'haken': _check,
    'bildschirmfoto': _screen_photo,
    'punkt': _dot,
    'undo': lambda g: undo_arrow(g),
    'geloescht': _deleted_row,
    'lt': _list_dialog_lt,
    'erneuert': _renewed_list,
    'info': _info,
    'verknuepfung': _shortcut,
    'haus': _house,
    'ende': lambda g: power(g),
    'tonan': lambda g: speaker(g, True),
    'tonaus': lambda g: speaker(g, False),
    'listehoch': list_up,
    'listerunter': list_down,
    'listeallewegnehmen': list_all_removed,
    'listeallewiederherstellen': list_all_restored,
    'listereihenfolge': list_order,
    'ordnergruen': lambda g: folder(g, False, GREEN),
    'gelesen': lambda g: check(g),
    'punkte': _dots,
    'punktgross': lambda g: ball(g, RED, 6.5),
    'punktmittel': lambda g: ball(g, ORANGE, 4.5),
    'punktklein': lambda g: ball(g, GREEN, 2.8),
    'minus': _bold_minus,
    'pfeilrunter': _drop_arrow,
    'sortierpfeil': _sort_arrow,
    'albumanzahl': _album_count,
    'albumrahmen': _album_frame,
    'inordneraus': lambda g: _in_folder(g, False),
    'inordnerein': lambda g: _in_folder(g, True),
}


def draw(canvas, name, x, y, size):
    GLYPHS[name](Pen(canvas, x, y, size))

