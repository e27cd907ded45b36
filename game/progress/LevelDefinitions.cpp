/*
 * Turns constant rows into three lists of levels and a map over them, and answers lookups by
 * scene, by episode and by story order. All of this lives in one static Tables object, built on
 * first access, which in turn makes the episode tables build themselves. The accessors give out
 * views of or pointers to the records in that object, not copies, so a level keeps one address
 * however it is reached.
 */
#include "game/progress/LevelDefinitions.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "engine/core/Log.h"
#include "game/progress/EpisodeDefinitions.h"

namespace tromble {

namespace {

using enum MissionType;
using enum MissionSubType;
using enum EpisodeDefinitions::StoryEpisodeID;
using StoryEpisodeID = EpisodeDefinitions::StoryEpisodeID;
using RacingEpisodeID = EpisodeDefinitions::RacingEpisodeID;
using Leaderboard = LeaderboardID::ID;

// Constant form of a mission, which BuildMissions turns into a MissionDefinition at run time.
struct MissionRow {
    MissionType type;
    MissionSubType subType;
    int count;
};

// First mission of most story levels. Rows with another main goal list that instead, as
// Ep002Level005 does with Custom_OpenGate. None is the MissionSubType member here; the
// leaderboard's None is written with its qualifier.
constexpr MissionRow kFinishLevel = {FinishLevel, None, 0};

struct StoryLevelRow {
    // Must run without gaps across the episodes: GetNextLevel looks for the index plus one, so a
    // missing number would end the story there.
    int index;
    // Must be unique among the story rows, because GetNextLevel takes the first story level with a
    // matching scene.
    const char* scene;
    // Replaced by a pointer to the shared episode instance when the level is built.
    StoryEpisodeID episode;
    // A row that listed only two missions would still produce a third, zero-valued one, since
    // BuildMissions converts all three elements.
    MissionRow missions[3];
};

// Each ordinary episode holds five consecutive levels, each boss episode one. Scenes are named
// "Ep" + ordinary-episode number + "Level" + level within the episode, or "Boss" + boss number.
constexpr StoryLevelRow kStoryLevels[] = {
    {1, "Ep001Level001", KitchenI, {kFinishLevel, {Collect, Collectible_SugarCube, 3}, {Physics, Physics_SodaCan, 2}}},
    {2,
     "Ep001Level002",
     KitchenI,
     {kFinishLevel, {Physics, Physics_MilkCarton, 2}, {Collect, Collectible_SugarCube, 3}}},
    {3,
     "Ep001Level003",
     KitchenI,
     {kFinishLevel, {Physics, Physics_CoffeeCup, 9}, {Collect, Collectible_SugarCube, 5}}},
    {4, "Ep001Level004", KitchenI, {kFinishLevel, {Custom, Custom_ArmCatapult, 0}, {Physics, Physics_SodaCan, 4}}},
    {5, "Ep001Level005", KitchenI, {kFinishLevel, {Defeat, Defeat_PotChaser, 0}, {Physics, Physics_SodaCan, 5}}},
    {6, "Ep002Level001", KitchenII, {kFinishLevel, {Custom, Custom_CoolIron, 0}, {Dash, Dash_CoffeeCup, 3}}},
    {7, "Ep002Level002", KitchenII, {kFinishLevel, {Custom, Custom_DryRoom, 0}, {Find, Find_Lollipop, 0}}},
    {8, "Ep002Level003", KitchenII, {kFinishLevel, {Defeat, Defeat_Toaster, 0}, {Find, Find_Lollipop, 0}}},
    {9, "Ep002Level004", KitchenII, {kFinishLevel, {Defeat, Defeat_Vacuum, 0}, {Collect, Collectible_SugarCube, 5}}},
    {10,
     "Ep002Level005",
     KitchenII,
     {{Custom, Custom_OpenGate, 0}, {Find, Find_Key, 0}, {Collect, Collectible_SugarCube, 9}}},
    {11,
     "Boss001",
     KitchenBoss,
     {{Defeat, Defeat_Boss, 0}, {Find, Find_Lollipop, 0}, {Physics, Physics_WineBottle, 4}}},
    {12, "Ep003Level001", BackyardI, {kFinishLevel, {Collect, Collectible_SugarCube, 9}, {Dash, Dash_WineBottle, 2}}},
    {13, "Ep003Level002", BackyardI, {kFinishLevel, {Physics, Physics_PaperRoll, 3}, {Custom, Custom_PressRemote, 0}}},
    {14, "Ep003Level003", BackyardI, {kFinishLevel, {Defeat, Defeat_LawnMover, 0}, {Dash, Dash_WineBottle, 2}}},
    {15, "Ep003Level004", BackyardI, {kFinishLevel, {Find, Find_Lollipop, 0}, {Custom, Custom_GrillTurnOn, 0}}},
    {16, "Ep003Level005", BackyardI, {kFinishLevel, {Custom, Custom_ArmCatapult, 0}, {Physics, Physics_SodaCan, 4}}},
    {17, "Ep004Level001", BackyardII, {kFinishLevel, {Defeat, Defeat_TennisMachine, 0}, {Find, Find_Lollipop, 0}}},
    {18,
     "Ep004Level002",
     BackyardII,
     {kFinishLevel, {Custom, Custom_LowerBridge, 0}, {Custom, Custom_GrillTurnOff, 0}}},
    {19,
     "Ep004Level003",
     BackyardII,
     {{Defeat, Defeat_Chainsaw, 0}, {Physics, Physics_Football, 0}, {Find, Find_Lollipop, 0}}},
    {20,
     "Ep004Level004",
     BackyardII,
     {{Defeat, Defeat_LeafBlower, 0}, {Find, Find_Lollipop, 0}, {Dash, Dash_WineBottle, 0}}},
    {21,
     "Ep004Level005",
     BackyardII,
     {{Defeat, Defeat_Sprinkler, 0}, {Find, Find_Key, 0}, {Custom, Custom_OpenGate, 0}}},
    {22, "Boss002", BackyardBoss, {{Defeat, Defeat_Boss, 0}, {Find, Find_Lollipop, 0}, {Physics, Physics_SodaCan, 4}}},
    {23, "Ep005Level001", GymI, {kFinishLevel, {Find, Find_Lollipop, 0}, {Custom, Custom_LaunchSeeSaw, 0}}},
    {24, "Ep005Level002", GymI, {kFinishLevel, {Physics, Physics_RubberBall, 6}, {Custom, Custom_WalkOnTreadmill, 0}}},
    {25, "Ep005Level003", GymI, {kFinishLevel, {Collect, Collectible_SugarCube, 8}, {Physics, Physics_SodaCan, 6}}},
    {26, "Ep005Level004", GymI, {kFinishLevel, {Physics, Physics_GymBottle, 5}, {Find, Find_Lollipop, 0}}},
    {27, "Ep005Level005", GymI, {kFinishLevel, {Custom, Custom_BreakGlass, 0}, {Physics, Physics_Football, 2}}},
    {28, "Ep006Level001", GymII, {kFinishLevel, {Collect, Collectible_SugarCube, 5}, {Custom, Custom_AddWeight, 0}}},
    {29, "Ep006Level002", GymII, {kFinishLevel, {Find, Find_Lollipop, 0}, {Physics, Physics_GymBottle, 4}}},
    {30, "Ep006Level003", GymII, {kFinishLevel, {Find, Find_Lollipop, 0}, {Custom, Custom_CarryShield, 0}}},
    {31,
     "Ep006Level004",
     GymII,
     {{Custom, Custom_MakeBridge, 0}, {Defeat, Defeat_BikeWheel, 0}, {Dash, Dash_CoffeeCup, 3}}},
    {32, "Ep006Level005", GymII, {{Custom, Custom_OpenGate, 0}, {Find, Find_Key, 0}, {Physics, Physics_GymBottle, 3}}},
    {33, "Boss003", GymBoss, {{Defeat, Defeat_Boss, 0}, {Find, Find_Lollipop, 0}, {Physics, Physics_GymBottle, 3}}},
    {34, "Ep007Level001", DrivewayI, {kFinishLevel, {Dash, Dash_BeerBottle, 4}, {Find, Find_Lollipop, 0}}},
    {35,
     "Ep007Level002",
     DrivewayI,
     {kFinishLevel, {Physics, Physics_Football, 0}, {Collect, Collectible_SugarCube, 8}}},
    {36, "Ep007Level003", DrivewayI, {kFinishLevel, {Custom, Custom_LiftPile, 0}, {Defeat, Defeat_Jackhammer, 0}}},
    {37, "Ep007Level004", DrivewayI, {kFinishLevel, {Find, Find_Key, 0}, {Physics, Physics_SodaCan, 6}}},
    {38, "Ep007Level005", DrivewayI, {kFinishLevel, {Physics, Physics_PaperRoll, 4}, {Defeat, Defeat_ConreteMixer, 0}}},
    {39,
     "Ep008Level001",
     DrivewayII,
     {kFinishLevel, {Physics, Physics_WineBottle, 2}, {Physics, Physics_BeerBottle, 5}}},
    {40, "Ep008Level002", DrivewayII, {kFinishLevel, {Find, Find_Lollipop, 0}, {Physics, Physics_Football, 2}}},
    {41,
     "Ep008Level003",
     DrivewayII,
     {kFinishLevel, {Defeat, Defeat_CarWheel, 0}, {Collect, Collectible_SugarCube, 8}}},
    {42, "Ep008Level004", DrivewayII, {kFinishLevel, {Physics, Physics_CoffeeCup, 4}, {Dash, Dash_WineBottle, 5}}},
    {43, "Ep008Level005", DrivewayII, {{Custom, Custom_OpenGate, 0}, {Find, Find_Key, 0}, {Find, Find_Lollipop, 0}}},
    {44, "Boss004", DrivewayBoss, {{Defeat, Defeat_Boss, 0}, {Dash, Dash_BeerBottle, 3}, {Find, Find_Lollipop, 0}}},
};

// A race has a leaderboard where a story level has missions.
struct RacingLevelRow {
    // Counts from 1 again, so an index identifies a level only together with its list.
    int index;
    const char* scene;
    RacingEpisodeID episode;
    Leaderboard leaderboard;
};

constexpr RacingLevelRow kRacingLevels[] = {
    {1, "Racing001", RacingEpisodeID::RacingKitchen, Leaderboard::KitchenScore},
    {2, "Racing002", RacingEpisodeID::RacingYard, Leaderboard::BackyardScore},
    {3, "Racing003", RacingEpisodeID::RacingGym, Leaderboard::GymScore},
};

// These levels have neither episode, missions nor leaderboard, so a row needs just an index and a
// scene.
struct WalkChallengeLevelRow {
    int index;
    const char* scene;
};

// Each name is "Challenge" followed by the name of a story scene. GetNextLevel compares whole
// names, so ChallengeEp001Level003 does not match Ep001Level003.
constexpr WalkChallengeLevelRow kWalkChallengeLevels[] = {
    {1, "ChallengeEp001Level003"},
    {2, "ChallengeEp003Level001"},
    {3, "ChallengeEp007Level002"},
};

// Taking the array by reference keeps its length in the type, so an array of another size does not
// compile.
std::vector<MissionDefinition> BuildMissions(const MissionRow (&rows)[3]) {
    std::vector<MissionDefinition> missions;
    for (const MissionRow& row : rows) {
        // The rows have no column for the last argument, so each mission gets the same 1.0f.
        missions.emplace_back(row.type, row.subType, row.count, 1.0f);
    }
    return missions;
}

// The three lists and the map over them. Built in place once, so the map's pointers into the
// lists stay valid for the whole run.
struct Tables {
    std::vector<LevelDefinition> story;
    std::vector<LevelDefinition> racing;
    std::vector<LevelDefinition> walkChallenge;
    // Declared after the lists, so it is destroyed before the records it points to.
    LevelDefinitionsMap map;

