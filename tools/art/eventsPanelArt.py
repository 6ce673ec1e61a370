#!/usr/bin/env python3
"""Writes the event card's clips: EventsPanelMC (a frame per card kind, with
its portraits, crests, dig icons and result strip) and the experience panel's
XPBarVialMC, XPPanelMC and XPTextMC. Leader colours come from the leader
table in src/com/game/tomes/tomeOfCharacters.cpp, so the portraits and crests
follow the colours the map tints provinces with.

Run from the repository root: python3 tools/art/eventsPanelArt.py
"""
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ART = os.path.join(ROOT, "assets", "art")

PARCHMENT_LIGHT, PARCHMENT = "#F8EBC6", "#F8DC8A"
WALNUT, WALNUT_DARK, WALNUT_HI = "#3E220A", "#2A1606", "#9A6531"
CRIMSON, CRIMSON_DARK = "#B9472A", "#6A1A10"
GOLD, GOLD_DARK, GOLD_EDGE = "#E6BD55", "#C98F2E", "#F6C860"
INK = "#3E220A"
# Words laid on a leader's paint smear: light with a dark rim, readable on
# every leader colour, from the navy of Phaetor to the white of the beasts.
SMEAR_TEXT = "#FFF4E0"

sys.path.insert(0, os.path.join(ROOT, "assets", "art", "generators"))
import people  # noqa: E402


def leaders():
    """(number, colour, trim) of each leader, from the game's one table of looks."""
    return [(n, people.colour(n).upper(), people.trim(n).upper()) for n in people.LEADERS]


def text(name, x, y, w, h, size=18, color=INK, align="center", valign="center", bold=False, wrap=True,
         outline=None):
    a = f'<rect id="text:{name}" x="{x}" y="{y}" width="{w}" height="{h}" fill="none" data-font="albertus20" ' \
        f'data-size="{size}" data-color="{color}" data-align="{align}" data-valign="{valign}"'
    if bold:
        a += ' data-bold="1"'
    if not wrap:
        a += ' data-wrap="0"'
    if outline:
        a += f' data-outline="{outline}" data-outline-width="3"'
    return a + "/>"


def board(x, y, w, h):
    return (f'<rect x="{x + 6}" y="{y + 8}" width="{w}" height="{h}" rx="18" fill="#000" opacity="0.25"/>'
            f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="18" fill="{WALNUT}" stroke="{WALNUT_DARK}" stroke-width="3"/>'
            f'<rect x="{x + 3}" y="{y + 3}" width="{w - 6}" height="6" rx="3" fill="{WALNUT_HI}" opacity="0.6"/>'
            f'<rect x="{x + 14}" y="{y + 14}" width="{w - 28}" height="{h - 28}" rx="10" fill="url(#parch)" '
            f'stroke="{GOLD_DARK}" stroke-width="2"/>'
            + "".join(f'<circle cx="{cx}" cy="{cy}" r="5" fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="1.5"/>'
                      for cx in (x + 8, x + w - 8) for cy in (y + 8, y + h - 8)))


def ribbon(y):
    return (f'<path d="M-300 {y} L300 {y} L285 {y + 22} L300 {y + 44} L-300 {y + 44} L-285 {y + 22} Z" '
            f'fill="url(#ribbon)" stroke="{CRIMSON_DARK}" stroke-width="2"/>')


