#!/usr/bin/env python3
"""The people of the game, drawn one way: the leader looks table and the one
portrait painter every portrait family uses.

The looks (each leader's colour, trim, feature, skin and hair) are read from
the game's own table, src/com/game/tomes/tomeOfHeraldry.cpp, so the map tint,
the portraits, crests, tokens, battle, joust and duel figures and the result
card all draw a leader the same way. Every leader-specific picture is wrapped
in look(n, ...): a group marked data-look="n feature" that the leader-look
test reads back to check the art against the table.

A portrait is a bust drawn in a 100 x 120 box: shoulders in the leader's
clothes with a trim collar, a neck, ears, a face in two skin tones with eyes,
brows, nose and mouth, hair or beard, and the leader's feature; the light
comes from the top left and a soft shadow falls under the chin and the hat.
"""
import os
import re

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
TABLE = os.path.join(ROOT, "src", "com", "game", "tomes", "tomeOfHeraldry.cpp")

INK = "#2a1606"
GOLD, GOLD_DARK, GOLD_HI = "#e6bd55", "#c98f2e", "#f6c860"
STEEL, STEEL_DARK, STEEL_HI = "#b8bcc4", "#6d717a", "#e4e7ec"
BONE, BONE_DARK = "#f1e6c8", "#bca878"
NONE_COLOUR = "#8a7a60"


class Look:
    def __init__(self, number, colour, trim, feature, skin, hair):
        self.number, self.colour, self.trim, self.feature = number, colour, trim, feature
        self.skin, self.hair = skin, hair


def _hex(v):
    return "#" + v[2:].lower()


def _read():
    src = open(TABLE).read()
    rows = re.findall(r'\{(\d+), (0x[0-9A-Fa-f]{6}), (0x[0-9A-Fa-f]{6}), "(\w+)", (0x[0-9A-Fa-f]{6}), '
                      r'(0x[0-9A-Fa-f]{6})\}', src)
    if not rows:
        raise SystemExit("people.py: no leader looks found in " + TABLE)
    return {int(n): Look(int(n), _hex(c), _hex(t), f, _hex(s), _hex(h)) for n, c, t, f, s, h in rows}


LOOKS = _read()
LEADERS = sorted(LOOKS)


def colour(n):
    return LOOKS[n].colour if n in LOOKS else NONE_COLOUR


def trim(n):
    return LOOKS[n].trim if n in LOOKS else "#6a5a4a"


def feature(n):
    return LOOKS[n].feature if n in LOOKS else ""


def look(n, art, transform=""):
    """A leader's picture, marked with his number and feature for the leader-look test."""
    if n not in LOOKS:
        return art if not transform else f'<g transform="{transform}">{art}</g>'
    t = f' transform="{transform}"' if transform else ""
    return f'<g data-look="{n} {LOOKS[n].feature}"{t}>{art}</g>'


def mix(a, b, t):
    """Colour a moved the share t towards colour b (anything but #rrggbb stays as it is)."""
    if not (a.startswith("#") and len(a) == 7):
        return a
    pa = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    pb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join("%02x" % round(x + (y - x) * t) for x, y in zip(pa, pb))


def light(c, t=0.35):
    return mix(c, "#ffffff", t)


def dark(c, t=0.35):
    return mix(c, "#000000", t)


def _p(d, fill, ol=1.6, stroke=INK, extra=""):
    return f'<path d="{d}" fill="{fill}" stroke="{stroke}" stroke-width="{ol}" stroke-linejoin="round"{extra}/>'


# ---- The portrait -----------------------------------------------------------

def _feature_back(f, lk):
    """What the feature puts behind the head: a mane, a hood's back, a beard's fall."""
    if f == "mane":
        pts = []
        import math
        for i in range(19):
            a = math.radians(-200 + i * 12.2)
            r = 40 if i % 2 == 0 else 31
            pts.append((50 + r * math.cos(a), 56 + r * math.sin(a) * 1.1))
        d = "M" + " L".join("%.1f,%.1f" % p for p in pts) + " Z"
        return _p(d, lk.trim) + _p(d, dark(lk.trim, 0.3), 0, extra=' opacity="0.35" transform="translate(3 4)"')
    if f == "hood":
        return _p("M16,112 Q12,40 50,18 Q88,40 84,112 Z", lk.trim) + \
            _p("M50,18 Q88,40 84,112 L70,112 Q78,50 50,22 Z", dark(lk.trim, 0.4), 0, extra=' opacity="0.6"')
    return ""


