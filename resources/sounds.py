"""Short synthesized sounds: tones, sweeps and noise bursts."""
import math
import random

RATE = 22050


def _env(n, attack=0.01, release=0.2):
    """Attack-release envelope of n samples (times as fractions of a second)."""
    a, r = max(1, int(attack * RATE)), max(1, int(release * RATE))
    return [min(1.0, i / a, (n - i) / r) for i in range(n)]


def tone(freq, dur, vol=0.5, attack=0.005, release=None, harmonics=(1.0, 0.3, 0.1)):
    n = int(dur * RATE)
    env = _env(n, attack, release if release is not None else dur * 0.8)
    w = [2 * math.pi * freq * h / RATE for h in range(1, len(harmonics) + 1)]
    return [vol * env[i] * sum(a * math.sin(wk * i) for a, wk in zip(harmonics, w)) / sum(harmonics)
            for i in range(n)]


def sweep(f0, f1, dur, vol=0.5, release=None):
    n = int(dur * RATE)
    env = _env(n, 0.005, release if release is not None else dur * 0.5)
    out, phase = [], 0.0
    for i in range(n):
        f = f0 * (f1 / f0) ** (i / n)
        phase += 2 * math.pi * f / RATE
        out.append(vol * env[i] * (math.sin(phase) + 0.2 * math.sin(2 * phase)) / 1.2)
    return out


def noise(dur, vol, seed, smooth=0.5, release=None):
    """Low-passed noise (smooth 0..1, higher is duller)."""
    rnd = random.Random(seed)
    n = int(dur * RATE)
    env = _env(n, 0.004, release if release is not None else dur)
    out, last = [], 0.0
    for i in range(n):
        last = last * smooth + (rnd.random() * 2 - 1) * (1 - smooth)
        out.append(vol * env[i] * last)
    return out


def seq(*parts, gap=0.0):
    out = []
    for p in parts:
        out += p + [0.0] * int(gap * RATE)
    return out


def layer(*parts):
    n = max(len(p) for p in parts)
    return [sum(p[i] for p in parts if i < len(p)) for i in range(n)]


def sounds():
    """{resource name: samples} of the program's sounds."""
    c5, e5, g5, c6 = 523.25, 659.25, 783.99, 1046.5
    return {
        'ABGEBROCHEN': seq(tone(392, 0.12, 0.45, harmonics=(1, 0.6, 0.4, 0.3)),
                           tone(262, 0.22, 0.45, harmonics=(1, 0.6, 0.4, 0.3)), gap=0.02),
        'AUSBLENDEN': sweep(1400, 350, 0.32, 0.4),
        'EINBLENDEN': sweep(350, 1400, 0.32, 0.4, release=0.12),
        'BEENDEN': seq(tone(g5, 0.13, 0.4), tone(e5, 0.13, 0.4), tone(c5, 0.3, 0.4)),
        'STARTEN': seq(tone(c5, 0.11, 0.4), tone(e5, 0.11, 0.4), tone(g5, 0.11, 0.4), tone(c6, 0.3, 0.4)),
        'BLUBB': seq(sweep(300, 900, 0.09, 0.55, release=0.05), sweep(420, 1300, 0.07, 0.4, release=0.04)),
        'LOESCHEN': layer(noise(0.35, 0.5, 7, smooth=0.3, release=0.3), sweep(900, 200, 0.3, 0.15)),
        'PAPIERKORB': seq(noise(0.18, 0.55, 11, smooth=0.1, release=0.1),
                          layer(tone(110, 0.25, 0.6, harmonics=(1, 0.5)), noise(0.12, 0.3, 13, smooth=0.8))),
        'SPEICHERN': seq(noise(0.02, 0.5, 17, smooth=0.2), tone(1318.5, 0.09, 0.35), tone(1760, 0.35, 0.35)),
        'STANDARD': tone(880, 0.16, 0.4, release=0.14, harmonics=(1.0, 0.2)),
        'SUCHEN': layer(tone(1200, 0.5, 0.4, release=0.45, harmonics=(1.0,)),
                        [0.0] * int(0.18 * RATE) + tone(1200, 0.3, 0.15, release=0.28, harmonics=(1.0,))),
    }
