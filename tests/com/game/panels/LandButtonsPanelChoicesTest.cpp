/*
 * Feeds hand-built battle states to a single function, choose, and checks the page it answers
 * with: the buttons in row order, their icons, places and flags, the text, and the signals for
 * giving up a siege or going straight to the colossus styles. No panel, stage or clock takes part,
 * so a result depends on the inputs and on the tome's number words. The builders start from one
 * field battle and change a few values, which lets a case state just what differs. The table
 * covers the pages as a whole; the later tests cover looks, limits and the special signals.
 */
#include "com/game/panels/LandButtonsPanelChoices.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "com/game/misc/BattlePhases.h"
#include "com/game/misc/Buttons.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/tomes/tomeOfSpells.h"

using Choices = LandButtonsPanelChoices;

namespace {

// A field battle at order selection: the player's leader 1 (named "Aldric")
// off the field with archers, light troops and two essence; a leader 4
// ("Morwen") with light and heavy troops across the field.
Choices::Inputs fieldTactical() {
    Choices::Inputs in;
    in.buttonPhase = "primary";
    in.battlePhase = BattlePhases::TACTICAL;
    // The row is measured from this edge, so the first button is expected at -512 + 86 = -426.
    in.leftX = -512;
    in.hero.ranged = 5;
    in.hero.light = 6;
    in.enemy.light = 4;
    in.enemy.heavy = 3;
    in.heroName = "Aldric";
    in.enemyName = "Morwen";
    in.heroNumber = 1;
    in.essence = 2;
    in.morale = 60;
    // The twelve icon numbers of the two leaders all differ, so an icon taken from the wrong slot
    // or the wrong side shows up. The tests below rely on slot 0 for the leader, slot 1 for heavy
    // troops and slot 3 for archers.
    in.heroIcons = {101, 112, 123, 134, 146, 157};
    in.enemyIcons = {104, 115, 126, 137, 149, 160};
    return in;
}
// The besieged flags are left alone, which makes the player the attacker. Heavy troops and a
// colossus are added to the field battle's archers and light troops so that every kind of assault
// is on offer.
Choices::Inputs siegeAttack() {
    Choices::Inputs in = fieldTactical();
    in.siege = true;
    in.hero.heavy = 4;
    in.hero.colossus = 1;
    in.catapultStrength = 100;
    in.leftWallStrength = 50;
    in.middleWallStrength = 100;
    in.rightWallStrength = 50;
    return in;
}
Choices::Inputs siegeDefence() {
    Choices::Inputs in = fieldTactical();
    // Defence needs the siege flag together with both besieged flags; the siege flag alone is read
    // as an attack, as in siegeAttack.
    in.siege = in.playerBesieged = in.battlePlayerBesieged = true;
    return in;
}
// The map goes from power number to level. A std::map is sorted by its keys, so the order in which
// a case lists its powers has no effect on the page.
Choices::Inputs powersPage(std::map<int, int> known, int essence) {
    Choices::Inputs in = fieldTactical();
    in.battlePhase = BattlePhases::SPELLS;
    in.powerLevels = std::move(known);
    in.essence = essence;
    return in;
}

std::vector<std::string> names(const Choices::Choice& c) {
    std::vector<std::string> out;
    for (const auto& b : c.buttons)
        out.push_back(b.name);
    return out;
}
std::vector<std::string> labels(const Choices::Choice& c) {
    std::vector<std::string> out;
    // A hidden button stays in the list and is written in parentheses, so a case can tell "there
    // but hidden" from "not there".
    for (const auto& b : c.buttons)
        out.push_back(b.hidden ? "(" + b.label + ")" : b.label);
    return out;
}

// The inputs are a function rather than a value, so each case builds its own and cannot disturb
// another. The reason is printed with every failed check to tell the rows apart.
struct Case {
    const char* why;
    std::function<Choices::Inputs()> in;
    std::vector<std::string> labels;
    // The special value "-defend" means that the text is not compared and the buttons alone are.
    std::string text; // "-" for none
};

} // namespace

