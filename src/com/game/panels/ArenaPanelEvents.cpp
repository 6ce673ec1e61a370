// The tournament screen's events: the stage dispatch, the launch of a
// played event, the booking with its score notice, the closing ceremony
// with its prizes, and the tear-down.
#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/GamePhases.h"
#include "com/game/panels/ArenaPanel.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/tomes/tomeOfOceans.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SeaObject.h"
#include "com/game/world/TournamentRecord.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/animation/particles/FXParticleLayer.h"
#include "com/twsTools/animation/particles/PEXParticles.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/MusicManager.h"
#include "com/twsTools/utils/SoundManager.h"
#include "com/twsTools/utils/UNumber.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/display/Image.h"
#include "platform/runtime/App.h"
#include "platform/tween/Tween.h"

namespace {

constexpr int OUTRO_MUSIC_REPEATS = 10000;
constexpr int CONFETTI_FRAME = 6;
constexpr double CONFETTI_ABOVE = 20, CONFETTI_SECONDS = 20;
constexpr double OUTRO_X = -10, OUTRO_BELOW = 230;
// The notice waits half a second and then fades in for as long, so it is fully visible one second
// after booking.
constexpr double NOTICE_FADE_S = 0.5, NOTICE_DELAY_S = 0.5;

} // namespace

// ---- The stage dispatch ----

void ArenaPanel::beginNextEvent(int cf) {
    TournamentRecord* t = record();
    if (!t || killed_) return;
    // Zero means that no stakes were chosen with this call and keeps the earlier choice; 3, for
    // example, records land. The code must be stored before the switch, which may leave the panel
    // for good.
    if (cf != 0) t->competingFor = cf;
    // The branches that stay on this screen bring the buttons back in their own time: doNobleDeed
    // at its end, the ceremony through its timer.
    deactivateButtons();
    switch (arenaPhase) {
    case PHASE_INTRO:
    case PHASE_WAGER:
        updateArenaPhase();
        createArenaPanel();
        break;
    case PHASE_CLIFF_DIVING:
        doCliffDiving();
        break;
    case PHASE_NOBLE_DEED:
        // This stage is entered more than once: the first call offers the deeds, and a call after
        // one has been performed moves on.
        if (nobleDeedComplete) {
            updateArenaPhase();
            createArenaPanel();
        } else {
            doNobleDeed();
        }
        break;
    case PHASE_JOUSTING:
        doJousting();
        break;
    case PHASE_SINGLE_COMBAT:
        doSingleCombat();
        break;
    case PHASE_OUTRO:
        // Marks only this panel. The game's flag of the same name is set inside the ceremony, once
        // the final place is known.
        tournamentComplete = true;
        doTournamentOutro();
        break;
    default:
        break;
    }
}

// Sets up both sides of a played event, each in two fields of the game: the player as arena hero
// and player captain, the drawn entrant as arena villain and enemy captain.
void ArenaPanel::getEnemy() {
    GameDataObject* game = RunningGame::game();
    TournamentRecord* t = record();
    if (!game || !t) return;
    const int me = game->myCaptainObject ? game->myCaptainObject->characterNum : 0;
    // The result is a position in the record's captains, not a character number. A negative one
    // means no opponent was drawn and must be caught before the cast to size_t, which would turn
    // it into a huge index.
    const int i = TournamentScoring::drawOpponent(*t, me);
    game->arenaHeroGladiator = game->myCaptainObject;
    game->playerCaptainObject = game->myCaptainObject;
    if (i < 0) return;
    game->arenaVillainGladiator = t->captains[std::size_t(i)];
    game->enemyCaptainObject = t->captains[std::size_t(i)];
}

// The fighters and the visiting flag are written first, for the next phase to find. Keep the phase
// change as the last statement, since the panel may not outlast it; returnToWar clears the flag
// again.
void ArenaPanel::launchEvent(const std::string& phase) {
    getEnemy();
    if (SailorObject* me = player()) me->visitingArena = true;
    // The phase change clears the host's children, and this panel with them.
    if (GlobalVars::worldMenu) GlobalVars::worldMenu->endCurrentPhase(phase);
}

