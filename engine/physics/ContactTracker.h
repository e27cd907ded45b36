#pragma once
/// Turns the contacts seen in each step into enter / stay / exit events per collider pair.
/// Internal to the physics module; it knows nothing of Bullet, so its rules are tested directly.
#include "engine/physics/ContactEvent.h"

#include <cstdint>
#include <vector>

namespace engine {

/// A touching collider pair seen in one step. `a` < `b`; `normalOnA` points away from b.
struct ObservedContact {
    ColliderId a;
    ColliderId b;
    bool trigger = false;
    bool resting = false;  ///< Neither side can move this step (asleep or static): no stay event.
    std::uint64_t userDataA = 0;
    std::uint64_t userDataB = 0;
    Vec3 point{0.0f};
    Vec3 normalOnA{0.0f};
    Vec3 relativeVelocity{0.0f};  ///< Velocity of A's material relative to B's at the point.
};

class ContactTracker {
public:
    /// Compares this step's contacts with the pairs touching after the previous step and appends
    /// the events to `events` (see the rules in ContactTracker.cpp). `observed` may be in any
    /// order and may list a pair more than once (the first entry of a pair wins). It comes back
    /// cleared, ready for the next step.
    void Update(std::vector<ObservedContact>& observed, std::vector<ContactEvent>& events);
    /// Ends every pair of `collider` now: their exits are reported by the next Update, before
    /// its other events, and a pair seen again later starts with a new enter.
    void EndPairsOf(ColliderId collider);
    /// Forgets every pair without reporting exits.
    void Clear();
    /// Number of pairs touching after the last Update.
    std::size_t PairCount() const { return m_pairs.size(); }

private:
    /// A step's entry by its pair (a in the high half) and its place in the step's list.
    struct Order {
        std::uint64_t pair;
        std::uint32_t seen;
    };

    std::vector<ObservedContact> m_pairs;         // sorted by (a, b)
    std::vector<ObservedContact> m_current;       // this step's pairs, sorted, each once
    std::vector<Order> m_order;                   // this step's entries, sorted by pair, then place
    std::vector<ObservedContact> m_pendingExits;  // ended between steps, in the order ended
};

}  // namespace engine
