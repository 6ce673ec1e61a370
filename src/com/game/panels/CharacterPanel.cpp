/*
 * Runs the leader's page in two forms: a plain sheet of stats and powers, and a level-up ceremony
 * that gives first a stat point and then a power. init picks the form once, and createPanel builds
 * the step that is due; hideStarburst calls it again when the stat step is over. Button clicks
 * come to clickHandler, which uses upgradePhase, ceremony and skillsUpgraded to choose between
 * doUpgrade, showSpell and addNewSpell. The level rises as the ceremony opens, but readyToLevelUp
 * stays set until addNewSpell clears it. endLevelUp then closes the page and resumes the game.
 */
#include "com/game/panels/CharacterPanel.h"

#include "com/game/GlobalVars.h"
#include "com/game/menu/BaseMenu.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/Buttons.h"
#include "com/game/misc/DeviceWords.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/tomes/tomeOfCharacters.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/tomes/tomeOfSpells.h"
#include "com/game/tomes/tomeOfTime.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SeaObject.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/MusicManager.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "com/twsTools/utils/SoundManager.h"
#include "com/twsTools/utils/UNumber.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/display/Event.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/runtime/App.h"
#include "platform/tween/Tween.h"

using platform::Tween;

namespace {
// Where the page lays its pieces, from the screen's centre.
constexpr double SHEET_X = -250, SHEET_Y = 20;
// The powers' ribbons, 0.66 of a button wide, keep a few units apart.
constexpr double BOOK_X = 30, BOOK_Y = -170, BOOK_DX = 106, BOOK_DY = 96;
constexpr double TEXT_X = 240, TEXT_Y = 236;
// On the text's lower edge, clear of the screen's bottom.
constexpr double LEARN_X = 240, LEARN_Y = 326;
constexpr double STAT_Y = 280, STAT_DX = 200;
// The congratulations card's four stat boxes: each number stands in the
// right half of its box, where "MAX" shows once the stat is capped.
constexpr double STAT_BOX_X = -300, STAT_BOX_Y = 50, STAT_BOX_DX = 152, STAT_BOX_H = 40;
// Measured from the left of each box, so the four number fields start at x = -234, -82, 70 and
// 222.
constexpr double NUMBER_X = 66, NUMBER_W = 66, NUMBER_SIZE = 24;
constexpr double POWER_SCALE = 0.66, PLACEHOLDER_ALPHA = 0.75, RING_SCALE = 0.8, STAT_SCALE = 0.8;
constexpr int RAYS = 9;

std::string romanOf(int n) {
    return tomeOfKnowledge::wordAt(tomeOfKnowledge::romanNumeralsArray, n);
}

std::string statText(double v) {
    return UNumber::toString(v);
}
} // namespace

CharacterPanel::CharacterPanel(bool shop) {
    (void)shop; // the leader page has no shop
    setName("characterPanel");
    // Building waits for the stage, so the leader and the host's phase are read at that moment and
    // not at construction.
    addEventListener(platform::Event::ADDED_TO_STAGE, [this](platform::Event&) { init(); });
    addEventListener(platform::Event::REMOVED_FROM_STAGE, [this](platform::Event&) { killMe(); });
}

CharacterPanel::~CharacterPanel() = default;

// Gives a borrowed pointer, null when there is no game or no leader. The methods here ask for it
// anew and test it instead of keeping it.
SailorObject* CharacterPanel::leader() {
    GameDataObject* game = RunningGame::game();
    return game ? game->myCaptainObject.get() : nullptr;
}

// For effects, which follow soundOn. The voice and music lines in createPanel go to gameSounds
// directly because they follow voiceOn and musicOn.
void CharacterPanel::playSound(const std::string& key) const {
    if (GlobalVars::gameSounds && GlobalVars::soundOn)
        GlobalVars::gameSounds->playSound(key, GlobalVars::soundVolume);
}

// ---- Going on stage ----

