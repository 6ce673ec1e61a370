#pragma once

#include <string>

// Kinds of map collectable; the kind is also the frame of the collectable clip.
class CollectableTypes {
public:
    static constexpr int GOLD = 1;
    static constexpr int MERCENARIES = 2;
    static constexpr int ADVENTURE = 3;
    static constexpr int LAUREL = 4;

    // The number of kinds: a random kind is a draw from 1 to this.
    static constexpr int maxCollectables = 4;

    // The label of a kind; any other kind gives "nothingt".
    static std::string getCollectable(int kind);
};
