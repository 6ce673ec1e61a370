#!/usr/bin/env python3
"""Writes assets/art/CreditsSheetImage.svg: the credits, one tall parchment
read from the top as it creeps up; its top-left corner is the registration
point and the field versionText is filled in by the game.

Who made the game, under the studio's name, then the free software, the
sound font and the type faces it is built on, each with the credit line its
licence asks for (the copyright holders as the Debian packages' copyright
files name them, and the licence). The parchment runs on BLEED past both
sides of the 1024-wide page, so a window wider than 4:3 shows no title
behind its edges. Run from the repository root:
    python3 assets/art/generators/credits.py
"""
import html
import pathlib

W = 1024
BLEED = 420
RED, INK, BROWN = "#6a1a10", "#2a1606", "#5a3414"

MADE_BY = [  # role, who
    ("Game design", "the Tarnwick studio"),
    ("Programming", "the Tarnwick studio"),
    ("Art and animation", "the Tarnwick studio"),
    ("Sound, music and narration", "the Tarnwick studio"),
    ("Writing", "the Tarnwick studio"),
    ("Testing", "the Tarnwick studio and its players"),
]

LIBRARIES = [  # name and licence, credit line
    ("SDL2 (zlib licence)", "Simple DirectMedia Layer. Copyright \u00a9 1997-2023 Sam Lantinga."),
    ("SDL2_mixer (zlib licence)", "Copyright \u00a9 1997-2022 Sam Lantinga."),
    ("cairo (LGPL-2.1 or MPL-1.1)",
     "Copyright \u00a9 2002-2005 University of Southern California, Red Hat, Inc. and others."),
    ("pango (LGPL)", "Copyright \u00a9 1999-2019 Red Hat Software and others. LGPL-2 or later."),
    ("librsvg (LGPL)", "Copyright \u00a9 2000 Eazel, Inc., 2002-2005 Dom Lachowicz and others. LGPL-2 or later."),
    ("fontconfig (MIT-style licence)", "Copyright \u00a9 2001, 2003 Keith Packard."),
    ("nlohmann-json (MIT licence)", "JSON for Modern C++. Copyright \u00a9 2013-2022 Niels Lohmann."),
    ("tinyxml2 (zlib licence)", "Copyright \u00a9 2011-2012 Lee Thomason."),
    ("FluidSynth (LGPL)", "Copyright \u00a9 2000-2021 Peter Hanappe and others. LGPL-2.1 or later."),
    ("flite speech synthesis (BSD-like licence)",
     "CMU Flite by Alan W Black, David Huggins-Daines and others. Copyright \u00a9 1999-2005 Language "
     "Technologies Institute, Carnegie Mellon University; 1998-2001 Carnegie Mellon University and the Centre for "
     "Speech Technology Research, University of Edinburgh."),
]

FONTS = [
    ("FluidR3 GM sound font (MIT licence)",
     "Fluid by Frank Wen, from the fluid-soundfont-gm package. Copyright \u00a9 2000-2002, 2008 Frank Wen; "
     "2008 Toby Smithe."),
    ("Cardo type face (SIL Open Font Licence)", "Copyright \u00a9 2002-2011 David J. Perry. SIL Open Font License 1.1."),
    ("DejaVu type faces (Bitstream Vera licence, free)",
     "Bitstream Vera copyright \u00a9 2003 Bitstream, Inc.; DejaVu changes are in the public domain. "
     "Bitstream Vera is a trademark of Bitstream, Inc."),
]

TOOLS = [
    ("GoogleTest (BSD licence)", "Copyright \u00a9 2008 Google Inc. BSD 3-clause licence."),
    ("Google Benchmark (Apache-2.0 licence)", "Copyright \u00a9 2015-2017 Google Inc. Apache License 2.0."),
]


