#pragma once
#include <string>

#include "platform/sound/SynthVoice.h"

// The made-up effects that imitate what they name, each drawn from the key's
// own random stream so that keys of one kind still differ. Keys are given in
// lower case.
namespace platform::synth {

// Men's hurts, deaths, screams, yells, laughs and sighs.
void cry(Buffer& b, KeyRandom& r, const std::string& key);
// Dogs, horses, cats, monkeys, howls and growls.
void animal(Buffer& b, KeyRandom& r, const std::string& key);
// The great beasts and colossi: roars of huge throats, each its own.
void monster(Buffer& b, KeyRandom& r, const std::string& key);
// Feet: one walker, marching armies, giants' stomps, landings and falls.
void steps(Buffer& b, KeyRandom& r, const std::string& key);
// Coins dropped, counted and poured.
void coins(Buffer& b, KeyRandom& r, const std::string& key);
// Splashes, bubbling and pouring oil, a sinking ship, digging, a ladder.
void water(Buffer& b, KeyRandom& r, const std::string& key);

// The ring of struck metal: the inharmonic partials of a blade or a plate,
// each a beating pair, from `at` on.
void strike(Buffer& b, double at, double freq, double level, double ring);
// Small bubbles rising in water: upward chirps scattered over `spread` seconds.
void bubbles(Buffer& b, KeyRandom& r, double at, int count, double spread, double low, double high,
             double amp);

} // namespace platform::synth
