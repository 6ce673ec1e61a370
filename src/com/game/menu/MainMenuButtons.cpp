/*
 * Puts up the title screen's buttons, answers their presses and takes them down again. Each set is
 * first planned as a list of fields, names, icons, labels and places; the same plan feeds the real
 * buttons and the drawing ahead of the set not on screen. The buttons share one click handler that
 * tells them apart by name, so a name in a plan must match the one tested there. The button fields
 * are the shared state: activateButtons empties them and then fills those of the current phase. A
 * press that opens a panel clears the buttons, hides the logo and adds the panel as a child.
 */
#include "com/game/GlobalVars.h"
#include "com/game/Main.h"
#include "com/game/menu/CreditsPanel.h"
#include "com/game/menu/GamePortal.h"
#include "com/game/menu/LoadGamePanel.h"
#include "com/game/menu/MainMenu.h"
#include "com/game/menu/NewGamePanel.h"
#include "com/game/misc/ButtonTransitions.h"
#include "com/game/misc/Buttons.h"
#include "com/game/misc/GameProfile.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/BackEnd.h"
#include "com/twsTools/utils/SoundManager.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/display/Image.h"
#include "platform/runtime/App.h"
#include "platform/runtime/Log.h"
#include "platform/tween/Tween.h"

#include <cmath>

namespace {

// Needs a current App, because the pointer is used without a check.
platform::Viewport view() {
    return platform::App::current()->viewport();
}

bool desktop() {
    return GlobalVars::gameProfile == GameProfile::DESKTOP;
}

// The round row's and the wide buttons' heights.
constexpr double ROUND_ROW_FROM_BOTTOM = 60;
// Counted from the round row and not from the stage's edge: on a stage 800 high the round row lies
// at 740 and the wide buttons at 600.
constexpr double WIDE_ABOVE_ROUND = 140;
constexpr double ROUND_SPACING = 150;

} // namespace

// Overwrites the field it is given, so the field must be empty first: a button still held there
// would stay on screen with no handle left to remove it. The callback holds a plain this, so the
// button must not outlive the menu.
std::shared_ptr<twsBtn> MainMenu::makeButton(std::shared_ptr<twsBtn>& field, const std::string& name,
                                             int icon, const std::string& label, int kind, int entrance,
                                             double x, double y) {
    field = std::make_shared<twsBtn>(
        icon, label, [this](const platform::Touch& touch) { clickHandler(touch); }, kind, entrance);
    field->setName(name);
    field->setPosition(x, y);
    addChild(field);
    return field;
}

// Without a back end the answer is false, and the default set then shows New Game alone.
bool MainMenu::saveFileExists() const {
    // From whichever copy the slots are read: a save file set aside as damaged
    // leaves its backup's campaigns to load.
    return GlobalVars::backEnd && GlobalVars::backEnd->savedCampaignsExist();
}

// Rebuilds from nothing each time, so it serves the first showing, a switch of phase and a change
// of display mode alike.
void MainMenu::activateButtons() {
    deactivateButtons();
    // Without a logo picture there is no press area, and the error display cannot be toggled by
    // taps.
    if (logoImage) {
        makeButton(buttonErrorLogs, "buttonErrorLogs", Buttons::BUTTON_BLANK, "", Buttons::TYPE_INVISIBLE,
                   ButtonTransitions::NONE, logoImage->x(), logoImage->y());
        // The area takes the logo's place and size as they are now; a logo moved or scaled later
        // needs the buttons built again.
        buttonErrorLogs->setWidth(logoImage->width());
        buttonErrorLogs->setHeight(logoImage->height());
    }
    if (buttonsPhase == PHASE_OPTIONS) {
        buildOptionsSet();
    } else {
        buildDefaultSet();
    }
    showLogo();
    // The other set, for a switch of the sets, is made ahead too; the set
    // shown is made anew only when a panel closes over it.
    twsBtn::forgetDrawnAhead();
    drawButtonsAhead(buttonsPhase == PHASE_OPTIONS ? PHASE_DEFAULT : PHASE_OPTIONS);
    // The flag keeps later rebuilds from logging the line again.
    if (!buttonsAnsweredOnce_) {
        buttonsAnsweredOnce_ = true;
        // The game's clock beside the wall clock tells the time lost to stalls.
        const platform::App* app = platform::App::current();
        // The time is rounded to whole milliseconds, and reads 0 when there is no App.
        platform::logInfo("the title's buttons answer clicks, at " +
                          std::to_string(std::lround(app ? app->now() : 0)) + " ms of the game's clock");
    }
}

