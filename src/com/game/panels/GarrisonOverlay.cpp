/*
 * Moves soldiers between the acting captain's army and the garrison of the selected province, and
 * shows both sides row by row. The card is flattened into one picture, with live count fields and
 * arrow buttons laid over it. A press is recognised by the button's name, goes through
 * transferArmy, and ends with the totals, counts and arrows being refreshed. An arrow's alpha is
 * both its look and its lock: updateButtons dims it and clickHandler refuses a dimmed one. Closing
 * clears the fields and repaints the province on the map.
 */
#include "com/game/panels/GarrisonOverlay.h"

#include <algorithm>

#include "com/game/GlobalVars.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SeaObject.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"

// The index here is also the row on screen and the index into garrisonCounts and armyCounts. The
// names become part of the button names, so they must differ from one another.
const std::array<GarrisonOverlay::Kind, 4> GarrisonOverlay::KINDS{{
    {CharacterTypes::LIGHT_TROOP, "Light"},
    {CharacterTypes::RANGED_TROOP, "Ranged"},
    {CharacterTypes::HEAVY_TROOP, "Heavy"},
    {CharacterTypes::CAVALRY_TROOP, "Cavalry"},
}};

namespace {
// Returns a reference to the province's own field, so transferArmy can change the garrison through
// it. Any kind other than the first three falls to the cavalry count, so a new kind needs a case
// of its own.
int& garrisonCount(SeaObject& p, int kind) {
    switch (kind) {
    case CharacterTypes::LIGHT_TROOP:
        return p.troopsLight;
    case CharacterTypes::RANGED_TROOP:
        return p.troopsRanged;
    case CharacterTypes::HEAVY_TROOP:
        return p.troopsHeavy;
    default:
        return p.troopsCavalry;
    }
}
} // namespace

GarrisonOverlay::GarrisonOverlay()
    : MapOverlay(SECTION, {"buttonCancel", Buttons::TYPE_RECTANGLE, Buttons::BUTTON_BLANK, DONE_X, DONE_Y}) {}

// Looked up afresh on each call and null when there is no game or no current captain, so callers
// test it before use.
std::shared_ptr<SailorObject> GarrisonOverlay::army() {
    GameDataObject* game = RunningGame::game();
    return game ? game->currentCaptainObject : nullptr;
}

// Builds names such as "buttonLightToGarrisonTen" or "buttonHeavyToArmy". Creating, dimming and
// recognising the arrows all go through here, which keeps the three in step.
std::string GarrisonOverlay::buttonName(const Kind& kind, bool toGarrison, bool ten) {
    return std::string("button") + kind.name + (toGarrison ? "ToGarrison" : "ToArmy") + (ten ? "Ten" : "");
}

void GarrisonOverlay::build() {
    GameDataObject* game = RunningGame::game();
    stopSound("Garrison");
    // The flag lives on the game object, so the spoken introduction is not repeated each time the
    // overlay opens. With the voice off it is not set, and the line can still be heard later.
    if (game && GlobalVars::voiceOn && !game->garrisonSoundPlayed) {
        sound("Garrison");
        game->garrisonSoundPlayed = true;
    }
    // Kept in a field so that later moves and the repaint on closing refer to the same province.
    selectedProvinceObject = selectedProvince();
    if (!selectedProvinceObject || !army()) return; // nothing to garrison: the backdrop and Done alone
    // The picture goes in first so that the counts and arrows lie above it. The two updates come
    // last because they need the fields and the named buttons to exist.
    createPanel();
    createTextfields();
    activateButtons();
    updateButtons();
    updateTextfields();
}

