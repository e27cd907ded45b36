// Mission counting in a level: matching reports, completion saved at once, star markers hidden,
// announcements, replays of completed levels and the level's best star count.
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/progress/LevelDefinitions.h"
#include "game/progress/MissionManager.h"
#include "game/progress/ReportMission.h"
#include "game/progress/SaveData.h"
#include "tests/game/progress/ProgressTestSupport.h"

using namespace tromble;
using tromble::testing::ProgressTest;

namespace {

// One call of OnMissionUpdated. count and completed are copied at that moment because the pair
// goes on changing with later reports; reading through pair gives the present state, not the
// announced one.
struct Announcement {
    const MissionManager::MissionPair* pair;
    int count;
    bool completed;
    bool closeAfter;
};

// Fixture for a manager working on a small level of its own, with announcements recorded from
// before the manager exists. The order in a test matters: save any earlier progress, call
// MakeManager, then report.
class MissionManagerTest : public ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        m_subscription = MissionManager::OnMissionUpdated.Subscribe(
            [this](const MissionManager::MissionPair& pair, bool closeAfter) {
                announcements.push_back({&pair, pair.CurrentMission.Count, pair.Completed, closeAfter});
            });
    }

    /// A manager for `level` (set as the current level), created the way a level scene creates it.
    MissionManager* MakeManager(const LevelDefinition* level) {
        // The level must be in place before the manager wakes, as the mission pairs are built from
        // it on creation.
        GameManager::CurrentLevel = level;
        // Created inactive, so that the fields below can be filled in before SetActive(true) lets
        // the component run.
        engine::GameObject* object = engine::World::Get().CreateGameObject("MissionManager", false);
        auto* manager = object->AddComponent<MissionManager>();
        manager->m_dontDestroyOnLoad = false;
        manager->m_missionStarPrefab.prefab = MakePrefab(
            "templates/MissionStar",
            engine::Json::parse(
                R"({"name": "MissionStar", "rotation": [0, 90, 0], "components": [{"type": "MissionStar"}]})"));
        object->SetActive(true);
        return manager;
    }

    // The count of 1 in the definition is not the amount reported: that is the second argument of
    // ReportProgress. A report is matched by type and subtype.
    static MissionDefinition Report(MissionType type, MissionSubType subType) {
        return MissionDefinition(type, subType, 1);
    }

    // Physics_SodaCan needs 2, Find_Lollipop 1, finishing the level completes on its first report.
    const LevelDefinition level{1,
                                nullptr,
                                "TestLevel",
                                {MissionDefinition(MissionType::FinishLevel, MissionSubType::None, 0),
                                 MissionDefinition(MissionType::Physics, MissionSubType::Physics_SodaCan, 2),
                                 MissionDefinition(MissionType::Find, MissionSubType::Find_Lollipop, 1)},
                                LeaderboardID::ID::None};
    std::vector<Announcement> announcements;

private:
    // Declared after announcements and so destroyed before it, which matters because the handler
    // writes to that list through the fixture pointer.
    engine::Subscription m_subscription;
};

TEST_F(MissionManagerTest, PairsFollowTheLevelTableAndStartAtZero) {
    MissionManager* manager = MakeManager(&level);
    ASSERT_EQ(manager->CurrentMissions.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const MissionManager::MissionPair& pair = manager->CurrentMissions[i];
        // InitialMission points at the level's own entry, which holds the target count, while
        // CurrentMission is a separate object that counts up from 0. The level must therefore
        // outlive the manager.
        EXPECT_EQ(pair.InitialMission, &level.Missions[i]);
        EXPECT_EQ(pair.CurrentMission.Type, level.Missions[i].Type);
        EXPECT_EQ(pair.CurrentMission.SubType, level.Missions[i].SubType);
        EXPECT_EQ(pair.CurrentMission.Count, 0);
        EXPECT_FALSE(pair.Completed);
    }
}

TEST_F(MissionManagerTest, WithoutALevelThereIsNothingToCount) {
    MissionManager* manager = MakeManager(nullptr);
    EXPECT_TRUE(manager->CurrentMissions.empty());
    manager->ReportProgress(Report(MissionType::FinishLevel, MissionSubType::None), 1);
    manager->SaveStars();
    EXPECT_TRUE(announcements.empty());

    // A second world for a second manager. Racing001 is a real level without missions, so here the
    // mission list is empty rather than the level absent.
    engine::World racing;
    EXPECT_TRUE(MakeManager(LevelDefinitions::GetLevelDefinitionByLevelName("Racing001"))->CurrentMissions.empty());
}

