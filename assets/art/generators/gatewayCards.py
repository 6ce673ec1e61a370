#!/usr/bin/env python3
"""Writes the art of the cards the gateway shows between phases:

- SepiaMapMC: the old realm map behind a mission's result;
- SurvivalBGMC: the storm-lit arena behind the survival cards;
- CampaignBGMC: the campaign map frame around a home landscape (part `bg`,
  one frame per landscape of the province table, 1 to 15);
- ChapterHeadingMC: the heading of the mission card, one frame per kind of
  card (1 conquest, 2 and 3 survival, 4 story, 5 brief, 6 won, 7 failed);
- CaptainInfoPanel2MC: the player's leader on the conquest start card.

Every clip is centred on its registration point except the heading, whose
registration point is the middle of its top edge. The heading keeps its
middle band clear on frame 1, where the card lays the leaders' portraits and
the info panel. Run from the repository root:
    python3 assets/art/generators/gatewayCards.py
"""
import math
import os
import pathlib
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import scenery  # noqa: E402

ART = pathlib.Path(__file__).resolve().parents[1]
FONT = "Cardo, Junicode, 'DejaVu Serif', serif"
INK = "#2a1606"
WALNUT = "#3e220a"
GOLD = "#e6bd55"
GOLD_DARK = "#c98f2e"
CRIMSON = "#b9472a"
CRIMSON_DARK = "#6a1a10"
PARCH = "#f8ebc6"

DEFS = f"""  <defs>
    <linearGradient id="wood" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#6b3d12"/><stop offset="1" stop-color="{WALNUT}"/>
    </linearGradient>
    <linearGradient id="paper" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="{PARCH}"/><stop offset="1" stop-color="#e2c48c"/>
    </linearGradient>
    <linearGradient id="ribbon" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="{CRIMSON}"/><stop offset="1" stop-color="{CRIMSON_DARK}"/>
    </linearGradient>
    <linearGradient id="sepia" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#d9b77e"/><stop offset="1" stop-color="#a97b45"/>
    </linearGradient>
    <linearGradient id="storm" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#1b1420"/><stop offset="1" stop-color="#5a2a1a"/>
    </linearGradient>
  </defs>
"""


def write(name, comment, body):
    text = ('<svg xmlns="http://www.w3.org/2000/svg">\n'
            f'  <!-- Written by assets/art/generators/gatewayCards.py: edit the generator, not this file.\n'
            f'       {comment} -->\n' + DEFS + body + '</svg>\n')
    (ART / f"{name}.svg").write_text(text)


def field(name, x, y, w, h, size, colour=INK, align="center", extra=""):
    return (f'<rect id="text:{name}" x="{x}" y="{y}" width="{w}" height="{h}" data-font="albertus20"'
            f' data-size="{size}" data-color="{colour}" data-align="{align}" {extra}/>')


def plaque(x, y, w, h, rx=16):
    """A walnut-framed parchment plaque with its shadow below right."""
    return (f'<rect x="{x + 6}" y="{y + 8}" width="{w}" height="{h}" rx="{rx}" fill="#1a0c04" opacity="0.4"/>'
            f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="url(#wood)" stroke="{GOLD}"'
            f' stroke-width="3"/>'
            f'<rect x="{x + 12}" y="{y + 12}" width="{w - 24}" height="{h - 24}" rx="{max(rx - 6, 4)}"'
            f' fill="url(#paper)" stroke="{WALNUT}" stroke-width="2"/>')


def ribbon(cx, y, w, h=52):
    half = w / 2
    return (f'<path d="M{cx - half},{y} H{cx + half} L{cx + half - 22},{y + h / 2} L{cx + half},{y + h}'
            f' H{cx - half} L{cx - half + 22},{y + h / 2} Z" fill="url(#ribbon)" stroke="#3a1208"'
            f' stroke-width="2.5" stroke-linejoin="round"/>'
            f'<path d="M{cx - half + 30},{y + 6} H{cx + half - 30}" stroke="#fff" stroke-opacity="0.2"'
            ' stroke-width="3"/>')


