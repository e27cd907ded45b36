// The shipped hazard templates: each builds without a complaint and carries its behaviour; the
// toaster wakes and shoots through its own clips, and the dropper's pan squishes.
#include "engine/content/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/hazards/DeadlyObjectDrop.h"
#include "game/hazards/FireHydrantHenchman.h"
#include "game/hazards/NailBucket.h"
#include "game/hazards/Projectile.h"
#include "game/hazards/ToastShootable.h"
#include "game/hazards/ToasterInitializer.h"
#include "game/hazards/ToasterRailsEnemy.h"
#include "tests/game/hazards/HazardTestSupport.h"

using namespace tromble;
using tromble::testing::HazardRunTest;

namespace {

// Loads the shipped hazard templates and plays them in the running level that HazardRunTest sets
// up. A table-driven test checks that each builds without warnings and carries the expected
// component. The scenario tests then go further: they place a template through Place, set off its
// behaviour, let time pass and look at what was shot, spilled or killed. Timings and speeds come
// from the templates, so a change to their content can fail these tests without any change in
// code.
class HazardTemplatesTest : public HazardRunTest {
protected:
    // Returns null when the template cannot be loaded. It collects no log messages itself, so a
    // test that cares about them opens its own capture first.
    engine::GameObject* Place(const std::string& path, const engine::Vec3& position,
                              const engine::Quat& rotation = engine::IdentityQuat()) {
        auto prefab = engine::Assets::Load<engine::Prefab>(path);
        return prefab ? engine::Instantiate(*prefab, position, rotation) : nullptr;
    }
};

struct HazardTemplateCase {
    const char* path;
    // A plain function pointer lets one table hold checks for different component types: each row
    // stores its own instantiation of HasHazard.
    bool (*hasBehaviour)(const engine::GameObject&);
};

// GoogleTest finds this overload by its parameter type and prints the path for a failing row,
// where it would otherwise show the raw bytes of the struct.
void PrintTo(const HazardTemplateCase& c, std::ostream* out) { *out << c.path; }

template <class T>
bool HasHazard(const engine::GameObject& object) {
    return object.GetComponent<T>() != nullptr;
}

class HazardTemplateLoadTest : public HazardTemplatesTest, public ::testing::WithParamInterface<HazardTemplateCase> {};

TEST_P(HazardTemplateLoadTest, BuildsCleanlyWithItsBehaviour) {
    const HazardTemplateCase& c = GetParam();
    // Opened before the template is placed and kept through two frames, so it also catches
    // warnings raised when the components start.
    engine::ScopedLogCapture log(engine::LogLevel::Warning);
    // Well away from the player at z = 10, so that a hazard does not meet the player while it is
    // being checked.
    engine::GameObject* object = Place(c.path, engine::Vec3(-10.0f, 3.0f, -10.0f));
    ASSERT_NE(object, nullptr) << c.path;
    Frames(2);
    for (const auto& line : log.Lines()) ADD_FAILURE() << c.path << ": " << line.text;
    EXPECT_TRUE(c.hasBehaviour(*object)) << c.path;
}

// The nails are looked up by their Rigidbody, which the spill test further down needs in order to
// see them come to rest.
INSTANTIATE_TEST_SUITE_P(
    Shipped, HazardTemplateLoadTest,
    ::testing::Values(HazardTemplateCase{"templates/hazards/Toaster", HasHazard<ToasterRailsEnemy>},
                      HazardTemplateCase{"templates/hazards/Toast", HasHazard<ToastShootable>},
                      HazardTemplateCase{"templates/hazards/FireHydrant", HasHazard<FireHydrantHenchman>},
                      HazardTemplateCase{"templates/hazards/Dropper", HasHazard<DeadlyObjectDrop>},
                      HazardTemplateCase{"templates/hazards/DroppedPan", HasHazard<Projectile>},
                      HazardTemplateCase{"templates/hazards/NailBucket", HasHazard<NailBucket>},
                      HazardTemplateCase{"templates/hazards/Nails", HasHazard<engine::Rigidbody>}));

TEST_F(HazardTemplatesTest, TheToasterWakesAndShootsThroughItsOwnClips) {
    // Turned to face -z, towards the player at z = 10.
    engine::GameObject* rails = Place("templates/hazards/Toaster", engine::Vec3(0.0f, 1.0f, 14.0f),
                                      engine::Euler(0.0f, 180.0f, 0.0f));
    auto* toaster = rails->GetComponent<ToasterRailsEnemy>();
    // A frame for the toaster to start before it is woken.
    Frames(1);
    // The initializer sits on a child that is still inactive, so the search has to include
    // inactive objects; activating that child sets off the turn-on clip.
    rails->GetComponentInChildren<ToasterInitializer>(true)->gameObject().SetActive(true);
    // The toaster must still be asleep at 0.8 s and awake at 1.2 s, which places the clip's last
    // event between the two.
    Seconds(0.8f);
    EXPECT_FALSE(toaster->hasBeenInitialized);
    Seconds(0.4f);
    ASSERT_TRUE(toaster->hasBeenInitialized) << "the turn-on clip's last event";
    // The wait uses the template's own delay, with 0.9 s added for the pre-attack clip to reach
    // its shot event.
    Seconds(toaster->delayBetweenAttacks + 0.9f);
    ASSERT_EQ(Count<ToastShootable>(), 1) << "the pre-attack clip's shot event";
    const ToastShootable* toast = world.FindObjectOfType<ToastShootable>();
    // The player is at z = 10 and the toaster at z = 14, so a toast flying the right way has a
    // negative z speed.
    EXPECT_LT(toast->toastShootableRigid->velocity().z, -1.0f) << "towards the player";
    EXPECT_LT(toaster->time, 1.0f);
}

TEST_F(HazardTemplatesTest, TheSpilledNailsSettleOnTheRoadWhereTheBucketStood) {
    engine::Collider* nails = nullptr;
    // Subscribed before the spill, because the nails are handed over during Trigger and the
    // pointer is checked straight after it.
    engine::Subscription listening = NailBucket::OnNailSpilled.Subscribe(
        [&nails](engine::Collider& nail) { nails = &nail; });
    const engine::Vec3 spot(5.0f, 0.0f, 0.0f);
    Place("templates/hazards/NailBucket", spot)->GetComponent<NailBucket>()->Trigger();
    ASSERT_NE(nails, nullptr);
    Seconds(3.0f);
    const engine::Vec3 rest = nails->transform().position();
    // Height is left out of this distance and checked separately below, so drifting sideways and
    // sinking or floating fail on different lines.
    EXPECT_LT(glm::length(engine::Vec3(rest.x - spot.x, 0.0f, rest.z - spot.z)), 1.0f)
        << "a car passing the bucket runs into them";
    EXPECT_NEAR(rest.y, 0.0f, 0.15f) << "lying on the road";
    // Being in the right place is not enough: a speed near zero shows that the nails have settled
    // and are not just passing through.
    EXPECT_LT(glm::length(nails->GetComponent<engine::Rigidbody>()->velocity()), 0.05f);
}

TEST_F(HazardTemplatesTest, TheDroppersPanSquishesThePlayerUnderIt) {
    // The area spans 7 to 13 in z and -3 to 3 in x, so the player at z = 10 is inside it from the
    // start.
    engine::GameObject* area = TriggerVolume("DropArea", engine::Vec3(0.0f, 1.0f, 10.0f),
                                             engine::Vec3(6.0f, 3.0f, 6.0f));
    area->SetActive(true);
    // Placed 1.5 units to the side of the player and one behind, so the dropper has to move over
    // the player before its pan can hit.
    auto* dropper =
        Place("templates/hazards/Dropper", engine::Vec3(1.5f, 5.0f, 11.0f))->GetComponent<DeadlyObjectDrop>();
    // The hover area belongs to the scene and not to the template, so it is assigned here, before
    // the dropper is activated.
    dropper->m_collider = engine::Ref<engine::Collider>(area->GetComponent<engine::Collider>());
    dropper->Activate();
    Seconds(5.5f);
    EXPECT_EQ(causes, std::vector<DeathCause>{DeathCause::Squished});
}

}  // namespace
