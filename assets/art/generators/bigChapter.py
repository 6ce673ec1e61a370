#!/usr/bin/env python3
"""Writes assets/art/BigChapterMC.svg: the title cards of the campaign's nine
chapters, frames 1 to 9, one family drawn from one template, and the card
that closes a chapter, frame 11 (the chapter's numeral in chapterNum and its
closing story in chapterCompleteText, both filled by the card; the fixed words
of its heading, chapterEndWords, are a field in the same face, ending where the
numeral begins).

Each card is a walnut-framed parchment plaque centred on the registration
point: a crimson ribbon reads "Chapter" above the chapter's numeral (the
text field chapterNum, filled by the card), the chapter's title is lettered
large across the parchment, and each chapter's leader shows in the colour of
his map provinces on the two heraldic shields at the sides.

The titles must match the chapter titles of the mission table; a test reads
them back from the file. Run from the repository root:
    python3 assets/art/generators/bigChapter.py
"""
import html
import os
import pathlib
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import scenery  # noqa: E402

# Chapter titles, and the map colour of the leader each chapter is played as.
CHAPTERS = [
    ("The Lion Awakes", "#000099"),
    ("A Crusade of Faith", "#0033CC"),
    ("The Cunning Baron", "#0080FF"),
    ("The Iron Ledger", "#003300"),
    ("Sagas of the Frost", "#006633"),
    ("The Howling Horde", "#FF0000"),
    ("The Red Legion Marches", "#FF6600"),
    ("The Undying Emperor", "#990000"),
    ("Dawn over Kingsreach", "#000099"),
]

FONT = "Cardo, Junicode, 'DejaVu Serif', serif"

# The land each chapter's card shows (a battle-background code, scenery.py),
# the chapter's leader's castle flying his colour on it.
CHAPTER_LANDS = [10, 5, 12, 7, 11, 6, 15, 1, 10]
SCENE_X, SCENE_Y, SCENE_W, SCENE_H = -330, -132, 660, 128


def scene(number, colour):
    """The strip of the chapter's land across the top of the parchment."""
    n = CHAPTER_LANDS[number - 1]
    kind = scenery.LANDS[n][0]
    at = None if kind in ("town",) else (SCENE_W * 0.5, SCENE_H * 0.64, 0.85)
    body = scenery.scene(n, SCENE_W, SCENE_H, seed=number * 19, tag=f"ch{number}_", u=0.42,
                         horizon=SCENE_H * 0.5, castle_at=at, castle_flag=colour, density=0.5)
    return (f'    <g transform="translate({SCENE_X} {SCENE_Y})">{body}'
            f'<rect x="0" y="0" width="{SCENE_W}" height="{SCENE_H}" fill="none" stroke="#3e220a" stroke-width="2"/>'
            f'<path d="M0,{SCENE_H + 3} H{SCENE_W}" stroke="#c98f2e" stroke-width="2"/></g>\n')


def shield(x, colour):
    return (f'    <g transform="translate({x} 54)">\n'
            f'      <path d="M-34 -44 H34 V4 Q34 38 0 54 Q-34 38 -34 4 Z" fill="{colour}" stroke="#e6bd55"'
            f' stroke-width="4" stroke-linejoin="round"/>\n'
            f'      <path d="M-24 -34 H24 V2 Q24 28 0 41 Q-24 28 -24 2 Z" fill="none" stroke="#fff" stroke-opacity="0.25"'
            f' stroke-width="2"/>\n'
            f'      <path d="M0 -26 V30 M-18 -2 H18" stroke="#f6c860" stroke-width="6" stroke-linecap="round"/>\n'
            f'    </g>\n')


def frame(number, title, colour):
    # As large as the space between the shields allows.
    size = 54 if len(title) <= 15 else 46 if len(title) <= 19 else 40
    return (f'  <g id="f{number}" data-label="chapter{number}">\n'
            '    <rect x="-352" y="-150" width="712" height="318" rx="24" fill="#1a0c04" opacity="0.4"/>\n'
            '    <rect x="-360" y="-160" width="720" height="316" rx="24" fill="url(#wood)" stroke="#e6bd55"'
            ' stroke-width="4"/>\n'
            '    <rect x="-338" y="-138" width="676" height="272" rx="14" fill="url(#paper)" stroke="#3e220a"'
            ' stroke-width="2"/>\n'
            f'{scene(number, colour)}'
            '    <path d="M-230 -186 H230 L210 -148 L230 -110 H-230 L-210 -148 Z" fill="url(#ribbon)"'
            ' stroke="#3a1208" stroke-width="2.5" stroke-linejoin="round"/>\n'
            '    <path d="M-200 -180 H200" stroke="#fff" stroke-opacity="0.2" stroke-width="3"/>\n'
            f'    <text x="-20" y="-136" text-anchor="end" font-family="{FONT}" font-weight="bold" font-size="32"'
            ' letter-spacing="4" fill="#fff4e0" stroke="#2a0c05" stroke-width="3" paint-order="stroke">CHAPTER</text>\n'
            '    <rect id="text:chapterNum" x="-6" y="-178" width="170" height="56" data-font="albertus50"'
            ' data-size="40" data-color="#f6c860" data-outline="#2a0c05" data-outline-width="3" data-align="left"'
            ' data-wrap="0"/>\n'
            f'{shield(-294, colour)}{shield(294, colour)}'
            f'    <text x="0" y="{66 + size // 3}" text-anchor="middle" font-family="{FONT}" font-weight="bold"'
            f' font-size="{size}" fill="#6a1a10" stroke="#f8ebc6" stroke-width="2" paint-order="stroke">'
            f'{html.escape(title)}</text>\n'
            '    <path d="M-200 112 H200" stroke="#9a6531" stroke-width="2" stroke-dasharray="2 8"'
            ' stroke-linecap="round"/>\n'
            '    <circle cx="-338" cy="-138" r="8" fill="#e6bd55" stroke="#3e220a" stroke-width="2"/>\n'
            '    <circle cx="338" cy="-138" r="8" fill="#e6bd55" stroke="#3e220a" stroke-width="2"/>\n'
            '    <circle cx="-338" cy="134" r="8" fill="#e6bd55" stroke="#3e220a" stroke-width="2"/>\n'
            '    <circle cx="338" cy="134" r="8" fill="#e6bd55" stroke="#3e220a" stroke-width="2"/>\n'
            '  </g>\n')


