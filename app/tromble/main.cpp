// tromble: the game's executable (window, or --headless).
#include <cstdio>
#include <string>

#include "ContentCheck.h"
#include "Options.h"
#include "Runner.h"

// Arguments that cannot be parsed exit with 2 before anything runs. Of several switches the first
// one tested wins: help, then version, then the content check; the game plays only when none is
// set.
int main(int argc, char** argv) {
    std::string error;
    const auto options = tromble::app::ParseOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "tromble: %s\n", error.c_str());
        return 2;
    }
    if (options->showHelp) {
        std::fputs(tromble::app::UsageText(), stdout);
        return 0;
    }
    if (options->showVersion) {
        std::printf("tromble %s\n", TROMBLE_VERSION);
        return 0;
    }
    if (options->checkContent) return tromble::app::RunContentCheck();
    return tromble::app::Run(*options);
}
