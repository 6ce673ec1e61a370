/*
 * Runs one adventure from start to finish: it picks the record, shows the question, applies the
 * chosen outcome to the acting leader and closes on Done. Being added to the stage starts open(),
 * which draws the question or goes straight to an outcome when there is nothing to choose. An
 * answer passes through answerSelected() and takeOutcome() to drawAdventureScroll(false), which
 * changes the leader and fills in the scroll before it becomes a picture. buttonPhase decides
 * which buttons a timer then brings up. The flags opened_, closing_ and killed_ keep opening,
 * closing and tear-down from running twice.
 */
#include "com/game/panels/AdventurePanel.h"

#include <cstdlib>

#include "com/game/GlobalVars.h"
#include "com/game/menu/GamePortal.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/ButtonTransitions.h"
#include "com/game/misc/Buttons.h"
#include "com/game/misc/PopupTypes.h"
#include "com/game/misc/Sky.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/panels/OverworldButtonsPanel.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/tomes/QuestObject.h"
#include "com/game/tomes/tomeOfAdventures.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SailorObject.h"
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
#include "platform/runtime/App.h"
#include "platform/tween/Tween.h"

namespace {

constexpr int TOURNAMENT_GOAL_OFF = 10; // a mission's place of 10 or more asks for no tournament
constexpr int DECLINED_PLACE = 9;       // a declined tournament counts as held, far down the lists

// Null while the world menu or its overlay is missing, so callers test it; endAdventure() then
// tears the panel down itself.
OverlayPanel* host() {
    return GlobalVars::worldMenu && GlobalVars::worldMenu->overlayPanel
               ? GlobalVars::worldMenu->overlayPanel.get()
               : nullptr;
}

// Drops the sign, since the wording around it already says gained or lost: -40 is written as 40.
std::string number(int n) {
    return UNumber::toString(std::abs(n));
}

// applySpecial() takes this sum before and after asking for a delay; a changed sum is its sign
// that somebody was really held up.
int totalDelay(const GameDataObject& game) {
    int sum = 0;
    for (const auto& leader : game.captainsArray)
        if (leader) sum += leader->turnDelay;
    return sum;
}

} // namespace

// Building the panel already pauses the game, before anything is on screen. The adventure itself
// is chosen later, in open(), so advObj stays empty until the panel reaches the stage.
AdventurePanel::AdventurePanel(int aNum) : forceAdvNum(aNum) {
    setName(NAME);
    setTouchable(true);
    // The scroll's picture is a look only: it comes from the cosmetic stream.
    bgFrame = snippets::randomBetween(1, BACKGROUNDS, RandomStreams::cosmetic());
    isTournament = aNum == tomeOfAdventures::TOURNAMENT_INVITATION;
    GlobalVars::gamePaused = true;
    if (auto* app = platform::App::current()) app->setCursor(GamePortal::CUSTOM_CURSOR);
    addEventListener(platform::Event::ADDED_TO_STAGE, [this](platform::Event&) { open(); });
    // Being taken off the stage from outside counts as closing too, so the timer, tween and
    // textures are released on that path as well.
    addEventListener(platform::Event::REMOVED_FROM_STAGE, [this](platform::Event&) { killMe(); });
}

AdventurePanel::~AdventurePanel() = default;

// currentCaptainObject comes first, the player's own leader second. The pointer stays owned by the
// game; null means there is no game or neither leader.
SailorObject* AdventurePanel::actingLeader() {
    GameDataObject* game = RunningGame::game();
    if (!game) return nullptr;
    if (game->currentCaptainObject) return game->currentCaptainObject.get();
    return game->myCaptainObject.get();
}

void AdventurePanel::sound(const std::string& key) {
    if (GlobalVars::gameSounds) GlobalVars::gameSounds->playSound(key);
}

// ---- Opening ----

