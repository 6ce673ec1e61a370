// The battle's command bar as the eye reads it: every label the bar can
// show, drawn on the round button, keeps letters near the size of a
// one-word label and stays on its own ribbon, clear of its neighbours'.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "com/game/misc/BattlePhases.h"
#include "com/game/panels/InkOnBackdrop.h"
#include "com/game/panels/LandButtonsPanelChoices.h"
#include "com/game/tomes/tomeOfSpells.h"
#include "com/twsTools/animation/twsBtn.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"

using Choices = LandButtonsPanelChoices;

namespace {

Choices::Inputs fieldTactical() {
    Choices::Inputs in;
    in.buttonPhase = "primary";
    in.battlePhase = BattlePhases::TACTICAL;
    in.hero = {6, 5, 4, 3, 1};
    in.enemy = {4, 3, 2, 1, 1};
    in.heroName = "Baron Wolfgang";
    in.enemyName = "Celen Helmguard"; // the longest leader's name on the bar
    in.heroNumber = 1;
    in.essence = 2;
    in.morale = 60;
    return in;
}

// The labels of the bar's rows in field battles, sieges and on the powers page.
std::set<std::string> barLabels() {
    std::vector<Choices::Inputs> battles;
    Choices::Inputs field = fieldTactical();
    battles.push_back(field);
    for (const std::string& phase : {BattlePhases::RANGED_PHASE, BattlePhases::MELEE_PHASE}) {
        Choices::Inputs in = field;
        in.battlePhase = phase;
        battles.push_back(in);
    }
    Choices::Inputs siege = field;
    siege.siege = true;
    siege.catapultStrength = siege.leftWallStrength = siege.middleWallStrength = siege.rightWallStrength = 50;
    siege.catapultsOwned = 2;
    for (bool atWall : {false, true}) {
        siege.attackersAtWall = atWall;
        battles.push_back(siege);
    }
    siege.catapultStrength = 0;
    battles.push_back(siege);
    Choices::Inputs defence = field;
    defence.siege = defence.playerBesieged = defence.battlePlayerBesieged = true;
    battles.push_back(defence);
    Choices::Inputs powers = field;
    powers.battlePhase = BattlePhases::SPELLS;
    for (const Choices::Power& p : Choices::powerTable())
        powers.powerLevels[p.id] = 1;
    battles.push_back(powers);
    for (const char* phase : {"intro", "secondary", "siege"})
        for (const Choices::Inputs& base : {field, siege}) {
            Choices::Inputs in = base;
            in.buttonPhase = phase;
            in.catapultStrength = 50;
            battles.push_back(in);
        }

    std::set<std::string> labels;
    for (const Choices::Inputs& in : battles)
        for (const Choices::Button& b : Choices::choose(in).buttons)
            if (!b.label.empty()) labels.insert(b.label);
    return labels;
}

inktest::InkReading labelInk(const std::string& label) {
    auto clip = platform::AssetLibrary::create("buttonRound");
    twsBtn::dressClip(*clip, Buttons::TYPE_ROUND, Buttons::BUTTON_LEFT, label, false);
    inktest::InkReading ink = inktest::InkOnBackdrop::read(*clip, "txt");
    if (!clip->text("txt")->visible) ink = inktest::InkOnBackdrop::read(*clip, "txtTall");
    return ink;
}

TEST(BattleBarLabelsInkTest, EveryLabelKeepsReadableLettersOnItsOwnRibbon) {
    const std::set<std::string> labels = barLabels();
    ASSERT_TRUE(labels.count("Psyche Up\n(+1 Attack)")) << "the stance orders are on the bar";
    ASSERT_TRUE(labels.count("Call Lightning"));
    // A plain one-word label sets the size the others are held to.
    const double oneLine = labelInk("Heavy").inkBox.height;
    ASSERT_GT(oneLine, 8);
    // The bar's buttons stand 126 stage units apart, drawn 1.28 times the clip.
    const double ribbonRoom = 126 / 1.28;
    for (const std::string& label : labels) {
        const inktest::InkReading ink = labelInk(label);
        const double lines = double(std::count(label.begin(), label.end(), '\n') + 1);
        EXPECT_GE(ink.inkBox.height / lines, 0.72 * oneLine) << '"' << label << "\" shrinks to a smudge";
        EXPECT_LE(ink.inkBox.width, ribbonRoom) << '"' << label << "\" spills onto its neighbours";
        EXPECT_GE(ink.contrast, 3.0) << '"' << label << '"';
    }
}

} // namespace
