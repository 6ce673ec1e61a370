#!/usr/bin/env python3
"""Writes the battle scroll's art, the heads-up display of one side of a land
battle or a duel:

    Scroll_BattleMC       the parchment: f1 the player's leader, f4 the opponent's,
                          f6 a monster (and a colossus duel's opponent), f7 the
                          player in a colossus duel; paintSmear, captainPicture,
                          itemNameText, subText, attack, defence, damage
    ScrollPortraitMC      the scroll's portraits: frame = leader number, 11 a garrison
    HeartBarMC            the gauges: f1 five hearts, f3 mirrored, f5 the boss gauge,
                          f6 mirrored; h1-h5, bossHealth, colossus, heart, nameText
    BossPortraitMC        the boss gauge's portraits: 1-10 each leader's colossus,
                          12-16 the land monsters
    BattleCountMC         the count rows: f1 duel, f3/f4 field battle, f5 defending
                          a siege, f7 attacking one, f8 the opponent in a siege
    MoraleIconCombatMC    the morale tag: f1-f5 the player's bands, f6 the player's
                          fixed morale; f7-f12 the same for the opponent

The player's pieces hang from their top-left corner; the opponent's are the
same pieces mirrored about x = 0, hanging from their top-right corner. Texts
are laid out again rather than mirrored, so they read the right way round.

Run from anywhere:  python3 assets/art/generators/battle_scroll.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import battle_bar as bb  # noqa: E402
import battle_figures as bf  # noqa: E402
import infoScreen as info  # noqa: E402

OUT = bf.OUT
PARCH_HI, PARCH_LO = "#f8ebc6", "#f2d58e"
WALNUT, WALNUT_DARK, WALNUT_HI = "#3e220a", "#2a1606", "#9a6531"
CRIMSON, CRIMSON_DARK = "#b9472a", "#6a1a10"
GOLD, GOLD_DARK, GOLD_EDGE = "#e6bd55", "#c98f2e", "#f6c860"
INK = "#2a1606"
HEART_RED, HEART_DARK = "#d8262a", "#4a1a12"

SCROLL_W = 250
HEART_PATH = ("M12 21 C3 15 0 10 0 6 C0 2 3 0 6 0 C9 0 11 2 12 4 C13 2 15 0 18 0 C21 0 24 2 24 6 "
              "C24 10 21 15 12 21 Z")

DEFS = """  <defs>
    <linearGradient id="scrollParch" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/>
    </linearGradient>
    <linearGradient id="parch" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/>
    </linearGradient>
    <linearGradient id="rod" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/>
    </linearGradient>
    <clipPath id="bigHeart"><path d="%s" transform="scale(1.6)"/></clipPath>
  </defs>
