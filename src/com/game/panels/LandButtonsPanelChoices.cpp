#include "com/game/panels/LandButtonsPanelChoices.h"

#include "com/game/misc/BattleOrders.h"
#include "com/game/misc/BattlePhases.h"
#include "com/game/misc/Buttons.h"
#include "com/game/misc/InfoText.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/tomes/tomeOfSpells.h"

using Choices = LandButtonsPanelChoices;

namespace {
const std::string INTRO = "intro", PRIMARY = "primary", SECONDARY = "secondary", SIEGE = "siege";
const std::string RANGED_TEXT = "Artillery phase. Archers may now fire.\nAim at which enemy troops?";
const std::string MELEE_TEXT = "Melee phase.\nWhich troops will fight this round?";
const std::string DEFEND_TEXT = "Defend the castle with catapults, oil, arrows or powers.\nIf the main wall "
                                "is destroyed, enemies will storm the castle.";
const std::string DESTROY_TEXT =
    "Destroy the main wall to storm the castle!\nKnock down towers for bonus gold "
    "and to stop casualties.";
const std::string PERIL_TEXT = "All catapults have been broken, the colossus is destroyed and all Essence is "
                               "spent. The siege is in peril!";
const std::string ONLY_COLOSSUS_TEXT = "All catapults have been broken and all Essence is spent! Only the "
                                       "colossus may break down the walls now!";
const std::string COLOSSUS_STYLE_TEXT = "Select a fighting style for your colossus!\nFurious [+20% DMG] "
                                        "Tactical [+1 ATK] Cautious [+1 DEF]";
const std::string TOWER_TEXT = "Select a tower or wall to aim for. Destroying towers gains you bonus gold.";
const std::string STYLE_TEXT = "Furious       Tactical      Cautious\n+1 DMG  +1 ATK    +1 DEF";
// The three wizards' icons follow this id, by alignment.
constexpr int WIZARD_ICONS = 250;
const std::string BROKEN_TEXT = "The catapult will not fire until it is repaired.";

bool isTactical(const Choices::Inputs& in) {
    return in.battlePhase == BattlePhases::TACTICAL;
}
bool isRanged(const Choices::Inputs& in) {
    return in.battlePhase == BattlePhases::RANGED_PHASE;
}
bool isMelee(const Choices::Inputs& in) {
    return in.battlePhase == BattlePhases::MELEE_PHASE;
}
bool isSpells(const Choices::Inputs& in) {
    return in.battlePhase == BattlePhases::SPELLS;
}
// The troop icons show the player's army while orders or the melee are
// chosen, the enemy's while the archers pick a target.
const Choices::Icons& iconSide(const Choices::Inputs& in) {
    return isTactical(in) || isMelee(in) ? in.heroIcons : in.enemyIcons;
}
// A field battle, or a castle the player holds: troops are ordered by kind.
bool troopKindsAllowed(const Choices::Inputs& in) {
    return !in.siege || in.playerBesieged;
}
bool attacker(const Choices::Inputs& in) {
    return in.siege && !in.playerBesieged;
}
bool defender(const Choices::Inputs& in) {
    return in.siege && in.playerBesieged;
}
} // namespace

// One row of buttons from the left: every button shown takes its place.
class LandButtonsPanelChoices::Row {
public:
    Row(double startX, double step) : x_(startX), step_(step) {}
    Button& add(const std::string& name, const std::string& label, int icon) {
        for (auto& b : buttons)
            if (b.name == name) return b; // a button stands at most once in a row
        Button b;
        b.name = name;
        b.label = label;
        b.icon = icon;
        b.x = x_;
        b.y = ROW_Y;
        x_ += step_;
        buttons.push_back(b);
        return buttons.back();
    }
    // Built at the next place but not shown: it takes none.
    Button& addHidden(const std::string& name, const std::string& label, int icon) {
        Button& b = add(name, label, icon);
        b.hidden = true;
        x_ -= step_;
        return b;
    }
    std::vector<Button> buttons;

private:
    double x_, step_;
};

