#!/usr/bin/env python3
"""Writes the pictures of the battle powers: the dragon and its meteor with
the crater and the rock bits it throws, the storm cloud, the beam from the
sky, the iron gauntlet, the reaper and the critters (one look per leader)
and the two stance emblems.

Every picture is centred on its origin (the game centres them anyway) and
faces right, the way the player's side travels; the computer's are
mirrored. The meteor is the exception: it is drawn falling to the left, as
the player's is the mirrored one.

Run from anywhere:  python3 assets/art/generators/battlePowers.py
"""
import math
import os
import re
import sys

sys.path.insert(0, os.path.dirname(__file__))
import battle_figures as bf  # noqa: E402

OUT = bf.OUT
INK = "#2a1606"
WALNUT, WALNUT_DARK = "#3e220a", "#2a1606"
CRIMSON_HI, CRIMSON_LO = "#b9472a", "#6a1a10"
GOLD, GOLD_DARK, GOLD_EDGE = "#e6bd55", "#c98f2e", "#f6c860"
IRON, IRON_DARK, IRON_HI = "#6d717a", "#3c3f46", "#b8bcc4"
ROCK, ROCK_DARK, ROCK_HI = "#7a6a58", "#4a3e32", "#a8967e"


def write(name, frames, comment, defs=""):
    """frames: {number: svg}; a missing number is an empty frame."""
    body = "\n".join('  <g id="f%d">\n%s\n  </g>' % (n, frames[n]) for n in sorted(frames))
    # Our clip renderer reads fill and stroke opacities, not a shape's own.
    body = re.sub(r' opacity="([0-9.]+)"', r' fill-opacity="\1" stroke-opacity="\1"', body)
    svg = ('<svg xmlns="http://www.w3.org/2000/svg">\n'
           '  <!-- %s Written by generators/battlePowers.py: do not edit by hand. -->\n%s%s\n</svg>\n'
           % (comment, defs, body))
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(svg)


def pts(points):
    return " ".join("%.1f,%.1f" % p for p in points)


def poly(points, fill, ol=3, stroke=INK, extra=""):
    return '<polygon points="%s" fill="%s" stroke="%s" stroke-width="%.1f" stroke-linejoin="round"%s/>' % (
        pts(points), fill, stroke, ol, extra)


def path(d, fill, ol=3, stroke=INK, extra=""):
    return '<path d="%s" fill="%s" stroke="%s" stroke-width="%.1f" stroke-linejoin="round"%s/>' % (
        d, fill, stroke, ol, extra)


def circle(x, y, r, fill, ol=3, stroke=INK, extra=""):
    return '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" stroke="%s" stroke-width="%.1f"%s/>' % (
        x, y, r, fill, stroke, ol, extra)


def ellipse(x, y, rx, ry, fill, ol=3, stroke=INK, extra=""):
    return '<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s" stroke="%s" stroke-width="%.1f"%s/>' % (
        x, y, rx, ry, fill, stroke, ol, extra)


def mix(a, b, t):
    a = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02x%02x%02x" % tuple(int(x + (y - x) * t) for x, y in zip(a, b))


def lines(parts):
    return "\n".join("    " + p for p in parts)