""" % (PARCH_HI, PARCH_LO, PARCH_HI, PARCH_LO, WALNUT_HI, WALNUT_DARK, HEART_PATH)


def write(name, frames, comment):
    """frames: {number: svg}; a missing number is an empty frame."""
    top = max(frames)
    body = "\n".join('  <g id="f%d">\n%s\n  </g>' % (n, frames.get(n, "")) for n in range(1, top + 1))
    svg = ('<svg xmlns="http://www.w3.org/2000/svg">\n'
           '  <!-- %s Written by generators/battle_scroll.py: do not edit by hand. -->\n%s%s\n</svg>\n'
           % (comment, DEFS, body))
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(svg)


class Side:
    """Places boxes on the player's side as given, on the opponent's mirrored."""

    def __init__(self, mirrored, suffix=""):
        self.mirrored = mirrored
        self.suffix = suffix

    def x(self, x, w=0):
        return -x - w if self.mirrored else x

    def art(self, svg):
        """Shapes without text, mirrored as a whole."""
        return '<g transform="scale(-1 1)">%s</g>' % svg if self.mirrored else svg

    def name(self, n):
        return n + self.suffix

    def text(self, name, x, y, w, h, size, colour=INK, align="left", bold=False, outline=None, content=None,
             valign="center"):
        if self.mirrored and align != "center":
            align = "right" if align == "left" else "left"
        extra = ' data-valign="%s"' % valign
        if bold:
            extra += ' data-bold="1"'
        if outline:
            extra += ' data-outline="%s" data-outline-width="2"' % outline
        if content is not None:
            extra += ' data-text="%s"' % content.replace("\n", "&#10;")
        return ('<rect id="text:%s" x="%d" y="%d" width="%d" height="%d" fill="none" data-font="albertus20" '
                'data-size="%d" data-color="%s" data-align="%s"%s/>'
                % (self.name(name), self.x(x, w), y, w, h, size, colour, align, extra))


# --- The parchment ---

def parchment(height):
    """A hanging scroll from (0, 0): walnut rods top and bottom, curled parchment."""
    w = SCROLL_W
    return "".join([
        '<rect x="8" y="10" width="%d" height="%d" rx="6" fill="%s" fill-opacity="0.3"/>' % (w - 12, height, WALNUT_DARK),
        '<path d="M6,8 L%d,8 L%d,%d Q%d,%d %d,%d L10,%d Q4,%d 6,%d Z" fill="url(#scrollParch)" stroke="%s" '
        'stroke-width="2"/>' % (w - 6, w - 4, height - 2, w - 18, height + 6, w - 34, height, height,
                                height + 6, height - 2, GOLD_DARK),
        '<path d="M14,16 L%d,16" stroke="%s" stroke-width="1.5" stroke-opacity="0.6"/>' % (w - 14, GOLD_DARK),
        '<path d="M14,%d L%d,%d" stroke="%s" stroke-width="1.5" stroke-opacity="0.6"/>' % (height - 10, w - 14,
                                                                                   height - 10, GOLD_DARK),
        # The rods, with gold knobs at both ends.
        '<rect x="0" y="0" width="%d" height="12" rx="6" fill="url(#rod)" stroke="%s" stroke-width="2"/>'
        % (w, WALNUT_DARK),
        '<rect x="2" y="%d" width="%d" height="12" rx="6" fill="url(#rod)" stroke="%s" stroke-width="2"/>'
        % (height - 2, w - 4, WALNUT_DARK),
        '<circle cx="0" cy="6" r="7" fill="%s" stroke="%s" stroke-width="2"/>' % (GOLD, GOLD_DARK),
        '<circle cx="%d" cy="6" r="7" fill="%s" stroke="%s" stroke-width="2"/>' % (w, GOLD, GOLD_DARK),
    ])


def scroll_frame(frame):
    mirrored = frame in (4, 6)
    s = Side(mirrored, "" if frame == 1 else "@%d" % frame)
    leader = frame in (1, 4)
    # Short enough to leave the command bar's buttons clear below it.
    height = 214 if leader else 186
    out = [s.art(parchment(height))]
    # Every frame has the smear; the game tints it only where it means a leader.
    # One part on every frame: its art is the first frame's, placed (and
    # mirrored) by each frame: behind the portrait, or as a stroke under the
    # title where there is no portrait.
    flip = -1 if mirrored else 1
    place = ("scale(%d 1)" % flip if leader else "translate(%.1f 64.7) scale(%.2f 0.133)" % (8.7 * flip, 2.64 * flip))
    out.append('<g id="part:%s" transform="%s">%s</g>' % (s.name("paintSmear"), place, smear()))
    if leader:
        out.append('<g id="part:%s" data-clip="ScrollPortraitMC" transform="translate(%d 18) scale(0.7)"/>'
                   % (s.name("captainPicture"), s.x(16, 56)))
        # Clear of the portrait and its smear.
        out.append(s.text("itemNameText", 92, 16, 148, 24, 16, INK, bold=True))
        out.append(s.text("subText", 92, 38, 148, 14, 11, CRIMSON_DARK))
        for i, (label, field) in enumerate([("ATK", "attack"), ("DEF", "defence"), ("DMG", "damage")]):
            x = 80 + i * 52
            out.append(s.art('<rect x="%d" y="54" width="48" height="34" rx="6" fill="%s" fill-opacity="0.16"/>'
                             % (x, WALNUT)))
            out.append(s.text(field + "Label", x, 55, 48, 12, 10, WALNUT, align="center", content=label))
            out.append(s.text(field, x, 67, 48, 20, 16, CRIMSON_DARK, align="center", bold=True))
        # A ruled line above the count rows.
        out.append(s.art('<path d="M14,120 L236,120" stroke="%s" stroke-width="1.5"/>' % GOLD_DARK))
    else:
        out.append(s.text("itemNameText", 16, 16, 218, 26, 17, INK, bold=True))
        out.append(s.text("subText", 16, 42, 218, 22, 12, CRIMSON_DARK))
    return "\n".join("    " + p for p in out)


def smear():
    """The leader's colour behind the portrait: a brush stroke, tinted by the game."""
    return ('<path d="M8,24 Q16,12 40,16 Q64,10 78,20 Q86,42 78,62 Q84,84 66,94 Q40,100 22,92 '
            'Q4,84 10,62 Q2,42 8,24 Z" fill="#c9a66b"/>')