void AdventurePanel::open() {
    if (opened_ || killed_) return;
    opened_ = true;
    if (OverlayPanel* panels = host(); panels && panels->overworldButtonsPanel)
        panels->overworldButtonsPanel->hidePanel();
    if (GlobalVars::musicManager) GlobalVars::musicManager->fadeOutGameMusic();
    buttonPhase = PHASE_PRIMARY;
    // The same adventure may well come again.
    advNum = forceAdvNum > 0
                 ? forceAdvNum
                 : snippets::randomBetween(tomeOfAdventures::FIRST_RANDOM, tomeOfAdventures::maxAdventures);
    // Without a leader the record carries its number alone; its missing resultA then leads to the
    // branch that offers Done.
    if (SailorObject* leader = actingLeader()) {
        advObj = tomeOfAdventures::getAdventure(advNum, *leader);
    } else {
        advObj = AdventureRecord{};
        advObj.adventureNumber = advNum;
    }
    if (!advObj.resultA) {
        // Nothing is written for this number: the scroll offers Done alone.
        buttonPhase = PHASE_SECONDARY;
        takeOutcome(AdventureOutcome{});
        return;
    }
    // A record with one fixed outcome is not asked about: answer 1 stands for it, and the scroll
    // shows the story and the result lines at once.
    if (!advObj.hasChoices()) {
        buttonPhase = PHASE_SECONDARY;
        answerSelected(1);
        return;
    }
    drawAdventureScroll(true);
}

// ---- The scroll ----

void AdventurePanel::drawAdventureScroll(bool questionTime) {
    if (killed_) return;
    if (adventureScrollImage) {
        adventureScrollImage->removeFromParent(true);
        adventureScrollImage = nullptr;
    }
    // The picture is pooled under SEQUENCE, so the old one goes before convertToImage() stores a
    // new one under the same name.
    TexturePack::deleteTexturePack(section, SEQUENCE);
    if (!isTournament && !sky) addSky();

    const int frame = isTournament ? TOURNAMENT_SCROLL : PLAIN_SCROLL;
    adventureScrollMC = platform::AssetLibrary::create(CLIP);
    adventureScrollMC->gotoAndStop(frame);
    adventureScrollMC->setText("headingText", advObj.eventName);
    // Both result lines start hidden and addPopupText() reveals them, so this has to come before
    // applyOutcome().
    for (const char* line : {"popup1", "popup2"})
        if (platform::Clip* place = adventureScrollMC->part(line)) place->setVisible(false);

    // This changes the leader for real, so drawing the same outcome twice would pay or charge
    // twice. It runs before convertToImage() because the result lines are written on the clip, and
    // text set after the picture is taken would not show.
    if (!questionTime) outcomeGood = applyOutcome(resObj);
    // An adventure without choices has not told its story yet, so it shows eventDesc beside the
    // result lines; after a choice the outcome's own text takes that place.
    const bool telling = questionTime || !advObj.hasChoices();
    adventureScrollMC->setText("mainText", telling ? advObj.eventDesc : resultText);
    if (questionTime)
        sound(QUESTION_SOUND);
    else
        playMusic(outcomeGood);
    if (platform::Clip* bg = adventureScrollMC->part("adventurebg"))
        bg->gotoAndStop(isTournament ? TOURNAMENT_BACKGROUND : bgFrame);

    adventureScrollImage = GameAssets::convertToImage(*adventureScrollMC, section, SEQUENCE, frame, frame);
    adventureScrollImage->setName("adventureScrollImage");
    adventureScrollImage->setTouchable(false);
    addChild(adventureScrollImage);

    // Cancelling first leaves a single pending timer when the scroll is redrawn within the delay.
    // The callback reads buttonPhase when it fires, not now.
    t1.cancel();
    t1 = platform::Timer::once(BUTTON_DELAY_MS, lifeToken(), [this] { activateButtons(); });
}

// The sky goes in at index 0, behind the scroll, and its offset of half a screen takes the panel's
// origin as the middle of the screen. A sky 600 high on a screen 750 high is scaled by 750 / 600 =
// 1.25; a taller one keeps its size.
void AdventurePanel::addSky() {
    sky = std::make_shared<Sky>(section);
    const double w = GlobalVars::fullScreenW, h = GlobalVars::fullScreenH;
    sky->setPosition(-w / 2, -h / 2);
    sky->setAlpha(0);
    addChildAt(sky, 0);
    // The picture is a little wider than the screen; a tall window still gets a covered screen.
    if (sky->height() > 0 && sky->height() < h) sky->setScale(sky->scaleX() * h / sky->height());
    platform::Tween::to(*sky, SKY_FADE_S, {{"alpha", 1}}, "easeOutSine")
        ->delay(SKY_DELAY_S)
        .owner(lifeToken());
}

