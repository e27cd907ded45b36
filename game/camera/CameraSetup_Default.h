#pragma once
/// Setup: the camera returns to its authored follow pose behind the player.
#include "game/camera/CameraSetup.h"

namespace tromble {

class CameraSetup_Default : public CameraSetup {
public:
    CameraSetup_Default() : CameraSetup(CameraType::Default) {}
    void Apply(CameraManager& manager) override;

    static void Reflect(engine::TypeBuilder<CameraSetup_Default>& type);
};

}  // namespace tromble
