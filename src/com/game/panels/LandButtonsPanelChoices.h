#pragma once

#include <map>
#include <string>
#include <vector>

// What the battle's command bar offers at one decision: its buttons in row
// order with their places, and the info text that explains the choice. Plain
// rules over a plain record of the battle, the bar and the two armies, so
// every page can be read without a screen.
class LandButtonsPanelChoices {
public:
    // One side's army as the bar counts it.
    struct Army {
        int ranged = 0, light = 0, heavy = 0, cavalry = 0, colossus = 0;
    };
    // The round-button icon of each troop kind for one side.
    struct Icons {
        int captain = 0, heavy = 0, light = 0, ranged = 0, cavalry = 0, colossus = 0;
    };

    struct Inputs {
        // The bar's own state.
        std::string buttonPhase;
        bool siege = false;          // an unbroken siege (the bar's copy)
        bool playerBesieged = false; // the player defends (the bar's copy)
        int troopsSelected = 0;
        int leftX = -512;
        int highDamage = 0, lowDamage = 0, highHitChance = 50, lowHitChance = 80, moraleThreshold = 50;
        // The battle's.
        std::string battlePhase;
        bool battleSiegeBroken = false, battlePlayerBesieged = false, battleIsOver = false;
        int catapultStrength = 0, leftWallStrength = 0, middleWallStrength = 0, rightWallStrength = 0;
        bool attackersAtWall = false;
        int ladderPhase = 0, boilingOilLevel = 0;
        bool playerLeaderInBattle = false, computerLeaderInBattle = false;
        // The campaign's.
        Army hero, enemy;
        Icons heroIcons, enemyIcons;
        bool heroAlive = true, enemyAlive = true, enemyMonster = false;
        std::string heroName, enemyName, wizardName;
        int heroNumber = 1, alignmentNum = 1;
        int essence = 0, catapultsOwned = 0, morale = 50;
        bool colossusQuest = false, playerWizard = false, magicFlux = false;
        bool quickBattle = false, quickBattleSpellsOn = true;
        // Powers the player's leader knows: power id (tomeOfSpells) to its level.
        std::map<int, int> powerLevels;
    };

    struct Button {
        std::string name, label;
        int icon = 0;
        int type = 1; // Buttons::TYPE_ROUND
        double x = 0, y = 0;
        bool dimmed = false;    // drawn at half opacity; presses are ignored
        bool washedOut = false; // drawn with a screen blend
        bool hidden = false;    // built but not shown (takes no place)
        bool onBar = false;     // on the bar itself, not in the row's container
    };

    struct Choice {
        std::vector<Button> buttons;
        bool hasText = false;
        std::string text;
        int face = 2;
        int troopCard = -1; // the troop kind whose stats card the text shows
        // The siege attack has nothing left that could break in: it is given up.
        bool giveUpSiege = false;
        // A colossus mission skips the primary page for the colossus's styles.
        bool colossusStyles = false;
        // The secondary page of a field battle first checks the chosen troops.
        bool checkTroopsFirst = false;
    };

    // The nine battle powers as the powers page offers them, in row order.
    struct Power {
        std::string name, label;
        int icon = 0, id = 0;
        bool inSiege = false;
        std::string order;
    };
    static const std::vector<Power>& powerTable();
    static const Power* powerNamed(const std::string& buttonName);

    // The set for the inputs' bar phase ("intro", "primary", "secondary",
    // "siege"); any other phase builds nothing and has no text.
    static Choice choose(const Inputs& in);

    // Texts of the pages, by their rules.
    static std::string primaryText(const Inputs& in, bool& hasText, bool& giveUpSiege);
    static std::string catapultText(const Inputs& in, bool& giveUpSiege);
    static std::string tacticalPhrase(const Inputs& in);
    static std::string powersText(const Inputs& in);
    static std::string arcText(const Inputs& in);
    static std::string styleText(const Inputs& in);

    static constexpr double ROW_START = 86, ROW_Y = -100, ROW_STEP = 126, POWERS_STEP = 114;
    static constexpr double INTRO_Y = 170;
    static constexpr int UNDEAD_LEADER = 10;

private:
    class Row;
    static void primary(const Inputs& in, Row& row);
    static void powers(const Inputs& in, Row& row);
    static void secondary(const Inputs& in, Row& row);
    static void arcs(const Inputs& in, Row& row);
};
