#!/usr/bin/env python3
"""Writes the battlefield's props: the field by hour and picture, the
foreground, the wizards, the siege castle (front and back) with its damage
pictures, ladders, gate and crest, the two kinds of catapult and the pot of
boiling oil.

Run from anywhere:  python3 assets/art/generators/battle_props.py
"""
import colorsys
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import scenery  # noqa: E402

OUT = os.path.normpath(os.path.join(os.path.dirname(__file__), ".."))
INK = "#2a1606"
GOLD = "#e6bd55"
COLOURS = {1: "#ff0000", 2: "#000099", 3: "#003300", 4: "#ff6600", 7: "#006633",
           8: "#0033cc", 9: "#0080ff", 10: "#990000"}
W, H = 1024, 768


def write(name, frames, comment, defs=""):
    body = "\n".join('  <g id="f%d">%s</g>' % (i + 1, f) for i, f in enumerate(frames))
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg">\n  <!-- %s Written by generators/battle_props.py: '
                'do not edit by hand. -->\n%s%s\n</svg>\n' % (comment, defs, body))


def path(pts, fill, ol=2, stroke=INK, close=True, extra=""):
    d = "M" + " L".join("%.1f,%.1f" % p for p in pts) + (" Z" if close else "")
    return '<path d="%s" fill="%s" stroke="%s" stroke-width="%.1f" stroke-linejoin="round"%s/>' % (
        d, fill, stroke, ol, extra)


def rect(x, y, w, h, fill, ol=2, stroke=INK):
    return '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="%s" stroke="%s" stroke-width="%.1f"/>' % (
        x, y, w, h, fill, stroke, ol)


def circle(x, y, r, fill, ol=2, stroke=INK):
    return '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" stroke="%s" stroke-width="%.1f"/>' % (x, y, r, fill, stroke, ol)


def mix(a, b, t):
    a = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02x%02x%02x" % tuple(int(x + (y - x) * t) for x, y in zip(a, b))


# --- The field: sky by hour, landscape by picture ---
def sky_colours(hour):
    day = max(0.0, math.sin((hour - 6) / 12.0 * math.pi))  # 0 at night, 1 at noon
    top = mix("#0b1030", "#5d9bd8", day)
    low = mix("#24284a", "#f3e2b0", day)
    if hour in (6, 7, 18, 19):
        low = mix(low, "#f08a4b", 0.6)
    return top, low


def background():
    defs = ["  <defs>"]
    frames = []
    for hour in range(1, 25):
        top, low = sky_colours(hour)
        defs.append('    <linearGradient id="sky%d" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
                    '<stop offset="1" stop-color="%s"/></linearGradient>' % (hour, top, low))
        day = max(0.0, math.sin((hour - 6) / 12.0 * math.pi))
        body = '<rect x="0" y="0" width="%d" height="%d" fill="url(#sky%d)"/>' % (W, H, hour)
        if day > 0.05:
            sx = 100 + (hour - 6) / 12.0 * 820
            body += circle(sx, 260 - 200 * day, 34, "#fff1b0", ol=0)
        else:
            body += circle(800, 110, 26, "#f4f0e0", ol=0) + circle(812, 104, 22, top, ol=0)
            for k in range(14):
                body += circle((k * 137) % W, 30 + (k * 61) % 240, 1.6, "#fff8dc", ol=0)
        # Soft clouds, lit by the hour: white by day, warm at dawn and dusk, dim at night.
        cloud = scenery.mix(scenery.mix("#fff8ec", low, 0.35), "#3a3a5a", 1 - day)
        body += scenery.thick(scenery.clouds(60, W - 60, 150, 1.5, hour, cloud, 4, 0.55 + 0.25 * day))
        suffix = "" if hour == 1 else "@%d" % hour
        body += '<g id="part:skyBG%s" data-clip="LandBattleFieldMC"/>' % suffix
        if hour == 1:
            # Within the sky: the picture is sized by all its art, hidden or not.
            clouds = "".join('<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="#2b1830" opacity="0.75"/>'
                             % (x, y, rx, ry) for x, y, rx, ry in
                             [(180, 90, 180, 40), (420, 60, 220, 46), (760, 100, 240, 44), (900, 70, 120, 36)])
            body += '<g id="part:antaresClouds" data-visible="0">%s</g>' % clouds
        else:
            body += '<g id="part:antaresClouds@%d"/>' % hour
        # Night dims the field.
        body += '<rect x="0" y="0" width="%d" height="%d" fill="#0b1030" opacity="%.2f"/>' % (W, H, 0.45 * (1 - day))
        frames.append(body)
    defs.append("  </defs>\n")
    write("LandBattleBackgroundMC", frames, "The battlefield by the hour (1-24); skyBG holds the picture.",
          "\n".join(defs))