const std::vector<Choices::Power>& LandButtonsPanelChoices::powerTable() {
    static const std::vector<Power> table = {
        {"buttonLeadership", "Leadership", Buttons::BUTTON_LEADERSHIP, tomeOfSpells::LEADERSHIP, false,
         BattleOrders::LEADERSHIP},
        {"buttonWarDrums", "War Drums", Buttons::BUTTON_WAR_DRUMS, tomeOfSpells::WAR_DRUMS, false,
         BattleOrders::WAR_DRUMS},
        {"buttonSummonCritters", "Call Critters", Buttons::BUTTON_SUMMON_CRITTERS,
         tomeOfSpells::SUMMON_CRITTERS, false, BattleOrders::SUMMON_CRITTERS},
        {"buttonRaiseDead", "Raise Dead", Buttons::BUTTON_RAISE_DEAD, tomeOfSpells::RAISE_DEAD, true,
         BattleOrders::RAISE_DEAD},
        {"buttonAirstrike", "Airstrike", Buttons::BUTTON_AIRSTRIKE, tomeOfSpells::AIRSTRIKE, true,
         BattleOrders::AIRSTRIKE},
        {"buttonMassHeal", "Mass Heal", Buttons::BUTTON_MASS_HEAL, tomeOfSpells::MASS_HEAL, true,
         BattleOrders::MASS_HEAL},
        {"buttonIronGauntlet", "Iron Gauntlet", Buttons::BUTTON_IRON_GAUNTLETS, tomeOfSpells::IRON_GAUNTLETS,
         true, BattleOrders::IRON_GAUNTLETS},
        {"buttonCauseFear", "Cause Fear", Buttons::BUTTON_CAUSE_FEAR, tomeOfSpells::CAUSE_FEAR, false,
         BattleOrders::CAUSE_FEAR},
        {"buttonCallLightning", "Call Lightning", Buttons::BUTTON_CALL_LIGHTNING,
         tomeOfSpells::CALL_LIGHTNING, true, BattleOrders::CALL_LIGHTNING},
    };
    return table;
}

const Choices::Power* LandButtonsPanelChoices::powerNamed(const std::string& buttonName) {
    for (const Power& p : powerTable())
        if (p.name == buttonName) return &p;
    return nullptr;
}

Choices::Choice LandButtonsPanelChoices::choose(const Inputs& in) {
    Choice c;
    if (in.buttonPhase == INTRO) {
        if (!in.battleSiegeBroken) {
            Button b;
            b.name = "buttonToBattle";
            b.label = "To battle!";
            b.icon = Buttons::BUTTON_BLANK;
            b.type = Buttons::TYPE_RECTANGLE;
            b.x = 0;
            b.y = INTRO_Y;
            c.buttons.push_back(b);
        }
        return c;
    }
    if (in.buttonPhase == PRIMARY) {
        if (in.colossusQuest) {
            c.colossusStyles = true;
            return c;
        }
        Row row(in.leftX + ROW_START, isSpells(in) ? POWERS_STEP : ROW_STEP);
        primary(in, row);
        c.buttons = std::move(row.buttons);
        c.text = primaryText(in, c.hasText, c.giveUpSiege);
        c.face = InfoText::COCONUT_ANGRY;
        return c;
    }
    if (in.buttonPhase == SECONDARY) {
        Row row(in.leftX + ROW_START, isSpells(in) ? POWERS_STEP : ROW_STEP);
        secondary(in, row);
        c.buttons = std::move(row.buttons);
        c.checkTroopsFirst = !in.siege && !in.colossusQuest;
        c.hasText = true;
        c.text = styleText(in);
        c.face = InfoText::COCONUT_SCARED;
        c.troopCard = in.troopsSelected;
        return c;
    }
    if (in.buttonPhase == SIEGE) {
        Row row(in.leftX + ROW_START, isSpells(in) ? POWERS_STEP : ROW_STEP);
        arcs(in, row);
        c.buttons = std::move(row.buttons);
        c.hasText = true;
        c.text = arcText(in);
        c.face = InfoText::COCONUT_SCARED;
        return c;
    }
    return c;
}

