#!/usr/bin/env python3
"""Writes the adventure screen's clips: AdventureScrollMC (frame 1 the plain
scroll, frame 2 the tournament scroll, each with its heading, story, the
scene picture and the two result lines in five looks) and adventurebg (seven
scenes of the road and, frame 8, the tournament grounds).

Run from the repository root: python3 tools/art/adventureArt.py
"""
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ART = os.path.join(ROOT, "assets", "art")

PARCHMENT_LIGHT, PARCHMENT, PARCHMENT_DARK = "#F8EBC6", "#EED9A4", "#C9A66B"
WALNUT, WALNUT_DARK = "#3E220A", "#2A1606"
CRIMSON, CRIMSON_DARK = "#B9472A", "#6A1A10"
GOLD, GOLD_DARK = "#E6BD55", "#C98F2E"
INK = "#3E220A"

# The scroll's layout, about its centre; the code places the buttons below BOTTOM.
LEFT, RIGHT, TOP, BOTTOM = -330, 330, -340, 186
SCENE_X, SCENE_Y, SCENE_W, SCENE_H = -290, -274, 580, 130
LINE_X, LINE_W, LINE_H = -290, 580, 34
LINE_Y = (94, 132)

# Result-line looks, by popup kind: fill, edge and the badge drawn at the left.
LOOKS = {
    1: ("#6B3D12", "#2A1606", '<circle cx="20" cy="17" r="6" fill="#FBE7B5" stroke="#2A1606" stroke-width="1.5"/>'),
    2: ("#8A5A12", "#2A1606", '<circle cx="20" cy="17" r="9" fill="#F0C24A" stroke="#2A1606" stroke-width="1.6"/>'
                              '<circle cx="20" cy="17" r="4" fill="none" stroke="#8A5A12" stroke-width="1.5"/>'),
    4: ("#2F4A84", "#14203A", '<path d="M15 27 V7 M15 8 L29 12 L15 17 Z" fill="#FBE7B5" stroke="#2A1606" stroke-width="1.5"/>'),
    7: ("#8E1F14", "#3A0A06", '<path d="M13 17 H27" stroke="#FBE7B5" stroke-width="4" stroke-linecap="round"/>'),
    8: ("#2E6B34", "#123016", '<path d="M13 17 H27 M20 10 V24" stroke="#FBE7B5" stroke-width="4" stroke-linecap="round"/>'),
}

_ids = {}
SKIES = []  # the scenes' sky gradients, shared art of the scene clip


def unique(name):
    """The first use of a name is bare; later ones get a suffix after @."""
    n = _ids.get(name, 0) + 1
    _ids[name] = n
    return name if n == 1 else f"{name}@{n}"


def text(name, x, y, w, h, size=18, color=INK, align="center", valign="center", bold=False, wrap=True,
         outline=None):
    a = f'<rect id="text:{unique(name)}" x="{x}" y="{y}" width="{w}" height="{h}" fill="none" ' \
        f'data-font="albertus20" data-size="{size}" data-color="{color}" data-align="{align}" data-valign="{valign}"'
    if bold:
        a += ' data-bold="1"'
    if not wrap:
        a += ' data-wrap="0"'
    if outline:
        a += f' data-outline="{outline}" data-outline-width="3"'
    return a + "/>"


def result_line(name, y):
    frames = []
    for look, (fill, edge, badge) in LOOKS.items():
        frames.append(f'<g data-frame="{look}">'
                      f'<path d="M0 0 H{LINE_W} L{LINE_W - 10} {LINE_H / 2} L{LINE_W} {LINE_H} H0 L10 {LINE_H / 2} Z" '
                      f'fill="{fill}" stroke="{edge}" stroke-width="2" stroke-linejoin="round"/>'
                      f'{badge}'
                      + text("textString", 40, 2, LINE_W - 60, LINE_H - 4, size=16, color="#FFF4E0", bold=True)
                      + "</g>")
    return f'<g id="part:{unique(name)}" data-visible="0" transform="translate({LINE_X} {y})">{"".join(frames)}</g>'