void CharacterPanel::init() {
    // Runs once per page: a second arrival on stage would otherwise raise the level again. A page
    // that arrives without a leader stays empty.
    if (arrived_ || killed_) return;
    arrived_ = true;
    SailorObject* cObj = leader();
    if (!cObj) return;
    // The caps are read before the new point is given and are not read again. A bonus one short of
    // the cap therefore still gets its button, and its box keeps showing a number after the point
    // fills it.
    const int cap = tomeOfKnowledge::maxSkillLevel;
    maxAttack = cObj->bonusAttack >= cap;
    maxDefence = cObj->bonusDefence >= cap;
    maxDamage = cObj->bonusDamage >= cap;
    maxHealth = cObj->bonusMaxHealth >= cap;
    maxxedAllSkills = maxAttack && maxDefence && maxDamage && maxHealth;

    // Only the host's level-up state holds the ceremony: the map button's
    // own path through this page (state "phaseShip") shows the plain sheet.
    const OverlayPanel* host = GlobalVars::worldMenu ? GlobalVars::worldMenu->overlayPanel.get() : nullptr;
    ceremony = cObj->readyToLevelUp && host && host->overlayPhase == OverlayPanel::PHASE_CAPTAIN;

    if (ceremony) {
        // Must come before createPanel, which starts the ceremony's own sounds.
        if (GlobalVars::gameSounds) GlobalVars::gameSounds->stopAllSounds();
        createPanel();
    } else {
        createPanel();
        if (GameDataObject* game = RunningGame::game()) game->doLeaderRankNarration(false);
        if (GlobalVars::voiceOn && GlobalVars::gameSounds && !cObj->captainAndFactionNameSound.empty())
            GlobalVars::gameSounds->stopSound(cObj->captainAndFactionNameSound);
    }
    addEventListener(platform::Event::ENTER_FRAME, [this](platform::Event&) { onFrame(); });
}

void CharacterPanel::onFrame() {
    SailorObject* cObj = leader();
    // The listener is added for both forms of the page, so the plain sheet drops out here. So does
    // the ceremony once addNewSpell clears readyToLevelUp, and from then on the exit button is no
    // longer hidden.
    if (!ceremony || !cObj || !cObj->readyToLevelUp) return;
    const OverlayPanel* host = GlobalVars::worldMenu ? GlobalVars::worldMenu->overlayPanel.get() : nullptr;
    // Repeated each frame, so the exit stays hidden during the ceremony even if something else
    // shows it in between.
    if (host && host->buttonExit) host->buttonExit->setVisible(false);
    // A tenth of a degree per frame, written in radians: a full turn takes 3600 frames.
    if (starBurstImage)
        starBurstImage->setRotation(starBurstImage->rotation() + 0.1 * 3.14159265358979 / 180);
}

// ---- Building ----

void CharacterPanel::createPanel() {
    // Runs once for the plain sheet and twice for a ceremony. The first ceremony pass returns
    // after laying out the stat step; the second, with skillsUpgraded set, goes on to the powers.
    SailorObject* cObj = leader();
    if (!cObj || killed_) return;
    if (ceremony) {
        Tween::from(*this, 0.33, {{"alpha", 0}, {"scaleX", 1.1}, {"scaleY", 1.1}}, "easeOutBack")
            ->delay(0.2)
            .owner(lifeToken());
    }
    // Made anew on each pass, since hideStarburst deletes the section's textures between the two.
    // It stays hidden until showSpell moves it under a tapped power.
    auto ringClip = platform::AssetLibrary::create("RoundHighlightMC");
    roundHighlight = GameAssets::convertToImage(*ringClip, section, "roundHighlight");
    roundHighlight->setScale(RING_SCALE);
    roundHighlight->setVisible(false);

    if (ceremony && !skillsUpgraded) {
        // Raised before any text is built, so a leader going from 7 to 8 reads 8 throughout the
        // ceremony. The skillsUpgraded test above keeps the second pass from adding another level.
        cObj->characterLevel += 1;
        playSound("buttonClickHeavy3");
        upgradePhase = PHASE_SKILLS;
        if (GlobalVars::voiceOn && GlobalVars::gameSounds)
            GlobalVars::gameSounds->playSound("CongratulationsCrusader", GlobalVars::soundVolume);
        createGodRays();
        addCongratulationsText();
        // The game's music fades out whether or not musicOn is set; only the celebration theme
        // depends on it.
        musicTimer_ = platform::Timer::once(MUSIC_MS, lifeToken(), [] {
            if (GlobalVars::musicManager) GlobalVars::musicManager->fadeOutGameMusic(0.2);
            if (GlobalVars::musicOn && GlobalVars::gameSounds)
                GlobalVars::gameSounds->playSound(MusicManager::THEME_CELEBRATION, GlobalVars::musicVolume);
        });
        // With every stat capped there is no button to press, so a timer ends the step by itself.
        // Otherwise the timer brings up the buttons, and the player's choice ends it.
        if (maxxedAllSkills)
            statTimer_ = platform::Timer::once(ALL_CAPPED_MS, lifeToken(), [this] { upgradeComplete(); });
        else
            statTimer_ = platform::Timer::once(STAT_BUTTONS_MS, lifeToken(), [this] { activateButtons(); });
        return;
    }
    // The order matters: activateButtons reads upgradePhase to choose its set of buttons, and
    // reads noMoreSpells, which doCharacterPanel decides, to label and show the last one.
    upgradePhase = PHASE_SPELLS;
    doCharacterPanel();
    activateButtons();
}

