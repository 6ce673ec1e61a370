// The leader page: the plain sheet and book, and the level-up ceremony
// step by step on the virtual clock.
#include "com/game/panels/CharacterPanel.h"
#include "com/game/panels/InfoScreenFixture.h"
#include "com/game/tomes/tomeOfSpells.h"
#include "com/game/tomes/tomeOfTime.h"
#include "com/twsTools/animation/twsBtn.h"
#include "platform/display/TextField.h"

using namespace infoscreen;

namespace {
// Checks the leader page on a staged screen where time moves only through play(), so each delay
// can be tested from both sides. The page is reached in two ways: plain() goes through the map
// screen and the Leader tab, while ceremony() opens the overlay directly in its captain phase. The
// ceremony runs from the stat step to the power step to the ending, and the results are read from
// the player, the page's clips, the recorded sounds and the hub's list of resumes.
class CharacterPanelTest : public InfoScreenFixture {
protected:
    // The base setup has to run first, as the values below are written to its player. They fix the
    // starting point that the expected texts rely on: level 4, no powers, and 100 of 250
    // experience.
    void SetUp() override {
        InfoScreenFixture::SetUp();
        player->spellsArray = std::vector<SpellRecord>{};
        player->characterLevel = 4;
        player->nextXP = 250;
        player->currentXP = 100;
    }
    // The plain sheet through the Leader tab.
    CharacterPanel& plain() {
        ShipScreen& screen = openFromMap();
        screen.changePhase(ShipScreen::PHASE_CAPTAIN);
        return *screen.characterPanel;
    }
    // The ceremony, as the turn engine opens it at a round's start.
    CharacterPanel& ceremony() {
        // The flag alone makes no ceremony: with it set, plain() still gives the ordinary sheet.
        // Opening straight into the captain phase makes the difference.
        player->readyToLevelUp = true;
        panels->showShipScreen(OverlayPanel::PHASE_CAPTAIN);
        return *panels->shipScreen->characterPanel;
    }
    // Keeps the order of the page's own array and leaves out hidden buttons, so a comparison
    // checks order and visibility together.
    std::vector<std::string> bookNames(CharacterPanel& page) {
        std::vector<std::string> out;
        for (const auto& b : page.sButtonsArray)
            if (b->visible()) out.push_back(b->name());
        return out;
    }
    // Each addSpell raises the power by one level, so learn(ARCHERY, 2) on an empty book leaves it
    // at level 2. Calling it for a known power adds to the level already there.
    void learn(int power, int level) {
        for (int i = 0; i < level; ++i)
            player->addSpell(power);
    }
};
} // namespace

TEST_F(CharacterPanelTest, ThePlainSheetBelowAndAtTheLevelCap) {
    CharacterPanel& page = plain();
    ASSERT_TRUE(page.characterInfoMC);
    EXPECT_EQ(page.upgradePhase, CharacterPanel::PHASE_SPELLS);
    EXPECT_EQ(page.characterInfoMC->textOf("xpText"), "Level 5 at 250xp");
    EXPECT_EQ(page.characterInfoMC->textOf("characterNameText"),
              "Army encamped at " + province(12)->itemName + ".");
    EXPECT_EQ(page.characterInfoMC->textOf("characterLevelText"), "4");
    // 100 of 250 experience is 40 percent; 40 * 2.3 is 92, and 92 / 230 gives a scale of 0.4.
    EXPECT_NEAR(page.characterInfoMC->part("xpBar")->scaleX(), 40 * 2.3 / 230, 1e-9);
    EXPECT_EQ(page.spellTextMC->textOf("spellNameText"), "Click on a power below to learn more about it.");
    EXPECT_EQ(player->characterLevel, 4) << "no level raised";
    EXPECT_FALSE(page.buttonLearnSpell->visible());

    // At the cap there is no next level to name, so the text drops the numbers. The page is opened
    // afresh to pick up the changed level.
    player->characterLevel = player->maxCharacterLevel;
    CharacterPanel& capped = plain();
    EXPECT_EQ(capped.characterInfoMC->textOf("xpText"), "XP cap reached");
}

