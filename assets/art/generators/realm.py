#!/usr/bin/env python3
"""Draws the realm: the map picture, the province-names layer and the 33
province shapes, all from one set of outlines, so that every province's
border lies exactly on the map's.

The outlines grow from the province points of the map layout table
(src/com/game/tomes/tomeOfOceans.cpp): each province is the land nearer to
its point than to any other, cut to a round coast of REACH units about its
point; shared borders are roughened the same way on both sides. The terrain
of each province comes from the province table (tomeOfIslands.cpp), the names
from WorldNames.cpp.

Run from the repository root:  python3 assets/art/generators/realm.py
It writes OverworldMapSmallScaleMC.svg, ProvinceNamesMC.svg, IslandMC.svg,
IslandSpecialsMC.svg and IslandCastleMC.svg.

Units. Table units are the layout table's; the map turns them into its own
units by subtracting (1026, 57) (see the map's coordinate conversion), and
one map unit is half a stage unit.
- IslandMC: drawn at half size and shown at twice that, so one clip unit is
  one map unit; each frame has its province point at the origin and bounds
  symmetric about it (the picture is centred on the point).
- IslandSpecialsMC: the marks of each province (garrison flag with its crest,
  castle, improvement, dig and special marks), placed and scaled as IslandMC,
  each mark set inside its own province's outline, clear of the name beneath
  the point and of the tokens above it.
- OverworldMapSmallScaleMC: shown at twice its size, so one clip unit is two
  map units (one stage unit); its top-right corner stands at map (1424, -60).
- ProvinceNamesMC: shown at its size; its top-right corner stands at map
  (936, 204).
"""
import math
import os
import random
import re

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
ART = os.path.join(ROOT, "assets", "art")

REACH = 175  # the coast's distance from a province point, table units
TABLE_TO_MAP = (1026, 57)
MAP_W, MAP_H = 1640, 1040  # the map picture's clip size (stage units)
MAP_CORNER = (1424, -60)  # its top-right corner in map units
NAMES_W, NAMES_H = 1280, 1600
NAMES_CORNER = (936, 204)
MARGIN = 2  # the room the texture packs leave round a picture
ISLAND_HALF = 200  # half the side of each province frame's bounds

# ---- The tables ----


def read(path):
    with open(os.path.join(ROOT, path), encoding="utf-8") as f:
        return f.read()


def province_points():
    block = read("src/com/game/tomes/tomeOfOceans.cpp").split("islandClassicLocationsArray{{")[1].split("}};")[0]
    pts = [(float(a), float(b)) for a, b in re.findall(r"\{([\d.]+),\s*([\d.]+)\}", block)]
    return pts  # index = province id, 0 unused


def province_terrain():
    rows = re.findall(r"\{\d+, \{[\d, ]*\}, I::(BG_\w+), (?:true|false)\},\s*// (\d+)", read("src/com/game/tomes/tomeOfIslands.cpp"))
    terrain = {int(n): bg for bg, n in rows}
    return terrain


def leader_colours():
    """The colour table the map tints provinces with, by leader number."""
    body = read("src/com/game/tomes/tomeOfKnowledge.cpp").split("tomeOfKnowledge::getProvinceColor")[1].split("default:")[0]
    return {int(n): "#" + c.lower() for n, c in re.findall(r"case (\d+):\s*return 0x([0-9A-Fa-f]{6});", body)}


def province_names():
    block = read("src/com/game/tomes/knowledge/WorldNames.cpp").split("provinceNames()")[1].split("};")[0]
    return re.findall(r'"([^"]+)"', block)


# ---- Outlines ----


