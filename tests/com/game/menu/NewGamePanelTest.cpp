// The new-game wizard driven by clicks from the title screen, on the
// virtual clock.
#include "PortalFixture.h"

#include "com/game/menu/LoadGamePanel.h"
#include "com/game/menu/MainMenu.h"
#include "com/game/menu/NewGamePanel.h"
#include "com/game/misc/GameModes.h"
#include "com/game/tomes/SpellRecord.h"
#include "com/game/tomes/tomeOfSpells.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/game/world/SoundRecorder.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/utils/BackEnd.h"
#include "platform/assets/Clip.h"
#include "platform/display/Image.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// The accessors fetch their objects anew at each call, so they follow the game from menu to menu
// and from one boot to the next.
class NewGamePanelTest : public PortalFixture {
public:
    // Throws when the current menu is not the title, so it is of use only until a flow has moved
    // on to its next menu.
    MainMenu& title() { return dynamic_cast<MainMenu&>(current()); }
    // Needs an open wizard: the pointer is followed without a check, and it is null again once
    // Back has led to the title.
    NewGamePanel& wizard() { return *title().newGamePanel; }
    SaveGameObject& record() { return *GlobalVars::saveGameObject; }
    bool shown(const std::string& name) { return testsupport::GameHarness::isShown(h->find(name)); }

    // Set before openWizard: the sounds from the wizard's opening on are recorded.
    std::shared_ptr<SoundRecorder> sounds;

    // Through the splash to the title, then New Game once it can be pressed.
    void openWizard(testsupport::GameHarness::Options options = {}) {
        toTitle(std::move(options));
        // Put in place after the title is reached and before New Game is pressed, so the record
        // includes the first step's voice but nothing from the splash.
        if (sounds) GlobalVars::gameSounds = sounds;
        // The button can be missing or still faded at first, so the wait asks for it anew and
        // needs it at PRESS_ALPHA or above.
        ASSERT_TRUE(runUntil([&] {
            auto b = title().buttonNewGame;
            return b && b->alpha() >= MainMenu::PRESS_ALPHA;
        }));
        ASSERT_TRUE(h->clickButton("buttonNewGame"));
        ASSERT_NE(title().newGamePanel, nullptr);
    }
    // Past the step's button set.
    void buttonsIn() { h->advance(NewGamePanel::BUTTONS_AFTER_MS + 2 * FRAME); }
    // Waits after the click until the next step's buttons are there, so calls can follow one
    // another. Tests that look at the moment before that call the harness's clickButton instead.
    void click(const std::string& name) {
        ASSERT_TRUE(h->clickButton(name)) << name;
        buttonsIn();
    }
    bool saveFileExists() { return GlobalVars::backEnd->storage().fileExists(BackEnd::saveFileName()); }
};

// ---- Whole flows ----

