/*
 * Derives how a mission is shown from its type and subtype, using constant tables. The constructor
 * makes two passes over the same fields: the type row supplies label, flags and perhaps a scale,
 * then the subtype may add a sprite and replace the scale or label. The later pass wins, so the
 * order of the calls matters.
 */
#include "game/progress/MissionDefinition.h"

#include <optional>

#include "engine/core/Log.h"

namespace tromble {

namespace {

struct TypePresentation {
    MissionType type;
    const char* text;
    bool showIcon;
    bool showCount;
    std::optional<float> iconScale;  // none keeps the scale given to the constructor
};

constexpr TypePresentation kTypePresentations[] = {
    {MissionType::FinishLevel, "救援的朋友", false, false, std::nullopt},
    {MissionType::Collect, "收集", true, true, std::nullopt},
    {MissionType::Find, "寻找", true, true, 1.2f},
    {MissionType::Defeat, "默认", true, false, 1.3f},
    {MissionType::Dash, "冲刺", true, true, std::nullopt},
    {MissionType::Physics, "踢", true, true, std::nullopt},
    {MissionType::Custom, "-", false, false, std::nullopt},
};

struct SubTypeIcon {
    MissionSubType subType;
    const char* spriteName;
    std::optional<float> iconScale;  // none keeps the scale set so far
};

// Subtypes may share a sprite, as Physics_CoffeeCup and Dash_CoffeeCup do, but each needs its own
// row because the lookup is by subtype alone. Custom subtypes have no rows here.
constexpr SubTypeIcon kSubTypeIcons[] = {
    {MissionSubType::Collectible_SugarCube, "Mission_Icon_SugarCube_01", std::nullopt},
    {MissionSubType::Physics_SodaCan, "Mission_Icon_SodaCan_01", std::nullopt},
    {MissionSubType::Physics_CoffeeCup, "Mission_Icon_CoffeeCup_01", std::nullopt},
    {MissionSubType::Dash_CoffeeCup, "Mission_Icon_CoffeeCup_01", std::nullopt},
    {MissionSubType::Physics_MilkCarton, "Mission_Icon_Milk_Carton_01", std::nullopt},
    {MissionSubType::Physics_PaperRoll, "Mission_Icon_Paper_Roll_01", std::nullopt},
    {MissionSubType::Physics_WineBottle, "Mission_Icon_Wine_Bottle_01", 1.4f},
    {MissionSubType::Dash_WineBottle, "Mission_Icon_Wine_Bottle_01", 1.4f},
    {MissionSubType::Physics_GymBottle, "Mission_Icon_Drinking_Bottle_01", std::nullopt},
    {MissionSubType::Physics_Football, "Mission_Icon_Football_01", std::nullopt},
    {MissionSubType::Physics_RubberBall, "Mission_Icon_RubberBall_01", std::nullopt},
    {MissionSubType::Physics_BeerBottle, "Mission_Icon_Beer_Bottle_01", std::nullopt},
    {MissionSubType::Dash_BeerBottle, "Mission_Icon_Beer_Bottle_01", std::nullopt},
    {MissionSubType::Find_Lollipop, "Mission_Icon_Lollipop_01", 1.2f},
    {MissionSubType::Find_Key, "Mission_Icon_Key_01", std::nullopt},
    {MissionSubType::Defeat_Boss, "Mission_Icon_Boss_01", 1.4f},
    {MissionSubType::Defeat_PotChaser, "Mission_Icon_PotChaser_01", std::nullopt},
    {MissionSubType::Defeat_Vacuum, "Mission_Icon_Vacuum_01", std::nullopt},
    {MissionSubType::Defeat_Toaster, "Mission_Icon_Toaster_01", std::nullopt},
    {MissionSubType::Defeat_LawnMover, "Mission_Icon_Lawn_Mower_01", std::nullopt},
    {MissionSubType::Defeat_TennisMachine, "Mission_Icon_Tennis_Machine_01", std::nullopt},
    {MissionSubType::Defeat_Chainsaw, "Mission_Icon_Chainsaw_01", std::nullopt},
    {MissionSubType::Defeat_LeafBlower, "Mission_Icon_LeafBlower_01", std::nullopt},
    {MissionSubType::Defeat_Sprinkler, "Mission_Icon_Sprinkler_01", std::nullopt},
    {MissionSubType::Defeat_BikeWheel, "Mission_Icon_BikeWheel_01", std::nullopt},
    {MissionSubType::Defeat_CarWheel, "Mission_Icon_Car_Wheel_01", std::nullopt},
    {MissionSubType::Defeat_Jackhammer, "Mission_Icon_Jackhammer_01", std::nullopt},
    {MissionSubType::Defeat_ConreteMixer, "Mission_Icon_Conrete_Mixer_01", std::nullopt},
};

struct CustomText {
    MissionSubType subType;
    const char* text;
};

// Labels that replace the "-" from the Custom type row. The lookup ignores the mission type, so a
// subtype listed here changes the label under whatever type it is paired with.
constexpr CustomText kCustomTexts[] = {
    {MissionSubType::Custom_OpenGate, "打开大门"},       {MissionSubType::Custom_CoolIron, "冷却熨斗"},
    {MissionSubType::Custom_DryRoom, "把房间擦干"},      {MissionSubType::Custom_ArmCatapult, "把吊索吊起来"},
    {MissionSubType::Custom_PressRemote, "按遥控器"},    {MissionSubType::Custom_GrillTurnOn, "点燃烤架"},
    {MissionSubType::Custom_LowerBridge, "把桥放下"},    {MissionSubType::Custom_GrillTurnOff, "把烤架灭了"},
    {MissionSubType::Custom_LaunchSeeSaw, "发射跷跷板"}, {MissionSubType::Custom_WalkOnTreadmill, "使用跑步机"},
    {MissionSubType::Custom_BreakGlass, "打碎玻璃"},     {MissionSubType::Custom_MakeBridge, "架桥"},
    {MissionSubType::Custom_CarryShield, "拿着盾牌"},    {MissionSubType::Custom_AddWeight, "加上重量"},
    {MissionSubType::Custom_LiftPile, "吊桩"},
};

// Scans a table for the first row whose `key` member equals `value`, so one function serves all
// three tables. The result points into the static table and stays valid for the whole run; null
// means no row matched.
template <typename Row, typename Key, std::size_t N>
const Row* FindRow(const Row (&rows)[N], Key Row::*key, Key value) {
    for (const Row& row : rows) {
        if (row.*key == value) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace

MissionDefinition::MissionDefinition(MissionType type, MissionSubType subType, int count, float iconScale)
    : Type(type), SubType(subType), Count(count), IconScaleFactor(iconScale) {
    ApplyTypePresentation();
    // Must follow the type pass, which would otherwise overwrite ShowCount. Collect with count 5
    // keeps the true from its row, while Collect with count 0 ends up false.
    if (Count <= 0) {
        ShowCount = false;
    }
    ApplySubTypePresentation();
}

void MissionDefinition::ApplyTypePresentation() {
    const TypePresentation* row = FindRow(kTypePresentations, &TypePresentation::type, Type);
    if (row == nullptr) {
        engine::Log::Error("Couldn't find Text Mission Parameter for " + ToString(Type));
        return;
    }
    Text = row->text;
    ShowIcon = row->showIcon;
    ShowCount = row->showCount;
    // The scale passed by the caller survives only where the row has none: 2.0 stays 2.0 for
    // Collect but becomes 1.2 for Find.
    IconScaleFactor = row->iconScale.value_or(IconScaleFactor);
}

void MissionDefinition::ApplySubTypePresentation() {
    // None is a normal case, so it leaves before the lookup that would log an error.
    if (SubType == MissionSubType::None) {
        return;
    }
    if (const SubTypeIcon* icon = FindRow(kSubTypeIcons, &SubTypeIcon::subType, SubType)) {
        SpriteName = icon->spriteName;
        // Replaces the type's scale rather than multiplying it. Defeat with Defeat_Boss goes from
        // 1.3 to 1.4, while Defeat with Defeat_Vacuum stays at 1.3.
        IconScaleFactor = icon->iconScale.value_or(IconScaleFactor);
    } else if (Type != MissionType::Custom) {
        // Custom missions are excluded because their subtypes carry a label instead of an icon.
        engine::Log::Error("Couldn't find Sprite Mission Parameter for " + ToString(SubType));
    }
    // Separate from the icon lookup, not another else branch: Custom_OpenGate misses the icon
    // table and still gets its label here.
    if (const CustomText* custom = FindRow(kCustomTexts, &CustomText::subType, SubType)) {
        Text = custom->text;
    }
}

}  // namespace tromble
