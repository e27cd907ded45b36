#pragma once
/// The game's fixed economy values.
#include <array>

namespace tromble {

struct Constants {
    /// Sugar cubes a new player starts with; also the default of the saved balance.
    static constexpr int StartSCAmount = 200;
    /// Price in sugar cubes of a revive, indexed by the try count - 1.
    static constexpr std::array<int, 3> ReviveSCPrices = {10, 20, 30};
    /// Seconds the revive page waits for the player's decision.
    static constexpr float ReviveTime = 5.0f;
    /// Price in sugar cubes of a character.
    static constexpr int CharacterSCPrice = 200;
    /// Sugar cubes per missing star when an episode is unlocked early.
    static constexpr int SingleStarSCValue = 25;
    /// Sugar cubes for watching the rewarded video offered at a level's end.
    static constexpr int SCRewardedAdLevelEnd = 150;
    /// Level starts after which the rating prompt is offered.
    static constexpr int ShowRateAppAfterLevelPlays = 40;
};

}  // namespace tromble
