// The tournament screen: its opening, backdrop, stage picture, stakes,
// buttons and presses.
#include "com/game/panels/ArenaPanel.h"

#include "com/game/GlobalVars.h"
#include "com/game/menu/GamePortal.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/ButtonTransitions.h"
#include "com/game/misc/Buttons.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/tomes/tomeOfOceans.h"
#include "com/game/tomes/tomeOfTime.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SeaObject.h"
#include "com/game/world/TournamentRecord.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/MusicManager.h"
#include "com/twsTools/utils/SoundManager.h"
#include "com/twsTools/utils/UNumber.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/assets/ColorTransform.h"
#include "platform/display/Event.h"
#include "platform/display/Image.h"
#include "platform/runtime/App.h"
#include "platform/tween/Tween.h"

namespace {

// Compared with the game's currentSeason to choose the subheading of the intro; the other seasons
// share the second line.
constexpr int AUTUMN = 2;
constexpr int MUSIC_REPEATS = 1000;
constexpr double LOCKED_ALPHA = 0.5;
constexpr double DECLINED_DROP = 25;
constexpr double DECLINED_SHADE = 0.4; // the darkened portrait keeps this much of its light
// The backdrop is made 2% wider than the screen: on 1024 it spans about 1044, so a centred layer
// reaches some 10 past either edge.
constexpr double BACKDROP_WIDTH_SHARE = 1.02;
constexpr double BACKDROP_BOTTOM = 2; // below the stage's bottom edge
// How far the left and right foreground pieces are pushed out past their edges of the screen.
constexpr double FGL_OUT = 90, FGR_OUT = 10;
constexpr double BACKDROP_S = 3, BACKDROP_DELAY_S = 0.2;
constexpr double PANEL_FADE_S = 0.5, PANEL_FADE_DELAY_S = 0.5;

// The visible part of the stage. The defaults stand when no app is running, so the layout still
// has a usable width.
struct Screen {
    double left = 0, right = 1024, width = 1024;
};

Screen screen() {
    Screen s;
    if (auto* app = platform::App::current()) {
        const auto v = app->viewport();
        s = {v.screenLeft(), v.screenRight(), v.screenWidthInStage()};
    }
    return s;
}

} // namespace

// Building the panel starts nothing; open() does that. Leaving the stage by whatever route ends in
// killMe().
ArenaPanel::ArenaPanel() {
    setName("ArenaPanel");
    addEventListener(platform::Event::REMOVED_FROM_STAGE, [this](platform::Event&) { killMe(); });
}

ArenaPanel::~ArenaPanel() = default;

// Asked for anew on each use and not stored, because the game owns the record and open() may have
// a new one set up. Null without a game or a tournament.
TournamentRecord* ArenaPanel::record() const {
    GameDataObject* game = RunningGame::game();
    return game ? game->tournamentObject.get() : nullptr;
}

SailorObject* ArenaPanel::player() const {
    GameDataObject* game = RunningGame::game();
    return game ? game->myCaptainObject.get() : nullptr;
}

// ---- Opening ----

void ArenaPanel::open() {
    if (opened_ || killed_) return;
    opened_ = true;
    GameDataObject* game = RunningGame::game();
    if (!game) return;
    if (auto* app = platform::App::current()) app->setCursor(GamePortal::CUSTOM_CURSOR);
    const int season = game->currentSeason;
    // seasonsArray is read from index 1 to 4; a season outside that range gets a name of its own
    // instead of reading past the array.
    currentSeason = season >= 1 && season <= 4 ? tomeOfTime::seasonsArray[std::size_t(season)] : "Summer";
    if (SailorObject* me = player()) me->visitingArena = true;
    // A tournament in progress keeps its record, so the screen picks up where it was left.
    // Otherwise a record is set up here, and this must come first, because the phase and the wait
    // below are read from it.
    if (!game->tournamentObject || !game->tournamentObject->tournamentInProgress)
        game->setupTournamentObject();
    updateArenaPhase();
    createTournamentBG();
    // tournamentInProgress is still false on the first opening, since bookPending() sets it later,
    // during the first build. That is what tells the two waits apart.
    const double wait = record()->tournamentInProgress ? REOPEN_BUILD_MS : FIRST_BUILD_MS;
    buildTimer_ = platform::Timer::once(wait, lifeToken(), [this] { createArenaPanel(); });
    if (GlobalVars::worldMenu) GlobalVars::worldMenu->addTheBlackQuad(true);
}

