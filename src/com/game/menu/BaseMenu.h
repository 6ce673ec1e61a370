#pragma once
#include "platform/display/Sprite.h"
#include "platform/display/Touch.h"

#include <cstdint>
#include <memory>
#include <string>

#include "com/game/misc/LuckToken.h"

namespace platform {
class Quad;
class DisplayObject;
} // namespace platform
class InfoText;
class DecisionBox;
class TestYourLuckPanel;
class MissionAnim;
class ChapterAnim;

// The base of every full-screen menu. A menu is built by name when the
// display root navigates to it, becomes the current menu, builds its screen
// when it reaches the stage, and tears itself down in a fixed order before it
// hands the next request back to the root. Between those points it offers
// the dialogs, texts, fades, the luck test, the cards and the phase change
// that every screen shares.
class BaseMenu : public platform::Sprite {
public:
    static inline const std::string QUIT_HEADING = "Quit the game?";
    static inline const std::string QUIT_TEXT =
        "Sire will you drop your sword, abandon the crusade and exit the game?\n\nAny progress you have made "
        "in this quest will be lost.";
    static inline const std::string QUIT_YES = "Quit";
    static inline const std::string QUIT_NO = "Return";

    BaseMenu();
    ~BaseMenu() override;

    // Builds a menu and makes it the current one, unless the settings screen
    // is the menu being opened (it opens over the current menu).
    template <class T> static std::shared_ptr<T> create() {
        auto menu = std::make_shared<T>();
        menu->takeCurrentRole();
        return menu;
    }

    // --- Fields ---
    std::shared_ptr<platform::DisplayObject> screenBG;
    int totalTextFields = 0;
    bool flagForRemoval = false;
    // The menu's own phase name: the world menu holds the running game
    // phase here, the joust and cliff-diving screens their own steps.
    std::string gamePhase;
    // The texture pool of the menu's pictures.
    std::string section;
    std::shared_ptr<InfoText> infoText;
    std::shared_ptr<TestYourLuckPanel> testYourLuckPanel;
    std::shared_ptr<MissionAnim> missionAnim;
    std::shared_ptr<ChapterAnim> chapterAnim;
    std::shared_ptr<DecisionBox> decisionBox;
    std::shared_ptr<platform::Quad> whiteQuad;
    bool offerQuit = false;
    std::shared_ptr<platform::Quad> BGGradientQuad;
    bool wasGamePaused = false;

    // --- Life ---
    // Runs once, when the menu first reaches the stage.
    void init();
    virtual void setupScreen() {}
    virtual void drawScreen() {}
    virtual void activateButtons() { deactivateButtons(); }
    virtual void deactivateButtons() {}
    // Every button touch of the menu; menus switch on the target's name.
    virtual void clickHandler(const platform::Touch& touch) { (void)touch; }
    virtual void removeAssets() {}
    // The screen's size or place changed (GlobalVars::SCREEN_METRICS_CHANGED):
    // whatever is laid out by the screen's edges is laid out again. Menus
    // with such parts of their own extend it.
    virtual void fitToScreen();

    // --- Shared screen services ---
    // Opens the settings overlay over this menu. A touch on a dimmed
    // button's picture does nothing.
    void doSettings(const platform::Touch* touch = nullptr);
    void fadeIn(const std::string& transType = "fade", double duration = 0.5, double pauseDuration = 0);
    void addTheBlackQuad(bool fadeToZero, std::uint32_t col = 0);
    void killWhiteQuad();

    // Opens the d20 roll; its result comes back with `token` (LuckToken.h).
    void testYourLuck(const std::string& headingString, int minRoll, const std::string& eventString,
                      int tFrame, const LuckToken& token = {});
    void testYourLuckComplete(int result, bool success, const LuckToken& token = {});
    // The roll's result with what it was asked for; by default the plain result.
    virtual void showLuckResult(int result, bool success, const LuckToken& token) {
        (void)token;
        showLuckResult(result, success);
    }
    virtual void showLuckResult(int result, bool success) {
        (void)result;
        (void)success;
    }
    // The open roll asked by that battle closes unreported; true when one did.
    bool closeLuckRollsOf(int battle);
    void addChapterAnim();
    void addMissionAnim();

    // One rising popup line in the look of a PopupTypes kind. The offset and
    // the permanence are accepted for the callers that pass them; the line
    // stacks and rises the same way whatever they say.
    virtual void addPopupText(const std::string& text, int kind = 1, int yOffset = 14,
                              bool permanent = false);
    void addInfoText(const std::string& infoString, int coconutFrame, double xpos, double ypos,
                     bool fadeOut = false, int sNum = -1);
    void killAllIPopupTexts();
    void killAllInfoTexts();
    void killInfoText();

    // The quit question (Escape on the desktop).
    virtual void doQuitPrompt();
    // Ends the menu's screen; the splash moves on when its intro video ends.
    virtual void endScreen() {}
    void doDecision(const std::string& decisionHeader, const std::string& decisionMain,
                    const std::string& allowYes = "", const std::string& allowNo = "");
    virtual void decisionComplete(bool decidedYes);
    void deactivateMenu(bool doFilter = false);
    virtual void reactivateMenu();
    // True when the application is exiting.
    bool checkQuitPrompt(bool decidedYes);

    void showFilter();
    void killFilter(bool withFade = false);
    void addBGGradientQuad();
    void killBGGradientQuad();
    void fitWhiteQuad();
    void fitBGGradientQuad();

    void changeGamePhase(const std::string& phase);
    void changeGamePhaseAfterFilter(const std::string& phase);
    void removeTextfields();

    // Leaves this menu for `nextMenu`; `currentMenu` names the menu left.
    void navMenuTo(const std::string& nextMenu, const std::string& currentMenu,
                   const std::string& transition = "");
    void killMe(const std::string& nextMenu = "", const std::string& currentMenu = "");

    // True once killMe has run.
    bool tornDown() const { return tornDown_; }

protected:
    void takeCurrentRole();

private:
    bool initialised_ = false;
    bool tornDown_ = false;
    void closeDecisionBox();
};
