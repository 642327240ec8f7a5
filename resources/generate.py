#!/usr/bin/env python3
"""Draws the programs' pictures, icons, mouse pointer and sounds into the folder given as argument,
together with the resource-script fragments that name them:

  icons.rc    list, tree, menu and status pictures, picture buttons (both programs)
  dialog.rc   pictures of the list dialog (both programs)
  toolbar.rc  the main toolbar's pictures, normal, under the mouse and disabled
  designs.rc  design backgrounds and the design button pairs
  sounds.rc   WAV sounds of type MUSIK (both programs)
  cursor.rc   the custom mouse pointer (both programs)
  schnappschuss.rc  the snapshot window's bar pictures and gallery marks, and its seven sounds

Every picture except the design backgrounds has the key colour RGB(255, 0, 255)
at (0, 0) and around its shape.
"""
import math
import os
import random
import sys

sys.dont_write_bytecode = True  # keep the source folder clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from backgrounds import backgrounds  # noqa: E402
from buttons import design_buttons  # noqa: E402
from canvas import Canvas, round_rect_pts, vgrad  # noqa: E402
from effects import disabled, hover  # noqa: E402
from formats import bmp_bytes, cur_bytes, ico_bytes, wav_bytes  # noqa: E402
import glyphs  # noqa: E402
from sounds import RATE, sounds  # noqa: E402

TOOLBAR = {
    'Notizen': 'notizen', 'Drucken': 'drucken', 'Zurueck': 'gruenlinks', 'Vorwaerts': 'gruenrechts',
    'Merken': 'merken', 'Speichern': 'speichern', 'Album': 'album', 'ABKopierer': 'abkopierer',
    'Kopieren': 'kopieren', 'Zelqor': 'zelqor', 'Liste': 'liste', 'Loeschen': 'loeschen',
    'Papierkorb': 'papierkorb', 'Nennen': 'nennen', 'PC-Filter': 'pcfilter', 'Suche': 'suchordner',
    'Suchen': 'fernglas', 'Menue': 'menue',
}
TOOLBAR_SIZE = 24

# The two-pane copier's address bar: the lower, clickable "Liste" arrow (its upper twin is the
# album's "PFEIL-") and the "Ganze Zeile" arrows, upper and lower.
KOPIERER_PFEILE = ('PFEIL_', 'ICONPFEILMINI-', 'ICONPFEILMINI_')

MENU_ICONS = {
    'ORDNEROFFEN': 'ordneroffen', 'MERKEN': 'merkliste', 'NOTIZEN': 'notizen', 'SPEICHERN': 'speichern',
    'ALBUM': 'album', 'DRUCKEN': 'drucken', 'EIGENSCHAFTEN': 'eigenschaften', 'PFEILLINKS': 'gruenlinks',
    'PFEILRECHTS': 'gruenrechts', 'PROGRAMM': 'oeffnenmit', 'NENNEN': 'nennen', 'UNDO': 'undo',
    'KOPIEREN': 'kopieren', 'HAKEN': 'haken', 'LOESCHENROT': 'loeschenrot', 'KOPIERENNACH': 'kopierennach',
    'LISTE': 'liste', 'SUCHE': 'suche', 'ORDNER': 'ordner', 'BILDSCHIRMFOTO': 'bildschirmfoto',
    'FRAGE': 'frage', 'PUNKT': 'punkt',
}

LIST_ICONS = {
    'ARBEITSPLATZ': 'arbeitsplatz', 'BILD': 'bild', 'CD': 'cd', 'CDMUSIK': 'cdmusik', 'DATEI': 'datei',
    'DISKETTE': 'diskette', 'DOC': 'doc', 'EXTERN': 'extern', 'FESTPLATTE': 'festplatte', 'FRAGE': 'frage',
    'GELB': 'gelb', 'GRUEN': 'gruen', 'KOPIEREN': 'kopieren', 'LEDGRUEN': 'ledgruen', 'LEDROT': 'ledrot',
    'LUPEMINUS': 'lupeminus', 'LUPEPLUS': 'lupeplus', 'NETZWERK': 'netzwerk', 'ORDNER-': 'ordner',
    'ORDNER_': 'ordneroffen', 'ORDNERSPEZIAL': 'ordnerspezial', 'PAPIERKORB': 'papierkorb',
    'PAPIERKORBVOLL': 'papierkorbvoll', 'PFEILLINKS': 'pfeillinks', 'PFEILOBEN': 'pfeiloben',
    'PFEILRECHTS': 'pfeilrechts', 'PFEILUNTEN': 'pfeilunten', 'PROGRAMM': 'programm', 'RAMDISK': 'ramdisk',
    'ROT': 'rot', 'SUCHE': 'suche', 'TABELLE': 'tabelle', 'TEXT': 'text', 'TON': 'ton',
    'UEBERORDNER': 'ueberordner', 'UNTERORDNER': 'unterordner',
}

