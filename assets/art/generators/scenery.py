#!/usr/bin/env python3
"""The landscape painter every backdrop shares: skies with gradients, hills
in layers that fade into the distance haze, ground with texture, stones and
grass, the features of each kind of land (woods, peaks, dunes, marsh, crop
fields, canyons, towns, coasts) and castles with masonry, towers, roofs and
banners.

Not a script of its own: the generators of the battlefield, the province
card, the campaign and chapter cards, the leader's introduction and the
title import it, so that one place in the realm looks the same on every
screen. Light comes from the top left; each shape has one gradient at most.

    import scenery
    body = scenery.scene(kind, 660, 380, seed=3)          # a framed picture
    body = scenery.scene(kind, 1024, 768, sky=False, ...)  # over another sky

Every gradient is written next to the shapes that use it, with an id made
from `tag`, so that any frame or part can stand alone.
"""
import math
import random
import re

INK = "#2a1606"
GOLD = "#e6bd55"
CRIMSON = "#b9472a"

# The land of each battle-background code (1-15), the same kinds the map
# uses: kind, sky top, sky at the horizon, far hills, near hills, ground.
LANDS = {
    1: ("deadwood", "#7f98ad", "#d9d2bc", "#8f8a76", "#76705e", "#6e6a58"),
    2: ("beach", "#5d9bd8", "#e8f0e8", "#86a65f", "#e3cf8e", "#dcc488"),
    3: ("pines", "#6f9cc4", "#dfe8dc", "#4f8f3f", "#3e7a34", "#4a7d33"),
    4: ("woods", "#7aa4c8", "#e4ead6", "#5a8a3e", "#4a7a32", "#557f36"),
    5: ("hills", "#6aa4d8", "#eef0dc", "#86a65f", "#6f9a48", "#7aa04c"),
    6: ("desert", "#86b0d8", "#f6e2b0", "#e0c27e", "#d8b26a", "#e2c07a"),
    7: ("cliff", "#6f9cc8", "#e6ecec", "#9bbf6a", "#7a7468", "#88a45a"),
    8: ("jungle", "#7aaec0", "#e0ecd0", "#4f8f3f", "#3a7a32", "#4e8a36"),
    9: ("hills", "#7aa8d0", "#f0ead0", "#9bbf6a", "#7fa452", "#86a650"),
    10: ("fields", "#78acd8", "#f4ecc8", "#8fb05a", "#a8b858", "#b4b45a"),
    11: ("snow", "#8fb4d8", "#f0f4f8", "#c9d6df", "#dfe8ee", "#e9eef2"),
    12: ("town", "#7ea4c4", "#efe6cf", "#8a9a68", "#8c9a66", "#9c8f78"),
    13: ("marsh", "#8ea4a0", "#dfe2c8", "#6d7f4a", "#5a6e40", "#5f7040"),
    14: ("desert", "#8cb0d0", "#f8e4b4", "#e8cc8a", "#dcb46e", "#d8c07a"),
    15: ("canyon", "#7aa2c8", "#f4dcb8", "#c88a5a", "#b9784a", "#b48a5e"),
}


def mix(a, b, t):
    a = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02x%02x%02x" % tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def dark(c, t=0.3):
    return mix(c, "#1a0c04", t)


def light(c, t=0.3):
    return mix(c, "#fff8e0", t)


def thick(svg):
    """Strokes under one unit wide become one unit: the art's measure leaves
    out thinner ones and would count the origin instead."""
    return re.sub(r'stroke-width="([0-9.]+)"',
                  lambda m: 'stroke-width="%s"' % (m.group(1) if float(m.group(1)) >= 1 else "1"), svg)


def f(v):
    s = ("%.1f" % v).rstrip("0").rstrip(".")
    return "0" if s in ("", "-", "-0") else s


def vgrad(gid, stops):
    """A top-to-bottom gradient; stops are (offset, colour) or (offset, colour, opacity)."""
    s = "".join('<stop offset="%s" stop-color="%s"%s/>' % (f(st[0]), st[1],
                                                         ' stop-opacity="%s"' % f(st[2]) if len(st) > 2 else "")
                for st in stops)
    return '<defs><linearGradient id="%s" x1="0" y1="0" x2="0" y2="1">%s</linearGradient></defs>' % (gid, s)


def poly(pts, fill, stroke="none", ol=0, extra=""):
    d = "M" + " L".join("%s,%s" % (f(x), f(y)) for x, y in pts) + " Z"
    st = ' stroke="%s" stroke-width="%s" stroke-linejoin="round"' % (stroke, f(ol)) if ol else ""
    return '<path d="%s" fill="%s"%s%s/>' % (d, fill, st, extra)


def smooth(pts):
    """A path through the points with rounded corners (quadratic mid-points)."""
    d = "M%s,%s" % (f(pts[0][0]), f(pts[0][1]))
    for i in range(1, len(pts) - 1):
        mx, my = (pts[i][0] + pts[i + 1][0]) / 2, (pts[i][1] + pts[i + 1][1]) / 2
        d += " Q%s,%s %s,%s" % (f(pts[i][0]), f(pts[i][1]), f(mx), f(my))
    d += " L%s,%s" % (f(pts[-1][0]), f(pts[-1][1]))
    return d