def chapter_end():
    """Frame 11: a taller plaque of the same make holding the closing story."""
    return ('  <g id="f11" data-label="chapterComplete">\n'
            '    <rect x="-392" y="-250" width="792" height="520" rx="24" fill="#1a0c04" opacity="0.4"/>\n'
            '    <rect x="-400" y="-260" width="800" height="516" rx="24" fill="url(#wood)" stroke="#e6bd55"'
            ' stroke-width="4"/>\n'
            '    <rect x="-378" y="-238" width="756" height="472" rx="14" fill="url(#paper)" stroke="#3e220a"'
            ' stroke-width="2"/>\n'
            '    <path d="M-290,-286 H290 L270,-248 L290,-210 H-290 L-270,-248 Z" fill="url(#ribbon)"'
            ' stroke="#3a1208" stroke-width="2.5" stroke-linejoin="round"/>\n'
            # One line read as one heading: the fixed words end where the
            # numeral begins, so a narrow numeral (I) leaves no gap after it.
            '    <rect id="text:chapterEndWords" x="-280" y="-278" width="420" height="56" data-font="albertus50"'
            ' data-size="36" data-color="#fff4e0" data-outline="#2a0c05" data-outline-width="3" data-align="right"'
            ' data-wrap="0" data-text="END OF CHAPTER"/>\n'
            '    <rect id="text:chapterNum" x="152" y="-278" width="130" height="56" data-font="albertus50"'
            ' data-size="40" data-color="#f6c860" data-outline="#2a0c05" data-outline-width="3" data-align="left"'
            ' data-wrap="0"/>\n'
            '    <path d="M-300 -170 H300" stroke="#9a6531" stroke-width="2" stroke-dasharray="2 8"'
            ' stroke-linecap="round"/>\n'
            '    <rect id="text:chapterCompleteText" x="-340" y="-150" width="680" height="340" data-font="albertus20"'
            ' data-size="22" data-color="#2a1606" data-align="center"/>\n'
            '    <circle cx="-378" cy="-238" r="8" fill="#e6bd55" stroke="#3e220a" stroke-width="2"/>\n'
            '    <circle cx="378" cy="-238" r="8" fill="#e6bd55" stroke="#3e220a" stroke-width="2"/>\n'
            '    <circle cx="-378" cy="234" r="8" fill="#e6bd55" stroke="#3e220a" stroke-width="2"/>\n'
            '    <circle cx="378" cy="234" r="8" fill="#e6bd55" stroke="#3e220a" stroke-width="2"/>\n'
            '  </g>\n')


def main():
    out = ['<svg xmlns="http://www.w3.org/2000/svg">\n',
           '  <!-- Written by assets/art/generators/bigChapter.py: edit the generator, not this file.\n'
           '       The chapter title cards, frames 1 to 9, and the chapter-end card, frame 11,\n'
           '       centred on the registration point. -->\n',
           '  <defs>\n'
           '    <linearGradient id="wood" x1="0" y1="0" x2="0" y2="1">\n'
           '      <stop offset="0" stop-color="#6b3d12"/>\n'
           '      <stop offset="1" stop-color="#3e220a"/>\n'
           '    </linearGradient>\n'
           '    <linearGradient id="paper" x1="0" y1="0" x2="0" y2="1">\n'
           '      <stop offset="0" stop-color="#f8ebc6"/>\n'
           '      <stop offset="1" stop-color="#e2c48c"/>\n'
           '    </linearGradient>\n'
           '    <linearGradient id="ribbon" x1="0" y1="0" x2="0" y2="1">\n'
           '      <stop offset="0" stop-color="#b9472a"/>\n'
           '      <stop offset="1" stop-color="#6a1a10"/>\n'
           '    </linearGradient>\n'
           '  </defs>\n']
    for number, (title, colour) in enumerate(CHAPTERS, start=1):
        out.append(frame(number, title, colour))
    out.append(chapter_end())
    out.append('</svg>\n')
    path = pathlib.Path(__file__).resolve().parents[1] / "BigChapterMC.svg"
    path.write_text("".join(out))


if __name__ == "__main__":
    main()