// Two kicks complete the soda-can mission: it is saved at once, every soda-can star disappears
// and further kicks count nothing.
TEST_F(MissionManagerTest, CompletingAMissionSavesItAndHidesItsStars) {
    MissionManager* manager = MakeManager(&level);
    std::vector<engine::GameObject*> canStars;
    // Four stars for a mission that needs two kicks: completing it must hide the whole group, not
    // one star per kick.
    for (int i = 0; i < 4; ++i)
        canStars.push_back(manager->CreateMissionStar(MissionType::Physics, MissionSubType::Physics_SodaCan));
    engine::GameObject* lollipopStar = manager->CreateMissionStar(MissionType::Find, MissionSubType::Find_Lollipop);
    const MissionDefinition kick = Report(MissionType::Physics, MissionSubType::Physics_SodaCan);

    manager->ReportProgress(kick, 1);
    EXPECT_FALSE(SaveData::IsMissionCompleted(level, kick));
    EXPECT_TRUE(manager->IsValidForMissionStar(MissionType::Physics, MissionSubType::Physics_SodaCan));
    for (engine::GameObject* star : canStars) EXPECT_TRUE(star->activeSelf());

    // 2 of 2: the completion is in the store right after this call, without SaveStars. The
    // lollipop star belongs to another mission and stays.
    manager->ReportProgress(kick, 1);
    EXPECT_TRUE(SaveData::IsMissionCompleted(level, kick));
    EXPECT_FALSE(manager->IsValidForMissionStar(MissionType::Physics, MissionSubType::Physics_SodaCan));
    for (engine::GameObject* star : canStars) EXPECT_FALSE(star->activeSelf());
    EXPECT_TRUE(lollipopStar->activeSelf());

    // A report on a completed mission is dropped before counting, so Count stays at 2 and no third
    // announcement is made.
    manager->ReportProgress(kick, 1);
    EXPECT_EQ(manager->CurrentMissions[1].CurrentMission.Count, 2);
    ASSERT_EQ(announcements.size(), 2u);
    EXPECT_EQ(announcements[0].pair, &manager->CurrentMissions[1]);
    EXPECT_EQ(announcements[0].count, 1);
    EXPECT_FALSE(announcements[0].completed);
    EXPECT_EQ(announcements[1].count, 2);
    EXPECT_TRUE(announcements[1].completed);
    EXPECT_TRUE(announcements[1].closeAfter);
}

TEST_F(MissionManagerTest, AReportCountsOnlyForItsTypeAndSubtype) {
    MissionManager* manager = MakeManager(&level);
    // Two reports have a fitting type but the wrong subtype, the third the right subtype under the
    // wrong type. The amount of 5 would complete a mission at once if one matched by mistake.
    const MissionDefinition misses[] = {
        Report(MissionType::Find, MissionSubType::Find_Key),
        Report(MissionType::Physics, MissionSubType::Physics_CoffeeCup),
        Report(MissionType::Dash, MissionSubType::Physics_SodaCan),
    };
    for (const MissionDefinition& miss : misses) manager->ReportProgress(miss, 5);
    EXPECT_TRUE(announcements.empty());
    for (const MissionManager::MissionPair& pair : manager->CurrentMissions) EXPECT_EQ(pair.CurrentMission.Count, 0);
    EXPECT_FALSE(engine::Store().HasKey("LevelDataTestLevelMissionFindCompleted"));
}

// A table count of 0 completes on the first report, even one of 0; the panel stays open for it.
TEST_F(MissionManagerTest, FinishingTheLevelCompletesAtOnceAndKeepsThePanelOpen) {
    MissionManager* manager = MakeManager(&level);
    manager->ReportProgress(Report(MissionType::FinishLevel, MissionSubType::None), 0);
    EXPECT_TRUE(manager->CurrentMissions[0].Completed);
    // The key holds the scene and the mission type but not the subtype, so missions of one type in
    // a level share one saved completion.
    EXPECT_EQ(engine::Store().GetInt("LevelDataTestLevelMissionFinishLevelCompleted"), 1);
    ASSERT_EQ(announcements.size(), 1u);
    EXPECT_FALSE(announcements[0].closeAfter);
}