def clip_half_plane(poly, a, b, label):
    """Keeps the part of the labelled polygon nearer to a than to b."""
    mx, my = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
    nx, ny = b[0] - a[0], b[1] - a[1]

    def inside(p):
        return (p[0] - mx) * nx + (p[1] - my) * ny <= 0

    def cut(p, q):
        dp = (p[0] - mx) * nx + (p[1] - my) * ny
        dq = (q[0] - mx) * nx + (q[1] - my) * ny
        t = dp / (dp - dq)
        return (p[0] + t * (q[0] - p[0]), p[1] + t * (q[1] - p[1]))

    out = []
    n = len(poly)
    for k in range(n):
        p, lab = poly[k]
        q = poly[(k + 1) % n][0]
        pin, qin = inside(p), inside(q)
        if pin and qin:
            out.append((p, lab))
        elif pin:
            out.append((p, lab))
            out.append((cut(p, q), label))
        elif qin:
            out.append((cut(p, q), lab))
    return out


def clip_circle(poly, c, r):
    """The labelled polygon cut to a circle: outside runs become coast arcs."""
    pieces = []  # (start, end, label) inside the circle, in order
    n = len(poly)
    for k in range(n):
        p, lab = poly[k]
        q = poly[(k + 1) % n][0]
        dx, dy = q[0] - p[0], q[1] - p[1]
        fx, fy = p[0] - c[0], p[1] - c[1]
        A = dx * dx + dy * dy
        B = 2 * (fx * dx + fy * dy)
        C = fx * fx + fy * fy - r * r
        disc = B * B - 4 * A * C
        if disc <= 0:
            continue
        s = math.sqrt(disc)
        t0, t1 = max(0.0, (-B - s) / (2 * A)), min(1.0, (-B + s) / (2 * A))
        if t0 >= t1:
            continue
        pieces.append(((p[0] + t0 * dx, p[1] + t0 * dy), (p[0] + t1 * dx, p[1] + t1 * dy), lab))
    area = sum(poly[k][0][0] * poly[(k + 1) % n][0][1] - poly[(k + 1) % n][0][0] * poly[k][0][1] for k in range(n))
    turn = 1 if area > 0 else -1
    if not pieces:
        return [("coast", arc(c, r, 0, turn * 2 * math.pi, turn))]
    runs = []
    for k, (a, b, lab) in enumerate(pieces):
        runs.append((lab, [a, b]))
        na = pieces[(k + 1) % len(pieces)][0]
        if math.dist(b, na) > 1e-6:
            t_from = math.atan2(b[1] - c[1], b[0] - c[0])
            t_to = math.atan2(na[1] - c[1], na[0] - c[0])
            sweep = t_to - t_from
            while turn * sweep <= 0:
                sweep += turn * 2 * math.pi
            runs.append(("coast", arc(c, r, t_from, t_from + sweep, turn)))
    # Runs along one straight edge that a cut split are joined again.
    return runs


def arc(c, r, t0, t1, turn):
    steps = max(2, int(abs(t1 - t0) / (math.pi / 18)) + 1)
    return [(c[0] + r * math.cos(t0 + (t1 - t0) * s / steps), c[1] + r * math.sin(t0 + (t1 - t0) * s / steps)) for s in range(steps + 1)]


def key(p):
    return (round(p[0], 2), round(p[1], 2))


def roughen(a, b, seed, depth=3):
    """A wandering line from a to b, the same for the same ends and seed."""
    if key(b) < key(a):
        return list(reversed(roughen(b, a, seed, depth)))
    rng = random.Random(f"{seed}:{key(a)}:{key(b)}")
    line = [a, b]
    amp = 0.12
    for _ in range(depth):
        nxt = [line[0]]
        for p, q in zip(line, line[1:]):
            length = math.dist(p, q)
            off = rng.uniform(-amp, amp) * length
            mx, my = (p[0] + q[0]) / 2, (p[1] + q[1]) / 2
            nx, ny = (q[1] - p[1]) / (length or 1), -(q[0] - p[0]) / (length or 1)
            nxt += [(mx + nx * off, my + ny * off), q]
        line = nxt
        amp *= 0.6
    return line


