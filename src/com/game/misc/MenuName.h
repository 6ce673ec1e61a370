#pragma once
#include <string>

// The full-screen menus by class name. Each value is both the name the
// display root builds the menu by and the display name the menu is given.
class MenuName {
public:
    MenuName() = delete;
    static inline const std::string PUBLISHER_MENU = "PublisherMenu";
    static inline const std::string MAIN_MENU = "MainMenu";
    static inline const std::string SETTINGS_MENU = "SettingsMenu";
    static inline const std::string WORLD_MENU = "WorldMenu";
    static inline const std::string GATEWAY_MENU = "GatewayMenu";
    static inline const std::string CAPTAIN_INTRO_MENU = "CaptainIntroMenu";
    static inline const std::string PIRATE_COUNCIL_MENU = "PirateCouncilMenu";
    static inline const std::string THANK_YOU_MENU = "ThankyouMenu";
    static inline const std::string QUICK_BATTLE_MENU = "QuickBattleMenu";
};
