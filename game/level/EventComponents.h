#pragma once
/// Single-purpose event components: each does one thing when its `Activate()` is called, which
/// level content binds in custom event lists.
///
/// | Component              | Activate()                                                      |
/// |------------------------|-----------------------------------------------------------------|
/// | EventChangeMusic       | plays the catalogue's Audio_DramaticEvent01 as music            |
/// | EventDestroyObject     | destroys every object of `m_objects` after `m_delay` seconds    |
/// | EventPhysicExplosion   | pushes every body within `m_radius` with an explosion force     |
/// | EventPlayAnimation     | plays `m_animationClip` on `m_animation` by the clip's name     |
/// | EventPlayAudio         | plays the catalogue's Audio_Star_Collected_1, flat              |
/// | EventPlayEventAudio    | interrupts the music with Audio_DramaticEvent01, then           |
/// |                        | Audio_PuzzleEventStart01 as the new music                       |
/// | EventPlayParticles     | starts every effect of `m_particles`                            |
/// | EventShakeCamera       | shakes the camera with `m_values`                               |
/// | EventSpawnObject       | copies the template at `m_spawnPos` + `m_spawnOffset`, unrotated |
#include <memory>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/content/Prefab.h"
#include "engine/render/ParticleSystem.h"
#include "game/camera/CameraShakeValues.h"

namespace tromble {

/// The common shape: no per-frame work, one operation for content.
class EventComponent : public engine::Component {
public:
    virtual void Activate() = 0;
    bool WantsUpdates() const override { return false; }
};

class EventChangeMusic : public EventComponent {
public:
    void Activate() override;
    static void Reflect(engine::TypeBuilder<EventChangeMusic>& type);
};

class EventDestroyObject : public EventComponent {
public:
    std::vector<engine::Ref<engine::GameObject>> m_objects;
    float m_delay = 0.0f;

    void Activate() override;
    static void Reflect(engine::TypeBuilder<EventDestroyObject>& type);
};

class EventPhysicExplosion : public EventComponent {
public:
    float m_radius = 3.0f;
    float m_force = 100.0f;

    void Activate() override;
    static void Reflect(engine::TypeBuilder<EventPhysicExplosion>& type);
};

class EventPlayAnimation : public EventComponent {
public:
    engine::Ref<engine::Animation> m_animation;
    std::shared_ptr<engine::AnimationClip> m_animationClip;

    void Activate() override;
    static void Reflect(engine::TypeBuilder<EventPlayAnimation>& type);
};

class EventPlayAudio : public EventComponent {
public:
    void Activate() override;
    static void Reflect(engine::TypeBuilder<EventPlayAudio>& type);
};

class EventPlayEventAudio : public EventComponent {
public:
    void Activate() override;
    static void Reflect(engine::TypeBuilder<EventPlayEventAudio>& type);
};

class EventPlayParticles : public EventComponent {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> m_particles;

    void Activate() override;
    static void Reflect(engine::TypeBuilder<EventPlayParticles>& type);
};

class EventShakeCamera : public EventComponent {
public:
    CameraShakeValues m_values;

    void Activate() override;
    static void Reflect(engine::TypeBuilder<EventShakeCamera>& type);
};

class EventSpawnObject : public EventComponent {
public:
    std::shared_ptr<engine::Prefab> m_spawnObject;
    engine::Ref<engine::Transform> m_spawnPos;
    engine::Vec3 m_spawnOffset{0.0f};

    void Activate() override;
    static void Reflect(engine::TypeBuilder<EventSpawnObject>& type);
};

}  // namespace tromble
