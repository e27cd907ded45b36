#include "engine/store/KeyValueStore.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

/// A fresh, empty folder per test, removed afterwards.
class KeyValueStoreTest : public testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        m_dir = fs::temp_directory_path() /
                ("tromble-store-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
        fs::remove_all(m_dir);
        Log::SetPrintToStderr(false);
    }
    void TearDown() override {
        Log::SetPrintToStderr(true);
        fs::remove_all(m_dir);
    }

    fs::path File() const { return m_dir / "prefs.db"; }

    /// A store on the test folder; fails the test when it fell back to memory.
    std::unique_ptr<KeyValueStore> OpenInFolder() const {
        auto store = std::make_unique<KeyValueStore>();
        EXPECT_TRUE(store->Open(m_dir));
        return store;
    }

    static void WriteFile(const fs::path& path, const std::string& bytes) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

    static std::string ReadFile(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    /// Runs SQL on the database file directly, as an outside tool would.
    void Exec(const std::string& sql) const {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }

    /// The moved-aside database files (not their -wal and -shm companions), sorted.
    std::vector<fs::path> DamagedFiles() const {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(m_dir)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("prefs.db.damaged-", 0) == 0 && name.find("-wal") == std::string::npos &&
                name.find("-shm") == std::string::npos) {
                files.push_back(entry.path());
            }
        }
        std::sort(files.begin(), files.end());
        return files;
    }

    fs::path m_dir;
};