def _feature_front(f, lk):
    if f == "crown":
        return (_p("M29,30 L29,12 L37,21 L44,6 L50,19 L56,6 L63,21 L71,12 L71,30 Z", GOLD, stroke=GOLD_DARK)
                + _p("M29,30 L71,30 L71,35 L29,35 Z", GOLD_DARK, 1.2)
                + ''.join(f'<circle cx="{x}" cy="32.5" r="1.8" fill="{c}"/>' for x, c in
                          ((38, "#c0392b"), (50, lk.colour), (62, "#c0392b")))
                + '<path d="M31,29 L31,16 L36,22" fill="none" stroke="#fff" stroke-width="1.2" opacity="0.6"/>')
    if f == "horns":
        return (_p("M30,36 Q26,24 34,22 Q52,18 66,22 Q74,24 70,36 Q50,30 30,36 Z", dark(lk.colour, 0.55))
                + _p("M31,30 Q16,28 12,8 Q22,20 34,22 Z", BONE) + _p("M69,30 Q84,28 88,8 Q78,20 66,22 Z", BONE)
                + '<path d="M16,14 Q21,23 31,25 M84,14 Q79,23 69,25" fill="none" stroke="' + BONE_DARK
                + '" stroke-width="1.2"/>')
    if f == "plume":
        return (_p("M27,40 Q26,16 50,14 Q74,16 73,40 L66,36 Q50,30 34,36 Z", STEEL)
                + _p("M50,14 Q74,16 73,40 L66,36 Q62,26 50,22 Z", STEEL_DARK, 0, extra=' opacity="0.5"')
                + '<path d="M34,22 Q40,17 48,16" fill="none" stroke="' + STEEL_HI + '" stroke-width="2"/>'
                + _p("M48,15 Q44,-4 70,-2 Q86,4 84,22 Q76,8 62,8 Q54,8 52,15 Z", lk.trim)
                + '<path d="M54,12 Q60,4 72,4" fill="none" stroke="' + light(lk.trim, 0.5) + '" stroke-width="1.5"/>'
                + _p("M46,15 L54,15 L54,40 L46,40 Z", STEEL_DARK, 1.2))
    if f == "mitre":
        return (_p("M30,34 Q30,14 50,-2 Q70,14 70,34 Q50,29 30,34 Z", lk.trim)
                + _p("M50,-2 Q70,14 70,34 Q62,31 56,31 Q62,14 50,-2 Z", dark(lk.trim, 0.15), 0)
                + _p("M47,4 L53,4 L53,12 L60,12 L60,17 L53,17 L53,29 L47,29 L47,17 L40,17 L40,12 L47,12 Z",
                     lk.colour, 1)
                + _p("M30,34 Q50,29 70,34 L70,38 Q50,33 30,38 Z", GOLD, 1.2))
    if f == "hat":
        return (_p("M14,34 Q50,24 88,32 Q90,38 82,38 Q50,34 18,40 Q10,40 14,34 Z", lk.trim)
                + _p("M30,33 Q30,14 52,12 Q72,14 72,32 Q50,28 30,33 Z", lk.trim)
                + _p("M30,33 Q50,28 72,32 L72,27 Q50,23 30,28 Z", lk.colour, 1.2)
                + '<path d="M36,26 Q38,17 48,15" fill="none" stroke="' + light(lk.trim, 0.35) + '" stroke-width="2"/>'
                + _p("M66,28 Q80,6 98,2 Q90,16 70,30 Z", lk.colour)
                + '<path d="M70,28 Q82,12 96,4" fill="none" stroke="' + light(lk.colour, 0.5) + '" stroke-width="1"/>')
    if f == "hood":
        return _p("M22,62 Q20,24 50,16 Q80,24 78,62 L72,62 Q74,32 50,28 Q26,32 28,62 Z", lk.trim) + \
            '<path d="M30,40 Q36,26 50,24" fill="none" stroke="' + light(lk.trim, 0.3) + '" stroke-width="2"/>'
    return ""


