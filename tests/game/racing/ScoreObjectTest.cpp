// Score objects on the track: the player's car scores each once, a computer car only makes it
// sound, smashed objects break and disappear, knocked ones fly off and are removed later.
#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"
#include "game/racing/race/RacingScoreObject.h"
#include "tests/game/racing/RaceTestSupport.h"

using namespace tromble;
using tromble::testing::RaceTest;

namespace {

// Every touch is made by calling a collision handler directly with a car's collider, so no car has
// to drive into anything. The race itself is the recording one from RaceTest, which leaves points
// and game state to the real manager.
class ScoreObjectTest : public RaceTest {
protected:
    void SetUp() override {
        RaceTest::SetUp();
        manager = MakeRacingManager();
        // MakeRacingManager leaves the manager waiting for the first press. The tests need a
        // running race, so the state is set at once instead of being reached through a start.
        manager->SetGameState(GameState::Ingame);
        player = MakeCar("PlayerCar", "Player");
        opponent = MakeCar("Opponent", "AICar");
        // The event belongs to the class, not to one object, so this one subscription hears
        // whichever object scores. It is kept in a member to last for the whole test.
        scored = RacingScoreObject::OnScored.Subscribe([this](int points) { announced.push_back(points); });
    }
    // The object is built inactive so that its type, points and objects to hide are set before it
    // is activated. Only the Physics type gets a rigidbody. Each call replaces `flag`, so a test
    // sees the flag of the latest object only.
    RacingScoreObject* MakeScoreObject(RacingScoreObject::Type type, int points) {
        engine::GameObject* object = Object("Cone", engine::Vec3(0.0f, 0.5f, 3.0f));
        object->SetActive(false);
        object->AddComponent<engine::BoxCollider>()->SetSize(engine::Vec3(1.0f));
        if (type == RacingScoreObject::Type::Physics) object->AddComponent<engine::Rigidbody>();
        auto* score = object->AddComponent<RacingScoreObject>();
        score->m_type = type;
        score->m_points = points;
        flag = Object("Flag");
        score->m_objectsToHideOnCollision.emplace_back(flag);
        object->SetActive(true);
        Frames(1);
        return score;
    }
    void Touch(RacingScoreObject* score, Car* car) { score->OnCollisionEnter(HitBy(ColliderOf(*car))); }

    GameManager* manager = nullptr;
    Car* player = nullptr;
    Car* opponent = nullptr;
    engine::GameObject* flag = nullptr;
    std::vector<int> announced;
    engine::Subscription scored;
};

TEST_F(ScoreObjectTest, ThePlayersCarScoresAnObjectOnce) {
    RacingScoreObject* cone = MakeScoreObject(RacingScoreObject::Type::Physics, 250);
    Touch(cone, player);
    Touch(cone, player);
    // The trigger path shares the once-only rule with the collision path: three touches through
    // two handlers still give 250 points and one announcement.
    cone->OnTriggerEnter(ColliderOf(*player));
    EXPECT_EQ(manager->Points, 250);
    EXPECT_EQ(announced, std::vector<int>{250});
    EXPECT_TRUE(cone->m_activated);
    EXPECT_FALSE(flag->activeSelf());
}

TEST_F(ScoreObjectTest, AComputerCarLeavesTheObjectForThePlayer) {
    RacingScoreObject* cone = MakeScoreObject(RacingScoreObject::Type::Physics, 100);
    Touch(cone, opponent);
    EXPECT_EQ(manager->Points, 0);
    EXPECT_FALSE(cone->m_activated);
    EXPECT_TRUE(flag->activeSelf());
    // The opponent's touch must not use the object up, so the same cone still pays its full 100
    // points here.
    Touch(cone, player);
    EXPECT_EQ(manager->Points, 100);
}

TEST_F(ScoreObjectTest, ASmashedObjectBreaksAndDisappears) {
    RacingScoreObject* vase = MakeScoreObject(RacingScoreObject::Type::Destroy, 500);
    int broken = 0;
    auto subscription = vase->OnDestroy.Subscribe([&] { ++broken; });
    Touch(vase, player);
    EXPECT_EQ(broken, 1);
    // No frame is stepped after the touch, so the object has to be switched off within the handler
    // itself.
    EXPECT_FALSE(vase->gameObject().activeSelf());
    EXPECT_EQ(manager->Points, 500);
}

TEST_F(ScoreObjectTest, AKnockedObjectIsPushedAwayFromThePlayerAndRemovedLater) {
    PlayerCharacter* figure = MakePlayer(engine::Vec3(0.0f, 0.5f, 0.0f));
    ASSERT_NE(figure, nullptr);
    RacingScoreObject* cone = MakeScoreObject(RacingScoreObject::Type::Physics, 50);
    cone->m_impactMultiplier = 4.0f;
    cone->m_destroyAfterSeconds = 1.0f;
    // The reference turns false once the object is destroyed. After the wait below the plain
    // `cone` pointer must not be used any more.
    engine::Ref<engine::GameObject> object(&cone->gameObject());
    Touch(cone, player);
    Frames(2);
    EXPECT_GT(cone->m_rb->velocity().z, 0.5f);  // from the figure at z 0 towards the cone at z 3
    // Together with the two frames above this passes the 1 s removal delay.
    Seconds(1.1f);
    EXPECT_FALSE(object);
}

TEST_F(ScoreObjectTest, ImpactSoundsAreSpacedInRealTimeAndOnlyWhileRacing) {
    RacingScoreObject* cone = MakeScoreObject(RacingScoreObject::Type::Physics, 10);
    AudioClipData clip;
    clip.Clip = engine::AudioClip::FromSamples("Thud", engine::PcmSamples{8000, 1, std::vector<std::int16_t>(80)});
    cone->m_collisionAudio.Sets.push_back(clip);
    Touch(cone, opponent);
    EXPECT_FLOAT_EQ(cone->m_audioTimer, 0.0f);  // the first touch sounds
    Frames(6);                                  // 0.1 s
    // The timer goes back to 0 when a sound plays and grows otherwise, so an unchanged value shows
    // that a touch was silent.
    const float sinceSound = cone->m_audioTimer;
    Touch(cone, opponent);
    EXPECT_FLOAT_EQ(cone->m_audioTimer, sinceSound);  // too soon: no sound
    // About 0.6 s have now passed since the sound, so spacing no longer holds the next one back
    // and only the game state can. Back in Ingame, the same touch resets the timer.
    Seconds(0.5f);
    manager->SetGameState(GameState::LevelEnd);
    Touch(cone, opponent);
    EXPECT_GT(cone->m_audioTimer, 0.5f);  // not racing: no sound
    manager->SetGameState(GameState::Ingame);
    Touch(cone, opponent);
    EXPECT_FLOAT_EQ(cone->m_audioTimer, 0.0f);
}

}  // namespace