def ridge(x0, x1, y, amp, seed, step=40.0, sharp=False):
    """Points of a hill line from x0 to x1 around height y."""
    rnd = random.Random(seed)
    ph = [rnd.uniform(0, 6.3) for _ in range(3)]
    n = max(3, int((x1 - x0) / step))
    pts = []
    for i in range(n + 1):
        x = x0 + (x1 - x0) * i / n
        t = x / 260.0
        v = 0.55 * math.sin(t + ph[0]) + 0.3 * math.sin(2.3 * t + ph[1]) + 0.15 * math.sin(5.1 * t + ph[2])
        if sharp:
            v = abs(v) * 1.6 - 0.4
        pts.append((x, y - amp * v))
    return pts


def hill(gid, x0, x1, y, amp, bottom, colour, seed, step=40.0, outline=None, sharp=False):
    """One layer of hills: lit along its crest, darker towards its foot."""
    pts = ridge(x0, x1, y, amp, seed, step, sharp)
    d = smooth(pts) + " L%s,%s L%s,%s Z" % (f(x1), f(bottom), f(x0), f(bottom))
    st = ' stroke="%s" stroke-width="2" stroke-linejoin="round"' % outline if outline else ""
    return (vgrad(gid, [(0, light(colour, 0.18)), (1, dark(colour, 0.18))]) +
            '<path d="%s" fill="url(#%s)"%s/>' % (d, gid, st))


def sky(gid, x, y, w, h, top, low, sun=None):
    out = vgrad(gid, [(0, top), (0.75, mix(top, low, 0.8)), (1, low)])
    out += '<rect x="%s" y="%s" width="%s" height="%s" fill="url(#%s)"/>' % (f(x), f(y), f(w), f(h), gid)
    if sun:
        sx, sy, r = sun
        out += '<circle cx="%s" cy="%s" r="%s" fill="#fff8dc" opacity="0.35"/>' % (f(sx), f(sy), f(r * 1.7))
        out += '<circle cx="%s" cy="%s" r="%s" fill="#fff4c8"/>' % (f(sx), f(sy), f(r))
    return out


def clouds(x0, x1, y, u, seed, colour="#ffffff", count=4, opacity=0.8):
    rnd = random.Random(seed)
    out = ""
    for _ in range(count):
        s = rnd.uniform(0.7, 1.3) * u
        cx, cy = rnd.uniform(x0 + 70 * s, x1 - 80 * s), y + rnd.uniform(-30, 30) * u
        body = "".join('<ellipse cx="%s" cy="%s" rx="%s" ry="%s"/>' % (f(cx + dx * s), f(cy + dy * s), f(rx * s), f(ry * s))
                       for dx, dy, rx, ry in ((0, 0, 70, 16), (-34, -8, 30, 16), (18, -14, 36, 20), (52, -4, 26, 12)))
        out += '<g fill="%s" opacity="%s">%s</g>' % (colour, f(opacity), body)
        out += '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" opacity="0.25"/>' % (
            f(cx + 6 * s), f(cy + 10 * s), f(64 * s), f(5 * s), dark(colour, 0.35))
    return out


# --- Small things on the ground ---

def stone(x, y, r, colour, seed):
    """A stone lit from the top left, with its shadow below right."""
    rnd = random.Random(seed)
    pts = []
    for i in range(7):
        a = math.pi + i * math.pi / 6
        rr = r * rnd.uniform(0.75, 1.05)
        pts.append((x + math.cos(a) * rr * 1.3, y + math.sin(a) * rr * 0.85))
    out = '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#1a0c04" opacity="0.22"/>' % (
        f(x + r * 0.35), f(y + r * 0.1), f(r * 1.45), f(r * 0.35))
    out += poly(pts, colour, dark(colour, 0.5), max(0.8, r * 0.12))
    out += poly([(x - r * 0.95, y - r * 0.15), (x - r * 0.5, y - r * 0.62), (x + r * 0.15, y - r * 0.7),
                 (x - r * 0.2, y - r * 0.35)], light(colour, 0.45))
    return out


def tuft(x, y, h, colour):
    """A grass tuft of five blades."""
    d = ""
    half = max(0.9, h * 0.07)  # thin slivers would have no area to measure
    for dx, lean, hh in ((-0.5, -0.35, 0.7), (-0.25, -0.15, 0.95), (0, 0.05, 1.0), (0.25, 0.25, 0.85), (0.5, 0.4, 0.6)):
        bx = x + dx * h * 0.5
        d += "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z " % (
            f(bx - half), f(y), f(bx + lean * h * 0.3 - half * 0.6), f(y - hh * h * 0.6), f(bx + lean * h),
            f(y - hh * h), f(bx + lean * h * 0.3 + half * 0.6), f(y - hh * h * 0.55), f(bx + half), f(y))
    return ('<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>'
            % (d, colour, dark(colour, 0.45), f(max(0.5, h * 0.04))))


