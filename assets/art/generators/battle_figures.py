#!/usr/bin/env python3
"""Writes the battle figures: every leader's troops, leader and colossus, the
shared set of the villagers and garrisons, and the five land monsters.

One skeleton, posed eleven ways, dressed per kind, coloured per leader:
    f1 standing, f2 and f3 walking, f4 and f5 striking, f6 defending,
    f7 falling, f8 and f9 dead, f10 the special pose (cheering), f11 hurt
    (a leader's f11 rides a horse). A leader's clip is also his world-map
    token: f1 to f11 serve it as they are (standing, marching, the stances,
    the banner, the steed), and f12 and f13 are the map's alone: his
    portrait medallion and his standard in a colossus mission.
Figures face right and stand with their feet on y 0; an invisible box sets
each family's frame so the game's pivots fall on the feet.

Run from anywhere:  python3 assets/art/generators/battle_figures.py
"""
import math
import os

OUT = os.path.normpath(os.path.join(os.path.dirname(__file__), ".."))

import sys  # noqa: E402

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import people  # noqa: E402

# Colour, trim and feature come from the game's one table of leader looks;
# 11 (the villagers and garrisons) wears plain brown and no feature.
LEADERS = list(people.LEADERS)
COLOURS = {**{n: people.colour(n) for n in LEADERS}, 11: "#8a8070"}
TRIMS = {**{n: people.trim(n) for n in LEADERS}, 11: "#d8c8a0"}
FEATURES = {**{n: people.feature(n) for n in LEADERS}, 11: "none"}
HAIR = {**{n: people.LOOKS[n].hair for n in LEADERS}, 11: "#5a3a1a"}

INK = "#2a1606"
SKIN = "#e8b98a"
STEEL = "#b8bcc4"
STEEL_DARK = "#6d717a"
DARK_STEEL = "#50535c"
GOLD = "#e6bd55"
WOOD = "#7a4a1e"
LEATHER = "#8a5a2b"
HORSE = "#8b5a2b"
BOOT = "#4a2e14"
# The head's radius per 100 units of height: a head about a sixth of the figure.
HEAD_R = 8.6

# Box heights (feet to the frame's top) that put the game's pivots on the
# feet at the troops' raster scale 0.7: heavy 130, ranged 120, light 110.
BOX = {"Heavy": 183, "Ranged": 168, "Sailor": 154}


def deg(a):
    return math.radians(a)


class Pose:
    """Angles in degrees from straight down; positive swings forward (+x)."""

    def __init__(self, lean=0, thighF=0, shinF=0, thighB=0, shinB=0, armF=(10, 30), armB=(-10, 20),
                 drop=0, body=0, head=0, weapon=0):
        self.lean, self.thighF, self.shinF, self.thighB, self.shinB = lean, thighF, shinF, thighB, shinB
        self.armF, self.armB, self.drop, self.body, self.head, self.weapon = armF, armB, drop, body, head, weapon


POSES = [
    Pose(thighF=7, thighB=-7),                                                # f1 standing
    Pose(lean=5, thighF=25, shinF=-5, thighB=-20, shinB=-25, armF=(-15, 20), armB=(20, 30)),   # f2
    Pose(lean=5, thighF=-15, shinF=-25, thighB=20, shinB=-5, armF=(20, 40), armB=(-20, 10)),   # f3
    Pose(lean=-8, thighF=15, shinF=0, thighB=-12, shinB=-10, armF=(-150, -120), armB=(40, 60), weapon=1),  # f4 wind-up
    Pose(lean=15, thighF=30, shinF=5, thighB=-25, shinB=-15, armF=(80, 95), armB=(30, 50), weapon=2),      # f5 strike
    Pose(lean=-5, thighF=18, shinF=-10, thighB=-18, shinB=-10, armF=(-20, 10), armB=(70, 100)),        # f6 defend
    Pose(lean=-30, thighF=25, shinF=20, thighB=5, shinB=20, armF=(-120, -100), armB=(-140, -110), drop=6, body=-25),  # f7 falling
    Pose(armF=(-160, -170), armB=(-140, -150), body=-90),                     # f8 dead
    Pose(thighF=30, shinF=-40, armF=(60, 20), armB=(-170, -180), body=-92, head=20),  # f9 dead, twisted
    Pose(lean=-4, thighF=7, thighB=-7, armF=(-170, -160), armB=(-150, -140)),  # f10 cheering
    Pose(lean=25, thighF=20, shinF=-20, thighB=-5, shinB=-25, armF=(40, 80), armB=(50, 90), drop=8, head=15),  # f11 hurt
]


def rot(p, a, c=(0, 0)):
    x, y = p[0] - c[0], p[1] - c[1]
    ca, sa = math.cos(a), math.sin(a)
    return (c[0] + x * ca - y * sa, c[1] + x * sa + y * ca)


def limb(a, length, start):
    """End of a limb from `start` hanging at angle a (degrees from down, + forward)."""
    return (start[0] + length * math.sin(deg(a)), start[1] + length * math.cos(deg(a)))