// Only two places exist, so with gold, morale and a delay in one outcome the gold line stays in
// popup1, while the delay line overwrites the morale line in popup2.
void AdventurePanel::addPopupText(const std::string& pString, int pFrame) {
    if (!adventureScrollMC) return;
    const char* place = popup1Used ? "popup2" : "popup1";
    popup1Used = true;
    platform::Clip* line = adventureScrollMC->part(place);
    if (!line) return;
    line->setVisible(true);
    line->gotoAndStop(pFrame);
    line->setText("textString", pString);
}

void AdventurePanel::playMusic(bool good) {
    // The invitation has no victory or failure sound. For the rest, both sounds are stopped first
    // so that an old one does not run on under the new one.
    if (!GlobalVars::musicOn || isTournament || !GlobalVars::gameSounds) return;
    GlobalVars::gameSounds->stopSound(GOOD_SOUND);
    GlobalVars::gameSounds->stopSound(BAD_SOUND);
    sound(good ? GOOD_SOUND : BAD_SOUND);
}

// ---- The outcome ----

bool AdventurePanel::applyOutcome(const AdventureOutcome& outcome) {
    // Works through gold, morale, soldiers, delay and special in that order, which is also the
    // order in which their lines claim places on the scroll. Lost gold or morale turns the outcome
    // bad; a delay does not. Without a leader nothing is applied and the outcome counts as good.
    SailorObject* leader = actingLeader();
    if (!leader) return true;
    GameDataObject* game = RunningGame::game();
    bool good = true;

    if (outcome.gold > 0) {
        // The level is that of the player's own leader, even when another leader is acting and
        // receives the gold.
        const int level = game && game->myCaptainObject ? game->myCaptainObject->characterLevel : 0;
        // An outcome of 50 gold at level 3 with a draw of 4 gives 50 + 12 * 3 + 4 = 90. It is
        // worked out once so that the line and the payment agree. A loss takes the written amount
        // alone, with no level or draw.
        const int gain = outcome.gold + GOLD_PER_LEVEL * level + snippets::randomBetween(1, GOLD_BONUS_MAX);
        addPopupText("You gained " + number(gain) + " gold.", PopupTypes::GOLD);
        leader->changeGold(gain);
    } else if (outcome.gold < 0) {
        good = false;
        addPopupText("You lost " + number(outcome.gold) + " gold.", PopupTypes::GOLD);
        leader->changeGold(outcome.gold);
    }

    if (outcome.morale != 0) {
        if (outcome.morale < 0) good = false;
        if (leader->characterNum == UNDEAD_LEADER)
            addPopupText(UNDEAD_MORALE_LINE, PopupTypes::NORMAL);
        else if (outcome.morale > 0)
            addPopupText("Morale increased by " + number(outcome.morale) + ".", PopupTypes::MORALE);
        else
            addPopupText("Morale decreased by " + number(outcome.morale) + ".", PopupTypes::MORALE);
        leader->changeMorale(outcome.morale);
    }

    if (outcome.soldiers != 0) applySoldiers(*leader, outcome.soldiers, good);

    if (outcome.turnDelay > 0) {
        // Added to any delay already standing: a leader at 1 who is held up for 2 more turns ends
        // at 3.
        leader->turnDelay += outcome.turnDelay;
        addPopupText(outcome.turnDelay == 1
                         ? std::string("You have been delayed for one turn!")
                         : "You have been delayed for " + number(outcome.turnDelay) + " turns!",
                     PopupTypes::NORMAL);
    }

    if (outcome.special != SpecialEvents::NONE) applySpecial(*leader, outcome.special);
    return good;
}