def outlines(points):
    """Each province's outline (a closed list of table points) and its borders."""
    shapes, borders = {}, {}
    big = [((-5000, -5000), None), ((7000, -5000), None), ((7000, 7000), None), ((-5000, 7000), None)]
    for i in range(1, len(points)):
        poly = big
        for j in range(1, len(points)):
            if j != i:
                poly = clip_half_plane(poly, points[i], points[j], j)
        runs = clip_circle(poly, points[i], REACH)
        outline = []
        for lab, run in runs:
            if lab == "coast":
                pts = []
                for p, q in zip(run, run[1:]):
                    pts += roughen(p, q, f"coast{i}", 1)[:-1]
                pts.append(run[-1])
            else:
                pts = roughen(run[0], run[-1], f"border{min(i, lab)}-{max(i, lab)}")
                borders.setdefault((min(i, lab), max(i, lab)), pts)
            if outline and math.dist(outline[-1], pts[0]) < 1e-6:
                pts = pts[1:]
            outline += pts
        shapes[i] = outline
    return shapes, borders


# ---- Drawing ----


def path(points, to_clip):
    d = []
    for k, p in enumerate(points):
        x, y = to_clip(p)
        d.append(f"{'M' if k == 0 else 'L'}{x:.1f} {y:.1f}")
    return " ".join(d) + " Z"


def polyline(points, to_clip):
    return " ".join(f"{'M' if k == 0 else 'L'}{to_clip(p)[0]:.1f} {to_clip(p)[1]:.1f}" for k, p in enumerate(points))


def table_to_map(p):
    return (p[0] - TABLE_TO_MAP[0], p[1] - TABLE_TO_MAP[1])


def map_clip(p):
    """A table point in the map picture's clip units."""
    m = table_to_map(p)
    return (MAP_W + MARGIN + (m[0] - MAP_CORNER[0]) / 2, -MARGIN + (m[1] - MAP_CORNER[1]) / 2)


def names_clip(p):
    m = table_to_map(p)
    return (NAMES_W + MARGIN + (m[0] - NAMES_CORNER[0]), -MARGIN + (m[1] - NAMES_CORNER[1]))


STYLES = {
    # land and its ink, sea, the sea's lines, coast wash, symbols
    1: dict(sea="#6f9fae", sea2="#8fb8c2", wave="#d8ecee", land="#e9d9a6", ink="#3e220a", coast="#c9b27a", mark="#6b4a22", frame="#3e220a", trim="#e6bd55", title="#f8ebc6"),
    2: dict(sea="#d9c28f", sea2="#e6d4a4", wave="#a88a55", land="#f3e4bb", ink="#2a1606", coast="#b99a62", mark="#5a3a16", frame="#2a1606", trim="#c98f2e", title="#3e220a"),
}

TERRAIN = {
    "BG_FALSEWOOD": "trees", "BG_FOREST": "trees", "BG_WOODS": "trees", "BG_JUNGLE": "palms",
    "BG_BEACH": "waves", "BG_HILL": "hills", "BG_HILL2": "hills", "BG_CLIFF": "peaks",
    "BG_DESERT": "dunes", "BG_DESERT2": "dunes", "BG_SANDSTONE": "mesas", "BG_FIELDS": "fields",
    "BG_ICE": "snow", "BG_TOWN": "towers", "BG_SWAMP": "reeds",
}


