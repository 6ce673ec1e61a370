// The leaders ranked by a statistic, the player's place spoken aloud, and the
// leaders' stings and spoken titles.

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "com/game/GlobalVars.h"
#include "com/game/misc/GameModes.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/twsTools/utils/SoundManager.h"

namespace {

using Statistic = std::function<int(SailorObject&)>;

// Both "islands" and "provinces" rank on this one count, the length of the list of provinces a
// leader holds.
int provincesOwned(SailorObject& s) {
    return static_cast<int>(s.islandsOwnedArray.size());
}

// Shared by the keys "totalBattlesWon" and "victories", which therefore rank alike.
int battlesWon(SailorObject& s) {
    return s.totalBattlesWon;
}

// Keys as the rankings page, the leader panel and the council of lords ask for them.
const std::map<std::string, Statistic>& statistics() {
    // Built on the first call and kept, so later rankings only look a key up. "powerScore" reads
    // the stored field, while "overall" calls getPowerScore() on the leader; the two are separate
    // entries and need not be swapped for one another.
    static const std::map<std::string, Statistic> table{
        {"gold", [](SailorObject& s) { return s.gold; }},
        {"totalBattlesWon", battlesWon},
        {"victories", battlesWon},
        {"characterLevel", [](SailorObject& s) { return s.characterLevel; }},
        {"islands", provincesOwned},
        {"provinces", provincesOwned},
        {"army", [](SailorObject& s) { return s.totalSoldiers; }},
        {"garrisonTroops", [](SailorObject& s) { return s.garrisonTroops; }},
        {"enemiesVanquished", [](SailorObject& s) { return static_cast<int>(s.vanquishedArray.size()); }},
        {"campaignArmy", [](SailorObject& s) { return s.currentCrew; }},
        {"totalBattlesLost", [](SailorObject& s) { return s.totalBattlesLost; }},
        {"totalSoldiersLost", [](SailorObject& s) { return s.totalSoldiersLost; }},
        {"laurels", [](SailorObject& s) { return s.laurels; }},
        {"powerScore", [](SailorObject& s) { return s.powerScore; }},
        {"overall", [](SailorObject& s) { return s.getPowerScore(); }},
    };
    return table;
}

// Fills a leader's row in place: a row kept from the last ranking keeps the
// room of its names, so that a ranking asked for on every turn makes none.
void fillRow(LeaderRankRecord& r, const SailorObject& s, int stat) {
    // The value the order was made on, kept beside the fixed figures below. It is 0 in each row
    // when the key asked for is not in the table.
    r.rankStat = stat;
    // The same number goes into cNum and characterNum; getLeaderRank matches on cNum.
    r.cNum = s.characterNum;
    r.characterNum = s.characterNum;
    r.characterName = s.characterName;
    r.characterTitle = s.characterTitle;
    r.characterLevel = s.characterLevel;
    r.captainNameSound = s.captainNameSound;
    r.factionNameSound = s.factionNameSound;
    r.captainAndFactionNameSound = s.captainAndFactionNameSound;
    r.powerScore = s.powerScore;
    r.gold = s.gold;
    r.totalBattlesWon = s.totalBattlesWon;
    r.islands = static_cast<int>(s.islandsOwnedArray.size());
    r.army = s.totalSoldiers;
    r.garrisonTroops = s.garrisonTroops;
    r.enemiesVanquished = static_cast<int>(s.vanquishedArray.size());
    r.campaignArmy = s.currentCrew;
    r.totalBattlesLost = s.totalBattlesLost;
    r.totalSoldiersLost = s.totalSoldiersLost;
    r.laurels = s.laurels;
    r.eliminated = s.eliminated;
}

// Two sound keys for one leader: playCaptainJingle uses the stinger and playFactionTitle the
// title.
struct LeaderSounds {
    const char* stinger;
    const char* title;
};

// Leader numbers 5 and 6 have no row. The two methods that look numbers up here treat a missing
// row as silence, so a number outside the table plays nothing.
const std::map<int, LeaderSounds>& leaderSounds() {
    static const std::map<int, LeaderSounds> table{
        {1, {"ArglaxxStinger", "ArglaxxAndTheBeastForce"}},
        {2, {"LionelStinger", "KingLionelAndTheKingdomOfPhaetor"}},
        {3, {"HelmguardStinger", "CelenHelmguardAndTheIronRepublic"}},
        {4, {"HeChaosStinger", "HeChaosAndTheLegionOfH"}},
        {7, {"BorsStinger", "BorsTheMightyAndTheSonsOfFrost"}},
        {8, {"BelgraveStinger", "SirBelgraveAndTheTemplarChurch"}},
        {9, {"WolfgangStinger", "BaronWolfgangAndTheFreeStatesOfBraxis"}},
        {10, {"AntaresStinger", "AntaresAndTheDeathImperium"}},
    };
    return table;
}

// Does nothing while there is no sound manager, so callers need not test for one. The voice and
// music settings are not looked at here; the callers check them first.
void play(const std::string& key) {
    if (GlobalVars::gameSounds) GlobalVars::gameSounds->playSound(key);
}

void stop(const std::string& key) {
    if (GlobalVars::gameSounds) GlobalVars::gameSounds->stopSound(key);
}

} // namespace