// Clears the buttons of both sets whatever the phase, so a caller may change buttonsPhase before
// or after calling it. Empty fields are skipped, which makes a second call harmless.
void MainMenu::deactivateButtons() {
    // A new button field has to be listed here too, or its button would survive every clearing.
    for (auto* button : {&buttonNewGame, &buttonLoadGame, &buttonOptions, &buttonCredits, &buttonSettings,
                         &buttonFullscreen, &buttonLumora, &buttonTwitter, &buttonPrivacy, &buttonDiscord,
                         &buttonFacebook, &buttonYouTube, &buttonErrorLogs}) {
        if (!*button) continue;
        // An entrance may still be waiting out its delay, up to 2 for the round row, so its tween
        // is stopped while the button still exists.
        platform::Tween::killTweensOf(button->get());
        (*button)->removeFromParent(true);
        *button = nullptr;
    }
    removePromotion();
}

// Only describes the buttons and creates none, so it can also be asked for while the other set is
// on screen. Stage size, saves and display mode are read afresh on each call.
std::vector<MainMenu::ButtonPlan> MainMenu::defaultSet() {
    const double roundY = GlobalVars::stageH - ROUND_ROW_FROM_BOTTOM;
    const double wideY = roundY - WIDE_ABOVE_ROUND;
    const double wc = GlobalVars::stageWC;
    const bool withLoad = saveFileExists();

    std::vector<ButtonPlan> set;
    // New Game stands in the middle when alone and moves aside for Load Game. With the stage's
    // centre at 640 the two lie at 486 and 786, 300 apart.
    set.push_back({&buttonNewGame, "buttonNewGame", Buttons::BUTTON_BLANK, LABEL_NEW_GAME,
                   Buttons::TYPE_RECTANGLE, withLoad ? wc - 154 : wc, wideY, 0.5});
    if (withLoad)
        set.push_back({&buttonLoadGame, "buttonLoadGame", Buttons::BUTTON_BLANK, LABEL_LOAD_GAME,
                       Buttons::TYPE_RECTANGLE, wc + 146, wideY, 0.75});

    struct Round {
        std::shared_ptr<twsBtn>* field;
        const char* name;
        int icon;
        std::string label;
    };
    std::vector<Round> row;
    // The label names the mode a press would lead to, not the one in use.
    const std::string fullLabel = GlobalVars::runFullScreen ? LABEL_WINDOWED : LABEL_FULLSCREEN;
    // Only the desktop row has the display button, which matches switchDisplayMode doing nothing
    // on other profiles.
    if (desktop()) {
        row = {{&buttonSettings, "buttonSettings", Buttons::BUTTON_SETTINGS, LABEL_SETTINGS},
               {&buttonOptions, "buttonOptions", Buttons::BUTTON_BOOK, LABEL_SOCIAL},
               {&buttonCredits, "buttonCredits", Buttons::BUTTON_CREDITS, LABEL_CREDITS},
               {&buttonFullscreen, "buttonFullscreen", Buttons::BUTTON_FULLSCREEN, fullLabel}};
    } else {
        row = {{&buttonOptions, "buttonOptions", Buttons::BUTTON_BOOK, LABEL_SOCIAL},
               {&buttonCredits, "buttonCredits", Buttons::BUTTON_CREDITS, LABEL_CREDITS},
               {&buttonSettings, "buttonSettings", Buttons::BUTTON_SETTINGS, LABEL_SETTINGS}};
    }
    // Centres the row whatever its length. With the centre at 640, four buttons lie at 415, 565,
    // 715 and 865, and three at 490, 640 and 790.
    const double firstX = wc - ROUND_SPACING * (static_cast<double>(row.size()) - 1) / 2;
    for (std::size_t i = 0; i < row.size(); ++i)
        set.push_back({row[i].field, row[i].name, row[i].icon, row[i].label, Buttons::TYPE_ROUND,
                       firstX + ROUND_SPACING * static_cast<double>(i), roundY, 2});
    return set;
}

