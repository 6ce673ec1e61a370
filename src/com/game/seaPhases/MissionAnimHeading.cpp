// The mission card's heading: which frame the card shows and what it writes
// into it, by mode and campaign state.
#include "com/game/GlobalVars.h"
#include "com/game/menu/GamePortal.h"
#include "com/game/misc/Achievements.h"
#include "com/game/seaPhases/MissionAnim.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/tomes/QuestObject.h"
#include "com/game/tomes/tomeOfCharacters.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/tomes/tomeOfQuests.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/SoundManager.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/display/Image.h"
#include "platform/tween/Tween.h"

#include <cctype>

namespace {

// Compared with survivalCurrentRound, not with the round number the heading shows, which is
// counted from the fights won.
constexpr int SURVIVAL_ACHIEVEMENT_ROUND = 10;
constexpr double HEADING_DELAY_S = 0.25, HEADING_FADE_S = 0.25;

// A numeral of the table, or the number's digits past its end.
std::string numeral(int n) {
    const std::string roman = tomeOfKnowledge::wordAt(tomeOfKnowledge::romanNumeralsArray, n);
    return roman.empty() ? std::to_string(n) : roman;
}

std::string lowerFirst(std::string text) {
    // tolower is undefined for negative values, which a plain char can hold, hence the cast. "The
    // Kraken" becomes "the Kraken", so a title can stand in mid-sentence.
    if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    return text;
}

void voice(const std::string& key) {
    if (GlobalVars::voiceOn && GlobalVars::gameSounds) GlobalVars::gameSounds->playSound(key);
}

void achievement(const std::string& id) {
    if (GlobalVars::gamePortal) GlobalVars::gamePortal->setAchievement(id);
}

void showFrame(platform::Clip& heading, const char* part, int frame) {
    // A part the heading does not have is passed over without error.
    if (platform::Clip* p = heading.part(part)) p->gotoAndStop(frame);
}

} // namespace

void MissionAnim::showChapterAnim() {
    if (killed_) return;
    std::string tagline;
    // A new clip for each drawing, so no text or frame of the former state carries over.
    auto heading = platform::AssetLibrary::create(HEADING_CLIP);
    if (campaignMode)
        tagline = fillCampaignHeading(*heading);
    else if (survivalMode)
        tagline = fillSurvivalHeading(*heading);
    else
        tagline = fillConquestHeading(*heading);
    heading->setText("taglineText", tagline);
    // Has to follow the fill, which sets headingFrame, and the tagline, since the picture is drawn
    // from the clip as it stands now.
    placeHeading(*heading);
    headingMC = std::move(heading);
}

