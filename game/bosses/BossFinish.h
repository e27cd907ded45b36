#pragma once
/// What every boss encounter does once its boss is beaten: the goal comes down (its lowering
/// clip, its animation-speed variator at 1), the win music plays (the catalogue's
/// `Audio_SpinnerNormalWin` as music), the boss mission is reported (`Defeat_Boss`, one unit),
/// and the lowered goal is detached from its parent so it stays where it landed. Missing pieces
/// are skipped.
#include <memory>
#include <string>

#include "engine/anim/Animation.h"

namespace tromble {

class VariateAnimationSpeed;

class BossFinish {
public:
    /// Plays `lowerClip` on the goal (cross-faded over `crossFade` seconds when positive) and
    /// sets the goal's speed variator to 1.
    static void LowerGoal(engine::Animation* goal, const std::shared_ptr<engine::AnimationClip>& lowerClip,
                          VariateAnimationSpeed* variator, float crossFade = 0.0f);
    static void PlayWinMusic();
    /// One unit of the boss mission; `reporter` names the manager in the warning without a
    /// mission manager.
    static void ReportBossMission(const std::string& reporter);
    /// Detaches the goal from its parent, keeping its world pose.
    static void DetachGoal(engine::GameObject* goal);
};

}  // namespace tromble
