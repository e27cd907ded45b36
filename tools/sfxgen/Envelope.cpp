/*
 * Computes a tone's level from the attack, decay and sustain curve, fading it out once the hold is
 * over.
 */
#include "tools/sfxgen/Envelope.h"

#include <algorithm>

namespace sfxgen {
namespace {

float HeldLevel(const Envelope& envelope, float t) {
    // A zero attack or decay fails its comparison, so it is never divided by.
    if (t < envelope.attack) return t / envelope.attack;
    t -= envelope.attack;
    if (t < envelope.decay) return 1.0f - (1.0f - envelope.sustain) * (t / envelope.decay);
    return envelope.sustain;
}

}  // namespace

float EnvelopeLevel(const Envelope& envelope, float t, float hold) {
    if (t < 0.0f) return 0.0f;
    if (t < hold) return HeldLevel(envelope, t);
    const float released = t - hold;
    if (released >= envelope.release) return 0.0f;
    return HeldLevel(envelope, hold) * (1.0f - released / envelope.release);
}

}  // namespace sfxgen
