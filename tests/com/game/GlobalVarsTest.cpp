/*
 * Compares GlobalVars fields, turned into text, with a table of expected texts, once as they were
 * at program start and once after a reset. The show overloads make the text, ROW ties a field to
 * its expected text and a reader, and readAll runs the readers in table order. The start values
 * are captured while this file's globals are initialised, before a test can change them.
 */
#include "com/game/GlobalVars.h"
#include "com/twsTools/utils/UNumber.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {
std::string show(bool b) {
    return b ? "true" : "false";
}
std::string show(int v) {
    return std::to_string(v);
}
// Colours are padded to six hexadecimal digits, so 255 shows as 0x0000FF. Even the largest 32-bit
// value takes ten characters and fits the buffer.
std::string show(std::uint32_t v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%06X", v);
    return buf;
}
// The prefix makes the field's type part of the check: a double holding 1 shows as "real 1" and an
// int holding 1 as "1", so changing a field from one to the other fails its row.
std::string show(double v) {
    return "real " + UNumber::toString(v);
}
// The quotes make an empty string visible and keep a string that reads none apart from a null
// pointer, which shows as none without quotes.
std::string show(const std::string& s) {
    return "\"" + s + "\"";
}
// Shows just the length, so a list with the right number of wrong entries would pass.
std::string show(const std::vector<std::string>& v) {
    return "list of " + std::to_string(v.size());
}
template <class T> std::string show(const std::shared_ptr<T>& p) {
    return p ? "set" : "none";
}
// Raw pointers need their own overload, because the template takes only shared pointers and a raw
// pointer would otherwise convert to bool and show as true or false.
std::string show(Main* p) {
    return p ? "set" : "none";
}
std::string show(const platform::Timer& t) {
    return t.active() ? "pending" : "none";
}

// The reader is a function, not a stored text, so that the same row can be read again after the
// reset.
struct Row {
    const char* field;
    const char* expected;
    std::function<std::string()> read;
};

// The field name serves both as the label and as the member to read, so the two cannot drift
// apart. ROW(stageW, "1025") becomes the label "stageW", the text "1025" and a lambda returning
// show(GlobalVars::stageW). The field's declared type picks the show overload, so a field of a new
// type may need an overload of its own.
#define ROW(field, expected)                                                                                 \
    {                                                                                                        \
#field, expected, [] { return show(GlobalVars::field); }                                             \
    }

// Every field with its value at program start, as the game's design gives it.
const std::vector<Row> rows = {
    ROW(ROOT, "none"),
    ROW(gamePortal, "none"),
    ROW(backEnd, "none"),
    ROW(gameSounds, "none"),
    ROW(musicManager, "none"),
    ROW(gameParticleLayer, "none"),
    ROW(fxParticleLayer, "none"),
    ROW(currentMenu, "none"),
    ROW(settingsMenu, "none"),
    ROW(worldMenu, "none"),
    ROW(gatewayMenu, "none"),
    ROW(gameDataObject, "none"),
    ROW(saveGameObject, "none"),
    ROW(currentMenuName, "\"\""),
    ROW(lastMenuName, "\"\""),
    ROW(currentSection, "\"\""),
    ROW(gamePhase, "\"\""),
    ROW(stageW, "1025"),
    ROW(stageH, "768"),
    ROW(stageWC, "400"),
    ROW(stageHC, "300"),
    ROW(fullScreenW, "0"),
    ROW(fullScreenH, "0"),
    ROW(fullScreenWC, "0"),
    ROW(fullScreenHC, "0"),
    ROW(stageScale, "real 1"),
    ROW(worldLeftX, "0"),
    ROW(antiAliasValue, "real 0"),
    ROW(fps, "0"),
    ROW(gameName, "\"BrassmoorCrusaderVantorFinal\""),
    ROW(gameNameFull, "\"Brassmoor Crusader Vantor\""),
    ROW(gameVersionIOS, "\"1.0.8\""),
    ROW(gameVersionAndroid, "\"1.0.8\""),
    ROW(gameVersionDesktop, "\"1.0.11\""),
    ROW(gameVersionMinor, "\"A\""),
    ROW(gameProfile, "\"desktop\""),
    ROW(isMobile, "false"),
    ROW(soundVolume, "real 1"),
    ROW(musicVolume, "real 0.5"),
    ROW(musicOn, "true"),
    ROW(soundOn, "true"),
    ROW(voiceOn, "true"),
    ROW(particlesOn, "true"),
    ROW(fancyEffectsOn, "true"),
    ROW(showProvinceNames, "true"),
    ROW(turnSpeed, "2"),
    ROW(leaderIconType, "2"),
    ROW(mapStyle, "1"),
    ROW(verticalButtons, "true"),
    ROW(runFullScreen, "true"),
    ROW(firstSetup, "false"),
    ROW(maxChapter, "1"),
    ROW(characterIDCounter, "1"),
    ROW(transitionsOn, "true"),
    ROW(scaleStretchOn, "true"),
    ROW(particlesMax, "200"),
    ROW(weatherFXOn, "true"),
    ROW(advertisingOn, "true"),
    ROW(totalTimesPlayed, "0"),
    ROW(achievements, "list of 0"),
    ROW(showErrorsOn, "false"),
    ROW(gamePaused, "false"),
    ROW(gameInProgress, "false"),
    ROW(loadingFromSavedGame, "false"),
    ROW(loadingDeathPhase, "false"),
    ROW(chapterAnimShowing, "false"),
    ROW(missionAnimShowing, "false"),
    ROW(introPlaying, "false"),
    ROW(isShaking, "false"),
    ROW(battleMusicTimeout, "none"),
    ROW(popupYPos, "0"),
    ROW(totalPopups, "0"),
    ROW(currentSaveGameNum, "0"),
    ROW(mapScale, "real 0.5"),
    ROW(mapLockX, "0"),
    ROW(mapLockY, "0"),
    ROW(bgQuadColour1, "0xDBAA57"),
    ROW(bgQuadColour2, "0xDC953C"),
    ROW(zoomedOut, "true"),
    ROW(flatSoldiers, "false"),
};
#undef ROW

