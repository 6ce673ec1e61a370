/*
 * Builds a ranking table from the game's current standings and shows it as one flat image with two
 * category buttons beneath. Nothing is drawn until the panel first reaches the stage; from then on
 * each press moves searchPos, picks the matching SEARCH_TYPE and rebuilds image and buttons from
 * scratch. The category key selects both the table's frame and, through statisticOf, the figure
 * the game ranks by. Leaving the stage tears the panel down for good, so a new one is needed to
 * show the rankings again.
 */
#include "com/game/panels/LeadersPanel.h"

#include "com/game/misc/ButtonTransitions.h"
#include "com/game/misc/Buttons.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/LeaderRankRecord.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SailorObject.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/display/Event.h"
#include "platform/display/Image.h"

namespace {
constexpr const char* IMAGE = "leadersImage";
// The two buttons below the table, from the page's origin.
constexpr double BUTTONS_Y = 520, BUTTONS_DX = 150;
} // namespace

LeadersPanel::LeadersPanel(std::shared_ptr<SailorObject> cObj) : captainObject(std::move(cObj)) {
    setName("leadersPanel");
    // The order here is the order the buttons step through. The last index must equal searchMax,
    // and the first entry must match the SEARCH_TYPE set below.
    searchArray = {RANK_OVERALL, RANK_ISLANDS, RANK_GOLD, RANK_VICTORIES, RANK_characterLevel, RANK_ARMY};
    searchPos = 0;
    SEARCH_TYPE = RANK_OVERALL;
    if (GameDataObject* game = RunningGame::game()) game->doLeaderRankNarration();
    // The flag makes the build happen on the first arrival alone, and not at all once the panel
    // has been killed.
    addEventListener(platform::Event::ADDED_TO_STAGE, [this](platform::Event&) {
        if (arrived_ || killed_) return;
        arrived_ = true;
        createLeadersPanel();
    });
    addEventListener(platform::Event::REMOVED_FROM_STAGE, [this](platform::Event&) { killMe(); });
}

LeadersPanel::~LeadersPanel() = default;

// Two category keys differ from the statistic's name: "provinces" is ranked as "islands" and
// "victories" as "totalBattlesWon".
std::string LeadersPanel::statisticOf(const std::string& category) {
    if (category == RANK_ISLANDS) return "islands";
    if (category == RANK_VICTORIES) return "totalBattlesWon";
    return category; // "overall", "gold", "characterLevel" and "army" go as they are
}

