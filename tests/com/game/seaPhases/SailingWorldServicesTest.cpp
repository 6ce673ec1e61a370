// The map's selection and marching line, and the services the turn engine,
// the panels and the settings call on it.
#include "MapSelectionFixture.h"

#include "com/game/seaItems/Collectable.h"
#include "com/game/seaItems/WanderingMonster.h"
#include "com/twsTools/animation/Line.h"
#include "platform/assets/Clip.h"
#include "platform/display/MovieClip.h"

namespace maptest {
namespace {

constexpr int HOME = 15;      // the player's (leader 2) home; leader 1 at 1, 3 at 33, 10 at 30
constexpr int NEIGHBOUR = 16; // next to it
constexpr int FAR_OFF = 17;   // two steps away, next to 16
constexpr int REMOTE = 1;     // far away, next to nothing of the player's

// Three selections give three colours: white for a march that can be made, dark red for land
// beside the player's but out of reach, and full red for land with nothing of his around it. The
// rest checks when the line stays away and when it stays put.
TEST_F(MapSelectionTest, TheMarchingLinesColourSaysWhereTheMarchLeads) {
    game->getIsland(HOME)->itemOwner = 2;
    game->getIsland(NEIGHBOUR)->itemOwner = 2;
    build();
    advanceSeconds(1);
    ASSERT_FALSE(map->marchingLine->visible()) << "hidden at the build";
    EXPECT_FALSE(map->marchingLine->touchable());
    // These are the neighbours of province 17. It must touch 16, which the player owns, but not
    // 15, where his army stands; otherwise the second case would not be out of reach.
    const auto& n16 = game->getIsland(FAR_OFF)->neighboursArray;
    ASSERT_NE(std::find(n16.begin(), n16.end(), NEIGHBOUR), n16.end());
    ASSERT_EQ(std::find(n16.begin(), n16.end(), HOME), n16.end());
    struct Case {
        int province;
        std::uint32_t colour;
        const char* why;
    };
    const Case cases[] = {
        {NEIGHBOUR, 0xFFFFFF, "next to the army, beside the player's land"},
        {FAR_OFF, 0xCC0000, "beside the player's land but out of reach"},
        {REMOTE, 0xFF0000, "nothing of the player's around it"},
    };
    const Ship& token = *map->playerShip;
    for (const Case& c : cases) {
        province(c.province)->itemSelected(true);
        EXPECT_EQ(map->marchingLine->color(), c.colour) << c.why;
        EXPECT_TRUE(map->marchingLine->visible()) << c.why;
        EXPECT_EQ(*map->marchingLine->origin(), (platform::Point{token.x(), token.y()})) << c.why;
        EXPECT_EQ(*map->marchingLine->destination(),
                  (platform::Point{province(c.province)->x(), province(c.province)->y()}))
            << c.why;
        // The last child is drawn on top, so the sword must be moved to the end of the list to
        // stay above the provinces and tokens.
        EXPECT_EQ(map->getChildIndex(map->swordIcon.get()), map->numChildren() - 1) << c.why;
        EXPECT_EQ(map->swordIcon->x(), province(c.province)->x()) << c.why;
        EXPECT_DOUBLE_EQ(map->marchingLine->strokeWidth(), 5);
    }
    EXPECT_FALSE(map->swordIcon->touchable());

    // His own province: the sword marks it, no line.
    province(HOME)->itemSelected(true);
    // Selecting the army's own province has to hide the line left over from the previous case,
    // while the sword moves there.
    EXPECT_FALSE(map->marchingLine->visible());
    EXPECT_TRUE(map->swordIcon->visible());
    EXPECT_EQ(map->swordIcon->x(), province(HOME)->x());

    // Once he has acted, a selection moves the fields, the card and the bar, not the line.
    province(REMOTE)->itemSelected(true);
    // The remote province was selected just before this, so the line is red and points there.
    // Selecting the neighbour would normally turn it white; with playerActed set, colour and end
    // point must stay as they were.
    game->playerActed = true;
    const int cardUpdates = static_cast<int>(card->updates.size());
    province(NEIGHBOUR)->itemSelected(true);
    EXPECT_EQ(map->selectedProvinceObject, game->getIsland(NEIGHBOUR));
    EXPECT_EQ(static_cast<int>(card->updates.size()), cardUpdates + 1);
    EXPECT_EQ(map->marchingLine->color(), 0xFF0000u);
    EXPECT_EQ(map->marchingLine->destination()->x, province(REMOTE)->x());
    EXPECT_TRUE(map->marchingLine->visible());

    map->hideMarchingLine();
    EXPECT_FALSE(map->marchingLine->visible());
    EXPECT_FALSE(map->swordIcon->visible());
}

// The pulse swings from 0.25 up to 1 and back in one second, half a second each way. It runs from
// the build on, whether or not the line is visible.
TEST_F(MapSelectionTest, TheLinesPulseRunsWhileItIsHidden) {
    build();
    EXPECT_DOUBLE_EQ(map->marchingLine->alpha(), 0.25);
    advanceSeconds(0.5);
    EXPECT_NEAR(map->marchingLine->alpha(), 1, 0.02);
    advanceSeconds(0.5);
    EXPECT_NEAR(map->marchingLine->alpha(), 0.25, 0.02);
    EXPECT_FALSE(map->marchingLine->visible());
    // Ending the map must also let go of the line and the selected province, so neither pointer
    // outlives it.
    map->killMe();
    EXPECT_EQ(map->marchingLine, nullptr);
    EXPECT_EQ(map->selectedProvinceObject, nullptr);
}

TEST_F(MapSelectionTest, NoSelectionOnceTheMissionIsOver) {
    build();
    // Set after the build, so the map exists in full and only the selection is refused.
    game->questIsOver = true;
    province(NEIGHBOUR)->itemSelected(true);
    EXPECT_EQ(map->selectedProvince, nullptr);
    EXPECT_EQ(bar->buttonsShown, 0);
    // The province still passes its selection to the bar through showPanel, although the map
    // neither stores it nor shows the buttons.
    EXPECT_EQ(bar->panelsFor.size(), 1u) << "the bar is still handed the province";
}

TEST_F(MapSelectionTest, RepaintsAndTokenServices) {
    // Slot 2 is leader 3. He is out before the map is built, so his token must stay hidden even
    // when all tokens are asked to show.
    game->captainsArray[2]->eliminated = true;
    build();
    advanceSeconds(1);

    // A repaint refreshes the card; an id without a sprite changes nothing.
    game->getIsland(NEIGHBOUR)->crewHere = 3;
    // Owner and garrison are changed on the record first; redrawIsland() then brings the flag and
    // the tint into line with it.
    game->getIsland(NEIGHBOUR)->itemOwner = 1;
    map->redrawIsland(NEIGHBOUR, 0xFF0000);
    EXPECT_EQ(card->updates.back(), NEIGHBOUR);
    EXPECT_TRUE(province(NEIGHBOUR)->islandSpecialsClip->part("flag")->visible());
    EXPECT_EQ(picture(NEIGHBOUR).color(), 0xFF0000u);
    const std::size_t updates = card->updates.size();
    map->redrawIsland(0, 0xFF0000);
    // Ids 0 and 34 lie just outside the provinces that have a sprite. The unchanged card count
    // shows that the call stops before it refreshes anything.
    map->redrawIsland(34, 0xFF0000);
    EXPECT_EQ(card->updates.size(), updates);

    // Tokens shown and hidden; an eliminated leader's never shows.
    map->setShipsVisible(false);
    for (const auto& token : map->shipsArray)
        EXPECT_FALSE(token->visible());
    map->setShipsVisible(true);
    EXPECT_TRUE(map->shipsArray[0]->visible());
    EXPECT_FALSE(map->shipsArray[2]->visible());

    // The token style setting, on every token.
    for (const auto& [style, frame] : std::vector<std::pair<int, int>>{{1, 1}, {3, 11}, {2, 12}}) {
        GlobalVars::leaderIconType = style;
        map->changeLeaderIcons();
        // Styles do not map to frames in order: style 1 is frame 1, style 3 is frame 11 and style
        // 2 is frame 12. currentFrame() counts from zero here, hence the added one.
        for (const auto& token : map->shipsArray)
            EXPECT_EQ(token->movieClip()->currentFrame() + 1, frame) << "style " << style;
    }

    // A leader's removal hides his token and frees his land.
    game->getIsland(REMOTE)->itemOwner = 1;
    game->getIsland(REMOTE)->isStronghold = true;
    // The argument is the leader's number, not his slot, although leader 1 happens to sit in slot
    // 1 as well.
    map->removeLeader(1);
    EXPECT_FALSE(map->shipsArray[1]->visible());
    // Leader 1 held both provinces, the neighbour since the repaint above. Each must lose its
    // owner, crew and tint, and the stronghold also changes its castle.
    for (int id : {NEIGHBOUR, REMOTE}) {
        EXPECT_EQ(game->getIsland(id)->itemOwner, 0) << id;
        EXPECT_EQ(game->getIsland(id)->crewHere, 0) << id;
        EXPECT_EQ(picture(id).color(), 0xFFFFFFu) << id;
    }
    EXPECT_EQ(province(REMOTE)->islandSpecialsClip->part("castle")->currentFrame(), Island::NOBODYS_CASTLE);
    EXPECT_TRUE(map->shipsArray[0]->visible());
}

// The token is pushed out of step with the record in several ways, and each time
// forceLeaderToProvince() has to choose a destination: a pending won province first, then the last
// province, and home if he stands on another's land.
TEST_F(MapSelectionTest, ALeadersTokenIsPutBackWhereHisRecordSaysHeIs) {
    for (const auto& leader : game->captainsArray)
        game->getIsland(leader->startingIsland)->itemOwner = leader->characterNum;
    build();
    advanceSeconds(1);
    const auto& computer = game->captainsArray[3]; // leader 10, home 30
    Ship& token = *computer->ship;

    // Null and eliminated leaders are left alone.
    map->forceLeaderToProvince(nullptr);
    computer->eliminated = true;
    // Province 7 is deliberately wrong for him. An eliminated leader must keep even a wrong
    // number, and the next step starts from this same mismatch once he is back in the game.
    token.currentProvinceNum = 7;
    map->forceLeaderToProvince(computer);
    EXPECT_EQ(token.currentProvinceNum, 7);
    computer->eliminated = false;

    // Out of step, with a pending won province: there, whoever he is; nobody's land becomes his.
    constexpr int WON = 28;
    // Four light troops give the unowned province a garrison, so the test can tell that taking it
    // over also empties it.
    game->getIsland(WON)->troopsLight = 4;
    game->getIsland(WON)->tallyTroops();
    game->wonProvince = WON;
    // A half-faded token, as a cut-off fade would leave it, must come back fully opaque.
    token.setAlpha(0.3);
    map->forceLeaderToProvince(computer);
    EXPECT_EQ(token.currentProvinceNum, WON);
    // The won province is used up by the move. Were it to stay set, the next case would go to 28
    // again instead of falling back to 30.
    EXPECT_EQ(game->wonProvince, 0);
    EXPECT_DOUBLE_EQ(token.alpha(), 1);
    EXPECT_EQ(game->getIsland(WON)->itemOwner, 10);
    EXPECT_EQ(game->getIsland(WON)->troopsLight, 0) << "its garrison destroyed";
    EXPECT_EQ(computer->currentIsland, game->getIsland(WON));
    advanceFrames(1);
    EXPECT_TRUE(platform::Tween::isTweening(&token)) << "it walks there";
    advanceSeconds(1);

    // Out of step without one: back to the province he came from.
    computer->lastProvinceIDNum = 30;
    // His record still points to 28 while the token now says 29, and no won province is pending,
    // so the last province, 30, decides.
    token.currentProvinceNum = 29;
    map->forceLeaderToProvince(computer);
    EXPECT_EQ(token.currentProvinceNum, 30);
    EXPECT_EQ(computer->currentIsland, game->getIsland(30));
    advanceSeconds(1);

    // In step, but standing on another's land: home.
    const auto& player = game->myCaptainObject;
    // Token and record agree on 33 after this, but that is leader 3's home. The mismatch is one of
    // ownership, which sends the player back to 15.
    game->travelToLand(player, game->getIsland(33), false, false, true);
    ASSERT_EQ(player->ship->currentProvinceNum, 33);
    ASSERT_FALSE(game->roundHasEnded);
    map->forceLeaderToProvince(player);
    EXPECT_EQ(player->currentIsland, game->getIsland(HOME));
    EXPECT_EQ(player->ship->currentProvinceNum, HOME);
    advanceSeconds(2);
    EXPECT_FALSE(game->roundHasEnded) << "the walk home ends no turn: one is ending or beginning already";
    // In step on his own land: nothing.
    const int before = player->ship->currentProvinceNum;
    // He now stands on his own land with token and record agreeing, so a second call must neither
    // move him nor start a tween.
    map->forceLeaderToProvince(player);
    EXPECT_EQ(player->ship->currentProvinceNum, before);
    EXPECT_FALSE(platform::Tween::isTweening(player->ship.get()));
}

TEST_F(MapSelectionTest, TheStuckTurnEscapeAndTheActivityTest) {
    for (const auto& leader : game->captainsArray)
        game->getIsland(leader->startingIsland)->itemOwner = leader->characterNum;
    build();
    advanceSeconds(1);
    // Whose slot is acting decides the activity test.
    game->currentRound = 3;
    EXPECT_FALSE(map->captainMoving());
    game->travelToLand(game->captainsArray[3], game->getIsland(29), false, false, false);
    advanceFrames(1);
    EXPECT_TRUE(map->captainMoving()) << "his token walks";
    // The leader of slot 3 is still walking, but the test looks only at the slot whose turn it is,
    // and there are just four tokens.
    game->currentRound = 7;
    EXPECT_FALSE(map->captainMoving()) << "a slot without a token";
    game->captainMovedThisTurn = true;
    // The moved flag counts as activity by itself, even for a slot that has no token.
    EXPECT_TRUE(map->captainMoving());
    game->captainMovedThisTurn = false;

    // The escape, during the player's own turn: his turn ends as if he had
    // acted, and the round advance lands on his slot again.
    game->playerRoundNum = 0;
    game->currentRound = 0;
    game->cpuThinking = true;
    // Sounds and volumes are parallel lists, as the index lookup below relies on. Both are cleared
    // together, so the entries found belong to the escape alone.
    sounds->sounds->played.clear();
    sounds->sounds->volumes.clear();
    map->doReallyForceTurn();
    ASSERT_TRUE(sounds->sounds->wasPlayed("CannotBuyNew"));
    EXPECT_EQ(sounds->sounds->volumes[static_cast<std::size_t>(sounds->sounds->firstPlayed("CannotBuyNew"))],
              1);
    EXPECT_FALSE(game->cpuThinking);
    EXPECT_TRUE(game->playerActed);
    // The slot is set one before the player's 0, so the normal advance by one lands on him again
    // instead of passing him over.
    EXPECT_EQ(game->currentRound, -1);
    EXPECT_TRUE(game->roundHasEnded);
    // Waits at most 100 steps of 50 ms, five seconds in all, and stops as soon as the slot
    // changes.
    for (int step = 0; step < 100 && game->currentRound == -1; ++step)
        advanceMs(50);
    EXPECT_EQ(game->currentRound, 0) << "the round advance reaches the player's slot";
}

TEST_F(MapSelectionTest, TheCameraOnlySnapsWhenAskedAtOnce) {
    build();
    map->setY(-100);
    // Without the argument the call must leave the map's height alone, even though the token may
    // be off centre.
    map->panCamera();
    EXPECT_EQ(map->y(), -100);
    map->panCamera(true);
    const double onStage = map->playerShip->localToGlobal({0, 0}).y;
    // A snapped camera either rests at -20 or -170, or brings the player's token between 300 and
    // 420 on the stage. Any one of these counts, as the map may be unable to scroll far enough to
    // centre him.
    EXPECT_TRUE(map->y() == -20 || map->y() == -170 || (onStage >= 300 && onStage <= 420)) << map->y();
}

TEST_F(MapSelectionTest, TheShortcutsAndTheHooks) {
    build();
    // Nothing is expected of the two morale calls beyond running through on a freshly built map.
    map->addMoraleCircle();
    map->killMoraleCircle();
    map->forceDoColossusQuest();
    // The colossus shortcut clears the view before its card: the bar is hidden once, all panels
    // are switched off once and one card is opened.
    EXPECT_EQ(bar->hidden, 1);
    EXPECT_EQ(host->allPanels, (std::vector<bool>{false}));
    EXPECT_EQ(host->colossusCards, 1);
    map->forceDoPirateCouncil();
    EXPECT_TRUE(hub->flagForRemoval) << "the world menu is on its way to the council";
}

TEST_F(MapSelectionTest, MonstersAndPrizesComeWhenAsked) {
    build();
    game->monstersExist = false;
    map->createWanderingMonster(2, NEIGHBOUR);
    EXPECT_EQ(map->wanderingMonster, nullptr) << "monsters are switched off";
    game->monstersExist = true;
    // An unknown kind leaves no monster on the map but sets the flag that stops further
    // appearances. The direct request below still succeeds, so createWanderingMonster() does not
    // obey that flag.
    map->createWanderingMonster(9, NEIGHBOUR);
    EXPECT_EQ(map->wanderingMonster, nullptr) << "no such beast";
    EXPECT_TRUE(game->monsterCannotAppearAnymore) << "it went for good";
    map->createWanderingMonster(2, NEIGHBOUR);
    ASSERT_NE(map->wanderingMonster, nullptr);
    EXPECT_EQ(map->getChildIndex(map->wanderingMonster.get()), map->numChildren() - 1);
    map->createCollectable(4, REMOTE);
    ASSERT_NE(map->collectable, nullptr);
    // The prize was added after the monster, so it is now the topmost child in its place.
    EXPECT_EQ(map->getChildIndex(map->collectable.get()), map->numChildren() - 1);
    EXPECT_EQ(map->collectable->currentProvinceNum, REMOTE);
}

} // namespace
} // namespace maptest