# --- The dragon: a great winged shape flying right, seen from below ---
def dragon():
    body, belly, wing = "#5a2a1a", "#c98f2e", "#7a3a22"
    parts = [
        # Far wing, darker, raised behind the body.
        path("M-20,-10 C-60,-120 -160,-170 -250,-150 C-200,-120 -190,-90 -200,-60 C-160,-80 -120,-60 -110,-30 "
             "C-80,-50 -50,-40 -30,-10 Z", mix(wing, "#000000", 0.3)),
        # Tail, curling back.
        path("M-60,10 C-150,20 -230,60 -300,40 C-330,30 -340,10 -320,0 C-300,25 -240,30 -160,0 C-120,-10 -90,-8 "
             "-60,-8 Z", body),
        poly([(-318, 2), (-350, -12), (-336, 14)], CRIMSON_LO),
        # Body and neck.
        path("M-80,-10 C-40,-40 60,-40 110,-30 C150,-60 180,-80 220,-70 C240,-64 250,-50 244,-40 "
             "C210,-44 180,-30 150,0 C100,30 0,40 -80,14 Z", body),
        path("M-60,10 C0,28 80,24 140,-2 C100,14 20,20 -50,2 Z", belly, ol=1.5),
        # Head with a horn and a glowing eye.
        path("M216,-74 C240,-92 272,-88 292,-72 C300,-64 296,-56 286,-54 C270,-50 254,-48 244,-40 "
             "C236,-52 226,-62 216,-74 Z", body),
        poly([(226, -82), (206, -112), (238, -86)], GOLD_DARK, ol=2),
        circle(262, -72, 4, "#ffd23a", ol=1.5),
        # A breath of fire ahead of the jaws.
        path("M292,-62 C320,-70 350,-60 380,-72 C360,-52 340,-46 300,-52 Z", "#f08a2b", ol=1.5,
             extra=' opacity="0.85"'),
        # Near wing, spread wide and forward.
        path("M0,-20 C20,-140 110,-220 230,-230 C190,-190 180,-160 190,-120 C150,-130 120,-110 110,-80 "
             "C80,-100 50,-90 40,-60 C30,-50 20,-30 0,-20 Z", wing),
        path("M10,-28 L190,-220 M40,-60 L180,-160 M110,-80 L190,-120", "none", ol=2,
             stroke=mix(wing, "#000000", 0.45)),
        # Legs tucked under.
        path("M10,20 L0,46 L16,46 M70,16 L66,44 L82,44", "none", ol=5, stroke=body),
    ]
    return lines(parts)


# --- The meteor: a burning rock falling down-left, its trail up-right ---
def meteor():
    parts = [
        path("M10,-10 C60,-80 120,-150 190,-210 C150,-140 110,-60 40,20 Z", "#f6c860", ol=0,
             extra=' opacity="0.55"'),
        path("M0,-14 C40,-60 80,-110 130,-160 C100,-100 70,-50 24,14 Z", "#f08a2b", ol=0, extra=' opacity="0.8"'),
        path("M-4,-16 C20,-40 40,-64 70,-96 C56,-60 40,-34 18,4 Z", "#fff1a0", ol=0, extra=' opacity="0.9"'),
        poly([(-34, -6), (-24, -28), (2, -36), (26, -22), (32, 4), (18, 28), (-10, 34), (-30, 20)], ROCK, ol=3),
        poly([(-20, -16), (-8, -26), (8, -22), (0, -8)], ROCK_HI, ol=0),
        circle(10, 10, 6, ROCK_DARK, ol=0),
        circle(-14, 14, 4, ROCK_DARK, ol=0),
    ]
    return lines(parts)


# --- The crater the meteor leaves: a scorched hole with a broken rim ---
def crater():
    parts = [
        ellipse(0, 0, 96, 36, "#3a2a1a", ol=0, extra=' opacity="0.55"'),
        ellipse(0, 0, 70, 26, ROCK_DARK, ol=2.5),
        ellipse(0, 4, 50, 16, "#1e140c", ol=0),
        path("M-70,0 C-60,-16 -30,-24 0,-24 C30,-24 60,-16 70,0 C56,-8 30,-14 0,-14 C-30,-14 -56,-8 -70,0 Z",
             ROCK_HI, ol=1.5),
    ]
    for k, (x, y, r) in enumerate([(-84, -8, 8), (-60, 22, 6), (78, 12, 9), (52, -26, 5), (10, 30, 7),
                                   (-30, -30, 5)]):
        parts.append(circle(x, y, r, ROCK if k % 2 else ROCK_HI, ol=2))
    return lines(parts)


