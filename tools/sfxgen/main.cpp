// sfxgen: renders a sound recipe (JSON) into a mono 16-bit WAV file.
//   sfxgen RECIPE.json OUTPUT.wav [--depfile FILE]
// The depfile lists every recipe read (the recipe and those it extends) for the build.
#include "tools/sfxgen/Recipe.h"
#include "tools/sfxgen/Synthesizer.h"
#include "tools/sfxgen/WavWriter.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const char* Usage = "usage: sfxgen RECIPE.json OUTPUT.wav [--depfile FILE]\n";

// Returns the exit code so that main can report and leave in one statement; 1 marks a failed run,
// 2 a wrong command line.
int Fail(const std::string& message) {
    std::fprintf(stderr, "sfxgen: error: %s\n", message.c_str());
    return 1;
}

/// Makefile syntax: spaces in paths are escaped.
std::string DepfilePath(const std::filesystem::path& path) {
    std::string text;
    for (char c : std::filesystem::absolute(path).string()) {
        if (c == ' ') text += '\\';
        text += c;
    }
    return text;
}

// Writes a single rule, "output: input input", whose inputs are the recipes that were read.
bool WriteDepfile(const std::filesystem::path& depfile, const std::filesystem::path& output,
                  const std::vector<std::filesystem::path>& inputs) {
    std::ofstream file(depfile, std::ios::trunc);
    file << DepfilePath(output) << ":";
    for (const auto& input : inputs) file << " " << DepfilePath(input);
    file << "\n";
    return static_cast<bool>(file);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string_view> positional;
    std::filesystem::path depfile;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--depfile" && i + 1 < argc) {
            // Advancing i consumes the value, so it is not counted as a positional argument.
            depfile = argv[++i];
        } else if (argument == "--help" || argument == "-h") {
            std::fputs(Usage, stdout);
            return 0;
        } else {
            positional.push_back(argument);
        }
    }
    if (positional.size() != 2) {
        std::fputs(Usage, stderr);
        return 2;
    }
    const std::filesystem::path recipePath(positional[0]);
    const std::filesystem::path outputPath(positional[1]);

    const sfxgen::RecipeLoad load = sfxgen::LoadRecipe(recipePath);
    if (!load.recipe) return Fail(load.error);
    std::string error;
    const auto samples = sfxgen::Render(*load.recipe, error);
    // The render error does not say which recipe it concerns, so the path is put in front; a load
    // error is passed on as it is.
    if (!samples) return Fail(recipePath.string() + ": " + error);
    if (!sfxgen::WriteWav(outputPath, *samples, load.recipe->sampleRate, error)) return Fail(error);
    // Comes last, so a run that failed earlier writes no depfile. Listing load.files makes a
    // change in an extended recipe trigger a rebuild too.
    if (!depfile.empty() && !WriteDepfile(depfile, outputPath, load.files)) {
        return Fail("cannot write " + depfile.string());
    }
    return 0;
}
