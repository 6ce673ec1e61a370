// The parley's build: the sides, the board with its troop comparison, the
// narrator's line and the two portraits.
#include "com/game/GlobalVars.h"
#include "com/game/menu/GamePortal.h"
#include "com/game/misc/GameModes.h"
#include "com/game/misc/ParleyResult.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/panels/ParleyPanel.h"
#include "com/game/seaItems/Island.h"
#include "com/game/seaPhases/SailingWorld.h"
#include "com/game/tomes/QuestObject.h"
#include "com/game/tomes/tomeOfCharacters.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/game/world/SeaObject.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "com/twsTools/utils/UNumber.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/display/Event.h"
#include "platform/display/Image.h"
#include "platform/runtime/App.h"
#include "platform/tween/Tween.h"

namespace {
// Takes the cosmetic random stream, since the result only picks which of two spoken lines is
// heard.
int cosmeticOneOrTwo() {
    return snippets::randomBetween(1, 2, RandomStreams::cosmetic());
}

// Needs a campaign save and a current quest marked as a colossus quest; without either the answer
// is no. Two armies that both have colossi outside such a mission get the ordinary parley with its
// buttons.
bool colossusMission(const GameDataObject& game) {
    const auto& saved = GlobalVars::saveGameObject;
    return saved && saved->gameMode == GameModes::CAMPAIGN && game.currentQuestObject &&
           game.currentQuestObject->isColossusQuest;
}
} // namespace

// Settles the sides first, then draws, then offers the buttons. The steps share the panel's
// members, so their order matters: the flags feed settleSides, which may replace the opponent, and
// the board and portraits read the result. A step that cannot go on just returns and leaves the
// closing to the watcher.
void ParleyPanel::createParleyPanel() {
    // Registered before the first early return, so that a build which breaks off is still closed
    // after STUCK_FRAMES frames.
    addEventListener(platform::Event::ENTER_FRAME, [this](platform::Event&) { checkParleyVisible(); });
    GameDataObject* game = RunningGame::game();
    if (!game || !game->currentCaptainObject || !game->enemyCaptainObject) return; // the watcher withdraws
    acting = game->currentCaptainObject;
    opponent = game->enemyCaptainObject;
    if (acting->characterNum == opponent->characterNum) {
        // This runs while the host is still adding the panel. The hand-over tears the panel down,
        // so nothing may be built after it.
        handOver(ParleyResult::PARLEY_WITHDRAW);
        return;
    }

    deactivateButtons();
    if (auto* app = platform::App::current()) app->setCursor(GamePortal::CUSTOM_CURSOR);
    narratorLine = cosmeticOneOrTwo();
    if (OverlayPanel* panels = host()) panels->setAllPanelsVisible(false);

    // The second test covers a turn in which the acting leader is the player's own, yet the game
    // has marked the player as the one being invaded.
    beingInvaded = !acting->isPlayer || game->playerBeingInvaded;
    // Only the acting leader is asked, so peace or war is judged from his side.
    isFriendly = !acting->checkEnemies(opponent->characterNum);
    // Must be known before settleSides, which chooses the computer's side differently for a
    // colossus battle.
    isColossusBattle = colossusMission(*game) && acting->troopsColossus > 0 && opponent->troopsColossus > 0;
    // On failure no board has been drawn, so the watcher finds no image and hands the panel back
    // later.
    if (!settleSides()) return;

    GlobalVars::gamePaused = true;
    drawBoard();
    drawPortraits();
    // The board and portraits are drawn even here, but the duel is handed over at once, so the
    // button timer must not be started.
    if (isColossusBattle) {
        settleColossusBattle();
        return;
    }
    // The timer is tied to the panel's life token, and the killed_ test covers a panel that has
    // been torn down but is still held by someone.
    buttonTimer_ = platform::Timer::once(BUTTON_DELAY_MS, lifeToken(), [this] {
        if (!killed_) activateButtons();
    });
}

