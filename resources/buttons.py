"""The picture buttons of the window designs: a badge in the design's style with a glyph on it."""
import math

from canvas import Canvas, darker, lighter, mix, radial, round_rect_pts, vgrad
from effects import hover as lit
import glyphs

SIZE = 48

# style: (shape, face colour); shape 'rund' = round badge, 'eckig' = rounded tile,
# 'relief' = square with a raised bevel, None = the glyph alone.
STYLES = {
    'ROSA': ('rund', (240, 150, 184)),
    'GRAU': ('relief', (178, 182, 190)),
    'GELB': ('rund', (250, 210, 60)),
    'KUPFERTAPETE': ('eckig', (196, 120, 72)),
    'HOLZ': ('eckig', (160, 100, 52)),
    'FLACH': (None, None),
    'WIN': ('relief', (212, 208, 200)),
    'MINT': ('rund', (130, 214, 180)),
}

GLYPH = {'ORDNER': 'ordner', 'SPEICHERN': 'speichern', 'ENDE': 'ende'}


def _wood_fill(face, hover):
    light, dark = lighter(face, 0.35 if hover else 0.2), darker(face, 0.25)

    def f(x, y):
        t = 0.5 + 0.5 * math.sin(y * 0.9 + math.sin(x * 0.18) * 2.2 + math.sin(x * 0.05 + y * 0.2))
        return mix(dark, light, t)
    return f


def _tapete_fill(face, hover):
    base = lighter(face, 0.2) if hover else face

    def f(x, y):
        u, v = (x + y) % 8, (x - y) % 8
        return lighter(base, 0.25) if (u < 1 or v < 1) else base
    return f


def design_button(style, kind, hover):
    c = Canvas(SIZE, SIZE)
    shape, face = STYLES[style]
    s = SIZE
    if shape == 'rund':
        top = lighter(face, 0.6 if hover else 0.45)
        c.ellipse(s / 2, s / 2, s / 2 - 1, s / 2 - 1, darker(face, 0.45))
        c.ellipse(s / 2, s / 2, s / 2 - 2.5, s / 2 - 2.5, radial(top, face, s * 0.4, s * 0.35, s * 0.55))
    elif shape == 'eckig':
        fill = _wood_fill(face, hover) if style == 'HOLZ' else _tapete_fill(face, hover)
        c.poly(round_rect_pts(1, 1, s - 1, s - 1, 8), darker(face, 0.5))
        c.poly(round_rect_pts(3, 3, s - 3, s - 3, 6.5), fill)
    elif shape == 'relief':
        hi, lo = lighter(face, 0.75), darker(face, 0.45)
        c.rect(1, 1, s - 1, s - 1, darker(face, 0.7))
        c.rect(1, 1, s - 2, s - 2, hi)
        c.rect(3, 3, s - 2, s - 2, lo)
        c.rect(3, 3, s - 3, s - 3, vgrad(lighter(face, 0.4 if hover else 0.15), face, 3, s - 3))
    margin = 4 if shape is None else 10
    glyphs.draw(c, GLYPH[kind], margin, margin, s - 2 * margin)
    return c


def design_buttons():
    """{name: (w, h, rgb)} of the pairs P + kind + "-" (normal) and "_" (under the mouse)."""
    pairs = {
        'ORDNER': ['ROSA', 'GRAU', 'GELB', 'KUPFERTAPETE', 'HOLZ', 'FLACH'],
        'SPEICHERN': ['WIN', 'GRAU', 'GELB', 'HOLZ', 'FLACH', 'ROSA'],
        'ENDE': ['WIN', 'FLACH', 'GELB', 'HOLZ', 'MINT', 'ROSA'],
    }
    out = {}
    for kind, styles in pairs.items():
        for style in styles:
            for suffix, hover in (('-', False), ('_', True)):
                c = design_button(style, kind, hover)
                px = c.pixels()
                if hover:
                    px = lit(px, SIZE, SIZE, 0.08)
                out[style + kind + suffix] = (SIZE, SIZE, px)
    return out