class Canvas:
    """SVG pieces, noting how far below the feet line (y 0) the ink reaches."""

    def __init__(self):
        self.parts = []
        self.dy = 0  # the translation of the group being drawn
        self.lowest = -1e9

    def reach(self, y):
        self.lowest = max(self.lowest, y + self.dy)

    def line(self, pts, w, fill, ol=3):
        for p in pts:
            self.reach(p[1] + w / 2 + ol)
        d = "M" + " L".join("%.1f,%.1f" % p for p in pts)
        self.parts.append('<path d="%s" fill="none" stroke="%s" stroke-width="%.1f" stroke-linecap="round" '
                          'stroke-linejoin="round"/>' % (d, INK, w + 2 * ol))
        self.parts.append('<path d="%s" fill="none" stroke="%s" stroke-width="%.1f" stroke-linecap="round" '
                          'stroke-linejoin="round"/>' % (d, fill, w))
        if w >= 3 and fill != INK and fill.startswith("#"):
            # The lit upper-left side of the limb: a second, lighter tone.
            o = w * 0.22
            d2 = "M" + " L".join("%.1f,%.1f" % (x - o, y - o) for x, y in pts)
            self.parts.append('<path d="%s" fill="none" stroke="%s" stroke-width="%.1f" stroke-linecap="round" '
                              'stroke-linejoin="round" opacity="0.55"/>' % (d2, people.light(fill, 0.4), w * 0.35))

    def poly(self, pts, fill, ol=3, stroke=INK):
        for p in pts:
            self.reach(p[1] + ol)
        d = "M" + " L".join("%.1f,%.1f" % p for p in pts) + " Z"
        self.parts.append('<path d="%s" fill="%s" stroke="%s" stroke-width="%.1f" stroke-linejoin="round"/>'
                          % (d, fill, stroke, ol))
        if len(pts) >= 3 and fill.startswith("#") and fill != INK:
            # Shade: the shape again, shrunk towards its lower right, in a darker tone.
            cx = sum(p[0] for p in pts) / len(pts)
            cy = sum(p[1] for p in pts) / len(pts)
            span = max(max(p[0] for p in pts) - min(p[0] for p in pts), max(p[1] for p in pts) - min(p[1] for p in pts))
            k, off = 0.55, span * 0.12
            d2 = "M" + " L".join("%.1f,%.1f" % (cx + (x - cx) * k + off, cy + (y - cy) * k + off) for x, y in pts) + " Z"
            self.parts.append('<path d="%s" fill="%s" opacity="0.45"/>' % (d2, people.dark(fill, 0.3)))

    def circle(self, c, r, fill, ol=3, stroke=INK):
        self.reach(c[1] + r + ol / 2)
        self.parts.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" stroke="%s" stroke-width="%.1f"/>'
                          % (c[0], c[1], r, fill, stroke, ol))
        if r >= 2.5 and fill.startswith("#") and fill != INK:
            self.parts.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" opacity="0.5"/>'
                              % (c[0] - r * 0.3, c[1] - r * 0.3, r * 0.45, people.light(fill, 0.45)))

    def ellipse(self, c, rx, ry, fill, angle=0, ol=3):
        self.reach(c[1] + max(rx, ry) + ol / 2)
        self.parts.append('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s" stroke="%s" '
                          'stroke-width="%.1f" transform="rotate(%.1f %.1f %.1f)"/>'
                          % (c[0], c[1], rx, ry, fill, INK, ol, angle, c[0], c[1]))

    def svg(self):
        return "\n".join(self.parts)

    def lifted(self, box_svg):
        """The art raised so that nothing reaches below the feet line; the box stays."""
        lift = self.lowest
        return box_svg + '<g transform="translate(0 %.1f)">%s</g>' % (-lift, self.svg())


