#!/usr/bin/env python3
"""Writes the land battle's command-bar art: the big battle heading, the
leaders' battle portraits, the land monsters' portraits, the leaders' speech
bubbles (frames 5 and 6 of the mini speech bubble), the computer's order
bubble, and the per-leader critter icons of the round button's icon clip.

The portraits reuse the battle figures' skeleton and leader colours and
features (generators/battle_figures.py), so a leader looks the same on the
field, on his token and in the intro.

Run from anywhere:  python3 assets/art/generators/battle_bar.py
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(__file__))
import battle_figures as bf  # noqa: E402

OUT = bf.OUT
PARCH_HI, PARCH_LO = "#f8ebc6", "#f8dc8a"
WALNUT, WALNUT_DARK, WALNUT_HI = "#3e220a", "#2a1606", "#9a6531"
CRIMSON_HI, CRIMSON_LO = "#b9472a", "#6a1a10"
GOLD, GOLD_DARK, GOLD_EDGE = "#e6bd55", "#c98f2e", "#f6c860"
FONT = "font-family=\"Cardo, Junicode, 'DejaVu Serif', serif\" font-weight=\"bold\""

DEFS = """  <defs>
    <linearGradient id="parch" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/>
    </linearGradient>
    <linearGradient id="ribbon" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/>
    </linearGradient>
    <linearGradient id="night" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#4a3358"/><stop offset="1" stop-color="#1e1226"/>
    </linearGradient>
  </defs>
