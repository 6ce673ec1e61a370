#pragma once

#include <functional>
#include <memory>
#include <string>

class SailorObject;

// What the event card shows, built fresh for every card. A key its maker
// leaves unset reads as absent: false, none, 0 or empty.
struct EventRecord {
    int eventType = 0; // an EventTypes kind, also the frame of the card's art
    std::string headingString;
    std::string mainString;
    std::string eventEffect; // the effect line of a special event
    // Called 250 ms after the card closes.
    std::function<void()> nextFunction;
    std::shared_ptr<SailorObject> myCaptainObject;
    std::shared_ptr<SailorObject> enemyCaptainObject;
    bool wasSiege = false;
    bool playerDefeated = false; // closing the card fails the mission; no continuation runs
    int provinceNum = 0;
    std::string provinceName;
    // The card writes these while it rolls a dig.
    int eFrame = 0;
    int pFrame = 0;
    std::string resultString;
};