// Steps 5 to 8: who fights whom, where, and whether a garrison or a castle.
bool ParleyPanel::settleSides() {
    // Dereferenced without a test because createParleyPanel, its caller, has already returned if
    // there is no game.
    GameDataObject& game = *RunningGame::game();
    playerSide = game.myCaptainObject;
    if (!playerSide) return false;
    // In an invasion the computer is the one who acts; otherwise it is the one being met. The
    // garrison test on the next line depends on this choice.
    computerSide = beingInvaded ? acting : opponent;
    isGarrison = computerSide->isGarrisonCommander();
    game.playerCaptainObject = playerSide;
    game.computerCaptainObject = computerSide;

    if (isColossusBattle) {
        game.arenaHeroGladiator = playerSide;
        // Here the side is chosen by who is the player, not by who invades. If the player's leader
        // acts while playerBeingInvaded is set, the choice above gave the player himself; this one
        // gives the opponent, and the game's record is corrected to match.
        computerSide = acting->isPlayer ? opponent : acting;
        game.arenaVillainGladiator = computerSide;
        game.computerCaptainObject = computerSide;
    }

    destination = game.destProvinceObj;
    if (!destination) return false;
    if (!beingInvaded) {
        // An opponent with no place on the map is put where the meeting happens; one who has a
        // place keeps it.
        if (!opponent->currentIsland) opponent->currentIsland = destination;
        // Only an attack on a computer's castle swaps in the owner. In an invasion the leaders
        // stay as the game named them.
        if (destination->isStronghold && !computerSide->isPlayer && !settleStronghold()) return false;
    }
    // Written after settleStronghold, which may have cleared isGarrison; earlier, the game could
    // be told of a garrison battle where a siege is fought.
    game.garrisonBattle = isGarrison;
    // Depends on the place alone, so it holds for the player's attack and for his defence.
    isSiegeBattle = destination->isStronghold;
    return true;
}

// A castle is held by its owner: his army stands in for whoever met us there.
bool ParleyPanel::settleStronghold() {
    GameDataObject& game = *RunningGame::game();
    const std::shared_ptr<SailorObject> owner = game.getCaptain(destination->itemOwner);
    if (!owner) return false; // a castle without its owner's record: the build breaks off
    // A garrison already called out goes back behind the walls, to be counted there.
    if (opponent->isGarrisonCommander()) game.restoreGarrisonTroops(destination, *opponent);
    // The panel's two names and the game's two records must all point to the owner, or the board
    // and the battle would show different opponents. The garrison's troops had to go back first,
    // since that step still needs the old opponent.
    opponent = computerSide = owner;
    game.enemyCaptainObject = owner;
    game.computerCaptainObject = owner;
    // The owner is moved to the castle even if his record placed him elsewhere.
    owner->currentIsland = destination;
    // With this cleared and the siege flag set afterwards, fillComparison adds the castle's troops
    // to the owner's army.
    isGarrison = false;
    return true;
}

// ---- The board ----

void ParleyPanel::drawBoard() {
    parleyMC = platform::AssetLibrary::create(BOARD_CLIP);
    platform::Clip& board = *parleyMC;
    int frame = BOARD_FRIENDLY;
    if (!isFriendly) {
        const bool actingColossus = acting->troopsColossus > 0,
                   opponentColossus = opponent->troopsColossus > 0;
        // The test for both colossi comes first, because each single test below would also match
        // that case.
        frame = actingColossus && opponentColossus ? BOARD_BOTH_COLOSSI
                : opponentColossus                 ? BOARD_DEFENDER_COLOSSUS
                : actingColossus                   ? BOARD_ATTACKER_COLOSSUS
                                                   : BOARD_HOSTILE;
    }
    board.gotoAndStop(frame);
    if (!isFriendly) {
        // Hidden first and shown again in speakAndWrite only for a side that has a colossus. They
        // are looked up after the board has been moved to its frame.
        for (const char* pic : {"attackingColossusPic", "defendingColossusPic"})
            if (platform::Clip* p = board.part(pic)) p->setVisible(false);
        if (platform::Clip* p = board.part("attackingColossusPic")) p->gotoAndStop(acting->characterNum);
        if (platform::Clip* p = board.part("defendingColossusPic")) p->gotoAndStop(opponent->characterNum);
    }
    board.setText("headingText", headingFor());
    if (!isFriendly) fillComparison(board);
    // Half the crew, rounded up, plus one: a crew of 25 gives 12.5, then 13, and a toll of 14,
    // while an empty crew still pays 1. It must come before speakAndWrite, whose offer names the
    // sum.
    tollCost = 1 + UNumber::ceilToInt(0.5 * acting->currentCrew);
    speakAndWrite(board);
    if (platform::Clip* crest = board.part("heroCrest")) tomeOfCharacters::setupCrest(*crest, *acting);
    if (platform::Clip* crest = board.part("enemyCrest")) tomeOfCharacters::setupCrest(*crest, *opponent);

    // Only this converted picture is put on the stage, not the clip, so each text, crest and troop
    // count has to be filled in before this line.
    parleyImage = GameAssets::convertToImage(board, SECTION, "parleyImage", frame, frame);
    parleyImage->setName("parleyImage");
    parleyImage->setPosition(BOARD_X, BOARD_Y);
    parleyImage->setTouchable(false);
    addChild(parleyImage);
}

