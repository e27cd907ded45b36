#pragma once
// Command-line options of the tromble executable.
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/RenderQuality.h"

namespace tromble::app {

struct Options {
    bool headless = false;
    bool fullscreen = false;
    bool development = false;
    bool showHelp = false;
    bool showVersion = false;
    bool checkContent = false;
    std::string scene = "Init";
    std::optional<long long> frames;
    std::optional<double> seconds;
    std::string scriptFile;
    /// Address of the cross-promotion feed server (empty: no feed is loaded).
    std::string feedUrl;
    std::string autopilotFile;
    std::optional<unsigned long long> seed;
    std::string dataDir;
    std::string screenshotFile;
    std::string reportFile;
    engine::LogLevel logLevel = engine::LogLevel::Info;
    /// The render quality setting to draw with; none: chosen by the GPU.
    std::optional<engine::QualityLevel> quality;
};

/// Parses argv; on a bad option returns nothing and sets `error` to a one-line message.
std::optional<Options> ParseOptions(int argc, const char* const* argv, std::string& error);
const char* UsageText();

}  // namespace tromble::app