# Single pictures: name -> (glyph, width, height).
SINGLES = {
    'ORDNER': ('ordner', 16, 16),
    'UNDO': ('undo', 24, 24),
    'LEDROT': ('ledrot', 16, 16),
    'LEDGELB': ('ledgelb', 16, 16),
    'LEDORDNER': ('ledordner', 16, 16),
    'TON-': ('tonan', 20, 20),
    'TON_': ('tonaus', 20, 20),
    'PAPIERKORB': ('papierkorb', 64, 64),
    'PAPIERKORBVOLL': ('papierkorbvoll', 64, 64),
}

# The search window's row and status pictures that no other family holds.
SUCHE = {
    'ERNEUERT': ('erneuert', 16, 16),
    'INFO': ('info', 16, 16),
    'ICON1KB': ('verknuepfung', 16, 16),  # key "1KB" (a resource name may not start with a digit)
    'ICONHAUS': ('haus', 16, 16),
}

# The list dialog's row icons and button pictures.
DIALOG = {
    'GELOESCHT': ('geloescht', 16, 16),
    'FRAGE': ('frage', 16, 16),
    'FRAGEROT': ('fragerot', 16, 16),
    'LT': ('lt', 16, 16),
    'LISTEHOCH': ('listehoch', 32, 32),  # Command2(0): move the marked row up
    'LISTERUNTER': ('listerunter', 32, 32),  # Command2(2): move it down
    'LISTEALLEENTFERNEN': ('listeallewegnehmen', 32, 32),  # Command1(0): remove all rows
    'LISTEALLEWIEDERHERSTELLEN': ('listeallewiederherstellen', 32, 32),  # Command1(1): restore all rows
    'LISTEREIHENFOLGE': ('listereihenfolge', 32, 32),  # Check1: reorder mode
}

# The album editor's row, header and button pictures: name -> (glyph, width, height).
ALBUM = {
    'ORDNERGRUEN': ('ordnergruen', 16, 16),
    'ORDNERKLEIN': ('ordner', 16, 16),
    'ORDNEROFFEN': ('ordneroffen', 16, 16),
    'GEMERKT': ('merken', 16, 16),
    'MINUS': ('minus', 16, 16),
    'GELESEN': ('gelesen', 16, 16),
    'PUNKTE': ('punkte', 16, 16),
    'PUNKTGROSS': ('punktgross', 16, 16),
    'PUNKTMITTEL': ('punktmittel', 16, 16),
    'PUNKTKLEIN': ('punktklein', 16, 16),
    'PFEIL-': ('pfeilrunter', 16, 16),
    'SORTIERPFEIL': ('sortierpfeil', 16, 16),
    'ALBUMANZAHL': ('albumanzahl', 32, 32),
    'ALBUMRAHMEN': ('albumrahmen', 32, 32),
    'INORDNER-': ('inordneraus', 32, 32),
    'INORDNER_': ('inordnerein', 32, 32),
}

# The snapshot window's toolbar and status pictures and the marks of deleted and copied
# gallery pictures: name -> glyph (16 x 16).
ZELQOR = {
    'GRUEN': 'gruen', 'GRAU': 'grau', 'ROT': 'rot', 'GELB': 'gelb', 'PFEIL': 'menue', 'AUSSCHNITT': 'ausschnitt',
    'BEENDEN': 'ende', 'KOPIE': 'bild', 'FOTO': 'kamera', 'KOPIEREN': 'kopieren',
}
# Marks of deleted files, in both programs (Zelqor's gallery, the copier's lists): name -> glyph (16 x 16).
GELOESCHT_MARKEN = {'LOESCHEN': 'loeschenrot'}
# The copier's row marks of a time comparison ("VERGLEICH" & its list key; "ALT" alone is a
# word of the resource compiler): name -> glyph (16 x 16).
VERGLEICH_MARKEN = {'VERGLEICHNEU': 'erneuert', 'VERGLEICHALT': 'grau', 'VERGLEICHGLEICH': 'gelb'}
ZELQOR_SOUNDS = ('ABGEBROCHEN', 'AUSBLENDEN', 'BLUBB', 'EINBLENDEN', 'LOESCHEN', 'PAPIERKORB', 'STANDARD')