void ArenaPanel::doCliffDiving() {
    launchEvent(GamePhases::CLIFF_DIVING);
}

void ArenaPanel::doJousting() {
    launchEvent(GamePhases::JOUST);
}

void ArenaPanel::doSingleCombat() {
    launchEvent(GamePhases::CAPTAIN_BATTLE);
}

// ---- Booking ----

void ArenaPanel::removeScorePanel() {
    if (scorePanel) {
        // The notice may still be fading in, so its tween is stopped before the picture is let go.
        platform::Tween::killTweensOf(scorePanel.get());
        scorePanel->removeFromParent(true);
        scorePanel = nullptr;
    }
    // Done even without a picture, so that the next notice under this name starts with no old
    // pack.
    TexturePack::deleteTexturePack(section, "scorePanel");
}

// Shows the notice for the event just finished and books its points. It expects arenaPhase to have
// moved on already, because the event's name is taken from the stage before.
void ArenaPanel::updateTournamentScore(int score) {
    TournamentRecord* t = record();
    if (!t) return;
    removeScorePanel();
    // Stage 4 gives index 3, the cliff dive. The lower bound keeps a stage below 1 from wrapping
    // round to a huge unsigned index.
    const std::size_t finished = std::size_t(std::max(0, arenaPhase - 1));
    const std::string event = finished < eventNamesArray.size() ? eventNamesArray[finished] : "";
    scorePanelMC = platform::AssetLibrary::create("ScorePanelMC");
    scorePanelMC->setText("scoreText", UNumber::toString(score));
    scorePanelMC->setText("scoreText2",
                          (score == 1 ? "point from the " : "points from the ") + event + " event.");
    scorePanel = GameAssets::convertToImage(*scorePanelMC, section, "scorePanel");
    scorePanel->setName("scorePanel");
    const auto b = scorePanel->localBounds();
    scorePanel->setPivotX(b.x + b.width / 2);
    scorePanel->setPivotY(b.y + b.height / 2);
    scorePanel->setPosition(GlobalVars::stageWC + SCORE_X, SCORE_Y);
    scorePanel->setAlpha(0);
    addChild(scorePanel);
    platform::Tween::to(*scorePanel, NOTICE_FADE_S, {{"alpha", 1}}, "easeOutSine")
        ->delay(NOTICE_DELAY_S)
        .owner(lifeToken());

    const SailorObject* me = player();
    // Books the player's score together with the points of the opponent held in scoreOpponent_.
    // That number is cleared straight afterwards, so it cannot count as the opponent of a later
    // booking.
    TournamentScoring::bookEvent(*t, me ? me->characterNum : 0, scoreOpponent_, score,
                                 t->lastEventEnemyPoints);
    scoreOpponent_ = 0;
}

// ---- The closing ceremony ----

std::shared_ptr<SailorObject> ArenaPanel::entrantNamed(const std::string& name) const {
    const TournamentRecord* t = record();
    if (!t) return nullptr;
    for (const auto& e : t->captains)
        if (e && e->tournamentAccepted && e->characterName == name) return e;
    return nullptr;
}

