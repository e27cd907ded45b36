// The dropper hovering over the player, the hydrant's spray rhythm and the nail bucket's one
// spill.
#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/hazards/DeadlyObjectDrop.h"
#include "game/hazards/FireHydrantHenchman.h"
#include "game/hazards/NailBucket.h"
#include "tests/game/hazards/HazardTestSupport.h"

using namespace tromble;
using tromble::testing::HazardRunTest;

namespace {

/// A dropper 6 units up whose hover area is 10 x 10 around the origin; it drops balls that fall
/// and squish.
class DropperTest : public HazardRunTest {
protected:
    // The player made by the base fixture stands at z = 10, outside the hover area, which ends at
    // z = 5. A test that wants the dropper to follow has to move the player in first.
    void SetUp() override {
        HazardRunTest::SetUp();
        engine::GameObject* area = TriggerVolume("DropArea", engine::Vec3(0.0f, 1.0f, 0.0f),
                                                 engine::Vec3(10.0f, 4.0f, 10.0f));
        area->SetActive(true);
        dropper = Object("Dropper", engine::Vec3(0.0f, 6.0f, 0.0f))->AddComponent<DeadlyObjectDrop>();
        dropper->m_collider = engine::Ref<engine::Collider>(area->GetComponent<engine::Collider>());
        // The deadly trigger is 0.8 wide around a solid box of 0.6, so it sticks out by 0.1 on
        // every side and meets the player before the solid body does.
        dropper->m_droppableObject = MakePrefab("templates/TestWeight",
                                                engine::Json::parse(R"({"name": "Weight", "components": [
            {"type": "Rigidbody", "mass": 2},
            {"type": "BoxCollider", "size": [0.6, 0.6, 0.6]}],
            "children": [{"name": "Deadly", "components": [
                {"type": "BoxCollider", "size": [0.8, 0.8, 0.8], "isTrigger": true},
                {"type": "DeathObject", "m_causeOfDeath": "Squished"}]}]})"));
    }
    // Counts the weights that exist now, not the ones ever dropped, so removed ones no longer
    // count. The child is named "Deadly" and does not add to the number.
    int Drops() const {
        const auto& objects = world.Objects();
        return static_cast<int>(std::count_if(objects.begin(), objects.end(),
                                              [](const auto& object) { return object->name() == "Weight"; }));
    }
    DeadlyObjectDrop* dropper = nullptr;
};

TEST_F(DropperTest, ItDropsEveryFourSecondsFromActivationOn) {
    // Longer than one four-second cycle, so a dropper that ran without being activated would show
    // up here.
    Seconds(5.0f);
    EXPECT_EQ(Drops(), 0) << "nothing before Activate";
    dropper->Activate();
    dropper->Activate();
    // The checks fall at 3.9 s, 4.1 s and 12.1 s after activation. Drops at 4, 8 and 12 s give 0,
    // 1 and 3.
    Seconds(3.9f);
    EXPECT_EQ(Drops(), 0);
    Seconds(0.2f);
    EXPECT_EQ(Drops(), 1);
    Seconds(8.0f);
    EXPECT_EQ(Drops(), 3) << "a second Activate does not double the rate";
}

TEST_F(DropperTest, ItHoversOverThePlayerInItsAreaAndStaysWhereItWasLeft) {
    dropper->Activate();
    MovePlayer(engine::Vec3(3.0f, 0.5f, -2.0f));
    Frames(1);
    // x and z come from the player, while the height of 6 is the dropper's own.
    EXPECT_EQ(dropper->transform().position(), engine::Vec3(3.0f, 6.0f, -2.0f));
    // z = 12 is outside the area, so the dropper stays at its last place, yet its cycle goes on
    // and the drop still comes.
    MovePlayer(engine::Vec3(3.0f, 0.5f, 12.0f));
    Seconds(4.1f);
    EXPECT_EQ(dropper->transform().position(), engine::Vec3(3.0f, 6.0f, -2.0f));
    ASSERT_EQ(Drops(), 1);
}

TEST_F(DropperTest, ADropKillsThePlayerUnderItAndARevivePutsTheCycleBack) {
    MovePlayer(engine::Vec3(1.0f, 0.5f, 1.0f));
    dropper->Activate();
    // Four seconds to the drop leave 1.5 s for the weight to fall the five units or so to the
    // player.
    Seconds(5.5f);
    ASSERT_EQ(causes, std::vector<DeathCause>{DeathCause::Squished});

    DieAndRevive();
    EXPECT_EQ(Drops(), 0) << "what it dropped is gone";
    // The old cycle would have dropped again at 8 s, which is 2.5 s after this revive. Nothing by
    // 3.8 s therefore shows that the count began anew.
    Seconds(3.8f);
    EXPECT_EQ(Drops(), 0) << "the next drop is 4 s after the revive";
    Seconds(0.3f);
    EXPECT_EQ(Drops(), 1);
}

