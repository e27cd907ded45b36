/*
 * Feeds hand-made contact lists to a ContactTracker, one list per simulated step, and checks the
 * events that come out. The tracker compares each list with the pairs it remembers: a new pair
 * enters, a known one stays and a missing one exits. State carries over from one Update to the
 * next, so the order of calls within a test matters. Most tests compare short summaries of type
 * and ids, and look into the full events kept in `last` when speed, point or user data count.
 */
#include "engine/physics/ContactTracker.h"

#include "PhysicsFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

// The velocity points straight down against an upward normal, so the whole of `speed` lies along
// the normal and comes back as the event's relativeSpeed: 5 in gives 5 out. That lets a test mark
// a contact and recognise it later.
ObservedContact Contact(std::uint32_t a, std::uint32_t b, bool trigger = false, float speed = 1.0f) {
    ObservedContact contact;
    contact.a = ColliderId{a};
    contact.b = ColliderId{b};
    contact.trigger = trigger;
    contact.relativeVelocity = Vec3(0, -speed, 0);
    contact.normalOnA = Vec3(0, 1, 0);
    return contact;
}

struct Summary {
    ContactEventType type;
    std::uint32_t a;
    std::uint32_t b;
    // Comparing member by member lets EXPECT_EQ compare whole vectors, so order and length are
    // checked along with content.
    friend bool operator==(const Summary&, const Summary&) = default;
};

// GoogleTest uses this operator to show a mismatch readably, as in the form type(1,2).
std::ostream& operator<<(std::ostream& out, const Summary& s) {
    return out << ContactEventTypeName(s.type) << "(" << s.a << "," << s.b << ")";
}

class TrackerTest : public ::testing::Test {
protected:
    // The list is taken by value because the tracker empties the buffer it is given; a caller can
    // pass the same list again.
    std::vector<Summary> Update(std::vector<ObservedContact> seen) {
        std::vector<ContactEvent> events;
        tracker.Update(seen, events);
        EXPECT_TRUE(seen.empty()) << "the buffer comes back cleared";
        // The summaries drop speed, point and user data, so the full events are kept here until
        // the next Update replaces them.
        last = events;
        std::vector<Summary> out;
        for (const ContactEvent& event : events) {
            out.push_back(Summary{event.type, event.colliderA.value, event.colliderB.value});
        }
        return out;
    }
    ContactTracker tracker;
    std::vector<ContactEvent> last;
};

using T = ContactEventType;

TEST_F(TrackerTest, PairsEnterStayAndExitOnce) {
    EXPECT_EQ(Update({Contact(1, 2)}), (std::vector<Summary>{{T::CollisionEnter, 1, 2}}));
    EXPECT_EQ(Update({Contact(1, 2)}), (std::vector<Summary>{{T::CollisionStay, 1, 2}}));
    EXPECT_EQ(Update({}), (std::vector<Summary>{{T::CollisionExit, 1, 2}}));
    EXPECT_TRUE(Update({}).empty());
    EXPECT_EQ(tracker.PairCount(), 0u);
}

TEST_F(TrackerTest, PairsAtRestStayTouchingWithoutStayEvents) {
    ObservedContact resting = Contact(1, 2);
    resting.resting = true;
    // Entering at rest is still an enter (a body woken and asleep again within the step).
    EXPECT_EQ(Update({resting}), (std::vector<Summary>{{T::CollisionEnter, 1, 2}}));
    // A resting pair yields no event but is still remembered, as the count below shows. Forgetting
    // it would turn the later wake-up into a second enter and lose the final exit.
    EXPECT_TRUE(Update({resting}).empty());
    EXPECT_EQ(tracker.PairCount(), 1u);
    EXPECT_EQ(Update({Contact(1, 2)}), (std::vector<Summary>{{T::CollisionStay, 1, 2}}));  // woken
    EXPECT_TRUE(Update({resting}).empty());
    EXPECT_EQ(Update({}), (std::vector<Summary>{{T::CollisionExit, 1, 2}}));
}

TEST_F(TrackerTest, EventsFollowPairIdsWhateverTheInputOrder) {
    Update({Contact(3, 9), Contact(1, 5, true)});
    // The expected order is by first id, then second, with enters, stays and exits mixed: (1, 2),
    // (1, 5), (2, 4), (3, 9). The pair that is no longer seen takes its place by the same rule.
    const auto events = Update({Contact(2, 4), Contact(1, 5, true), Contact(1, 2)});
    EXPECT_EQ(events, (std::vector<Summary>{{T::CollisionEnter, 1, 2},
                                            {T::TriggerStay, 1, 5},
                                            {T::CollisionEnter, 2, 4},
                                            {T::CollisionExit, 3, 9}}));
}