std::vector<MainMenu::ButtonPlan> MainMenu::optionsSet() {
    const double y = GlobalVars::stageH - ROUND_ROW_FROM_BOTTOM;
    struct Round {
        std::shared_ptr<twsBtn>* field;
        const char* name;
        int icon;
        // Held by reference, so each label must be a std::string that outlives the table; a plain
        // text literal here would leave the reference dangling.
        const std::string& label;
    };
    const bool android = GlobalVars::gameProfile == GameProfile::ANDROID;
    // The row has six entries on every profile, since Android swaps one button for another in the
    // same place. The last entry reuses the field and name of the default set's options button
    // with another icon and label, so one branch of clickHandler switches the phase both ways.
    const std::vector<Round> row = {
        {&buttonLumora, "buttonLumora", Buttons::BUTTON_LUMORA, LABEL_LUMORA},
        android ? Round{&buttonPrivacy, "buttonPrivacy", Buttons::BUTTON_PRIVACY, LABEL_PRIVACY}
                : Round{&buttonTwitter, "buttonTwitter", Buttons::BUTTON_TWITTER, LABEL_TWITTER},
        {&buttonDiscord, "buttonDiscord", Buttons::BUTTON_DISCORD, LABEL_DISCORD},
        {&buttonFacebook, "buttonFacebook", Buttons::BUTTON_FACEBOOK, LABEL_FACEBOOK},
        {&buttonYouTube, "buttonYouTube", Buttons::BUTTON_YOUTUBE, LABEL_YOUTUBE},
        {&buttonOptions, "buttonOptions", Buttons::BUTTON_EXIT, LABEL_MAIN_MENU},
    };
    // With the centre at 640 the six buttons run from 265 to 1015.
    const double firstX = GlobalVars::stageWC - ROUND_SPACING * (static_cast<double>(row.size()) - 1) / 2;
    std::vector<ButtonPlan> set;
    // The entrance delay of -1 is not used: buildOptionsSet leaves the entrance to the button's
    // own transition.
    for (std::size_t i = 0; i < row.size(); ++i)
        set.push_back({row[i].field, row[i].name, row[i].icon, row[i].label, Buttons::TYPE_ROUND,
                       firstX + ROUND_SPACING * static_cast<double>(i), y, -1});
    return set;
}

// Goes through the same plans as the real buttons, so icon, label and kind agree with what will be
// asked for later. The button fields are left untouched.
void MainMenu::drawButtonsAhead(const std::string& phase) {
    for (const ButtonPlan& b : phase == PHASE_OPTIONS ? optionsSet() : defaultSet())
        twsBtn::drawAhead(b.icon, b.label, b.kind);
    // The press areas over the logo and, with the default set, the promotion.
    const int pressAreas = phase == PHASE_OPTIONS ? 1 : 2;
    for (int i = 0; i < pressAreas; ++i)
        twsBtn::drawAhead(Buttons::BUTTON_BLANK, "", Buttons::TYPE_INVISIBLE);
}

void MainMenu::buildDefaultSet() {
    for (const ButtonPlan& b : defaultSet()) {
        // The button gets no transition of its own, because its entrance is tweened below and two
        // would work on the same properties.
        auto button =
            makeButton(*b.field, b.name, b.icon, b.label, b.kind, ButtonTransitions::NONE, b.x, b.y);
        // A "from" tween ends at the value the property already has, so the button must be fully
        // opaque before the tween is made.
        button->setAlpha(1);
        // The wide buttons rise by 10 while fading in, and the round ones only fade.
        if (b.kind == Buttons::TYPE_RECTANGLE)
            platform::Tween::from(*button, 1, {{"alpha", 0}, {"y", button->y() + 10}}, "easeOutBack")
                ->delay(b.entranceDelay);
        else
            platform::Tween::from(*button, 0.5, {{"alpha", 0}}, "easeOutSine")->delay(b.entranceDelay);
    }
    // The promotion belongs to the default set alone; deactivateButtons has already taken it away
    // when the options set is built.
    activateBrassmoorButton();
}

void MainMenu::buildOptionsSet() {
    for (const ButtonPlan& b : optionsSet())
        makeButton(*b.field, b.name, b.icon, b.label, b.kind, ButtonTransitions::BOUNCE_IN, b.x, b.y);
}

// ---- Promotion ----

void MainMenu::removePromotion() {
    // Kept apart from the button list so that activateBrassmoorButton can replace the promotion
    // while the other buttons stay up.
    if (promoBrassmoor) {
        platform::Tween::killTweensOf(promoBrassmoor.get());
        promoBrassmoor->removeFromParent(true);
        promoBrassmoor = nullptr;
    }
    if (buttonBrassmoor) {
        buttonBrassmoor->removeFromParent(true);
        buttonBrassmoor = nullptr;
    }
}

