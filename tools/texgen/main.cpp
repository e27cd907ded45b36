// texgen: paints the sets' surfaces (wood grain, tiles, metal, fabric, ...) as tiling PNGs.
//   texgen OUTPUT_FOLDER      writes every surface as OUTPUT_FOLDER/<Name>.png
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/texgen/Surfaces.h"

namespace {

constexpr const char* Usage = "usage: texgen OUTPUT_FOLDER\n";

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::fputs(Usage, stdout);
        return 0;
    }
    if (argc != 2) {
        std::fputs(Usage, stderr);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    for (const std::string& name : texgen::SurfaceNames()) {
        std::string error;
        const auto surface = texgen::PaintSurface(name);
        if (!surface || !spritegen::WritePng(*surface, folder / (name + ".png"), error)) {
            std::fprintf(stderr, "texgen: error: %s: %s\n", name.c_str(), error.c_str());
            return 1;
        }
    }
    return 0;
}
