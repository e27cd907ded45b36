// spritegen: draws the icons a sprite-sheet description names into one PNG.
//   spritegen SHEET.json OUTPUT.png
#include <cstdio>
#include <string>

#include "tools/spritegen/Sheet.h"

namespace {

constexpr const char* Usage = "usage: spritegen SHEET.json OUTPUT.png\n";

int Fail(const std::string& message) {
    std::fprintf(stderr, "spritegen: error: %s\n", message.c_str());
    return 1;
}

}  // namespace

// Loads, renders and writes in turn, stopping at the first failure. The exit code is 0 for success
// or help, 1 for a failed step and 2 for wrong arguments, where the usage text goes to stderr.
int main(int argc, char** argv) {
    if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::fputs(Usage, stdout);
        return 0;
    }
    if (argc != 3) {
        std::fputs(Usage, stderr);
        return 2;
    }
    std::string error;
    const auto layout = spritegen::LoadLayout(argv[1], error);
    if (!layout) return Fail(error);
    const auto sheet = spritegen::RenderSheet(*layout, error);
    // RenderSheet knows only the sprite's name, so the sheet's path is added here; LoadLayout's
    // messages already carry it.
    if (!sheet) return Fail(std::string(argv[1]) + ": " + error);
    if (!spritegen::WritePng(*sheet, argv[2], error)) return Fail(error);
    return 0;
}