// The phase lives in the record so that it outlasts this panel; the member is a copy for drawing.
// Opening the screen and simulating an event both move it on by one: a record at 3 becomes 4, and
// the panel shows 4.
void ArenaPanel::updateArenaPhase() {
    if (TournamentRecord* t = record()) arenaPhase = ++t->arenaPhase;
}

// ---- Backdrop ----

void ArenaPanel::addBackdropLayer(std::shared_ptr<platform::Image>& layer, const std::string& clip,
                                  const std::string& sequence) {
    // The clip is needed just long enough to make the picture. Its sequence also serves as the
    // layer's name, and addChild() puts the layer above the earlier ones.
    auto mc = platform::AssetLibrary::create(clip);
    layer = GameAssets::convertToImage(*mc, section, sequence);
    layer->setName(sequence);
    addChild(layer);
}

void ArenaPanel::createTournamentBG() {
    if (GlobalVars::musicManager)
        GlobalVars::musicManager->changeGameMusic(MusicManager::THEME_KINGS_BANQUET, MUSIC_REPEATS);
    // Added from back to front: the sky, the two middle layers, then the foreground pieces.
    addBackdropLayer(tournamentSky, "TournamentSkyMC", "tournamentSky");
    addBackdropLayer(tournamentBG, "TournamentBGMC", "tournamentBG");
    addBackdropLayer(tournamentMG, "TournamentMGMC", "tournamentMG");
    addBackdropLayer(tournamentFGL, "TournamentFGLMC", "tournamentFGL");
    addBackdropLayer(tournamentFGR, "TournamentFGRMC", "tournamentFGR");

    const Screen s = screen();
    const double bottom = GlobalVars::stageH + BACKDROP_BOTTOM;
    const auto bounds = [](const platform::Image& i) { return i.localBounds(); };

    // The sky takes every touch, so nothing of the map below answers.
    const auto sky = bounds(*tournamentSky);
    // Held by the middle of its left edge and stretched sideways only. A sky 512 wide on a screen
    // of 1024 gets 1024 * 1.02 / 512 = 2.04, and starting 2 left of the edge it still reaches past
    // the right one.
    tournamentSky->setPivotX(sky.x);
    tournamentSky->setPivotY(sky.y + sky.height / 2);
    tournamentSky->setPosition(s.left - 2, GlobalVars::stageHC);
    if (sky.width > 0) tournamentSky->setScaleX(s.width * BACKDROP_WIDTH_SHARE / sky.width);
    tournamentSky->setTouchable(true);

    // Both layers stand on the bottom edge, centred, and scale in proportion, so they grow upwards
    // from the ground. A width of 0 skips the division.
    for (auto* layer : {tournamentBG.get(), tournamentMG.get()}) {
        const auto b = bounds(*layer);
        layer->setPivotX(b.x + b.width / 2);
        layer->setPivotY(b.y + b.height);
        layer->setPosition(GlobalVars::stageWC, bottom);
        if (b.width > 0) layer->setScale(s.width * BACKDROP_WIDTH_SHARE / b.width);
    }
    // The foreground pieces keep their own size and hang from their outer bottom corners, so a
    // wider screen moves them apart and does not stretch them.
    const auto fgl = bounds(*tournamentFGL);
    tournamentFGL->setPivotX(fgl.x);
    tournamentFGL->setPivotY(fgl.y + fgl.height);
    tournamentFGL->setPosition(s.left - FGL_OUT, bottom);
    const auto fgr = bounds(*tournamentFGR);
    tournamentFGR->setPivotX(fgr.x + fgr.width);
    tournamentFGR->setPivotY(fgr.y + fgr.height);
    tournamentFGR->setPosition(s.right + FGR_OUT, bottom);

    // Starts a layer from the given values and lets it arrive where it was just placed, so the
    // positions above must be set first.
    const auto rise = [this](platform::Image& layer, const platform::TweenValues& from) {
        platform::Tween::from(layer, BACKDROP_S, from, "easeInOutSine")
            ->delay(BACKDROP_DELAY_S)
            .owner(lifeToken());
    };
    rise(*tournamentSky, {{"alpha", 0}});
    // The nearer the layer, the further it rises: 10, then 20, then 50 for the foreground, which
    // gives the scene depth.
    rise(*tournamentBG, {{"y", bottom + 10}});
    rise(*tournamentMG, {{"y", bottom + 20}});
    rise(*tournamentFGL, {{"y", bottom + 50}});
    rise(*tournamentFGR, {{"y", bottom + 50}});
}