class Figure:
    """A posed person, `size` units from feet to the top of the head."""

    def __init__(self, kind, leader, upgraded, size):
        self.kind, self.leader, self.up, self.size = kind, leader, upgraded, size
        self.colour = COLOURS[leader]
        self.s = size / 100.0

    def joints(self, p):
        s = self.s
        hip = (0, -48 * s + p.drop * s)
        kneeF = limb(p.thighF, 25 * s, hip)
        footF = limb(p.thighF + p.shinF, 24 * s, kneeF)
        kneeB = limb(p.thighB, 25 * s, hip)
        footB = limb(p.thighB + p.shinB, 24 * s, kneeB)
        neck = limb(180 - p.lean, 30 * s, hip)
        shoulder = limb(180 - p.lean, 27 * s, hip)
        elbowF = limb(p.armF[0], 16 * s, shoulder)
        handF = limb(p.armF[1], 15 * s, elbowF)
        elbowB = limb(p.armB[0], 16 * s, shoulder)
        handB = limb(p.armB[1], 15 * s, elbowB)
        headC = limb(180 - p.lean + p.head, 10 * s, neck)
        j = dict(hip=hip, kneeF=kneeF, footF=footF, kneeB=kneeB, footB=footB, neck=neck, shoulder=shoulder,
                 elbowF=elbowF, handF=handF, elbowB=elbowB, handB=handB, head=headC)
        if p.body:
            # Lying or falling: the whole body turns about the feet.
            pivot = ((footF[0] + footB[0]) / 2, 0)
            a = deg(p.body)
            for k in j:
                j[k] = rot(j[k], a, pivot)
            if abs(p.body) > 60:
                # Flat on the ground, centred on the anchor.
                xs = [v[0] for v in j.values()]
                shift = -(min(xs) + max(xs)) / 2
                lowest = max(v[1] for v in j.values())
                for k in j:
                    j[k] = (j[k][0] + shift, j[k][1] - lowest - 7 * s)
        return j

    # --- pieces ---
    def helmet(self, c, j, p):
        s, head = self.s, j["head"]
        r = HEAD_R * s
        metal = DARK_STEEL if self.up else STEEL
        trim = GOLD if self.up else STEEL_DARK
        if self.kind == "Heavy":
            c.circle(head, r, metal, ol=3)
            face = rot((head[0] + 6 * s, head[1]), 0)
            c.line([(head[0] + 2 * s, head[1] - 1 * s), (head[0] + 9 * s, head[1] - 1 * s)], 2.2 * s, INK, ol=0)
            c.line([(head[0] - r, head[1] + 2 * s), (head[0] + r, head[1] + 2 * s)], 2 * s, trim, ol=1)
            del face
        elif self.kind == "Ranged":
            c.circle(head, r * 0.95, SKIN)
            c.poly([(head[0] - r, head[1] - 1 * s), (head[0] + r * 0.8, head[1] - 4 * s), (head[0] - 2 * s, head[1] - r * 1.5)],
                   self.colour if not self.up else GOLD, ol=2.5)
        else:
            c.circle(head, r * 0.95, SKIN)
            c.poly([(head[0] - r, head[1] - 2 * s), (head[0] + r, head[1] - 2 * s), (head[0], head[1] - r * 1.4)],
                   metal, ol=2.5)
            c.line([(head[0] - r, head[1] - 2 * s), (head[0] + r, head[1] - 2 * s)], 1.6 * s, trim, ol=0.8)
        self.feature(c, head, r, small=True)

    def feature(self, c, head, r, small):
        f = FEATURES[self.leader]
        k = 0.7 if small else 1.0
        s = self.s * k
        x, y = head
        col, tr = self.colour, TRIMS[self.leader]
        if f == "plume":
            if not small:
                # The leader's own helm under the plume: a steel cap with a nasal.
                c.poly([(x - r * 1.05, y + r * 0.1), (x - r * 0.9, y - r * 0.7), (x - r * 0.2, y - r * 1.12),
                        (x + r * 0.6, y - r * 0.95), (x + r * 1.05, y - r * 0.2), (x + r * 0.2, y - r * 0.3),
                        (x - r * 0.5, y + r * 0.5)], STEEL, ol=2)
                c.line([(x + r * 0.62, y - r * 0.5), (x + r * 0.7, y + r * 0.2)], 2 * s, STEEL_DARK, ol=1)
            c.line([(x - 2 * s, y - r), (x - 9 * s, y - r - 10 * s), (x - 16 * s, y - r - 6 * s)], 4 * s, tr, ol=2)
        elif f == "hood":
            c.poly([(x - r - 2 * s, y + 6 * s), (x - r * 0.8, y - r - 3 * s), (x + r * 0.5, y - r - 2 * s),
                    (x + r * 0.9, y - r * 0.2), (x + 1 * s, y - r * 0.4), (x - r * 0.3, y + 6 * s)], tr, ol=2)
        elif f == "horns":
            c.poly([(x - 5 * s, y - r + 2 * s), (x - 12 * s, y - r - 12 * s), (x - 2 * s, y - r)], people.BONE, ol=2)
            c.poly([(x + 3 * s, y - r + 1 * s), (x + 9 * s, y - r - 12 * s), (x + 7 * s, y - r + 2 * s)], people.BONE,
                   ol=2)
        elif f == "crown":
            c.poly([(x - 8 * s, y - r + 3 * s), (x - 8 * s, y - r - 6 * s), (x - 4 * s, y - r - 1 * s), (x, y - r - 8 * s),
                    (x + 4 * s, y - r - 1 * s), (x + 8 * s, y - r - 6 * s), (x + 8 * s, y - r + 3 * s)], GOLD, ol=2)
        elif f == "beard":
            c.poly([(x + 1 * s, y + 2 * s), (x + 9 * s, y + 3 * s), (x + 5 * s, y + 15 * s), (x - 2 * s, y + 10 * s)],
                   HAIR[self.leader], ol=2)
        elif f == "mitre":
            c.poly([(x - 7 * s, y - r + 3 * s), (x - 6 * s, y - r - 6 * s), (x, y - r - 13 * s), (x + 6 * s, y - r - 6 * s),
                    (x + 7 * s, y - r + 3 * s)], tr, ol=2)
            c.line([(x, y - r - 9 * s), (x, y - r + 1 * s)], 1.8 * s, col, ol=0)
            c.line([(x - 3 * s, y - r - 5 * s), (x + 3 * s, y - r - 5 * s)], 1.8 * s, col, ol=0)
        elif f == "hat":
            c.line([(x - r - 6 * s, y - r * 0.55), (x + r + 6 * s, y - r * 0.55)], 3.5 * s, tr, ol=2)
            c.poly([(x - r * 0.75, y - r * 0.55), (x - r * 0.6, y - r - 5 * s), (x + r * 0.6, y - r - 5 * s),
                    (x + r * 0.75, y - r * 0.55)], tr, ol=2)
            c.ellipse((x - 9 * s, y - r - 6 * s), 3 * s, 10 * s, col, angle=-35, ol=1.5)
        elif f == "mane":
            for i in range(7):
                a = math.radians(-190 + i * 28)
                c.circle((x + (r + 2 * s) * math.cos(a), y + (r + 2 * s) * math.sin(a)), 4.2 * s, tr, ol=1.5)

    def torso(self, c, j, bulk):
        s = self.s
        hip, sh = j["hip"], j["shoulder"]
        dx, dy = sh[0] - hip[0], sh[1] - hip[1]
        n = math.hypot(dx, dy) or 1
        px, py = -dy / n, dx / n
        w1, w2 = 8.5 * s * bulk, 13.5 * s * bulk
        pts = [(hip[0] + px * w1, hip[1] + py * w1), (sh[0] + px * w2, sh[1] + py * w2),
               (sh[0] - px * w2, sh[1] - py * w2), (hip[0] - px * w1, hip[1] - py * w1)]
        mail = DARK_STEEL if self.up else STEEL_DARK
        # The tunic's skirt over the thighs, hanging from the hips along the body.
        down = (-dx / n, -dy / n)
        skirt_len, flare = 17 * s, 1.35
        bottom = (hip[0] + down[0] * skirt_len, hip[1] + down[1] * skirt_len)
        skirt = [(hip[0] + px * w1, hip[1] + py * w1), (hip[0] - px * w1, hip[1] - py * w1),
                 (bottom[0] - px * w1 * flare, bottom[1] - py * w1 * flare),
                 (bottom[0] + px * w1 * flare, bottom[1] + py * w1 * flare)]
        c.poly(skirt, self.colour, ol=2)
        c.line([skirt[2], skirt[3]], 2.2 * s, TRIMS[self.leader], ol=0.8)
        c.poly(pts, mail)
        # The tabard in the leader's colour.
        t = 0.72
        tab = [(hip[0] + px * w1 * t, hip[1] + py * w1 * t + 4 * s), (sh[0] + px * w2 * t, sh[1] + py * w2 * t + 3 * s),
               (sh[0] - px * w2 * t, sh[1] - py * w2 * t + 3 * s), (hip[0] - px * w1 * t, hip[1] - py * w1 * t + 4 * s)]
        c.poly(tab, self.colour, ol=2)
        # A belt in the leader's trim: a second colour that tells the greens, reds and blues apart.
        bt = 0.22
        c.line([(hip[0] + (sh[0] - hip[0]) * bt + px * w1 * t, hip[1] + (sh[1] - hip[1]) * bt + py * w1 * t + 4 * s),
                (hip[0] + (sh[0] - hip[0]) * bt - px * w1 * t, hip[1] + (sh[1] - hip[1]) * bt - py * w1 * t + 4 * s)],
               3 * s, TRIMS[self.leader], ol=1)
        if self.up:
            c.line([(hip[0] + px * w1, hip[1] + py * w1), (hip[0] - px * w1, hip[1] - py * w1)], 3 * s, GOLD, ol=1)

    def weapon(self, c, j, p):
        s = self.s
        hand, elbow = j["handF"], j["elbowF"]
        ax, ay = hand[0] - elbow[0], hand[1] - elbow[1]
        n = math.hypot(ax, ay) or 1
        ux, uy = ax / n, ay / n
        # A weapon held across the fist, pointing along the forearm turned up.
        wx, wy = -uy, ux
        if wy > 0:
            wx, wy = -wx, -wy
        if p.weapon == 2 or p.body:
            wx, wy = ux, uy
        tipcol = GOLD if self.up else STEEL
        if self.kind == "Heavy":
            tip = (hand[0] + wx * 34 * s, hand[1] + wy * 34 * s)
            c.line([hand, tip], 4.5 * s, tipcol, ol=2)
            c.line([(hand[0] - wy * 6 * s, hand[1] + wx * 6 * s), (hand[0] + wy * 6 * s, hand[1] - wx * 6 * s)],
                   3 * s, LEATHER, ol=1.5)
        elif self.kind == "Sailor":
            butt = (hand[0] - wx * 22 * s, hand[1] - wy * 22 * s)
            tip = (hand[0] + wx * 42 * s, hand[1] + wy * 42 * s)
            c.line([butt, tip], 2.8 * s, WOOD, ol=1.5)
            c.poly([tip, (tip[0] - wx * 9 * s - wy * 4 * s, tip[1] - wy * 9 * s + wx * 4 * s),
                    (tip[0] + wx * 6 * s, tip[1] + wy * 6 * s),
                    (tip[0] - wx * 9 * s + wy * 4 * s, tip[1] - wy * 9 * s - wx * 4 * s)], tipcol, ol=1.5)
        elif self.kind == "Captain":
            tip = (hand[0] + wx * 30 * s, hand[1] + wy * 30 * s)
            c.line([hand, tip], 4 * s, STEEL, ol=2)
            c.circle(hand, 3 * s, GOLD, ol=1.5)

    def bow(self, c, j, p):
        s = self.s
        hand = j["handF"]
        col = GOLD if self.up else WOOD
        up = (hand[0] + 6 * s, hand[1] - 22 * s)
        down = (hand[0] + 6 * s, hand[1] + 22 * s)
        d = "M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f" % (up[0], up[1], hand[0] + 22 * s, hand[1], down[0], down[1])
        c.parts.append('<path d="%s" fill="none" stroke="%s" stroke-width="%.1f" stroke-linecap="round"/>'
                       % (d, INK, 6 * s))
        c.parts.append('<path d="%s" fill="none" stroke="%s" stroke-width="%.1f" stroke-linecap="round"/>'
                       % (d, col, 3 * s))
        pull = j["handB"] if p.weapon else hand
        c.parts.append('<path d="M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f" fill="none" stroke="#f4ecd8" stroke-width="%.1f"/>'
                       % (up[0], up[1], pull[0], pull[1], down[0], down[1], 1.2 * s))

    def quiver(self, c, j):
        s = self.s
        sh, hip = j["shoulder"], j["hip"]
        mid = ((sh[0] + hip[0]) / 2 - 8 * s, (sh[1] + hip[1]) / 2)
        c.line([(mid[0] - 2 * s, mid[1] + 12 * s), (mid[0] + 4 * s, mid[1] - 14 * s)], 7 * s, LEATHER, ol=2)
        for dx in (-2, 2, 6):
            c.line([(mid[0] + dx * s + 3 * s, mid[1] - 14 * s), (mid[0] + dx * s + 5 * s, mid[1] - 20 * s)],
                   1.5 * s, "#f4ecd8", ol=0.8)

    def shield(self, c, j, big):
        s = self.s
        hand = j["handB"]
        rim = GOLD if self.up else STEEL_DARK
        if big:
            x, y = hand[0] + 8 * s, hand[1] - 4 * s
            pts = [(x - 9 * s, y - 22 * s), (x + 9 * s, y - 22 * s), (x + 10 * s, y + 4 * s), (x, y + 20 * s),
                   (x - 10 * s, y + 4 * s)]
            c.poly(pts, rim, ol=3)
            inner = [(px * 0.78 + x * 0.22, py * 0.78 + y * 0.22) for px, py in pts]
            c.poly(inner, self.colour, ol=1.5)
            c.line([(x, y - 14 * s), (x, y + 10 * s)], 2.4 * s, rim, ol=0)
        else:
            c.circle((hand[0] + 4 * s, hand[1]), 10 * s, rim, ol=3)
            c.circle((hand[0] + 4 * s, hand[1]), 7 * s, self.colour, ol=1.2)
            c.circle((hand[0] + 4 * s, hand[1]), 2.2 * s, GOLD if self.up else STEEL, ol=1)

    def cape(self, c, j):
        s = self.s
        sh, hip = j["shoulder"], j["hip"]
        c.poly([(sh[0] - 4 * s, sh[1]), (sh[0] + 3 * s, sh[1]), (hip[0] - 10 * s, hip[1] + 22 * s),
                (hip[0] - 24 * s, hip[1] + 16 * s)], self.colour, ol=2.5)

    def draw(self, c, p):
        j = self.joints(p)
        s = self.s
        leg = 7 * s if self.kind != "Heavy" else 8.5 * s
        arm = 6 * s if self.kind != "Heavy" else 7 * s
        legcol = DARK_STEEL if (self.kind == "Heavy" and self.up) else (STEEL if self.kind == "Heavy" else LEATHER)
        if self.kind == "Captain":
            self.cape(c, j)
        if self.kind == "Ranged":
            self.quiver(c, j)
        c.line([j["shoulder"], j["elbowB"], j["handB"]], arm, legcol)
        if self.kind in ("Heavy", "Sailor"):
            self.shield(c, j, big=self.kind == "Heavy")
        c.line([j["hip"], j["kneeB"], j["footB"]], leg, legcol)
        c.line([j["hip"], j["kneeF"], j["footF"]], leg, legcol)
        if not p.body:
            # Boots: a foot pointing forward on the ground line, in dark leather.
            for knee, foot in ((j["kneeB"], j["footB"]), (j["kneeF"], j["footF"])):
                ux, uy = foot[0] - knee[0], foot[1] - knee[1]
                n = math.hypot(ux, uy) or 1
                top = (foot[0] - ux / n * 7 * s, foot[1] - uy / n * 7 * s)
                c.poly([(top[0] - leg * 0.55, top[1]), (top[0] + leg * 0.55, top[1]),
                        (foot[0] + leg * 1.1, foot[1] - leg * 0.2), (foot[0] + leg * 1.1, foot[1] + leg * 0.35),
                        (foot[0] - leg * 0.6, foot[1] + leg * 0.35)], DARK_STEEL if self.kind == "Heavy" else BOOT, ol=2)
        self.torso(c, j, 1.15 if self.kind == "Heavy" else 1.0)
        if self.kind == "Heavy":
            # A pauldron over the far shoulder: the armoured build reads at a glance.
            c.circle(j["shoulder"], 7 * s, DARK_STEEL if self.up else STEEL, ol=2.5)
        if self.kind == "Captain":
            c.circle(j["head"], HEAD_R * s, people.LOOKS[self.leader].skin if self.leader in people.LOOKS else SKIN)
            self.face(c, j["head"], HEAD_R * s)
            if FEATURES[self.leader] not in ("hood", "plume"):
                self.hair(c, j["head"], HEAD_R * s)
            self.feature(c, j["head"], HEAD_R * s, small=False)
        else:
            self.helmet(c, j, p)
            if self.kind != "Heavy":
                self.face(c, j["head"], HEAD_R * s * 0.95)
        if self.kind == "Ranged":
            self.bow(c, j, p)
        c.line([j["shoulder"], j["elbowF"], j["handF"]], arm, legcol if self.kind == "Heavy" else self.colour)
        # The fist that holds the weapon.
        c.circle(j["handF"], arm * 0.62, STEEL if self.kind == "Heavy" else SKIN, ol=1.5)
        self.weapon(c, j, p)

    def hair(self, c, head, r):
        """Hair over the back and top of the head, the face left bare."""
        x, y = head
        c.poly([(x - r * 1.02, y + r * 0.35), (x - r * 0.95, y - r * 0.55), (x - r * 0.35, y - r * 1.05),
                (x + r * 0.45, y - r * 0.98), (x + r * 0.85, y - r * 0.5), (x + r * 0.2, y - r * 0.62),
                (x - r * 0.2, y - r * 0.3), (x - r * 0.45, y + r * 0.45)], HAIR[self.leader], ol=1.5)

    def face(self, c, head, r):
        """An eye, a brow and a nose on the face turned right."""
        x, y = head
        c.parts.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>' % (x + r * 0.45, y - r * 0.05, r * 0.14, INK))
        c.parts.append('<path d="M%.1f,%.1f L%.1f,%.1f" stroke="%s" stroke-width="%.1f" stroke-linecap="round"/>'
                       % (x + r * 0.25, y - r * 0.3, x + r * 0.7, y - r * 0.32, INK, r * 0.12))
        c.parts.append('<path d="M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f" fill="none" stroke="%s" stroke-width="%.1f" '
                       'stroke-linejoin="round"/>' % (x + r * 0.8, y - r * 0.05, x + r * 1.02, y + r * 0.28,
                                                      x + r * 0.8, y + r * 0.32, people.dark(SKIN, 0.4), r * 0.1))