// Brings the leaders' figures up to date, ranks them highest first and rewrites leaderRanksArray,
// then returns a copy of it. getLeaderRank reads the member array, so its answers refer to the
// last statistic ranked here.
std::vector<LeaderRankRecord> GameDataObject::rankLeadersOn(const std::string& searchType) {
    const auto& table = statistics();
    // A key that is not in the table is no error: each leader then gets 0, and the stable sort
    // leaves them in the order of captainsArray.
    const auto found = table.find(searchType);
    // The leaders' statistics first, ranked as (statistic, leader) pairs: a
    // stable sort of those keeps the order of equals as a sort of the rows
    // would, and moves no row.
    std::vector<std::pair<int, SailorObject*>> order;
    order.reserve(captainsArray.size());
    for (const auto& leader : captainsArray) {
        if (!leader) continue;
        // This comes before the statistic is read, so that the ranked value and the row filled
        // later both see the refreshed leader.
        leader->updateStats();
        order.emplace_back(found != table.end() ? found->second(*leader) : 0, leader.get());
    }
    // Larger values come first. Leaders A, B and C with 5, 9 and 5 end as B, A, C, since A stood
    // before C to begin with.
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    // Empty slots of captainsArray were skipped above, so there can be fewer rows than slots.
    // Resizing, rather than clearing, is what keeps the old rows for fillRow to write over.
    leaderRanksArray.resize(order.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        fillRow(leaderRanksArray[i], *order[i].second, order[i].first);
    return leaderRanksArray;
}

// Gives the zero-based place in the last ranking, so the leader at the top gets 0. A null leader,
// or one without a row, also gets 0.
int GameDataObject::getLeaderRank(const std::shared_ptr<SailorObject>& cObject) const {
    if (!cObject) return 0;
    for (std::size_t i = 0; i < leaderRanksArray.size(); ++i)
        if (leaderRanksArray[i].cNum == cObject->characterNum) return static_cast<int>(i);
    return 0;
}

namespace {

// "YouAreCurrentlyIn" + place word + "Place"; the last place of the game is always "Last".
std::string placeAnnouncement(int place, int leaders) {
    // The last place is tested first, so it wins over the word list. With eight leaders, place 7
    // gives "YouAreCurrentlyInLastPlace" even if the list has a word for 7; a place beyond the
    // list's end also becomes "Last" and never reaches wordAt.
    const auto& words = tomeOfKnowledge::placeRanksArray;
    const std::string word = place == leaders - 1 || place >= static_cast<int>(words.size())
                                 ? "Last"
                                 : tomeOfKnowledge::wordAt(words, place);
    return "YouAreCurrentlyIn" + word + "Place";
}

} // namespace

void GameDataObject::doLeaderRankNarration(bool playSnd) {
    // The player's spoken name is cut off first, so that it does not talk over the announcement.
    if (myCaptainObject) stop(myCaptainObject->captainAndFactionNameSound);
    // The ranking must be made before getLeaderRank is asked, because that method only searches
    // the rows made here.
    rankLeadersOn("overall");
    const std::string key =
        placeAnnouncement(getLeaderRank(myCaptainObject), static_cast<int>(captainsArray.size()));
    // Stopped even when nothing will be played: with the voice off or playSnd false, the call
    // still silences this announcement.
    stop(key);
    if (!GlobalVars::voiceOn || !playSnd) return;
    // The first mission of the campaign keeps the narrator for its own lessons.
    const bool firstMission = RunningGame::gameMode() == GameModes::CAMPAIGN &&
                              RunningGame::saved().currentChapter == 1 && currentMission == 1;
    if (!firstMission) play(key);
}

// The key being spoken is not stored, so the ranking is made again and the key rebuilt from the
// player's place.
void GameDataObject::stopLeaderRankNarration() {
    rankLeadersOn("overall");
    stop(placeAnnouncement(getLeaderRank(myCaptainObject), static_cast<int>(captainsArray.size())));
}

// The stinger needs both the music and the voice switched on; the title in playFactionTitle needs
// the voice alone.
void GameDataObject::playCaptainJingle(int cNum) {
    if (!GlobalVars::musicOn || !GlobalVars::voiceOn) return;
    const auto row = leaderSounds().find(cNum);
    if (row != leaderSounds().end()) play(row->second.stinger);
}

void GameDataObject::playFactionTitle(int cNum) {
    if (!GlobalVars::voiceOn) return;
    const auto row = leaderSounds().find(cNum);
    if (row != leaderSounds().end()) play(row->second.title);
}