// ---- The stage picture ----

void ArenaPanel::createArenaPanel() {
    // Rebuilds the whole stage picture for the current phase. The order matters: pending points
    // are booked, the ranking is worked out from them, the clip is filled, and then it is turned
    // into a picture that later text changes would not reach.
    TournamentRecord* t = record();
    if (killed_ || !t) return;
    removeScorePanel();
    bookPending();

    // A fresh clip for each build, because fillEntrants() lowers portraits relative to where they
    // stand; on a reused clip they would sink by another 25 each time.
    arenaPanelMC = platform::AssetLibrary::create("ArenaPanelMC");
    if (arenaPanelImage) {
        arenaPanelImage->removeFromParent(true);
        arenaPanelImage = nullptr;
    }
    TexturePack::deleteTexturePack(section, "arenaImage");
    leaderRanksArray.clear();
    tournamentName = snippets::firstToUpper(currentSeason) + " Tournament";

    fillTexts(*arenaPanelMC);
    fillEntrants(*arenaPanelMC);
    // Ranked after bookPending() so that new points count, and before fillRanking(), which reads
    // the rows. The flag is true in the intro alone, before there is anything to score.
    leaderRanksArray = TournamentScoring::rank(*t, arenaPhase == PHASE_INTRO);
    fillRanking(*arenaPanelMC);

    arenaPanelMC->gotoAndStop(1);
    arenaPanelImage = GameAssets::convertToImage(*arenaPanelMC, section, "arenaImage", 1, 1);
    arenaPanelImage->setName("arenaPanelImage");
    const auto b = arenaPanelImage->localBounds();
    // The pivot at the top centre hangs the picture from the top of the stage, in the middle.
    arenaPanelImage->setPivotX(b.x + b.width / 2);
    arenaPanelImage->setPivotY(b.y);
    arenaPanelImage->setPosition(GlobalVars::stageWC, 0);
    addChild(arenaPanelImage);

    // In the intro the buttons wait for the fade to end, so the stakes can't be chosen on a
    // picture not yet visible. Later phases show both at once.
    if (arenaPhase == PHASE_INTRO) {
        arenaPanelImage->setAlpha(0);
        platform::Tween::to(*arenaPanelImage, PANEL_FADE_S, {{"alpha", 1}}, "easeOutSine")
            ->delay(PANEL_FADE_DELAY_S)
            .owner(lifeToken())
            .onComplete([this] { activateButtons(); });
    } else {
        activateButtons();
    }
    if (scorePanel) addChild(scorePanel); // back on top
}

// Books what happened before this build, in one of three ways: a finished noble deed, the waiting
// result of another event, or, on the first build, nothing but the mark that the tournament has
// begun.
void ArenaPanel::bookPending() {
    TournamentRecord* t = record();
    // The deed is booked one phase after it was done, when the joust is next, from the score kept
    // in this panel and not from the record.
    if (arenaPhase == PHASE_JOUSTING && nobleDeedComplete) {
        scoreOpponent_ = 0; // nobody meets the player in a deed
        updateTournamentScore(TournamentScoring::deedPoints(nobleDeedScore, nobleDeedSuccess));
    } else if (t->tournamentInProgress) {
        if (t->resultWaiting) {
            GameDataObject* game = RunningGame::game();
            // Enemy points below 0 mean that nobody was met, as simulateEvent() sets them; 0 is a
            // real score and still names the opponent.
            const bool reported = t->lastEventEnemyPoints >= 0 && game && game->arenaVillainGladiator;
            scoreOpponent_ = reported ? game->arenaVillainGladiator->characterNum : 0;
            updateTournamentScore(t->lastEventPoints);
        }
        // Cleared once booked, so a later build does not add the same points again.
        t->resultWaiting = false;
        t->lastEventPoints = 0;
        t->lastEventEnemyPoints = 0;
    } else {
        t->tournamentInProgress = true;
    }
}