void CharacterPanel::doCharacterPanel() {
    SailorObject* cObj = leader();
    if (!cObj) return;
    // The old picture leaves the display before its texture is deleted.
    if (characterInfoPanel) characterInfoPanel->removeFromParent(true);
    TexturePack::deleteTexturePack(section, "characterInfoPanel");

    auto& mc = characterInfoMC = platform::AssetLibrary::create("CharacterInfoPanelMC");
    mc->gotoAndStop(1);
    const int num = cObj->characterNum;
    mc->setText("characterLevelText", std::to_string(cObj->characterLevel));
    mc->setText("shipTitleText", cObj->characterName + " and the " + cObj->characterTitle + ".");
    mc->setText("characterHealthText", std::to_string(cObj->currentHealth));
    // The portrait frames here start one later than the leader's number: leader 3 stands on frame
    // 4. The congratulations card uses the number itself as the frame.
    if (auto* pic = mc->part("captainPic")) pic->gotoAndStop(num + 1);
    if (auto* crest = mc->part("crest")) tomeOfCharacters::setupCrest(*crest, *cObj);
    if (auto* bg = mc->part("bg"); bg && cObj->currentIsland) bg->gotoAndStop(cObj->currentIsland->bgFrame);
    mc->setText("attackText", std::to_string(cObj->attack));
    mc->setText("defenceText", std::to_string(cObj->defence));
    mc->setText("damageText", statText(cObj->damage));
    // Leader 10 has a fixed morale of 100. The others take the captain's table value, or 0 where
    // there is none.
    const int morale =
        num == 10 ? 100 : tomeOfCharacters::getTroopStats(CharacterTypes::CAPTAIN, "morale").value_or(0);
    mc->setText("moraleText", std::to_string(morale));
    mc->setText(
        "attacksPerRoundText",
        std::to_string(tomeOfCharacters::getTroopStats(CharacterTypes::CAPTAIN, "maxAttacks").value_or(0)));
    mc->setText("healthText", std::to_string(cObj->maxHealth));

    // The ceremony keeps the bar full; the plain sheet works out its width from the XP.
    double barWidth = XP_BAR_FULL;
    if (!ceremony) {
        const std::string where = cObj->currentIsland ? cObj->currentIsland->itemName : "";
        mc->setText("characterNameText", "Army encamped at " + where + ".");
        // Each percentage point is 2.3 units wide, so a result of 50 gives 115. The width is
        // clamped further down before it becomes a scale.
        barWidth = snippets::get_percentage(cObj->currentXP, cObj->nextXP) * 2.3;
        if (cObj->characterLevel >= cObj->maxCharacterLevel)
            mc->setText("xpText", "XP cap reached");
        else
            mc->setText("xpText", "Level " + std::to_string(cObj->characterLevel + 1) + " at " +
                                      std::to_string(cObj->nextXP) + "xp");
    } else {
        mc->setText("characterNameText", "Select a new power to learn or upgrade!");
        mc->setText("xpText", "You are now level " + std::to_string(cObj->characterLevel) + ".");
    }
    if (auto* bar = mc->part("xpBar")) {
        // An empty bar is no bar: a zero scale cannot be drawn.
        barWidth = std::clamp(barWidth, 0.0, XP_BAR_FULL);
        bar->setVisible(barWidth > 0);
        if (barWidth > 0) bar->setScaleX(barWidth / XP_BAR_FULL);
    }

    playSound("Book_TurnPage_05");
    // Frames, words and bar are all set on the clip before this line, because the image is made
    // from the clip as it stands now.
    characterInfoPanel = GameAssets::convertToImage(*mc, section, "characterInfoPanel");
    characterInfoPanel->setPosition(SHEET_X, SHEET_Y);
    addChild(characterInfoPanel);

    if (ceremony) {
        // A leader with nothing left to learn gets gold instead of a choice. Setting noMoreSpells
        // here also turns the last button into "Crusade On!" and makes it visible without a tap on
        // a power.
        if (cObj->hasAllSpells()) {
            const int before = cObj->gold;
            // Paid as the sheet is built, not when the button is pressed, so running this method
            // twice in one ceremony would pay twice. At level 20 it asks for 200; a treasury at
            // 99900 takes 99, and the text says 99.
            cObj->changeGold(10 * cObj->characterLevel, false);
            // The treasury holds at most 99999: the text names what it took.
            goldAdded = cObj->gold - before;
            noMoreSpells = true;
            doSpellText("You have mastered all available powers",
                        std::to_string(goldAdded) + " bonus gold has been added to your treasury.");
        } else {
            doSpellText("Congratulations, you grow more powerful.",
                        "You have gained mastery over a new power.\nWhich shall you choose?");
        }
    } else {
        doSpellText(
            DeviceWords::forPointer("Tap on a power below to learn more about it."),
            "Each time you level up, you can choose a new power or increase the level of existing powers.");
    }
    addSpellsContainer();
}