def lettering(text, x, y, size, colour=PARCH, anchor="middle"):
    return (f'<text x="{x}" y="{y}" text-anchor="{anchor}" font-family="{FONT}" font-weight="bold"'
            f' font-size="{size}" fill="{colour}" stroke="{INK}" stroke-width="3" paint-order="stroke">{text}</text>')


# ---- SepiaMapMC ----

def coast(cx, cy, r, seed, points=18):
    pts = []
    for i in range(points):
        a = 2 * math.pi * i / points
        wobble = 1 + 0.22 * math.sin(seed * 1.7 + i * 2.3) + 0.1 * math.cos(seed + i * 5.1)
        pts.append((cx + r * 1.3 * wobble * math.cos(a), cy + r * wobble * math.sin(a)))
    d = f"M{pts[0][0]:.1f},{pts[0][1]:.1f} " + " ".join(f"L{x:.1f},{y:.1f}" for x, y in pts[1:]) + " Z"
    return d


SEPIA_HALF_W = 1000


def sepia_map():
    body = '  <g id="f1">\n'
    # The card fits the map's height to the screen; the paper runs on to
    # SEPIA_HALF_W either side, so a window wider than 4:3 (up to 21:9)
    # shows more of the old map, never black bars.
    hw = SEPIA_HALF_W
    body += f'    <rect x="{-hw}" y="-400" width="{2 * hw}" height="800" fill="url(#sepia)"/>\n'
    for i in range(-hw + 20, hw, 80):
        body += f'    <path d="M{i},-400 V400" stroke="#7a5226" stroke-opacity="0.18" stroke-width="1.5"/>\n'
    for j in range(-400, 401, 80):
        body += f'    <path d="M{-hw},{j} H{hw}" stroke="#7a5226" stroke-opacity="0.18" stroke-width="1.5"/>\n'
    lands = [(-120, -20, 230), (260, 120, 120), (-380, 230, 80), (330, -230, 70),
             (-720, -160, 110), (760, 40, 140), (-840, 250, 70), (640, -300, 60)]
    for n, (cx, cy, r) in enumerate(lands):
        d = coast(cx, cy, r, n + 1)
        body += (f'    <path d="{d}" fill="#e8cf9c" stroke="#5a3a18" stroke-width="3" stroke-linejoin="round"/>\n'
                 f'    <path d="{d}" fill="none" stroke="#5a3a18" stroke-opacity="0.3" stroke-width="10"'
                 f' transform="translate({cx} {cy}) scale(1.06) translate({-cx} {-cy})"/>\n')
    # Hills and a road of dashes over the largest land.
    for x, y in [(-220, -60), (-180, -90), (-60, 40), (-20, 10), (40, -80)]:
        body += f'    <path d="M{x - 22},{y + 12} Q{x},{y - 18} {x + 22},{y + 12}" fill="none" stroke="#5a3a18" stroke-width="2.5"/>\n'
    body += '    <path d="M-300,40 C-200,-10 -100,100 60,20 S220,60 280,120" fill="none" stroke="#7a2a12" stroke-width="3" stroke-dasharray="10 8"/>\n'
    # Compass rose, lower right.
    body += '    <g transform="translate(420 270)">\n'
    for a in range(0, 360, 45):
        long = 58 if a % 90 == 0 else 34
        body += (f'      <path d="M0,{-long} L9,0 L0,{long * 0.25:.0f} L-9,0 Z" transform="rotate({a})" fill="#7a5226"'
                 ' stroke="#3e220a" stroke-width="1.5"/>\n')
    body += '      <circle r="10" fill="#e8cf9c" stroke="#3e220a" stroke-width="2"/>\n    </g>\n'
    body += (f'    <rect x="{-hw + 12}" y="-388" width="{2 * hw - 24}" height="776" fill="none" stroke="#5a3a18"'
             ' stroke-width="6"/>\n')
    body += '  </g>\n'
    write("SepiaMapMC", f"The old realm map behind a mission result, {2 * SEPIA_HALF_W} x 800 about its centre.", body)