TEST_F(TrackerTest, DuplicatePairKeepsItsFirstContact) {
    ObservedContact first = Contact(1, 2, false, 5.0f);
    ObservedContact second = Contact(1, 2, false, 9.0f);
    EXPECT_EQ(Update({first, second}).size(), 1u);
    EXPECT_FLOAT_EQ(last[0].relativeSpeed, 5.0f);
}

TEST_F(TrackerTest, DuplicatePairKeepsItsFirstContactInALongUnsortedStep) {
    // Long enough that the sort does more than an insertion pass, with the pair listed many times.
    std::vector<ObservedContact> observed;
    // i runs from 40 down to 3, giving 38 different pairs (1, i) and 38 copies of (1, 2), hence 39
    // events. The first copy has speed 40, so a sort that did not keep equal pairs in input order
    // could leave a smaller speed in front.
    for (int i = 40; i > 2; --i) {
        observed.push_back(Contact(1, i));
        observed.push_back(Contact(1, 2, false, static_cast<float>(i)));
    }
    Update(observed);
    const auto pair = std::find_if(last.begin(), last.end(),
                                   [](const ContactEvent& e) { return e.colliderB.value == 2; });
    ASSERT_NE(pair, last.end());
    EXPECT_FLOAT_EQ(pair->relativeSpeed, 40.0f);
    EXPECT_EQ(last.size(), 39u);
}

TEST_F(TrackerTest, PairThatBecomesTriggerExitsAsCollisionAndEntersAsTrigger) {
    Update({Contact(1, 2)});
    // The ids are unchanged but the kind is not, so the old kind must be closed before the new one
    // opens; a stay would leave listeners with an unmatched enter.
    EXPECT_EQ(Update({Contact(1, 2, true)}), (std::vector<Summary>{{T::CollisionExit, 1, 2}, {T::TriggerEnter, 1, 2}}));
}

TEST_F(TrackerTest, EndedPairsExitFirstAndEnterAgainWhenStillTouching) {
    Update({Contact(1, 2, true), Contact(1, 3), Contact(4, 5)});
    // Ending the pairs reports nothing at once; the exits come with the next Update, ahead of its
    // other events. Pair (1, 3) is not seen again, and its one exit must not be repeated for being
    // absent.
    tracker.EndPairsOf(ColliderId{1});
    tracker.EndPairsOf(ColliderId{1});  // ending twice reports once
    // Collider 1 is back (re-enabled) and still touching 2: a new enter, not a stay.
    EXPECT_EQ(Update({Contact(1, 2, true), Contact(4, 5)}), (std::vector<Summary>{{T::TriggerExit, 1, 2},
                                                                                  {T::CollisionExit, 1, 3},
                                                                                  {T::TriggerEnter, 1, 2},
                                                                                  {T::CollisionStay, 4, 5}}));
}

TEST_F(TrackerTest, ExitsCarryNoSpeedButKeepLastContact) {
    ObservedContact contact = Contact(1, 2, false, 4.0f);
    contact.point = Vec3(1, 2, 3);
    contact.userDataA = 11;
    contact.userDataB = 22;
    Update({contact});
    // The empty step offers no contact to copy from, so the point and user data of the exit must
    // come from what was remembered. The speed is reset from 4 to 0.
    Update({});
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(last[0].relativeSpeed, 0.0f);
    EXPECT_EQ(last[0].point, Vec3(1, 2, 3));
    EXPECT_EQ(last[0].userDataA, 11u);
    EXPECT_EQ(last[0].userDataB, 22u);
}

TEST_F(TrackerTest, ClearForgetsWithoutExits) {
    Update({Contact(1, 2)});
    tracker.EndPairsOf(ColliderId{2});
    // This step delivers the exit of the ended pair (1, 2) and leaves (3, 4) as the live pair.
    // Without Clear, the empty step below would report an exit for it.
    Update({Contact(3, 4)});
    tracker.Clear();
    EXPECT_TRUE(Update({}).empty());
}

TEST(ContactEventTest, NormalAndOtherAreSeenFromTheReceiver) {
    ContactEvent event;
    event.colliderA = ColliderId{1};
    event.colliderB = ColliderId{2};
    event.normalOnA = Vec3(0, 1, 0);
    EXPECT_EQ(event.Other(ColliderId{1}), ColliderId{2});
    EXPECT_EQ(event.Other(ColliderId{2}), ColliderId{1});
    EXPECT_EQ(event.NormalFor(ColliderId{1}), Vec3(0, 1, 0));
    // The event stores a single normal, seen from collider A, so B's view is its negation.
    EXPECT_EQ(event.NormalFor(ColliderId{2}), Vec3(0, -1, 0));
}

}  // namespace