def cobblestones():
    """The castle battle's paving, each cobble lit from the top left."""
    out = []
    for row, y in enumerate(range(540, 768, 26)):
        for x in range((row % 2) * 22 - 22, W, 44):
            c = scenery.mix("#a39a8a", "#8a8070", ((x * 7 + y * 3) % 11) / 11.0)
            x0, x1, h = max(x, 1), min(x + 40, W - 1), min(22, 767 - y)  # cut at the picture's edges
            out.append('<rect x="%d" y="%d" width="%d" height="%d" rx="6" fill="%s" stroke="#5d5446" stroke-width="1.5"/>'
                       '<path d="M%d,%d H%d" stroke="%s" stroke-width="3" stroke-linecap="round"/>'
                       % (x0, y, x1 - x0, h, c, x0 + 6, y + 6, max(x0 + 6, x1 - 14), scenery.light(c, 0.4)))
    return "".join(out)


def field():
    """The battle pictures over the hour's sky: hills fading into the haze,
    the ground with its texture, stones and grass, and each land's own
    features, from the painter every backdrop shares."""
    frames = []
    for n in range(1, 16):
        body = scenery.scene(n, W, H, seed=n * 31, sky_on=False, tag="bf")
        if n == 1:
            body += ('<g id="part:cobblestones" data-visible="0"><g data-frame="1"/><g data-frame="2">%s</g></g>'
                     % cobblestones())
        else:
            body += '<g id="part:cobblestones@%d"/>' % n
        frames.append(body)
    write("LandBattleFieldMC", frames, "The battle pictures 1-15; cobblestones pave the castle battle.")


def foreground():
    """Grass, stones and a boulder along the front edge, in the ground's own
    colours, leaving the middle open for the armies."""
    frames = []
    for n in range(1, 16):
        kind, _, _, _, near, ground = scenery.LANDS[n]
        rnd = random.Random(n * 97)
        body = '<rect x="0" y="0" width="%d" height="%d" fill="none"/>' % (W, H)
        grass = scenery.mix(scenery.dark(ground, 0.3), "#3f6a22", 0.5)
        if kind == "snow":
            grass = "#6f8a7a"
        elif kind in ("desert", "beach", "canyon"):
            grass = "#8a8a3a"
        for side in (0, 1):
            x0 = 0 if side == 0 else W - 150
            big = (x0 + 40 + 60 * side, 752) if kind in ("canyon", "snow", "deadwood", "cliff") or n % 3 == 0 else None
            if big:
                body += scenery.stone(big[0], big[1], 26, scenery.mix("#9a9284", ground, 0.3), n + side)
            for k in range(5):
                th = rnd.uniform(30, 56)
                body += scenery.tuft(min(max(x0 + rnd.uniform(0, 150), th * 0.7), W - th * 0.7),
                                     768 - rnd.uniform(0, 18), th, grass)
            for k in range(2):
                body += scenery.stone(x0 + rnd.uniform(20, 130), 756 - rnd.uniform(0, 10), rnd.uniform(6, 11),
                                      scenery.mix("#a39a8a", ground, 0.3), n * 10 + k + side)
        frames.append(scenery.thick(body))
    write("LandBattleFGMC", frames, "The front edge of each battle picture, over the armies.")