def symbol(kind, x, y, s, colour):
    """One small terrain mark centred on (x, y), s units across."""
    h = s / 2
    st = f'fill="none" stroke="{colour}" stroke-width="1.4" stroke-linecap="round" stroke-linejoin="round"'
    if kind == "trees":
        return f'<path d="M{x:.1f} {y - h:.1f} L{x + h * 0.7:.1f} {y + h * 0.4:.1f} L{x - h * 0.7:.1f} {y + h * 0.4:.1f} Z M{x:.1f} {y + h * 0.4:.1f} L{x:.1f} {y + h:.1f}" {st} fill-opacity="0.5"/>'
    if kind == "palms":
        return f'<path d="M{x:.1f} {y + h:.1f} Q{x + h * 0.2:.1f} {y:.1f} {x:.1f} {y - h * 0.6:.1f} M{x - h:.1f} {y - h * 0.3:.1f} Q{x:.1f} {y - h:.1f} {x + h:.1f} {y - h * 0.3:.1f}" {st}/>'
    if kind == "waves":
        return f'<path d="M{x - h:.1f} {y:.1f} q{h / 2:.1f} {-h / 2:.1f} {h:.1f} 0 t{h:.1f} 0" {st}/>'
    if kind == "hills":
        return f'<path d="M{x - h:.1f} {y + h / 2:.1f} Q{x - h / 2:.1f} {y - h / 2:.1f} {x:.1f} {y + h / 2:.1f} Q{x + h / 2:.1f} {y - h / 3:.1f} {x + h:.1f} {y + h / 2:.1f}" {st}/>'
    if kind == "peaks":
        return f'<path d="M{x - h:.1f} {y + h / 2:.1f} L{x - h / 3:.1f} {y - h:.1f} L{x + h / 6:.1f} {y:.1f} L{x + h / 2:.1f} {y - h / 2:.1f} L{x + h:.1f} {y + h / 2:.1f}" {st}/>'
    if kind == "dunes":
        return f'<path d="M{x - h:.1f} {y:.1f} Q{x:.1f} {y - h * 0.7:.1f} {x + h:.1f} {y:.1f}" {st}/><circle cx="{x:.1f}" cy="{y + h * 0.4:.1f}" r="0.8" fill="{colour}"/>'
    if kind == "mesas":
        return f'<path d="M{x - h:.1f} {y + h / 2:.1f} L{x - h / 2:.1f} {y - h / 3:.1f} L{x + h / 2:.1f} {y - h / 3:.1f} L{x + h:.1f} {y + h / 2:.1f}" {st}/>'
    if kind == "fields":
        return f'<path d="M{x - h:.1f} {y - h / 3:.1f} L{x + h:.1f} {y - h / 3:.1f} M{x - h:.1f} {y + h / 3:.1f} L{x + h:.1f} {y + h / 3:.1f}" {st}/>'
    if kind == "snow":
        return f'<path d="M{x - h:.1f} {y:.1f} L{x + h:.1f} {y:.1f} M{x - h / 2:.1f} {y - h * 0.8:.1f} L{x + h / 2:.1f} {y + h * 0.8:.1f} M{x + h / 2:.1f} {y - h * 0.8:.1f} L{x - h / 2:.1f} {y + h * 0.8:.1f}" {st}/>'
    if kind == "towers":
        return f'<path d="M{x - h / 2:.1f} {y + h:.1f} L{x - h / 2:.1f} {y - h / 3:.1f} L{x:.1f} {y - h:.1f} L{x + h / 2:.1f} {y - h / 3:.1f} L{x + h / 2:.1f} {y + h:.1f} Z" {st}/>'
    return f'<path d="M{x - h / 2:.1f} {y + h / 2:.1f} L{x - h / 3:.1f} {y - h / 2:.1f} M{x:.1f} {y + h / 2:.1f} L{x:.1f} {y - h / 2:.1f} M{x + h / 2:.1f} {y + h / 2:.1f} L{x + h / 3:.1f} {y - h / 2:.1f}" {st}/>'


def inside(poly, p):
    c = False
    for a, b in zip(poly, poly[1:] + poly[:1]):
        if (a[1] > p[1]) != (b[1] > p[1]) and p[0] < a[0] + (p[1] - a[1]) * (b[0] - a[0]) / (b[1] - a[1]):
            c = not c
    return c