TEST_F(CharacterPanelTest, TheBookShowsKnownPowersInLearningOrderThenOneLockedPlaceholder) {
    learn(tomeOfSpells::ARCHERY, 2);
    learn(tomeOfSpells::MERCANTILE, 1);
    learn(tomeOfSpells::CALL_LIGHTNING, 4);
    CharacterPanel& page = plain();
    // Learning order is not number order: 10 was learned before 0 and 14. The placeholder comes
    // last and stands once for everything still unknown.
    EXPECT_EQ(bookNames(page), (std::vector<std::string>{"btn10", "btn0", "btn14", "btnNextLevel"}));
    // One animation per known power and none for the placeholder, hence three for four buttons.
    // Its frame equals the power's level.
    ASSERT_EQ(page.skillUpgradeAnims.size(), 3u);
    EXPECT_EQ(page.skillUpgradeAnims[0]->currentFrame(), 2);
    EXPECT_EQ(page.skillUpgradeAnims[2]->currentFrame(), 4);

    play(150);
    ASSERT_TRUE(press("btnNextLevel"));
    EXPECT_EQ(page.spellTextMC->textOf("spellNameText"), "Your powers can be upgraded every level.");
    EXPECT_EQ(page.spellTextMC->textOf("spellDescText"),
              "When you next level up a new power will be available to master.");
    play(150);
    ASSERT_TRUE(press("btn10"));
    // The expected text is built from the same tome the game uses, so rewording a power does not
    // break the test.
    SpellRecord archery;
    tomeOfSpells::getSpell(archery, tomeOfSpells::ARCHERY, 2);
    EXPECT_EQ(page.spellTextMC->textOf("spellNameText"),
              archery.spellName + " Level II : " + archery.spellDesc);
    EXPECT_FALSE(page.buttonLearnSpell->visible()) << "no learning outside the ceremony";
    EXPECT_TRUE(page.roundHighlight->visible());
}

TEST_F(CharacterPanelTest, LeaderTenIsOfferedRaiseDeadAndNotLeadershipAndTheOthersTheReverse) {
    for (int num : {1, 10}) {
        auto leader = std::make_shared<SailorObject>(num, CharacterTypes::CAPTAIN);
        leader->setIsPlayer(true);
        leader->spellsArray = std::vector<SpellRecord>{};
        // The game's two pointers and the fixture's player must name the same leader, because
        // ceremony() raises the flag through player.
        game->myCaptainObject = game->currentCaptainObject = leader;
        player = leader;
        CharacterPanel& page = ceremony();
        play(1000);
        EXPECT_TRUE(press("buttonMaxHealth")) << num;
        play(1500);
        const auto names = bookNames(page);
        // Both leaders are offered 16 powers; only which of btn7 and btn8 is among them differs.
        EXPECT_EQ(names.size(), 16u) << num;
        const bool raiseDead = std::count(names.begin(), names.end(), "btn7") == 1;
        const bool leadership = std::count(names.begin(), names.end(), "btn8") == 1;
        EXPECT_EQ(raiseDead, num == 10) << num;
        EXPECT_EQ(leadership, num != 10) << num;
        // Closed here so that the second leader's ceremony starts without the first one's screen.
        panels->prepareExitOverlay();
    }
}