std::string MissionAnim::fillCampaignHeading(platform::Clip& heading) {
    // Read without a check: build has already called saved(), which makes the record when there is
    // none.
    SaveGameObject& s = *GlobalVars::saveGameObject;
    // The card keeps its own share of the quest, so the reference q stays good even if the game
    // record drops it.
    quest_ = tomeOfQuests::getQuestObject(s.currentChapter, s.currentMission);
    if (GlobalVars::gameDataObject) GlobalVars::gameDataObject->currentQuestObject = quest_;
    const QuestObject& q = *quest_;
    std::string tagline;
    // The story comes before a result, and a result before the brief, whatever combination of
    // flags is set.
    if (s.showChapterStart) {
        headingFrame = FRAME_STORY;
        // Cleared as soon as the story is drawn, so the next drawing moves on to the brief or the
        // result.
        s.showChapterStart = false;
        heading.setText("chapterText", tomeOfQuests::getChapterTitle(s.currentChapter));
        tagline = tomeOfQuests::getChapterStory(s.currentChapter);
        showFrame(heading, "leaderPic", q.playerLeader);
        if (GlobalVars::gameDataObject) GlobalVars::gameDataObject->playFactionTitle(q.playerLeader);
        // If the player moves on within these 4 seconds, the brief puts its own timer in this
        // one's place, and the song starts half a second after the brief instead.
        if (!s.missionIsOver)
            musicTimer_ =
                platform::Timer::once(STORY_MUSIC_DELAY_MS, lifeToken(), [this] { playChapterSong(); });
    } else if (s.missionIsOver) {
        // Must come before the voice and the lament below, or it would cut them off too.
        if (GlobalVars::gameSounds) GlobalVars::gameSounds->stopAllSounds();
        if (s.missionSucceeded) {
            headingFrame = FRAME_WON;
            if (s.currentChapter == 1 && s.currentMission == 1) achievement(Achievements::MISSION_1);
            // Finishing the last mission of chapter 3, for instance, gives "CHAPTER_3". The final
            // chapter is handled apart, by its first mission.
            if (s.currentChapter >= 1 && s.currentChapter <= 8 &&
                s.currentMission == tomeOfQuests::MISSIONS_PER_CHAPTER)
                achievement("CHAPTER_" + std::to_string(s.currentChapter));
            if (s.currentChapter == tomeOfQuests::FINAL_CHAPTER && s.currentMission == 1)
                achievement(Achievements::CHAPTER_9);
            titleThemeTimer_ =
                platform::Timer::once(TITLE_THEME_DELAY_MS, lifeToken(), [this] { playTitleTheme(); });
            voice("TheMissionHasBeenCompleted");
            heading.setText("missionHeadingText", "The mission has been completed!");
            tagline = q.missionSuccessText;
        } else {
            headingFrame = FRAME_FAILED;
            voice("TheMissionHasFailed");
            // The lament sounds whatever the music setting.
            if (GlobalVars::gameSounds) GlobalVars::gameSounds->playSound("DeathTheme");
            heading.setText("missionHeadingText", "The mission has failed.");
            tagline = q.missionFailText;
        }
        // A result has no objective to show, so the field is emptied.
        heading.setText("missionObjectiveText", "");
        heading.setText("chapterText", q.finalBattle
                                           ? "Final Mission : " + q.missionTitle
                                           : "Mission " + numeral(s.currentMission) + ": " + q.missionTitle);
    } else {
        headingFrame = FRAME_BRIEF;
        // Tells pressReady that the next press starts play instead of drawing the card again.
        missionShown = true;
        heading.setText("chapterText", q.missionTitle);
        heading.setText("missionHeadingText", q.finalBattle ? std::string("Final Mission")
                                                            : "Chapter " + numeral(s.currentChapter) +
                                                                  ", Mission " + numeral(s.currentMission));
        heading.setText("missionObjectiveText", q.missionObjective);
        tagline = q.missionText;
        musicTimer_ = platform::Timer::once(BRIEF_MUSIC_DELAY_MS, lifeToken(), [this] { playChapterSong(); });
    }
    // One jump for all three states, after each has chosen its frame.
    heading.gotoAndStop(headingFrame);
    // This part's frames run one ahead of the leader's number: leader 3 is on frame 4 here, but on
    // frame 3 of the "leader" part below.
    showFrame(heading, "captainPic2", q.playerLeader + 1);
    showFrame(heading, "leader", q.playerLeader);
    if (platform::Clip* crest = heading.part("flag.crest")) {
        // Made only to give setupCrest the leader's number; it does not join the game.
        SailorObject leader(q.playerLeader, CharacterTypes::CAPTAIN);
        tomeOfCharacters::setupCrest(*crest, leader);
    }
    return tagline;
}