# ---- SurvivalBGMC ----

def survival_bg():
    body = '  <g id="f1">\n'
    body += '    <rect x="-720" y="-420" width="1440" height="840" fill="url(#storm)"/>\n'
    # A low, red moon and the arena's wall of stones.
    body += '    <circle cx="260" cy="-150" r="110" fill="#9a3a1e" opacity="0.55"/>\n'
    body += '    <path d="M-720,120 Q0,40 720,120 V420 H-720 Z" fill="#2a1a14" stroke="#120a06" stroke-width="3"/>\n'
    for i in range(-700, 720, 70):
        y = 112 - 40 * math.cos(i / 720 * math.pi / 2)
        body += (f'    <rect x="{i}" y="{y:.0f}" width="62" height="34" rx="4" fill="#4a3428" stroke="#120a06"'
                 ' stroke-width="2"/>\n')
    # Banners on poles along the wall.
    for i, colour in zip(range(-600, 700, 240), ["#000099", "#ff0000", "#003300", "#990000", "#0033cc", "#ff6600"]):
        body += (f'    <path d="M{i},-120 V110" stroke="#1a0c04" stroke-width="6"/>\n'
                 f'    <path d="M{i + 3},-116 H{i + 60} L{i + 46},-86 L{i + 60},-56 H{i + 3} Z" fill="{colour}"'
                 ' stroke="#120a06" stroke-width="2"/>\n')
    # Crossed swords in the sand.
    body += '    <g transform="translate(0 250)" stroke="#120a06" stroke-width="3">\n'
    for a in (-30, 30):
        body += (f'      <g transform="rotate({a})"><rect x="-8" y="-170" width="16" height="200" fill="#b8b8c0"/>'
                 f'<rect x="-36" y="26" width="72" height="14" fill="{GOLD_DARK}"/>'
                 '<rect x="-7" y="40" width="14" height="44" fill="#5a3a18"/></g>\n')
    body += '    </g>\n  </g>\n'
    write("SurvivalBGMC", "The survival arena at dusk, 1440 x 840 about its centre.", body)


# ---- CampaignBGMC ----

# The home landscapes of the province table: sky, far land, near land, feature.
LANDSCAPES = {
    1: ("#8fb4c8", "#5f7a4a", "#46603a", "falsewood"),
    2: ("#9fd0e8", "#3f8fb8", "#e8d49a", "beach"),
    3: ("#9cbcc8", "#3e6a3a", "#2c4e2a", "forest"),
    4: ("#a8c4c0", "#5a7a3e", "#44602e", "woods"),
    5: ("#b0c8d8", "#7a9a56", "#5e7e40", "hill"),
    6: ("#e8c88a", "#d8a860", "#c8904a", "desert"),
    7: ("#98b0c0", "#7a7468", "#5a544a", "cliff"),
    8: ("#a8c8a0", "#3e7a3a", "#2a5a26", "jungle"),
    9: ("#c0c8d8", "#8aa060", "#6a8448", "hill"),
    10: ("#b8d4e0", "#a8b858", "#c8b850", "fields"),
    11: ("#d0e0ec", "#c8d8e8", "#eef4f8", "ice"),
    12: ("#b8c8d0", "#7a8a5a", "#6a7a4e", "town"),
    13: ("#98a890", "#4e5e3e", "#3e4a34", "swamp"),
    14: ("#f0c890", "#e0a868", "#d09050", "desert"),
    15: ("#e8b888", "#c87a48", "#a8603a", "sandstone"),
}


def tree(x, y, s, colour):
    return (f'<rect x="{x - 3 * s}" y="{y - 6 * s}" width="{6 * s}" height="{14 * s}" fill="#4a2e14"/>'
            f'<circle cx="{x}" cy="{y - 16 * s}" r="{14 * s}" fill="{colour}" stroke="{INK}" stroke-width="1.5"/>')