// Needs both an army and a selected province, which build has checked.
void GarrisonOverlay::createPanel() {
    GameDataObject* game = RunningGame::game();
    const SailorObject& me = *army();
    // The picture is drawn anew under the same name at each opening, so the earlier one is dropped
    // first.
    TexturePack::deleteTexturePack(SECTION, SECTION);
    auto clip = platform::AssetLibrary::create(PANEL_CLIP);
    if (platform::Clip* colossus = clip->part("colossusGarrisonPic")) {
        // The colossus is only pictured when the army has one; it has no row in KINDS and cannot
        // be moved here.
        colossus->setVisible(me.troopsColossus > 0);
        if (platform::Clip* pic = colossus->part("colossusPic")) pic->gotoAndStop(me.characterNum);
    }
    clip->setText("headingText", HEADING);
    clip->setText("provinceText", selectedProvinceObject->itemName + " garrison");
    for (const char* name :
         {"lightTroopPic", "rangedTroopPic", "heavyTroopPic", "cavalryTroopPic", "captainPortrait"})
        if (platform::Clip* pic = clip->part(name)) pic->gotoAndStop(me.characterNum);
    if (platform::Clip* pic = clip->part("garrisonPortrait")) pic->gotoAndStop(GARRISON_PORTRAIT_FRAME);
    // The smears take the colour of the player's own captain, who need not be the acting one whose
    // portraits are shown; the acting captain is the fallback.
    const int player = game && game->myCaptainObject ? game->myCaptainObject->characterNum : me.characterNum;
    for (const char* name : {"provincePaintSmear", "armyPaintSmear"})
        if (platform::Clip* smear = clip->part(name))
            snippets::tintItem(*smear, tomeOfKnowledge::getProvinceColor(player), 1);

    // From here on the card is a flat picture, so every change to the clip has to be made above
    // this line.
    garrisonPanel = GameAssets::convertToImage(*clip, SECTION, SECTION);
    garrisonPanel->setName(SECTION);
    garrisonPanel->setPosition(0, PANEL_Y);
    garrisonPanel->setTouchable(false);
    addChild(garrisonPanel);
    settle(*garrisonPanel);
}

void GarrisonOverlay::createTextfields() {
    auto make = [this](double x, double y, const std::string& name) {
        auto tf = std::make_shared<platform::TextField>(COUNT_W, COUNT_H, "0",
                                                        GameAssets::Albertus50BitmapFontName, 50, 0xFFFFFF);
        tf->setName(name);
        tf->setOutline(0x000000, 2);
        tf->setTouchable(false);
        // The row's y is its middle, so the field starts half its height higher: the first row at
        // -96 puts the top of a 60 high field at -126.
        tf->setPosition(x, y - COUNT_H / 2);
        return addChild(tf);
    };
    for (std::size_t r = 0; r < KINDS.size(); ++r) {
        // Rows fall at -96, -8, 80 and 168. activateButtons uses the same formula, and the two
        // must change together.
        const double y = FIRST_ROW_Y + ROW_STEP * static_cast<double>(r);
        garrisonCounts[r] = make(GARRISON_COUNT_X, y, std::string("garrison") + KINDS[r].name + "Text");
        armyCounts[r] = make(ARMY_COUNT_X, y, std::string("army") + KINDS[r].name + "Text");
    }
}

void GarrisonOverlay::activateButtons() {
    for (std::size_t r = 0; r < KINDS.size(); ++r) {
        const double y = FIRST_ROW_Y + ROW_STEP * static_cast<double>(r);
        // The arrows for ten stand nearer the middle, at -80 and 80, and those for one outside
        // them, at -150 and 150.
        const struct {
            bool toGarrison, ten;
            double x;
        } places[] = {{true, false, TO_GARRISON_X},
                      {true, true, TO_GARRISON_TEN_X},
                      {false, true, TO_ARMY_TEN_X},
                      {false, false, TO_ARMY_X}};
        for (const auto& p : places) {
            // Garrison counts stand on the left and army counts on the right, so the arrow points
            // the way the soldiers go.
            auto b = makeButton(buttonName(KINDS[r], p.toGarrison, p.ten),
                                p.toGarrison ? Buttons::BUTTON_LEFT : Buttons::BUTTON_RIGHT, "",
                                Buttons::TYPE_ROUND, p.x, y);
            b->setScale(ARROW_SCALE);
        }
    }
}

