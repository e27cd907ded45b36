#pragma once
/// The starter of a chaser, placed in the level as the chaser's resting look-alike: a level
/// event `InitializeChaser` swaps it for the running chaser; `PlayAudio` plays the ticking
/// clock that warns of it.
#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"

namespace tromble {

class ChaserGeneric;

class ChaserCustomEvent : public engine::Component {
public:
    engine::Ref<ChaserGeneric> chaserGeneric;

    bool WantsUpdates() const override { return false; }

    /// Activates the chaser's object, starts its chase and deactivates this object.
    void InitializeChaser();
    /// The catalogue's `Audio_Clock_Ticking`, flat.
    void PlayAudio();

    static void Reflect(engine::TypeBuilder<ChaserCustomEvent>& type);
};

}  // namespace tromble
