#!/usr/bin/env python3
"""Writes the art of single combat and of the colossus mission's card:

    Duelist{n}MC          each leader's duellist, twenty poses of one skeleton
    DuelMidgroundMC       the arena floor: frame 1 the tournament's, frames 2-11
                          the colossus field of the opponent (leader + 1) with two
                          rows of soldiers, troopA1-11 and troopB1-11, one frame
                          per leader number
    InstructionsMC        the events' instructions: joust, duel, cliff dive
    GreatestLogoMC        the colossus duel's title
    ColossusQuestPanelMC  the card before a colossus duel, troopPic by leader

The duellists reuse the battle figures' skeleton and dress (battle_figures.py),
so a leader keeps his colour and silhouette feature from the field to the duel.

Run from anywhere:  python3 assets/art/generators/duel_art.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import battle_figures as bf  # noqa: E402

OUT = bf.OUT
LEADERS = bf.LEADERS
P = bf.Pose

PARCHMENT_LIGHT, PARCHMENT = "#F8EBC6", "#F8DC8A"
WALNUT, WALNUT_DARK, WALNUT_HI = "#3E220A", "#2A1606", "#9A6531"
CRIMSON, CRIMSON_DARK = "#B9472A", "#6A1A10"
GOLD, GOLD_DARK, GOLD_EDGE = "#E6BD55", "#C98F2E", "#F6C860"
STONE, STONE_DARK, STONE_LIGHT = "#9a8f80", "#5e564c", "#c2b8a6"

# The duel's twenty poses, in the order of the duel's frame table.
DUEL_POSES = [
    P(lean=5, thighF=22, shinF=-12, thighB=-16, shinB=-4, armF=(45, 95), armB=(-30, 10)),          # 1 stance
    P(lean=2, thighF=20, shinF=-14, thighB=-14, shinB=-6, armF=(35, 80), armB=(-25, 15), drop=3),  # 2 stance
    P(lean=-8, thighF=18, thighB=-15, shinB=-10, armF=(-165, -135), armB=(30, 60), weapon=1),      # 3 slash
    P(lean=18, thighF=38, shinF=-8, thighB=-26, shinB=-14, armF=(85, 105), armB=(20, 40), weapon=2),  # 4 impact
    P(lean=-4, thighF=15, thighB=-16, armF=(-35, -15), armB=(40, 60), weapon=2),                   # 5 cut
    P(lean=26, thighF=48, shinF=-22, thighB=-32, shinB=-8, armF=(72, 82), armB=(-30, -10), drop=8,
      weapon=2),                                                                                 # 6 impact
    P(lean=22, thighF=75, shinF=-115, thighB=55, shinB=-105, armF=(30, 60), armB=(-20, 10), drop=22),  # 7 crouch
    P(lean=12, thighF=95, shinF=-135, thighB=85, shinB=-125, armF=(-125, -95), armB=(-140, -110),
      drop=10),                                                                                  # 8 leap
    P(lean=10, thighF=7, thighB=-7, armF=(25, 140), armB=(35, 150), head=18),                      # 9 bandage
    P(lean=-10, thighF=16, thighB=-20, armF=(-170, -95), armB=(-20, 10), weapon=1),                # 10 parry high
    P(lean=6, thighF=22, thighB=-15, armF=(45, 15), armB=(-20, 10)),                               # 11 parry low
    P(lean=-26, thighF=20, thighB=-6, shinB=-10, armF=(-60, -40), armB=(-50, -30), head=-20),       # 12 hurt high
    P(lean=36, thighF=26, shinF=-20, thighB=-10, shinB=-20, armF=(40, 70), armB=(50, 90), drop=8,
      head=15),                                                                                  # 13 hurt low
    P(lean=-16, thighF=10, thighB=-10, armF=(30, 70), armB=(-20, 10), head=-30),                   # 14 looks up
    P(lean=-20, thighF=30, thighB=-5, armF=(-120, -150), armB=(-60, -100)),                        # 15 balance
    P(lean=-28, thighF=25, thighB=0, armF=(-150, -120), armB=(-100, -60)),                         # 16 balance
    P(lean=-30, thighF=25, shinF=20, thighB=5, shinB=20, armF=(-120, -100), armB=(-140, -110), drop=6,
      body=-25),                                                                                 # 17 falls
    P(lean=-30, thighF=30, shinF=20, armF=(-100, -80), armB=(-120, -100), drop=10, body=-45),        # 18 dying
    P(armF=(-160, -170), armB=(-140, -150), body=-90),                                             # 19 dead
    P(lean=-4, thighF=10, thighB=-10, armF=(-175, -170), armB=(10, 30), weapon=1),                 # 20 victory
]

# The duellist's frame: feet on y 0 at the bottom centre; the duel turns the
# figure about the frame's middle, so the box is the same for every pose.
DUEL_BOX_W, DUEL_BOX_H, DUEL_SIZE = 440, 460, 280


def duelist_frame(leader, frame):
    c = bf.Canvas()
    bf.Figure("Captain", leader, False, DUEL_SIZE).draw(c, DUEL_POSES[frame - 1])
    if frame == 9:
        # The bandage: a white roll between the hands.
        c.parts.append('<g><ellipse cx="22" cy="-150" rx="16" ry="9" fill="#f4ecd8" stroke="%s" stroke-width="2"/>'
                       '</g>' % bf.INK)
    return c.lifted(bf.box_svg(DUEL_BOX_W, DUEL_BOX_H))


def write(name, body, comment, defs=""):
    svg = ('<svg xmlns="http://www.w3.org/2000/svg">\n'
           '  <!-- %s Written by generators/duel_art.py: do not edit by hand. -->\n%s%s\n</svg>\n'
           % (comment, ("  <defs>\n%s\n  </defs>\n" % defs) if defs else "", body))
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(svg)


def frames(items):
    return "\n".join('  <g id="f%d">\n%s\n  </g>' % (i + 1, f) for i, f in enumerate(items))


def text(name, x, y, w, h, size=18, color=WALNUT, align="center", valign="center", bold=False, outline=None,
         content=None, font="albertus20"):
    a = ('<rect id="text:%s" x="%s" y="%s" width="%s" height="%s" fill="none" data-font="%s" data-size="%s" '
         'data-color="%s" data-align="%s" data-valign="%s"' % (name, x, y, w, h, font, size, color, align, valign))
    if bold:
        a += ' data-bold="1"'
    if outline:
        a += ' data-outline="%s" data-outline-width="3"' % outline
    if content is not None:
        a += ' data-text="%s"' % content.replace("&", "&amp;").replace('"', "&quot;").replace("\n", "&#10;")
    return a + "/>"


PARCH_DEFS = ('<linearGradient id="parch" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
              '<stop offset="1" stop-color="%s"/></linearGradient>\n'
              '<linearGradient id="ribbon" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
              '<stop offset="1" stop-color="%s"/></linearGradient>' % (PARCHMENT_LIGHT, PARCHMENT, CRIMSON,
                                                                       CRIMSON_DARK))


def board(x, y, w, h):
    """A walnut-framed parchment board with gold rivets."""
    s = ['<rect x="%d" y="%d" width="%d" height="%d" rx="18" fill="#000" opacity="0.25"/>' % (x + 6, y + 8, w, h),
         '<rect x="%d" y="%d" width="%d" height="%d" rx="18" fill="%s" stroke="%s" stroke-width="3"/>'
         % (x, y, w, h, WALNUT, WALNUT_DARK),
         '<rect x="%d" y="%d" width="%d" height="6" rx="3" fill="%s" opacity="0.6"/>' % (x + 3, y + 3, w - 6, WALNUT_HI),
         '<rect x="%d" y="%d" width="%d" height="%d" rx="10" fill="url(#parch)" stroke="%s" stroke-width="2"/>'
         % (x + 14, y + 14, w - 28, h - 28, GOLD_DARK)]
    for cx in (x + 8, x + w - 8):
        for cy in (y + 8, y + h - 8):
            s.append('<circle cx="%d" cy="%d" r="5" fill="%s" stroke="%s" stroke-width="1.5"/>' % (cx, cy, GOLD, GOLD_DARK))
    return "\n".join(s)


def ribbon(x, y, w):
    return ('<path d="M%d %d L%d %d L%d %d L%d %d L%d %d L%d %d Z" fill="url(#ribbon)" stroke="%s" stroke-width="2"/>'
            % (x, y, x + w, y, x + w - 15, y + 22, x + w, y + 44, x, y + 44, x + 15, y + 22, CRIMSON_DARK))


# --- The arena floor ---
FLOOR_W, FLOOR_EDGE, FLOOR_TOP, FLOOR_FRONT = 2700, 1000, -90, -58
# The walking surface stands this much above the floor's foot, so the
# fighters on it (CaptainBattle's stand heights) keep their feet clear of the
# command bar below them.
FLOOR_LIFT = 30
CHASM_DEFS = ('<linearGradient id="chasm" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
              '<stop offset="0.3" stop-color="#6b5d4d"/><stop offset="1" stop-color="#2b241d"/></linearGradient>'
              % STONE)


def soldier_symbol(n):
    """A small soldier of leader n for the crowd rows: helmet, shield in his colour, spear."""
    col = bf.COLOURS.get(n, bf.COLOURS[11])
    return ('<g id="sold%d">'
            '<line x1="14" y1="-64" x2="14" y2="0" stroke="%s" stroke-width="3"/>'
            '<path d="M10 -70 L14 -80 L18 -70 Z" fill="%s" stroke="%s" stroke-width="1"/>'
            '<rect x="-8" y="-46" width="16" height="32" rx="4" fill="%s" stroke="%s" stroke-width="2"/>'
            '<rect x="-6" y="-14" width="5" height="14" fill="%s" stroke="%s" stroke-width="1.5"/>'
            '<rect x="1" y="-14" width="5" height="14" fill="%s" stroke="%s" stroke-width="1.5"/>'
            '<circle cx="0" cy="-54" r="8" fill="%s" stroke="%s" stroke-width="2"/>'
            '<path d="M-9 -56 Q0 -68 9 -56 Z" fill="%s" stroke="%s" stroke-width="1.5"/>'
            '<ellipse cx="-10" cy="-30" rx="9" ry="13" fill="%s" stroke="%s" stroke-width="2"/>'
            '<circle cx="-10" cy="-30" r="3" fill="%s"/>'
            '</g>' % (n, bf.WOOD, bf.STEEL, bf.INK, col, bf.INK, bf.LEATHER, bf.INK, bf.LEATHER, bf.INK,
                      bf.SKIN, bf.INK, bf.STEEL, bf.INK, col, bf.INK, GOLD))


def floor(lift=0):
    """The raised stone floor whose ends are the duel's edges, over a drop;
    `lift` raises its walking surface on a taller front."""
    e = FLOOR_EDGE
    top, front = FLOOR_TOP - lift, FLOOR_FRONT - lift
    s = ['<rect x="%d" y="%d" width="%d" height="%d" fill="none"/>' % (-FLOOR_W // 2, -300 - lift, FLOOR_W, 300 + lift),
         # The chasm's far wall beyond each edge: rock lit at its lip and
         # falling away into the dark, so a wide screen shows a drop there,
         # not a dark block.
         # It reaches in under the floor's slanted front ends, or a sliver of
         # nothing would show between them.
         '<rect x="%d" y="%d" width="%d" height="%d" fill="url(#chasm)"/>' % (-FLOOR_W // 2, top + 20,
                                                                              FLOOR_W // 2 - e + 30, -top - 20),
         '<rect x="%d" y="%d" width="%d" height="%d" fill="url(#chasm)"/>' % (e - 30, top + 20,
                                                                              FLOOR_W // 2 - e + 30, -top - 20),
         '<line x1="%d" y1="%d" x2="%d" y2="%d" stroke="%s" stroke-width="3"/>' % (-FLOOR_W // 2, top + 21, -e,
                                                                                  top + 21, STONE_DARK),
         '<line x1="%d" y1="%d" x2="%d" y2="%d" stroke="%s" stroke-width="3"/>' % (e, top + 21, FLOOR_W // 2,
                                                                                  top + 21, STONE_DARK),
         # The walking surface and its front.
         '<path d="M%d %d L%d %d L%d %d L%d %d Z" fill="%s" stroke="%s" stroke-width="3"/>'
         % (-e - 20, top, e + 20, top, e, front, -e, front, STONE_LIGHT, STONE_DARK),
         '<path d="M%d %d L%d %d L%d 0 L%d 0 Z" fill="%s" stroke="%s" stroke-width="3"/>'
         % (-e, front, e, front, e - 30, -e + 30, STONE, STONE_DARK)]
    for k in range(-e + 80, e, 160):
        s.append('<line x1="%d" y1="%d" x2="%d" y2="0" stroke="%s" stroke-width="2"/>' % (k, front, k - 4,
                                                                                        STONE_DARK))
    s.append('<line x1="%d" y1="-29" x2="%d" y2="-29" stroke="%s" stroke-width="2"/>' % (-e + 15, e - 15, STONE_DARK))
    # Edge markers: a post and pennant at each end of the floor.
    for x in (-e + 6, e - 6):
        s.append('<rect x="%d" y="%d" width="10" height="70" fill="%s" stroke="%s" stroke-width="2"/>'
                 % (x - 5, top - 68, bf.WOOD, bf.INK))
        s.append('<path d="M%d %d L%d %d L%d %d Z" fill="%s" stroke="%s" stroke-width="2"/>'
                 % (x + 5, top - 66, x + 5 + (40 if x < 0 else -40), top - 56, x + 5, top - 44,
                    CRIMSON, CRIMSON_DARK))
    return s


def grandstand(x, w, colour, floor_top):
    """A timber stand of the lists with a row of onlookers and its lord's awning."""
    top, base = floor_top - 300, floor_top - 60
    s = ['<rect x="%d" y="%d" width="%d" height="%d" fill="%s" stroke="%s" stroke-width="3"/>'
         % (x, top + 40, w, base - top - 40, bf.WOOD, bf.INK)]
    for k in range(4):
        y = top + 60 + k * 45
        s.append('<line x1="%d" y1="%d" x2="%d" y2="%d" stroke="%s" stroke-width="3"/>' % (x, y, x + w, y, bf.INK))
        for j, cx in enumerate(range(x + 18, x + w - 10, 28)):
            tint = bf.COLOURS[LEADERS[(j + k) % len(LEADERS)]]
            s.append('<circle cx="%d" cy="%d" r="9" fill="%s" stroke="%s" stroke-width="1.5"/>'
                     % (cx, y - 14, bf.SKIN, bf.INK))
            s.append('<rect x="%d" y="%d" width="16" height="10" fill="%s"/>' % (cx - 8, y - 6, tint))
    # The awning, striped in the lord's colour and parchment.
    for j in range(0, w, 40):
        s.append('<rect x="%d" y="%d" width="20" height="40" fill="%s"/>' % (x + j, top, colour))
        s.append('<rect x="%d" y="%d" width="20" height="40" fill="%s"/>' % (x + j + 20, top, PARCHMENT_LIGHT))
    s.append('<rect x="%d" y="%d" width="%d" height="40" fill="none" stroke="%s" stroke-width="3"/>'
             % (x, top, w, bf.INK))
    return s


