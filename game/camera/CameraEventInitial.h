#pragma once
/// A camera event whose viewpoint is the game camera's pose at the scene's start: when created it
/// places a disabled camera "InitialCameraNode" there and takes it as its marker.
#include "game/camera/CameraEvent.h"

namespace tromble {

class CameraEventInitial : public CameraEvent {
public:
    void Awake() override;

    static void Reflect(engine::TypeBuilder<CameraEventInitial>& type);
};

}  // namespace tromble