void ArenaPanel::fillTexts(platform::Clip& mc) {
    TournamentRecord& t = *record();
    // All start empty and all are written at the end, so a phase that has no use for a text blanks
    // it.
    std::string heading, sub, info, prompt;
    int prizeFrame = 0;
    if (arenaPhase == PHASE_INTRO) {
        if (GlobalVars::voiceOn && GlobalVars::gameSounds)
            GlobalVars::gameSounds->playSound("TheTournamentHasBegun");
        heading = tournamentName;
        GameDataObject* game = RunningGame::game();
        sub = game && game->currentSeason == AUTUMN ? AUTUMN_LINE : BLOOM_LINE;
        const auto& words = tomeOfKnowledge::numberWordsArray;
        // The count indexes the list of number words. A count outside the list is written in
        // digits, so 40 on a shorter list reads as 40.
        const std::string count = t.totalCaptains >= 0 && t.totalCaptains < int(words.size())
                                      ? words[std::size_t(t.totalCaptains)]
                                      : UNumber::toString(t.totalCaptains);
        info = snippets::firstToUpper(count) +
               " lords of the realm are in attendance today, having travelled from all corners of Kessary." +
               (t.antaresHere ? VILLAIN_HERE_LINE : VILLAIN_AWAY_LINE);
        // Must run before the prompt is chosen: it settles which stakes the player can afford, and
        // activateButtons() later locks the buttons by the same two flags.
        settleStakes();
        const std::string cost = UNumber::toString(t.goldEntryCost);
        // Four cases from two flags: gold alone open, neither open, land alone open, and both
        // open. Fame can be chosen in all of them.
        if (!buttonLandOK && buttonGoldOK)
            prompt = "There is not enough free land to claim. Choose fame or gold.";
        else if (!buttonLandOK)
            prompt = "There is not enough free land to claim. With little gold, you compete for fame.";
        else if (!buttonGoldOK)
            prompt = "You're short the " + cost + "g to wager gold. Choose land or fame!";
        else
            prompt = "Will you compete for XP, wager a land or wager " + cost + " gold?";
        prizeFrame = 1;
    } else if (arenaPhase == PHASE_WAGER) {
        const int stakes = t.competingFor.value_or(COMPETING_FOR_XP);
        // The stakes value doubles as the frame of the prize picture.
        prizeFrame = stakes;
        if (stakes == COMPETING_FOR_GOLD) {
            heading = "The lords compete for gold.";
            sub = "All agree the business of war is a costly one.";
            info =
                "A friendly wager between lords has been decided and gold pooled.\nThe winner of the tournament "
                "shall receive " +
                UNumber::toString(t.goldFirstPrize) + " gold. Second place shall receive " +
                UNumber::toString(t.goldSecondPrize) + " gold.";
        } else if (stakes == COMPETING_FOR_LAND) {
            heading = "The lords compete for land.";
            sub = "Though this may be a day of peace, the game of war continues.";
            info =
                "The cunning lords here have wagered as yet unclaimed lands in hopes of winning new ones without "
                "bloodshed.\nThe winner of the tournament shall gain control of two provinces. Second place "
                "shall receive one province.";
        } else {
            heading = "The lords compete for fame.";
            sub = "The horrors of the crusades have taken their toll on friend and foe.";
            info =
                "All agree today should be a day of pure sport with nothing but good memories and fame up for "
                "grabs.\nThe winner of the tournament shall level up. Second place shall gain half a level's "
                "worth of XP.";
        }
    } else if (arenaPhase >= PHASE_CLIFF_DIVING && arenaPhase <= PHASE_OUTRO) {
        // The phase itself is the index into the three text arrays, so they need an entry at every
        // phase from cliff diving to the outro.
        const auto i = std::size_t(arenaPhase);
        heading = headingsArray[i];
        sub = subheadingsArray[i];
        info = instructionsArray[i];
    }
    if (platform::Clip* g = mc.part("gradientText")) g->setText("headingText", heading);
    mc.setText("subheadingText", sub);
    mc.setText("arenaInfoText", info);
    mc.setText("goldText", prompt);
    if (platform::Clip* prize = mc.part("tournamentPrize")) {
        // Frame 0 stands for no prize to show, as in the event phases.
        prize->setVisible(prizeFrame > 0);
        if (prizeFrame > 0) prize->gotoAndStop(prizeFrame);
    }
}

