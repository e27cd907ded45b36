// Sprite sheets: named rects of one texture read from JSON, with the pivot rules, and bad
// entries reported by file and entry while the rest of the sheet loads.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/render/SpriteSheet.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A content root holding a 64 x 32 texture "sprites/Sheet" and the sheets a test writes.
class SpriteSheetTest : public ::testing::Test {
protected:
    SpriteSheetTest() {
        // The process id keeps test programs that run at the same time from sharing a folder.
        m_root = fs::temp_directory_path() / ("tromble_sprite_sheet_" + std::to_string(::getpid()));
        fs::create_directories(m_root / "sprites");
        fs::create_directories(m_root / "resources");
        Bitmap(64, 32, Color(1, 0, 0, 1)).WritePng((m_root / "sprites/Sheet.png").string());
        // Saved before they are replaced, because the roots are shared by the whole program and
        // later tests need the old ones.
        m_previousRoots = Assets::Roots();
        Assets::SetRoots({m_root.string()});
        Assets::ClearCache();
    }
    ~SpriteSheetTest() override {
        // Puts the roots back and empties the cache before the folder goes, so later tests do not
        // get assets loaded from it.
        Assets::SetRoots(m_previousRoots);
        Assets::ClearCache();
        fs::remove_all(m_root);
    }
    std::shared_ptr<SpriteSheet> LoadSheet(const std::string& json) {
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before it is loaded.
        std::ofstream(m_root / "resources/Icons.json") << json;
        // Each call writes to the same path. Without clearing the cache, a test that loads several
        // sheets could get the first one again.
        Assets::ClearCache();
        return Assets::Load<SpriteSheet>("resources/Icons");
    }

    fs::path m_root;
    std::vector<std::string> m_previousRoots;
};

TEST_F(SpriteSheetTest, NamedRectsWithTheSheetPivotOrTheirOwn) {
    ScopedLogCapture log(LogLevel::Warning);
    const auto sheet = LoadSheet(R"({"texture": "sprites/Sheet", "pivot": [0, 1], "sprites": [
        {"name": "Left", "rect": [0, 0, 32, 32]},
        {"name": "Right", "rect": [32, 8, 32, 24], "pivot": [0.5, 0.25]}]})");
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
    EXPECT_EQ(sheet->TexturePath(), "sprites/Sheet");
    ASSERT_NE(sheet->Texture(), nullptr);
    EXPECT_EQ(sheet->Texture()->Width(), 64);
    ASSERT_EQ(sheet->Sprites().size(), 2u);

    const SheetSprite* right = sheet->Find("Right");
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->rect.x, 32.0f);
    EXPECT_EQ(right->rect.height, 24.0f);
    EXPECT_EQ(right->pivot, Vec2(0.5f, 0.25f));
    // Left names no pivot and takes the sheet's [0, 1], while Right's own pivot replaced it.
    EXPECT_EQ(sheet->Find("Left")->pivot, Vec2(0.0f, 1.0f));
    EXPECT_EQ(sheet->Find("Middle"), nullptr);

    // Joins the entry's rect with a texture id supplied by the caller; the size comes from the
    // sheet's image.
    const Sprite sprite = sheet->MakeSprite(*right, TextureId{7});
    EXPECT_EQ(sprite.texture, TextureId{7});
    EXPECT_EQ(sprite.textureSize, IVec2(64, 32));
    // The pixel rect is divided by the texture size: x 32 / 64 = 0.5, y 8 / 32 = 0.25, width 32 /
    // 64 = 0.5 and height 24 / 32 = 0.75.
    const RectF uv = sprite.UvRect();
    EXPECT_FLOAT_EQ(uv.x, 0.5f);
    EXPECT_FLOAT_EQ(uv.y, 0.25f);
    EXPECT_FLOAT_EQ(uv.width, 0.5f);
    EXPECT_FLOAT_EQ(uv.height, 0.75f);
}

TEST_F(SpriteSheetTest, WithoutAPivotSpritesPivotOnTheirCentre) {
    const auto sheet = LoadSheet(R"({"texture": "sprites/Sheet", "sprites": [{"name": "A", "rect": [0, 0, 8, 8]}]})");
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->Find("A")->pivot, Vec2(0.5f));
}