TEST_F(NewGamePanelTest, EveryModeFromTheTitleReachesItsMenuWithItsGame) {
    struct Flow {
        const char* name;
        // Pressed in this order once the wizard's first buttons are in; the last one leaves the
        // wizard.
        std::vector<std::string> clicks;
        std::string next;
        int gameMode;
        int myCaptainNum; // the save record's, after the hand-over
        // Called after the next menu has been reached and before the game is thrown away, so it
        // can read the global records.
        std::function<void(NewGamePanelTest&)> check;
    };
    const std::vector<Flow> flows = {
        {"campaign",
         {"buttonMode4", "buttonLoadGameA"},
         MenuName::GATEWAY_MENU,
         GameModes::CAMPAIGN,
         2,
         [](NewGamePanelTest& t) {
             EXPECT_EQ(GlobalVars::currentSaveGameNum, 1);
             EXPECT_TRUE(t.record().saveGameAUsed);
             EXPECT_EQ(t.record().saveGameAText, "Chapter 1, Mission 1");
             EXPECT_TRUE(t.saveFileExists()) << "the new campaign is written before the gateway opens";
             EXPECT_EQ(GlobalVars::gameDataObject->currentChapter, 1);
             EXPECT_EQ(GlobalVars::gameDataObject->currentMission, 1);
         }},
        {"conquer the realm, shaped on the cards",
         {"buttonMode2", "buttonSettings1", "buttonSettings1", "buttonSettings2", "buttonSettings3",
          "buttonSettings4", "buttonSettings5", "buttonSettings6", "buttonSettings7", "buttonSettings8",
          "buttonContinue", "portrait7", "buttonContinue"},
         MenuName::CAPTAIN_INTRO_MENU,
         GameModes::CONQUER_THE_REALM,
         7,
         [](NewGamePanelTest& t) {
             const GameDataObject& game = *GlobalVars::gameDataObject;
             // Has to be an ASSERT, as front() on an empty array is undefined. The six include the
             // player, who stands first, and agree with maxCaptains below.
             ASSERT_EQ(game.captainsArray.size(), 6u);
             EXPECT_EQ(game.captainsArray.front()->characterNum, 7);
             EXPECT_TRUE(game.captainsArray.front()->isPlayer);
             EXPECT_EQ(game.maxCaptains, 6);
             EXPECT_EQ(game.gameDifficulty, 3);
             EXPECT_EQ(game.startingCrusaderLevel, 1);
             EXPECT_FALSE(t.record().startingAreasLarge);
             EXPECT_TRUE(game.alliesOn);
             EXPECT_TRUE(game.destroyAllEnemies);
             // A new wizard stands at length 1 with 52 days, so length 2 gives 2 * 52 = 104. The
             // countdown starts from the full length.
             EXPECT_EQ(game.gameLength, 2);
             EXPECT_EQ(game.gameLengthDays, 104);
             EXPECT_EQ(game.daysUntilEndGame, 104);
             EXPECT_EQ(game.xpGrowth, 2);
             EXPECT_TRUE(game.monstersExist);
             EXPECT_FALSE(game.permadeath);
             // The campaign flow before this one does write a save file, so this holds only if
             // each game starts with storage of its own.
             EXPECT_FALSE(t.saveFileExists()) << "a conquest is never saved";
         }},
        {"survival, through the introduction that it passes at once",
         {"buttonMode1", "portrait3", "buttonContinue"},
         MenuName::GATEWAY_MENU,
         GameModes::SURVIVAL,
         3,
         [](NewGamePanelTest&) {
             const GameDataObject& game = *GlobalVars::gameDataObject;
             EXPECT_EQ(game.myCaptainObject->characterNum, 3);
             EXPECT_EQ(game.survivalCurrentRound, 0) << "the first round is drawn";
             // Stops here on null, since the next line reads through the pointer.
             ASSERT_NE(game.enemyCaptainObject, nullptr);
             EXPECT_NE(game.enemyCaptainObject->characterNum, 3);
         }},
        {"quick battle",
         {"buttonMode3"},
         MenuName::QUICK_BATTLE_MENU,
         GameModes::QUICK_BATTLE,
         -1,
         [](NewGamePanelTest&) {
             // The save record keeps -1 in this mode because no leader was picked, yet the game
             // itself must have one.
             ASSERT_NE(GlobalVars::gameDataObject->myCaptainObject, nullptr) << "the first leader stands in";
         }},
    };
    // Each flow gets a game of its own, from the splash onwards, so no choice carries over into
    // the next.
    for (const Flow& flow : flows) {
        SCOPED_TRACE(flow.name);
        openWizard();
        buttonsIn();
        for (const std::string& name : flow.clicks)
            click(name);
        ASSERT_TRUE(arrivedAt(flow.next));
        // Survival is the one flow that goes through the introduction before its next menu, so
        // that is the menu it came from. The others come straight from the title.
        EXPECT_EQ(GlobalVars::lastMenuName,
                  flow.gameMode == GameModes::SURVIVAL ? MenuName::CAPTAIN_INTRO_MENU : MenuName::MAIN_MENU);
        EXPECT_EQ(record().gameMode, flow.gameMode);
        EXPECT_EQ(record().myCaptainNum, flow.myCaptainNum);
        // Quick battle expects -1 in the record, which the game's own number need not match, so
        // the comparison is left out for it.
        if (flow.myCaptainNum > 0) {
            EXPECT_EQ(GlobalVars::gameDataObject->myCaptainNum, flow.myCaptainNum);
        }
        EXPECT_EQ(h->find(NewGamePanel::SEQ_HEADING), nullptr) << "the wizard is gone";
        flow.check(*this);
        h.reset();
    }
}

