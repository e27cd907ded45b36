#pragma once
/// The game's saved progress and settings: the only way the game reads and writes the persistent
/// store. It builds the keys, encodes the values and supplies the defaults; every write takes
/// effect in the store at once.
///
/// Encodings: integers and floats as such; a flag as the integer 1 (true) or 0 (false), read as
/// true exactly when the stored integer is 1; texts as strings. Composite keys are the key parts
/// below concatenated without separator ("LevelData" + "Ep001Level001" + "Locked").
///
/// Keys and defaults:
///   "CoinAmount" int 200; "HasLaunchedGameBefore", "AudioSFXMuted", "AudioMusicMuted",
///   "DashLevelCompleted", "RateThisAppShown" flags, false; "CurrentCharacterIndex",
///   "LastSelectedEpisode", "LevelPlayCount" int 0; "LastSavedRotationValue" float 0;
///   "Character" + model name + "Unlocked" flag, false;
///   "EpisodeData" + episode Name + "Locked" flag, true;
///   "LevelData" + level Scene + "Locked" flag, true; + "StarCount" int 0; + "BestScore" int 0;
///   + "BestTime" float (0 when read back, +infinity when compared against a new time);
///   "LevelData" + level Scene + "Mission" + mission type name + "Completed" flag, false.
#include <string>

#include "game/progress/EpisodeDefinition.h"
#include "game/progress/LevelDefinition.h"
#include "game/progress/MissionDefinition.h"

namespace tromble {

struct CharacterLibraryItem;

class SaveData {
public:
    inline static const std::string m_characterPrefix = "Character";
    inline static const std::string m_unlockedSuffix = "Unlocked";
    inline static const std::string m_currentCharacterID = "CurrentCharacterIndex";
    inline static const std::string m_levelDataPrefix = "LevelData";
    inline static const std::string m_episodeDataPrefix = "EpisodeData";
    inline static const std::string m_missionPrefix = "Mission";
    inline static const std::string m_lockedPrefix = "Locked";
    inline static const std::string m_completedSuffix = "Completed";
    inline static const std::string m_starCountSuffix = "StarCount";
    inline static const std::string m_bestScoreSuffix = "BestScore";
    inline static const std::string m_bestTimeSuffix = "BestTime";

    /// Sugar-cube balance on a fresh install.
    static constexpr int kInitialSCAmount = 200;
    /// The level unlocked by the first-start set-up.
    inline static const std::string kFirstLevelScene = "Ep001Level001";

    /// An episode's saved state; a fresh record per query.
    struct EpisodeSaveData {
        bool Locked = true;
    };

    /// A level's saved state; a fresh record per query.
    struct LevelSaveData {
        int StarsAchieved = 0;
        bool Locked = true;
        float BestTime = 0.0f;  ///< seconds; 0 when never saved
        int BestScore = 0;
    };

    // ----- the flag encoding, for the few keys other parts of the game keep themselves -----
    /// The flag under `key`: true exactly when the stored integer is 1; `defaultValue` when missing.
    static bool GetFlag(const std::string& key, bool defaultValue);
    /// Stores the flag under `key` as 1 or 0.
    static void SetFlag(const std::string& key, bool value);
    /// Deletes every saved key (progress, settings and the keys of other parts alike).
    static void DeleteAll();
    /// True when `key` holds a value of any type, readable or not.
    static bool HasValue(const std::string& key);
    /// True when nothing at all is saved (a first start).
    static bool IsEmpty();

    // ----- currency and settings -----
    static int GetSCAmount();
    static void SaveSCAmount(int amount);
    static bool HasLaunchedBefore();
    /// Marks the first-start set-up as done.
    static void SetHasLaunchedBefore();
    static bool IsSFXMuted();
    static void SetSFXMuted(bool muted);
    static bool IsMusicMuted();
    static void SetMusicMuted(bool muted);
    /// Whether a level past the dash lessons has been completed (adds the dash loading tips).
    static bool HasDashLevelCompleted();
    static void SaveDashLevelCompleted();

    // ----- characters -----
    /// Saves the item's character as unlocked (keyed by the model's object name).
    static void UnlockCharacter(const CharacterLibraryItem& cli);
    static bool IsCharacterUnlocked(const CharacterLibraryItem& cli);
    static void SetCurrentCharacterIndex(int index);
    static int GetCurrentCharacterIndex();

    /// First-start set-up, run by the start-up scene on every start; does nothing once done.
    /// Unlocks the level "Ep001Level001" and the first story episode; unlocks the first character
    /// of the character library, makes it the current character and saves index 0; then marks the
    /// set-up done. Without a character library (or with an empty one) the character step is
    /// skipped with an error line.
    static void UnlockFirstAssets();

    // ----- episodes and levels -----
    static void SaveEpisodeLocked(const EpisodeDefinition& epDef, bool locked);
    static EpisodeSaveData GetEpisodeSaveData(const EpisodeDefinition& epDef);
    static void SaveLevelLocked(const LevelDefinition& lDef, bool locked);
    /// Writes the level's star count as given; the caller keeps the best.
    static void SaveLevelData(const LevelDefinition& lDef, int starCount);
    /// Keeps the best racing result: writes `score` when strictly above the saved best score
    /// (default 0) and `time` (seconds) when strictly below the saved best time (default
    /// +infinity, so the first time is always written).
    static void SaveLevelData(const LevelDefinition& lDef, int score, float time);
    /// Marks a mission of `mDef.Type` completed in the level. The key holds the type, not the
    /// subtype: two missions of one type in a level share one flag.
    static void SaveLevelMissionCompleted(const LevelDefinition& lDef, const MissionDefinition& mDef);
    static bool IsMissionCompleted(const LevelDefinition& lDef, const MissionDefinition& mDef);
    static LevelSaveData GetLevelSaveData(const LevelDefinition& lDef);
    /// Stars over all story levels: one per mission whose completion flag is set (at most 132).
    static int GetStarCount();

    // ----- menus and the level run -----
    static void SaveLastSelectedEpisode(int ep);
    static int GetLastSelectedEpisode();
    static void SaveLastSavedRotationValue(float value);
    static float GetLastSavedRotationValue();
    /// Adds 1 to the number of level starts.
    static void SaveLevelPlayCount();
    static int GetLevelPlayCount();
    static void SaveRateThisAppShown();
    static bool GetRateThisAppShown();
};

}  // namespace tromble
