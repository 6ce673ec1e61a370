/*
 * Covers the info panel from the choice of its frame to the removal of its picture. The first test
 * calls the frame choice directly; the others go through the title to the world menu and mostly
 * open panels with addInfoText, as that menu owns the current panel. A panel fills its clip with
 * plain text or troop statistics, and its picture is filed under one sequence name in the menu's
 * pool. Successive panels share that name, which is why removal needs care.
 */
#include "com/game/menu/PortalFixture.h"

#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/InfoText.h"
#include "com/game/seaPhases/LandBattle.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/tomes/tomeOfCharacters.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SailorObject.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "platform/assets/Clip.h"
#include "platform/display/Image.h"

namespace {

TEST(InfoTextFrames, TheFrameFollowsTheLengthInSixteenBitUnits) {
    struct Case {
        std::string text;
        int troop, frame;
    };
    // Both strings are UTF-8: the first takes two bytes but one UTF-16 unit, the second four bytes
    // and two units.
    const std::string e = "\xC3\xA9";             // one unit
    const std::string crown = "\xF0\x9F\x91\x91"; // two units
    // The limits are 43 units for frame 1 and 98 for frame 2. After 42 letters the accent makes 43
    // and stays in frame 1, while the crown makes 44 and moves to frame 2; counting bytes would
    // put both in frame 2. In the last case the troop kind overrides the length, which alone would
    // give frame 3.
    const Case cases[] = {
        {std::string(43, 'a'), -1, 1},
        {std::string(44, 'a'), -1, 2},
        {std::string(98, 'a'), -1, 2},
        {std::string(99, 'a'), -1, 3},
        {std::string(42, 'a') + "\n", -1, 1},
        {std::string(42, 'a') + e, -1, 1},
        {std::string(42, 'a') + crown, -1, 2},
        {"", -1, 1},
        {"", 0, 1},
        {std::string(200, 'a'), CharacterTypes::RANGED_TROOP, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InfoText::frameFor(c.text, c.troop), c.frame)
            << c.text.size() << " bytes, troop " << c.troop;
}

class InfoTextTest : public PortalFixture {
protected:
    std::shared_ptr<WorldMenu> world;
    std::shared_ptr<SailorObject> leader;

    void toWorld() {
        toTitle();
        current().navMenuTo(MenuName::WORLD_MENU, MenuName::MAIN_MENU);
        // The menu change takes time, so the world menu is awaited before its pointer is copied;
        // the panels need it on stage.
        ASSERT_TRUE(runUntil([] { return GlobalVars::worldMenu && GlobalVars::worldMenu->onStage(); }, 200));
        world = GlobalVars::worldMenu;
        // The statistics come from this global game object, so it has to be in place before a
        // troop panel is shown.
        auto game = std::make_shared<GameDataObject>();
        leader = std::make_shared<SailorObject>(2, CharacterTypes::CAPTAIN);
        leader->characterName = "Baron Aldric";
        leader->characterLevel = 3;
        leader->attack = 7;
        leader->damage = 2.5;
        leader->maxHealth = 40;
        leader->defence = 6;
        leader->rangedTroopsLevel = 2;
        game->playerCaptainObject = leader;
        GlobalVars::gameDataObject = game;
    }
    // Hands back whatever panel the menu holds after the call, so a second show() returns the
    // newer one.
    std::shared_ptr<InfoText> show(const std::string& text, int troop = -1) {
        world->addInfoText(text, InfoText::COCONUT_HAPPY, 400, 300, false, troop);
        return world->infoText;
    }
};

TEST_F(InfoTextTest, APanelIsPlacedByItsPivotAndRisesIn) {
    toWorld();
    auto panel = show("Hold the line!");
    ASSERT_NE(panel->infoTextImage, nullptr);
    EXPECT_EQ(panel->infoFrame, 1);
    EXPECT_EQ(panel->infoClip->textOf("textString"), "Hold the line!");
    EXPECT_EQ(panel->infoTextImage->pivotX(), InfoText::PIVOT_FROM_LEFT);
    EXPECT_DOUBLE_EQ(panel->infoTextImage->pivotY(), panel->infoTextImage->localBounds().height / 2);
    EXPECT_EQ(panel->alpha(), 0);
    EXPECT_FALSE(panel->touchable());
    ASSERT_NE(TexturePack::getTexturePack(world->section, InfoText::SEQUENCE), nullptr)
        << "the picture is filed in the world menu's pool";
    h->advance(600);
    EXPECT_EQ(panel->alpha(), 1);
    EXPECT_EQ(panel->x(), 400);
    // Asked for at 300, the panel ends at 295: it rises 5 units while it fades in.
    EXPECT_EQ(panel->y(), 295);
    h->advance(5000);
    EXPECT_TRUE(panel->onStage()) << "a panel stays until it is removed";
}

TEST_F(InfoTextTest, TroopStatisticsFillTheFourthFrame) {
    toWorld();
    auto panel = show("Your archers await.", CharacterTypes::RANGED_TROOP);
    ASSERT_EQ(panel->infoFrame, 4);
    const platform::Clip& clip = *panel->infoClip;
    const std::string rank = tomeOfKnowledge::getSoldierRanks("ranged", 2, 2);
    std::string expectedName;
    // The cast matters because toupper is undefined for negative values, which a plain char may
    // hold.
    for (char c : rank)
        expectedName += char(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(clip.textOf("troopNameTF"), expectedName + " [RANGED]");
    // Expected numbers are read from the same tome at the leader's ranged level, 2, so a change of
    // game balance does not break the test.
    EXPECT_EQ(clip.textOf("attackTF"), std::to_string(*tomeOfCharacters::getTroopStats(1, "attack", 2)));
    EXPECT_EQ(clip.textOf("defenceTF"), std::to_string(*tomeOfCharacters::getTroopStats(1, "defence", 2)));
    EXPECT_EQ(panel->sType, "ranged");
    EXPECT_EQ(panel->sLev, 2);

    // The captain's figures come from the leader object instead of the tome. 2.5 keeps its
    // fraction, and health is filled from maxHealth.
    auto lead = show("Your orders, sire?", CharacterTypes::CAPTAIN);
    const platform::Clip& own = *lead->infoClip;
    EXPECT_EQ(own.textOf("troopNameTF"), "BARON ALDRIC [LEADER]");
    EXPECT_EQ(own.textOf("attackTF"), "7");
    EXPECT_EQ(own.textOf("damageTF"), "2.5");
    EXPECT_EQ(own.textOf("healthTF"), "40");
    EXPECT_EQ(own.textOf("defenceTF"), "6");
}

TEST_F(InfoTextTest, DuringASiegeATroopRequestShowsPlainTextInTheSmallestFrame) {
    toWorld();
    auto battle = std::make_shared<LandBattle>();
    battle->isSiegeBattle = true;
    world->landBattle = battle;
    // By length alone 120 units would give frame 3, so frame 1 here can come only from the siege
    // rule.
    const std::string longText(120, 'w');
    auto panel = show(longText, CharacterTypes::HEAVY_TROOP);
    EXPECT_EQ(panel->infoFrame, 1);
    EXPECT_EQ(panel->infoClip->currentFrame(), 1);
    EXPECT_EQ(panel->infoClip->textOf("textString"), longText);
    EXPECT_EQ(panel->sType, "") << "no statistics are filled";
}

TEST_F(InfoTextTest, AnOldPanelRemovedLateLeavesTheNewPicture) {
    toWorld();
    // Built by hand and not through the menu, so that it stays on stage when the new panel arrives
    // and can be removed after it.
    auto old = std::make_shared<InfoText>("An old word", 1, 100, 100);
    h->stage().addChild(old);
    auto fresh = show("A new word");
    auto pack = TexturePack::getTexturePack(world->section, InfoText::SEQUENCE);
    ASSERT_NE(pack, nullptr);
    // The old panel must recognise that the picture now filed under the shared name is not its
    // own; dropping by name alone would blank the panel on show.
    old->killMe();
    EXPECT_EQ(TexturePack::getTexturePack(world->section, InfoText::SEQUENCE), pack);
    EXPECT_FALSE(pack->killed());
    fresh->killMe();
    EXPECT_EQ(TexturePack::getTexturePack(world->section, InfoText::SEQUENCE), nullptr);
    // A repeated kill must be harmless.
    fresh->killMe();
    EXPECT_FALSE(fresh->onStage());
}

} // namespace