def terrain_marks(i, site, shape, kind, colour):
    """A few marks round the province point, clear of where its token and name stand."""
    rng = random.Random(f"terrain{i}")
    marks = []
    for _ in range(40):
        if len(marks) >= 6:
            break
        a = rng.uniform(0, 2 * math.pi)
        d = rng.uniform(70, REACH - 25)
        p = (site[0] + d * math.cos(a), site[1] + d * math.sin(a))
        if inside(shape, p) and all(math.dist(p, q) > 45 for q in marks):
            marks.append(p)
    return "".join(symbol(TERRAIN.get(kind, "reeds"), *map_clip(p), 13, colour) for p in marks)


def map_svg(points, shapes, borders, terrain):
    frames = []
    for style in (1, 2):
        c = STYLES[style]
        land = "".join(f'<path d="{path(shapes[i], map_clip)}"/>' for i in shapes)
        sea_lines = []
        rng = random.Random(f"sea{style}")
        for _ in range(90):
            x, y = rng.uniform(20, MAP_W - 40), rng.uniform(20, MAP_H - 20)
            sea_lines.append(f'<path d="M{x:.0f} {y:.0f} q6 -5 12 0 t12 0" fill="none" stroke="{c["wave"]}" stroke-width="1.5" stroke-linecap="round" opacity="0.7"/>')
        marks = "".join(terrain_marks(i, points[i], shapes[i], terrain.get(i, ""), c["mark"]) for i in shapes)
        inner = "".join(f'<path d="{polyline(b, map_clip)}"/>' for b in borders.values())
        cx, cy = 140, MAP_H - 150  # a compass rose in the south-west sea
        rose = (f'<g transform="translate({cx} {cy})" stroke="{c["ink"]}" stroke-width="1.5">'
                f'<circle r="46" fill="none"/><circle r="40" fill="none" stroke-dasharray="3 4"/>'
                f'<path d="M0 -60 L9 0 L0 60 L-9 0 Z" fill="{c["trim"]}"/><path d="M-60 0 L0 9 L60 0 L0 -9 Z" fill="{c["land"]}"/>'
                f'<path d="M0 -60 L9 0 L-9 0 Z" fill="{c["ink"]}"/></g>')
        frames.append(
            f'<g id="f{style}" data-label="{"vantor" if style == 1 else "classic"}">'
            f'<rect x="0" y="0" width="{MAP_W}" height="{MAP_H}" fill="{c["sea"]}"/>'
            f'<rect x="0" y="0" width="{MAP_W}" height="{MAP_H}" fill="url(#shallows{style})"/>'
            + "".join(sea_lines)
            + f'<g fill="{c["coast"]}" stroke="{c["coast"]}" stroke-width="14" stroke-linejoin="round" opacity="0.6">{land}</g>'
            f'<g fill="{c["land"]}" stroke="{c["ink"]}" stroke-width="2.5" stroke-linejoin="round">{land}</g>'
            f'<g>{marks}</g>'
            f'<g fill="none" stroke="{c["ink"]}" stroke-width="1.2" stroke-dasharray="4 3" stroke-linejoin="round">{inner}</g>'
            + rose
            + f'<rect x="4" y="4" width="{MAP_W - 8}" height="{MAP_H - 8}" fill="none" stroke="{c["frame"]}" stroke-width="8"/>'
            f'<rect x="12" y="12" width="{MAP_W - 24}" height="{MAP_H - 24}" fill="none" stroke="{c["trim"]}" stroke-width="2"/>'
            "</g>")
    defs = "".join(
        f'<radialGradient id="shallows{s}" cx="0.72" cy="0.5" r="0.55"><stop offset="0" stop-color="{STYLES[s]["sea2"]}" stop-opacity="0.9"/>'
        f'<stop offset="1" stop-color="{STYLES[s]["sea"]}" stop-opacity="0"/></radialGradient>' for s in (1, 2))
    return ('<svg xmlns="http://www.w3.org/2000/svg">\n'
            "<!-- Generated by assets/art/generators/realm.py: edit the script, not this file. -->\n"
            f"<defs>{defs}</defs>\n" + "\n".join(frames) + "\n</svg>\n")


