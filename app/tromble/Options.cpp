/*
 * Turns the command line into an Options value in one pass from left to right. ParseOptions
 * matches each argument by its full text and uses small local helpers to fetch and check the value
 * that follows. The first bad argument ends the pass with a message in `error` and no options, so
 * a caller never gets a half-filled result. A repeated option with a value overwrites the earlier
 * one. Rules that involve two options are checked after the pass, when the order no longer
 * matters.
 */
#include "Options.h"

#include "engine/core/Printable.h"
#include "engine/net/HttpRequest.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>

namespace tromble::app {
namespace {

using engine::Printable;

// Accepts only text that is a number from start to end. from_chars stops at the first character it
// cannot use, so "12x" parses as 12 but leaves `ptr` short of `end` and fails. Empty text, leading
// spaces, a leading "+" and values too large for T fail too, as does "-1" for an unsigned T.
template <class T>
bool ParseNumber(std::string_view text, T& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

// A year of play: far beyond any run, and its frame count fits a long long.
constexpr double kMaximumSeconds = 365.0 * 24 * 3600;

}  // namespace

// One string literal, so the caller has nothing to free. It is kept by hand: an option added to
// ParseOptions needs its line here as well.
const char* UsageText() {
    return "Usage: tromble [options]\n"
           "  --headless            run without a window or audio device, 1/60 s per frame\n"
           "  --scene NAME          start in scene NAME instead of \"Init\"\n"
           "  --frames N            stop after N frames\n"
           "  --seconds S           stop after S seconds (headless: S * 60 frames)\n"
           "  --script FILE         play scripted pointer and key input from FILE\n"
           "  --seed N              seed the random source (headless runs are then reproducible)\n"
           "  --data-dir DIR        keep saved progress in DIR (default $XDG_DATA_HOME/tromble)\n"
           "  --nav-cache DIR       keep built navigation meshes in DIR (default: navmesh in the data folder)\n"
           "  --screenshot FILE     write the last frame as a PNG\n"
           "  --report FILE         write a JSON summary of the run\n"
           "  --log-level LEVEL     debug, info, warning or error (default info)\n"
           "  --quality full|light  draw with the scene's full or light quality setting\n"
           "                        (default: light on a software renderer, full on a GPU)\n"
           "  --fullscreen          start in fullscreen\n"
           "  --dev                 development switch: enables the desktop debug aids\n"
           "  --feed-url URL        load the cross-promotion feed from the server at URL (default: none)\n"
           "  --check-content       read all content without playing, print every fault, exit 1 on any\n"
           "  --record-autopilot FILE  let the autopilot walk the level and write its input as a script\n"
           "  --help                show this text\n"
           "  --version             show the version\n";
}

std::optional<Options> ParseOptions(int argc, const char* const* argv, std::string& error) {
    Options options;
    // Starts at 1 because argv[0] is the program name.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Fetches the argument after the current one. It captures `i` by reference, so the
        // increment also makes the loop skip the value. Whatever follows is taken, even another
        // option: "--scene --headless" asks for a scene called "--headless".
        auto value = [&](std::string_view& out) {
            if (i + 1 >= argc) {
                error = std::string(arg) + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        // The option's value as a folder name, which may not be empty.
        const auto folder = [&](std::string& out) {
            // Read into a local first, so `out` keeps its old content when the value is missing or
            // empty.
            std::string_view name;
            if (!value(name)) return false;
            if (name.empty()) {
                error = std::string(arg) + " needs a folder, got an empty name";
                return false;
            }
            out = name;
            return true;
        };
        // The option's value as a number that `fits`; `wanted` says what it must be.
        const auto number = [&](auto& out, const auto& fits, const char* wanted) {
            std::string_view text;
            if (!value(text)) return false;
            // The parse comes first, so `fits` only ever sees a complete number. Both failures
            // share one message built from `wanted`.
            if (!ParseNumber(text, out) || !fits(out)) {
                error = std::string(arg) + " needs " + wanted + ", got '" + Printable(text) + "'";
                return false;
            }
            return true;
        };
        // A view into argv; assigning it to a string member copies the text, so the Options
        // outlive argv.
        std::string_view text;
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--fullscreen") {
            options.fullscreen = true;
        } else if (arg == "--dev") {
            options.development = true;
        } else if (arg == "--help" || arg == "-h") {
            // Parsing goes on after this flag, so a bad option later on the line is still an
            // error.
            options.showHelp = true;
        } else if (arg == "--check-content") {
            options.checkContent = true;
        } else if (arg == "--version") {
            options.showVersion = true;
        } else if (arg == "--scene") {
            if (!value(text)) return std::nullopt;
            options.scene = text;
        } else if (arg == "--frames") {
            // Parsed into a plain number because options.frames is an optional, which stays unset
            // unless the check passes.
            long long frames = 0;
            const auto fits = [](long long n) { return n > 0; };
            if (!number(frames, fits, "a positive whole number of frames")) return std::nullopt;
            options.frames = frames;
        } else if (arg == "--seconds") {
            double seconds = 0;
            // The limit is counted in frames, so it must also fit their count.
            const auto fits = [](double s) { return std::isfinite(s) && s > 0 && s <= kMaximumSeconds; };
            // from_chars also reads "inf" and "nan", which is why the check asks for a finite
            // value. The upper limit is 31,536,000 seconds, which at 60 frames a second makes
            // 1,892,160,000 frames.
            if (!number(seconds, fits, "a positive number of seconds")) return std::nullopt;
            options.seconds = seconds;
        } else if (arg == "--seed") {
            unsigned long long seed = 0;
            // Any value that parses is a valid seed, including 0, which the optional keeps apart
            // from no seed at all.
            const auto fits = [](unsigned long long) { return true; };
            if (!number(seed, fits, "a whole number")) return std::nullopt;
            options.seed = seed;
        } else if (arg == "--script") {
            if (!value(text)) return std::nullopt;
            options.scriptFile = text;
        } else if (arg == "--feed-url") {
            if (!value(text)) return std::nullopt;
            // Checked here so that a wrong address stops the start of the program instead of
            // failing at the first request.
            if (!engine::HttpRequest::IsWebAddress(std::string(text))) {
                error = "--feed-url needs an http:// or https:// address, got '" + Printable(text) + "'";
                return std::nullopt;
            }
            options.feedUrl = text;
        } else if (arg == "--record-autopilot") {
            if (!value(text)) return std::nullopt;
            options.autopilotFile = text;
        } else if (arg == "--data-dir") {
            if (!folder(options.dataDir)) return std::nullopt;
        } else if (arg == "--nav-cache") {
            if (!folder(options.navCacheDir)) return std::nullopt;
        } else if (arg == "--screenshot") {
            if (!value(text)) return std::nullopt;
            options.screenshotFile = text;
        } else if (arg == "--report") {
            if (!value(text)) return std::nullopt;
            options.reportFile = text;
        } else if (arg == "--log-level") {
            if (!value(text)) return std::nullopt;
            // Writes the level straight into the options on success; without this option it stays
            // at Info.
            if (!engine::ParseLogLevel(text, options.logLevel)) {
                error = "--log-level must be debug, info, warning or error, got '" + Printable(text) + "'";
                return std::nullopt;
            }
        } else if (arg == "--quality") {
            if (!value(text)) return std::nullopt;
            // The match is exact, so "Full" is refused. Without the option `quality` stays unset,
            // which leaves the choice to the GPU check.
            if (text == "full") {
                options.quality = engine::QualityLevel::Full;
            } else if (text == "light") {
                options.quality = engine::QualityLevel::Light;
            } else {
                error = "--quality must be full or light, got '" + Printable(text) + "'";
                return std::nullopt;
            }
        } else {
            // Plain words without dashes end up here too, and so does "--frames=10", since a value
            // must be a separate argument.
            error = "unknown option '" + Printable(arg) + "' (see --help)";
            return std::nullopt;
        }
    }
    // Tested after the loop so that both orders of the two options are caught.
    if (options.headless && !options.screenshotFile.empty()) {
        error = "--screenshot cannot be used with --headless: headless runs draw nothing";
        return std::nullopt;
    }
    return options;
}

}  // namespace tromble::app
