/*
 * Raises the title screen behind a black cover, times its opening and takes it down again. Set-up
 * frees the earlier screens' pictures, clears the globals of the game just left and builds the
 * backdrop; timers then bring in the music, the logo and, after it, the buttons. Pictures needed
 * later are drawn ahead under a pool and sequence name, and the code that shows them asks by the
 * same pair, so the two must agree. Teardown cancels the timers first, then drops the images, and
 * frees their pictures last.
 */
#include "com/game/menu/MainMenu.h"

#include "com/game/GlobalVars.h"
#include "com/game/menu/CreditsPanel.h"
#include "com/game/menu/LoadGamePanel.h"
#include "com/game/menu/NewGamePanel.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/GameProfile.h"
#include "com/game/misc/PopupTypes.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/animation/PicturesAhead.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/BackEnd.h"
#include "com/twsTools/utils/MusicManager.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "com/twsTools/utils/SoundManager.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/display/Image.h"
#include "platform/runtime/App.h"
#include "platform/tween/Tween.h"

#include <algorithm>

namespace {

platform::Viewport view() {
    return platform::App::current()->viewport();
}

// A picture's clip at its first frame, as the title shows it.
std::unique_ptr<platform::Clip> pictureClip(const std::string& clipName, const std::string& sequence) {
    // Drawing ahead and showing both get their clip here, so a picture made early carries the same
    // frame and the same version text as one made on demand.
    std::unique_ptr<platform::Clip> clip = platform::AssetLibrary::create(clipName);
    clip->gotoAndStop(1);
    if (sequence == MainMenu::SEQ_VERSION) clip->setText("versionText", MainMenu::versionText());
    return clip;
}

std::shared_ptr<platform::Image> picture(const std::string& clipName, const std::string& pool,
                                         const std::string& sequence) {
    return GameAssets::convertToImage(*pictureClip(clipName, sequence), pool, sequence, 1, 1);
}

// Pivot at a share of the picture's width and height.
void pivotAt(platform::Image& image, double xShare, double yShare) {
    // Shares run from 0 at the left or top to 1 at the right or bottom. Bounds with x -50 and
    // width 200 and a share of 0.5 put the pivot at x 50.
    const platform::Rect b = image.localBounds();
    image.setPivotX(b.x + b.width * xShare);
    image.setPivotY(b.y + b.height * yShare);
}

// Takes the caller's own handle by reference, so the member itself ends up null and a second call
// does nothing. Tweens are stopped while the image still exists, since they are looked up by its
// address.
void drop(std::shared_ptr<platform::Image>& image) {
    if (!image) return;
    platform::Tween::killTweensOf(image.get());
    image->removeFromParent(true);
    image = nullptr;
}

} // namespace

// Profiles other than Android and iOS get the desktop version. The minor part is appended with no
// separator, so "1.2" and "3B" would read "Version 1.23B".
std::string MainMenu::versionText() {
    const std::string& version =
        GlobalVars::gameProfile == GameProfile::ANDROID ? GlobalVars::gameVersionAndroid
        : GlobalVars::gameProfile == GameProfile::IOS   ? GlobalVars::gameVersionIOS
                                                        : GlobalVars::gameVersionDesktop;
    return "Version " + version + GlobalVars::gameVersionMinor;
}

// ---- Set-up ----

void MainMenu::setupScreen() {
    // The cover sees the game just left: a final battle holds it longer.
    addTheBlackQuad(true);
    // Must come before drawScreen and startTimeline: the latter draws the logo's and buttons'
    // pictures ahead, and freeing afterwards would throw those away too.
    freeAllButTheBackdrop();
    clearGameState();
    drawScreen();
    startTimeline();
    tellStorageNotices();
}

void MainMenu::clearGameState() {
    // The global is emptied before killMe runs, so code reached from the teardown finds no current
    // world menu. One already torn down is not killed again.
    if (auto world = std::exchange(GlobalVars::worldMenu, nullptr); world && !world->tornDown())
        world->killMe();
    GlobalVars::gameDataObject = nullptr;
    GlobalVars::gamePaused = false;
    // The desktop keys work again from here on.
    GlobalVars::introPlaying = false;
}

