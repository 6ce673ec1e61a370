#!/usr/bin/env python3
"""Writes the art of the tournament's cliff dive:

    CliffDiver{n}MC   each leader as a diver, nine frames of one skeleton drawn
                      about the hips, which is where the dive turns the figure:
                      f1 stands, f2 leans over the edge, f3 springs, f4 dives
                      stretched out, f5 tucks for the cannonball, f6 swims up,
                      f7 treads water, f8 waves, f9 treads with the other stroke
    CliffDivingBGMC   the sea cliff, hung by its top right corner: f1 the upper
                      cliff (1200 high; the sea meets it 200 above its foot),
                      f2 the rocks under water below it

The divers reuse the battle figures' skeleton and colours (battle_figures.py)
without the cloak, so a leader keeps his colour and silhouette feature from
the field to the sea. The splash is the effect clip SpecialFXMC_9.

Run from anywhere:  python3 assets/art/generators/cliffDiving.py
"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import battle_figures as bf  # noqa: E402

OUT = bf.OUT
P = bf.Pose

# The diver's size from feet to crown, and the square frame about the hips.
DIVER_SIZE = 220
DIVER_BOX = 380
HIP_HEIGHT = 0.48 * DIVER_SIZE

DIVE_POSES = [
    # (pose, turn of the whole body in degrees)
    (P(thighF=6, thighB=-6, armF=(8, 20), armB=(-8, 10)), 0),                                   # 1 stands
    (P(lean=28, thighF=18, shinF=-20, thighB=6, shinB=-24, armF=(-40, -30), armB=(-50, -40)), 0),  # 2 leans
    (P(lean=10, thighF=10, thighB=-4, armF=(-150, -165), armB=(-140, -160)), 0),                # 3 springs
    (P(thighF=3, thighB=-3, armF=(-176, -180), armB=(-172, -178)), 0),                          # 4 dives
    (P(lean=30, thighF=112, shinF=-125, thighB=104, shinB=-118, armF=(95, 140), armB=(85, 130)), 0),  # 5 tucks
    (P(thighF=18, shinF=-40, thighB=-22, shinB=30, armF=(-150, -175), armB=(-200, -185)), 0),    # 6 swims up
    (P(thighF=30, shinF=-50, thighB=-20, shinB=-30, armF=(80, 60), armB=(-80, -60)), 0),         # 7 treads
    (P(thighF=24, shinF=-40, thighB=-16, shinB=-30, armF=(-160, -170), armB=(-70, -50)), 0),     # 8 waves
    (P(thighF=16, shinF=-30, thighB=-28, shinB=-40, armF=(60, 80), armB=(-60, -80)), 0),         # 9 treads
]


class Diver(bf.Figure):
    """A leader stripped for the water: no cloak, no sword."""

    def cape(self, c, j):
        pass

    def weapon(self, c, j, p):
        pass


def diver_frame(leader, frame):
    pose, turn = DIVE_POSES[frame - 1]
    c = bf.Canvas()
    Diver("Captain", leader, False, DIVER_SIZE).draw(c, pose)
    half = DIVER_BOX / 2
    return ('<rect x="%d" y="%d" width="%d" height="%d" fill="none"/>' % (-half, -half, DIVER_BOX, DIVER_BOX) +
            '<g transform="rotate(%d) translate(0 %.1f)">%s</g>' % (turn, HIP_HEIGHT, c.svg()))


# --- The cliff ---
ROCK, ROCK_DARK, ROCK_LIGHT, ROCK_DEEP = "#8d7c68", "#594a3b", "#b7a58b", "#4a4a52"
GRASS, GRASS_DARK = "#7da35a", "#3f5a2a"
CLIFF_W, UPPER_H, LOWER_H, LEDGE_Y, LIP_X = 720, 1200, 600, 38, -362
WATER_Y = UPPER_H - 200


def face_points(rng, top, bottom, x_top, x_bottom, jag):
    """The cliff face from top to bottom, receding to the right as it drops."""
    pts, y = [], top
    while y < bottom:
        t = (y - top) / float(bottom - top)
        pts.append((x_top + (x_bottom - x_top) * t + rng.uniform(-jag, jag), y))
        y += rng.randint(60, 120)
    pts.append((x_bottom, bottom))
    return pts


def strata(rng, top, bottom, left_of, colour):
    """Bedding lines across the face, kept inside the picture's right edge."""
    lines = []
    for y in range(top + 70, bottom - 20, 90):
        x0 = left_of(y) + 20
        span = (-20 - x0) / 3.0
        lines.append('<path d="M%.0f %d q%.0f %d %.0f %d t%.0f %d t%.0f %d" fill="none" stroke="%s" '
                     'stroke-width="3" stroke-linecap="round" opacity="0.55"/>'
                     % (x0, y, span / 2, rng.randint(-14, 14), span, rng.randint(-8, 8), span,
                        rng.randint(-8, 8), span, rng.randint(-8, 8), colour))
    return "".join(lines)


