/*
 * Keeps two fixed lists of tips, each built on its first use and returned by reference, and draws
 * one entry at random.
 */
#include "game/ui/Tips.h"

#include "engine/core/Random.h"
#include "game/progress/SaveData.h"

namespace tromble {

const std::vector<std::string>& Tips::TipList() {
    static const std::vector<std::string> tips = {
        "完成任务赢得角色.", "尝试新的角色!",      "快速点击 -> 去点击.",    "通过轻敲跳过剪切场景.",
        "收集糖果, 很好!",   "希望你玩得开心. :)", "慢慢来，不着急（通常）",
    };
    return tips;
}

const std::vector<std::string>& Tips::TipDash() {
    static const std::vector<std::string> tips = {
        "你可以滑动冲刺!",
        "尝试无限冲刺?",
        "有些地方你只能用冲刺到达.",
        "通过冲刺打破障碍!",
    };
    return tips;
}

std::string Tips::GetRandomTip() {
    // A copy, because adding the dash tips must not alter the shared list. The pool holds 7 tips,
    // or 11 with them, so it is never empty.
    std::vector<std::string> pool = TipList();
    if (SaveData::HasDashLevelCompleted()) pool.insert(pool.end(), TipDash().begin(), TipDash().end());
    return pool[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))];
}

}  // namespace tromble
