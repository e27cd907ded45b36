/*
 * Pins the story, racing and walk-challenge level tables and the lookups built on them: by scene
 * name, by episode, and from one level to the next. A scene name is the key across the lists,
 * while Index restarts at 1 in each list. Story levels follow the order of the episode table, so
 * expected scene names and indices are derived by walking both tables together. Definitions are
 * handed out as pointers into the tables, and episodes are matched by address. Failed lookups by
 * scene or episode log an error, whereas having no next level is silent.
 */
#include "game/progress/LevelDefinitions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/progress/EpisodeDefinitions.h"

using namespace tromble;
using engine::LogLevel;
using engine::ScopedLogCapture;
using StoryEpisodeID = EpisodeDefinitions::StoryEpisodeID;
using RacingEpisodeID = EpisodeDefinitions::RacingEpisodeID;

namespace {

// Turns a one-based story index into a table position, so Story(1) is position 0. Pass 1 to 44:
// there is no range check, and 0 would wrap to a huge unsigned position. It relies on the table
// being sorted by Index without gaps, which the walk through the episodes below verifies.
const LevelDefinition& Story(int index) {
    return LevelDefinitions::StoryLevelDefinitions()[static_cast<std::size_t>(index - 1)];
}

const EpisodeDefinition* StoryEpisode(StoryEpisodeID id) { return EpisodeDefinitions::GetStoryEpisodeDefinition(id); }

// Pads to the width used in scene names: 7 gives 007, 12 gives 012. The std::min keeps the
// unsigned subtraction from wrapping, so a four-digit number comes back unpadded.
std::string ThreeDigits(int number) {
    const std::string digits = std::to_string(number);
    return std::string(3 - std::min<std::size_t>(3, digits.size()), '0') + digits;
}

// Collects the Index of the story levels that satisfy the predicate. It takes a plain function
// pointer, so a lambda passed here must capture nothing.
std::set<int> StoryIndicesWhere(bool (*predicate)(const LevelDefinition&)) {
    std::set<int> indices;
    for (const LevelDefinition& level : LevelDefinitions::StoryLevelDefinitions()) {
        if (predicate(level)) {
            indices.insert(level.Index);
        }
    }
    return indices;
}

TEST(LevelDefinitionsTest, ListsAndMapHoldEveryLevel) {
    EXPECT_EQ(LevelDefinitions::StoryLevelDefinitions().size(), 44u);
    EXPECT_EQ(LevelDefinitions::RacingLevelDefinitions().size(), 3u);
    EXPECT_EQ(LevelDefinitions::WalkChallengeLevelDefinitions().size(), 3u);
    EXPECT_EQ(LevelDefinitions::GetLevelCount(), 50);
    EXPECT_EQ(LevelDefinitions::GetStoryLevelCount(), 44);
    EXPECT_EQ(LevelDefinitions::GetStoryLevelsAsList().size(), 44u);
    EXPECT_EQ(LevelDefinitions::GetRacingLevelsAsList().size(), 3u);
}

TEST(LevelDefinitionsTest, MapRunsStoryThenRacingThenWalkChallengeInTableOrder) {
    std::vector<const LevelDefinition*> expected;
    for (auto list : {LevelDefinitions::StoryLevelDefinitions(), LevelDefinitions::RacingLevelDefinitions(),
                      LevelDefinitions::WalkChallengeLevelDefinitions()}) {
        for (const LevelDefinition& level : list) {
            expected.push_back(&level);
        }
    }
    // Pointers are compared, so the map has to refer to the table entries themselves. The lookups
    // below also prove the scene names unique, as a repeated scene could not lead back to both of
    // its entries.
    EXPECT_EQ(LevelDefinitions::GetAllLevelsAsList(), expected);
    for (const LevelDefinition* level : expected) {
        EXPECT_EQ(LevelDefinitions::GetLevelDefinitionByLevelName(level->Scene), level);
    }
}

TEST(LevelDefinitionsTest, StoryLevelsRunThroughTheEpisodesInOrderWithPatternedScenes) {
    // Three counters run across the episodes: nextIndex over levels, the other two over episodes
    // of their kind. Eight ordinary episodes of five levels and four bosses of one make 44, so
    // nextIndex ends at 45.
    int nextIndex = 1;
    int ordinaryEpisode = 0;
    int boss = 0;
    for (const EpisodeDefinition& episode : EpisodeDefinitions::StoryEPDefs()) {
        SCOPED_TRACE(episode.Name);
        const bool isBoss = episode.Type == EpisodeDefinition::EpisodeType::Boss;
        // Bosses do not use up an ordinary number: the fourth episode in the table comes after a
        // boss, so its levels are named Ep003, not Ep004.
        isBoss ? ++boss : ++ordinaryEpisode;
        const auto levels = LevelDefinitions::GetLevelDefinitionsFromEpisode(episode);
        ASSERT_EQ(levels.size(), isBoss ? 1u : 5u);
        for (std::size_t i = 0; i < levels.size(); ++i) {
            const std::string scene = isBoss ? "Boss" + ThreeDigits(boss)
                                             : "Ep" + ThreeDigits(ordinaryEpisode) + "Level" +
                                                   ThreeDigits(static_cast<int>(i + 1));
            EXPECT_EQ(levels[i]->Scene, scene);
            EXPECT_EQ(levels[i]->Index, nextIndex++);
            EXPECT_EQ(levels[i]->LeaderID, LeaderboardID::ID::None);
            EXPECT_EQ(levels[i]->Missions.size(), 3u);
        }
    }
    EXPECT_EQ(nextIndex, 45);
}

TEST(LevelDefinitionsTest, StoryRowsMatchTheLevelTable) {
    struct Mission {
        MissionType type;
        MissionSubType subType;
        int count;
    };
    struct Row {
        int index;
        const char* scene;
        StoryEpisodeID episode;
        Mission missions[3];
    };
    const Mission finish = {MissionType::FinishLevel, MissionSubType::None, 0};
    // Samples from across the table. A setting holds 5 + 5 + 1 = 11 levels, so Ep005Level002 comes
    // after two settings and has index 22 + 2 = 24.
    const Row rows[] = {
        {1,
         "Ep001Level001",
         StoryEpisodeID::KitchenI,
         {finish,
          {MissionType::Collect, MissionSubType::Collectible_SugarCube, 3},
          {MissionType::Physics, MissionSubType::Physics_SodaCan, 2}}},
        {10,
         "Ep002Level005",
         StoryEpisodeID::KitchenII,
         {{MissionType::Custom, MissionSubType::Custom_OpenGate, 0},
          {MissionType::Find, MissionSubType::Find_Key, 0},
          {MissionType::Collect, MissionSubType::Collectible_SugarCube, 9}}},
        {24,
         "Ep005Level002",
         StoryEpisodeID::GymI,
         {finish,
          {MissionType::Physics, MissionSubType::Physics_RubberBall, 6},
          {MissionType::Custom, MissionSubType::Custom_WalkOnTreadmill, 0}}},
        {38,
         "Ep007Level005",
         StoryEpisodeID::DrivewayI,
         {finish,
          {MissionType::Physics, MissionSubType::Physics_PaperRoll, 4},
          {MissionType::Defeat, MissionSubType::Defeat_ConreteMixer, 0}}},
        {44,
         "Boss004",
         StoryEpisodeID::DrivewayBoss,
         {{MissionType::Defeat, MissionSubType::Defeat_Boss, 0},
          {MissionType::Dash, MissionSubType::Dash_BeerBottle, 3},
          {MissionType::Find, MissionSubType::Find_Lollipop, 0}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.scene);
        const LevelDefinition& level = Story(row.index);
        EXPECT_EQ(level.Scene, row.scene);
        EXPECT_EQ(level.Episode, StoryEpisode(row.episode));
        // The loop below reads three entries by position, so a list of another length must stop
        // the test here. The order of missions within a level is part of what is checked.
        ASSERT_EQ(level.Missions.size(), 3u);
        for (int m = 0; m < 3; ++m) {
            EXPECT_EQ(level.Missions[m].Type, row.missions[m].type) << m;
            EXPECT_EQ(level.Missions[m].SubType, row.missions[m].subType) << m;
            EXPECT_EQ(level.Missions[m].Count, row.missions[m].count) << m;
        }
    }
}

TEST(LevelDefinitionsTest, RacingAndWalkChallengeLevelsHaveNoMissions) {
    struct Row {
        const char* scene;
        int index;
        const EpisodeDefinition* episode;
        LeaderboardID::ID leaderboard;
    };
    // Index starts over at 1 for the walk-challenge rows, so the rows are looked up by scene.
    // Those levels belong to no episode and have no leaderboard.
    const Row rows[] = {
        {"Racing001", 1, EpisodeDefinitions::GetRacingEpisodeDefinition(RacingEpisodeID::RacingKitchen),
         LeaderboardID::ID::KitchenScore},
        {"Racing002", 2, EpisodeDefinitions::GetRacingEpisodeDefinition(RacingEpisodeID::RacingYard),
         LeaderboardID::ID::BackyardScore},
        {"Racing003", 3, EpisodeDefinitions::GetRacingEpisodeDefinition(RacingEpisodeID::RacingGym),
         LeaderboardID::ID::GymScore},
        {"ChallengeEp001Level003", 1, nullptr, LeaderboardID::ID::None},
        {"ChallengeEp003Level001", 2, nullptr, LeaderboardID::ID::None},
        {"ChallengeEp007Level002", 3, nullptr, LeaderboardID::ID::None},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.scene);
        const LevelDefinition* level = LevelDefinitions::GetLevelDefinitionByLevelName(row.scene);
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->Index, row.index);
        EXPECT_EQ(level->Episode, row.episode);
        EXPECT_EQ(level->LeaderID, row.leaderboard);
        EXPECT_FALSE(level->HasMissions());
    }
    for (const auto& episode : EpisodeDefinitions::RacingEPDefs()) {
        EXPECT_EQ(LevelDefinitions::GetLevelDefinitionsFromEpisode(episode).size(), 1u);
    }
}