std::string MissionAnim::fillSurvivalHeading(platform::Clip& heading) {
    const GameDataObject* game = GlobalVars::gameDataObject.get();
    // May be null, without a game or without an opponent. The leader's frame is then used with an
    // empty name, title and quote.
    const SailorObject* foe = game ? game->enemyCaptainObject.get() : nullptr;
    if (game && game->survivalCurrentRound >= SURVIVAL_ACHIEVEMENT_ROUND)
        achievement(Achievements::WIN_SURVIVAL_MODE);
    voice("SurvivalRound");
    std::string tagline;
    if (foe && foe->isMonster) {
        headingFrame = FRAME_SURVIVAL_MONSTER;
        tagline =
            "Your next opponent is " + foe->characterName + ", " + lowerFirst(foe->characterTitle) + ".";
        heading.gotoAndStop(headingFrame);
        // The monsters' numbers follow on from others, so number 12 is on frame 1 of this part.
        showFrame(heading, "monster", foe->characterNum - 11);
    } else {
        headingFrame = FRAME_SURVIVAL_LEADER;
        heading.gotoAndStop(headingFrame);
        const std::string name = foe ? foe->characterName : "";
        const std::string title = foe ? foe->characterTitle : "";
        if (foe) showFrame(heading, "captainPic", foe->characterNum);
        // Before the first round is behind the player, an opening line takes the place of the
        // usual one.
        if (game && game->survivalCurrentRound == 0)
            tagline = "One does not defeat Survival Mode. One only endures it! Now, face the " + title + ".";
        else
            tagline = "Your next opponent is " + name + " and the " + title + ".";
    }
    heading.setText("survivalQuoteText", "'" + (foe ? foe->survivalQuote : std::string()) + "'");
    // Counts the fight about to begin: none won gives round 1, four won gives round 5. Without a
    // game it is round 1 as well.
    heading.setText("roundText", numeral((game ? game->survivalFightsWon : 0) + 1));
    return tagline;
}

std::string MissionAnim::fillConquestHeading(platform::Clip& heading) {
    headingFrame = FRAME_CONQUEST;
    // The frame is set before showChapterAnim writes the tagline into the clip.
    heading.gotoAndStop(headingFrame);
    // The herald's line is part of the start card, whatever the voice setting.
    if (GlobalVars::gameSounds) GlobalVars::gameSounds->playSound("TheBattleOfKessaryHasBegun");
    return conquestTagline();
}

std::string MissionAnim::conquestTagline() {
    // This goal has no time limit, so the days left are not mentioned. The card and the picture
    // made ahead both take their text from here and so read alike.
    if (GlobalVars::saveGameObject && GlobalVars::saveGameObject->destroyAllEnemies)
        return "Destroy all enemies to be crowned the victor of the Crusades!";
    const int days = GlobalVars::gameDataObject ? GlobalVars::gameDataObject->daysUntilEndGame : 0;
    return "The War Council will convene in " + std::to_string(days) + " days to declare a victor.";
}

std::unique_ptr<platform::Clip> MissionAnim::conquestHeadingClip() {
    // Builds the same picture as showChapterAnim does in a conquest, but plays no sound and
    // touches no card, so it can run before a card exists.
    auto heading = platform::AssetLibrary::create(HEADING_CLIP);
    heading->gotoAndStop(FRAME_CONQUEST);
    heading->setText("taglineText", conquestTagline());
    return heading;
}

void MissionAnim::placeHeading(platform::Clip& heading) {
    const std::string pool = headingPool();
    if (chapterHeading) {
        // Ends the fade of the former heading before its picture is removed and its pack freed.
        platform::Tween::killTweensOf(chapterHeading.get());
        chapterHeading->removeFromParent(true);
        chapterHeading = nullptr;
    }
    // Frees the heading's sequence only; the panel and the portraits share this pool.
    dropFiled(pool, SEQ_HEADING);
    // Only the frame in use is drawn. For the conquest card this is the key under which the
    // picture made ahead is waiting.
    chapterHeading = GameAssets::convertToImage(heading, pool, SEQ_HEADING, headingFrame, headingFrame);
    chapterHeading->setName("chapterHeading");
    chapterHeading->setPosition(GlobalVars::stageWC, HEADING_TOP);
    addChild(chapterHeading);
    chapterHeading->setAlpha(0);
    // The delay equals the time of the card's own fade, so on a first drawing without an offer the
    // heading begins to show as the card reaches full opacity.
    platform::Tween::to(*chapterHeading, HEADING_FADE_S, {{"alpha", 1}}, "easeOutSine")
        ->delay(HEADING_DELAY_S)
        .owner(lifeToken());
    if (GlobalVars::gameSounds) GlobalVars::gameSounds->playSound("Book_TurnPage_05");
}