def box_svg(w, h, left=None):
    left = -w / 2 if left is None else left
    return '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="none"/>' % (left, -h, w, h)


def box(c, w, h, left=None):
    c.parts.append(box_svg(w, h, left))


def horse(c, s, colour, frame, up, rider=None):
    """A horse in a caparison of the leader's colour; `frame` 1-11 as the poses."""
    body_y = -52 * s
    lie = frame in (8, 9)
    tilt = 0
    # Rearing or stumbling, the horse turns about its front hooves.
    g = '<g transform="rotate(%d %.1f 0)">' % (tilt, 55 * s) if tilt else "<g>"
    c.parts.append(g)
    if lie:
        body_y = -20 * s
    legs = {1: (0, 0, 0, 0), 2: (25, -20, -15, 20), 3: (-20, 25, 20, -15), 4: (-35, -30, 10, 15),
            5: (30, 20, -20, -10), 6: (-10, -10, 10, 10), 7: (40, 30, -30, -20), 10: (-45, -40, 5, 0),
            11: (10, 5, -5, -10)}.get(frame, (80, 70, 90, 80))
    hips = [(30 * s, body_y + 8 * s), (22 * s, body_y + 8 * s), (-26 * s, body_y + 8 * s), (-34 * s, body_y + 8 * s)]
    for (hx, hy), a in zip(hips, legs):
        if lie:
            a = 70 + a * 0.1
        knee = limb(a, 20 * s, (hx, hy))
        hoof = limb(a * 0.4, 20 * s, knee)
        c.line([(hx, hy), knee, hoof], 7 * s, HORSE, ol=2.5)
    c.ellipse((0, body_y), 42 * s, 18 * s, HORSE, ol=3)
    neck_base = (32 * s, body_y - 6 * s)
    head = (52 * s, body_y - 34 * s) if not lie else (60 * s, body_y + 2 * s)
    if frame == 10:
        head = (46 * s, body_y - 44 * s)
    c.line([neck_base, head], 13 * s, HORSE, ol=2.5)
    c.ellipse((head[0] + 6 * s, head[1] + 3 * s), 11 * s, 6 * s, HORSE, angle=25, ol=2.5)
    if up:
        # The upgraded horse wears a gilded face plate and crest.
        c.ellipse((head[0] + 5 * s, head[1] + 1 * s), 8 * s, 4 * s, GOLD, angle=25, ol=1.5)
        c.line([(head[0] - 2 * s, head[1] - 4 * s), (head[0] - 6 * s, head[1] - 12 * s)], 3 * s, colour, ol=1.5)
    c.line([(-40 * s, body_y - 4 * s), (-54 * s, body_y + 16 * s)], 5 * s, "#3e220a", ol=1.5)
    c.poly([(-30 * s, body_y - 14 * s), (28 * s, body_y - 14 * s), (24 * s, body_y + 14 * s), (-26 * s, body_y + 14 * s)],
           colour, ol=2.5)
    if up:
        c.line([(-26 * s, body_y + 14 * s), (24 * s, body_y + 14 * s)], 3 * s, GOLD, ol=1)
    if rider:
        rider(body_y)
    c.parts.append("</g>")


