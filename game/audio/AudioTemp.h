#pragma once
/// Holds the three interface sounds loaded straight from the game's resources when it is
/// created: "sounds/ButtonClickPositive", "sounds/ButtonClickNegative" and "sounds/Revive01".
#include "game/audio/AudioClipList.h"
#include "game/core/SingletonBehaviour.h"

namespace tromble {

class AudioTemp : public SingletonBehaviour<AudioTemp> {
public:
    AudioClipList ClipList;

    void Awake() override;
    bool WantsUpdates() const override { return false; }

    static void Reflect(engine::TypeBuilder<AudioTemp>& type);
};

}  // namespace tromble