TEST_F(KeyValueStoreTest, IntsFloatsAndStringsRoundTripExactlyAcrossReopen) {
    const int ints[] = {0, 1, -1, 42, INT_MAX, INT_MIN};
    const float floats[] = {0.0f, -0.0f, 0.1f, -2.5f, FLT_MIN, std::numeric_limits<float>::denorm_min(),
                            FLT_MAX, -FLT_MAX, 16777217.0f, std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
    const std::string strings[] = {"", "plain", "提示: 哦 不!", "Ümlaut and emoji \xF0\x9F\x8E\x89",
                                   std::string("nul\0inside", 10), "line\nbreak", "it's \"quoted\""};
    {
        auto store = OpenInFolder();
        for (int i : ints) store->SetInt("int" + std::to_string(i), i);
        for (std::size_t i = 0; i < std::size(floats); ++i) store->SetFloat("float" + std::to_string(i), floats[i]);
        for (std::size_t i = 0; i < std::size(strings); ++i) store->SetString("string" + std::to_string(i), strings[i]);
    }
    auto store = OpenInFolder();
    for (int i : ints) EXPECT_EQ(store->GetInt("int" + std::to_string(i), 7), i);
    for (std::size_t i = 0; i < std::size(floats); ++i) {
        const float back = store->GetFloat("float" + std::to_string(i), 7.0f);
        EXPECT_EQ(std::memcmp(&back, &floats[i], sizeof back), 0) << "float " << floats[i] << " read as " << back;
    }
    for (std::size_t i = 0; i < std::size(strings); ++i) {
        EXPECT_EQ(store->GetString("string" + std::to_string(i), "default"), strings[i]);
    }
}

TEST_F(KeyValueStoreTest, NaNReadsBackAsNaN) {
    auto store = OpenInFolder();
    store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(std::isnan(store->GetFloat("nan", 1.0f)));
}

TEST_F(KeyValueStoreTest, MissingKeysReadAsTheirDefaults) {
    auto store = OpenInFolder();
    EXPECT_EQ(store->GetInt("CoinAmount", 200), 200);
    EXPECT_EQ(store->GetInt("CoinAmount"), 0);
    EXPECT_EQ(store->GetFloat("BestTime", std::numeric_limits<float>::infinity()),
              std::numeric_limits<float>::infinity());
    EXPECT_EQ(store->GetString("SuspendTimeStamp", "none"), "none");
    EXPECT_EQ(store->GetString("SuspendTimeStamp"), "");
    EXPECT_FALSE(store->HasKey("CoinAmount"));
}

TEST_F(KeyValueStoreTest, ValueOfAnotherTypeReadsAsDefaultWithWarning) {
    auto store = OpenInFolder();
    store->SetFloat("f", 1.5f);
    store->SetInt("i", 3);
    store->SetString("s", "12");
    ScopedLogCapture log;
    EXPECT_EQ(store->GetInt("f", -1), -1);
    EXPECT_EQ(store->GetString("i", "d"), "d");
    EXPECT_EQ(store->GetFloat("s", -1.0f), -1.0f);
    EXPECT_EQ(log.CountAt(LogLevel::Warning), 3);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'f' holds a float, not an int"));

    // A later write of another type replaces the value and its type.
    store->SetString("f", "now text");
    EXPECT_EQ(store->GetString("f"), "now text");
    EXPECT_EQ(store->GetFloat("f", 9.0f), 9.0f);
}

TEST_F(KeyValueStoreTest, RowsWrittenByToolsThatDoNotFitTheirTypeReadAsDefault) {
    OpenInFolder();  // creates the table
    Exec("INSERT INTO prefs VALUES('text-int', 'int', 'abc'), ('big-int', 'int', 4294967296),"
         " ('real-int', 'int', 1.5), ('blob-string', 'string', x'00ff'), ('huge-float', 'float', 1e300),"
         " ('odd-type', 'bool', 1), ('int-float', 'float', 2)");
    auto store = OpenInFolder();
    ScopedLogCapture log;
    EXPECT_EQ(store->GetInt("text-int", 5), 5);
    EXPECT_EQ(store->GetInt("big-int", 5), 5);
    EXPECT_EQ(store->GetInt("real-int", 5), 5);
    EXPECT_EQ(store->GetString("blob-string", "d"), "d");
    EXPECT_EQ(store->GetFloat("huge-float", 5.0f), 5.0f);
    EXPECT_EQ(store->GetInt("odd-type", 5), 5);
    EXPECT_EQ(log.CountAt(LogLevel::Warning), 6);
    EXPECT_TRUE(log.Contains("'odd-type' holds an unknown type"));
    EXPECT_EQ(store->GetFloat("int-float", 5.0f), 2.0f);
}

TEST_F(KeyValueStoreTest, HasKeyDeleteKeyAndDeleteAll) {
    auto store = OpenInFolder();
    store->SetInt("a", 1);
    store->SetFloat("b", 2.0f);
    store->SetString("c", "3");
    EXPECT_TRUE(store->HasKey("a"));
    EXPECT_TRUE(store->HasKey("b"));
    EXPECT_FALSE(store->HasKey("A"));

    store->DeleteKey("a");
    store->DeleteKey("never-there");
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_EQ(store->GetInt("a", 10), 10);
    EXPECT_TRUE(store->HasKey("b"));

    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_FALSE(store->HasKey("c"));
    store->SetInt("a", 4);  // still usable after wiping
    auto reopened = OpenInFolder();
    EXPECT_EQ(reopened->GetInt("a"), 4);
    EXPECT_FALSE(reopened->HasKey("c"));
}

TEST_F(KeyValueStoreTest, KeysWithQuotesAndSqlAreJustKeys) {
    const std::string keys[] = {"x'); DROP TABLE prefs; --", "\"quoted\"", "it's", "a%", "_", "?1", ""};
    auto store = OpenInFolder();
    store->SetInt("other", 99);
    for (std::size_t i = 0; i < std::size(keys); ++i) store->SetInt(keys[i], static_cast<int>(i));
    for (std::size_t i = 0; i < std::size(keys); ++i) EXPECT_EQ(store->GetInt(keys[i], -1), static_cast<int>(i)) << keys[i];
    store->DeleteKey("a%");
    EXPECT_FALSE(store->HasKey("a%"));
    EXPECT_TRUE(store->HasKey("_"));  // the key is matched exactly, never as a pattern
    EXPECT_EQ(store->GetInt("other"), 99);
}

TEST_F(KeyValueStoreTest, CreatesNestedFolderAndUsesWalJournal) {
    const fs::path nested = m_dir / "deeper" / "still";
    KeyValueStore store;
    ASSERT_TRUE(store.Open(nested));
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_EQ(store.FilePath(), nested / "prefs.db");
    store.SetInt("k", 1);
    EXPECT_TRUE(fs::exists(nested / "prefs.db-wal"));
}

TEST_F(KeyValueStoreTest, GarbageFileIsMovedAsideWithItsWalAndAFreshStoreStarts) {
    WriteFile(File(), "this is not a database, just some bytes");
    WriteFile(m_dir / "prefs.db-wal", "stale wal");
    ScopedLogCapture log;
    auto store = OpenInFolder();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "is damaged"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "started a fresh store"));

    const std::vector<fs::path> damaged = DamagedFiles();
    ASSERT_EQ(damaged.size(), 1u);
    const std::string name = damaged[0].filename().string();
    // prefs.db.damaged-YYYYMMDDTHHMMSSZ
    ASSERT_EQ(name.size(), std::string("prefs.db.damaged-20261223T101500Z").size()) << name;
    EXPECT_EQ(name[25], 'T');
    EXPECT_EQ(name.back(), 'Z');
    EXPECT_EQ(ReadFile(damaged[0]), "this is not a database, just some bytes");
    EXPECT_EQ(ReadFile(damaged[0].string() + "-wal"), "stale wal");

    store->SetInt("fresh", 1);
    auto reopened = OpenInFolder();
    EXPECT_EQ(reopened->GetInt("fresh"), 1);
}