def pine(x, y, s, colour):
    return (f'<path d="M{x},{y - 44 * s} L{x + 14 * s},{y} H{x - 14 * s} Z" fill="{colour}" stroke="{INK}"'
            ' stroke-width="1.5"/>')


def landscape_features(kind, far, near):
    out = ""
    if kind in ("forest", "woods", "falsewood"):
        for i in range(-300, 320, 46):
            out += (pine if kind == "forest" else tree)(i, 60 + (i * 7) % 30, 1.4, near if kind != "falsewood" else "#6e8a5a")
    elif kind == "beach":
        out += '<path d="M-330,40 Q-100,20 330,50 V70 H-330 Z" fill="#3f8fb8"/>'
        out += '<path d="M-330,70 Q0,50 330,80" fill="none" stroke="#fff" stroke-width="3" opacity="0.7"/>'
        out += f'<path d="M200,110 q10,-60 -10,-90 M190,20 q-30,-10 -44,8 M190,20 q30,-14 44,4" fill="none" stroke="{INK}" stroke-width="4"/>'
    elif kind in ("desert", "sandstone"):
        out += f'<path d="M-330,70 Q-200,20 -60,70 Q80,30 200,70 Q280,50 330,70" fill="{near}" stroke="{INK}" stroke-width="2"/>'
        if kind == "sandstone":
            out += f'<path d="M60,70 V-10 H120 V10 H150 V70 Z" fill="{far}" stroke="{INK}" stroke-width="2"/>'
        else:
            out += f'<path d="M-40,70 L20,-30 L80,70 Z" fill="{far}" stroke="{INK}" stroke-width="2"/>'
    elif kind == "hill":
        out += f'<path d="M-330,90 Q-120,-40 80,90 Z" fill="{near}" stroke="{INK}" stroke-width="2"/>'
        out += f'<path d="M0,90 Q180,-10 330,90 Z" fill="{far}" stroke="{INK}" stroke-width="2"/>'
    elif kind == "cliff":
        out += f'<path d="M-330,-20 H-40 L-10,120 H-330 Z" fill="{near}" stroke="{INK}" stroke-width="2"/>'
        out += '<path d="M-10,120 H330 V80 Q160,60 -10,80 Z" fill="#3f7fa8"/>'
    elif kind == "jungle":
        for i in range(-300, 320, 60):
            out += (f'<path d="M{i},110 q6,-70 0,-100" fill="none" stroke="#4a2e14" stroke-width="5"/>'
                    f'<path d="M{i},10 q-40,0 -50,30 M{i},10 q40,0 50,30 M{i},10 q-20,-30 -44,-26 M{i},10 q20,-30 44,-26"'
                    f' fill="none" stroke="{near}" stroke-width="8" stroke-linecap="round"/>')
    elif kind == "fields":
        for k in range(5):
            y = 40 + 16 * k
            out += f'<path d="M-330,{y} Q0,{y - 10} 330,{y}" fill="none" stroke="#8a7a30" stroke-width="3"/>'
        out += f'<path d="M120,40 V-10 L150,-30 L180,-10 V40 Z" fill="#c8a878" stroke="{INK}" stroke-width="2"/>'
    elif kind == "ice":
        out += f'<path d="M-330,70 L-200,-60 L-120,20 L-20,-90 L100,40 L200,-40 L330,70 Z" fill="{far}" stroke="#5a6a80" stroke-width="2"/>'
        out += '<path d="M-200,-60 L-176,-36 L-220,-40 Z M-20,-90 L10,-56 L-40,-60 Z" fill="#fff"/>'
    elif kind == "town":
        for i, h in zip(range(-200, 220, 60), (50, 80, 60, 110, 70, 90, 55)):
            out += (f'<rect x="{i}" y="{60 - h}" width="46" height="{h}" fill="#c8b090" stroke="{INK}" stroke-width="2"/>'
                    f'<path d="M{i - 4},{60 - h} L{i + 23},{40 - h} L{i + 50},{60 - h} Z" fill="{CRIMSON}" stroke="{INK}" stroke-width="2"/>')
    elif kind == "swamp":
        out += '<path d="M-330,70 Q-100,50 100,76 T330,70 V110 H-330 Z" fill="#4e6a5a" opacity="0.8"/>'
        for i in range(-280, 300, 70):
            out += f'<path d="M{i},80 V20 M{i + 8},80 V34" stroke="#2a3a24" stroke-width="4"/>'
    return out