def monster(kind):
    back = f'<rect x="0" y="0" width="130" height="150" rx="8" fill="#4A3A2A" stroke="{WALNUT_DARK}" stroke-width="2"/>'
    art = {
        12: '<ellipse cx="65" cy="100" rx="48" ry="45" fill="#3B2A20"/><ellipse cx="65" cy="58" rx="30" ry="28" fill="#3B2A20"/>'
            '<ellipse cx="65" cy="64" rx="18" ry="14" fill="#9C7A5A"/><circle cx="57" cy="52" r="4" fill="#FFCC00"/><circle cx="73" cy="52" r="4" fill="#FFCC00"/>',
        13: '<rect x="25" y="50" width="80" height="95" rx="6" fill="#8A8A80" stroke="#333" stroke-width="3"/>'
            '<rect x="40" y="18" width="50" height="40" rx="4" fill="#9A9A90" stroke="#333" stroke-width="3"/>'
            '<rect x="48" y="32" width="34" height="6" fill="#66CCFF"/>',
        14: '<rect x="30" y="60" width="70" height="85" rx="10" fill="#B0B8C0" stroke="#333" stroke-width="3"/>'
            '<circle cx="45" cy="40" r="18" fill="#B0B8C0" stroke="#333" stroke-width="3"/><circle cx="85" cy="40" r="18" fill="#B0B8C0" stroke="#333" stroke-width="3"/>'
            '<circle cx="45" cy="40" r="5" fill="#FF3300"/><circle cx="85" cy="40" r="5" fill="#FF3300"/>',
        15: '<ellipse cx="65" cy="90" rx="36" ry="28" fill="#201018"/>'
            + "".join(f'<path d="M65 90 L{65 + dx} {90 + dy}" stroke="#201018" stroke-width="6"/>'
                      for dx, dy in ((-60, -40), (-62, 0), (-58, 40), (60, -40), (62, 0), (58, 40)))
            + '<circle cx="55" cy="80" r="5" fill="#FF0033"/><circle cx="75" cy="80" r="5" fill="#FF0033"/>',
        16: '<ellipse cx="65" cy="100" rx="50" ry="46" fill="#F0F4F8" stroke="#667" stroke-width="3"/>'
            '<ellipse cx="65" cy="52" rx="28" ry="26" fill="#F0F4F8" stroke="#667" stroke-width="3"/>'
            '<ellipse cx="65" cy="58" rx="16" ry="12" fill="#5A6A8A"/><rect x="100" y="60" width="12" height="70" rx="5" fill="#6A4A2A"/>',
    }[kind]
    return back + art


def garrison(colour_a, colour_b):
    return (f'<rect x="0" y="0" width="130" height="150" rx="8" fill="#6F6A60" stroke="{WALNUT_DARK}" stroke-width="2"/>'
            + "".join(f'<rect x="{x}" y="8" width="18" height="20" fill="#8A8478" stroke="#4A463E" stroke-width="2"/>' for x in (8, 40, 72, 104))
            + f'<rect x="8" y="26" width="114" height="8" fill="#8A8478"/>'
            + f'<path d="M15 150 Q20 105 65 100 Q110 105 115 150 Z" fill="{colour_a}" stroke="{WALNUT_DARK}" stroke-width="2"/>'
            + f'<ellipse cx="65" cy="72" rx="26" ry="30" fill="#E8B890" stroke="{WALNUT_DARK}" stroke-width="2"/>'
            + f'<path d="M36 66 Q36 34 65 32 Q94 34 94 66 Z" fill="#A0A4A8" stroke="#333" stroke-width="2"/>'
            + f'<rect x="61" y="60" width="8" height="24" fill="#A0A4A8" stroke="#333" stroke-width="1.5"/>'
            + f'<path d="M92 150 L92 100 L122 96 L122 130 Q107 148 92 150 Z" fill="{colour_b}" stroke="{WALNUT_DARK}" stroke-width="2"/>')


def crest(colour_a, colour_b):
    """A heater shield in a 50 x 60 box from (0, 0)."""
    return (f'<path d="M2 2 L48 2 L48 28 Q48 50 25 58 Q2 50 2 28 Z" fill="{colour_a}" stroke="{GOLD_DARK}" stroke-width="2.5"/>'
            f'<path d="M2 24 L25 10 L48 24 L48 34 L25 20 L2 34 Z" fill="{colour_b}"/>'
            f'<path d="M6 6 L44 6" stroke="#fff" stroke-width="2" opacity="0.35"/>')


def portraits(idx, x, y, scale=1.0):
    frames = []
    for num, a, b in LEADERS:
        frames.append(f'<g data-frame="{num}">{people.portrait(num, 0, 0, 130, 150)}</g>')
    for kind in range(12, 17):
        frames.append(f'<g data-frame="{kind}">{monster(kind)}</g>')
    frames.append(f'<g data-frame="20">{garrison("#8A7A6A", "#6A5A4A")}</g>')
    for num, a, b in LEADERS:
        frames.append(f'<g data-frame="{20 + num}">{garrison(a, b)}</g>')
    pid = "part:captainPicture" + ("" if idx == 0 else f"@{idx}")
    return f'<g id="{pid}" transform="translate({x} {y}) scale({scale})">{"".join(frames)}</g>'


