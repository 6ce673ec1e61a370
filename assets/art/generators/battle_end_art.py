#!/usr/bin/env python3
"""Writes the art of a land battle's end and its archers' arrows: the
result banner (VictoryMC: a parchment ribbon with crossed swords over a
laurel, its words in victoryText) and the arrow (ArrowMC: f1 a plain shaft
for archery level 0, then one frame per level, the head and fletching
growing brighter and heavier with the archers' skill).

Run from anywhere:  python3 assets/art/generators/battle_end_art.py
"""
import os

OUT = os.path.normpath(os.path.join(os.path.dirname(__file__), ".."))
INK = "#2a1606"
PARCH, PARCH_DARK, PARCH_HI = "#e9d3a0", "#b8955a", "#f8ebc6"
GOLD, STEEL, WOOD = "#e6bd55", "#b9c2c9", "#8a5a2b"
LEVEL_HEADS = ["#6e6e6e", "#9aa3aa", "#c9d1d6", GOLD, "#ffdf7a"]
LEVEL_FLETCH = ["#d8d0c0", "#c23b22", "#2f5fa8", "#2f7a3a", "#7a2f8a"]


def write(name, frames, comment):
    body = "\n".join('  <g id="f%d">%s</g>' % (i + 1, f) for i, f in enumerate(frames))
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg">\n  <!-- %s Written by generators/battle_end_art.py: '
                'do not edit by hand. -->\n%s\n</svg>\n' % (comment, body))


def arrow(level):
    """An arrow pointing up (the battle turns it along its flight), centred on its shaft."""
    head, fletch = LEVEL_HEADS[level], LEVEL_FLETCH[level]
    w = 4 + level
    parts = ['<rect x="-1.5" y="-22" width="3" height="44" fill="%s" stroke="%s" stroke-width="0.8"/>' % (WOOD, INK),
             '<path d="M0,-%d L%d,-20 L-%d,-20 Z" fill="%s" stroke="%s" stroke-width="1"/>' % (30 + level, w, w, head,
                                                                                                INK)]
    for side in (-1, 1):
        parts.append('<path d="M0,14 L%d,%d L%d,24 L0,20 Z" fill="%s" stroke="%s" stroke-width="0.8"/>'
                     % (side * (5 + level), 18 + level, side * (5 + level), fletch, INK))
    if level >= 3:
        parts.append('<circle cx="0" cy="-%d" r="%.1f" fill="%s" opacity="0.5"/>' % (24 + level, 2.5 + level / 2, PARCH_HI))
    return "".join(parts)


def laurel(side):
    leaves = []
    for i in range(7):
        x = side * (150 + i * 14)
        y = 40 - i * 12
        leaves.append('<ellipse cx="%d" cy="%d" rx="11" ry="5" transform="rotate(%d %d %d)" fill="#4f7a2a" '
                      'stroke="%s" stroke-width="1.2"/>' % (x, y, side * (-35 - i * 6), x, y, INK))
    return "".join(leaves)


def sword(angle):
    return ('<g transform="rotate(%d)"><rect x="-4" y="-120" width="8" height="150" fill="%s" stroke="%s" '
            'stroke-width="2"/><rect x="-26" y="28" width="52" height="9" fill="%s" stroke="%s" stroke-width="2"/>'
            '<rect x="-4" y="37" width="8" height="26" fill="%s" stroke="%s" stroke-width="2"/>'
            '<circle cx="0" cy="68" r="7" fill="%s" stroke="%s" stroke-width="2"/></g>'
            % (angle, STEEL, INK, GOLD, INK, WOOD, INK, GOLD, INK))


def banner():
    ribbon = ('<path d="M-330,-50 L330,-50 L300,0 L330,50 L-330,50 L-300,0 Z" fill="%s" stroke="%s" '
              'stroke-width="4" stroke-linejoin="round"/>' % (PARCH, INK))
    tails = ''.join('<path d="M%d,-30 L%d,-30 L%d,10 L%d,60 L%d,60 Z" fill="%s" stroke="%s" stroke-width="3" '
                    'stroke-linejoin="round"/>' % (s * 300, s * 380, s * 350, s * 380, s * 300, PARCH_DARK, INK)
                    for s in (-1, 1))
    inner = '<path d="M-310,-38 L310,-38 M-310,38 L310,38" stroke="%s" stroke-width="2" fill="none"/>' % PARCH_DARK
    text = ('<rect id="text:victoryText" x="-290" y="-40" width="580" height="80" data-font="albertus50" '
            'data-size="54" data-color="%s" data-align="center" data-valign="center" data-outline="%s" '
            'data-outline-width="4"/>' % (PARCH_HI, INK))
    crest = '<g transform="translate(0 -70)">%s%s%s%s</g>' % (laurel(-1).replace("cx=\"-", "cx=\"-"), laurel(1),
                                                           sword(-35), sword(35))
    return crest + tails + ribbon + inner + text


def main():
    write("ArrowMC", [arrow(level) for level in range(5)],
          "Arrows by the archers' level: f1 level 0 to f5 level 4.")
    write("VictoryMC", [banner()], "The battle's result banner; its words in victoryText.")


if __name__ == "__main__":
    main()