TEST(LevelDefinitionsTest, ElevenStoryLevelsHaveNoFinishLevelMission) {
    // A level is picked when the loop meets no FinishLevel mission. The expected set holds the
    // four boss levels 11, 22, 33 and 44 and seven ordinary ones.
    const auto withoutFinish = StoryIndicesWhere([](const LevelDefinition& level) {
        for (const MissionDefinition& mission : level.Missions) {
            if (mission.Type == MissionType::FinishLevel) {
                return false;
            }
        }
        return true;
    });
    EXPECT_EQ(withoutFinish, (std::set<int>{10, 11, 19, 20, 21, 22, 31, 32, 33, 43, 44}));
}

TEST(LevelDefinitionsTest, ThreeStoryLevelsRepeatAMissionType) {
    // The set folds equal types together, so fewer types than missions means a repeat. It matters
    // because a completed mission is saved under its type without the subtype: two missions of one
    // type in a level share a saved entry, as the mission manager's test on level 18 shows.
    const auto repeating = StoryIndicesWhere([](const LevelDefinition& level) {
        std::set<MissionType> types;
        for (const MissionDefinition& mission : level.Missions) {
            types.insert(mission.Type);
        }
        return types.size() < level.Missions.size();
    });
    EXPECT_EQ(repeating, (std::set<int>{18, 39, 43}));
}

