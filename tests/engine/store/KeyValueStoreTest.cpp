/*
 * Drives KeyValueStore against real SQLite files, mostly in a temporary folder that the fixture
 * names afresh for each test. A value that is set can be read back from the store at once, is
 * handed over by CommitChanges, and is in the file after Flush or once the store is destroyed;
 * tests therefore end a store's scope before they reopen or edit its file. Results are checked
 * through a second store, a separate SQLite connection or the sqlite3 command. Damaged and foreign
 * files are prepared while no store is open, then opened to see what is salvaged, moved aside or
 * left alone. Further tests hold the folder from a forked process, make the disk read-only or
 * full, and check the default data folder.
 */
#include "engine/store/KeyValueStore.h"

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cfloat>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

/// A fresh, empty folder per test, removed afterwards.
class KeyValueStoreTest : public testing::Test {
public:
    // Leaves the folder absent: Open, WriteFile or the test itself has to create it. The process
    // id keeps parallel runs apart, the counter keeps tests within one run apart.
    void SetUp() override {
        static int counter = 0;
        m_dir = fs::temp_directory_path() /
                ("tromble-store-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
        fs::remove_all(m_dir);
        // Many tests provoke errors on purpose, and these would otherwise fill the test output;
        // TearDown turns printing back on for whatever runs next.
        Log::SetPrintToStderr(false);
    }
    void TearDown() override {
        Log::SetPrintToStderr(true);
        // Runs after the test body has ended, so stores held in its local variables are already
        // closed.
        fs::remove_all(m_dir);
    }

    fs::path File() const { return m_dir / "prefs.db"; }

    /// A store on the test folder; fails the test when it fell back to memory.
    std::unique_ptr<KeyValueStore> OpenInFolder() const {
        auto store = std::make_unique<KeyValueStore>();
        // EXPECT and not ASSERT, because gtest's ASSERT macros need a function returning void. A
        // failed open is reported and the caller goes on with a store that works in memory.
        EXPECT_TRUE(store->Open(m_dir));
        return store;
    }

    static void WriteFile(const fs::path& path, const std::string& bytes) {
        // SetUp leaves no folder behind, and an ofstream does not create one.
        fs::create_directories(path.parent_path());
        // The temporary stream is flushed and closed at the end of this statement, so the bytes
        // are in place when the function returns.
        std::ofstream(path, std::ios::binary) << bytes;
    }

    static std::string ReadFile(const fs::path& path) {
        // A file that cannot be opened reads as an empty string.
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    /// Runs SQL on the database file directly, as an outside tool would.
    void Exec(const std::string& sql) const {
        sqlite3* db = nullptr;
        // Creates the database file when there is none, but not its folder. A failure here leaves
        // Exec alone; the calling test carries on.
        ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }

    /// The moved-aside database files (not their -wal and -shm companions), sorted.
    std::vector<fs::path> DamagedFiles() const {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(m_dir)) {
            const std::string name = entry.path().filename().string();
            // rfind with position 0 tests whether the name starts with the prefix.
            if (name.rfind("prefs.db.damaged-", 0) == 0 && name.find("-wal") == std::string::npos &&
                name.find("-shm") == std::string::npos) {
                files.push_back(entry.path());
            }
        }
        // Directory iteration has no defined order.
        std::sort(files.begin(), files.end());
        return files;
    }

    fs::path m_dir;
};

TEST_F(KeyValueStoreTest, IntsFloatsAndStringsRoundTripExactlyAcrossReopen) {
    const int ints[] = {0, 1, -1, 42, INT_MAX, INT_MIN};
    // The literal 16777217 is 2^24 + 1, which a float cannot hold, so the array already contains
    // 16777216; that value is what must come back.
    const float floats[] = {0.0f,
                            -0.0f,
                            0.1f,
                            -2.5f,
                            FLT_MIN,
                            std::numeric_limits<float>::denorm_min(),
                            FLT_MAX,
                            -FLT_MAX,
                            16777217.0f,
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
    // The length 10 is passed explicitly so that the embedded zero byte does not end the string
    // after "nul".
    const std::string strings[] = {"",
                                   "plain",
                                   "提示: 哦 不!",
                                   "Ümlaut and emoji \xF0\x9F\x8E\x89",
                                   std::string("nul\0inside", 10),
                                   "line\nbreak",
                                   "it's \"quoted\""};
    {
        // The inner scope destroys this store, which commits its values before the second one
        // opens the file.
        auto store = OpenInFolder();
        for (int i : ints) store->SetInt("int" + std::to_string(i), i);
        for (std::size_t i = 0; i < std::size(floats); ++i) store->SetFloat("float" + std::to_string(i), floats[i]);
        for (std::size_t i = 0; i < std::size(strings); ++i) store->SetString("string" + std::to_string(i), strings[i]);
    }
    auto store = OpenInFolder();
    // The default 7 is not among the tested values, so a lost key shows up as a mismatch.
    for (int i : ints) EXPECT_EQ(store->GetInt("int" + std::to_string(i), 7), i);
    for (std::size_t i = 0; i < std::size(floats); ++i) {
        const float back = store->GetFloat("float" + std::to_string(i), 7.0f);
        // Compares the bits, since == would accept 0.0f where -0.0f was saved.
        EXPECT_EQ(std::memcmp(&back, &floats[i], sizeof back), 0) << "float " << floats[i] << " read as " << back;
    }
    for (std::size_t i = 0; i < std::size(strings); ++i) {
        EXPECT_EQ(store->GetString("string" + std::to_string(i), "default"), strings[i]);
    }
}

/// The keys and integer values another connection reads from the file now.
std::map<std::string, int> FileRows(const fs::path& file) {
    std::map<std::string, int> rows;
    sqlite3* db = nullptr;
    // A read-only open does not create a missing file. If it or the query fails the map stays
    // empty, so an empty result can also mean that there was nothing to read.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &statement, nullptr) == SQLITE_OK) {
            while (sqlite3_step(statement) == SQLITE_ROW)
                rows[reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))] = sqlite3_column_int(statement,
                                                                                                            1);
        }
        // Does nothing for a statement that is still null because the prepare failed.
        sqlite3_finalize(statement);
    }
    // Needed even after a failed open, which may still have given out a connection.
    sqlite3_close(db);
    return rows;
}

