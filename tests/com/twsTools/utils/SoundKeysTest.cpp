/*
 * Compares the list of sound keys in SoundKeys with fixed expectations about its size, order and
 * repeats, and checks that the theme names in MusicManager refer to keys in that list. The list is
 * read in two forms, as numbered groups and as one flat registration order, and a few keys occur
 * twice on purpose. No sound is played, so these tests need no audio output.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "com/twsTools/utils/MusicManager.h"
#include "com/twsTools/utils/SoundKeys.h"

namespace {
// Written out by hand, so a theme added to MusicManager is covered only once it is listed here and
// the count of 36 below is raised.
const std::vector<std::string> themeConstants = {
    MusicManager::THEME_LAND_BATTLE1,
    MusicManager::THEME_LAND_BATTLE2,
    MusicManager::THEME_LAND_BATTLE3,
    MusicManager::THEME_LAND_BATTLE4,
    MusicManager::THEME_LAND_BATTLE5,
    MusicManager::THEME_LAND_BATTLE6,
    MusicManager::THEME_LAND_BATTLE7,
    MusicManager::THEME_LAND_BATTLE8,
    MusicManager::THEME_BM3,
    MusicManager::THEME_ANTARES_EVIL,
    MusicManager::THEME_ANTARES2,
    MusicManager::THEME_ANTARES3,
    MusicManager::THEME_KINGS_BANQUET,
    MusicManager::THEME_OLD_SCHOOL_ROCK,
    MusicManager::THEME_ORCHESTRAL1,
    MusicManager::THEME_ORCHESTRAL2,
    MusicManager::THEME_OVERWORLD_THEME,
    MusicManager::THEME_OVERWORLD_MIGHTY_BATTLE,
    MusicManager::THEME_OVERWORLD_EVIL,
    MusicManager::THEME_OVERWORLD_NORDIC,
    MusicManager::THEME_OVERWORLD_OVERTURE_1,
    MusicManager::THEME_OVERWORLD_OVERTURE_2,
    MusicManager::THEME_OVERWORLD_OVERTURE_3,
    MusicManager::THEME_TITLE,
    MusicManager::THEME_OLD,
    MusicManager::THEME_COLOSSUS,
    MusicManager::THEME_CLASSICAL,
    MusicManager::THEME_ROCK,
    MusicManager::THEME_CELEBRATION,
    MusicManager::THEME_ETHEREAL,
    MusicManager::THEME_UPLIFTING1,
    MusicManager::THEME_UPLIFTING3,
    MusicManager::THEME_MINSTREL,
    MusicManager::THEME_MEDIEVAL,
    MusicManager::THEME_END_CHAPTER,
    MusicManager::THEME_VOCALS,
};

// The position of the first registration of a key, or -1.
int indexOf(const std::string& key) {
    const auto& order = SoundKeys::registrationOrder();
    auto it = std::find(order.begin(), order.end(), key);
    // The -1 for a missing key makes the theme test fail with the key's name instead of reading
    // past the end of the list.
    return it == order.end() ? -1 : int(it - order.begin());
}
} // namespace

TEST(SoundKeysTest, FourHundredAndSixtyTwoRegistrationsInThirteenGroupsGiveFourHundredAndFiftyEightKeys) {
    std::vector<std::size_t> sizes;
    for (const auto& g : SoundKeys::groups())
        sizes.push_back(g.size());
    // The sizes add up to 462, so moving a key from one group to another fails here even though
    // the total stays the same.
    EXPECT_EQ(sizes, (std::vector<std::size_t>{12, 9, 15, 107, 17, 34, 9, 15, 4, 36, 95, 76, 33}));

    const auto& order = SoundKeys::registrationOrder();
    EXPECT_EQ(int(order.size()), SoundKeys::REGISTRATIONS);
    std::map<std::string, int> counts;
    for (const auto& key : order)
        ++counts[key];
    EXPECT_EQ(int(counts.size()), SoundKeys::DISTINCT_KEYS);
    std::map<std::string, int> repeated;
    for (const auto& [key, n] : counts)
        if (n > 1) repeated[key] = n;
    // Four keys are registered twice, which accounts for the difference between 462 registrations
    // and 458 distinct keys.
    EXPECT_EQ(repeated, (std::map<std::string, int>{{"TitleTheme", 2},
                                                    {"CelenHelmguard", 2},
                                                    {"CelenHelmguardAndTheIronRepublic", 2},
                                                    {"TheIronRepublic", 2}}));
    for (const auto& key : order)
        EXPECT_FALSE(key.empty());
}

TEST(SoundKeysTest, RepeatsSitWhereTheGroupsPutThem) {
    const auto& groups = SoundKeys::groups();
    // TitleTheme repeats across two groups, the first and the tenth, while the three keys below
    // repeat inside the eleventh group. The indexes count from 0.
    EXPECT_EQ(std::count(groups[0].begin(), groups[0].end(), "TitleTheme"), 1);
    EXPECT_EQ(std::count(groups[9].begin(), groups[9].end(), "TitleTheme"), 1);
    for (const char* key : {"CelenHelmguard", "CelenHelmguardAndTheIronRepublic", "TheIronRepublic"})
        EXPECT_EQ(std::count(groups[10].begin(), groups[10].end(), key), 2) << key;
}

TEST(SoundKeysTest, FamiliesAreRegisteredInNumberOrderAndInPlace) {
    const auto& order = SoundKeys::registrationOrder();
    EXPECT_EQ(order.front(), "buttonClick1");
    EXPECT_EQ(order.back(), "StartingWind");
    // A family of n keys without a gap puts its last key n - 1 places after its first: hurtA_1 to
    // hurtA_17 are 17 keys, 16 places apart. If both keys were missing the difference would be 0,
    // so that fails as well. Counting starts at 0 for squadYell, hence 11 keys up to squadYell10.
    struct Family {
        std::string first, last;
        int length;
    };
    // Each family runs unbroken from its first to its last key.
    for (const Family& f : std::vector<Family>{{"hurtA_1", "hurtA_17", 17},
                                               {"squadYell0", "squadYell10", 11},
                                               {"WoodDestruction01", "WoodDestruction06", 6},
                                               {"spellSound1", "spellSound16", 16},
                                               {"melee_scream1", "melee_scream13", 13},
                                               {"weapon_hit1", "weapon_hit12", 12},
                                               {"Chapter1", "Chapter9", 9},
                                               {"LandBattleTheme1", "LandBattleTheme8", 8},
                                               {"ButtonSpecial1", "ButtonSpecial5", 5}})
        EXPECT_EQ(indexOf(f.last) - indexOf(f.first), f.length - 1) << f.first;
    // Sorting by text would put hurtA_10 right after hurtA_1. If hurtA_9 were missing, -1 + 1
    // would read the first key of the list, and the comparison would fail.
    EXPECT_EQ(order[std::size_t(indexOf("hurtA_9") + 1)], "hurtA_10"); // numbers, not text order
    // Neighbours taken from the list as written.
    EXPECT_EQ(indexOf("Orchestral1") - indexOf("Orchestral2"), 1);
    // The hit sound comes first, so a list sorted by name would fail here.
    EXPECT_EQ(indexOf("airstrike") - indexOf("airstrike_hit"), 1);
    EXPECT_EQ(indexOf("shadow_guardian") - indexOf("prime_ape"), 2); // the archangel's voice between
}

TEST(SoundKeysTest, EveryThemeConstantIsADistinctRegisteredKey) {
    EXPECT_EQ(themeConstants.size(), 36u);
    // A set drops duplicates, so two constants with the same key would make it smaller than 36.
    EXPECT_EQ(std::set<std::string>(themeConstants.begin(), themeConstants.end()).size(), 36u);
    for (const auto& theme : themeConstants)
        EXPECT_GE(indexOf(theme), 0) << theme;
    // For these constants the key cannot be worked out from the constant's name, so the exact
    // strings are fixed here.
    EXPECT_EQ(MusicManager::THEME_OVERWORLD_THEME, "OverworldTheme2");
    EXPECT_EQ(MusicManager::THEME_OVERWORLD_MIGHTY_BATTLE, "MightyBattle");
    EXPECT_EQ(MusicManager::THEME_BM3, "bm3_intro_guide");
    EXPECT_EQ(MusicManager::THEME_END_CHAPTER, "BM_EndChapterTheme");
    EXPECT_EQ(MusicManager::THEME_VOCALS, "TitleThemeWithVocals2");
}