/// A hydrant whose spray volume sits over the player.
class HydrantTest : public HazardRunTest {
protected:
    FireHydrantHenchman* Hydrant(float delay, float duration, float interval) {
        // Placed at the player's starting position, so a test that does not want a death has to
        // move the player away. It is left inactive here, as switching it on and off is the
        // hydrant's work.
        spray = TriggerVolume("Spray", engine::Vec3(0.0f, 0.5f, 10.0f));
        spray->AddComponent<DeathObject>()->m_causeOfDeath = DeathCause::Drown;
        auto* hydrant = Object("Hydrant", engine::Vec3(0.0f, 0.0f, 8.0f))->AddComponent<FireHydrantHenchman>();
        hydrant->m_deathObject = engine::Ref<engine::GameObject>(spray);
        hydrant->m_delayBeforeFirstAttack = delay;
        hydrant->m_attackDuration = duration;
        hydrant->m_attackInterval = interval;
        return hydrant;
    }
    /// Whether it sprays at each of `times` (seconds from now, increasing).
    std::vector<bool> SprayingAt(const FireHydrantHenchman& hydrant, const std::vector<float>& times) {
        std::vector<bool> seen;
        float now = 0.0f;
        for (float at : times) {
            // The times are absolute, so the world is advanced by the difference from the previous
            // one; that is why they have to increase.
            Seconds(at - now);
            now = at;
            // Both the hydrant's own state and the deadly volume must be on; if the two disagree,
            // the sample reads as not spraying.
            seen.push_back(hydrant.Spraying() && spray->activeSelf());
        }
        return seen;
    }
    engine::GameObject* spray = nullptr;
};

TEST_F(HydrantTest, ItWaitsThenSpraysAndPausesInItsRhythm) {
    MovePlayer(engine::Vec3(0.0f, 0.5f, -10.0f));
    FireHydrantHenchman* hydrant = Hydrant(1.0f, 2.0f, 3.0f);
    // With a delay of 1, a duration of 2 and an interval of 3 it sprays from 1 to 3 s and from 6
    // to 8 s. The samples keep at least 0.2 s away from each change, so frame rounding cannot flip
    // one.
    EXPECT_EQ(SprayingAt(*hydrant, {0.5f, 1.5f, 2.8f, 3.2f, 5.8f, 6.2f, 7.8f, 9.2f}),
              (std::vector<bool>{false, true, true, false, false, true, true, false}));
}

TEST_F(HydrantTest, ItsSprayKillsByDrowningAndARevivePutsTheRhythmBack) {
    FireHydrantHenchman* hydrant = Hydrant(1.0f, 2.0f, 3.0f);
    Seconds(1.2f);
    ASSERT_EQ(causes, std::vector<DeathCause>{DeathCause::Drown});
    DieAndRevive();
    EXPECT_FALSE(spray->activeSelf()) << "a revive stops the spray";
    // In the old rhythm 0.8 s after the revive would fall at about 2 s, in the middle of a spray.
    // Finding it off there and on at 1.2 s shows that the first delay runs again.
    EXPECT_EQ(SprayingAt(*hydrant, {0.8f, 1.2f}), (std::vector<bool>{false, true}));
}

class NailBucketTest : public HazardRunTest {};

TEST_F(NailBucketTest, ItSpillsItsNailsOnceAndHandsThemOver) {
    std::vector<engine::Collider*> obstacles;
    // The event belongs to the class, not to one bucket, so it can be subscribed to before the
    // bucket exists.
    engine::Subscription listening = NailBucket::OnNailSpilled.Subscribe(
        [&obstacles](engine::Collider& nail) { obstacles.push_back(&nail); });
    engine::GameObject* object = TriggerVolume("NailBucket", engine::Vec3(5.0f, 0.5f, 0.0f));
    auto* bucket = object->AddComponent<NailBucket>();
    bucket->m_nailPrefab = MakePrefab("templates/TestNails", engine::Json::parse(R"({"name": "Nails", "components": [
        {"type": "Rigidbody", "mass": 1}, {"type": "BoxCollider", "size": [0.4, 0.1, 0.4]}]})"));
    // Activated after the prefab is assigned, so the bucket is complete when it starts.
    object->SetActive(true);

    bucket->OnTriggerEnter(FloorCollider());
    EXPECT_FALSE(bucket->m_used) << "only the player kicks it over";
    // The contact is reported by hand instead of moving the player. The Trigger call after it must
    // do nothing, which the single obstacle below confirms.
    bucket->OnTriggerEnter(PlayerCollider());
    bucket->Trigger();
    ASSERT_EQ(obstacles.size(), 1u);
    // Checked before a frame runs, while the nails are still exactly where the bucket stood and
    // have not begun to fall.
    EXPECT_EQ(obstacles[0]->transform().position(), engine::Vec3(5.0f, 0.5f, 0.0f));
    // The bucket is looked for after a frame, which gives its removal time to take effect.
    Frames(1);
    EXPECT_EQ(world.Find("NailBucket"), nullptr);
    EXPECT_GT(obstacles[0]->GetComponent<engine::Rigidbody>()->angularVelocity().x, 0.0f) << "thrown with a spin";
}

}  // namespace