def glyph_picture(glyph, w, h):
    size = min(w, h)
    c = Canvas(w, h)
    glyphs.draw(c, glyph, (w - size) / 2, (h - size) / 2, size)
    return c.pixels()


def arrow_button(w, h, box, hovered, small):
    """The drop-down arrows beside the address line: a small rounded face with a down triangle,
    drawn in box (left, top, right, bottom) of the picture; the rest is key colour.

    The boxes fit the address line's layout (24 pixels high at 96 DPI): the list arrow is placed
    70 twips (5 pixels) above the line, the address field reaches 30 twips (2 to 3 pixels once
    rounded) over the small arrow, and the small arrow's bottom is the line's bottom. Both faces show whole, side
    by side, from the line's top down to the list arrow's bottom."""
    x0, y0, x1, y1 = box
    face = ((255, 236, 170), (250, 200, 90)) if hovered else ((236, 240, 248), (176, 188, 210))
    c = Canvas(w, h)
    c.poly(round_rect_pts(x0 + 0.5, y0 + 0.5, x1 - 0.5, y1 - 0.5, 3), (96, 106, 132))
    c.poly(round_rect_pts(x0 + 1.5, y0 + 1.5, x1 - 1.5, y1 - 1.5, 2.2), vgrad(face[0], face[1], y0 + 1.5, y1 - 1.5))
    tw = (x1 - x0) * (0.75 if small else 0.6)
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2 + 1
    ink = (200, 90, 20) if hovered else (46, 48, 66)
    c.poly([(cx - tw / 2, cy - tw / 4), (cx + tw / 2, cy - tw / 4), (cx, cy + tw / 4)], ink)
    return c.pixels()


def pictures():
    """{resource name: (fragment, w, h, rgb)} of every bitmap."""
    out = {}

    def put(fragment, name, w, h, rgb):
        assert name not in out, name
        out[name] = (fragment, w, h, rgb)

    for key, glyph in TOOLBAR.items():
        s = TOOLBAR_SIZE
        normal = glyph_picture(glyph, s, s)
        put('toolbar', 'MENU' + key + '-', s, s, normal)
        put('toolbar', 'MENU' + key + '_', s, s, hover(normal, s, s))
        put('toolbar', 'MENU' + key + 'D', s, s, disabled(normal))
    for name, glyph in MENU_ICONS.items():
        put('icons', 'MENUICON' + name, 16, 16, glyph_picture(glyph, 16, 16))
    for name, glyph in LIST_ICONS.items():
        put('icons', 'ICON' + name, 16, 16, glyph_picture(glyph, 16, 16))
    for name, (glyph, w, h) in SINGLES.items():
        put('icons', name, w, h, glyph_picture(glyph, w, h))
    for suffix, hovered in (('-', False), ('_', True)):
        put('icons', 'ADRESSPFEIL' + suffix, 16, 24, arrow_button(16, 24, (0, 5, 16, 24), hovered, False))
        put('icons', 'PFEILMINI' + suffix, 10, 24, arrow_button(10, 24, (3, 0, 10, 19), hovered, True))
    arrow = glyph_picture('gruenrechts', 20, 20)
    put('icons', 'PFEILRECHTS-', 20, 20, arrow)
    put('icons', 'PFEILRECHTS_', 20, 20, hover(arrow, 20, 20))
    for name, (glyph, w, h) in SUCHE.items():
        put('icons', name, w, h, glyph_picture(glyph, w, h))
    for name, (glyph, w, h) in DIALOG.items():
        put('dialog', name, w, h, glyph_picture(glyph, w, h))
    for name, (glyph, w, h) in ALBUM.items():
        put('icons', name, w, h, glyph_picture(glyph, w, h))
    for name, glyph in ZELQOR.items():
        put('schnappschuss', name, 16, 16, glyph_picture(glyph, 16, 16))
    for name, glyph in GELOESCHT_MARKEN.items():
        put('icons', name, 16, 16, glyph_picture(glyph, 16, 16))
    for name, glyph in VERGLEICH_MARKEN.items():
        put('icons', name, 16, 16, glyph_picture(glyph, 16, 16))
    put('schnappschuss', 'FOTO_', 16, 16, hover(glyph_picture('kamera', 16, 16), 16, 16))
    for name, (w, h, rgb) in design_buttons().items():
        put('designs', name, w, h, rgb)
    for name, (w, h, rgb) in backgrounds().items():
        put('dialog' if name == 'ALUMINIUMHINTERGRUND' else 'designs', name, w, h, rgb)
    put('icons', KOPIERER_PFEILE[0], 16, 16, hover(glyph_picture('pfeilunten', 16, 16), 16, 16))
    put('icons', KOPIERER_PFEILE[1], 10, 24, arrow_button(10, 24, (3, 0, 10, 19), False, True))
    put('icons', KOPIERER_PFEILE[2], 10, 24, arrow_button(10, 24, (3, 0, 10, 19), True, True))
    put('dialog', 'ALUMINIUMLINIE2', 640, 40, aluminium_bar(640, 40))
    return out


