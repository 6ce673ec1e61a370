#!/usr/bin/env python3
"""Writes assets/art/MoreGamesImage.svg: the more-games pages, one per game
of our studio, Tarnwick (all invented titles), hung from the centre of
their top edge; page 2 is this game. Each page holds its title, tagline
and studio line, the Android store notice (googlePlayText) and a framed
picture of the game, painted with the backdrops' own painter (scenery.py).

The pages are HALF_W * 2 wide, wider than any window's stage, so no bars
show beside them. Run from the repository root:
    python3 assets/art/generators/moreGames.py
"""
import html
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import scenery as sc  # noqa: E402

ART = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
INK = "#2a1606"
HALF_W, PAGE_H = 820, 790
PIC_X, PIC_Y, PIC_W, PIC_H = -230, 380, 460, 168

GAMES = [  # title, tagline, page colour
    ("Gullmarsh Privateers", "Raid the fog-bound coast in a fleet of patched sloops.", "#2f6a84"),
    ("Brassmoor Crusader Vantor", "This very game.", "#6b3d12"),
    ("Ironfen Siegeworks", "Build the engines, breach the walls, hold the keep.", "#5c5c5c"),
    ("The Kestrel Crown", "A falconer's heir, a stolen crown, a long road home.", "#7a2a44"),
    ("Cinderhold Tactics", "Squad battles in the ash wastes, turn by careful turn.", "#8a3a12"),
    ("Lanternwake", "Guide the lamplighters through a city that forgets the sun.", "#3d3d7a"),
    ("Brassmoor Sky Corsairs", "Airships, cannons and a sky full of rivals.", "#2a6b4a"),
    ("Tarnwick Tales: Mill of Crows", "A riddle in every room of an old, creaking mill.", "#4a3a20"),
]


def sloop(x, y, s, sail="#e8dcc0"):
    """A small sloop with patched sails, riding the swell at (x, y)."""
    out = sc.poly([(x - 60 * s, y - 14 * s), (x + 66 * s, y - 14 * s), (x + 44 * s, y + 8 * s), (x - 48 * s, y + 8 * s)],
                  "#6a4420", INK, 2)
    out += f'<path d="M{x - 54 * s:.1f},{y - 8 * s:.1f} H{x + 58 * s:.1f}" stroke="#e6bd55" stroke-width="2"/>'
    out += f'<path d="M{x:.1f},{y - 14 * s:.1f} V{y - 110 * s:.1f}" stroke="{INK}" stroke-width="3"/>'
    out += sc.poly([(x + 4 * s, y - 106 * s), (x + 56 * s, y - 24 * s), (x + 4 * s, y - 24 * s)], sail, INK, 1.5)
    out += sc.poly([(x - 4 * s, y - 96 * s), (x - 4 * s, y - 24 * s), (x - 50 * s, y - 24 * s)], sc.dark(sail, 0.1), INK, 1.5)
    out += f'<rect x="{x + 18 * s:.1f}" y="{y - 60 * s:.1f}" width="{14 * s:.1f}" height="{12 * s:.1f}" fill="#b9472a" opacity="0.8"/>'
    out += sc.banner(x, y - 108 * s, 0.5 * s, "#1a1a1a")
    return out


def waves(w, y, u, colour="#e8f4f8"):
    return "".join(f'<path d="M{k * 46 + (k % 3) * 9},{y + (k % 4) * 7} q9,-4 18,0" stroke="{colour}" stroke-width="2"'
                   f' fill="none" opacity="0.7"/>' for k in range(int(w / 46)))