void CharacterPanel::doSpellText(const std::string& name, const std::string& desc) {
    // Called for each tap as well as on building, so the earlier text and its texture go first and
    // the name "spellText" can be used again.
    if (spellText) spellText->removeFromParent(true);
    TexturePack::deleteTexturePack(section, "spellText");
    spellTextMC = platform::AssetLibrary::create("CaptainTextMC");
    spellTextMC->gotoAndStop(3);
    spellTextMC->setText("spellNameText", name);
    spellTextMC->setText("spellDescText", desc);
    spellText = GameAssets::convertToImage(*spellTextMC, section, "spellText", 3, 3);
    spellText->setPosition(TEXT_X, TEXT_Y);
    addChild(spellText);
}

void CharacterPanel::addSpellsContainer() {
    SailorObject* cObj = leader();
    if (!cObj) return;
    // The animations are stopped before the list lets go of them.
    for (auto& anim : skillUpgradeAnims)
        if (anim) anim->stop();
    skillUpgradeAnims.clear();
    sButtonsArray.clear();
    if (spellsContainer) spellsContainer->removeFromParent(true);
    spellsContainer = addChild(std::make_shared<platform::Sprite>());
    spellsContainer->setPosition(BOOK_X, BOOK_Y);
    // Added ahead of the buttons so that the ring lies beneath them.
    spellsContainer->addChild(roundHighlight);

    const bool isTen = cObj->characterNum == 10;
    // A leader whose list of powers was never set counts as knowing none.
    const std::vector<SpellRecord> known = cObj->spellsArray.value_or(std::vector<SpellRecord>{});
    bool placeholderMade = false;
    int slot = 0;
    // In the ceremony i is itself a power's number, so every power is offered. On the plain sheet
    // it is an index into the known powers, and past their end power stays -1, which stands for a
    // placeholder.
    for (int i = 0; i <= tomeOfSpells::maxSpells; ++i) {
        int power = -1;
        if (ceremony)
            power = i;
        else if (i < static_cast<int>(known.size()))
            power = known[static_cast<std::size_t>(i)].spellNumber;
        // Leader 10 can have RAISE_DEAD and not LEADERSHIP, the others the reverse. Skipping comes
        // before slot is raised, so no gap is left in the grid.
        if (power == tomeOfSpells::RAISE_DEAD && !isTen) continue;
        if (power == tomeOfSpells::LEADERSHIP && isTen) continue;

        // The remainder gives the column and the whole division the row. If a row held four, slot
        // 5 would be column 1 of row 1, at (106, 96).
        const double x = (slot % POWERS_PER_ROW) * BOOK_DX, y = (slot / POWERS_PER_ROW) * BOOK_DY;
        ++slot;
        std::shared_ptr<twsBtn> button;
        if (power >= 0) {
            SpellRecord rec;
            // The record is fetched at level 1 just for the power's name; showSpell fetches the
            // level that applies.
            tomeOfSpells::getSpell(rec, power, 1);
            button = std::make_shared<twsBtn>(
                201 + power, rec.spellName, [this](const platform::Touch& t) { clickHandler(t); },
                Buttons::TYPE_ROUND, ButtonTransitions::NONE);
            // clickHandler reads the power's number back out of this name, so the "btn" prefix and
            // the bare number must stay.
            button->setName("btn" + std::to_string(power));
        } else {
            button = std::make_shared<twsBtn>(
                Buttons::BUTTON_BLANK, "Next Level", [this](const platform::Touch& t) { clickHandler(t); },
                Buttons::TYPE_ROUND, ButtonTransitions::NONE, true);
            button->setName("btnNextLevel");
            // Besides the look, an alpha below 1 is how clickHandler tells a placeholder from a
            // power.
            button->setAlpha(PLACEHOLDER_ALPHA);
            // Only the first placeholder is seen. The later ones are still made and listed, but
            // hidden.
            button->setVisible(!placeholderMade);
            placeholderMade = true;
        }
        button->setScale(POWER_SCALE);
        button->setPosition(x, y);
        spellsContainer->addChild(button);
        sButtonsArray.push_back(button);

        // The ceremony shows pips even at level 0, as the power can be learnt now; the plain sheet
        // leaves them off for a power not held.
        const int level = power >= 0 ? cObj->checkSpells(power) : 0;
        if (power >= 0 && (ceremony || level > 0)) {
            auto pips = platform::AssetLibrary::create("SkillUpgradeMC");
            auto anim = GameAssets::convertToMovieClip(*pips, section, "skillUpgrade", 1, 0);
            anim->stop();
            // The frame number is the level itself, with frame 0 for none, held within the range
            // the animation is used for.
            anim->setCurrentFrame(std::clamp(level, 0, maxSpellLevel));
            anim->setName("pips" + std::to_string(power));
            anim->setPosition(x - 30, y + 30);
            spellsContainer->addChild(anim);
            skillUpgradeAnims.push_back(anim);
        }
    }
}

