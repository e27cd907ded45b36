#pragma once
// A small level built in code around the camera: level settings, the game manager, an inert
// player, the game camera, an introduction sequence of viewpoints with an end setup, and the
// camera manager. Frames are 1/60 s; taps are fed as input at the start of a frame (the
// walking figure's input fixture).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/store/KeyValueStore.h"
#include "game/camera/CameraEvent.h"
#include "game/camera/CameraEventSequence.h"
#include "game/camera/CameraManager.h"
#include "game/camera/CameraSetup_Default.h"
#include "game/camera/IngameCamera.h"
#include "game/core/GameManager.h"
#include "game/core/LevelData.h"
#include "game/player/PlayerCharacter.h"
#include "tests/game/player/InputTestSupport.h"

namespace tromble::testing {

/// A viewpoint of a sequence: where its marker camera stands and how long it is held.
struct Viewpoint {
    engine::Vec3 position;
    engine::Vec3 euler;
    float duration;
};

// Members are public so that tables of cases can build and check scenes.
class CameraSceneTest : public InputWorldTest {
public:
    using InputWorldTest::Frame;
    using InputWorldTest::Frames;
    using InputWorldTest::Seconds;
    using InputWorldTest::Tap;
    using InputWorldTest::world;
    /// The game camera's authored pose: 5 up, 10 behind the player at the origin, pitched 20.
    inline static const engine::Vec3 kCameraPosition{0.0f, 5.0f, -10.0f};
    static constexpr float kCameraPitch = 20.0f;

    void SetUp() override {
        engine::SetStore(std::make_unique<engine::KeyValueStore>());
        InputWorldTest::SetUp();
    }

    /// Builds the level with an introduction of `viewpoints` ending in `endSetup` (may be null:
    /// a default setup is made then). Nothing starts before the first frame.
    void BuildLevel(const std::vector<Viewpoint>& viewpoints, CameraSetup* endSetup = nullptr,
                    float levelTimeScale = 1.0f, float startCameraSpeed = 1.0f) {
        level = Make("LevelData")->AddComponent<LevelData>();
        level->TimeScale = levelTimeScale;
        level->StartCameraSpeed = startCameraSpeed;
        game = Make("GameManager")->AddComponent<GameManager>();
        player = Make("Player")->AddComponent<PlayerCharacter>();

        engine::GameObject* cameraObject = Make("Main Camera", kCameraPosition);
        cameraObject->transform().SetEulerAngles(engine::Vec3(kCameraPitch, 0.0f, 0.0f));
        camera = cameraObject->AddComponent<engine::Camera>();
        ingameCamera = cameraObject->AddComponent<IngameCamera>();

        introduction = MakeSequence("Intro", viewpoints);
        introduction->m_endCameraSetup = engine::Ref<CameraSetup>(
            endSetup ? endSetup : Make("EndSetup")->AddComponent<CameraSetup_Default>());
        level->StartCameraEventSequence = engine::Ref<CameraEventSequence>(introduction);
        manager = Make("CameraManager")->AddComponent<CameraManager>();
    }

    CameraEventSequence* MakeSequence(const std::string& name, const std::vector<Viewpoint>& viewpoints) {
        auto* sequence = Make(name)->AddComponent<CameraEventSequence>();
        for (const Viewpoint& viewpoint : viewpoints) {
            auto* event = Make(name + "Event")->AddComponent<CameraEvent>();
            event->m_camera = engine::Ref<engine::Camera>(MakeMarker(viewpoint.position, viewpoint.euler));
            event->m_duration = viewpoint.duration;
            sequence->m_sequence.emplace_back(event);
        }
        return sequence;
    }
    engine::Camera* MakeMarker(engine::Vec3 position, engine::Vec3 euler) {
        engine::GameObject* object = Make("Marker", position);
        object->transform().SetEulerAngles(euler);
        return object->AddComponent<engine::Camera>();
    }
    engine::GameObject* Make(const std::string& name, engine::Vec3 position = engine::Vec3(0.0f)) {
        engine::GameObject* object = world.CreateGameObject(name);
        object->transform().SetPosition(position);
        return object;
    }

    /// Frames until the run leaves the cutscene state (at most `limit` seconds); their count.
    int FramesUntilCutsceneEnds(float limit = 20.0f) {
        int frames = 0;
        while (game->GameState == GameState::InCutscene && frames < static_cast<int>(limit / kFrame)) {
            Frame();
            ++frames;
        }
        return frames;
    }
    /// Plays the introduction to its end and lets the camera settle for `settle` seconds.
    void FinishIntroduction(float settle = 0.0f) {
        Frame();
        FramesUntilCutsceneEnds();
        if (settle > 0.0f) Seconds(settle);
    }

    engine::Transform& CameraTransform() { return camera->transform(); }
    engine::Transform& Rig(const char* name) {
        engine::GameObject* object = world.Find(name);
        EXPECT_NE(object, nullptr) << name;
        return object->transform();
    }

    LevelData* level = nullptr;
    GameManager* game = nullptr;
    PlayerCharacter* player = nullptr;
    engine::Camera* camera = nullptr;
    IngameCamera* ingameCamera = nullptr;
    CameraEventSequence* introduction = nullptr;
    CameraManager* manager = nullptr;
};

inline void ExpectNear(const engine::Vec3& actual, const engine::Vec3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(glm::distance(actual, expected), 0.0f, tolerance)
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", " << expected.y
        << ", " << expected.z << ")";
}
inline void ExpectNear(const engine::Quat& actual, const engine::Quat& expected, float degrees = 0.1f) {
    const engine::Vec3 a = engine::EulerAngles(actual);
    EXPECT_NEAR(engine::AngleBetween(actual, expected), 0.0f, degrees)
        << "euler (" << a.x << ", " << a.y << ", " << a.z << ")";
}

}  // namespace tromble::testing
