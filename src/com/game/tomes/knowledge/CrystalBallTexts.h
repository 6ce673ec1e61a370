#pragma once
#include <string>

// What the crystal ball's voices say: the three wizards (by alignment, 1 good,
// 2 neutral, 3 evil), the nine prank callers (3 to 11), the two story
// meetings and the favours' offers and replies.
struct CrystalBallTexts {
    static std::string greeting(int alignment, const std::string& leaderName);
    static std::string warning(int alignment);
    static std::string refusalGreeting(int alignment, const std::string& leaderName);
    static std::string refusalReply(int alignment);
    static std::string moraleReply(int alignment);

    static std::string prankSpeech(int caller);
    static std::string prankHangUp(int caller);

    static std::string firstMeetingSpeech();
    // The second meeting's speech for a leader holding fewer than three
    // Laurels names how many he holds.
    static std::string secondMeetingSpeech(int laurelsHeld);
    static std::string firstMeetingLaurelsLine();
    static std::string secondMeetingLaurelsLine();

    static std::string battleOffer();
    static std::string goldOffer(int goldValue);
    static std::string landsOffer(const std::string& landsString);
    static std::string troopsOffer(int troopsValue);
    static std::string moraleOffer();

    static std::string battleGranted();
    static std::string goldGranted();
    static std::string landsGranted();
    static std::string troopsGranted();
};
