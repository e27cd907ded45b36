/*
 * Pins the order in which a World sends lifecycle messages to components, and how activation,
 * enabling, parenting, destruction and scene loads change it. Most tests build objects with
 * Recorder components, step the world a few frames and compare the shared journal with the exact
 * expected sequence. Awake and OnEnable arrive as soon as a component becomes active, whereas
 * Start waits for a frame and comes before the first update. Destruction and requested scene loads
 * take effect at the end of a frame. The last test covers transforms and their parent links.
 */
#include <gtest/gtest.h>

#include "CoreTestSupport.h"

using namespace engine;
using coretest::Journal;
using coretest::Recorder;

namespace {

using Lifecycle = coretest::WorldTest;
using Strings = std::vector<std::string>;

TEST_F(Lifecycle, LoadedSceneAwakesAndEnablesEverythingBeforeAnyStart) {
    world.SetSceneLoader([this](World& w, const std::string&) {
        for (const char* label : {"a", "b"}) {
            // Created inactive, so adding the component sends no message yet. The loop below then
            // activates the objects one by one, which gives Awake and OnEnable for a before b.
            GameObject* object = w.CreateGameObject(label, false);
            object->AddComponent<Recorder>(label);
        }
        for (auto& object : w.Objects()) object->SetActive(true);
        return true;
    });
    ASSERT_TRUE(world.LoadSceneNow("Test"));
    Frames(1);
    EXPECT_EQ(Journal(), (Strings{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start", "b.Start", "a.Update",
                                  "b.Update"}));
}

TEST_F(Lifecycle, AddComponentAwakesSynchronouslyAndStartIsDeferred) {
    Recorder* recorder = MakeRecorder("x");
    EXPECT_EQ(Journal(), (Strings{"x.Awake", "x.OnEnable"}));
    // Start is still pending here; the next frame delivers it right before the first Update.
    EXPECT_FALSE(recorder->started());
    Frames(1);
    EXPECT_EQ(Journal(), (Strings{"x.Awake", "x.OnEnable", "x.Start", "x.Update"}));
}

TEST_F(Lifecycle, InactiveObjectAwakesOnFirstActivationOnly) {
    Recorder* recorder = MakeRecorder("x", false);
    // Frames pass without any message, not even Awake, because the object has never been active.
    Frames(2);
    EXPECT_TRUE(Journal().empty());
    recorder->gameObject().SetActive(true);
    EXPECT_EQ(Journal(), (Strings{"x.Awake", "x.OnEnable"}));
    // Switching off and on again repeats OnDisable and OnEnable, but Awake has had its one call.
    recorder->gameObject().SetActive(false);
    recorder->gameObject().SetActive(true);
    EXPECT_EQ(Journal(), (Strings{"x.Awake", "x.OnEnable", "x.OnDisable", "x.OnEnable"}));
}

TEST_F(Lifecycle, AComponentDisabledBeforeItsFirstFrameStartsWhenFirstEnabledBeforeItsUpdate) {
    Recorder* recorder = MakeRecorder("x");
    // The component has been awake and enabled but has not seen a frame, so its Start is still
    // owed when it goes to sleep.
    recorder->SetEnabled(false);
    Frames(3);
    EXPECT_EQ(Journal(), (Strings{"x.Awake", "x.OnEnable", "x.OnDisable"}));
    EXPECT_FALSE(recorder->started());
    recorder->SetEnabled(true);
    EXPECT_EQ(Journal().back(), "x.OnEnable");
    EXPECT_FALSE(recorder->started()) << "Start waits for the frame";
    Frames(2);
    EXPECT_EQ(Journal(),
              (Strings{"x.Awake", "x.OnEnable", "x.OnDisable", "x.OnEnable", "x.Start", "x.Update", "x.Update"}));
}

TEST_F(Lifecycle, AWaitingComponentEnabledDuringAFrameStartsJustBeforeItsFirstUpdate) {
    enum class When { Start, FixedUpdate, Update, LateUpdate };
    struct Enabler : Component {
        When when = When::Update;
        Ref<Recorder> target;
        void Enable(When now) {
            // Acts in the one callback chosen for the case. The target is reset after use, since
            // otherwise every later Update would journal "enable" again.
            if (now != when || !target) return;
            Journal().push_back("enable");
            target->SetEnabled(true);
            target.Reset();
        }
        void Start() override { Enable(When::Start); }
        void FixedUpdate() override { Enable(When::FixedUpdate); }
        void Update() override { Enable(When::Update); }
        void LateUpdate() override { Enable(When::LateUpdate); }
    };
    struct Case {
        When when;
        Strings frames;  // the journal of the first two frames, after the waiting component's OnEnable
    };
    // Enabling in Start or FixedUpdate comes before the Update pass of the first frame, so x
    // starts there and updates in both frames. Enabling in Update or LateUpdate comes after x has
    // been passed over, so x starts in the second frame and updates once.
    const Case cases[] = {
        {When::Start, {"enable", "x.OnEnable", "x.Start", "x.Update", "x.Update"}},
        {When::FixedUpdate, {"enable", "x.OnEnable", "x.Start", "x.Update", "x.Update"}},
        {When::Update, {"enable", "x.OnEnable", "x.Start", "x.Update"}},
        {When::LateUpdate, {"enable", "x.OnEnable", "x.Start", "x.Update"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.when));
        World caseWorld;
        GameObject* object = caseWorld.CreateGameObject("x");
        auto* waiting = object->AddComponent<Recorder>("x");
        waiting->SetEnabled(false);
        // The enabler comes first, so an Update or LateUpdate enabling happens after the waiting
        // component's turn would have been in that pass.
        auto* enabler = caseWorld.CreateGameObject("e")->AddComponent<Enabler>();
        enabler->when = c.when;
        enabler->target = waiting;
        // Drops the Awake, OnEnable and OnDisable from the setup, so that the journal holds just
        // the two frames below.
        Journal().clear();
        caseWorld.Step(1.0f / 50.0f);  // one fixed step
        caseWorld.Step(1.0f / 50.0f);
        EXPECT_EQ(Journal(), c.frames);
    }
}

TEST_F(Lifecycle, AComponentHiddenBeforeItsFirstFrameStartsWhenShownAgainByAnyRoute) {
    enum class Route { ItsObject, ItsParent, ReParenting };
    for (const Route route : {Route::ItsObject, Route::ItsParent, Route::ReParenting}) {
        SCOPED_TRACE(static_cast<int>(route));
        World caseWorld;
        GameObject* parent = caseWorld.CreateGameObject("p");
        GameObject* object = caseWorld.CreateGameObject("x");
        object->transform().SetParent(&parent->transform());
        auto* waiting = object->AddComponent<Recorder>("x");
        // Hidden before its first frame: it waits through frames in which nothing else starts.
        (route == Route::ItsObject ? object : parent)->SetActive(false);
        for (int i = 0; i < 3; ++i) caseWorld.Step(1.0f / 60.0f);
        EXPECT_FALSE(waiting->started());
        Journal().clear();
        if (route == Route::ReParenting) {
            // The parent stays inactive. Leaving it is enough to show x again, because x's own
            // active flag was never cleared.
            object->transform().SetParent(nullptr);
        } else {
            (route == Route::ItsObject ? object : parent)->SetActive(true);
        }
        caseWorld.Step(1.0f / 60.0f);
        EXPECT_EQ(Journal(), (Strings{"x.OnEnable", "x.Start", "x.Update"}));
    }
}

TEST_F(Lifecycle, AComponentThatDisablesItselfInItsStartupResumeStartsOnceWhenEnabledAgain) {
    // Uses the resume message that a component gets before its Start to disable itself, at the
    // last moment before it would start.
    struct ShyStarter : Recorder {
        int resumes = 0;
        void OnApplicationPause(bool paused) override {
            if (paused) return;
            ++resumes;
            if (resumes == 1) SetEnabled(false);
        }
    };
    auto* shy = world.CreateGameObject("s")->AddComponent<ShyStarter>();
    // Awake and OnEnable were already journaled under the default label "r" while the component
    // was being added; the clear on the next line removes them.
    shy->label = "s";
    Journal().clear();
    Frames(2);
    EXPECT_FALSE(shy->started());
    shy->SetEnabled(true);
    Frames(2);
    // The first OnDisable comes from the resume in frame one. Start then waits until the component
    // is enabled from outside, and no second resume arrives to disable it again.
    EXPECT_EQ(Journal(), (Strings{"s.OnDisable", "s.OnEnable", "s.Start", "s.Update", "s.Update"}));
    EXPECT_EQ(shy->resumes, 1) << "the startup resume is delivered once";
}

TEST_F(Lifecycle, ActiveSelfAndActiveInHierarchyDiffer) {
    Recorder* parent = MakeRecorder("p");
    Recorder* child = MakeRecorder("c");
    child->transform().SetParent(&parent->transform());
    parent->gameObject().SetActive(false);
    // The child's own flag is untouched by its parent; only the state that combines it with its
    // ancestors turns false. The child still receives OnDisable.
    EXPECT_TRUE(child->gameObject().activeSelf());
    EXPECT_FALSE(child->gameObject().activeInHierarchy());
    EXPECT_EQ(Journal().back(), "c.OnDisable");
    // The search begins with the object itself, and the argument makes it include inactive
    // objects; both are needed to get the parent's recorder here.
    EXPECT_EQ(parent->GetComponentInChildren<Recorder>(true), parent);
    parent->enabled();
}

TEST_F(Lifecycle, UpdatesFollowObjectOrderWhateverTheOrderComponentsStartedIn) {
    Recorder* first = MakeRecorder("a");
    first->SetEnabled(false);
    Recorder* second = MakeRecorder("b");
    Recorder* third = MakeRecorder("c");
    Frames(1);  // b and c start; a waits
    // This late start puts a behind b and c in starting order, though it was created first. The
    // update order must still be a, b, c.
    first->SetEnabled(true);
    third->gameObject().SetActive(false);
    Frames(1);  // a starts, after b and c
    world.Destroy(&second->gameObject());
    third->gameObject().SetActive(true);
    // From here on a and c are active and b is marked for destruction: the next frame updates a, b
    // and c, the one after it a and c.
    Journal().clear();
    Frames(1);  // b is still updated in the frame it is destroyed in, and gone after it
    Frames(1);
    const auto updates = [] {
        Strings found;
        for (const std::string& line : Journal())
            if (line.ends_with(".Update")) found.push_back(line);
        return found;
    };
    EXPECT_EQ(updates(), (Strings{"a.Update", "b.Update", "c.Update", "a.Update", "c.Update"}));
}

TEST_F(Lifecycle, ComponentDestroyedBeforeStartNeverStarts) {
    Recorder* recorder = MakeRecorder("x");
    // Having been awake and enabled, the component gets the matching OnDisable and OnDestroy. A
    // component that had started would still be updated in this frame, but this one gets neither
    // Start nor Update.
    world.Destroy(recorder);
    Frames(1);
    EXPECT_EQ(Journal(), (Strings{"x.Awake", "x.OnEnable", "x.OnDisable", "x.OnDestroy"}));
}

TEST_F(Lifecycle, DestructionIsDeferredAndHandlesReadAbsentAfterwards) {
    struct Destroyer : Component {
        Ref<GameObject> victim;
        bool foundAfterDestroy = false;
        void Update() override {
            // Once the object is gone the handle reads false, so Destroy is not asked for twice.
            if (!victim) return;
            World::Get().Destroy(victim.Get());
            // The victim can still be found later in the same update, because it is removed at the
            // end of the frame.
            foundAfterDestroy = World::Get().Find("victim") != nullptr;
        }
    };
    GameObject* victim = world.CreateGameObject("victim");
    Ref<GameObject> handle(victim);
    auto* destroyer = world.CreateGameObject("d")->AddComponent<Destroyer>();
    destroyer->victim = handle;
    Frames(1);
    EXPECT_TRUE(destroyer->foundAfterDestroy);
    EXPECT_FALSE(handle);
    EXPECT_EQ(world.Find("victim"), nullptr);
}

TEST_F(Lifecycle, DestroyingParentDestroysChildrenAndTimedDestroyWaitsScaledTime) {
    Recorder* parent = MakeRecorder("p");
    Recorder* child = MakeRecorder("c");
    child->transform().SetParent(&parent->transform());
    Ref<Recorder> childRef(child);
    world.Destroy(&parent->gameObject(), 0.5f);
    // 20 frames make about 0.33 s, short of the 0.5 s delay; 15 more bring the total to about 0.58
    // s, past it.
    Frames(20);
    EXPECT_TRUE(childRef);
    Frames(15);
    // The child was never destroyed by name; it went with its parent, and the handle shows that.
    EXPECT_FALSE(childRef);
}

TEST_F(Lifecycle, SceneLoadReplacesObjectsButKeepsPersistentOnes) {
    world.SetSceneLoader([](World& w, const std::string& name) {
        w.CreateGameObject("in-" + name);
        return name != "Broken";
    });
    ASSERT_TRUE(world.LoadSceneNow("One"));
    GameObject* keeper = world.CreateGameObject("keeper");
    // Exempts the object from the clearing that a scene load does; in-One has no such mark and is
    // replaced.
    world.DontDestroyOnLoad(keeper);
    world.LoadScene("Two");
    EXPECT_NE(world.Find("in-One"), nullptr);  // replaced at the end of the frame
    Frames(1);
    EXPECT_EQ(world.Find("in-One"), nullptr);
    EXPECT_NE(world.Find("in-Two"), nullptr);
    EXPECT_NE(world.Find("keeper"), nullptr);
    EXPECT_EQ(world.ActiveSceneName(), "Two");
}

TEST_F(Lifecycle, OneStartupResumeBeforeStartThenPauseNotifications) {
    struct PauseRecorder : Component {
        std::vector<bool> calls;
        void OnApplicationPause(bool paused) override { calls.push_back(paused); }
    };
    auto* recorder = world.CreateGameObject("x")->AddComponent<PauseRecorder>();
    Frames(2);
    world.SetApplicationPaused(true);
    world.SetApplicationPaused(false);
    // The first false is the startup resume, sent once although two frames ran. The true and false
    // after it come from the two calls above, with no frame needed.
    EXPECT_EQ(recorder->calls, (std::vector<bool>{false, true, false}));
}

TEST(TransformTest, ParentingWithAndWithoutKeepingTheWorldPose) {
    World world;
    GameObject* parent = world.CreateGameObject("p");
    GameObject* child = world.CreateGameObject("c");
    parent->transform().SetPosition(Vec3(10, 0, 0));
    parent->transform().SetRotation(Euler(0, 90, 0));
    child->transform().SetPosition(Vec3(0, 0, 5));

    // With true, the local pose is recomputed so that the child stays at (0, 0, 5) although the
    // parent is moved and turned.
    child->transform().SetParent(&parent->transform(), true);
    EXPECT_NEAR(child->transform().position().z, 5.0f, 1e-4f);
    EXPECT_NEAR(child->transform().position().x, 0.0f, 1e-4f);

    child->transform().SetParent(nullptr);
    child->transform().SetLocalPosition(Vec3(0, 0, 1));
    // With false, the local position is kept and the world position changes instead: the parent's
    // x of 10 plus 1 gives the 11 below.
    child->transform().SetParent(&parent->transform(), false);
    // Local (0,0,1) under a parent yawed 90 degrees lies at +X of the parent.
    EXPECT_NEAR(child->transform().position().x, 11.0f, 1e-4f);
    // The child is not touched, yet its height follows, since its world position comes from the
    // parent's pose.
    parent->transform().SetPosition(Vec3(0, 3, 0));
    EXPECT_NEAR(child->transform().position().y, 3.0f, 1e-4f);

    EXPECT_EQ(parent->transform().Find("c"), &child->transform());
    EXPECT_EQ(parent->transform().Find("missing"), nullptr);
    child->transform().SetParent(nullptr);
    ScopedLogCapture log;
    // This direction is allowed because child was detached just before. The next call would then
    // make the two each other's ancestor.
    parent->transform().SetParent(&child->transform());
    child->transform().SetParent(&parent->transform());  // now a cycle: refused
    EXPECT_TRUE(log.Contains(LogLevel::Error, "own descendant"));
}

}  // namespace