ROAD_Y = 212  # the conquest card's row of leaders stands on the road (its middle, from the top)


def road(w, y, u, ground):
    """A dirt road across the land, lit along its far edge."""
    top = f"M0,{y - 10 * u:.1f} Q{w * 0.3:.1f},{y - 16 * u:.1f} {w * 0.55:.1f},{y - 11 * u:.1f} T{w},{y - 12 * u:.1f}"
    low = f"L{w},{y + 16 * u:.1f} Q{w * 0.6:.1f},{y + 10 * u:.1f} {w * 0.35:.1f},{y + 15 * u:.1f} T0,{y + 14 * u:.1f} Z"
    earth = scenery.mix(ground, "#c8a878", 0.6)
    out = (f'<path d="{top} {low}" fill="{earth}" stroke="{scenery.dark(earth, 0.35)}" stroke-width="2"/>'
           f'<path d="{top}" fill="none" stroke="{scenery.light(earth, 0.4)}" stroke-width="3"/>')
    for k in range(9):  # ruts and pebbles
        x = 30 + k * 72
        out += (f'<path d="M{x},{y + 2 * u:.1f} h{26 * u:.1f}" stroke="{scenery.dark(earth, 0.2)}" '
                f'stroke-width="2" stroke-linecap="round"/>')
    return out


def landscape(n):
    """Home landscape n, 660 x 380 about the centre, painted like the
    battlefield and the province card (scenery.py): a road across it for the
    conquest card's row of leaders, and the home castle on the far hills to
    the right, clear of the row."""
    kind, ground = scenery.LANDS[n][0], scenery.LANDS[n][5]
    at = None if kind in ("town", "cliff", "canyon") else (590, 168, 0.42)
    u = 0.8
    body = scenery.scene(n, 660, 380, seed=n * 7, tag="hl", u=u, horizon=150, castle_at=at, density=0.7)
    return (f'<g data-frame="{n}"><g transform="translate(-330 -190)">{body}'
            f'{road(660, ROAD_Y, u, ground)}</g></g>')


def campaign_bg():
    frames = "".join(landscape(n) for n in sorted(LANDSCAPES))
    body = '  <g id="f1">\n'
    body += '    <rect x="-520" y="-390" width="1040" height="780" fill="url(#sepia)"/>\n'
    for n, (cx, cy, r) in enumerate([(-360, -250, 90), (380, 260, 110), (-400, 260, 70), (400, -260, 80)]):
        body += f'    <path d="{coast(cx, cy, r, n + 3)}" fill="#e8cf9c" stroke="#5a3a18" stroke-width="3"/>\n'
    body += ('    <rect x="-356" y="-222" width="712" height="444" rx="18" fill="url(#wood)" stroke="' + GOLD +
             '" stroke-width="4"/>\n')
    body += ('    <g id="part:bg" transform="translate(0 0)">' + frames +
             '<rect x="-330" y="-190" width="660" height="380" fill="none"/></g>\n')
    body += '    <rect x="-332" y="-192" width="664" height="384" fill="none" stroke="' + INK + '" stroke-width="3"/>\n'
    body += '  </g>\n'
    write("CampaignBGMC", "The campaign map round a home landscape (part bg, frames 1-15), 1040 x 780"
          " about its centre.", body)


# ---- ChapterHeadingMC ----

W = 940  # the heading's width
HEADING_BLEED = 14  # the ribbons reach 6 above the banner; the card hangs 8 above the screen


