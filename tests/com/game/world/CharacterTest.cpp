/*
 * Builds battle figures from sailor records and checks their art, poses, facing, scale and
 * disposal. A figure gets its clip when it is added to the harness stage, so the tests set the
 * phase, the side's ranks and the quest flags first and add the figure afterwards. Its pictures
 * are filed in TexturePack under a pool key that figures can share, which is why the tests also
 * watch the filed packs. Tests finish the figures they put on the stage with killMe, which takes
 * them off it and frees the key.
 */
#include "com/game/world/Character.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "com/game/misc/MonsterTypes.h"
#include "com/game/seaPhases/BattleFixture.h"
#include "com/twsTools/textureAtlas/TexturePack.h"

namespace {

using battletest::BattleFixture;
using CharacterTest = BattleFixture;

// Which clip, frames, pool and pivot a figure takes.
struct ClipCase {
    std::string what;
    int leader;
    int type;
    bool player;
    std::string phase;
    std::string clip;
    // Compared with numFrames(), so it is the count of frames the built clip must have.
    int lastFrame;
    std::string sequence;
    double pivotX, pivotY; // -1: centred, or at the bottom
    // Troop ranks, written to the leader of the figure's side rather than to the figure's own
    // record.
    int heavyLevel = 0, rangedLevel = 0, lightLevel = 0, cavalryLevel = 0;
    bool garrison = false;
    // A monster type, or 0 for a figure that is no monster.
    int monster = 0;
    bool colossusQuest = false;
};

// The pool key is a word for the side, a digit for the type and the leader's number: leader 1's
// heavy troop on the player's side is "characters31", the computer's archer under leader 4
// "enemies14". A monster has 0 as its digit, so number 12 gives "enemies012". The key does not
// follow the clip: a garrison commander under leader 4 wears "Captain11MC" but is filed as
// "enemies44".
TEST_F(CharacterTest, TheClipFramesPoolAndPivotFollowTheRecordTheSideAndThePhase) {
    const std::string LB = GamePhases::LAND_BATTLE;
    // An upgraded look starts at rank 2, and leader number 0 stays with the base look even then.
    // In a colossus mission the leader takes the colossus clip, while light troops keep theirs but
    // have their pivot at 130 instead of 110.
    const std::vector<ClipCase> cases{
        {"base heavy", 1, CharacterTypes::HEAVY_TROOP, true, LB, "Heavy1MC", 11, "characters31", -1, 130},
        {"level 1 is still the base look", 1, CharacterTypes::HEAVY_TROOP, true, LB, "Heavy1MC", 11,
         "characters31", -1, 130, 1},
        {"upgraded heavy", 1, CharacterTypes::HEAVY_TROOP, true, LB, "Heavy1MCUpgrade", 11, "characters31",
         -1, 130, 2},
        {"computer's upgraded archers read the computer's ranks", 4, CharacterTypes::RANGED_TROOP, false, LB,
         "Ranged4MCUpgrade", 11, "enemies14", -1, 120, 0, 2},
        {"the player's ranks do not upgrade the computer", 4, CharacterTypes::LIGHT_TROOP, false, LB,
         "Sailor4MC", 11, "enemies24", -1, 110},
        {"cavalry", 1, CharacterTypes::CAVALRY_TROOP, true, LB, "Cavalry1MC", 11, "characters81", -1, -1},
        {"colossus", 1, CharacterTypes::COLOSSUS_TROOP, true, LB, "Colossus1MC", 11, "characters91", -1, -1},
        {"leader on the field", 1, CharacterTypes::CAPTAIN, true, LB, "Captain1MC", 10, "characters41", -1,
         -1},
        {"leader in a duel", 1, CharacterTypes::CAPTAIN, true, GamePhases::CAPTAIN_BATTLE, "Duelist1MC", 20,
         "characters41", -1, -1},
        {"leader jousting", 1, CharacterTypes::CAPTAIN, true, GamePhases::JOUST, "Jouster1MC", 10,
         "characters41", -1, -1},
        {"leader diving", 1, CharacterTypes::CAPTAIN, true, GamePhases::CLIFF_DIVING, "CliffDiver1MC", 9,
         "characters41", -1, -1},
        {"garrison commander", 4, CharacterTypes::CAPTAIN, false, LB, "Captain11MC", 10, "enemies44", -1, -1,
         0, 0, 0, 0, true},
        {"villager's troop never upgraded", 0, CharacterTypes::HEAVY_TROOP, false, LB, "Heavy11MC", 11,
         "enemies30", -1, 130, 2},
        {"villager leader jousting", 0, CharacterTypes::CAPTAIN, false, GamePhases::JOUST, "Jouster1MC", 10,
         "enemies40", -1, -1},
        {"gorilla", 12, CharacterTypes::CAPTAIN, false, LB, "GorillaMC", 11, "enemies012", -1, 750, 0, 0, 0,
         0, false, MonsterTypes::GORILLA},
        {"automaton", 14, CharacterTypes::CAPTAIN, false, LB, "AutomatonMC", 11, "enemies014", 210, 550, 0, 0,
         0, 0, false, MonsterTypes::AUTOMATON},
        {"yeti", 16, CharacterTypes::CAPTAIN, false, LB, "YetiProjectMC", 11, "enemies016", 40, 450, 0, 0, 0,
         0, false, MonsterTypes::YETI_PROJECT},
        {"a leader in a colossus mission is a colossus", 1, CharacterTypes::CAPTAIN, true,
         GamePhases::CAPTAIN_BATTLE, "Colossus1MC", 20, "characters41", -1, 130, 0, 0, 0, 0, false, 0, true},
        {"light troops keep their look in a colossus mission", 1, CharacterTypes::LIGHT_TROOP, true, LB,
         "Sailor1MC", 11, "characters21", -1, 130, 0, 0, 0, 0, false, 0, true},
    };
    for (const ClipCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The first three rows share the key "characters31" but not the look. A picture left under
        // that key would be reused, so each row starts with no packs filed.
        TexturePack::deleteAllTexturePacks();
        GlobalVars::gamePhase = c.phase;
        // A colossus mission is marked both on the game and on its current quest; the row sets the
        // two alike.
        game->isColossusQuest = c.colossusQuest;
        game->currentQuestObject->isColossusQuest = c.colossusQuest;
        // All four ranks are written for each row, zeros included, so that an earlier row on the
        // same side leaves no upgrade behind.
        auto& side = c.player ? *player : *computer;
        side.heavyTroopsLevel = c.heavyLevel;
        side.rangedTroopsLevel = c.rangedLevel;
        side.lightTroopsLevel = c.lightLevel;
        side.cavalryTroopsLevel = c.cavalryLevel;
        auto record = std::make_shared<SailorObject>(c.leader, c.type);
        record->characterNum = c.leader;
        record->characterType = c.type;
        record->isPlayer = c.player;
        record->isGarrison = c.garrison;
        if (c.monster) {
            record->isMonster = true;
            record->monsterType = c.monster;
        }
        // A monster's clip is asked for with type 0, although its record carries the type CAPTAIN.
        EXPECT_EQ(Character::clipNameFor(*record, c.monster ? 0 : c.type, c.phase), c.clip);

        auto figure = std::make_shared<Character>(record);
        EXPECT_FALSE(figure->characterReady) << "nothing is built off the stage";
        harness.stage().addChild(figure);
        // Stops the test here if the build failed, since the lines below dereference the clip.
        ASSERT_TRUE(figure->characterReady);
        EXPECT_EQ(figure->characterAnim->numFrames(), c.lastFrame);
        EXPECT_EQ(figure->poolSequence(), c.sequence);
        EXPECT_NE(TexturePack::getTexturePack(figure->cPrefix, c.sequence), nullptr);
        const auto cell = figure->characterAnim->localBounds();
        // A negative entry stands for a place taken from the cell itself: half its width across,
        // its full height down.
        EXPECT_DOUBLE_EQ(figure->characterAnim->pivotX(), c.pivotX < 0 ? cell.width / 2 : c.pivotX);
        EXPECT_DOUBLE_EQ(figure->characterAnim->pivotY(), c.pivotY < 0 ? cell.height : c.pivotY);
        // The expected scale is 1.5, and a monster stands 3.5 times as large: 1.5 * 3.5 = 5.25.
        const double scale = c.colossusQuest ? 1.5 : c.monster ? 1.5 * 3.5 : 1.5;
        EXPECT_DOUBLE_EQ(figure->charScale, scale);
        if (c.monster) {
            EXPECT_DOUBLE_EQ(figure->x(), 800) << "a monster is built out on its side";
        }
        figure->killMe();
    }
    EXPECT_EQ(Character::clipNameFor(SailorObject(5, CharacterTypes::CAPTAIN), CharacterTypes::CAPTAIN,
                                     GamePhases::LAND_BATTLE),
              "")
        << "leaders 5 and 6 have no art";
}

// The picture belongs to the key, not to the figure. The second figure finds "characters31" filed
// and adds no pack, even though the leader's rank has risen in between; disposing of either one
// removes the pack for both.
TEST_F(CharacterTest, ASecondFigureOfAKeyReusesTheFirstPictureAndDisposalFreesTheKey) {
    auto first = std::make_shared<Character>(troop(player, CharacterTypes::HEAVY_TROOP));
    harness.stage().addChild(first);
    const auto packs = TexturePack::filedPacks().size();
    player->heavyTroopsLevel = 2; // a later upgrade does not change the filed look
    auto second = std::make_shared<Character>(troop(player, CharacterTypes::HEAVY_TROOP));
    harness.stage().addChild(second);
    EXPECT_EQ(TexturePack::filedPacks().size(), packs);
    // Compares the texture itself, so an equal copy would not pass.
    EXPECT_EQ(second->characterAnim->texture(), first->characterAnim->texture());

    auto record = second->myCaptainObject;
    second->killMe();
    EXPECT_EQ(TexturePack::getTexturePack("characters", "characters31"), nullptr)
        << "a figure frees the pictures of every figure of its key";
    EXPECT_EQ(second->myCaptainObject, nullptr);
    EXPECT_EQ(second->parent(), nullptr);
    second->killMe(); // a second disposal is harmless
    // This figure is disposed of after its pack has already gone with the second one.
    first->killMe();
}

// animate() turns a pose into a frame, but the life flags decide first. Death refuses the
// defending pose and lets the dead one through, fleeing lets a walk through even for the dead, and
// a figure in the air shows frame 6 when asked to stand.
TEST_F(CharacterTest, PosesObeyTheLifeFlagsAndIgnoreFramesTheClipLacks) {
    auto figure = std::make_shared<Character>(troop(player, CharacterTypes::LIGHT_TROOP));
    harness.stage().addChild(figure);
    // Used up to killMe and not after it, because disposal clears the figure's pointer to the
    // record.
    SailorObject& r = *figure->myCaptainObject;
    figure->animate(r.ANIMFRAME_ATTACK_2);
    EXPECT_EQ(figure->characterAnim->currentFrame(), 4);
    EXPECT_GT(figure->charWidth, 0);
    EXPECT_EQ(figure->charHalfWidth, figure->charWidth / 2);
    figure->animate(42);
    EXPECT_EQ(figure->characterAnim->currentFrame(), 4) << "an unknown pose keeps the present one";

    figure->isDead = true;
    figure->animate(r.ANIMFRAME_DEFEND);
    EXPECT_EQ(figure->characterAnim->currentFrame(), 4) << "the dead do not defend";
    figure->animate(r.ANIMFRAME_DEAD2);
    EXPECT_EQ(figure->characterAnim->currentFrame(), 8);
    // isDead is still set here, so the walk passes because of the fleeing flag.
    figure->isFleeing = true;
    figure->animate(r.ANIMFRAME_WALK_1);
    EXPECT_EQ(figure->characterAnim->currentFrame(), 1) << "a fleeing figure still runs";
    // Both flags are cleared so that the airborne case is checked alone.
    figure->isDead = figure->isFleeing = false;
    figure->airBorne = true;
    figure->animate(r.ANIMFRAME_STANDING);
    EXPECT_EQ(figure->characterAnim->currentFrame(), 6) << "in the air a figure falls";
    figure->killMe();
}

// For a troop, "left" is scale 1 and "right" is -1. The sign is set from the word and not toggled,
// so a second "right" stays at -1, and a word that is neither leaves the sign as it was.
TEST_F(CharacterTest, FacingFlipsOnlyTheSignAndAColossusFacesBySide) {
    auto figure = std::make_shared<Character>(troop(player, CharacterTypes::HEAVY_TROOP));
    harness.stage().addChild(figure);
    auto& clip = *figure->characterAnim;
    figure->flipAnim("left");
    EXPECT_DOUBLE_EQ(clip.scaleX(), 1);
    figure->flipAnim("right");
    EXPECT_DOUBLE_EQ(clip.scaleX(), -1);
    figure->flipAnim("right");
    EXPECT_DOUBLE_EQ(clip.scaleX(), -1);
    figure->flipAnim("up");
    EXPECT_DOUBLE_EQ(clip.scaleX(), -1);
    figure->flipAnim("left");
    EXPECT_DOUBLE_EQ(clip.scaleX(), 1);

    // The same "left" that gave the troop 1 must give this one -1: here the side decides and not
    // the word.
    auto colossus = std::make_shared<Character>(troop(computer, CharacterTypes::COLOSSUS_TROOP));
    harness.stage().addChild(colossus);
    colossus->flipAnim("left");
    EXPECT_DOUBLE_EQ(colossus->characterAnim->scaleX(), -1) << "the computer's colossus always faces left";
    figure->killMe();
    colossus->killMe();
}

// The expected numbers lie on one line, 0.25 + y / 1000, with 0.2 more for a leader. A light troop
// at y 380 gets 0.25 + 0.38 = 0.63, and a leader at 768 gets 0.25 + 0.768 + 0.2 = 1.218.
TEST_F(CharacterTest, DepthScaleGrowsTowardTheFrontAndLeadersStandTaller) {
    struct Case {
        int type;
        double y, scale;
    };
    for (const Case& c :
         {Case{CharacterTypes::LIGHT_TROOP, 500, 0.75}, Case{CharacterTypes::CAPTAIN, 500, 0.95},
          Case{CharacterTypes::LIGHT_TROOP, 380, 0.63}, Case{CharacterTypes::LIGHT_TROOP, 768, 1.018},
          Case{CharacterTypes::CAPTAIN, 768, 1.218}}) {
        // The figure is not put on the stage: depth scaling works from its position and record
        // without a built clip.
        auto figure =
            std::make_shared<Character>(c.type == CharacterTypes::CAPTAIN ? player : troop(player, c.type));
        figure->setY(c.y);
        figure->scaleChar();
        EXPECT_NEAR(figure->scaleX(), c.scale, 1e-9) << c.y;
        EXPECT_NEAR(figure->scaleY(), c.scale, 1e-9);
        figure->isDueler = true;
        // None of the rows would scale to exactly 1, so finding 1 afterwards shows that the call
        // changed nothing.
        figure->setScale(1);
        figure->scaleChar();
        EXPECT_DOUBLE_EQ(figure->scaleX(), 1) << "a duellist keeps its scale";
    }
}

TEST_F(CharacterTest, UpdateWaitsForTheBuildAndThePause) {
    // Counts how often update() gets through to the step that subclasses supply.
    struct Counting : Character {
        using Character::Character;
        int steps = 0;
        void updateSpecial() override { ++steps; }
    };
    auto figure = std::make_shared<Counting>(troop(player, CharacterTypes::RANGED_TROOP));
    // With the pause off, the missing build is what holds back the first update.
    GlobalVars::gamePaused = false;
    figure->update();
    EXPECT_EQ(figure->steps, 0);
    harness.stage().addChild(figure);
    figure->update();
    EXPECT_EQ(figure->steps, 1);
    GlobalVars::gamePaused = true;
    figure->update();
    EXPECT_EQ(figure->steps, 1);
    // Leaving the stage is not disposal: the clip stays, and coming back must not start a second
    // build.
    figure->removeFromParent();
    harness.stage().addChild(figure);
    EXPECT_EQ(figure->charScale, 1.5) << "put back on the stage it is not built again";
    figure->killMe();
}

// The swap needs the arena visit, a waiting gladiator and the duel phase, all set before the
// figure is made. It is written into the record itself, so the record made as number 4 reads 9
// afterwards, and the pool key follows as "enemies49".
TEST_F(CharacterTest, AnArenaFoeTakesTheGladiatorsIdentity) {
    player->visitingArena = true;
    game->arenaVillainGladiator = std::make_shared<SailorObject>(9, CharacterTypes::CAPTAIN);
    auto record = std::make_shared<SailorObject>(4, CharacterTypes::CAPTAIN);
    GlobalVars::gamePhase = GamePhases::CAPTAIN_BATTLE;
    auto figure = std::make_shared<Character>(record);
    harness.stage().addChild(figure);
    EXPECT_EQ(record->characterNum, 9);
    EXPECT_EQ(record->characterName, game->arenaVillainGladiator->characterName);
    EXPECT_EQ(figure->poolSequence(), "enemies49");
    figure->killMe();
}

} // namespace