void MainMenu::tellStorageNotices() {
    if (!GlobalVars::backEnd) return;
    for (const std::string& notice : GlobalVars::backEnd->takeTitleNotices())
        addPopupText(notice, PopupTypes::NORMAL);
}

void MainMenu::drawScreen() {
    GlobalVars::gameInProgress = false;
    fadeIn();
    createTournamentBG();
}

void MainMenu::startTimeline() {
    // The logo comes at 2 s and sets off the buttons 0.5 s later, at about 2.5 s. The music starts
    // in between the set-up and the logo, at 1.2 s, and its manager is tested when the timer fires
    // rather than now.
    logoTimer_ = platform::Timer::once(LOGO_AT_MS, lifeToken(), [this] { addLogo(); });
    musicTimer_ = platform::Timer::once(MUSIC_AT_MS, lifeToken(), [] {
        if (GlobalVars::musicManager)
            GlobalVars::musicManager->changeGameMusic(MusicManager::THEME_ETHEREAL, 0, 0.3);
    });
    if (GlobalVars::gameSounds) GlobalVars::gameSounds->playSound(WIND_SOUND, 0.3, 10000);
    prepareAhead();
}

void MainMenu::prepareAhead() {
    // The logo's pictures and the buttons' are made in bands over the frames
    // before they come in, so the frames that show them draw nothing new.
    auto ahead = [this](const std::string& clipName, const std::string& sequence) {
        // The pool and sequence must be those addLogo and addVersionText pass to picture(), or the
        // work done here is not found and is done again.
        PicturesAhead::drawAhead(pictureClip(clipName, sequence), section, sequence, 1, 1);
    };
    ahead("LogoGameMC", SEQ_LOGO);
    // The second logo layer is drawn only under the same setting that makes addLogo show it.
    if (GlobalVars::fancyEffectsOn) ahead("LogoGameMC", SEQ_LOGO2);
    ahead("LogoShineMC", SEQ_SHINE);
    ahead("VersionTextMC", SEQ_VERSION);
    ahead("PromoBrassmoorMC", SEQ_PROMO);
    promoFrame_ = 1;
    drawButtonsAhead(buttonsPhase);
}

// ---- Backdrop ----

std::shared_ptr<platform::Image> MainMenu::backdropLayer(const std::string& clipName, const std::string& pool,
                                                         const std::string& sequence, double pivotYShare) {
    auto layer = picture(clipName, pool, sequence);
    // A vertical share of 0 hangs the layer from its top edge, as for the sky, and 1 stands it on
    // its bottom edge, as for the two layers in front of it.
    pivotAt(*layer, 0.5, pivotYShare);
    layer->setName(sequence);
    addChild(layer);
    return layer;
}

// The order matters twice: layers are added in it, from the back to the front, and
// createTournamentBG pairs each entry with a member by index. The pools and sequences also serve
// drawBackdropAhead, which keeps both uses in step.
const std::vector<MainMenu::BackdropLayer>& MainMenu::backdropLayers() {
    static const std::vector<BackdropLayer> layers = {
        {"TournamentSkyMC", POOL_FAR, "tournamentSkyBG", 0},
        {"TournamentBGMC", POOL_FAR, "tournamentBG", 1},
        {"TournamentMGMC", POOL_NEAR, "tournamentMG", 1},
        {"TournamentFGLMC", POOL_NEAR, "tournamentFGL", 0.5},
        {"TournamentFGRMC", POOL_NEAR, "tournamentFGR", 0.5},
    };
    return layers;
}

void MainMenu::drawBackdropAhead() {
    // Full-screen pictures, each several frames' work: made over the splash's
    // frames, so the title's first frame does not pay for them.
    for (const BackdropLayer& layer : backdropLayers()) {
        std::unique_ptr<platform::Clip> clip = platform::AssetLibrary::create(layer.clip);
        clip->gotoAndStop(1);
        PicturesAhead::drawAhead(std::move(clip), layer.pool, layer.sequence, 1, 1);
    }
}