""" % (PARCH_HI, PARCH_LO, CRIMSON_HI, CRIMSON_LO)


def text(name, x, y, w, h, size, colour, outline=None, align="center", extra=""):
    o = ' data-outline="%s" data-outline-width="2"' % outline if outline else ""
    return ('<rect id="text:%s" x="%d" y="%d" width="%d" height="%d" data-font="albertus20" data-size="%d" '
            'data-color="%s" data-align="%s" data-valign="center"%s%s/>' % (name, x, y, w, h, size, colour,
                                                                              align, o, extra))


def write(name, frames, comment):
    """frames: {number: svg}; a missing number is an empty frame."""
    body = "\n".join('  <g id="f%d">\n%s\n  </g>' % (n, frames[n]) for n in sorted(frames))
    svg = ('<svg xmlns="http://www.w3.org/2000/svg">\n'
           '  <!-- %s Written by generators/battle_bar.py: do not edit by hand. -->\n%s%s\n</svg>\n'
           % (comment, DEFS, body))
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(svg)


# --- The big heading: a crimson ribbon on a walnut bar, crests at both ends ---
def heading(frame):
    suffix = "" if frame == 1 else "@%d" % frame
    fill = "url(#ribbon)" if frame == 1 else "url(#night)"
    parts = [
        # Shadow below right, then the bar and its ribbon.
        '<path d="M-436,-36 L436,-36 L462,0 L436,36 L-436,36 L-462,0 Z" transform="translate(4 5)" '
        'fill="%s" opacity="0.35"/>' % WALNUT_DARK,
        '<path d="M-436,-36 L436,-36 L462,0 L436,36 L-436,36 L-462,0 Z" fill="%s" stroke="%s" '
        'stroke-width="3"/>' % (WALNUT, WALNUT_DARK),
        '<path d="M-426,-29 L426,-29 L448,0 L426,29 L-426,29 L-448,0 Z" fill="%s" stroke="%s" '
        'stroke-width="2.5"/>' % (fill, GOLD),
        '<path d="M-420,-25 L420,-25" stroke="%s" stroke-width="1.5" opacity="0.7"/>' % GOLD_EDGE,
        '<g id="part:gradientText%s">%s</g>' % (suffix, text("headingText" + suffix, -380, -24, 760, 48, 32,
                                                             "#f6c860", WALNUT_DARK)),
        # The two sides' names on parchment tabs under the ribbon.
        '<rect x="-430" y="34" width="330" height="34" rx="8" fill="url(#parch)" stroke="%s" stroke-width="2.5"/>'
        % WALNUT,
        '<rect x="100" y="34" width="330" height="34" rx="8" fill="url(#parch)" stroke="%s" stroke-width="2.5"/>'
        % WALNUT,
        text("subheadingTextA" + suffix, -384, 35, 274, 32, 17, CRIMSON_LO, align="left"),
        text("subheadingTextB" + suffix, 110, 35, 274, 32, 17, CRIMSON_LO, align="right"),
        '<g id="part:crestA%s" data-clip="CrestMC" transform="translate(-424 35) scale(0.8)"/>' % suffix,
        '<g id="part:crestB%s" data-clip="CrestMC" transform="translate(392 35) scale(0.8)"/>' % suffix,
    ]
    if frame == 2:
        # A monster's battle names the beast's title under its name.
        parts.append('<rect x="-170" y="-70" width="340" height="36" rx="8" fill="%s" stroke="%s" '
                     'stroke-width="2.5"/>' % (WALNUT, GOLD))
        parts.append(text("bossTitle", -160, -69, 320, 34, 17, "#f6c860", WALNUT_DARK))
    return "\n".join("    " + p for p in parts)


# --- The leaders' battle portraits: the leader on a banner-coloured shield ---
def portrait(leader):
    c = bf.Canvas()
    colour = bf.COLOURS[leader]
    # A parchment shield behind him, edged in his colour and gold; its foot on y 0.
    c.poly([(-84, 0), (84, 0), (96, -120), (82, -204), (0, -228), (-82, -204), (-96, -120)], colour, ol=4,
           stroke=WALNUT_DARK)
    c.poly([(-72, -8), (72, -8), (82, -118), (70, -192), (0, -212), (-70, -192), (-82, -118)], "url(#parch)",
           ol=3, stroke=GOLD)
    c.parts.append('<g id="part:wizard" data-clip="WizardsMC" transform="translate(-112 0) scale(0.12)"/>')
    bf.Figure("Captain", leader, False, 190).draw(c, bf.POSES[0])
    c.poly([(-96, 0), (96, 0), (86, 14), (-86, 14)], GOLD_DARK, ol=3)
    # Drawn at the figures' size, shown at the code's scale 2 beside the heading.
    return bf.people.look(leader, c.svg(), "scale(0.55)")


# --- The land monsters, centred on their portrait's middle ---
MONSTERS = {1: bf.gorilla, 2: lambda f: bf.quadruped_frame(f, "#6f8f3a", "#3f5a1e", False, 510),
            3: bf.automaton, 4: lambda f: bf.quadruped_frame(f, "#4a2f4f", "#2a1a2e", True, 550), 5: bf.yeti}


def monster(kind):
    return ('<circle r="124" fill="%s" stroke="%s" stroke-width="4"/>\n'
            '<circle r="118" fill="url(#parch)" stroke="%s" stroke-width="4"/>\n'
            '<g transform="translate(0 100)">%s</g>' % (WALNUT_DARK, WALNUT_DARK, GOLD, MONSTERS[kind](4)))


# --- Speech bubbles: parchment with a tail towards the speaker below ---
def bubble(w, h, tail_x, name, size, tip=None, tail_len=38):
    """Centred on the origin; the tail hangs from the lower edge at tail_x and
    points to tip (by default a little back toward the middle)."""
    x0, y0 = -w / 2, -h / 2
    if tip is None:
        tip = tail_x + (40 if tail_x < 0 else -40)
    tail = "M%.0f,%.0f L%.0f,%.0f L%.0f,%.0f" % (tail_x - 14, h / 2 - 2, tip, h / 2 + tail_len, tail_x + 14,
                                                  h / 2 - 2)
    return "\n".join("    " + p for p in [
        '<g transform="translate(4 5)" opacity="0.35"><rect x="%.0f" y="%.0f" width="%d" height="%d" rx="22" '
        'fill="%s"/><path d="%s Z" fill="%s"/></g>' % (x0, y0, w, h, WALNUT_DARK, tail, WALNUT_DARK),
        '<path d="%s Z" fill="url(#parch)" stroke="%s" stroke-width="3" stroke-linejoin="round"/>' % (tail, WALNUT),
        '<rect x="%.0f" y="%.0f" width="%d" height="%d" rx="22" fill="url(#parch)" stroke="%s" stroke-width="3"/>'
        % (x0, y0, w, h, WALNUT),
        '<rect x="%.0f" y="%.0f" width="%d" height="%d" rx="18" fill="none" stroke="%s" stroke-width="1.5"/>'
        % (x0 + 5, y0 + 5, w - 10, h - 10, GOLD_DARK),
        '<path d="M%.0f,%.0f L%.0f,%.0f" stroke="%s" stroke-width="6"/>' % (tail_x - 11, h / 2 - 2, tail_x + 11,
                                                                          h / 2 - 2, PARCH_LO),
        text(name, int(x0 + 16), int(y0 + 10), int(w - 32), int(h - 20), size, WALNUT_DARK),
    ])


def chatter(w, h, name, size):
    """A chatter bubble whose top-left corner is the origin; its tail reaches
    down and left, toward the speaker's head."""
    return '    <g transform="translate(%d %d)">\n%s\n    </g>' % (w / 2, h / 2, bubble(w, h, -w / 2 + 34, name, size,
                                                                                tip=-w / 2 + 6, tail_len=26))