void ParleyPanel::fillComparison(platform::Clip& board) {
    // Until the battle is joined the castle's garrison stands with its defenders.
    const bool garrisonJoins = isSiegeBattle && !isGarrison;
    // The attacking half of the board belongs to the computer in an invasion and to the player
    // otherwise. The flags passed below follow the same rule, so each army is drawn in its own
    // side's soldiers.
    SailorObject& attacker = beingInvaded ? *computerSide : *playerSide;
    SailorObject& defender = beingInvaded ? *playerSide : *computerSide;
    fillArmy(board, "attacking", attacker, !beingInvaded, false);
    fillArmy(board, "defending", defender, beingInvaded, garrisonJoins);
}

void ParleyPanel::fillArmy(platform::Clip& board, const std::string& side, SailorObject& army,
                           bool playerArmy, bool withGarrison) {
    // Frame 1 is kept for a garrison commander, so leaders are shifted by one: character 4 shows
    // frame 5.
    if (platform::Clip* icon = board.part(side + "Captain"))
        icon->gotoAndStop(army.isGarrisonCommander() ? 1 : army.characterNum + 1);
    board.setText(side + "CaptainText", "1");
    // Null means that no garrison is added, and the sums below then use the army alone.
    const SeaObject* g = withGarrison ? destination.get() : nullptr;
    struct Kind {
        const char* key;
        const char* part;
        int count;
    };
    // Each count is the army's own troops plus the garrison's: 10 heavy troops and 5 in the castle
    // show as 15. The sums are for display, and neither record is changed.
    const Kind kinds[] = {
        {"heavy", "HeavyTroops", army.troopsHeavy + (g ? g->troopsHeavy : 0)},
        {"light", "LightTroops", army.troopsLight + (g ? g->troopsLight : 0)},
        {"ranged", "RangedTroops", army.troopsRanged + (g ? g->troopsRanged : 0)},
        {"cavalry", "CavalryTroops", army.troopsCavalry + (g ? g->troopsCavalry : 0)},
    };
    for (const Kind& k : kinds) {
        const std::string name = side + k.part;
        platform::Clip* picture = board.part(name);
        // A picture missing from the art is passed over, while its number is still written by
        // name.
        if (picture) {
            picture->setVisible(k.count >= 1);
            if (platform::Clip* pic = picture->part("sailorPic"))
                pic->gotoAndStop(tomeOfCharacters::getSoldierFrame(k.key, playerArmy));
        }
        // A kind with no troops gets an empty text to go with its hidden picture, rather than a 0.
        board.setText(name + "Text", k.count >= 1 ? UNumber::toString(k.count) : std::string());
    }
    if (platform::Clip* power = board.part(side + "PowerScore")) {
        power->setVisible(true);
        // The score is asked of the leader's army itself and is not worked out from the sums
        // above.
        power->setText("powerScoreText", UNumber::toString(army.getArmyPower()));
    }
}

// Step 15: the narrator, the reputation line and the offer.
void ParleyPanel::speakAndWrite(platform::Clip& board) {
    const bool speaks = GlobalVars::voiceOn && !isColossusBattle && !isGarrison;
    if (isFriendly) {
        // Drawn before the voice setting is tested, so the cosmetic stream moves on equally with
        // the voice on or off.
        const int line = cosmeticOneOrTwo();
        if (speaks) sound("ATrustedAllyIsHere" + UNumber::toString(line));
    } else {
        if (speaks) {
            // The rank narration is stopped first, so that two voices do not speak at once.
            if (GameDataObject* game = RunningGame::game()) game->stopLeaderRankNarration();
            sound("AnEnemyLeaderIsHere" + UNumber::toString(narratorLine));
        }
        // This undoes the hiding in drawBoard for a side that brings a colossus, and takes place
        // before the board is converted to a picture.
        if (platform::Clip* p = board.part("attackingColossusPic")) p->setVisible(acting->troopsColossus > 0);
        if (platform::Clip* p = board.part("defendingColossusPic"))
            p->setVisible(opponent->troopsColossus > 0);
    }
    board.setText("reputationText", reputationTextFor());
    board.setText("offerText", offerTextFor());
}

// ---- The portraits ----

int ParleyPanel::backgroundFrame() const {
    SailingWorld* map = RunningGame::map();
    // The map's selection comes before the destination, and frame 1 serves when neither is known.
    // showParleyPanel may have filled an empty selection with the player's starting island, whose
    // background is then the one used.
    if (map && map->selectedProvince && map->selectedProvince->seaObject)
        return map->selectedProvince->seaObject->bgFrame;
    return destination ? destination->bgFrame : 1;
}

