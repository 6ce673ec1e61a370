#!/usr/bin/env python3
"""Writes the weather and sky clips into assets/art. (Opacity goes on fills
and strokes, never on a group: a group's opacity is drawn through a layer
the size of the renderer's unit viewport and vanishes.)


SkyMC        the sky backdrop: frames 1-23 are the hours of the day (a
             horizon glow at dawn and dusk, a dark veil by night) over the
             parts skyBG (SkyBGMC: frame 1 day, 2 night, with starrySky),
             sunAndMoon (SkySunMoonMC: frame = hour * 10, the sun by day and
             the moon by night along their arcs) and cloudPattern
             (SkyCloudsMC: 1-11 fair, 12 light rain, 13 heavy rain and storm,
             15 snow).
RainSheetMC  three frames of slanting rain for heavy rain and storm.

Run it from the repository root; the output is deterministic.
"""
import math
import random
from pathlib import Path

W, H = 1024, 512
OUT = Path(__file__).resolve().parents[2] / "assets" / "art"
DAWN, SUNSET = 5, 20  # night is before dawn or from sunset on


def write(name, body, comment):
    text = '<svg xmlns="http://www.w3.org/2000/svg">\n  <!-- ' + comment + " -->\n" + body + "</svg>\n"
    (OUT / (name + ".svg")).write_text(text)


def sky():
    rows = []
    for h in range(1, 24):
        night = h < DAWN or h >= SUNSET
        veil = ""
        if h in (5, 6, 7):  # dawn: a rose and gold horizon
            a = {5: 0.55, 6: 0.4, 7: 0.2}[h]
            veil = f'<rect x="0" y="0" width="{W}" height="{H}" fill="url(#dawnGlow)" fill-opacity="{a}"/>'
        elif h in (17, 18, 19):  # dusk: a deep amber horizon
            a = {17: 0.2, 18: 0.4, 19: 0.6}[h]
            veil = f'<rect x="0" y="0" width="{W}" height="{H}" fill="url(#duskGlow)" fill-opacity="{a}"/>'
        elif night:
            a = 0.35 if h in (1, 2, 3) else 0.2
            veil = f'<rect x="0" y="0" width="{W}" height="{H}" fill="#050818" fill-opacity="{a}"/>'
        sfx = "" if h == 1 else f"@{h}"
        rows.append(
            f'  <g id="f{h}">\n'
            f'    <g id="part:skyBG{sfx}" data-clip="SkyBGMC"/>\n'
            f"    {veil}\n"
            f'    <g id="part:sunAndMoon{sfx}" data-clip="SkySunMoonMC"/>\n'
            f'    <g id="part:cloudPattern{sfx}" data-clip="SkyCloudsMC"/>\n'
            f"  </g>\n"
        )
    defs = (
        "  <defs>\n"
        '    <linearGradient id="dawnGlow" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#f4b6a0" stop-opacity="0"/>'
        '<stop offset="0.6" stop-color="#f2a27a" stop-opacity="0.5"/>'
        '<stop offset="1" stop-color="#f6c860"/></linearGradient>\n'
        '    <linearGradient id="duskGlow" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#6a1a10" stop-opacity="0"/>'
        '<stop offset="0.55" stop-color="#b9472a" stop-opacity="0.55"/>'
        '<stop offset="1" stop-color="#e6bd55"/></linearGradient>\n'
        "  </defs>\n"
    )
    write("SkyMC", defs + "".join(rows), "The sky: one frame per hour; its parts are the background, sun and moon, clouds.")


def sky_bg():
    rnd = random.Random(7)
    stars = []
    for _ in range(140):
        x, y = rnd.uniform(4, W - 4), rnd.uniform(4, H * 0.8)
        r = rnd.choice((0.8, 1.0, 1.2, 1.6, 2.2))
        stars.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r}" fill="#fff6d8" fill-opacity="{rnd.uniform(0.5, 1):.2f}"/>')
    starry = "".join(stars)
    body = (
        "  <defs>\n"
        '    <linearGradient id="dayBlue" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#4f86c2"/><stop offset="0.7" stop-color="#9cc4e0"/>'
        '<stop offset="1" stop-color="#f1e6c4"/></linearGradient>\n'
        '    <linearGradient id="nightBlue" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#070b24"/><stop offset="0.75" stop-color="#1b2550"/>'
        '<stop offset="1" stop-color="#3a3f66"/></linearGradient>\n'
        "  </defs>\n"
        f'  <g id="f1"><rect x="0" y="0" width="{W}" height="{H}" fill="url(#dayBlue)"/>'
        f'<g id="part:starrySky" data-visible="0">{starry}</g></g>\n'
        f'  <g id="f2"><rect x="0" y="0" width="{W}" height="{H}" fill="url(#nightBlue)"/>'
        f'<g id="part:starrySky@2" data-visible="0">{starry}</g></g>\n'
    )
    write("SkyBGMC", body, "The sky's ground: frame 1 by day, 2 by night; the stars are a part of their own.")


