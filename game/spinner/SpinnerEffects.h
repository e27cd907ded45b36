#pragma once
/// The reward wheel's win effects: a flash overlay whose colour runs through a gradient and then
/// hides, and a burst of coin particles.
/// Content: {"type": "SpinnerEffects", "m_flashMeshRenderer": "@flash", "m_flashGradient":
///           {"colorKeys": [[0, 1, 1, 1]], "alphaKeys": [[0, 0.8], [1, 0]]}, "m_flashFadeTime": 0.5,
///           "m_coinParticle": "@coins"}.
#include "engine/anim/AnimContent.h"
#include "engine/anim/Gradient.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Routine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace tromble {

class SpinnerEffects : public engine::Component {
public:
    engine::Ref<engine::MeshRenderer> m_flashMeshRenderer;
    engine::Gradient m_flashGradient;
    /// Seconds the flash takes to run through its gradient.
    float m_flashFadeTime = 0.5f;
    engine::Ref<engine::ParticleSystem> m_coinParticle;

    bool WantsUpdates() const override { return false; }
    /// (Re)starts the flash.
    void Flash();
    void AnimateCoins();
    void SetFlashEnabled(bool enabled);

    static void Reflect(engine::TypeBuilder<SpinnerEffects>& type);

private:
    engine::Routine FlashRoutine();

    engine::RoutineHandle m_flashRoutine;
};

}  // namespace tromble
