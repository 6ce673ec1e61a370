/*
 * Checks that play, having no video, returns false but still calls the end callback before
 * returning, exactly once.
 */
#include "platform/services/IntroVideoPlayer.h"

#include <gtest/gtest.h>

using platform::IntroVideoPlayer;

TEST(IntroVideoPlayer, ReportsNoVideoAndEndsAtOnce) {
    IntroVideoPlayer player;
    EXPECT_FALSE(player.hasVideo());
    int ended = 0;
    EXPECT_FALSE(player.play([&] { ++ended; }));
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(player.isPlaying());
    player.stop();
    EXPECT_EQ(ended, 1);
    // An empty callback is accepted too.
    EXPECT_FALSE(player.play({}));
}
