/*
 * Gathers the strings that tell world-map records apart by kind; the constructor is deleted, so
 * the class is no more than a scope for these constants.
 */
#pragma once

#include <string>

// Kinds of world-map record.
class SeaItemTypes {
public:
    SeaItemTypes() = delete;
    static inline const std::string SHIP = "ship";     // a leader's marker
    static inline const std::string ISLAND = "island"; // a province
    static inline const std::string ISLAND_HIGHLIGHT = "islandHighlight";
    static inline const std::string MONSTER = "monster";
    static inline const std::string WAVE = "wave";
    static inline const std::string CLOUD = "cloud";
    static inline const std::string FLOTSAM = "flotsam";
};