def tournament_ground():
    s = floor(FLOOR_LIFT)
    top = FLOOR_TOP - FLOOR_LIFT
    # Far hills behind the stands, so no sky is missing below the horizon.
    hills = "M%d %d" % (-FLOOR_W // 2, top - 100)
    for k, x in enumerate(range(-FLOOR_W // 2, FLOOR_W // 2 + 1, 225)):
        hills += " Q%d %d %d %d" % (x + 112, top - (330 if k % 2 else 290), x + 225, top - 300)
    hills += " L%d %d Z" % (FLOOR_W // 2, top - 100)
    back = ['<path d="%s" fill="#8fae66" stroke="#5f7a3e" stroke-width="3"/>' % hills,
            '<rect x="%d" y="%d" width="%d" height="%d" fill="#6f9a3e"/>'
            % (-FLOOR_W // 2, top - 120, FLOOR_W, 140),
            '<rect x="%d" y="%d" width="%d" height="8" fill="#557a2c"/>' % (-FLOOR_W // 2, top - 120,
                                                                             FLOOR_W)]
    for k, x in enumerate(range(-1300, 1300, 330)):
        back += grandstand(x, 290, bf.COLOURS[LEADERS[k % len(LEADERS)]], top)
    # The lists' fence in front of the stands.
    back.append('<rect x="%d" y="%d" width="%d" height="14" fill="%s" stroke="%s" stroke-width="2"/>'
                % (-FLOOR_W // 2, top - 50, FLOOR_W, bf.WOOD, bf.INK))
    for x in range(-FLOOR_W // 2, FLOOR_W // 2, 120):
        back.append('<rect x="%d" y="%d" width="10" height="40" fill="%s" stroke="%s" stroke-width="2"/>'
                    % (x, top - 60, bf.WOOD, bf.INK))
    return "\n".join(s[:1] + back + s[1:])


def troop_part(name, row_x, row_y, suffix):
    subs = "".join('<g data-frame="%d"><use href="#sold%d"/></g>' % (n, n) if n in LEADERS else
                   '<g data-frame="%d"/>' % n for n in range(1, 11))
    return '<g id="part:%s%s" transform="translate(%d %d)">%s</g>' % (name, suffix, row_x, row_y, subs)


def colossus_ground(frame):
    s = floor(FLOOR_LIFT)
    top = FLOOR_TOP - FLOOR_LIFT
    opponent = frame - 1
    banner = bf.COLOURS.get(opponent, bf.COLOURS[11])
    suffix = "" if frame == 2 else "@%d" % frame
    rows = []
    for i in range(1, 12):
        rows.append(troop_part("troopA%d" % i, -1000 + i * 62, top - 8, suffix))
        rows.append(troop_part("troopB%d" % i, 1000 - i * 62, top - 8, suffix))
    # The opponent's standards over his side of the field.
    for x in (300, 700):
        rows.append('<line x1="%d" y1="%d" x2="%d" y2="%d" stroke="%s" stroke-width="6"/>'
                    % (x, top - 8, x, top - 200, bf.WOOD))
        rows.append('<path d="M%d %d L%d %d L%d %d L%d %d Z" fill="%s" stroke="%s" stroke-width="3"/>'
                    % (x, top - 196, x + 70, top - 196, x + 55, top - 160, x + 70,
                       top - 124, banner, bf.INK))
    return "\n".join(s[:1] + rows + s[1:])


# --- Hearts ---
# --- Instructions ---
INSTRUCTIONS = [
    ("The Joust",
     "Watch the ring as the knights thunder together.\n"
     "Tap when it closes on the target to couch your lance true.\n"
     "Aim for the shield, the helm or the breast: the finer the blow, the more points.\n"
     "Three tilts decide the victor."),
    ("Single Combat",
     "SLASH: a heavy blow that costs your foe a whole heart but barely moves him.\n"
     "CUT: a light blow for half a heart that drives your foe far back.\n"
     "HEAL: bind your wounds for a heart; only twice in a duel, and it may fail.\n"
     "VAULT: leap clean over your foe when the edge is at your back.\n"
     "Empty his hearts or throw him from the floor to win."),
    ("Cliff Diving",
     "Pick a forward roll, a backward roll or a cannonball to leap.\n"
     "Hold anywhere to spin fast; let go to turn slowly.\n"
     "A full turn while holding earns a somersault point.\n"
     "Enter the water head first for the best score. Three dives."),
]


def instructions_frame(index, title, body):
    # Each frame's texts are fields of their own: a field shared by frames keeps one text.
    return "\n".join([board(-330, -200, 660, 380), ribbon(-250, -178, 500),
                      text("titleText%d" % index, -230, -176, 460, 40, size=26, color="#fff4e0",
                           outline=WALNUT_DARK, content=title),
                      text("bodyText%d" % index, -290, -118, 580, 270, size=22, align="left", valign="top",
                           content=body)])


# --- The colossus duel's title ---
GOLD_FACE = ('<linearGradient id="goldFace" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
             '<stop offset="0.5" stop-color="%s"/><stop offset="1" stop-color="#8a5a14"/></linearGradient>'
             % (GOLD_EDGE, GOLD))


def greatest_logo():
    s = [  # Two crossed war hammers behind a shield.
         '<g stroke="%s" stroke-width="4">' % bf.INK,
         '<line x1="-150" y1="-110" x2="150" y2="110" stroke="%s" stroke-width="16"/>' % bf.WOOD,
         '<line x1="150" y1="-110" x2="-150" y2="110" stroke="%s" stroke-width="16"/>' % bf.WOOD,
         '<rect x="-190" y="-150" width="80" height="50" rx="6" fill="%s" transform="rotate(37 -150 -125)"/>' % bf.STEEL,
         '<rect x="110" y="-150" width="80" height="50" rx="6" fill="%s" transform="rotate(-37 150 -125)"/>' % bf.STEEL,
         '</g>',
         '<path d="M-110 -120 L110 -120 L100 40 Q0 130 -100 40 Z" fill="%s" stroke="%s" stroke-width="6"/>'
         % (CRIMSON, GOLD_DARK),
         '<path d="M-80 -95 L80 -95 L72 30 Q0 95 -72 30 Z" fill="none" stroke="%s" stroke-width="3"/>' % GOLD,
         ribbon(-300, -30, 600).replace("url(#ribbon)", "url(#goldFace)"),
         text("logoTop", -280, -86, 560, 50, size=36, color="#fff4e0", outline=WALNUT_DARK, bold=True,
              content="CLASH OF THE"),
         text("logoText", -290, -30, 580, 46, size=40, color=WALNUT_DARK, bold=True, content="COLOSSI")]
    return "\n".join(s)


# --- The colossus mission's card ---
CARD_X, CARD_Y, CARD_W, CARD_H = -380, -170, 760, 380


def colossus_portrait(n):
    inner = bf.colossus_frame(n, 1)
    return ('<g data-frame="%d"><circle cx="0" cy="0" r="92" fill="%s" stroke="%s" stroke-width="5"/>'
            '<circle cx="0" cy="0" r="80" fill="%s" stroke="%s" stroke-width="3"/>'
            '<g transform="translate(0 70) scale(1.05)">%s</g></g>'
            % (n, bf.COLOURS[n], GOLD_DARK, PARCHMENT_LIGHT, GOLD, inner))


def colossus_card():
    pics = "".join(colossus_portrait(n) if n in LEADERS else '<g data-frame="%d"/>' % n for n in range(1, 11))
    return "\n".join([
        board(CARD_X, CARD_Y, CARD_W, CARD_H),
        ribbon(-330, -150, 660),
        text("headingText", -310, -148, 620, 40, size=24, color="#fff4e0", outline=WALNUT_DARK),
        '<g id="part:troopPic" transform="translate(-230 30)">%s</g>' % pics,
        # The series' numeral on a gold seal over the portrait.
        '<circle cx="-320" cy="-80" r="34" fill="%s" stroke="%s" stroke-width="4"/>' % (GOLD, GOLD_DARK),
        text("romanNumerals", -350, -102, 60, 44, size=28, color=WALNUT_DARK, bold=True),
        text("mainText", -110, -96, 450, 40, size=24, color=CRIMSON_DARK, align="left", bold=True),
        '<line x1="-110" y1="-52" x2="340" y2="-52" stroke="%s" stroke-width="2"/>' % GOLD_DARK,
        text("descText", -110, -44, 450, 150, size=18, align="left", valign="top"),
    ])





def main():
    for n in LEADERS:
        write("Duelist%dMC" % n, frames([bf.people.look(n, duelist_frame(n, f)) for f in range(1, 21)]),
              "Leader %d in single combat: the duel's twenty poses." % n)
    grounds = [tournament_ground()] + [colossus_ground(f) for f in range(2, 12)]
    write("DuelMidgroundMC", frames(grounds),
          "The duel's floor: f1 the tournament, f2-f11 the colossus field of leader (frame - 1).",
          defs="\n".join([CHASM_DEFS] + [soldier_symbol(n) for n in LEADERS]))
    write("InstructionsMC", frames([instructions_frame(i + 1, t, b) for i, (t, b) in enumerate(INSTRUCTIONS)]),
          "How to play the tournament's events: f1 joust, f2 single combat, f3 cliff diving.", defs=PARCH_DEFS)
    write("GreatestLogoMC", frames([greatest_logo()]), "The colossus duel's title.", defs=PARCH_DEFS + GOLD_FACE)
    write("ColossusQuestPanelMC", frames([colossus_card()]),
          "The card before a colossus duel; troopPic shows each leader's colossus.", defs=PARCH_DEFS)


if __name__ == "__main__":
    main()