// Gathers the free lands that can be won and checks the player's purse. The pool is emptied first
// so that a repeated call does not list a land twice.
void ArenaPanel::settleStakes() {
    TournamentRecord& t = *record();
    GameDataObject* game = RunningGame::game();
    buttonLandOK = true;
    t.landPrizePool.clear();
    t.landPrizePoolNames.clear();
    if (game && game->oceanMap) {
        for (const auto& island : game->oceanMap->islands) {
            // Left out are empty entries, number 0, improved lands and lands with an owner.
            if (!island || island->idNum == 0 || island->improved || island->itemOwner != 0) continue;
            // The number and the name are added together, so the same index in both lists means
            // the same land.
            t.landPrizePool.push_back(island->idNum);
            t.landPrizePoolNames.push_back(island->itemName);
        }
    }
    // First place wins two provinces and second place one, so at least 2 + 1 = 3 free lands are
    // needed.
    if (t.landPrizePool.size() < 3) buttonLandOK = false;
    SailorObject* me = player();
    // Exactly the entry cost is enough: 100 gold covers a cost of 100, and 99 does not.
    if (!me || me->gold < t.goldEntryCost) buttonGoldOK = false;
}

void ArenaPanel::fillEntrants(platform::Clip& mc) {
    const TournamentRecord& t = *record();
    // Entrant 0 goes to the part captain1, entrant 1 to captain2 and so on. Entrants past the last
    // slot are not drawn.
    for (std::size_t i = 0; i < t.captains.size() && i < SLOTS; ++i) {
        const auto& entrant = t.captains[i];
        platform::Clip* portrait = mc.part("captain" + std::to_string(i + 1));
        if (!portrait || !entrant) continue;
        portrait->gotoAndStop(entrant->characterNum);
        // A lord who stayed away from the lists is still shown, darkened and standing 25 lower.
        if (!entrant->tournamentAccepted) {
            platform::ColorTransform shade;
            shade.redMultiplier = shade.greenMultiplier = shade.blueMultiplier = DECLINED_SHADE;
            portrait->setColorTransform(shade);
            portrait->setY(portrait->y() + DECLINED_DROP);
        }
    }
}

void ArenaPanel::fillRanking(platform::Clip& mc) {
    const TournamentRecord& t = *record();
    const SailorObject* me = player();
    const bool scored = arenaPhase >= PHASE_CLIFF_DIVING;
    // Before the stakes are chosen this is 0, which the intro does not look at.
    const int stakes = t.competingFor.value_or(0);
    std::string column = "FACTION";
    // Fame has nothing to list per lord, so its column heading and entries stay empty during the
    // wager phase.
    if (arenaPhase == PHASE_WAGER)
        column = stakes == COMPETING_FOR_GOLD   ? "GOLD WAGERED"
                 : stakes == COMPETING_FOR_LAND ? "COMPETING FOR"
                                                : "";
    else if (scored)
        column = "TOURNAMENT POINTS";
    mc.setText("pointsText", column);
    for (int j = 1; j <= SLOTS; ++j) {
        platform::Clip* slot = mc.part("tournamentRankPanel" + std::to_string(j));
        if (!slot) continue;
        // j counts from 1 while the rows count from 0. With 5 rows, slots 1 to 5 are filled and
        // the rest are hidden.
        const bool used = int(leaderRanksArray.size()) >= j;
        slot->setVisible(used);
        if (!used) continue;
        const TournamentRankRow& row = leaderRanksArray[std::size_t(j - 1)];
        // Frame 2 picks out the player's own row; without a player all rows use frame 1.
        slot->gotoAndStop(me && row.cNum == me->characterNum ? 2 : 1);
        slot->setText("captainName", row.characterName);
        // The dashes stay through the intro and the wager, as no places have been earned yet.
        std::string place = "--", right;
        if (arenaPhase == PHASE_INTRO) {
            right = row.characterTitle;
        } else if (arenaPhase == PHASE_WAGER) {
            right = stakes == COMPETING_FOR_GOLD   ? UNumber::toString(t.goldEntryCost)
                    : stakes == COMPETING_FOR_LAND ? "Unclaimed Land"
                                                   : "";
        } else {
            const auto& ranks = tomeOfKnowledge::ranksArray;
            // Place 1 reads ranks[0]. A place beyond the list is written as a plain number.
            place = j - 1 < int(ranks.size()) ? ranks[std::size_t(j - 1)] : UNumber::toString(j);
            right = UNumber::toString(row.tournamentPoints) + " Points";
        }
        slot->setText("captainRank", place);
        slot->setText("captainPoints", right);
    }
}