# --- Wizards (drawn large; the battle shows them at 0.15) ---
def wizards():
    frames = []
    for robe, trim, staff in (("#f1ead6", "#e6bd55", "#9fd8ff"), ("#6b5a8a", "#c9b37a", "#b0ffb0"),
                              ("#2a1a2e", "#b9472a", "#ff5030")):
        b = ""
        b += path([(-150, 0), (-90, -560), (90, -560), (150, 0)], robe, ol=14)
        b += path([(-150, 0), (150, 0), (130, -60), (-130, -60)], trim, ol=10)
        b += circle(0, -630, 78, "#e8b98a", ol=12)
        b += path([(-70, -610), (0, -560), (70, -610), (0, -470)], "#d9d3c4", ol=10)
        b += path([(-150, -680), (150, -680), (20, -1000)], robe, ol=14)
        b += path([(-150, -680), (150, -680), (120, -720), (-120, -720)], trim, ol=10)
        b += '<path d="M180,20 L240,-820" stroke="%s" stroke-width="50" stroke-linecap="round"/>' % INK
        b += '<path d="M180,20 L240,-820" stroke="#7a4a1e" stroke-width="30" stroke-linecap="round"/>'
        b += circle(242, -860, 60, staff, ol=12)
        b += path([(90, -480), (230, -560), (240, -500), (100, -420)], robe, ol=12)
        frames.append(b)
    write("WizardsMC", frames, "The battle wizards: 1 good, 2 neutral, 3 evil.")


# --- The siege castle: width 445, top at 0, ground near 345 ---
STONE = {"good": ("#e3d8bf", "#b8a888", "#3f67a8"), "neutral": ("#b9b3a6", "#8c867a", "#7a4a1e"),
         "evil": ("#5b5560", "#3b3640", "#8b1a10")}


def crenels(x0, x1, y, fill, step=22):
    out = ""
    x = x0
    while x + 12 <= x1:
        out += rect(x, y - 14, 12, 14, fill, ol=2)
        x += step
    return out


def tower(cx, top, w, base, fill, shade, roof, damage):
    """A round tower: whole, cracked, or a stump of rubble."""
    x0, x1 = cx - w / 2, cx + w / 2
    if damage == 3:
        return path([(x0 - 10, base), (x0, base - 40), (cx - 8, base - 60), (cx + 10, base - 45), (x1, base - 55),
                     (x1 + 12, base)], shade, ol=2.5)
    out = rect(x0, top, w, base - top, fill, ol=2.5)
    out += rect(x0, top, w * 0.25, base - top, shade, ol=0)
    out += rect(cx - 5, top + 40, 10, 22, "#2a1606", ol=0)
    if damage == 1:
        # A flat fighting top: the castle's catapult stands on it.
        out += crenels(x0, x1, top, fill)
        out += rect(x0 - 4, top - 2, w + 8, 6, roof, ol=2)
    else:
        out += path([(x0, top), (x0 + 10, top - 14), (cx - 4, top + 6), (cx + 12, top - 10), (x1, top + 4)], fill, ol=2)
        out += '<path d="M%.1f,%.1f l10,30 l-8,18 l14,26" fill="none" stroke="%s" stroke-width="2.5"/>' % (cx, top + 70, INK)
    return out


def wall(x0, x1, top, base, fill, shade, damage):
    if damage == 3:
        return path([(x0, base), (x0 + 20, base - 50), (x0 + 70, base - 30), (x0 + 110, base - 70), (x1 - 30, base - 35),
                     (x1, base)], shade, ol=2.5)
    out = rect(x0, top, x1 - x0, base - top, fill, ol=2.5)
    for y in range(int(top) + 24, int(base), 24):
        out += '<path d="M%.1f,%d L%.1f,%d" stroke="%s" stroke-width="1" opacity="0.5"/>' % (x0, y, x1, y, shade)
    if damage == 1:
        out += crenels(x0, x1, top, fill)
    else:
        out += crenels(x0, (x0 + x1) / 2 - 10, top, fill)
        out += '<path d="M%.1f,%.1f l14,28 l-10,22 l18,30" fill="none" stroke="%s" stroke-width="3"/>' % (
            (x0 + x1) / 2 + 20, top + 10, INK)
    return out


