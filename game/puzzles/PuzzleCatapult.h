#pragma once
/// A catapult whose basket is loaded by a falling weight and then flings the player once.
/// - Every frame the two elastic bands end at their attach points, and the basket band ends at
///   the weight; once the weight has dropped (the reference point more than 0.3 units above
///   it) the band runs over `edge` and `edge2` to the weight instead. All band points are in
///   the band's local space.
/// - The first frame the weight is down: the basket plays its loading clip and the arming
///   routine swaps `staticColliders1` for `staticColliders2`, bangs, and 1 s later arms the
///   catapult (`eventCollider` enabled).
/// - The player entering the catapult's trigger volume while it is armed launches it, once:
///   1 s later the rubber band sounds, the basket plays its launch clip and its band hides.
#include <memory>

#include "engine/anim/Animation.h"
#include "engine/render/LineRenderer.h"

namespace engine {
class Collider;
}

namespace tromble {

class PuzzleCatapult : public engine::Component {
public:
    /// How far the reference point must be above the weight for the weight to count as down.
    static constexpr float DropHeight = 0.3f;
    static constexpr float ArmingSeconds = 1.0f;
    static constexpr float LaunchDelaySeconds = 1.0f;

    engine::Ref<engine::LineRenderer> lineRendererLeft;
    engine::Ref<engine::LineRenderer> lineRendererRight;
    engine::Ref<engine::Transform> lineRendererAttachPointLeft;
    engine::Ref<engine::Transform> lineRendererAttachPointRight;
    /// The band that holds the basket.
    engine::Ref<engine::LineRenderer> basketLineRenderer;
    engine::Ref<engine::GameObject> catapultBasket;
    /// Reference point for the weight's drop.
    engine::Ref<engine::Transform> distanceCalculatorPos;
    engine::Ref<engine::Transform> edge;
    engine::Ref<engine::Transform> edge2;
    engine::Ref<engine::Transform> weight;
    engine::Ref<engine::Animation> basketAnimation;
    std::shared_ptr<engine::AnimationClip> basketLaunchClip;
    std::shared_ptr<engine::AnimationClip> basketLoadClip;
    /// Colliders before arming (deactivated when the weight is down).
    engine::Ref<engine::GameObject> staticColliders1;
    /// Colliders after arming (activated when the weight is down).
    engine::Ref<engine::GameObject> staticColliders2;
    /// The launch trigger's collider, enabled once armed.
    engine::Ref<engine::Collider> eventCollider;
    bool weightHasFellDow = false;
    bool isArmed = false;
    bool hasLaunched = false;

    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

    static void Reflect(engine::TypeBuilder<PuzzleCatapult>& type);

private:
    bool WeightIsDown() const;
    void HoldBasketBand();
    engine::Routine Arming();
    engine::Routine LaunchBasket();
};

}  // namespace tromble
