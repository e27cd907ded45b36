/*
 * Steps small physics scenes and checks which objects hear enter, stay and exit messages, and how
 * often. Objects passed to Log write what they receive to a shared journal, which Count and
 * CountFor then query by receiver. Tests usually bring the scene into a starting state, clear the
 * journal and then make one change, so that the counts cover that change alone. Changes take
 * effect over stepped frames, which is why frames are run between a change and its checks. The
 * later tests cover which component classes are sent events, destruction during dispatch, and
 * trigger or layer changes at run time.
 */
#include "PhysicsSceneFixture.h"
#include "engine/content/TypeRegistry.h"

using namespace physicstest;
using E = ContactEventType;

namespace {

// A kinematic walker: body capsule on the root, a foot sphere on a child object; a static
// trigger volume ahead of it on the X axis. Every object logs its messages.
class WalkerSceneTest : public SceneTest {
protected:
    // The volume spans -1 to 1 on x and 0 to 2 on y, so the walker at x = -4 starts well clear of
    // it. The foot has a collider but no Rigidbody of its own, which makes it part of the walker's
    // body; the message counts below depend on that.
    WalkerSceneTest() {
        walker = Object("Walker", Vec3(-4, 0, 0));
        Log(walker);
        walker->AddComponent<Rigidbody>()->SetIsKinematic(true);
        CapsuleCollider* capsule = walker->AddComponent<CapsuleCollider>();
        capsule->SetRadius(0.3f);
        capsule->SetHeight(1.8f);
        capsule->SetCenter(Vec3(0, 0.9f, 0));
        foot = Object("Foot", Vec3(-3.7f, 0.2f, 0), walker);
        Log(foot);
        foot->AddComponent<SphereCollider>()->SetRadius(0.2f);
        volume = Object("Volume", Vec3(0, 1, 0));
        Log(volume);
        BoxCollider* box = volume->AddComponent<BoxCollider>();
        box->SetSize(Vec3(2, 2, 2));
        box->SetIsTrigger(true);
    }
    /// Moves the walker by transform writes, one frame per move.
    void WalkTo(float x, float stride = 0.05f) {
        // Each move is clamped to the target, so the last one lands on x instead of swinging
        // around it, and the loop ends. At the default stride, going from -4 to 4 takes about 160
        // frames. Each write also sets y and z to 0.
        while (std::abs(walker->transform().position().x - x) > 1e-4f) {
            const float from = walker->transform().position().x;
            const float to = x > from ? std::min(x, from + stride) : std::max(x, from - stride);
            walker->transform().SetPosition(Vec3(to, 0, 0));
            Frames(1);
        }
        // Extra frames let the messages caused by the last move arrive before the caller looks at
        // the journal.
        Frames(2);
    }
    GameObject* walker;
    GameObject* foot;
    GameObject* volume;
};

TEST_F(WalkerSceneTest, EachColliderEntersStaysAndExitsOncePerReceiver) {
    WalkTo(4);
    struct Expected {
        const char* receiver;
        const char* other;
    };
    // The capsule's object is also the body's object: it hears the capsule's pair once, and the
    // foot's pair as the body's object. The foot's object hears only its own pair.
    for (const Expected& e : {Expected{"Walker", "Volume"}, Expected{"Foot", "Volume"}, Expected{"Volume", "Walker"},
                              Expected{"Volume", "Foot"}}) {
        SCOPED_TRACE(std::string(e.receiver) + " <- " + e.other);
        const int perPair = std::string(e.receiver) == "Walker" ? 2 : 1;
        EXPECT_EQ(Count(E::TriggerEnter, e.receiver, e.other), perPair);
        EXPECT_EQ(Count(E::TriggerExit, e.receiver, e.other), perPair);
        // The volume is 2 wide and the capsule 0.6, so at 0.05 per frame they overlap for about 52
        // frames; the foot, 0.4 wide, overlaps for about 48. Ten is a loose lower bound that does
        // not depend on exact timing.
        EXPECT_GT(Count(E::TriggerStay, e.receiver, e.other), 10);
    }
    // The foot and the capsule belong to the same body, so they must not report each other.
    EXPECT_EQ(Count(E::TriggerEnter, "Foot", "Walker"), 0);
    // The walker's messages about the foot's pair name the foot's collider as "this" side only
    // through the volume: the other collider is always the volume's box.
    for (const Message& m : journal) {
        if (m.receiver == "Walker" || m.receiver == "Foot") {
            EXPECT_EQ(m.otherCollider.Get(), volume->GetComponent<BoxCollider>());
        }
    }
    // Stays come strictly between the enter and the exit.
    const auto first = [&](E type) {
        // Gives the journal index of the foot's first message of a type. A type that never
        // occurred would give the journal's size, but the counts above would have failed already.
        return std::find_if(journal.begin(), journal.end(),
                            [&](const Message& m) { return m.type == type && m.receiver == "Foot"; }) -
               journal.begin();
    };
    EXPECT_LT(first(E::TriggerEnter), first(E::TriggerStay));
    EXPECT_LT(first(E::TriggerStay), first(E::TriggerExit));
}

TEST_F(WalkerSceneTest, AKinematicWalkerHitsAFrozenDynamicBody) {
    GameObject* post = Object("Post", Vec3(0, 1, 3));
    Log(post);
    post->AddComponent<BoxCollider>();
    post->AddComponent<Rigidbody>()->SetConstraints(RigidbodyConstraints::FreezeAll);
    // This puts the walker inside the trigger volume, three units short of the post; clearing the
    // journal afterwards drops the messages that causes.
    walker->transform().SetPosition(Vec3(0, 0, 0));
    Frames(2);
    journal.clear();
    // Sixty moves of 0.05 carry the walker 3 units along z, right to the post's position. The
    // contact therefore lasts over many frames and must still produce a single enter on each side.
    for (int frame = 0; frame < 60; ++frame) {
        walker->transform().Translate(Vec3(0, 0, 0.05f));
        Frames(1);
    }
    EXPECT_EQ(Count(E::CollisionEnter, "Walker", "Post"), 1);
    EXPECT_EQ(Count(E::CollisionEnter, "Post", "Walker"), 1);
    ExpectNear(post->transform().position(), Vec3(0, 1, 3), 1e-3f);  // frozen in every axis
}

// What each side hears when the walker's capsule leaves by other means than walking out.
struct LeaveCase {
    const char* name;
    // Plain function pointers are enough because the lambdas in the cases capture nothing and
    // reach everything through the walker.
    void (*leave)(GameObject& walker);
    void (*comeBack)(GameObject& walker);
    int walkerExits;           // heard by the walker's object when leaving
    int walkerEntersOnReturn;  // the foot re-enters too when the whole body left
};

// The walker's counts depend on what left. Disabling the capsule ends just its own pair, so there
// is one exit and one enter. A deactivated walker hears no exit, but hears two enters on return,
// for the capsule and the foot. Switching the body off gives one exit, and switching it on again
// two enters.
class LeaveTest : public WalkerSceneTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveTest, LeavingInsideTheVolumeExitsAndComingBackEntersAgain) {
    const LeaveCase& c = GetParam();
    // At x = 0 the capsule and the foot are both well inside the volume, so whatever leaves below
    // does so without crossing its boundary.
    WalkTo(0);
    ASSERT_EQ(Count(E::TriggerEnter, "Volume", "Walker"), 1);
    journal.clear();

