#pragma once

#include <cstdint>
#include <memory>

#include "com/game/seaItems/SeaItem.h"

class IslandHighlight;

// A province on the world map: its shape, tinted in its owner's colour.
class Island : public SeaItem {
public:
    explicit Island(std::shared_ptr<SeaObject> record);

    std::shared_ptr<IslandHighlight> islandHighlight;

    // Opens the command bar on the province; in the player's turn it also
    // becomes the map's selected province.
    virtual void itemSelected(bool showMe = true);
    // Ends its highlight.
    virtual void itemDeselected();
    // Tints the province; the default colour stands for the owner's colour.
    virtual void changeIslandColor(std::uint32_t colour = DEFAULT_COLOUR);
    // The garrison is destroyed and the province is nobody's again.
    virtual void clearIsland();

    static constexpr std::uint32_t DEFAULT_COLOUR = 0xFF66CC;
    bool highlighted = false;

protected:
    void doItemReady() override;
};