void MainMenu::activateBrassmoorButton() {
    removePromotion();
    // Frame 1 shows until the error display is first toggled. From then on frame 2 stands for
    // errors on and frame 3 for errors off.
    const int frame = !errorsTriggered ? 1 : GlobalVars::showErrorsOn ? 2 : 3;
    // On the normal entrance the promotion comes just after the round row, whose delay is 2. After
    // a toggle it appears at once, as an answer to the taps.
    const double delay = errorsTriggered ? 0 : 2.2;
    // The picture under its name is redrawn only when its frame changes.
    if (frame != promoFrame_) TexturePack::deleteTexturePack(section, SEQ_PROMO);
    // Stored only after the comparison above; set any earlier, a changed frame would go unnoticed
    // and the old picture would be kept.
    promoFrame_ = frame;

    std::unique_ptr<platform::Clip> clip = platform::AssetLibrary::create("PromoBrassmoorMC");
    clip->gotoAndStop(frame);
    promoBrassmoor = GameAssets::convertToImage(*clip, section, SEQ_PROMO, frame, frame);
    // The pivot goes to the middle of the drawn area, so the picture shrinks into place around its
    // centre and its position means that centre. Bounds starting at -20 with a width of 200 give a
    // pivot of 80.
    const platform::Rect b = promoBrassmoor->localBounds();
    promoBrassmoor->setPivotX(b.x + b.width / 2);
    promoBrassmoor->setPivotY(b.y + b.height / 2);
    promoBrassmoor->setName(SEQ_PROMO);
    // Measured from the edges of the visible screen, which need not be those of the stage: with
    // the screen's left edge at -60 the picture lies at 40.
    const double x = view().screenLeft() + 100;
    const double y = view().screenHeightInStage() - 130;
    promoBrassmoor->setPosition(x, y);
    addChild(promoBrassmoor);
    // The tween starts larger, lower and transparent and ends at the values set above, so the
    // place must be set before it.
    platform::Tween::from(*promoBrassmoor, 1, {{"scaleX", 1.3}, {"scaleY", 1.3}, {"y", y + 30}, {"alpha", 0}},
                          "easeOutBack")
        ->delay(delay);

    // The press area is a separate button of fixed size that takes no part in the tween, so it is
    // in place while the picture still waits for its delay.
    makeButton(buttonBrassmoor, "buttonBrassmoor", Buttons::BUTTON_BLANK, "", Buttons::TYPE_INVISIBLE,
               ButtonTransitions::NONE, x - 10, y - 30);
    buttonBrassmoor->setWidth(180);
    buttonBrassmoor->setHeight(330);
}

// ---- Presses ----

void MainMenu::clickHandler(const platform::Touch& touch) {
    // The touch lands on the picture inside a button, so the button is the picture's parent. The
    // target is held weakly and may be gone by now, in which case the press is dropped.
    const auto picture = touch.target.lock();
    platform::DisplayObject* button = picture ? picture->parent() : nullptr;
    if (!button) return;
    // Copied, because some branches below remove the pressed button.
    const std::string name = button->name();
    // Keeps the menu alive to the end of the handler, even if a branch lets go of its last other
    // owner.
    auto keep = std::static_pointer_cast<MainMenu>(shared_from_this());

    if (name == "buttonNewGame" || name == "buttonLoadGame" || name == "buttonCredits") {
        // New Game counts only once it has all but finished its entrance.
        if (name == "buttonNewGame" && button->alpha() < PRESS_ALPHA) return;
        openPanelPress(name);
    } else if (name == "buttonSettings") {
        button->setAlpha(0.5);
        hideLogo();
        doSettings();
    } else if (name == "buttonOptions") {
        // The rebuild also drops the button that was pressed, so its pointer must not be used
        // after this.
        buttonsPhase = buttonsPhase == PHASE_DEFAULT ? PHASE_OPTIONS : PHASE_DEFAULT;
        activateButtons();
    } else if (name == "buttonFullscreen") {
        switchDisplayMode();
    } else if (name == "buttonBrassmoor") {
        deactivateButtons();
        if (GlobalVars::gamePortal) GlobalVars::gamePortal->showMoreGames();
    } else if (name == "buttonErrorLogs") {
        tapErrorLogs();
    } else {
        // Names not handled above end here; openLink does nothing for one it does not know.
        openLink(name);
    }
}