TEST_F(KeyValueStoreTest, WritesReachTheFileAtTheHandOverAndReadsSeeThemAtOnce) {
    auto store = OpenInFolder();
    store->SetInt("StarCount", 3);
    store->SetInt("CoinAmount", 250);
    // Set and deleted before the hand-over: the later change wins, so this key must not turn up in
    // the file below.
    store->DeleteKey("StarCount");
    store->SetInt("Locked", 0);
    // Not handed over yet: the store reads its own writes, the file has none of them.
    EXPECT_FALSE(store->HasKey("StarCount"));
    EXPECT_EQ(store->GetInt("CoinAmount"), 250);
    EXPECT_TRUE(FileRows(File()).empty());

    store->CommitChanges();  // the end of a frame: returns without waiting for the disk
    // Set again after the hand-over, so Flush has two values for this key to deal with and the
    // later one, 260, must end up in the file.
    store->SetInt("CoinAmount", 260);
    store->Flush();
    // Comparing the whole map also shows that StarCount left no row behind.
    EXPECT_EQ(FileRows(File()), (std::map<std::string, int>{{"CoinAmount", 260}, {"Locked", 0}}));
    EXPECT_TRUE(store->Saving());

    store->SetInt("Locked", 1);
    store.reset();  // closing the store commits what is left
    EXPECT_EQ(FileRows(File()).at("Locked"), 1);
}

/// Plays frames (a hand-over every 16 ms, or none when `framesGoOn` is false) until the file
/// holds `value` under `key`; false when it does not within two seconds.
bool ReachesFileWithoutFlush(KeyValueStore& store, const fs::path& file, const std::string& key, int value,
                             bool framesGoOn) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (std::chrono::steady_clock::now() < giveUp) {
        // Each round looks first and hands over later, so a value that is already in the file is
        // found without another CommitChanges.
        const auto rows = FileRows(file);
        if (rows.count(key) != 0 && rows.at(key) == value) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
        // With framesGoOn false nothing else prompts the store while waiting, so success shows
        // that the caller's single hand-over was enough.
        if (framesGoOn) store.CommitChanges();
    }
    return false;
}

TEST_F(KeyValueStoreTest, HandedOverWritesAreCommittedWithoutFlushWhilePlayingAndAfterAPause) {
    auto store = OpenInFolder();
    store->SetInt("CoinAmount", 10);
    store->CommitChanges();
    EXPECT_TRUE(ReachesFileWithoutFlush(*store, File(), "CoinAmount", 10, true)) << "while frames come";

    // A while without frames: the writer sleeps, and the next hand-over must wake it.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    store->SetInt("CoinAmount", 20);
    store->CommitChanges();
    EXPECT_TRUE(ReachesFileWithoutFlush(*store, File(), "CoinAmount", 20, false)) << "after a pause";
}