    // The lists must be complete before the map is filled: emplace_back may reallocate a vector,
    // which would leave pointers taken earlier dangling. For the same reason nothing may be added
    // to a list later.
    Tables() {
        for (const StoryLevelRow& row : kStoryLevels) {
            // The episode lists finish building during this constructor, so they are also
            // destroyed after these tables and the episode pointers stay valid throughout.
            story.emplace_back(row.index, EpisodeDefinitions::GetStoryEpisodeDefinition(row.episode), row.scene,
                               BuildMissions(row.missions), Leaderboard::None);
        }
        for (const RacingLevelRow& row : kRacingLevels) {
            racing.emplace_back(row.index, EpisodeDefinitions::GetRacingEpisodeDefinition(row.episode), row.scene,
                                std::vector<MissionDefinition>{}, row.leaderboard);
        }
        for (const WalkChallengeLevelRow& row : kWalkChallengeLevels) {
            // The null episode keeps these levels out of GetLevelDefinitionsFromEpisode, which
            // compares with the address of an actual episode.
            walkChallenge.emplace_back(row.index, nullptr, row.scene, std::vector<MissionDefinition>{},
                                       Leaderboard::None);
        }
        // Loops over pointers to the lists, because a braced list of the vectors themselves would
        // copy them and the map would point into temporaries.
        for (const std::vector<LevelDefinition>* list : {&story, &racing, &walkChallenge}) {
            for (const LevelDefinition& level : *list) {
                map.Add(level);
            }
        }
        // Receives the list directly: calling StoryLevelDefinitions() here would enter GetTables()
        // again while its static is still being initialized. Racing and walk-challenge levels are
        // left out, as their indices 1 to 3 also occur in the story.
        LevelDefinitions::CheckForDuplicates(story);
    }
};

// The single way to the tables; the first call runs the constructor and later calls return the
// same object.
const Tables& GetTables() {
    static const Tables tables;
    return tables;
}

// The pointers refer to the elements behind the span, so they last only as long as that storage;
// both callers pass a list from the static tables.
std::vector<const LevelDefinition*> PointersTo(std::span<const LevelDefinition> levels) {
    std::vector<const LevelDefinition*> list;
    list.reserve(levels.size());
    for (const LevelDefinition& level : levels) {
        list.push_back(&level);
    }
    return list;
}

}  // namespace

// Calling this early moves the building work, and errors logged during it, to a chosen moment.
// Without it the first accessor does the same.
void LevelDefinitions::Initialize() { GetTables(); }

std::span<const LevelDefinition> LevelDefinitions::StoryLevelDefinitions() { return GetTables().story; }

std::span<const LevelDefinition> LevelDefinitions::RacingLevelDefinitions() { return GetTables().racing; }

std::span<const LevelDefinition> LevelDefinitions::WalkChallengeLevelDefinitions() { return GetTables().walkChallenge; }

const LevelDefinitionsMap& LevelDefinitions::LevelDefinitionsDict() { return GetTables().map; }

// Scans the levels of all three lists and matches the episode by address. The argument must
// therefore be the shared instance from EpisodeDefinitions; a record built from a name alone
// matches nothing and ends in the error below.
std::vector<const LevelDefinition*> LevelDefinitions::GetLevelDefinitionsFromEpisode(const EpisodeDefinition& episode) {
    std::vector<const LevelDefinition*> levels;
    for (const LevelDefinition* level : LevelDefinitionsDict()) {
        if (level->Episode == &episode) {
            levels.push_back(level);
        }
    }
    // These checks only log: the list is returned as found, even when empty or longer than five. A
    // boss episode with its one level passes silently.
    if (levels.empty()) {
        engine::Log::Error("Couldn't find any levels in Episode " + episode.Name);
    } else if (levels.size() > 5) {
        engine::Log::Error("There are more than 5 levels defined in Episode " + episode.Name);
    }
    return levels;
}

// Searches the map, so racing and walk-challenge scenes are found as well as story ones. An
// unknown scene is logged and gives null.
const LevelDefinition* LevelDefinitions::GetLevelDefinitionByLevelName(std::string_view scene) {
    const LevelDefinition* level = LevelDefinitionsDict().Find(scene);
    if (level == nullptr) {
        engine::Log::Error(std::string(scene) + " couldn't be found from LevelDefinitions!");
    }
    return level;
}

// Locates the current level in the story by scene name, then searches for the following index.
// Ep001Level005 has index 5, so the result is index 6, Ep002Level001: the step crosses into the
// next episode without special handling.
const LevelDefinition* LevelDefinitions::GetNextLevel(const LevelDefinition* current) {
    if (current == nullptr) {
        return nullptr;
    }
    const std::span<const LevelDefinition> story = StoryLevelDefinitions();
    const auto inStory = std::find_if(story.begin(), story.end(), [current](const LevelDefinition& level) {
        return level.Scene == current->Scene;
    });
    // Racing and walk-challenge levels are no step of the story: they lead back to the menu.
    if (inStory == story.end()) {
        return nullptr;
    }
    // Uses the table record's index, not that of the argument, so a level built from its scene
    // name alone, with Index 0, works too.
    const int nextIndex = inStory->Index + 1;
    const auto next = std::find_if(story.begin(), story.end(),
                                   [nextIndex](const LevelDefinition& level) { return level.Index == nextIndex; });
    // Boss004 has index 44 and no level has 45, so the end of the story gives null, just like a
    // level outside the story.
    return next == story.end() ? nullptr : &*next;
}

// The order is the map's iteration order. The caller owns the vector, but the levels in it are the
// shared records.
std::vector<const LevelDefinition*> LevelDefinitions::GetAllLevelsAsList() {
    const LevelDefinitionsMap& map = LevelDefinitionsDict();
    return {map.begin(), map.end()};
}

std::vector<const LevelDefinition*> LevelDefinitions::GetStoryLevelsAsList() {
    return PointersTo(StoryLevelDefinitions());
}

// Follows the row order, Racing001 to Racing003.
std::vector<const LevelDefinition*> LevelDefinitions::GetRacingLevelsAsList() {
    return PointersTo(RacingLevelDefinitions());
}

// Counts map entries, so racing and walk-challenge levels are included, unlike in the story count
// below.
int LevelDefinitions::GetLevelCount() { return static_cast<int>(LevelDefinitionsDict().Size()); }

int LevelDefinitions::GetStoryLevelCount() { return static_cast<int>(StoryLevelDefinitions().size()); }

// Reports repeats without removing them.
void LevelDefinitions::CheckForDuplicates(std::span<const LevelDefinition> levels) {
    std::unordered_set<int> seen;
    for (const LevelDefinition& level : levels) {
        // The second member of insert's result is false when the index was already in the set, so
        // indices 3, 3, 3 log two errors.
        if (!seen.insert(level.Index).second) {
            engine::Log::Error("Duplicate level index found: " + std::to_string(level.Index));
        }
    }
}

}  // namespace tromble
