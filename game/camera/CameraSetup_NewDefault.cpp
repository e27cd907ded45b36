/*
 * Turns authored settings, or values given in code, into a follow pose that Apply hands to the
 * manager. Start and Update both fill the derived fields through ReadValues, and Apply uses
 * whatever they hold at that moment.
 */
#include "game/camera/CameraSetup_NewDefault.h"

#include "engine/core/Log.h"
#include "game/camera/CameraManager.h"

namespace tromble {

void CameraSetup_NewDefault::Reflect(engine::TypeBuilder<CameraSetup_NewDefault>& type) { ReflectNewDefault(type); }
TROMBLE_COMPONENT(CameraSetup_NewDefault);

void CameraSetup_NewDefault::Start() {
    if (!m_preInitialized) ReadValues();
}

void CameraSetup_NewDefault::Update() {
    if (!m_update) return;
    ReadValues();
    // EndCutscene calls Apply on this object straight away, so the values must be read first.
    if (CameraManager* manager = CameraManager::Instance()) manager->EndCutscene(this);
    m_update = false;
}

void CameraSetup_NewDefault::PreInitialize(float rotX, const engine::Quat& rotation, float posY, float distance) {
    CameraLocalRotX = rotX;
    ParentRotation = rotation;
    PosY = posY;
    Distance = distance;
    m_preInitialized = true;
}

void CameraSetup_NewDefault::ReadValues() {
    CameraLocalRotX = m_xRotation;
    Distance = m_distance;
    const engine::Transform* source = m_takeRotAndPosFrom.Get();
    // Pitch and distance are already updated here; without a source, rotation and height keep
    // their earlier values, at first identity and 0.
    if (!source) {
        engine::Log::Error("Camera setup '" + name() +
                           "' has no m_takeRotAndPosFrom to take its rotation and height from");
        return;
    }
    ParentRotation = source->rotation();
    PosY = source->position().y;
}

void CameraSetup_NewDefault::Apply(CameraManager& manager) {
    manager.FollowBehind(ParentRotation, {Distance, PosY, CameraLocalRotX});
}

}  // namespace tromble