// ---- The stat step ----

void CharacterPanel::addCongratulationsText() {
    SailorObject* cObj = leader();
    if (!cObj) return;
    // The burst is added before the card so that it shines from behind it.
    auto burst = platform::AssetLibrary::create("StarBurstMassiveMC");
    starBurstImage = GameAssets::convertToImage(*burst, section, "starburst");
    addChild(starBurstImage);
    Tween::from(*starBurstImage, 0.5, {{"scaleX", 0.3}, {"scaleY", 0.4}, {"alpha", 0}}, "easeOutSine")
        ->delay(0.1)
        .owner(lifeToken());

    auto& mc = congratulationsMC = platform::AssetLibrary::create("CongratulationsMC");
    const int level = cObj->characterLevel;
    // From level 50 up the wording is fixed and no numeral is looked up.
    mc->setText("congratulationsText.gainedLevelText",
                level >= 50 ? "YOU ARE NOW A MAX LEVEL CRUSADER"
                            : "YOU ARE NOW A LEVEL " + romanOf(level) + " CRUSADER");
    if (auto* portrait = mc->part("captainPortrait")) portrait->gotoAndStop(cObj->characterNum);
    mc->setText("quoteText", tomeOfKnowledge::getFightingQuote(level));
    // "MAX" becomes part of the card's image, while the numbers of uncapped stats are live text
    // fields laid over it by addStatNumbers, since they change on a click.
    mc->setText("attackMax", maxAttack ? "MAX" : "");
    mc->setText("defenceMax", maxDefence ? "MAX" : "");
    mc->setText("damageMax", maxDamage ? "MAX" : "");
    mc->setText("healthMax", maxHealth ? "MAX" : "");
    mc->setText("selectText",
                maxxedAllSkills
                    ? "You have maxxed out all skills for the game and are truly a paragon of excellence!"
                    : "You grow more powerful. Select a skill to increase by 1 point or add +10 to health.");
    congratulationsImage = GameAssets::convertToImage(*mc, section, "congratulationsImage");
    addChild(congratulationsImage);
    Tween::from(*congratulationsImage, 0.75, {{"scaleX", 2}, {"scaleY", 2}, {"alpha", 0}}, "easeOutStrong")
        ->delay(0.25)
        .owner(lifeToken());
}

// Moving shafts of light across the top of the screen, made once per page.
void CharacterPanel::createGodRays() {
    if (godRays) return;
    godRays = std::make_shared<platform::Sprite>();
    godRays->setName("godRays");
    godRays->setTouchable(false);
    // The stage width stands in when no full screen width has been set.
    const double w = GlobalVars::fullScreenW > 0 ? GlobalVars::fullScreenW : GlobalVars::stageW;
    for (int i = 0; i < RAYS; ++i) {
        auto shaft = std::make_shared<platform::Quad>(
            snippets::randomBetween(20, 60, RandomStreams::cosmetic()), 420, RAY_COLOUR);
        // Shafts stand in the middle of nine equal strips. For a width of 900 they are at -400,
        // -300 and so on up to 400.
        shaft->setPosition(-w / 2 + (i + 0.5) * w / RAYS, -GlobalVars::stageHC);
        shaft->setRotation(snippets::randomBetween(-20, 20, RandomStreams::cosmetic()) * 3.14159265358979 /
                           180);
        // Starts unseen and swells to a peak between 0.18 and 0.30, over 2, 3 or 4 seconds
        // depending on i.
        shaft->setAlpha(0);
        godRays->addChild(shaft);
        // Each shaft breathes and drifts at its own pace.
        Tween::to(*shaft, 2 + i % 3, {{"alpha", 0.18 + 0.04 * (i % 4)}, {"x", shaft->x() + 40}},
                  "easeInOutSine")
            ->delay(0.1 * i)
            .repeat(-1)
            .yoyo(true);
        // The endless tweens have no owner token, so removeAssets needs this list to find and stop
        // them.
        rays_.push_back(shaft);
    }
    // Index 0 puts the rays behind the page's other children.
    addChildAt(godRays, 0);
}

std::shared_ptr<twsBtn> CharacterPanel::makeStatButton(const std::string& label, const std::string& name,
                                                       double x) {
    auto button = std::make_shared<twsBtn>(
        Buttons::BUTTON_BLANK, label, [this](const platform::Touch& t) { clickHandler(t); },
        Buttons::TYPE_RECTANGLE);
    // doUpgrade chooses the stat by this name, not by the label the player sees.
    button->setName(name);
    button->setScale(STAT_SCALE);
    button->setPosition(x, STAT_Y);
    return addChild(button);
}