TEST_F(MissionManagerTest, AReplayOfACompletedLevelStartsCompletedAndAnnouncesNothing) {
    for (const MissionDefinition& mission : level.Missions) SaveData::SaveLevelMissionCompleted(level, mission);
    MissionManager* manager = MakeManager(&level);
    for (const MissionManager::MissionPair& pair : manager->CurrentMissions) EXPECT_TRUE(pair.Completed);
    EXPECT_FALSE(manager->IsValidForMissionStar(MissionType::Find, MissionSubType::Find_Lollipop));
    for (const MissionDefinition& mission : level.Missions) manager->ReportProgress(mission, 3);
    EXPECT_TRUE(announcements.empty());
    // A restored mission is marked Completed with its Count left at 0, so Count alone does not
    // tell whether a mission is done.
    for (const MissionManager::MissionPair& pair : manager->CurrentMissions) EXPECT_EQ(pair.CurrentMission.Count, 0);
}

// Rows: stars saved before the play, missions completed in it, stars saved after SaveStars.
TEST_F(MissionManagerTest, SaveStarsKeepsTheBestCount) {
    struct Case {
        int savedBefore;
        int completed;  // the first N missions of the level
        int savedAfter;
    };
    // {3, 1, 3} guards an earlier best against a weaker replay, and {1, 3, 3} shows that a better
    // result still replaces it.
    const Case cases[] = {{0, 0, 0}, {0, 2, 2}, {3, 1, 3}, {1, 1, 1}, {1, 3, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.savedBefore << " saved, " << c.completed << " completed");
        engine::World scene;
        // Completions saved by the row before would make missions start completed and add stars,
        // so the store is emptied before the saved count is set up.
        engine::Store().DeleteAll();
        SaveData::SaveLevelData(level, c.savedBefore);
        MissionManager* manager = MakeManager(&level);
        // An amount of 2 is the largest target in the level, so one report completes any of the
        // three missions.
        for (int i = 0; i < c.completed; ++i) manager->ReportProgress(level.Missions[static_cast<std::size_t>(i)], 2);
        manager->SaveStars();
        EXPECT_EQ(SaveData::GetLevelSaveData(level).StarsAchieved, c.savedAfter);
    }
}

// Level 18: completing the bridge also marks the grill mission, which counts as a star too.
TEST_F(MissionManagerTest, AMissionSharingItsTypeWithACompletedOneEarnsAStar) {
    const LevelDefinition* bridgeLevel = LevelDefinitions::GetLevelDefinitionByLevelName("Ep004Level002");
    {
        engine::World play;
        MissionManager* manager = MakeManager(bridgeLevel);
        manager->ReportProgress(Report(MissionType::Custom, MissionSubType::Custom_LowerBridge), 1);
        // In the running play the third pair is still open, yet SaveStars gives 2: it goes by the
        // saved completions, which are shared by type, rather than by the pairs' flags. Counting
        // the flags would give 1.
        EXPECT_FALSE(manager->CurrentMissions[2].Completed);
        manager->SaveStars();
        EXPECT_EQ(SaveData::GetLevelSaveData(*bridgeLevel).StarsAchieved, 2);
    }
    engine::World replay;
    // At creation the shared entry is read back for both custom missions, so the grill mission
    // starts completed in the replay.
    MissionManager* replayed = MakeManager(bridgeLevel);
    ASSERT_EQ(replayed->CurrentMissions.size(), 3u);
    EXPECT_TRUE(replayed->CurrentMissions[2].Completed);
}