def roll(y, trim):
    return (f'<rect x="{LEFT - 18}" y="{y - 14}" width="{RIGHT - LEFT + 36}" height="28" rx="14" fill="url(#rollShade)" '
            f'stroke="{WALNUT}" stroke-width="2.5"/>'
            f'<rect x="{LEFT - 30}" y="{y - 9}" width="14" height="18" rx="4" fill="{trim}" stroke="{WALNUT_DARK}" stroke-width="2"/>'
            f'<rect x="{RIGHT + 16}" y="{y - 9}" width="14" height="18" rx="4" fill="{trim}" stroke="{WALNUT_DARK}" stroke-width="2"/>')


def scroll_frame(n, trim, trim_dark, ribbon, extra=""):
    body = (f'<g id="f{n}">'
            f'<rect x="{LEFT + 8}" y="{TOP + 10}" width="{RIGHT - LEFT}" height="{BOTTOM - TOP}" fill="#000" opacity="0.25"/>'
            f'<path d="M{LEFT} {TOP} H{RIGHT} Q{RIGHT - 8} {(TOP + BOTTOM) / 2} {RIGHT} {BOTTOM} H{LEFT} '
            f'Q{LEFT + 8} {(TOP + BOTTOM) / 2} {LEFT} {TOP} Z" fill="url(#parchment)" stroke="{PARCHMENT_DARK}" stroke-width="3"/>'
            f'<rect x="{LEFT + 14}" y="{TOP + 14}" width="{RIGHT - LEFT - 28}" height="{BOTTOM - TOP - 28}" fill="none" '
            f'stroke="{trim}" stroke-width="2" stroke-dasharray="10 4" opacity="0.7"/>'
            + roll(TOP, trim) + roll(BOTTOM, trim)
            + f'<path d="M-300 {TOP + 16} H300 L286 {TOP + 38} L300 {TOP + 60} H-300 L-286 {TOP + 38} Z" '
              f'fill="{ribbon}" stroke="{trim_dark}" stroke-width="2"/>'
            + extra
            + text("headingText", -280, TOP + 18, 560, 40, size=26, color=PARCHMENT_LIGHT, bold=True, wrap=False,
                   outline=trim_dark)
            + f'<rect x="{SCENE_X - 4}" y="{SCENE_Y - 4}" width="{SCENE_W + 8}" height="{SCENE_H + 8}" rx="4" fill="{WALNUT}" '
              f'stroke="{trim}" stroke-width="2"/>'
            + f'<g id="part:{unique("adventurebg")}" data-clip="adventurebg" transform="translate({SCENE_X} {SCENE_Y})"/>'
            + text("mainText", -290, -130, 580, 222, size=17, align="left", valign="top")
            + result_line("popup1", LINE_Y[0]) + result_line("popup2", LINE_Y[1])
            + "</g>")
    return body


def pennants(y):
    colours = [CRIMSON, GOLD, "#2F4A84", CRIMSON, GOLD, "#2F4A84"]
    out = []
    for i, c in enumerate(colours):
        x = -250 + i * 100
        out.append(f'<path d="M{x} {y} L{x + 30} {y} L{x + 15} {y + 26} Z" fill="{c}" stroke="{WALNUT_DARK}" stroke-width="1.5"/>')
    return "".join(out)


def adventure_scroll():
    defs = (f'<defs><linearGradient id="parchment" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{PARCHMENT_LIGHT}"/><stop offset="0.6" stop-color="{PARCHMENT}"/>'
            f'<stop offset="1" stop-color="{PARCHMENT_DARK}"/></linearGradient>'
            f'<linearGradient id="rollShade" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{PARCHMENT_LIGHT}"/><stop offset="0.5" stop-color="{PARCHMENT}"/>'
            f'<stop offset="1" stop-color="#9A7A48"/></linearGradient></defs>')
    plain = scroll_frame(1, GOLD_DARK, WALNUT_DARK, WALNUT)
    lances = (f'<path d="M-318 {TOP + 70} L-262 {TOP + 6}" stroke="{GOLD}" stroke-width="5"/>'
              f'<path d="M318 {TOP + 70} L262 {TOP + 6}" stroke="{GOLD}" stroke-width="5"/>'
              + pennants(BOTTOM + 14))
    tournament = scroll_frame(2, GOLD, CRIMSON_DARK, CRIMSON, lances)
    return svg(defs + plain + tournament)


