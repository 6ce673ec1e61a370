// The council's ceremony: the choice, the seven awards watched or tallied,
// the drumroll and the conqueror.
#include "com/game/menu/PirateCouncilMenu.h"

#include "com/game/GlobalVars.h"
#include "com/game/menu/CouncilAwards.h"
#include "com/game/misc/Buttons.h"
#include "com/game/misc/MenuName.h"
#include "com/game/misc/MiniSpeechBubble.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/LeaderRankRecord.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/animation/particles/FXParticleLayer.h"
#include "com/twsTools/animation/particles/PEXParticles.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/MusicManager.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "com/twsTools/utils/SoundManager.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/runtime/App.h"
#include "platform/tween/CurvedPath.h"
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cctype>

namespace {

platform::App& app() {
    return *platform::App::current();
}

// A borrowed pointer that may be null, which is why the steps below test it before use.
GameDataObject* game() {
    return GlobalVars::gameDataObject.get();
}

void play(const std::string& sound, double volume = 1, int repetitions = 0) {
    if (GlobalVars::gameSounds && !sound.empty())
        GlobalVars::gameSounds->playSound(sound, volume, repetitions);
}

// Speech needs voiceOn as well as what play asks for, a sound manager and a name that is not
// empty.
void voice(const std::string& sound) {
    if (GlobalVars::voiceOn) play(sound);
}

void burst(int frame, double x, double y, const char* kind, double seconds) {
    if (GlobalVars::fxParticleLayer) GlobalVars::fxParticleLayer->addParticle(frame, x, y, kind, seconds);
}

// Works byte by byte. The cast to unsigned char is needed because toupper is undefined for
// negative values other than EOF, which a plain char may hold.
std::string upper(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Converts the clip's current frame, so callers choose the frame and fill in the texts first.
// Textures already held under the same sequence name are released, so two pictures on show
// together need different names; that is why pillars and counters carry the leader's number.
std::shared_ptr<platform::Image> picture(platform::Clip& clip, const std::string& sequence) {
    TexturePack::deleteTexturePack(PirateCouncilMenu::POOL, sequence);
    auto image = GameAssets::convertToImage(clip, PirateCouncilMenu::POOL, sequence, clip.currentFrame(),
                                            clip.currentFrame());
    image->setName(sequence);
    return image;
}

constexpr int JELLYFISH_FRAME = 2;
constexpr int CONFETTI_FRAME = 6;
constexpr double TOKEN_SCALE = 0.5;

} // namespace

// ---- Start ----

void PirateCouncilMenu::doBeginJudgement() {
    // The ceremony starts once; a second call would add another set of pillars and drums.
    if (judgementHasBegun) return;
    play("drums_orchestral1");
    // The high repeat count keeps this going under the awards until doDrumroll stops all sounds.
    play("drums_ominous", 0.5, 9999);
    awardPhase = PHASE_AWARD;
    judgementHasBegun = true;
    dropPicture(cutscenePic);
    removeShips();

    // The pillars come first because each counter takes its x from a pillar; with no pillars
    // addOceanHearts would make none.
    addPillars();
    addOceanHearts();
    std::unique_ptr<platform::Clip> token = platform::AssetLibrary::create("OceanHeartMC");
    bigHeart = picture(*token, "bigHeart");
    bigHeart->setScale(TOKEN_SCALE);
    // One token serves all the watched awards. It waits hidden here, doNextJudgementPhase shows
    // it, and awardHeart hides it again.
    bigHeart->setVisible(false);
    addChild(bigHeart);

    fadeBlackQuad(false, 1);
    addCurtain(1, 1);
    doBhaargleText(CouncilAwards::greeting(game() ? game()->currentDay : 0));
    activateButtons();
    t1_ = platform::Timer::once(CHOICE_AFTER_MS, lifeToken(), [this] { activateBhaargleButtons(); });
}

// Raises one pillar for each leader present, placed by the leader's index in captainsArray and the
// number of leaders.
void PirateCouncilMenu::addPillars() {
    GameDataObject* g = game();
    if (!g) return;
    const int leaders = static_cast<int>(g->captainsArray.size());
    RandomSource& looks = RandomStreams::cosmetic();
    for (int i = 0; i < leaders; ++i) {
        const auto& leader = g->captainsArray[static_cast<std::size_t>(i)];
        if (!leader) continue;
        std::unique_ptr<platform::Clip> clip = platform::AssetLibrary::create("PillarMC");
        // The figure's frame is one past the leader's number, so leader 3 stands on frame 4. The
        // portrait in doFinalAward uses the number itself.
        if (platform::Clip* figure = clip->part("captain")) figure->gotoAndStop(leader->characterNum + 1);
        auto pillar = picture(*clip, "pillar" + std::to_string(leader->characterNum));
        // About half the figures are mirrored, purely for variety.
        if (snippets::coinFlip(0.5, looks)) pillar->setScaleX(-1);
        pillar->setPosition(pillarX(i, leaders), pillarY(0));
        addChild(pillar);
        // Each pillar rises from 340 below its place for zero laurels, 0.2 s after the one before;
        // the fifth starts at 0.8 s and settles at 2.8 s.
        platform::Tween::from(*pillar, 2, {{"y", pillarY(0) + 340}}, "easeOutBack")->delay(0.2 * i);
        pillarsArray.push_back(pillar);
    }
}

// Rebuilds all the counters from scratch, since their texts are baked into the pictures. It runs
// once at the start and again after each watched award, through the timer in updatePillars.
void PirateCouncilMenu::addOceanHearts() {
    for (auto& counter : oceanHeartsArray)
        dropPicture(counter);
    oceanHeartsArray.clear();
    GameDataObject* g = game();
    if (!g) return;
    // The ranking is refreshed before getLeaderRank is asked for the words below.
    g->rankLeadersOn(CouncilAwards::FINAL_KEY);
    for (std::size_t i = 0; i < g->captainsArray.size() && i < pillarsArray.size(); ++i) {
        const auto& leader = g->captainsArray[i];
        std::unique_ptr<platform::Clip> clip = platform::AssetLibrary::create("FinalOceanHeartsMC");
        // A leader without laurels shows neither a zero nor a heart.
        const bool any = leader->laurels > 0;
        clip->setText("heartsText", any ? std::to_string(leader->laurels) : "");
        if (platform::Clip* heart = clip->part("heart")) heart->setVisible(any);
        // Before the first award there is no standing to tell, so the rank stays blank.
        clip->setText("rankText", councilPhase == 0 ? ""
                                                    : tomeOfKnowledge::wordAt(tomeOfKnowledge::ranksArray,
                                                                              g->getLeaderRank(leader)));
        auto counter = picture(*clip, "oceanHearts" + std::to_string(leader->characterNum));
        counter->setPosition(pillarsArray[i]->x(), GlobalVars::stageH - COUNTER_ABOVE_BOTTOM);
        addChild(counter);
        // At the start all the counters fade in together. After an award just the winner's springs
        // back from 1.4 times its size, which points out the change.
        if (councilPhase == 0) {
            platform::Tween::from(*counter, 0.5, {{"alpha", 0}}, "easeOutSine")->delay(0.5);
        } else if (leader->characterNum == currentAwardWinner) {
            platform::Tween::from(*counter, 0.5, {{"scaleX", 1.4}, {"scaleY", 1.4}}, "easeOutElastic");
        }
        oceanHeartsArray.push_back(counter);
    }
}

// The frame picks the curtain's art: 1 for the awards and 3 for the conqueror. A curtain already
// hanging is dropped first.
void PirateCouncilMenu::addCurtain(int frame, double delay) {
    dropPicture(curtain);
    std::unique_ptr<platform::Clip> clip = platform::AssetLibrary::create("PirateCouncilCurtainMC");
    clip->gotoAndStop(frame);
    curtain = picture(*clip, "curtain");
    const platform::Rect b = curtain->localBounds();
    // The pivot sits at the middle of the top edge, so the curtain hangs from its y and scales
    // evenly to both sides.
    curtain->setPivotX(b.x + b.width / 2);
    curtain->setPivotY(b.y);
    // Makes the curtain 2% wider than the screen so that its sides do not show. Art 500 wide on a
    // screen of 1000 is scaled by 2.04. The test avoids dividing by zero for empty art.
    if (b.width > 0) curtain->setScale(app().viewport().screenWidthInStage() * 1.02 / b.width);
    curtain->setPosition(GlobalVars::stageWC, -800);
    // Behind every other picture, above the sea.
    addChildAt(curtain, seaBG && seaBG->parent() == this ? getChildIndex(seaBG.get()) + 1 : 0);
    platform::Tween::to(*curtain, 3, {{"y", -2}}, "easeOutSine")->delay(delay);
}

// ---- The sorcerer ----

void PirateCouncilMenu::doBhaargleText(const std::string& words) {
    // The words are part of the picture, so new words need a new picture.
    dropPicture(bhaarglePic);
    std::unique_ptr<platform::Clip> clip = platform::AssetLibrary::create("BhaarglePicMC");
    clip->setText("speechText.speechText", words);
    bhaarglePic = picture(*clip, "bhaarglePic");
    bhaarglePic->setPosition(app().viewport().screenLeft() + 10, 10);
    bhaarglePic->setAlpha(0);
    addChild(bhaarglePic);
    platform::Tween::to(*bhaarglePic, 1, {{"alpha", 1}})->delay(0.25);
}

// Hides the sorcerer but keeps the picture; the next doBhaargleText replaces it.
void PirateCouncilMenu::hideBhaargle() {
    if (!bhaarglePic) return;
    platform::Tween::killTweensOf(bhaarglePic.get());
    bhaarglePic->setVisible(false);
}

void PirateCouncilMenu::activateBhaargleButtons() {
    // This arrives by timer, so it checks that the choice is still open: no award has begun and
    // the ceremony is not over.
    if (ceremonyComplete || councilPhase != 0) return;
    voice("WelcomeCrusadersToTheWarCouncil");
    makeButton(buttonWatchCeremony, Buttons::BUTTON_BLANK, "buttonWatchCeremony", "Watch Ceremony",
               Buttons::TYPE_RECTANGLE, GlobalVars::stageWC, GlobalVars::stageHC - 20);
    makeButton(buttonSkipCeremony, Buttons::BUTTON_BLANK, "buttonSkipCeremony", "Skip Ceremony",
               Buttons::TYPE_RECTANGLE, GlobalVars::stageWC, GlobalVars::stageHC + 70);
}

// ---- Watched awards ----

void PirateCouncilMenu::doNextJudgementPhase() {
    // The phase is the number of the award at hand, counted from 1, and the call after the last
    // award goes on to the drumroll. A watched award runs from here to revealWinner, then by timer
    // to awardHeart, and by timer back here.
    ++councilPhase;
    if (councilPhase > CouncilAwards::AWARDS) {
        doDrumroll();
        return;
    }
    voice("OneLaurelIsAwardedTo");
    play("strings_orchestral");
    doBhaargleText(CouncilAwards::awardAnnouncement(councilPhase));
    // Raised before the token is checked, so the prompt is there even without a token.
    // revealWinner lowers it.
    userPrompt = true;
    if (!bigHeart) return;
    // The last flight left the token hidden, moved and shrunk to 0.2, so everything is set back
    // before the entrance plays.
    platform::Tween::killTweensOf(bigHeart.get());
    const double x = app().viewport().screenRight() - 150, y = 150;
    bigHeart->setPosition(x, y);
    bigHeart->setVisible(true);
    bigHeart->setAlpha(1);
    bigHeart->setScale(TOKEN_SCALE);
    platform::Tween::from(*bigHeart, 1,
                          {{"alpha", 0}, {"scaleX", TOKEN_SCALE * 2}, {"scaleY", TOKEN_SCALE * 2}},
                          "easeOutBack");
    burst(JELLYFISH_FRAME, x, y, PEXParticles::JELLYFISH, 1);
}

// Names the winner and sends the token off. The laurel itself is not given until awardHeart, so
// the pillars and counters do not change before the token's flight.
void PirateCouncilMenu::revealWinner() {
    userPrompt = false;
    GameDataObject* g = game();
    if (!g) return;
    hideBhaargle();
    currentAwardWinner = CouncilAwards::winnerOf(*g, councilPhase);
    RandomSource& looks = RandomStreams::cosmetic();
    // The boo is an even chance on top of the cheer, which always plays in one of three versions.
    if (snippets::coinFlip(0.5, looks)) play("crowd_boo", 0.2);
    play("crowd_cheer" + std::to_string(snippets::randomBetween(1, 3, looks)), 0.6);
    if (GlobalVars::gameSounds) GlobalVars::gameSounds->stopSound("OneLaurelIsAwardedTo");

    // The table is indexed by the phase itself, so the first award reads entry 1 and the phase
    // must lie within the table.
    const CouncilAwards::Category& category =
        CouncilAwards::CATEGORIES[static_cast<std::size_t>(councilPhase)];
    const auto winner = g->getCaptain(currentAwardWinner);
    if (winner) {
        // Some awards honour the faction, so the heading and the voice switch together between the
        // leader's title and name.
        awardText(category.asFaction ? winner->characterTitle : winner->characterName, upper(category.label),
                  "", false);
        voice(category.asFaction ? winner->factionNameSound : winner->captainNameSound);
    }
    flyHeart();
    t1_ = platform::Timer::once(AWARD_AFTER_TAP_MS, lifeToken(), [this] { awardHeart(); });
}

// Flies the token to the winner's counter. If no pillar belongs to the winner, it heads for the
// middle of the stage.
void PirateCouncilMenu::flyHeart() {
    GameDataObject* g = game();
    if (!bigHeart || !g) return;
    double targetX = GlobalVars::stageWC;
    for (std::size_t i = 0; i < g->captainsArray.size() && i < pillarsArray.size(); ++i)
        if (g->captainsArray[i]->characterNum == currentAwardWinner) targetX = pillarsArray[i]->x();
    const platform::Viewport v = app().viewport();
    RandomSource& looks = RandomStreams::cosmetic();
    // A random point keeps the flights from looking alike, at least 200 in from the left. On a
    // screen from 0 to 1000, a draw of 0.5 gives x 500, and another gives y 300.
    const platform::Point via{v.screenLeft() + 200 + looks.next() * (v.screenWidthInStage() - 400),
                              200 + looks.next() * 200};
    // The entrance may still be running, and it would pull on the same scale that the shrinking
    // tween below changes.
    platform::Tween::killTweensOf(bigHeart.get());
    const platform::Point from{bigHeart->x(), bigHeart->y()};
    const platform::Point to{targetX, GlobalVars::stageH - COUNTER_ABOVE_BOTTOM};
    flightUpdates_ = 0;
    platform::Tween::along(*bigHeart, 1.5, platform::CurvedPath::quadratic({from, via, to}), "Strong.easeOut")
        ->onUpdate([this] {
            // A trail of sparkles, one every fifth step of the flight.
            if (++flightUpdates_ > 4) {
                flightUpdates_ = 0;
                if (bigHeart)
                    burst(JELLYFISH_FRAME, bigHeart->x(), bigHeart->y(), PEXParticles::JELLYFISH, 1);
            }
        });
    // Runs alongside the flight for the same 1.5 s, shrinking the token from 0.5 to 0.2 as it
    // arrives.
    platform::Tween::to(*bigHeart, 1.5, {{"scaleX", TOKEN_SCALE * 0.4}, {"scaleY", TOKEN_SCALE * 0.4}},
                        "Strong.easeOut");
}

// Ends the flight, gives the laurel and sets up the next award.
void PirateCouncilMenu::awardHeart() {
    GameDataObject* g = game();
    if (bigHeart) {
        platform::Tween::killTweensOf(bigHeart.get());
        bigHeart->setVisible(false);
    }
    if (!g) return;
    if (auto winner = g->getCaptain(currentAwardWinner)) winner->changeLaurels(1, false);
    // Has to follow the laurel, because the pillar heights are worked out from the laurel counts.
    updatePillars();
    // About half the awards draw a remark. It has a timer of its own, so it neither holds up nor
    // replaces the step to the next award.
    if (snippets::coinFlip(0.5, RandomStreams::cosmetic()))
        remarkTimer_ = platform::Timer::once(REMARK_AFTER_AWARD_MS, lifeToken(), [this] { doChatter(); });
    t1_ = platform::Timer::once(NEXT_AFTER_AWARD_MS, lifeToken(), [this] { doNextJudgementPhase(); });
}

void PirateCouncilMenu::updatePillars() {
    GameDataObject* g = game();
    if (!g) return;
    for (std::size_t i = 0; i < g->captainsArray.size() && i < pillarsArray.size(); ++i)
        platform::Tween::to(*pillarsArray[i], 1, {{"y", pillarY(g->captainsArray[i]->laurels)}},
                            "easeOutSine");
    // The counters are rebuilt while the pillars are still moving. That does no harm to their
    // places, as they take only x from a pillar and this tween changes only y.
    countersTimer_ = platform::Timer::once(250, lifeToken(), [this] { addOceanHearts(); });
}

// Lets one leader, chosen at random, remark on the award. The early return keeps the random range
// from running from 0 to -1.
void PirateCouncilMenu::doChatter() {
    GameDataObject* g = game();
    if (!g || g->captainsArray.empty() || pillarsArray.empty()) return;
    RandomSource& looks = RandomStreams::cosmetic();
    // The smaller of the two sizes, so that the chosen index fits both arrays.
    const int count = static_cast<int>(std::min(g->captainsArray.size(), pillarsArray.size()));
    const int who = snippets::randomBetween(0, count - 1, looks);
    const auto& leader = g->captainsArray[static_cast<std::size_t>(who)];
    // The winner cheers whatever the alignment, and so do good leaders. An evil leader who did not
    // win jeers, and one of any other alignment goes by an even chance.
    bool cheer = leader->characterNum == currentAwardWinner || leader->alignment == "good";
    if (leader->characterNum != currentAwardWinner && leader->alignment != "good" &&
        leader->alignment != "evil")
        cheer = snippets::coinFlip(0.5, looks);
    const auto& pillar = pillarsArray[static_cast<std::size_t>(who)];
    // The council hosts its own remarks: no play screen lives under it.
    if (lastRemark) lastRemark->killMe();
    lastRemark = std::make_shared<MiniSpeechBubble>(tomeOfKnowledge::getGoodBadVox(cheer),
                                                    static_cast<int>(pillar->x() + 20),
                                                    static_cast<int>(pillar->y() - 400), 2);
    addChild(lastRemark);
}

// ---- Skipped awards ----

void PirateCouncilMenu::autoTallyUpAwards() {
    // The skipped road through the same awards: one per timer step, with no token, speech or tap,
    // ending in the same drumroll as the watched one. giveAward both stands in for the separate
    // steps of finding and rewarding, and returns the winner.
    ++councilPhase;
    if (councilPhase > CouncilAwards::AWARDS) {
        doDrumroll();
        return;
    }
    if (GameDataObject* g = game()) currentAwardWinner = CouncilAwards::giveAward(*g, councilPhase);
    t7_ = platform::Timer::once(TALLY_STEP_MS, lifeToken(), [this] { autoTallyUpAwards(); });
}

// ---- The conqueror ----

void PirateCouncilMenu::doDrumroll() {
    // Silences the long-running drums from the start of the ceremony. It has to come before the
    // new drumroll and voice, or they would be cut off too.
    if (GlobalVars::gameSounds) GlobalVars::gameSounds->stopAllSounds();
    if (GlobalVars::musicManager) GlobalVars::musicManager->fadeOutGameMusic(0);
    play("drums_orchestral2", 0.5);
    if (curtain) {
        platform::Tween::killTweensOf(curtain.get());
        // The old curtain is pulled up for half a second, and only then does the conqueror's
        // curtain start to fall. The callback checks ceremonyComplete so that a late finish does
        // not hang a curtain over the ended ceremony.
        platform::Tween::to(*curtain, 0.5, {{"y", -800}})->owner(lifeToken()).onComplete([this] {
            if (!ceremonyComplete) addCurtain(3, 1);
        });
    } else {
        addCurtain(3, 1);
    }
    voice("AndTheWinnerOfTheWarCouncilIs");
    doBhaargleText(CouncilAwards::DRUMROLL_TEXT);
    t9_ = platform::Timer::once(FINAL_AFTER_DRUMROLL_MS, lifeToken(), [this] { doFinalAward(); });
}

// Freezes the pictures where they stand; timers are not touched. The single pictures may be null
// and are tested, while the lists are filled only with pictures just made.
void PirateCouncilMenu::stopAllTweens() {
    for (auto* picture : {&cutscenePic, &introText, &bhaarglePic, &curtain, &bigHeart, &conquerorPic})
        if (*picture) platform::Tween::killTweensOf(picture->get());
    for (auto* list : {&pillarsArray, &oceanHeartsArray})
        for (auto& picture : *list)
            platform::Tween::killTweensOf(picture.get());
    if (blackQuad) platform::Tween::killTweensOf(blackQuad.get());
    if (lastRemark) platform::Tween::killTweensOf(lastRemark.get());
}

void PirateCouncilMenu::doFinalAward() {
    awardPhase = PHASE_FINAL;
    councilPhase = 1;
    // Clears the earlier motion so that it does not compete with the final tweens started below.
    stopAllTweens();
    // An award step still waiting on this timer would otherwise start up again after the conqueror
    // is named.
    t1_.cancel();
    GameDataObject* g = game();
    if (!g) return;

    // rankFinal comes first, since the player's final rank is read from the game right after it.
    currentAwardWinner = CouncilAwards::rankFinal(*g);
    myFinalRank = g->myFinalRank;
    const auto conqueror = g->getCaptain(currentAwardWinner);
    // The line about the player's own place is left blank when that place is first. This heading
    // stays up, unlike those of the single awards.
    awardText(conqueror ? conqueror->characterName : "", CouncilAwards::CONQUEROR_SUBHEADING,
              myFinalRank != 1 ? CouncilAwards::finalPlaceLine(myFinalRank) : "", true);

    hideBhaargle();
    // The confetti falls where the conqueror's pillar stands now, before the pillar moves to the
    // middle.
    double conquerorX = GlobalVars::stageWC;
    for (std::size_t i = 0; i < g->captainsArray.size() && i < pillarsArray.size(); ++i)
        if (g->captainsArray[i]->characterNum == currentAwardWinner) conquerorX = pillarsArray[i]->x();
    burst(CONFETTI_FRAME, conquerorX, -10, PEXParticles::CONFETTI_FALL, 20);
    play("crowd_cheer3", 0.5);
    play("crowd_applause", 0.5);
    play("Victory1", 0.75);
    // Said even when the council has closed by then; it holds nothing of the screen.
    const std::string title = conqueror ? conqueror->captainAndFactionNameSound : "";
    platform::Timer::once(CONQUEROR_TITLE_AFTER_MS, [title] { voice(title); }).detach();

    std::unique_ptr<platform::Clip> portrait = platform::AssetLibrary::create("CaptainPortraitMC");
    portrait->gotoAndStop(currentAwardWinner);
    conquerorPic = picture(*portrait, "conquerorPic");
    conquerorPic->setPosition(GlobalVars::stageWC, GlobalVars::stageHC - 240);
    addChild(conquerorPic);
    platform::Tween::from(*conquerorPic, 2, {{"alpha", 0}, {"scaleX", 1.2}, {"scaleY", 1.2}}, "easeOutSine")
        ->delay(1);

    // The conqueror's pillar goes to the middle, just below the bottom edge, while the rest sink
    // out of sight. With a stage 600 high they end at y 640 and y 1400.
    for (std::size_t i = 0; i < g->captainsArray.size() && i < pillarsArray.size(); ++i) {
        if (g->captainsArray[i]->characterNum == currentAwardWinner)
            platform::Tween::to(*pillarsArray[i], 2,
                                {{"x", double(GlobalVars::stageWC)}, {"y", GlobalVars::stageH + 40.0}},
                                "easeOutSine");
        else
            platform::Tween::to(*pillarsArray[i], 1, {{"y", GlobalVars::stageH + 800.0}}, "easeInSine");
    }
    // A rebuild may still be pending from the last award; without this the counters would come
    // back after being cleared.
    countersTimer_.cancel();
    for (auto& counter : oceanHeartsArray)
        dropPicture(counter);
    oceanHeartsArray.clear();

    // From here on, a late curtain callback from doDrumroll and activateBhaargleButtons both do
    // nothing.
    ceremonyComplete = true;
    activateButtons();
}

// Shows a heading with two lines under it, replacing the one before. With stays false it fades
// after 3 s, but the faded picture is kept until the next heading drops it.
void PirateCouncilMenu::awardText(const std::string& heading, const std::string& subheading,
                                  const std::string& place, bool stays) {
    dropPicture(introText);
    std::unique_ptr<platform::Clip> clip = platform::AssetLibrary::create("EndGradientHeadingMC");
    clip->setText("gradientText.headingText", heading);
    clip->setText("awardText", subheading);
    clip->setText("myFinalRankText", place);
    introText = picture(*clip, "awardText");
    introText->setPosition(GlobalVars::stageWC, GlobalVars::stageHC);
    introText->setScale(2);
    addChild(introText);
    // Shrinks from scale 4 to the resting scale of 2 set above; the fade then carries on down to
    // 1.
    platform::Tween::from(*introText, 0.5, {{"scaleX", 4}, {"scaleY", 4}}, "easeOutBack");
    if (!stays)
        platform::Tween::to(*introText, 0.5, {{"alpha", 0}, {"scaleX", 1}, {"scaleY", 1}}, "easeOutSine")
            ->delay(3);
}

// Records the finished game in the save and the reached council in the game data before leaving
// for the next menu. Either object may be absent, and its mark is then skipped.
void PirateCouncilMenu::doneCouncil() {
    if (GlobalVars::saveGameObject) GlobalVars::saveGameObject->gameComplete = true;
    if (GlobalVars::gameDataObject) GlobalVars::gameDataObject->pirateCouncilReached = true;
    navMenuTo(MenuName::CAPTAIN_INTRO_MENU, MenuName::PIRATE_COUNCIL_MENU);
}
