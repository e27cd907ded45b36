/*
 * Checks small bitmaps through PNG files and memory, row flipping, a generated round falloff, and
 * the errors logged when reading or writing fails. The pixel tests share one small pattern, while
 * the failure test counts errors in a captured log.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/render/Bitmap.h"

namespace engine {
namespace {

// The two marked pixels sit in opposite corners with different colours, so swapped rows, columns
// or channels show up.
Bitmap Pattern() {
    Bitmap image(3, 2, Colors::Black);
    image.SetPixel(0, 0, Color(1, 0, 0, 1));
    image.SetPixel(2, 1, Color(0, 0, 1, 0.5f));
    return image;
}

// Sizes come first, as 3 x 2 and 2 x 3 images hold equally many pixels.
void ExpectSamePixels(const Bitmap& a, const Bitmap& b) {
    ASSERT_EQ(a.Width(), b.Width());
    ASSERT_EQ(a.Height(), b.Height());
    EXPECT_EQ(a.Pixels(), b.Pixels());
}

TEST(ImageTest, PngRoundTripsThroughFileAndMemory) {
    const Bitmap image = Pattern();
    const auto path = (std::filesystem::temp_directory_path() / "tromble_image_test.png").string();
    ASSERT_TRUE(image.WritePng(path));
    ExpectSamePixels(Bitmap::Load(path), image);
    ExpectSamePixels(Bitmap::Decode(image.EncodePng()), image);
    std::filesystem::remove(path);
}

TEST(ImageTest, FlipRowsReversesRowOrder) {
    Bitmap image = Pattern();
    image.FlipRows();
    EXPECT_EQ(image.GetPixel(0, 1), Color(1, 0, 0, 1));
    EXPECT_EQ(image.GetPixel(0, 0), Color(0, 0, 0, 1));
    EXPECT_NEAR(image.GetPixel(2, 0).a, 0.5f, 0.01f);
}

TEST(ImageTest, BadFilesAndPathsLogErrorsAndGiveEmptyImages) {
    ScopedLogCapture log;
    EXPECT_TRUE(Bitmap::Load("/nonexistent/picture.png").Empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "/nonexistent/picture.png"));
    EXPECT_TRUE(Bitmap::Decode({1, 2, 3}).Empty());
    EXPECT_FALSE(Pattern().WritePng("/nonexistent/dir/out.png"));
    EXPECT_FALSE(Bitmap().WritePng("/tmp/never.png"));
    // Two failed reads and two failed writes, the last from an empty bitmap.
    EXPECT_EQ(log.CountAt(LogLevel::Error), 4);
}

TEST(ImageTest, RadialFalloffIsOpaqueInTheMiddleAndClearAtTheRim) {
    const Bitmap disc = Bitmap::RadialFalloff(32);
    EXPECT_GT(disc.GetPixel(16, 16).a, 0.95f);
    // The corner lies outside the circle, so it must be exactly clear.
    EXPECT_EQ(disc.GetPixel(0, 0).a, 0.0f);
    EXPECT_LT(disc.GetPixel(16, 0).a, 0.05f);
    EXPECT_GT(disc.GetPixel(16, 8).a, disc.GetPixel(16, 3).a);
}

}  // namespace
}  // namespace engine