def ladder(x, top, base):
    out = '<path d="M%.1f,%.1f L%.1f,%.1f M%.1f,%.1f L%.1f,%.1f" stroke="%s" stroke-width="9"/>' % (
        x - 30, base, x - 8, top, x - 6, base, x + 16, top, INK)
    out += '<path d="M%.1f,%.1f L%.1f,%.1f M%.1f,%.1f L%.1f,%.1f" stroke="#9a6531" stroke-width="5"/>' % (
        x - 30, base, x - 8, top, x - 6, base, x + 16, top)
    for k in range(1, 8):
        t = k / 8.0
        y = base + (top - base) * t
        out += '<path d="M%.1f,%.1f L%.1f,%.1f" stroke="#7a4a1e" stroke-width="4"/>' % (
            x - 30 + 22 * t, y, x - 6 + 22 * t, y)
    return out


def crest_frames():
    frames = ['<g data-frame="1">%s</g>' % path([(-16, -20), (16, -20), (16, 4), (0, 20), (-16, 4)], "#d9d3c4", ol=2.5)]
    for n in range(1, 11):
        col = COLOURS.get(n, "#d9d3c4")
        frames.append('<g data-frame="%d">%s%s</g>' % (
            n + 1, path([(-16, -20), (16, -20), (16, 4), (0, 20), (-16, 4)], col, ol=2.5),
            circle(0, -2, 6, GOLD, ol=1.5)))
    return "".join(frames)


def rampart(mirrored, fill, shade, roof):
    """Where the castle's defenders and their leader stand. The player's
    castle, at the screen's left, runs on as a curtain wall to the wall line
    the attackers storm (620 in from the screen's edge, 630 into the
    picture); the computer's, at the right, has its keep behind the near
    tower. Drawn on the back, unmirrored: the pots, mounted catapults and
    ladders keep their places."""
    if mirrored:
        x0, x1, top = 350, 640, 128
        out = rect(x0, top, x1 - x0, 345 - top, fill, ol=2.5)
        for y in range(top + 24, 345, 24):
            out += '<path d="M%.1f,%d L%.1f,%d" stroke="%s" stroke-width="1" opacity="0.5"/>' % (x0, y, x1, y, shade)
        out += crenels(x0 + 4, x1, top, fill)
        out += rect(x1 - 44, top - 30, 44, 345 - top + 30, shade, ol=2.5) + crenels(x1 - 44, x1, top - 30, shade)
        return out
    x0, x1, top = 290, 432, 96
    out = rect(x0, top, x1 - x0, 345 - top, shade, ol=2.5)
    out += crenels(x0 + 4, x1, top, shade)
    out += rect(x0 + 60, top + 50, 12, 26, INK, ol=0)
    out += rect(x0 - 4, top - 2, x1 - x0 + 8, 6, roof, ol=2)
    return out