void MainMenu::freeAllButTheBackdrop() {
    // Every picture of the screens before goes; the backdrop's, made ahead, stays.
    const std::vector<std::string> kept = {POOL_FAR, POOL_NEAR};
    PicturesAhead::forgetAllBut(kept);
    // Names are copied out first and deleted in a second loop, because deleting could change the
    // list of packs while it is being walked.
    std::vector<std::pair<std::string, std::string>> gone;
    for (const auto& pack : TexturePack::filedPacks())
        if (std::find(kept.begin(), kept.end(), pack->pool) == kept.end())
            gone.emplace_back(pack->pool, pack->sequence);
    for (const auto& [pool, sequence] : gone)
        TexturePack::deleteTexturePack(pool, sequence);
}

void MainMenu::createTournamentBG() {
    const platform::Viewport v = view();
    // One slot for each entry of backdropLayers(), in the same order; a layer added to the table
    // needs a slot here, or the loop below runs past the end of this array.
    std::shared_ptr<platform::Image>* slots[] = {&tournamentSkyBG, &tournamentBG, &tournamentMG,
                                                 &tournamentFGL, &tournamentFGR};
    for (std::size_t i = 0; i < backdropLayers().size(); ++i) {
        const BackdropLayer& layer = backdropLayers()[i];
        *slots[i] = backdropLayer(layer.clip, layer.pool, layer.sequence, layer.pivotYShare);
    }

    double rest = 1;
    for (auto* layer : {&tournamentSkyBG, &tournamentBG, &tournamentMG}) {
        (*layer)->setX(GlobalVars::stageWC);
        // On phones the far layers cover the whole screen's width.
        if (GlobalVars::isMobile && (*layer)->width() > 0) {
            // Width divided by scaleX is the unscaled width. A picture 1200 wide on a screen 1000
            // units wide gets 1000 * 1.02 / 1200 = 0.85. This has to be set before settle runs,
            // which takes the current scale as the one to end at.
            rest = v.screenWidthInStage() * 1.02 / ((*layer)->width() / (*layer)->scaleX());
            (*layer)->setScale(rest);
        }
    }
    const double stageH = GlobalVars::stageH;
    auto settle = [&](platform::Image& layer, double restX, double restY, double startScale, double startX,
                      double startY) {
        // Read before the scale is overwritten below. With a rest scale of 0.85 and a start scale
        // of 2, the layer begins at 1.7 and shrinks to 0.85 over the 8 seconds.
        const double restScale = layer.scaleX();
        layer.setPosition(startX, startY);
        layer.setScale(startScale * restScale);
        platform::Tween::to(layer, BACKDROP_S,
                            {{"x", restX}, {"y", restY}, {"scaleX", restScale}, {"scaleY", restScale}},
                            "easeOutExpo");
    };
    const double wc = GlobalVars::stageWC;
    // The sky starts where it ends and only shrinks; the next two rise from 900 and 600 units
    // below their places, and the foregrounds slide in from beyond the left and right edges at
    // four times their size.
    settle(*tournamentSkyBG, wc, -2, 1.5, wc, -2);
    settle(*tournamentBG, wc, stageH + 2, 0.95, wc, stageH + 2 + 900);
    settle(*tournamentMG, wc, stageH + 2, 2, wc, stageH + 2 + 600);
    settle(*tournamentFGL, v.screenLeft() + 110, stageH - 120, 4, v.screenLeft() - 530, stageH - 120 - 150);
    settle(*tournamentFGR, v.screenRight() - 130, stageH - 60, 4, v.screenRight() + 450, stageH - 60 - 150);
}

