#!/usr/bin/env python3
"""Writes the game's scores as standard MIDI files: every music theme into
assets/music/<key>.mid and the jingles, stings and drum calls into
assets/sounds/<key>.mid.

The music is our own: each piece is composed here from a style (mode, tempo,
orchestra, accompaniment, percussion) and a seed drawn from its key, in
sections of eight bars built on a motif that is repeated, sequenced and
answered. A theme ends on a bar that leads back into its first, so it loops
without a seam; a theme whose length the game times its next pick by is
written to last exactly that long (or an exact fraction of it, played again
to fill it: see themes.txt).

Run it from anywhere: python3 assets/music/compose.py
"""

import os
import random
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
SOUNDS = os.path.join(os.path.dirname(HERE), "sounds")
PPQ = 480

# General MIDI programs (0-based) used by the orchestra.
PIANO, CELESTA, GLOCK, BELLS, ORGAN, CHURCH_ORGAN = 0, 8, 9, 14, 16, 19
NYLON, STEEL, OVERDRIVE, DISTORTION, BASS_FINGER = 24, 25, 29, 30, 33
VIOLIN, VIOLA, CELLO, CONTRABASS, TREMOLO, PIZZ, HARP, TIMPANI = 40, 41, 42, 43, 44, 45, 46, 47
STRINGS, SLOW_STRINGS, CHOIR, OOHS, ORCH_HIT = 48, 49, 52, 53, 55
TRUMPET, TROMBONE, TUBA, HORN, BRASS = 56, 57, 58, 60, 61
OBOE, ENGLISH_HORN, BASSOON, CLARINET, PICCOLO, FLUTE, RECORDER, PAN_FLUTE = 68, 69, 70, 71, 72, 73, 74, 75
WARM_PAD, CHOIR_PAD, BAGPIPE, FIDDLE, TAIKO = 89, 91, 109, 110, 116

# General MIDI percussion keys (channel 10).
KICK, SNARE, SIDE_STICK, LOW_TOM, MID_TOM, HIGH_TOM, HAT, OPEN_HAT = 36, 38, 37, 41, 45, 48, 42, 46
CRASH, RIDE, TAMBOURINE, CLAP, TRIANGLE, CASTANETS = 49, 51, 54, 39, 81, 85

MODES = {
    "major": [0, 2, 4, 5, 7, 9, 11],
    "minor": [0, 2, 3, 5, 7, 8, 10],
    "dorian": [0, 2, 3, 5, 7, 9, 10],
    "mixolydian": [0, 2, 4, 5, 7, 9, 10],
    "lydian": [0, 2, 4, 6, 7, 9, 11],
    "phrygian": [0, 1, 3, 5, 7, 8, 10],
}


class Track:
    def __init__(self, channel, program=None, volume=100, pan=64, reverb=50, name=""):
        self.channel = channel
        self.events = []  # (tick, order, bytes)
        self.name = name
        if program is not None:
            self.events.append((0, 0, bytes([0xC0 | channel, program])))
        for cc, v in ((7, volume), (10, pan), (91, reverb), (93, 10)):
            self.events.append((0, 0, bytes([0xB0 | channel, cc, max(0, min(127, v))])))

    def note(self, start, length, pitch, velocity):
        if not 0 <= pitch <= 127 or length <= 0:
            return
        start, end = int(round(start)), int(round(start + length))
        velocity = max(1, min(127, int(velocity)))
        self.events.append((start, 2, bytes([0x90 | self.channel, pitch, velocity])))
        self.events.append((end, 1, bytes([0x80 | self.channel, pitch, 0])))

    def control(self, at, cc, value):
        self.events.append((int(round(at)), 0, bytes([0xB0 | self.channel, cc, max(0, min(127, int(value)))])))

    def bend(self, at, amount):
        """Pitch bend, -1..1 of the default two semitones."""
        v = max(0, min(16383, int(8192 + amount * 8191)))
        self.events.append((int(round(at)), 0, bytes([0xE0 | self.channel, v & 0x7F, v >> 7])))


def varlen(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append(0x80 | (n & 0x7F))
        n >>= 7
    return bytes(reversed(out))


def chunk(events, end_tick):
    data = b""
    last = 0
    for tick, _, msg in sorted(events, key=lambda e: (e[0], e[1])):
        data += varlen(tick - last) + msg
        last = tick
    data += varlen(max(0, end_tick - last)) + b"\xff\x2f\x00"
    return b"MTrk" + struct.pack(">I", len(data)) + data


def write_midi(path, tempo_us, tracks, end_tick):
    tempo = [(0, 0, b"\xff\x51\x03" + struct.pack(">I", tempo_us)[1:])]
    body = chunk(tempo, end_tick) + b"".join(chunk(t.events, end_tick) for t in tracks)
    with open(path, "wb") as f:
        f.write(b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks) + 1, PPQ) + body)


class Key:
    """A key and mode: scale degrees (0 = tonic, 7 = the octave) to MIDI notes."""

    def __init__(self, tonic, mode):
        self.tonic = tonic
        self.scale = MODES[mode]
        self.minor = mode in ("minor", "phrygian", "dorian")

    def note(self, degree, octave=0, raised7=False):
        o, d = divmod(degree, 7)
        n = self.tonic + 12 * (o + octave) + self.scale[d]
        if raised7 and d == 6 and self.scale[6] == 10:
            n += 1  # the leading note of harmonic minor
        return n

    def chord(self, root, raised=False):
        """Root, third and fifth of the triad on a degree."""
        third = self.note(root + 2, raised7=raised)
        return [self.note(root), third, self.note(root + 4, raised7=raised)]


# Eight-bar progressions as scale degrees; 4 in minor is played as a major
# dominant (raised seventh), which gives minor keys their pull home.
PROGRESSIONS = {
    "heroic": [[0, 4, 5, 3, 0, 3, 4, 4], [0, 5, 3, 4, 0, 5, 1, 4], [0, 3, 0, 4, 5, 3, 1, 4]],
    "dark": [[0, 5, 3, 4, 0, 5, 6, 4], [0, 6, 5, 4, 0, 3, 4, 4], [0, 0, 5, 5, 3, 3, 4, 4]],
    "gentle": [[0, 3, 4, 0, 5, 3, 1, 4], [0, 5, 1, 4, 0, 5, 3, 4], [0, 2, 3, 0, 5, 1, 4, 4]],
    "modal": [[0, 6, 5, 6, 0, 6, 3, 6], [0, 3, 6, 0, 0, 6, 3, 4], [0, 6, 0, 3, 0, 6, 5, 6]],
    "rock": [[0, 5, 3, 4, 0, 5, 3, 4], [0, 6, 5, 6, 0, 6, 3, 4], [0, 3, 5, 4, 0, 3, 4, 4]],
}


class Piece:
    def __init__(self, name, style):
        self.name = name
        self.style = style
        seed = zlib.crc32(name.encode())
        self.rng = random.Random(seed)
        s = style
        self.key = Key(s["tonic"] + self.rng.choice(s.get("tonics", [0])), s["mode"])
        self.meter = s.get("meter", 4)  # beats per bar (quarters, or dotted quarters for 6/8)
        self.compound = s.get("compound", False)
        self.beat = PPQ * 3 // 2 if self.compound else PPQ
        self.bar = self.beat * self.meter
        self.tracks = {}

    def track(self, role, program, channel, **kw):
        if role not in self.tracks:
            self.tracks[role] = Track(channel, program, name=role, **kw)
        return self.tracks[role]