TEST_F(KeyValueStoreTest, NaNReadsBackAsNaN) {
    auto store = OpenInFolder();
    store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    // NaN is unequal to itself, so an equality check would fail even for a correct value; the
    // default 1.0 would give away a missing one.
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
    // Reading with a default must not create the key.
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
    // The text "12" looks like a number but is not converted: the stored type has to match the
    // getter.
    EXPECT_EQ(store->GetFloat("s", -1.0f), -1.0f);
    // One warning for each of the three mismatched reads above.
    EXPECT_EQ(log.CountAt(LogLevel::Warning), 3);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'f' holds a float, not an int"));

    // A later write of another type replaces the value and its type.
    store->SetString("f", "now text");
    // The new text replaces both the float and its recorded type, so GetFloat on the same key now
    // falls back to its default.
    EXPECT_EQ(store->GetString("f"), "now text");
    EXPECT_EQ(store->GetFloat("f", 9.0f), 9.0f);
}

TEST_F(KeyValueStoreTest, RowsWrittenByToolsThatDoNotFitTheirTypeReadAsDefault) {
    // The temporary store is closed again within this statement, so Exec is the sole writer when
    // it adds its rows.
    OpenInFolder();  // creates the table
    // 4294967296 is 2^32, too large for an int, and 1e300 is beyond FLT_MAX. The last row holds an
    // integer under the type 'float', which is still a usable number and must read as 2.0.
    Exec(
        "INSERT INTO prefs VALUES('text-int', 'int', 'abc'), ('big-int', 'int', 4294967296),"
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
    // One for each unfit row. The capture began after Open, so these warnings come from the reads.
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
    // Keys are case-sensitive.
    EXPECT_FALSE(store->HasKey("A"));

    store->DeleteKey("a");
    // Deleting a key that was never set does nothing.
    store->DeleteKey("never-there");
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_EQ(store->GetInt("a", 10), 10);
    EXPECT_TRUE(store->HasKey("b"));

    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_FALSE(store->HasKey("c"));
    store->SetInt("a", 4);  // still usable after wiping
    store->Flush();
    // The first store is still open here. Two stores in one process may share a folder, while a
    // second process is refused, as the FolderHolder test checks.
    auto reopened = OpenInFolder();
    EXPECT_EQ(reopened->GetInt("a"), 4);
    EXPECT_FALSE(reopened->HasKey("c"));
}

TEST_F(KeyValueStoreTest, KeysWithQuotesAndSqlAreJustKeys) {
    const std::string keys[] = {"x'); DROP TABLE prefs; --", "\"quoted\"", "it's", "a%", "_", "?1", ""};
    auto store = OpenInFolder();
    store->SetInt("other", 99);
    // Each key gets its own index as value, so two keys treated as one would show up as a wrong
    // number.
    for (std::size_t i = 0; i < std::size(keys); ++i) store->SetInt(keys[i], static_cast<int>(i));
    for (std::size_t i = 0; i < std::size(keys); ++i)
        EXPECT_EQ(store->GetInt(keys[i], -1), static_cast<int>(i)) << keys[i];
    store->DeleteKey("a%");
    EXPECT_FALSE(store->HasKey("a%"));
    EXPECT_TRUE(store->HasKey("_"));  // the key is matched exactly, never as a pattern
    // Still there after the key that contains DROP TABLE and the deletion of "a%", neither of
    // which may touch other rows.
    EXPECT_EQ(store->GetInt("other"), 99);
}

TEST_F(KeyValueStoreTest, CreatesNestedFolderAndUsesWalJournal) {
    const fs::path nested = m_dir / "deeper" / "still";
    KeyValueStore store;
    // Open has to create both missing folder levels.
    ASSERT_TRUE(store.Open(nested));
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_EQ(store.FilePath(), nested / "prefs.db");
    store.SetInt("k", 1);
    // Checked while the store is open, because SQLite normally removes the write-ahead log when
    // the last connection closes.
    EXPECT_TRUE(fs::exists(nested / "prefs.db-wal"));
}

TEST_F(KeyValueStoreTest, GarbageFileIsMovedAsideWithItsWalAndAFreshStoreStarts) {
    WriteFile(File(), "this is not a database, just some bytes");
    // The log belongs to the bad database. Left in place, it would sit beside the fresh file under
    // the name SQLite looks for.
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
    // "prefs.db.damaged-" has 17 characters and the date 8 more, so the T stands at index 25.
    EXPECT_EQ(name[25], 'T');
    EXPECT_EQ(name.back(), 'Z');
    EXPECT_EQ(ReadFile(damaged[0]), "this is not a database, just some bytes");
    // The moved log keeps its suffix behind the stamped name, so the pair stays together.
    EXPECT_EQ(ReadFile(damaged[0].string() + "-wal"), "stale wal");

    store->SetInt("fresh", 1);
    store->Flush();
    auto reopened = OpenInFolder();
    EXPECT_EQ(reopened->GetInt("fresh"), 1);
}

TEST_F(KeyValueStoreTest, DamagedTwiceInOneSecondKeepsBothCopies) {
    // Both rounds normally fall within the same second, where the time stamp alone would give both
    // copies one name. The temporary store is closed before the next round overwrites the file.
    for (const char* bytes : {"garbage one", "garbage two"}) {
        WriteFile(File(), bytes);
        ScopedLogCapture log;
        OpenInFolder();
    }
    const std::vector<fs::path> damaged = DamagedFiles();
    ASSERT_EQ(damaged.size(), 2u);
    EXPECT_NE(ReadFile(damaged[0]), ReadFile(damaged[1]));
}

TEST_F(KeyValueStoreTest, UnusableFolderFallsBackToMemoryForThisRun) {
    WriteFile(m_dir / "a-file", "x");
    ScopedLogCapture log;
    KeyValueStore store;
    // A regular file stands where a parent folder would have to be, so the folder cannot be
    // created.
    EXPECT_FALSE(store.Open(m_dir / "a-file" / "sub"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "keeping settings in memory"));
    EXPECT_FALSE(store.IsPersistent());
    store.SetInt("k", 5);
    store.SetString("s", "still readable");
    EXPECT_EQ(store.GetInt("k"), 5);
    EXPECT_EQ(store.GetString("s"), "still readable");
}

TEST_F(KeyValueStoreTest, FolderNamedLikeTheFileFallsBackToMemory) {
    // A folder now occupies the path of the database file, which SQLite cannot open.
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
    // The command is a separate process and sees just what has been written to the file.
    store->Flush();
    // The key is pasted into the SQL unescaped, so this helper suits plain names without quotes.
    // If the pipe cannot be opened it returns an empty string, which fails the comparison.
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
    // Puts the process-wide store back to one in memory, whatever an earlier test left there.
    SetStore(nullptr);
    EXPECT_FALSE(Store().IsPersistent());
    Store().SetInt("memory", 1);
    EXPECT_EQ(Store().GetInt("memory"), 1);

    ASSERT_TRUE(OpenStore(m_dir));
    EXPECT_TRUE(Store().IsPersistent());
    // Opening replaces the memory store; its values are not carried over.
    EXPECT_FALSE(Store().HasKey("memory"));
    Store().SetInt("saved", 2);
    // Dropping the opened store closes it, which commits "saved" for the reopening below.
    SetStore(nullptr);
    EXPECT_FALSE(Store().HasKey("saved"));
    ASSERT_TRUE(OpenStore(m_dir));
    EXPECT_EQ(Store().GetInt("saved"), 2);
    // Releases the file before TearDown deletes the folder, and leaves later tests with a store in
    // memory.
    SetStore(nullptr);
}

/// How a damaged or foreign file was made, and what opening it must give.
struct DamageCase {
    const char* name;
    // Builds the file to be opened. It takes the base fixture because DamagedStoreTest is declared
    // further down; cases that need its helpers cast to it.
    std::function<void(KeyValueStoreTest&)> make;
    // What Open must return, and also what Saving must report after a later write.
    bool opensForWriting;
    std::size_t movedAside;
    // How many of the filled rows must come back: all, some but not all, or none.
    enum class Rows { All, Some, None } rowsBack;
    // When set, the file must be byte for byte the same after opening and writing.
    bool fileUntouched;
};

// Adds helpers that fill a database and damage chosen parts of it. They are public so that the
// lambdas in the case table can call them.
class DamagedStoreTest : public KeyValueStoreTest, public testing::WithParamInterface<DamageCase> {
public:
    static constexpr int kRows = 2000;
    static std::string Key(int i) { return "key" + std::to_string(i); }
    // Derived from the index, so a value returned for the wrong key is noticed: row 3 holds "value
    // 21" and 30 x's. The padding spreads the rows over more pages, which lets one page be damaged
    // while others survive.
    static std::string Value(int i) { return "value " + std::to_string(i * 7) + std::string(30, 'x'); }

    /// A store of kRows rows as the game writes it, closed (so all in the main file); written in
    /// one transaction to keep the test fast.
    void Fill() {
        OpenInFolder();  // creates the table and stamps the id
        std::string sql = "BEGIN;";
        for (int i = 0; i < kRows; ++i)
            sql += "INSERT INTO prefs VALUES('" + Key(i) + "', 'string', '" + Value(i) + "');";
        Exec(sql + "COMMIT;");
    }
    int PageSize() {
        sqlite3* db = nullptr;
        sqlite3_open(File().c_str(), &db);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA page_size", -1, &statement, nullptr);
        sqlite3_step(statement);
        const int size = sqlite3_column_int(statement, 0);
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return size;
    }
    // Gives the number of the first page of a table or index. SQLite counts pages from 1, so page
    // n starts at byte (n - 1) * PageSize().
    int RootPage(const std::string& name) {
        sqlite3* db = nullptr;
        sqlite3_open(File().c_str(), &db);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, ("SELECT rootpage FROM sqlite_master WHERE name = '" + name + "'").c_str(), -1,
                           &statement, nullptr);
        sqlite3_step(statement);
        const int page = sqlite3_column_int(statement, 0);
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return page;
    }
    void Scribble(long offset, std::size_t bytes) {
        // Opening for both in and out keeps the existing contents; out alone would truncate the
        // file. The stream closes at the end of the function, before a store looks at the file.
        std::fstream file(File(), std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(offset);
        const std::string noise(bytes, '\x5a');
        file.write(noise.data(), static_cast<std::streamsize>(noise.size()));
    }
};

const DamageCase kDamageCases[] = {
    {"IndexPageDamaged",
     [](KeyValueStoreTest& test) {
         auto& t = static_cast<DamagedStoreTest&>(test);
         t.Fill();
         // The index SQLite makes by itself for the text primary key. The table holds the full
         // rows, so losing the index must not cost any of them.
         const int page = t.RootPage("sqlite_autoindex_prefs_1");
         // Page 1 holds the file header and the schema; overwriting it would be a different kind
         // of damage.
         ASSERT_GT(page, 1);
         // With 4096-byte pages, page 5 would be overwritten from byte 16384 to its end.
         t.Scribble(static_cast<long>(page - 1) * t.PageSize(), static_cast<std::size_t>(t.PageSize()));
     },
     true, 1, DamageCase::Rows::All, false},
    {"TablePageDamaged",
     [](KeyValueStoreTest& test) {
         auto& t = static_cast<DamagedStoreTest&>(test);
         t.Fill();
         // A leaf page of the table in the middle of the file: rows before and after it survive.
         const std::string bytes = KeyValueStoreTest::ReadFile(t.File());
         std::vector<long> tableLeaves;
         // Here pages are counted from 0 as multiples of the page size. Starting at 1 skips the
         // header page, and the bound admits only pages that lie wholly within the file.
         for (long page = 1; (page + 1) * t.PageSize() <= static_cast<long>(bytes.size()); ++page) {
             // The first byte of a b-tree page gives its kind in SQLite's file format, and 0x0D
             // marks a table leaf, the kind that holds rows.
             if (bytes[static_cast<std::size_t>(page * t.PageSize())] == 0x0D) tableLeaves.push_back(page);
         }
         // Enough leaves that intact ones remain on both sides of the middle one.
         ASSERT_GT(tableLeaves.size(), 4u);
         t.Scribble(tableLeaves[tableLeaves.size() / 2] * t.PageSize(), static_cast<std::size_t>(t.PageSize()));
     },
     true, 1, DamageCase::Rows::Some, false},
    {"Truncated",
     [](KeyValueStoreTest& test) {
         auto& t = static_cast<DamagedStoreTest&>(test);
         t.Fill();
         // Evaluated from left to right: 60 percent of the size, rounded down to a multiple of
         // 4096. A size of 200000 gives 120000, then 29 blocks, then 118784 bytes.
         fs::resize_file(t.File(), fs::file_size(t.File()) * 6 / 10 / 4096 * 4096);
     },
     true, 1, DamageCase::Rows::Some, false},
    {"WrongTypedVersionKey",
     [](KeyValueStoreTest& test) {
         auto& t = static_cast<DamagedStoreTest&>(test);
         t.Fill();
         // The file stays well-formed and just one value disagrees with its type, so nothing may
         // be moved aside and all filled rows must be readable.
         t.Exec("INSERT INTO prefs VALUES('IsNewVersion3', 'int', 'zero')");
     },
     true, 0, DamageCase::Rows::All, false},
    {"ForeignSchema", [](KeyValueStoreTest& test) { test.Exec("CREATE TABLE prefs(name TEXT, number INTEGER)"); },
     false, 0, DamageCase::Rows::None, true},
    {"ForeignApplicationId",
     [](KeyValueStoreTest& test) {
         // The columns match the store's own table but the application id does not. The row uses
         // the key "key1", which the test looks up, so reading this data by mistake would show as
         // a row that came back.
         test.Exec(
             "PRAGMA application_id = 42; CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value);"
             "INSERT INTO prefs VALUES('key1', 'string', 'theirs')");
     },
     false, 0, DamageCase::Rows::None, true},
    {"OurTableBesideOthers",
     [](KeyValueStoreTest& test) {
         // The right table alone is not enough: a second table beside it must make the store treat
         // the database as someone else's.
         test.Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value); CREATE TABLE accounts(id)");
     },
     false, 0, DamageCase::Rows::None, true},
};