// One table over the bar phase, the battle phase, the siege role, the
// troops, the essence, the wizard, the Magic Flux, powers switched off, the
// undead leader and the ladders: the labels in row order, and the text.
TEST(LandButtonsPanelChoicesTest, ThePagesByPhaseRoleTroopsAndPowers) {
    // This has to come before the first call of choose: texts such as "three more times" take
    // their words from the tome.
    tomeOfKnowledge::setupTome(); // the number words
    const std::string q1 = "Move to the front or order the archers to fire?";
    const std::vector<Case> cases = {
        {"field, order selection",
         fieldTactical,
         {"To the Front", "Use Powers", "Retreat", "Fire Arrows", "Psyche Up\n(+1 Attack)",
          "Hold Fast\n(+1 Defence)"},
         "Aldric is off the field. He may use powers but cannot fight. " + q1},
        {"field, the leader on the field and no archers",
         [] {
             auto in = fieldTactical();
             // Two things change here. The leader on the field turns "To the Front" into "To the
             // Back", and without archers both the arrow button and the question about them go.
             in.playerLeaderInBattle = true;
             in.hero.ranged = 0;
             return in;
         },
         {"To the Back", "Use Powers", "Retreat", "Psyche Up\n(+1 Attack)", "Hold Fast\n(+1 Defence)"},
         "Aldric is on the battlefield. If he falls, we will lose the battle. Move off the field or order the "
         "army to attack?"},
        {"field, essence spent, the undead leader never retreats",
         [] {
             auto in = fieldTactical();
             // Each value takes away one button: no essence removes "Use Powers", and leader 10
             // has no "Retreat".
             in.essence = 0;
             in.heroNumber = 10;
             return in;
         },
         {"To the Front", "Fire Arrows", "Psyche Up\n(+1 Attack)", "Hold Fast\n(+1 Defence)"},
         "Aldric is off the field. All powers have been used. " + q1},
        {"field under the Magic Flux: powers still offered",
         [] {
             auto in = fieldTactical();
             // At order selection the flux changes the text alone: the powers button stays and the
             // closing question is dropped. The powers page itself is emptied by it, as a later
             // case shows.
             in.magicFlux = true;
             return in;
         },
         {"To the Front", "Use Powers", "Retreat", "Fire Arrows", "Psyche Up\n(+1 Attack)",
          "Hold Fast\n(+1 Defence)"},
         "Aldric is off the field. No powers may be used because of the Magic Flux sweeping across Kessary."},
        {"siege attack with every kind and working catapults",
         siegeAttack,
         {"Use Powers", "Retreat", "Scale the walls", "Ram Castle", "Fire Arrows", "Catapult",
          "Titanic Smash"},
         "Destroy the main wall to storm the castle!\nKnock down towers for bonus gold and to stop casualties."},
        {"siege attack at the wall, ladder phase 3",
         [] {
             auto in = siegeAttack();
             // At the wall the ladder button replaces scaling and the ram is aimed at the wall
             // instead of the castle. With catapult strength 0 the catapult button goes and the
             // text speaks of repairs, counting the 2 essence left.
             in.attackersAtWall = true;
             in.ladderPhase = 3;
             in.catapultStrength = 0;
             return in;
         },
         {"Use Powers", "Retreat", "Raise Ladder", "Ram Wall", "Fire Arrows", "Titanic Smash"},
         "Catapults broken! It will cost 1 Essence to make repairs.\nYou have 2 Essence available."},
        {"siege attack, ladder phase 4, essence spent",
         [] {
             auto in = siegeAttack();
             in.attackersAtWall = true;
             // One ladder phase further, "Raise Ladder" becomes "Storm Castle". With the essence
             // gone as well, repairs are no longer mentioned and the text points to the colossus.
             in.ladderPhase = 4;
             in.catapultStrength = 0;
             in.essence = 0;
             return in;
         },
         {"Retreat", "Storm Castle", "Ram Wall", "Fire Arrows", "Titanic Smash"},
         "All catapults have been broken and all Essence is spent! Only the colossus may break down the walls "
         "now!"},
        {"siege defence",
         siegeDefence,
         {"Use Powers", "Boil Oil", "Open The Gate", "Fire Arrows", "Catapult"},
         "Defend the castle with catapults, oil, arrows or powers.\nIf the main wall is destroyed, enemies will "
         "storm the castle."},
        {"siege defence with hot oil",
         [] {
             auto in = siegeDefence();
             // Heated oil swaps "Boil Oil" for "Pour Oil" in the same place; the missing arrow
             // button comes from the archers set to 0 below.
             in.boilingOilLevel = 1;
             in.hero.ranged = 0;
             return in;
         },
         {"Use Powers", "Pour Oil", "Open The Gate", "Catapult"},
         "-defend"},
        {"archers' target: the enemy's kinds and its leader",
         [] {
             auto in = fieldTactical();
             in.battlePhase = BattlePhases::RANGED_PHASE;
             // The enemy leader is a target only while he is on the field, and then he comes
             // first. The kinds follow from the enemy's counts, 3 heavy and 4 light, so archers
             // and cavalry are not listed.
             in.computerLeaderInBattle = true;
             return in;
         },
         {"Morwen", "Heavy", "Light", "Back"},
         "Artillery phase. Archers may now fire.\nAim at which enemy troops?"},
        {"melee: the player's kinds",
         [] {
             auto in = fieldTactical();
             in.battlePhase = BattlePhases::MELEE_PHASE;
             // Light troops and archers come from the field battle, so cavalry is the third kind.
             // This page has no "Back".
             in.hero.cavalry = 2;
             return in;
         },
         {"Light", "Ranged", "Cavalry"},
         "Melee phase.\nWhich troops will fight this round?"},
        {"powers: known ones in order, the hidden Cast after them",
         [] {
             // Lightning is listed first here but shown second, since the page follows the power
             // numbers.
             return powersPage({{tomeOfSpells::CALL_LIGHTNING, 2}, {tomeOfSpells::LEADERSHIP, 1}}, 3);
         },
         {"Back", "Leadership", "Call Lightning", "(Cast!)"},
         "You may use your special powers three more times this battle.\nChoose wisely!"},
        {"powers with one essence and a wizard",
         [] {
             auto in = powersPage({{tomeOfSpells::MASS_HEAL, 1}}, 1);
             // The wizard's name takes the place of "your", and an essence of 1 gives "one more
             // time" in the singular.
             in.playerWizard = true;
             in.wizardName = "Orvald";
             return in;
         },
         {"Back", "Mass Heal", "(Cast!)"},
         "You may use Orvald's special powers one more time this battle.\nChoose wisely!"},
        {"powers beyond the number words",
         [] { return powersPage({}, 25); },
         {"Back", "(Cast!)"},
         "You may use your special powers 25 more times this battle.\nChoose wisely!"},
        {"powers under the Magic Flux",
         [] {
             auto in = powersPage({{tomeOfSpells::MASS_HEAL, 1}}, 2);
             // Both the known power and the hidden "Cast!" disappear, leaving the way back as the
             // sole button.
             in.magicFlux = true;
             return in;
         },
         {"Back"},
         "No powers may be used because of the strange Magical Flux sweeping across Kessary."},
        {"a quick battle with powers off",
         [] {
             auto in = powersPage({}, 2);
             in.quickBattle = true;
             // With powers switched off the text says so even though 2 essence are left, and the
             // hidden "Cast!" is still part of the page.
             in.quickBattleSpellsOn = false;
             return in;
         },
         {"Back", "(Cast!)"},
         "Your leader has no special powers for this battle."},
        {"powers in a siege attack with broken catapults",
         [] {
             auto in = powersPage({{tomeOfSpells::LEADERSHIP, 1}, {tomeOfSpells::AIRSTRIKE, 1}}, 2);
             // A siege leaves out Leadership although it is known, keeps Airstrike, and puts the
             // catapult repair ahead of the powers.
             in.siege = true;
             in.catapultsOwned = 2;
             return in;
         },
         {"Back", "Fix Catapults", "Airstrike", "(Cast!)"},
         "You may use your special powers two more times this battle.\nChoose wisely!"},
        {"styles",
         [] {
             auto in = fieldTactical();
             in.buttonPhase = "secondary";
             in.battlePhase = BattlePhases::MELEE_PHASE;
             return in;
         },
         {"Furious", "Tactical", "Cautious", "Back"},
         "Furious       Tactical      Cautious\n+1 DMG  +1 ATK    +1 DEF"},
        {"catapult targets: the standing sections",
         [] {
             auto in = siegeAttack();
             in.buttonPhase = "secondary";
             // A section with strength 0 is no target. The left one at 50 and the middle one at
             // 100 remain, as "Far Tower" and "Main Wall".
             in.rightWallStrength = 0;
             return in;
         },
         {"Far Tower", "Main Wall", "Cancel"},
         "Select a tower or wall to aim for. Destroying towers gains you bonus gold."},
        {"arcs",
         [] {
             auto in = siegeAttack();
             in.buttonPhase = "siege";
             // Both damage numbers are printed as given; 13 is half of 25 rounded up.
             in.highDamage = 25;
             in.lowDamage = 13;
             return in;
         },
         {"High Arc", "Low Arc", "Cancel"},
         "High Arc ( 50% hit chance, FULL damage of 25 )\nLow Arc ( 80% hit chance, HALF damage 13 damage)"},
        {"arcs after the catapults broke",
         [] {
             auto in = siegeAttack();
             in.buttonPhase = "siege";
             // The strength is looked at again on the arc page, so catapults that broke after a
             // target was chosen leave "Cancel" alone.
             in.catapultStrength = 0;
             return in;
         },
         {"Cancel"},
         "The catapult will not fire until it is repaired."},
        {"a stance leaves the bar empty",
         [] {
             auto in = fieldTactical();
             // This page has neither buttons nor text, which is how the bar is emptied while an
             // order plays out.
             in.buttonPhase = "rangedPhase";
             return in;
         },
         {},
         "-"},
    };
    for (const Case& c : cases) {
        const Choices::Inputs in = c.in();
        const Choices::Choice choice = Choices::choose(in);
        EXPECT_EQ(labels(choice), c.labels) << c.why;
        // An expected "-" demands that there is no text at all, which is stricter than an empty
        // one.
        if (c.text == "-") {
            EXPECT_FALSE(choice.hasText) << c.why;
        } else if (c.text != "-defend") {
            EXPECT_TRUE(choice.hasText) << c.why;
            EXPECT_EQ(choice.text, c.text) << c.why;
        }
        // One row from the left: 126 units a shown button, 114 on the powers page.
        const double step = in.battlePhase == BattlePhases::SPELLS ? 114 : 126;
        // In a field case the places run -426, -300, -174 and so on; on the powers page they run
        // -426, -312, -198.
        double x = in.leftX + 86;
        for (const auto& b : choice.buttons) {
            EXPECT_DOUBLE_EQ(b.x, x) << c.why << ": " << b.name;
            EXPECT_DOUBLE_EQ(b.y, -100) << c.why << ": " << b.name;
            // A hidden button takes no room, but its own place is still checked: it sits where the
            // next shown button would go.
            if (!b.hidden) x += step;
        }
    }
}

