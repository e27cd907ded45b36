#pragma once
/// Setup: a new follow pose behind the player, given by a yaw and height (taken from a transform),
/// a distance and a camera pitch (see CameraManager::InitializeNewDefault).
///
/// The derived values are read from the settings when the setup starts, unless PreInitialize
/// gave them first. `m_update` is an editing aid: while set, the next frame re-reads the values,
/// applies the setup at once through CameraManager::EndCutscene and clears the flag.
#include "engine/core/Transform.h"
#include "game/camera/CameraSetup.h"

namespace tromble {

class CameraSetup_NewDefault : public CameraSetup {
public:
    /// Its rotation becomes the rig's rotation and its height the camera's height.
    engine::Ref<engine::Transform> m_takeRotAndPosFrom;
    /// Horizontal distance of the camera behind the player, world units.
    float m_distance = 0.0f;
    /// Camera pitch, degrees.
    float m_xRotation = 0.0f;
    bool m_update = false;

    /// Derived: the rig's rotation, the camera's world height, its distance and its pitch.
    engine::Quat ParentRotation = engine::IdentityQuat();
    float PosY = 0.0f;
    float Distance = 0.0f;
    float CameraLocalRotX = 0.0f;
    /// The derived values were given by PreInitialize and are not read at start.
    bool m_preInitialized = false;

    CameraSetup_NewDefault() : CameraSetup(CameraType::NewDefault) {}
    void Apply(CameraManager& manager) override;
    void Start() override;
    void Update() override;
    bool WantsUpdates() const override { return true; }

    /// Sets the four derived values directly and marks the setup pre-initialized.
    void PreInitialize(float rotX, const engine::Quat& rotation, float posY, float distance);

    static void Reflect(engine::TypeBuilder<CameraSetup_NewDefault>& type);

protected:
    explicit CameraSetup_NewDefault(CameraType type) : CameraSetup(type) {}
    template <class T>
    static void ReflectNewDefault(engine::TypeBuilder<T>& type);

private:
    void ReadValues();
};

template <class T>
void CameraSetup_NewDefault::ReflectNewDefault(engine::TypeBuilder<T>& type) {
    type.AlsoKnownAs("CameraSetup");
    type.Field("m_takeRotAndPosFrom", &CameraSetup_NewDefault::m_takeRotAndPosFrom)
        .Field("m_distance", &CameraSetup_NewDefault::m_distance)
        .Field("m_xRotation", &CameraSetup_NewDefault::m_xRotation)
        .Field("m_update", &CameraSetup_NewDefault::m_update);
}

}  // namespace tromble