TEST(LevelDefinitionsTest, EveryTableMissionHasItsPresentation) {
    ScopedLogCapture log(LogLevel::Warning);
    for (const LevelDefinition& level : LevelDefinitions::StoryLevelDefinitions()) {
        for (const MissionDefinition& mission : level.Missions) {
            // The table's missions may have been built before the capture began, so they are
            // constructed again to bring any failed lookup into this log.
            const MissionDefinition rebuilt(mission.Type, mission.SubType, mission.Count);
            EXPECT_FALSE(rebuilt.Text.empty()) << level.Scene;
            EXPECT_EQ(rebuilt.ShowIcon, !rebuilt.SpriteName.empty()) << level.Scene;
        }
    }
    EXPECT_TRUE(log.Lines().empty());
}

TEST(LevelDefinitionsTest, UnknownSceneNamesLogAndGiveNone) {
    // An unknown episode, wrong case, an empty name and a trailing space: the scene must match
    // exactly, with no trimming or case folding. A new capture per name keeps an earlier error
    // from satisfying a later check.
    for (const char* scene : {"Ep009Level001", "ep001level001", "", "Ep001Level001 "}) {
        ScopedLogCapture log;
        EXPECT_EQ(LevelDefinitions::GetLevelDefinitionByLevelName(scene), nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string(scene) + " couldn't be found from LevelDefinitions!"))
            << scene;
    }
}

