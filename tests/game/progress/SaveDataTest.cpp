// Saved progress: key spellings and encodings (the store is read by outside tools), defaults of a
// fresh install, the first-start set-up, racing bests and the shared mission flags.
#include <cmath>
#include <functional>
#include <limits>

#include "engine/core/Log.h"
#include "game/progress/EpisodeDefinitions.h"
#include "game/progress/LevelDefinitions.h"
#include "game/progress/ResourceManager.h"
#include "game/progress/SaveData.h"
#include "tests/game/progress/ProgressTestSupport.h"

using namespace tromble;
using tromble::testing::ProgressTest;

namespace {

// The scene must exist in the level definitions, because the lookup result is dereferenced at
// once.
const LevelDefinition& Level(const char* scene) { return *LevelDefinitions::GetLevelDefinitionByLevelName(scene); }

// Returns the definition itself and not a copy, so callers can recognise this episode by its
// address.
const EpisodeDefinition& Kitchen() {
    return *EpisodeDefinitions::GetStoryEpisodeDefinition(EpisodeDefinitions::StoryEpisodeID::KitchenI);
}

using SaveDataTest = ProgressTest;

// Pins each key together with the integer stored under it. The keys are written out in full here,
// so renaming a scene prefix, a suffix or a mission type in the game code shows up as a failure
// and not as silently lost progress.
TEST_F(SaveDataTest, EveryWriteUsesItsKeyAndEncoding) {
    const LevelDefinition level("Ep002Level003");
    const CharacterLibraryItem chef = MakeItem("Chef");
    // One write to the store: the key it must create, the call that makes it, and the integer
    // expected under that key.
    struct Case {
        const char* key;
        std::function<void()> write;
        int stored;
    };
    // SaveLevelData has two forms in this table: with two arguments it saves the star count, with
    // three it saves the score and the time. The lambdas that capture by reference rely on level
    // and chef outliving the loop below.
    const Case cases[] = {
        {"CoinAmount", [] { SaveData::SaveSCAmount(55); }, 55},
        {"HasLaunchedGameBefore", [] { SaveData::SetHasLaunchedBefore(); }, 1},
        {"AudioSFXMuted", [] { SaveData::SetSFXMuted(true); }, 1},
        {"AudioMusicMuted", [] { SaveData::SetMusicMuted(true); }, 1},
        {"DashLevelCompleted", [] { SaveData::SaveDashLevelCompleted(); }, 1},
        {"CurrentCharacterIndex", [] { SaveData::SetCurrentCharacterIndex(3); }, 3},
        {"CharacterChefUnlocked", [&] { SaveData::UnlockCharacter(chef); }, 1},
        {"EpisodeData厨房 ILocked", [] { SaveData::SaveEpisodeLocked(EpisodeDefinition("厨房 I"), false); }, 0},
        {"LevelDataEp002Level003Locked", [&] { SaveData::SaveLevelLocked(level, false); }, 0},
        {"LevelDataEp002Level003StarCount", [&] { SaveData::SaveLevelData(level, 2); }, 2},
        {"LevelDataEp002Level003BestScore", [&] { SaveData::SaveLevelData(level, 8100, 61.5f); }, 8100},
        {"LevelDataEp002Level003MissionPhysicsCompleted",
         [&] {
             // The key ends in the mission type only. The sub-type and the amount of 2 leave no
             // trace in it, which is why missions of one type in a level share a flag.
             SaveData::SaveLevelMissionCompleted(level, MissionDefinition(MissionType::Physics,
                                                                          MissionSubType::Physics_SodaCan, 2));
         },
         1},
        {"LevelDataEp002Level003MissionFinishLevelCompleted",
         [&] {
             SaveData::SaveLevelMissionCompleted(level,
                                                 MissionDefinition(MissionType::FinishLevel, MissionSubType::None, 0));
         },
         1},
        {"LastSelectedEpisode", [] { SaveData::SaveLastSelectedEpisode(4); }, 4},
        {"LevelPlayCount",
         [] {
             // Two calls on an empty store count 0, 1, 2, which shows that the method increments
             // the saved value and does not just set it to 1.
             SaveData::SaveLevelPlayCount();
             SaveData::SaveLevelPlayCount();
         },
         2},
        {"RateThisAppShown", [] { SaveData::SaveRateThisAppShown(); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Every case starts from an empty store. Otherwise an earlier case could have created the
        // key already, or left a count or a best score that changes what this write stores.
        engine::Store().DeleteAll();
        c.write();
        EXPECT_TRUE(engine::Store().HasKey(c.key));
        // The fallback -99 is not an expected value in any row, so a value that cannot be read as
        // an integer fails the comparison.
        EXPECT_EQ(engine::Store().GetInt(c.key, -99), c.stored);
    }

    // The float values are checked apart from the table, whose expected value is an integer.
    engine::Store().DeleteAll();
    SaveData::SaveLastSavedRotationValue(312.5f);
    EXPECT_FLOAT_EQ(engine::Store().GetFloat("LastSavedRotationValue", -1.0f), 312.5f);
    // The store was just emptied, so there is no earlier best time and 61.5 is kept.
    SaveData::SaveLevelData(level, 10, 61.5f);
    EXPECT_FLOAT_EQ(engine::Store().GetFloat("LevelDataEp002Level003BestTime", -1.0f), 61.5f);
}

// Writes a set of values first and reads them all afterwards, so a write that overwrote another
// value's key would be noticed. The level gets its stars and its score from two separate calls,
// and the second must leave the 3 stars in place.
TEST_F(SaveDataTest, ValuesReadBackThroughTheirReaders) {
    const LevelDefinition level("Ep003Level001");
    const CharacterLibraryItem chef = MakeItem("Chef");
    SaveData::SaveSCAmount(7);
    SaveData::SetSFXMuted(true);
    SaveData::SetCurrentCharacterIndex(2);
    SaveData::UnlockCharacter(chef);
    SaveData::SaveLevelLocked(level, false);
    SaveData::SaveLevelData(level, 3);
    SaveData::SaveLevelData(level, 4200, 75.25f);
    SaveData::SaveLastSelectedEpisode(5);
    SaveData::SaveLastSavedRotationValue(245.0f);

    EXPECT_EQ(SaveData::GetSCAmount(), 7);
    EXPECT_TRUE(SaveData::IsSFXMuted());
    // Only the sound effects were muted; the music has its own flag and keeps its default.
    EXPECT_FALSE(SaveData::IsMusicMuted());
    EXPECT_EQ(SaveData::GetCurrentCharacterIndex(), 2);
    EXPECT_TRUE(SaveData::IsCharacterUnlocked(chef));
    // Chef and Robot differ in name, and the name is part of the key, so unlocking one leaves the
    // other locked.
    EXPECT_FALSE(SaveData::IsCharacterUnlocked(MakeItem("Robot")));
    const SaveData::LevelSaveData saved = SaveData::GetLevelSaveData(level);
    EXPECT_FALSE(saved.Locked);
    EXPECT_EQ(saved.StarsAchieved, 3);
    EXPECT_EQ(saved.BestScore, 4200);
    EXPECT_FLOAT_EQ(saved.BestTime, 75.25f);
    EXPECT_EQ(SaveData::GetLastSelectedEpisode(), 5);
    EXPECT_FLOAT_EQ(SaveData::GetLastSavedRotationValue(), 245.0f);
}

// A flag reads true only for a stored 1, whatever its default; a missing key gives the default.
TEST_F(SaveDataTest, FlagsReadTrueOnlyForAStoredOne) {
    // The two flags read below have opposite defaults: the music is not muted and an episode is
    // locked. Using both shows that a stored 2 or -1 reads false even where a missing key would
    // read true.
    const EpisodeDefinition episode("Test");
    const std::pair<int, bool> cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
    for (const auto& [stored, reads] : cases) {
        SCOPED_TRACE(stored);
        engine::Store().SetInt("AudioMusicMuted", stored);
        engine::Store().SetInt("EpisodeDataTestLocked", stored);
        EXPECT_EQ(SaveData::IsMusicMuted(), reads);
        EXPECT_EQ(SaveData::GetEpisodeSaveData(episode).Locked, reads);
    }
    // With the keys gone, each flag falls back to its own default, so the two reads now differ.
    engine::Store().DeleteAll();
    EXPECT_FALSE(SaveData::IsMusicMuted());
    EXPECT_TRUE(SaveData::GetEpisodeSaveData(episode).Locked);
}

// Nothing is written here; every value comes from the reader's default on an empty store. A level
// without saved data is locked and has no stars, score or time.
TEST_F(SaveDataTest, FreshInstallReadsItsDefaults) {
    EXPECT_EQ(SaveData::GetSCAmount(), 200);
    EXPECT_EQ(SaveData::GetStarCount(), 0);
    EXPECT_FALSE(SaveData::HasLaunchedBefore());
    EXPECT_FALSE(SaveData::HasDashLevelCompleted());
    EXPECT_EQ(SaveData::GetLevelPlayCount(), 0);
    EXPECT_FALSE(SaveData::GetRateThisAppShown());
    const SaveData::LevelSaveData level = SaveData::GetLevelSaveData(Level("Ep001Level001"));
    EXPECT_TRUE(level.Locked);
    EXPECT_EQ(level.StarsAchieved, 0);
    EXPECT_EQ(level.BestScore, 0);
    EXPECT_EQ(level.BestTime, 0.0f);
}

TEST_F(SaveDataTest, FirstStartUnlocksTheFirstLevelEpisodeAndCharacter) {
    // The library has to be in the world before the set-up runs, because UnlockFirstAssets takes
    // no argument and finds it by itself.
    CharacterLibrary* library = MakeLibrary({"Trombler", "Chef", "Robot"});
    SaveData::SetCurrentCharacterIndex(2);  // left over from nothing in particular: the set-up resets it
    SaveData::UnlockFirstAssets();

    EXPECT_TRUE(SaveData::HasLaunchedBefore());
    for (const LevelDefinition* level : LevelDefinitions::GetAllLevelsAsList()) {
        SCOPED_TRACE(level->Scene);
        // The comparison is the expected lock state: false for Ep001Level001 and true for every
        // other level.
        EXPECT_EQ(SaveData::GetLevelSaveData(*level).Locked, level->Scene != "Ep001Level001");
    }
    // The episode is taken by reference because the check compares addresses; a copy would never
    // equal Kitchen() and the unlocked episode would be expected to be locked.
    for (const EpisodeDefinition& episode : EpisodeDefinitions::StoryEPDefs()) {
        EXPECT_EQ(SaveData::GetEpisodeSaveData(episode).Locked, &episode != &Kitchen()) << episode.Name;
    }
    EXPECT_TRUE(SaveData::IsCharacterUnlocked(library->Characters[0]));
    EXPECT_FALSE(SaveData::IsCharacterUnlocked(library->Characters[1]));
    EXPECT_EQ(SaveData::GetCurrentCharacterIndex(), 0);
    // The set-up also selects the character for the running game, not just the saved index. The
    // shared prefab pointer identifies it.
    EXPECT_EQ(CharacterLibrary::CurrentCharacter().prefab, library->Characters[0].Character.prefab);
    EXPECT_EQ(SaveData::GetSCAmount(), 200);
    EXPECT_EQ(SaveData::GetStarCount(), 0);
}

// Changes what the first call set up and then calls it again. A repeated set-up would show in each
// check: index 0, the first character, and the first level unlocked.
TEST_F(SaveDataTest, LaterStartsDoNotRepeatTheFirstStartSetUp) {
    CharacterLibrary* library = MakeLibrary({"Trombler", "Chef", "Robot"});
    SaveData::UnlockFirstAssets();
    // The player has since chosen another character; a tool relocked the first level.
    SaveData::SetCurrentCharacterIndex(2);
    // The saved index and the current character are separate values, so the test sets both and
    // checks both.
    CharacterLibrary::SetCurrentCharacter(library->Characters[2].Character);
    SaveData::SaveLevelLocked(Level("Ep001Level001"), true);

    SaveData::UnlockFirstAssets();
    EXPECT_EQ(SaveData::GetCurrentCharacterIndex(), 2);
    EXPECT_EQ(CharacterLibrary::CurrentCharacter().prefab, library->Characters[2].Character.prefab);
    EXPECT_TRUE(SaveData::GetLevelSaveData(Level("Ep001Level001")).Locked);
}

// No library is created here. The missing library costs only the character part: the level and the
// episode are still unlocked, and the start still counts as the first launch.
TEST_F(SaveDataTest, FirstStartWithoutALibraryUnlocksTheRestAndSaysSo) {
    engine::ScopedLogCapture log;
    SaveData::UnlockFirstAssets();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no character library"));
    EXPECT_FALSE(SaveData::GetLevelSaveData(Level("Ep001Level001")).Locked);
    EXPECT_FALSE(SaveData::GetEpisodeSaveData(Kitchen()).Locked);
    EXPECT_TRUE(SaveData::HasLaunchedBefore());
}

// Each row is a save on top of the previous ones; the expected values are the saved bests after it.
TEST_F(SaveDataTest, RacingResultsKeepTheBestScoreAndTheBestTimeApart) {
    // The rows build on each other, so their order matters. In the third row 6000 replaces 5000
    // while the time stays at 80; in the fourth the score of 100 is ignored while 70.5 replaces
    // 80. One result can therefore improve either value without touching the other.
    const LevelDefinition& race = Level("Racing001");
    struct Case {
        const char* what;
        int score;
        float time;
        int bestScore;
        float bestTime;
    };
    const Case cases[] = {
        {"first result", 5000, 80.0f, 5000, 80.0f},
        {"lower score, longer time", 4000, 90.0f, 5000, 80.0f},
        {"higher score, longer time", 6000, 95.0f, 6000, 80.0f},
        {"lower score, shorter time", 100, 70.5f, 6000, 70.5f},
        {"equal score and time", 6000, 70.5f, 6000, 70.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaveData::SaveLevelData(race, c.score, c.time);
        const SaveData::LevelSaveData saved = SaveData::GetLevelSaveData(race);
        EXPECT_EQ(saved.BestScore, c.bestScore);
        EXPECT_FLOAT_EQ(saved.BestTime, c.bestTime);
    }
}

// A never-saved best time reads 0, yet compares as infinity, so even a long first time is kept.
TEST_F(SaveDataTest, TheFirstTimeOfARaceIsAlwaysSaved) {
    // If the missing time were compared as the 0 it reads as, 1000 would not be shorter and no
    // first time could ever be saved.
    const LevelDefinition& race = Level("Racing002");
    EXPECT_EQ(SaveData::GetLevelSaveData(race).BestTime, 0.0f);
    SaveData::SaveLevelData(race, 0, 1000.0f);
    EXPECT_FLOAT_EQ(SaveData::GetLevelSaveData(race).BestTime, 1000.0f);
    EXPECT_EQ(SaveData::GetLevelSaveData(race).BestScore, 0);
    EXPECT_FALSE(engine::Store().HasKey("LevelDataRacing002BestScore"));  // 0 is not above the default
}

// Level 18 has two Custom missions; their completion keys are the same.
TEST_F(SaveDataTest, MissionsOfOneTypeInALevelShareTheirFlag) {
    const LevelDefinition& level = Level("Ep004Level002");
    // The size is asserted, not just expected, because the test must stop before indexing a
    // shorter list.
    ASSERT_EQ(level.Missions.size(), 3u);
    const MissionDefinition& lowerBridge = level.Missions[1];
    const MissionDefinition& grillOff = level.Missions[2];
    // Confirms that the two missions really are different ones, so that the shared flag below
    // comes from their common type.
    ASSERT_EQ(lowerBridge.SubType, MissionSubType::Custom_LowerBridge);
    ASSERT_EQ(grillOff.SubType, MissionSubType::Custom_GrillTurnOff);

    // One save completes both Custom missions, and the star total counts missions and not flags,
    // so it becomes 2. The first mission has another type and stays open.
    SaveData::SaveLevelMissionCompleted(level, lowerBridge);
    EXPECT_TRUE(SaveData::IsMissionCompleted(level, grillOff));
    EXPECT_FALSE(SaveData::IsMissionCompleted(level, level.Missions[0]));
    EXPECT_EQ(SaveData::GetStarCount(), 2);
}

// Completes just the first mission of each story level, which gives one star per level and 44 in
// all.
TEST_F(SaveDataTest, StarTotalCountsStoryMissionsOnly) {
    for (const LevelDefinition* level : LevelDefinitions::GetStoryLevelsAsList()) {
        SaveData::SaveLevelMissionCompleted(*level, level->Missions[0]);
    }
    EXPECT_EQ(SaveData::GetStarCount(), 44);  // no level shares the first mission's type

    // Flags under racing and walk-challenge scenes never count.
    for (const LevelDefinition* level : LevelDefinitions::GetAllLevelsAsList()) {
        // Levels with missions are skipped; the others get a completion flag of their own, which
        // must leave the total at 44.
        if (level->HasMissions()) continue;
        SaveData::SaveLevelMissionCompleted(*level,
                                            MissionDefinition(MissionType::FinishLevel, MissionSubType::None, 0));
    }
    EXPECT_EQ(SaveData::GetStarCount(), 44);
}

// 132 stars over the 44 story levels is three per level on average. Missions that share a flag are
// saved twice, which does no harm, and each still gives its own star.
TEST_F(SaveDataTest, AllMissionsCompletedGiveTheMaximum) {
    for (const LevelDefinition* level : LevelDefinitions::GetStoryLevelsAsList()) {
        for (const MissionDefinition& mission : level->Missions) SaveData::SaveLevelMissionCompleted(*level, mission);
    }
    EXPECT_EQ(SaveData::GetStarCount(), 132);
}

TEST_F(SaveDataTest, CountersAndTheBalanceSaturateInsteadOfOverflowing) {
    // Written straight to the store because the counter's own method can only add one per call.
    engine::Store().SetInt("LevelPlayCount", std::numeric_limits<int>::max());
    SaveData::SaveLevelPlayCount();
    EXPECT_EQ(SaveData::GetLevelPlayCount(), std::numeric_limits<int>::max());

    // The sum would pass the largest integer by 95 and the difference below would pass the
    // smallest by 95. Both must stop at the limit, since overflow of a signed integer is undefined
    // in C++.
    SaveData::SaveSCAmount(std::numeric_limits<int>::max() - 5);
    ResourceManager::AddSC(100);
    EXPECT_EQ(SaveData::GetSCAmount(), std::numeric_limits<int>::max());
    SaveData::SaveSCAmount(std::numeric_limits<int>::min() + 5);
    ResourceManager::DeductSC(100);
    EXPECT_EQ(SaveData::GetSCAmount(), std::numeric_limits<int>::min());
}

}  // namespace