def names_svg(points, names):
    frames = []
    for style in (1, 2):
        c = STYLES[style]
        fields = [f'<rect x="0" y="0" width="{NAMES_W}" height="{NAMES_H}" fill="none"/>']
        for i in range(1, len(points)):
            x, y = names_clip(points[i])
            w, h = 190, 26
            left = min(max(x - w / 2, 2), NAMES_W - w - 2)  # kept inside the layer's corner
            top = y + 34  # beneath the province point, below its token
            suffix = "" if style == 1 else "@2"
            fields.append(
                f'<rect id="text:name{i}{suffix}" x="{left:.1f}" y="{top:.1f}" width="{w}" height="{h}" data-font="albertus20" '
                f'data-size="22" data-color="{c["title"] if style == 1 else c["ink"]}" data-outline="{c["ink"] if style == 1 else c["land"]}" '
                f'data-outline-width="3" data-align="center" data-valign="center" data-wrap="0" data-text="{names[i]}"/>')
        frames.append(f'<g id="f{style}">' + "".join(fields) + "</g>")
    return ('<svg xmlns="http://www.w3.org/2000/svg">\n'
            "<!-- Generated by assets/art/generators/realm.py: edit the script, not this file. -->\n"
            + "\n".join(frames) + "\n</svg>\n")


def islands_svg(points, shapes):
    frames = []
    half = ISLAND_HALF
    for i in range(1, len(points)):
        site = points[i]

        def local(p, site=site):
            return (p[0] - site[0], p[1] - site[1])

        frames.append(
            f'<g id="f{i}"><rect x="{-half}" y="{-half}" width="{2 * half}" height="{2 * half}" fill="none"/>'
            f'<path d="{path(shapes[i], local)}" fill="#ffffff" fill-opacity="0.42" stroke="#3e220a" stroke-width="3" stroke-linejoin="round"/></g>')
    return ('<svg xmlns="http://www.w3.org/2000/svg">\n'
            "<!-- Generated by assets/art/generators/realm.py: edit the script, not this file.\n"
            "     Frame N is province N, its point at the origin; white so that the owner's tint shows. -->\n"
            + "\n".join(frames) + "\n</svg>\n")


# ---- Province marks ----

INK = "#2a1606"
WALNUT = "#3e220a"
GOLD = "#e6bd55"
GOLD_DARK = "#c98f2e"
PARCH = "#f8ebc6"
STONE = "#d8c9a3"
STONE_DARK = "#a8966c"
NOBODY = "#8a7a60"
CASTLE_FRAMES = 11  # 1-10 by owner, 11 nobody's

# Where each mark would best stand from the province point: left and right
# of it or below its name, never above it, where the leaders' tokens stand.
# Each goes to the nearest free spot well inside its own province.
MARK_PLACES = {
    "castle": (-80, 10),
    "flag": (76, 0),
    "improvement": (-56, 92),
    "shovelIcon": (56, 92),
    "special": (0, 104),
}
MARK_ROOM = 40  # the least distance between two marks
SMALL_MARKS_GROWN = 1.35  # the three small marks read at the map's size
EDGE_ROOM = 16  # how far inside the outline a mark's place must lie
NAME_BAND = (-112, 16, 112, 72)  # the name's box under the point, with room
TOKEN_BAND = (-60, -200, 80, -24)  # where the tokens stand above the point


