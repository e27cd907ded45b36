// Models: any bytes as a .glb file (the first byte picks .gltf text instead when odd).
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/render/GltfLoader.h"
#include "fuzz/FuzzTarget.h"

TROMBLE_FUZZ_TARGET(gltf_loader) {
    engine::Log::SetPrintToStderr(false);
    if (size == 0) return;
    const bool text = (data[0] & 1) != 0;
    const std::filesystem::path file = std::filesystem::path(tromble::fuzz::ScratchFolder()) /
                                       (text ? "model.gltf" : "model.glb");
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    engine::LoadGltf(file.string());
}
