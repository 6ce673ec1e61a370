#!/usr/bin/env python3
"""Writes the battlefield's blood art: the small splashes stamped into the
ground (BloodSplatMC: frames 1-7 red, 8-14 the undead's green-black ichor)
and the big splat of the casualty counter (BloodSplatBigMC: f1 the dead
count with an injured line and a drop beside it, f2 the injured line alone).

Every splash is drawn from one seeded shape generator: a blotch of lobes
around a centre with a few flung droplets, so the family reads as one.

Run from anywhere:  python3 assets/art/generators/blood_art.py
"""
import math
import os
import random

OUT = os.path.normpath(os.path.join(os.path.dirname(__file__), ".."))
RED, RED_DARK, RED_HI = "#8e1410", "#5a0a08", "#b52a1e"
UNDEAD, UNDEAD_DARK, UNDEAD_HI = "#3f5a22", "#1f2e10", "#6a8a34"
WALNUT_DARK, PARCH_HI = "#2a1606", "#f8ebc6"


def blotch(rng, r, lobes, cx=0.0, cy=0.0):
    """A closed blob path: radius r with `lobes` bulges, smoothed by quadratic curves."""
    pts = []
    n = lobes * 2
    for i in range(n):
        a = 2 * math.pi * i / n + rng.uniform(-0.15, 0.15)
        rr = r * (rng.uniform(0.85, 1.15) if i % 2 == 0 else rng.uniform(0.45, 0.7))
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    d = "M%.1f,%.1f " % ((pts[0][0] + pts[-1][0]) / 2, (pts[0][1] + pts[-1][1]) / 2)
    for i, p in enumerate(pts):
        q = pts[(i + 1) % n]
        d += "Q%.1f,%.1f %.1f,%.1f " % (p[0], p[1], (p[0] + q[0]) / 2, (p[1] + q[1]) / 2)
    return d + "Z"


def splash(seed, r, fill, dark, hi):
    rng = random.Random(seed)
    parts = ['<path d="%s" fill="%s"/>' % (blotch(rng, r * 1.05, rng.randint(5, 8)), dark),
             '<path d="%s" fill="%s"/>' % (blotch(rng, r * 0.9, rng.randint(5, 8)), fill)]
    for _ in range(rng.randint(3, 6)):
        a = rng.uniform(0, 2 * math.pi)
        dist = r * rng.uniform(1.2, 1.9)
        dr = r * rng.uniform(0.08, 0.2)
        parts.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>' % (dist * math.cos(a), dist * math.sin(a),
                                                                         dr, fill))
    # The wet shine: a small light fleck up and left.
    parts.append('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s" opacity="0.55"/>'
                 % (-r * 0.3, -r * 0.3, r * 0.22, r * 0.12, hi))
    return "\n    ".join(parts)


def text(name, x, y, w, h, size, colour, outline):
    return ('<rect id="text:%s" x="%d" y="%d" width="%d" height="%d" data-font="albertus50" data-size="%d" '
            'data-color="%s" data-align="center" data-valign="center" data-outline="%s" '
            'data-outline-width="3"/>' % (name, x, y, w, h, size, colour, outline))


def drop(x, y, s):
    return ('<g id="part:bloodDrop" transform="translate(%d %d) scale(%.2f)">'
            '<path d="M0,-16 C6,-6 11,0 11,6 A11,11 0 0 1 -11,6 C-11,0 -6,-6 0,-16 Z" fill="%s" '
            'stroke="%s" stroke-width="2"/>'
            '<ellipse cx="-4" cy="3" rx="3" ry="4" fill="%s" opacity="0.7"/></g>'
            % (x, y, s, RED_HI, WALNUT_DARK, PARCH_HI))


def write(name, frames, comment):
    body = "\n".join('  <g id="f%d">\n    %s\n  </g>' % (n, frames[n]) for n in sorted(frames))
    svg = ('<svg xmlns="http://www.w3.org/2000/svg">\n'
           '  <!-- %s Written by generators/blood_art.py: do not edit by hand. -->\n%s\n</svg>\n' % (comment, body))
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(svg)


def main():
    frames = {}
    for n in range(1, 8):
        frames[n] = splash(100 + n, 14 + 2 * n, RED, RED_DARK, RED_HI)
    for n in range(8, 15):
        frames[n] = splash(200 + n, 14 + 2 * (n - 7), UNDEAD, UNDEAD_DARK, UNDEAD_HI)
    write("BloodSplatMC", frames, "Ground splashes: f1-f7 red (f1-f5 small enough to fly), f8-f14 undead.")
    big1 = "\n    ".join([splash(301, 92, RED, RED_DARK, RED_HI),
                         text("deadNumText", -80, -62, 160, 70, 56, PARCH_HI, WALNUT_DARK),
                         drop(-64, 34, 0.9),
                         text("injuredNumText", -46, 16, 130, 36, 20, PARCH_HI, WALNUT_DARK)])
    big2 = "\n    ".join([splash(302, 70, RED, RED_DARK, RED_HI),
                         text("injuredNumText@2", -70, -20, 140, 40, 22, PARCH_HI, WALNUT_DARK)])
    write("BloodSplatBigMC", {1: big1, 2: big2},
          "The casualty counter: f1 the dead with the injured line and its drop, f2 the injured alone.")


if __name__ == "__main__":
    main()