def castle_art(colour):
    """A keep with two towers and its owner's pennant, its foot at the origin."""
    return (f'<path d="M-16 0 L-16 -20 L-20 -20 L-20 -30 L-14 -30 L-14 -26 L-10 -26 L-10 -30 L-4 -30 L-4 -22 '
            f'L4 -22 L4 -30 L10 -30 L10 -26 L14 -26 L14 -30 L20 -30 L20 -20 L16 -20 L16 0 Z" '
            f'fill="{STONE}" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>'
            f'<path d="M-5 0 L-5 -8 Q0 -14 5 -8 L5 0 Z" fill="{WALNUT}"/>'
            f'<path d="M-16 -4 L16 -4" stroke="{STONE_DARK}" stroke-width="1.5"/>'
            f'<path d="M0 -22 L0 -40" stroke="{INK}" stroke-width="2"/>'
            f'<path d="M0 -40 L14 -36 L0 -32 Z" fill="{colour}" stroke="{INK}" stroke-width="1.5" stroke-linejoin="round"/>')


def flag_art():
    """A pole and a parchment banner; the owner's crest sits on the banner."""
    return (f'<path d="M0 4 L0 -58" stroke="{WALNUT}" stroke-width="3.5" stroke-linecap="round"/>'
            f'<circle cx="0" cy="-60" r="3.5" fill="{GOLD}" stroke="{INK}" stroke-width="1.5"/>'
            f'<path d="M2 -56 L38 -56 L32 -43 L38 -30 L2 -30 Z" fill="{PARCH}" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>'
            '<g id="part:crest" data-clip="CrestMC" transform="translate(8 -55) scale(0.6)"/>')


def improvement_art():
    """A gold wheat sheaf: tilled, richer land."""
    stalks = "".join(f'<path d="M0 14 Q{dx * 0.4:.1f} 0 {dx} -14" fill="none" stroke="{GOLD_DARK}" stroke-width="2.5"/>'
                     for dx in (-10, -5, 0, 5, 10))
    ears = "".join(f'<ellipse cx="{dx}" cy="-16" rx="3.5" ry="7" fill="{GOLD}" stroke="{INK}" stroke-width="1.2" transform="rotate({dx * 2} {dx} -16)"/>'
                   for dx in (-10, -5, 0, 5, 10))
    return stalks + ears + f'<path d="M-8 4 L8 4" stroke="#b9472a" stroke-width="4" stroke-linecap="round"/>'


def shovel_art():
    """A spade stuck in a heap: the ground was dug."""
    return (f'<path d="M-16 16 Q0 4 16 16 Z" fill="#8a6a3a" stroke="{INK}" stroke-width="1.5"/>'
            f'<g transform="rotate(-25)"><path d="M0 -22 L0 4" stroke="{WALNUT}" stroke-width="3.5"/>'
            f'<path d="M-5 -24 L5 -24" stroke="{WALNUT}" stroke-width="3.5" stroke-linecap="round"/>'
            f'<path d="M-7 4 L7 4 L7 12 Q0 20 -7 12 Z" fill="#c8c8c0" stroke="{INK}" stroke-width="1.8" stroke-linejoin="round"/></g>')


def special_art():
    """A gold star: something of note lies here."""
    pts = []
    for k in range(10):
        r = 16 if k % 2 == 0 else 7
        a = -math.pi / 2 + k * math.pi / 5
        pts.append(f"{r * math.cos(a):.1f} {r * math.sin(a):.1f}")
    return f'<path d="M{" L".join(pts)} Z" fill="{GOLD}" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>'


def edge_distance(shape, p):
    best = float("inf")
    for a, b in zip(shape, shape[1:] + shape[:1]):
        dx, dy = b[0] - a[0], b[1] - a[1]
        t = max(0.0, min(1.0, ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / ((dx * dx + dy * dy) or 1)))
        best = min(best, math.dist(p, (a[0] + t * dx, a[1] + t * dy)))
    return best


def in_box(p, box):
    return box[0] < p[0] < box[2] and box[1] < p[1] < box[3]