// ---- Buttons ----

std::shared_ptr<twsBtn> ArenaPanel::makeButton(const std::string& name, const std::string& label, double x,
                                               double y, bool bounce, bool locked, int type) {
    // Every button of this screen is made here, so they all report to clickHandler(), which tells
    // them apart by name. A type of 0 means the ordinary rectangle. A locked button is dimmed, and
    // clickHandler() ignores presses on it.
    auto button = std::make_shared<twsBtn>(
        Buttons::BUTTON_BLANK, label, [this](const platform::Touch& t) { clickHandler(t); },
        type ? type : Buttons::TYPE_RECTANGLE,
        bounce ? ButtonTransitions::BOUNCE_IN : ButtonTransitions::NONE, locked);
    button->setName(name);
    button->setPosition(x, y);
    if (locked) button->setAlpha(LOCKED_ALPHA);
    addChild(button);
    return button;
}

void ArenaPanel::activateButtons() {
    deactivateButtons();
    if (killed_ || leaving_) return;
    const double c = GlobalVars::stageWC;
    const double y = BUTTON_ROW_Y;
    // A finished tournament overrides the phase: the way back is then all that is offered.
    if (tournamentComplete) {
        buttonTournamentComplete = makeButton("buttonTournamentComplete", "Return to War", c, y, true);
        return;
    }
    // Phases that can be simulated leave the switch by break and reach the Simulate button at the
    // end; the others return before it.
    switch (arenaPhase) {
    case PHASE_INTRO:
        buttonLand = makeButton("buttonLand", "Compete For Land", c - STAKES_SPREAD, y, false, !buttonLandOK);
        buttonXP = makeButton("buttonXP", "Compete For Fame", c, y, false);
        buttonGold = makeButton("buttonGold", "Compete For Gold", c + STAKES_SPREAD, y, false, !buttonGoldOK);
        return;
    case PHASE_WAGER:
        buttonNextEvent = makeButton("buttonNextEvent", "Begin Tournament", c, y, true);
        return;
    case PHASE_CLIFF_DIVING:
        buttonNextEvent = makeButton("buttonNextEvent", "Begin Cliff Diving", c + EVENT_SPREAD, y, true);
        break;
    case PHASE_NOBLE_DEED:
        // The deed has three stages, tested from the last to the first: done, choosing among the
        // deeds, and not yet begun. Only the last of these can be simulated.
        if (nobleDeedComplete) {
            buttonNextEvent = makeButton("buttonNextEvent", "Continue", c, y, true);
            return;
        }
        if (nobleDeedBegan) {
            std::array<std::shared_ptr<twsBtn>*, 4> deeds{&buttonNobleDeedA, &buttonNobleDeedB,
                                                          &buttonNobleDeedC, &buttonNobleDeedD};
            static const std::array<const char*, 4> names{"buttonNobleDeedA", "buttonNobleDeedB",
                                                          "buttonNobleDeedC", "buttonNobleDeedD"};
            // Stops at the shorter of the two lists, so with 3 deeds the fourth button is not
            // made.
            for (std::size_t i = 0; i < deeds.size() && i < nobleDeeds.size(); ++i)
                *deeds[i] = makeButton(names[i], nobleDeeds[i] + DEED_LABELS[i], c, DEED_BUTTON_Y[i], true,
                                       false, Buttons::TYPE_NOBLE_DEED);
            return;
        }
        buttonNextEvent = makeButton("buttonNextEvent", "Begin Noble Deed", c + EVENT_SPREAD, y, true);
        break;
    case PHASE_JOUSTING:
        buttonNextEvent = makeButton("buttonNextEvent", "Begin Joust", c + EVENT_SPREAD, y, true);
        break;
    case PHASE_SINGLE_COMBAT:
        buttonNextEvent = makeButton("buttonNextEvent", "Begin Combat", c + EVENT_SPREAD, y, true);
        break;
    case PHASE_OUTRO:
        buttonNextEvent = makeButton("buttonNextEvent", "End Tournament", c, y, true);
        return;
    default:
        return;
    }
    buttonSimulate = makeButton("buttonSimulate", "Simulate Event", c - EVENT_SPREAD, y, true);
}