def _hair(f, lk):
    h = lk.hair
    if f in ("hood",):
        return ""
    if f == "mane":
        return _p("M30,44 Q28,22 50,20 Q72,22 70,44 Q66,32 50,31 Q34,32 30,44 Z", h)
    if f == "plume":
        return ""
    return _p("M29,48 Q26,24 50,22 Q74,24 71,48 Q68,36 58,33 Q46,38 34,36 Q31,40 29,48 Z", h) + \
        '<path d="M36,32 Q42,26 50,25" fill="none" stroke="' + light(h, 0.3) + '" stroke-width="1.5"/>'


def _beard(f, lk):
    h = lk.hair
    if f == "beard":
        return (_p("M28,58 Q26,92 40,104 L44,96 L50,108 L56,96 L60,104 Q74,92 72,58 Q66,72 50,72 Q34,72 28,58 Z", h)
                + '<path d="M38,80 Q42,92 44,96 M62,80 Q58,92 56,96" fill="none" stroke="' + dark(h, 0.35)
                + '" stroke-width="1.3"/>'
                + _p("M39,71 Q50,64 61,71 Q56,67 50,68 Q44,67 39,71 Z", dark(h, 0.2), 1))
    if f in ("crown", "mitre"):
        return _p("M34,70 Q36,86 50,88 Q64,86 66,70 Q58,78 50,78 Q42,78 34,70 Z", h, 1.3)
    if f == "horns":
        return _p("M44,76 Q50,92 56,76 Q50,80 44,76 Z", h, 1.2)
    return ""


def face(skin, hair_art="", beard_art="", eyes="#3a2a1a", brow="#3a2414", stern=False, pale=False):
    """Ears, face, eyes, brows, nose and mouth of a head centred at (50, 55)."""
    shade = dark(skin, 0.18)
    out = (_p("M27,56 Q22,54 23,62 Q24,68 30,67 Z", skin, 1.4) + _p("M73,56 Q78,54 77,62 Q76,68 70,67 Z", shade, 1.4)
           + '<ellipse cx="50" cy="55" rx="22" ry="26" fill="' + skin + '" stroke="' + INK + '" stroke-width="1.8"/>'
           # The light from the top left: the right cheek and jaw in shade.
           + '<path d="M56,30 Q72,36 72,55 Q72,74 52,81 Q66,70 66,55 Q66,40 56,30 Z" fill="' + shade + '"/>'
           + '<ellipse cx="40" cy="44" rx="8" ry="5" fill="#fff" opacity="0.25"/>')
    brow_y = 45 if stern else 44
    tilt = 2.5 if stern else 0
    out += (f'<path d="M35,{brow_y - tilt} Q40,{brow_y - 3} 46,{brow_y + tilt}" fill="none" stroke="{brow}" '
            f'stroke-width="2.4" stroke-linecap="round"/>'
            f'<path d="M54,{brow_y + tilt} Q60,{brow_y - 3} 65,{brow_y - tilt}" fill="none" stroke="{brow}" '
            f'stroke-width="2.4" stroke-linecap="round"/>')
    for cx in (41, 59):
        out += (f'<ellipse cx="{cx}" cy="51" rx="4" ry="2.8" fill="{"#f4f0e0" if not pale else "#dcdcd0"}" '
                f'stroke="{INK}" stroke-width="0.8"/><circle cx="{cx + 0.5}" cy="51.2" r="1.9" fill="{eyes}"/>'
                f'<circle cx="{cx}" cy="50.5" r="0.6" fill="#fff"/>')
    out += (f'<path d="M50,52 Q48,60 46,63 Q50,65 53,63" fill="none" stroke="{dark(skin, 0.45)}" stroke-width="1.5" '
            f'stroke-linecap="round"/>'
            f'<ellipse cx="53" cy="63.5" rx="3" ry="1.4" fill="{dark(skin, 0.3)}" opacity="0.5"/>'
            f'<path d="M43,71 Q50,{73 if not stern else 71} 57,71" fill="none" stroke="{dark(skin, 0.55)}" '
            f'stroke-width="1.8" stroke-linecap="round"/>'
            f'<path d="M45,74 Q50,75.5 55,74" fill="none" stroke="{dark(skin, 0.25)}" stroke-width="1"/>')
    return hair_art + out + beard_art


