#include "com/game/seaItems/IslandHighlight.h"

IslandHighlight::IslandHighlight(int iFrame, double xp, double yp) : itemFrame(iFrame), xpos(xp), ypos(yp) {
    setName("IslandHighlight");
    setTouchable(false);
    setPosition(xp, yp);
}