void LandButtonsPanelChoices::primary(const Inputs& in, Row& row) {
    const Icons& icons = iconSide(in);
    if (!in.siege) {
        if (isTactical(in) && in.heroAlive)
            row.add("buttonCaptain", in.playerLeaderInBattle ? "To the Back" : "To the Front", icons.captain);
        else if (isMelee(in) && in.heroAlive && in.playerLeaderInBattle)
            row.add("buttonCaptain", in.heroName, icons.captain);
        else if (isRanged(in) && in.enemyAlive && in.computerLeaderInBattle)
            row.add("buttonCaptain", in.enemyMonster ? "Monster" : in.enemyName,
                    in.enemyMonster ? Buttons::BUTTON_REQUEST_ENTRY : icons.captain);
    }
    if (isSpells(in)) {
        row.add("buttonCancel", "Back", Buttons::BUTTON_LEFT);
        if (attacker(in) && in.catapultStrength == 0)
            row.add("buttonRepairCatapult", in.catapultsOwned > 1 ? "Fix Catapults" : "Fix Catapult",
                    Buttons::BUTTON_REPAIR);
        if (!in.magicFlux) {
            powers(in, row);
            row.addHidden("buttonCastSpell", "Cast!", Buttons::BUTTON_SPELL).onBar = true;
        }
    }
    if (isTactical(in)) {
        if (in.essence > 0)
            row.add("buttonCastSpell", "Use Powers",
                    in.playerWizard ? WIZARD_ICONS + in.alignmentNum : Buttons::BUTTON_SPELL);
        if (in.heroNumber != UNDEAD_LEADER && !in.battlePlayerBesieged)
            row.add("buttonRetreatLand", "Retreat", Buttons::BUTTON_RETREAT_LAND);
        if (defender(in)) {
            if (in.boilingOilLevel > 0)
                row.add("buttonBoilingOil", "Pour Oil", Buttons::BUTTON_POUR_OIL);
            else
                row.add("buttonBoilingOil", "Boil Oil", Buttons::BUTTON_BOIL_OIL);
            row.add("buttonOpenTheGate", "Open The Gate", Buttons::BUTTON_OPEN_THE_GATE);
        }
    }
    // A troop kind of the melee (the player's) or of the archers' target (the enemy's).
    auto troopShown = [&](int heroCount, int enemyCount) {
        return (isMelee(in) && troopKindsAllowed(in) && heroCount > 0) || (isRanged(in) && enemyCount > 0);
    };
    const std::string rangedLabel = isTactical(in) && in.hero.ranged > 0 ? "Fire Arrows" : "Ranged";
    if (troopShown(in.hero.heavy, in.enemy.heavy)) row.add("buttonHeavy", "Heavy", icons.heavy);
    if (troopShown(in.hero.light, in.enemy.light)) row.add("buttonLight", "Light", icons.light);
    if (troopKindsAllowed(in) &&
        ((isMelee(in) && in.hero.ranged > 0) || (isRanged(in) && in.enemy.ranged > 0) ||
         (isTactical(in) && in.hero.ranged > 0)))
        row.add("buttonRanged", rangedLabel, icons.ranged);
    if (isTactical(in) && !in.siege) {
        row.add("buttonAggressiveStance", "Psyche Up\n(+1 Attack)", Buttons::BUTTON_AGGRESSIVE_STANCE);
        row.add("buttonDefensiveStance", "Hold Fast\n(+1 Defence)", Buttons::BUTTON_DEFENSIVE_STANCE);
    }
    if (isTactical(in) && attacker(in) && in.hero.light > 0) {
        if (!in.attackersAtWall)
            row.add("buttonRunToWall", "Scale the walls", in.heroIcons.light);
        else if (in.ladderPhase < 4)
            row.add("buttonRunToWall", "Raise Ladder", Buttons::BUTTON_ADVANCE_SEA);
        else
            row.add("buttonRunToWall", "Storm Castle", Buttons::BUTTON_STORM_CASTLE);
    }
    if (isTactical(in) && attacker(in) && in.hero.heavy > 0)
        row.add("buttonBatteringRam", in.attackersAtWall ? "Ram Wall" : "Ram Castle", in.heroIcons.heavy);
    if (troopShown(in.hero.cavalry, in.enemy.cavalry)) row.add("buttonCavalry", "Cavalry", icons.cavalry);
    if (attacker(in) && in.hero.ranged > 0 && !isSpells(in))
        row.add("buttonRanged", rangedLabel, icons.ranged);
    if (troopShown(in.hero.colossus, in.enemy.colossus))
        row.add("buttonColossus", in.siege ? "Titanic Smash" : "Colossus", icons.colossus);
    if (isRanged(in) && !in.siege && in.hero.ranged > 0)
        row.add("buttonCancel", "Back", Buttons::BUTTON_LEFT);
    if (in.siege && !isSpells(in) && (in.playerBesieged || in.catapultStrength > 0))
        row.add("buttonCatapult", "Catapult", Buttons::BUTTON_CATAPULT);
    if (attacker(in) && !isSpells(in) && in.hero.colossus > 0)
        row.add("buttonColossus", "Titanic Smash", icons.colossus);
}

void LandButtonsPanelChoices::powers(const Inputs& in, Row& row) {
    for (const Power& p : powerTable()) {
        const auto known = in.powerLevels.find(p.id);
        if (known == in.powerLevels.end() || known->second <= 0) continue;
        if (in.siege && !p.inSiege) continue;
        // One critter icon per leader.
        const int icon = p.id == tomeOfSpells::SUMMON_CRITTERS ? p.icon + in.heroNumber - 1 : p.icon;
        row.add(p.name, p.label, icon).dimmed = in.essence <= 0;
    }
}