def crests(name, x, y):
    frames = [f'<g data-frame="1">{crest("#8A7A6A", PARCHMENT)}</g>']
    for num, a, b in LEADERS:
        frames.append(f'<g data-frame="{num + 1}">{people.crest(num, 50)}</g>')
    return f'<g id="{name}" transform="translate({x} {y})">{"".join(frames)}</g>'


DIG_ICONS = {
    1: '<circle cx="60" cy="62" r="34" fill="#9ACD32" opacity="0.8"/><circle cx="40" cy="50" r="22" fill="#B8E04A" opacity="0.8"/><circle cx="80" cy="44" r="20" fill="#6B8E23" opacity="0.8"/><path d="M20 110 L100 110 L90 96 L30 96 Z" fill="#7A5A3A"/>',
    2: '<path d="M10 110 L110 110 L90 60 L70 80 L50 50 L30 76 Z" fill="#6A5A4A" stroke="#2A1606" stroke-width="2"/><path d="M40 40 L80 40 L76 30 L44 30 Z M50 28 L54 8 M70 28 L66 8" stroke="#7A4A1A" stroke-width="6" fill="none"/>',
    3: '<path d="M35 40 Q30 110 60 110 Q90 110 85 40 Z" fill="#B07040" stroke="#2A1606" stroke-width="2"/><ellipse cx="60" cy="40" rx="26" ry="7" fill="#5A3A1A"/><path d="M95 20 L70 95" stroke="#7A4A1A" stroke-width="6"/>',
    6: '<circle cx="45" cy="80" r="16" fill="#E6BD55" stroke="#C98F2E" stroke-width="3"/><circle cx="75" cy="88" r="13" fill="#E6BD55" stroke="#C98F2E" stroke-width="3"/><circle cx="62" cy="60" r="11" fill="#E6BD55" stroke="#C98F2E" stroke-width="3"/>',
    7: '<rect x="10" y="20" width="100" height="90" rx="10" fill="#6A5A4A" stroke="#2A1606" stroke-width="2"/><path d="M20 90 Q40 60 60 70 Q80 80 100 40" stroke="#F6C860" stroke-width="8" fill="none"/>',
    8: '<rect x="25" y="55" width="70" height="45" rx="4" fill="#5A5A60" stroke="#2A1606" stroke-width="3"/><rect x="25" y="45" width="70" height="14" fill="#707078" stroke="#2A1606" stroke-width="3"/><circle cx="60" cy="72" r="6" fill="#E6BD55"/>',
    9: '<rect x="15" y="55" width="90" height="50" rx="4" fill="#8A4A1A" stroke="#2A1606" stroke-width="3"/><path d="M15 55 Q60 15 105 55 Z" fill="#A05A22" stroke="#2A1606" stroke-width="3"/><circle cx="40" cy="48" r="8" fill="#E6BD55"/><circle cx="60" cy="42" r="8" fill="#CC3366"/><circle cx="80" cy="48" r="8" fill="#33AAFF"/>',
    10: '<path d="M10 110 Q60 20 110 110 Z" fill="#E6BD55" stroke="#C98F2E" stroke-width="3"/><circle cx="45" cy="80" r="6" fill="#F6C860"/><circle cx="70" cy="70" r="6" fill="#F6C860"/><circle cx="60" cy="95" r="6" fill="#F6C860"/>',
    11: '<path d="M35 25 L85 25 Q85 70 60 75 Q35 70 35 25 Z" fill="#E6BD55" stroke="#C98F2E" stroke-width="3"/><rect x="55" y="75" width="10" height="20" fill="#C98F2E"/><rect x="40" y="95" width="40" height="10" rx="3" fill="#E6BD55" stroke="#C98F2E" stroke-width="2"/><circle cx="60" cy="45" r="7" fill="#CC3366"/>',
    12: '<ellipse cx="60" cy="45" rx="45" ry="24" fill="#555A66"/><ellipse cx="40" cy="38" rx="24" ry="18" fill="#6A7080"/>' + "".join(f'<path d="M{x} 72 L{x - 8} 100" stroke="#66AAFF" stroke-width="4"/>' for x in (30, 50, 70, 90)),
    13: '<path d="M60 100 Q15 90 20 40" stroke="#C98F2E" stroke-width="6" fill="none"/><path d="M60 100 Q105 90 100 40" stroke="#C98F2E" stroke-width="6" fill="none"/>' + "".join(f'<ellipse cx="{x}" cy="{y}" rx="9" ry="5" fill="#E6BD55" stroke="#C98F2E" stroke-width="1.5"/>' for x, y in ((24, 50), (28, 70), (40, 88), (96, 50), (92, 70), (80, 88))),
}