def aluminium_bar(w, h):
    """The slide-show window's bar: brushed aluminium, lit at the top edge, shaded at the foot."""
    rnd = random.Random(2)
    streaks = [rnd.uniform(-7, 7) for _ in range(h)]
    flat = []
    for y in range(h):
        t = y / (h - 1)
        base = 222 - 46 * t if y > 1 else 248
        for x in range(w):
            v = base + streaks[y] + rnd.uniform(-3, 3) + 4 * math.sin(x * 0.02 + y * 0.7)
            if y == h - 1:
                v = 120
            v = max(0, min(255, int(v)))
            flat += (v, v + 2 if v < 254 else v, min(255, v + 6))
    return bytes(flat)


def app_icon(glyph):
    images = []
    for size in (16, 32, 48):
        c = Canvas(size, size, ss=4)
        glyphs.draw(c, glyph, 0, 0, size)
        images.append((size, c.rgba()))
    return ico_bytes(images)


def pointer():
    """A hand with a pointing finger; the hot spot is the finger tip."""
    c = Canvas(32, 32, ss=4)
    skin, ink = (252, 246, 236), (30, 30, 40)
    shapes = [
        ('r', round_rect_pts(9, 1, 14, 18, 2.5)),
        ('r', round_rect_pts(14, 9, 18.5, 19, 2.2)),
        ('r', round_rect_pts(18.5, 10.5, 23, 20, 2.2)),
        ('r', round_rect_pts(23, 12, 27, 21, 2)),
        ('r', round_rect_pts(9, 16, 27, 28, 4)),
        ('r', [(9.5, 17), (4.5, 12.5), (3, 14.5), (9.5, 24)]),
    ]
    for _, pts in shapes:  # outline: the shapes drawn a little larger in ink
        c.line(pts, 2.0, ink, closed=True)
        c.poly(pts, ink)
    for _, pts in shapes:
        c.poly(pts, skin)
    for x in (14, 18.5, 23):
        c.rect(x - 0.4, 16.5, x + 0.4, 20, (150, 150, 160))
    return cur_bytes(32, c.rgba(), (11, 1))


def rc_line(name, kind, file):
    return '%s %s "%s"\n' % (name, kind, file)


def write(path, data):
    with open(path, 'wb') as f:
        f.write(data)


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    header = '// Drawn by resources/generate.py; do not edit.\n'
    fragments = {k: [header] for k in ('icons', 'dialog', 'toolbar', 'designs', 'sounds', 'cursor', 'schnappschuss')}

    for name, (fragment, w, h, rgb) in pictures().items():
        file = name.lower() + '.bmp'
        write(os.path.join(out, file), bmp_bytes(w, h, rgb))
        fragments[fragment].append(rc_line(name, 'BITMAP', file))
    for name, samples in sounds().items():
        file = name.lower() + '.wav'
        write(os.path.join(out, file), wav_bytes(samples, RATE))
        fragments['sounds'].append(rc_line(name, 'MUSIK', file))
        if name in ZELQOR_SOUNDS:
            fragments['schnappschuss'].append(rc_line(name, 'MUSIK', file))
    write(os.path.join(out, 'zeiger.cur'), pointer())
    fragments['cursor'].append(rc_line('ZEIGER', 'CURSOR', 'zeiger.cur'))
    write(os.path.join(out, 'quendrix.ico'), app_icon('suchordner'))
    write(os.path.join(out, 'zelqor.ico'), app_icon('bildschirmfoto'))

    for fragment, lines in fragments.items():
        with open(os.path.join(out, fragment + '.rc'), 'w', newline='\n') as f:
            f.writelines(lines)


if __name__ == '__main__':
    main()
