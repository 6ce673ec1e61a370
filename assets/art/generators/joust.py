#!/usr/bin/env python3
"""Writes the art of the tournament's joust:

    JoustingGreen           one tile of the tilting field (two tiles span the widest screen)
    JoustingFence           one tile of the tilt barrier between the two lanes
    JoustingHorseMC         the charger: f1 standing, f2-f7 the gallop
    Jouster{n}MC            each leader's knight in the saddle, ten frames:
                            f1 waiting, f2 riding, f3 lunge, f4 struck, f5 tilt won,
                            f6 tilt lost (f7-f10 repeat the waiting pose)
    PressCircleMC           the target ring of each aim: f1 shield, f2 torso, f3 head;
                            the lit band is the aim's window in selector scale
    PressCircleSelectorMC   the shrinking ring (white, tinted by the game)

The knight sits with his feet on y 0 at the frame's bottom centre; the horse's
frame begins 420 units left of and 300 units above that point, and the game
draws the knight at 1.5 times the horse's scale, so the seat lands on the saddle.
The knights reuse the battle figures' skeleton and dress (battle_figures.py).

Run from anywhere:  python3 assets/art/generators/joust.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import battle_figures as bf  # noqa: E402

OUT = bf.OUT
LEADERS = bf.LEADERS
P = bf.Pose
INK = bf.INK

GRASS, GRASS_DARK, GRASS_LIGHT = "#6f9a3e", "#557a2c", "#8fb65a"
EARTH, EARTH_DARK = "#b08a55", "#7d5f34"
WOOD, WOOD_DARK, WOOD_LIGHT = "#8a5a2b", "#5a3814", "#b07a44"
CRIMSON, PARCHMENT = "#B9472A", "#F8EBC6"
GOLD, GOLD_DARK = "#E6BD55", "#C98F2E"

# A tile of the strips: 1500 wide, so two of them less their overlaps and
# one scroll step cover a 2900-unit screen.
TILE_W = 1500


def write(name, frames, comment, defs=""):
    body = "\n".join('  <g id="f%d">\n%s\n  </g>' % (i + 1, f) for i, f in enumerate(frames))
    svg = ('<svg xmlns="http://www.w3.org/2000/svg">\n'
           '  <!-- %s Written by generators/joust.py: do not edit by hand. -->\n%s%s\n</svg>\n'
           % (comment, ("  <defs>\n%s\n  </defs>\n" % defs) if defs else "", body))
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(svg)


# --- The strips ---
def green():
    """The tilting field below the lanes: turf, a churned track and tufts.
    The two ends match, so tiles laid side by side join without a seam."""
    h = 190
    s = ['<rect x="0" y="0" width="%d" height="%d" fill="url(#turf)"/>' % (TILE_W, h),
         # The track the chargers churn, darker where the hooves fall.
         '<rect x="0" y="18" width="%d" height="34" fill="%s" opacity="0.55"/>' % (TILE_W, EARTH),
         '<rect x="0" y="24" width="%d" height="6" fill="%s" opacity="0.4"/>' % (TILE_W, EARTH_DARK),
         '<rect x="0" y="0" width="%d" height="4" fill="%s"/>' % (TILE_W, GRASS_LIGHT)]
    for k, x in enumerate(range(30, TILE_W - 30, 75)):
        y = 70 + (k * 37) % 100
        s.append('<path d="M%d %d l6 -14 l4 12 l5 -16 l3 18 Z" fill="%s" stroke="%s" stroke-width="1.5"/>'
                 % (x, y, GRASS_DARK, "#3f5a1e"))
        if k % 3 == 0:
            s.append('<ellipse cx="%d" cy="%d" rx="10" ry="4" fill="%s" opacity="0.7"/>'
                     % (x + 30, 36 + (k * 13) % 12, EARTH_DARK))
    return "\n".join(s)


GREEN_DEFS = ('<linearGradient id="turf" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
              '<stop offset="1" stop-color="%s"/></linearGradient>' % (GRASS, GRASS_DARK))


def fence():
    """The tilt barrier: two painted rails on stout posts, a post every 150
    units so the tiles' ends match."""
    s = ['<rect x="0" y="0" width="%d" height="80" fill="none"/>' % TILE_W]
    for x in range(0, TILE_W, 150):
        s.append('<ellipse cx="%d" cy="78" rx="20" ry="5" fill="#000" opacity="0.25"/>' % (x + 14))
        s.append('<rect x="%d" y="4" width="16" height="74" rx="3" fill="%s" stroke="%s" stroke-width="2.5"/>'
                 % (x + 2, WOOD, INK))
        s.append('<rect x="%d" y="0" width="20" height="8" rx="3" fill="%s" stroke="%s" stroke-width="2"/>'
                 % (x, GOLD, GOLD_DARK))
    for y, hgt in ((14, 16), (44, 14)):
        s.append('<rect x="0" y="%d" width="%d" height="%d" fill="%s" stroke="%s" stroke-width="2.5"/>'
                 % (y, TILE_W, hgt, WOOD_LIGHT, INK))
        # Crimson and parchment bands painted along the rail.
        for x in range(0, TILE_W, 100):
            s.append('<rect x="%d" y="%d" width="50" height="%d" fill="%s" opacity="0.85"/>'
                     % (x + 25, y + 2, hgt - 4, CRIMSON))
    for x in range(0, TILE_W, 150):
        s.append('<rect x="%d" y="10" width="16" height="60" fill="%s" stroke="%s" stroke-width="2"/>'
                 % (x + 2, WOOD_DARK, INK))
    return "\n".join(s)


