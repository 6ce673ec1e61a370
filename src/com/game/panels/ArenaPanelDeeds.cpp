// The tournament's second round, played on the screen itself: four good
// deeds offered, one performed, its story told.
#include <algorithm>

#include "com/game/GlobalVars.h"
#include "com/game/panels/ArenaPanel.h"
#include "com/game/tomes/tomeOfNobleDeeds.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/display/Image.h"

namespace {
// The header holds four buttons, chances, scores and labels for the deeds, so this number can
// change only together with them.
constexpr std::size_t DEEDS_OFFERED = 4;
}

// Serves both steps of the round: the offer passes two empty texts, the performed deed its story
// and ending. Each call builds a new image from a freshly filled clip, so the former picture and
// its texture pack have to go first.
void ArenaPanel::showDeedPicture(const std::string& deedText, const std::string& resultText) {
    if (nobleDeedsPanel) {
        nobleDeedsPanel->removeFromParent(true);
        nobleDeedsPanel = nullptr;
    }
    nobleDeedsPanelMC = platform::AssetLibrary::create("NobleDeedsPanelMC");
    nobleDeedsPanelMC->setText("deedText", deedText);
    nobleDeedsPanelMC->setText("resultText", resultText);
    TexturePack::deleteTexturePack(section, "nobleDeedsPanel");
    nobleDeedsPanel = GameAssets::convertToImage(*nobleDeedsPanelMC, section, "nobleDeedsPanel");
    nobleDeedsPanel->setName("nobleDeedsPanel");
    // With the pivot at the middle of the top edge, DEED_TOP fixes where the picture's upper edge
    // lies, whatever its height.
    const auto b = nobleDeedsPanel->localBounds();
    nobleDeedsPanel->setPivotX(b.x + b.width / 2);
    nobleDeedsPanel->setPivotY(b.y);
    const double centre = arenaPanelImage ? arenaPanelImage->x() : GlobalVars::stageWC;
    nobleDeedsPanel->setPosition(centre + DEED_X, DEED_TOP);
    addChild(nobleDeedsPanel);
}

// Reached from beginNextEvent while no deed is complete. The two lists are filled in step, so
// entry i of nobleDeeds is the title of deed nobleDeedNums[i].
void ArenaPanel::doNobleDeed() {
    if (killed_) return;
    showDeedPicture("", "");
    nobleDeedNums.clear();
    nobleDeeds.clear();
    const int count = tomeOfNobleDeeds::deedCount();
    // Repeated draws are thrown away: 5, 2, 5, 7, 0 offers deeds 5, 2, 7 and 0. The second
    // condition ends the loop when the tome holds fewer than four deeds, as no new number would
    // ever come up.
    while (nobleDeedNums.size() < DEEDS_OFFERED && int(nobleDeedNums.size()) < count) {
        const int n = snippets::randomBetween(0, count - 1);
        if (std::find(nobleDeedNums.begin(), nobleDeedNums.end(), n) != nobleDeedNums.end()) continue;
        nobleDeedNums.push_back(n);
        nobleDeeds.push_back(tomeOfNobleDeeds::getDeed(n)->title);
    }
    nobleDeedBegan = true;
    if (scorePanel) addChild(scorePanel); // the cliff dive's notice stays in view
    activateButtons();
}

void ArenaPanel::doNobleDeed(int dNum, double successChance, int successScore) {
    const auto row = tomeOfNobleDeeds::getDeed(dNum);
    if (killed_ || !row || nobleDeedComplete) return;
    // Set before anything is rolled, so a second call cannot perform another deed. It also makes
    // the next beginNextEvent move on to the jousting stage.
    nobleDeedComplete = true;
    removeScorePanel();
    nobleDeedSuccess = snippets::coinFlip(successChance);
    nobleDeedScore = successScore;
    // Which happy ending is told changes nothing but the words.
    const std::string result = nobleDeedSuccess
                                   ? tomeOfNobleDeeds::successLine(snippets::randomBetween(
                                         1, tomeOfNobleDeeds::SUCCESS_LINES, RandomStreams::cosmetic()))
                                   : row->failureText;
    showDeedPicture(row->deedText, result);
    activateButtons();
}
