#include "com/game/seaItems/SeaItem.h"

#include "com/game/world/SeaObject.h"

SeaItem::SeaItem(std::shared_ptr<SeaObject> record) : seaObject(std::move(record)) {
    if (!seaObject) return;
    seaObject->mySeaItem = this;
    idNum = seaObject->idNum;
    setPosition(seaObject->xpos, seaObject->ypos);
}

SeaItem::~SeaItem() {
    if (seaObject && seaObject->mySeaItem == this) seaObject->mySeaItem = nullptr;
}
