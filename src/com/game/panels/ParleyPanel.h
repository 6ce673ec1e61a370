#pragma once

#include "platform/display/Sprite.h"

// The parley between the acting leader and the one he meets.
class ParleyPanel : public platform::Sprite {};
