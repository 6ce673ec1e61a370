#pragma once
#include <array>
#include <string>

class GameDataObject;

// The council's rules over the game record: the seven awards, each a Laurel
// to the leader ranked first on its statistic (equal leaders in turn order),
// and the final ranking on Laurels that names the conqueror and the
// player's place.
class CouncilAwards {
public:
    CouncilAwards() = delete;

    struct Category {
        const char* key;
        const char* label;
        bool asFaction; // the winner is named by his faction, else by his own name
    };
    // Entry 0 stands for no award yet; councilPhase reaching 8 means all are given.
    static constexpr std::array<Category, 8> CATEGORIES = {{
        {"", "", false},
        {"gold", "Faction with the largest gold fortune", true},
        {"characterLevel", "Highest ranking leader", false},
        {"islands", "Faction with the most provinces", true},
        {"totalBattlesWon", "Leader with the most victories in battle", false},
        {"campaignArmy", "Leader with the largest campaign army", false},
        {"enemiesVanquished", "Leader who vanquished the most foes", false},
        {"army", "Faction with the largest combined army", true},
    }};
    static constexpr int AWARDS = static_cast<int>(CATEGORIES.size()) - 1;
    static inline const std::string FINAL_KEY = "laurels";

    // The leader number ranked first on the category, -1 for no leader.
    static int winnerOf(GameDataObject& game, int councilPhase);
    // The category's winner gains one Laurel; his number, -1 for none.
    static int giveAward(GameDataObject& game, int councilPhase);
    // Ranks on Laurels, stores the player's place (from 1) in the game's
    // myFinalRank and gives the conqueror's number.
    static int rankFinal(GameDataObject& game);

    // "1st" for place 1; a place beyond the list reads as its nearest entry.
    static std::string ordinal(int place);
    static std::string finalPlaceLine(int place);

    // The words of the council.
    static std::string caption(int slide, int leaders);
    static std::string greeting(int weeks);
    static std::string awardAnnouncement(int councilPhase);
    static inline const std::string DRUMROLL_TEXT =
        "The Laurels are counted and the scrolls are sealed. The conqueror of the realm is about to be "
        "named...\n\n[ drum roll ]";
    static inline const std::string CONQUEROR_SUBHEADING = "CONQUERER OF THE REALM";
};