# --- Rock bits thrown by the blast (frames 20 to 23) ---
def boulder_bit(k):
    shapes = [
        [(-12, -6), (-4, -12), (10, -8), (12, 4), (2, 12), (-10, 8)],
        [(-16, -2), (-6, -10), (8, -10), (16, 0), (6, 8), (-10, 8)],
        [(-8, -12), (6, -10), (10, 2), (0, 12), (-10, 4)],
        [(-10, -8), (0, -14), (14, -4), (10, 10), (-6, 12), (-14, 2)],
    ]
    s = shapes[k]
    return lines([poly(s, ROCK, ol=2.5), poly([(p[0] * 0.4 - 3, p[1] * 0.4 - 3) for p in s], ROCK_HI, ol=0)])


# --- The storm cloud: f1 a grey cloud, f2 the storm with its lightning ---
def cloud(storm):
    body = "#4a4e5c" if storm else "#d8dce4"
    under = "#2c2f3a" if storm else "#aab0bc"
    puffs = [(-220, 10, 90), (-120, -40, 110), (0, -60, 130), (130, -40, 110), (230, 10, 90), (-60, 20, 100),
             (80, 20, 100)]
    parts = [circle(x, y, r, under, ol=2.5, stroke=mix(under, "#000000", 0.4)) for x, y, r in puffs]
    parts += [circle(x, y - 14, r * 0.9, body, ol=0) for x, y, r in puffs]
    if storm:
        for x0, s in [(-120, 1), (60, -1), (190, 1)]:
            parts.append(poly([(x0, 50), (x0 + 18 * s, 110), (x0 + 4 * s, 110), (x0 + 26 * s, 190), (x0 - 6 * s, 100),
                               (x0 + 8 * s, 100), (x0 - 8 * s, 50)], "#fff6a0", ol=2.5, stroke="#c98f2e"))
    return lines(parts)


# --- The beam from the sky: a tall shaft of golden light, brightest at its core ---
BEAM_DEFS = """  <defs>
    <linearGradient id="beamSide" x1="0" y1="0" x2="1" y2="0">
      <stop offset="0" stop-color="#fff6c8" stop-opacity="0"/>
      <stop offset="0.5" stop-color="#fff6c8" stop-opacity="0.75"/>
      <stop offset="1" stop-color="#fff6c8" stop-opacity="0"/>
    </linearGradient>
    <linearGradient id="beamCore" x1="0" y1="0" x2="1" y2="0">
      <stop offset="0" stop-color="#f6c860" stop-opacity="0"/>
      <stop offset="0.5" stop-color="#ffffff" stop-opacity="0.9"/>
      <stop offset="1" stop-color="#f6c860" stop-opacity="0"/>
    </linearGradient>
  </defs>
"""


def god_beam():
    # Centred on the origin, which the game sets 40 above the stage top:
    # the shaft reaches down over the whole field.
    parts = [
        poly([(-120, -850), (120, -850), (380, 850), (-380, 850)], "url(#beamSide)", ol=0),
        poly([(-50, -850), (50, -850), (170, 850), (-170, 850)], "url(#beamCore)", ol=0),
    ]
    for k in range(9):
        x = -300 + k * 75
        y = -200 + (k * 173) % 900
        parts.append(poly([(x, y - 10), (x + 3, y - 3), (x + 10, y), (x + 3, y + 3), (x, y + 10), (x - 3, y + 3),
                           (x - 10, y), (x - 3, y - 3)], GOLD_EDGE, ol=0, extra=' opacity="0.85"'))
    return lines(parts)