TEST(LevelDefinitionsTest, EpisodesAreMatchedByIdentityNotByName) {
    // Equal in its fields but at another address. The levels point to the shared instance, so no
    // level belongs to the copy.
    const EpisodeDefinition copy = *StoryEpisode(StoryEpisodeID::KitchenI);
    ScopedLogCapture log;
    EXPECT_TRUE(LevelDefinitions::GetLevelDefinitionsFromEpisode(copy).empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Couldn't find any levels in Episode 厨房冒险"));
}

TEST(LevelDefinitionsTest, NextLevelIsTheStoryLevelWithTheFollowingIndex) {
    const LevelDefinition& racing1 = LevelDefinitions::RacingLevelDefinitions()[0];
    const LevelDefinition& challenge1 = LevelDefinitions::WalkChallengeLevelDefinitions()[0];
    const LevelDefinition& challenge3 = LevelDefinitions::WalkChallengeLevelDefinitions()[2];
    // Built from a scene alone. Ep003Level002 is level 13, after the 11 kitchen levels and one of
    // the next setting, so the expected successor is 14: the step is worked out from the scene.
    const LevelDefinition byScene("Ep003Level002");
    struct Case {
        const char* name;
        const LevelDefinition* current;
        const LevelDefinition* next;
    };
    const Case cases[] = {
        {"first story level", &Story(1), &Story(2)},
        {"end of an ordinary episode", &Story(5), &Story(6)},
        {"into a boss episode", &Story(10), &Story(11)},
        {"out of a boss episode", &Story(11), &Story(12)},
        {"before the last", &Story(43), &Story(44)},
        {"level known by scene only", &byScene, &Story(14)},
        // Nothing follows the story, and the other lists are no step of it: their indices
        // must not lead into the story (challenge 1 would unlock story level 2).
        {"last story level", &Story(44), nullptr},
        {"racing level", &racing1, nullptr},
        {"first walk-challenge level", &challenge1, nullptr},
        {"last walk-challenge level", &challenge3, nullptr},
        {"no current level", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        ScopedLogCapture log;
        EXPECT_EQ(LevelDefinitions::GetNextLevel(c.current), c.next) << c.name;
        // Reaching the end, or having no level at all, is an ordinary answer and logs nothing,
        // unlike a failed lookup by scene.
        EXPECT_TRUE(log.Lines().empty()) << c.name;
    }
}

TEST(LevelDefinitionsTest, DuplicateIndicesAreReportedOncePerRepeat) {
    std::vector<LevelDefinition> levels;
    // Reading left to right, the second 2 is the first repeat met and the last 1 the next, hence
    // the order 2, 1 in the log. Scenes are numbered by position so that the indices alone
    // collide.
    for (const int index : {1, 2, 2, 3, 1}) {
        levels.emplace_back(index, nullptr, "Scene" + std::to_string(levels.size()), std::vector<MissionDefinition>{},
                            LeaderboardID::ID::None);
    }
    ScopedLogCapture log;
    LevelDefinitions::CheckForDuplicates(levels);
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].text, "Duplicate level index found: 2");
    EXPECT_EQ(log.Lines()[1].text, "Duplicate level index found: 1");

    ScopedLogCapture tableLog;
    LevelDefinitions::CheckForDuplicates(LevelDefinitions::StoryLevelDefinitions());
    EXPECT_TRUE(tableLog.Lines().empty());
}

TEST(LevelDefinitionsMapTest, KeepsInsertionOrderAndTheFirstOfTwoSameScenes) {
    // b goes in before a although both its scene and its Index sort after, so a map that sorted by
    // either would fail.
    const LevelDefinition b(2, nullptr, "B", {}, LeaderboardID::ID::None);
    const LevelDefinition a(1, nullptr, "A", {}, LeaderboardID::ID::None);
    const LevelDefinition otherB(3, nullptr, "B", {}, LeaderboardID::ID::None);
    // The map hands back pointers to these definitions, so they must outlive it; declared first,
    // they are destroyed last.
    LevelDefinitionsMap map;
    map.Add(b);
    map.Add(a);
    ScopedLogCapture log;
    map.Add(otherB);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Duplicate level scene found: B"));
    EXPECT_EQ(map.Size(), 2u);
    EXPECT_EQ(std::vector<const LevelDefinition*>(map.begin(), map.end()),
              (std::vector<const LevelDefinition*>{&b, &a}));
    // The later B is reported and dropped, not swapped in: Find still gives the definition with
    // Index 2.
    EXPECT_EQ(map.Find("B"), &b);
    EXPECT_EQ(map.Find("C"), nullptr);
}

}  // namespace