# --- The horse ---
HORSE_W, HORSE_H = 840, 420
# The horse's back, where the saddle sits, in the horse's frame.
SADDLE = (420, 185)


def horse_frame(frame):
    """Frame 1 stands; 2-7 are the six steps of a gallop."""
    c = bf.Canvas()
    c.parts.append('<rect x="0" y="0" width="%d" height="%d" fill="none"/>' % (HORSE_W, HORSE_H))
    step = frame - 2
    phase = step / 6.0 * 2 * math.pi
    bob = 0 if frame == 1 else -8 * math.sin(phase * 2)
    cy = 245 + bob
    hips = [(545, cy + 30), (515, cy + 30), (320, cy + 30), (290, cy + 30)]
    if frame == 1:
        swings = [(4, 0), (-4, 0), (6, 0), (-6, 0)]
    else:
        swings = []
        for k, off in enumerate((0.0, 0.35, 0.55, 0.9)):
            a = math.sin(phase + off * 2 * math.pi)
            swings.append((38 * a, -50 * max(0, -a) if k < 2 else 40 * max(0, a)))
    HORSE = "#7a4a22"
    HORSE_DARK = "#5a3414"
    # Far legs darker, drawn first.
    for (hx, hy), (thigh, shin), far in zip(hips, swings, (True, False, True, False)):
        knee = bf.limb(thigh, 62, (hx, hy))
        hoof = bf.limb(thigh + shin, 58, knee)
        col = HORSE_DARK if far else HORSE
        if far:
            c.line([(hx, hy), knee, hoof], 22, col, ol=3)
            c.line([hoof, (hoof[0] + 10, hoof[1])], 14, INK, ol=1)
    # Tail.
    flick = 0 if frame == 1 else 20 * math.sin(phase)
    c.line([(265, cy - 35), (215, cy - 10 + flick), (200, cy + 50 + flick)], 16, HORSE_DARK, ol=3)
    # Body and neck.
    c.ellipse((420, cy), 170, 66, HORSE, ol=3.5)
    head = (680, cy - 150 + (0 if frame == 1 else 6 * math.sin(phase * 2)))
    c.line([(560, cy - 30), (630, cy - 110), head], 58, HORSE, ol=3.5)
    c.ellipse((head[0] + 32, head[1] + 16), 46, 22, HORSE, angle=30, ol=3)
    c.circle((head[0] + 8, head[1] - 6), 5, INK, ol=0)
    c.poly([(head[0] - 20, head[1] - 20), (head[0] - 6, head[1] - 52), (head[0] + 2, head[1] - 22)], HORSE, ol=2.5)
    # Mane.
    c.line([(head[0] - 18, head[1] - 14), (620, cy - 120), (570, cy - 60)], 14, HORSE_DARK, ol=2)
    # Bridle and reins.
    c.line([(head[0] + 40, head[1] + 22), (head[0] - 10, head[1] + 6), (head[0] - 4, head[1] - 20)], 5, INK, ol=0)
    c.line([(head[0] + 30, head[1] + 24), (520, cy - 60)], 4, "#3e220a", ol=0)
    # Near legs.
    for (hx, hy), (thigh, shin), far in zip(hips, swings, (True, False, True, False)):
        if far:
            continue
        knee = bf.limb(thigh, 62, (hx, hy))
        hoof = bf.limb(thigh + shin, 58, knee)
        c.line([(hx, hy), knee, hoof], 24, HORSE, ol=3)
        c.line([hoof, (hoof[0] + 10, hoof[1])], 15, INK, ol=1)
    # Saddle and a plain saddle cloth: the knight's own colours come with him.
    sx, sy = SADDLE[0], cy - 60
    c.poly([(sx - 95, sy + 5), (sx + 80, sy + 5), (sx + 70, sy + 75), (sx - 85, sy + 75)], PARCHMENT, ol=3)
    c.line([(sx - 85, sy + 70), (sx + 70, sy + 70)], 6, GOLD, ol=1.5)
    c.poly([(sx - 60, sy - 12), (sx + 50, sy - 12), (sx + 40, sy + 14), (sx - 52, sy + 14)], "#5a3414", ol=2.5)
    return c.svg()


