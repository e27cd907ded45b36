/*
 * Maps each piece of progress or setting to a key in the engine's key-value store and reads or
 * writes it there. Small helpers build the composite keys, so the save and load methods for one
 * item meet at the same key. Yes/no values go through GetFlag and SetFlag, while numbers go to the
 * store directly. No state is held in memory here, so a read reflects the latest write.
 * UnlockFirstAssets ties several of these writes together for the first start.
 */
#include "game/progress/SaveData.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/store/KeyValueStore.h"
#include "game/progress/CharacterLibrary.h"
#include "game/progress/EpisodeDefinitions.h"
#include "game/progress/LevelDefinitions.h"

namespace tromble {

namespace {

// These strings are the keys of existing saves: changing one makes the old value unreachable, and
// its default is read instead.
const std::string kCoinAmount = "CoinAmount";
const std::string kHasLaunchedGameBefore = "HasLaunchedGameBefore";
const std::string kAudioSFXMuted = "AudioSFXMuted";
const std::string kAudioMusicMuted = "AudioMusicMuted";
const std::string kDashLevelCompleted = "DashLevelCompleted";
const std::string kLastSelectedEpisode = "LastSelectedEpisode";
const std::string kLastSavedRotationValue = "LastSavedRotationValue";
const std::string kLevelPlayCount = "LevelPlayCount";
const std::string kRateThisAppShown = "RateThisAppShown";

// The key follows the character's name and not its place in the library, so reordering the library
// keeps the unlocks, while a renamed character reads as locked.
std::string CharacterKey(const CharacterLibraryItem& cli) {
    return SaveData::m_characterPrefix + cli.CharacterName() + SaveData::m_unlockedSuffix;
}

// Despite its name, m_lockedPrefix goes last: an episode named "A" gives "EpisodeDataALocked".
std::string EpisodeLockedKey(const EpisodeDefinition& epDef) {
    return SaveData::m_episodeDataPrefix + epDef.Name + SaveData::m_lockedPrefix;
}

std::string LevelKey(const LevelDefinition& lDef, const std::string& suffix) {
    return SaveData::m_levelDataPrefix + lDef.Scene + suffix;
}

// A Custom mission in "Ep001Level001" gives "LevelDataEp001Level001MissionCustomCompleted". The
// type's name is part of the key, so renaming a MissionType member would detach the flags already
// saved.
std::string MissionKey(const LevelDefinition& lDef, const MissionDefinition& mDef) {
    return LevelKey(lDef, SaveData::m_missionPrefix + ToString(mDef.Type) + SaveData::m_completedSuffix);
}

void UnlockFirstCharacter() {
    CharacterLibrary* library = CharacterLibrary::Instance();
    if (!library || library->Characters.empty()) {
        engine::Log::Error(
            "SaveData: no character library with characters in the scene; the first character was not unlocked");
        return;
    }
    const CharacterLibraryItem& first = library->Characters.front();
    SaveData::UnlockCharacter(first);
    CharacterLibrary::SetCurrentCharacter(first.Character);
    // Index 0 is the place of Characters.front(), so the saved index and the character unlocked
    // above agree.
    SaveData::SetCurrentCharacterIndex(0);
}

}  // namespace

bool SaveData::GetFlag(const std::string& key, bool defaultValue) {
    // The default counts only for a missing key; a stored 2 reads as false even when the default
    // is true.
    return engine::Store().GetInt(key, defaultValue ? 1 : 0) == 1;
}

void SaveData::SetFlag(const std::string& key, bool value) { engine::Store().SetInt(key, value ? 1 : 0); }

// This also clears the first-launch flag, so the next UnlockFirstAssets does the whole set-up
// again.
void SaveData::DeleteAll() { engine::Store().DeleteAll(); }
bool SaveData::HasValue(const std::string& key) { return engine::Store().HasKey(key); }
bool SaveData::IsEmpty() { return engine::Store().IsEmpty(); }

// A fresh install needs no write to have its balance: adding 10 to the default 200 saves 210.
int SaveData::GetSCAmount() { return engine::Store().GetInt(kCoinAmount, kInitialSCAmount); }
void SaveData::SaveSCAmount(int amount) { engine::Store().SetInt(kCoinAmount, amount); }

bool SaveData::HasLaunchedBefore() { return GetFlag(kHasLaunchedGameBefore, false); }
void SaveData::SetHasLaunchedBefore() { SetFlag(kHasLaunchedGameBefore, true); }

bool SaveData::IsSFXMuted() { return GetFlag(kAudioSFXMuted, false); }
void SaveData::SetSFXMuted(bool muted) { SetFlag(kAudioSFXMuted, muted); }
bool SaveData::IsMusicMuted() { return GetFlag(kAudioMusicMuted, false); }
void SaveData::SetMusicMuted(bool muted) { SetFlag(kAudioMusicMuted, muted); }

bool SaveData::HasDashLevelCompleted() { return GetFlag(kDashLevelCompleted, false); }
void SaveData::SaveDashLevelCompleted() { SetFlag(kDashLevelCompleted, true); }

void SaveData::UnlockCharacter(const CharacterLibraryItem& cli) { SetFlag(CharacterKey(cli), true); }
bool SaveData::IsCharacterUnlocked(const CharacterLibraryItem& cli) { return GetFlag(CharacterKey(cli), false); }
void SaveData::SetCurrentCharacterIndex(int index) { engine::Store().SetInt(m_currentCharacterID, index); }
int SaveData::GetCurrentCharacterIndex() { return engine::Store().GetInt(m_currentCharacterID, 0); }

void SaveData::UnlockFirstAssets() {
    if (HasLaunchedBefore()) return;
    // The key is built from Scene alone, so a temporary definition made from the scene name is
    // enough. Locked defaults to true, which is why unlocking has to store an explicit false.
    SaveLevelLocked(LevelDefinition(kFirstLevelScene), false);
    if (const EpisodeDefinition* first = EpisodeDefinitions::GetStoryEpisodeDefinition(
            EpisodeDefinitions::StoryEpisodeID::KitchenI)) {
        SaveEpisodeLocked(*first, false);
    }
    UnlockFirstCharacter();
    // Set last, so a set-up cut short before this point runs again on the next start; repeating it
    // only writes the same values.
    SetHasLaunchedBefore();
    engine::Log::Info("First start: the first level, episode and character are unlocked");
}

void SaveData::SaveEpisodeLocked(const EpisodeDefinition& epDef, bool locked) {
    SetFlag(EpisodeLockedKey(epDef), locked);
}

SaveData::EpisodeSaveData SaveData::GetEpisodeSaveData(const EpisodeDefinition& epDef) {
    return {.Locked = GetFlag(EpisodeLockedKey(epDef), true)};
}

void SaveData::SaveLevelLocked(const LevelDefinition& lDef, bool locked) {
    SetFlag(LevelKey(lDef, m_lockedPrefix), locked);
}

void SaveData::SaveLevelData(const LevelDefinition& lDef, int starCount) {
    engine::Store().SetInt(LevelKey(lDef, m_starCountSuffix), starCount);
}

void SaveData::SaveLevelData(const LevelDefinition& lDef, int score, float time) {
    engine::KeyValueStore& store = engine::Store();
    const std::string scoreKey = LevelKey(lDef, m_bestScoreSuffix);
    const std::string timeKey = LevelKey(lDef, m_bestTimeSuffix);
    // A saved best of 300 stays when 300 comes in again and is replaced by 301. Score and time are
    // judged separately, so the two bests may come from different runs.
    if (score > store.GetInt(scoreKey, 0)) store.SetInt(scoreKey, score);
    // Infinity as the default lets the first finite time through; with the 0 that GetLevelSaveData
    // uses, no positive time would be below it.
    if (time < store.GetFloat(timeKey, std::numeric_limits<float>::infinity())) store.SetFloat(timeKey, time);
}

void SaveData::SaveLevelMissionCompleted(const LevelDefinition& lDef, const MissionDefinition& mDef) {
    SetFlag(MissionKey(lDef, mDef), true);
}

bool SaveData::IsMissionCompleted(const LevelDefinition& lDef, const MissionDefinition& mDef) {
    return GetFlag(MissionKey(lDef, mDef), false);
}

// A level with nothing saved comes back as locked, with 0 stars, score 0 and time 0. That 0 means
// no time yet, so it must not be compared as a best time.
SaveData::LevelSaveData SaveData::GetLevelSaveData(const LevelDefinition& lDef) {
    const engine::KeyValueStore& store = engine::Store();
    return {
        .StarsAchieved = store.GetInt(LevelKey(lDef, m_starCountSuffix), 0),
        .Locked = GetFlag(LevelKey(lDef, m_lockedPrefix), true),
        .BestTime = store.GetFloat(LevelKey(lDef, m_bestTimeSuffix), 0.0f),
        .BestScore = store.GetInt(LevelKey(lDef, m_bestScoreSuffix), 0),
    };
}

// Counts from the mission flags, not from the saved "StarCount" values. A level with three
// missions of different types, two of them flagged, adds 2. Missions of the same type in one level
// share a flag, so they count together.
int SaveData::GetStarCount() {
    int stars = 0;
    for (const LevelDefinition* level : LevelDefinitions::GetStoryLevelsAsList()) {
        for (const MissionDefinition& mission : level->Missions) {
            if (IsMissionCompleted(*level, mission)) ++stars;
        }
    }
    return stars;
}

void SaveData::SaveLastSelectedEpisode(int ep) { engine::Store().SetInt(kLastSelectedEpisode, ep); }
int SaveData::GetLastSelectedEpisode() { return engine::Store().GetInt(kLastSelectedEpisode, 0); }

void SaveData::SaveLastSavedRotationValue(float value) { engine::Store().SetFloat(kLastSavedRotationValue, value); }
float SaveData::GetLastSavedRotationValue() { return engine::Store().GetFloat(kLastSavedRotationValue, 0.0f); }

void SaveData::SaveLevelPlayCount() {
    // Stays at the largest int once reached instead of wrapping to a negative count.
    engine::Store().SetInt(kLevelPlayCount, engine::SaturatingAdd(GetLevelPlayCount(), 1));
}
int SaveData::GetLevelPlayCount() { return engine::Store().GetInt(kLevelPlayCount, 0); }

void SaveData::SaveRateThisAppShown() { SetFlag(kRateThisAppShown, true); }
bool SaveData::GetRateThisAppShown() { return GetFlag(kRateThisAppShown, false); }

}  // namespace tromble