// One set of inputs is carried from step to step and changed in place, so a check also depends on
// the values set above it until the inputs are built anew.
TEST(LandButtonsPanelChoicesTest, NamesIconsAndLooksOfTheButtons) {
    auto in = fieldTactical();
    in.playerWizard = true;
    // The alignment picks the wizard's icon and matters here because a wizard is present.
    in.alignmentNum = 3;
    Choices::Choice c = Choices::choose(in);
    EXPECT_EQ(names(c),
              (std::vector<std::string>{"buttonCaptain", "buttonCastSpell", "buttonRetreatLand",
                                        "buttonRanged", "buttonAggressiveStance", "buttonDefensiveStance"}));
    EXPECT_EQ(c.buttons[0].icon, 101) << "the player's leader icon";
    EXPECT_EQ(c.buttons[1].icon, 253) << "the evil wizard's icon";
    EXPECT_EQ(c.buttons[3].icon, 134);

    // The archers' page shows the enemy's icons; a monster is a target of its own.
    in.battlePhase = BattlePhases::RANGED_PHASE;
    in.computerLeaderInBattle = true;
    // The monster flag replaces both the leader's name and his icon: without it the first target
    // would be "Morwen" with icon 104.
    in.enemyMonster = true;
    c = Choices::choose(in);
    EXPECT_EQ(c.buttons[0].label, "Monster");
    EXPECT_EQ(c.buttons[0].icon, Buttons::BUTTON_REQUEST_ENTRY);
    EXPECT_EQ(c.buttons[1].icon, 115) << "the enemy's heavy icon";

    // Powers: spent powers are dimmed; critters show the leader's own icon;
    // a siege leaves out the field powers.
    in = powersPage({{tomeOfSpells::SUMMON_CRITTERS, 1}, {tomeOfSpells::RAISE_DEAD, 2}}, 0);
    // The critters' icon is counted from leader 1, so leader 7 gets the base icon plus 6.
    in.heroNumber = 7;
    c = Choices::choose(in);
    ASSERT_EQ(names(c), (std::vector<std::string>{"buttonCancel", "buttonSummonCritters", "buttonRaiseDead",
                                                  "buttonCastSpell"}));
    EXPECT_EQ(c.buttons[1].icon, Buttons::BUTTON_SUMMON_CRITTERS + 6);
    EXPECT_TRUE(c.buttons[1].dimmed && c.buttons[2].dimmed);
    EXPECT_FALSE(c.buttons[0].dimmed);
    EXPECT_TRUE(c.buttons[3].onBar && c.buttons[3].hidden) << "Cast! sits on the bar, hidden";
    // The same two powers in a siege: the critters go, raising the dead stays, and the repair
    // appears without being a known power.
    in.siege = true;
    EXPECT_EQ(names(Choices::choose(in)), (std::vector<std::string>{"buttonCancel", "buttonRepairCatapult",
                                                                    "buttonRaiseDead", "buttonCastSpell"}));

    // "Furious" is washed out below a morale of 50.
    in = fieldTactical();
    in.buttonPhase = "secondary";
    in.morale = 49;
    EXPECT_TRUE(Choices::choose(in).buttons[0].washedOut);
    // The limit itself is allowed: 49 washes the button out and 50 does not.
    in.morale = 50;
    EXPECT_FALSE(Choices::choose(in).buttons[0].washedOut);

    // The intro offers "To battle!" alone, none in the storming battle.
    in.buttonPhase = "intro";
    c = Choices::choose(in);
    ASSERT_EQ(names(c), (std::vector<std::string>{"buttonToBattle"}));
    EXPECT_EQ(c.buttons[0].label, "To battle!");
    EXPECT_EQ(c.buttons[0].type, Buttons::TYPE_RECTANGLE);
    // The intro's button has a fixed place and ignores the left edge and the row at -100.
    EXPECT_DOUBLE_EQ(c.buttons[0].x, 0);
    EXPECT_DOUBLE_EQ(c.buttons[0].y, 170);
    in.battleSiegeBroken = true;
    EXPECT_TRUE(Choices::choose(in).buttons.empty());
}

