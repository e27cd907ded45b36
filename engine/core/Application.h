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

    /// Folder for saved files (the store, screenshots, the analytics log). The game sets its
    /// data folder; a program that sets none gets DefaultPersistentDataPath().
    static const std::string& PersistentDataPath();
    static void SetPersistentDataPath(std::string path);
    /// A per-user scratch folder, made if missing: `$XDG_CACHE_HOME/tromble`, else
    /// `~/.cache/tromble`, else `tromble-<uid>` in the system's temporary folder. Never the
    /// working directory, so tests, benchmarks and tools leave nothing in the source tree.
    static std::string DefaultPersistentDataPath();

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