TEST_F(KeyValueStoreTest, DamagedTwiceInOneSecondKeepsBothCopies) {
    for (const char* bytes : {"garbage one", "garbage two"}) {
        WriteFile(File(), bytes);
        ScopedLogCapture log;
        OpenInFolder();
    }
    const std::vector<fs::path> damaged = DamagedFiles();
    ASSERT_EQ(damaged.size(), 2u);
    EXPECT_NE(ReadFile(damaged[0]), ReadFile(damaged[1]));
}

TEST_F(KeyValueStoreTest, DatabaseWithAnotherPrefsTableIsMovedAside) {
    fs::create_directories(m_dir);
    Exec("CREATE TABLE prefs(name TEXT, number INTEGER)");
    ScopedLogCapture log;
    auto store = OpenInFolder();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "prefs table has other columns"));
    EXPECT_EQ(DamagedFiles().size(), 1u);
    store->SetString("k", "v");
    EXPECT_EQ(store->GetString("k"), "v");
}

TEST_F(KeyValueStoreTest, CorruptPagesFailTheIntegrityCheckAndAreMovedAside) {
    {
        auto store = OpenInFolder();
        for (int i = 0; i < 2000; ++i) store->SetString("key" + std::to_string(i), std::string(40, 'x'));
    }
    ASSERT_GT(fs::file_size(File()), 3 * 4096u);
    {
        std::fstream file(File(), std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(2 * 4096 + 8);
        const std::string noise(600, '\x5a');
        file.write(noise.data(), static_cast<std::streamsize>(noise.size()));
    }
    ScopedLogCapture log;
    auto store = OpenInFolder();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "is damaged"));
    EXPECT_EQ(DamagedFiles().size(), 1u);
    EXPECT_FALSE(store->HasKey("key1"));
}

