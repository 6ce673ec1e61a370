#pragma once
#include <optional>
#include <string>

// Keeps one theme of background music going at a time, switching by a cut or
// a cross-fade through the sound manager. Themes are sound keys.
class MusicManager {
public:
    static inline const std::string THEME_LAND_BATTLE1 = "LandBattleTheme1";
    static inline const std::string THEME_LAND_BATTLE2 = "LandBattleTheme2";
    static inline const std::string THEME_LAND_BATTLE3 = "LandBattleTheme3";
    static inline const std::string THEME_LAND_BATTLE4 = "LandBattleTheme4";
    static inline const std::string THEME_LAND_BATTLE5 = "LandBattleTheme5";
    static inline const std::string THEME_LAND_BATTLE6 = "LandBattleTheme6";
    static inline const std::string THEME_LAND_BATTLE7 = "LandBattleTheme7";
    static inline const std::string THEME_LAND_BATTLE8 = "LandBattleTheme8";
    static inline const std::string THEME_BM3 = "bm3_intro_guide";
    static inline const std::string THEME_ANTARES_EVIL = "AntaresEvil";
    static inline const std::string THEME_ANTARES2 = "Antares2";
    static inline const std::string THEME_ANTARES3 = "Antares3";
    static inline const std::string THEME_KINGS_BANQUET = "KingsBanquet";
    static inline const std::string THEME_OLD_SCHOOL_ROCK = "OldSchoolRock";
    static inline const std::string THEME_ORCHESTRAL1 = "Orchestral1";
    static inline const std::string THEME_ORCHESTRAL2 = "Orchestral2";
    static inline const std::string THEME_OVERWORLD_THEME = "OverworldTheme2";
    static inline const std::string THEME_OVERWORLD_MIGHTY_BATTLE = "MightyBattle";
    static inline const std::string THEME_OVERWORLD_EVIL = "OverworldEvil";
    static inline const std::string THEME_OVERWORLD_NORDIC = "OverworldNordic";
    static inline const std::string THEME_OVERWORLD_OVERTURE_1 = "OverworldOverture1";
    static inline const std::string THEME_OVERWORLD_OVERTURE_2 = "OverworldOverture2";
    static inline const std::string THEME_OVERWORLD_OVERTURE_3 = "OverworldOverture3";
    static inline const std::string THEME_TITLE = "TitleTheme";
    static inline const std::string THEME_OLD = "OldTheme";
    static inline const std::string THEME_COLOSSUS = "ColossusTheme";
    static inline const std::string THEME_CLASSICAL = "ClassicalTheme";
    static inline const std::string THEME_ROCK = "RockTheme";
    // Played directly by the level-up panel, never switched to.
    static inline const std::string THEME_CELEBRATION = "CelebrationTheme";
    static inline const std::string THEME_ETHEREAL = "EtherealTheme";
    static inline const std::string THEME_UPLIFTING1 = "UpliftingTheme1";
    static inline const std::string THEME_UPLIFTING3 = "UpliftingTheme3";
    static inline const std::string THEME_MINSTREL = "MinstrelTheme";
    static inline const std::string THEME_MEDIEVAL = "MedievalTheme";
    static inline const std::string THEME_END_CHAPTER = "BM_EndChapterTheme";
    static inline const std::string THEME_VOCALS = "TitleThemeWithVocals2";

    // The theme last switched to; never cleared once set. Unset before the
    // first switch, which is not the same as the empty text.
    std::optional<std::string> currentTheme;
    // The outgoing theme of the last switch. The music switch sets it to the
    // empty text before restarting the theme.
    std::optional<std::string> lastTheme;

    // Switches to `musicTheme`. `repeatPlays` is the repetition count of the
    // playback, `musicVol` a factor on the music volume for a cut, `fadeTime`
    // the cross-fade in seconds (0: a cut); `force` switches even to the theme
    // already current. Any call cancels the pending theme rotation.
    void changeGameMusic(const std::string& musicTheme, int repeatPlays = 0, double musicVol = 1,
                         double fadeTime = 1, bool force = false);
    // Silences the current theme: at once for 0, otherwise over 2 seconds
    // whatever time is given.
    void fadeOutGameMusic(double fadeTime = 1);
};