def trebuchet(x, y, s):
    wood = "#7a4a1e"
    out = sc.poly([(x - 40 * s, y), (x - 4 * s, y - 70 * s), (x + 4 * s, y - 70 * s), (x + 40 * s, y)], "none", INK, 0)
    out += f'<path d="M{x - 40 * s:.1f},{y} L{x:.1f},{y - 70 * s:.1f} L{x + 40 * s:.1f},{y}" stroke="{wood}" stroke-width="{6 * s:.1f}" fill="none"/>'
    out += f'<path d="M{x - 50 * s:.1f},{y} H{x + 50 * s:.1f}" stroke="{wood}" stroke-width="{8 * s:.1f}"/>'
    out += f'<path d="M{x - 60 * s:.1f},{y - 110 * s:.1f} L{x + 30 * s:.1f},{y - 50 * s:.1f}" stroke="{sc.dark(wood, 0.2)}" stroke-width="{6 * s:.1f}"/>'
    out += f'<rect x="{x + 22 * s:.1f}" y="{y - 52 * s:.1f}" width="{22 * s:.1f}" height="{20 * s:.1f}" fill="#5a5a5a" stroke="{INK}" stroke-width="2"/>'
    out += f'<circle cx="{x:.1f}" cy="{y - 70 * s:.1f}" r="{4 * s:.1f}" fill="#e6bd55" stroke="{INK}" stroke-width="1.5"/>'
    return out


def crown(x, y, s):
    pts = [(x - 30 * s, y), (x - 30 * s, y - 26 * s), (x - 16 * s, y - 12 * s), (x, y - 34 * s), (x + 16 * s, y - 12 * s),
           (x + 30 * s, y - 26 * s), (x + 30 * s, y)]
    out = sc.poly(pts, "#e6bd55", INK, 2)
    out += f'<rect x="{x - 30 * s:.1f}" y="{y - 6 * s:.1f}" width="{60 * s:.1f}" height="{8 * s:.1f}" fill="#c98f2e" stroke="{INK}" stroke-width="1.5"/>'
    for dx, c in ((-16, "#b9472a"), (0, "#3f67a8"), (16, "#2f7a3a")):
        out += f'<circle cx="{x + dx * s:.1f}" cy="{y - 2 * s:.1f}" r="{3 * s:.1f}" fill="{c}"/>'
    return out


def bird(x, y, s, colour="#2a1a10"):
    return (f'<path d="M{x - 16 * s:.1f},{y:.1f} Q{x - 8 * s:.1f},{y - 9 * s:.1f} {x:.1f},{y:.1f} '
            f'Q{x + 8 * s:.1f},{y - 9 * s:.1f} {x + 16 * s:.1f},{y:.1f} Q{x + 8 * s:.1f},{y - 4 * s:.1f} {x:.1f},{y + 3 * s:.1f} '
            f'Q{x - 8 * s:.1f},{y - 4 * s:.1f} {x - 16 * s:.1f},{y:.1f} Z" fill="{colour}"/>')


def soldier(x, y, s, colour):
    """A shield-bearer of the squad, facing right."""
    out = f'<ellipse cx="{x + 4 * s:.1f}" cy="{y:.1f}" rx="{12 * s:.1f}" ry="{3 * s:.1f}" fill="#1a0c04" opacity="0.3"/>'
    out += sc.poly([(x - 6 * s, y), (x - 5 * s, y - 22 * s), (x + 5 * s, y - 22 * s), (x + 6 * s, y)], "#4a3a2a", INK, 1.5)
    out += sc.poly([(x - 8 * s, y - 20 * s), (x - 7 * s, y - 40 * s), (x + 7 * s, y - 40 * s), (x + 8 * s, y - 20 * s)], colour, INK, 1.5)
    out += f'<circle cx="{x:.1f}" cy="{y - 46 * s:.1f}" r="{6 * s:.1f}" fill="#9aa3aa" stroke="{INK}" stroke-width="1.5"/>'
    out += f'<path d="M{x + 10 * s:.1f},{y - 8 * s:.1f} L{x + 14 * s:.1f},{y - 62 * s:.1f}" stroke="#7a4a1e" stroke-width="2"/>'
    out += f'<path d="M{x + 11 * s:.1f},{y - 62 * s:.1f} l3,-8 l3,8 z" fill="#c9d1d6" stroke="{INK}" stroke-width="1"/>'
    out += f'<ellipse cx="{x + 9 * s:.1f}" cy="{y - 28 * s:.1f}" rx="{7 * s:.1f}" ry="{10 * s:.1f}" fill="{sc.light(colour, 0.2)}" stroke="{INK}" stroke-width="1.5"/>'
    return out


