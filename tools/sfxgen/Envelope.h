#pragma once
#include "tools/sfxgen/Recipe.h"

namespace sfxgen {

/// Level in [0, 1] of an attack-decay-sustain-release envelope `t` seconds into a tone held for
/// `hold` seconds: linear rise over the attack, linear fall to the sustain level over the decay,
/// sustain until `hold`, then a linear fall to 0 over the release from wherever the level was.
float EnvelopeLevel(const Envelope& envelope, float t, float hold);

}  // namespace sfxgen
