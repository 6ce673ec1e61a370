#pragma once

namespace platform {

// How a display object is composited over what is beneath it. "Auto" takes
// the parent's mode.
enum class BlendMode { Auto, Normal, Add, Multiply, Screen, None, Darken, Erase };

} // namespace platform