TEST_P(DamagedStoreTest, KeepsEveryReadableRowAndNeverWritesAForeignFile) {
    const DamageCase& damage = GetParam();
    // Needed by cases that start with Exec, since SQLite does not create folders.
    fs::create_directories(m_dir);
    damage.make(*this);
    // An ASSERT inside the lambda leaves only the lambda, so the test has to stop here by itself.
    if (HasFatalFailure()) return;
    // Taken before Open, which is the first moment the store could change the file.
    const std::string before = ReadFile(File());
    ScopedLogCapture log;
    KeyValueStore store;
    EXPECT_EQ(store.Open(m_dir), damage.opensForWriting);
    EXPECT_EQ(DamagedFiles().size(), damage.movedAside);
    if (damage.movedAside > 0) {
        EXPECT_TRUE(log.Contains(LogLevel::Error, "saved values that could still be read"));
    }

    int intact = 0;
    for (int i = 0; i < kRows; ++i) {
        // A row may be missing, but one that is present must have its exact value.
        if (!store.HasKey(Key(i))) continue;
        EXPECT_EQ(store.GetString(Key(i)), Value(i)) << Key(i);
        ++intact;
    }
    switch (damage.rowsBack) {
        case DamageCase::Rows::All:
            EXPECT_EQ(intact, kRows);
            break;
        case DamageCase::Rows::Some:
            EXPECT_GT(intact, 0);
            EXPECT_LT(intact, kRows);
            break;
        case DamageCase::Rows::None:
            EXPECT_EQ(intact, 0);
            break;
    }
    if (damage.movedAside > 0) {
        // The store holds no keys other than the filled ones at this point, so its own count must
        // equal the rows found.
        EXPECT_EQ(store.SalvagedRows(), static_cast<std::size_t>(intact));
    }
    std::printf("[ %s ] %d of %d rows back\n", damage.name, intact, kRows);

    // Play goes on either way; a foreign file keeps the run's progress in memory only.
    store.SetInt("CoinAmount", 250);
    EXPECT_EQ(store.GetInt("CoinAmount"), 250);
    EXPECT_EQ(store.Saving(), damage.opensForWriting);
    if (damage.fileUntouched) {
        // Compared after the SetInt above, so the check covers that write as well as the opening.
        EXPECT_EQ(ReadFile(File()), before);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "is left untouched"));
    }
}