def leader_set(suffix):
    """The player's portrait, his standard and its crest, and the leader
    himself at full length below his portrait: every campaign frame."""
    return (f'<g id="part:captainPic2{suffix}" data-clip="CaptainPicMC" transform="translate({-W / 2 + 40} 28) scale(1.1)"/>'
            f'<g id="part:flag{suffix}" transform="translate({W / 2 - 110} 26)">'
            '<path d="M0,0 V150" stroke="#1a0c04" stroke-width="5"/>'
            f'<path d="M3,4 H72 V84 L38,104 L3,84 Z" fill="url(#ribbon)" stroke="{INK}" stroke-width="2"/>'
            f'<g id="part:crest{suffix}" data-clip="CrestMC" transform="translate(17 18)"/></g>'
            f'<g id="part:leader{suffix}" data-clip="CaptainSelectPictureMC" transform="translate({-W / 2 + 86} 284) scale(0.62)"/>')


def top_banner(y=0, h=132):
    return plaque(-W / 2, y, W, h, 20)


def tagline_scroll(name, y, h, size=22):
    return (plaque(-W / 2 + 40, y, W - 80, h, 14) +
            field(name, -W / 2 + 76, y + 22, W - 152, h - 44, size, INK))


def monster_frames():
    # The five land monsters as heads in their own colours.
    looks = [("#3a3a3a", "ape"), ("#7a5aa0", "brain"), ("#8a8a92", "engine"), ("#2a2a2a", "spider"),
             ("#e0e8f0", "yeti")]
    out = ""
    for k, (fill, kind) in enumerate(looks, start=1):
        g = f'<g data-frame="{k}"><circle cx="50" cy="50" r="46" fill="#5a2a1a" stroke="{GOLD}" stroke-width="3"/>'
        if kind == "spider":
            for a in range(-60, 61, 30):
                g += f'<path d="M50,54 l{-44 * math.cos(math.radians(a)):.0f},{-30 * math.sin(math.radians(a)) + 10:.0f} M50,54 l{44 * math.cos(math.radians(a)):.0f},{-30 * math.sin(math.radians(a)) + 10:.0f}" stroke="{fill}" stroke-width="5"/>'
            g += f'<ellipse cx="50" cy="56" rx="20" ry="16" fill="{fill}"/><circle cx="44" cy="52" r="3" fill="#e02020"/><circle cx="56" cy="52" r="3" fill="#e02020"/>'
        elif kind == "engine":
            g += f'<rect x="22" y="24" width="56" height="56" rx="6" fill="{fill}" stroke="{INK}" stroke-width="2"/><rect x="32" y="42" width="36" height="10" fill="#40e0ff"/>'
        elif kind == "brain":
            g += f'<ellipse cx="50" cy="44" rx="32" ry="26" fill="#e8a0c0" stroke="{INK}" stroke-width="2"/><ellipse cx="50" cy="70" rx="18" ry="14" fill="{fill}"/>'
        else:
            g += (f'<circle cx="50" cy="52" r="30" fill="{fill}" stroke="{INK}" stroke-width="2"/>'
                  f'<ellipse cx="50" cy="62" rx="16" ry="11" fill="{"#c0a080" if kind == "ape" else "#9ab0c8"}"/>'
                  '<circle cx="40" cy="44" r="4" fill="#fff"/><circle cx="60" cy="44" r="4" fill="#fff"/>')
        out += g + '</g>'
    return out