void AdventurePanel::applySoldiers(SailorObject& leader, int amount, bool& good) {
    if (leader.isAlone && amount < 0) {
        // Nobody is left to lose: the leader keeps what little remains.
        addPopupText(leader.troopsColossus == 1
                         ? "Of your once great campaign army, only you and your colossus remain."
                         : "You are all alone now, your campaign army is but a memory.",
                     PopupTypes::LOST_CREW);
        return;
    }
    // Tested before changeCrew() alters the count. With 95 of 100 and 10 arriving, 105 is over the
    // limit and the scroll says there was no room; with 5 arriving, 100 just fits and they join.
    const bool noRoom = amount > 0 && leader.currentCrew + amount > leader.maxCrew;
    const int before = leader.currentCrew;
    leader.changeCrew(amount, 0);
    // The line names the soldiers who really came or went.
    const int moved = std::abs(leader.currentCrew - before);
    if (amount < 0) {
        good = false;
        addPopupText(number(moved) + " soldiers were lost.", PopupTypes::LOST_CREW);
    } else if (noRoom) {
        addPopupText(number(amount) + " soldiers tried to join the army, but there was no more room.",
                     PopupTypes::GAIN_CREW);
    } else {
        addPopupText(number(moved) + " soldiers join the army.", PopupTypes::GAIN_CREW);
    }
}

// A code other than the three below changes nothing and writes no line.
void AdventurePanel::applySpecial(SailorObject& leader, const std::string& code) {
    if (code == SpecialEvents::KNIGHT) {
        leader.changeCrew(1, CharacterTypes::CAVALRY_TROOP);
        addPopupText("A cavalry troop has joined your army.", PopupTypes::NORMAL);
    } else if (code == SpecialEvents::CATAPULT) {
        // Held at catapultsMax: with 2 of 3 the leader gets a third, with 3 of 3 the count stays
        // at 3.
        leader.catapults = std::min(leader.catapults + 1, leader.catapultsMax);
        addPopupText("You gained a catapult!", PopupTypes::NORMAL);
    } else if (code == SpecialEvents::ENEMY_DELAYED) {
        const int turns = snippets::randomBetween(ENEMY_DELAY_MIN, ENEMY_DELAY_MAX);
        GameDataObject* game = RunningGame::game();
        if (!game) return;
        // The returned title is used for the wording alone; whether a leader was delayed is read
        // from the summed delays.
        const int before = totalDelay(*game);
        const std::string title = game->delayLeader(turns);
        if (totalDelay(*game) == before)
            addPopupText(NO_ENEMY_LINE, PopupTypes::NORMAL);
        else
            addPopupText("The " + title + " are delayed for " + number(turns) + " turns!",
                         PopupTypes::NORMAL);
    }
}

// ---- Buttons and answers ----

void AdventurePanel::activateButtons() {
    // Clearing first keeps a repeated call from stacking a second set of buttons on the first.
    deactivateButtons();
    if (killed_) return;
    const auto click = [this](const platform::Touch& t) { clickHandler(t); };
    if (buttonPhase == PHASE_PRIMARY) {
        buttonOptionA = std::make_shared<twsBtn>(Buttons::BUTTON_BLANK, advObj.eventOptionA, click,
                                                 Buttons::TYPE_ADVENTURE, ButtonTransitions::BOUNCE_IN);
        buttonOptionA->setName("buttonOptionA");
        buttonOptionA->setPosition(0, BUTTON_A_Y);
        addChild(buttonOptionA);
        buttonOptionB = std::make_shared<twsBtn>(Buttons::BUTTON_BLANK, advObj.eventOptionB, click,
                                                 Buttons::TYPE_ADVENTURE, ButtonTransitions::BOUNCE_IN);
        buttonOptionB->setName("buttonOptionB");
        buttonOptionB->setPosition(0, BUTTON_B_Y);
        addChild(buttonOptionB);
    } else {
        buttonDone = std::make_shared<twsBtn>(Buttons::BUTTON_BLANK, "Done", click, Buttons::TYPE_RECTANGLE,
                                              ButtonTransitions::BOUNCE_IN);
        buttonDone->setName("buttonDone");
        buttonDone->setPosition(0, BUTTON_A_Y);
        addChild(buttonDone);
    }
}

