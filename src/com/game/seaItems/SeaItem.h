#pragma once

#include <memory>

#include "platform/display/Sprite.h"

class SeaObject;

// The base of the world map's tokens: a sprite bound to the map record it
// draws. The record points back at its token while the token lives.
class SeaItem : public platform::Sprite {
public:
    explicit SeaItem(std::shared_ptr<SeaObject> record);
    ~SeaItem() override;

    std::shared_ptr<SeaObject> seaObject;
    int idNum = 0; // the record's id when the token was made
};