// The case names become part of the gtest names, so they must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, DamagedStoreTest, testing::ValuesIn(kDamageCases),
                         [](const testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

TEST_F(KeyValueStoreTest, UnreadableValueIsKeptAndNothingElseIsTouched) {
    {
        auto store = OpenInFolder();
        store->SetInt("CoinAmount", 980);
        store->SetInt("IsNewVersion3", 0);
    }
    // Changes the value but leaves the type column at 'int'.
    Exec("UPDATE prefs SET value = 'zero' WHERE key = 'IsNewVersion3'");
    auto store = OpenInFolder();
    ScopedLogCapture log;
    EXPECT_EQ(store->GetInt("IsNewVersion3", 1), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'IsNewVersion3' has a value that is not a valid int"));
    // Returning the default must not delete or replace the value that could not be read.
    EXPECT_TRUE(store->HasKey("IsNewVersion3"));
    EXPECT_EQ(store->GetInt("CoinAmount"), 980);
}

/// A second process on the same folder: forked, it holds the folder until told to go.
class FolderHolder {
public:
    // Returns once the child has reported that it opened the store, so the folder is already held
    // when the test goes on. Create it before the test opens a store of its own, because an open
    // SQLite connection must not be carried across a fork.
    explicit FolderHolder(const fs::path& dir) {
        int ready[2];
        EXPECT_EQ(pipe(ready), 0);
        EXPECT_EQ(pipe(m_release), 0);
        m_child = fork();
        if (m_child == 0) {
            KeyValueStore store;
            const char answer = store.Open(dir) ? 'y' : 'n';
            (void)!write(ready[1], &answer, 1);
            // Blocks until the destructor sends its byte. The child holds a copy of the write end
            // too, so closing the parent's end alone would not wake it.
            char go = 0;
            (void)!read(m_release[0], &go, 1);
            // Ends the child without running destructors or exit handlers, so it does not continue
            // into the parent's tests; the system drops its file locks.
            _exit(0);
        }
        char answer = 0;
        // Waits for the child's answer, which fixes the order of the two opens.
        EXPECT_EQ(read(ready[0], &answer, 1), 1);
        EXPECT_EQ(answer, 'y');
        close(ready[0]);
        close(ready[1]);
    }
    ~FolderHolder() {
        (void)!write(m_release[1], "x", 1);
        // After this wait the child is gone and its hold on the folder with it, which the second
        // Open in the test depends on.
        waitpid(m_child, nullptr, 0);
        close(m_release[0]);
        close(m_release[1]);
    }

private:
    pid_t m_child = -1;
    int m_release[2] = {-1, -1};
};

TEST_F(KeyValueStoreTest, ASecondGameOnTheSameFolderIsRefused) {
    {
        // Destroyed at the end of this scope, last of its locals, so the store below is opened
        // with no other process on the folder.
        FolderHolder other(m_dir);
        ScopedLogCapture log;
        KeyValueStore store;
        EXPECT_FALSE(store.Open(m_dir));
        EXPECT_TRUE(store.LockedElsewhere());
        EXPECT_TRUE(log.Contains(LogLevel::Error, "is in use by another running game"));
    }
    KeyValueStore store;
    EXPECT_TRUE(store.Open(m_dir));
    EXPECT_FALSE(store.LockedElsewhere());
}

/// A small tmpfs mounted on the test folder, so that a disk can become full or read-only.
class SmallDisk {
public:
    // Mounting needs root, and the command is not run without it. A failure is reported through
    // Mounted(), so the tests can skip.
    SmallDisk(const fs::path& dir, const char* size) : m_dir(dir) {
        fs::create_directories(dir);
        const std::string command = std::string("mount -t tmpfs -o size=") + size + " tmpfs '" + dir.string() +
                                    "' 2>/dev/null";
        m_mounted = geteuid() == 0 && std::system(command.c_str()) == 0;
    }
    // The folder must be free of open files by now. The tests declare the disk before their
    // stores, so it is destroyed after them, and before TearDown deletes the folder.
    ~SmallDisk() {
        if (m_mounted) std::system(("umount '" + m_dir.string() + "'").c_str());
    }
    bool Mounted() const { return m_mounted; }
    // Switches the mounted disk between modes such as "ro" and "rw" while keeping its files.
    bool Remount(const char* mode) const {
        return std::system(("mount -o remount," + std::string(mode) + " '" + m_dir.string() + "'").c_str()) == 0;
    }

private:
    fs::path m_dir;
    bool m_mounted = false;
};

TEST_F(KeyValueStoreTest, ReadOnlyDiskKeepsSavedProgressAndRetriesWrites) {
    SmallDisk disk(m_dir, "1m");
    if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a small tmpfs here (needs root and mount rights)";
    {
        // Closing this store puts 321 in the file while the disk is still writable.
        auto store = OpenInFolder();
        store->SetInt("CoinAmount", 321);
    }
    ASSERT_TRUE(disk.Remount("ro"));
    {
        ScopedLogCapture log;
        KeyValueStore store;
        // Open returns false because nothing can be written, yet the existing values are loaded.
        EXPECT_FALSE(store.Open(m_dir));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot be written"));
        EXPECT_EQ(store.GetInt("CoinAmount"), 321);  // saved progress is read
        store.SetInt("LevelPlayCount", 4);
        // This write cannot reach the disk, so LevelPlayCount stays pending in the store.
        store.Flush();
        EXPECT_EQ(store.GetInt("LevelPlayCount"), 4);  // and play goes on in memory
        EXPECT_FALSE(store.Saving());

        ASSERT_TRUE(disk.Remount("rw"));
        store.SetInt("CoinAmount", 322);  // the next write takes the pending one with it
        store.Flush();
        EXPECT_TRUE(store.Saving());
        EXPECT_TRUE(log.Contains(LogLevel::Info, "is written again"));
    }
    auto store = OpenInFolder();
    EXPECT_EQ(store->GetInt("CoinAmount"), 322);
    // Set while the disk was read-only, so finding it here shows that the pending change was
    // written along with the later one.
    EXPECT_EQ(store->GetInt("LevelPlayCount"), 4);
}

TEST_F(KeyValueStoreTest, FullDiskKeepsProgressInMemoryAndWritesItWhenThereIsRoom) {
    SmallDisk disk(m_dir, "512k");
    if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a small tmpfs here (needs root and mount rights)";
    auto store = OpenInFolder();
    store->SetInt("CoinAmount", 100);
    {
        std::ofstream filler(m_dir / "filler", std::ios::binary);
        const std::string block(4096, 'f');
        // Runs until a write fails, so it depends on the small disk to come to an end. The stream
        // is closed with the enclosing scope.
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) {
        }
    }
    ScopedLogCapture log;
    // Frame by frame: each hand-over is refused, and the refused changes ride along with the next.
    for (int i = 0; i < 50; ++i) {
        store->SetString("Big" + std::to_string(i), std::string(8000, 'b'));
        store->Flush();
    }
    EXPECT_FALSE(store->Saving());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Progress could not be saved"));
    EXPECT_EQ(log.CountAt(LogLevel::Error), 1);  // one line per failing spell, not per write
    // The file had no room for this value, so it is read from memory.
    EXPECT_EQ(store->GetString("Big49").size(), 8000u);

    fs::remove(m_dir / "filler");
    // Once there is room, a single new change is enough to bring out everything that was refused
    // before.
    store->SetInt("CoinAmount", 101);
    store->Flush();
    EXPECT_TRUE(store->Saving());
    // Closed first, so the values below come from the file.
    store.reset();
    auto reopened = OpenInFolder();
    EXPECT_EQ(reopened->GetInt("CoinAmount"), 101);
    EXPECT_EQ(reopened->GetString("Big49").size(), 8000u);
}

TEST(DefaultDataDirTest, FollowsXdgDataHomeElseHome) {
    const char* savedXdg = std::getenv("XDG_DATA_HOME");
    // Copied into a string because the setenv calls below may overwrite the memory getenv points
    // to. The pointers serve later just to tell whether the variables were set.
    const std::string xdgBackup = savedXdg != nullptr ? savedXdg : "";
    const char* savedHome = std::getenv("HOME");
    const std::string homeBackup = savedHome != nullptr ? savedHome : "";
    setenv("HOME", "/home/player", 1);

    setenv("XDG_DATA_HOME", "/data/xdg", 1);
    EXPECT_EQ(DefaultDataDir(), fs::path("/data/xdg/tromble"));
    // A relative path is ignored, and so is an empty one: both fall back to the folder under HOME,
    // as if the variable were unset.
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    EXPECT_EQ(DefaultDataDir(), fs::path("/home/player/.local/share/tromble"));
    setenv("XDG_DATA_HOME", "", 1);
    EXPECT_EQ(DefaultDataDir(), fs::path("/home/player/.local/share/tromble"));
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(DefaultDataDir(), fs::path("/home/player/.local/share/tromble"));

    // No else branch is needed, since the variable was already unset for the last check; HOME was
    // replaced and has to be either restored or removed.
    if (savedXdg != nullptr) setenv("XDG_DATA_HOME", xdgBackup.c_str(), 1);
    if (savedHome != nullptr) setenv("HOME", homeBackup.c_str(), 1);
    else unsetenv("HOME");
}

}  // namespace
