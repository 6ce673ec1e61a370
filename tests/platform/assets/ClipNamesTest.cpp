/*
 * Checks the art library against the art folder in use, in two separate passes. The first walks a
 * table of clip names, asks AssetLibrary where each picture comes from, prints the answer and
 * makes the clip to see that it agrees; a name without art is counted and printed, but does not
 * fail the test. The second reads the SVG files as plain text and compares the ids each one
 * defines with those its url(#...) references use. Only the first changes shared state: it empties
 * the library's cache and swaps the log sink, which it puts back at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/assets/AssetLibrary.h"
#include "platform/runtime/Log.h"

using namespace platform;

namespace {
// Every library clip the game asks for by name so far, with who asks.
struct Wanted {
    // Goes to resolve and create exactly as written here. A misspelt name does not fail the test,
    // since the library answers it with a placeholder; it only shows up as PLACEHOLDER in the
    // printed list.
    const char* name;
    // Printed beside the name and used for nothing else, so its wording is free to change.
    const char* askedBy;
};
// One row is all a new clip needs, because the loop and the final total both take their length
// from the array. The order of rows decides only the order of the printed list. A name entered
// twice would be resolved, printed and counted twice.
const Wanted WANTED[] = {
    {"PreloaderMovieMC", "start-up preloader, pre-init picture"},
    {"IntroVideoMC", "desktop intro video"},
    {"PublisherMC", "publisher splash (two logo frames)"},
    {"SaveGameIconMC", "save icon"},
    {"LoadingScreenMC", "loading screen background"},
    {"LoadingTextMC", "loading screen quote"},
    {"LoadingWheelMC", "loading screen emblem wheels"},
    {"LoadingLogoMC", "loading screen logo"},
    {"DecisionBoxMC", "yes/no dialog"},
    {"InfoTextMC", "info panel"},
    {"PopupTextMC", "rising popup line"},
    {"MoreGamesImage", "more-games pages"},
    {"buttonRound", "round button"},
    {"ButtonIconMC", "round button icons"},
    {"RoundHighlightMC", "highlight behind the selected tab"},
    {"buttonRectangle", "rectangle button"},
    {"buttonInvis", "invisible button"},
    {"buttonAdventure", "adventure choice button"},
    {"buttonNobleDeed", "noble-deed choice button"},
    {"ArenaPanelMC", "tournament stage board"},
    {"ScorePanelMC", "tournament score notice"},
    {"NobleDeedsPanelMC", "noble deed told"},
    {"TournamentOutroMC", "tournament closing ceremony"},
    {"TournamentPortraitMC", "tournament ceremony portraits"},
    {"JoustingGreen", "joust: a tile of the field strip"},
    {"JoustingFence", "joust: a tile of the fence strip"},
    {"JoustingHorseMC", "joust: the knights' horse"},
    {"Jouster1MC", "joust: the knights (one of each leader's shown)"},
    {"PressCircleMC", "joust: the target ring of each aim"},
    {"PressCircleSelectorMC", "joust: the shrinking ring"},
    {"SpecialFXMC_2", "effect: taunt circle"},
    {"SpecialFXMC_3", "effect: miss cloud"},
    {"SpecialFXMC_5", "effect: battle slash"},
    {"SpecialFXMC_6", "effect: explosion"},
    {"SpecialFXMC_7", "effect: ice sparkle"},
    {"SpecialFXMC_9", "effect: big water splash"},
    {"CliffDivingBGMC", "cliff dive: upper cliff and the rocks under water"},
    {"CliffDiver2MC", "cliff divers (one of the family shown)"},
    {"SpecialFXMC_10", "effect: armour cloud"},
    {"SpecialFXMC_11", "effect: little splash"},
    {"SpecialFXMC_13", "effect: firework"},
    {"SpecialFXMC_15", "effect: morale low"},
    {"SpecialFXMC_17", "effect: lightning bolt"},
    {"SpecialFXMC_18", "effect: blood 1"},
    {"SpecialFXMC_19", "effect: blood 2"},
    {"SpecialFXMC_20", "effect: blood 3"},
    {"SpecialFXMC_21", "effect: blood 4"},
    {"SpecialFXMC_22", "effect: fancy sheen"},
    {"BarVialMC", "status bar vial"},
    {"DamageSplatMC", "damage splat"},
    {"GoldGiantTextMC", "giant gold text"},
    {"SilverGiantTextMC", "giant silver text"},
    {"LandBattleBackgroundMC", "battlefield by hour"},
    {"LandBattleFieldMC", "battlefield pictures (the background's skyBG)"},
    {"LandBattleFGMC", "battlefield foreground"},
    {"WizardsMC", "battle wizards"},
    {"SiegeCastleMC", "siege castle front"},
    {"SiegeCastleBackMC", "siege castle back"},
    {"CatapultMC", "field catapult"},
    {"CatapultMountedMC", "castle catapult"},
    {"BoilingOilMC", "pot of boiling oil"},
    {"BoulderMC", "catapult stone by ammunition level"},
    {"GoldChestSiegeMC", "a fallen tower's gold chest"},
    {"BatteringRamMC", "siege battering ram"},
    {"StretcherMC", "stretcher for a fallen leader"},
    {"SummoningCircleMC", "colossus duel summoning circle"},
    {"Heavy1MC", "battle figures (one of each family shown)"},
    {"Captain11MC", "garrison commander on the field"},
    {"GorillaMC", "land monster"},
    {"SoldierOptionsPanelMC", "army page cards"},
    {"SoldierCardMC", "army page: one troop card"},
    {"SoldierCatapultCardMC", "army page: catapults card"},
    {"SoldierAmmoCardMC", "army page: ammunition card"},
    {"SoldierPicMC", "troop pictures"},
    {"CaptainPicMC", "leader portraits (leader number + 1)"},
    {"CaptainPortraitMC", "leader portraits (leader number)"},
    {"CrestMC", "leader crests"},
    {"FoodIconMC", "army page header"},
    {"InfoTextShopMC", "army page bubble"},
    {"HighlightMC", "army page card highlight"},
    {"CharacterInfoPanelMC", "leader sheet"},
    {"CongratulationsMC", "level-up card"},
    {"StarBurstMassiveMC", "level-up starburst"},
    {"CaptainTextMC", "power text box"},
    {"SkillUpgradeMC", "power level pips"},
    {"LeadersImageBGMC", "rankings table"},
    {"LeaderRowMC", "rankings row"},
    {"IslandPanelBGMC", "province card"},
    {"BigChapterMC", "chapter title cards"},
    {"SepiaMapMC", "mission result background"},
    {"SurvivalBGMC", "survival card background"},
    {"CampaignBGMC", "campaign card background with the home landscape"},
    {"ChapterHeadingMC", "mission card headings"},
    {"CaptainInfoPanel2MC", "conquest start card's leader panel"},
    {"SkyMC", "sky backdrop (hours, clouds, sun and moon, stars)"},
    {"AdventureScrollMC", "adventure scroll (plain and tournament) with its result lines"},
    {"adventurebg", "adventure scenes and the tournament grounds"},
    {"RainSheetMC", "heavy rain sheet"},
    {"ParleyMC", "parley board"},
    {"ParleyPortraitMC", "parley portrait"},
    {"BuyTroopsPanelMC", "troop market page"},
    {"UpgradeGlowMC", "troop market upgrade flash"},
    {"GarrisonPanelMC", "garrison board"},
    {"TacticsPanelMC", "war council sheet"},
    {"NewGameImage", "new-game wizard: heading card"},
    {"ChooseGameModeMC", "new-game wizard: the four mode cards"},
    {"StartHereMC", "new-game wizard: start-here marker"},
    {"CaptainPortraitFrameMC", "new-game wizard: leader highlight"},
    {"CaptainPortraitDetailedMC", "new-game wizard: large leader portraits"},
    {"CaptainInfoPanelMC", "new-game wizard: leader information card"},
    {"WorldSettingsPanelMC", "new-game wizard: realm panel"},
    {"WorldSettingsOptionsMC", "new-game wizard: realm cards, a frame per value"},
    {"LoadGameMC", "campaign save slots and their confirmation"},
    {"BigBattleHeadingMC", "battle command bar: the intro heading"},
    {"BattleCaptainsAllMC", "battle command bar: leader portraits (leader number + 1)"},
    {"LandMonstersMC", "battle command bar: land monster portraits"},
    {"MiniSpeechBubbleMC", "speech bubbles: chatter (frames 1 to 4), leaders' speech (frames 5 and 6)"},
    {"DragonMC", "battle powers: the airstrike's dragon"},
    {"MeteorMC", "battle powers: the airstrike's meteor"},
    {"CraterMC", "battle powers: a meteor's crater"},
    {"BoulderBitMC", "battle powers: a meteor's rock bits (frames 20 to 23)"},
    {"CloudMC", "battle powers: the lightning's storm cloud"},
    {"GodBeamMC", "battle powers: the mass heal's beam"},
    {"GauntletMC", "battle powers: an iron gauntlet"},
    {"FearReaperMC", "battle powers: the reaper of fear by leader"},
    {"CrittersMC", "battle powers: the critters by leader"},
    {"PsycheUpMC", "battle stances: psyche-up and hold-fast emblems"},
    {"EnemyOrdersBubbleMC", "battle command bar: the computer's order bubble"},
    {"BloodSplatMC", "battlefield blood: red and undead splashes stamped into the ground"},
    {"BloodSplatBigMC", "battlefield casualty counter: the big splat with its dead and injured"},
    {"VictoryMC", "land battle: the result banner"},
    {"ArrowMC", "land battle: arrows by archery level"},
    {"Scroll_BattleMC", "battle scroll: the parchment by side, monster and colossus duel"},
    {"ScrollPortraitMC", "battle scroll: leader portraits and the garrison's"},
    {"HeartBarMC", "battle scroll: heart row and boss gauge, each also mirrored"},
    {"BossPortraitMC", "battle scroll: the colossi's and land monsters' portraits"},
    {"BattleCountMC", "battle scroll: army and siege count rows"},
    {"MoraleIconCombatMC", "battle scroll: morale tags by band and side"},
    {"SurvivalUpgradePanelMC", "survival upgrades: the grid of nine cards"},
    {"SurvivalLightTroopMC", "survival upgrades: light soldiers by leader look"},
    {"SurvivalHeavyTroopMC", "survival upgrades: heavy soldiers by leader look"},
    {"SurvivalRangedTroopMC", "survival upgrades: archers by leader look"},
    {"SurvivalCavalryTroopMC", "survival upgrades: horsemen by leader look"},
    {"SurvivalCaptainTroopMC", "survival upgrades: the leader (leader number + 1)"},
    {"DeathHeadingMC", "game-over phase: the heading"},
    {"LandBattleBGMC", "quick battle: the 15 battlefield previews"},
    {"BattlefieldFrameMC", "quick battle: preview border and backing"},
    {"CaptainSelectPictureMC", "quick battle: leader pictures"},
    {"SquireMascotMC", "quick battle: the mascot"},
    {"IslandSpecialsMC", "province marks (flag and crest, castle, improvement, dig, special)"},
    {"IslandCastleMC", "a stronghold's castle (owner)"},
    {"SwordIconMC", "end of the marching line"},
    {"PlatosMC", "wandering monster"},
    {"AutomatonMC", "wandering monster"},
    {"ShitzurantulaMC", "wandering monster"},
    {"YetiProjectMC", "wandering monster"},
    {"CollectableMC", "collectable prizes (kind)"},
    {"CaptainIntroBackgroundsMC", "leader introduction and epilogue pages"},
    {"CaptainIntroBigTextMC", "introduction and epilogue words"},
    {"BigNameTextMC", "introduction name banners"},
    {"GalleonTitleMC", "council cutscene: ships"},
    {"CragenbachMC", "council cutscene pictures"},
    {"EndGradientHeadingMC", "council captions and award headings"},
    {"BhaarglePicMC", "council: the sorcerer's speech box"},
    {"PillarMC", "council: a leader's pillar"},
    {"FinalOceanHeartsMC", "council: a leader's Laurel counter"},
    {"OceanHeartMC", "council: the award token"},
    {"PirateCouncilCurtainMC", "council: the curtain"},
    {"ThankyouMC", "thank-you pages"},
};

// Whatever is neither Art nor Painter is printed as PLACEHOLDER, and the capitals make those rows
// easy to find in a long list. The counters in the test below work the other way round, taking
// whatever is not Placeholder as real, so a new kind of source has to be added in both places.
const char* sourceName(Clip::Source s) {
    return s == Clip::Source::Art ? "art" : s == Clip::Source::Painter ? "painter" : "PLACEHOLDER";
}
} // namespace

// Lists which clips have real art yet, so the gap stays visible in the log.
TEST(ClipNamesTest, EveryWantedClipResolves) {
    // Forgets what the library worked out for earlier tests in the same process, so that each name
    // is looked up afresh rather than answered from the cache.
    AssetLibrary::clearCache();
    // The sink is shared by the whole process, so the one it replaces is kept for putting back at
    // the end.
    auto previous = setLogSink([](LogLevel, const std::string&) {}); // one warning per placeholder
    int real = 0, placeholders = 0;
    // The checks in this loop are all EXPECTs, so one bad clip does not hide the rows after it,
    // and the sink is still restored below. An ASSERT here would leave the test early and keep the
    // log silent for the tests that follow.
    for (const auto& w : WANTED) {
        // The source is asked for before any clip is made, so that the answer can be compared with
        // the clip's own below. The conditional on the next line picks one of the two counters and
        // raises it, so their sum is always the number of rows walked.
        Clip::Source s = AssetLibrary::resolve(w.name);
        (s == Clip::Source::Placeholder ? placeholders : real)++;
        std::cout << "  " << sourceName(s) << "\t" << w.name << "\t(" << w.askedBy << ")\n";
        // A missing name gives a placeholder clip, not a null pointer, so the result is used
        // straight away.
        auto clip = AssetLibrary::create(w.name);
        // resolve and create have to agree: if they did not, the printed list would describe other
        // art than the game gets.
        EXPECT_EQ(clip->source(), s) << w.name;
        // Frames are numbered from 1, so even a placeholder needs one frame to stand on.
        EXPECT_GE(clip->totalFrames(), 1) << w.name;
    }
    // Clips drawn by a painter are counted as having art here, because the first counter takes
    // everything but placeholders.
    std::cout << "clips with art: " << real << " of " << std::size(WANTED)
              << ", placeholders: " << placeholders << "\n";
    setLogSink(previous);
}

namespace {
// The names that follow each `marker` in `svg`, up to `end`.
std::set<std::string> namesAfter(const std::string& svg, const std::string& marker, char end) {
    // A set, since one gradient is often used by many shapes: ten references to it give one name,
    // and so at most one failure for each file.
    std::set<std::string> names;
    // The search goes on one character after the last match, so no later marker is skipped, and it
    // ends when find returns npos.
    for (std::size_t at = svg.find(marker); at != std::string::npos; at = svg.find(marker, at + 1)) {
        // With the marker "url(#" and the end ')', the text fill="url(#sky)" gives "sky": from is
        // the index just after the '#', and to is that of the bracket.
        const std::size_t from = at + marker.size(), to = svg.find(end, from);
        // A marker with no end character after it is passed over, because there is no telling
        // where its name stops.
        if (to != std::string::npos) names.insert(svg.substr(from, to - from));
    }
    return names;
}
} // namespace

// A fill or stroke naming a gradient the file does not define paints nothing:
// the council's speech box once showed the curtain through its parchment.
TEST(ClipNamesTest, EveryPaintAnArtFileNamesIsDefinedInIt) {
    // Counts the SVG files read, so that a run that found next to nothing cannot pass for a good
    // one.
    int files = 0;
    // The walk takes in subfolders too. If the folder does not exist, this constructor throws and
    // the test fails here, before the count at the end is reached.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(AssetLibrary::artFolder())) {
        // Compares the extension exactly, so a file ending in ".SVG" is neither read nor counted.
        if (entry.path().extension() != ".svg") continue;
        ++files;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string svg = text.str();
        // The space before id keeps out attributes that merely end in those letters, such as
        // data-grid="4". Ids of every element are collected, not just those of gradients, so the
        // check proves that a name exists in the file and not that it is something to paint with.
        const std::set<std::string> ids = namesAfter(svg, " id=\"", '"');
        // Any url(#...) reference is checked, whichever attribute holds it, and only against the
        // ids of the same file; a gradient of that name in another file does not count.
        // ADD_FAILURE lets the walk go on, so one run lists every undefined name in the folder.
        for (const std::string& paint : namesAfter(svg, "url(#", ')'))
            if (!ids.count(paint))
                ADD_FAILURE() << entry.path().filename().string() << " paints with #" << paint
                              << " but never defines it";
    }
    // Catches a folder that exists but holds little or no art, where the loop above would have
    // nothing to complain about.
    EXPECT_GT(files, 100) << "the art folder was not found";
}