// Order matters here: the ranking gives the player's place, the place goes into the award text,
// the prizes write their own text, and only then is the filled clip turned into a picture.
void ArenaPanel::doTournamentOutro() {
    TournamentRecord* t = record();
    GameDataObject* game = RunningGame::game();
    if (!t || !game || killed_) return;
    if (nobleDeedsPanel) {
        nobleDeedsPanel->removeFromParent(true);
        nobleDeedsPanel = nullptr;
    }
    removeScorePanel();
    const auto winner = entrantNamed(t->tournamentWinner);
    const auto runnerUp = entrantNamed(t->tournamentRunnerUp);
    if (GlobalVars::voiceOn && GlobalVars::gameSounds)
        GlobalVars::gameSounds->playSound("TheTournamentIsOver");
    if (GlobalVars::musicManager)
        GlobalVars::musicManager->changeGameMusic(MusicManager::THEME_MINSTREL, OUTRO_MUSIC_REPEATS);
    if (arenaPanelImage) {
        arenaPanelImage->removeFromParent(true);
        arenaPanelImage = nullptr;
    }
    deactivateButtons();

    tournamentOutroMC = platform::AssetLibrary::create("TournamentOutroMC");
    const SailorObject* me = player();
    int myPlace = 0;
    // Steps count from 1 and ranking rows from 0. With five entrants, steps 1 to 5 show rows 0 to
    // 4, and steps 6 to 8 lose both portrait and label.
    for (int i = 1; i <= SLOTS; ++i) {
        platform::Clip* portrait = tournamentOutroMC->part("captain" + std::to_string(i));
        const bool used = int(leaderRanksArray.size()) >= i;
        const TournamentRankRow* row = used ? &leaderRanksArray[std::size_t(i - 1)] : nullptr;
        // Noted before the portrait is looked up, so the player's place is found even if the clip
        // has no such part.
        if (row && me && row->cNum == me->characterNum) myPlace = i;
        if (!used) tournamentOutroMC->setText("place" + std::to_string(i), ""); // the empty step's label goes too
        if (!portrait) continue;
        portrait->setVisible(used);
        // Portrait frames lie one above the captain's number: captain 4 shows frame 5.
        if (row) portrait->gotoAndStop(row->cNum + 1);
    }
    // Zero means that the player is not among the rows shown; the stored ranks are then left
    // alone.
    if (myPlace > 0) {
        t->finalRank = myPlace;
        game->myTournamentRank = myPlace;
    }
    game->tournamentComplete = true; // with the final place, for the mission checks

    const std::string winnerName = t->tournamentWinner, runnerName = t->tournamentRunnerUp;
    const std::string myName = me ? me->characterName : "", myTitle = me ? me->characterTitle : "";
    outroHeading = winnerName + " wins the " + tournamentName + ".";
    outroAward = runnerName + " of the " + (runnerUp ? runnerUp->characterTitle : "") +
                 " finishes in second place and gains the respect of the crowd.\n";
    if (myName == winnerName) {
        outroAward += "Congratulations, you have done the " + myTitle + " proud this day.";
    } else if (myName == runnerName) {
        outroAward +=
            "Though you did not win, you have represented " + myTitle + " with honour and chivalry.";
    } else {
        // The two word lists are indexed differently: third place reads entry 2 of the places,
        // while a field of eight reads entry 8 of the number words. A count outside its list is
        // written in digits.
        const auto& places = tomeOfKnowledge::placeRanksArray;
        const auto& counts = tomeOfKnowledge::numberWordsArray;
        const std::string place = myPlace >= 1 && myPlace <= int(places.size())
                                      ? snippets::firstToLower(places[std::size_t(myPlace - 1)])
                                      : "";
        const std::string count = t->totalCaptains >= 0 && t->totalCaptains < int(counts.size())
                                      ? counts[std::size_t(t->totalCaptains)]
                                      : UNumber::toString(t->totalCaptains);
        outroAward += "You finished in " + place + " place out of " + count + " today.";
    }
    // Has to come before the texts are set, as it fills outroPrize.
    payPrizes(winner.get(), runnerUp.get());

    if (platform::Clip* g = tournamentOutroMC->part("gradientText")) g->setText("headingText", outroHeading);
    tournamentOutroMC->setText("awardText", outroAward);
    tournamentOutroMC->setText("prizeText", outroPrize);
    // The stakes code doubles as the frame number: 2 for gold, 3 for land, 4 for experience. Unset
    // stakes count as experience, just as in payPrizes.
    if (platform::Clip* prize = tournamentOutroMC->part("tournamentPrize"))
        prize->gotoAndStop(t->competingFor.value_or(COMPETING_FOR_XP));

    TexturePack::deleteTexturePack(section, "tournamentOutro");
    tournamentOutroImage = GameAssets::convertToImage(*tournamentOutroMC, section, "tournamentOutro");
    tournamentOutroImage->setName("tournamentOutroImage");
    if (GlobalVars::fxParticleLayer)
        GlobalVars::fxParticleLayer->addParticle(CONFETTI_FRAME, GlobalVars::stageWC, -CONFETTI_ABOVE,
                                                 PEXParticles::CONFETTI_FALL, CONFETTI_SECONDS);
    // The pivot is the middle of the bottom edge, so the picture's foot lies OUTRO_BELOW under the
    // stage's lower edge.
    const auto b = tournamentOutroImage->localBounds();
    tournamentOutroImage->setPivotX(b.x + b.width / 2);
    tournamentOutroImage->setPivotY(b.y + b.height);
    tournamentOutroImage->setPosition(GlobalVars::stageWC + OUTRO_X, GlobalVars::stageH + OUTRO_BELOW);
    addChild(tournamentOutroImage);
    // Added again after the picture, so that these two layers stand in front of it.
    if (tournamentFGL) addChild(tournamentFGL);
    if (tournamentFGR) addChild(tournamentFGR);

    // The way out appears only after three seconds. The callback uses this panel, hence the life
    // token here and the cancel in killMe.
    returnTimer_ = platform::Timer::once(RETURN_BUTTON_MS, lifeToken(), [this] { activateButtons(); });
}

