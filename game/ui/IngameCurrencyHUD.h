#pragma once
/// The currency counter of a level: a picked-up sugar cube flies from the screen into the
/// counter's icon, the counter shows for 3 s after the first cube and 1 s longer for each
/// further one while it is up; at the level's end it follows every change of the balance.
/// Flying cubes are made at Start and kept for later flights: a pickup makes no new objects
/// unless several flights overlap.
#include <memory>
#include <vector>

#include "engine/anim/AnimContent.h"
#include "engine/anim/Animation.h"
#include "engine/content/Prefab.h"
#include "engine/core/Event.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class Text;
}

namespace tromble {

class IngameCurrencyHUD : public engine::Component {
public:
    /// Seconds the counter stays up after the first cube.
    static constexpr float ShowTime = 3.0f;

    engine::Ref<engine::Text> m_scAmountText;
    engine::Ref<engine::GameObject> m_scContent;
    engine::Ref<engine::Animation> m_scParentAnimator;
    engine::Ref<engine::Animation> m_scHighlightAnimator;
    std::shared_ptr<engine::AnimationClip> m_highlightClip;
    std::shared_ptr<engine::AnimationClip> m_scClipAppear;
    std::shared_ptr<engine::AnimationClip> m_scClipDisappear;
    /// The flying sugar-cube image.
    std::shared_ptr<engine::Prefab> m_scPrefab;
    /// Where a flight ends (the counter's icon).
    engine::Ref<engine::RectTransform> m_scIcon;
    /// Fraction of a flight covered per second.
    float m_animSpeed = 1.5f;
    bool m_visible = false;
    /// How long the counter stays up, seconds.
    float m_delay = 0.0f;

    bool WantsUpdates() const override { return false; }
    void Start() override;
    void OnDisable() override;

    /// Following the balance from now on (the level has ended).
    void OnGameOver();
    /// A cube was picked up: one flight, and the counter shows (or stays up a second longer).
    void CollectSC();
    void UpdateCurrencyText();
    void Show();
    void Hide();

    /// Flights under way.
    int Flights() const { return m_flights; }

    static void Reflect(engine::TypeBuilder<IngameCurrencyHUD>& type);

private:
    engine::Routine FlightRoutine();
    engine::Routine ShowRoutine();
    /// A cube for a flight, shown: an idle one, or a new copy of the prefab (null without one).
    engine::GameObject* TakeCube();
    void ParkCube(engine::GameObject& cube);

    engine::Ref<engine::RectTransform> m_parentRect;
    std::vector<engine::Ref<engine::GameObject>> m_idleCubes;
    engine::Subscription m_amountSubscription;
    int m_flights = 0;
};

}  // namespace tromble