def castle():
    fronts, backs = [], []
    for pic in range(1, 7):
        align = ["good", "neutral", "evil"][(pic - 1) % 3]
        fill, shade, roof = STONE[align]
        mirrored = pic > 3
        flip = ' transform="translate(445 0) scale(-1 1)"' if mirrored else ""
        s = "" if pic == 1 else "@%d" % pic
        # Placed by its top-left corner: nothing stands above y 0.
        box = '<rect x="0" y="0" width="445" height="350" fill="none"/>'
        # Back: the far tower behind the wall, its keep, and the ladders' first steps.
        back = box + "<g%s>" % flip
        back += rect(170, 60, 150, 160, shade, ol=2.5) + path([(160, 60), (245, 2), (330, 60)], roof, ol=2.5)
        if pic == 1:
            back += '<g id="part:tower1">%s</g>' % "".join(
                '<g data-frame="%d">%s</g>' % (d, tower(132, 30, 64, 200, fill, shade, roof, d)) for d in (1, 2, 3))
            back += '<g id="part:siegeLadder" data-visible="0">%s</g>' % "".join(
                '<g data-frame="%d">%s</g>' % (k, ladder(40 + 8 * k, 300 - 40 * k, 345)) for k in (1, 2))
        else:
            back += '<g id="part:tower1%s"/><g id="part:siegeLadder%s"/>' % (s, s)
        back += "</g>"
        back += rampart(mirrored, fill, shade, roof)
        backs.append(back)
        # Front: main wall with gate and crest, the near tower, the ladder against the wall.
        front = box + "<g%s>" % flip
        if pic == 1:
            front += '<g id="part:front_wall">%s</g>' % "".join(
                '<g data-frame="%d">%s</g>' % (d, wall(80, 250, 140, 345, fill, shade, d)) for d in (1, 2, 3))
            front += '<g id="part:castleDoor"><path d="M130,345 L130,270 Q165,235 200,270 L200,345 Z" fill="#5a3818" ' \
                     'stroke="%s" stroke-width="3"/>' % INK + "".join(
                '<path d="M%d,262 L%d,345" stroke="%s" stroke-width="2"/>' % (x, x, INK) for x in (148, 165, 182)) + \
                '<path d="M130,300 L200,300" stroke="#3e220a" stroke-width="5"/></g>'
            front += '<g id="part:crest" transform="translate(165 205)">%s</g>' % crest_frames()
            front += '<g id="part:tower2">%s</g>' % "".join(
                '<g data-frame="%d">%s</g>' % (d, tower(260, 235, 84, 345, fill, shade, roof, d)) for d in (1, 2, 3))
            front += '<g id="part:siegeLadder" data-visible="0">%s</g>' % "".join(
                '<g data-frame="%d">%s</g>' % (k, ladder(60 + 6 * k, 340 - 50 * k, 350)) for k in (1, 2, 3, 4, 5))
        else:
            front += '<g id="part:front_wall%s"/><g id="part:castleDoor%s"/><g id="part:crest%s" ' \
                     'transform="translate(165 205)"/><g id="part:tower2%s"/><g id="part:siegeLadder%s"/>' % (s, s, s, s, s)
        front += "</g>"
        fronts.append(front)
    write("SiegeCastleMC", fronts, "The besieged castle's front (1-3 the computer's by alignment, 4-6 the player's).")
    write("SiegeCastleBackMC", backs, "The besieged castle's back: the far tower and the ladders' first rungs.")


# --- Catapults and the pot ---
def boulder_frames(r):
    cols = ["#8a847a", "#6f6a62", "#a06a3a", "#5a6a7a", "#b0a080", "#4a4048", "#c98f2e"]
    return "".join('<g data-frame="%d">%s</g>' % (k + 1, circle(0, 0, r + k, c, ol=2)) for k, c in enumerate(cols))


def field_catapult():
    frames = []
    crew = "".join('<g data-frame="%d">%s%s</g>' % (
        n, path([(-10, 0), (-8, -40), (8, -40), (10, 0)], COLOURS.get(n, "#8a8070"), ol=2),
        circle(0, -50, 10, "#e8b98a", ol=2)) for n in range(1, 11))
    for f in (1, 2, 3):
        b = '<rect x="-10" y="-190" width="300" height="200" fill="none"/>'
        if f == 3:
            b += path([(20, 0), (60, -30), (120, -10), (180, -40), (240, 0)], "#5a3818", ol=3)
            b += '<path d="M80,-30 L150,-70" stroke="%s" stroke-width="10"/>' % INK
        else:
            b += rect(20, -40, 220, 24, "#7a4a1e", ol=3)
            b += circle(60, -10, 22, "#5a3818", ol=3) + circle(200, -10, 22, "#5a3818", ol=3)
            b += path([(110, -40), (140, -110), (170, -40)], "#9a6531", ol=3)
            arm = (-150 if f == 1 else -40)
            tip = (140 + 110 * math.cos(math.radians(arm)), -100 + 110 * math.sin(math.radians(arm)))
            b += '<path d="M140,-100 L%.1f,%.1f" stroke="%s" stroke-width="14" stroke-linecap="round"/>' % (tip[0], tip[1], INK)
            b += '<path d="M140,-100 L%.1f,%.1f" stroke="#9a6531" stroke-width="8" stroke-linecap="round"/>' % tip
            if f == 1:
                spoon = '<g id="part:spoon" transform="translate(%.1f %.1f)">%s<g id="part:boulder" transform="translate(0 -14)">%s</g></g>' % (
                    tip[0], tip[1], circle(0, 0, 16, "#5a3818", ol=3), boulder_frames(12))
                b += spoon
            else:
                b += '<g id="part:spoon@%d" transform="translate(%.1f %.1f)"/>' % (f, tip[0], tip[1])
        if f == 1:
            b += '<g id="part:lightTroop" transform="translate(260 0)">%s</g>' % crew
        else:
            b += '<g id="part:lightTroop@%d" transform="translate(260 0)"/>' % f
        frames.append(b)
    write("CatapultMC", frames, "A field catapult: 1 ready, 2 fired, 3 destroyed; spoon.boulder by ammunition, its crew by leader.")