    c.leave(*walker);
    Frames(2);
    EXPECT_EQ(Count(E::TriggerExit, "Volume", "Walker"), 1);
    EXPECT_EQ(Count(E::TriggerExit, "Walker", "Volume"), c.walkerExits);
    // The journal is not cleared first, so the checks below cover these frames and the two before
    // them: one exit in total, and no stay from the moment of leaving.
    Frames(5);
    EXPECT_EQ(Count(E::TriggerStay, "Volume", "Walker"), 0) << "nothing while gone";
    EXPECT_EQ(Count(E::TriggerExit, "Volume", "Walker"), 1) << "no second exit";

    journal.clear();
    c.comeBack(*walker);
    Frames(2);
    EXPECT_EQ(Count(E::TriggerEnter, "Volume", "Walker"), 1);
    EXPECT_EQ(Count(E::TriggerEnter, "Walker", "Volume"), c.walkerEntersOnReturn);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LeaveTest,
    ::testing::Values(LeaveCase{"DisabledCollider",
                                [](GameObject& w) { w.GetComponent<CapsuleCollider>()->SetEnabled(false); },
                                [](GameObject& w) { w.GetComponent<CapsuleCollider>()->SetEnabled(true); }, 1, 1},
                      LeaveCase{"DeactivatedObject", [](GameObject& w) { w.SetActive(false); },
                                [](GameObject& w) { w.SetActive(true); }, 0, 2},
                      LeaveCase{"RemovedBody", [](GameObject& w) { w.GetComponent<Rigidbody>()->SetEnabled(false); },
                                [](GameObject& w) { w.GetComponent<Rigidbody>()->SetEnabled(true); }, 1, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WalkerSceneTest, OffAndOnBetweenTwoStepsStillEntersAgain) {
    WalkTo(0);
    journal.clear();
    CapsuleCollider* capsule = walker->GetComponent<CapsuleCollider>();
    // No step runs between the two calls, so the collider looks unchanged at the next one. The
    // exit and the new enter can come only if the switch itself is remembered.
    capsule->SetEnabled(false);
    capsule->SetEnabled(true);
    Frames(2);
    EXPECT_EQ(Count(E::TriggerExit, "Volume", "Walker"), 1);
    EXPECT_EQ(Count(E::TriggerEnter, "Volume", "Walker"), 1);
}

TEST_F(WalkerSceneTest, ADestroyedColliderLeavesSilently) {
    WalkTo(0);
    Destroy(walker);
    Frames(1);  // until deleted at the end of this frame, the walker still touches the volume
    journal.clear();
    Frames(3);
    EXPECT_EQ(CountFor("Volume"), 0) << "the volume hears nothing of a deleted walker";
    // The query is centred where the walker stood, so it would also find a leftover capsule or
    // foot.
    EXPECT_EQ(Backend().OverlapSphere(Vec3(0, 1, 0), 0.5f).size(), 1u) << "only the volume is left";
}

TEST_F(WalkerSceneTest, DestroyingTheVolumeLeavesTheWalkerUntold) {
    WalkTo(0);
    Destroy(volume);
    // As with the destroyed walker, the first frame may still bring messages from the volume
    // before it is deleted, so the journal is cleared after it.
    Frames(1);
    journal.clear();
    Frames(3);
    EXPECT_EQ(CountFor("Walker"), 0);
    EXPECT_EQ(CountFor("Foot"), 0);
}

// A collectible destroys its object on the first thing that enters it.
struct Collectible : Component {
    void OnTriggerEnter(Collider&) override { Destroy(&gameObject()); }
    bool WantsUpdates() const override { return false; }
};

/// Hears enters only; physics never asks it about stays.
struct EnterCounter : Component {
    int enters = 0;
    void OnTriggerEnter(Collider&) override { ++enters; }
    bool WantsUpdates() const override { return false; }
};
/// Inherits its stay handlers from the log.
struct DerivedLog : ContactLog {
    using ContactLog::ContactLog;
};

// Handlers are detected per class, on components that are attached to no object. DerivedLog
// declares no handler itself, so detection has to see inherited ones, and the BoxCollider comes
// from the registry's factory to cover the other way of making a component.
TEST(StayEvents, OnlyClassesWithAStayHandlerAreAskedForStays) {
    EXPECT_FALSE(MakeComponent<EnterCounter>()->handlesStayEvents());
    EXPECT_TRUE(MakeComponent<ContactLog>()->handlesStayEvents());
    EXPECT_TRUE(MakeComponent<DerivedLog>()->handlesStayEvents());
    const TypeInfo* box = TypeRegistry::Instance().Find("BoxCollider");
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->factory()->handlesStayEvents()) << "content-made components know it too";
}

// EnterCounter overrides OnTriggerEnter alone, which is enough to count as a trigger listener
// although the same class reports no stay handler above.
TEST(TriggerEvents, OnlyClassesWithATriggerHandlerHearTriggers) {
    EXPECT_TRUE(MakeComponent<EnterCounter>()->handlesTriggerEvents());
    EXPECT_TRUE(MakeComponent<DerivedLog>()->handlesTriggerEvents());
    const TypeInfo* box = TypeRegistry::Instance().Find("BoxCollider");
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->factory()->handlesTriggerEvents());
}