// ---- Steps and Back ----

TEST_F(NewGamePanelTest, EachStepShowsItsTextsAndButtonsAndBackKeepsTheChoices) {
    sounds = std::make_shared<SoundRecorder>();
    openWizard();
    EXPECT_EQ(wizard().gamePhase, NewGamePanel::PHASE_CHOOSE_MODE);
    EXPECT_EQ(wizard().headingClip->textOf("headingText"), NewGamePanel::HEADING_MODE);
    EXPECT_EQ(wizard().headingClip->textOf("mainText"), NewGamePanel::MAIN_MODE);
    EXPECT_TRUE(sounds->wasPlayed(NewGamePanel::VOICE_MODE));
    // No leader has been chosen yet; -1 cannot be mistaken for a leader's number.
    EXPECT_EQ(record().myCaptainNum, -1);
    EXPECT_TRUE(record().cArray && record().cArray->empty());
    // Stops two frames short of the moment the buttons are due. The four frames after the check
    // end two frames past it, so both sides of the moment are looked at.
    h->advance(NewGamePanel::BUTTONS_AFTER_MS - 2 * FRAME);
    EXPECT_EQ(h->find("buttonBack"), nullptr) << "the buttons wait 300 ms";
    h->advance(4 * FRAME);
    EXPECT_TRUE(shown("buttonBack"));
    EXPECT_FALSE(shown("buttonContinue")) << "no Continue in the mode step";
    for (const char* card : {"buttonMode1", "buttonMode2", "buttonMode3", "buttonMode4"})
        EXPECT_TRUE(shown(card)) << card;
    // The cards' order from left to right is 4, 2, 1, 3, not that of their numbers.
    EXPECT_LT(h->find("buttonMode4")->x(), h->find("buttonMode2")->x());
    EXPECT_LT(h->find("buttonMode2")->x(), h->find("buttonMode1")->x());
    EXPECT_LT(h->find("buttonMode1")->x(), h->find("buttonMode3")->x());
    EXPECT_NE(h->find(NewGamePanel::SEQ_START_HERE), nullptr);

    // The realm step: Continue at once, the cards as left on a second visit.
    click("buttonMode2");
    EXPECT_EQ(h->find(NewGamePanel::SEQ_START_HERE), nullptr);
    EXPECT_EQ(wizard().headingClip->textOf("headingText"), NewGamePanel::HEADING_WORLD);
    EXPECT_TRUE(sounds->wasPlayed(NewGamePanel::VOICE_WORLD));
    EXPECT_TRUE(shown("buttonContinue"));
    click("buttonSettings2");
    // One press takes the difficulty to 3. The same value is looked for again after Back and a
    // second visit.
    EXPECT_EQ(record().gameDifficulty, 3);
    click("buttonBack");
    EXPECT_EQ(wizard().gamePhase, NewGamePanel::PHASE_CHOOSE_MODE);
    // The cards themselves are taken away while the choice stays, so it must not be kept in the
    // buttons.
    EXPECT_EQ(h->find("buttonSettings2"), nullptr);
    click("buttonMode2");
    EXPECT_EQ(record().gameDifficulty, 3);
    // The array is indexed by the card's number, so entry 2 belongs to buttonSettings2. It and the
    // record must agree after the return.
    EXPECT_EQ(wizard().realmCards.settingCurrent[2], 12);
    ASSERT_NE(wizard().worldSettingsImages[2], nullptr);

    // The leader step: Continue only after a pick; Back keeps the leader.
    click("buttonContinue");
    EXPECT_EQ(wizard().gamePhase, NewGamePanel::PHASE_SELECT_CHARACTER);
    EXPECT_EQ(wizard().headingClip->textOf("mainText"), NewGamePanel::MAIN_LEADER);
    EXPECT_TRUE(sounds->wasPlayed(NewGamePanel::VOICE_LEADER));
    EXPECT_TRUE(sounds->wasPlayed(NewGamePanel::SOUND_PORTRAITS));
    // click() has already waited past the moment the buttons come, so Continue is missing for want
    // of a pick and not because it is early.
    EXPECT_FALSE(shown("buttonContinue"));
    click("portrait9");
    EXPECT_TRUE(shown("buttonContinue"));
    EXPECT_EQ(record().myCaptainNum, 9);
    // One Back goes from the leader step straight to the modes, past the realm step; the next one
    // below already leaves the wizard.
    click("buttonBack");
    EXPECT_EQ(record().gameMode, GameModes::CONQUER_THE_REALM);
    EXPECT_EQ(record().myCaptainNum, 9);
    EXPECT_EQ(wizard().myCaptainNum, 9);

    // Back from the mode step: the title again, its logo and buttons.
    click("buttonBack");
    // From here on wizard() must not be called, since it would follow this null pointer.
    EXPECT_EQ(title().newGamePanel, nullptr);
    EXPECT_TRUE(title().logoImage->visible());
    EXPECT_NE(title().buttonNewGame, nullptr);
}

