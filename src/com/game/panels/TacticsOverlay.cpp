/*
 * Shows five policies as sentences and lets the player step each one through its values. Each
 * setting is a plain number in the saved progress that serves as an index into that policy's list
 * of sentences. build draws the picture, the text rows and the arrows, then fills the rows. An
 * arrow press goes from clickHandler to changeTactic, which writes the new number through the
 * pointer from field and rewrites the rows. Rows count from 0 and policies from 1, so calls
 * between the two add one.
 */
#include "com/game/panels/TacticsOverlay.h"

#include "com/game/GlobalVars.h"
#include "com/game/panels/LeadersOverlay.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/tomes/tomeOfCharacters.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"

// A sentence's position is the number kept in the save, so reordering a list changes what existing
// saves mean: a wage setting of 2 reads as half wages. The length of a list also sets where
// stepping wraps round.
const std::vector<std::string> TacticsOverlay::armySalaryArray{
    "We pay the army double wages. [+10 morale / turn]",
    "We pay the army a regular wage. [+2 morale / turn]",
    "We pay the army half wages. [-10 morale / turn]",
    "We do not pay our army! [-20 morale / turn]",
};
const std::vector<std::string> TacticsOverlay::tournamentInviteArray{
    "We choose which tournaments we shall compete in.",
    "We accept all tournament invitations.",
    "We decline all tournament invitations.",
};
const std::vector<std::string> TacticsOverlay::newGarrisonArray{
    "We do not garrison lands upon claiming them.",
    "We garrison 10% of our soldiers upon claiming new lands.",
    "We garrison 20% of our soldiers upon claiming new lands.",
    "We garrison 30% of our soldiers upon claiming new lands.",
};
const std::vector<std::string> TacticsOverlay::garrisonAllocationArray{
    "We do not auto-assign soldiers to our garrisons each turn.",
    "We assign 10% of our army to garrisons each turn.",
    "We assign 20% of our army to garrisons each turn.",
    "We assign 30% of our army to garrisons each turn.",
};
const std::vector<std::string> TacticsOverlay::autoBattleArray{
    "We choose whether to take part in each fight per encounter.",
    "We automatically fight all battles involving garrisons.",
    "We automatically fight all battles except sieges.",
    "We automatically fight all battles, including sieges!",
};
// These prefixes tie the arrows to their rows: activateButtons builds the button names from them
// and clickHandler compares against the same strings, so the order must match the policy numbers.
const std::array<std::string, TacticsOverlay::POLICIES> TacticsOverlay::ROW_NAMES{
    "buttonArmy", "buttonTournament", "buttonGarrison", "buttonGarrisonAllocation", "buttonAutoBattle"};

// clickHandler recognises the closing button by the name given here, so the two strings must stay
// equal.
TacticsOverlay::TacticsOverlay()
    : MapOverlay(SECTION, {"buttonCancel", Buttons::TYPE_RECTANGLE, Buttons::BUTTON_BLANK, 354, 334}) {}

bool TacticsOverlay::playerLeadsTheUnpaid() {
    GameDataObject* game = RunningGame::game();
    return game && game->myCaptainObject && game->myCaptainObject->characterNum == LEADER_WITHOUT_UPKEEP;
}

// Hands out the address of the setting inside the saved progress, so a write through it changes
// the save directly. It is null when there is no save or the policy is outside 1 to 5, and callers
// must test for that.
int* TacticsOverlay::field(int policy) {
    SaveGameObject* saved = GlobalVars::saveGameObject.get();
    if (!saved) return nullptr;
    switch (policy) {
    case 1:
        return &saved->armySalarySetting;
    case 2:
        return &saved->tournamentInviteSetting;
    case 3:
        return &saved->newGarrisonSetting;
    case 4:
        return &saved->garrisonAllocationSetting;
    case 5:
        return &saved->autoBattleSetting;
    default:
        return nullptr;
    }
}

// Policy 5 is reached through the default, so an unknown number also gets the battle list. Callers
// depend on field returning null to turn such numbers away.
const std::vector<std::string>& TacticsOverlay::sentences(int policy) {
    switch (policy) {
    case 1:
        return armySalaryArray;
    case 2:
        return tournamentInviteArray;
    case 3:
        return newGarrisonArray;
    case 4:
        return garrisonAllocationArray;
    default:
        return autoBattleArray;
    }
}

std::string TacticsOverlay::sentenceOf(int policy) {
    if (policy == 1 && playerLeadsTheUnpaid()) return UNPAID_ARMY;
    const int* value = field(policy);
    const auto& all = sentences(policy);
    // A setting outside its list gives an empty sentence instead of reading past the end. The
    // tournament list has three entries, so a saved 3 leaves that row blank.
    if (!value || *value < 0 || *value >= static_cast<int>(all.size())) return {};
    return all[static_cast<std::size_t>(*value)];
}

void TacticsOverlay::build() {
    GameDataObject* game = RunningGame::game();
    stopSound("Tactics");
    // The flag lives on the game and is set only when the voice really plays, so a player who
    // opens the council with voices off still hears it on the first opening with them on.
    if (game && GlobalVars::voiceOn && !game->tacticsSoundPlayed) {
        game->tacticsSoundPlayed = true;
        sound("Tactics");
    }
    // Leader 10's army goes unpaid by his nature; the player's own wage
    // policy stays as it was in the saved progress.
    selectedProvinceObject = selectedProvince();
    // The text fields must exist before updateTextfields runs, because it skips empty slots and
    // the rows would stay blank.
    createPanel();
    createTextfields();
    activateButtons();
    updateTextfields();
}

