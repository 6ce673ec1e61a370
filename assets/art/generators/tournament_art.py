#!/usr/bin/env python3
"""Writes the art of the tournament screen:

    ArenaPanelMC          the stage board, hung by its top centre: heading ribbon,
                          the eight entrants' portraits (frame = leader number),
                          the information text, the prize picture (f1 the lists,
                          f2 gold, f3 land, f4 fame) and eight ranking slots
                          (f1 plain, f2 the player's row)
    ScorePanelMC          the notice of points won in the last event
    NobleDeedsPanelMC     the deed told: what the lord set out to do and how it went
    TournamentOutroMC     the closing ceremony from its bottom centre: the places
                          1-8 (frame = leader number + 1), the award and prize
                          texts and the prize emblem
    TournamentPortraitMC  the ceremony's portraits, frame = leader number + 1

The portraits are the information screen's (infoScreen.py), the boards and
ribbons the duel's (duel_art.py), so the tournament reads as the same game.

Run from anywhere:  python3 assets/art/generators/tournament_art.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import duel_art as da  # noqa: E402
import infoScreen as info  # noqa: E402

text, board, ribbon, write, frames = da.text, da.board, da.ribbon, da.write, da.frames
WALNUT, WALNUT_DARK, GOLD, GOLD_DARK = da.WALNUT, da.WALNUT_DARK, da.GOLD, da.GOLD_DARK
CRIMSON, CRIMSON_DARK, PARCH = da.CRIMSON, da.CRIMSON_DARK, da.PARCHMENT_LIGHT
CREAM = "#fff4e0"
LEADERS = sorted(info.LEADERS)
PLACES = ["1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th"]


def prize_frames(cx, cy):
    """The prize picture, one frame per stakes: the lists' shield, gold, land, fame."""
    def seal(inner):
        return ('<circle cx="%d" cy="%d" r="62" fill="%s" stroke="%s" stroke-width="4"/>'
                '<circle cx="%d" cy="%d" r="52" fill="%s" stroke="%s" stroke-width="2"/>%s'
                % (cx, cy, WALNUT, WALNUT_DARK, cx, cy, PARCH, GOLD_DARK, inner))
    lists = ('<path d="M%d %d l-44 -44 M%d %d l44 -44" stroke="%s" stroke-width="7" stroke-linecap="round"/>'
             '<path d="M%d %d h44 v18 q0 26 -22 36 q-22 -10 -22 -36 z" fill="%s" stroke="%s" stroke-width="3"/>'
             '<path d="M%d %d v50 M%d %d h40" stroke="%s" stroke-width="4"/>'
             % (cx + 30, cy + 30, cx - 30, cy + 30, WALNUT, cx - 22, cy - 24, CRIMSON, CRIMSON_DARK,
                cx, cy - 22, cx - 20, cy - 4, GOLD))
    coins = "".join('<ellipse cx="%d" cy="%d" rx="20" ry="9" fill="%s" stroke="%s" stroke-width="2"/>'
                    % (cx + dx, cy + dy, GOLD, GOLD_DARK, ) for dx, dy in
                    [(-18, 26), (18, 26), (0, 18), (-10, 8), (12, 0), (0, -10), (-4, -20)])
    land = ('<path d="M%d %d q30 -34 60 -12 q30 -26 60 4 z" transform="translate(-60 0)" fill="#7da35a" '
            'stroke="#3f5a2a" stroke-width="3"/>'
            '<rect x="%d" y="%d" width="22" height="30" fill="#b8ab92" stroke="%s" stroke-width="2"/>'
            '<path d="M%d %d v-28 l22 8 l-22 8" fill="%s" stroke="%s" stroke-width="2"/>'
            % (cx, cy + 30, cx - 11, cy - 12, WALNUT, cx, cy - 12, CRIMSON, CRIMSON_DARK))
    leaves = "".join('<ellipse cx="%d" cy="%d" rx="7" ry="14" transform="rotate(%d %d %d)" fill="#6f9a3c" '
                     'stroke="#3f5a2a" stroke-width="1.5"/>' % (cx + x, cy + y, r, cx + x, cy + y)
                     for x, y, r in [(-30, 10, -20), (-36, -10, 10), (-28, -30, 35), (30, 10, 20), (36, -10, -10),
                                     (28, -30, -35)])
    fame = leaves + ('<path d="M%d %d l8 18 l20 2 l-15 13 l5 20 l-18 -11 l-18 11 l5 -20 l-15 -13 l20 -2 z" '
                     'fill="%s" stroke="%s" stroke-width="2"/>' % (cx, cy - 34, GOLD, GOLD_DARK))
    return "".join('<g data-frame="%d">%s</g>' % (i + 1, seal(f)) for i, f in enumerate([lists, coins, land, fame]))


def portrait_part(name, x, y, clip):
    return '<g id="part:%s" data-clip="%s" transform="translate(%d %d) scale(0.9)"/>' % (name, clip, x, y)


def rank_slot(j, x, y):
    row = []
    for frame, (fill, edge) in enumerate([(PARCH, GOLD_DARK), ("#f3c76a", CRIMSON_DARK)], start=1):
        row.append('<g data-frame="%d"><rect x="0" y="0" width="400" height="34" rx="6" fill="%s" stroke="%s" '
                   'stroke-width="%d"/>%s%s%s</g>'
                   % (frame, fill, edge, 2 if frame == 1 else 3,
                      text("captainRank", 6, 2, 50, 30, size=16, align="left", bold=True),
                      text("captainName", 58, 2, 190, 30, size=16, align="left"),
                      text("captainPoints", 250, 2, 144, 30, size=15, align="right")))
    return '<g id="part:tournamentRankPanel%d" transform="translate(%d %d)">%s</g>' % (j, x, y, "".join(row))