def cavalry_frame(leader, up, frame):
    c = Canvas()
    s = 1.5
    colour = COLOURS[leader]
    lie = frame in (8, 9)

    def rider(body_y):
        if lie:
            fig = Figure("Sailor", leader, up, 70 * s / 1.6)
            fig.draw(c, POSES[frame - 1])
            return
        fig = Figure("Sailor", leader, up, 92)
        p = Pose(lean={4: -10, 5: 20, 7: -30}.get(frame, 5), thighF=70, shinF=-70, thighB=60, shinB=-60,
                 armF={4: (-120, -90), 5: (70, 85), 10: (-170, -160)}.get(frame, (40, 60)), armB=(20, 40))
        j = fig.joints(p)
        dy = body_y - 8 * s - j["hip"][1]
        c.parts.append('<g transform="translate(%.1f %.1f)">' % (-4 * s, dy))
        c.dy = dy
        c.line([j["hip"], j["kneeF"], j["footF"]], 7, LEATHER)
        fig.torso(c, j, 1.0)
        fig.helmet(c, j, p)
        c.line([j["shoulder"], j["elbowF"], j["handF"]], 6, colour)
        hand = j["handF"]
        lance_dir = (1, -0.35) if frame not in (5,) else (1, 0.05)
        if frame == 4:
            lance_dir = (0.6, -1)
        n = math.hypot(*lance_dir)
        ux, uy = lance_dir[0] / n, lance_dir[1] / n
        tip = (hand[0] + ux * 70, hand[1] + uy * 70)
        c.line([(hand[0] - ux * 20, hand[1] - uy * 20), tip], 3, WOOD, ol=1.5)
        c.poly([tip, (tip[0] - ux * 10 - uy * 3, tip[1] - uy * 10 + ux * 3), (tip[0] + ux * 5, tip[1] + uy * 5),
                (tip[0] - ux * 10 + uy * 3, tip[1] - uy * 10 - ux * 3)], GOLD if up else STEEL, ol=1.5)
        pen = (tip[0] - ux * 14, tip[1] - uy * 14)
        c.poly([pen, (pen[0] - ux * 12, pen[1] - uy * 12), (pen[0] - ux * 8 + 6, pen[1] - uy * 8 + 8)], colour, ol=1)
        c.parts.append("</g>")
        c.dy = 0

    horse(c, s * 0.9, colour, frame, up, rider)
    return c.lifted(box_svg(240, 220))


