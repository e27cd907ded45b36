/*
 * Checks how a mission definition derives its text, icon, count display and icon scale from its
 * type, count and subtype while it is constructed. The type brings the basic text and flags, the
 * count decides whether a number is shown, and the subtype supplies the sprite and may override
 * the text or scale. Combinations without a rule still give a usable object with defaults in the
 * fields that have no rule, and an error is logged unless the mission is a custom one.
 */
#include "game/progress/MissionDefinition.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

using namespace tromble;
using engine::LogLevel;
using engine::ScopedLogCapture;

namespace {

TEST(MissionDefinitionTest, PresentationFollowsTypeThenCountThenSubType) {
    struct Case {
        MissionType type;
        MissionSubType subType;
        int count;
        // Scale passed to the constructor; expectedScale is what remains after the rules for type
        // and subtype have run.
        float iconScale;
        const char* text;
        bool showIcon;
        bool showCount;
        float expectedScale;
        const char* sprite;
    };
    // How a scale comes about: Find sets 1.2 whatever was passed in, Defeat sets 1.3 but
    // Defeat_Boss ends at 1.4, and Collect sets none, so a passed 2.0 stays 2.0.
    const Case cases[] = {
        {MissionType::FinishLevel, MissionSubType::None, 0, 1.0f, "救援的朋友", false, false, 1.0f, ""},
        {MissionType::Collect, MissionSubType::Collectible_SugarCube, 3, 1.0f, "收集", true, true, 1.0f,
         "Mission_Icon_SugarCube_01"},
        // A count of 0 completes on one report: nothing to count.
        {MissionType::Collect, MissionSubType::Collectible_SugarCube, 0, 1.0f, "收集", true, false, 1.0f,
         "Mission_Icon_SugarCube_01"},
        {MissionType::Find, MissionSubType::Find_Key, 0, 1.0f, "寻找", true, false, 1.2f, "Mission_Icon_Key_01"},
        {MissionType::Find, MissionSubType::Find_Lollipop, 0, 1.0f, "寻找", true, false, 1.2f,
         "Mission_Icon_Lollipop_01"},
        {MissionType::Defeat, MissionSubType::Defeat_Toaster, 0, 1.0f, "默认", true, false, 1.3f,
         "Mission_Icon_Toaster_01"},
        // The subtype's scale wins over the type's.
        {MissionType::Defeat, MissionSubType::Defeat_Boss, 0, 1.0f, "默认", true, false, 1.4f, "Mission_Icon_Boss_01"},
        {MissionType::Dash, MissionSubType::Dash_WineBottle, 5, 1.0f, "冲刺", true, true, 1.4f,
         "Mission_Icon_Wine_Bottle_01"},
        {MissionType::Dash, MissionSubType::Dash_CoffeeCup, 3, 1.0f, "冲刺", true, true, 1.0f,
         "Mission_Icon_CoffeeCup_01"},
        {MissionType::Physics, MissionSubType::Physics_GymBottle, 4, 1.0f, "踢", true, true, 1.0f,
         "Mission_Icon_Drinking_Bottle_01"},
        {MissionType::Physics, MissionSubType::Physics_Football, 0, 1.0f, "踢", true, false, 1.0f,
         "Mission_Icon_Football_01"},
        {MissionType::Defeat, MissionSubType::Defeat_ConreteMixer, 0, 1.0f, "默认", true, false, 1.3f,
         "Mission_Icon_Conrete_Mixer_01"},
        {MissionType::Custom, MissionSubType::Custom_LowerBridge, 0, 1.0f, "把桥放下", false, false, 1.0f, ""},
        {MissionType::Custom, MissionSubType::Custom_LiftPile, 0, 1.0f, "吊桩", false, false, 1.0f, ""},
        // The constructor's scale stays unless a rule sets one.
        {MissionType::Collect, MissionSubType::Collectible_SugarCube, 3, 2.0f, "收集", true, true, 2.0f,
         "Mission_Icon_SugarCube_01"},
        {MissionType::Find, MissionSubType::Find_Key, 0, 2.0f, "寻找", true, false, 1.2f, "Mission_Icon_Key_01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.subType));
        ScopedLogCapture log;
        const MissionDefinition mission(c.type, c.subType, c.count, c.iconScale);
        EXPECT_EQ(mission.Type, c.type);
        EXPECT_EQ(mission.SubType, c.subType);
        EXPECT_EQ(mission.Count, c.count);
        EXPECT_EQ(mission.Text, c.text);
        EXPECT_EQ(mission.ShowIcon, c.showIcon);
        EXPECT_EQ(mission.ShowCount, c.showCount);
        EXPECT_FLOAT_EQ(mission.IconScaleFactor, c.expectedScale);
        EXPECT_EQ(mission.SpriteName, c.sprite);
        // Rows without a sprite must be silent as well: finishing a level and custom tasks show no
        // icon, so a missing one is no error there.
        EXPECT_TRUE(log.Lines().empty());
    }
}

TEST(MissionDefinitionTest, TypeWithoutRulesLogsAndKeepsDefaults) {
    ScopedLogCapture log;
    // 7 has no rule, hence a number instead of a name in the message. The count is 2 and the
    // subtype has an icon, yet both show flags stay false, because they depend on the type's rule.
    const MissionDefinition mission(static_cast<MissionType>(7), MissionSubType::Find_Key, 2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Couldn't find Text Mission Parameter for 7"));
    EXPECT_EQ(mission.Text, "");
    EXPECT_FALSE(mission.ShowIcon);
    EXPECT_FALSE(mission.ShowCount);
    // The subtype's icon is still looked up.
    EXPECT_EQ(mission.SpriteName, "Mission_Icon_Key_01");
}

TEST(MissionDefinitionTest, SubTypeWithoutIconLogsUnlessTheMissionIsCustom) {
    struct Case {
        MissionType type;
        MissionSubType subType;
        const char* error;  // empty: no line expected
        const char* text;
    };
    // The second row shows the subtype's task name replacing the kick text of Physics, while the
    // missing icon is still an error because the type is not Custom. In the third the type is
    // Custom, so the unknown subtype passes without a log line and the text falls back to a dash.
    const Case cases[] = {
        {MissionType::Collect, static_cast<MissionSubType>(999), "Couldn't find Sprite Mission Parameter for 999",
         "收集"},
        // Custom subtypes have no icon but still name their task.
        {MissionType::Physics, MissionSubType::Custom_OpenGate,
         "Couldn't find Sprite Mission Parameter for Custom_OpenGate", "打开大门"},
        {MissionType::Custom, static_cast<MissionSubType>(999), "", "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ScopedLogCapture log;
        const MissionDefinition mission(c.type, c.subType, 1);
        EXPECT_EQ(mission.SpriteName, "");
        EXPECT_EQ(mission.Text, c.text);
        if (*c.error == '\0') {
            EXPECT_TRUE(log.Lines().empty());
        } else {
            EXPECT_TRUE(log.Contains(LogLevel::Error, c.error));
        }
    }
}

}  // namespace
