#pragma once

#include <cstdint>
#include <string>
#include <vector>

// How each leader looks, in one place: the colour the map tints his
// provinces with, a second colour for trim, and the one feature he wears on
// every picture of him (token, portrait, crest, battle figure, joust and duel
// figures, result card). The art scripts read this file to draw those
// families, and the leader-look test checks the drawn art against it, so a
// leader cannot wear horns on one screen and a crown on the next.
struct LeaderLook {
    int number;
    std::uint32_t colour; // map tint, banners and the body of his clothes
    std::uint32_t trim;   // stripes, crest charge and the joust and duel coats
    const char* feature;  // mane, crown, plume, horns, beard, mitre, hat, hood
    std::uint32_t skin;
    std::uint32_t hair;
};

class tomeOfHeraldry {
public:
    tomeOfHeraldry() = delete;

    // No owner, the empty seats and the monsters: white, as the map shows them.
    static constexpr std::uint32_t NO_OWNER_COLOUR = 0xFFFFFF;

    static const std::vector<LeaderLook>& looks();
    // The look of leader `number`, or nullptr for a number with none.
    static const LeaderLook* lookOf(int number);
    static std::uint32_t colourOf(int number);
    static std::string featureOf(int number);
};