TEST_F(NewGamePanelTest, WithTheVoiceOffNoNarratorSpeaksButTheEffectsPlay) {
    sounds = std::make_shared<SoundRecorder>();
    openWizard();
    // Switched off only after the wizard has opened, when its first voice line has already been
    // recorded.
    GlobalVars::voiceOn = false;
    // Drops that line from the record, so the checks below see only what is played with the voice
    // off.
    sounds->played.clear();
    buttonsIn();
    click("buttonMode1");
    EXPECT_EQ(wizard().headingClip->textOf("mainText"), NewGamePanel::MAIN_LEADER_SURVIVAL);
    click("portrait4");
    // The key comes from the leader on show, so it can be read only after the pick.
    const std::string name4 = wizard().shownLeader->captainNameSound;
    for (const std::string& key :
         {NewGamePanel::VOICE_MODE, NewGamePanel::VOICE_WORLD, NewGamePanel::VOICE_LEADER, name4})
        EXPECT_FALSE(sounds->wasPlayed(key)) << key;
    EXPECT_TRUE(sounds->wasPlayed(NewGamePanel::SOUND_PORTRAITS));
    EXPECT_TRUE(sounds->wasPlayed(NewGamePanel::SOUND_LEADER));
    // The switch is global and would otherwise stay off for the tests that follow.
    GlobalVars::voiceOn = true;
}

// ---- The leader step ----