void CharacterPanel::activateButtons() {
    // Clears any earlier set first, so calling this again does not leave two sets of buttons on
    // the page.
    deactivateButtons();
    if (killed_) return;
    if (upgradePhase == PHASE_SKILLS) {
        // Gives x = -300, -100, 100 and 300. A capped stat leaves its place empty and the others
        // do not close up.
        const double left = -1.5 * STAT_DX;
        if (!maxAttack) buttonAttack = makeStatButton("Attack", "buttonAttack", left);
        if (!maxDefence) buttonDefence = makeStatButton("Defence", "buttonDefence", left + STAT_DX);
        if (!maxDamage) buttonDamage = makeStatButton("Damage", "buttonDamage", left + 2 * STAT_DX);
        if (!maxHealth) buttonHealth = makeStatButton("Health", "buttonMaxHealth", left + 3 * STAT_DX);
        addStatNumbers();
        return;
    }
    buttonLearnSpell = std::make_shared<twsBtn>(
        Buttons::BUTTON_BLANK, noMoreSpells ? "Crusade On!" : "Learn Power",
        [this](const platform::Touch& t) { clickHandler(t); }, Buttons::TYPE_RECTANGLE);
    buttonLearnSpell->setName("buttonLearnSpell");
    buttonLearnSpell->setPosition(LEARN_X, LEARN_Y);
    // Hidden at first unless gold was given in place of a power. In a ceremony showSpell reveals
    // it for a power that can still rise; on the plain sheet it stays hidden.
    buttonLearnSpell->setVisible(ceremony && noMoreSpells);
    addChild(buttonLearnSpell);
}

void CharacterPanel::deactivateButtons() {
    // Goes through the members' addresses, so that each one is also set to null and a second call
    // finds nothing to remove.
    for (auto* button : {&buttonLearnSpell, &buttonAttack, &buttonDefence, &buttonDamage, &buttonHealth}) {
        if (*button) (*button)->removeFromParent(true);
        *button = nullptr;
    }
}

void CharacterPanel::addStatNumbers() {
    SailorObject* cObj = leader();
    if (!cObj) return;
    // Comes before the fields read the leader's stats, just as doUpgrade calls it again after
    // raising a bonus.
    cObj->tallyStats(CharacterTypes::CAPTAIN, *cObj);
    int i = 0;
    // The order must match the boxes on the card from left to right, because i alone decides which
    // box a field stands in.
    for (auto* field : {&attackTF, &defenceTF, &damageTF, &maxHealthTF}) {
        *field = std::make_shared<platform::TextField>(
            NUMBER_W, STAT_BOX_H, "", GameAssets::Albertus50BitmapFontName, NUMBER_SIZE, 0x2A1606);
        (*field)->setHAlign(platform::HAlign::Right);
        (*field)->setAutoScale(true);
        (*field)->setPosition(STAT_BOX_X + i * STAT_BOX_DX + NUMBER_X, STAT_BOX_Y);
        (*field)->setTouchable(false);
        addChild(*field);
        ++i;
    }
    attackTF->setName("attackTF");
    defenceTF->setName("defenceTF");
    damageTF->setName("damageTF");
    maxHealthTF->setName("maxHealthTF");
    refreshStatNumbers();
}

void CharacterPanel::refreshStatNumbers() {
    SailorObject* cObj = leader();
    // attackTF answers for all four fields, which are made and removed together.
    if (!cObj || !attackTF) return;
    // A capped stat's box says "MAX" in the number's place.
    attackTF->setText(maxAttack ? "" : std::to_string(cObj->attack));
    defenceTF->setText(maxDefence ? "" : std::to_string(cObj->defence));
    damageTF->setText(maxDamage ? "" : statText(cObj->damage));
    maxHealthTF->setText(maxHealth ? "" : std::to_string(cObj->maxHealth));
}

void CharacterPanel::removeStatNumbers() {
    // May run from the timer set in upgradeComplete or from removeAssets; whichever comes second
    // finds null fields.
    for (auto* field : {&attackTF, &defenceTF, &damageTF, &maxHealthTF}) {
        if (*field) (*field)->removeFromParent(true);
        *field = nullptr;
    }
}

// Adds one to the bonus that belongs to the clicked button. A name that matches none returns
// before upgradeComplete, so it does not use up the step.
void CharacterPanel::doUpgrade(const std::string& buttonName) {
    SailorObject* cObj = leader();
    if (!cObj) return;
    if (buttonName == "buttonAttack")
        ++cObj->bonusAttack;
    else if (buttonName == "buttonDefence")
        ++cObj->bonusDefence;
    else if (buttonName == "buttonDamage")
        ++cObj->bonusDamage;
    else if (buttonName == "buttonMaxHealth")
        ++cObj->bonusMaxHealth;
    else
        return;
    // The bonus must be in place before the tally, and the tally done before the numbers are
    // written again.
    cObj->tallyStats(CharacterTypes::CAPTAIN, *cObj);
    refreshStatNumbers();
    upgradeComplete();
}