TEST_F(CharacterPanelTest, TheCeremonyRaisesALevelAStatAndAPowerThenHandsTheRoundBack) {
    GlobalVars::voiceOn = true;
    // Something has to be playing beforehand, or the stop at the ceremony's start would have
    // nothing to show.
    sounds.playSound("OverworldTheme2");
    learn(tomeOfSpells::ARCHERY, 1);
    const int bonus = player->bonusDefence;
    CharacterPanel& page = ceremony();
    EXPECT_EQ(player->characterLevel, 5) << "raised at once";
    EXPECT_EQ(page.upgradePhase, CharacterPanel::PHASE_SKILLS);
    // playedAtStopAll is the number of sounds started before the stop. With the theme as sound 0
    // it is at least 1, so a position at or above it means the sound began after the stop and was
    // not cut off by it.
    ASSERT_GE(sounds.playedAtStopAll, 1) << "what played before is stopped";
    EXPECT_GE(sounds.firstPlayed("buttonClickHeavy3"), sounds.playedAtStopAll) << "first";
    EXPECT_GE(sounds.firstPlayed("CongratulationsCrusader"), sounds.playedAtStopAll);
    EXPECT_EQ(page.congratulationsMC->textOf("congratulationsText.gainedLevelText"),
              "YOU ARE NOW A LEVEL V CRUSADER");
    EXPECT_TRUE(page.godRays);
    EXPECT_FALSE(page.buttonDefence) << "the stat buttons wait 900 ms";
    // 899 ms and then 2 more bracket the 900 ms step: nothing may be there just before it, and the
    // buttons, numbers and music must be there just after.
    play(899);
    EXPECT_FALSE(page.buttonDefence);
    EXPECT_FALSE(sounds.wasPlayed("CelebrationTheme"));
    play(2);
    ASSERT_TRUE(page.buttonDefence);
    EXPECT_TRUE(sounds.wasPlayed("CelebrationTheme"));
    ASSERT_TRUE(page.defenceTF);
    EXPECT_EQ(page.defenceTF->text(), std::to_string(player->defence));
    play(600);
    EXPECT_TRUE(panels->buttonExit && !panels->buttonExit->visible()) << "Close stays hidden";

    ASSERT_TRUE(press("buttonDefence"));
    EXPECT_EQ(player->bonusDefence, bonus + 1);
    EXPECT_FALSE(page.buttonAttack) << "the stat buttons go at once";
    // Just past the 250 ms after which the numbers go. The fade is still running, so the power
    // step is looked for only after the next wait.
    play(260);
    EXPECT_FALSE(page.defenceTF) << "the numbers 250 ms later";
    play(1000);
    ASSERT_EQ(page.upgradePhase, CharacterPanel::PHASE_SPELLS) << "the power step after the fade";
    EXPECT_TRUE(page.skillsUpgraded);
    // Unlike the plain sheet, the ceremony lists the powers on offer and not only the known ones;
    // a single one has been learned here.
    EXPECT_EQ(bookNames(page).size(), 16u);
    EXPECT_EQ(page.characterInfoMC->textOf("xpText"), "You are now level 5.");
    ASSERT_TRUE(page.buttonLearnSpell);
    EXPECT_FALSE(page.buttonLearnSpell->visible()) << "until a power is tapped";

    play(150);
    ASSERT_TRUE(press("btn10"));
    SpellRecord archery;
    // Level 2 because one level of ARCHERY is known: the ceremony describes the level that
    // learning would give, where the plain sheet describes the current one.
    tomeOfSpells::getSpell(archery, tomeOfSpells::ARCHERY, 2);
    EXPECT_EQ(page.spellTextMC->textOf("spellNameText"),
              archery.spellName + " Level II : " + archery.spellDesc)
        << "the level it would have";
    EXPECT_TRUE(page.buttonLearnSpell->visible());
    play(400);
    ASSERT_TRUE(press("buttonLearnSpell"));
    // The power and the flag change with the press itself; only the hand-back to the round waits.
    EXPECT_EQ(player->checkSpells(tomeOfSpells::ARCHERY), 2);
    EXPECT_FALSE(player->readyToLevelUp);
    EXPECT_TRUE(hub->resumes.empty()) << "the ending waits 300 ms";
    // Set by hand so that finding it false afterwards proves that the ending cleared it.
    tomeOfTime::forceNewDay = true;
    play(310);
    // One entry, and it is true: play resumes once and with the round ended.
    ASSERT_EQ(hub->resumes, std::vector<bool>{true}) << "resumed with the round ended";
    EXPECT_FALSE(tomeOfTime::forceNewDay);
    EXPECT_FALSE(GlobalVars::gamePaused);
    EXPECT_EQ(panels->overlayPhase, OverlayPanel::PHASE_DEFAULT);
    EXPECT_TRUE(sounds.wasStopped("CelebrationTheme"));
    EXPECT_FALSE(page.parent()) << "the page took itself down";
    // Time runs well past the ending to catch a leftover timer that would resume the game a second
    // time.
    play(2000);
    EXPECT_EQ(hub->resumes.size(), 1u) << "nothing of the page runs again";
}

TEST_F(CharacterPanelTest, ATappedPowerAtLevelFourOffersNoLearningAndTheLastRaisablePowerIsTaught) {
    learn(tomeOfSpells::ARCHERY, 4);
    CharacterPanel& page = ceremony();
    play(1000);
    ASSERT_TRUE(press("buttonAttack"));
    play(1500);
    ASSERT_TRUE(press("btn10"));
    // The limit belongs to the tapped power and not to the page: the next tap, on a power that can
    // still be raised, brings the learn button back.
    EXPECT_TRUE(page.spellMaxxed);
    EXPECT_FALSE(page.buttonLearnSpell->visible()) << "level 4 cannot be raised";
    play(150);
    ASSERT_TRUE(press("btn3"));
    EXPECT_TRUE(page.buttonLearnSpell->visible());
    play(400);
    ASSERT_TRUE(press("buttonLearnSpell"));
    EXPECT_EQ(player->checkSpells(tomeOfSpells::OFFENSIVE_TACTICS), 1);
    // The earlier tap leaves no trace; only the power tapped last is raised.
    EXPECT_EQ(player->checkSpells(tomeOfSpells::ARCHERY), 4);
}

TEST_F(CharacterPanelTest, AllFourStatsCappedEndTheStatStepBy3500msWithNoButtons) {
    player->bonusAttack = player->bonusDefence = player->bonusDamage = player->bonusMaxHealth = 16;
    CharacterPanel& page = ceremony();
    for (const char* f : {"attackMax", "defenceMax", "damageMax", "healthMax"})
        EXPECT_EQ(page.congratulationsMC->textOf(f), "MAX") << f;
    EXPECT_EQ(page.congratulationsMC->textOf("selectText"),
              "You have maxxed out all skills for the game and are truly a paragon of excellence!");
    // 3400 ms is long past the 900 ms at which buttons would have come, yet the stat step still
    // holds. The change falls between there and 4600 ms, without a press.
    play(3400);
    EXPECT_FALSE(page.buttonAttack || page.buttonHealth || page.attackTF);
    EXPECT_EQ(page.upgradePhase, CharacterPanel::PHASE_SKILLS);
    play(1200);
    EXPECT_EQ(page.upgradePhase, CharacterPanel::PHASE_SPELLS);
    EXPECT_EQ(player->bonusAttack, 16);
}

