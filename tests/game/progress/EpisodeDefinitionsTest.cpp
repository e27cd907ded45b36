/*
 * Checks the fixed tables of story and racing episodes: their size, order and titles, the lookup
 * from an id to a table entry, and the question whether the episode before a given one is locked.
 * Ids are zero-based positions while the Index of a row counts from one, and several tests hinge
 * on that offset. Lookups hand out pointers into the shared tables, so addresses are compared as
 * well as fields. The lock state comes from a reader function passed in by the caller; a spy
 * stands in for it here and records which episode was asked about.
 */
#include "game/progress/EpisodeDefinitions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"

using namespace tromble;
using engine::LogLevel;
using engine::ScopedLogCapture;
using EpisodeType = EpisodeDefinition::EpisodeType;
using StoryEpisodeID = EpisodeDefinitions::StoryEpisodeID;
using RacingEpisodeID = EpisodeDefinitions::RacingEpisodeID;

namespace {

TEST(EpisodeDefinitionsTest, ListsHoldTwelveStoryAndThreeRacingEpisodesIndexedFromOne) {
    const auto story = EpisodeDefinitions::StoryEPDefs();
    const auto racing = EpisodeDefinitions::RacingEPDefs();
    ASSERT_EQ(story.size(), 12u);
    ASSERT_EQ(racing.size(), 3u);
    // One title list serves both tables: positions 0 to 11 are the story titles and 12 to 14 the
    // racing ones, so a title inserted in the middle shifts those after it.
    const auto& titles = EpisodeDefinitions::chineseTip();
    for (std::size_t i = 0; i < story.size(); ++i) {
        EXPECT_EQ(story[i].Index, static_cast<int>(i + 1));
        EXPECT_EQ(story[i].Name, titles[i]);
        // Every setting has two ordinary episodes followed by a boss episode.
        EXPECT_EQ(story[i].Type, i % 3 == 2 ? EpisodeType::Boss : EpisodeType::Levels) << i;
    }
    for (std::size_t i = 0; i < racing.size(); ++i) {
        EXPECT_EQ(racing[i].Index, static_cast<int>(i + 1));
        EXPECT_EQ(racing[i].Name, titles[12 + i]);
        EXPECT_EQ(racing[i].Type, EpisodeType::Racing);
    }
}

TEST(EpisodeDefinitionsTest, RowsMatchTheEpisodeTable) {
    struct Row {
        const EpisodeDefinition* episode;
        int index;
        const char* name;
        EpisodeType type;
        int starsRequired;
    };
    const Row rows[] = {
        {EpisodeDefinitions::GetStoryEpisodeDefinition(StoryEpisodeID::KitchenI), 1, "厨房冒险", EpisodeType::Levels,
         0},
        {EpisodeDefinitions::GetStoryEpisodeDefinition(StoryEpisodeID::KitchenBoss), 3, "老板：锤子时间",
         EpisodeType::Boss, 20},
        {EpisodeDefinitions::GetStoryEpisodeDefinition(StoryEpisodeID::GymII), 8, "自由重量", EpisodeType::Levels, 60},
        {EpisodeDefinitions::GetStoryEpisodeDefinition(StoryEpisodeID::DrivewayII), 11, "繁忙的小镇",
         EpisodeType::Levels, 102},
        {EpisodeDefinitions::GetStoryEpisodeDefinition(StoryEpisodeID::DrivewayBoss), 12, "老板：车轮上",
         EpisodeType::Boss, 120},
        {EpisodeDefinitions::GetRacingEpisodeDefinition(RacingEpisodeID::RacingKitchen), 1, "厨房拉力赛",
         EpisodeType::Racing, 10},
        {EpisodeDefinitions::GetRacingEpisodeDefinition(RacingEpisodeID::RacingGym), 3, "健身房跑", EpisodeType::Racing,
         50},
    };
    for (const Row& row : rows) {
        // Stops the test on a missing row, since the checks below read through the pointer.
        ASSERT_NE(row.episode, nullptr);
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.episode->Index, row.index);
        EXPECT_EQ(row.episode->Name, row.name);
        EXPECT_EQ(row.episode->Type, row.type);
        EXPECT_EQ(row.episode->StarsRequired, row.starsRequired);
    }
}

TEST(EpisodeDefinitionsTest, GettersHandOutTheSharedInstances) {
    // Addresses are compared, not fields, so a lookup that returned an equal copy would fail.
    // BackyardII is position 4 here while its Index is 5.
    EXPECT_EQ(EpisodeDefinitions::GetStoryEpisodeDefinition(StoryEpisodeID::BackyardII),
              &EpisodeDefinitions::StoryEPDefs()[4]);
    EXPECT_EQ(EpisodeDefinitions::GetStoryEpisodeDefinition(StoryEpisodeID::DrivewayBoss),
              &EpisodeDefinitions::StoryEPDefs()[11]);
    EXPECT_EQ(EpisodeDefinitions::GetRacingEpisodeDefinition(RacingEpisodeID::RacingYard),
              &EpisodeDefinitions::RacingEPDefs()[1]);
}