void CharacterPanel::upgradeComplete() {
    // Reached from a stat click or from the timer for a fully capped leader. It does nothing on a
    // dead page or once the stat step is over.
    if (killed_ || skillsUpgraded || upgradePhase != PHASE_SKILLS) return;
    statTimer_.cancel();
    // skillsUpgraded is not set until the fade ends, so removing the buttons now is what keeps a
    // second point from being taken meanwhile.
    deactivateButtons();
    playSound("buttonClickHeavy");
    playSound("LevelUpClick");
    // There are no number fields when every stat is capped, because activateButtons did not run.
    if (attackTF)
        numbersTimer_ = platform::Timer::once(NUMBERS_GONE_MS, lifeToken(), [this] { removeStatNumbers(); });
    if (starBurstImage) {
        // The end of this fade moves the page on to the powers. Without a burst there is no such
        // event, so the last line of the method makes the move directly.
        Tween::to(*starBurstImage, 0.5, {{"alpha", 0}, {"scaleX", 0.5}, {"scaleY", 0.5}}, "easeOutBack")
            ->delay(0.25)
            .owner(lifeToken())
            .onComplete([this] { hideStarburst(); });
    }
    if (congratulationsImage)
        Tween::to(*congratulationsImage, 0.5, {{"alpha", 0}}, "easeOutSine")->delay(0.25).owner(lifeToken());
    if (!starBurstImage) hideStarburst();
}

void CharacterPanel::hideStarburst() {
    if (killed_ || skillsUpgraded) return;
    // Must be set before createPanel runs, or it would raise the level and begin the stat step
    // again.
    skillsUpgraded = true;
    for (auto* image : {&starBurstImage, &congratulationsImage}) {
        if (*image) {
            // The card's fade has the same delay and length as the burst's and may still be
            // running, so it is stopped before its image goes.
            Tween::killTweensOf(image->get());
            (*image)->removeFromParent(true);
        }
        *image = nullptr;
    }
    upgradePhase = PHASE_SPELLS;
    // Clears the whole section, which createPanel then fills again with the ring, the sheet and
    // the powers.
    TexturePack::deleteTexturePack(section);
    createPanel();
}

// ---- The power book ----

void CharacterPanel::clickHandler(const platform::Touch& touch) {
    // The touch lands on the picture inside a button, so the button is its parent. A target that
    // no longer exists gives null and the click is dropped.
    const auto picture = touch.target.lock();
    platform::DisplayObject* button = picture ? picture->parent() : nullptr;
    if (!button || killed_) return;
    const std::string name = button->name();
    if (upgradePhase == PHASE_SKILLS) {
        doUpgrade(name);
        return;
    }
    const bool powerStep = ceremony && skillsUpgraded;
    // Hidden on each click of the power step and shown again by showSpell if the tapped power can
    // rise, so it never remains up for a placeholder or a fully raised power.
    if (powerStep && !noMoreSpells && buttonLearnSpell) buttonLearnSpell->setVisible(false);
    if (name == "buttonLearnSpell") {
        // On the plain sheet this button teaches nothing.
        if (powerStep) addNewSpell();
        return;
    }
    // Must come before the prefix test, since "btnNextLevel" also starts with "btn" but holds no
    // number.
    if (button->alpha() < 1) {
        doSpellText("Your powers can be upgraded every level.",
                    "When you next level up a new power will be available to master.");
        return;
    }
    if (name.rfind("btn", 0) != 0) return;
    // Drops the three letters of the prefix: "btn12" gives power 12.
    const int power = UNumber::toInt(UNumber::parse(std::string_view(name).substr(3)));
    if (auto* b = dynamic_cast<twsBtn*>(button)) showSpell(power, *b);
}