def mark_places(shape, site):
    """Each mark's place, from the point: the free spot nearest its wish."""
    spots = []
    for gx in range(-ISLAND_HALF + 20, ISLAND_HALF - 19, 6):
        for gy in range(-ISLAND_HALF + 20, ISLAND_HALF - 19, 6):
            p = (site[0] + gx, site[1] + gy)
            if inside(shape, p):
                spots.append(((gx, gy), edge_distance(shape, p)))
    out = {}
    for name, wish in MARK_PLACES.items():
        # Strict first; a cramped province gives up the bands, then the room.
        for edge, bands in ((EDGE_ROOM, True), (EDGE_ROOM, False), (4, False)):
            free = [q for q, e in spots if e >= edge and all(math.dist(q, o) >= MARK_ROOM for o in out.values())
                    and not (bands and (in_box(q, NAME_BAND) or in_box(q, TOKEN_BAND)))]
            if free:
                out[name] = min(free, key=lambda q: math.dist(q, wish))
                break
        else:
            out[name] = wish
    return out


def castles_svg(colours):
    frames = "\n".join(f'<g id="f{n}"><rect x="-24" y="-44" width="48" height="48" fill="none"/>{castle_art(colours.get(n, NOBODY))}</g>'
                       for n in range(1, CASTLE_FRAMES + 1))
    return ('<svg xmlns="http://www.w3.org/2000/svg">\n'
            "<!-- Generated by assets/art/generators/realm.py: edit the script, not this file.\n"
            "     A stronghold's castle: frame = its owner's number, 11 nobody's; its foot at the origin. -->\n"
            + frames + "\n</svg>\n")


def specials_svg(points, shapes, colours):
    grown = lambda art: f'<g transform="scale({SMALL_MARKS_GROWN})">{art}</g>'
    art = {"castle": "", "flag": flag_art(), "improvement": grown(improvement_art()),
           "shovelIcon": grown(shovel_art()), "special": grown(special_art())}
    frames = []
    for i in range(1, len(points)):
        places = mark_places(shapes[i], points[i])
        clip = {"castle": ' data-clip="IslandCastleMC"'}
        parts = "".join(f'<g id="part:{name}"{clip.get(name, "")} '
                        f'transform="translate({places[name][0]} {places[name][1]})">{art[name]}</g>'
                        for name in MARK_PLACES)
        frames.append(f'<g id="f{i}"><rect x="{-ISLAND_HALF}" y="{-ISLAND_HALF}" width="{2 * ISLAND_HALF}" '
                      f'height="{2 * ISLAND_HALF}" fill="none"/>{parts}</g>')
    return ('<svg xmlns="http://www.w3.org/2000/svg">\n'
            "<!-- Generated by assets/art/generators/realm.py: edit the script, not this file.\n"
            "     Frame N is province N's marks, its point at the origin as in IslandMC. The castle's\n"
            "     frame is its owner's number (11: nobody's); the flag's crest is CrestMC, owner + 1. -->\n"
            + "\n".join(frames) + "\n</svg>\n")


def main():
    points = province_points()
    shapes, borders = outlines(points)
    for i, shape in shapes.items():
        assert all(abs(p[0] - points[i][0]) < ISLAND_HALF and abs(p[1] - points[i][1]) < ISLAND_HALF for p in shape), i
    with open(os.path.join(ART, "OverworldMapSmallScaleMC.svg"), "w", encoding="utf-8") as f:
        f.write(map_svg(points, shapes, borders, province_terrain()))
    with open(os.path.join(ART, "ProvinceNamesMC.svg"), "w", encoding="utf-8") as f:
        f.write(names_svg(points, province_names()))
    with open(os.path.join(ART, "IslandMC.svg"), "w", encoding="utf-8") as f:
        f.write(islands_svg(points, shapes))
    with open(os.path.join(ART, "IslandCastleMC.svg"), "w", encoding="utf-8") as f:
        f.write(castles_svg(leader_colours()))
    with open(os.path.join(ART, "IslandSpecialsMC.svg"), "w", encoding="utf-8") as f:
        f.write(specials_svg(points, shapes, leader_colours()))


if __name__ == "__main__":
    main()
