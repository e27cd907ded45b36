/*
 * Checks the text that mission types, mission sub-types and leaderboard ids turn into. Each test
 * walks a table of value and expected string and passes every value to the conversion under test.
 * The tables hold named members, and values without a name are checked as well, because those must
 * still give a defined result. For the mission enums that result is the number as text, while an
 * unknown leaderboard gives empty text and an error in the log.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/progress/LeaderboardID.h"
#include "game/progress/MissionSubType.h"
#include "game/progress/MissionType.h"

using namespace tromble;

namespace {

// Saved mission keys spell the type by name, so every member's text is part of the save format.
TEST(ProgressNamesTest, MissionTypesReadAsTheirMemberNames) {
    // The last two rows have no member name: 6 must read as "6" and -1 as "-1", sign included.
    const std::pair<MissionType, const char*> cases[] = {
        {MissionType::FinishLevel, "FinishLevel"},
        {MissionType::Collect, "Collect"},
        {MissionType::Find, "Find"},
        {MissionType::Defeat, "Defeat"},
        {MissionType::Dash, "Dash"},
        {MissionType::Physics, "Physics"},
        {MissionType::Custom, "Custom"},
        {static_cast<MissionType>(6), "6"},
        {static_cast<MissionType>(-1), "-1"},
    };
    for (const auto& [type, name] : cases) {
        EXPECT_EQ(ToString(type), name);
    }
}

TEST(ProgressNamesTest, MissionSubTypesReadAsTheirMemberNames) {
    const std::pair<MissionSubType, const char*> cases[] = {
        {MissionSubType::None, "None"},
        {MissionSubType::Collectible_SugarCube, "Collectible_SugarCube"},
        {MissionSubType::Physics_BeerBottle, "Physics_BeerBottle"},
        {MissionSubType::Find_Key, "Find_Key"},
        {MissionSubType::Dash_CoffeeCup, "Dash_CoffeeCup"},
        {MissionSubType::Defeat_ConreteMixer, "Defeat_ConreteMixer"},
        {MissionSubType::Custom_LiftPile, "Custom_LiftPile"},
        {static_cast<MissionSubType>(159), "159"},
    };
    for (const auto& [subType, name] : cases) {
        EXPECT_EQ(ToString(subType), name);
    }
}

TEST(ProgressNamesTest, LeaderboardsMapToServiceIdentifiers) {
    // None is a valid id that maps to empty text, so an empty result alone does not mean that the
    // id was unknown.
    const std::pair<LeaderboardID::ID, const char*> cases[] = {
        {LeaderboardID::ID::None, ""},
        {LeaderboardID::ID::KitchenScore, "leaderboard_kitchen_rally"},
        {LeaderboardID::ID::BackyardScore, "leaderboard_yard_race"},
        {LeaderboardID::ID::GymScore, "leaderboard_gym_run"},
    };
    for (const auto& [id, identifier] : cases) {
        EXPECT_EQ(LeaderboardID::GetPlatformSpecificID(id), identifier);
    }
    // The unknown id 4 returns the same empty text as None; the logged error carrying its number
    // is what tells the two apart.
    engine::ScopedLogCapture log;
    EXPECT_EQ(LeaderboardID::GetPlatformSpecificID(static_cast<LeaderboardID::ID>(4)), "");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Unknown leaderboard 4"));
}

}  // namespace
