#pragma once
/// Race positions: the cars sorted by their total progress (laps plus the fraction of the
/// current lap), greatest first; each car is given its place in that order as its 0-based
/// ranking. Cars whose objects are gone drop out of the list. Equal progress keeps no defined
/// order.
#include <vector>

#include "engine/core/Ref.h"

namespace tromble {

class Car;

class RaceRanking {
public:
    static void Rank(std::vector<engine::Ref<Car>>& cars);
};

}  // namespace tromble