void CharacterPanel::showSpell(int spellNumber, twsBtn& button) {
    SailorObject* cObj = leader();
    if (!cObj) return;
    const bool powerStep = ceremony && skillsUpgraded;
    // In the power step this is the level the leader would reach: a power held at 2 is shown as 3.
    // On the plain sheet it is the level he has.
    const int level = cObj->checkSpells(spellNumber) + (powerStep ? 1 : 0);
    // Kept in a member because addNewSpell later takes the chosen power's number from it.
    tomeOfSpells::getSpell(currentSObject, spellNumber, level);
    powerTapped = true;
    // One past the top level means the power is already full. The learn button, hidden by the
    // click, is then not brought back.
    spellMaxxed = level > maxSpellLevel;
    if (roundHighlight) {
        roundHighlight->setPosition(button.x(), button.y());
        roundHighlight->setVisible(true);
    }
    std::string nameLine = currentSObject.spellName;
    // A power not held on the plain sheet, or any power once gold was given, shows its name
    // without level and description.
    if (level > 0 && !noMoreSpells) nameLine += " Level " + romanOf(level) + " : " + currentSObject.spellDesc;
    doSpellText(nameLine, currentSObject.spellFlavour);
    if (powerStep && level <= maxSpellLevel && buttonLearnSpell) {
        buttonLearnSpell->setVisible(true);
        // The tween runs from 0.8 to the present scale, so a tap during an earlier tween would
        // otherwise settle on a smaller size.
        buttonLearnSpell->setScale(1);
        Tween::from(*buttonLearnSpell, 0.3, {{"scaleX", 0.8}, {"scaleY", 0.8}}, "easeOutBack")
            ->owner(lifeToken());
    }
}

void CharacterPanel::addNewSpell() {
    SailorObject* cObj = leader();
    // While the closing timer runs the choice is already made, and a second press must not add
    // another level of the power.
    if (!cObj || endTimer_.active()) return;
    deactivateButtons();
    // powerTapped makes sure currentSObject was filled by a tap. When gold was given, no power is
    // added even if one was looked at.
    if (!noMoreSpells && powerTapped) cObj->addSpell(currentSObject.spellNumber);
    // Ends the leader's claim to a ceremony, and with it the work of onFrame.
    cObj->readyToLevelUp = false;
    for (auto& anim : skillUpgradeAnims)
        if (anim) anim->stop();
    skillUpgradeAnims.clear();
    sButtonsArray.clear();
    if (spellsContainer) spellsContainer->removeChildren(0, -1, true);
    if (spellText) spellText->removeFromParent(true);
    spellText = nullptr;
    if (characterInfoPanel) Tween::to(*characterInfoPanel, 0.25, {{"alpha", 0}})->owner(lifeToken());
    playSound("buttonClickHeavy");
    playSound("LevelUpClick");
    // The page closes when this timer fires, not now, so the sheet's fade is begun before the
    // tear-down.
    endTimer_ = platform::Timer::once(ENDING_MS, lifeToken(), [this] { endLevelUp(); });
}

void CharacterPanel::endLevelUp() {
    if (killed_) return;
    // killMe below takes the page from its parent; this reference keeps it alive until the method
    // ends.
    auto keep = weak_from_this().lock();
    if (GlobalVars::gameSounds) GlobalVars::gameSounds->stopSound(MusicManager::THEME_CELEBRATION);
    if (BaseMenu* menu = RunningGame::currentMenu()) menu->killFilter();
    GlobalVars::gamePaused = false;
    tomeOfTime::forceNewDay = false;
    auto hub = GlobalVars::worldMenu;
    // Put back before the game resumes, because init takes PHASE_CAPTAIN together with a ready
    // leader as the sign for a ceremony.
    if (hub && hub->overlayPanel) hub->overlayPanel->overlayPhase = OverlayPanel::PHASE_DEFAULT;
    // The page goes first: the resume's rebuild then finds nothing of it to run.
    killMe();
    if (hub) hub->resumeGame(true);
}

// ---- Tear-down ----

void CharacterPanel::removeAssets() {
    // Timers are cancelled before the objects their callbacks use are taken away.
    musicTimer_.cancel();
    statTimer_.cancel();
    numbersTimer_.cancel();
    endTimer_.cancel();
    for (auto& anim : skillUpgradeAnims)
        if (anim) anim->stop();
    skillUpgradeAnims.clear();
    sButtonsArray.clear();
    deactivateButtons();
    removeStatNumbers();
    // Needed on its own because these tweens repeat for ever and belong to no owner.
    for (const auto& ray : rays_)
        Tween::killTweensOf(ray.get());
    rays_.clear();
    Tween::killTweensOf(this);
    // Null images are passed over, since the plain sheet has no burst or card and the power step
    // no longer has them.
    for (const auto& image : {characterInfoPanel, spellText, starBurstImage, congratulationsImage})
        if (image) Tween::killTweensOf(image.get());
}

void CharacterPanel::killMe() {
    if (killed_) return;
    // Set first so that the event raised on leaving the stage, or a second call, finds the work
    // already taken in hand.
    killed_ = true;
    auto keep = weak_from_this().lock();
    // Tweens and timers are stopped while the images they act on still exist; listeners, textures
    // and children follow.
    removeAssets();
    removeEventListeners();
    TexturePack::deleteTexturePack(section);
    removeChildren(0, -1, true);
    spellsContainer = godRays = nullptr;
    removeFromParent(true);
}
