#pragma once
/// The spinner page's collect button: it shows the won amount and, when pressed, pays it into
/// the sugar-cube balance once and closes the page.
/// Content: {"type": "SpinnerButtonCollect", "m_prize": "@amount", "m_collectParticle": "@burst"};
/// its button calls Collect.
#include "engine/content/TypeRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"

namespace tromble {

class SpinnerButtonCollect : public engine::Component {
public:
    engine::Ref<engine::Text> m_prize;
    engine::Ref<engine::ParticleSystem> m_collectParticle;

    bool WantsUpdates() const override { return false; }
    /// Shows `prize` and remembers it for Collect.
    void Initialize(int prize);
    /// Pays the remembered amount (nothing when it was paid already), plays the collect effect
    /// and sound, and closes the spinner page.
    void Collect();
    int PrizeAmount() const { return m_prizeAmount; }

    static void Reflect(engine::TypeBuilder<SpinnerButtonCollect>& type);

private:
    int m_prizeAmount = 0;
};

}  // namespace tromble