TEST_F(KeyValueStoreTest, UnusableFolderFallsBackToMemoryForThisRun) {
    WriteFile(m_dir / "a-file", "x");
    ScopedLogCapture log;
    KeyValueStore store;
    EXPECT_FALSE(store.Open(m_dir / "a-file" / "sub"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "keeping settings in memory"));
    EXPECT_FALSE(store.IsPersistent());
    store.SetInt("k", 5);
    store.SetString("s", "still readable");
    EXPECT_EQ(store.GetInt("k"), 5);
    EXPECT_EQ(store.GetString("s"), "still readable");
}

TEST_F(KeyValueStoreTest, FolderNamedLikeTheFileFallsBackToMemory) {
    fs::create_directories(File());
    ScopedLogCapture log;
    KeyValueStore store;
    EXPECT_FALSE(store.Open(m_dir));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot be opened"));
    store.SetFloat("f", 0.5f);
    EXPECT_EQ(store.GetFloat("f"), 0.5f);
}

/// The file is an external interface: the sqlite3 command must see natural SQLite types.
TEST_F(KeyValueStoreTest, SqliteCommandReadsNaturalTypesWhileTheStoreIsOpen) {
    if (std::system("command -v sqlite3 >/dev/null 2>&1") != 0) GTEST_SKIP() << "no sqlite3 command";
    auto store = OpenInFolder();
    store->SetInt("K", 0);
    store->SetInt("Neg", -7);
    store->SetFloat("F", 1.5f);
    store->SetString("S", "提示");
    auto query = [&](const std::string& key) {
        const std::string command = "sqlite3 '" + File().string() +
                                    "' \"select type, value, typeof(value) from prefs where key='" + key + "'\"";
        std::string output;
        if (FILE* pipe = popen(command.c_str(), "r")) {
            char buffer[256];
            while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
            pclose(pipe);
        }
        return output;
    };
    EXPECT_EQ(query("K"), "int|0|integer\n");
    EXPECT_EQ(query("Neg"), "int|-7|integer\n");
    EXPECT_EQ(query("F"), "float|1.5|real\n");
    EXPECT_EQ(query("S"), "string|提示|text\n");
}

TEST_F(KeyValueStoreTest, ProcessWideStoreStartsInMemoryAndCanBeOpened) {
    SetStore(nullptr);
    EXPECT_FALSE(Store().IsPersistent());
    Store().SetInt("memory", 1);
    EXPECT_EQ(Store().GetInt("memory"), 1);

    ASSERT_TRUE(OpenStore(m_dir));
    EXPECT_TRUE(Store().IsPersistent());
    EXPECT_FALSE(Store().HasKey("memory"));
    Store().SetInt("saved", 2);
    SetStore(nullptr);
    EXPECT_FALSE(Store().HasKey("saved"));
    ASSERT_TRUE(OpenStore(m_dir));
    EXPECT_EQ(Store().GetInt("saved"), 2);
    SetStore(nullptr);
}

TEST(DefaultDataDirTest, FollowsXdgDataHomeElseHome) {
    const char* savedXdg = std::getenv("XDG_DATA_HOME");
    const std::string xdgBackup = savedXdg != nullptr ? savedXdg : "";
    const char* savedHome = std::getenv("HOME");
    const std::string homeBackup = savedHome != nullptr ? savedHome : "";
    setenv("HOME", "/home/player", 1);

    setenv("XDG_DATA_HOME", "/data/xdg", 1);
    EXPECT_EQ(DefaultDataDir(), fs::path("/data/xdg/tromble"));
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    EXPECT_EQ(DefaultDataDir(), fs::path("/home/player/.local/share/tromble"));
    setenv("XDG_DATA_HOME", "", 1);
    EXPECT_EQ(DefaultDataDir(), fs::path("/home/player/.local/share/tromble"));
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(DefaultDataDir(), fs::path("/home/player/.local/share/tromble"));

    if (savedXdg != nullptr) setenv("XDG_DATA_HOME", xdgBackup.c_str(), 1);
    if (savedHome != nullptr) setenv("HOME", homeBackup.c_str(), 1); else unsetenv("HOME");
}

}  // namespace