def upper_cliff():
    rng = random.Random(1400)
    face = face_points(rng, LEDGE_Y + 30, UPPER_H, LIP_X + 18, -250, 16)
    outline = [(0, LEDGE_Y), (LIP_X, LEDGE_Y), (LIP_X + 6, LEDGE_Y + 30)] + face + [(0, UPPER_H)]
    d = "M" + " L".join("%.0f %.0f" % p for p in outline) + " Z"

    def left_of(y):
        for (x0, y0), (x1, y1) in zip(face, face[1:]):
            if y0 <= y <= y1:
                return x0 + (x1 - x0) * (y - y0) / max(1, y1 - y0)
        return face[-1][0]

    parts = ['<rect x="%d" y="0" width="%d" height="%d" fill="none"/>' % (-CLIFF_W, CLIFF_W, UPPER_H),
             '<path d="%s" fill="url(#cliffRock)" stroke="%s" stroke-width="3" stroke-linejoin="round"/>'
             % (d, ROCK_DARK),
             strata(rng, LEDGE_Y + 30, WATER_Y, left_of, ROCK_DARK)]
    # Shadowed clefts down the face.
    for y in range(160, WATER_Y - 100, 230):
        x = left_of(y) + rng.randint(30, 70)
        parts.append('<path d="M%.0f %d l%d %d l%d %d" fill="none" stroke="%s" stroke-width="5" '
                     'stroke-linecap="round"/>' % (x, y, rng.randint(10, 30), 80, rng.randint(-20, 0), 70, ROCK_DARK))
    # The grassy top, a banner pole the tournament set up, and tufts at the lip.
    parts.append('<path d="M%d %d q40 -14 90 -6 q80 -16 160 -4 q100 -12 %d 0 v14 h%d z" fill="%s" stroke="%s" '
                 'stroke-width="2.5"/>' % (LIP_X, LEDGE_Y + 2, -LIP_X - 250, LIP_X, GRASS, GRASS_DARK))
    parts.append('<path d="M-90 %d v-%d" stroke="%s" stroke-width="6"/>' % (LEDGE_Y, LEDGE_Y - 2, bf.WOOD))
    parts.append('<path d="M-88 4 h52 l-12 10 l12 10 h-52 z" fill="#B9472A" stroke="#6A1A10" stroke-width="2"/>')
    # The sea's wash on the rock and the darker stone below it.
    parts.append('<path d="M%.0f %d H0 V%d H%.0f Z" fill="%s" opacity="0.45"/>'
                 % (left_of(WATER_Y), WATER_Y, UPPER_H, left_of(UPPER_H - 1), ROCK_DEEP))
    # Foam along the water line, stopping at the picture's right edge.
    x0 = left_of(WATER_Y) - 10
    steps = int(-x0 // 60)
    foam = "".join(" q30 %d 60 0" % (-8 if k % 2 == 0 else 8) for k in range(steps))
    parts.append('<path d="M%.0f %d%s" fill="none" stroke="#e8f2f4" stroke-width="4" opacity="0.8"/>'
                 % (x0, WATER_Y - 2, foam))
    return "\n".join(parts)


def lower_cliff():
    rng = random.Random(600)
    face = face_points(rng, 0, LOWER_H, -250, -420, 26)
    outline = [(0, 0)] + face + [(0, LOWER_H)]
    d = "M" + " L".join("%.0f %.0f" % p for p in outline) + " Z"
    parts = ['<rect x="%d" y="0" width="%d" height="%d" fill="none"/>' % (-CLIFF_W, CLIFF_W, LOWER_H),
             '<path d="%s" fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"/>'
             % (d, ROCK_DEEP, "#2e2e36")]
    # Boulders on the sea floor and weed swaying off the rock.
    for i in range(7):
        x, r = -CLIFF_W + 60 + i * 95 + rng.randint(-20, 20), rng.randint(28, 52)
        parts.append('<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="%s" stroke="#2e2e36" stroke-width="2"/>'
                     % (x, LOWER_H - r // 2, r, r * 0.7, "#5b5b66"))
    for i in range(9):
        x = -CLIFF_W + 40 + i * 80 + rng.randint(-10, 10)
        h = rng.randint(90, 180)
        parts.append('<path d="M%d %d q-18 -%d 0 -%d t0 -%d" fill="none" stroke="#3f6a4a" stroke-width="6" '
                     'stroke-linecap="round"/>' % (x, LOWER_H, h // 3, h // 2, h // 2))
    return "\n".join(parts)


CLIFF_DEFS = ('<linearGradient id="cliffRock" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="%s"/>'
              '<stop offset="1" stop-color="%s"/></linearGradient>' % (ROCK_LIGHT, ROCK))


def write(name, frames, comment, defs=""):
    body = "\n".join('  <g id="f%d">\n%s\n  </g>' % (i + 1, f) for i, f in enumerate(frames))
    svg = ('<svg xmlns="http://www.w3.org/2000/svg">\n'
           '  <!-- %s Written by generators/cliffDiving.py: do not edit by hand. -->\n%s%s\n</svg>\n'
           % (comment, ("  <defs>\n%s\n  </defs>\n" % defs) if defs else "", body))
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(svg)


def main():
    for n in bf.LEADERS:
        write("CliffDiver%dMC" % n, [diver_frame(n, f) for f in range(1, 10)],
              "Leader %d as a diver, about the hips: stand, lean, spring, dive, tuck, swim, tread, wave, tread." % n)
    write("CliffDivingBGMC", [upper_cliff(), lower_cliff()],
          "The sea cliff from its top right corner: f1 the upper cliff, f2 the rocks under water.",
          defs=CLIFF_DEFS)


if __name__ == "__main__":
    main()
