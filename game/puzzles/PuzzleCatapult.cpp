/*
 * Drives the catapult from three places. Update redraws the bands and watches the weight; the
 * first frame it is down, it starts Arming, which sets isArmed after a delay. OnTriggerEnter then
 * accepts the player and starts LaunchBasket. The flags weightHasFellDow, isArmed and hasLaunched
 * carry the state between them, and nothing here sets them back, so the sequence runs once.
 */
#include "game/puzzles/PuzzleCatapult.h"

#include "engine/anim/AnimContent.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/audio/MyAudioManager.h"
#include "game/level/LevelObjects.h"
#include "game/level/LevelRun.h"
#include "game/player/SharedSound.h"

namespace tromble {

namespace {

/// Point `index` of `band` := `target`'s position, in the band's local space.
void PinBandPoint(engine::LineRenderer& band, int index, const engine::Ref<engine::Transform>& target) {
    // The target's world position is converted because the band stores local points; with an empty
    // target the point keeps its old place.
    if (const engine::Transform* point = target.Get())
        band.SetPosition(index, band.transform().InverseTransformPoint(point->position()));
}

void PinBandEnd(const engine::Ref<engine::LineRenderer>& band, const engine::Ref<engine::Transform>& attachPoint) {
    // Index 1 exists only from two points up. Point 0, the band's fixed end, is left as it was set
    // up.
    if (engine::LineRenderer* renderer = band.Get(); renderer && renderer->positionCount() > 1)
        PinBandPoint(*renderer, 1, attachPoint);
}

}  // namespace

void PuzzleCatapult::Reflect(engine::TypeBuilder<PuzzleCatapult>& type) {
    type.Field("lineRendererLeft", &PuzzleCatapult::lineRendererLeft)
        .Field("lineRendererRight", &PuzzleCatapult::lineRendererRight)
        .Field("lineRendererAttachPointLeft", &PuzzleCatapult::lineRendererAttachPointLeft)
        .Field("lineRendererAttachPointRight", &PuzzleCatapult::lineRendererAttachPointRight)
        .Field("basketLineRenderer", &PuzzleCatapult::basketLineRenderer)
        .Field("catapultBasket", &PuzzleCatapult::catapultBasket)
        .Field("distanceCalculatorPos", &PuzzleCatapult::distanceCalculatorPos)
        .Field("edge", &PuzzleCatapult::edge)
        .Field("edge2", &PuzzleCatapult::edge2)
        .Field("weight", &PuzzleCatapult::weight)
        .Field("basketAnimation", &PuzzleCatapult::basketAnimation)
        .Field("basketLaunchClip", &PuzzleCatapult::basketLaunchClip)
        .Field("basketLoadClip", &PuzzleCatapult::basketLoadClip)
        .Field("staticColliders1", &PuzzleCatapult::staticColliders1)
        .Field("staticColliders2", &PuzzleCatapult::staticColliders2)
        .Field("eventCollider", &PuzzleCatapult::eventCollider);
}
TROMBLE_COMPONENT(PuzzleCatapult);

void PuzzleCatapult::Update() {
    PinBandEnd(lineRendererLeft, lineRendererAttachPointLeft);
    PinBandEnd(lineRendererRight, lineRendererAttachPointRight);
    if (!WeightIsDown()) {
        if (engine::LineRenderer* band = basketLineRenderer.Get(); band && band->positionCount() > 1)
            PinBandPoint(*band, 1, weight);
        return;
    }
    engine::LineRenderer* band = basketLineRenderer.Get();
    if (!weightHasFellDow) {
        LevelObjects::PlayClip(basketAnimation.Get(), basketLoadClip);
        // Makes room for indices 1 to 3, which HoldBasketBand fills later in this same frame.
        if (band) band->SetPositionCount(4);
        // Set at once, so later frames with the weight down skip this block and Arming starts a
        // single time.
        weightHasFellDow = true;
        StartCoroutine(Arming());
    }
    HoldBasketBand();
}

bool PuzzleCatapult::WeightIsDown() const {
    const engine::Transform* reference = distanceCalculatorPos.Get();
    const engine::Transform* load = weight.Get();
    // Measures height only. With the reference at y 2.0, a weight at 1.6 is 0.4 below and counts
    // as down, while one at 1.8 is 0.2 below and does not. If either reference is empty the answer
    // is false, and the catapult never arms.
    return reference && load && reference->position().y - load->position().y > DropHeight;
}

void PuzzleCatapult::HoldBasketBand() {
    engine::LineRenderer* band = basketLineRenderer.Get();
    // Guards the fixed indices below, which need a band of at least four points.
    if (!band || band->positionCount() < 4) return;
    PinBandPoint(*band, 1, edge);
    PinBandPoint(*band, 2, edge2);
    // The order sets the line's path: from point 0 over edge, then edge2, and down to the weight.
    PinBandPoint(*band, 3, weight);
}

engine::Routine PuzzleCatapult::Arming() {
    // The colliders swap before the wait, so the new shape is in place a second before the launch
    // trigger is enabled.
    if (engine::GameObject* before = staticColliders1.Get()) before->SetActive(false);
    if (engine::GameObject* after = staticColliders2.Get()) after->SetActive(true);
    SharedSound::PlayFlat(&MyAudioManager::Audio_CabinetDoorBang);
    co_await engine::WaitForSeconds(ArmingSeconds);
    // Comes before the collider is enabled, since OnTriggerEnter ignores the player while isArmed
    // is false.
    isArmed = true;
    if (engine::Collider* launchTrigger = eventCollider.Get()) launchTrigger->SetEnabled(true);
}

void PuzzleCatapult::OnTriggerEnter(engine::Collider& other) {
    if (!isArmed || hasLaunched || !other.gameObject().CompareTag(LevelRun::PlayerTag)) return;
    // Set before the delayed routine starts, so entering again during the one-second wait does not
    // start a second launch.
    hasLaunched = true;
    StartCoroutine(LaunchBasket());
}

engine::Routine PuzzleCatapult::LaunchBasket() {
    co_await engine::WaitForSeconds(LaunchDelaySeconds);
    SharedSound::PlayFlat(&MyAudioManager::Audio_RubberbandLaunch);
    LevelObjects::PlayClip(basketAnimation.Get(), basketLaunchClip);
    // Hidden only after the delay, together with the launch clip, so the band stays visible while
    // the player waits in the basket.
    if (engine::LineRenderer* band = basketLineRenderer.Get()) band->SetEnabled(false);
}

}  // namespace tromble