// Takes one of three names, and anything other than the first two opens the credits.
void MainMenu::openPanelPress(const std::string& name) {
    if (name == "buttonNewGame") {
        // Dimmed before the clearing, because deactivateButtons empties this field.
        buttonNewGame->setAlpha(0.5);
        deactivateButtons();
        hideLogo();
        // Cancelled so that nothing the title has put off on these timers runs while the wizard is
        // up.
        musicTimer_.cancel();
        buttonsTimer_.cancel();
        // An earlier panel is closed before its handle is replaced, or it could no longer be
        // reached from here.
        if (newGamePanel) newGamePanel->killMe();
        newGamePanel = std::make_shared<NewGamePanel>();
        addChild(newGamePanel);
    } else if (name == "buttonLoadGame") {
        buttonLoadGame->setAlpha(0.5);
        hideLogo();
        deactivateButtons();
        // Set before the panel is built. The wizard opens the same kind of panel for a new
        // campaign with this flag false.
        GlobalVars::loadingFromSavedGame = true;
        if (loadGamePanel) loadGamePanel->killMe();
        loadGamePanel = std::make_shared<LoadGamePanel>();
        addChild(loadGamePanel);
    } else {
        buttonCredits->setAlpha(0.5);
        hideLogo();
        deactivateButtons();
        if (creditsPanel) creditsPanel->killMe();
        creditsPanel = std::make_shared<CreditsPanel>();
        addChild(creditsPanel);
    }
}

void MainMenu::openLink(const std::string& name) {
    auto backEnd = GlobalVars::backEnd;
    if (!backEnd) return;
    const BackEnd::OutboundLinks& links = backEnd->links;
    if (name == "buttonLumora") backEnd->doNavURL(links.publisherSite);
    if (name == "buttonPrivacy") backEnd->doNavURL(links.privacyPolicy);
    if (name == "buttonTwitter") backEnd->followOnTwitter();
    if (name == "buttonDiscord") backEnd->doNavURL(links.chatInvite);
    if (name == "buttonFacebook") backEnd->doNavURL(links.socialPage);
    if (name == "buttonYouTube") backEnd->subscribeOnYouTube();
}

void MainMenu::tapErrorLogs() {
    // Counts taps with no time limit between them. If the constant were 5, four taps would return
    // here and the fifth would toggle the display and start the count again.
    if (++errorTaps < ERROR_LOG_TAPS) return;
    errorTaps = 0;
    GlobalVars::showErrorsOn = !GlobalVars::showErrorsOn;
    if (GlobalVars::gameSounds)
        GlobalVars::gameSounds->playSound(GlobalVars::showErrorsOn ? ERRORS_ON_SOUND : ERRORS_OFF_SOUND,
                                          GlobalVars::soundVolume);
    // Must be set before the promotion is rebuilt below, since the frame and the delay are chosen
    // from it.
    errorsTriggered = true;
    for (auto* image : {logoImage.get(), logoImage2.get(), logoShine.get()}) {
        if (!image) continue;
        // The swell is relative to each picture's own scale: one at 0.8 goes to 0.88, and the
        // single reversed repeat brings it back.
        const double scale = image->scaleX();
        platform::Tween::to(*image, 0.25, {{"scaleX", scale * 1.1}, {"scaleY", scale * 1.1}}, "easeInElastic")
            ->repeat(1)
            .yoyo();
    }
    // Rebuilds just the promotion, to show its new frame, and only where it is on screen: not with
    // the options set or under a panel.
    if (buttonsPhase == PHASE_DEFAULT && !panelOpen()) activateBrassmoorButton();
}

void MainMenu::switchDisplayMode() {
    if (!desktop()) return;
    GlobalVars::runFullScreen = !GlobalVars::runFullScreen;
    if (GlobalVars::backEnd) GlobalVars::backEnd->saveSettings();
    if (GlobalVars::ROOT) GlobalVars::ROOT->toggleFullScreen();
    // activateButtons works out places from the stage and the view at the moment it runs, so it is
    // put off until the switch has had time to take effect. The rebuild also gives the display
    // button its new label.
    replaceTimer_ = platform::Timer::once(REPLACE_AFTER_SWITCH_MS, lifeToken(), [this] {
        placeForegrounds();
        activateButtons();
    });
}
