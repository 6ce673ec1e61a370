#!/usr/bin/env python3
"""Writes the title screen's tournament backdrop, its three far layers:

- TournamentSkyMC: the dawn sky, from deep blue to warm gold, with a low
  sun's glow and long clouds; pivot at the top centre;
- TournamentBGMC: far peaks in the haze, the hills of Brassmoor and the
  castle on its crag (masonry, towers, roofs, banners), nearer hills with
  woods; pivot at the bottom centre;
- TournamentMGMC: the tilt-yard, its ground with texture, stones and grass,
  the barrier, and the crowd's stands under striped awnings; pivot at the
  bottom centre.

All three are 1800 wide (wider than any window the title fills) and drawn
with the painter every backdrop shares (scenery.py). Run from the
repository root:  python3 assets/art/generators/title.py
"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import scenery as sc  # noqa: E402

ART = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
INK = "#2a1606"
HALF = 900  # half the layers' width
HAZE = "#efc596"  # the dawn's haze at the horizon


def write(name, comment, body):
    with open(os.path.join(ART, name + ".svg"), "w") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg">\n'
                f'  <!-- Written by assets/art/generators/title.py: edit the generator, not this file.\n'
                f'       {comment} -->\n  <g id="f1">{body}</g>\n</svg>\n')


def sky():
    body = sc.vgrad("dawn", [(0, "#27446e"), (0.3, "#5f79a4"), (0.52, "#c9a08e"), (0.72, "#f0b77a"), (1, "#f8d890")])
    body += f'<rect x="{-HALF}" y="-90" width="{2 * HALF}" height="800" fill="url(#dawn)"/>'
    # The low sun behind the castle's hills, and its glow.
    for r, o in ((150, 0.14), (105, 0.2), (72, 0.32)):
        body += f'<circle cx="-420" cy="300" r="{r}" fill="#fff0c0" opacity="{o}"/>'
    body += '<circle cx="-420" cy="300" r="44" fill="#fff4d0"/>'
    body += sc.clouds(-HALF + 60, HALF - 60, 150, 1.6, 5, "#fde8c8", 5, 0.55)
    body += sc.clouds(-HALF + 60, HALF - 60, 300, 1.1, 9, "#fbd8b0", 4, 0.45)
    return sc.thick(body)


def far_layer():
    """The layer stands with its foot at the screen's foot, behind the
    tilt-yard, so only its top (above -230) shows."""
    w = 2 * HALF
    body = sc.hill("tb0", -HALF, HALF, -390, 70, -1, sc.mix("#6a6a8a", HAZE, 0.55), 3, 60, sharp=True)
    body += sc.hill("tb1", -HALF, HALF, -320, 40, -1, sc.mix("#7a8a5a", HAZE, 0.45), 8, 50)
    # The crag and the castle on it, a little hazed by the distance.
    crag = sc.mix("#8a7a6a", HAZE, 0.3)
    body += sc.poly([(90, -250), (140, -330), (180, -360), (320, -364), (370, -330), (410, -250)], crag,
                    sc.dark(crag, 0.4), 2)
    body += sc.poly([(140, -330), (180, -360), (210, -360), (165, -300), (120, -256)], sc.light(crag, 0.25))
    body += sc.castle(250, -360, 0.6, stone_c="#c8bca4", flag="#b9472a", haze=HAZE, haze_t=0.3)
    body += sc.hill("tb2", -HALF, HALF, -262, 22, -1, sc.mix("#6f7a52", HAZE, 0.15), 14, 44,
                    outline=sc.dark("#6f7a52", 0.25))
    rnd = random.Random(4)
    x = -HALF + 30
    while x < HALF - 30:  # a wood along the near hills, leaving the middle open
        if not -300 < x < 120:
            body += sc.tree(x, -232 + rnd.uniform(-6, 6), 0.6 * rnd.uniform(0.85, 1.1), "#55703a", rnd.randint(0, 99))
        x += rnd.uniform(24, 40)
    body += f'<rect x="{-HALF}" y="-160" width="{w}" height="160" fill="none"/>'
    return sc.thick(body)


def stand(x0, stripe):
    """A wooden stand of the crowd, its awning striped in the lists' colours."""
    out = sc.vgrad("wood%d" % x0, [(0, "#b07a3e"), (1, "#7a4a1e")])
    out += f'<rect x="{x0}" y="-300" width="300" height="90" fill="url(#wood{x0})" stroke="{INK}" stroke-width="2"/>'
    for k in range(1, 4):  # the benches
        out += f'<path d="M{x0},{-300 + k * 22} h300" stroke="#5a3412" stroke-width="2"/>'
    rnd = random.Random(x0)
    for row in range(3):  # the crowd, heads and shoulders
        for k in range(10):
            cx = x0 + 18 + k * 29 + (row % 2) * 12
            cy = -282 + row * 22
            coat = rnd.choice(("#3f67a8", "#b9472a", "#2f7a3a", "#e6bd55", "#7a2f8a", "#f8ebc6"))
            out += (f'<path d="M{cx - 9},{cy + 12} q9,-12 18,0 z" fill="{coat}" stroke="{INK}" stroke-width="1"/>'
                    f'<circle cx="{cx}" cy="{cy - 2}" r="6" fill="#e8b98a" stroke="{INK}" stroke-width="1"/>')
    out += f'<rect x="{x0 - 10}" y="-300" width="14" height="90" fill="#6a4420" stroke="{INK}" stroke-width="1.5"/>'
    out += f'<rect x="{x0 + 296}" y="-300" width="14" height="90" fill="#6a4420" stroke="{INK}" stroke-width="1.5"/>'
    # The awning: stripes, a scalloped edge and pennants on its peak.
    peak = (x0 + 150, -352)
    for k in range(6):
        a, b = x0 - 10 + k * 320 / 6, x0 - 10 + (k + 1) * 320 / 6
        ta = peak[0] + (a - peak[0]) * 0.15
        tb = peak[0] + (b - peak[0]) * 0.15
        out += sc.poly([(a, -300), (ta, -348), (tb, -348), (b, -300)], stripe if k % 2 == 0 else "#f8ebc6", INK, 1.5)
    for k in range(8):
        cx = x0 - 10 + 20 + k * 40
        out += f'<path d="M{cx - 20},-300 q20,18 40,0" fill="{stripe if k % 2 else "#f8ebc6"}" stroke="{INK}" stroke-width="1.5"/>'
    out += sc.banner(peak[0], -348, 0.9, stripe)
    return out


