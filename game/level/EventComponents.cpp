/*
 * Gives level content a set of one-shot actions it can call by name. Each component registers an
 * operation named "Activate", and some also register the fields their content fills in. The body
 * then hands the work to a shared service, such as the audio manager, the physics queries, the
 * camera manager or the particle helpers. No component remembers that it has run, so a second call
 * repeats the whole action.
 */
#include "game/level/EventComponents.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/audio/AudioManager.h"
#include "game/audio/MyAudioManager.h"
#include "game/camera/CameraManager.h"
#include "game/level/LevelObjects.h"
#include "game/level/LevelSounds.h"
#include "game/level/TriggerEvent.h"

namespace tromble {

void EventChangeMusic::Reflect(engine::TypeBuilder<EventChangeMusic>& type) {
    type.Operation("Activate", &EventChangeMusic::Activate);
}
TROMBLE_COMPONENT(EventChangeMusic);

void EventChangeMusic::Activate() {
    // Without an audio manager the call does nothing. The clip is passed as the address of a
    // catalogue member, so this code names an entry and SharedSound::Get finds the clip at the
    // moment of the call.
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlayMusic(SharedSound::Get(&MyAudioManager::Audio_DramaticEvent01));
}

void EventDestroyObject::Reflect(engine::TypeBuilder<EventDestroyObject>& type) {
    type.Field("m_objects", &EventDestroyObject::m_objects).Field("m_delay", &EventDestroyObject::m_delay);
    type.Operation("Activate", &EventDestroyObject::Activate);
}
TROMBLE_COMPONENT(EventDestroyObject);

void EventDestroyObject::Activate() {
    // Each object gets the same delay, so they go together rather than one after another: with
    // m_delay 2, three objects all disappear 2 seconds after the call. Empty references are
    // skipped.
    for (const engine::Ref<engine::GameObject>& object : m_objects)
        if (object) engine::Destroy(object.Get(), m_delay);
}

void EventPhysicExplosion::Reflect(engine::TypeBuilder<EventPhysicExplosion>& type) {
    type.Field("m_radius", &EventPhysicExplosion::m_radius).Field("m_force", &EventPhysicExplosion::m_force);
    type.Operation("Activate", &EventPhysicExplosion::Activate);
}
TROMBLE_COMPONENT(EventPhysicExplosion);

void EventPhysicExplosion::Activate() {
    const engine::Vec3 centre = transform().position();
    // One centre and one radius serve both the search and the force, so keep them in step when
    // changing either. The body is looked up on the collider's own object, so scenery without a
    // Rigidbody is passed over.
    for (engine::Collider* collider : engine::Physics::OverlapSphere(centre, m_radius))
        if (auto* body = collider->GetComponent<engine::Rigidbody>())
            body->AddExplosionForce(m_force, centre, m_radius);
}

void EventPlayAnimation::Reflect(engine::TypeBuilder<EventPlayAnimation>& type) {
    type.Field("m_animation", &EventPlayAnimation::m_animation)
        .Field("m_animationClip", &EventPlayAnimation::m_animationClip);
    type.Operation("Activate", &EventPlayAnimation::Activate);
}
TROMBLE_COMPONENT(EventPlayAnimation);

// Builds a temporary AnimationData from the two fields, so playback follows the same code as the
// animations of a TriggerEvent.
void EventPlayAnimation::Activate() { TriggerEvent::AnimationData{m_animation, m_animationClip}.Play(); }

void EventPlayAudio::Reflect(engine::TypeBuilder<EventPlayAudio>& type) {
    type.Operation("Activate", &EventPlayAudio::Activate);
}
TROMBLE_COMPONENT(EventPlayAudio);

void EventPlayAudio::Activate() { SharedSound::PlayFlat(&MyAudioManager::Audio_Star_Collected_1); }

void EventPlayEventAudio::Reflect(engine::TypeBuilder<EventPlayEventAudio>& type) {
    type.Operation("Activate", &EventPlayEventAudio::Activate);
}
TROMBLE_COMPONENT(EventPlayEventAudio);

void EventPlayEventAudio::Activate() {
    LevelSounds::InterruptMusic(&MyAudioManager::Audio_DramaticEvent01, &MyAudioManager::Audio_PuzzleEventStart01);
}

void EventPlayParticles::Reflect(engine::TypeBuilder<EventPlayParticles>& type) {
    type.Field("m_particles", &EventPlayParticles::m_particles);
    type.Operation("Activate", &EventPlayParticles::Activate);
}
TROMBLE_COMPONENT(EventPlayParticles);

void EventPlayParticles::Activate() { LevelObjects::Play(m_particles); }

void EventShakeCamera::Reflect(engine::TypeBuilder<EventShakeCamera>& type) {
    type.Field("m_values", &EventShakeCamera::m_values);
    type.Operation("Activate", &EventShakeCamera::Activate);
}
TROMBLE_COMPONENT(EventShakeCamera);

void EventShakeCamera::Activate() {
    if (CameraManager* camera = CameraManager::Instance()) camera->Shake(m_values);
}

void EventSpawnObject::Reflect(engine::TypeBuilder<EventSpawnObject>& type) {
    type.Field("m_spawnObject", &EventSpawnObject::m_spawnObject)
        .Field("m_spawnPos", &EventSpawnObject::m_spawnPos)
        .Field("m_spawnOffset", &EventSpawnObject::m_spawnOffset);
    type.Operation("Activate", &EventSpawnObject::Activate);
}
TROMBLE_COMPONENT(EventSpawnObject);

void EventSpawnObject::Activate() {
    // Both references are dereferenced below, so both must be set. The warning carries the
    // object's name so the level content can be corrected.
    if (!m_spawnObject || !m_spawnPos) {
        engine::Log::Warning("EventSpawnObject on '" + name() + "' has no template or no spawn point");
        return;
    }
    // The offset is added along the world axes and is not turned by the spawn point's rotation: a
    // point at (2, 0, 5) with offset (0, 1, 0) gives (2, 1, 5).
    engine::Instantiate(*m_spawnObject, m_spawnPos->position() + m_spawnOffset, engine::IdentityQuat());
}

}  // namespace tromble
