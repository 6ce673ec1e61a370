// The leader display's drawing: the acting party's picture filled in anew
// (its art kept per leader, its words drawn again only where they change),
// the player's realm or a computer leader's strength words, the turn orbs,
// the conquest rank and the season line or the countdown to the council.

#include <algorithm>
#include <cmath>

#include "com/game/GlobalVars.h"
#include "com/game/misc/GameModes.h"
#include "com/game/misc/GameProfile.h"
#include "com/game/panels/LeadersOverlay.h"
#include "com/game/tomes/tomeOfCharacters.h"
#include "com/game/tomes/tomeOfHeraldry.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/tomes/tomeOfSpecialEvents.h"
#include "com/game/tomes/tomeOfTime.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SeaObject.h"
#include "com/twsTools/animation/PanelPicture.h"
#include "com/twsTools/utils/UNumber.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/display/Image.h"

namespace {

std::string text(int n) {
    return UNumber::toString(n);
}

// "+n" in the gain colour from 0 up, "-n" in the loss colour below.
void signedText(platform::Clip& pic, const std::string& field, int value) {
    pic.setText(field, value >= 0 ? "+" + text(value) : text(value));
    if (platform::ClipText* t = pic.text(field))
        t->color = value >= 0 ? LeadersOverlay::GAIN_COLOUR : LeadersOverlay::LOSS_COLOUR;
}

void hidePart(platform::Clip& pic, const std::string& name) {
    if (platform::Clip* part = pic.part(name)) part->setVisible(false);
}

std::string upper(std::string s) {
    // Taking each character as unsigned char matters because toupper is undefined for negative
    // values, which a plain char can hold.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// Guards the table lookup: the valid indexes are 0 to 5, and anything else, negative included,
// reads "Unknown" rather than running off the array.
std::string strengthWord(const std::array<std::string, 6>& words, int index) {
    return index >= 0 && index < static_cast<int>(words.size()) ? words[static_cast<std::size_t>(index)]
                                                                : "Unknown";
}

} // namespace

// Turns a headcount into one of six words by rounding up to whole steps. With a count above 1, a
// total of exactly one step gives index 1, one soldier more gives index 2, and more than five
// steps falls through to "Unknown". A count of 0 or 1 gives index 0 whatever the total is.
std::string LeadersOverlay::armyWord(int totalSoldiers, int armyCount) {
    const int index = armyCount <= 1 ? 0 : UNumber::ceilToInt(totalSoldiers / double(ARMY_WORD_STEP));
    return strengthWord(armyStrengths, index);
}

std::string LeadersOverlay::treasuryWord(int gold) {
    // Dividing as double keeps the fraction for the rounding up, so even one gold piece leaves
    // index 0, the word for an empty treasury.
    const int index = gold == 0 ? 0 : UNumber::ceilToInt(gold / double(TREASURY_WORD_STEP));
    return strengthWord(treasuryStrengths, index);
}

// Detaches the picture without disposing of it, since keptPicture_ still holds the same object and
// addPicture puts it up again.
void LeadersOverlay::removePicture() {
    if (leadersOverlayPic) leadersOverlayPic->removeFromParent(false);
    leadersOverlayPic = nullptr;
}

// Needs leadersOverlayPicMC to be filled already, because the clip is dereferenced here; fillIn
// does that before it marks a picture as due.
void LeadersOverlay::addPicture() {
    if (!keptPicture_) keptPicture_ = std::make_shared<PanelPicture>(section, PICTURE);
    leadersOverlayPic = keptPicture_;
    leadersOverlayPic->show(*leadersOverlayPicMC);
    leadersOverlayPic->setY(PICTURE_DROP);
    addChild(leadersOverlayPic);
}

// Fills the display in and puts the picture up in the same call. If fillIn stops early after
// clearing the flag, nothing is due and no picture is added.
void LeadersOverlay::updateLeadersOverlay() {
    fillIn();
    if (pictureDue_) showDuePicture();
}

// Leaves the picture to the next render, so several updates before one frame cost a single
// showing.
void LeadersOverlay::updateLeadersOverlayLater() {
    fillIn();
}

// addPicture adds the picture as the topmost child, which would cover the force turn bar, so the
// bar is moved back to the top afterwards.
void LeadersOverlay::showDuePicture() {
    pictureDue_ = false;
    addPicture();
    if (forceTurnBar) setChildIndex(forceTurnBar.get(), numChildren() - 1);
}

// A due picture is added before the children are drawn, so it appears in this very frame.
void LeadersOverlay::render(platform::Painter& painter, const platform::RenderState& state) {
    if (pictureDue_ && !killed_) showDuePicture();
    Sprite::render(painter, state);
}

// Gathers the leader's figures, takes the old picture down, then dresses the clip with art and
// words. The picture is marked due as the last step, so a return on the way leaves the display
// without a new one.
void LeadersOverlay::fillIn() {
    GameDataObject* game = RunningGame::game();
    if (killed_ || !game || game->isColossusQuest) return;
    // Falls back to the acting captain when nobody is selected; the choice is stored, so later
    // calls keep showing him until the selection is changed elsewhere.
    if (!selectedCaptainObject) selectedCaptainObject = game->currentCaptainObject;
    if (!selectedCaptainObject) return;
    SailorObject& leader = *selectedCaptainObject;

    forceTurnCounter = 0;
    const bool mine = leader.characterNum == game->myCaptainNum;
    // Filling in the display also sets the game's thinking flag: it is true whenever the leader
    // shown is not the player's own.
    game->cpuThinking = !mine;

    // Both tallies run before the figures are copied, so that the totals below and the words drawn
    // later take in whatever they update on the leader.
    leader.countCrew(false);
    leader.tallyGarrisons();
    goldTotal = leader.gold;
    islandsTotal = static_cast<int>(leader.islandsOwnedArray.size());
    soldiersTotal = leader.currentCrew;
    moraleTotal = leader.crewMorale;
    incomeTotal = leader.getIncome();
    salaryTotal = leader.crewSalary;

    removePicture();
    // Cleared here so that a quest ended by fillSeasonLine further down does not leave an earlier
    // request for render to act on.
    pictureDue_ = false;
    platform::Clip& pic = PanelPicture::freshClip(leadersOverlayPicMC, CLIP);
    leaderNum = leader.characterNum;
    dressArt(pic, leader, game->currentRound);

    // The returned list is not needed; the ranking is run for its effect on the game, ahead of
    // dressWords asking for the leader's rank.
    game->rankLeadersOn("overall");
    dressWords(pic, leader, game->currentCaptainObject.get(), *game);
    // False means the countdown has run out and the quest was just completed, so the display is
    // not raised again.
    if (!fillSeasonLine(pic)) return;

    if (mine) {
        leader.nextXP = leader.getNextXP();
        fillPlayer(pic, leader,
                   {goldTotal, islandsTotal, soldiersTotal, moraleTotal, incomeTotal, salaryTotal},
                   leader.nextXP);
    } else if (leader.characterNum <= HIGHEST_LEADER_NUMBER) {
        fillComputer(pic, leader);
    }

    pictureDue_ = true;
    if (forceTurnBar) forceTurnBar->setVisible(true);
}

// The title and rank come from the leader being shown, but the place comes from the acting
// captain, who can be someone else. With no acting captain or no island the line ends after "Army
// at ".
void LeadersOverlay::dressWords(platform::Clip& pic, const SailorObject& leader, const SailorObject* acting,
                                const GameDataObject& game) {
    if (RunningGame::gameMode() == GameModes::CONQUER_THE_REALM)
        pic.setText("rankTextMC.rankText",
                    tomeOfKnowledge::wordAt(tomeOfKnowledge::ranksArray,
                                            game.getLeaderRank(game.getCaptain(leader.characterNum))));
    pic.setText("factionText", leader.characterTitle);
    pic.setText("dayText",
                "Army at " + (acting && acting->currentIsland ? acting->currentIsland->itemName : ""));
}

// Dresses what belongs to the picture's art rather than its words. The frame is chosen first, so
// that the parts fetched afterwards are those of the player's or the computer's layout.
void LeadersOverlay::dressArt(platform::Clip& pic, const SailorObject& leader, int round) {
    pic.gotoAndStop(leader.isPlayer ? FRAME_PLAYER : FRAME_COMPUTER);
    fillTurnOrbs(pic, round);
    if (!leader.isPlayer)
        if (platform::Clip* portrait = pic.part("portrait")) {
            // Portrait frames are numbered by characterNum, and an eliminated leader's portrait is
            // hidden.
            portrait->gotoAndStop(leader.characterNum);
            portrait->setVisible(!leader.eliminated);
        }
    if (platform::Clip* crest = pic.part("crest")) tomeOfCharacters::setupCrest(*crest, leader);
    if (platform::Clip* smear = pic.part("paintSmear"))
        snippets::tintItem(*smear, tomeOfKnowledge::getProvinceColor(leader.characterNum), 1);
    // Matches dressWords, which fills the rank in conquest mode alone.
    if (RunningGame::gameMode() != GameModes::CONQUER_THE_REALM) hidePart(pic, "rankTextMC");
    if (GlobalVars::gameProfile != GameProfile::DESKTOP) hidePart(pic, "help");
}

// Prepares pictures before they are needed, on clips of their own, so the clip on display is
// untouched. Empty seats and eliminated leaders are skipped.
void LeadersOverlay::drawLeadersAhead() {
    const GameDataObject* game = RunningGame::game();
    if (killed_ || !game || game->isColossusQuest) return;
    if (!keptPicture_) keptPicture_ = std::make_shared<PanelPicture>(section, PICTURE);
    // Each leader on his own turn, and as the next computer leader's turn
    // begins (its panels put away while the display still shows him, the
    // next seat's orb lit).
    const int seats = static_cast<int>(game->captainsArray.size());
    for (int seat = 0; seat < seats; ++seat) {
        const auto& leader = game->captainsArray[static_cast<std::size_t>(seat)];
        if (!leader || leader->eliminated) continue;
        const bool mine = leader->characterNum == game->myCaptainNum;
        // The next seat wraps round: with 8 seats, seat 7 is drawn for rounds 7 and 0. With no
        // seats the loop is not entered, so the remainder never divides by zero.
        for (int round : {seat, (seat + 1) % seats}) {
            auto pic = platform::AssetLibrary::create(CLIP);
            dressArt(*pic, *leader, round);
            // The bar's width is part of the art, so the player's picture has to carry it here as
            // well.
            if (mine) dressXpBar(*pic, *leader, leader->getNextXP());
            keptPicture_->drawAhead(std::move(pic));
        }
        // His words as his turn will show them, as far as they are known
        // now; those that change by then are drawn on the turn.
        auto pic = platform::AssetLibrary::create(CLIP);
        dressArt(*pic, *leader, seat);
        // The leader is passed as his own acting captain, because that is what he will be when his
        // turn comes.
        dressWords(*pic, *leader, leader.get(), *game);
        // Uses seasonLine directly: fillSeasonLine could complete the quest, which drawing ahead
        // must not do.
        pic->setText("seasonText", seasonLine(*game));
        if (mine)
            fillPlayer(*pic, *leader,
                       {leader->gold, static_cast<int>(leader->islandsOwnedArray.size()), leader->currentCrew,
                        leader->crewMorale, leader->getIncome(), leader->crewSalary},
                       leader->getNextXP());
        else if (leader->characterNum <= HIGHEST_LEADER_NUMBER)
            fillComputer(*pic, *leader);
        keptPicture_->drawWordsAhead(std::move(pic));
    }
}

void LeadersOverlay::fillTurnOrbs(platform::Clip& pic, int round) {
    const GameDataObject* game = RunningGame::game();
    platform::Clip* orbs = pic.part("whoseTurn");
    if (!orbs || !game) return;
    // Rounds count from 0 and frames from 1, so round 0 stands on frame 1.
    orbs->gotoAndStop(round + 1);
    const int leaders = static_cast<int>(game->captainsArray.size());
    for (int n = 1; n <= ORBS; ++n)
        if (platform::Clip* orb = orbs->part("tinyOrb" + text(n))) {
            // Orbs beyond the number of leaders are hidden and then skipped, which also keeps the
            // n - 1 index below inside captainsArray. With 5 leaders, orb 5 reads entry 4 and orb
            // 6 reads nothing.
            orb->setVisible(n <= leaders);
            // Each orb in the colour of the leader whose turn it stands for.
            if (n > leaders) continue;
            const SailorObject* seat = game->captainsArray[static_cast<std::size_t>(n - 1)].get();
            if (platform::Clip* dye = orb->part("dye"); dye && seat)
                snippets::tintItem(*dye, tomeOfHeraldry::colourOf(seat->characterNum), 1);
        }
}

std::string LeadersOverlay::seasonLine(const GameDataObject& game) {
    if (RunningGame::gameMode() == GameModes::CAMPAIGN) return tomeOfTime::getSeasonString();
    return game.destroyAllEnemies ? "Destroy all enemies!"
                                  : text(game.daysUntilEndGame) + " turns until endgame.";
}

// Writes the line and also enforces the time limit. With 1 day left it returns true; at 0 or below
// it completes the quest and returns false. The caller must have checked that a game exists.
bool LeadersOverlay::fillSeasonLine(platform::Clip& pic) {
    GameDataObject* game = RunningGame::game();
    pic.setText("seasonText", seasonLine(*game));
    if (RunningGame::gameMode() == GameModes::CAMPAIGN) return true;
    // A conquest won by elimination has no time limit.
    if (game->destroyAllEnemies || game->daysUntilEndGame > 0) return true;
    game->doQuestComplete(COUNCIL_TEXT, true);
    return false;
}

void LeadersOverlay::fillPlayer(platform::Clip& pic, const SailorObject& leader, const Realm& realm,
                                int nextXP) {
    // These locals carry the names of the display's own totals on purpose of use: when drawing
    // ahead, the figures must come from the realm passed in, not from the leader now on display.
    const int goldTotal = realm.gold, islandsTotal = realm.islands, soldiersTotal = realm.soldiers;
    const int moraleTotal = realm.morale, incomeTotal = realm.income, salaryTotal = realm.salary;
    pic.setText("goldText", snippets::addCommas(goldTotal));
    // Income 120 against salary 150 shows "-30" in the loss colour; a balance of exactly 0 shows
    // "+0" as a gain.
    signedText(pic, "cashFlowText", incomeTotal - salaryTotal);
    pic.setText("incomeText", "+" + text(incomeTotal));
    if (platform::ClipText* t = pic.text("incomeText")) t->color = GAIN_COLOUR;

    const bool unpaidLeader = leader.characterNum == UNPAID_LEADER;
    // Gold equal to the salary still counts as paid. The UNPAID_LEADER case is tested before this
    // one, so it never shows the unpaid heading.
    const bool unpaid = salaryTotal > goldTotal;
    const int setting = RunningGame::armySalarySetting();
    if (unpaidLeader)
        pic.setText("armyText", "ARMY OF THE DEAD");
    else if (unpaid)
        pic.setText("armyText", "ARMY [ UNPAID! ]");
    else
        pic.setText("armyText",
                    "ARMY [" + upper(tomeOfKnowledge::wordAt(tomeOfKnowledge::armySalaryArray, setting)) +
                        "]");

    pic.setText("islandText", text(islandsTotal));
    pic.setText("garrisonText", text(leader.garrisonTroops) + " garrisoned");
    pic.setText("soldiersText", soldiersTotal == 1 ? "Leader only" : text(soldiersTotal) + " army");
    pic.setText("salaryText", salaryTotal == 0 ? "" : " -" + text(salaryTotal));

    if (unpaidLeader) {
        pic.setText("moraleChangeText", "");
    } else {
        const auto& bySetting = tomeOfKnowledge::armySalarySettings;
        // A setting outside the table counts as no change in morale.
        int change = setting >= 0 && setting < static_cast<int>(bySetting.size())
                         ? bySetting[static_cast<std::size_t>(setting)]
                         : 0;
        // The event replaces a zero or positive change and leaves a negative one alone. The unpaid
        // test comes after it and overrides both, so the order of the two matters.
        if (RunningGame::specialEventNumber() == tomeOfSpecialEvents::SPECIAL_EVENT_SPILLED_PUDDING &&
            change >= 0)
            change = PUDDING_MORALE;
        if (unpaid) change = UNPAID_MORALE;
        signedText(pic, "moraleChangeText", change);
    }
    pic.setText("moraleText", text(moraleTotal) + " morale ");

    dressXpBar(pic, leader, nextXP);
    if (leader.characterLevel == leader.maxCharacterLevel)
        pic.setText("xpText", "XP CAP REACHED");
    else
        pic.setText("xpText", text(leader.currentXP) + " / " + text(nextXP) + " XP");
}

// At the level cap the bar switches to its second frame and the experience figures are ignored.
void LeadersOverlay::dressXpBar(platform::Clip& pic, const SailorObject& leader, int nextXP) {
    platform::Clip* bar = pic.part("xpBar");
    if (!bar) return;
    if (leader.characterLevel == leader.maxCharacterLevel) {
        bar->gotoAndStop(2);
        return;
    }
    bar->gotoAndStop(1);
    // A threshold of 0 or less gives an empty bar instead of a division by zero; experience beyond
    // the threshold is held at full width by the clamp.
    const double percent = nextXP > 0 ? snippets::get_percentage(leader.currentXP, nextXP) : 0;
    const double width = std::clamp(percent * XP_BAR_PER_PERCENT, 0.0, XP_BAR_FULL);
    // An empty bar is hidden: a part drawn at no width cannot be drawn at all.
    if (width > 0)
        bar->setWidth(width);
    else
        bar->setVisible(false);
}

void LeadersOverlay::fillComputer(platform::Clip& pic, const SailorObject& leader) {
    // The crew is passed as the count, so a leader with a crew of 0 or 1 gets the first word even
    // if totalSoldiers is large.
    pic.setText("armyText", "Army: " + armyWord(leader.totalSoldiers, leader.currentCrew));
    pic.setText("treasuryText", "Treasury: " + treasuryWord(leader.gold));
}
