/*
 * Reorders the caller's list in place and writes each car's index back to the car.
 */
#include "game/racing/race/RaceRanking.h"

#include <algorithm>

#include "game/racing/Car.h"

namespace tromble {

void RaceRanking::Rank(std::vector<engine::Ref<Car>>& cars) {
    // Empty references go first, because the comparison and the loop below dereference each entry
    // unchecked.
    std::erase_if(cars, [](const engine::Ref<Car>& car) { return !car; });
    std::sort(cars.begin(), cars.end(), [](const engine::Ref<Car>& a, const engine::Ref<Car>& b) {
        return a->TotalProgress() > b->TotalProgress();
    });
    for (std::size_t place = 0; place < cars.size(); ++place) cars[place]->SetRanking(static_cast<int>(place));
}

}  // namespace tromble