def middle_layer():
    w = 2 * HALF
    ground = "#7f8a45"
    body = sc.vgrad("yard", [(0, sc.light(ground, 0.1)), (1, sc.dark(ground, 0.25))])
    body += f'<rect x="{-HALF}" y="-230" width="{w}" height="230" fill="url(#yard)"/>'
    # The tilt-yard's sand between the stands and the barrier.
    body += f'<path d="M{-HALF},-200 Q0,-214 {HALF},-200 V-60 H{-HALF} Z" fill="#c8a86a" opacity="0.55"/>'
    body += sc.ground_texture(-HALF, HALF, -226, -4, ground, 1.0, 12, density=0.9)
    body += stand(-520, "#b9472a") + stand(220, "#3f67a8")
    # The barrier, striped gold and crimson, on its posts.
    body += f'<rect x="{-HALF}" y="-130" width="{w}" height="14" fill="#e6bd55" stroke="{INK}" stroke-width="2"/>'
    for x in range(-HALF, HALF, 60):
        body += f'<rect x="{x}" y="-130" width="30" height="14" fill="#b9472a"/>'
    body += f'<path d="M{-HALF},-131 H{HALF}" stroke="#fff4e0" stroke-width="2" opacity="0.6"/>'
    for x in range(-HALF + 10, HALF, 200):
        body += (f'<rect x="{x - 6}" y="-116" width="12" height="46" fill="#5a3412" stroke="{INK}" stroke-width="2"/>'
                 f'<ellipse cx="{x + 8}" cy="-70" rx="14" ry="3" fill="#1a0c04" opacity="0.25"/>')
    return sc.thick(body)


def main():
    write("TournamentSkyMC", "The title's sky behind the tournament: a dawn from deep blue to warm gold, the low sun's"
          " glow and long clouds. Pivot at the top centre (x 0, y 0).", sky())
    write("TournamentBGMC", "Far backdrop: peaks in the haze, the hills of Brassmoor and the castle on its crag, woods"
          " on the near hills. Pivot at the bottom centre.", far_layer())
    write("TournamentMGMC", "Middle layer: the tilt-yard, its barrier and the crowd's stands under striped awnings."
          " Pivot at the bottom centre.", middle_layer())


if __name__ == "__main__":
    main()