// Decides which moves are open. Because dimmed arrows are refused, a press cannot ask for more
// soldiers than the giving side holds.
void GarrisonOverlay::updateButtons() {
    const auto me = army();
    if (!me || !selectedProvinceObject) return;
    const SeaObject& p = *selectedProvinceObject;
    for (const Kind& k : KINDS) {
        const int inArmy = *me->troopCount(k.type);
        const int inGarrison = garrisonCount(*selectedProvinceObject, k.type);
        const bool garrisonFull = p.crewHere >= GARRISON_FULL;
        const bool armyFull = me->currentCrew >= me->maxCrew;
        // An army of 7 light troops keeps the arrow for one lit and dims the arrow for ten. Room
        // is tested only as full or not: with 4 places left in the army and 12 in the garrison,
        // ten stays lit and transferArmy cuts the move to 4.
        const struct {
            bool toGarrison, ten, dimmed;
        } states[] = {{true, false, inArmy < 1 || garrisonFull},
                      {true, true, inArmy < TEN || garrisonFull},
                      {false, false, inGarrison < 1 || armyFull},
                      {false, true, inGarrison < TEN || armyFull}};
        for (const auto& s : states)
            if (auto* b = getChildByName(buttonName(k, s.toGarrison, s.ten)))
                b->setAlpha(s.dimmed ? DIMMED : 1);
    }
}

void GarrisonOverlay::updateTextfields() {
    const auto me = army();
    if (!me || !selectedProvinceObject) return;
    for (std::size_t r = 0; r < KINDS.size(); ++r) {
        // The fields are null until createTextfields has run and again after closing.
        if (garrisonCounts[r])
            garrisonCounts[r]->setText(std::to_string(garrisonCount(*selectedProvinceObject, KINDS[r].type)));
        if (armyCounts[r]) armyCounts[r]->setText(std::to_string(*me->troopCount(KINDS[r].type)));
    }
}

void GarrisonOverlay::clickHandler(const platform::Touch& touch) {
    platform::DisplayObject* button = pressedButton(touch);
    if (!button || closed()) return;
    // This test stands before the name is looked at, so a dimmed arrow never reaches transferArmy.
    if (button->alpha() < 1) {
        refusePress();
        return;
    }
    const std::string& name = button->name();
    if (name == "buttonCancel") {
        endOverlayPanel();
        return;
    }
    // Rebuilds the sixteen possible names and compares each with the pressed one; a name that
    // matches none is ignored.
    for (const Kind& k : KINDS)
        for (bool toGarrison : {true, false})
            for (bool ten : {false, true})
                if (name == buttonName(k, toGarrison, ten)) {
                    transferAmt = ten ? TEN : 1;
                    transferArmy(k.type, toGarrison, transferAmt);
                    return;
                }
}

void GarrisonOverlay::transferArmy(int kind, bool toGarrison, int amount) {
    const auto me = army();
    // A zero or negative amount is turned away, so a move cannot run backwards.
    if (!me || !selectedProvinceObject || amount <= 0) return;
    int& inGarrison = garrisonCount(*selectedProvinceObject, kind);
    if (toGarrison) {
        // The full amount moves in this direction, so the caller must not ask for more than the
        // army has; for presses the dimmed arrows see to that.
        inGarrison += amount;
        me->changeCrew(-amount, kind, false);
    } else {
        // Only as many as the army has room for leave the garrison.
        const int moved = std::min({amount, inGarrison, std::max(0, me->maxCrew - me->currentCrew)});
        // Asked for 10 with 12 in the garrison and an army of 96 out of 100, moved is 4 and 8 stay
        // behind. An army already above its maximum counts as having no room, so moved is 0.
        inGarrison -= moved;
        me->changeCrew(moved, kind, false);
    }
    // Both totals are brought up to date before the refresh, because updateButtons judges fullness
    // by crewHere and currentCrew.
    selectedProvinceObject->tallyTroops();
    me->countCrew(false);
    updateTextfields();
    updateButtons();
}

void GarrisonOverlay::endOverlayPanel() {
    if (closed()) return;
    // A copy of the pointer keeps the province alive and at hand through the base class's closing,
    // for the repaint at the end.
    const auto province = selectedProvinceObject;
    MapOverlay::endOverlayPanel();
    garrisonCounts = {};
    armyCounts = {};
    garrisonPanel = nullptr;
    repaintProvince(province.get());
}