TEST_F(SceneTest, AnUnheardTriggerPairReportsNothingUntilAListenerArrives) {
    GameObject* volume = Object("Volume", Vec3(0, 1, 0));
    BoxCollider* trigger = volume->AddComponent<BoxCollider>();
    trigger->SetSize(Vec3(2, 2, 2));
    trigger->SetIsTrigger(true);
    // The mover sits at the volume's own centre, so the two overlap from the first frame, and
    // neither object has a component that listens for triggers.
    GameObject* mover = Object("Mover", Vec3(0, 1, 0));
    mover->AddComponent<Rigidbody>()->SetIsKinematic(true);
    mover->AddComponent<BoxCollider>();
    for (int i = 0; i < 3; ++i) {
        Frames(1);
        EXPECT_EQ(Backend().Events().size(), 0u) << "frame " << i;
    }
    // The overlap is already several frames old when the listener arrives. It must still get an
    // enter, since none was reported before, and get it once.
    auto* counter = volume->AddComponent<EnterCounter>();
    Frames(2);
    EXPECT_EQ(counter->enters, 1) << "the overlap enters for the new listener";
}

TEST_F(WalkerSceneTest, StaysReachInheritedHandlersBesideComponentsWithout) {
    std::vector<Message> derived;
    // The foot now carries two logs: the one from the fixture writes to the journal, this one to
    // its own vector. That keeps the two counts separate, so they can be compared for equality.
    foot->AddComponent<DerivedLog>(&derived);
    auto* counter = volume->AddComponent<EnterCounter>();
    WalkTo(4);
    EXPECT_EQ(counter->enters, 2) << "the capsule and the foot";
    const int stays = Count(E::TriggerStay, "Foot", "Volume");
    EXPECT_GT(stays, 10);
    EXPECT_EQ(std::count_if(derived.begin(), derived.end(), [](const Message& m) { return m.type == E::TriggerStay; }),
              stays);
    EXPECT_GT(Count(E::TriggerStay, "Volume", "Foot"), 10) << "the volume's log beside the counter";
}

