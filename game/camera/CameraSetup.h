#pragma once
/// Base of the camera setups: placed in a level and named as the end setup of a camera event
/// sequence, a setup tells the camera manager how the camera follows the player once a cutscene
/// ends (see CameraManager::EndCutscene). Each subclass has its own `Type`, fixed when it is
/// constructed, so a setup on an object that has not started yet still reports its kind, and
/// applies itself to the manager. Content refers to any subclass through a field of this type.
#include "engine/content/TypeRegistry.h"

namespace tromble {

class CameraManager;

class CameraSetup : public engine::Component {
public:
    enum class CameraType {
        Default = 0,
        NewLocation = 1,
        LookAt = 2,
        SmoothRotation = 3,
        LevelEnd = 4,
        NewYRotation = 5,
        NewDefault = 6,
        ThirdPerson = 7,
        TargetRotation = 8,
    };

    /// The following mode this setup switches to.
    CameraType Type = CameraType::Default;

    bool WantsUpdates() const override { return false; }
    /// Makes the manager's camera follow as this setup says (the manager's rig is built).
    virtual void Apply(CameraManager& manager) = 0;

protected:
    explicit CameraSetup(CameraType type) : Type(type) {}
};

}  // namespace tromble

TROMBLE_ENUM(tromble::CameraSetup::CameraType, Default, NewLocation, LookAt, SmoothRotation, LevelEnd, NewYRotation,
             NewDefault, ThirdPerson, TargetRotation);