def soldier_frame(kind, leader, up, frame):
    c = Canvas()
    h = BOX[kind]
    # Wide enough for a soldier lying at full length with his weapon.
    box(c, 1.8 * h, h)
    # The figure fills most of its box; the rest is room for raised weapons.
    size = {"Heavy": 128, "Ranged": 122, "Sailor": 108}[kind]
    Figure(kind, leader, up, size).draw(c, POSES[frame - 1])
    return c.svg()


def captain_frame(leader, frame):
    c = Canvas()
    if frame == 11:
        # The leader rides out (the riding-leader power).
        s = 2.2
        colour = COLOURS[leader]

        def rider(body_y):
            fig = Figure("Captain", leader, False, 120)
            p = Pose(lean=8, thighF=70, shinF=-70, thighB=60, shinB=-60, armF=(-150, -130), armB=(20, 40))
            j = fig.joints(p)
            dy = body_y - 10 * s - j["hip"][1]
            c.parts.append('<g transform="translate(%.1f %.1f)">' % (-6 * s, dy))
            c.dy = dy
            fig.draw(c, p)
            c.parts.append("</g>")
            c.dy = 0

        horse(c, s * 0.9, colour, 2, False, rider)
        return c.lifted(box_svg(440, 300))
    if frame == 12:
        # The world map's portrait token: the leader in a medallion on a short stand.
        colour = COLOURS[leader]
        c.poly([(-22, 0), (22, 0), (8, -40), (-8, -40)], GOLD, ol=4)
        c.circle((0, -150), 112, colour, ol=5)
        c.circle((0, -150), 94, "#f8ebc6", ol=4, stroke=GOLD)
        c.parts.append('<g transform="translate(0 -62)">')
        c.dy = -62
        Figure("Captain", leader, False, 170).draw(c, POSES[0])
        c.parts.append("</g>")
        c.dy = 0
        return c.lifted(box_svg(440, 300))
    if frame == 13:
        # The world map's token in a colossus mission: the leader's standard.
        colour = COLOURS[leader]
        c.line([(0, 0), (0, -296)], 10, WOOD, ol=3)
        c.poly([(6, -286), (150, -286), (118, -226), (150, -166), (6, -166)], colour, ol=4)
        c.circle((66, -226), 30, "#f8ebc6", ol=3, stroke=GOLD)
        c.circle((0, -292), 10, GOLD, ol=3)
        c.parts.append('<g transform="translate(0 0)">')
        Figure("Captain", leader, False, 150).draw(c, POSES[0])
        c.parts.append("</g>")
        return c.lifted(box_svg(440, 300))
    Figure("Captain", leader, False, 200).draw(c, POSES[frame - 1])
    return c.lifted(box_svg(440, 300))