def sun_moon():
    body = [
        "  <defs>\n"
        '    <radialGradient id="sunFace"><stop offset="0" stop-color="#fff4c0"/>'
        '<stop offset="0.7" stop-color="#f6c860"/><stop offset="1" stop-color="#e6bd55"/></radialGradient>\n'
        '    <radialGradient id="sunHalo"><stop offset="0.4" stop-color="#fff4c0" stop-opacity="0.6"/>'
        '<stop offset="1" stop-color="#fff4c0" stop-opacity="0"/></radialGradient>\n'
        '    <g id="sun"><circle r="60" fill="url(#sunHalo)"/>'
        '<circle r="34" fill="url(#sunFace)" stroke="#c98f2e" stroke-width="2"/></g>\n'
        '    <g id="moon"><circle r="26" fill="#eee9d2" stroke="#9a9478" stroke-width="2"/>'
        '<circle cx="-7" cy="-6" r="5" fill="#d2ccb2"/><circle cx="8" cy="6" r="4" fill="#d2ccb2"/>'
        '<circle cx="3" cy="-12" r="3" fill="#d2ccb2"/></g>\n'
        "  </defs>\n"
    ]
    for f in range(1, 241):
        h = f / 10
        if DAWN <= h < SUNSET:
            t = (h - DAWN) / (SUNSET - DAWN)
            x, y, ref = 70 + t * (W - 140), H - 70 - math.sin(math.pi * t) * (H - 150), "sun"
        else:
            hn = h - SUNSET if h >= SUNSET else h + 24 - SUNSET
            t = hn / (24 - SUNSET + DAWN)
            x, y, ref = 80 + t * (W - 160), H - 60 - math.sin(math.pi * t) * (H - 160), "moon"
        body.append(f'  <g id="f{f}"><use href="#{ref}" transform="translate({x:.1f},{y:.1f})"/></g>\n')
    write("SkySunMoonMC", "".join(body), "Sun and moon: frame = hour x 10, along the day's and the night's arcs.")


def cloud(cx, cy, s, fill, edge, opacity):
    # Kept inside the sky so that every pattern has the sky's own bounds.
    cx = min(max(cx, 1.6 * s + 2), W - 1.6 * s - 2)
    cy = min(max(cy, 1.15 * s + 2), H - 0.9 * s - 2)
    puffs = [(-1.0, 0.15, 0.55), (-0.45, -0.2, 0.7), (0.2, -0.3, 0.8), (0.85, 0.0, 0.6), (0.1, 0.2, 0.65)]
    circles = "".join(
        f'<circle cx="{cx + dx * s:.1f}" cy="{cy + dy * s:.1f}" r="{r * s:.1f}"/>' for dx, dy, r in puffs
    )
    return (
        f'<g fill="{fill}" stroke="{edge}" stroke-width="2" fill-opacity="{opacity:.2f}" stroke-opacity="{opacity:.2f}">{circles}'
        f'<rect x="{cx - s * 1.2:.1f}" y="{cy:.1f}" width="{s * 2.4:.1f}" height="{s * 0.6:.1f}" rx="{s * 0.3:.1f}" stroke="none"/></g>'
    )


def clouds():
    rnd = random.Random(11)
    frames = []
    for f in range(1, 12):  # fair: from two wisps to a busy sky
        n = 2 + (f - 1) // 2 if f > 2 else f
        parts = [
            cloud(rnd.uniform(60, W - 60), rnd.uniform(40, H * 0.55), rnd.uniform(30, 70), "#fbf6ea", "#c9cfd8", rnd.uniform(0.7, 0.95))
            for _ in range(n)
        ]
        frames.append((f, "".join(parts)))

    def overcast(base, fill, edge, count, low):
        out = [f'<rect x="0" y="0" width="{W}" height="{H}" fill="{base}"/>']
        for _ in range(count):
            out.append(cloud(rnd.uniform(0, W), rnd.uniform(0, low), rnd.uniform(60, 120), fill, edge, rnd.uniform(0.8, 1)))
        return "".join(out)

    frames.append((12, overcast("#8e98a4", "#aeb6c0", "#7a848f", 14, H * 0.7)))
    frames.append((13, overcast("#3c434d", "#5a626d", "#2a3038", 18, H * 0.8)))
    frames.append((15, overcast("#c8ccd2", "#e8ebef", "#aab0b8", 14, H * 0.7)))
    body = "".join(f'  <g id="f{f}">{art}</g>\n' for f, art in frames)
    write("SkyCloudsMC", body, "The sky's clouds: 1-11 fair, 12 light rain, 13 heavy rain and storm, 15 snow.")


def rain_sheet():
    rnd = random.Random(5)
    w, h = 1024, 768
    frames = []
    for f in range(1, 4):
        lines = []
        for _ in range(260):
            length = rnd.uniform(40, 110)
            dx, dy = length * 0.28, length
            x, y = rnd.uniform(3, w - dx - 3), rnd.uniform(3, h - dy - 3)
            lines.append(
                f'<line x1="{x:.1f}" y1="{y:.1f}" x2="{x + dx:.1f}" y2="{y + dy:.1f}" '
                f'stroke-width="{rnd.choice((1.5, 2, 2.5))}" stroke-opacity="{rnd.uniform(0.35, 0.8):.2f}"/>'
            )
        # The empty box gives every frame the same bounds.
        frames.append(
            f'  <g id="f{f}"><rect x="0" y="0" width="{w}" height="{h}" fill="none"/>'
            f'<g stroke="#d6e2ee" stroke-linecap="round">{"".join(lines)}</g></g>\n'
        )
    write("RainSheetMC", "".join(frames), "Heavy rain: three frames of slanting streaks, played in a loop.")


if __name__ == "__main__":
    sky()
    sky_bg()
    sun_moon()
    clouds()
    rain_sheet()