def dig_icons(x, y):
    frames = "".join(f'<g data-frame="{n}"><rect x="0" y="0" width="120" height="120" rx="10" fill="{PARCHMENT_LIGHT}" stroke="{WALNUT}" stroke-width="2"/>{art}</g>' for n, art in DIG_ICONS.items())
    return f'<g id="part:digIcons" transform="translate({x} {y})">{frames}</g>'


def strip(x, y, w, h):
    looks = {1: (PARCHMENT_LIGHT, WALNUT), 5: ("#E8B0A0", CRIMSON_DARK), 11: ("#D8E8A0", "#3A6A10")}
    frames = "".join(f'<g data-frame="{n}"><rect x="0" y="0" width="{w}" height="{h}" rx="8" fill="{fill}" stroke="{edge}" stroke-width="3"/>'
                     + text(suffix("textString", n, 1), 10, 4, w - 20, h - 8, size=18, bold=True) + "</g>"
                     for n, (fill, edge) in looks.items())
    return f'<g id="part:popupTextPanel" transform="translate({x} {y})">{frames}</g>'


def card_frame(n, body, top=-220, bottom=190):
    return (f'<g id="f{n}">' + board(-320, top, 640, bottom - top) + ribbon(top + 18)
            + text("headingText" + ("" if n == 1 else f"@{n}"), -280, top + 20, 560, 40, size=24,
                   color=PARCHMENT_LIGHT, bold=True, wrap=False, outline=CRIMSON_DARK)
            + body + "</g>")


def suffix(name, n, first):
    return name if n == first else f"{name}@{n}"


def main_text(n, x, y, w, h, size=18):
    return text(suffix("mainText", n, 1), x, y, w, h, size=size, align="left", valign="top")


def pict(n, x, y, art):
    return f'<g transform="translate({x} {y})">{art}</g>'