// The pointers are cleared along with the buttons, which lets activateButtons() start from an
// empty row.
void ArenaPanel::deactivateButtons() {
    for (auto* button :
         {&buttonXP, &buttonLand, &buttonGold, &buttonNextEvent, &buttonSimulate, &buttonTournamentComplete,
          &buttonNobleDeedA, &buttonNobleDeedB, &buttonNobleDeedC, &buttonNobleDeedD}) {
        if (!*button) continue;
        (*button)->removeFromParent(true);
        *button = nullptr;
    }
}

void ArenaPanel::clickHandler(const platform::Touch& touch) {
    auto target = touch.target.lock();
    if (!target || killed_ || leaving_) return;
    const platform::DisplayObject* node = target.get();
    const twsBtn* pressed = nullptr;
    // The touch may land inside a button, so the search climbs the parents to the nearest twsBtn.
    for (; node && !pressed; node = node->parent())
        pressed = dynamic_cast<const twsBtn*>(node);
    if (!pressed || pressed->isLocked) return;
    // Copied before anything is done, since handling the press can remove the button; keep does
    // the same service for the panel.
    const std::string name = pressed->name();
    auto keep = weak_from_this().lock();
    for (std::size_t i = 0; i < 4; ++i) {
        // The last letter gives the index: buttonNobleDeedC is 'A' + 2, so it takes deed, chance
        // and score number 2. The lists must therefore stay in the order of the buttons.
        if (name == std::string("buttonNobleDeed") + char('A' + i)) {
            if (i < nobleDeedNums.size()) doNobleDeed(nobleDeedNums[i], DEED_CHANCES[i], DEED_SCORES[i]);
            return;
        }
    }
    if (name == "buttonGold") {
        // The entry cost is paid here, at the moment of choosing. The button is locked when
        // settleStakes() finds too little gold.
        if (SailorObject* me = player()) me->changeGold(-record()->goldEntryCost);
        beginNextEvent(COMPETING_FOR_GOLD);
    } else if (name == "buttonLand") {
        beginNextEvent(COMPETING_FOR_LAND);
    } else if (name == "buttonXP") {
        beginNextEvent(COMPETING_FOR_XP);
    } else if (name == "buttonNextEvent") {
        beginNextEvent();
    } else if (name == "buttonSimulate") {
        simulateEvent();
    } else if (name == "buttonTournamentComplete") {
        returnToWar();
    }
}

// Plays an event without the player: it leaves a drawn score in the record as a waiting result,
// moves to the next phase and rebuilds the picture.
void ArenaPanel::simulateEvent() {
    TournamentRecord* t = record();
    if (!t) return;
    deactivateButtons();
    t->lastEventPoints =
        snippets::randomBetween(TournamentScoring::RANDOM_POINTS_MIN, TournamentScoring::RANDOM_POINTS_MAX);
    t->lastEventEnemyPoints = -1; // a simulated event meets nobody
    // Must be set before createArenaPanel(), whose bookPending() adds the points when it finds
    // this mark and then clears it.
    t->resultWaiting = true;
    // The phase moves on before the rebuild, so the new picture already shows the next event, with
    // the simulated points in its ranking.
    updateArenaPhase();
    createArenaPanel();
}