# --- The knight ---
KNIGHT_BOX_W, KNIGHT_BOX_H, KNIGHT_SIZE = 760, 520, 230
# Where the knight's hip sits above his frame's bottom (his feet hang lower than the seat).
SEAT = -96


LANCE_BACK, LANCE_AHEAD, LANCE_HALF_WIDTH = 40, 250, 9 / 2 + 2.5 / 2
# Air between the lance's edge and the face's (the nose reaches 1.02 radii).
FACE_AIR = 4


def lance_ends(hand, angle):
    a = math.radians(angle)
    ux, uy = math.cos(a), -math.sin(a)
    return (hand[0] - ux * LANCE_BACK, hand[1] - uy * LANCE_BACK), (hand[0] + ux * LANCE_AHEAD, hand[1] + uy * LANCE_AHEAD)


def distance_to_segment(p, a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    t = max(0.0, min(1.0, ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / (dx * dx + dy * dy)))
    return math.hypot(p[0] - (a[0] + t * dx), p[1] - (a[1] + t * dy))


def lance_clears_face(head, head_r, hand, angle):
    """True when the lance passes the face (head and nose) with air to spare."""
    back, tip = lance_ends(hand, angle)
    return distance_to_segment(head, back, tip) >= head_r * 1.02 + LANCE_HALF_WIDTH + FACE_AIR


def lance(c, hand, angle, colour, up=False):
    """A tilting lance held at the grip, `angle` in degrees above the horizon."""
    a = math.radians(angle)
    ux, uy = math.cos(a), -math.sin(a)
    back, tip = lance_ends(hand, angle)
    # The shaft, striped in the leader's colour.
    c.line([back, tip], 9, "#efe3c4", ol=2.5)
    for k in range(1, 8):
        p0 = (hand[0] + ux * (k * 30 - 10), hand[1] + uy * (k * 30 - 10))
        p1 = (hand[0] + ux * (k * 30 + 4), hand[1] + uy * (k * 30 + 4))
        c.line([p0, p1], 8, colour, ol=0)
    # The blunt coronel at the tip and the vamplate guarding the hand.
    c.circle(tip, 7, bf.STEEL, ol=2)
    px, py = -uy, ux
    v = (hand[0] + ux * 14, hand[1] + uy * 14)
    c.poly([(v[0] + px * 20, v[1] + py * 20), (v[0] + ux * 18, v[1] + uy * 18), (v[0] - px * 20, v[1] - py * 20)],
           GOLD if up else bf.STEEL, ol=2)


def kite_shield(c, at, colour, trim=GOLD):
    x, y = at
    c.poly([(x - 20, y - 28), (x + 20, y - 28), (x + 18, y + 6), (x, y + 34), (x - 18, y + 6)], colour, ol=3)
    c.line([(x, y - 26), (x, y + 30)], 5, trim, ol=0)
    c.line([(x - 18, y - 10), (x + 18, y - 10)], 5, trim, ol=0)


# The six poses: the figure's pose, the lance's angle and a tilt of the whole body.
KNIGHT_POSES = [
    (P(lean=2, thighF=75, shinF=-70, thighB=70, shinB=-65, armF=(20, -10), armB=(30, 60)), 70, 0),     # waiting
    (P(lean=14, thighF=72, shinF=-62, thighB=66, shinB=-60, armF=(40, 30), armB=(30, 60)), 30, 0),     # riding
    (P(lean=26, thighF=70, shinF=-60, thighB=64, shinB=-58, armF=(70, 80), armB=(40, 70)), 4, 0),      # lunge
    (P(lean=-30, thighF=80, shinF=-40, thighB=70, shinB=-40, armF=(-20, -60), armB=(-40, -80), head=-25),
     120, -8),                                                                                          # struck
    (P(lean=-4, thighF=75, shinF=-70, thighB=70, shinB=-65, armF=(-130, -150), armB=(30, 60)), 95, 0),  # tilt won
    (P(lean=34, thighF=76, shinF=-66, thighB=68, shinB=-60, armF=(30, 10), armB=(50, 80), head=30),
     -12, 6),                                                                                           # tilt lost
]


def knight_frame(leader, frame):
    c = bf.Canvas()
    c.parts.append(bf.box_svg(KNIGHT_BOX_W, KNIGHT_BOX_H))
    pose, lance_angle, tilt = KNIGHT_POSES[(frame - 1) if frame <= 6 else 0]
    fig = bf.Figure("Captain", leader, False, KNIGHT_SIZE)
    j = fig.joints(pose)
    dy = SEAT - j["hip"][1]
    colour = bf.COLOURS[leader]
    c.parts.append('<g transform="translate(0 %.1f) rotate(%d 0 %.1f)">' % (dy, tilt, j["hip"][1]))
    # The knight's colours over the horse's flanks: a trapper hanging from the seat.
    hip = j["hip"]
    c.poly([(hip[0] - 58, hip[1] - 2), (hip[0] + 48, hip[1] - 2), (hip[0] + 44, hip[1] + 40),
            (hip[0] - 54, hip[1] + 40)], colour, ol=2.5)
    c.line([(hip[0] - 54, hip[1] + 36), (hip[0] + 44, hip[1] + 36)], 6, bf.TRIMS[leader], ol=1.5)
    c.line([(hip[0] - 54, hip[1] + 24), (hip[0] + 44, hip[1] + 24)], 3, bf.TRIMS[leader], ol=1)
    fig.draw(c, pose)
    kite_shield(c, (j["shoulder"][0] - 6, j["shoulder"][1] + 22), colour, bf.TRIMS[leader])
    # Both knights show this picture (the foe's mirrored): the lance never crosses the face.
    assert lance_clears_face(j["head"], bf.HEAD_R * fig.s, j["handF"], lance_angle), \
        "knight %d frame %d: the lance crosses his face" % (leader, frame)
    lance(c, j["handF"], lance_angle, colour)
    c.parts.append("</g>")
    assert c.lowest + dy <= 0.5, "knight %d frame %d reaches below his frame: %.1f" % (leader, frame, c.lowest + dy)
    return c.svg()


# --- The rings ---
RING_R = 100
# The windows, in selector scale, of the aims by points: 1 shield, 2 torso, 3 head.
WINDOWS = {1: 1.43, 2: 1.30, 3: 1.17}
AIM_WORDS = {1: "SHIELD", 2: "TORSO", 3: "HEAD"}
MIN_WINDOW = 0.85


def target_ring(points):
    """The aim's window lit as a band: the selector's line hits inside it."""
    outer, inner = WINDOWS[points] * RING_R, MIN_WINDOW * RING_R
    mid, width = (outer + inner) / 2, outer - inner
    s = ['<circle cx="0" cy="0" r="%.1f" fill="none" stroke="#000" stroke-opacity="0.35" stroke-width="%.1f"/>'
         % (mid, width + 8),
         '<circle cx="0" cy="0" r="%.1f" fill="none" stroke="#f6c860" stroke-opacity="0.9" stroke-width="%.1f"/>'
         % (mid, width),
         '<circle cx="0" cy="0" r="%.1f" fill="none" stroke="%s" stroke-width="3"/>' % (outer, INK),
         '<circle cx="0" cy="0" r="%.1f" fill="none" stroke="%s" stroke-width="3"/>' % (inner, INK),
         '<circle cx="0" cy="0" r="%d" fill="%s" fill-opacity="0.85" stroke="%s" stroke-width="3"/>'
         % (inner - 12, PARCHMENT, GOLD_DARK),
         '<text x="0" y="10" font-family="serif" font-size="26" font-weight="bold" text-anchor="middle" '
         'fill="%s">%s</text>' % (CRIMSON, AIM_WORDS[points])]
    for k in range(points):
        s.append('<circle cx="%d" cy="-36" r="7" fill="%s" stroke="%s" stroke-width="2"/>'
                 % ((k - (points - 1) / 2) * 20, GOLD, GOLD_DARK))
    return "\n".join(s)


def selector_ring():
    return ('<circle cx="0" cy="0" r="%d" fill="none" stroke="#000" stroke-opacity="0.4" stroke-width="9"/>\n'
            '<circle cx="0" cy="0" r="%d" fill="none" stroke="#ffffff" stroke-width="5"/>' % (RING_R, RING_R))


# --- The aim icons of the round buttons: the torso gets a breastplate of its own
# (the shield and head icons already show a shield and a helm on the target).
TORSO_ICON = ('  <g id="f22"><use href="#target"/><g transform="translate(10,10) scale(0.45)">'
              '<path class="s" d="M-16,-18 L-6,-20 Q0,-14 6,-20 L16,-18 L18,-4 Q14,12 0,20 Q-14,12 -18,-4 Z"/>'
              '<path d="M0,-14 V16 M-12,-2 Q0,6 12,-2" stroke="#2a1606" stroke-width="3" fill="none"/>'
              '</g></g>\n')


def patch_icons():
    path = os.path.join(OUT, "ButtonIconMC.svg")
    with open(path) as f:
        lines = f.readlines()
    lines = [TORSO_ICON if line.startswith('  <g id="f22">') else line for line in lines]
    with open(path, "w") as f:
        f.writelines(lines)


def main():
    patch_icons()
    write("JoustingGreen", [green()], "A tile of the tilting field.", defs=GREEN_DEFS)
    write("JoustingFence", [fence()], "A tile of the tilt barrier.")
    write("JoustingHorseMC", [horse_frame(f) for f in range(1, 8)], "The charger: f1 stands, f2-f7 gallop.")
    for n in LEADERS:
        write("Jouster%dMC" % n, [bf.people.look(n, knight_frame(n, f)) for f in range(1, 11)],
              "Leader %d in the saddle: waiting, riding, lunge, struck, won, lost." % n)
    write("PressCircleMC", [target_ring(p) for p in (1, 2, 3)],
          "The aim's target ring: f1 shield, f2 torso, f3 head; the band is the window.")
    write("PressCircleSelectorMC", [selector_ring()], "The shrinking ring of the joust.")


if __name__ == "__main__":
    main()