def ground_texture(x0, x1, y0, y1, colour, u, seed, stones=True, grass=True, density=1.0):
    """Marks that give a flat ground its texture: short strokes that grow and
    thin out with nearness, a few stones and grass tufts."""
    rnd = random.Random(seed)
    out = []
    span = (x1 - x0) * (y1 - y0)
    n = int(density * span / (2600 * u * u))
    for _ in range(n):
        t = rnd.random() ** 0.8
        y = y0 + (y1 - y0) * t
        w = (6 + 18 * t) * u
        x = rnd.uniform(x0 + 2 * u, x1 - w - 2 * u)
        c = dark(colour, 0.16) if rnd.random() < 0.65 else light(colour, 0.2)
        out.append('<path d="M%s,%s q%s,%s %s,0" stroke="%s" stroke-width="%s" fill="none" stroke-linecap="round"/>'
                   % (f(x), f(y), f(w / 2), f(-1.5 * u), f(w), c, f((1 + 1.5 * t) * u)))
    if stones:
        for _ in range(max(2, n // 14)):
            t = rnd.random()
            r = (3 + 9 * t) * u
            out.append(stone(rnd.uniform(x0 + 2 * r, x1 - 2 * r), min(y0 + (y1 - y0) * t, y1 - r), r,
                             mix("#a39a8a", colour, 0.25), rnd.randint(0, 9999)))
    if grass:
        for _ in range(max(3, n // 6)):
            t = rnd.random()
            th = (8 + 20 * t) * u
            out.append(tuft(rnd.uniform(x0 + th * 0.7, x1 - th * 0.7), y0 + (y1 - y0) * t, th,
                            mix(dark(colour, 0.25), "#3f6a22", 0.5)))
    # The far marks first, so that the near ones overlap them.
    return "".join(out)


# --- Features of the land ---

def tree(x, y, s, colour, seed):
    """A broad-leaved tree standing at (x, y), s its height / 100."""
    rnd = random.Random(seed)
    out = '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#1a0c04" opacity="0.2"/>' % (
        f(x + 14 * s), f(y), f(30 * s), f(6 * s))
    out += poly([(x - 5 * s, y), (x - 3 * s, y - 46 * s), (x + 3 * s, y - 46 * s), (x + 5 * s, y)], "#5a3a1a",
                INK, max(0.6, 1.2 * s))
    blobs = [(-16, -58, 22), (16, -60, 21), (0, -78, 25), (-4, -52, 18)]
    for bx, by, r in blobs:
        r *= rnd.uniform(0.9, 1.1)
        out += '<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="%s"/>' % (
            f(x + bx * s), f(y + by * s), f(r * s), colour, dark(colour, 0.45), f(max(0.6, 1.4 * s)))
    for bx, by, r in ((-12, -84, 11), (-22, -64, 8), (6, -90, 8)):
        out += '<circle cx="%s" cy="%s" r="%s" fill="%s" opacity="0.8"/>' % (
            f(x + bx * s), f(y + by * s), f(r * s), light(colour, 0.3))
    return out


def pine(x, y, s, colour, snow=False):
    out = '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#1a0c04" opacity="0.2"/>' % (
        f(x + 10 * s), f(y), f(20 * s), f(4 * s))
    out += poly([(x - 3 * s, y), (x - 3 * s, y - 14 * s), (x + 3 * s, y - 14 * s), (x + 3 * s, y)], "#4a2e14")
    for k, (w, top, bot) in enumerate(((26, -58, -10), (20, -80, -36), (13, -100, -60))):
        out += poly([(x - w * s, y + bot * s), (x, y + top * s), (x + w * s, y + bot * s)], colour,
                    dark(colour, 0.5), max(0.6, 1.2 * s))
        out += poly([(x - w * s * 0.9, y + bot * s - 1), (x, y + top * s + 2 * s), (x - w * 0.2 * s, y + bot * s)],
                    light(colour, 0.22))
        if snow:
            out += poly([(x - w * 0.5 * s, y + (top + bot) * 0.5 * s), (x, y + top * s),
                         (x + w * 0.5 * s, y + (top + bot) * 0.5 * s), (x, y + (top * 0.7 + bot * 0.3) * s)], "#f6fafc")
    return out


def dead_tree(x, y, s, colour):
    """A petrified tree: a bare trunk with broken branches, grey stone."""
    d = ("M%s,%s L%s,%s L%s,%s L%s,%s L%s,%s L%s,%s L%s,%s L%s,%s L%s,%s Z" %
         tuple(f(v) for v in (x - 6 * s, y, x - 3 * s, y - 50 * s, x - 22 * s, y - 76 * s, x - 18 * s, y - 80 * s,
                              x, y - 60 * s, x + 4 * s, y - 92 * s, x + 9 * s, y - 90 * s, x + 6 * s, y - 48 * s,
                              x + 7 * s, y)))
    out = '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#1a0c04" opacity="0.2"/>' % (
        f(x + 12 * s), f(y), f(20 * s), f(4 * s))
    out += '<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (
        d, colour, dark(colour, 0.5), f(max(0.6, 1.4 * s)))
    out += '<path d="M%s,%s L%s,%s" stroke="%s" stroke-width="%s"/>' % (
        f(x - 3 * s), f(y - 4 * s), f(x - 1 * s), f(y - 48 * s), light(colour, 0.35), f(2 * s))
    return out


def palm(x, y, s, colour):
    out = '<path d="M%s,%s q%s,%s %s,%s" stroke="%s" stroke-width="%s" fill="none"/>' % (
        f(x), f(y), f(10 * s), f(-50 * s), f(-4 * s), f(-96 * s), "#6a4420", f(7 * s))
    tx, ty = x - 4 * s, y - 96 * s
    for a in (-160, -120, -60, -20, 20, -90):
        r = math.radians(a)
        ex, ey = tx + math.cos(r) * 46 * s, ty + math.sin(r) * 30 * s + 18 * s
        out += '<path d="M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" fill="%s" stroke="%s" stroke-width="%s"/>' % (
            f(tx), f(ty), f((tx + ex) / 2), f(ty - 18 * s), f(ex), f(ey), f((tx + ex) / 2), f(ty - 4 * s), f(tx),
            f(ty), colour, dark(colour, 0.45), f(max(0.6, 1.2 * s)))
    return out


def peak(x, base, w, h, colour, snow=True, xmax=None):
    """A mountain lit on its left face, with a snow cap; its foot is cut at
    x = 0 and xmax, the picture's edges."""
    top = (x, base - h)
    xmax = xmax if xmax is not None else x + w

    def side(x0):  # where the slope meets the picture's edge
        x1 = min(max(x0, 1), xmax - 1)
        return (x1, base - h * (1 - abs(x1 - x) / w))
    left, right = side(x - w), side(x + w)
    out = poly([(left[0], base), left, top, right, (right[0], base)], colour, dark(colour, 0.45), 2)
    lit = side(x - w)
    out += poly([(lit[0], base), lit, top, (x - w * 0.1, base)], light(colour, 0.25))
    if snow:
        out += poly([(x - w * 0.36, base - h * 0.64), top, (x + w * 0.36, base - h * 0.64), (x + w * 0.14, base - h * 0.56),
                     (x, base - h * 0.66), (x - w * 0.18, base - h * 0.54)], "#fbfdff", "#8aa0b4", 1)
    return out


def reeds(x, y, s, colour):
    out = ""
    for dx, h, lean in ((-6, 34, -4), (0, 44, 1), (6, 30, 5), (10, 38, 8)):
        out += '<path d="M%s,%s q%s,%s %s,%s" stroke="%s" stroke-width="%s" fill="none" stroke-linecap="round"/>' % (
            f(x + dx * s), f(y), f(lean * 0.3 * s), f(-h * 0.5 * s), f(lean * s), f(-h * s), colour, f(2 * s))
    out += '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="#6a4420"/>' % (
        f(x + 0.2 * s), f(y - 44 * s), f(3.4 * s), f(11 * s), f(1.6 * s))
    return out


def house(x, y, w, h, wall, roof, s):
    """A cottage standing at (x, y): a lit front, a shaded side, a tiled roof."""
    out = '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#1a0c04" opacity="0.2"/>' % (
        f(x + w * 0.7), f(y), f(w * 0.8), f(4 * s))
    out += poly([(x, y), (x, y - h), (x + w, y - h), (x + w, y)], wall, INK, max(0.8, 1.5 * s))
    out += poly([(x + w, y), (x + w, y - h), (x + w * 1.3, y - h - 6 * s), (x + w * 1.3, y - 4 * s)], dark(wall, 0.25),
                INK, max(0.8, 1.5 * s))
    out += poly([(x - 4 * s, y - h), (x + w * 0.5, y - h - w * 0.55), (x + w * 1.3, y - h - 6 * s - w * 0.5 + 4 * s),
                 (x + w * 1.34, y - h - 6 * s), (x + w + 4 * s, y - h)], roof, INK, max(0.8, 1.5 * s))
    for k in range(1, 4):
        yy = y - h - w * 0.55 * k / 4
        out += '<path d="M%s,%s H%s" stroke="%s" stroke-width="%s"/>' % (
            f(x + w * 0.5 - w * 0.5 * (4 - k) / 4 + 2 * s), f(yy + 2 * s), f(x + w * 0.5 + w * 0.5 * (4 - k) / 4 - 2 * s),
            dark(roof, 0.3), f(max(0.5, s)))
    out += '<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>' % (
        f(x + w * 0.4), f(y - h * 0.55), f(w * 0.2), f(h * 0.55), "#4a2e14")
    out += '<rect x="%s" y="%s" width="%s" height="%s" fill="#f6c860" stroke="%s" stroke-width="%s"/>' % (
        f(x + w * 0.12), f(y - h * 0.78), f(w * 0.16), f(h * 0.22), INK, f(max(0.5, 0.8 * s)))
    return out


def masonry(x, y, w, h, course, colour):
    """Courses of stone: horizontal joints and staggered vertical ones."""
    d = ""
    rows = max(1, int(h / course))
    for r in range(1, rows + 1):
        yy = y + r * course
        if yy < y + h:
            d += "M%s,%s H%s " % (f(x), f(yy), f(x + w))
        off = (course * 1.1) if r % 2 else 0
        xx = x + off + course * 2.2
        while xx < x + w - 1:
            d += "M%s,%s V%s " % (f(xx), f(y + (r - 1) * course), f(min(y + h, y + r * course)))
            xx += course * 2.2
    return '<path d="%s" stroke="%s" stroke-width="%s" fill="none" opacity="0.7"/>' % (d, colour, f(max(0.5, course * 0.12)))


def banner(x, y, s, colour, flip=False):
    """A pennant on a pole whose foot is at (x, y)."""
    k = -1 if flip else 1
    out = '<path d="M%s,%s V%s" stroke="%s" stroke-width="%s"/>' % (f(x), f(y), f(y - 40 * s), INK, f(max(1, 2 * s)))
    out += '<path d="M%s,%s q%s,%s %s,%s l%s,%s q%s,%s %s,%s Z" fill="%s" stroke="%s" stroke-width="%s"/>' % (
        f(x), f(y - 40 * s), f(k * 14 * s), f(-4 * s), f(k * 30 * s), f(3 * s), f(-k * 6 * s), f(6 * s),
        f(-k * 12 * s), f(-1 * s), f(-k * 24 * s), f(6 * s), colour, INK, f(max(0.6, 1.2 * s)))
    out += '<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (f(x), f(y - 41 * s), f(2.2 * s), GOLD)
    return out


def tower(x, y, w, h, s, stone_c, roof, flag=None, roofed=True):
    """A round-fronted tower on the ground at (x, y): masonry, slits,
    merlons or a cone roof, and a flag on top."""
    out = vgrad("tw%d_%d" % (int(x * 10), int(y)), [(0, light(stone_c, 0.12)), (1, dark(stone_c, 0.2))])
    gid = "tw%d_%d" % (int(x * 10), int(y))
    out += poly([(x, y), (x, y - h), (x + w, y - h), (x + w, y)], "url(#%s)" % gid, INK, max(0.8, 2 * s))
    out += poly([(x + w * 0.7, y), (x + w * 0.7, y - h), (x + w, y - h), (x + w, y)], dark(stone_c, 0.18))
    out += masonry(x, y - h, w, h, 9 * s, dark(stone_c, 0.45))
    out += '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"/>' % (
        f(x + w * 0.44), f(y - h * 0.7), f(w * 0.12), f(h * 0.14), f(w * 0.05), INK)
    top = y - h
    if roofed:
        out += poly([(x - 5 * s, top), (x + w / 2, top - w * 1.15), (x + w + 5 * s, top)], roof, INK, max(0.8, 2 * s))
        out += poly([(x - 5 * s, top), (x + w / 2, top - w * 1.15), (x + w * 0.38, top)], light(roof, 0.25))
        if flag:
            out += banner(x + w / 2, top - w * 1.1, s * 0.8, flag)
    else:
        for i in range(3):
            mx = x + i * w / 2.5
            out += poly([(mx, top), (mx, top - 8 * s), (mx + w / 5, top - 8 * s), (mx + w / 5, top)], stone_c, INK,
                        max(0.8, 1.5 * s))
        if flag:
            out += banner(x + w / 2, top - 8 * s, s * 0.8, flag)
    return out


def castle(x, y, s, stone_c="#b9ae98", roof="#8b3a22", flag=CRIMSON, haze=None, haze_t=0.0):
    """A castle whose gate stands at (x, y), 300 * s wide: a curtain wall with
    merlons, a gate with its portcullis, two flanking towers and a keep with
    its roofed turrets behind, each flying a banner. With haze, every colour
    fades towards it (a castle far off)."""
    if haze:
        stone_c, roof, flag = mix(stone_c, haze, haze_t), mix(roof, haze, haze_t), mix(flag, haze, haze_t)
    out = '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#1a0c04" opacity="0.2"/>' % (
        f(x + 30 * s), f(y + 2 * s), f(170 * s), f(8 * s))
    # The keep behind, with two turrets.
    kx, kw, kh = x - 55 * s, 110 * s, 170 * s
    out += tower(kx, y - 40 * s, kw, kh - 40 * s, s, dark(stone_c, 0.05), roof, None, roofed=False)
    out += tower(kx - 10 * s, y - kh + 10 * s, 30 * s, 46 * s, s, stone_c, roof, flag)
    out += tower(kx + kw - 20 * s, y - kh + 10 * s, 30 * s, 56 * s, s, stone_c, roof, flag)
    # The curtain wall.
    wx, ww, wh = x - 120 * s, 240 * s, 70 * s
    gid = "cw%d_%d" % (int(x * 10), int(y))
    out += vgrad(gid, [(0, light(stone_c, 0.1)), (1, dark(stone_c, 0.22))])
    out += poly([(wx, y), (wx, y - wh), (wx + ww, y - wh), (wx + ww, y)], "url(#%s)" % gid, INK, max(0.8, 2 * s))
    out += masonry(wx, y - wh, ww, wh, 10 * s, dark(stone_c, 0.45))
    for i in range(12):
        mx = wx + i * ww / 11.5
        out += poly([(mx, y - wh), (mx, y - wh - 10 * s), (mx + ww / 23, y - wh - 10 * s), (mx + ww / 23, y - wh)],
                    stone_c, INK, max(0.6, 1.5 * s))
    # The gate: a dark arch, its portcullis and the stone round it.
    gw, gh = 46 * s, 50 * s
    arch = "M%s,%s V%s Q%s,%s %s,%s V%s Z" % (f(x - gw / 2), f(y), f(y - gh * 0.6), f(x), f(y - gh * 1.25),
                                             f(x + gw / 2), f(y - gh * 0.6), f(y))
    out += '<path d="%s" fill="%s" stroke="%s" stroke-width="%s"/>' % (arch, light(stone_c, 0.3), INK, f(max(0.8, 2 * s)))
    inner = "M%s,%s V%s Q%s,%s %s,%s V%s Z" % (f(x - gw * 0.38), f(y), f(y - gh * 0.55), f(x), f(y - gh * 1.08),
                                              f(x + gw * 0.38), f(y - gh * 0.55), f(y))
    out += '<path d="%s" fill="#1f130a"/>' % inner
    grid = "".join("M%s,%s V%s " % (f(x - gw * 0.3 + i * gw * 0.15), f(y - gh * 0.9), f(y)) for i in range(5))
    grid += "".join("M%s,%s H%s " % (f(x - gw * 0.38), f(y - gh * 0.2 - i * gh * 0.2), f(x + gw * 0.38)) for i in range(4))
    out += '<path d="%s" stroke="#6a5a48" stroke-width="%s" fill="none"/>' % (grid, f(max(0.6, 1.6 * s)))
    # The flanking towers, in front of the wall.
    out += tower(wx - 30 * s, y, 52 * s, 120 * s, s, stone_c, roof, flag)
    out += tower(wx + ww - 22 * s, y, 52 * s, 130 * s, s, stone_c, roof, flag)
    return thick(out)


# --- Whole scenes ---

def scene(n, w, h, seed=0, sky_on=True, horizon=None, u=None, tag="s", castle_at=None, castle_flag=CRIMSON,
          sky_colours=None, density=1.3):
    """The land of battle-background code n in the box (0, 0, w, h): sky
    (unless sky_on is False: then another picture's sky shows above the
    hills), three layers of hills fading into the haze, the near ground with
    its texture, and the land's own features. u is the size of a unit of
    detail (1 at the battlefield's 1024 x 768)."""
    kind, top, low, far, near, ground = LANDS[n]
    if sky_colours:
        top, low = sky_colours
    u = u or h / 768.0
    hz = horizon if horizon is not None else h * 0.55
    haze = low
    gy = hz + 0.12 * h  # where the near ground begins
    t = "%s%d" % (tag, n)
    out = ""
    if sky_on:
        out += sky(t + "sky", 0, 0, w, h, top, low, sun=(w * 0.78, h * 0.16, 26 * u) if kind != "marsh" else None)
        out += clouds(w * 0.05, w * 0.9, h * 0.2, u * 1.2, seed + n, "#ffffff", count=max(2, int(w / 300)))
    # Far mountains in the haze, then the far and near hills.
    out += hill(t + "h0", 0, w, hz - 0.05 * h, 0.09 * h, gy + 4, mix(far, haze, 0.62), seed + 11, 50 * u,
                sharp=kind in ("snow", "cliff", "canyon"))
    if kind == "snow":
        for k, px in enumerate((0.12, 0.4, 0.72, 0.94)):
            out += peak(w * px, hz + 0.02 * h, 0.16 * w, (0.26 + 0.06 * (k % 2)) * h, mix("#9aacbc", haze, 0.25),
                        xmax=w)
    if kind == "canyon":
        out += mesas(w, hz, h, u, seed, mix(far, haze, 0.3))
    out += hill(t + "h1", 0, w, hz + 0.02 * h, 0.05 * h, gy + 4, mix(far, haze, 0.3), seed + 23, 40 * u)
    if kind in ("pines", "woods", "deadwood", "jungle"):
        out += treeline(kind, w, hz + 0.05 * h, u, seed, mix(near, haze, 0.25), 0.55)
    out += hill(t + "h2", 0, w, hz + 0.07 * h, 0.035 * h, gy + 6, mix(near, haze, 0.08), seed + 37, 34 * u,
                outline=dark(near, 0.3))
    if kind == "beach":
        out += sea(t, w, hz + 0.065 * h, gy, u)
    # The near ground.
    gid = t + "g"
    out += vgrad(gid, [(0, light(ground, 0.08)), (1, dark(ground, 0.22))])
    out += '<path d="%s L%s,%s L0,%s Z" fill="url(#%s)" stroke="%s" stroke-width="%s"/>' % (
        smooth(ridge(0, w, gy, 0.012 * h, seed + 41, 60 * u)), f(w), f(h), f(h), gid, dark(ground, 0.3), f(2 * u))
    out += features(kind, w, h, hz, gy, u, seed, near, ground)
    out += ground_texture(0, w, gy + 10 * u, h, ground, u, seed + 53, stones=kind not in ("snow",),
                          grass=kind not in ("snow", "desert", "beach"), density=density)
    if castle_at:
        cx, cy, cs = castle_at
        out += castle(cx, cy, cs * u, flag=castle_flag, haze=haze, haze_t=0.2)
    return thick(out)


def treeline(kind, w, y, u, seed, colour, s):
    rnd = random.Random(seed + 7)
    out = ""
    x = 28 * u
    while x < w - 28 * u:
        yy = y + rnd.uniform(-4, 6) * u
        ss = s * u * rnd.uniform(0.8, 1.15)
        if kind == "pines":
            out += pine(x, yy, ss, colour)
        elif kind == "deadwood":
            out += dead_tree(x, yy, ss, mix("#8a8478", colour, 0.3))
        elif kind == "jungle":
            out += palm(min(max(x, 48 * ss), w - 48 * ss), yy, ss, colour)
        else:
            out += tree(x, yy, ss, colour, rnd.randint(0, 999))
        x += rnd.uniform(22, 40) * u
    return out


def mesas(w, hz, h, u, seed, colour):
    rnd = random.Random(seed + 3)
    out = ""
    for k in range(4):
        x = w * (0.08 + 0.26 * k) + rnd.uniform(-20, 20) * u
        mw, mh = rnd.uniform(90, 150) * u, rnd.uniform(0.12, 0.2) * h
        x = min(max(x, mw * 0.65 + 2), w - mw * 0.65 - 2)
        base = hz + 0.05 * h
        pts = [(x - mw * 0.65, base), (x - mw * 0.5, base - mh), (x + mw * 0.5, base - mh), (x + mw * 0.62, base)]
        out += poly(pts, colour, dark(colour, 0.45), 2 * u)
        out += poly([(x - mw * 0.65, base), (x - mw * 0.5, base - mh), (x - mw * 0.3, base - mh), (x - mw * 0.4, base)],
                    light(colour, 0.2))
        for sline in range(1, 4):
            yy = base - mh + mh * sline / 4
            out += '<path d="M%s,%s H%s" stroke="%s" stroke-width="%s"/>' % (
                f(x - mw * (0.5 + 0.15 * sline / 4)), f(yy), f(x + mw * (0.5 + 0.12 * sline / 4)), dark(colour, 0.25),
                f(1.5 * u))
    return out


def sea(t, w, y, gy, u):
    out = vgrad(t + "sea", [(0, "#4f86b8"), (1, "#7fb4d0")])
    out += '<rect x="0" y="%s" width="%s" height="%s" fill="url(#%s)"/>' % (f(y), f(w), f(gy - y + 8 * u), t + "sea")
    for k in range(int(w / (70 * u))):
        x = k * 70 * u + (k % 3) * 12 * u
        yy = y + (6 + (k % 4) * 7) * u
        out += '<path d="M%s,%s q%s,%s %s,0" stroke="#e8f4f8" stroke-width="%s" fill="none" opacity="0.7"/>' % (
            f(x), f(yy), f(9 * u), f(-3 * u), f(18 * u), f(1.5 * u))
    return out


def features(kind, w, h, hz, gy, u, seed, near, ground):
    rnd = random.Random(seed + 17)
    out = ""
    if kind in ("pines", "woods", "deadwood", "jungle"):
        for k in range(int(w / (150 * u)) + 1):
            x = rnd.uniform(30 * u, w - 30 * u)
            if 0.25 * w < x < 0.75 * w:
                continue  # the middle stays open
            s = u * rnd.uniform(0.9, 1.3)
            yy = gy + rnd.uniform(2, 14) * u
            if kind == "pines":
                out += pine(x, yy, s, dark(near, 0.05))
            elif kind == "deadwood":
                out += dead_tree(x, yy, s, "#8f897c")
            elif kind == "jungle":
                out += palm(min(max(x, 48 * s), w - 48 * s), yy, s, near)
            else:
                out += tree(x, yy, s, near, rnd.randint(0, 999))
    elif kind == "desert":
        for k in range(3):
            x = w * 0.5 + (k - 1) * (w * 0.5 - 190 * u)
            out += '<path d="M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" fill="%s"/>' % (
                f(x - 170 * u), f(gy + 20 * u), f(x - 30 * u), f(gy - 26 * u), f(x + 30 * u), f(gy - 12 * u),
                f(x + 110 * u), f(gy + 4 * u), f(x + 190 * u), f(gy + 20 * u), light(ground, 0.22))
            out += '<path d="M%s,%s Q%s,%s %s,%s" stroke="%s" stroke-width="%s" fill="none"/>' % (
                f(x - 60 * u), f(gy - 4 * u), f(x + 10 * u), f(gy - 20 * u), f(x + 30 * u), f(gy - 12 * u),
                dark(ground, 0.2), f(1.5 * u))
        for k in range(2):
            x = min(max(rnd.choice((0.08, 0.9)) * w, 24 * u), w - 24 * u)
            out += cactus(x, gy + 30 * u + k * 60 * u, u * (0.9 + 0.3 * k))
    elif kind == "marsh":
        for k in range(int(w / (120 * u)) + 1):
            y = gy + rnd.uniform(20, h - gy - 10) * 0.9
            rx = rnd.uniform(40, 80) * u * (0.6 + (y - gy) / (h - gy))
            x = rnd.uniform(rx + 2 * u, w - rx * 1.8 - 14 * u)
            out += '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#5f8088" stroke="%s" stroke-width="%s"/>' % (
                f(x), f(y), f(rx), f(rx * 0.16), dark(ground, 0.35), f(1.2 * u))
            out += '<path d="M%s,%s h%s" stroke="#b8ccd0" stroke-width="%s" opacity="0.7"/>' % (
                f(x - rx * 0.5), f(y - rx * 0.04), f(rx * 0.5), f(1.3 * u))
            out += reeds(x + rx * 0.8, y, u * (0.8 + (y - gy) / (h - gy)), dark(near, 0.2))
    elif kind == "fields":
        for r in range(7):
            y = gy + (h - gy) * (r / 7.0) ** 1.6 + 6 * u
            out += '<path d="M0,%s Q%s,%s %s,%s" stroke="%s" stroke-width="%s" fill="none"/>' % (
                f(y), f(w / 2), f(y - 8 * u), f(w), f(y), "#8a7a30" if r % 2 else light(ground, 0.25), f((2 + r) * u))
        out += house(w * 0.78, gy + 4 * u, 46 * u, 30 * u, "#e8d4a8", CRIMSON, u)
        for k in range(5):
            out += '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="#e6bd55" stroke="%s" stroke-width="%s"/>' % (
                f(w * 0.1 + k * 40 * u), f(gy + 2 * u), f(10 * u), f(16 * u), f(3 * u), INK, f(u))
    elif kind == "town":
        x = w * 0.05
        # The town stands on the far edge of the ground, smaller than the
        # people in front of it.
        while True:
            ww = rnd.uniform(24, 36) * u
            if x + ww * 1.4 > w - 4 * u:
                break
            out += house(x, gy - 2 * u, ww, rnd.uniform(18, 30) * u, rnd.choice(("#e8d4a8", "#d8c098", "#efe0bc")),
                         rnd.choice(("#8b3a22", "#a0522d", "#6a4a3a")), u * 0.7)
            x += ww * 1.45 + rnd.uniform(4, 24) * u
            if 0.4 * w < x < 0.55 * w:
                out += tower(x, gy - 2 * u, 22 * u, 66 * u, u * 0.7, "#c8bca4", "#5a6a8a", CRIMSON)
                x += 30 * u
    elif kind == "cliff":
        cx = w * 0.82
        out += poly([(cx, h), (cx + 30 * u, gy - 0.2 * h), (w, gy - 0.24 * h), (w, h)], "#8a8478", INK, 2 * u)
        out += poly([(cx + 30 * u, gy - 0.2 * h), (w, gy - 0.24 * h), (w, gy - 0.2 * h), (cx + 40 * u, gy - 0.16 * h)],
                    "#6f9a48", INK, 1.5 * u)
        for k in range(5):
            y = gy - 0.12 * h + k * 40 * u
            x0 = cx + 40 * u + k * 8 * u
            out += '<path d="M%s,%s L%s,%s" stroke="%s" stroke-width="%s"/>' % (
                f(x0), f(y), f(min(x0 + 60 * u, w - 2)), f(y + 6 * u), "#5a544a", f(2 * u))
    elif kind == "snow":
        for k in range(4):
            x = min(max(rnd.choice((0.06, 0.16, 0.86, 0.95)) * w, 32 * u), w - 32 * u)
            out += pine(x, gy + rnd.uniform(4, 20) * u, u * 1.1, "#3e6a4a", snow=True)
    elif kind in ("hills", "beach"):
        for k in range(3):
            leaves = near if kind == "hills" else "#5f8f3f"  # the beach's near land is sand
            out += tree(min(max(rnd.choice((0.05, 0.12, 0.9)) * w, 44 * u), w - 44 * u), gy + rnd.uniform(2, 12) * u, u * 0.9,
                        leaves, rnd.randint(0, 99))
    elif kind == "canyon":
        out += poly([(0, h), (0, gy - 0.1 * h), (60 * u, gy - 0.12 * h), (110 * u, gy - 0.02 * h), (120 * u, h)],
                    "#b9784a", INK, 2 * u)
        out += poly([(w, h), (w, gy - 0.14 * h), (w - 80 * u, gy - 0.12 * h), (w - 120 * u, gy + 0.02 * h),
                     (w - 140 * u, h)], "#a8683e", INK, 2 * u)
    return out


def cactus(x, y, s):
    c = "#5f8a3a"
    out = '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#1a0c04" opacity="0.2"/>' % (f(x + 10 * s), f(y), f(16 * s), f(3 * s))
    d = ("M%s,%s V%s Q%s,%s %s,%s V%s Z" % (f(x - 5 * s), f(y), f(y - 40 * s), f(x), f(y - 48 * s), f(x + 5 * s),
                                           f(y - 40 * s), f(y)))
    d += (" M%s,%s H%s V%s Q%s,%s %s,%s V%s Z" % (f(x - 5 * s), f(y - 18 * s), f(x - 14 * s), f(y - 30 * s),
                                                  f(x - 16.5 * s), f(y - 34 * s), f(x - 19 * s), f(y - 30 * s),
                                                  f(y - 13 * s)))
    out += '<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (d, c, dark(c, 0.45), f(1.4 * s))
    return out