# --- Portraits ---

def garrison_portrait():
    """A castle gate on grey: the men of a province's walls, no leader of their own."""
    return ('<rect x="0" y="0" width="80" height="96" rx="8" fill="#7d7468" stroke="%s" stroke-width="3"/>'
            '<ellipse cx="40" cy="48" rx="34" ry="42" fill="#f3e3bd" stroke="%s" stroke-width="2"/>'
            '<path d="M16,78 L16,34 L22,34 L22,28 L28,28 L28,34 L36,34 L36,28 L44,28 L44,34 L52,34 L52,28 '
            'L58,28 L58,34 L64,34 L64,78 Z" fill="#9a8f80" stroke="%s" stroke-width="2"/>'
            '<path d="M32,78 L32,58 Q40,48 48,58 L48,78 Z" fill="#5a3818" stroke="%s" stroke-width="2"/>'
            '<path d="M30,44 h6 v8 h-6 z M44,44 h6 v8 h-6 z" fill="%s"/>' % (WALNUT, GOLD, INK, INK, INK))


def colossus_portrait(leader):
    """A leader's colossus: a stone-grey giant's helm in the leader's colour, his feature on top."""
    colour = bf.COLOURS.get(leader, "#8a7a60")
    return ('<circle cx="40" cy="40" r="38" fill="%s" stroke="%s" stroke-width="3"/>'
            '<circle cx="40" cy="40" r="33" fill="#9a8f80" stroke="%s" stroke-width="2"/>'
            '<path d="M18,70 Q18,48 40,46 Q62,48 62,70 Z" fill="%s" stroke="%s" stroke-width="2"/>'
            '<g transform="translate(0 6)">%s</g>'
            '<path d="M26,40 h28 v6 h-28 z" fill="#5e564c"/>'
            '<circle cx="33" cy="43" r="2" fill="#f6c860"/><circle cx="47" cy="43" r="2" fill="#f6c860"/>'
            % (WALNUT_DARK, GOLD, INK, colour, INK, info.head(40, 36, 1.6, leader)))


def monster_portrait(kind):
    return '<g transform="translate(40 40) scale(0.31)">%s</g>' % bb.monster(kind)


# --- Gauges ---

def heart(part, x, y):
    full = ('<path d="%s" fill="%s" stroke="%s" stroke-width="2"/><ellipse cx="7" cy="6" rx="3" ry="2" '
            'fill="#fff" fill-opacity="0.55"/>' % (HEART_PATH, HEART_RED, INK))
    empty = '<path d="%s" fill="%s" stroke="%s" stroke-width="2"/>' % (HEART_PATH, HEART_DARK, INK)
    return ('<g id="part:%s" transform="translate(%d %d)"><g data-frame="1">%s</g><g data-frame="2">%s</g></g>'
            % (part, x, y, full, empty))


def hearts_frame(frame):
    s = Side(frame == 3, "" if frame == 1 else "@%d" % frame)
    out = [s.art('<rect x="-4" y="-4" width="180" height="32" rx="12" fill="%s" fill-opacity="0.22"/>' % WALNUT)]
    for i in range(5):
        out.append(heart(s.name("h%d" % (i + 1)), s.x(i * 26, 24), 1))
    out.append(s.text("bossHealth", 132, -2, 40, 28, 16, CRIMSON_DARK, align="center", bold=True))
    return "\n".join("    " + p for p in out)