def colossus_frame(leader, frame):
    """A brass giant with its leader's banner-colour heart; drawn small, raised at 2.5."""
    c = Canvas()
    fig = Figure("Heavy", leader, True, 105)
    p = POSES[frame - 1]
    j = fig.joints(p)
    s = fig.s
    brass, dark = "#c98f2e", "#7a5418"
    c.line([j["shoulder"], j["elbowB"], j["handB"]], 17 * s, dark, ol=3)
    c.line([j["hip"], j["kneeB"], j["footB"]], 20 * s, dark, ol=3)
    c.line([j["hip"], j["kneeF"], j["footF"]], 20 * s, brass, ol=3)
    fig.colour = COLOURS[leader]
    hip, sh = j["hip"], j["shoulder"]
    c.ellipse(((hip[0] + sh[0]) / 2, (hip[1] + sh[1]) / 2), 22 * s, 24 * s, brass,
              angle=math.degrees(math.atan2(sh[0] - hip[0], hip[1] - sh[1])), ol=3)
    c.circle(((hip[0] + sh[0]) / 2, (hip[1] + sh[1]) / 2), 6 * s, COLOURS[leader], ol=2)
    c.poly([(j["head"][0] - 9 * s, j["head"][1] + 7 * s), (j["head"][0] - 9 * s, j["head"][1] - 8 * s),
            (j["head"][0] + 9 * s, j["head"][1] - 8 * s), (j["head"][0] + 9 * s, j["head"][1] + 7 * s)], brass, ol=3)
    c.line([(j["head"][0] + 1 * s, j["head"][1] - 1 * s), (j["head"][0] + 7 * s, j["head"][1] - 1 * s)], 2.5 * s,
           COLOURS[leader] if leader != 11 else "#f6c860", ol=0)
    fig.feature(c, (j["head"][0], j["head"][1] - 2 * s), 9 * s, small=False)
    c.line([j["shoulder"], j["elbowF"], j["handF"]], 17 * s, brass, ol=3)
    c.circle(j["handF"], 11 * s, dark, ol=3)
    return c.lifted(box_svg(200, 150))


# --- The land monsters: boxes from the game's pivots at their raster scale 2.8 ---
def monster_box(pivot_x, pivot_y, width):
    h = (pivot_y - 2) / 2.8
    left = None if pivot_x is None else -(pivot_x - 2) / 2.8
    return width, h, left


def beast_frame(frame, fur, dark, size, bulk, extra=None, pivot=(None, 0), width=120, shift=0):
    c = Canvas()
    w, h, left = monster_box(pivot[0], pivot[1], width)
    box(c, w, h, left)
    # A pivot near the frame's edge: the beast stands that far inside it.
    c.parts.append('<g transform="translate(%.1f 0)">' % shift)
    fig = Figure("Heavy", 11, False, size)
    p = POSES[frame - 1]
    j = fig.joints(p)
    s = fig.s
    c.line([j["shoulder"], j["elbowB"], j["handB"]], 12 * s * bulk, dark, ol=2.5)
    c.line([j["hip"], j["kneeB"], j["footB"]], 12 * s * bulk, dark, ol=2.5)
    c.line([j["hip"], j["kneeF"], j["footF"]], 12 * s * bulk, fur, ol=2.5)
    hip, sh = j["hip"], j["shoulder"]
    c.ellipse(((hip[0] + sh[0]) / 2, (hip[1] + sh[1]) / 2), 15 * s * bulk, 22 * s, fur,
              angle=math.degrees(math.atan2(sh[0] - hip[0], hip[1] - sh[1])), ol=2.5)
    c.circle(j["head"], 11 * s, fur, ol=2.5)
    c.circle((j["head"][0] + 5 * s, j["head"][1] + 1 * s), 5 * s, dark, ol=1.5)
    c.circle((j["head"][0] + 5 * s, j["head"][1] - 3 * s), 1.5 * s, "#ffec80", ol=0)
    if extra:
        extra(c, j, s)
    c.line([j["shoulder"], j["elbowF"], j["handF"]], 12 * s * bulk, fur, ol=2.5)
    c.parts.append("</g>")
    return c.svg()


