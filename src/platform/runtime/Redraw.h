#pragma once

namespace platform {

// News that what the window shows has changed: the running App draws its
// next frame. A window whose picture had no such news since its last frame
// shows that frame on, and the game at rest costs next to nothing.
void pictureChanged();

} // namespace platform
