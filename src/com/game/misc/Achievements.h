/*
 * Supplies achievement ids as shared string constants; the class has no methods and no changing
 * state, and its members are read straight from the class name.
 */
#pragma once

#include <string>

// Achievement ids handed to the portal's achievement hook. Each id is the text
// of its own constant name.
class Achievements {
public:
    // Using the constant lets the compiler catch a misspelt name, which a bare string at the call
    // site would not. A renamed constant needs its text changed with it.
    static inline const std::string MISSION_1 = "MISSION_1";
    // Nothing here looks a chapter up by number. Code that builds the id itself gets the same
    // text, "CHAPTER_" plus 4 being "CHAPTER_4", but there is no constant past 9.
    static inline const std::string CHAPTER_1 = "CHAPTER_1";
    static inline const std::string CHAPTER_2 = "CHAPTER_2";
    static inline const std::string CHAPTER_3 = "CHAPTER_3";
    static inline const std::string CHAPTER_4 = "CHAPTER_4";
    static inline const std::string CHAPTER_5 = "CHAPTER_5";
    static inline const std::string CHAPTER_6 = "CHAPTER_6";
    static inline const std::string CHAPTER_7 = "CHAPTER_7";
    static inline const std::string CHAPTER_8 = "CHAPTER_8";
    static inline const std::string CHAPTER_9 = "CHAPTER_9";
    static inline const std::string WIN_CONQUER_MODE = "WIN_CONQUER_MODE";
    static inline const std::string WIN_SURVIVAL_MODE = "WIN_SURVIVAL_MODE";
    static inline const std::string WIN_QUICK_BATTLE_MODE = "WIN_QUICK_BATTLE_MODE";
    static inline const std::string MERCHANT_PRINCE = "MERCHANT_PRINCE";
    static inline const std::string DEFEAT_KONG = "DEFEAT_KONG";
    static inline const std::string DEFEAT_PLATOS = "DEFEAT_PLATOS";
    static inline const std::string DEFEAT_AUTOMATON = "DEFEAT_AUTOMATON";
    static inline const std::string DEFEAT_SHITZURANTULA = "DEFEAT_SHITZURANTULA";
    static inline const std::string DEFEAT_YETI = "DEFEAT_YETI";
    static inline const std::string FULLY_UPGRADED = "FULLY_UPGRADED";
};