// Puts the two foreground layers at rest at once, wherever their entrance has got to. The tweens
// are killed first, as a running one would go on moving them afterwards. The offsets repeat the
// rest positions in createTournamentBG, so the two places must change together.
void MainMenu::placeForegrounds() {
    const platform::Viewport v = view();
    const double stageH = GlobalVars::stageH;
    for (auto* layer : {tournamentFGL.get(), tournamentFGR.get()}) {
        if (!layer) continue;
        platform::Tween::killTweensOf(layer);
        layer->setScale(1);
    }
    if (tournamentFGL) tournamentFGL->setPosition(v.screenLeft() + 110, stageH - 120);
    if (tournamentFGR) tournamentFGR->setPosition(v.screenRight() - 130, stageH - 60);
}

void MainMenu::fitToScreen() {
    BaseMenu::fitToScreen();
    if (versionTextImg) {
        // Bounds in the parent's space already include pivot and scale, so shifting x by the gap
        // is enough. With the right edge at 950 and the screen's at 1000, the text moves 40 to end
        // at 990.
        const platform::Rect b = versionTextImg->getBounds(versionTextImg->parent());
        versionTextImg->setX(versionTextImg->x() + (view().screenRight() - 10) - (b.x + b.width));
    }
}

// ---- Logo ----

void MainMenu::addLogo() {
    if (GlobalVars::voiceOn && GlobalVars::gameSounds) {
        // Both greetings are stopped before one is picked, so a logo added again does not speak
        // over the last greeting.
        GlobalVars::gameSounds->stopSound(WELCOME_1);
        GlobalVars::gameSounds->stopSound(WELCOME_2);
        GlobalVars::gameSounds->playSound(snippets::coinFlip(0.5, RandomStreams::cosmetic()) ? WELCOME_1
                                                                                             : WELCOME_2);
    }
    // The old images leave the screen before their pictures are deleted below, so none is left
    // showing a freed one.
    removeLogo();
    // The first build takes the pictures drawn ahead under the cover.
    if (logoBuiltOnce_)
        for (const std::string& seq : {SEQ_LOGO, SEQ_LOGO2, SEQ_SHINE})
            TexturePack::deleteTexturePack(section, seq);
    logoBuiltOnce_ = true;

    // Cut to a whole number: a stage height of 640 gives 211.2, so the logo sits at 211.
    const double logoY = static_cast<int>(GlobalVars::stageH * 0.33);
    logoImage = picture("LogoGameMC", section, SEQ_LOGO);
    pivotAt(*logoImage, 0.5, 0.5);
    logoImage->setName(SEQ_LOGO);
    logoImage->setPosition(GlobalVars::stageWC, logoY);
    logoImage->setAlpha(0);
    addChild(logoImage);
    platform::Tween::to(*logoImage, 1, {{"alpha", 1}}, "easeOutSine")->delay(1);

    if (GlobalVars::fancyEffectsOn) {
        logoImage2 = picture("LogoGameMC", section, SEQ_LOGO2);
        pivotAt(*logoImage2, 0.5, 0.5);
        logoImage2->setName(SEQ_LOGO2);
        logoImage2->setPosition(GlobalVars::stageWC, logoY);
        logoImage2->setAlpha(0);
        addChild(logoImage2);
        // Starts together with the first layer but takes 4 s instead of 1, so the logo goes on
        // gaining strength after it has appeared.
        platform::Tween::to(*logoImage2, 4, {{"alpha", 1}}, "easeOutSine")->delay(1);
    }

    logoShine = picture("LogoShineMC", section, SEQ_SHINE);
    pivotAt(*logoShine, 0.5, 0.5);
    logoShine->setName(SEQ_SHINE);
    logoShine->setPosition(GlobalVars::stageWC - 1, logoY - 17);
    logoShine->setAlpha(0);
    addChild(logoShine);
    // Pulses without end between 0 and 0.9, 2 s each way, beginning 3 s after the logo is added.
    // It stops only when drop() kills it.
    platform::Tween::to(*logoShine, 2, {{"alpha", 0.9}}, "easeInOutSine")->delay(3).repeat(-1).yoyo();

    buttonsTimer_ = platform::Timer::once(BUTTONS_AFTER_LOGO_MS, lifeToken(), [this] { activateButtons(); });
    // removeLogo leaves the version text alone, so it may still be there when the logo is built
    // again.
    if (!versionTextImg) addVersionText();
}