TEST_F(SpriteSheetTest, BadEntriesAreReportedAndLeftOut) {
    struct Case {
        const char* entry;
        const char* error;
    };
    // The entries go wrong in different ways: no name or an empty one, no rect or a malformed one,
    // a bad pivot, a repeated name, or not an object at all. The rect at x 60 is 8 wide and ends
    // at 68, past the texture's 64.
    const Case cases[] = {
        {R"({"rect": [0, 0, 8, 8]})", "a sprite needs a non-empty name"},
        {R"({"name": "", "rect": [0, 0, 8, 8]})", "a sprite needs a non-empty name"},
        {R"({"name": "Bad"})", "sprite 'Bad' has no rect"},
        {R"({"name": "Bad", "rect": [0, 0, 8]})", "rectangle [x, y, width, height]"},
        {R"({"name": "Bad", "rect": [60, 0, 8, 8]})",
         "sprite 'Bad' has a rect that is empty or outside the 64x32 texture"},
        {R"({"name": "Bad", "rect": [0, 0, 0, 8]})", "sprite 'Bad' has a rect that is empty"},
        {R"({"name": "Bad", "rect": [0, 0, 8, 8], "pivot": "middle"})", "field 'sprites[1]'"},
        {R"({"name": "Good", "rect": [8, 8, 8, 8]})", "sprite 'Good' is named twice; the first one is kept"},
        {R"("Bad")", "expected a sprite object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // A fresh capture for each case, so an error logged by an earlier case cannot satisfy this
        // one.
        ScopedLogCapture log;
        // The entry under test comes second, after a good one, which is why the pivot error names
        // 'sprites[1]'.
        const auto sheet = LoadSheet(std::string(R"({"texture": "sprites/Sheet", "sprites": [)") +
                                     R"({"name": "Good", "rect": [0, 0, 8, 8]}, )" + c.entry + "]}");
        ASSERT_NE(sheet, nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.error));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "resources/Icons"));  // the file is named
        ASSERT_EQ(sheet->Sprites().size(), 1u);
        // In the duplicate case both entries are called Good; x = 0 shows that the first was kept
        // and not the one at x = 8.
        EXPECT_EQ(sheet->Sprites()[0].rect.x, 0.0f);
        EXPECT_EQ(sheet->Find("Bad"), nullptr);
    }
}

TEST_F(SpriteSheetTest, UnknownKeysAreReportedAndIgnored) {
    ScopedLogCapture log;
    const auto sheet = LoadSheet(R"({"texture": "sprites/Sheet", "colour": "red",
        "sprites": [{"name": "A", "rect": [0, 0, 8, 8], "flip": true}]})");
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "unknown key 'colour'"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "unknown key 'flip'"));
    // An unknown key is an error in the log but does not cost the sprite that carries it, unlike
    // the bad values above.
    EXPECT_NE(sheet->Find("A"), nullptr);
}

TEST_F(SpriteSheetTest, NoSheetWithoutAUsableDescriptionOrTexture) {
    struct Case {
        const char* json;
        const char* error;
    };
    // These faults concern the sheet as a whole, so the load gives null instead of a partly filled
    // sheet. The last text breaks off after a comma, which makes it invalid JSON.
    const Case cases[] = {
        {R"([1, 2])", "a sprite sheet is an object"},
        {R"({"sprites": []})", "the sheet names no texture"},
        {R"({"texture": 3, "sprites": []})", "expected a string"},
        {R"({"texture": "sprites/Nowhere", "sprites": []})", "texture 'sprites/Nowhere' could not be loaded"},
        {R"({"texture": "sprites/Sheet", )", "malformed JSON at byte"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        ScopedLogCapture log;
        EXPECT_EQ(LoadSheet(c.json), nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.error));
    }
}

TEST_F(SpriteSheetTest, SpritesThatAreNotAListLeaveAnEmptySheet) {
    ScopedLogCapture log;
    const auto sheet = LoadSheet(R"({"texture": "sprites/Sheet", "sprites": {"A": [0, 0, 8, 8]}})");
    ASSERT_NE(sheet, nullptr);
    // The texture is usable, so a sheet is still returned; the object in place of the array yields
    // no sprites, even though its key looks like a name.
    EXPECT_TRUE(sheet->Sprites().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "expected an array of sprites"));
}

}  // namespace
}  // namespace engine
