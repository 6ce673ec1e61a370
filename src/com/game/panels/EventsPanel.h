#pragma once

#include <memory>

#include "platform/display/Sprite.h"

struct EventRecord;

// The event card: shows one EventRecord until the player closes it.
class EventsPanel : public platform::Sprite {
public:
    explicit EventsPanel(std::shared_ptr<EventRecord> record) : eventObject(std::move(record)) {}

    // The card's close: notes whether the card counts as the player's
    // action, and hands the record back to the panel host.
    virtual void endEventsPanel();

    std::shared_ptr<EventRecord> eventObject;
};
