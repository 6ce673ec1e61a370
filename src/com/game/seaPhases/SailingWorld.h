#pragma once

#include <cstdint>

// The world-map phase. For now it holds what the campaign model asks of it.
class SailingWorld {
public:
    virtual ~SailingWorld() = default;

    // Repaints a province's token in the colour; an id without a token is ignored.
    virtual void redrawIsland(int provinceId, std::uint32_t colour) {
        (void)provinceId;
        (void)colour;
    }
};