TEST_F(MissionManagerTest, StarsAppearAtTheManagerWithTheTemplatesRotation) {
    MissionManager* manager = MakeManager(&level);
    manager->transform().SetPosition({3, 1, -2});
    // 30 degrees differs from the template's 90, so the angle check below can tell whose rotation
    // the star took. The position does come from the manager.
    manager->transform().SetEulerAngles({0, 30, 0});
    engine::GameObject* star = manager->CreateMissionStar(MissionType::Find, MissionSubType::Find_Lollipop);
    ASSERT_NE(star, nullptr);
    EXPECT_NEAR(glm::distance(star->transform().position(), engine::Vec3(3, 1, -2)), 0.0f, 1e-5f);
    EXPECT_NEAR(star->transform().eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(star->transform().parent(), nullptr);
    auto* marker = star->GetComponent<MissionStar>();
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->BelongsTo(MissionType::Find, MissionSubType::Find_Lollipop));
    ASSERT_EQ(manager->m_missionStars.size(), 1u);

    // Without a template the call logs and gives null, so a caller cannot count on getting a star.
    manager->m_missionStarPrefab = {};
    engine::ScopedLogCapture log;
    EXPECT_EQ(manager->CreateMissionStar(MissionType::Find, MissionSubType::Find_Lollipop), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no mission star template"));
}

TEST_F(MissionManagerTest, StarsInViewTurnToFaceTheCameraAfterTheUpdates) {
    MissionManager* manager = MakeManager(&level);
    engine::GameObject* camera = engine::World::Get().CreateGameObject("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
    engine::GameObject* star = manager->CreateMissionStar(MissionType::Find, MissionSubType::Find_Lollipop);
    ASSERT_NE(star, nullptr);
    star->transform().SetPosition({0, 5, 0});
    // Places the camera, then steps one frame, because the star turns during the step.
    // lookingAlong is the camera's direction; a star in view straight ahead should face the
    // opposite way.
    const auto view = [&](engine::Vec3 from, engine::Vec3 lookingAlong) {
        camera->transform().SetPosition(from);
        camera->transform().SetRotation(engine::LookRotation(lookingAlong));
        engine::World::Get().Step(1.0f / 60.0f);
    };
    // The dot product of two unit vectors is the cosine of the angle between them; above 0.9999
    // means within about 0.8 degrees.
    const auto facing = [&](engine::Vec3 direction) {
        return glm::dot(star->transform().forward(), glm::normalize(direction)) > 1.0f - 1e-4f;
    };
    engine::World::Get().Step(1.0f / 60.0f);  // starts it
    view({10, 5, 0}, {-1, 0, 0});
    EXPECT_TRUE(facing({1, 0, 0}));
    view({0, 5, -10}, {0, 0, 1});
    EXPECT_TRUE(facing({0, 0, -1}));
    // Looking away, or from farther than the far plane, the star keeps its last turn.
    view({10, 5, 10}, {1, 0, 0});
    EXPECT_TRUE(facing({0, 0, -1}));
    view({0, 5, 2000}, {0, 0, -1});
    EXPECT_TRUE(facing({0, 0, -1}));
    // Back in view, the star turns again, which shows that the two checks before were held by the
    // view and not by a star that had stopped updating.
    view({0, 5, 10}, {0, 0, -1});
    EXPECT_TRUE(facing({0, 0, 1}));
}

TEST_F(MissionManagerTest, ADestroyedStarIsSkippedWhenStarsAreHidden) {
    MissionManager* manager = MakeManager(&level);
    engine::GameObject* gone = manager->CreateMissionStar(MissionType::Find, MissionSubType::Find_Lollipop);
    engine::GameObject* kept = manager->CreateMissionStar(MissionType::Find, MissionSubType::Find_Lollipop);
    // The frame after this call lets the destruction take effect while the manager has not been
    // told. This star was created first, so a loop that stopped at it would leave the second one
    // visible.
    engine::Destroy(gone);
    Frames(1);
    manager->ReportProgress(Report(MissionType::Find, MissionSubType::Find_Lollipop), 1);
    EXPECT_FALSE(kept->activeSelf());
}

TEST_F(MissionManagerTest, ReportMissionReportsItsCountFromContentCalls) {
    MissionManager* manager = MakeManager(&level);
    engine::GameObject* object = world.CreateGameObject("Remote");
    auto* reporter = object->AddComponent<ReportMission>();
    reporter->m_missionType = MissionType::Physics;
    reporter->m_missionSubType = MissionSubType::Physics_SodaCan;
    // Matches the soda-can target of 2, so one call completes the mission; a reporter that ignored
    // its count would leave it at 1.
    reporter->m_count = 2;
    // Goes through the type registry by name, with no arguments, so the test fails if the
    // component or its operation is no longer registered under the name content uses.
    const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find("ReportMission");
    ASSERT_NE(type, nullptr);
    const engine::OperationInfo* operation = type->FindOperation("ReportProgress");
    ASSERT_NE(operation, nullptr);
    operation->invoke(*reporter, {});
    EXPECT_TRUE(manager->CurrentMissions[1].Completed);
    EXPECT_EQ(manager->CurrentMissions[1].CurrentMission.Count, 2);
}

TEST_F(MissionManagerTest, ReportMissionWithoutAManagerOnlyWarns) {
    engine::GameObject* object = world.CreateGameObject("Remote");
    auto* reporter = object->AddComponent<ReportMission>();
    engine::ScopedLogCapture log;
    // MakeManager is not called in this test, so the reporter finds no manager and must return
    // after the warning.
    reporter->ReportProgress();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no mission manager"));
    EXPECT_TRUE(announcements.empty());
}

}  // namespace
