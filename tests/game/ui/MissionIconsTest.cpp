// Mission icons come from the generated sprite sheet "Mission_Icons_01": every icon a mission
// can name is in it, and a name it lacks is reported.
#include <gtest/gtest.h>

#include <set>

#include "../../engine/ui/UiTestSupport.h"
#include "engine/core/Log.h"
#include "engine/ui/UIDrawItem.h"
#include "game/progress/MissionDefinition.h"
#include "game/ui/MissionIcons.h"

namespace {

using tromble::MissionDefinition;
using tromble::MissionIcons;
using tromble::MissionSubType;
using tromble::MissionType;

// Every icon name the presentation rules give, from every subtype under every type.
std::set<std::string> MissionSpriteNames() {
    engine::ScopedLogCapture quiet;  // subtypes without an icon log; not what this is about
    std::set<std::string> names;
    for (const auto& [typeName, type] : engine::EnumTraits<MissionType>::Entries())
        for (const auto& [subTypeName, subType] : engine::EnumTraits<MissionSubType>::Entries()) {
            const MissionDefinition mission(static_cast<MissionType>(type), static_cast<MissionSubType>(subType), 1);
            if (!mission.SpriteName.empty()) names.insert(mission.SpriteName);
        }
    return names;
}

TEST(MissionIconsTest, TheSheetLoadsWithItsTextureAndEveryRectInsideIt) {
    const auto sheet = MissionIcons::Sheet();
    ASSERT_NE(sheet, nullptr);
    ASSERT_NE(sheet->Texture(), nullptr);
    EXPECT_FALSE(sheet->Texture()->Empty());
    EXPECT_FALSE(sheet->Sprites().empty());
    for (const engine::SheetSprite& sprite : sheet->Sprites()) {
        SCOPED_TRACE(sprite.name);
        EXPECT_LE(sprite.rect.Right(), float(sheet->Texture()->Width()));
        EXPECT_LE(sprite.rect.Bottom(), float(sheet->Texture()->Height()));
    }
}

TEST(MissionIconsTest, EveryMissionIconNameResolves) {
    const std::set<std::string> names = MissionSpriteNames();
    ASSERT_GE(names.size(), 20u);  // the rules name icons for most subtypes
    engine::ScopedLogCapture log(engine::LogLevel::Warning);
    for (const std::string& name : names) {
        const engine::SheetSprite* sprite = MissionIcons::GetSprite(name);
        ASSERT_NE(sprite, nullptr) << name;
        EXPECT_EQ(sprite->name, name);
    }
    for (const auto& line : log.Lines()) ADD_FAILURE() << line.text;
}

TEST(MissionIconsTest, AnUnknownNameLogsTheErrorAndGivesNoIcon) {
    engine::ScopedLogCapture log;
    EXPECT_EQ(MissionIcons::GetSprite("Mission_Icon_Teapot_01"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Couldn't find Sprite: Mission_Icon_Teapot_01"));
}

}  // namespace

namespace {

// A mission row's icon image draws the sheet's picture, cut to the icon's rectangle.
class MissionIconDrawTest : public uitest::UiTest {};

TEST_F(MissionIconDrawTest, AnIconImageDrawsItsRegionOfTheSheet) {
    const auto sheet = MissionIcons::Sheet();
    ASSERT_NE(sheet, nullptr);
    const engine::SheetSprite& first = sheet->Sprites().front();
    engine::Image* icon = MakeImage(*MakeCanvas(), "Icon", {});
    icon->sheet = sheet;
    icon->spriteName = first.name;

    const std::vector<engine::UIDrawItem> items = engine::CollectUIDrawItems(world);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].picture, sheet->Texture());
    EXPECT_NEAR(items[0].uv.x, first.rect.x / sheet->Texture()->Width(), 1e-6f);
    EXPECT_NEAR(items[0].uv.width, first.rect.width / sheet->Texture()->Width(), 1e-6f);
    EXPECT_NEAR(items[0].uv.height, first.rect.height / sheet->Texture()->Height(), 1e-6f);

    icon->spriteName = "Mission_Icon_Teapot_01";  // not in the sheet: a plain rectangle
    EXPECT_EQ(engine::CollectUIDrawItems(world)[0].picture, nullptr);
}

}  // namespace