void MainMenu::removeLogo() {
    drop(logoImage);
    drop(logoImage2);
    drop(logoShine);
}

void MainMenu::addVersionText() {
    versionTextImg = picture("VersionTextMC", section, SEQ_VERSION);
    versionTextImg->setName(SEQ_VERSION);
    // Top-right corner 10 units in from the screen's right edge; the picture's
    // pivot is the art's registration point, so the bounds are taken past it.
    const platform::Rect b = versionTextImg->localBounds();
    // Offsets of the art's right and top edges from the pivot. An art 100 wide starting at its
    // pivot gives 100, so on a screen ending at 1000 the text is placed at x 890. Its top edge
    // lands 26 units above the stage's bottom.
    const double right = b.x + b.width - versionTextImg->pivotX();
    const double top = b.y - versionTextImg->pivotY();
    versionTextImg->setPosition(view().screenRight() - 10 - right, GlobalVars::stageH - 26 - top);
    versionTextImg->setAlpha(0);
    addChild(versionTextImg);
    platform::Tween::to(*versionTextImg, 0.5, {{"alpha", 0.8}}, "easeOutSine");
}

// The version line goes and comes back with the logo: the panels laid over
// the title put their Back button in the same corner, and the line would
// show through round it.
void MainMenu::hideLogo() {
    // Only visibility changes, so the fades and the shine's pulse keep control of alpha. Images
    // not built yet are skipped.
    for (auto* image : {logoImage.get(), logoImage2.get(), logoShine.get(), versionTextImg.get()})
        if (image) image->setVisible(false);
}

void MainMenu::showLogo() {
    for (auto* image : {logoImage.get(), logoShine.get(), versionTextImg.get()})
        if (image) image->setVisible(true);
}

// ---- Returns ----

void MainMenu::returnFromCredits() {
    showLogo();
    activateButtons();
}

void MainMenu::returnFromNewGame() {
    returnFromCredits();
}

bool MainMenu::panelOpen() const {
    return newGamePanel || loadGamePanel || creditsPanel || GlobalVars::settingsMenu;
}

// Compares addresses, so only the handle on this very panel is cleared and a panel opened since
// stays.
void MainMenu::forgetPanel(const TitlePanel* panel) {
    if (newGamePanel.get() == panel) newGamePanel = nullptr;
    if (loadGamePanel.get() == panel) loadGamePanel = nullptr;
    if (creditsPanel.get() == panel) creditsPanel = nullptr;
}

void MainMenu::reactivateMenu() {
    if (!panelOpen()) activateButtons();
}

// ---- Tear-down ----

void MainMenu::removeAssets() {
    if (GlobalVars::gameSounds) GlobalVars::gameSounds->stopSound(WIND_SOUND);
    // Cancelled before anything is dropped, as a timer firing later would add a logo or buttons to
    // a menu being taken down.
    for (auto* timer : {&musicTimer_, &logoTimer_, &buttonsTimer_, &replaceTimer_})
        timer->cancel();
    twsBtn::forgetDrawnAhead();
    // The pointers are gathered before the loop starts, so a handle cleared through forgetPanel
    // while one panel closes does not upset the walk.
    for (TitlePanel* panel :
         {static_cast<TitlePanel*>(newGamePanel.get()), static_cast<TitlePanel*>(loadGamePanel.get()),
          static_cast<TitlePanel*>(creditsPanel.get())})
        if (panel) panel->killMe();
    removeLogo();
    for (auto* image : {&tournamentSkyBG, &tournamentBG, &tournamentMG, &tournamentFGL, &tournamentFGR,
                        &versionTextImg, &promoBrassmoor})
        drop(*image);
    // Freed only after the images are dropped. The two backdrop pools are not deleted here, and
    // freeAllButTheBackdrop spares them as well.
    TexturePack::deleteTexturePack("backgroundsAtlas");
    TexturePack::deleteTexturePack(section);
}