void LandButtonsPanelChoices::secondary(const Inputs& in, Row& row) {
    if (!in.siege) {
        row.add("buttonAttackFurious", "Furious", Buttons::BUTTON_FURIOUS_ATTACK).washedOut =
            in.morale < in.moraleThreshold;
        row.add("buttonAttackNormal", "Tactical", Buttons::BUTTON_NORMAL_ATTACK);
        row.add("buttonAttackCautious", "Cautious", Buttons::BUTTON_CAUTIOUS_ATTACK);
        if (!in.colossusQuest) row.add("buttonCancel", "Back", Buttons::BUTTON_LEFT);
        return;
    }
    if (in.catapultStrength > 0) {
        if (in.leftWallStrength > 0) row.add("buttonCatapultLeft", "Far Tower", Buttons::BUTTON_LEFT_WALL);
        if (in.middleWallStrength > 0)
            row.add("buttonCatapultMiddle", "Main Wall", Buttons::BUTTON_MIDDLE_WALL);
        if (in.rightWallStrength > 0)
            row.add("buttonCatapultRight", "Near Tower", Buttons::BUTTON_RIGHT_WALL);
    }
    row.add("buttonCancel", "Cancel", Buttons::BUTTON_LEFT);
}

void LandButtonsPanelChoices::arcs(const Inputs& in, Row& row) {
    if (in.catapultStrength > 0) {
        row.add("buttonCatapultPowerHigh", "High Arc", Buttons::BUTTON_CATAPULT_HIGH_ARC);
        row.add("buttonCatapultPowerLow", "Low Arc", Buttons::BUTTON_CATAPULT_LOW_ARC);
    }
    row.add("buttonCancel", "Cancel", Buttons::BUTTON_LEFT);
}

std::string LandButtonsPanelChoices::primaryText(const Inputs& in, bool& hasText, bool& giveUpSiege) {
    hasText = true;
    if (in.siege && isTactical(in)) {
        if (in.playerBesieged) return DEFEND_TEXT;
        if (in.catapultStrength == 0) return catapultText(in, giveUpSiege);
        return DESTROY_TEXT;
    }
    if (isRanged(in) && in.hero.ranged > 0) return RANGED_TEXT;
    if (isTactical(in)) return in.heroName + tacticalPhrase(in);
    if (isSpells(in)) return powersText(in);
    if (!in.battleIsOver) return MELEE_TEXT;
    hasText = false;
    return {};
}

std::string LandButtonsPanelChoices::catapultText(const Inputs& in, bool& giveUpSiege) {
    if (in.essence <= 0) {
        if (in.hero.colossus <= 0 && in.hero.heavy <= 0 && in.hero.light <= 0) {
            giveUpSiege = true;
            return PERIL_TEXT;
        }
        return ONLY_COLOSSUS_TEXT;
    }
    return "Catapults broken! It will cost 1 Essence to make repairs.\nYou have " +
           std::to_string(in.essence) + " Essence available.";
}

std::string LandButtonsPanelChoices::tacticalPhrase(const Inputs& in) {
    const bool archers = in.hero.ranged > 0;
    const std::string q1 = archers ? "Move to the front or order the archers to fire?"
                                   : "Take to the field or order the army to attack?";
    const std::string q2 = archers ? "Move back to safety or order the archers to fire?"
                                   : "Move off the field or order the army to attack?";
    if (in.playerLeaderInBattle) return " is on the battlefield. If he falls, we will lose the battle. " + q2;
    if (in.magicFlux)
        return " is off the field. No powers may be used because of the Magic Flux sweeping across Kessary.";
    if (in.essence <= 0) return " is off the field. All powers have been used. " + q1;
    return " is off the field. He may use powers but cannot fight. " + q1;
}

std::string LandButtonsPanelChoices::powersText(const Inputs& in) {
    if (in.magicFlux)
        return "No powers may be used because of the strange Magical Flux sweeping across Kessary.";
    if (in.quickBattle && !in.quickBattleSpellsOn)
        return "Your leader has no special powers for this battle.";
    const std::string who = in.playerWizard ? in.wizardName + "'s" : "your";
    // The number words run to twenty; a larger store of essence prints as digits.
    const auto& words = tomeOfKnowledge::numberWordsArray;
    const std::string count = in.essence >= 0 && in.essence < int(words.size())
                                  ? words[std::size_t(in.essence)]
                                  : std::to_string(in.essence);
    return "You may use " + who + " special powers " + count + " more " +
           (in.essence == 1 ? "time" : "times") + " this battle.\nChoose wisely!";
}

std::string LandButtonsPanelChoices::arcText(const Inputs& in) {
    if (in.catapultStrength <= 0) return BROKEN_TEXT;
    return "High Arc ( " + std::to_string(in.highHitChance) + "% hit chance, FULL damage of " +
           std::to_string(in.highDamage) + " )\nLow Arc ( " + std::to_string(in.lowHitChance) +
           "% hit chance, HALF damage " + std::to_string(in.lowDamage) + " damage)";
}

std::string LandButtonsPanelChoices::styleText(const Inputs& in) {
    if (in.colossusQuest) return COLOSSUS_STYLE_TEXT;
    if (in.siege) return TOWER_TEXT;
    return STYLE_TEXT;
}
