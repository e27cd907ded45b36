// Replays every saved fuzz input (fuzz/regressions/TARGET/*: inputs that once crashed or hung a
// parser, and hand-made hostile ones) through its target. A crash or a sanitizer report fails
// the test program; each input is named in the trace.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "fuzz/FuzzTarget.h"

namespace fs = std::filesystem;

namespace {

// Runs saved inputs through the fuzz targets, with the source tree deciding what is tested. The
// files in the targets folder give the test names, the registry supplies the function for each
// name, and a folder of the same name under regressions holds its inputs. A separate test compares
// files with registry, so a target left out of the program is noticed even when it has no saved
// inputs.
const fs::path kFuzzFolder = fs::path(TROMBLE_SOURCE_DIR) / "fuzz";

std::vector<std::uint8_t> ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stem is the target name: wav_reader.cpp gives "wav_reader". Any entry in the folder counts
// as a target, so it must hold nothing else. The set also sorts the names, which keeps the test
// order independent of the directory order.
std::set<std::string> TargetFiles() {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(kFuzzFolder / "targets"))
        names.insert(entry.path().stem().string());
    return names;
}

class FuzzRegressionTest : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override { engine::Log::SetPrintToStderr(false); }
    void TearDown() override { engine::Log::SetPrintToStderr(true); }
};

TEST(FuzzTargetsTest, EveryTargetFileIsInTheTestProgram) {
    std::set<std::string> registered;
    for (const auto& [name, target] : tromble::fuzz::Targets()) registered.insert(name);
    // Equality works both ways: a target registered under a name that has no file fails as well.
    EXPECT_EQ(registered, TargetFiles());
}

TEST_P(FuzzRegressionTest, SavedInputsRunWithoutFault) {
    const fs::path folder = kFuzzFolder / "regressions" / GetParam();
    if (!fs::exists(folder)) GTEST_SKIP() << "no saved inputs for " << GetParam();
    // For an unregistered name at() throws, which gtest reports as a failure of this test.
    const tromble::fuzz::Target& target = tromble::fuzz::Targets().at(GetParam());
    int replayed = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        SCOPED_TRACE(entry.path().string());
        const std::vector<std::uint8_t> bytes = ReadBytes(entry.path());
        target(bytes.data(), bytes.size());
        ++replayed;
    }
    // A missing folder is skipped above, but one that exists without inputs fails.
    EXPECT_GT(replayed, 0);
}

std::vector<std::string> TargetNames() {
    const std::set<std::string> names = TargetFiles();
    return {names.begin(), names.end()};
}

// gtest accepts only letters, digits and underscores in these names, so target file names must
// keep to them.
INSTANTIATE_TEST_SUITE_P(Targets, FuzzRegressionTest, testing::ValuesIn(TargetNames()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