// Uses the record and the game without checking them; doTournamentOutro has done so, and any other
// caller must too. A missing winner or runner-up becomes number 0, which every branch passes over
// when paying.
void ArenaPanel::payPrizes(const SailorObject* winner, const SailorObject* runnerUp) {
    TournamentRecord& t = *record();
    GameDataObject& game = *RunningGame::game();
    const std::string w = t.tournamentWinner, r = t.tournamentRunnerUp;
    const int winnerNum = winner ? winner->characterNum : 0,
              runnerNum = runnerUp ? runnerUp->characterNum : 0;
    switch (t.competingFor.value_or(COMPETING_FOR_XP)) {
    case COMPETING_FOR_GOLD:
        handOutGold(winnerNum, t.goldFirstPrize);
        handOutGold(runnerNum, t.goldSecondPrize);
        outroPrize = w + " is awarded the grand prize of " + UNumber::toString(t.goldFirstPrize) +
                     " gold.\n" + r + " receives a smaller prize of " + UNumber::toString(t.goldSecondPrize) +
                     " gold.";
        break;
    case COMPETING_FOR_LAND: {
        // The picks are positions in the prize pool, not island ids. Fewer than three means that
        // no land is given and the prize text stays empty.
        const std::vector<int> picks = TournamentScoring::drawLandPrizes(int(t.landPrizePool.size()));
        if (picks.size() < 3) {
            outroPrize.clear();
            break;
        }
        // Names and ids are two lists in the same order, so one pick serves for both.
        const auto name = [&](int i) { return t.landPrizePoolNames[std::size_t(picks[std::size_t(i)])]; };
        // Pick 0 goes to the runner-up, picks 1 and 2 to the winner. With picks 4, 0 and 2, the
        // runner-up gets pool entry 4 and the winner entries 0 and 2. The sentence below relies on
        // this same order.
        const std::array<int, 3> recipients{runnerNum, winnerNum, winnerNum};
        for (std::size_t i = 0; i < 3; ++i) {
            const int cNum = recipients[i];
            // A recipient who is no longer in the game loses only his own share; the loop goes on
            // to the others.
            if (!cNum || !game.checkLeaderInGame(cNum) || !game.oceanMap) continue;
            const int id = t.landPrizePool[std::size_t(picks[i])];
            auto leader = game.getCaptain(cNum);
            if (!leader || id < 0 || id >= int(game.oceanMap->islands.size())) continue;
            // A prize of land is held from afar: the army stays where it stands.
            const auto standing = leader->currentIsland;
            leader->ownIsland(game.oceanMap->islands[std::size_t(id)], false);
            // The island was read before ownIsland and is written back after it, which is what
            // holds the leader in place.
            if (standing) leader->currentIsland = standing;
        }
        outroPrize = w + " gains control over the lands of " + name(1) + " and " + name(2) + "." +
                     " Runner-up " + r + " takes " + name(0) + ".";
        break;
    }
    // Takes experience and also any code without a branch of its own, so some prize is always
    // named.
    default:
        handOutXP(winnerNum, false);
        handOutXP(runnerNum, true);
        outroPrize = w + " gains enough experience to gain a Crusader Level!\n" + r +
                     " gains enough experience to gain half a level.";
        break;
    }
}

