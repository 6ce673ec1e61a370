#pragma once

#include <array>
#include <string>

// The scripted exchange of a parley: [0] the acting leader's speech, [1] the reply.
// An empty entry means the pairing has no line for that side.
using ParleySpeeches = std::array<std::string, 2>;
