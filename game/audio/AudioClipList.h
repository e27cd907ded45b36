#pragma once
/// The three interface sounds the game also loads straight from its resources (`AudioTemp`).
#include "game/audio/AudioClipData.h"

namespace tromble {

struct AudioClipList {
    AudioClipData ButtonClickPositive;
    AudioClipData ButtonClickNegative;
    AudioClipData OnRevive;

    static void Reflect(engine::FieldList<AudioClipList>& fields);
};

}  // namespace tromble
