#pragma once
// Running the built executable from a test, with a fresh folder per test for its data.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/store/KeyValueStore.h"

namespace apptest {

struct RunResult {
    int status = -1;
    std::string output;  // stdout and stderr
};

/// Runs `tromble ARGUMENTS` (with the environment settings `environment`, "NAME=VALUE ...")
/// and waits for it.
inline RunResult RunTromble(const std::string& arguments, const std::string& environment = "") {
    const std::string command = environment + " " TROMBLE_BUILD_DIR "/tromble " + arguments + " 2>&1";
    RunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer;
    while (std::size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe))
        result.output.append(buffer.data(), read);
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

/// A test with its own empty folder `dir`, removed afterwards.
class TempFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("tromble-app-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
};

/// A test that plays a level headless from its own empty data folder and reads what was saved.
class LevelPlayTest : public TempFolderTest {
protected:
    /// Plays `script` (a path) in `scene` (the start-up scene when empty) for `seconds`; returns
    /// the run's report (discarded if none).
    nlohmann::json PlayLevel(const std::string& scene, const std::string& script, int seconds) {
        const std::string start = scene.empty() ? std::string() : "--scene " + scene + " ";
        const RunResult run = RunTromble("--headless " + start + "--script " + script + " --seconds " +
                                         std::to_string(seconds) + " --data-dir " + dir.string() + " --report " +
                                         (dir / "report.json").string() + " --log-level error");
        EXPECT_EQ(run.status, 0) << run.output;
        return nlohmann::json::parse(std::ifstream(dir / "report.json"), nullptr, false);
    }
    /// The saved integer under `key`, or -1.
    int Stored(const std::string& key) {
        engine::KeyValueStore store;
        store.Open(dir);
        return store.GetInt(key, -1);
    }
    float StoredFloat(const std::string& key) {
        engine::KeyValueStore store;
        store.Open(dir);
        return store.GetFloat(key, -1.0f);
    }
};

}  // namespace apptest
