#pragma once
/// The game-services identifiers of the eight achievements and three leaderboards, as named
/// constants. They belong to the game-services account; the desktop's local game services keep
/// their records under the same names. The copy in namespace Tromble carries the same values.

class GPGSIds {
public:
    static constexpr const char* achievement_witness_wiener = "achievement_witness_wiener";
    static constexpr const char* achievement_its_a_trap = "achievement_its_a_trap";
    static constexpr const char* achievement_toasty = "achievement_toasty";
    static constexpr const char* achievement_im_fine = "achievement_im_fine";
    static constexpr const char* achievement_ouch = "achievement_ouch";
    static constexpr const char* achievement_splat = "achievement_splat";
    static constexpr const char* achievement_what_is_that = "achievement_what_is_that";
    static constexpr const char* achievement_kick_it = "achievement_kick_it";
    static constexpr const char* leaderboard_kitchen_rally = "leaderboard_kitchen_rally";
    static constexpr const char* leaderboard_yard_race = "leaderboard_yard_race";
    static constexpr const char* leaderboard_gym_run = "leaderboard_gym_run";
};

namespace Tromble {

class GPGSIds : public ::GPGSIds {};

}  // namespace Tromble