# --- The critter icons of the round button, one per leader (260 + leader - 1) ---
def critter_icons():
    rows = []
    for leader in bf.LEADERS:
        if leader == 1:
            continue  # frame 260 is leader 1's, drawn with the icon clip
        rows.append('  <g id="f%d"><circle r="24" fill="%s" stroke="#fbe7b5" stroke-width="3"/>'
                    '<use href="#paw" transform="translate(-3,-2) scale(0.8)"/>'
                    '<use href="#paw" transform="translate(12,11) scale(0.38)"/></g>'
                    % (259 + leader, bf.COLOURS[leader]))
    return "\n".join(rows)


def patch_icons():
    path = os.path.join(OUT, "ButtonIconMC.svg")
    with open(path) as f:
        svg = f.read()
    begin, end = "  <!-- critters: written by generators/battle_bar.py -->\n", "  <!-- /critters -->\n"
    block = begin + critter_icons() + "\n" + end
    if begin in svg:
        svg = re.sub(re.escape(begin) + ".*?" + re.escape(end), lambda m: block, svg, flags=re.S)
    else:
        svg = svg.replace("</svg>", block + "</svg>")
    with open(path, "w") as f:
        f.write(svg)


def main():
    write("BigBattleHeadingMC", {1: heading(1), 2: heading(2)},
          "The battle's heading: f1 a battle, f2 a monster battle with the boss's title.")
    write("BattleCaptainsAllMC", {n + 1: portrait(n) for n in bf.LEADERS},
          "The leaders' battle portraits: frame = leader number + 1; the wizard part by alignment.")
    write("LandMonstersMC", {k: monster(k) for k in MONSTERS},
          "The land monsters' portraits by monster kind, centred.")
    write("MiniSpeechBubbleMC", {1: chatter(190, 54, "textString", 14),
                                 2: chatter(230, 72, "textString@2", 14),
                                 3: chatter(290, 104, "textString@3", 15),
                                 4: bubble(250, 84, -40, "textString@4", 15),
                                 5: bubble(300, 110, -90, "textString@5", 16),
                                 6: bubble(300, 110, 90, "textString@6", 16)},
          "Speech bubbles: f1 to f3 a soldier's chatter, small to large, hanging from their top-left "
          "corner with the tail to the speaker below left; f4 centred; f5 the player's leader (tail left), "
          "f6 the computer's (tail right).")
    write("EnemyOrdersBubbleMC", {1: bubble(210, 62, 60, "speechText", 15),
                                  2: bubble(210, 100, 60, "speechText@2", 14)},
          "The computer's order bubble: f1 a short line, f2 a long one.")
    patch_icons()


if __name__ == "__main__":
    main()