def airship(x, y, s):
    out = f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{70 * s:.1f}" ry="{26 * s:.1f}" fill="#b9472a" stroke="{INK}" stroke-width="2"/>'
    out += f'<ellipse cx="{x - 14 * s:.1f}" cy="{y - 10 * s:.1f}" rx="{40 * s:.1f}" ry="{8 * s:.1f}" fill="#e07a5a" opacity="0.8"/>'
    for k in (-40, -14, 14, 40):
        out += f'<path d="M{x + k * s:.1f},{y - 24 * s:.1f} Q{x + k * 1.15 * s:.1f},{y:.1f} {x + k * s:.1f},{y + 24 * s:.1f}" stroke="{sc.dark("#b9472a", 0.3)}" stroke-width="1.5" fill="none"/>'
    out += f'<path d="M{x - 30 * s:.1f},{y + 24 * s:.1f} L{x - 24 * s:.1f},{y + 44 * s:.1f} M{x + 30 * s:.1f},{y + 24 * s:.1f} L{x + 24 * s:.1f},{y + 44 * s:.1f}" stroke="{INK}" stroke-width="1.5"/>'
    out += sc.poly([(x - 36 * s, y + 44 * s), (x + 40 * s, y + 44 * s), (x + 28 * s, y + 60 * s), (x - 28 * s, y + 60 * s)], "#6a4420", INK, 2)
    out += f'<rect x="{x + 34 * s:.1f}" y="{y + 46 * s:.1f}" width="{16 * s:.1f}" height="{5 * s:.1f}" fill="#3a3a3a" stroke="{INK}" stroke-width="1"/>'
    out += sc.poly([(x + 68 * s, y), (x + 84 * s, y - 14 * s), (x + 84 * s, y + 14 * s)], "#e6bd55", INK, 1.5)
    return out


def windmill(x, y, s):
    out = sc.poly([(x - 24 * s, y), (x - 16 * s, y - 80 * s), (x + 16 * s, y - 80 * s), (x + 24 * s, y)], "#c8b090", INK, 2)
    out += sc.masonry(x - 20 * s, y - 78 * s, 40 * s, 78 * s, 8 * s, "#8a7458")
    out += sc.poly([(x - 20 * s, y - 80 * s), (x, y - 100 * s), (x + 20 * s, y - 80 * s)], "#6a4a3a", INK, 2)
    out += f'<path d="M{x - 5 * s:.1f},{y:.1f} V{y - 16 * s:.1f} h{10 * s:.1f} V{y:.1f} z" fill="#3a2412"/>'
    hx, hy = x, y - 84 * s
    for k in range(4):
        a = math.radians(20 + k * 90)
        ex, ey = hx + math.cos(a) * 70 * s, hy + math.sin(a) * 70 * s
        nx, ny = -math.sin(a) * 9 * s, math.cos(a) * 9 * s
        out += sc.poly([(hx + math.cos(a) * 14 * s, hy + math.sin(a) * 14 * s), (ex, ey), (ex + nx, ey + ny),
                        (hx + math.cos(a) * 14 * s + nx, hy + math.sin(a) * 14 * s + ny)], "#e8dcc0", INK, 1.5)
    out += f'<circle cx="{hx:.1f}" cy="{hy:.1f}" r="{5 * s:.1f}" fill="#5a3412" stroke="{INK}" stroke-width="1.5"/>'
    return out