def bust(n, clothes=None, collar=None, skin=None, hair=None, feature_name=None):
    """A person's bust in the 100 x 120 box. With a leader number the looks come
    from the table; the keywords dress anyone else (advisors, callers)."""
    lk = LOOKS.get(n) or Look(0, clothes or NONE_COLOUR, collar or GOLD, feature_name or "", skin or "#e8b98a",
                              hair or "#5a3a1a")
    if n in LOOKS and feature_name is None:
        feature_name = lk.feature
    f = feature_name or ""
    body = lk.colour
    # Shoulders in costume, lit from the top left, with a trim collar and a clasp.
    out = _feature_back(f, lk)
    out += _p("M8,120 Q8,92 30,86 Q50,82 70,86 Q92,92 92,120 Z", body, 2)
    out += _p("M62,85 Q92,92 92,120 L70,120 Q74,98 62,85 Z", dark(body, 0.35), 0, extra=' opacity="0.8"')
    out += '<path d="M14,104 Q18,92 32,88" fill="none" stroke="' + light(body, 0.45) + '" stroke-width="3" opacity="0.7"/>'
    out += _p("M40,78 L60,78 L62,90 Q50,96 38,90 Z", dark(lk.skin, 0.1), 1.4)  # the neck
    out += '<path d="M40,80 Q50,88 60,80 L60,84 Q50,92 40,84 Z" fill="' + dark(lk.skin, 0.35) + '" opacity="0.6"/>'
    out += _p("M30,86 Q50,100 70,86 L66,96 Q50,106 34,96 Z", lk.trim, 1.6)
    out += f'<circle cx="50" cy="100" r="4" fill="{GOLD}" stroke="{INK}" stroke-width="1.2"/>'
    pale = f == "hood"
    out += face(lk.skin, _hair(f, lk), _beard(f, lk), stern=f in ("horns", "hood", "mane", "plume"), pale=pale)
    # A soft shadow under the hat or helm, on the brow.
    if f in ("crown", "horns", "plume", "mitre", "hat"):
        out += '<path d="M30,38 Q50,30 70,38 Q50,34 30,42 Z" fill="#000" opacity="0.18"/>'
    out += _feature_front(f, lk)
    return out


def portrait(n, x, y, w, h, back=True, rx=8, frame_colour="#3e220a"):
    """A leader's framed portrait in the box (x, y, w, h): his colour behind, a
    lit oval, the bust scaled to fill it. Marked for the leader-look test."""
    col = colour(n)
    out = ""
    if back:
        out += (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{col}" stroke="{frame_colour}" '
                f'stroke-width="3"/>'
                f'<rect x="{x + 3}" y="{y + 3}" width="{w - 6}" height="{h * 0.4}" rx="{max(rx - 2, 1)}" '
                f'fill="#fff" opacity="0.15"/>'
                f'<ellipse cx="{x + w / 2}" cy="{y + h / 2}" rx="{w / 2 - 6}" ry="{h / 2 - 6}" fill="#f3e3bd" '
                f'stroke="{GOLD}" stroke-width="2"/>')
    s = min((w - 8) / 100, (h - 6) / 120)
    bx, by = x + (w - 100 * s) / 2, y + h - 3 - 120 * s
    art = bust(n) if n in LOOKS else ""
    return look(n, out + f'<g transform="translate({bx:.2f} {by:.2f}) scale({s:.4f})">{art}</g>')