def boss_heart(part, x, y):
    frames = []
    for f in range(1, 12):
        share = (11 - f) / 10.0  # frame 1 full, 11 empty
        top = 34 * (1 - share)
        frames.append('<g data-frame="%d"><path d="%s" transform="scale(1.6)" fill="%s"/>'
                      '<g clip-path="url(#bigHeart)"><rect x="0" y="%.1f" width="40" height="%.1f" fill="%s"/></g>'
                      '<path d="%s" transform="scale(1.6)" fill="none" stroke="%s" stroke-width="1.4"/></g>'
                      % (f, HEART_PATH, HEART_DARK, top, 36 - top, HEART_RED, HEART_PATH, INK))
    return '<g id="part:%s" transform="translate(%d %d)">%s</g>' % (part, x, y, "".join(frames))


def boss_frame(frame):
    s = Side(frame == 6, "" if frame == 5 else "@%d" % frame)
    out = [s.art('<rect x="3" y="4" width="236" height="92" rx="14" fill="%s" fill-opacity="0.3"/>'
                 '<rect x="0" y="0" width="236" height="92" rx="14" fill="%s" stroke="%s" stroke-width="3"/>'
                 '<rect x="6" y="6" width="224" height="80" rx="10" fill="url(#parch)" stroke="%s" stroke-width="2"/>'
                 % (WALNUT_DARK, WALNUT, WALNUT_DARK, GOLD)),
           '<g id="part:%s" data-clip="BossPortraitMC" transform="translate(%d 6)"/>' % (s.name("colossus"),
                                                                                    s.x(6, 80)),
           # The name in a box of its own, which the game lowers for a short name.
           '<g id="part:%s" transform="translate(%d 8)">%s</g>' % (
               s.name("bossNameBox"), s.x(90, 100),
               Side(False).text("nameText", 0, 0, 100, 40, 13, INK, align="center", bold=True, valign="top")),
           boss_heart(s.name("heart"), s.x(192, 38), 10),
           s.text("bossHealth", 90, 54, 140, 28, 18, CRIMSON_DARK, align="center", bold=True)]
    return "\n".join("    " + p for p in out)


# --- Counts ---

def count_frame(frame):
    if frame == 1:
        return ""  # a duel counts nothing
    s = Side(frame in (4, 8), "" if frame == 3 else "@%d" % frame)
    out = []
    for i, name in enumerate(["firstText", "secondText", "thirdText", "fourthText"]):
        out.append(s.text(name, 14, 124 + i * 22, 108, 20, 13, INK, bold=True))
    return "\n".join("    " + p for p in out)


# --- Morale ---

BAND_COLOURS = {1: "#8c1d14", 2: "#c0501e", 3: "#d8a423", 4: "#7ea12c", 5: "#2f8a3c", 6: "#4b4f58"}


