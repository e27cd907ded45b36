/*
 * Builds the story and racing episode lists from constant rows and one shared title array, then
 * answers lookups and predecessor questions over them. Each list is a function-local static handed
 * out as const, so the addresses of its elements can serve as identities. Ids are zero-based
 * positions while the stored Index starts at 1, and the predecessor check converts between the
 * two. Lock state is not held here; the caller's reader supplies it.
 */
#include "game/progress/EpisodeDefinitions.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace tromble {

namespace {

using EpisodeType = EpisodeDefinition::EpisodeType;

constexpr std::array<const char*, 15> kChineseTip = {
    "厨房冒险",           "脏盘子",         "老板：锤子时间", "天井的麻烦", "烧烤疯狂",
    "老板：葡萄酒和奶酪", "超级健身房兄弟", "自由重量",       "老板：铁幕", "人行道",
    "繁忙的小镇",         "老板：车轮上",   "厨房拉力赛",     "庭院比赛",   "健身房跑",
};

// The two counts must add up to the length of the title array, 12 + 3 = 15, because the racing
// titles are read from offset kStoryCount.
constexpr std::size_t kStoryCount = 12;
constexpr std::size_t kRacingCount = 3;

struct EpisodeRow {
    EpisodeType type;
    int starsRequired;
};

// Rows in list order; an episode's index is its position + 1 and its title the `kChineseTip`
// entry at the same position (story titles first, then racing).
constexpr EpisodeRow kStoryRows[kStoryCount] = {
    {EpisodeType::Levels, 0},    // KitchenI
    {EpisodeType::Levels, 8},    // KitchenII
    {EpisodeType::Boss, 20},     // KitchenBoss
    {EpisodeType::Levels, 22},   // BackyardI
    {EpisodeType::Levels, 32},   // BackyardII
    {EpisodeType::Boss, 42},     // BackyardBoss
    {EpisodeType::Levels, 44},   // GymI
    {EpisodeType::Levels, 60},   // GymII
    {EpisodeType::Boss, 73},     // GymBoss
    {EpisodeType::Levels, 83},   // DrivewayI
    {EpisodeType::Levels, 102},  // DrivewayII
    {EpisodeType::Boss, 120},    // DrivewayBoss
};

// Row order must match RacingEpisodeID, since an id is cast straight to a position in the list.
constexpr EpisodeRow kRacingRows[kRacingCount] = {
    {EpisodeType::Racing, 10},  // RacingKitchen
    {EpisodeType::Racing, 30},  // RacingYard
    {EpisodeType::Racing, 50},  // RacingGym
};

// Needs rows.size() titles from firstTitle on. For racing, i = 1 with firstTitle 12 gives Index 2
// and the title at position 13.
std::vector<EpisodeDefinition> BuildEpisodes(std::span<const EpisodeRow> rows, std::size_t firstTitle) {
    std::vector<EpisodeDefinition> episodes;
    episodes.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        episodes.emplace_back(static_cast<int>(i + 1), kChineseTip[firstTitle + i], rows[i].type,
                              rows[i].starsRequired);
    }
    return episodes;
}

const std::vector<EpisodeDefinition>& StoryEpisodes() {
    // A local static is initialized once, on the first call. The vector is not changed afterwards,
    // which keeps pointers to its elements valid.
    static const std::vector<EpisodeDefinition> episodes = BuildEpisodes(kStoryRows, 0);
    return episodes;
}

const std::vector<EpisodeDefinition>& RacingEpisodes() {
    static const std::vector<EpisodeDefinition> episodes = BuildEpisodes(kRacingRows, kStoryCount);
    return episodes;
}

const EpisodeDefinition* EpisodeAt(std::span<const EpisodeDefinition> list, int position, const char* listName) {
    // Valid positions run from 0 to size - 1: in the racing list 2 passes, while 3 logs the error
    // and gives null.
    if (position < 0 || static_cast<std::size_t>(position) >= list.size()) {
        engine::Log::Error("There is no " + std::string(listName) + " episode at position " + std::to_string(position));
        return nullptr;
    }
    return &list[static_cast<std::size_t>(position)];
}

bool IsPreviousEpisodeLocked(std::span<const EpisodeDefinition> list, const char* listName,
                             const EpisodeDefinition& episode, const EpisodeDefinitions::LockReader& isLocked) {
    if (episode.Index <= 1) {
        return false;
    }
    // Index is 1-based, so the predecessor sits at position Index - 2: Index 4 reads position 2,
    // the third entry.
    const EpisodeDefinition* previous = EpisodeAt(list, episode.Index - 2, listName);
    // A failed lookup counts as not locked and skips the reader. Otherwise isLocked must hold a
    // callable, as calling an empty std::function throws.
    return previous != nullptr && isLocked(*previous);
}

}  // namespace

const std::array<const char*, 15>& EpisodeDefinitions::chineseTip() { return kChineseTip; }

std::span<const EpisodeDefinition> EpisodeDefinitions::StoryEPDefs() { return StoryEpisodes(); }

std::span<const EpisodeDefinition> EpisodeDefinitions::RacingEPDefs() { return RacingEpisodes(); }

const EpisodeDefinition* EpisodeDefinitions::GetStoryEpisodeDefinition(StoryEpisodeID id) {
    return EpisodeAt(StoryEPDefs(), static_cast<int>(id), "story");
}

const EpisodeDefinition* EpisodeDefinitions::GetRacingEpisodeDefinition(RacingEpisodeID id) {
    return EpisodeAt(RacingEPDefs(), static_cast<int>(id), "racing");
}

bool EpisodeDefinitions::IsPreviousStoryEpisodeLocked(const EpisodeDefinition& episode, const LockReader& isLocked) {
    return IsPreviousEpisodeLocked(StoryEPDefs(), "story", episode, isLocked);
}

bool EpisodeDefinitions::IsPreviousRacingEpisodeLocked(const EpisodeDefinition& episode, const LockReader& isLocked) {
    return IsPreviousEpisodeLocked(RacingEPDefs(), "racing", episode, isLocked);
}

}  // namespace tromble
