// Contact and trigger events
//
// Rules:
// - Events are per collider pair, not per body: a body with three colliders that all touch a
//   trigger produces three enters, and each leaves with its own exit.
// - A pair is a trigger pair when either collider is a trigger; otherwise a collision pair.
//   Which pairs can touch at all (layers, static against static, ...) is decided by the world
//   before contacts reach this tracker.
// - Each step compares the pairs touching now with those touching after the previous step:
//   new pairs enter, kept pairs stay, missing pairs exit. A kept pair whose kind changed (a
//   collider became a trigger) exits as the old kind and enters as the new one. A kept pair at
//   rest (both sides asleep or static) stays touching without a stay event: nothing about it
//   changed, and sleeping piles would otherwise report every step.
// - Disabling or removing a collider ends its pairs at once (EndPairsOf): their exits come first
//   in the next step's events, and the pair is forgotten, so a collider re-enabled inside a
//   volume, even before the next step, enters again.
// - Order is deterministic: the pending exits of ended pairs sorted by pair, then one merge walk
//   over the pairs in ascending (a, b) id order. Ids follow creation order, so two worlds built
//   the same way report the same events in the same order.
// - Both lists are sorted vectors swapped each step (a double buffer): no per-step allocation
//   once they have grown. The step's entries are ordered through small keys (pair, place seen),
//   not by moving whole contacts: a pair listed twice keeps its first entry.
#include "engine/physics/ContactTracker.h"

#include <algorithm>

namespace engine {

namespace {

bool PairLess(const ObservedContact& x, const ObservedContact& y) { return x.a != y.a ? x.a < y.a : x.b < y.b; }

std::uint64_t PairKey(const ObservedContact& contact) {
    return (std::uint64_t{contact.a.value} << 32) | contact.b.value;
}

enum class Phase { Enter, Stay, Exit };

ContactEvent MakeEvent(const ObservedContact& contact, Phase phase) {
    static constexpr ContactEventType kCollision[] = {ContactEventType::CollisionEnter, ContactEventType::CollisionStay,
                                                      ContactEventType::CollisionExit};
    static constexpr ContactEventType kTrigger[] = {ContactEventType::TriggerEnter, ContactEventType::TriggerStay,
                                                    ContactEventType::TriggerExit};
    ContactEvent event;
    event.type = (contact.trigger ? kTrigger : kCollision)[static_cast<int>(phase)];
    event.colliderA = contact.a;
    event.colliderB = contact.b;
    event.userDataA = contact.userDataA;
    event.userDataB = contact.userDataB;
    event.point = contact.point;
    event.normalOnA = contact.normalOnA;
    event.relativeVelocity = phase == Phase::Exit ? Vec3(0.0f) : contact.relativeVelocity;
    event.relativeSpeed = glm::length(event.relativeVelocity);
    return event;
}

}  // namespace

const char* ContactEventTypeName(ContactEventType type) {
    switch (type) {
        case ContactEventType::CollisionEnter:
            return "CollisionEnter";
        case ContactEventType::CollisionStay:
            return "CollisionStay";
        case ContactEventType::CollisionExit:
            return "CollisionExit";
        case ContactEventType::TriggerEnter:
            return "TriggerEnter";
        case ContactEventType::TriggerStay:
            return "TriggerStay";
        case ContactEventType::TriggerExit:
            return "TriggerExit";
    }
    return "Unknown";
}

void ContactTracker::Update(std::vector<ObservedContact>& observed, std::vector<ContactEvent>& events) {
    std::sort(m_pendingExits.begin(), m_pendingExits.end(), PairLess);  // each pair ends once
    for (const ObservedContact& ended : m_pendingExits) {
        events.push_back(MakeEvent(ended, Phase::Exit));
    }
    m_pendingExits.clear();

    m_order.clear();
    for (std::size_t i = 0; i < observed.size(); ++i) {
        m_order.push_back(Order{PairKey(observed[i]), static_cast<std::uint32_t>(i)});
    }
    std::sort(m_order.begin(), m_order.end(),
              [](const Order& x, const Order& y) { return x.pair != y.pair ? x.pair < y.pair : x.seen < y.seen; });
    m_current.clear();
    for (std::size_t i = 0; i < m_order.size(); ++i) {
        if (i == 0 || m_order[i].pair != m_order[i - 1].pair) m_current.push_back(observed[m_order[i].seen]);
    }
    observed.clear();

    auto previous = m_pairs.begin();
    auto current = m_current.begin();
    while (previous != m_pairs.end() || current != m_current.end()) {
        if (current == m_current.end() || (previous != m_pairs.end() && PairLess(*previous, *current))) {
            events.push_back(MakeEvent(*previous++, Phase::Exit));
        } else if (previous == m_pairs.end() || PairLess(*current, *previous)) {
            events.push_back(MakeEvent(*current++, Phase::Enter));
        } else {
            if (previous->trigger == current->trigger) {
                if (!current->resting) events.push_back(MakeEvent(*current, Phase::Stay));
            } else {
                events.push_back(MakeEvent(*previous, Phase::Exit));
                events.push_back(MakeEvent(*current, Phase::Enter));
            }
            ++previous;
            ++current;
        }
    }
    m_pairs.swap(m_current);
}

void ContactTracker::EndPairsOf(ColliderId collider) {
    const auto ended = [collider](const ObservedContact& pair) { return pair.a == collider || pair.b == collider; };
    std::copy_if(m_pairs.begin(), m_pairs.end(), std::back_inserter(m_pendingExits), ended);
    m_pairs.erase(std::remove_if(m_pairs.begin(), m_pairs.end(), ended), m_pairs.end());
}

void ContactTracker::Clear() {
    m_pairs.clear();
    m_pendingExits.clear();
}

}  // namespace engine