TEST_F(SceneTest, AReceiverMarkedForDestructionEarlierInTheDispatchIsSkipped) {
    // First is created before Second, and the expectations below rely on that order. Both start at
    // x = -5, outside the volume, which ends at x = -1.
    for (const char* name : {"First", "Second"}) {
        GameObject* probe = Object(name, Vec3(-5, 0, 0));
        Log(probe);
        probe->AddComponent<SphereCollider>()->SetRadius(0.2f);
        probe->AddComponent<Rigidbody>()->SetIsKinematic(true);
    }
    GameObject* volume = Object("Volume", Vec3(0, 0, 0));
    Log(volume);
    BoxCollider* box = volume->AddComponent<BoxCollider>();
    box->SetSize(Vec3(2, 2, 2));
    box->SetIsTrigger(true);
    volume->AddComponent<Collectible>();  // after the log, which hears the first enter
    Frames(2);

    // Both probes enter in the same step; the pairs are reported in collider order.
    world.Find("First")->transform().SetPosition(Vec3(0, 0, -0.5f));
    // Both probes are moved before a frame runs, so their enters fall into the same dispatch. At z
    // = -0.5 and 0.5 with radius 0.2 they are inside the volume without touching each other.
    world.Find("Second")->transform().SetPosition(Vec3(0, 0, 0.5f));
    Frames(2);
    EXPECT_EQ(Count(E::TriggerEnter, "Volume", "First"), 1);
    EXPECT_EQ(Count(E::TriggerEnter, "Volume", "Second"), 0) << "marked for destruction by the first enter";
    EXPECT_EQ(Count(E::TriggerEnter, "First", "Volume"), 1);
    EXPECT_EQ(Count(E::TriggerEnter, "Second", "Volume"), 1) << "the other side still hears of it";
    // Destruction is deferred: the volume was only marked during the dispatch, and is gone by the
    // end of these frames.
    EXPECT_EQ(world.Find("Volume"), nullptr);
}

TEST_F(SceneTest, TriggerFlagChangesAtRunTime) {
    Ground();
    GameObject* ball = Ball("Ball", Vec3(0, 2, 0));
    Log(ball);
    SphereCollider* sphere = ball->GetComponent<SphereCollider>();
    sphere->SetIsTrigger(true);
    Frames(60);
    EXPECT_LT(ball->transform().position().y, -1.0f) << "a trigger falls through";
    EXPECT_EQ(Count(E::TriggerEnter, "Ball", "Ground"), 1);
    EXPECT_EQ(Count(E::CollisionEnter, "Ball", "Ground"), 0);

    // The ball is lifted back before it turns solid, since by now it is far below the ground's
    // surface. At 0.45 it sits 0.05 lower than its resting height of 0.5, so it has to be pushed
    // out to pass.
    ball->transform().SetPosition(Vec3(0, 0.45f, 0));
    sphere->SetIsTrigger(false);
    Frames(30);
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.05f) << "solid again, pushed out and resting";
    EXPECT_EQ(Count(E::CollisionEnter, "Ball", "Ground"), 1);
}

TEST_F(SceneTest, ObjectLayerChangesAndTheLayerMatrixApply) {
    GameObject* ground = Ground();
    ground->SetLayer(8);
    GameObject* ball = Ball("Ball", Vec3(0, 1, 0));
    ball->SetLayer(11);
    world.GetSystem<PhysicsSystem>().world().SetLayerCollision(8, 11, false);
    Frames(60);
    EXPECT_LT(ball->transform().position().y, -1.0f) << "layers 8 and 11 ignore each other";

    ball->transform().SetPosition(Vec3(0, 1, 0));
    // Without this the ball would keep the speed gained in its fall; the second half is meant to
    // start as a fresh drop from y = 1.
    ball->GetComponent<Rigidbody>()->SetVelocity(Vec3(0.0f));
    // The ground stays on layer 8 and the matrix entry stays off. Only the ball's move to layer 0
    // takes the pair out of the ignored combination.
    ball->SetLayer(0);
    Frames(90);
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.05f) << "a layer change is picked up";
}

}  // namespace
