#pragma once
/// Process-wide application facts and requests: target frame rate, quit, data folder,
/// platform identity and the development switch.
#include <string>

namespace engine {

enum class RuntimePlatform { LinuxDesktop, Android, IPhone, WindowsEditor, MacDesktop };

class Application {
public:
    /// Frames per second the runner paces to (<= 0: as fast as vsync allows). Default 60.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    /// Asks the runner to end the run after the current frame.
    static void Quit();
    static bool QuitRequested();
    static void ClearQuitRequest();

    /// Folder for saved files (the store, screenshots).
    static const std::string& PersistentDataPath();
    static void SetPersistentDataPath(std::string path);

    static RuntimePlatform Platform() { return RuntimePlatform::LinuxDesktop; }
    /// True only when the player started the game with the development switch (debug aids).
    static bool IsDevelopmentBuild();
    static void SetDevelopmentBuild(bool development);

    /// Whether the game runs without a window (tests and --headless).
    static bool IsHeadless();
    static void SetHeadless(bool headless);

    static const char* Version() { return TROMBLE_VERSION; }
};

}  // namespace engine