// Giving up needs every way in to be gone at once: no working catapults, no essence to repair
// them, and no troops able to break in.
TEST(LandButtonsPanelChoicesTest, AHopelessSiegeAttackIsGivenUpAndAColossusMissionGoesStraightToStyles) {
    auto in = siegeAttack();
    in.catapultStrength = 0;
    in.essence = 0;
    // Clearing the whole troop record also removes the colossus and the heavy troops that
    // siegeAttack added.
    in.hero = {};
    in.hero.ranged = 3; // archers cannot break in
    Choices::Choice c = Choices::choose(in);
    EXPECT_TRUE(c.giveUpSiege);
    EXPECT_EQ(c.text,
              "All catapults have been broken, the colossus is destroyed and all Essence is spent. The "
              "siege is in peril!");
    // Only the catapults change. Essence is still 0 and the archers still stand alone, so strength
    // 50 by itself keeps the siege going.
    in.catapultStrength = 50;
    EXPECT_FALSE(Choices::choose(in).giveUpSiege) << "working catapults still break walls";

    in = fieldTactical();
    // On the first page a colossus mission answers with a signal and no buttons; the styles come
    // when choose is asked again for the secondary page.
    in.colossusQuest = true;
    c = Choices::choose(in);
    EXPECT_TRUE(c.colossusStyles);
    EXPECT_TRUE(c.buttons.empty());
    in.buttonPhase = "secondary";
    c = Choices::choose(in);
    EXPECT_EQ(labels(c), (std::vector<std::string>{"Furious", "Tactical", "Cautious"})) << "no way back";
    EXPECT_EQ(c.text, "Select a fighting style for your colossus!\nFurious [+20% DMG] Tactical [+1 ATK] "
                      "Cautious [+1 DEF]");
    // An ordinary style follows the choice of a troop kind, which may have died out since. A
    // colossus has no such choice before it.
    EXPECT_FALSE(c.checkTroopsFirst);
}