def arena_panel():
    parts = [board(-480, 8, 960, 600), ribbon(-360, 22, 720),
             '<g id="part:gradientText">%s</g>' % text("headingText", -340, 24, 680, 40, size=26, color=CREAM,
                                                       outline=WALNUT_DARK, bold=True),
             text("subheadingText", -440, 70, 880, 30, size=18, color=CRIMSON_DARK)]
    for i in range(8):
        parts.append(portrait_part("captain%d" % (i + 1), -392 + i * 100, 112, "CaptainPortraitMC"))
    parts += [text("arenaInfoText", -450, 230, 460, 210, size=16, align="left", valign="top"),
              '<g id="part:tournamentPrize">%s</g>' % prize_frames(-220, 480),
              text("goldText", -450, 548, 460, 44, size=16, color=CRIMSON_DARK, bold=True),
              '<line x1="30" y1="230" x2="30" y2="590" stroke="%s" stroke-width="2"/>' % GOLD_DARK,
              text("pointsText", 50, 228, 400, 28, size=16, color=WALNUT_DARK, align="right", bold=True)]
    for j in range(8):
        parts.append(rank_slot(j + 1, 50, 260 + j * 41))
    return "\n".join(parts)


def score_panel():
    return "\n".join([
        '<rect x="-214" y="-36" width="440" height="80" rx="14" fill="#000" opacity="0.25"/>',
        '<rect x="-220" y="-40" width="440" height="80" rx="14" fill="%s" stroke="%s" stroke-width="3"/>'
        % (WALNUT, WALNUT_DARK),
        '<circle cx="-170" cy="0" r="32" fill="%s" stroke="%s" stroke-width="3"/>' % (GOLD, GOLD_DARK),
        text("scoreText", -202, -22, 64, 44, size=30, color=WALNUT_DARK, bold=True),
        text("scoreText2", -126, -24, 336, 48, size=18, color=CREAM, align="left"),
    ])


def deeds_panel():
    return "\n".join([
        board(-350, 0, 700, 360),
        '<path d="M-300 40 h600" stroke="%s" stroke-width="2"/>' % GOLD_DARK,
        text("deedText", -320, 50, 640, 80, size=20, align="left", valign="top"),
        text("resultText", -320, 130, 640, 200, size=20, color=CRIMSON_DARK, align="left", valign="top"),
    ])


def tournament_portraits():
    items = ['<g/>'] + [info.portrait(n, 80, 96) if n in info.LEADERS else '<g/>' for n in range(1, 11)]
    return frames(items)


def outro():
    # Drawn from its bottom edge, which the screen hangs 230 below the stage:
    # the pavilion's poles run on down out of sight.
    parts = ['<rect x="-470" y="-940" width="940" height="940" fill="none"/>',
             '<path d="M-470 -250 v250 M470 -250 v250 M-300 -250 v250 M300 -250 v250" stroke="%s" '
             'stroke-width="14"/>' % WALNUT,
             board(-470, -920, 940, 670), ribbon(-400, -900, 800),
             '<g id="part:gradientText">%s</g>' % text("headingText", -380, -898, 760, 40, size=24, color=CREAM,
                                                       outline=WALNUT_DARK, bold=True)]
    # The podium: first in the middle and highest, then alternating outwards.
    spots = [(0, -830), (-110, -810), (110, -810), (-220, -790), (220, -790), (-330, -770), (330, -770),
             (-420, -750)]
    for i, (x, y) in enumerate(spots):
        parts.append('<g transform="translate(%d %d)">' % (x - 36, y) +
                     '<g id="part:captain%d" data-clip="TournamentPortraitMC" transform="scale(0.9)"/>' % (i + 1) +
                     text("place%d" % (i + 1), 0, 88, 72, 22, size=14, content=PLACES[i]) + '</g>')
    parts += [text("awardText", -430, -640, 860, 100, size=18, valign="top"),
              '<line x1="-400" y1="-530" x2="400" y2="-530" stroke="%s" stroke-width="2"/>' % GOLD_DARK,
              text("prizeText", -330, -520, 660, 110, size=18, color=CRIMSON_DARK, valign="top"),
              # The prize's seal stands clear above the button row (710 on the stage).
              '<g id="part:tournamentPrize">%s</g>' % prize_frames(0, -380)]
    return "\n".join(parts)


def main():
    write("ArenaPanelMC", frames([arena_panel()]),
          "The tournament's stage board from its top centre: portraits, texts, prize and standings.",
          defs=da.PARCH_DEFS)
    write("ScorePanelMC", frames([score_panel()]), "The points won in the last event, about its centre.")
    write("NobleDeedsPanelMC", frames([deeds_panel()]), "A noble deed told, from its top centre.",
          defs=da.PARCH_DEFS)
    write("TournamentPortraitMC", tournament_portraits(), "The ceremony's portraits: frame = leader number + 1.")
    write("TournamentOutroMC", frames([outro()]), "The closing ceremony from its bottom centre.",
          defs=da.PARCH_DEFS)


if __name__ == "__main__":
    main()
