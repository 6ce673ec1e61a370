#pragma once
// One small random change to a byte string, of the kinds a fuzzer makes: the
// seeded mutation runs in the tests use it on their seeds.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

inline void mutateBytes(std::vector<std::uint8_t>& b, std::mt19937& rng) {
    auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
    static const std::uint8_t interesting[] = {0x00, 0x01, 0x02, 0x06, 0x09, 0x0A, 0x0C, 0x0D,
                                               0x11, 0x7F, 0x80, 0xBF, 0xC0, 0xFE, 0xFF};
    switch (pick(6)) {
    case 0: // flip a bit
        if (!b.empty()) b[pick(b.size())] ^= static_cast<std::uint8_t>(1u << pick(8));
        break;
    case 1: // an interesting byte
        if (!b.empty()) b[pick(b.size())] = interesting[pick(sizeof interesting)];
        break;
    case 2: // truncate
        b.resize(b.empty() ? 0 : pick(b.size()));
        break;
    case 3: { // insert a few random bytes
        std::size_t at = pick(b.size() + 1);
        std::size_t n = 1 + pick(4);
        for (std::size_t i = 0; i < n; ++i)
            b.insert(b.begin() + static_cast<std::ptrdiff_t>(at), static_cast<std::uint8_t>(pick(256)));
        break;
    }
    case 4: { // delete a run
        if (b.empty()) break;
        std::size_t at = pick(b.size());
        std::size_t n = std::min(b.size() - at, 1 + pick(8));
        b.erase(b.begin() + static_cast<std::ptrdiff_t>(at), b.begin() + static_cast<std::ptrdiff_t>(at + n));
        break;
    }
    default: { // repeat a run somewhere else
        if (b.empty()) break;
        std::size_t at = pick(b.size());
        std::size_t n = std::min(b.size() - at, 1 + pick(16));
        std::vector<std::uint8_t> run(b.begin() + static_cast<std::ptrdiff_t>(at),
                                      b.begin() + static_cast<std::ptrdiff_t>(at + n));
        b.insert(b.begin() + static_cast<std::ptrdiff_t>(pick(b.size() + 1)), run.begin(), run.end());
        break;
    }
    }
}