# ---- Scenes ----

def scene(n, sky_top, sky_bottom, content):
    SKIES.append(f'<linearGradient id="sky{n}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{sky_top}"/>'
                 f'<stop offset="1" stop-color="{sky_bottom}"/></linearGradient>')
    return (f'<g id="f{n}"><rect x="0" y="0" width="{SCENE_W}" height="{SCENE_H}" fill="url(#sky{n})"/>{content}'
            f'<rect x="0" y="0" width="{SCENE_W}" height="{SCENE_H}" fill="none" stroke="{WALNUT_DARK}" stroke-width="2"/></g>')


def tree(x, y, s=1.0, leaf="#2F5A24"):
    return (f'<rect x="{x - 3 * s}" y="{y - 14 * s}" width="{6 * s}" height="{14 * s}" fill="#5A3A1A"/>'
            f'<path d="M{x} {y - 50 * s} L{x + 18 * s} {y - 12 * s} H{x - 18 * s} Z" fill="{leaf}"/>')


def cottage(x, y, roof="#8E3A1A"):
    return (f'<rect x="{x}" y="{y - 22}" width="34" height="22" fill="#D8C090" stroke="{WALNUT_DARK}" stroke-width="1"/>'
            f'<path d="M{x - 4} {y - 22} L{x + 17} {y - 38} L{x + 38} {y - 22} Z" fill="{roof}" stroke="{WALNUT_DARK}" stroke-width="1"/>'
            f'<rect x="{x + 13}" y="{y - 12}" width="8" height="12" fill="{WALNUT}"/>')


def tent(x, y, a, b):
    return (f'<path d="M{x - 24} {y} L{x} {y - 40} L{x + 24} {y} Z" fill="{a}" stroke="{WALNUT_DARK}" stroke-width="1.5"/>'
            f'<path d="M{x - 8} {y} L{x} {y - 40} L{x + 8} {y} Z" fill="{b}"/>'
            f'<path d="M{x} {y - 40} V{y - 54}" stroke="{WALNUT_DARK}" stroke-width="1.5"/>'
            f'<path d="M{x} {y - 54} L{x + 14} {y - 50} L{x} {y - 46} Z" fill="{b}"/>')