TEST_F(CharacterPanelTest, OneCappedStatHasNoButtonAndLevelFiftyIsTheMaxLevelLine) {
    player->bonusDamage = 16;
    // Opening the ceremony raises 49 to 50, where the line says MAX instead of a Roman numeral.
    player->characterLevel = 49;
    CharacterPanel& page = ceremony();
    EXPECT_EQ(page.congratulationsMC->textOf("damageMax"), "MAX");
    // The label is empty and not absent for a stat below its cap.
    EXPECT_EQ(page.congratulationsMC->textOf("attackMax"), "");
    EXPECT_EQ(page.congratulationsMC->textOf("congratulationsText.gainedLevelText"),
              "YOU ARE NOW A MAX LEVEL CRUSADER");
    play(1000);
    EXPECT_TRUE(page.buttonAttack && page.buttonDefence && page.buttonHealth);
    EXPECT_FALSE(page.buttonDamage);
}

TEST_F(CharacterPanelTest, EveryPowerMasteredAddsTheGoldOnceNamesWhatWasAddedAndCrusadesOn) {
    for (int p = 0; p <= tomeOfSpells::maxSpells; ++p)
        if (p != tomeOfSpells::RAISE_DEAD) learn(p, 4);
    // Confirms the setup: all powers at level 4 count as complete even without RAISE_DEAD.
    ASSERT_TRUE(player->hasAllSpells());
    struct Case {
        int gold, added;
    };
    // The new level 5 is worth 50 gold, so 100 becomes 150. With 99990 the full 50 would not fit:
    // the treasury stops at 99999 and takes only 9, and the text must name that 9.
    for (const Case c : {Case{100, 50}, Case{99990, 9}}) {
        player->gold = c.gold;
        // Set again on each pass, because the ceremony before it raised the level to 5 and took
        // the flag down.
        player->characterLevel = 4;
        player->readyToLevelUp = true;
        CharacterPanel& page = ceremony();
        play(1000);
        ASSERT_TRUE(press("buttonAttack"));
        play(1500);
        ASSERT_TRUE(page.noMoreSpells);
        EXPECT_EQ(player->gold, c.gold + c.added);
        EXPECT_EQ(page.spellTextMC->textOf("spellDescText"),
                  std::to_string(c.added) + " bonus gold has been added to your treasury.")
            << "the amount the treasury took";
        EXPECT_TRUE(page.buttonLearnSpell->visible());
        ASSERT_TRUE(press("btn3"));
        EXPECT_TRUE(page.buttonLearnSpell->visible()) << "it stays through taps";
        SpellRecord tactics;
        // Level 5 is one above the mastered level 4, the level the page would describe next; for
        // it only the name is shown, without numeral or description.
        tomeOfSpells::getSpell(tactics, 3, 5);
        EXPECT_EQ(page.spellTextMC->textOf("spellNameText"), tactics.spellName) << "the name alone";
        play(400);
        ASSERT_TRUE(press("buttonLearnSpell"));
        play(400);
        EXPECT_EQ(player->gold, c.gold + c.added) << "added once";
        // With everything mastered the learn button merely ends the ceremony, so the tapped power
        // stays at 4.
        EXPECT_EQ(player->checkSpells(3), 4);
        EXPECT_FALSE(player->readyToLevelUp);
    }
}

TEST_F(CharacterPanelTest, AClosedCeremonyLeavesNoStepToRun) {
    CharacterPanel& page = ceremony();
    // Holds the panel so that it can still be read once the overlay has let go of it.
    auto keep = panels->shipScreen->characterPanel;
    // Closed before any time has passed, so the 900 ms step is still pending; the 5000 ms that
    // follow would reveal it if it ran.
    panels->prepareExitOverlay();
    play(5000);
    EXPECT_FALSE(page.buttonAttack);
    EXPECT_EQ(page.upgradePhase, CharacterPanel::PHASE_SKILLS);
    EXPECT_TRUE(hub->resumes.empty());
}

TEST_F(CharacterPanelTest, ReadyToLevelUpInTheTabbedStateShowsThePlainSheet) {
    player->readyToLevelUp = true;
    CharacterPanel& page = plain();
    EXPECT_FALSE(page.ceremony);
    EXPECT_EQ(player->characterLevel, 4);
    EXPECT_EQ(page.upgradePhase, CharacterPanel::PHASE_SPELLS);
    EXPECT_TRUE(player->readyToLevelUp) << "kept for the next round";
}