TEST(EpisodeDefinitionsTest, IdsOutsideTheTablesLogAndGiveNone) {
    ScopedLogCapture log;
    // Valid story positions are 0 to 11 and racing ones 0 to 2, so 12, -1 and 3 are the nearest
    // values outside.
    EXPECT_EQ(EpisodeDefinitions::GetStoryEpisodeDefinition(static_cast<StoryEpisodeID>(12)), nullptr);
    EXPECT_EQ(EpisodeDefinitions::GetStoryEpisodeDefinition(static_cast<StoryEpisodeID>(-1)), nullptr);
    EXPECT_EQ(EpisodeDefinitions::GetRacingEpisodeDefinition(static_cast<RacingEpisodeID>(3)), nullptr);
    EXPECT_EQ(log.CountAt(LogLevel::Error), 3);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no story episode at position 12"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no racing episode at position 3"));
}

TEST(EpisodeDefinitionsTest, EpisodeByNameLeavesEveryOtherFieldZero) {
    const EpisodeDefinition byName("脏盘子");
    EXPECT_EQ(byName.Name, "脏盘子");
    // Index 0 lies below the tables' first index of 1, so an episode made this way has no place in
    // a list and no predecessor.
    EXPECT_EQ(byName.Index, 0);
    EXPECT_EQ(byName.Type, EpisodeType::Levels);
    EXPECT_EQ(byName.StarsRequired, 0);
}

// Records which episodes the lock reader was asked about and answers with a fixed state.
struct LockReaderSpy {
    bool answer = true;
    std::vector<const EpisodeDefinition*> asked;

    // The returned function keeps a pointer to this spy, so the spy must outlive it and stay where
    // it is. Episodes arrive by reference, which lets their addresses be compared with table
    // entries.
    EpisodeDefinitions::LockReader Reader() {
        return [this](const EpisodeDefinition& episode) {
            asked.push_back(&episode);
            return answer;
        };
    }
};

TEST(EpisodeDefinitionsTest, PreviousStoryEpisodeLockIsReadFromTheEpisodeJustBefore) {
    const auto story = EpisodeDefinitions::StoryEPDefs();
    for (const bool locked : {true, false}) {
        LockReaderSpy spy{locked, {}};
        // story[3] has Index 4, and its predecessor sits at position 4 - 2 = 2, as positions start
        // at 0 and indices at 1. Running both answers shows that the reader's result is passed on
        // unchanged.
        EXPECT_EQ(EpisodeDefinitions::IsPreviousStoryEpisodeLocked(story[3], spy.Reader()), locked);
        ASSERT_EQ(spy.asked.size(), 1u);
        EXPECT_EQ(spy.asked[0], &story[2]);
    }
}

TEST(EpisodeDefinitionsTest, PreviousRacingEpisodeLockIsReadFromTheRacingList) {
    const auto racing = EpisodeDefinitions::RacingEPDefs();
    LockReaderSpy spy;
    EXPECT_TRUE(EpisodeDefinitions::IsPreviousRacingEpisodeLocked(racing[1], spy.Reader()));
    ASSERT_EQ(spy.asked.size(), 1u);
    EXPECT_EQ(spy.asked[0], &racing[0]);
}

TEST(EpisodeDefinitionsTest, EpisodesWithoutPredecessorAreNotLockedAndReadNothing) {
    ScopedLogCapture log;
    LockReaderSpy spy;
    // Carries the title of the first story episode but Index 0, so it is the Index, not the title,
    // that decides whether there is a predecessor.
    const EpisodeDefinition byName("厨房冒险");
    EXPECT_FALSE(EpisodeDefinitions::IsPreviousStoryEpisodeLocked(EpisodeDefinitions::StoryEPDefs()[0], spy.Reader()));
    EXPECT_FALSE(
        EpisodeDefinitions::IsPreviousRacingEpisodeLocked(EpisodeDefinitions::RacingEPDefs()[0], spy.Reader()));
    EXPECT_FALSE(EpisodeDefinitions::IsPreviousStoryEpisodeLocked(byName, spy.Reader()));
    EXPECT_TRUE(spy.asked.empty());
    EXPECT_EQ(log.CountAt(LogLevel::Error), 0);
}

TEST(EpisodeDefinitionsTest, IndexPastTheListLogsAndIsNotLocked) {
    ScopedLogCapture log;
    LockReaderSpy spy;
    // Index 14 puts the predecessor at 14 - 2 = 12, the first position past the twelve rows. Index
    // 13 would still point at the last boss, position 11.
    const EpisodeDefinition beyond(14, "?", EpisodeType::Levels, 0);
    EXPECT_FALSE(EpisodeDefinitions::IsPreviousStoryEpisodeLocked(beyond, spy.Reader()));
    EXPECT_TRUE(spy.asked.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no story episode at position 12"));
}

}  // namespace