def scenes():
    frames = [
        # 1 a road through the woods
        scene(1, "#8EC5E8", "#DDEFF7",
              '<path d="M0 90 Q150 60 300 85 T580 80 V130 H0 Z" fill="#6E9A48"/>'
              '<path d="M260 130 Q290 100 300 88 Q310 100 340 130 Z" fill="#C9A66B"/>'
              + "".join(tree(x, 100 + (x % 3) * 6, 1.1) for x in range(30, 250, 34))
              + "".join(tree(x, 100 + (x % 4) * 5, 1.0, "#3A6A2A") for x in range(370, 570, 30))
              + '<circle cx="500" cy="28" r="14" fill="#FFE38A"/>'),
        # 2 a mountain pass
        scene(2, "#7FA8D0", "#D6E4F0",
              '<path d="M0 120 L90 30 L170 110 L260 15 L350 105 L440 35 L580 120 V130 H0 Z" fill="#7A7A84"/>'
              '<path d="M75 45 L90 30 L105 45 Z M245 30 L260 15 L275 30 Z M425 50 L440 35 L455 50 Z" fill="#FFFFFF"/>'
              '<path d="M200 130 Q260 100 300 108 Q340 116 380 130 Z" fill="#A88A5A"/>'),
        # 3 a river and its bridge
        scene(3, "#9BCDEB", "#E4F3FA",
              '<path d="M0 80 H580 V130 H0 Z" fill="#7AA650"/>'
              '<path d="M0 100 Q290 85 580 104 V122 Q290 104 0 120 Z" fill="#4A86B8"/>'
              '<path d="M200 96 Q290 62 380 96" fill="none" stroke="#8A8478" stroke-width="10"/>'
              '<path d="M200 96 V112 M380 96 V112" stroke="#8A8478" stroke-width="8"/>'
              + tree(60, 86) + tree(520, 88)),
        # 4 a village with its mill
        scene(4, "#A8D4EE", "#F2F0D8",
              '<path d="M0 95 Q290 75 580 95 V130 H0 Z" fill="#8AB060"/>'
              + cottage(90, 108) + cottage(150, 104, "#6A4A2A") + cottage(330, 106)
              + '<rect x="440" y="56" width="26" height="50" fill="#D8C090" stroke="#2A1606"/>'
                '<path d="M453 62 L413 32 M453 62 L493 92 M453 62 L483 22 M453 62 L423 102" stroke="#5A3A1A" stroke-width="6"/>'),
        # 5 a ruined abbey at dusk
        scene(5, "#5A4A7A", "#E8A070",
              '<path d="M0 110 Q290 70 580 110 V130 H0 Z" fill="#4A5A34"/>'
              '<path d="M230 92 V50 L260 30 L290 50 V92 Z M300 92 V60 H340 V92 Z" fill="#7A7068" stroke="#2A1606"/>'
              '<path d="M250 92 V66 Q260 56 270 66 V92 Z" fill="#2A1606"/>'
              '<circle cx="90" cy="34" r="12" fill="#FFD89A"/>'),
        # 6 a misty marsh under the moon
        scene(6, "#1E2A44", "#4A5A6A",
              '<path d="M0 100 Q290 90 580 100 V130 H0 Z" fill="#2E3E2A"/>'
              '<path d="M40 108 Q200 98 330 110 Q460 118 560 106" fill="none" stroke="#6A8A9A" stroke-width="6" opacity="0.6"/>'
              + "".join(f'<path d="M{x} 110 V{80 + (x % 5) * 4}" stroke="#4A6A34" stroke-width="3"/>' for x in range(20, 570, 23))
              + '<circle cx="470" cy="30" r="16" fill="#F0F0D8"/>'
                '<rect x="0" y="84" width="580" height="16" fill="#C8D0D8" opacity="0.3"/>'),
        # 7 the army's camp by night
        scene(7, "#141C34", "#3A3050",
              '<path d="M0 104 H580 V130 H0 Z" fill="#3A2E20"/>'
              + tent(110, 106, "#B9472A", "#E6BD55") + tent(200, 104, "#2F4A84", "#E6BD55")
              + tent(420, 106, "#B9472A", "#F8EBC6")
              + '<path d="M290 112 L300 86 L310 112 Z" fill="#FF9A2A"/><path d="M295 112 L300 96 L305 112 Z" fill="#FFE38A"/>'
                + "".join(f'<circle cx="{x}" cy="{y}" r="1.5" fill="#FFFFFF"/>' for x, y in ((40, 20), (140, 34), (260, 14), (380, 28), (520, 18)))),
        # 8 the tournament grounds
        scene(8, "#8EC5E8", "#EAF4F8",
              '<path d="M0 96 H580 V130 H0 Z" fill="#7AA650"/>'
              '<rect x="30" y="40" width="200" height="44" fill="#8A5A2A" stroke="#2A1606"/>'
              + "".join(f'<rect x="{30 + i * 40}" y="40" width="20" height="44" fill="#B9472A"/>' for i in range(5))
              + '<path d="M20 40 H240 L230 28 H30 Z" fill="#E6BD55" stroke="#2A1606"/>'
              + tent(330, 94, "#F8EBC6", "#B9472A") + tent(400, 92, "#F8EBC6", "#2F4A84") + tent(470, 94, "#F8EBC6", "#E6BD55")
              + '<path d="M0 112 H580" stroke="#F8EBC6" stroke-width="6"/>'
              + "".join(f'<path d="M{x} 104 V120" stroke="#5A3A1A" stroke-width="4"/>' for x in range(20, 580, 40))),
    ]
    return svg("<defs>" + "".join(SKIES) + "</defs>" + "".join(frames))


def svg(content):
    return '<svg xmlns="http://www.w3.org/2000/svg">' + content + "</svg>\n"


if __name__ == "__main__":
    for name, make in (("AdventureScrollMC", adventure_scroll), ("adventurebg", scenes)):
        _ids.clear()
        with open(os.path.join(ART, name + ".svg"), "w") as out:
            out.write(make())
