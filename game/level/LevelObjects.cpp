/*
 * Holds the null checks for lists of content references in one place, so callers can pass their
 * lists as they are. The functions are stateless; the two single-item helpers also prepare their
 * target, by detaching a burst or registering a clip.
 */
#include "game/level/LevelObjects.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/level/DestroyObjectAfterParticleFinish.h"

namespace tromble {

void LevelObjects::SetActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
    for (const engine::Ref<engine::GameObject>& object : objects)
        if (object) object->SetActive(active);
}

bool LevelObjects::Contains(const std::vector<engine::Ref<engine::GameObject>>& objects,
                            const engine::GameObject& object) {
    // Compares addresses, so only the very same object matches; an empty entry yields null and
    // matches nothing.
    return std::any_of(objects.begin(), objects.end(),
                       [&object](const engine::Ref<engine::GameObject>& entry) { return entry.Get() == &object; });
}

void LevelObjects::Play(const std::vector<engine::Ref<engine::ParticleSystem>>& effects) {
    for (const engine::Ref<engine::ParticleSystem>& effect : effects)
        if (effect) effect->Play();
}

void LevelObjects::Stop(const std::vector<engine::Ref<engine::ParticleSystem>>& effects) {
    for (const engine::Ref<engine::ParticleSystem>& effect : effects)
        if (effect) effect->Stop();
}

void LevelObjects::PlayDetachedBurst(const engine::Ref<engine::ParticleSystem>& burst) {
    engine::ParticleSystem* effect = burst.Get();
    if (!effect) return;
    effect->Play();
    effect->transform().SetParent(nullptr, true);
    // The check avoids adding a second cleanup component when the content already carries one.
    if (!effect->GetComponent<DestroyObjectAfterParticleFinish>())
        effect->gameObject().AddComponent<DestroyObjectAfterParticleFinish>();
}

void LevelObjects::PlayClip(engine::Animation* player, const std::shared_ptr<engine::AnimationClip>& clip) {
    if (!player || !clip) return;
    // The lookup goes by name alone: if the player already holds another clip under this name,
    // that one is played.
    if (!player->GetClip(clip->Name())) player->AddClip(clip);
    player->Play(clip->Name());
}

}  // namespace tromble
