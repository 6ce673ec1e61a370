// The whose-turn orbs of the leader display: each is dyed in the colour of
// the leader whose seat it stands for, from the table of leader looks.
#include "com/game/panels/MapDisplaysFixture.h"

#include "com/game/tomes/tomeOfHeraldry.h"
#include "com/game/world/RunningGame.h"
#include "platform/assets/Clip.h"
#include "platform/assets/ColorTransform.h"

namespace {

class WhoseTurnOrbsTest : public MapDisplaysFixture {};

TEST_F(WhoseTurnOrbsTest, EachOrbWearsTheColourOfTheLeaderInItsSeat) {
    addLeader(7);
    addLeader(3);
    addLeader(9);
    game->currentRound = 1;
    display().init(player);
    platform::Clip* orbs = display().leadersOverlayPicMC->part("whoseTurn");
    ASSERT_NE(orbs, nullptr);
    for (std::size_t seat = 0; seat < game->captainsArray.size(); ++seat) {
        const int leader = game->captainsArray[seat]->characterNum;
        platform::Clip* orb = orbs->part("tinyOrb" + std::to_string(seat + 1));
        ASSERT_NE(orb, nullptr) << seat;
        platform::Clip* dye = orb->part("dye");
        ASSERT_NE(dye, nullptr) << seat;
        EXPECT_EQ(dye->colorTransform(), platform::ColorTransform::tint(tomeOfHeraldry::colourOf(leader), 1))
            << "seat " << seat + 1 << ", leader " << leader;
    }
}

} // namespace