def heading_frame(n):
    s = "" if n == 1 else f"@{n}"
    body = f'  <g id="f{n}" data-label="{["", "conquest", "survivalLeader", "survivalMonster", "story", "brief", "won", "failed"][n]}">\n    '
    # The card is placed with its top 8 units above the screen: the art keeps clear of them.
    body += f'<g transform="translate(0 {HEADING_BLEED})">'
    if n == 1:
        body += top_banner(0, 110) + ribbon(0, -6, 420)
        body += lettering("THE CRUSADE BEGINS", 0, 30, 30)
        body += field("taglineText", -W / 2 + 40, 44, W - 80, 56, 24, INK)
    elif n in (2, 3):
        body += top_banner(0, 150) + ribbon(0, -6, 360)
        body += lettering("SURVIVAL ROUND", -30, 30, 28, anchor="middle")
        body += field(f"roundText{s}", 110, -6, 120, 48, 34, "#f6c860", "left",
                      'data-outline="#2a0c05" data-outline-width="3" data-wrap="0"')
        body += field(f"taglineText{s}", -W / 2 + 40, 50, W - 80, 88, 24, INK)
        body += plaque(-190, 180, 380, 250, 18)
        if n == 2:
            body += '<g id="part:captainPic" data-clip="CaptainPortraitMC" transform="translate(-80 200) scale(2)"/>'
        else:
            body += f'<g id="part:monster" transform="translate(-95 210) scale(1.9)">{monster_frames()}</g>'
        body += tagline_scroll(f"survivalQuoteText{s}", 450, 100, 22)
    elif n == 4:
        body += top_banner(0, 130) + ribbon(0, -6, 300) + lettering("CHAPTER", 0, 30, 28)
        body += field(f"chapterText{s}", -W / 2 + 150, 40, W - 300, 72, 40, CRIMSON_DARK, "center",
                      'data-wrap="0"')
        body += '<g id="part:leaderPic" data-clip="CaptainPortraitMC" transform="translate(-60 150) scale(1.5)"/>'
        body += tagline_scroll(f"taglineText{s}", 310, 300, 22)
        body += leader_set(s)
    else:
        title = {5: "MISSION BRIEF", 6: "VICTORY", 7: "DEFEAT"}[n]
        body += top_banner(0, 150) + ribbon(0, -6, 340) + lettering(title, 0, 30, 28)
        body += field(f"missionHeadingText{s}", -W / 2 + 150, 44, W - 300, 36, 26,
                      CRIMSON_DARK if n != 7 else "#3a0a06", "center", 'data-wrap="0"')
        body += field(f"chapterText{s}", -W / 2 + 150, 84, W - 300, 50, 32, INK, "center")
        if n == 5:
            body += plaque(-W / 2 + 140, 176, W - 280, 96, 14)
            body += ribbon(0, 160, 220, 32) + lettering("OBJECTIVE", 0, 183, 17)
            body += field(f"missionObjectiveText{s}", -W / 2 + 176, 204, W - 352, 50, 22, CRIMSON_DARK)
        else:
            body += field(f"missionObjectiveText{s}", -W / 2 + 176, 212, W - 352, 40, 22, CRIMSON_DARK)
        body += tagline_scroll(f"taglineText{s}", 290, 330, 22)
        body += leader_set(s)
    body += '</g>\n  </g>\n'
    return body


def chapter_heading():
    body = "".join(heading_frame(n) for n in range(1, 8))
    write("ChapterHeadingMC", "The mission card's heading, one frame per kind of card; the registration point"
          " is the middle of the top edge.", body)


# ---- CaptainInfoPanel2MC ----

def captain_info_panel():
    w, h = 620, 160
    body = '  <g id="f1">\n    ' + plaque(-w / 2, -h / 2, w, h, 16)
    body += '<g id="part:crest" data-clip="CrestMC" transform="translate(-286 -50) scale(1.8)"/>'
    body += field("characterName", -190, -62, 470, 34, 26, CRIMSON_DARK, "left", 'data-wrap="0"')
    body += field("shipTitle", -190, -26, 470, 28, 18, INK, "left", 'data-wrap="0"')
    body += field("goldText", -190, 4, 470, 26, 18, INK, "left", 'data-wrap="0"')
    body += field("islandText", -190, 32, 470, 26, 18, INK, "left", 'data-wrap="0"')
    body += '\n  </g>\n'
    write("CaptainInfoPanel2MC", "The player's leader on the conquest start card, 620 x 160 about its centre.",
          body)


def main():
    sepia_map()
    survival_bg()
    campaign_bg()
    chapter_heading()
    captain_info_panel()


if __name__ == "__main__":
    main()
