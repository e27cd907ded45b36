#pragma once
/// The JSON summary of a run (--report). The executable writes the base fields; modules and
/// the game add their own sections through contributors, called when the report is written.
#include <functional>
#include <nlohmann/json.hpp>

namespace engine {

class RunReport {
public:
    using Contributor = std::function<void(nlohmann::json& report)>;
    static void AddContributor(Contributor contributor);
    /// Lets every contributor add to `report`.
    static void Fill(nlohmann::json& report);
};

}  // namespace engine
