#include "game/progress/MissionType.h"

#include "game/progress/EnumNames.h"

namespace tromble {

namespace {

constexpr EnumName<MissionType> kNames[] = {
    {MissionType::FinishLevel, "FinishLevel"},
    {MissionType::Collect, "Collect"},
    {MissionType::Find, "Find"},
    {MissionType::Defeat, "Defeat"},
    {MissionType::Dash, "Dash"},
    {MissionType::Physics, "Physics"},
    {MissionType::Custom, "Custom"},
};

}  // namespace

std::string ToString(MissionType type) {
    return NameOf<MissionType>(kNames, type);
}

}  // namespace tromble