// Number 0 stands for nobody, and an entrant no longer in the game is passed over.
void ArenaPanel::handOutGold(int cNum, int gold) {
    GameDataObject* game = RunningGame::game();
    if (!game || !cNum || !game->checkLeaderInGame(cNum)) return;
    if (auto leader = game->getCaptain(cNum)) leader->changeGold(gold);
}

void ArenaPanel::handOutXP(int cNum, bool half) {
    GameDataObject* game = RunningGame::game();
    if (!game || !cNum || !game->checkLeaderInGame(cNum)) return;
    auto leader = game->getCaptain(cNum);
    if (!leader) return;
    const int level = leader->getNextXP();
    // Half a level is rounded up: 101 points give 51, 100 give 50.
    leader->addXP(half ? (level + 1) / 2 : level);
}

// The way back to the map. The guard is set before the host is called, so a second call during the
// hand-over returns at once.
void ArenaPanel::returnToWar() {
    if (leaving_ || killed_) return;
    leaving_ = true;
    // Holds the panel alive to the end of the method, since the host may drop its own pointer
    // while killMe is still to come.
    auto keep = weak_from_this().lock();
    if (SailorObject* me = player()) me->visitingArena = false;
    removeAssets();
    if (GlobalVars::worldMenu) GlobalVars::worldMenu->doTournamentComplete();
    killMe();
}

// ---- Tear-down ----

void ArenaPanel::removeAssets() {
    deactivateButtons();
    TexturePack::deleteTexturePack(section);
}

void ArenaPanel::killMe() {
    if (killed_) return;
    // Set first, so that a call coming back in during the tear-down finds nothing to do.
    killed_ = true;
    // Clearing the overlay's pointer below may release the last other owner, and removeFromParent
    // still needs the object after that.
    auto keep = weak_from_this().lock();
    // Both timers could otherwise fire on a panel that is already torn down but still held by
    // someone.
    buildTimer_.cancel();
    returnTimer_.cancel();
    removeEventListeners();
    removeAssets();
    // Tweens are stopped only while an app is current, and before the pictures they move are
    // released.
    if (platform::App::current()) {
        for (auto* picture : {tournamentSky.get(), tournamentBG.get(), tournamentMG.get(),
                              tournamentFGL.get(), tournamentFGR.get(), arenaPanelImage.get(),
                              scorePanel.get(), nobleDeedsPanel.get(), tournamentOutroImage.get()})
            if (picture) platform::Tween::killTweensOf(picture);
    }
    removeChildren(0, -1, true);
    tournamentSky = tournamentBG = tournamentMG = tournamentFGL = tournamentFGR = nullptr;
    arenaPanelImage = scorePanel = nobleDeedsPanel = tournamentOutroImage = nullptr;
    TexturePack::deleteTexturePack(section);
    // The overlay's pointer is cleared only if it still names this panel; a successor already put
    // in its place is left alone.
    if (GlobalVars::worldMenu && GlobalVars::worldMenu->overlayPanel &&
        GlobalVars::worldMenu->overlayPanel->arenaPanel.get() == this)
        GlobalVars::worldMenu->overlayPanel->arenaPanel = nullptr;
    removeFromParent(true);
}
