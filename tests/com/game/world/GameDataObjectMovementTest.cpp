/*
 * Follows marches from the order to the new owner, through two methods: moveToProvince decides
 * whether a step leads to a parley, a fight, a claim or a refusal, and travelToLand moves the
 * marker, updates who stands where and can end the turn. A log keeps these events with their
 * times, and the tests read it after playing the clock on. A leader's province changes at once,
 * but ownership and the end of the turn wait for the marker, so those checks need time in between.
 * Reach and claims are judged by the target's neighbours and by who owns them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "com/game/misc/EventTypes.h"
#include "com/game/world/MarchFixture.h"

namespace {

// Who is in the target province: a third leader, its owner, troops without a leader, or nobody. An
// owner may hold the land without standing on it, so ownership is set apart from this.
enum class Defence { guest, owner, garrison, undefended };

const char* defenceName(Defence d) {
    switch (d) {
    case Defence::guest:
        return "guest";
    case Defence::owner:
        return "owner";
    case Defence::garrison:
        return "garrison";
    default:
        return "undefended";
    }
}

} // namespace

class Movement : public MarchFixture {
protected:
    // What became of the step into province 2: the fight or parley (and with
    // whom), a seizure, or nothing.
    std::string outcome(const std::shared_ptr<SailorObject>& acting, double start) {
        // The first fight or parley in the log decides. A parley held back by 500 ms or more gets
        // another prefix, so parley:garrison logged at start + 500 becomes parley500:garrison;
        // substr(7) drops the old prefix. Only without either is the owner looked at, so a
        // province taken after a fight is not reported as a seizure.
        std::string out = "walk";
        for (const MarchStep& s : log.steps) {
            if (s.what.rfind("auto:", 0) == 0) {
                out = s.what;
                break;
            }
            if (s.what.rfind("parley:", 0) == 0) {
                out = s.at - start >= 500 ? "parley500:" + s.what.substr(7) : s.what;
                break;
            }
        }
        if (out == "walk" && province(2)->itemOwner == acting->characterNum) out = "seize";
        if (game->playerBeingInvaded) out += " invaded";
        return out;
    }
};

// Province 2 is the destination, next to the acting leader's province 1. The
// player acts against the computer leader 7, or the computer leader 7 against
// the player (leader 2); leader 9 is a third party at war with both. The
// acting leader has a catapult and the mission has siege troops.
TEST_F(Movement, aStepIntoAnEnemyProvinceBySettingSideStrongholdAndDefence) {
    struct Case {
        bool playerActs;
        bool stronghold;
        Defence defence;
        std::array<std::string, 4> byPolicy; // settings 0, 1, 2, 3
    };
    const std::string g = "parley500:garrison", ag = "auto:garrison";
    // At setting 3 each fight in the table is automatic. Below that it depends on who acts: a
    // marching player parleys with a leader at 0 to 2, and with a garrison at 0 only, or at 0 to 2
    // in a stronghold. A computer leader parleys only with the player himself, at 0 and 1 on
    // ordinary land and at 0 to 2 in a stronghold; a third leader or a garrison he fights at each
    // setting.
    const std::vector<Case> cases{
        {true, false, Defence::guest, {"parley:9", "parley:9", "parley:9", "auto:9"}},
        {true, false, Defence::owner, {"parley:7", "parley:7", "parley:7", "auto:7"}},
        {true, false, Defence::garrison, {g, ag, ag, ag}},
        {true, false, Defence::undefended, {"seize", "seize", "seize", "seize"}},
        // No guest counts in a stronghold, and an empty stronghold still has its commander.
        {true, true, Defence::guest, {g, g, g, ag}},
        {true, true, Defence::owner, {"parley:7", "parley:7", "parley:7", "auto:7"}},
        {true, true, Defence::garrison, {g, g, g, ag}},
        {true, true, Defence::undefended, {g, g, g, ag}},
        {false, false, Defence::guest, {"auto:9", "auto:9", "auto:9", "auto:9"}},
        {false,
         false,
         Defence::owner,
         {"parley:2 invaded", "parley:2 invaded", "auto:2 invaded", "auto:2 invaded"}},
        {false,
         false,
         Defence::garrison,
         {ag + " invaded", ag + " invaded", ag + " invaded", ag + " invaded"}},
        {false, false, Defence::undefended, {"seize", "seize", "seize", "seize"}},
        {false, true, Defence::guest, {"seize", "seize", "seize", "seize"}},
        {false,
         true,
         Defence::owner,
         {"parley:2 invaded", "parley:2 invaded", "parley:2 invaded", "auto:2 invaded"}},
        {false,
         true,
         Defence::garrison,
         {ag + " invaded", ag + " invaded", ag + " invaded", ag + " invaded"}},
        {false, true, Defence::undefended, {"seize", "seize", "seize", "seize"}},
    };
    for (const Case& c : cases) {
        for (int policy = 0; policy <= 3; ++policy) {
            // Each cell of the table gets a game of its own, as a march leaves owners, leaders and
            // flags changed.
            newGame();
            saved->autoBattleSetting = policy;
            quest->siegeTroopsAvailable = true;
            std::shared_ptr<SailorObject> acting, owner;
            if (c.playerActs) {
                acting = addLeader(2, 1, true);
                owner = addLeader(7, 6);
            } else {
                owner = addLeader(2, 5, true);
                acting = addLeader(7, 1);
            }
            auto third = addLeader(9, 8);
            link(1, 2);
            own(owner, 2);
            province(2)->isStronghold = c.stronghold;
            if (c.defence == Defence::guest) place(third, 2);
            if (c.defence == Defence::owner) place(owner, 2);
            if (c.defence == Defence::garrison) province(2)->addTroops(1, 5);
            // Without a catapult, the step into a defended stronghold would be refused before the
            // setting came into play.
            acting->catapults = 1;
            actAs(acting);
            game->movedThisRound = !c.playerActs; // a further attempt ends the turn

            const double start = now();
            game->moveToProvince(false, 2);
            // One second outlasts the 500 ms before a garrison's parley and the march before a
            // seizure, so by then the outcome is settled.
            play(1000);
            EXPECT_EQ(outcome(acting, start), c.byPolicy[static_cast<std::size_t>(policy)])
                << (c.playerActs ? "player" : "computer")
                << (c.stronghold ? ", stronghold, " : ", ordinary, ") << defenceName(c.defence)
                << ", setting " << policy;
        }
    }
}

TEST_F(Movement, unownedLandIsClaimedAtTheFirstNeighbourSomeoneHolds) {
    struct Case {
        std::vector<int> neighbours; // of province 3; the leader stands on 1
        int ownerOf6;                // 0: nobody
    };
    // 4 unowned (walk on), then 1 (his own) or 6 (someone else's): claimed.
    for (const Case& c : {Case{{4, 1}, 0}, Case{{4, 6, 1}, 7}}) {
        newGame();
        auto cpu = addLeader(8, 1);
        auto other = addLeader(7, 20);
        if (c.ownerOf6) own(other, 6);
        // Only the target's list is filled, and its order matters, as the first neighbour with an
        // owner decides: from {4, 6, 1}, 4 is passed over and 6 settles it before the leader's own
        // province 1 is looked at.
        province(3)->neighboursArray = c.neighbours;
        actAs(cpu);
        game->moveToProvince(false, 3);
        EXPECT_EQ(game->roundNewsText, cpu->characterTitle + " claims Land3.");
        EXPECT_EQ(cpu->currentIsland, province(3));
        // He already stands there, but the owner changes only after the marker's journey, so the
        // clock has to run before that check.
        play(1000);
        EXPECT_EQ(province(3)->itemOwner, 8);
        EXPECT_EQ(log.count("endCurrentRound"), 1);
    }
}

TEST_F(Movement, thePlayerIsToldWhyAMarchCannotBeMade) {
    struct Case {
        // Chooses the map built in the loop by its start and by the words in it: a name that
        // begins with surrounded or no catapult gets that branch's map, and one that matches
        // nothing gets the last.
        std::string setup;
        int eventType;
        std::string heading;
        std::string text;
        bool portrait;
    };
    const std::string t = "the player's faction";
    // Two cases share this text but not the event type or the portrait: a stronghold cut off by
    // enemy land, and one next door in the campaign's second chapter.
    const std::string noSiege =
        "Land3 is a stronghold and cannot be conquered in this mission.\n\nSieges will not be "
        "possible until the " +
        t + " gain access to catapult technology further into their campaign.";
    const std::vector<Case> cases{
        {"far", EventTypes::EVENT_OUTSIDE_BORDERS, "Distant lands",
         "Our army cannot move that far in one turn. Land3 must be reached through one of our neighbouring "
         "provinces.",
         true},
        {"surrounded", EventTypes::EVENT_OUTSIDE_BORDERS, "Surrounded by enemies",
         "Land3 is surounded by lands occupied by your enemies. You will need to fight your way through if "
         "you are to "
         "claim it for the " +
             t + ".",
         true},
        {"surrounded own", EventTypes::EVENT_OUTSIDE_BORDERS, "Surrounded by enemies",
         "Land3 is surounded by lands occupied by your enemies. You will need to fight your way through if "
         "you are to "
         "reach it.",
         true},
        {"surrounded stronghold siege", EventTypes::EVENT_OUTSIDE_BORDERS, "Conditions are poor",
         "Rain pours down hard. Sleet and hail follow. The wind howls and the ground turns to a thick bog. "
         "There will "
         "be no action this day, combat or otherwise.",
         false},
        {"surrounded stronghold", EventTypes::EVENT_OUTSIDE_BORDERS, "Siege impossible", noSiege, false},
        {"no catapult campaign", EventTypes::EVENT_NO_CATAPULT, "Siege impossible", noSiege, true},
        {"no catapult", EventTypes::EVENT_NO_CATAPULT, "We need a catapult!",
         "There is a mighty stronghold at Land3.\n\nYou cannot besiege the castle without a catapult. Return "
         "when you "
         "have proper siege equipment.",
         true},
        {"walked out", EventTypes::EVENT_OUTSIDE_BORDERS, "Outside your borders",
         "Land3 lies beyond your borders. You must conquer your way through unclaimed or enemy lands, or "
         "travel "
         "through allied lands until you reach this realm.",
         true},
    };
    for (const Case& c : cases) {
        newGame();
        auto player = addLeader(2, 1, true);
        player->characterTitle = t;
        auto enemy = addLeader(7, 10);
        auto ally = addLeader(9, 11);
        peace(player, ally);
        const std::string& s = c.setup;
        // Province 3 touches only 4, and the ally's land there does not connect it to province 1,
        // where the player stands.
        if (s == "far") {
            link(3, 4);
            own(ally, 4);
        } else if (s.rfind("surrounded", 0) == 0) {
            link(1, 3);
            own(enemy, 1); // the leader stands on land the enemy took
            // For land the player owns but is cut off from, the text ends with reaching it instead
            // of claiming it.
            if (s == "surrounded own") own(player, 3);
            if (s.find("stronghold") != std::string::npos) {
                own(enemy, 3);
                province(3)->isStronghold = true;
                // Of the two stronghold names, only the one with siege in it gives the mission
                // siege troops; the card then speaks of bad weather instead of a siege that is
                // impossible.
                quest->siegeTroopsAvailable = s.find("siege") != std::string::npos;
            }
        } else if (s.rfind("no catapult", 0) == 0) {
            link(1, 3);
            own(enemy, 3);
            province(3)->isStronghold = true;
            if (s == "no catapult campaign") {
                // The campaign's text says that catapults come later; outside it the player is
                // told to fetch one.
                saved->gameMode = GameModes::CAMPAIGN;
                saved->currentChapter = 2;
            }
        } else {
            // A catapult but no siege troops: every neighbour is walked past.
            link(1, 3);
            own(enemy, 3);
            province(3)->isStronghold = true;
            player->catapults = 1;
        }
        actAs(player);
        // Set beforehand, so that the check below shows the refused march clearing it.
        game->playerActed = true;
        game->moveToProvince(true, 3);
        ASSERT_EQ(panels->cards.size(), 1u) << s;
        const EventRecord& card = *panels->cards[0];
        EXPECT_EQ(card.eventType, c.eventType) << s;
        EXPECT_EQ(card.headingString, c.heading) << s;
        EXPECT_EQ(card.mainString, c.text) << s;
        EXPECT_EQ(card.myCaptainObject != nullptr, c.portrait) << s;
        EXPECT_FALSE(game->playerActed) << s << ": the player may order another march";
        ASSERT_TRUE(card.nextFunction) << s;
        card.nextFunction(); // the turn simply goes on
        EXPECT_FALSE(log.has("endCurrentRound")) << s;
        EXPECT_TRUE(log.has("hideMarchingLine")) << s;
    }
}

TEST_F(Movement, theMarkerTakesAFifthToHalfASecondAndTheTurnEndsThreeTenthsLater) {
    struct Case {
        double distance; // |dx| + |dy| from the marker to its point
        double seconds;  // × 0.00075, held to 0.2 .. 0.5
    };
    // 200 × 0.00075 is 0.15 and is raised to 0.2; 1000 would take 0.75 and is held at 0.5. 400 and
    // 600 lie between the limits with 0.3 and 0.45.
    for (const Case& c : {Case{200, 0.2}, Case{400, 0.3}, Case{600, 0.45}, Case{1000, 0.5}}) {
        newGame();
        auto cpu = addLeader(8, 1);
        own(cpu, 20);
        actAs(cpu);
        game->destProvinceObj = province(20);
        const platform::Point point{static_cast<double>(province(20)->xpos),
                                    static_cast<double>(province(20)->ypos)};
        // Half the distance goes on each axis, so |dx| + |dy| is the full figure. It is measured
        // to the province's point, although the marker comes to rest 50 away from it in y; that
        // difference does not change the time.
        cpu->ship->setPosition(point.x - c.distance / 2, point.y - c.distance / 2);
        const double start = now();
        game->travelToLand(cpu, province(20), false, true);
        EXPECT_EQ(game->roundNewsText, cpu->characterTitle + " travels to Land20.");
        const double ms = c.seconds * 1000;
        play(ms - 2);
        EXPECT_LT(cpu->ship->x(), point.x) << c.distance << ": still on the way";
        play(3); // a frame late at most
        EXPECT_DOUBLE_EQ(cpu->ship->x(), point.x) << c.distance;
        EXPECT_DOUBLE_EQ(cpu->ship->y(), point.y - 50) << c.distance;
        // The clock now stands at 1 + 295 = 296 ms after arrival, and 5 more take it past the 300
        // ms pause.
        play(295);
        EXPECT_FALSE(log.has("endCurrentRound")) << c.distance;
        play(5);
        EXPECT_NEAR(log.at("endCurrentRound") - start, ms + 300, 1) << c.distance;
    }
}

TEST_F(Movement, aClaimIsTakenThreeTenthsAfterTheMarchAndTheTurnEndsATenthLater) {
    auto cpu = addLeader(8, 1);
    link(1, 2);
    actAs(cpu);
    const double start = now();
    game->moveToProvince(false, 2);
    EXPECT_TRUE(log.has("icon:conquer"));
    EXPECT_DOUBLE_EQ(map->iconAt.x, province(2)->xpos);
    EXPECT_DOUBLE_EQ(map->iconAt.y, province(2)->ypos - 20);
    EXPECT_TRUE(log.has("sound:buttonClickHeavy3"));
    // One of three sounds is picked at random, so only their sum is fixed.
    const int grabs = log.count("sound:LeatherParchment_Grab1") + log.count("sound:LeatherParchment_Grab2") +
                      log.count("sound:LeatherParchment_Grab3");
    EXPECT_EQ(grabs, 1);
    // The march takes 200 ms here, the shortest allowed, and the claim follows 300 later, at 500.
    // The steps put the clock at 499 and 501 around it, then at 599 and 601 around the end of the
    // turn at 600.
    play(499);
    EXPECT_EQ(province(2)->itemOwner, 0);
    play(2);
    EXPECT_EQ(province(2)->itemOwner, 8);
    play(98);
    EXPECT_FALSE(log.has("endCurrentRound"));
    play(2);
    EXPECT_NEAR(log.at("endCurrentRound") - start, 600, 1);
}

// The conquest waits for the marker; meanwhile the next turn may point the
// shared destination at another province. The conquest takes the province
// it was made for, and the other keeps its owner and garrison.
TEST_F(Movement, aConquestTakesTheProvinceItWasMadeForWhereverTheNextTurnPoints) {
    auto winner = addLeader(8, 1);
    auto other = addLeader(9, 5);
    link(1, 2);
    own(other, 2);
    province(5)->troopsLight = 12;
    actAs(winner);
    game->destProvinceObj = province(2);
    game->travelToLand(winner, province(2), true, false);
    ASSERT_TRUE(log.has("icon:conquer"));

    // No time has been played since the march began, so the conquest is still waiting when the
    // acting leader and the destination change.
    actAs(other);
    game->destProvinceObj = province(5);
    play(1000);
    EXPECT_EQ(province(2)->itemOwner, 8);
    EXPECT_EQ(province(5)->itemOwner, 9);
    EXPECT_EQ(province(5)->troopsLight, 12);
    EXPECT_TRUE(std::find(winner->islandsOwnedArray.begin(), winner->islandsOwnedArray.end(), 5) ==
                winner->islandsOwnedArray.end());
}

TEST_F(Movement, leadersInOneProvinceStandFiftyApartAndTheLastProvinceLeftIsKept) {
    auto a = addLeader(8, 1);
    auto b = addLeader(7, 3);
    auto c = addLeader(9, 4);
    peace(a, b);
    peace(a, c);
    peace(b, c);
    own(a, 2);
    for (const auto& l : {a, b, c})
        game->travelToLand(l, province(2), false, false, true);
    // The list is in order of arrival, and a leader's place in it, counted from 0, is the slot
    // that sets his token's offset.
    EXPECT_EQ(province(2)->leadersHere, (std::vector<int>{8, 7, 9}));
    // 50 apart, and each token put down at once fans out by its slot (b 1, c 2).
    EXPECT_DOUBLE_EQ(b->ship->x(), province(2)->xpos + 50 - 20 + 10);
    // For slot 2 the shifts add up to 100 in x and 40 in y; b in slot 1 ends 40 from the
    // province's point in x.
    EXPECT_DOUBLE_EQ(c->ship->x(), province(2)->xpos + 100 - 20 + 20);
    EXPECT_DOUBLE_EQ(c->ship->y(), province(2)->ypos + 100 - 50 - 10);
    EXPECT_EQ(c->lastProvinceIDNum, 4);
    EXPECT_TRUE(province(4)->leadersHere.empty());
    EXPECT_EQ(c->ship->currentProvinceNum, 2);
    EXPECT_EQ(c->currentIslandSprite.lock(), map->island(2));

    // Into an undefended enemy province the marker goes twice: first to stand
    // there, then to seize it, so the province last left is the seized one.
    auto d = addLeader(10, 6);
    own(d, 5);
    link(6, 5);
    actAs(d);
    game->movedThisRound = true;
    province(5)->itemOwner = 8;
    game->moveToProvince(false, 5);
    EXPECT_EQ(game->roundNewsText, d->characterTitle + " seizes control of an undefended Land5.");
    EXPECT_EQ(d->lastProvinceIDNum, 5);
}

TEST_F(Movement, aMarchOffTheMapSendsTheLeaderHome) {
    auto cpu = addLeader(8, 1);
    // The map has provinces 1 to 33, so 40 belongs to none of them. Although the call asks for a
    // conquest, he is taken from province 3 to his home, 1, and the turn ends once.
    auto offMap = std::make_shared<SeaObject>(40, "island");
    game->destProvinceObj = offMap;
    actAs(cpu);
    place(cpu, 3);
    game->travelToLand(cpu, offMap, true, false);
    EXPECT_EQ(game->roundNewsText,
              "A weary " + cpu->characterTitle + " returns to his home stronghold at Land1.");
    EXPECT_EQ(cpu->currentIsland, province(1));
    play(1000);
    EXPECT_EQ(log.count("endCurrentRound"), 1);

    // A leader without a marker is only listed where he goes.
    cpu->ship = nullptr;
    game->travelToLand(cpu, province(4));
    EXPECT_EQ(province(4)->leadersHere, std::vector<int>{8});
    EXPECT_EQ(cpu->currentIsland, province(1));
}

TEST_F(Movement, aComputerLeaderInvadesThePlayersHomeWithoutMovingItsMarker) {
    for (int policy : {0, 3}) {
        newGame();
        saved->autoBattleSetting = policy;
        auto player = addLeader(2, 5, true);
        auto cpu = addLeader(7, 4);
        province(5)->isStronghold = true;
        link(4, 5);
        actAs(cpu);
        const double x = cpu->ship->x();
        game->moveToProvince(false, 5); // no catapult needed, and the player need not be at home
        place(player, 9);
        EXPECT_TRUE(log.has(policy == 3 ? "auto:2" : "parley:2")) << policy;
        EXPECT_TRUE(game->playerBeingInvaded);
        EXPECT_EQ(game->otherCaptainObject, player);
        EXPECT_DOUBLE_EQ(cpu->ship->x(), x);
        EXPECT_EQ(cpu->currentIsland, province(4));
    }

    // Not in the campaign's first missions: then the stronghold is walked past
    // for want of a catapult, and catapults are taken away.
    newGame();
    saved->gameMode = GameModes::CAMPAIGN;
    saved->currentMission = 3;
    addLeader(2, 5, true);
    auto cpu = addLeader(7, 4);
    cpu->catapults = 2;
    province(5)->isStronghold = true;
    link(4, 5);
    actAs(cpu);
    // With the flag set, walking past the stronghold ends the turn after the usual 330 ms, which
    // the 400 below cover.
    game->movedThisRound = true;
    game->moveToProvince(false, 5);
    play(400);
    EXPECT_FALSE(log.has("parley:2"));
    EXPECT_FALSE(log.has("auto:2"));
    EXPECT_EQ(cpu->catapults, 0);
    EXPECT_EQ(log.count("endCurrentRound"), 1);
}

TEST_F(Movement, withinItsOwnLandsAComputerLeaderMovesOnATwentyOrGivesUpAfterFiveAttempts) {
    auto cpu = addLeader(8, 1);
    own(cpu, 2);
    own(cpu, 3);
    // The draws are taken neighbour by neighbour in this order, with 1 chance in 20 at a time, so
    // a leader may pass over both and use up an attempt.
    province(2)->neighboursArray = {3, 1};
    actAs(cpu);
    game->movedThisRound = true;
    // Neighbour 3: 19, walk on; neighbour 1: 20, moves.
    script({drawFor(19, 1, 20), drawFor(20, 1, 20)});
    game->moveToProvince(false, 2);
    EXPECT_EQ(cpu->currentIsland, province(2));
    EXPECT_EQ(game->roundNewsText, cpu->characterTitle + " travels to Land2.");
    play(600);
    EXPECT_EQ(log.count("endCurrentRound"), 1);

    place(cpu, 1);
    // Six is past the limit of five for moves within his own lands, far below the 100 that applies
    // to other refusals; the turn ends at once, without a draw.
    game->movingExhausted = 6;
    script({});
    game->moveToProvince(false, 2);
    EXPECT_EQ(log.count("endCurrentRound"), 2);
    EXPECT_EQ(cpu->currentIsland, province(1));

    // The player simply goes; a march to where he stands does nothing at all.
    auto player = addLeader(2, 10, true);
    own(player, 11);
    link(10, 11);
    actAs(player);
    game->destProvinceObj = nullptr;
    game->moveToProvince(true, 10);
    EXPECT_EQ(game->destProvinceObj, nullptr);
    EXPECT_FALSE(log.has("hideMarchingLine"));
    game->moveToProvince(true, 11);
    EXPECT_EQ(player->currentIsland, province(11));
    EXPECT_TRUE(log.has("hideMarchingLine"));
}

TEST_F(Movement, friendsOpenTheirBordersAComputerAtOnceThePlayerThroughTheParley) {
    auto cpu = addLeader(8, 1);
    auto ally = addLeader(7, 2);
    peace(cpu, ally);
    link(1, 2);
    actAs(cpu);
    // The pact is entered with both leaders, and the march goes on in the same call.
    game->moveToProvince(false, 2);
    EXPECT_EQ(cpu->openBorders, std::vector<int>{7});
    EXPECT_EQ(ally->openBorders, std::vector<int>{8});
    EXPECT_EQ(cpu->currentIsland, province(2));
    // The news of the pact gives way to the news of the journey.
    EXPECT_EQ(game->roundNewsText, cpu->characterTitle + " travels to Land2.");
    play(600);
    EXPECT_EQ(log.count("endCurrentRound"), 1);
    EXPECT_FALSE(log.has("parley:7"));

    // Open already: straight through.
    place(cpu, 1);
    game->moveToProvince(false, 2);
    EXPECT_EQ(cpu->openBorders, std::vector<int>{7});
    EXPECT_EQ(cpu->currentIsland, province(2));

    auto player = addLeader(2, 3, true);
    peace(player, ally);
    link(3, 2);
    actAs(player);
    const double start = now();
    game->moveToProvince(true, 2);
    play(499);
    EXPECT_FALSE(log.has("parley:7"));
    play(2);
    EXPECT_NEAR(log.at("parley:7") - start, 500, 1);
    EXPECT_EQ(game->enemyCaptainObject, ally);
    EXPECT_TRUE(game->parleyInProgress);
    // The answer does two things: it enters the pact and finishes the march that had stopped for
    // the parley.
    game->doOpenBorders(); // the parley's answer
    EXPECT_EQ(player->openBorders, std::vector<int>{7});
    EXPECT_EQ(player->currentIsland, province(2));
}

TEST_F(Movement, bordersSeenFromTheActingLeader) {
    auto a = addLeader(8, 1);
    auto enemy = addLeader(7, 2);
    auto ally = addLeader(9, 3);
    peace(a, ally);
    actAs(a);
    province(4)->neighboursArray = {2, 5, 40}; // an enemy's, an unowned one and one off the map
    // The province counts as bordering the enemy unless a neighbour belongs to the leader himself
    // or an ally. Unowned and off-map neighbours are passed over, so {2, 5, 40} gives true, and
    // adding 3 turns it to false. An empty list has no such neighbour and gives true as well.
    EXPECT_TRUE(game->checkProvinceBordersEnemy(*province(4)));
    EXPECT_FALSE(game->checkProvinceBordersMe(*province(4)));
    province(4)->neighboursArray.push_back(3);
    EXPECT_FALSE(game->checkProvinceBordersEnemy(*province(4))) << "an ally's neighbour";
    province(4)->neighboursArray = {1};
    EXPECT_FALSE(game->checkProvinceBordersEnemy(*province(4))) << "his own neighbour";
    EXPECT_TRUE(game->checkProvinceBordersMe(*province(4)));
    province(4)->neighboursArray.clear();
    EXPECT_TRUE(game->checkProvinceBordersEnemy(*province(4)));
    EXPECT_TRUE(game->checkProvinceOwnedByEnemy(*province(2)));
    EXPECT_FALSE(game->checkProvinceOwnedByEnemy(*province(3)));
    EXPECT_FALSE(game->checkProvinceOwnedByEnemy(*province(1)));
    // Peace alone does not open the borders; it takes an entry in openBorders.
    EXPECT_FALSE(game->checkOpenBorders(9));
    a->openBorders.push_back(9);
    EXPECT_TRUE(game->checkOpenBorders(9));
    (void)enemy;
}
