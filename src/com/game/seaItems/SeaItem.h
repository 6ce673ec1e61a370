#pragma once

#include <memory>
#include <string>

#include "platform/display/EventDispatcher.h"
#include "platform/display/Geometry.h"
#include "platform/display/Sprite.h"

namespace platform {
class Image;
class MovieClip;
} // namespace platform
class SailingWorld;
class SeaObject;

// The base of the world map's sprites: one sprite bound to the map record it
// draws, the record pointing back at it. It builds its picture from the
// record's kind, stands in map-local units and destroys itself when the map
// broadcasts WORLD_DESTROYED at its tear-down; the record outlives it.
//
// A sprite made while no built map exists (the rules' tests make tokens
// without one), or made without create(), is a bare marker on its record's
// point, with no picture.
class SeaItem : public platform::Sprite {
public:
    static inline const std::string WORLD_DESTROYED = "WorldDestroyed";
    // Where a leader's art stands above his token's point.
    static constexpr double TOKEN_ART_LIFT = 60;

    // Binds the sprite and its record; create() goes on to build it.
    explicit SeaItem(std::shared_ptr<SeaObject> record);
    ~SeaItem() override;

    // A sprite of the kind, bound to its record, listening to the map and
    // built and placed on it (doItemReady).
    template <class T> static std::shared_ptr<T> create(std::shared_ptr<SeaObject> record) {
        auto item = std::make_shared<T>(std::move(record));
        item->itemReady();
        return item;
    }
    // Listens on the built map for its tear-down, then doItemReady.
    void itemReady();

    std::shared_ptr<SeaObject> seaObject;
    int idNum = 0; // the record's id when the sprite was made
    // The one picture: an alpha-tested image (a province) or a frame animation.
    std::shared_ptr<platform::Image> itemDisplayObject;
    int itemFrame = 0;
    platform::Point itemPos, destPos;
    double xVel = 0, yVel = 0;
    double currentMoveSpeed = 0;
    double shipScale = 0.5;
    bool destroyMe = false;

    virtual void getItemProperties() {}
    // Builds the picture from the record's kind (a leader's token, a province, a cloud).
    virtual void createItem();
    // The token style setting on a leader's token: its one frame, or the hero's stances.
    virtual void changeLeaderIcon();
    // Drops the picture and its cached texture.
    void removeShipStuff();
    void removeitem();
    // A layout-table point made map-local, for the sprite and its record.
    void setPos(int xpos, int ypos);
    // The record takes the sprite's place; a faded sprite creeps back to full opacity.
    void updatePosition(const SeaItem* otherShip);
    virtual void update(const SeaItem* otherShip) { (void)otherShip; }
    virtual void doMoveTo(platform::Point destPt, double moveTime);
    virtual void stopMoving();
    virtual void doEnterFrame() {}
    virtual void removeSpecialStuff() {}
    // Destroys the sprite, its picture and its cached texture; once.
    virtual void killMe();

    // The frame animation when the picture is one.
    platform::MovieClip* movieClip() const;
    // Shows a frame (from 1), capped at the last; nothing without a picture.
    void showFrame(int frame);
    // The map this sprite was made on, while it lives.
    std::shared_ptr<SailingWorld> world() const { return world_.lock(); }

protected:
    virtual void doItemReady() {}
    // True while the sprite stands on a built map.
    bool onMap() const { return !world_.expired(); }
    std::string poolOfPicture() const;
    std::string sequenceOfPicture() const;

private:
    std::weak_ptr<SailingWorld> world_;
    platform::EventDispatcher::ListenerId destroyedListener_ = 0;
    bool pictureOnFrameClock_ = false;
    void stopListening();
};
