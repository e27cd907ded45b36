#pragma once
/// Every scene change goes through here; each operation first sets the time scale to 1.
#include <string>

namespace tromble {

class SceneController {
public:
    inline static const std::string InitSceneName = "Init";

    /// Shows the "LoadingScreen" resource and lets it load `scene`.
    static void LoadSceneWithLoadingScreen(const std::string& scene);
    /// Replaces the current scene with `scene` (at the end of this frame).
    static void LoadSceneWithoutLoadingScreen(const std::string& scene);
    static void RestartWithLoadingScreen();
    static void RestartWithoutLoadingScreen();
    static void LoadMainMenu();
    /// Deletes every saved key, then loads the start-up scene.
    static void WipeProgressAndRestart();
    static void ResetTimeScale();
};

}  // namespace tromble
