/*
 * Exercises the contact events a physics world reports when it is stepped: enter, stay and exit,
 * for solid collisions and for triggers. A test places bodies, steps the world, and asks the
 * recorder what it heard. The recorder accumulates events over steps until it is cleared, so the
 * expected counts depend on where Clear is called. The tests cover pairs that begin or end through
 * movement, enabling, destruction, a change of trigger state or layer rules, as well as pairs
 * filtered out because nobody listens. Event order and changes made from inside a listener are
 * checked too.
 */
#include "PhysicsFixture.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

using namespace engine;
using E = ContactEventType;

namespace {

// A kinematic "walker" with two colliders (body capsule and a foot sphere) and a static trigger
// volume ahead of it on the X axis.
class WalkerTest : public PhysicsTest {
protected:
    // The body's origin is at the walker's feet: the capsule's centre is raised by 0.9, half its
    // height of 1.8. The foot sits 0.3 ahead on X, so the two colliders reach the volume at
    // different steps. The start at x = -4 is clear of it.
    WalkerTest() {
        walker = Body(BodyMotion::Kinematic, Vec3(-4, 0, 0));
        capsule = Add(walker, CapsuleShape{0.3f, 1.8f, 1}, false, Vec3(0, 0.9f, 0));
        foot = Add(walker, SphereShape{0.2f}, false, Vec3(0.3f, 0.2f, 0));
        volume = StaticBox(Vec3(0, 1, 0), Vec3(2, 2, 2), true);
    }
    // Sets the pose and takes exactly one step, so a call adds the events of one step to the
    // recorder. A long jump is fine for these tests, as the overlap at the new place is what
    // counts.
    void MoveTo(float x) {
        world.SetPose(walker, Pose{Vec3(x, 0, 0), IdentityQuat()});
        world.Step(kStep);
    }
    BodyId walker;
    ColliderId capsule;
    ColliderId foot;
    ColliderId volume;
};

TEST_F(WalkerTest, KinematicBodyWalkingThroughAStaticTriggerEntersStaysAndExitsPerCollider) {
    // Small moves of 0.1 leave the walker inside the volume for many steps, which the stay count
    // below needs.
    for (float x = -4.0f; x <= 4.0f; x += 0.1f) {
        MoveTo(x);
    }
    for (ColliderId part : {capsule, foot}) {
        SCOPED_TRACE(part);
        EXPECT_EQ(recorder.Count(E::TriggerEnter, part, volume), 1);
        EXPECT_EQ(recorder.Count(E::TriggerExit, part, volume), 1);
        EXPECT_GT(recorder.Count(E::TriggerStay, part, volume), 10);
        // The walker's colliders are solid, but one trigger in the pair is enough to make it a
        // trigger pair with no collision events.
        EXPECT_FALSE(recorder.Contains(E::CollisionEnter, part, volume));
    }
    // Stays come strictly between the enter and the exit.
    const auto& events = recorder.Events();
    // Gives the position of the first event of that type involving the capsule, or the list size
    // if there is none. The enter and exit counts above make sure that those two exist.
    const auto index = [&](E type) {
        for (std::size_t i = 0; i < events.size(); ++i) {
            if (events[i].type == type && events[i].Involves(capsule)) {
                return i;
            }
        }
        return events.size();
    };
    EXPECT_LT(index(E::TriggerEnter), index(E::TriggerStay));
    EXPECT_LT(index(E::TriggerStay), index(E::TriggerExit));
}

TEST_F(WalkerTest, DisablingInsideAVolumeExitsAndReEnablingEntersAgain) {
    MoveTo(0);
    ASSERT_TRUE(recorder.Contains(E::TriggerEnter, capsule, volume));
    recorder.Clear();

    // Disabling ends the pair although nothing moved. The exit has been reported once after the
    // next step, even with the call repeated.
    world.SetEnabled(capsule, false);
    world.SetEnabled(capsule, false);  // no second exit
    world.Step(kStep);
    EXPECT_EQ(recorder.Count(E::TriggerExit, capsule, volume), 1);
    EXPECT_TRUE(recorder.Contains(E::TriggerStay, foot, volume)) << "the other collider stays";
    world.Step(kStep);
    // The single event since Clear is the exit, so a further step added nothing for the disabled
    // capsule.
    EXPECT_EQ(recorder.CountInvolving(capsule), 1) << "nothing while disabled";

    world.SetEnabled(capsule, true);
    world.Step(kStep);
    EXPECT_EQ(recorder.Count(E::TriggerEnter, capsule, volume), 1);

    // Off and on again between two steps still makes a fresh pair.
    recorder.Clear();
    world.SetEnabled(capsule, false);
    world.SetEnabled(capsule, true);
    // The overlap looks the same before and after, yet the pair was broken in between. Exit and
    // enter therefore arrive in the same step and no stay is reported.
    world.Step(kStep);
    EXPECT_TRUE(recorder.Contains(E::TriggerExit, capsule, volume));
    EXPECT_TRUE(recorder.Contains(E::TriggerEnter, capsule, volume));
    EXPECT_FALSE(recorder.Contains(E::TriggerStay, capsule, volume));
    // The exit leads the step's events.
    EXPECT_EQ(recorder.Events().front().type, E::TriggerExit);
}

TEST_F(WalkerTest, EnablingAVolumeAroundTheWalkerEntersIt) {
    world.SetEnabled(volume, false);
    // Moving into a disabled volume reports nothing. The enter comes after enabling, although the
    // walker stands still by then.
    MoveTo(0);
    EXPECT_EQ(recorder.CountInvolving(volume), 0);
    world.SetEnabled(volume, true);
    world.Step(kStep);
    EXPECT_TRUE(recorder.Contains(E::TriggerEnter, capsule, volume));
    EXPECT_TRUE(recorder.Contains(E::TriggerEnter, foot, volume));
}

TEST_F(WalkerTest, DestroyingExitsForEveryPairOfTheGoneColliders) {
    MoveTo(0);
    recorder.Clear();
    // Destroying the body makes its colliders' ids invalid at once, before any step. The exits
    // that follow still carry those ids, so a listener must not assume that a collider named in an
    // exit exists.
    world.DestroyBody(walker);
    EXPECT_FALSE(world.IsValid(capsule));
    world.Step(kStep);
    EXPECT_EQ(recorder.Count(E::TriggerExit, capsule, volume), 1);
    EXPECT_EQ(recorder.Count(E::TriggerExit, foot, volume), 1);
    world.Step(kStep);
    EXPECT_EQ(recorder.Events().size(), 2u) << "and nothing after";

    const ColliderId probe = StaticBox(Vec3(0, 1, 0), Vec3(0.5f));  // static: never pairs with the volume
    const BodyId mover = Body(BodyMotion::Kinematic, Vec3(0, 1, 0));
    const ColliderId part = Add(mover, SphereShape{0.3f});
    world.Step(kStep);
    ASSERT_TRUE(recorder.Contains(E::TriggerEnter, part, volume));
    // Here the collider goes and its body stays; the pair must end with an exit just as when the
    // whole body is destroyed.
    world.DestroyCollider(part);
    world.Step(kStep);
    EXPECT_TRUE(recorder.Contains(E::TriggerExit, part, volume));
    // The probe sits in the same place as both the volume and the moving part, so this also shows
    // that a static solid reports nothing against a kinematic one.
    EXPECT_EQ(recorder.CountInvolving(probe), 0);
}

TEST_F(WalkerTest, TriggerOnAKinematicBodyMeetsOtherTriggers) {
    world.SetTrigger(foot, true);
    world.SetTrigger(capsule, true);
    MoveTo(0);
    EXPECT_TRUE(recorder.Contains(E::TriggerEnter, foot, volume));
    EXPECT_TRUE(recorder.Contains(E::TriggerEnter, capsule, volume));
    // The two do overlap: the foot's centre is about 0.32 from the centre of the capsule's lower
    // cap, less than the radii 0.2 + 0.3. The missing event is thus due to the shared body, not to
    // distance.
    EXPECT_FALSE(recorder.Contains(E::TriggerEnter, foot, capsule)) << "colliders of one body never pair";
}

TEST_F(PhysicsTest, KinematicAgainstAFrozenDynamicBodyCollides) {
    const BodyId wall = Body(BodyMotion::Dynamic, Vec3(0, 1, 0));
    const ColliderId wallBox = Add(wall, BoxShape{Vec3(1, 2, 4)});
    // Freezing the wall fully keeps it in place while it remains a dynamic body. That matters
    // because a kinematic body reports no collisions with static solids.
    world.SetConstraints(wall, BodyConstraints::FreezeAll);
    world.SetContinuousCollision(wall, true);
    const BodyId walker = Body(BodyMotion::Kinematic, Vec3(-2, 1, 0));
    const ColliderId body = Add(walker, CapsuleShape{0.4f, 2.0f, 1});
    // The wall's near face is at x = -0.5 and the capsule's radius is 0.4, so they touch at about
    // x = -0.9, near i = 11. The remaining steps push deeper and supply the stays.
    for (int i = 1; i <= 15; ++i) {
        world.SetPose(walker, Pose{Vec3(-2 + 0.1f * i, 1, 0), IdentityQuat()});
        world.Step(kStep);
    }
    const ContactEvent* enter = recorder.Find(E::CollisionEnter, body, wallBox);
    ASSERT_NE(enter, nullptr);
    // The walker is on the -X side: seen from the walker the normal points back along -X.
    EXPECT_LT(enter->NormalFor(body).x, -0.9f);
    EXPECT_GT(enter->NormalFor(wallBox).x, 0.9f);
    // The kinematic body's speed follows from its change of pose: 0.1 per step, divided by the
    // step length.
    EXPECT_NEAR(enter->relativeSpeed, 0.1f / kStep, 0.2f);
    EXPECT_TRUE(recorder.Contains(E::CollisionStay, body, wallBox));
    ExpectNear(world.GetPose(wall).position, Vec3(0, 1, 0), 1e-6f);

    recorder.Clear();
    // A jump far away ends the contact without any separating movement in between, and the exit
    // must still come exactly once.
    world.SetPose(walker, Pose{Vec3(-5, 1, 0), IdentityQuat()});
    Steps(2);
    EXPECT_EQ(recorder.Count(E::CollisionExit, body, wallBox), 1);
}

TEST_F(PhysicsTest, PairsWithoutAMovingPartProduceNothing) {
    const ColliderId slab = StaticBox(Vec3(0, 0, 0), Vec3(4, 1, 4));
    const ColliderId overlapping = StaticBox(Vec3(0.5f, 0, 0), Vec3(1));
    const ColliderId staticTrigger = StaticBox(Vec3(0, 0.2f, 0), Vec3(1), true);
    const BodyId plinth = Body(BodyMotion::Static, Vec3(1, 0, 0));
    const ColliderId plinthBox = Add(plinth, BoxShape{Vec3(1)});
    const BodyId slider = Body(BodyMotion::Kinematic, Vec3(-1, 0, 0));
    const ColliderId sliderBox = Add(slider, BoxShape{Vec3(1)});
    Steps(3);
    // Setting the pose of a static body does not make it a moving part, so the new overlaps stay
    // silent as well.
    world.SetPose(plinth, Pose{Vec3(0, 0.2f, 0), IdentityQuat()});  // static moved into static
    Steps(3);
    // The static trigger is left out of this list because the kinematic slider does produce events
    // with it.
    for (ColliderId id : {slab, overlapping, plinthBox}) {
        EXPECT_EQ(recorder.CountInvolving(id), 0) << id;
    }
    EXPECT_TRUE(recorder.Contains(E::TriggerEnter, sliderBox, staticTrigger)) << "kinematic reaches static triggers";
    // If the enters and stays with the trigger add up to the slider's total, there is no room for
    // an event with any of the solids it overlaps.
    EXPECT_EQ(recorder.CountInvolving(sliderBox), recorder.Count(E::TriggerEnter, sliderBox, staticTrigger) +
                                                      recorder.Count(E::TriggerStay, sliderBox, staticTrigger))
        << "but no collisions with static solids";
}

// Trigger pairs that nobody hears are dropped before the narrow phase; either side heard keeps them.
// The fixture: a static trigger volume around (0, 1, 0) and a mover body beside or in it.
class HearingTest : public PhysicsTest {
protected:
    // Has to run before MoverBox, which attaches to the mover made here. Gravity is off so that a
    // dynamic mover stays at the height it was placed at.
    void Build(BodyMotion motion, const Vec3& moverAt, bool volumeHeard = false) {
        volume = StaticBox(Vec3(0, 1, 0), Vec3(2, 2, 2), true);
        world.SetTriggerListened(volume, volumeHeard);
        mover = Body(motion, moverAt);
        world.SetUseGravity(mover, false);
    }
    // Fills in the description directly so that the listened flag is already set when the collider
    // is created, rather than changed afterwards.
    ColliderId MoverBox(bool heard, const Vec3& centre = Vec3(0.0f)) {
        ColliderDesc box;
        box.shape = BoxShape{Vec3(0.5f)};
        box.center.position = centre;
        box.triggerListened = heard;
        return world.CreateCollider(mover, box);
    }
    ColliderId volume;
    BodyId mover;
};

// One combination of motion type and listened flags. In the cases below, reports is true exactly
// when at least one of the two sides is heard; the motion type makes no difference.
struct HearingCase {
    const char* name;
    BodyMotion mover;
    bool moverHeard;
    bool volumeHeard;
    bool reports;
};

class HearingCaseTest : public HearingTest, public ::testing::WithParamInterface<HearingCase> {};

TEST_P(HearingCaseTest, OnlyHeardTriggerPairsReport) {
    const HearingCase& c = GetParam();
    Build(c.mover, Vec3(-3, 1, 0), c.volumeHeard);
    const ColliderId moverBox = MoverBox(c.moverHeard);
    // Carries the mover from one side of the volume to the other, so a reported pair goes through
    // enter, stays and exit once. Steps of 0.25 are exact in floating point, so the walk ends
    // exactly at x = 3.
    for (float x = -3.0f; x <= 3.0f; x += 0.25f) {
        world.SetPose(mover, Pose{Vec3(x, 1, 0), IdentityQuat()});
        world.Step(kStep);
    }
    const int expected = c.reports ? 1 : 0;
    EXPECT_EQ(recorder.Count(E::TriggerEnter, moverBox, volume), expected);
    EXPECT_EQ(recorder.Count(E::TriggerExit, moverBox, volume), expected);
    EXPECT_EQ(recorder.Count(E::TriggerStay, moverBox, volume) > 0, c.reports);
}

// The last argument turns the case name into the test's suffix, so names must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Pairs, HearingCaseTest,
                         ::testing::Values(HearingCase{"KinematicUnheard", BodyMotion::Kinematic, false, false, false},
                                           HearingCase{"DynamicUnheard", BodyMotion::Dynamic, false, false, false},
                                           HearingCase{"MoverHeard", BodyMotion::Kinematic, true, false, true},
                                           HearingCase{"VolumeHeard", BodyMotion::Kinematic, false, true, true},
                                           HearingCase{"DynamicHeard", BodyMotion::Dynamic, false, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HearingTest, HearingATriggerLaterEntersAnOverlapAndNotHearingItEndsIt) {
    Build(BodyMotion::Kinematic, Vec3(0, 1, 0));
    const ColliderId inside = MoverBox(false);
    Steps(3);
    EXPECT_EQ(recorder.CountInvolving(volume), 0);

    // The overlap is already three steps old, but to the listener it is new: the next step reports
    // an enter, not a stay. The two steps after that give the two stays.
    world.SetTriggerListened(volume, true);
    EXPECT_TRUE(world.IsTriggerListened(volume));
    Steps(1);
    EXPECT_EQ(recorder.Count(E::TriggerEnter, inside, volume), 1);
    Steps(2);
    EXPECT_EQ(recorder.Count(E::TriggerStay, inside, volume), 2);

    // Ending the listening closes the pair with an exit, so whoever saw the enter is not left with
    // an open pair. The stay count remains at 2.
    world.SetTriggerListened(volume, false);
    Steps(2);
    EXPECT_EQ(recorder.Count(E::TriggerExit, inside, volume), 1);
    EXPECT_EQ(recorder.Count(E::TriggerStay, inside, volume), 2);
}

TEST_F(HearingTest, ACompoundBodyIsHeardWhenOneOfItsSolidsIs) {
    Build(BodyMotion::Kinematic, Vec3(0, 1, 0));
    const ColliderId unheard = MoverBox(false);
    const ColliderId heard = MoverBox(false, Vec3(0.3f, 0, 0));
    Steps(1);
    EXPECT_EQ(recorder.CountInvolving(volume), 0);
    // Both boxes lie in the volume. Listening is decided for the body as a whole against the
    // volume, so making one box heard also brings in the events of the other.
    world.SetTriggerListened(heard, true);
    Steps(1);
    EXPECT_EQ(recorder.Count(E::TriggerEnter, heard, volume), 1);
    EXPECT_EQ(recorder.Count(E::TriggerEnter, unheard, volume), 1) << "the body's pair reports all its solids";
}

TEST_F(PhysicsTest, LandingReportsImpactSpeedPointAndNormal) {
    const ColliderId ground = Ground();
    ColliderId ball;
    // With a radius of 0.5 the ball's underside starts 5 above the ground. The fall takes about
    // 1.01 s, which the 80 steps must outlast so that the ball is at rest at the end.
    Ball(Vec3(0, 5.5f, 0), 0.5f, &ball);
    Steps(80);
    const ContactEvent* landing = recorder.Find(E::CollisionEnter, ball, ground);
    ASSERT_NE(landing, nullptr);
    // Free fall over 5 units: the square root of 2 * 9.81 * 5 is about 9.9. The event must carry
    // the speed at impact, not the speed left once the ground has stopped the ball.
    const float fallSpeed = std::sqrt(2.0f * 9.81f * 5.0f);
    EXPECT_NEAR(landing->relativeSpeed, fallSpeed, 0.4f);
    ExpectNear(landing->NormalFor(ball), Vec3(0, 1, 0), 1e-3f);
    ExpectNear(landing->NormalFor(ground), Vec3(0, -1, 0), 1e-3f);
    EXPECT_NEAR(landing->point.y, 0.0f, 0.15f);
    EXPECT_EQ(recorder.Count(E::CollisionEnter, ball, ground), 1) << "resting does not flicker";
    EXPECT_EQ(recorder.Count(E::CollisionExit, ball, ground), 0);
    const ContactEvent& last = recorder.Events().back();
    EXPECT_EQ(last.type, E::CollisionStay);
    EXPECT_LT(last.relativeSpeed, 0.3f);
}

TEST_F(PhysicsTest, TurningTheFloorIntoATriggerDropsWhatStandsOnIt) {
    const ColliderId floor = Ground();
    ColliderId ball;
    const BodyId body = Ball(Vec3(0, 0.5f, 0), 0.5f, &ball);
    Steps(10);
    ASSERT_TRUE(recorder.Contains(E::CollisionStay, ball, floor));
    recorder.Clear();
    // The pair keeps overlapping but changes its kind, so it must end as a collision and begin
    // again as a trigger pair.
    world.SetTrigger(floor, true);
    Steps(2);
    EXPECT_TRUE(recorder.Contains(E::CollisionExit, ball, floor));
    EXPECT_TRUE(recorder.Contains(E::TriggerEnter, ball, floor));
    Steps(30);
    EXPECT_LT(world.GetPose(body).position.y, -1.0f);
}

// A static trigger that moves, appears or is switched on over a body asleep on the ground still
// meets it, and leaves it again when it moves away.
TEST_F(PhysicsTest, StaticTriggerArrivingOverASleepingBodyEntersAndMovingAwayExits) {
    const Vec3 far(10, 0.5f, 0);
    const Vec3 overBall(0, 0.5f, 0);
    Ground();
    ColliderId ball;
    const BodyId body = Ball(overBall, 0.5f, &ball);
    // Long enough for the ball to come to rest and fall asleep, which is the state this test is
    // about.
    Steps(200);
    ASSERT_TRUE(world.IsSleeping(body));

    const BodyId holder = Body(BodyMotion::Static, far);
    const ColliderId onHolder = Add(holder, BoxShape{Vec3(1)}, true);
    const ColliderId moved = StaticBox(far + Vec3(0, 0, 3), Vec3(1), true);
    ColliderId created;
    // Created over the ball but disabled before any step runs, so it has no pair until its case
    // enables it.
    const ColliderId switched = StaticBox(overBall, Vec3(1), true);
    world.SetEnabled(switched, false);
    Steps(2);
    // Drops the landing and setup events, so the cases start from an empty record.
    recorder.Clear();

    // The arrive function returns the trigger's id because one of the triggers does not exist
    // until that function runs. The leave function takes the trigger away again, which both
    // produces the exit and frees the ball for the next case.
    struct Case {
        const char* name;
        std::function<ColliderId()> arrive;
        std::function<void()> leave;
    };
    const Case cases[] = {
        {"collider moved by its centre",
         [&] {
             world.SetCenter(moved, Pose{overBall, IdentityQuat()});
             return moved;
         },
         [&] {
             world.SetCenter(moved, Pose{far, IdentityQuat()});
         }},
        {"static body moved by its pose",
         [&] {
             world.SetPose(holder, Pose{overBall, IdentityQuat()});
             return onHolder;
         },
         [&] {
             world.SetPose(holder, Pose{far, IdentityQuat()});
         }},
        {"collider created on it", [&] { return created = StaticBox(overBall, Vec3(1), true); },
         [&] {
             world.SetCenter(created, Pose{far, IdentityQuat()});
         }},
        {"collider switched on around it",
         [&] {
             world.SetEnabled(switched, true);
             return switched;
         },
         [&] {
             world.SetCenter(switched, Pose{far, IdentityQuat()});
         }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // The cases share one world and an earlier one may have woken the ball, so it gets time to
        // fall asleep again before the next trigger arrives.
        Steps(200);
        ASSERT_TRUE(world.IsSleeping(body));
        recorder.Clear();
        const ColliderId trigger = each.arrive();
        Steps(2);
        EXPECT_EQ(recorder.Count(E::TriggerEnter, ball, trigger), 1);
        each.leave();
        Steps(2);
        EXPECT_EQ(recorder.Count(E::TriggerExit, ball, trigger), 1);
    }
}

TEST_F(PhysicsTest, LayerMatrixDecidesWhoTouches) {
    constexpr int kA = 3;
    constexpr int kB = 4;
    world.SetLayerCollision(kA, kB, false);
    const ColliderId floor = Ground(kB);
    ColliderId ball;
    const BodyId body = Ball(Vec3(0, 0.5f, 0), 0.5f, &ball);
    // The layer is changed before the first step, so no contact is ever made under the layer the
    // ball was created with.
    world.SetLayer(ball, kA);
    const ColliderId zone = StaticBox(Vec3(0, 0, 0), Vec3(3), true, kB);
    Steps(15);
    EXPECT_LT(world.GetPose(body).position.y, 0.1f) << "falls through the ground";
    EXPECT_EQ(recorder.CountInvolving(ball), 0) << "and meets neither ground nor trigger";

    // The ball has been falling through the floor, so both its position and its speed are reset.
    // It then starts at rest above the ground, and the layer rule is the difference that counts.
    world.SetPose(body, Pose{Vec3(0, 1, 0), IdentityQuat()});
    world.SetVelocity(body, Vec3(0.0f));
    world.SetLayerCollision(kA, kB, true);
    Steps(30);
    EXPECT_NEAR(world.GetPose(body).position.y, 0.5f, 0.03f);
    EXPECT_TRUE(recorder.Contains(E::CollisionEnter, ball, floor));
    EXPECT_TRUE(recorder.Contains(E::TriggerEnter, ball, zone));
}

TEST_F(PhysicsTest, EventsComeInPairIdOrder) {
    Ground();
    for (int i = 0; i < 6; ++i) {
        // Creation runs from x = 6 down to 0, so the order of ids is opposite to the order along
        // X. Sorting by position would fail the checks below.
        Ball(Vec3(float(5 - i) * 1.2f, 0.5f, 0));
    }
    Steps(3);
    const auto& events = world.Events();
    ASSERT_GE(events.size(), 6u);
    for (std::size_t i = 1; i < events.size(); ++i) {
        const auto key = [](const ContactEvent& e) { return std::make_pair(e.colliderA, e.colliderB); };
        // A strict comparison also rules out reporting the same pair twice in one step.
        EXPECT_LT(key(events[i - 1]), key(events[i]));
        EXPECT_LT(events[i].colliderA, events[i].colliderB);
    }
    // The listener heard the same events, in the same order, at the end of the step.
    ASSERT_GE(recorder.Events().size(), events.size());
    // The world's list covers the last step, while the recorder holds all three, so the matching
    // events are the recorder's tail.
    const std::size_t offset = recorder.Events().size() - events.size();
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(recorder.Events()[offset + i].colliderA, events[i].colliderA);
        EXPECT_EQ(recorder.Events()[offset + i].type, events[i].type);
    }
}

// A listener that removes what it hears about, while the world is reporting.
class Remover : public ContactListener {
public:
    explicit Remover(PhysicsWorld& world) : m_world(world) {}
    // The event is stored before the world is changed. The collider removed is colliderA, the
    // lower id of the pair, which in the test is the pickup because it is created before the zone.
    void OnContactEvent(const ContactEvent& event) override {
        heard.push_back(event);
        if (event.type == E::TriggerEnter && m_world.IsValid(event.colliderA)) {
            m_world.DestroyCollider(event.colliderA);
            m_world.Step(kStep);  // refused while reporting
        }
    }
    std::vector<ContactEvent> heard;

private:
    PhysicsWorld& m_world;
};

TEST_F(PhysicsTest, ListenerMayChangeTheWorldButNotStepIt) {
    Remover remover(world);
    // Takes the recorder's place as listener, so the checks below look at what the remover heard.
    world.SetListener(&remover);
    const BodyId body = Body(BodyMotion::Kinematic, Vec3(0.0f));
    const ColliderId pickup = Add(body, SphereShape{0.5f});
    const ColliderId zone = StaticBox(Vec3(0.0f), Vec3(2), true);
    ScopedLogCapture log;
    world.Step(kStep);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Step called while"));
    // The nested Step call was refused, so one outer call counts as one step.
    EXPECT_EQ(world.StepCount(), 1u);
    EXPECT_FALSE(world.IsValid(pickup));
    world.Step(kStep);
    // The enter from the first step and the exit from the second. The exit still names the pickup,
    // although it was destroyed between them.
    ASSERT_EQ(remover.heard.size(), 2u);
    EXPECT_EQ(remover.heard[1].type, E::TriggerExit);
    EXPECT_EQ(remover.heard[1].Other(pickup), zone);
}

}  // namespace

namespace {

TEST_F(PhysicsTest, LayerRuleAppliesToEachColliderOfACompoundBody) {
    constexpr int kFloor = 2;
    constexpr int kGhost = 5;
    world.SetLayerCollision(kFloor, kGhost, false);
    const ColliderId floor = Ground(kFloor);
    const BodyId body = Body(BodyMotion::Dynamic, Vec3(0, 3, 0));
    const ColliderId solid = Add(body, BoxShape{Vec3(1)}, false, Vec3(0, 0, 0), kFloor);
    // This box hangs below the solid one. If it met the floor, its underside 1.5 below the body's
    // origin would hold the body at y = 1.5; with the solid box alone carrying it, the body rests
    // at 0.5.
    const ColliderId ghost = Add(body, BoxShape{Vec3(1)}, false, Vec3(0, -1, 0), kGhost);
    Steps(100);
    // The lower box passes into the floor; the body rests on the upper one.
    EXPECT_NEAR(world.GetPose(body).position.y, 0.5f, 0.03f);
    EXPECT_TRUE(recorder.Contains(E::CollisionEnter, solid, floor));
    // Zero events also means that the ghost box reports nothing with the solid box of its own
    // body.
    EXPECT_EQ(recorder.CountInvolving(ghost), 0);
}

}  // namespace
