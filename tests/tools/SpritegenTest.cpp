// spritegen: the shapes it paints with, sheet layouts it reads, the icon sheet it draws for
// the game, and the tool as the build runs it.
#include "engine/render/Bitmap.h"
#include "tools/spritegen/Icons.h"
#include "tools/spritegen/Painter.h"
#include "tools/spritegen/PngFile.h"
#include "tools/spritegen/Sheet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>

namespace fs = std::filesystem;
using namespace spritegen;

namespace {

// Found through the compile-time source path, whatever the working directory.
const fs::path IconSheet = fs::path(TROMBLE_SOURCE_DIR) / "content" / "resources" / "Mission_Icons_01.json";

// Starts from an empty directory, so that an output file found later was written by this run.
fs::path TempDir(const std::string& name) {
    const fs::path dir = fs::temp_directory_path() / ("tromble_spritegen_" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

std::string ReadText(const fs::path& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

// Sum of alpha over the raster, in pixels.
double CoveredPixels(const Raster& raster, int x0 = 0, int y0 = 0, int width = -1, int height = -1) {
    // Minus one means the raster's full extent, which suits only an origin of 0: from a later x0
    // the loop would run past the right edge.
    if (width < 0) width = raster.Width();
    if (height < 0) height = raster.Height();
    double total = 0.0;
    for (int y = y0; y < y0 + height; ++y)
        for (int x = x0; x < x0 + width; ++x) total += raster.At(x, y).a;
    return total;
}

// Loads the layout once, on first use, and shares it among the tests. A failed load is reported
// only in the test that asked first; later callers get an empty layout, so they need checks of
// their own.
const SheetLayout& GameSheet() {
    static const SheetLayout layout = [] {
        std::string error;
        auto loaded = LoadLayout(IconSheet, error);
        EXPECT_TRUE(loaded) << error;
        return loaded.value_or(SheetLayout{});
    }();
    return layout;
}

TEST(SpritegenShapes, PaintedAreasMatchTheGeometry) {
    constexpr float pi = std::numbers::pi_v<float>;
    struct Case {
        const char* label;
        Shape shape;
        double area;  // fraction of the unit square
    };
    // Expected areas come from geometry. The rounded box loses (4 - pi) * 0.2² at its corners. The
    // stroke is 0.6 by 0.1 plus two half-circle caps of radius 0.05. The triangle appears in both
    // point orders, since the filled area must not depend on the order.
    const Case cases[] = {
        {"circle", Circle({0.5f, 0.5f}, 0.3f), pi * 0.09},
        {"ellipse turned", Ellipse({0.5f, 0.5f}, 0.4f, 0.1f, 30.0f), pi * 0.04},
        {"ring", Ring({0.5f, 0.5f}, 0.2f, 0.3f), pi * (0.09 - 0.04)},
        {"box", Box({0.1f, 0.2f}, {0.7f, 0.6f}), 0.24},
        {"rounded box", Box({0.1f, 0.1f}, {0.9f, 0.9f}, 0.2f), 0.64 - (4.0 - pi) * 0.04},
        {"triangle", Polygon({{0.1f, 0.9f}, {0.5f, 0.1f}, {0.9f, 0.9f}}), 0.32},
        {"triangle the other way round", Polygon({{0.9f, 0.9f}, {0.5f, 0.1f}, {0.1f, 0.9f}}), 0.32},
        {"square as a polygon", RegularPolygon({0.5f, 0.5f}, 0.4f, 4, 45.0f), 0.32},
        {"stroke", Segment({0.2f, 0.5f}, {0.8f, 0.5f}, 0.1f), 0.06 + pi * 0.0025},
        {"two circles' lens", Intersect(Circle({0.4f, 0.5f}, 0.2f), Circle({0.6f, 0.5f}, 0.2f)),
         2 * 0.04 * std::acos(0.5) - 0.1 * std::sqrt(0.16 - 0.04)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Raster raster(200, 200);
        Painter(raster).Fill(c.shape, "#FFFFFF");
        // Alpha is summed, so partly covered edge pixels count by their share. The margin is 1% of
        // the area plus 0.0005 of the square, 20 of the 40,000 pixels, for the edges of thin
        // shapes.
        EXPECT_NEAR(CoveredPixels(raster) / (200.0 * 200.0), c.area, 0.01 * c.area + 0.0005);
    }
}

// Rows count downwards, so the top tip lies at 0.5 - 0.4 = 0.1, row 10, and row 14 is just inside
// it. Straight below the centre the star ends at the inner radius, 0.65, so row 86 is empty.
TEST(SpritegenShapes, AStarHasItsTipsUpAndItsNotchesEmpty) {
    Raster raster(100, 100);
    Painter(raster).Fill(Star({0.5f, 0.5f}, 0.4f, 0.15f, 5), "#FFFFFF");
    EXPECT_GT(raster.At(50, 14).a, 0.5f);  // the top tip
    EXPECT_EQ(raster.At(50, 86).a, 0.0f);  // between the two lower tips
    EXPECT_GT(raster.At(50, 50).a, 0.99f);
}

TEST(SpritegenRaster, BlendingIsSourceOverWithStraightAlpha) {
    Raster raster(2, 1);
    // On an empty pixel the colour stays full red and only alpha is 0.5; premultiplied storage
    // would give a red of 0.5.
    raster.Blend(0, 0, Hex("#FF0000"), 0.5f);
    raster.Blend(1, 0, Hex("#0000FF"), 1.0f);
    // Half red over solid blue gives 0.5 of each, and the pixel stays opaque.
    raster.Blend(1, 0, Hex("#FF0000"), 0.5f);
    raster.Blend(5, 5, Hex("#FF0000"), 1.0f);  // outside: ignored
    const Rgba half = raster.At(0, 0);
    EXPECT_FLOAT_EQ(half.r, 1.0f);
    EXPECT_FLOAT_EQ(half.a, 0.5f);
    const Rgba mixed = raster.At(1, 0);
    EXPECT_FLOAT_EQ(mixed.r, 0.5f);
    EXPECT_FLOAT_EQ(mixed.b, 0.5f);
    EXPECT_FLOAT_EQ(mixed.a, 1.0f);
}

TEST(SpritegenRaster, HexColoursAndTyposShowingAsMagenta) {
    // Eight digits carry alpha in the last pair: hex 40 is 64 for green and hex 80 is 128 for
    // alpha.
    const Rgba translucent = Hex("#20406080");
    EXPECT_NEAR(translucent.g, 64.0f / 255.0f, 1e-6f);
    EXPECT_NEAR(translucent.a, 128.0f / 255.0f, 1e-6f);
    // A wrong digit count, a missing "#" or a letter beyond F raises no error but gives magenta,
    // which stands out in the picture.
    for (const char* bad : {"#12345", "123456", "#GG0000", ""}) {
        SCOPED_TRACE(bad);
        const Rgba colour = Hex(bad);
        EXPECT_EQ(colour.r, 1.0f);
        EXPECT_EQ(colour.g, 0.0f);
        EXPECT_EQ(colour.b, 1.0f);
    }
}

// The width comes from B, which ends at 30 + 8 = 38. The height comes from A at 20, as B ends at 4
// + 8 = 12.
TEST(SpritegenLayout, TheImageIsTheSmallestThatHoldsEveryRect) {
    std::string error;
    const auto layout = ParseLayout(R"({"texture": "t", "sprites": [
        {"name": "A", "rect": [0, 0, 10, 20]}, {"name": "B", "rect": [30, 4, 8, 8]}]})",
                                    "t.json", error);
    ASSERT_TRUE(layout) << error;
    EXPECT_EQ(layout->width, 38);
    EXPECT_EQ(layout->height, 20);
    ASSERT_EQ(layout->sprites.size(), 2u);
    EXPECT_EQ(layout->sprites[1].x, 30);
}

// Each refusal names the sprite where it has a name. A size of 8.5 is refused, not rounded, and a
// repeated name is an error because a sprite is looked up by it.
TEST(SpritegenLayout, BadDescriptionsAreRefusedWithTheReason) {
    struct Case {
        const char* json;
        const char* error;
    };
    const Case cases[] = {
        {"{", "t.json: not a JSON object"},
        {R"({"sprites": []})", "no \"sprites\" to draw"},
        {R"({"sprites": [{"rect": [0, 0, 8, 8]}]})", "every sprite needs a \"name\""},
        {R"({"sprites": [{"name": "A"}]})", "sprite 'A' needs a \"rect\" of four whole numbers"},
        {R"({"sprites": [{"name": "A", "rect": [0, 0, 8.5, 8]}]})",
         "sprite 'A' needs a \"rect\" of four whole numbers"},
        {R"({"sprites": [{"name": "A", "rect": [-1, 0, 8, 8]}]})", "sprite 'A' has a negative or empty rect"},
        {R"({"sprites": [{"name": "A", "rect": [0, 0, 8, 0]}]})", "sprite 'A' has a negative or empty rect"},
        {R"({"sprites": [{"name": "A", "rect": [0, 0, 8, 8]}, {"name": "A", "rect": [8, 0, 8, 8]}]})",
         "sprite 'A' is named twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::string error;
        EXPECT_FALSE(ParseLayout(c.json, "t.json", error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST(SpritegenSheet, ANameWithoutADrawingIsNamed) {
    // The first sprite has a drawing and the second has none: one unknown name must fail the whole
    // sheet, and the message must say which.
    SheetLayout layout{{{"Mission_Icon_Key_01", 0, 0, 16, 16}, {"Mission_Icon_Teapot_01", 16, 0, 16, 16}}, 32, 16};
    std::string error;
    EXPECT_FALSE(RenderSheet(layout, error));
    EXPECT_EQ(error, "no drawing for sprite 'Mission_Icon_Teapot_01'");
}

// Two icons count as alike when few pixels differ visibly in colour or coverage.
double DifferingFraction(const Raster& sheet, const SheetEntry& a, const SheetEntry& b) {
    // Both rects are walked with a's size, so the two entries must be equally large.
    std::size_t differing = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const Rgba p = sheet.At(a.x + x, a.y + y);
            const Rgba q = sheet.At(b.x + x, b.y + y);
            // Colours are weighted by alpha before they are compared, so fully transparent pixels
            // match whatever colour they hold. The largest of the four gaps decides.
            const float gap = std::max({std::abs(p.r * p.a - q.r * q.a), std::abs(p.g * p.a - q.g * q.a),
                                        std::abs(p.b * p.a - q.b * q.a), std::abs(p.a - q.a)});
            differing += gap > 0.2f;
        }
    return double(differing) / (double(a.width) * a.height);
}

TEST(SpritegenSheet, EveryGameIconIsDrawnInsideItsRectAndLooksUnlikeTheOthers) {
    const SheetLayout& layout = GameSheet();
    ASSERT_FALSE(layout.sprites.empty());
    std::string error;
    const auto sheet = RenderSheet(layout, error);
    ASSERT_TRUE(sheet) << error;
    EXPECT_EQ(sheet->Width(), layout.width);

    // Coverage is measured within the icon's own rect, so a drawing that is missing or painted
    // elsewhere falls below the lower limit.
    for (const SheetEntry& entry : layout.sprites) {
        SCOPED_TRACE(entry.name);
        const double cell = double(entry.width) * entry.height;
        const double covered = CoveredPixels(*sheet, entry.x, entry.y, entry.width, entry.height);
        EXPECT_GT(covered / cell, 0.12);  // a visible drawing...
        EXPECT_LT(covered / cell, 0.9);   // ...that is not a filled square
    }
    for (std::size_t i = 0; i < layout.sprites.size(); ++i)
        for (std::size_t j = i + 1; j < layout.sprites.size(); ++j) {
            const SheetEntry& a = layout.sprites[i];
            const SheetEntry& b = layout.sprites[j];
            // Only icons of equal size can be compared pixel by pixel, so other pairs are passed
            // over.
            if (a.width != b.width || a.height != b.height) continue;
            EXPECT_GT(DifferingFraction(*sheet, a, b), 0.05) << a.name << " and " << b.name << " look alike";
        }
}

// Draws the sheet again here and compares it with the PNG in the build folder byte for byte. The
// build must have made that file first, and one left from older drawing code fails.
TEST(SpritegenSheet, TheBuildsSheetIsTheOneTheGeneratorDraws) {
    std::string error;
    const auto sheet = RenderSheet(GameSheet(), error);
    ASSERT_TRUE(sheet) << error;
    const engine::Bitmap built = engine::Bitmap::Load(TROMBLE_BUILD_DIR "/generated/sprites/Mission_Icons_01.png");
    ASSERT_EQ(built.Width(), sheet->Width());
    ASSERT_EQ(built.Height(), sheet->Height());
    EXPECT_TRUE(built.Pixels() == sheet->ToRgba8());
}

TEST(SpritegenPng, StoredPngsDecodeToTheSamePixels) {
    // One pixel, an odd size, and rows spanning several stored blocks (80,000 bytes and more).
    const std::pair<int, int> sizes[] = {{1, 1}, {3, 2}, {200, 100}};
    // A stored deflate block holds at most 65,535 bytes. The largest image has 200 * 100 * 4 =
    // 80,000, so it has to be split over more than one.
    for (const auto& [width, height] : sizes) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
        // The pattern changes along and across the rows, so swapped, shifted or dropped bytes show
        // up in the comparison.
        for (std::size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<std::uint8_t>((i * 37 + i / 7) & 0xFFu);
        const std::vector<std::uint8_t> png = EncodeStoredPng(width, height, rgba);
        EXPECT_GT(png.size(), rgba.size());  // stored, not compressed
        const engine::Bitmap decoded = engine::Bitmap::Decode(png);
        ASSERT_EQ(decoded.Width(), width);
        ASSERT_EQ(decoded.Height(), height);
        EXPECT_TRUE(decoded.Pixels() == rgba);
    }
}

TEST(SpritegenTool, WritesThePngAndFailsClearly) {
    const fs::path dir = TempDir("tool");
    const std::string tool = SPRITEGEN_EXECUTABLE;
    // The "out" folder does not exist yet, so the tool has to make it.
    const std::string good = tool + " '" + IconSheet.string() + "' '" + (dir / "out/Icons.png").string() + "'";
    ASSERT_EQ(std::system(good.c_str()), 0) << good;
    const engine::Bitmap written = engine::Bitmap::Load((dir / "out/Icons.png").string());
    EXPECT_EQ(written.Width(), GameSheet().width);
    EXPECT_EQ(written.Height(), GameSheet().height);

    std::ofstream(dir / "Bad.json")
        << R"({"texture": "x", "sprites": [{"name": "Mission_Icon_Teapot_01", "rect": [0, 0, 8, 8]}]})";
    const std::string bad = tool + " '" + (dir / "Bad.json").string() + "' '" + (dir / "Bad.png").string() + "' 2> '" +
                            (dir / "err.txt").string() + "'";
    EXPECT_NE(std::system(bad.c_str()), 0);
    // A sheet that cannot be drawn must leave no PNG, not even a partial one.
    EXPECT_FALSE(fs::exists(dir / "Bad.png"));
    const std::string message = ReadText(dir / "err.txt");
    EXPECT_NE(message.find("Bad.json: no drawing for sprite 'Mission_Icon_Teapot_01'"), std::string::npos) << message;

    // system returns a wait status, not the exit code, so it has to be unpacked. Wrong usage must
    // end with code 2.
    const int usage = std::system((tool + " only-one-argument 2> /dev/null").c_str());
    EXPECT_TRUE(WIFEXITED(usage) && WEXITSTATUS(usage) == 2);
    fs::remove_all(dir);
}

}  // namespace