def events_panel():
    portrait_idx = 0
    f = []
    for n in (1, 5, 6, 7):
        body = ""
        if n in (1, 6):
            body += portraits(portrait_idx, -290, -150)
            portrait_idx += 1
            body += main_text(n, -140, -150, 420, 300)
        else:
            body += main_text(n, -280, -150, 560, 300)
        f.append((n, card_frame(n, body)))
    # The dig.
    f.append((2, card_frame(2, dig_icons(-290, -150) + main_text(2, -150, -150, 430, 180, 17) + strip(-280, 40, 560, 50))))
    # The battles.
    for n in (3, 4):
        body = portraits(portrait_idx, -290, -150, 0.75)
        portrait_idx += 1
        body += main_text(n, -180, -150, 460, 80, 17)
        body += text(suffix("goldFoundText", n, 3), -180, -66, 460, 30, size=18, bold=True, color=CRIMSON_DARK)
        for side, x in (("my", -290), ("enemy", 10)):
            body += (f'<rect x="{x}" y="80" width="280" height="150" rx="8" fill="{PARCHMENT_LIGHT}" stroke="{WALNUT}" stroke-width="2"/>'
                     + crests(suffix(f"part:{side}Crest", n, 3), x + 8, 88)
                     + text(suffix(f"{side}CaptainName", n, 3), x + 64, 88, 210, 56, size=17, bold=True, align="left"))
            for label, field, y in (("Army", "StartingArmy", 150), ("Fallen", "DeadArmy", 190)):
                fill = "#D8E0B0" if label == "Army" else "#E8B0A0"
                body += (f'<rect x="{x + 8}" y="{y}" width="264" height="32" rx="6" fill="{fill}" stroke="{WALNUT}" stroke-width="1.5"/>'
                         f'<text x="{x + 18}" y="{y + 22}" font-family="serif" font-size="17" fill="{INK}">{label}</text>'
                         + text(suffix(f"{side}Captain{field}", n, 3), x + 120, y + 2, 140, 28, size=20, bold=True, align="right"))
        f.append((n, card_frame(n, body, bottom=240)))
    # The special event.
    f.append((9, card_frame(9, main_text(9, -280, -150, 560, 190, 17)
                              + f'<rect x="-285" y="55" width="570" height="70" rx="8" fill="{PARCHMENT_LIGHT}" stroke="{CRIMSON}" stroke-width="2"/>'
                              + text("eventText", -275, 60, 550, 60, size=19, bold=True, color=CRIMSON_DARK))))
    # The collectables.
    icons = {10: DIG_ICONS[9], 11: '<g>' + "".join(f'<g transform="translate({x} {y})"><circle cx="0" cy="0" r="12" fill="#E8B890" stroke="#2A1606" stroke-width="2"/><path d="M-16 40 Q-14 14 0 12 Q14 14 16 40 Z" fill="{CRIMSON}" stroke="#2A1606" stroke-width="2"/></g>' for x, y in ((30, 40), (60, 30), (90, 40), (45, 70), (75, 70))) + '</g>', 13: DIG_ICONS[13]}
    for n in (10, 11, 13):
        body = (pict(n, -290, -150, f'<rect x="0" y="0" width="120" height="120" rx="10" fill="{PARCHMENT_LIGHT}" stroke="{WALNUT}" stroke-width="2"/>{icons[n]}')
                + main_text(n, -150, -150, 430, 220, 17)
                + f'<rect x="-285" y="90" width="570" height="56" rx="8" fill="#D8E8A0" stroke="#3A6A10" stroke-width="2"/>'
                + text(suffix("resultText", n, 10), -275, 94, 550, 48, size=19, bold=True, color="#2A4A08"))
        f.append((n, card_frame(n, body)))
    f.sort()
    defs = (f'<defs><linearGradient id="parch" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{PARCHMENT_LIGHT}"/>'
            f'<stop offset="1" stop-color="{PARCHMENT}"/></linearGradient>'
            f'<linearGradient id="ribbon" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{CRIMSON}"/>'
            f'<stop offset="1" stop-color="{CRIMSON_DARK}"/></linearGradient></defs>')
    return svg(defs + "".join(body for _, body in f))


def svg(content):
    return '<svg xmlns="http://www.w3.org/2000/svg">' + content + "</svg>\n"


def xp_vial():
    return svg(f'<rect x="-5" y="-5" width="358" height="55" rx="12" fill="none" stroke="{WALNUT}" stroke-width="5"/>'
               f'<rect x="-2" y="-2" width="352" height="49" rx="10" fill="none" stroke="{GOLD}" stroke-width="2"/>'
               + "".join(f'<circle cx="{x}" cy="22.5" r="5" fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="1.5"/>' for x in (-5, 353)))


def xp_panel():
    return svg(f'<rect x="-200" y="-16" width="400" height="32" rx="10" fill="{WALNUT}" stroke="{GOLD_DARK}" stroke-width="2"/>'
               + text("xpText", -190, -14, 380, 28, size=18, color=PARCHMENT_LIGHT, bold=True, wrap=False))


def xp_text():
    return svg('<rect x="0" y="0" width="348" height="45" fill="none"/>'
               + text("xpText", 12, 4, 330, 37, size=20, color="#FFFFFF", align="left", bold=True, wrap=False,
                      outline=WALNUT_DARK))


LEADERS = leaders()

if __name__ == "__main__":
    for name, content in (("EventsPanelMC", events_panel()), ("XPBarVialMC", xp_vial()),
                          ("XPPanelMC", xp_panel()), ("XPTextMC", xp_text())):
        with open(os.path.join(ART, name + ".svg"), "w") as out:
            out.write(content)