class Sheet:
    def __init__(self):
        self.y = 120
        self.n = 0
        self.out = []

    def field(self, h, font, size, colour, text=None, name=None, x=112, w=800, align=None, gap=6):
        if not name:
            self.n += 1
            name = f"line{self.n}"
        extra = f' data-align="{align}"' if align else ""
        words = f' data-text="{html.escape(text, quote=True)}"' if text is not None else ""
        self.out.append(f'    <rect id="text:{name}" x="{x}" y="{self.y}" width="{w}" height="{h}" data-font="{font}"'
                        f' data-size="{size}" data-color="{colour}"{extra}{words}/>\n')
        self.y += h + gap

    def heading(self, text):
        self.y += 40
        self.rule()
        self.field(42, "albertus50", 34, RED, text)

    def line(self, text, size=24):
        self.field(32, "albertus50", size, INK, text)

    def credit(self, text):
        # About 80 letters a line at this size; room for three lines.
        lines = max(1, -(-len(text) // 84))
        self.field(24 * lines, "albertus20", 18, BROWN, text, gap=14)

    def rule(self):
        y = self.y - 22
        self.out.append(f'    <path d="M362 {y} H662" stroke="#9a6531" stroke-width="2" stroke-dasharray="2 8"'
                        ' stroke-linecap="round"/>\n'
                        f'    <circle cx="512" cy="{y}" r="5" fill="#e6bd55" stroke="#3e220a" stroke-width="1.5"/>\n')


def main():
    s = Sheet()
    s.field(42, "albertus50", 34, RED, "Brassmoor Crusader Vantor")
    s.field(30, "albertus20", 22, RED, None, name="versionText", x=212, w=600)
    s.heading("Made by")
    for k, (role, who) in enumerate(MADE_BY, start=1):
        s.line(role)
        s.field(26, "albertus20", 20, BROWN, who, name=f"maker{k}", gap=10)
    s.y += 10
    s.line("Published by Lumora, made at Tarnwick")
    s.heading("Free software we stand on")
    for name, credit in LIBRARIES:
        s.line(name)
        s.credit(credit)
    s.heading("Sound font and type faces")
    for name, credit in FONTS:
        s.line(name)
        s.credit(credit)
    s.heading("Tools")
    for name, credit in TOOLS:
        s.line(name)
        s.credit(credit)
    s.y += 60
    s.line("Thank you for playing, Sire!")
    height = s.y + 120
    body = ('<svg xmlns="http://www.w3.org/2000/svg">\n'
            '  <!-- Written by assets/art/generators/credits.py: edit the generator, not this file.\n'
            '       The credits sheet: one tall parchment, its top-left corner at the origin, read from the top\n'
            f'       as it creeps up; the parchment runs on {BLEED} past each side for wide windows. The version\n'
            '       line is filled in by the code. -->\n'
            '  <defs>\n'
            '    <linearGradient id="parch" x1="0" y1="0" x2="1" y2="0">\n'
            '      <stop offset="0" stop-color="#d9bd80"/>\n'
            f'      <stop offset="{BLEED / (W + 2 * BLEED):.3f}" stop-color="#e9d39a"/>\n'
            '      <stop offset="0.5" stop-color="#f8ebc6"/>\n'
            f'      <stop offset="{1 - BLEED / (W + 2 * BLEED):.3f}" stop-color="#e9d39a"/>\n'
            '      <stop offset="1" stop-color="#d9bd80"/>\n'
            '    </linearGradient>\n'
            '  </defs>\n'
            '  <g id="f1">\n'
            f'    <rect x="{-BLEED}" y="0" width="{W + 2 * BLEED}" height="{height}" fill="url(#parch)"/>\n'
            f'    <path d="M60 0 V{height} M964 0 V{height}" stroke="#9a6531" stroke-width="6"/>\n'
            f'    <path d="M72 0 V{height} M952 0 V{height}" stroke="#c98f2e" stroke-width="2"/>\n'
            + "".join(s.out) + '  </g>\n</svg>\n')
    (pathlib.Path(__file__).resolve().parents[1] / "CreditsSheetImage.svg").write_text(body)


if __name__ == "__main__":
    main()
