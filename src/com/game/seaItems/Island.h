#pragma once

#include <cstdint>

#include "com/game/seaItems/SeaItem.h"

// A province's token on the world map.
class Island : public SeaItem {
public:
    using SeaItem::SeaItem;

    // Opens the command bar on the province; in the player's turn it also
    // becomes the map's selected province.
    virtual void itemSelected(bool showMe = true);
    // Ends its highlight.
    virtual void itemDeselected();
    // Tints the token; the default colour stands for the owner's colour.
    virtual void changeIslandColor(std::uint32_t colour = DEFAULT_COLOUR);
    // The garrison is destroyed and the province is nobody's again.
    virtual void clearIsland();

    static constexpr std::uint32_t DEFAULT_COLOUR = 0xFF66CC;
    bool highlighted = false;
};