def rhythm_cells(rng, compound, busy):
    """A motif's rhythm over two bars, as beat fractions."""
    if compound:  # in eighths: long-short lilts of a jig
        cells = [[2, 1, 2, 1, 3, 3], [3, 2, 1, 2, 1, 3], [1, 1, 1, 2, 1, 3, 2, 1], [2, 1, 3, 2, 1, 3]]
        return list(rng.choice(cells))
    slow = [[2, 1, 1, 3, 1], [1.5, 0.5, 1, 1, 4], [3, 1, 2, 2], [1, 1, 2, 2, 2], [2, 2, 1, 1, 2]]
    fast = [[1, 0.5, 0.5, 1, 1, 1.5, 0.5, 2, 1], [0.5, 0.5, 1, 0.5, 0.5, 1, 2, 2, 1],
            [1.5, 0.5, 1, 1, 1.5, 0.5, 2], [0.75, 0.25, 1, 1, 1, 0.75, 0.25, 1, 2]]
    return list(rng.choice(fast if busy else slow))


def compose_melody(p, chords, register, motif_len=2):
    """Notes (bar-relative start in beats, length in beats, MIDI pitch, accent) for
    the sections' chords: a two-bar motif, repeated a step higher, then answered,
    each note leaning on the chord of its bar."""
    rng = p.rng
    beats_per_bar = p.meter
    busy = p.style.get("busy", False)
    rhythm = rhythm_cells(rng, p.compound, busy)
    total = sum(rhythm)
    rhythm = [r * (beats_per_bar * motif_len) / total for r in rhythm]
    contour = [rng.choice([-2, -1, -1, 1, 1, 2, 0, 3, -3]) for _ in rhythm]
    answer_rhythm = rhythm_cells(rng, p.compound, busy)
    t2 = sum(answer_rhythm)
    answer_rhythm = [r * (beats_per_bar * motif_len) / t2 for r in answer_rhythm]
    notes = []
    degree = register  # scale degree of the melody, relative to tonic
    for phrase in range(0, len(chords), motif_len):
        # Phrase shapes: statement, sequence (a step up), statement, answer (cadence).
        kind = (phrase // motif_len) % 4
        rhy = answer_rhythm if kind == 3 else rhythm
        shift = 1 if kind == 1 else 0
        t = 0.0
        for i, length in enumerate(rhy):
            bar = phrase + int(t // beats_per_bar)
            if bar >= len(chords):
                break
            root = chords[bar]
            strong = abs((t % beats_per_bar)) < 1e-6 or abs((t % beats_per_bar) - beats_per_bar / 2) < 1e-6
            if kind == 3:
                step = rng.choice([-1, 1, -2, 2, 0])
            else:
                step = contour[i]
            degree = degree + step
            degree = max(register - 4, min(register + 6, degree))
            if strong:
                # The nearest chord tone.
                tones = [root + k for k in (0, 2, 4, 7, -3, -5)]
                degree = min(tones, key=lambda d: (abs(d - degree), d))
                degree += shift
            last = i == len(rhy) - 1
            if last and kind == 3:
                # The answer ends on the dominant's chord tone; the section's end
                # leads back to its start.
                degree = min([root + k for k in (0, 2, 4, 7, -3)], key=lambda d: abs(d - degree))
            notes.append((phrase * beats_per_bar + t, length, degree, 1.0 if strong else 0.8))
            t += length
    return notes


def voice_lead(key, root, previous, low, high, raised):
    """The triad on `root` in the inversion nearest the previous chord, within
    low..high."""
    pcs = [n % 12 for n in key.chord(root, raised)]
    best = None
    for base in range(low, high - 7):
        cand = []
        for pc in pcs:
            n = base + ((pc - base) % 12)
            cand.append(n)
        cand.sort()
        if cand[-1] > high:
            continue
        cost = sum(abs(a - b) for a, b in zip(cand, previous)) if previous else abs(cand[0] - (low + high) // 2)
        if best is None or cost < best[0]:
            best = (cost, cand)
    return best[1]


def compose(name, style, seconds=None, passes=1):
    p = Piece(name, style)
    rng = p.rng
    s = style
    bars_per_section = 8
    sections = s.get("form", "ABAC")
    bpm = s["bpm"] + rng.uniform(-s.get("bpm_spread", 6), s.get("bpm_spread", 6))
    beat_sec = 60.0 / bpm  # a beat is a quarter, or a dotted quarter in compound time
    bar_sec = beat_sec * p.meter
    target = seconds / passes if seconds else None
    if target:
        # Whole eight-bar sections, the tempo bent to fill the length exactly.
        n_sections = max(1, round(target / (bar_sec * bars_per_section)))
        n_bars = n_sections * bars_per_section
        bar_sec = target / n_bars
        beat_sec = bar_sec / p.meter
    else:
        n_bars = len(sections) * bars_per_section
    n_sections = n_bars // bars_per_section
    form = (sections * (n_sections // len(sections) + 1))[:n_sections]
    tempo_us = int(round(beat_sec * 1e6 * (PPQ / p.beat)))
    key = p.key
    raised = key.minor
    progs = PROGRESSIONS[s["harmony"]]
    section_prog = {}
    for letter in "ABCD":
        section_prog[letter] = rng.choice(progs)
    beats_per_bar = p.meter
    melodies = {}
    for letter in "ABCD":
        reg = 7 if letter in "AC" else 9
        melodies[letter] = compose_melody(p, section_prog[letter], reg)

    orch = s["orchestra"]
    tracks = []
    ch = 0
    made = {}
    for role, program, vol in orch:
        channel = 9 if role == "drums" else ch
        if role != "drums":
            ch += 1
            if ch == 9:
                ch = 10
        made[role] = Track(channel, None if role == "drums" else program, volume=vol,
                           pan=64 + rng.randint(-30, 30) if role not in ("bass", "drums", "lead") else 64,
                           reverb=s.get("reverb", 60))
        tracks.append(made[role])

    def ticks(beats):
        return beats * p.beat

    previous_pad = None
    for si, letter in enumerate(form):
        prog = section_prog[letter]
        first_bar = si * bars_per_section
        intensity = s.get("dynamics", [0.75, 0.9, 0.8, 1.0])[si % 4]
        last_section = si == len(form) - 1
        # Melody, its register shifted in B sections; the lead sits out the
        # first section when the style opens with accompaniment alone.
        lead = made.get("lead")
        lead2 = made.get("lead2")
        mel = melodies[letter]
        singer = lead if (letter != "B" or not lead2) else lead2
        if singer is not None and not (si == 0 and s.get("intro_without_lead") and len(form) > 2):
            # The tune sits above the accompaniment: an octave up in low keys.
            octave = s.get("lead_octave", 1 if key.note(7) < 60 else 0)
            for (start, length, degree, accent) in mel:
                on_dominant = prog[min(7, int(start // beats_per_bar))] == 4
                pitch = key.note(degree, octave, raised7=raised and on_dominant)
                vel = (70 + 30 * accent) * intensity + rng.randint(-6, 6)
                art = s.get("articulation", 0.92)
                singer.note(ticks(first_bar * beats_per_bar + start), ticks(length) * art, pitch, vel)
                if letter == "C" and "counter" in made:
                    # In C sections the counter-line doubles the tune a third below.
                    made["counter"].note(ticks(first_bar * beats_per_bar + start), ticks(length) * art,
                                         key.note(degree - 2, octave, raised7=raised and on_dominant), vel * 0.7)
        for b, root in enumerate(prog):
            bar = first_bar + b
            t0 = ticks(bar * beats_per_bar)
            is_dominant = root == 4
            chord_r = raised and is_dominant
            pad_notes = voice_lead(key, root, previous_pad, 52, 72, chord_r)
            previous_pad = pad_notes
            bass_root = key.note(root, -2, raised7=chord_r) + 24
            while bass_root > 50:
                bass_root -= 12
            while bass_root < 36:
                bass_root += 12
            fifth = key.note(root + 4, -2, raised7=chord_r) + 24
            while fifth <= bass_root:
                fifth += 12
            while fifth > bass_root + 12:
                fifth -= 12
            # Pad: the chord held over the bar, swelling in the last bar of a section.
            if "pad" in made:
                vel = 62 * intensity + (8 if b == 7 else 0)
                for n in pad_notes:
                    made["pad"].note(t0, ticks(beats_per_bar) - 10, n, vel)
            if "choir" in made and (letter in s.get("choir_in", "BCD") or s.get("choir_always")):
                for n in pad_notes:
                    made["choir"].note(t0, ticks(beats_per_bar) - 10, n + 12 if n < 60 else n, 58 * intensity)
            # Arpeggio: the chord broken in steps, up and down.
            if "arp" in made:
                step = s.get("arp_step", 0.5)
                arp = pad_notes + [pad_notes[0] + 12, pad_notes[1] + 12]
                order = arp + arp[-2:0:-1]
                k = 0
                t = 0.0
                while t < beats_per_bar - 1e-6:
                    made["arp"].note(t0 + ticks(t), ticks(step) * 1.6, order[k % len(order)] + s.get("arp_octave", 0),
                                     (58 + (10 if k % 4 == 0 else 0)) * intensity)
                    k += 1
                    t += step
            # Ostinato strings: driving repeated notes of the root and fifth.
            if "ostinato" in made:
                step = 0.5
                t = 0.0
                k = 0
                pattern = s.get("ostinato_pattern", [0, 0, 1, 0, 0, 1, 0, 2])
                while t < beats_per_bar - 1e-6:
                    which = pattern[k % len(pattern)]
                    n = [bass_root + 12, fifth + 12, bass_root + 24][which]
                    made["ostinato"].note(t0 + ticks(t), ticks(step) * 0.55, n, (72 + (16 if k % 4 == 0 else 0)) * intensity)
                    t += step
                    k += 1
            # Bass: root on the downbeat, fifth in the middle, a step into the next bar.
            if "bass" in made:
                style_bass = s.get("bass_style", "half")
                bt = made["bass"]
                if style_bass == "half":
                    half = beats_per_bar / 2
                    bt.note(t0, ticks(half) * 0.95, bass_root, 84 * intensity)
                    bt.note(t0 + ticks(half), ticks(half) * 0.95, fifth if b % 2 else bass_root, 76 * intensity)
                elif style_bass == "whole":
                    bt.note(t0, ticks(beats_per_bar) * 0.98, bass_root, 80 * intensity)
                elif style_bass == "eighths":
                    t = 0.0
                    while t < beats_per_bar - 1e-6:
                        n = bass_root if int(t * 2) % 8 < 6 else fifth
                        bt.note(t0 + ticks(t), ticks(0.5) * 0.8, n, (78 + (12 if t == 0 else 0)) * intensity)
                        t += 0.5
                else:  # walking: root, third, fifth, approach
                    third = key.note(root + 2, -2) + 24
                    while third < bass_root:
                        third += 12
                    approach = bass_root + (2 if b % 2 else -1)
                    for q, n in enumerate([bass_root, third, fifth, approach][:beats_per_bar]):
                        bt.note(t0 + ticks(q), ticks(1) * 0.9, n, 78 * intensity)
            if "low" in made and b % 2 == 0:
                made["low"].note(t0, ticks(beats_per_bar * 2) - 20, bass_root - 12 if bass_root > 40 else bass_root, 70 * intensity)
            if "counter" in made and letter != "C":
                # A slow counter-line: the chord's third or fifth, a half note each.
                cn = pad_notes[1] if b % 2 == 0 else pad_notes[2]
                made["counter"].note(t0 + ticks(beats_per_bar / 2), ticks(beats_per_bar / 2) * 0.95, cn - 12 if cn > 62 else cn, 60 * intensity)
            if "timpani" in made:
                tp = made["timpani"]
                tn = bass_root if bass_root >= 40 else bass_root + 12
                if s.get("timpani_style") == "roll" and b == 7:
                    t = 0.0
                    while t < beats_per_bar:
                        # A roll on the dominant rising into the next section.
                        tp.note(t0 + ticks(t), ticks(0.25), tn, (50 + 40 * t / beats_per_bar) * intensity)
                        t += 0.25
                else:
                    tp.note(t0, ticks(1), tn, 96 * intensity)
                    if s.get("timpani_style") in ("march", "roll"):
                        tp.note(t0 + ticks(beats_per_bar / 2), ticks(1), tn, 80 * intensity)
            if "drums" in made:
                drums(made["drums"], s.get("drum_style", "march"), t0, ticks, beats_per_bar, b, intensity, rng, p.compound)
            if "hit" in made and b == 0:
                made["hit"].note(t0, ticks(1), pad_notes[0] + 12, 100 * intensity)
    length_ticks = n_bars * beats_per_bar * p.beat
    # Nothing sounds past the end: the renderer folds the ring of the last notes
    # back onto the start.
    for t in tracks:
        t.events = [e for e in t.events if e[0] <= length_ticks]
        fixed = []
        for tick, order, msg in t.events:
            fixed.append((min(tick, length_ticks), order, msg))
        t.events = fixed
    return tempo_us, tracks, length_ticks, n_bars * bar_sec


def drums(t, style, t0, ticks, beats, bar, intensity, rng, compound):
    v = intensity
    if style == "march":
        for q in range(beats):
            t.note(t0 + ticks(q), ticks(0.25), SNARE, (70 if q % 2 else 95) * v)
            if q % 2 == 1:
                t.note(t0 + ticks(q + 0.5), ticks(0.25), SNARE, 60 * v)
                t.note(t0 + ticks(q + 0.75), ticks(0.25), SNARE, 66 * v)
            if q == 0:
                t.note(t0, ticks(1), KICK, 100 * v)
        if bar == 0:
            t.note(t0, ticks(2), CRASH, 90 * v)
    elif style == "battle":
        for e in range(beats * 2):
            q = e / 2
            if e % 4 == 0:
                t.note(t0 + ticks(q), ticks(0.5), KICK, 110 * v)
            if e % 4 == 2:
                t.note(t0 + ticks(q), ticks(0.5), SNARE, 100 * v)
            if e in (3, 7) and rng.random() < 0.5:
                t.note(t0 + ticks(q), ticks(0.5), LOW_TOM, 90 * v)
            t.note(t0 + ticks(q), ticks(0.25), HAT if e % 2 else RIDE, 55 * v)
        if bar % 4 == 0:
            t.note(t0, ticks(2), CRASH, 100 * v)
        if bar == 7:
            for k, tom in enumerate([HIGH_TOM, HIGH_TOM, MID_TOM, MID_TOM, LOW_TOM, LOW_TOM, KICK, KICK]):
                t.note(t0 + ticks(beats - 2 + k * 0.25), ticks(0.25), tom, (80 + 4 * k) * v)
    elif style == "war":  # tribal toms, big and slow
        for q in range(beats):
            t.note(t0 + ticks(q), ticks(0.5), LOW_TOM if q % 2 == 0 else MID_TOM, (100 if q == 0 else 80) * v)
            if q == beats - 1:
                t.note(t0 + ticks(q + 0.5), ticks(0.5), LOW_TOM, 85 * v)
        if bar % 4 == 0:
            t.note(t0, ticks(1), KICK, 110 * v)
    elif style == "rock":
        for e in range(beats * 2):
            q = e / 2
            t.note(t0 + ticks(q), ticks(0.25), HAT, (70 if e % 2 == 0 else 50) * v)
            if e in (0, 3, 5):
                t.note(t0 + ticks(q), ticks(0.5), KICK, 105 * v)
            if e in (2, 6):
                t.note(t0 + ticks(q), ticks(0.5), SNARE, 105 * v)
        if bar % 4 == 0:
            t.note(t0, ticks(2), CRASH, 95 * v)
    elif style == "dance":  # tabor and tambourine
        if compound:
            for q in range(beats):
                t.note(t0 + ticks(q), ticks(0.33), MID_TOM if q % 2 == 0 else HIGH_TOM, 80 * v)
                t.note(t0 + ticks(q + 2 / 3), ticks(0.33), TAMBOURINE, 60 * v)
        else:
            for q in range(beats):
                t.note(t0 + ticks(q), ticks(0.5), MID_TOM if q % 2 == 0 else SIDE_STICK, 75 * v)
                t.note(t0 + ticks(q + 0.5), ticks(0.25), TAMBOURINE, 55 * v)
    elif style == "soft":
        t.note(t0, ticks(1), LOW_TOM, 50 * v)
        if bar % 2 == 1:
            t.note(t0 + ticks(beats - 1), ticks(1), TRIANGLE, 45 * v)


# The orchestras: (role, GM program, channel volume).
STYLES = {
    "heroic": dict(mode="major", tonic=50, tonics=[0, 2, 5, -2], bpm=104, harmony="heroic",
                   orchestra=[("lead", HORN, 110), ("lead2", TRUMPET, 96), ("pad", STRINGS, 92),
                              ("bass", CONTRABASS, 100), ("counter", CELLO, 80), ("timpani", TIMPANI, 100),
                              ("arp", HARP, 70), ("choir", CHOIR, 70)],
                   timpani_style="roll", bass_style="half", choir_in="CD"),
    "pastoral": dict(mode="major", tonic=55, tonics=[0, 2, -2, 5], bpm=88, harmony="gentle",
                     orchestra=[("lead", FLUTE, 104), ("lead2", OBOE, 96), ("pad", SLOW_STRINGS, 86),
                                ("arp", HARP, 80), ("bass", CELLO, 86), ("counter", CLARINET, 70)],
                     bass_style="whole", arp_step=0.5, intro_without_lead=True),
    "classical": dict(mode="major", tonic=50, tonics=[0, 5, 7, -2], bpm=100, harmony="gentle",
                      orchestra=[("lead", VIOLIN, 108), ("lead2", FLUTE, 96), ("arp", VIOLA, 76),
                                 ("bass", CELLO, 92), ("counter", BASSOON, 70), ("pad", STRINGS, 60)],
                      bass_style="walking", arp_step=0.5, busy=True, articulation=0.8),
    "medieval": dict(mode="dorian", tonic=50, tonics=[0, 2, 4], bpm=96, harmony="modal",
                     orchestra=[("lead", RECORDER, 106), ("lead2", FIDDLE, 90), ("arp", NYLON, 92),
                                ("bass", CELLO, 80), ("drums", 0, 90)],
                     drum_style="dance", bass_style="half", arp_step=0.5, busy=True, articulation=0.85),
    "minstrel": dict(mode="mixolydian", tonic=55, tonics=[0, 2, -5], bpm=72, meter=2, compound=True,
                     harmony="modal", form="AABA",
                     orchestra=[("lead", RECORDER, 104), ("lead2", VIOLIN, 92), ("arp", NYLON, 92),
                                ("bass", PIZZ, 88), ("drums", 0, 84)],
                     drum_style="dance", bass_style="half", arp_step=1 / 3, busy=True, articulation=0.85),
    "banquet": dict(mode="major", tonic=55, tonics=[0, 2, 5], bpm=80, meter=2, compound=True, harmony="gentle",
                    orchestra=[("lead", FIDDLE, 104), ("lead2", RECORDER, 100), ("arp", NYLON, 90),
                               ("bass", PIZZ, 90), ("counter", BAGPIPE, 56), ("drums", 0, 90)],
                    drum_style="dance", bass_style="half", arp_step=1 / 3, busy=True, articulation=0.8),
    "evil": dict(mode="minor", tonic=45, tonics=[0, 2, 5, -3], bpm=70, harmony="dark",
                 orchestra=[("lead", TROMBONE, 100), ("lead2", CHOIR, 100), ("pad", TREMOLO, 90),
                            ("low", CONTRABASS, 100), ("bass", TUBA, 80), ("timpani", TIMPANI, 104),
                            ("choir", CHOIR, 86), ("hit", CHURCH_ORGAN, 60)],
                 timpani_style="march", bass_style="whole", choir_always=True, articulation=0.96),
    "nordic": dict(mode="minor", tonic=45, tonics=[0, 2, -2], bpm=84, harmony="modal",
                   orchestra=[("lead", HORN, 108), ("lead2", OOHS, 96), ("pad", SLOW_STRINGS, 90),
                              ("bass", CONTRABASS, 96), ("timpani", TIMPANI, 96), ("drums", 0, 90),
                              ("counter", CELLO, 80)],
                   drum_style="war", timpani_style="march", bass_style="whole"),
    "battle": dict(mode="minor", tonic=45, tonics=[0, 2, 4, 5, -2, -3], bpm=138, harmony="dark",
                   orchestra=[("lead", BRASS, 108), ("lead2", HORN, 104), ("ostinato", STRINGS, 96),
                              ("bass", CONTRABASS, 100), ("timpani", TIMPANI, 100), ("drums", 0, 96),
                              ("pad", SLOW_STRINGS, 60), ("choir", CHOIR, 76)],
                   drum_style="battle", timpani_style="march", bass_style="eighths", choir_in="CD",
                   dynamics=[0.85, 0.95, 0.9, 1.0]),
    "mighty": dict(mode="minor", tonic=47, tonics=[0, 2, -2], bpm=112, harmony="heroic",
                   orchestra=[("lead", HORN, 110), ("lead2", TRUMPET, 96), ("ostinato", STRINGS, 92),
                              ("bass", CONTRABASS, 96), ("timpani", TIMPANI, 100), ("drums", 0, 86),
                              ("choir", CHOIR, 76)],
                   drum_style="march", timpani_style="roll", bass_style="half", choir_in="BD"),
    "colossus": dict(mode="phrygian", tonic=40, tonics=[0, 2, 5], bpm=96, harmony="dark",
                     orchestra=[("lead", TROMBONE, 110), ("lead2", CHOIR, 104), ("ostinato", STRINGS, 96),
                                ("low", TUBA, 100), ("bass", CONTRABASS, 100), ("timpani", TIMPANI, 110),
                                ("drums", 0, 100), ("choir", CHOIR, 90), ("hit", ORCH_HIT, 70)],
                     drum_style="war", timpani_style="march", bass_style="eighths", choir_always=True),
    "ethereal": dict(mode="lydian", tonic=52, tonics=[0, 2, 5], bpm=66, harmony="gentle", reverb=100,
                     orchestra=[("lead", OOHS, 96), ("lead2", FLUTE, 90), ("pad", WARM_PAD, 84),
                                ("arp", HARP, 84), ("choir", CHOIR_PAD, 70), ("bass", SLOW_STRINGS, 70),
                                ("counter", CELESTA, 60)],
                     bass_style="whole", arp_step=0.5, choir_always=True, intro_without_lead=True,
                     arp_octave=12),
    "uplifting": dict(mode="major", tonic=50, tonics=[0, 2, 3, 5], bpm=96, harmony="heroic",
                      orchestra=[("lead", STRINGS, 104), ("lead2", HORN, 104), ("pad", SLOW_STRINGS, 80),
                                 ("arp", PIANO, 70), ("bass", CONTRABASS, 90), ("timpani", TIMPANI, 86),
                                 ("choir", OOHS, 70)],
                      timpani_style="roll", bass_style="half", arp_step=0.5, choir_in="CD"),
    "rock": dict(mode="minor", tonic=40, tonics=[0, 2, 5, 7], bpm=126, harmony="rock",
                 orchestra=[("lead", OVERDRIVE, 100), ("lead2", ORGAN, 90), ("ostinato", DISTORTION, 84),
                            ("bass", BASS_FINGER, 100), ("drums", 0, 104), ("pad", STRINGS, 56)],
                 drum_style="rock", bass_style="eighths", busy=True, articulation=0.85,
                 ostinato_pattern=[0, 0, 1, 0, 2, 0, 1, 0]),
    "council": dict(mode="minor", tonic=48, tonics=[0, 2, -2], bpm=92, harmony="dark",
                    orchestra=[("lead", ENGLISH_HORN, 100), ("lead2", HORN, 96), ("pad", STRINGS, 84),
                               ("ostinato", PIZZ, 84), ("bass", CONTRABASS, 92), ("drums", 0, 76),
                               ("timpani", TIMPANI, 84)],
                    drum_style="march", bass_style="half", timpani_style="march"),
    "overture": dict(mode="major", tonic=50, tonics=[0, 5, -2, 3], bpm=100, harmony="heroic", form="ABCD",
                     orchestra=[("lead", VIOLIN, 104), ("lead2", BRASS, 100), ("pad", STRINGS, 88),
                                ("arp", HARP, 70), ("bass", CONTRABASS, 96), ("counter", HORN, 84),
                                ("timpani", TIMPANI, 94), ("choir", CHOIR, 70), ("drums", 0, 70)],
                     drum_style="march", timpani_style="roll", bass_style="half", choir_in="D",
                     dynamics=[0.7, 0.85, 0.9, 1.0]),
    "reflective": dict(mode="major", tonic=48, tonics=[0, 2, 5, 7], bpm=76, harmony="gentle",
                       orchestra=[("lead", HORN, 100), ("lead2", CELLO, 96), ("pad", SLOW_STRINGS, 90),
                                  ("arp", HARP, 76), ("bass", CONTRABASS, 86)],
                       bass_style="whole", arp_step=1),
    "celebration": dict(mode="major", tonic=53, tonics=[0, 2], bpm=120, harmony="heroic", form="AB",
                        orchestra=[("lead", TRUMPET, 110), ("lead2", HORN, 100), ("pad", STRINGS, 90),
                                   ("arp", GLOCK, 70), ("bass", TUBA, 90), ("timpani", TIMPANI, 96),
                                   ("drums", 0, 84)],
                        drum_style="march", timpani_style="march", bass_style="half", arp_step=0.5, busy=True),
    "vocal": dict(mode="major", tonic=50, tonics=[0, 2], bpm=100, harmony="heroic",
                  orchestra=[("lead", CHOIR, 112), ("lead2", HORN, 100), ("pad", STRINGS, 90),
                             ("arp", HARP, 72), ("bass", CONTRABASS, 96), ("timpani", TIMPANI, 96),
                             ("choir", OOHS, 74)],
                  timpani_style="roll", bass_style="half", choir_in="BCD"),
}

# Every theme the music manager names: its style and, where the game times
# its next pick by it, the seconds it lasts and the passes of the score that
# fill them.
THEMES = [
    ("TitleTheme", "heroic", None, 1),
    ("TitleThemeWithVocals2", "vocal", 130, 1),
    ("EtherealTheme", "ethereal", None, 1),
    ("OverworldTheme2", "pastoral", 128, 1),
    ("OldTheme", "medieval", 257, 2),
    ("ClassicalTheme", "classical", 143, 1),
    ("MedievalTheme", "medieval", 37, 1),
    ("Orchestral2", "uplifting", 143, 1),
    ("OverworldNordic", "nordic", 67, 1),
    ("MightyBattle", "mighty", 65, 1),
    ("Orchestral1", "classical", 1200, 8),
    ("Antares2", "evil", 52, 1),
    ("OverworldEvil", "evil", 104, 1),
    ("Antares3", "evil", 60, 1),
    ("AntaresEvil", "evil", None, 1),
    ("OverworldOverture1", "overture", 60, 1),
    ("OverworldOverture2", "overture", 60, 1),
    ("OverworldOverture3", "overture", 60, 1),
    ("LandBattleTheme1", "battle", 65, 1),
    ("LandBattleTheme2", "battle", 62, 1),
    ("LandBattleTheme3", "battle", 100, 1),
    ("LandBattleTheme4", "battle", 65, 1),
    ("LandBattleTheme5", "battle", 27, 1),
    ("LandBattleTheme6", "battle", 50, 1),
    ("LandBattleTheme7", "battle", 90, 1),
    ("LandBattleTheme8", "battle", 90, 1),
    ("ColossusTheme", "colossus", None, 1),
    ("bm3_intro_guide", "council", None, 1),
    ("KingsBanquet", "banquet", None, 1),
    ("MinstrelTheme", "minstrel", None, 1),
    ("OldSchoolRock", "rock", None, 1),
    ("RockTheme", "rock", None, 1),
    ("CelebrationTheme", "celebration", None, 1),
    ("UpliftingTheme1", "uplifting", None, 1),
    ("UpliftingTheme2", "uplifting", None, 1),
    ("UpliftingTheme3", "uplifting", None, 1),
    ("BM_EndChapterTheme", "reflective", None, 1),
]


def jingle(name, notes_spec, bpm, program_parts, reverb=60):
    """A short score: parts of (program, [(beat, beats, pitch, velocity)])."""
    tracks = []
    ch = 0
    for program, notes in program_parts:
        channel = 9 if program is None else ch
        if program is not None:
            ch += 1
        t = Track(channel, program, volume=110, reverb=reverb)
        for beat, beats, pitch, vel in notes:
            t.note(beat * PPQ, beats * PPQ, pitch, vel)
        tracks.append(t)
    end = max(int((b + l) * PPQ) for _, ns in program_parts for b, l, _, _ in ns)
    return int(60e6 / bpm), tracks, end


def chord_notes(beat, beats, pitches, vel):
    return [(beat, beats, p, vel) for p in pitches]


def jingles():
    J = {}
    C = 60
    # Victory: a rising brass call over a held major chord and a timpani roll.
    J["Victory1"] = jingle("Victory1", None, 120, [
        (TRUMPET, [(0, 0.5, C + 7, 100), (0.5, 0.5, C + 7, 100), (1, 0.5, C + 7, 100), (1.5, 2.5, C + 12, 115),
                   (4, 0.5, C + 11, 100), (4.5, 0.5, C + 12, 105), (5, 3, C + 16, 120)]),
        (HORN, chord_notes(1.5, 2.5, [C, C + 4], 90) + chord_notes(5, 3, [C + 4, C + 7], 100)),
        (STRINGS, chord_notes(0, 8, [C - 12, C - 5, C + 4], 80)),
        (TIMPANI, [(b / 4, 0.25, 43, 60 + b * 2) for b in range(16)] + [(5, 1, 36, 110)])])
    J["Victory2"] = jingle("Victory2", None, 132, [
        (BRASS, chord_notes(0, 1, [C + 2, C + 7], 100) + chord_notes(1, 1, [C + 4, C + 9], 100) +
         chord_notes(2, 1, [C + 5, C + 11], 105) + chord_notes(3, 4, [C + 7, C + 12, C + 16], 120)),
        (STRINGS, chord_notes(3, 4, [C - 12, C, C + 7], 90)),
        (TIMPANI, [(3, 1, 36, 115), (5, 1, 43, 90)]),
        (None, [(3, 2, CRASH, 110)])])
    # Defeat: a falling minor line over low strings.
    J["Failure"] = jingle("Failure", None, 76, [
        (TROMBONE, [(0, 1, C + 3, 95), (1, 1, C + 2, 90), (2, 1, C - 1, 90), (3, 3, C, 85)]),
        (CONTRABASS, [(0, 6, C - 24, 90)]),
        (STRINGS, chord_notes(0, 6, [C - 12, C - 9, C - 5], 70))])
    J["DeathTheme"] = jingle("DeathTheme", None, 60, [
        (CHOIR, chord_notes(0, 4, [C - 12, C - 9, C - 5], 90) + chord_notes(4, 4, [C - 13, C - 10, C - 6], 85)),
        (CONTRABASS, [(0, 4, C - 24, 90), (4, 4, C - 25, 85)]),
        (BELLS, [(0, 3, C - 12, 90), (4, 3, C - 13, 80)]),
        (TIMPANI, [(0, 1, 36, 100), (4, 1, 36, 90)])])
    J["ChapterJingle"] = jingle("ChapterJingle", None, 96, [
        (HORN, [(0, 1, C - 5, 90), (1, 0.5, C, 95), (1.5, 0.5, C + 2, 95), (2, 3, C + 4, 105)]),
        (HARP, [(k * 0.25, 1.5, C + [0, 4, 7, 12, 16, 19, 24, 28][k], 80) for k in range(8)]),
        (STRINGS, chord_notes(0, 5, [C - 12, C - 5, C + 4], 75))])
    J["PreBattle_Jingle"] = jingle("PreBattle_Jingle", None, 110, [
        (BRASS, [(0, 0.75, C - 3, 105), (0.75, 0.25, C - 3, 95), (1, 1, C + 2, 110), (2, 0.75, C, 105),
                 (2.75, 0.25, C - 1, 95), (3, 2, C - 3, 115)]),
        (None, [(b * 0.5, 0.25, SNARE, 90) for b in range(8)] + [(3, 1, CRASH, 100)]),
        (TIMPANI, [(0, 1, 45, 110), (3, 1, 45, 115)])])
    J["LaurelsTrombone"] = jingle("LaurelsTrombone", None, 90, [
        (TROMBONE, [(0, 0.5, C - 5, 100), (0.5, 0.5, C, 105), (1, 2, C + 4, 110)]),
        (TUBA, [(1, 2, C - 20, 90)])])
    J["LaurelsVictory"] = jingle("LaurelsVictory", None, 126, [
        (TRUMPET, [(0, 0.33, C + 7, 100), (0.33, 0.33, C + 9, 100), (0.66, 0.34, C + 11, 100), (1, 2, C + 12, 115)]),
        (GLOCK, [(1, 1, C + 24, 90), (1.5, 1, C + 28, 85)]),
        (STRINGS, chord_notes(1, 2, [C - 12, C + 4, C + 7], 80))])
    J["Theme_CaptainBattle"] = jingle("Theme_CaptainBattle", None, 140, [
        (BRASS, [(b, 0.9, C - 3 + [0, 3, 7, 5, 3, 2, 0, -2][b], 100) for b in range(8)]),
        (STRINGS, [(b * 0.5, 0.3, C - 15 + (7 if b % 4 == 2 else 0), 85) for b in range(16)]),
        (None, [(b * 0.5, 0.25, KICK if b % 2 == 0 else SNARE, 95) for b in range(16)] + [(0, 1, CRASH, 100)])])
    # Stings.
    J["drums_orchestral1"] = jingle("drums_orchestral1", None, 100, [
        (TIMPANI, [(b * 0.25, 0.25, 41, 50 + b * 4) for b in range(12)] + [(3, 1, 36, 120)]),
        (None, [(3, 2, CRASH, 110)])])
    J["drums_orchestral2"] = jingle("drums_orchestral2", None, 100, [
        (None, [(0, 0.5, KICK, 110), (0.5, 0.5, LOW_TOM, 100), (1, 0.5, KICK, 110), (1.5, 0.25, SNARE, 90),
                (1.75, 0.25, SNARE, 95), (2, 1, KICK, 120), (2, 2, CRASH, 110)]),
        (TIMPANI, [(0, 1, 40, 100), (2, 1, 35, 115)])])
    J["drums_ominous"] = jingle("drums_ominous", None, 60, [
        (TIMPANI, [(0, 1, 36, 110), (1, 1, 36, 70), (2, 1, 37, 105), (3, 1, 36, 60)]),
        (TAIKO, [(0, 1, 45, 100), (2, 1, 45, 100)]),
        (CONTRABASS, [(0, 4, 28, 90)])])
    J["strings_orchestral"] = jingle("strings_orchestral", None, 80, [
        (TREMOLO, chord_notes(0, 3, [C - 12, C - 9, C - 5, C], 70) + chord_notes(3, 2, [C - 10, C - 7, C - 2, C + 2], 95)),
        (CONTRABASS, [(0, 5, C - 24, 90)])])
    J["BigDrums"] = jingle("BigDrums", None, 90, [
        (TAIKO, [(0, 1, 40, 120), (1, 1, 40, 100), (1.5, 0.5, 45, 90), (2, 2, 36, 125)]),
        (None, [(0, 1, KICK, 110), (2, 2, CRASH, 100)])])
    J["wardrums"] = jingle("wardrums", None, 120, [
        (None, [(b * 0.5, 0.5, [LOW_TOM, LOW_TOM, MID_TOM, LOW_TOM][b % 4], 100 if b % 4 == 0 else 80)
                for b in range(16)] + [(b, 0.5, KICK, 110) for b in range(0, 8, 2)])])
    J["survivalDrums"] = jingle("survivalDrums", None, 132, [
        (None, [(b * 0.5, 0.5, [KICK, HIGH_TOM, MID_TOM, LOW_TOM][b % 4], 95) for b in range(24)] +
         [(b * 0.25, 0.2, HAT, 50) for b in range(48)]),
        (TAIKO, [(b * 2, 1, 40, 110) for b in range(6)])])
    J["QuestSnare5"] = jingle("QuestSnare5", None, 120, [
        (None, [(b * 0.125, 0.125, SNARE, 50 + b * 3) for b in range(16)] + [(2, 1, SNARE, 120), (2, 2, CRASH, 90)])])
    # Leader stingers: a short motto in each leader's colour.
    motto = {
        "AntaresStinger": (CHOIR, [0, 1, 0, -2, -5], 50, True),
        "BelgraveStinger": (TRUMPET, [0, 4, 7, 12], 62, False),
        "BorsStinger": (HORN, [0, 3, 7, 5, 0], 48, True),
        "LionelStinger": (BRASS, [0, 7, 4, 12], 60, False),
        "HeChaosStinger": (DISTORTION, [0, 6, 1, 7, 0], 52, True),
        "WolfgangStinger": (TROMBONE, [0, 5, 7, 10, 12], 50, False),
        "ArglaxxStinger": (TUBA, [0, -1, 0, 3, -2], 40, True),
        "HelmguardStinger": (FLUTE, [0, 2, 4, 7, 9], 72, False),
        "SlowHitStinger": (ORCH_HIT, [0, 0, -5], 48, True),
    }
    for key, (program, steps, root, dark) in motto.items():
        notes = [(k * 0.5, 0.5 if k < len(steps) - 1 else 2, root + st, 100 + 4 * k) for k, st in enumerate(steps)]
        chord = [root - 12, root - 12 + (3 if dark else 4), root - 5]
        end = len(steps) * 0.5
        J[key] = jingle(key, None, 100, [
            (program, notes),
            (STRINGS, chord_notes(0, end + 1.5, chord, 80)),
            (TIMPANI, [(0, 1, root - 12 if root - 12 >= 35 else root, 100), (end - 0.5, 1, root - 12 if root - 12 >= 35 else root, 110)])])
    return J



# General MIDI sound effects and more programs used by the effects.
MUSIC_BOX, VIBES, FX_CRYSTAL, FX_ATMOSPHERE, FX_GOBLINS, FX_ECHOES, FX_SCIFI = 10, 11, 98, 99, 101, 102, 103
BREATH, SEASHORE, BIRD, APPLAUSE, GUNSHOT, REVERSE_CYMBAL = 121, 122, 123, 126, 127, 119
HI_WOOD, LOW_WOOD, LOW_FLOOR_TOM = 76, 77, 41


class Effect:
    """A short score of parts, each a program with notes, bends and swells."""

    def __init__(self, bpm=120):
        self.bpm = bpm
        self.parts = []

    def part(self, program, volume=110, reverb=50):
        channel = 9 if program is None else len([p for p in self.parts if p[0] is not None])
        if channel >= 9 and program is not None:
            channel += 1
        t = Track(channel, program, volume=volume, reverb=reverb)
        self.parts.append((program, t))
        return t

    def score(self):
        tracks = [t for _, t in self.parts]
        end = max(e[0] for t in tracks for e in t.events)
        return int(60e6 / self.bpm), tracks, end


def B(beats):
    return beats * PPQ


def effects():
    """Effects that the soundfont makes sound like what they name: crowds from
    its applause and choir, rain and surf from its seashore, hooves from its
    wood blocks, thunder from its drums, magic from its bells and pads."""
    E = {}
    rng = random.Random(7)

    def crowd(key, seconds, cheer, boo=False, size=1.0):
        e = Effect(60)
        a = e.part(APPLAUSE, volume=int(90 + 30 * size))
        a.note(0, B(seconds), 60 + rng.randint(-3, 3), 100)
        a.note(B(0.1), B(seconds - 0.2), 67 + rng.randint(-3, 3), 80)
        if cheer or boo:
            v = e.part(CHOIR, volume=110)
            for k in range(int(6 * size)):
                start = rng.uniform(0, seconds * 0.4)
                pitch = rng.choice([52, 55, 57, 59, 60, 62, 64]) - (7 if boo else 0)
                length = rng.uniform(0.6, 1.2) if boo else rng.uniform(0.3, 0.7)
                v.note(B(start), B(length), pitch, 90)
            for k in range(12):
                t = k / 11 * seconds * 0.6
                v.bend(B(t), (-0.9 * k / 11) if boo else (0.6 * k / 11))
        return e

    E["crowd_applause"] = crowd("crowd_applause", 4.0, False)
    E["crowd_cheer1"] = crowd("crowd_cheer1", 3.0, True)
    E["crowd_cheer2"] = crowd("crowd_cheer2", 3.5, True, size=1.3)
    E["crowd_cheer3"] = crowd("crowd_cheer3", 2.5, True, size=0.8)
    E["crowd_boo"] = crowd("crowd_boo", 3.0, False, boo=True)
    E["squadCheer"] = crowd("squadCheer", 2.0, True, size=0.7)
    E["squadBoo"] = crowd("squadBoo", 2.0, False, boo=True, size=0.7)

    def surf(notes, seconds=8, birds=0, bells=0, drone=None, wind=False, thunder=False):
        e = Effect(60)
        w = e.part(SEASHORE, volume=120, reverb=70)
        for pitch, vel in notes:
            w.note(0, B(seconds), pitch, vel)
        if wind:
            w.control(0, 11, 60)
            for k in range(16):
                w.control(B(seconds * k / 16), 11, 70 + 50 * abs(((k + 4) % 8) - 4) / 4)
        if birds:
            b = e.part(BIRD, volume=70, reverb=80)
            for k in range(birds):
                b.note(B(rng.uniform(0.5, seconds - 1)), B(0.4), rng.randint(72, 90), 70)
        if bells:
            b = e.part(TUBULAR_BELLS, volume=70, reverb=90)
            for k in range(bells):
                b.note(B(1 + 3 * k), B(2), rng.choice([60, 64, 67]), 60)
        if drone:
            d = e.part(drone[0], volume=80, reverb=80)
            for pitch in drone[1]:
                d.note(0, B(seconds), pitch, 60)
        if thunder:
            t = e.part(TIMPANI, volume=110)
            at = rng.uniform(2, 4)
            for k in range(12):
                t.note(B(at + k * 0.12), B(0.2), 36, 100 - 6 * k)
        return e

    TUBULAR_BELLS = BELLS
    E["heavyRain"] = surf([(40, 120), (52, 110), (64, 90)])
    E["lightRain"] = surf([(72, 80), (84, 60)])
    E["rain"] = surf([(55, 100), (67, 80)])
    E["stormOcean"] = surf([(30, 127), (42, 110)], thunder=True)
    E["snowfall"] = surf([(88, 50)], seconds=8, wind=True, drone=(FX_CRYSTAL, [84, 91]))
    E["snow_wind"] = surf([(76, 90), (81, 70)], wind=True)
    E["wind_light"] = surf([(79, 70)], wind=True)
    E["swamp"] = surf([(36, 60)], birds=2, drone=(FX_GOBLINS, [40]))
    E["evil_swamp"] = surf([(34, 70)], drone=(CHOIR, [38, 45, 46]))
    E["overland_ambient1"] = surf([(84, 40)], birds=6, wind=True)
    E["overland_ambient2"] = surf([(80, 45)], birds=4, drone=(WARM_PAD, [55, 62]))
    E["town"] = surf([(70, 30)], bells=2, drone=(APPLAUSE, [48]))

    def storm(rumble, crack):
        e = Effect(60)
        if crack:
            g = e.part(GUNSHOT, volume=120)
            g.note(0, B(0.5), 36, 127)
            g.note(B(0.05), B(0.5), 30, 110)
            c = e.part(None)
            c.note(0, B(2), CRASH, 120)
        t = e.part(TIMPANI, volume=120)
        for k in range(int(rumble * 8)):
            t.note(B(0.1 + k / 8), B(0.2), rng.choice([35, 36, 38]), max(30, 120 - int(90 * k / (rumble * 8))))
        s2 = e.part(SEASHORE, volume=127)
        s2.note(0, B(rumble + 1), 24, 127)
        d = e.part(TAIKO, volume=110)
        d.note(0, B(1), 36, 120)
        return e

    E["thunder"] = storm(3, False)
    E["lightningStrike"] = storm(1.5, True)
    E["earthquake"] = storm(4, False)

    def gallop(key, strides, slow=False, call=False):
        e = Effect(100)
        h = e.part(None)
        t = 0.0
        for k in range(strides):
            step = 0.75 if not slow else 0.75 + 0.25 * k / strides
            for off, hoof in ((0, LOW_WOOD), (0.18, HI_WOOD), (0.3, LOW_WOOD)):
                h.note(B(t + off * step / 0.75), B(0.1), hoof, 100 - (30 * k / strides if slow else 0))
                h.note(B(t + off * step / 0.75), B(0.1), LOW_FLOOR_TOM, 60)
            t += step
        if call:
            tr = e.part(TRUMPET, volume=110)
            for k, (pitch, beats) in enumerate([(67, 0.5), (72, 0.5), (76, 0.5), (79, 1.5)]):
                tr.note(B(sum(b for _, b in [(67, 0.5), (72, 0.5), (76, 0.5), (79, 1.5)][:k])), B(beats), pitch, 110)
        return e

    E["horseGallop"] = gallop("horseGallop", 6)
    E["cavalry_endride"] = gallop("cavalry_endride", 5, slow=True)
    E["CavalryCharge"] = gallop("CavalryCharge", 6, call=True)

    # Magic: a figure on bells or a shimmering pad, each spell its own.
    magic_programs = [CELESTA, GLOCK, MUSIC_BOX, VIBES, HARP, FX_CRYSTAL, FX_ATMOSPHERE, FX_ECHOES, FX_SCIFI,
                      CHOIR_PAD, WARM_PAD, FX_GOBLINS]

    def sparkle(program, root, steps, step_beats, pad=None, down=False, bpm=120):
        e = Effect(bpm)
        m = e.part(program, volume=110, reverb=90)
        for k, st in enumerate(steps):
            m.note(B(k * step_beats), B(step_beats * 3), root + (-st if down else st), 100 - 2 * k)
        if pad:
            p2 = e.part(pad[0], volume=80, reverb=90)
            for pitch in pad[1]:
                p2.note(0, B(len(steps) * step_beats + 1), pitch, 70)
        return e

    scales = [[0, 4, 7, 12, 16, 19, 24], [0, 3, 7, 10, 12, 15], [0, 2, 4, 7, 9, 12, 14, 16], [0, 7, 12, 19, 24],
              [0, 5, 7, 12, 17, 19], [0, 1, 6, 7, 12, 13]]
    for n in range(1, 17):
        program = magic_programs[(n - 1) % len(magic_programs)]
        steps = scales[(n * 5) % len(scales)]
        root = 60 + (n * 7) % 12
        pad = (CHOIR_PAD if n % 2 else WARM_PAD, [root - 12, root - 5]) if n % 3 else None
        E["spellSound%d" % n] = sparkle(program, root, steps, 0.125 + 0.0625 * (n % 3), pad, down=n % 4 == 0)
    E["magicTinkle"] = sparkle(CELESTA, 84, [0, 4, 7, 11, 12, 16], 0.125)
    E["spellHeal"] = sparkle(HARP, 60, [0, 4, 7, 12, 16, 19, 24, 28], 0.125, (CHOIR, [48, 52, 55, 60]))
    E["spellFear"] = sparkle(TREMOLO, 48, [0, 1, 0, 6, 7, 6], 0.25, (CHOIR, [36, 42, 43]), bpm=90)
    E["inspire_troops"] = sparkle(BRASS, 60, [0, 7, 12, 16, 19], 0.25, (STRINGS, [48, 55, 64]))
    for n in range(1, 6):
        E["gotStar%d" % n] = sparkle(GLOCK, 72 + 2 * n, [0, 4, 7, 12][: 1 + min(3, n)] + [12 + 4 * (n > 3)], 0.125)
    E["collectableAppears"] = sparkle(HARP, 67, [0, 2, 4, 7, 9, 12, 14, 16, 19], 0.0625, (FX_CRYSTAL, [79, 84]))
    E["collectableTaken"] = sparkle(MUSIC_BOX, 79, [0, 5, 9, 12], 0.125)
    E["fillUpXPBar"] = sparkle(HARP, 55, [0, 2, 4, 5, 7, 9, 11, 12, 14, 16, 17, 19, 21, 23, 24], 0.0625)
    E["openChest"] = sparkle(HARP, 60, [0, 4, 7, 12, 16, 19, 24], 0.0625, (GLOCK, [84, 88, 91]))
    E["GemsChest_Open"] = sparkle(CELESTA, 72, [0, 7, 4, 12, 11, 16, 19, 24], 0.09, (FX_CRYSTAL, [84]))
    E["SpecialEvent"] = sparkle(VIBES, 65, [0, 4, 7, 11, 14], 0.2, (CHOIR, [53, 57, 60, 64]))
    E["teleport"] = sparkle(FX_SCIFI, 60, [0, 12, 7, 19, 12, 24], 0.08, (REVERSE_CYMBAL, [60]))
    return E


def main():
    listed = []
    seen = set()
    for name, style, seconds, passes in THEMES:
        if name in seen:
            continue
        seen.add(name)
        tempo, tracks, end, length = compose(name, STYLES[style], seconds, passes)
        write_midi(os.path.join(HERE, name + ".mid"), tempo, tracks, end)
        if seconds:
            listed.append(f"{name} {seconds}")
        else:
            listed.append(name)
        print(f"{name:24s} {style:12s} score {length:7.2f} s x{passes}")
    os.makedirs(SOUNDS, exist_ok=True)
    for name, (tempo, tracks, end) in jingles().items():
        write_midi(os.path.join(SOUNDS, name + ".mid"), tempo, tracks, end)
    loops = ["heavyRain", "lightRain", "rain", "stormOcean", "snowfall", "snow_wind", "wind_light", "swamp",
             "evil_swamp", "overland_ambient1", "overland_ambient2", "town"]
    made = effects()
    for name, effect in made.items():
        write_midi(os.path.join(SOUNDS, name + ".mid"), *effect.score())
    with open(os.path.join(SOUNDS, "loops.txt"), "w") as f:
        f.write("# Sounds scored here that loop without a seam (weather and ambience).\n"
                "# Written by compose.py.\n")
        for name in loops:
            f.write(name + "\n")
    with open(os.path.join(HERE, "themes.txt"), "w") as f:
        f.write("# Sound keys that are music themes, each with its score <key>.mid here.\n"
                "# A number after the key is the seconds the theme lasts: the game times\n"
                "# its next pick by it, and a shorter score is played again to fill it.\n"
                "# Written by compose.py.\n")
        for line in listed:
            f.write(line + "\n")


if __name__ == "__main__":
    main()