# --- The iron gauntlet: a mailed fist punching right ---
def gauntlet():
    parts = [
        # Cuff flaring back, riveted.
        poly([(-70, -30), (-20, -24), (-20, 24), (-70, 30), (-80, 0)], IRON_DARK),
        path("M-66,-20 L-28,-16 M-66,20 L-28,16", "none", ol=2, stroke=IRON_HI),
        circle(-50, -10, 3, GOLD, ol=1), circle(-50, 10, 3, GOLD, ol=1),
        # The back of the hand in plates.
        poly([(-22, -26), (24, -30), (34, -8), (34, 20), (20, 30), (-22, 24)], IRON),
        path("M-10,-26 L-8,26 M6,-28 L8,28", "none", ol=2, stroke=IRON_DARK),
        # Four knuckles and the thumb.
        circle(38, -22, 10, IRON), circle(42, -4, 10, IRON), circle(42, 14, 10, IRON), circle(36, 28, 9, IRON),
        path("M0,-28 C12,-44 30,-44 36,-34", "none", ol=8, stroke=IRON),
        path("M0,-28 C12,-44 30,-44 36,-34", "none", ol=2, stroke=INK),
        path("M-14,-20 L20,-22", "none", ol=3, stroke=IRON_HI),
        # Speed lines behind it.
        path("M-90,-18 L-130,-18 M-92,0 L-150,0 M-90,18 L-124,18", "none", ol=3, stroke="#fff1d0",
             extra=' opacity="0.8" stroke-linecap="round"'),
    ]
    return lines(parts)


# --- The reaper of fear: a hooded shade with a scythe, cloak in the leader's colour ---
def reaper(leader):
    colour = bf.COLOURS[leader]
    cloak = mix(colour, "#120a16", 0.55)
    parts = [
        # Ragged robe.
        path("M-20,-100 C-70,-40 -90,60 -100,150 L-70,130 L-50,155 L-24,130 L0,158 L24,128 L50,154 L70,128 "
             "L86,148 C76,60 60,-40 20,-100 Z", cloak),
        path("M-40,-40 C-50,20 -56,80 -60,140 M30,-40 C40,20 46,80 50,140", "none", ol=2,
             stroke=mix(cloak, "#000000", 0.4)),
        # The hood and its dark face with two pale eyes.
        path("M-44,-110 C-40,-160 40,-160 44,-110 C46,-80 30,-60 0,-56 C-30,-60 -46,-80 -44,-110 Z", cloak),
        ellipse(4, -100, 22, 26, "#0a050c", ol=0),
        circle(-4, -104, 4, "#d8f0ff", ol=0), circle(14, -104, 4, "#d8f0ff", ol=0),
        # The scythe held before it, its blade swept forward.
        path("M-10,150 L60,-150", "none", ol=9, stroke=INK),
        path("M-10,150 L60,-150", "none", ol=6, stroke=bf.WOOD),
        path("M56,-150 C110,-170 160,-140 180,-90 C140,-120 100,-126 64,-118 Z", IRON_HI, ol=2.5),
        # A bony hand on the shaft.
        ellipse(35, -40, 10, 8, "#e8e0cc", ol=2),
        # The leader's colour as a band on the hood.
        path("M-40,-118 C-20,-132 24,-132 42,-118", "none", ol=6, stroke=colour),
    ]
    return lines(parts)


# --- The critters, one look per leader, scurrying right ---
def critter(leader):
    colour = bf.COLOURS[leader]
    kind = bf.LEADERS.index(leader) % 4
    if kind == 0:  # a rat
        parts = [path("M-18,4 C-34,8 -44,2 -52,-6", "none", ol=3, stroke="#c08070"),
                 ellipse(0, 0, 20, 11, "#6b5a50"), ellipse(18, -4, 9, 7, "#6b5a50"),
                 circle(14, -11, 4, "#c08070", ol=1.5), circle(22, -6, 1.8, INK, ol=0),
                 path("M-10,10 L-14,16 M8,10 L10,16", "none", ol=2.5)]
    elif kind == 1:  # a beetle
        parts = [path("M-12,8 L-18,16 M0,10 L0,18 M12,8 L18,16", "none", ol=2.5),
                 ellipse(0, 0, 18, 12, "#2e3a2a"), path("M0,-12 L0,12", "none", ol=2),
                 circle(18, 0, 7, "#1e241c"), path("M22,-4 L30,-12 M22,4 L30,10", "none", ol=2)]
    elif kind == 2:  # a toad
        parts = [ellipse(0, 2, 18, 12, "#6f8f3a"), circle(10, -8, 6, "#6f8f3a"), circle(11, -9, 2.5, INK, ol=0),
                 path("M-14,10 C-22,14 -18,18 -8,16 M8,12 L14,18", "none", ol=2.5)]
    else:  # a bat
        parts = [path("M0,0 C-10,-20 -30,-22 -40,-10 C-30,-8 -26,0 -20,6 Z", "#3a2a3e"),
                 path("M0,0 C10,-20 30,-22 40,-10 C30,-8 26,0 20,6 Z", "#3a2a3e"),
                 ellipse(0, 0, 8, 10, "#2a1e2e"), circle(-3, -3, 1.6, "#ffd23a", ol=0),
                 circle(3, -3, 1.6, "#ffd23a", ol=0)]
    # Each swarm wears its leader's colour as a little collar or mark.
    parts.append(circle(6, -2, 4, colour, ol=1.5))
    return lines(parts)