def mounted_catapult():
    frames = []
    for f in (1, 2, 3):
        b = '<rect x="-110" y="-170" width="220" height="170" fill="none"/>'
        b += rect(-80, -30, 160, 30, "#5a3818", ol=3)
        b += path([(-30, -30), (0, -90), (30, -30)], "#7a4a1e", ol=3)
        arm = -150 if f == 1 else -60
        tip = (80 * math.cos(math.radians(arm)), -90 + 80 * math.sin(math.radians(arm)))
        b += '<path d="M0,-90 L%.1f,%.1f" stroke="%s" stroke-width="14" stroke-linecap="round"/>' % (tip[0], tip[1], INK)
        b += '<path d="M0,-90 L%.1f,%.1f" stroke="#9a6531" stroke-width="8" stroke-linecap="round"/>' % tip
        if f == 1:
            b += '<g id="part:boulder" transform="translate(%.1f %.1f)">%s</g>' % (tip[0], tip[1] - 10, boulder_frames(12))
        else:
            b += '<g id="part:boulder@%d" transform="translate(%.1f %.1f)" data-visible="0"/>' % (f, tip[0], tip[1] - 10)
        frames.append(b)
    write("CatapultMountedMC", frames, "A castle catapult on its wall: 1 loaded, 2 and 3 firing.")


