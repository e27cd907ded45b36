// The saved store: any bytes as prefs.db, opened, read and written as at a start.
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "fuzz/FuzzTarget.h"

TROMBLE_FUZZ_TARGET(store_open) {
    engine::Log::SetPrintToStderr(false);
    const std::filesystem::path folder = std::filesystem::path(tromble::fuzz::ScratchFolder()) / "store";
    // Files left by the previous input are removed, so the outcome depends on these bytes alone.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // The temporary stream is closed at the end of this statement, so the bytes are in the file
    // before Open reads it.
    std::ofstream(folder / "prefs.db", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    engine::KeyValueStore store;
    store.Open(folder);
    store.GetInt("CoinAmount", 200);
    store.GetFloat("LastSavedRotationValue");
    store.GetString("SuspendTimeStamp");
    // Reads and writes the same key, so both paths meet whatever the file held.
    store.SetInt("LevelPlayCount", store.GetInt("LevelPlayCount") + 1);
    store.DeleteKey("IsNewVersion3");
}