def picture(n):
    """Game n's picture in the box (0, 0, PIC_W, PIC_H)."""
    w, h, u = PIC_W, PIC_H, 0.5
    if n == 1:  # the fog-bound coast and a sloop
        out = sc.sky("mg1", 0, 0, w, h, "#6a8a9a", "#c8d4d4")
        out += sc.hill("mg1h", 0, w, 90, 20, 120, sc.mix("#4a5a4a", "#c8d4d4", 0.5), 3, 30)
        out += sc.vgrad("mg1s", [(0, "#3a6a84"), (1, "#1f4a60")])
        out += f'<rect x="0" y="110" width="{w}" height="{h - 110}" fill="url(#mg1s)"/>' + waves(w, 122, u)
        out += sloop(250, 142, 0.8) + sloop(110, 124, 0.4, "#d8ccb0")
        out += f'<rect x="0" y="60" width="{w}" height="50" fill="#e8eef0" opacity="0.35"/>'
    elif n == 2:  # this game: the castle on the hills
        out = sc.scene(3, w, h, seed=2, tag="mg2", u=u, horizon=96, castle_at=(230, 128, 0.9), density=0.8)
    elif n == 3:  # a siege engine before the walls
        out = sc.scene(5, w, h, seed=3, tag="mg3", u=u, horizon=92, density=0.7)
        out += sc.castle(330, 120, 0.5, stone_c="#9a9284", flag="#3f67a8")
        out += trebuchet(120, 150, 0.9)
    elif n == 4:  # the long road home, the stolen crown in the sky
        out = sc.scene(9, w, h, seed=4, tag="mg4", u=u, horizon=90, density=0.7)
        out += (f'<path d="M120,{h} Q200,140 230,110 T300,92" stroke="#c8a878" stroke-width="18" fill="none"/>'
                f'<path d="M120,{h} Q200,140 230,110 T300,92" stroke="#e0c898" stroke-width="6" fill="none"/>')
        out += crown(360, 60, 1.0) + bird(300, 36, 1.2) + bird(330, 24, 0.8)
    elif n == 5:  # a squad in the ash wastes
        out = sc.sky("mg5", 0, 0, w, h, "#5a3a3a", "#d88a5a")
        out += sc.hill("mg5a", 0, w, 84, 26, h, "#6a5a5a", 5, 40, sharp=True)
        out += sc.hill("mg5b", 0, w, 118, 8, h, "#8a7a70", 6, 40, outline=sc.dark("#8a7a70", 0.3))
        out += sc.ground_texture(0, w, 124, h, "#8a7a70", u, 7, grass=False)
        for k, c in enumerate(("#b9472a", "#3f67a8", "#e6bd55", "#2f7a3a")):
            out += soldier(150 + k * 52, 150 + (k % 2) * 8, 1.0, c)
        for k in range(6):  # drifting embers
            out += f'<circle cx="{40 + k * 70}" cy="{30 + (k * 37) % 60}" r="2.5" fill="#ffb060" opacity="0.8"/>'
    elif n == 6:  # the lamplighters' town by night
        out = sc.scene(12, w, h, seed=6, tag="mg6", u=u, horizon=92, density=0.6,
                       sky_colours=("#141a3a", "#3a3a6a"))
        out += f'<rect x="0" y="0" width="{w}" height="{h}" fill="#0b1030" opacity="0.45"/>'
        for k in range(7):
            x = 40 + k * 64
            out += (f'<path d="M{x},{h - 10} V{h - 70}" stroke="{INK}" stroke-width="3"/>'
                    f'<circle cx="{x}" cy="{h - 74}" r="16" fill="#ffd870" opacity="0.25"/>'
                    f'<rect x="{x - 5}" y="{h - 80}" width="10" height="12" fill="#ffe090" stroke="{INK}" stroke-width="1.5"/>')
        for k in range(14):
            out += f'<circle cx="{(k * 97) % w}" cy="{8 + (k * 29) % 60}" r="1.4" fill="#fff8dc"/>'
    elif n == 7:  # airships among the clouds
        out = sc.sky("mg7", 0, 0, w, h, "#3f7ab8", "#cfe4f0")
        out += sc.clouds(20, w - 20, 130, 0.8, 7, "#ffffff", 4, 0.9)
        out += airship(160, 60, 0.9) + airship(350, 100, 0.55)
        out += f'<circle cx="250" cy="84" r="5" fill="#3a3a3a"/><path d="M214,98 Q232,86 246,86" stroke="#e8e8e8" stroke-width="3" fill="none" opacity="0.8"/>'
    else:  # the mill of crows at dusk
        out = sc.sky("mg8", 0, 0, w, h, "#2a2440", "#d8905a")
        out += sc.hill("mg8a", 0, w, 118, 18, h, "#4a4a3a", 8, 40)
        out += sc.hill("mg8b", 0, w, 146, 10, h, "#3a3a2a", 9, 40, outline="#1a1a10")
        out += windmill(300, 128, 1.0)
        rnd = random.Random(8)
        for k in range(7):
            out += bird(rnd.uniform(80, 420), rnd.uniform(18, 70), rnd.uniform(0.5, 0.9))
    frame = (f'<rect x="-8" y="-8" width="{w + 16}" height="{h + 16}" rx="8" fill="#3e220a" stroke="#e6bd55" stroke-width="3"/>'
             f'<rect x="-2" y="-2" width="{w + 4}" height="{h + 4}" fill="none" stroke="#c98f2e" stroke-width="1.5"/>')
    shadow = f'<rect x="-2" y="0" width="{w + 16}" height="{h + 16}" rx="8" fill="#000" opacity="0.35"/>'
    return (f'<g transform="translate({PIC_X} {PIC_Y})">{shadow}{frame}{sc.thick(out)}'
            f'<rect x="0" y="0" width="{w}" height="{h}" fill="none" stroke="{INK}" stroke-width="2"/></g>')


