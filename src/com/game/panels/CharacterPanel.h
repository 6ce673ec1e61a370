#pragma once

#include <memory>
#include <string>
#include <vector>

#include "com/game/tomes/SpellRecord.h"
#include "platform/display/Sprite.h"
#include "platform/display/Touch.h"
#include "platform/runtime/Timer.h"

namespace platform {
class Clip;
class Image;
class MovieClip;
class TextField;
} // namespace platform
class SailorObject;
class twsBtn;

// The leader page: the player's leader sheet and power book. When the
// leader is ready to level up and the panel host has opened the screen for
// it alone, the page stages the ceremony instead: a level more, one stat
// point, then one power learnt or raised, and the round ends.
class CharacterPanel : public platform::Sprite {
public:
    static inline const std::string PHASE_SKILLS = "skills";
    static inline const std::string PHASE_SPELLS = "spells";
    static inline const std::string SECTION = "CharacterSection";
    static constexpr int maxSpellLevel = 4;
    static constexpr double MUSIC_MS = 900, STAT_BUTTONS_MS = 900, ALL_CAPPED_MS = 3500;
    static constexpr double NUMBERS_GONE_MS = 250, ENDING_MS = 300;
    static constexpr double XP_BAR_FULL = 230;
    static constexpr int POWERS_PER_ROW = 5;
    static constexpr std::uint32_t RAY_COLOUR = 0xFFFFCC;

    explicit CharacterPanel(bool shop = false);
    ~CharacterPanel() override;

    // --- State ---
    std::string upgradePhase;
    bool ceremony = false; // decided once, on going on stage
    bool skillsUpgraded = false;
    bool maxAttack = false, maxDefence = false, maxDamage = false, maxHealth = false, maxxedAllSkills = false;
    bool noMoreSpells = false;
    bool spellMaxxed = false;
    SpellRecord currentSObject;
    bool powerTapped = false;
    int goldAdded = 0; // what the mastered state put into the treasury
    std::string section = SECTION;

    // --- What the page shows (the clips stay readable after rasterising) ---
    std::unique_ptr<platform::Clip> characterInfoMC, congratulationsMC, spellTextMC;
    std::shared_ptr<platform::Image> characterInfoPanel, spellText, starBurstImage, congratulationsImage,
        roundHighlight;
    std::shared_ptr<platform::Sprite> spellsContainer, godRays;
    std::vector<std::shared_ptr<twsBtn>> sButtonsArray;
    std::vector<std::shared_ptr<platform::MovieClip>> skillUpgradeAnims;
    std::shared_ptr<twsBtn> buttonLearnSpell, buttonAttack, buttonDefence, buttonDamage, buttonHealth;
    std::shared_ptr<platform::TextField> attackTF, defenceTF, damageTF, maxHealthTF;

    virtual void clickHandler(const platform::Touch& touch);
    virtual void killMe();

private:
    bool arrived_ = false, killed_ = false;
    platform::Timer musicTimer_, statTimer_, numbersTimer_, endTimer_;
    std::vector<std::shared_ptr<platform::DisplayObject>> rays_;

    static SailorObject* leader();
    void init();
    void createPanel();
    void doCharacterPanel();
    void addSpellsContainer();
    void doSpellText(const std::string& name, const std::string& desc);
    void addCongratulationsText();
    void createGodRays();
    void activateButtons();
    void deactivateButtons();
    void addStatNumbers();
    void refreshStatNumbers();
    void removeStatNumbers();
    void doUpgrade(const std::string& buttonName);
    void upgradeComplete();
    void hideStarburst();
    void showSpell(int spellNumber, twsBtn& button);
    void addNewSpell();
    void endLevelUp();
    void onFrame();
    void removeAssets();
    void playSound(const std::string& key) const;
    std::shared_ptr<twsBtn> makeStatButton(const std::string& label, const std::string& name, double x);
};