void TacticsOverlay::createPanel() {
    GameDataObject* game = RunningGame::game();
    const SailorObject* me = game && game->currentCaptainObject ? game->currentCaptainObject.get() : nullptr;
    // With no current leader there is no picture, but build still goes on to make the rows and
    // arrows.
    if (!me) return;
    TexturePack::deleteTexturePack(SECTION, PANEL_SEQUENCE);
    auto clip = platform::AssetLibrary::create(PANEL_CLIP);
    clip->setText("mainText", me->characterName + "'s War Council");
    if (platform::Clip* portrait = clip->part("captainPortrait")) portrait->gotoAndStop(me->characterNum);
    if (platform::Clip* flag = clip->part("flag")) tomeOfCharacters::setupCrest(*flag, *me);
    if (platform::Clip* smear = clip->part("paintSmear"))
        snippets::tintItem(*smear, tomeOfKnowledge::getProvinceColor(me->characterNum), 1);
    tacticsPanel = GameAssets::convertToImage(*clip, SECTION, PANEL_SEQUENCE);
    tacticsPanel->setName(PANEL_SEQUENCE);
    tacticsPanel->setPosition(0, PANEL_TOP);
    tacticsPanel->setTouchable(false);
    addChild(tacticsPanel);
    settle(*tacticsPanel);
}

void TacticsOverlay::createTextfields() {
    for (int r = 0; r < POLICIES; ++r) {
        auto tf = std::make_shared<platform::TextField>(TEXT_W, TEXT_H, "",
                                                        GameAssets::Albertus20BitmapFontName, 20, 0x000000);
        tf->setName("tacticsText" + std::to_string(r + 1) + "TF");
        tf->setVAlign(platform::VAlign::Top);
        tf->setTouchable(false);
        // Texts and arrows have their own start and step: the texts sit at -100, -16, 68, 152 and
        // 236, the arrows at -80, 2, 84, 166 and 248. Moving a row means adjusting both sets.
        tf->setPosition(-TEXT_W / 2, TEXT_Y + TEXT_STEP * r);
        tacticsTextTF[static_cast<std::size_t>(r)] = addChild(tf);
    }
}

void TacticsOverlay::activateButtons() {
    const bool unpaid = playerLeadsTheUnpaid();
    for (int r = 0; r < POLICIES; ++r) {
        if (r == 0 && unpaid) continue; // his wages cannot be changed
        const double y = ARROW_Y + ARROW_STEP * r;
        const std::string& row = ROW_NAMES[static_cast<std::size_t>(r)];
        makeButton(row + "Left", Buttons::BUTTON_LEFT, "", Buttons::TYPE_ROUND, ARROW_LEFT_X, y)
            ->setScale(ARROW_SCALE);
        makeButton(row + "Right", Buttons::BUTTON_RIGHT, "", Buttons::TYPE_ROUND, ARROW_RIGHT_X, y)
            ->setScale(ARROW_SCALE);
    }
}

void TacticsOverlay::updateTextfields() {
    for (int r = 0; r < POLICIES; ++r)
        if (const auto& tf = tacticsTextTF[static_cast<std::size_t>(r)]) tf->setText(sentenceOf(r + 1));
}

void TacticsOverlay::clickHandler(const platform::Touch& touch) {
    platform::DisplayObject* button = pressedButton(touch);
    // A button that is even partly faded counts as disabled, and presses after closing are
    // ignored.
    if (!button || closed() || button->alpha() < 1) return;
    const std::string& name = button->name();
    if (name == "buttonCancel") {
        endOverlayPanel();
        return;
    }
    for (int r = 0; r < POLICIES; ++r) {
        const std::string& row = ROW_NAMES[static_cast<std::size_t>(r)];
        if (name == row + "Left") changeTactic(r + 1, -1);
        if (name == row + "Right") changeTactic(r + 1, 1);
    }
}

void TacticsOverlay::changeTactic(int policy, int step) {
    int* value = field(policy);
    // The wage row has no arrows for this leader, but the method is public, so the refusal is
    // repeated here to keep the saved wage unchanged.
    if (!value || (policy == 1 && playerLeadsTheUnpaid())) return;
    const int count = static_cast<int>(sentences(policy).size());
    *value += step;
    // Wraps at both ends. With four wage settings, 3 plus 1 becomes 4 and then 0, while 0 minus 1
    // becomes -1 and then 3. A saved number beyond the list is also brought back into range by the
    // first step.
    if (*value < 0) *value = count - 1;
    if (*value >= count) *value = 0;
    updateTextfields();
}

void TacticsOverlay::endOverlayPanel() {
    if (closed()) return;
    // The local copy keeps the province object alive during the repaint, whatever happens to the
    // member meanwhile.
    const auto province = selectedProvinceObject;
    repaintProvince(province.get());
    if (OverlayPanel* panels = host())
        if (panels->leadersOverlay) panels->leadersOverlay->updateLeadersOverlay();
    MapOverlay::endOverlayPanel();
    tacticsPanel = nullptr;
    tacticsTextTF = {};
}
