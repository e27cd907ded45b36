#include "Runner.h"

#include "Autopilot.h"
#include "HeadlessFrontEnd.h"
#include "WindowFrontEnd.h"

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <memory>
#include <random>

#include "engine/content/ProjectSettings.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Application.h"
#include "engine/core/FrameTimes.h"
#include "engine/core/Printable.h"
#include "engine/core/Random.h"
#include "engine/core/RunReport.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Font.h"
#include "engine/render/RenderSystem.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/GameManager.h"
#include "game/crosspromotion/CrossPromotion.h"
#include "game/progress/LevelDefinitions.h"

namespace tromble::app {
namespace {

// A portrait phone screen: the shape the game's layouts are made for.
constexpr int kScreenWidth = 720;
constexpr int kScreenHeight = 1280;
constexpr float kScreenDpi = 320.0f;
constexpr float kFixedFrameSeconds = 1.0f / 60.0f;

// The Simplified Chinese texts need a CJK font; Debian's fonts-wqy-microhei has one.
constexpr const char* kDefaultFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

/// The window, or the headless front end when asked for or when no window can be made.
std::unique_ptr<FrontEnd> MakeFrontEnd(const Options& options) {
    if (!options.headless) {
        std::string error;
        if (std::unique_ptr<FrontEnd> window = WindowFrontEnd::Create(options.fullscreen, error)) {
            engine::Application::SetHeadless(false);
            return window;
        }
        engine::Log::Warning("No window could be opened (" + error + "); running headless");
    }
    engine::Application::SetHeadless(true);
    engine::Input::FeedScreen(kScreenWidth, kScreenHeight, kScreenDpi);
    return std::make_unique<HeadlessFrontEnd>();
}

bool InstallScript(const Options& options) {
    if (!options.autopilotFile.empty()) {
        engine::Input::SetSource(std::make_unique<Autopilot>(options.autopilotFile));
        return true;
    }
    if (options.scriptFile.empty()) return true;
    std::vector<std::string> errors;
    auto script = engine::ScriptedInput::LoadFile(options.scriptFile, errors);
    if (!script) {
        std::fprintf(stderr, "tromble: the script '%s' cannot be played:\n",
                     engine::Printable(options.scriptFile, 200).c_str());
        for (const std::string& error : errors) std::fprintf(stderr, "  %s\n", error.c_str());
        return false;
    }
    engine::Input::SetSource(std::move(script));
    return true;
}

/// Whether the world steps in fixed frames of 1/60 s: always headless, and in a window while a
/// script or the autopilot plays, so a replay takes the same steps wherever it is watched (the
/// window still paces the frames to the clock). A window without a script follows the clock.
bool PlaysScript(const Options& options) { return !options.scriptFile.empty() || !options.autopilotFile.empty(); }
bool StepsFixedFrames(const Options& options) { return engine::Application::IsHeadless() || PlaysScript(options); }

/// When the run ends. Fixed frames last 1/60 s each, so there a time limit is a number of
/// frames; a window without a script runs on the clock.
struct RunLimit {
    std::optional<long long> frames;
    std::optional<double> seconds;

