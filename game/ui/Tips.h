#pragma once
/// The loading screen's tips.
#include <string>
#include <vector>

namespace tromble {

class Tips {
public:
    /// The general tips (7), in order.
    static const std::vector<std::string>& TipList();
    /// The dash tips (4), in order; they join the pool once the dash level has been completed.
    static const std::vector<std::string>& TipDash();
    /// A tip chosen uniformly (engine random source) from `TipList`, plus `TipDash` when the saved
    /// dash-level flag is set.
    static std::string GetRandomTip();
};

}  // namespace tromble