TEST_F(NewGamePanelTest, PickingALeaderShowsHimMovesTheHighlightAndStopsTheNameBefore) {
    sounds = std::make_shared<SoundRecorder>();
    openWizard();
    buttonsIn();
    // With a number already set, the leader step does not draw one, so the highlight's place is
    // known beforehand.
    wizard().myCaptainNum = 3; // as if drawn
    click("buttonMode2");
    click("buttonContinue");
    ASSERT_NE(wizard().captainHighlight, nullptr);
    EXPECT_FALSE(wizard().captainHighlight->visible()) << "placed 1800 ms after the portraits";
    // The full wait is added to the time click() has already used, which puts the clock well past
    // the moment of placing.
    h->advance(NewGamePanel::HIGHLIGHT_AFTER_MS);
    ASSERT_TRUE(wizard().captainHighlight->visible());
    // The small portraits are named by MINI_NAME and the leader's number; the highlight has to lie
    // at exactly the same spot.
    const auto* three = h->find(NewGamePanel::MINI_NAME + "3");
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(wizard().captainHighlight->x(), three->x());
    EXPECT_EQ(wizard().captainHighlight->y(), three->y());
    EXPECT_EQ(wizard().captainPortraitImage, nullptr) << "a provisional leader is not shown";

    click("portrait1");
    const std::string name1 = wizard().shownLeader->captainNameSound;
    EXPECT_TRUE(sounds->wasPlayed(name1));
    const auto firstPortrait = wizard().captainPortraitImage;
    click("portrait10");
    // The first name must be cut off at the next pick, or two names would be heard over each
    // other.
    EXPECT_TRUE(sounds->wasStopped(name1));
    EXPECT_NE(wizard().captainPortraitImage, firstPortrait);
    EXPECT_EQ(wizard().shownLeader->characterNum, 10);
    const auto* ten = h->find(NewGamePanel::MINI_NAME + "10");
    EXPECT_EQ(wizard().captainHighlight->x(), ten->x());
    EXPECT_EQ(wizard().captainInfoClip->textOf("characterName"), wizard().shownLeader->characterName);
    EXPECT_EQ(wizard().captainInfoClip->textOf("characterTitle"), wizard().shownLeader->characterTitle);
    EXPECT_EQ(wizard().captainInfoClip->textOf("advantageText"), wizard().shownLeader->shortDesc);
    // The field called bioText carries the leader's defaultShipName.
    EXPECT_EQ(wizard().captainInfoClip->textOf("bioText"), wizard().shownLeader->defaultShipName);
}

TEST_F(NewGamePanelTest, ThePowersAreDescribedAtLevelOneInAConquestAndThreeInSurvival) {
    // Each card is paired with the level its mode describes the powers at: 1 for the conquest, 3
    // for survival.
    for (const auto& [card, level] : {std::pair{"buttonMode2", 1}, std::pair{"buttonMode1", 3}}) {
        SCOPED_TRACE(card);
        openWizard();
        buttonsIn();
        click(card);
        // The conquest has the realm step in between and needs one more Continue; survival goes
        // straight to the leaders.
        if (wizard().gamePhase == NewGamePanel::PHASE_SETUP_WORLD) click("buttonContinue");
        click("portrait2");
        // A reference into the open wizard, so it must not be used after the reset at the end of
        // the round.
        const SailorObject& leader = *wizard().shownLeader;
        int k = 1;
        for (int power : {leader.specialSpell1, leader.specialSpell2}) {
            SpellRecord expected;
            // The expected words come from the same book of spells for the same power and level,
            // so new wording there does not break the test.
            tomeOfSpells::getSpell(expected, power, level);
            // Numbers the clip's fields: the first power gives 1 and checks iconSpellText1A,
            // iconSpellText1B and iconSpell1, the second gives 2.
            const std::string n = std::to_string(k++);
            EXPECT_EQ(wizard().captainInfoClip->textOf("iconSpellText" + n + "A"),
                      NewGamePanel::STARTS_WITH + expected.spellName);
            EXPECT_EQ(wizard().captainInfoClip->textOf("iconSpellText" + n + "B"), expected.spellDesc);
            // Despite its name, iconName is compared with a frame number: it tells which frame of
            // the icon is shown.
            EXPECT_EQ(wizard().captainInfoClip->part("iconSpell" + n)->currentFrame(), expected.iconName);
        }
        h.reset();
    }
}

TEST_F(NewGamePanelTest, AProvisionalFiveOrSixShowsNoHighlightAndAnEarlyPickGetsContinue) {
    openWizard();
    buttonsIn();
    wizard().myCaptainNum = 5; // a draw with no leader
    click("buttonMode1");
    // Waits out the whole delay, so a hidden highlight means there is none to place and not that
    // it is still to come.
    h->advance(NewGamePanel::HIGHLIGHT_AFTER_MS);
    EXPECT_FALSE(wizard().captainHighlight->visible());
    click("buttonBack");

    // A pick before the buttons come: Continue comes with them.
    ASSERT_TRUE(h->clickButton("buttonMode1"));
    // Two frames are far less than the buttons' delay. The clicks here bypass click(), whose wait
    // would bring the buttons in before the pick.
    h->advance(2 * FRAME);
    // If Continue were already there, the pick would not be an early one and the rest would prove
    // nothing.
    ASSERT_EQ(h->find("buttonContinue"), nullptr);
    ASSERT_TRUE(h->clickButton("portrait8"));
    buttonsIn();
    EXPECT_TRUE(shown("buttonContinue"));
    click("buttonContinue");
    // Survival passes the introduction at once.
    ASSERT_TRUE(arrivedAt(MenuName::GATEWAY_MENU));
    // The pick of 8 has replaced the provisional 5 set above and reached the new game.
    EXPECT_EQ(GlobalVars::gameDataObject->myCaptainNum, 8);
}