def boiling_oil():
    """Pivot at the top centre: the pot hangs from the wall and pours downward."""
    frames = []
    for f in range(1, 9):
        b = '<rect x="-60" y="0" width="120" height="150" fill="none"/>'
        tilt = 0 if f <= 2 else min(70, (f - 2) * 22)
        hot = f >= 2
        pot = path([(-28, 6), (28, 6), (22, 40), (-22, 40)], "#4a4048", ol=3)
        pot += rect(-32, 2, 64, 8, "#6d6a62", ol=2.5)
        if hot:
            pot += '<ellipse cx="0" cy="6" rx="26" ry="5" fill="#ffb020" stroke="%s" stroke-width="1.5"/>' % INK
        b += '<g transform="rotate(%d 28 8)">%s</g>' % (tilt, pot)
        if f >= 3:
            length = min(140, (f - 2) * 30)
            b += '<path d="M30,10 Q40,%d 34,%d" fill="none" stroke="#c98f2e" stroke-width="%d" stroke-linecap="round" opacity="0.9"/>' % (
                20 + length // 2, 10 + length, 10 if f < 8 else 4)
        if f == 8:
            b += '<ellipse cx="30" cy="142" rx="44" ry="8" fill="#7a5418" stroke="%s" stroke-width="2" opacity="0.85"/>' % INK
        if hot and f <= 6:
            for k in range(3):
                b += '<path d="M%d,-2 q6,-10 0,-20" fill="none" stroke="#f4ecd8" stroke-width="3" opacity="0.7"/>' % (-12 + 12 * k)
        frames.append(b)
    write("BoilingOilMC", frames, "The pot of boiling oil: 1 cold, 2 heated, 3-8 pouring, 8 the spill.")


def battering_ram():
    """A roofed cart on four wheels carrying an iron-headed log; the head
    points right, toward the gate of a castle on the right."""
    b = '<rect x="-110" y="-60" width="230" height="110" fill="none"/>'
    # The roof of hides over the frame.
    b += path([(-95, -20), (-70, -58), (55, -58), (80, -20)], "#8a5a2e", ol=3)
    for x in (-70, -30, 10, 50):
        b += '<path d="M%d,-56 L%d,-22" stroke="#6a4220" stroke-width="3"/>' % (x, x - 8)
    b += rect(-92, -22, 170, 10, "#7a4a1e", ol=3)
    b += rect(-86, -12, 8, 36, "#6a4220", ol=2) + rect(62, -12, 8, 36, "#6a4220", ol=2)
    # The log on its chains, with the iron head.
    b += '<path d="M-40,-12 L-34,6 M30,-12 L24,6" stroke="#4a4048" stroke-width="3"/>'
    b += rect(-100, 2, 190, 18, "#9a6531", ol=3)
    for x in (-80, -40, 0, 40):
        b += '<path d="M%d,3 L%d,19" stroke="#6a4220" stroke-width="2"/>' % (x, x + 4)
    b += path([(88, -2), (112, 4), (118, 11), (112, 18), (88, 24)], "#5a5a66", ol=3)
    b += rect(84, -2, 8, 26, "#3a3a44", ol=2)
    # Wheels.
    for x in (-70, -20, 30, 60):
        b += circle(x, 34, 14, "#5a3818", ol=3) + circle(x, 34, 4, "#3a3a44", ol=1.5)
    write("BatteringRamMC", [b], "The siege's battering ram on its cart, head to the right.")


def stretcher():
    """Two bearers and a litter in the fallen leader's colours, a frame per
    leader number (5 and 6, no leader's, in plain canvas)."""
    frames = []
    for leader in range(1, 11):
        col = COLOURS.get(leader, "#b89a6a")
        trim = mix(col, "#000000", 0.35)
        b = ['<rect x="-170" y="-150" width="340" height="160" fill="none"/>']
        b.append('<ellipse cx="0" cy="2" rx="150" ry="9" fill="#000000" fill-opacity="0.25"/>')
        for bx, lean in ((-130, 1), (130, -1)):
            # A bearer: legs mid-stride, a tunic in the leader's colour, arms to the poles.
            b.append(path([(bx - 10, -50), (bx - 18, 0)], "none", ol=7, stroke="#4a3520", close=False))
            b.append(path([(bx + 10, -50), (bx + 16, 0)], "none", ol=7, stroke="#4a3520", close=False))
            b.append(path([(bx - 16, -100), (bx + 16, -100), (bx + 20, -46), (bx - 20, -46)], col, ol=2))
            b.append(path([(bx - 16, -100), (bx + 16, -100), (bx + 13, -90), (bx - 13, -90)], trim, ol=1.5))
            b.append(circle(bx, -114, 12, "#e8c39a", ol=2))
            b.append(path([(bx - 12, -120), (bx, -132), (bx + 12, -120)], "#6b4a2a", ol=1.5))
            b.append(path([(bx + 12 * lean, -94), (bx + 30 * lean, -66)], "none", ol=5, stroke="#e8c39a",
                          close=False))
        # The litter: two poles and a stretched cloth with a gold edge.
        b.append(rect(-160, -70, 320, 6, "#7a4a1e", ol=1.5))
        b.append(path([(-100, -66), (100, -66), (92, -52), (-92, -52)], col, ol=2))
        b.append(path([(-100, -66), (100, -66)], "none", ol=2, stroke=GOLD, close=False))
        b.append(rect(-160, -60, 320, 5, "#6a3e18", ol=1.5))
        frames.append("".join(b))
    write("StretcherMC", frames, "The stretcher that carries a fallen leader off: a frame per leader number.")


def summoning_circle():
    """The ring the colossi fight in, seen from the side: glowing bands and
    runes, bottom centre on the ground line."""
    b = ['<rect x="-320" y="-230" width="640" height="232" fill="none"/>']
    for rx, ry, colour, width, alpha in ((300, 96, "#ff7a1a", 10, 0.55), (270, 86, "#ffc24a", 5, 0.9),
                                         (200, 63, "#ff7a1a", 4, 0.7), (120, 38, "#ffe08a", 3, 0.8)):
        b.append('<ellipse cx="0" cy="-100" rx="%d" ry="%d" fill="none" stroke="%s" stroke-width="%d" '
                 'stroke-opacity="%.2f"/>' % (rx, ry, colour, width, alpha))
    # Runes on the band between the outer rings, and a star inside.
    for i in range(16):
        a = i / 16.0 * 2 * math.pi
        x, y = 235 * math.cos(a), -100 + 75 * math.sin(a)
        b.append(path([(x - 6, y - 6), (x, y + 6), (x + 6, y - 6)], "none", ol=2.5, stroke="#ffd26a",
                      close=False))
    star = [(200 * math.cos(a), -100 + 63 * math.sin(a)) for a in
            [(k * 4 % 10) / 10.0 * 2 * math.pi - math.pi / 2 for k in range(5)]]
    b.append(path(star, "none", ol=3, stroke="#ffb040", extra=' stroke-opacity="0.8"'))
    # A soft glow rising off the ring.
    b.append('<ellipse cx="0" cy="-110" rx="280" ry="110" fill="#ff9a3a" fill-opacity="0.12"/>')
    write("SummoningCircleMC", [" ".join(b)], "The colossus duel's summoning circle.")


def boulder():
    """One stone a level, level 0 first; centred on the origin so it turns about its middle."""
    cols = ["#9a948a", "#8a847a", "#6f6a62", "#a06a3a", "#5a6a7a", "#b0a080", "#4a4048", "#c98f2e"]
    frames = []
    for level, c in enumerate(cols):
        r = 22 + level
        chips = "".join(circle(r * 0.45 * math.cos(a), r * 0.45 * math.sin(a), 3 + level * 0.3, mix(c, INK, 0.35), ol=0)
                        for a in (0.4, 2.3, 4.2))
        shine = circle(-r * 0.35, -r * 0.35, r * 0.25, mix(c, "#ffffff", 0.45), ol=0)
        frames.append(circle(0, 0, r, c, ol=3) + chips + shine)
    write("BoulderMC", frames, "A catapult stone by ammunition level: f1 level 0 to f8 level 7, centred on the origin.")


def gold_chest():
    """The chest a fallen tower pays: f1 the player's loss, f2 the player's gain; centred on the origin."""
    frames = []
    for f in (1, 2):
        glow = "#f6d77a" if f == 2 else "#b04a2a"
        b = circle(0, -10, 70, glow, ol=0).replace('/>', ' opacity="0.35"/>')
        b += rect(-50, -30, 100, 60, "#7a4a1e", ol=3)
        b += path([(-50, -30), (-44, -58), (44, -58), (50, -30)], "#9a6531", ol=3)
        b += rect(-54, -34, 108, 8, GOLD, ol=2) + rect(-8, -40, 16, 22, GOLD, ol=2)
        if f == 2:
            b += "".join(circle(x, -36, 9, GOLD, ol=2) for x in (-28, -12, 12, 28))
        else:
            b += path([(-30, -10), (30, 10)], "none", ol=4, close=False) + path([(-30, 10), (30, -10)], "none", ol=4, close=False)
        b += ('<rect id="text:goldText" x="-90" y="34" width="180" height="44" fill="none" data-font="albertus50" '
              'data-size="36" data-color="%s" data-align="center" data-valign="center" data-outline="%s" '
              'data-outline-width="3"/>' % ("#fff2b0" if f == 2 else "#ffb0a0", INK))
        frames.append(b)
    write("GoldChestSiegeMC", frames, "A fallen tower's gold: f1 the player pays, f2 the player gains; the amount in goldText.")


def main():
    background()
    field()
    foreground()
    wizards()
    castle()
    field_catapult()
    mounted_catapult()
    boiling_oil()
    boulder()
    gold_chest()
    battering_ram()
    stretcher()
    summoning_circle()


if __name__ == "__main__":
    main()