std::unique_ptr<platform::Clip> ParleyPanel::makePortrait(const std::string& name, const std::string& title,
                                                          int picture, int bubble, const std::string& speech,
                                                          bool castle, bool mirrored) {
    // Parts that the art lacks are skipped one by one, so a portrait with fewer parts still gets
    // its name, title and picture.
    auto clip = platform::AssetLibrary::create(PORTRAIT_CLIP);
    clip->setText("itemNameText", name);
    clip->setText("subText", title);
    if (platform::Clip* pic = clip->part("captainPicture")) {
        pic->gotoAndStop(picture);
        // Only the leader's picture is flipped; flipping the whole clip would turn its texts round
        // as well.
        if (mirrored) pic->setScaleX(-1);
    }
    if (platform::Clip* bg = clip->part("bg")) bg->gotoAndStop(backgroundFrame());
    if (platform::Clip* marker = clip->part("castle")) marker->setVisible(castle);
    if (platform::Clip* b = clip->part("speechBubble")) {
        b->gotoAndStop(bubble);
        // An empty speech means silence and hides the bubble; drawPortraits relies on this for
        // garrisons.
        b->setVisible(!speech.empty());
        b->setText("speechText", speech);
    }
    return clip;
}

std::shared_ptr<platform::Image> ParleyPanel::showPortrait(platform::Clip& clip, const std::string& sequence,
                                                           double x) {
    auto image = GameAssets::convertToImage(clip, SECTION, sequence);
    image->setName(sequence);
    image->setPosition(x, PORTRAIT_Y);
    image->setTouchable(false);
    addChild(image);
    return image;
}

void ParleyPanel::drawPortraits() {
    // The first speech is the acting leader's hail and the second the opponent's reply; either may
    // be empty and is then replaced by a stock line.
    const ParleySpeeches speeches =
        tomeOfKnowledge::getParleyChatter(acting->characterNum, opponent->characterNum, isFriendly);
    const std::string you = YOU_MARK;

    // Left: the acting leader; he keeps quiet before a garrison.
    std::string hail = speeches[0].empty() ? DEFAULT_HAIL : speeches[0];
    // Cleared after the default has been put in, since an empty hail before that would be turned
    // into DEFAULT_HAIL.
    if (opponent->isGarrisonCommander()) hail.clear();
    // The mark for the player goes on this portrait when he attacks and on the right one when he
    // is invaded, so exactly one of the two carries it.
    heroPortraitMC =
        makePortrait(acting->characterName + (playersPortraitOnTheRight() ? "" : you), acting->characterTitle,
                     acting->characterNum, BUBBLE_LEFT, hail, isSiegeBattle && beingInvaded, false);

    // Right: the opponent, or the garrison standing for him.
    const bool garrison = opponent->isGarrison;
    // A garrison is named after its province, such as the province's name followed by " Garrison",
    // and not after its commander.
    const std::string name = garrison
                                 ? (destination ? destination->itemName : std::string()) + GARRISON_SUFFIX
                                 : opponent->characterName;
    std::string reply;
    // For a garrison the reply stays empty, so its portrait shows no bubble.
    if (!garrison) reply = speeches[1].empty() ? tomeOfKnowledge::getInsult() : speeches[1];
    // The garrison picture lies 11 frames after the leader's own: character 3 shows frame 3 as
    // himself and frame 14 as a garrison.
    enemyPortraitMC = makePortrait(name + (playersPortraitOnTheRight() ? you : ""), opponent->characterTitle,
                                   opponent->characterNum + (garrison ? GARRISON_PICTURE_OFFSET : 0),
                                   BUBBLE_RIGHT, reply, isSiegeBattle && !beingInvaded, true);

    parleyHeroPortrait = showPortrait(*heroPortraitMC, "parleyHeroPortrait", -PORTRAIT_X);
    parleyEnemyPortrait = showPortrait(*enemyPortraitMC, "parleyEnemyPortrait", PORTRAIT_X);
    // The left portrait grows from 0.1 to 0.6 seconds and the right one from 0.2 to 0.7, so the
    // buttons, due after 0.5, may appear while both are still moving.
    const std::pair<platform::Image*, double> grows[] = {{parleyHeroPortrait.get(), LEFT_GROW_DELAY},
                                                         {parleyEnemyPortrait.get(), RIGHT_GROW_DELAY}};
    // These tweens start at the small size and end at the portrait's own, so showPortrait needs to
    // set no scale. Owned by the life token, they do not outlast the panel.
    for (const auto& [image, delay] : grows)
        platform::Tween::from(*image, GROW_SECONDS, {{"scaleX", GROW_FROM}, {"scaleY", GROW_FROM}}, GROW_EASE)
            ->owner(lifeToken())
            .delay(delay);
}

// Step 19: the colossi settle it between the leaders themselves.
void ParleyPanel::settleColossusBattle() {
    // Entered on both leaders, because checkEnemies is asked of one leader at a time and either
    // may be the one asked next.
    acting->addToEnemies(opponent->characterNum);
    opponent->addToEnemies(acting->characterNum);
    // Must come before the hand-over, during which the host kills this panel and ends the map's
    // phase for the captains' battle.
    writeBattleRecord();
    handOver(ParleyResult::PARLEY_DUEL);
}