// Buttons are removed and forgotten together: clickHandler() compares against these pointers, so a
// button taken away can no longer be matched.
void AdventurePanel::deactivateButtons() {
    for (auto* button : {&buttonOptionA, &buttonOptionB, &buttonDone}) {
        if (!*button) continue;
        (*button)->removeFromParent(true);
        *button = nullptr;
    }
}

void AdventurePanel::clickHandler(const platform::Touch& touch) {
    auto target = touch.target.lock();
    if (!target || killed_ || closing_) return;
    const platform::DisplayObject* button = target.get();
    // The touch may land on something inside a button, so the search climbs through the parents
    // until it meets one of the three buttons or runs out of parents.
    while (button && button != buttonOptionA.get() && button != buttonOptionB.get() &&
           button != buttonDone.get())
        button = button->parent();
    if (!button) return;
    // The name is copied because answering removes the button it is read from.
    const std::string name = button->name();
    if (name == "buttonOptionA")
        answerSelected(1);
    else if (name == "buttonOptionB")
        answerSelected(2);
    else if (name == "buttonDone")
        endAdventure();
}

void AdventurePanel::answerSelected(int answer) {
    if (killed_) return;
    deactivateButtons();
    if (GlobalVars::gameSounds) GlobalVars::gameSounds->stopAllSounds();
    if (isTournament && answer == 1) {
        // The lists open instead: the turn goes on inside the tournament.
        auto keep = weak_from_this().lock();
        // keep holds the panel until killMe() is through, even if this call lets go of the other
        // references to it. No outcome is applied on this path.
        if (GameDataObject* game = RunningGame::game()) game->beginTournament();
        killMe();
        return;
    }
    // A choice with no result written gets an empty outcome, so the scroll still moves on to Done.
    const std::optional<AdventureOutcome>& taken = answer == 2 ? advObj.resultB : advObj.resultA;
    takeOutcome(taken ? *taken : AdventureOutcome{});
}

// buttonPhase is set before the drawing so that the timer started there brings up Done and not the
// choices.
void AdventurePanel::takeOutcome(const AdventureOutcome& outcome) {
    resObj = outcome;
    resultText = resObj.text;
    buttonPhase = PHASE_SECONDARY;
    drawAdventureScroll(false);
}

void AdventurePanel::endAdventure() {
    if (killed_ || closing_) return;
    // Set before the host is called, so a second press on Done while the panel is closing does
    // nothing.
    closing_ = true;
    auto keep = weak_from_this().lock();
    GameDataObject* game = RunningGame::game();
    // A declined invitation in a mission won by a tournament place loses that goal.
    if (isTournament && game && game->currentQuestObject &&
        game->currentQuestObject->tournamentRankRequired < TOURNAMENT_GOAL_OFF) {
        // A mission that asks for place 3, for instance, finds the tournament over and the player
        // in place 9.
        game->myTournamentRank = DECLINED_PLACE;
        game->tournamentComplete = true;
    }
    deactivateButtons();
    // The host closes the panel it holds; a panel it does not hold has to tear itself down.
    if (OverlayPanel* panels = host(); panels && panels->adventurePanel.get() == this)
        panels->hideAdventurePanel();
    else
        killMe();
}

// ---- Tear-down ----

void AdventurePanel::removeAssets() {
    TexturePack::deleteTexturePack(section);
}

// killed_ is set first because leaving the stage can lead back here. keep holds the object alive
// once the host's reference is dropped. The tween is stopped and the children are removed before
// removeAssets() deletes the textures, so nothing still on the stage draws from a deleted one.
void AdventurePanel::killMe() {
    if (killed_) return;
    killed_ = true;
    auto keep = weak_from_this().lock();
    t1.cancel();
    deactivateButtons();
    if (OverlayPanel* panels = host(); panels && panels->adventurePanel.get() == this)
        panels->adventurePanel = nullptr;
    removeEventListeners();
    if (sky) platform::Tween::killTweensOf(sky.get());
    removeChildren(0, -1, true);
    sky = nullptr;
    adventureScrollImage = nullptr;
    removeAssets();
    removeFromParent(true);
}