// Value i belongs to row i, which the comparisons rely on. The first call happens while
// atProgramStart is initialised, so the table must stay above that object: globals of one file are
// initialised in the order they are defined.
std::vector<std::string> readAll() {
    std::vector<std::string> values;
    for (const auto& r : rows)
        values.push_back(r.read());
    return values;
}

// Taken before any test runs: the values the program starts with.
const std::vector<std::string> atProgramStart = readAll();

// Gives fields values that differ from their expected ones, so that a reset which forgets one of
// them shows up as a failed row. A field added to the table should also be changed here, or its
// check after the reset proves little.
void scribbleOverEverything() {
    // Any non-null address will do, as show only tests the pointer. It points to no Main object
    // and must not be dereferenced.
    static Main* const someRoot = reinterpret_cast<Main*>(&scribbleOverEverything);
    GlobalVars::ROOT = someRoot;
    GlobalVars::currentMenuName = GlobalVars::lastMenuName = GlobalVars::currentSection =
        GlobalVars::gamePhase = "x";
    // No whole-number row expects 7, and no real one expects 7.5, so a leftover value cannot pass
    // for a restored one.
    GlobalVars::stageW = GlobalVars::stageH = GlobalVars::stageWC = GlobalVars::stageHC = 7;
    GlobalVars::fullScreenW = GlobalVars::fullScreenH = GlobalVars::fullScreenWC = GlobalVars::fullScreenHC =
        7;
    GlobalVars::stageScale = GlobalVars::antiAliasValue = GlobalVars::mapScale = GlobalVars::soundVolume =
        GlobalVars::musicVolume = 7.5;
    GlobalVars::worldLeftX = GlobalVars::fps = GlobalVars::turnSpeed = GlobalVars::leaderIconType =
        GlobalVars::mapStyle = GlobalVars::maxChapter = GlobalVars::characterIDCounter =
            GlobalVars::particlesMax = GlobalVars::totalTimesPlayed = GlobalVars::popupYPos =
                GlobalVars::totalPopups = GlobalVars::currentSaveGameNum = GlobalVars::mapLockX =
                    GlobalVars::mapLockY = 7;
    GlobalVars::gameProfile = "android";
    // These flags start false and the next group starts true; each is set to the opposite. A new
    // flag belongs in the group that matches its starting value.
    for (bool* flag :
         {&GlobalVars::isMobile, &GlobalVars::firstSetup, &GlobalVars::showErrorsOn, &GlobalVars::gamePaused,
          &GlobalVars::gameInProgress, &GlobalVars::loadingFromSavedGame, &GlobalVars::loadingDeathPhase,
          &GlobalVars::chapterAnimShowing, &GlobalVars::missionAnimShowing, &GlobalVars::introPlaying,
          &GlobalVars::isShaking})
        *flag = true;
    for (bool* flag : {&GlobalVars::musicOn, &GlobalVars::soundOn, &GlobalVars::voiceOn,
                       &GlobalVars::particlesOn, &GlobalVars::fancyEffectsOn, &GlobalVars::showProvinceNames,
                       &GlobalVars::verticalButtons, &GlobalVars::runFullScreen, &GlobalVars::transitionsOn,
                       &GlobalVars::scaleStretchOn, &GlobalVars::weatherFXOn, &GlobalVars::advertisingOn})
        *flag = false;
    // One entry is enough, since the row expects "list of 0" and this shows as "list of 1".
    GlobalVars::achievements = {"FIRST_BLOOD"};
}

TEST(GlobalVars, EveryFieldStartsAtItsGivenValueAndAFreshRunRestoresIt) {
    // Stops the test on a mismatch, because the loop below indexes the captured values by row
    // number.
    ASSERT_EQ(atProgramStart.size(), rows.size());
    // Uses the captured values, not the live ones, so tests that ran earlier in the same program
    // cannot affect the result. EXPECT lets the loop go on and report each wrong field by name.
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(atProgramStart[i], rows[i].expected) << "at program start: " << rows[i].field;

    // The order matters: without the changes first, a reset that did nothing could pass on values
    // that were still at their start.
    scribbleOverEverything();
    GlobalVars::resetForNewRun();
    auto afterReset = readAll();
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(afterReset[i], rows[i].expected) << "after a fresh run: " << rows[i].field;
}

// Checks the joined texts, so a change to the name or to either version part fails here: "1.0.11"
// and "A" must give "Version 1.0.11A".
TEST(GlobalVars, BuildIdentityNamesTheStoreAndTheVersionText) {
    EXPECT_EQ(GlobalVars::gameName + "Settings", "BrassmoorCrusaderVantorFinalSettings");
    EXPECT_EQ("Version " + GlobalVars::gameVersionDesktop + GlobalVars::gameVersionMinor, "Version 1.0.11A");
}
} // namespace