void LeadersPanel::createLeadersPanel() {
    GameDataObject* game = RunningGame::game();
    if (killed_ || !game) return;
    // The old image leaves the stage before its texture is deleted, so nothing on display still
    // refers to it.
    if (leadersImageBG) leadersImageBG->removeFromParent(true);
    leadersImageBG = nullptr;
    TexturePack::deleteTexturePack(section, IMAGE);

    leadersImageMC = platform::AssetLibrary::create("LeadersImageBGMC");
    auto& mc = *leadersImageMC;
    // The category key is also the frame's label, so a new category needs a frame of that name as
    // well as an entry in searchArray.
    mc.gotoAndStop(std::string_view(SEARCH_TYPE));
    mc.setText("headingText", "Current leaders ranked by [ " + snippets::firstToUpper(SEARCH_TYPE) + " ]");
    const std::vector<LeaderRankRecord> ranks = game->rankLeadersOn(statisticOf(SEARCH_TYPE));
    const SailorObject* me = game->myCaptainObject.get();
    for (int i = 0; i < ROWS; ++i) {
        platform::Clip* row = mc.part("leader" + std::to_string(i + 1));
        if (!row) continue;
        // With 5 leaders, rows 6 to 8 are hidden; leaders beyond ROWS are not listed.
        if (i >= static_cast<int>(ranks.size())) {
            row->setVisible(false);
            continue;
        }
        row->setVisible(true);
        const LeaderRankRecord& r = ranks[static_cast<std::size_t>(i)];
        const bool mine = me && r.cNum == me->characterNum;
        // The player's own row takes frame 3; the others alternate, with frame 2 for the first
        // row, 1 for the second and so on.
        row->gotoAndStop(mine ? 3 : (i % 2 == 0 ? 2 : 1));
        row->setText("nameText", r.eliminated ? "-OUT- " + r.characterTitle : r.characterTitle);
        if (auto* glass = row->part("eliminatedGlass")) glass->setVisible(r.eliminated);
        if (auto* war = row->part("iconAtWar"))
            war->setVisible(!r.eliminated && me && me->checkEnemies(r.cNum));
        row->setText("rankText", tomeOfKnowledge::wordAt(tomeOfKnowledge::ranksArray, i));
        // Crest frames are offset by one and portrait frames are not: leader 4 uses crest frame 5
        // and portrait frame 4.
        if (auto* crest = row->part("crest")) crest->gotoAndStop(r.cNum + 1);
        if (auto* portrait = row->part("portrait")) portrait->gotoAndStop(r.cNum);
        row->setText("powerScoreText", std::to_string(r.powerScore));
        row->setText("islandsText", std::to_string(r.islands));
        row->setText("goldText", snippets::addCommas(r.gold));
        row->setText("characterLevelText", std::to_string(r.characterLevel));
        row->setText("victoriesText", std::to_string(r.totalBattlesWon));
        row->setText("armyText", std::to_string(r.army));
    }
    leadersImageBG = GameAssets::convertToImage(mc, section, IMAGE, mc.currentFrame(), mc.currentFrame());
    addChild(leadersImageBG);

    // The buttons are made again after the image is added, which puts them above it.
    removeButtons();
    auto make = [this](const std::string& label, const std::string& name, double x) {
        auto b = std::make_shared<twsBtn>(
            Buttons::BUTTON_BLANK, label, [this](const platform::Touch& t) { clickHandler(t); },
            Buttons::TYPE_RECTANGLE, ButtonTransitions::NONE);
        b->setName(name);
        b->setScale(BUTTON_SCALE);
        b->setPosition(x, BUTTONS_Y);
        return addChild(b);
    };
    buttonPrev = make("Previous Category", "buttonPrev", -BUTTONS_DX);
    buttonNext = make("Next Category", "buttonNext", BUTTONS_DX);
}

// Wraps at both ends: from 5 a step of 1 goes to 0, and from 0 a step of -1 goes to 5. A larger
// step that overshoots lands on the end entry, without carrying the remainder over.
void LeadersPanel::changeSearch(int amt) {
    searchPos += amt;
    if (searchPos > searchMax) searchPos = 0;
    if (searchPos < 0) searchPos = searchMax;
    SEARCH_TYPE = searchArray[static_cast<std::size_t>(searchPos)];
    createLeadersPanel();
}

void LeadersPanel::clickHandler(const platform::Touch& touch) {
    const auto picture = touch.target.lock();
    platform::DisplayObject* button = picture ? picture->parent() : nullptr;
    if (!button || killed_) return;
    // The rebuild removes the very button whose press is being handled, so the panel holds a
    // reference to itself until the call is over.
    auto keep = weak_from_this().lock();
    if (button->name() == "buttonNext")
        changeSearch(1);
    else if (button->name() == "buttonPrev")
        changeSearch(-1);
}

void LeadersPanel::removeButtons() {
    for (auto* b : {&buttonNext, &buttonPrev}) {
        if (*b) (*b)->removeFromParent(true);
        *b = nullptr;
    }
}

// The flag is set first because removeFromParent can raise the removal event that calls this
// method again. The reference in keep stops the panel from being freed halfway, should its parent
// hold the last one.
void LeadersPanel::killMe() {
    if (killed_) return;
    killed_ = true;
    auto keep = weak_from_this().lock();
    TexturePack::deleteTexturePack(section);
    removeButtons();
    removeEventListeners();
    removeChildren(0, -1, true);
    removeFromParent(true);
}