    explicit RunLimit(const Options& options) : frames(options.frames) {
        if (frames || !options.seconds) return;
        if (StepsFixedFrames(options)) {
            frames = static_cast<long long>(std::llround(*options.seconds * 60.0));
        } else {
            seconds = options.seconds;
        }
    }
    bool Reached(long long framesRun, std::chrono::steady_clock::time_point start) const {
        if (frames && framesRun >= *frames) return true;
        return seconds && std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() >= *seconds;
    }
};

/// SIGINT and SIGTERM end the run at the end of the frame, as closing the window does: the report
/// is written and the store closed. The previous handlers come back afterwards.
class StopSignals {
public:
    StopSignals() {
        s_received = 0;
        struct sigaction action {};
        action.sa_handler = [](int) { s_received = 1; };
        sigemptyset(&action.sa_mask);
        sigaction(SIGINT, &action, &m_previousInterrupt);
        sigaction(SIGTERM, &action, &m_previousTerminate);
    }
    ~StopSignals() {
        sigaction(SIGINT, &m_previousInterrupt, nullptr);
        sigaction(SIGTERM, &m_previousTerminate, nullptr);
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;
    static bool Received() { return s_received != 0; }

private:
    static inline volatile std::sig_atomic_t s_received = 0;
    struct sigaction m_previousInterrupt {};
    struct sigaction m_previousTerminate {};
};

/// Runs one frame, hands its saves to the store's writer and adds the frame's own cost to
/// `times`: a scene load inside it counts as a load, and a scene's first frame (its Start pass)
/// is kept apart.
class TimedFrames {
public:
    explicit TimedFrames(const engine::World& world) : m_loadsSeen(world.SceneLoadCount()) {
        m_times.AddSceneLoad(world.LastSceneLoadSeconds());
    }
    void Step(engine::World& world, float seconds) {
        const auto started = std::chrono::steady_clock::now();
        world.Step(seconds);
        engine::Store().CommitChanges();
        double cost = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        const bool firstOfScene = m_firstOfScene;
        m_firstOfScene = world.SceneLoadCount() != m_loadsSeen;
        if (m_firstOfScene) {
            m_loadsSeen = world.SceneLoadCount();
            m_times.AddSceneLoad(world.LastSceneLoadSeconds());
            cost = std::max(0.0, cost - world.LastSceneLoadSeconds());
        }
        if (firstOfScene) {
            m_times.AddFirstFrame(cost);
        } else {
            m_times.AddFrame(cost);
        }
    }
    const engine::FrameTimes& Times() const { return m_times; }

private:
    engine::FrameTimes m_times;
    std::uint64_t m_loadsSeen;
    bool m_firstOfScene = true;
};

bool WriteReport(const std::string& file, const engine::World& world, long long frames,
                 const engine::FrameTimes& times) {
    nlohmann::json report;
    report["scene"] = world.ActiveSceneName();
    report["frames"] = frames;
    report["seconds"] = world.Time().unscaledTime;
    report["errors"] = engine::Log::Count(engine::LogLevel::Error);
    report["warnings"] = engine::Log::Count(engine::LogLevel::Warning);
    report["frameTimes"] = times.ToJson();
    engine::RunReport::Fill(report);
    std::ofstream out(file);
    out << report.dump(2) << '\n';
    if (!out) {
        std::fprintf(stderr, "tromble: cannot write the report '%s'\n", file.c_str());
        return false;
    }
    return true;
}

}  // namespace

int Run(const Options& options) {
    engine::Log::SetMinimumLevel(options.logLevel);
    engine::Application::SetDevelopmentBuild(options.development);
    Quillfen::CrossPromotion::CrossPromotion::FeedBaseUrl = options.feedUrl;
    const std::filesystem::path dataDir = options.dataDir.empty() ? engine::DefaultDataDir()
                                                                  : std::filesystem::path(options.dataDir);
    engine::OpenStore(dataDir);
    if (engine::Store().LockedElsewhere()) {
        std::fprintf(stderr, "tromble: another game is running on the data folder '%s'; close it first\n",
                     engine::Printable(dataDir.string(), 200).c_str());
        return 1;
    }
    // From here on a stop signal ends the run cleanly, also while the first scene loads.
    const StopSignals stopSignals;
    engine::Application::SetPersistentDataPath(dataDir.string());
    // Headless runs and replays are reproducible unless a seed says otherwise.
    engine::Random::Seed(options.seed.value_or(options.headless || PlaysScript(options) ? 0 : std::random_device{}()));
    if (!InstallScript(options)) return 2;
    std::unique_ptr<FrontEnd> frontEnd = MakeFrontEnd(options);
    engine::Font::SetDefault(engine::Font::Load(kDefaultFontFile));
    engine::ProjectSettings::Load();

    // Starting in a level of the table plays it as if it had been chosen in the menu, so the
    // run counts: stars, unlocks and the next level are saved.
    tromble::GameManager::CurrentLevel = tromble::LevelDefinitions::LevelDefinitionsDict().Find(options.scene);

    engine::World world;
    frontEnd->Attach(world);
    world.GetSystem<engine::RenderSystem>().ForceQuality(options.quality);
    engine::SceneLoader::Install(world);
    long long frames = 0;
    world.inputHook = [&world, &frames] { engine::Input::BeginFrame(world.Time().unscaledTime, frames); };
    if (!world.LoadSceneNow(options.scene)) {
        std::fprintf(stderr, "tromble: the scene '%s' could not be loaded\n", options.scene.c_str());
        return 1;
    }

    TimedFrames timed(world);
    const RunLimit limit(options);
    const bool fixedFrames = StepsFixedFrames(options);
    const auto start = std::chrono::steady_clock::now();
    while (!limit.Reached(frames, start) && !StopSignals::Received()) {
        if (!frontEnd->BeginFrame()) break;
        timed.Step(world, fixedFrames ? kFixedFrameSeconds : frontEnd->FrameSeconds());
        ++frames;
        frontEnd->EndFrame();
        if (engine::Application::QuitRequested()) break;
    }
    // Leaving the game counts as a suspension, so timers keep counting while it is closed.
    world.SetApplicationPaused(true);
    engine::Input::SetSource(nullptr);  // ends the input source (an autopilot writes its script)
    engine::Store().Flush();            // the saves of the last frame, and the pause's

    int status = 0;
    if (!options.screenshotFile.empty() && !frontEnd->SaveScreenshot(options.screenshotFile.c_str())) {
        std::fprintf(stderr, "tromble: no frame to write to '%s'\n", options.screenshotFile.c_str());
        status = 1;
    }
    if (!options.reportFile.empty() && !WriteReport(options.reportFile, world, frames, timed.Times())) status = 1;
    return status;
}

}  // namespace tromble::app