def morale_frame(frame):
    mirrored = frame > 6
    band = frame - 6 if mirrored else frame
    s = Side(mirrored, "" if frame == 1 else "@%d" % frame)
    colour = BAND_COLOURS[band]
    plate = ('<rect x="3" y="4" width="232" height="48" rx="12" fill="%s" fill-opacity="0.3"/>'
             '<rect x="0" y="0" width="232" height="48" rx="12" fill="%s" stroke="%s" stroke-width="2.5"/>'
             '<rect x="4" y="4" width="224" height="40" rx="9" fill="url(#parch)" stroke="%s" stroke-width="1.5"/>'
             % (WALNUT_DARK, WALNUT, WALNUT_DARK, GOLD))
    # The morale banner: its colour and its pips tell the band at a glance.
    banner = ('<path d="M8,2 L58,2 L58,40 L33,50 L8,40 Z" fill="%s" stroke="%s" stroke-width="2"/>' % (colour, INK))
    if band == 6:
        # A fixed morale: an iron skull, nothing to rise or fall.
        banner += ('<circle cx="33" cy="20" r="10" fill="#d8d4cc" stroke="%s" stroke-width="1.5"/>'
                   '<rect x="28" y="27" width="10" height="7" fill="#d8d4cc" stroke="%s" stroke-width="1.5"/>'
                   '<circle cx="29" cy="19" r="3" fill="%s"/><circle cx="37" cy="19" r="3" fill="%s"/>'
                   % (INK, INK, INK, INK))
    else:
        for p in range(5):
            banner += '<circle cx="%d" cy="40" r="2.2" fill="%s" stroke="%s" stroke-width="0.8"/>' % (
                17 + p * 8 if p < 5 else 0, GOLD_EDGE if p < band else WALNUT_DARK, INK)
    level = ('<path d="M76,8 L80,17 L90,17 L82,23 L85,33 L76,27 L67,33 L70,23 L62,17 L72,17 Z" fill="%s" '
             'stroke="%s" stroke-width="1.5"/>' % (GOLD, INK))
    out = [s.art(plate + banner + level)]
    out.append(s.text("moraleText", 8, 8, 50, 26, 17, "#fff8e0", align="center", bold=True, outline=INK))
    out.append(s.text("characterLevel", 64, 12, 24, 18, 11, INK, align="center", bold=True))
    out.append('<g id="part:%s" transform="translate(%d 10)">%s</g>' % (
        s.name("essenceIcon"), s.x(96, 20),
        '<path d="M10,0 L20,12 L10,28 L0,12 Z" fill="#4a7fd0" stroke="%s" stroke-width="1.5"/>'
        '<path d="M10,3 L15,12 L10,9 Z" fill="#cfe0ff"/>' % INK))
    out.append(s.text("essenceText", 118, 10, 30, 28, 16, "#27407a", bold=True))
    out.append('<g id="part:%s" transform="translate(%d 8)">%s</g>' % (
        s.name("bloodDrop"), s.x(152, 20),
        '<path d="M10,0 Q20,16 18,22 Q16,31 10,31 Q4,31 2,22 Q0,16 10,0 Z" fill="%s" stroke="%s" '
        'stroke-width="1.5"/><ellipse cx="7" cy="20" rx="2" ry="4" fill="#fff" fill-opacity="0.5"/>' % (HEART_RED, INK)))
    out.append(s.text("injuredText", 174, 6, 50, 20, 15, CRIMSON_DARK, bold=True))
    out.append(s.text("injuredText2", 174, 24, 50, 16, 11, CRIMSON_DARK, bold=True))
    return "\n".join("    " + p for p in out)


def main():
    write("Scroll_BattleMC", {f: scroll_frame(f) for f in (1, 4, 6, 7)},
          "The battle scroll: f1 the player's leader, f4 the opponent's, f6 a monster or a colossus duel's "
          "opponent, f7 the player in a colossus duel.")
    portraits = {n: info.portrait(n, 80, 96) for n in range(1, 11)}
    portraits[11] = garrison_portrait()
    write("ScrollPortraitMC", portraits, "The scroll's portraits, 80 x 96 from the corner: frame = leader "
                                         "number, 11 a garrison.")
    write("HeartBarMC", {1: hearts_frame(1), 3: hearts_frame(3), 5: boss_frame(5), 6: boss_frame(6)},
          "The scroll's gauges: f1 five hearts, f3 mirrored, f5 the boss gauge, f6 mirrored.")
    bosses = {n: colossus_portrait(n) for n in bf.LEADERS}
    bosses.update({11 + k: monster_portrait(k) for k in range(1, 6)})
    write("BossPortraitMC", bosses, "The boss gauge's portraits, 80 x 80: 1-10 each leader's colossus, 12-16 "
                                    "the land monsters.")
    write("BattleCountMC", {f: count_frame(f) for f in (1, 3, 4, 5, 7, 8)},
          "The scroll's count rows: f1 duel, f3 player's field, f4 opponent's field, f5 player defending, f7 "
          "player attacking, f8 opponent in a siege.")
    write("MoraleIconCombatMC", {f: morale_frame(f) for f in range(1, 13)},
          "The morale tag: f1-f5 the player's bands, f6 fixed morale; f7-f12 the opponent's.")


if __name__ == "__main__":
    main()
