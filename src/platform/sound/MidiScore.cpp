/*
 * Works out how long a MIDI file plays without playing it. lengthSeconds walks each track through
 * a Reader, gathering the tempo changes of all tracks into one map along with the furthest tick,
 * and only then turns ticks into seconds, because a change in one track also times the notes of
 * the others.
 */
#include "platform/sound/MidiScore.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace platform {

namespace {
struct Reader {
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
    bool ok = true;
    std::uint32_t byte() {
        // Running off the end yields 0 and clears ok for good, so a caller may read several fields
        // and test once.
        if (at >= bytes.size()) {
            ok = false;
            return 0;
        }
        return bytes[at++];
    }
    std::uint32_t be(int n) {
        std::uint32_t v = 0;
        for (int i = 0; i < n; ++i)
            v = v << 8 | byte();
        return v;
    }
    std::uint32_t varlen() {
        std::uint32_t v = 0;
        // Seven bits a byte, the top bit meaning more follow: 0x81 0x48 gives 128 + 72 = 200.
        for (int i = 0; i < 4; ++i) {
            std::uint32_t b = byte();
            v = v << 7 | (b & 0x7f);
            if (!(b & 0x80)) return v;
        }
        ok = false;
        return v;
    }
    bool tag(const char* t) {
        if (at + 4 > bytes.size() || std::memcmp(bytes.data() + at, t, 4) != 0) return false;
        at += 4;
        return true;
    }
};
} // namespace

std::optional<double> MidiScore::lengthSeconds(std::span<const std::uint8_t> bytes) {
    Reader r{bytes};
    if (!r.tag("MThd") || r.be(4) != 6) return std::nullopt;
    r.be(2); // format
    const std::uint32_t tracks = r.be(2);
    const std::uint32_t division = r.be(2);
    if (!r.ok || division == 0 || (division & 0x8000)) return std::nullopt; // no SMPTE time
    // The tempo until a change is found, in microseconds per quarter note; an event at tick 0
    // replaces this entry.
    std::map<std::uint64_t, std::uint32_t> tempos{{0, 500000}};
    std::uint64_t end = 0;
    for (std::uint32_t t = 0; t < tracks; ++t) {
        if (!r.tag("MTrk")) return std::nullopt;
        const std::uint32_t size = r.be(4);
        const std::size_t stop = r.at + size;
        if (!r.ok || stop > bytes.size()) return std::nullopt;
        std::uint64_t tick = 0;
        std::uint32_t status = 0;
        while (r.ok && r.at < stop) {
            tick += r.varlen();
            std::uint32_t b = r.byte();
            if (b == 0xff) {
                const std::uint32_t type = r.byte(), len = r.varlen();
                if (type == 0x51 && len == 3)
                    tempos[tick] = r.be(3);
                else
                    r.at += len;
                if (type == 0x2f) break;
            } else if (b == 0xf0 || b == 0xf7) {
                // C++17 evaluates the right side of += first, so the skip counts from the byte
                // after the length.
                r.at += r.varlen();
            } else {
                if (b & 0x80)
                    status = b;
                else
                    --r.at; // running status
                const std::uint32_t kind = status & 0xf0;
                // Data came before any status byte.
                if (kind == 0) return std::nullopt;
                r.at += (kind == 0xc0 || kind == 0xd0) ? 1 : 2;
            }
        }
        if (!r.ok || r.at > stop) return std::nullopt;
        r.at = stop;
        end = std::max(end, tick);
    }
    double seconds = 0;
    std::uint64_t from = 0;
    std::uint32_t tempo = 500000;
    // With 480 ticks a quarter note, an end at 960 and a change to 250000 at 480, the loop adds
    // 0.5 s and the stretch after it 0.25 s.
    for (const auto& [at, us] : tempos) {
        if (at >= end) break;
        seconds += double(at - from) * tempo / 1e6 / division;
        from = at;
        tempo = us;
    }
    seconds += double(end - from) * tempo / 1e6 / division;
    return seconds;
}

} // namespace platform