def head_at(n, cx, cy, size):
    """The bust's head and feature alone, its face centred at (cx, cy), `size` the face's height."""
    s = size / 52
    return look(n, bust(n), f"translate({cx - 50 * s:.2f} {cy - 55 * s:.2f}) scale({s:.4f})")


# ---- The crest ----------------------------------------------------------------

# Each feature as a crest's charge, in units about the charge's centre.
EMBLEMS = {
    "crown": "M-12,8 L-12,-9 L-6,-1 L0,-13 L6,-1 L12,-9 L12,8 Z",
    # A helm's dome with two horns curving up and out.
    "horns": "M-7,8 Q-7,-2 0,-2 Q7,-2 7,8 Z M-6,1 Q-15,-2 -13,-13 Q-10,-5 -3,-2 Z "
             "M6,1 Q15,-2 13,-13 Q10,-5 3,-2 Z",
    "plume": "M-2,9 Q-6,-8 8,-11 Q2,-4 3,9 Z",
    "mitre": "M-8,9 Q-8,-4 0,-12 Q8,-4 8,9 Z",
    "hat": "M-12,5 L12,5 L6,1 Q5,-8 -1,-8 Q-6,-8 -6,1 Z",
    "hood": "M-9,10 Q-10,-10 0,-11 Q10,-10 9,10 L4,10 Q5,-4 0,-4 Q-5,-4 -4,10 Z",
    # A full beard: a broad jaw falling to three braided points.
    "beard": "M-11,-8 Q-12,4 -6,8 L-5,14 L-1,9 L0,16 L1,9 L5,14 L6,8 Q12,4 11,-8 Q6,1 0,1 Q-6,1 -11,-8 Z",
    # A shaggy mane: a star of sixteen points.
    "mane": "M11,0 L6.9,2.9 L7.8,7.8 L2.9,6.9 L0,11 L-2.9,6.9 L-7.8,7.8 L-6.9,2.9 L-11,0 L-6.9,-2.9 "
            "L-7.8,-7.8 L-2.9,-6.9 L0,-11 L2.9,-6.9 L7.8,-7.8 L6.9,-2.9 Z",
}


def emblem(f, cx, cy, s, fill, edge=INK):
    """The feature as a crest's charge, about 24 * s across, centred at (cx, cy)."""
    if f not in EMBLEMS:
        return ""
    return (f'<path d="{EMBLEMS[f]}" fill="{fill}" stroke="{edge}" stroke-width="{max(0.8, 1.2 * s) / s:.2f}" '
            f'stroke-linejoin="round" transform="translate({cx:.2f} {cy:.2f}) scale({s:.4f})"/>')


def crest(n, w, x=0, y=0):
    """A heater shield w wide, w * 1.2 tall, from (x, y): the leader's colour,
    a bend in his trim and his feature as the charge. Crest of no one without n."""
    h = w * 1.2
    col, tr = colour(n), trim(n)
    shape = (f"M{x},{y} h{w} v{h * 0.5} q0,{h * 0.32} {-w / 2},{h * 0.5} "
             f"q{-w / 2},{-h * 0.18} {-w / 2},{-h * 0.5} z")
    out = (_p(shape, col, max(1.5, w / 20), stroke=GOLD_DARK)
           + f'<path d="M{x + w * 0.5},{y} h{w * 0.5} v{h * 0.5} q0,{h * 0.32} {-w / 2},{h * 0.5} z" '
             f'fill="#000" opacity="0.18"/>'
           + f'<path d="M{x + w * 0.1},{y + w * 0.08} h{w * 0.8}" stroke="#fff" stroke-width="{w / 18}" '
             f'opacity="0.4"/>')
    if n in LOOKS:
        out += _p(shape, "none", max(1.2, w / 16), stroke=tr, extra=f' transform="translate({x + w / 2} {y + h / 2}) scale(0.82) translate({-x - w / 2} {-y - h / 2})"')
        f = LOOKS[n].feature
        fill = GOLD if f == "crown" else (light(tr, 0.55) if f == "hood" else tr)
        out += emblem(f, x + w / 2, y + h * 0.4, w / 30, fill)
    return look(n, out)