TEST_F(NewGamePanelTest, TheFirstLeaderStepDrawsFromOneToTenAndEveryWizardStartsAfresh) {
    openWizard();
    buttonsIn();
    click("buttonMode2");
    // Six presses on card 7 and one on card 5 change the wizard's settings, so finding the
    // defaults in the second wizard means something.
    for (int i = 0; i < 6; ++i)
        click("buttonSettings7");
    click("buttonSettings5");
    click("buttonContinue");
    // The draw is random, so only its range can be tested, both ends included. It may also be 5 or
    // 6, which have no leader.
    const int drawn = wizard().myCaptainNum;
    EXPECT_GE(drawn, 1);
    EXPECT_LE(drawn, 10);
    click("buttonBack");
    // Another mode on purpose: the number belongs to the wizard and not to the mode it was drawn
    // in.
    click("buttonMode1");
    EXPECT_EQ(wizard().myCaptainNum, drawn) << "a later leader step keeps the number";
    click("buttonBack");
    // The first Back led from the leaders to the modes; this one leaves the wizard for the title.
    click("buttonBack");

    // A second wizard: every card and field at its default again.
    ASSERT_TRUE(runUntil([&] {
        // The title's buttons have to fade in again after the wizard closes, so the wait of
        // openWizard is repeated without starting a new game.
        auto b = title().buttonNewGame;
        return b && b->alpha() >= MainMenu::PRESS_ALPHA;
    }));
    ASSERT_TRUE(h->clickButton("buttonNewGame"));
    buttonsIn();
    click("buttonMode2");
    // 0 means not drawn yet: the draw belongs to the leader step, and this wizard has only reached
    // the realm step.
    EXPECT_EQ(wizard().myCaptainNum, 0);
    EXPECT_EQ(record().gameLength, 1);
    EXPECT_EQ(record().gameLengthDays, 52);
    EXPECT_FALSE(record().alliesOn);
    EXPECT_EQ(wizard().realmCards.settingCurrent[7], 25);
    EXPECT_EQ(wizard().realmCards.settingCurrent[5], 20);
}

TEST_F(NewGamePanelTest, TheSlotPageLiesOverTheWizardAndItsBackRedrawsTheModes) {
    openWizard();
    buttonsIn();
    click("buttonMode4");
    // The slot page is held by the wizard, which stays open beneath it, so wizard() can still be
    // used.
    ASSERT_NE(wizard().loadGamePanel, nullptr);
    for (const char* card : {"buttonMode1", "buttonMode2", "buttonMode3", "buttonMode4"})
        EXPECT_EQ(h->find(card), nullptr) << card;
    EXPECT_EQ(wizard().chooseGamePanelBG, nullptr);
    // Clicked without the usual wait, so the page is seen to be gone at once, before the mode
    // step's buttons come back.
    ASSERT_TRUE(h->clickButton("buttonBack"));
    EXPECT_EQ(wizard().loadGamePanel, nullptr);
    buttonsIn();
    EXPECT_NE(wizard().chooseGamePanelBG, nullptr);
    for (const char* card : {"buttonMode1", "buttonMode2", "buttonMode3", "buttonMode4"})
        EXPECT_TRUE(shown(card)) << card;
    // Exactly one: the slot page's own Back must have gone with it, and the redrawn mode step must
    // have added just one.
    EXPECT_EQ(h->findAll("buttonBack").size(), 1u);
}

} // namespace