def gorilla(frame):
    return beast_frame(frame, "#3b3530", "#211d1a", 150, 1.6, pivot=(None, 750), width=300)


def yeti(frame):
    def horns(c, j, s):
        x, y = j["head"]
        c.poly([(x - 4 * s, y - 9 * s), (x - 12 * s, y - 20 * s), (x, y - 10 * s)], "#9fb6c8", ol=2)
    return beast_frame(frame, "#eef2f5", "#a9bccb", 128, 1.5, horns, pivot=(40, 450), width=150, shift=40)


def automaton(frame):
    def gear(c, j, s):
        hip, sh = j["hip"], j["shoulder"]
        mid = ((hip[0] + sh[0]) / 2, (hip[1] + sh[1]) / 2)
        c.circle(mid, 8 * s, "#e6bd55", ol=2)
        for k in range(6):
            a = k * math.pi / 3
            c.line([(mid[0] + math.cos(a) * 8 * s, mid[1] + math.sin(a) * 8 * s),
                    (mid[0] + math.cos(a) * 11 * s, mid[1] + math.sin(a) * 11 * s)], 3 * s, "#e6bd55", ol=1)
    return beast_frame(frame, "#9a6531", "#5a3a18", 150, 1.3, gear, pivot=(210, 550), width=150)


def quadruped_frame(frame, body, dark, spider, pivot_y):
    c = Canvas()
    w, h, left = monster_box(None, pivot_y, 260)
    box(c, w, h, left)
    s = 1.0
    lie = frame in (8, 9)
    lift = 0 if not lie else 25
    by = -45 + lift
    tilt = {7: -15, 5: 8, 4: -8}.get(frame, 0)
    c.parts.append('<g transform="rotate(%d 0 0)">' % tilt)
    legs = 8 if spider else 4
    for k in range(legs):
        fx = -50 + 100 * k / (legs - 1)
        phase = (frame + k) % 2
        kx = fx + (10 if phase else -10) * (frame in (2, 3))
        if spider:
            knee = (kx * 1.1, by - 30 + lift)
            foot = (kx * 1.4, 0 if not lie else by + 10)
            c.line([(fx * 0.4, by), knee, foot], 5, dark, ol=2)
        else:
            foot = (kx, 0 if not lie else by + 12)
            c.line([(fx * 0.7, by), ((fx + kx) / 2, by + 22), foot], 12, dark if k % 2 else body, ol=2.5)
    if spider:
        c.ellipse((-20, by - 8), 34, 24, body, ol=3)
        c.ellipse((24, by - 4), 18, 14, dark, ol=3)
        for dx in (30, 36):
            c.circle((dx, by - 10), 3, "#ff3b2a", ol=1)
        if frame in (4, 5):
            c.line([(38, by + 2), (50, by + 14)], 3, "#f4ecd8", ol=1)
    else:
        c.ellipse((0, by), 50, 22, body, ol=3)
        c.line([(-45, by), (-80, by + 25 if not lie else by + 5)], 14, body, ol=2.5)
        head = (55, by - 30) if frame not in (5,) else (65, by - 12)
        if lie:
            head = (62, by + 4)
        c.line([(40, by - 8), head], 16, body, ol=2.5)
        c.ellipse((head[0] + 8, head[1]), 16, 10, body, ol=2.5)
        c.circle((head[0] + 10, head[1] - 4), 2.5, INK, ol=0)
        for k in range(5):
            c.poly([(-30 + 15 * k, by - 20), (-23 + 15 * k, by - 34), (-16 + 15 * k, by - 20)], dark, ol=2)
    c.parts.append("</g>")
    return c.svg()


def write(name, frames, comment, leader=None):
    if leader in people.LOOKS:
        frames = [people.look(leader, f) for f in frames]
    body = "\n".join('  <g id="f%d">\n%s\n  </g>' % (i + 1, f) for i, f in enumerate(frames))
    svg = ('<svg xmlns="http://www.w3.org/2000/svg">\n'
           '  <!-- %s Written by generators/battle_figures.py: do not edit by hand. -->\n%s\n</svg>\n'
           % (comment, body))
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(svg)


def main():
    kinds = [("Heavy", "heavy infantry"), ("Ranged", "archers"), ("Sailor", "light infantry")]
    for n in LEADERS + [11]:
        ups = [False, True] if n != 11 else [False]
        for up in ups:
            suffix = "MCUpgrade" if up else "MC"
            for kind, what in kinds:
                write("%s%d%s" % (kind, n, suffix), [soldier_frame(kind, n, up, f) for f in range(1, 12)],
                      "Leader %d's %s%s." % (n, what, ", upgraded" if up else ""), n)
            write("Cavalry%d%s" % (n, suffix), [cavalry_frame(n, up, f) for f in range(1, 12)],
                  "Leader %d's cavalry%s." % (n, ", upgraded" if up else ""), n)
        write("Colossus%dMC" % n, [colossus_frame(n, f) for f in range(1, 12)], "Leader %d's colossus." % n, n)
        write("Captain%dMC" % n, [captain_frame(n, f) for f in range(1, 14)],
              "Leader %d on the battlefield and his map token; f11 rides, f12 portrait, f13 standard." % n, n)
    write("GorillaMC", [gorilla(f) for f in range(1, 12)], "The great ape.")
    write("YetiProjectMC", [yeti(f) for f in range(1, 12)], "The snow beast.")
    write("AutomatonMC", [automaton(f) for f in range(1, 12)], "The clockwork giant.")
    write("PlatosMC", [quadruped_frame(f, "#6f8f3a", "#3f5a1e", False, 510) for f in range(1, 12)],
          "The armoured lizard.")
    write("ShitzurantulaMC", [quadruped_frame(f, "#4a2f4f", "#2a1a2e", True, 550) for f in range(1, 12)],
          "The giant spider.")


if __name__ == "__main__":
    main()
