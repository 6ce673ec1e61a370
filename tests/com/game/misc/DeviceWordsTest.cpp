/*
 * Checks how prompts are reworded for the pointer in use, by running each text under the desktop
 * and the Android profile.
 */
#include "com/game/misc/DeviceWords.h"

#include "com/game/GlobalVars.h"
#include "com/game/misc/GameProfile.h"

#include <gtest/gtest.h>

namespace {

// A mouse clicks where a finger taps; words that only hold "tap" stay.
TEST(DeviceWordsTest, TheDesktopClicksWherePhonesTap) {
    // The profile is global, so it is put back at the end. The checks use EXPECT, which carries on
    // after a mismatch; an ASSERT would return before the restore.
    const std::string saved = GlobalVars::gameProfile;
    struct Case {
        const char* text;
        const char* desktop;
    };
    const Case cases[] = {
        {"Tap CONTINUE when ready.", "Click CONTINUE when ready."},
        {"[ Tap anywhere to reveal ... ]", "[ Click anywhere to reveal ... ]"},
        {"Watch the ring.\nTap when it closes.", "Watch the ring.\nClick when it closes."},
        {"then tap twice", "then click twice"},
        {"Tapestry and a tapster", "Tapestry and a tapster"},
        {"Tap", "Click"},
    };
    for (const Case& c : cases) {
        GlobalVars::gameProfile = GameProfile::DESKTOP;
        EXPECT_EQ(DeviceWords::forPointer(c.text), c.desktop);
        GlobalVars::gameProfile = GameProfile::ANDROID;
        EXPECT_EQ(DeviceWords::forPointer(c.text), c.text) << "a phone taps";
    }
    GlobalVars::gameProfile = saved;
}

} // namespace
