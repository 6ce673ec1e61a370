#pragma once
#include <cstdint>

namespace platform {

// A count of the changes to who may listen for the frame, anywhere: an
// enter-frame listener added, removed or dropped, an object newly listed by
// a stage. The frame's list of listeners is made again only when it moved.
std::uint64_t enterFrameChanges();
void noteEnterFrameChange();

} // namespace platform
