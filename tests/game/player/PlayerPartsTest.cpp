// The smaller pieces around the figure: death captions, hit points, revive listeners, the
// animation event relays, the model's animation players and the pinch zoom.
#include <set>

#include "engine/anim/Animation.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/player/AnimationEventProxy.h"
#include "game/player/DeathCauseEffect.h"
#include "game/player/DestroyOnRevive.h"
#include "game/player/GenericAnimationProxy.h"
#include "game/player/HitpointData.h"
#include "game/player/PinchZoom.h"
#include "game/player/RewindAnimationOnRevive.h"
#include "tests/game/player/PlayerSceneSupport.h"

using namespace tromble;
using Cause = DeathCause;
using Captions = std::vector<std::string>;

namespace {

// Checks the small components around the player one at a time, mostly in worlds that hold just
// what each of them needs. Captions and hit points are driven by direct calls and timed frames,
// while the components that react to a revive get it through a GameManager. The event proxy and
// the model's animations need a real figure, so their fixtures build on PlayerSceneTest. The pinch
// zoom is fed touches and wheel input through the same queue as the other input tests.
TEST(DeathCaptions, EachCauseHasItsOwnCaptions) {
    struct Case {
        Cause cause;
        Captions captions;
    };
    const Case cases[] = {
        {Cause::NotOnGround, {"哦 不!", "哦 哦!", "不不不!"}},
        {Cause::Burnt, {"伯伦!", "热的!"}},
        {Cause::Squished, {"劈啪声!", "压扁!"}},
        {Cause::Cut, {"切片!", "切割!"}},
        {Cause::Drown, {"GRPLBLPR!", "空气?!"}},
        {Cause::Hit, {"哎哟!", "为什么?!"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DeathCauseEffect::Captions(c.cause), c.captions) << engine::EnumToString(c.cause);
    // 42 lies outside the enum. Such a cause has no captions, and picking one must return an empty
    // string instead of drawing from an empty list.
    EXPECT_TRUE(DeathCauseEffect::Captions(static_cast<Cause>(42)).empty());
    EXPECT_EQ(DeathCauseEffect::PickCaption(static_cast<Cause>(42)), "");
}

TEST(DeathCaptions, PicksEveryCaptionOfTheCauseAndNoOther) {
    // The fixed seed makes the draws repeatable. With 200 draws from two captions, a fair pick
    // practically cannot miss one, and comparing whole sets also catches a caption from another
    // cause.
    engine::Random::Seed(7);
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) seen.insert(DeathCauseEffect::PickCaption(Cause::Drown));
    EXPECT_EQ(seen, (std::set<std::string>{"GRPLBLPR!", "空气?!"}));
}

class PartsTest : public tromble::testing::InputWorldTest {
protected:
    /// An animation player whose default clip `name` lasts `length` seconds.
    engine::Animation* AddPlayer(engine::GameObject& object, const std::string& name, float length,
                                 engine::WrapMode wrap = engine::WrapMode::Once) {
        auto clip = std::make_shared<engine::AnimationClip>(name);
        clip->SetLength(length);
        clip->SetWrapMode(wrap);
        auto* animation = object.AddComponent<engine::Animation>();
        // Automatic play is off so that the clip starts when the component under test, or the test
        // itself, plays it.
        animation->playAutomatically = false;
        animation->clip = clip;
        // The clip is set as the default and also added to the player, so that tests can reach its
        // state by name, as in State("Swing").
        animation->AddClip(clip);
        return animation;
    }
    /// The player takes the revive the level offered.
    void Revive() {
        // The manager is made on first use and then kept, so a test that revives several times in
        // a loop does so through the same one.
        if (!m_manager) m_manager = world.CreateGameObject("GameManager")->AddComponent<GameManager>();
        // Revive answers an offer, so the game is first put into the state that a death would
        // leave it in.
        m_manager->SetGameState(GameState::WaitingForRevive);
        m_manager->Revive();
    }

private:
    GameManager* m_manager = nullptr;
};

TEST_F(PartsTest, DeathCaptionWritesEveryTextAndHidesWhenTheClipEnds) {
    engine::GameObject* ui = world.CreateGameObject("DeathCause");
    auto* effect = ui->AddComponent<DeathCauseEffect>();
    engine::GameObject* content = world.CreateGameObject("Content");
    // The content is a child of the animated object and not that object itself, so hiding it
    // leaves the animation player active for the next caption.
    content->transform().SetParent(&ui->transform());
    content->SetActive(false);
    effect->m_content = content;
    effect->m_animator = AddPlayer(*ui, "Pop", 0.5f);
    for (const char* name : {"Text", "Shadow"}) {
        engine::GameObject* label = world.CreateGameObject(name);
        effect->m_texts.emplace_back(label->AddComponent<engine::Text>());
    }
    effect->Animate(Cause::Cut);
    EXPECT_TRUE(content->activeSelf());
    // The pick is random, so either caption of the cause will do, but both texts must carry the
    // same one: the caption is drawn once and then written to each text.
    const std::string caption = effect->m_texts[0]->text;
    EXPECT_TRUE(caption == "切片!" || caption == "切割!") << caption;
    EXPECT_EQ(effect->m_texts[1]->text, caption);
    // The clip lasts 0.5 s: at 0.3 s the content is still shown, and at 0.7 s it has been hidden.
    Seconds(0.3f);
    EXPECT_TRUE(content->activeSelf());
    Seconds(0.4f);
    EXPECT_FALSE(content->activeSelf());

    // Showing another caption after the first has ended must bring the content back. The final lap
    // caption then follows while this one is still up and replaces its text.
    effect->AnimateRacingObject(25);
    EXPECT_EQ(effect->m_texts[0]->text, "+25");
    EXPECT_TRUE(content->activeSelf());
    effect->AnimateFinalLap();
    EXPECT_EQ(effect->m_texts[1]->text, "最后一圈!");
}

TEST_F(PartsTest, HitPointsCountDownToDeathShowingTheCurrentRecord) {
    auto* data = world.CreateGameObject("Enemy")->AddComponent<HitpointData>();
    std::vector<engine::GameObject*> marks;
    for (int i = 0; i < 3; ++i) {
        marks.push_back(world.CreateGameObject("Mark" + std::to_string(i)));
        marks.back()->SetActive(false);
        HitpointData::Hitpoint record;
        record.VisibleObjects.emplace_back(marks.back());
        // The speeds 1, 2 and 3 tell the records apart, so the check below can prove which one is
        // current.
        record.Speed = 1.0f + static_cast<float>(i);
        data->m_hitpointData.push_back(record);
    }
    data->Initialize();
    EXPECT_EQ(data->MaxHitpoints(), 3);
    // The count is an index into the records and starts at the last one, so three records give 2.
    EXPECT_EQ(data->CurrentHitpoint, 2);
    EXPECT_TRUE(marks[2]->activeSelf());
    // A repeated call must not refill the hit points or show other marks.
    data->Initialize();
    EXPECT_EQ(data->CurrentHitpoint, 2) << "a second Initialize changes nothing";

    struct Step {
        int current;
        int visible;
        bool dead;
    };
    // Three hits take the index from 2 to 1, 0 and -1. Index 0 is still alive; death comes with
    // the hit that goes below it.
    for (const Step step : {Step{1, 1, false}, Step{0, 0, false}, Step{-1, -1, true}}) {
        data->GetHit();
        EXPECT_EQ(data->CurrentHitpoint, step.current);
        EXPECT_EQ(data->IsDead, step.dead);
        // After the last hit the visible index is -1, which matches no mark, so all three must be
        // hidden.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(marks[i]->activeSelf(), i == step.visible) << "mark " << i;
        const HitpointData::Hitpoint* current = data->GetCurrentHitpointData();
        if (step.visible >= 0) {
            ASSERT_NE(current, nullptr);
            EXPECT_FLOAT_EQ(current->Speed, 1.0f + static_cast<float>(step.visible));
        } else {
            // Once dead there is no current record, and callers get null, so they have to check
            // before reading it.
            EXPECT_EQ(current, nullptr);
        }
    }
}

TEST_F(PartsTest, ReviveRewindsTheDefaultClipByItsShare) {
    struct Case {
        float percent;
        float expected;
    };
    // The share is taken from the clip's length of 4 s and subtracted from the time of 3 s: 50 %
    // gives 3 - 2 = 1, and 10 % gives 3 - 0.4 = 2.6. For 100 % the result would be -1, which stops
    // at 0 and does not wrap round, although the clip loops.
    for (const Case c : {Case{50.0f, 1.0f}, Case{100.0f, 0.0f}, Case{10.0f, 2.6f}}) {
        engine::GameObject* object = world.CreateGameObject("Door");
        engine::Animation* animation = AddPlayer(*object, "Swing", 4.0f, engine::WrapMode::Loop);
        object->AddComponent<RewindAnimationOnRevive>()->m_rewindByPercent = c.percent;
        animation->Play();
        animation->State("Swing")->SetTime(3.0f);
        Revive();
        EXPECT_NEAR(animation->State("Swing")->Time(), c.expected, 1e-4f) << c.percent << " %";
        // The object is removed, and a frame run, before the next case, so that the next revive
        // meets one door only.
        engine::Destroy(object);
        Frame();
    }
}

TEST_F(PartsTest, DestroyOnReviveRemovesItsObject) {
    engine::Ref<engine::GameObject> debris(world.CreateGameObject("Debris"));
    debris->AddComponent<DestroyOnRevive>();
    // A frame without a revive shows that the object survives until the event arrives.
    Frame();
    EXPECT_TRUE(debris);
    Revive();
    Frame();
    EXPECT_FALSE(debris);
}

TEST_F(PartsTest, GenericProxyRelaysActionsAndEventLists) {
    auto* proxy = world.CreateGameObject("Attacker")->AddComponent<GenericAnimationProxy>();
    std::vector<std::string> calls;
    // The subscriptions are held in variables because a listener stays connected only as long as
    // its subscription lives.
    auto a = proxy->OnAction02.Subscribe([&calls] { calls.push_back("action2"); });
    auto b = proxy->CustomEvent03.Subscribe([&calls] { calls.push_back("custom3"); });
    // Two of the four relays have no listener and must pass without effect. The other two have to
    // arrive once each, in the order of the calls.
    proxy->OnAction001();
    proxy->OnAction002();
    proxy->OnCustomEvent001();
    proxy->OnCustomEvent003();
    EXPECT_EQ(calls, (std::vector<std::string>{"action2", "custom3"}));
}

class ProxyWithPlayerTest : public tromble::testing::PlayerSceneTest {
protected:
    void SetUp() override {
        PlayerSceneTest::SetUp();
        StartOnFloor();
        // The proxy's object starts inactive, so each test can set the fields before it activates
        // the component.
        proxyObject = world.CreateGameObject("Proxy", false);
        proxy = proxyObject->AddComponent<AnimationEventProxy>();
        hidden = world.CreateGameObject("Hidden");
        shown = world.CreateGameObject("Shown");
        shown->SetActive(false);
        proxy->m_hideObjects.emplace_back(hidden);
        proxy->m_showObjects.emplace_back(shown);
    }
    engine::GameObject* proxyObject = nullptr;
    AnimationEventProxy* proxy = nullptr;
    engine::GameObject* hidden = nullptr;
    engine::GameObject* shown = nullptr;
};

TEST_F(ProxyWithPlayerTest, ParentPlayerToEndsExactlyOnTheParentPoseWithUnitScale) {
    proxyObject->SetActive(true);
    engine::GameObject* seat = world.CreateGameObject("Seat");
    // The seat is moved and turned, and the player is scaled to 2, so that position, rotation and
    // scale all have to change to reach the local rest pose.
    seat->transform().SetPositionAndRotation({2.0f, 1.0f, 3.0f}, engine::Euler(0.0f, 90.0f, 0.0f));
    proxy->m_playerParent = &seat->transform();
    player->transform().SetLocalScale({2.0f, 2.0f, 2.0f});
    manager->GameState = GameState::InCutscene;  // the walk leaves the figure alone
    proxy->ParentPlayerTo();
    // The parent changes at once, while the pose is given 0.8 s to arrive. It must then match
    // exactly, without a remainder from the blend.
    EXPECT_EQ(player->transform().parent(), &seat->transform());
    Seconds(0.8f);
    EXPECT_EQ(player->transform().localPosition(), engine::Vec3(0.0f));
    EXPECT_EQ(player->transform().localRotation(), engine::IdentityQuat());
    EXPECT_EQ(player->transform().localScale(), engine::Vectors::One);

    proxy->UnparentPlayer();
    EXPECT_EQ(player->transform().parent(), nullptr);
    // Leaving the seat keeps the world position, so the figure stays at the seat's (2, 1, 3).
    EXPECT_NEAR(glm::distance(player->transform().position(), engine::Vec3(2.0f, 1.0f, 3.0f)), 0.0f, 1e-4f);
}

TEST_F(ProxyWithPlayerTest, VisibilityIsUndoneOnReviveOnlyWhenAsked) {
    for (const bool rewind : {false, true}) {
        proxy->m_rewindOnRevive = rewind;
        // The flag is set before the object is activated, and the object is switched off at the
        // end of the pass, so each value of the flag gets a fresh activation.
        proxyObject->SetActive(true);
        hidden->SetActive(true);
        shown->SetActive(false);
        proxy->HideObjects();
        proxy->ShowObjects();
        EXPECT_FALSE(hidden->activeSelf());
        EXPECT_TRUE(shown->activeSelf());
        player->Die(Cause::Cut);
        manager->Revive();
        // With rewind the hidden object is back and the shown one is gone; without it both stay as
        // the proxy left them.
        EXPECT_EQ(hidden->activeSelf(), rewind) << "rewind " << rewind;
        EXPECT_EQ(shown->activeSelf(), !rewind) << "rewind " << rewind;
        proxyObject->SetActive(false);
        // The revive leaves the game waiting for a start, so the run is started again to let the
        // next pass die in play.
        StartRun();
    }
}

TEST_F(ProxyWithPlayerTest, ExternalEventReachesItsListeners) {
    proxyObject->SetActive(true);
    int played = 0;
    // The event is static: a listener needs no reference to the proxy, and hears whichever one
    // plays it.
    auto subscription = AnimationEventProxy::OnEventPlayed.Subscribe([&played] { ++played; });
    proxy->PlayExternalEvent();
    EXPECT_EQ(played, 1);
}

// Sets up a level that has begun but is not yet running, so that tests can drive the model's
// animation directly or start the run themselves. The pointers are taken after BeginLevel, once
// the model and its hop player are there to be read.
class ModelAnimationTest : public tromble::testing::PlayerSceneTest {
protected:
    void SetUp() override {
        PlayerSceneTest::SetUp();
        AddFloor();
        AddPlayer();
        BeginLevel();
        model = player->AnimController();
        hop = model->m_hopAnimator.Get();
    }
    CharacterAnimController* model = nullptr;
    engine::Animation* hop = nullptr;
};

TEST_F(ModelAnimationTest, WalkHopRestartsWhileStillHopContinues) {
    ASSERT_NE(hop, nullptr);
    model->PlayHop(true);
    Frames(6);
    const float walkTime = hop->State("HopWalk")->Time();
    EXPECT_GT(walkTime, 0.05f);
    model->PlayHop(true);
    // No frame has run since the second call, so a restarted clip stands at exactly zero.
    EXPECT_FLOAT_EQ(hop->State("HopWalk")->Time(), 0.0f) << "the walk hop starts over";

    model->PlayHop(false);
    Frames(6);
    const float stillTime = hop->State("HopStill")->Time();
    EXPECT_GT(stillTime, 0.05f);
    model->PlayHop(false);
    // Calling again while the still hop plays must leave its time untouched, so repeated calls do
    // not hold it at its first pose.
    EXPECT_FLOAT_EQ(hop->State("HopStill")->Time(), stillTime) << "the still hop continues";
    EXPECT_TRUE(model->IsHopping());
    model->StopAnimations();
    EXPECT_FALSE(model->IsHopping());
}

TEST_F(ModelAnimationTest, SecondInitializeChangesNothing) {
    const std::size_t renderers = model->m_renderers.size();
    EXPECT_EQ(renderers, 2u);  // torso and hat
    engine::GameObject* extra = world.CreateGameObject("Extra");
    extra->AddComponent<engine::MeshRenderer>();
    // The new renderer joins the model after its first Initialize. If a second one gathered the
    // renderers again, the count would rise from 2 to 3.
    extra->transform().SetParent(&model->transform());
    model->Initialize();
    EXPECT_EQ(model->m_renderers.size(), renderers);
}

TEST_F(ModelAnimationTest, WalkClipFollowsThePivotLeg) {
    engine::Animation* body = model->m_characterAnimator.Get();
    ASSERT_NE(body, nullptr);
    // Before the run starts the idle clip plays, and it must have stopped once a walk clip takes
    // over.
    EXPECT_TRUE(body->IsPlaying("Idle"));
    StartRun();
    Seconds(0.3f);
    EXPECT_TRUE(body->IsPlaying("WalkLeft")) << "right pivot: the left side swings";
    EXPECT_FALSE(body->IsPlaying("Idle"));
    // The tap moves the pivot to the other leg, so the opposite walk clip has to replace the
    // current one.
    Tap();
    Seconds(0.3f);
    EXPECT_TRUE(body->IsPlaying("WalkRight"));
    EXPECT_FALSE(body->IsPlaying("WalkLeft"));
}

TEST_F(PartsTest, PinchZoomFollowsTheFingersAndTheWheelWithinItsRanges) {
    engine::GameObject* object = world.CreateGameObject("Camera", false);
    auto* camera = object->AddComponent<engine::Camera>();
    auto* zoom = object->AddComponent<PinchZoom>();
    zoom->m_zoomSpeed = 0.1f;
    zoom->m_wheelSpeedMultiplier = 2.0f;
    zoom->m_perspectiveFOVMinMax = {30.0f, 80.0f};
    zoom->m_orthoSizeMinMax = {2.0f, 10.0f};
    object->SetActive(true);
    camera->fieldOfView = 60.0f;
    camera->orthographicSize = 5.0f;
    Frame();

    // Two fingers 100 px closer together than last frame: +10 on both.
    Frame([] {
        engine::Input::FeedTouchBegan(1, {100.0f, 300.0f});
        engine::Input::FeedTouchBegan(2, {500.0f, 300.0f});
    });
    // The distance shrinks from 400 to 300 px. At a speed of 0.1 that adds 10: the view goes from
    // 60 to 70, and the size from 5 to 15, which is cut to its maximum of 10.
    Frame([] {
        engine::Input::FeedTouchMoved(1, {150.0f, 300.0f});
        engine::Input::FeedTouchMoved(2, {450.0f, 300.0f});
    });
    EXPECT_NEAR(camera->fieldOfView, 70.0f, 1e-3f);
    EXPECT_NEAR(camera->orthographicSize, 10.0f, 1e-3f) << "clamped";
    // Both fingers are lifted first, so that the wheel is measured without a pinch in the same
    // frame.
    Frame([] {
        engine::Input::FeedTouchEnded(1, {150.0f, 300.0f});
        engine::Input::FeedTouchEnded(2, {450.0f, 300.0f});
    });

    // One wheel notch up: w = -1; shadow -100 (clamped to 80), size -0.2, view -0.6.
    const float fov = camera->fieldOfView;
    Frame([] { engine::Input::FeedScroll({0.0f, 1.0f}); });
    EXPECT_NEAR(camera->fieldOfView, fov - 0.6f, 1e-3f);
    EXPECT_NEAR(camera->orthographicSize, 9.8f, 1e-3f);
    EXPECT_FLOAT_EQ(zoom->ShadowDistance, 80.0f);
    // A value set from outside is brought back into the range by the next frame, even with no
    // input.
    camera->fieldOfView = 200.0f;
    Frame();
    EXPECT_FLOAT_EQ(camera->fieldOfView, 80.0f);
}

}  // namespace
