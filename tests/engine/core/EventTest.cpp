// Events raised by their owner only: call order over a snapshot, subscriptions that end with
// whoever holds them, and the owner's Set and Clear.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "engine/core/Event.h"

namespace {

using Strings = std::vector<std::string>;

/// Owns a class-wide event and an instance event, and raises them on request.
class Bell {
public:
    // Static, so the listeners are shared by every Bell and carry over from one test to the next
    // unless they are removed.
    inline static engine::Event<Bell, int> Rung;
    engine::Event<Bell, const std::string&> chimed;

    void Ring(int times) { Rung.Invoke(times); }
    void Chime(const std::string& tune) { chimed.Invoke(tune); }
    void OnlyListener(std::function<void(int)> listener) { Rung.Set(std::move(listener)); }
    void Silence() { Rung.Clear(); }
};

/// Something that listens while it exists.
struct Listener {
    // The lambda copies the name but refers to the caller's list, so the list must outlive the
    // listener.
    Listener(Strings& calls, std::string name)
        : subscription(Bell::Rung.Subscribe(
              [&calls, name](int times) { calls.push_back(name + " " + std::to_string(times)); })) {}
    engine::Subscription subscription;
};

class EventTest : public ::testing::Test {
protected:
    // Clears the class-wide event, so that a listener left by one test cannot be called in the
    // next.
    void TearDown() override { bell.Silence(); }
    Bell bell;
    Strings calls;
};

TEST_F(EventTest, ListenersRunInSubscriptionOrderOverASnapshot) {
    // Both are declared before the first subscription because its lambda resets one and assigns
    // the other while the event is being raised.
    engine::Subscription late;
    engine::Subscription second;
    engine::Subscription first = Bell::Rung.Subscribe([&](int times) {
        calls.push_back("first " + std::to_string(times));
        second.Reset();                                                      // still called this time
        late = Bell::Rung.Subscribe([&](int) { calls.push_back("late"); });  // from next time on
    });
    second = Bell::Rung.Subscribe([&](int times) { calls.push_back("second " + std::to_string(times)); });
    // The call list is fixed when the ring begins, with first and second in it. Removing second
    // and adding late during the call changes the next ring, not this one.
    bell.Ring(1);
    EXPECT_EQ(calls, (Strings{"first 1", "second 1"}));
    EXPECT_FALSE(second.Active());

    // Left in place, the first listener would run again and replace the late subscription.
    first.Reset();
    bell.Ring(2);
    EXPECT_EQ(calls, (Strings{"first 1", "second 1", "late"}));
}

TEST_F(EventTest, ASubscriptionEndsWithItsHolder) {
    auto keeper = std::make_unique<Listener>(calls, "keeper");
    // An optional allows the listener to be destroyed in the middle of the test, between two
    // rings.
    std::optional<Listener> passer;
    passer.emplace(calls, "passer");
    EXPECT_EQ(Bell::Rung.SubscriberCount(), 2);
    bell.Ring(1);
    passer.reset();
    bell.Ring(2);
    EXPECT_EQ(calls, (Strings{"keeper 1", "passer 1", "keeper 2"}));

    // A moved subscription keeps the listener once; reassigning drops the old listener.
    engine::Subscription moved = std::move(keeper->subscription);
    // The source of a move gives up its hold, so destroying keeper on the next line does not
    // remove the listener.
    EXPECT_FALSE(keeper->subscription.Active());
    keeper.reset();
    EXPECT_TRUE(moved.Active());
    // The new listener is subscribed first, then the assignment drops the one taken from keeper.
    // The count therefore ends at 1.
    moved = Bell::Rung.Subscribe([this](int) { calls.push_back("replacement"); });
    bell.Ring(3);
    EXPECT_EQ(calls, (Strings{"keeper 1", "passer 1", "keeper 2", "replacement"}));
    EXPECT_EQ(Bell::Rung.SubscriberCount(), 1);
}

TEST_F(EventTest, AComponentsSubscriptionEndsWhenTheComponentIsDestroyed) {
    struct Ear : engine::Component {
        Strings* heard = nullptr;
        engine::Subscription subscription;
        void Listen(Strings& calls) {
            heard = &calls;
            // The lambda captures the component itself, so the subscription has to end with it.
            // Being a member, it is destroyed along with the component.
            subscription = Bell::Rung.Subscribe(
                [this](int times) { heard->push_back(name() + " " + std::to_string(times)); });
        }
        bool WantsUpdates() const override { return false; }
    };
    engine::World world;
    engine::GameObject* object = world.CreateGameObject("Ear");
    object->AddComponent<Ear>()->Listen(calls);
    bell.Ring(1);
    world.Destroy(object);
    // Destroy is deferred, and this step carries it out; without it the second ring would still
    // reach the component.
    world.Step(1.0f / 60.0f);
    bell.Ring(2);
    EXPECT_EQ(calls, (Strings{"Ear 1"}));
    EXPECT_FALSE(Bell::Rung.HasSubscribers());
}

TEST_F(EventTest, ASubscriptionMayOutliveItsEvent) {
    engine::Subscription subscription;
    {
        Bell local;
        subscription = local.chimed.Subscribe([this](const std::string& tune) { calls.push_back(tune); });
        local.Chime("la");
        EXPECT_TRUE(subscription.Active());
    }
    // The event went away with local, and the subscription can tell: it reads inactive instead of
    // pointing at a dead event.
    EXPECT_FALSE(subscription.Active());
    subscription.Reset();  // nothing left to remove: no effect
    EXPECT_EQ(calls, (Strings{"la"}));
}

TEST_F(EventTest, TheOwnerReplacesOrClearsEveryListener) {
    Listener listener(calls, "listener");
    bell.OnlyListener([this](int times) { calls.push_back("only " + std::to_string(times)); });
    // Set removes the listeners already there, including those whose holders still exist.
    EXPECT_FALSE(listener.subscription.Active());
    bell.Ring(1);
    bell.Silence();
    EXPECT_FALSE(Bell::Rung.HasSubscribers());
    bell.Ring(2);
    EXPECT_EQ(calls, (Strings{"only 1"}));
}

}  // namespace