# --- The stance emblems: f1 psyche-up (crossed swords on a burst), f2 hold fast (a shield) ---
def psyche_up(frame):
    if frame == 1:
        rays = []
        for k in range(16):
            a = k * math.pi / 8
            r = 150 if k % 2 == 0 else 110
            rays.append((r * math.cos(a), r * math.sin(a)))
            b = a + math.pi / 16
            rays.append((60 * math.cos(b), 60 * math.sin(b)))
        parts = [poly(rays, CRIMSON_HI, ol=3, stroke=CRIMSON_LO), circle(0, 0, 70, GOLD, ol=4, stroke=WALNUT)]
        for s in (1, -1):
            parts.append('<g transform="rotate(%d)">' % (45 * s))
            parts.append(poly([(-8, -100), (8, -100), (8, 50), (-8, 50)], "#e8ecf0", ol=2.5))
            parts.append(poly([(-8, -100), (0, -118), (8, -100)], "#e8ecf0", ol=2.5))
            parts.append(poly([(-30, 50), (30, 50), (30, 62), (-30, 62)], GOLD_DARK, ol=2.5))
            parts.append(poly([(-6, 62), (6, 62), (6, 96), (-6, 96)], WALNUT, ol=2.5))
            parts.append("</g>")
        return lines(parts)
    parts = [
        circle(0, 0, 150, "#3e5a8a", ol=3, stroke="#1e2e4a", extra=' opacity="0.45"'),
        path("M-100,-110 L100,-110 C104,-20 80,70 0,130 C-80,70 -104,-20 -100,-110 Z", IRON_HI, ol=5,
             stroke=WALNUT_DARK),
        path("M-84,-96 L84,-96 C86,-20 66,58 0,110 C-66,58 -86,-20 -84,-96 Z", "#2c4a86", ol=3, stroke=GOLD),
        path("M0,-96 L0,110 M-84,-20 L84,-20", "none", ol=10, stroke=GOLD),
        circle(0, -20, 18, GOLD_EDGE, ol=3, stroke=WALNUT),
    ]
    return lines(parts)


def main():
    write("DragonMC", {1: dragon()}, "The airstrike's dragon, flying right.")
    write("MeteorMC", {1: meteor()}, "The airstrike's meteor, falling down-left (mirrored for the player).")
    write("CraterMC", {1: crater()}, "The crater a meteor leaves in the ground.")
    write("BoulderBitMC", {20 + k: boulder_bit(k) for k in range(4)}, "Rock bits thrown by a meteor: f20 to f23.")
    write("CloudMC", {1: cloud(False), 2: cloud(True)}, "The lightning's cloud: f1 grey, f2 the storm.")
    write("GodBeamMC", {1: god_beam()}, "The mass heal's beam from the sky, centred above the field.", BEAM_DEFS)
    write("GauntletMC", {1: gauntlet()}, "An iron gauntlet hurled right.")
    write("FearReaperMC", {n: reaper(n) for n in bf.LEADERS}, "The reaper of fear: frame = caster's leader number.")
    write("CrittersMC", {n: critter(n) for n in bf.LEADERS}, "The summoned critters: frame = caster's leader number.")
    write("PsycheUpMC", {1: psyche_up(1), 2: psyche_up(2)}, "The stance emblems: f1 psyche up, f2 hold fast.")


if __name__ == "__main__":
    main()
