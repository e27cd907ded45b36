/*
 * Collects callbacks in a process-wide list and runs them in order of registration on one JSON
 * object, so later ones see earlier additions.
 */
#include "engine/core/RunReport.h"

#include <vector>

namespace engine {
namespace {
std::vector<RunReport::Contributor>& Contributors() {
    static std::vector<RunReport::Contributor> contributors;
    return contributors;
}
}  // namespace

void RunReport::AddContributor(Contributor contributor) { Contributors().push_back(std::move(contributor)); }

void RunReport::Fill(nlohmann::json& report) {
    for (const auto& contributor : Contributors()) contributor(report);
}

}  // namespace engine
