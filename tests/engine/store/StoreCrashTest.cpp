// Crash consistency: a process writing progress is killed with SIGKILL at random moments; after
// each kill the store must open without damage and hold every value committed before the kill.
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"

namespace fs = std::filesystem;

namespace {

constexpr int kKills = 60;
constexpr unsigned kSeed = 20261225;

/// Writes progress until killed, as the game does in frames: a note, a float and "Counter" are set,
/// then handed to the store's writer thread at the frame's end; each counter is acknowledged on
/// `ack` once the writer has committed it.
[[noreturn]] void WriteProgressForever(const fs::path& dir, int ack) {
    engine::Log::SetPrintToStderr(false);
    engine::KeyValueStore store;
    if (!store.Open(dir)) _exit(3);
    for (int counter = store.GetInt("Counter");;) {
        ++counter;
        store.SetString("Note" + std::to_string(counter % 8), "note " + std::to_string(counter));
        store.SetFloat("Speed", static_cast<float>(counter) * 0.5f);
        store.SetInt("Counter", counter);
        store.CommitChanges();
        store.Flush();
        if (write(ack, &counter, sizeof counter) != sizeof counter) _exit(4);
    }
}

/// The last acknowledged counter in the pipe, or `previous` when none came.
int LastAcknowledged(int ack, int previous) {
    int value = previous;
    int read_value = 0;
    while (read(ack, &read_value, sizeof read_value) == sizeof read_value) value = read_value;
    return value;
}

bool PassesIntegrityCheck(const fs::path& file) {
    sqlite3* db = nullptr;
    bool ok = false;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            ok = std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))) == "ok";
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return ok;
}

TEST(StoreCrashTest, KilledWritersLoseNothingCommitted) {
    const fs::path dir = fs::temp_directory_path() / ("tromble-crash-" + std::to_string(getpid()));
    fs::remove_all(dir);
    std::mt19937 random(kSeed);
    std::uniform_int_distribution<int> waitMicroseconds(200, 20000);
    int committed = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        int ack[2];
        ASSERT_EQ(pipe(ack), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ack[0]);
            WriteProgressForever(dir, ack[1]);
        }
        close(ack[1]);
        // Every other writer is killed only once it has committed, the others at any moment
        // (while opening the file too).
        int first = 0;
        if (kill % 2 == 0) {
            ASSERT_EQ(read(ack[0], &first, sizeof first), static_cast<ssize_t>(sizeof first));
        }
        committed = std::max(committed, first);
        std::this_thread::sleep_for(std::chrono::microseconds(waitMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself with status " << status;
        committed = LastAcknowledged(ack[0], committed);
        close(ack[0]);

        if (!fs::exists(dir / "prefs.db")) continue;  // killed before the file was made
        ASSERT_TRUE(PassesIntegrityCheck(dir / "prefs.db"));
        engine::Log::SetPrintToStderr(false);
        engine::ScopedLogCapture log;
        engine::KeyValueStore store;
        ASSERT_TRUE(store.Open(dir));
        EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 0);
        const int counter = store.GetInt("Counter");
        // Everything acknowledged is there; at most the one frame under way when killed is more.
        EXPECT_GE(counter, committed);
        EXPECT_LE(counter, committed + 1);
        // A frame's writes land together: the note written before a counter is there with it.
        if (counter > 0) {
            EXPECT_EQ(store.GetString("Note" + std::to_string(counter % 8)), "note " + std::to_string(counter));
        }
        committed = counter;
    }
    engine::Log::SetPrintToStderr(true);
    EXPECT_GE(committed, kKills / 2);  // the writers did write between the kills
    fs::remove_all(dir);
}

}  // namespace
