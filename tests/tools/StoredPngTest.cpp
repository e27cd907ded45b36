// The PNGs the image tools write are read by the engine's direct path, pixel for pixel as the
// general decoder reads them; anything else is left to the general decoder.
#include "engine/render/StoredPng.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/render/Bitmap.h"
#include "tools/spritegen/PngFile.h"

namespace {

// Where EncodeStoredPng puts things: the IHDR's bit depth, then in the IDAT's zlib stream the
// first block's NLEN and the first row's filter byte.
constexpr std::size_t kBitDepthAt = 24;
// The signature and IHDR chunk fill bytes 0 to 32. The IDAT's length and type take 8 more, zlib's
// header sits at 41 and the block's header byte at 43, so LEN is at 44, NLEN at 46 and the block's
// data, starting with a filter byte, at 48.
constexpr std::size_t kFirstNlenAt = 46;
constexpr std::size_t kFirstFilterAt = 48;

std::vector<std::uint8_t> Pattern(int width, int height) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    // The i * 7 term alone would repeat every 256 bytes. Adding i / 13 breaks that, so byte 256 is
    // 19 where byte 0 is 0, and a misplaced run of bytes shows up.
    for (std::size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<std::uint8_t>(i * 7 + i / 13);
    return rgba;
}

// A 300 x 250 image has rows of 1 + 1200 bytes, 300250 in all, which needs at least five stored
// blocks.
TEST(StoredPngTest, ReadsTheToolsImagesAsTheGeneralDecoderDoes) {
    // 300 x 250 runs past one stored block (65535 bytes), so rows straddle block boundaries.
    for (const auto [width, height] : {std::pair{1, 1}, {3, 2}, {256, 256}, {300, 250}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        const std::vector<std::uint8_t> rgba = Pattern(width, height);
        const std::vector<std::uint8_t> png = spritegen::EncodeStoredPng(width, height, rgba);
        const auto image = engine::ReadStoredPng(png);
        // Asserted rather than expected, since the lines below dereference the optional.
        ASSERT_TRUE(image.has_value());
        EXPECT_EQ(image->width, width);
        EXPECT_EQ(image->height, height);
        EXPECT_EQ(image->rgba, rgba);
        EXPECT_EQ(engine::Bitmap::Decode(png).Pixels(), rgba);
    }
}

TEST(StoredPngTest, OtherOrDamagedFilesAreLeftToTheGeneralDecoder) {
    const std::vector<std::uint8_t> good = spritegen::EncodeStoredPng(300, 250, Pattern(300, 250));
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Case> cases;
    cases.push_back({"compressed by the general encoder", engine::Bitmap(4, 4, engine::Colors::White).EncodePng()});
    cases.push_back({"not a PNG", {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0, 0, 0, 0}});
    cases.push_back({"cut short", {good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2)}});
    // An IEND chunk carries no data and takes 12 bytes: length, type and CRC of 4 each.
    cases.push_back({"without its end chunk", {good.begin(), good.end() - 12}});
    // Patches a copy, so each case differs from the good file in one byte only.
    auto changed = [&good](std::size_t at, std::uint8_t value) {
        std::vector<std::uint8_t> bytes = good;
        bytes[at] = value;
        return bytes;
    };
    cases.push_back({"16 bits a channel", changed(kBitDepthAt, 16)});
    // Filter type 1 stores differences from the pixel to the left, so the row's bytes are no
    // longer plain pixels.
    cases.push_back({"a filtered row", changed(kFirstFilterAt, 1)});
    // NLEN must be the bitwise complement of LEN. For a full block LEN is 0xFFFF and NLEN 0x0000,
    // which 0x12 in the low byte contradicts.
    cases.push_back({"a block length that does not match its check", changed(kFirstNlenAt, 0x12)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(engine::ReadStoredPng(c.bytes).has_value());
    }
}

TEST(StoredPngTest, LoadingAFileTakesEitherPathToTheSamePixels) {
    // The process id keeps test runs at the same time out of each other's files.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("tromble_stored_png_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::vector<std::uint8_t> rgba = Pattern(5, 3);
    const std::vector<std::uint8_t> stored = spritegen::EncodeStoredPng(5, 3, rgba);
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is loaded.
    std::ofstream(dir / "stored.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(stored.data()), static_cast<std::streamsize>(stored.size()));
    engine::Bitmap general(5, 3);
    general.Pixels() = rgba;
    ASSERT_TRUE(general.WritePng((dir / "general.png").string()));

    for (const char* name : {"stored.png", "general.png"}) {
        SCOPED_TRACE(name);
        const engine::Bitmap image = engine::Bitmap::Load((dir / name).string());
        EXPECT_EQ(image.Width(), 5);
        EXPECT_EQ(image.Height(), 3);
        EXPECT_EQ(image.Pixels(), rgba);
    }
    engine::ScopedLogCapture log;
    EXPECT_TRUE(engine::Bitmap::Load((dir / "missing.png").string()).Empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "missing.png"));
    std::filesystem::remove_all(dir);
}

}  // namespace