def field(name, y, h, font, size, colour, text, extra=""):
    return (f'    <rect id="text:{name}" x="-420" y="{y}" width="840" height="{h}" data-font="{font}" data-size="{size}"'
            f' data-color="{colour}"{extra} data-align="center" data-valign="center" data-text="{html.escape(text, quote=True)}"/>\n')


def main():
    out = ['<svg xmlns="http://www.w3.org/2000/svg">\n',
           '  <!-- Written by assets/art/generators/moreGames.py: edit the generator, not this file.\n'
           '       The more-games pages: one full-width page per game of our studio, Tarnwick (all invented titles),\n'
           '       hung from the centre of its top edge; page 2 is this game. googlePlayText is the store notice\n'
           '       of the Android profile. -->\n',
           '  <defs>\n    <linearGradient id="shade" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#000"'
           ' stop-opacity="0"/><stop offset="1" stop-color="#000" stop-opacity="0.6"/></linearGradient>\n  </defs>\n']
    for n, (title, tagline, colour) in enumerate(GAMES, start=1):
        suffix = "" if n == 1 else f"@{n}"
        out.append(f'  <g id="f{n}">\n'
                   f'    <rect x="{-HALF_W}" y="0" width="{2 * HALF_W}" height="{PAGE_H}" fill="{colour}"/>\n'
                   f'    <rect x="{-HALF_W}" y="0" width="{2 * HALF_W}" height="{PAGE_H}" fill="url(#shade)"/>\n'
                   f'    {picture(n)}\n')
        out.append(f'    <rect id="text:title{n}" x="-460" y="120" width="920" height="110" data-font="albertus50"'
                   f' data-size="72" data-color="#fbe7b5" data-outline="#1a0c04" data-outline-width="5" data-align="center"'
                   f' data-valign="center" data-text="{html.escape(title, quote=True)}"/>\n')
        out.append(field(f"tagline{n}", 250, 60, "albertus20", 28, "#fff4e0", tagline))
        out.append(field(f"studio{n}", 330, 40, "albertus20", 22, "#f0c24a", "A Tarnwick game"))
        out.append(field(f"googlePlayText{suffix}", 560, 40, "albertus20", 20, "#fff4e0",
                         "Available on the store of your device"))
        out.append('  </g>\n')
    out.append('</svg>\n')
    with open(os.path.join(ART, "MoreGamesImage.svg"), "w") as f:
        f.write("".join(out))


if __name__ == "__main__":
    main()
