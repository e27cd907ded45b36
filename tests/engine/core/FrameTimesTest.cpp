/*
 * Checks the frame time statistics and their JSON form, then the scene load count and duration
 * that a World keeps. Times go in as seconds and come out as milliseconds.
 */
#include "engine/core/FrameTimes.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"

using namespace engine;

namespace {

TEST(FrameTimesTest, MeanNearestRankPercentileAndWorstInMilliseconds) {
    FrameTimes times;
    EXPECT_EQ(times.Frames().frames, 0u);
    EXPECT_EQ(times.Frames().worstMs, 0.0);
    // 200 frames: 197 of 0.1 ms, then 0.2, 0.3 and 5 ms. The 198th of 200 (99 %) is 0.2 ms.
    for (int i = 0; i < 197; ++i) times.AddFrame(0.0001);
    // The slowest frame is added before the last two, so the percentile and the worst value cannot
    // rely on the order of arrival.
    times.AddFrame(0.005);
    times.AddFrame(0.0003);
    times.AddFrame(0.0002);
    const FrameTimes::Summary summary = times.Frames();
    EXPECT_EQ(summary.frames, 200u);
    EXPECT_NEAR(summary.p99Ms, 0.2, 1e-9);
    EXPECT_NEAR(summary.worstMs, 5.0, 1e-9);
    // The sum is 19.7 + 5.5 = 25.2 ms, which over 200 frames gives a mean of 0.126 ms.
    EXPECT_NEAR(summary.meanMs, (197 * 0.1 + 0.2 + 0.3 + 5.0) / 200.0, 1e-9);

    times.AddSceneLoad(0.012);
    times.AddFirstFrame(0.003);
    times.AddSceneLoad(0.020);
    const nlohmann::json json = times.ToJson();
    // The single value keeps the first load, 0.012 s, while the list beside it holds both loads.
    EXPECT_NEAR(json["sceneLoadMs"].get<double>(), 12.0, 1e-9);  // the first load
    EXPECT_EQ(json["sceneLoadsMs"].size(), 2u);
    EXPECT_NEAR(json["firstFramesMs"][0].get<double>(), 3.0, 1e-9);
    EXPECT_EQ(json["frames"], 200);
}

TEST(FrameTimesTest, TheWorldTimesItsSceneLoads) {
    World world;
    world.SetSceneLoader([](World& w, const std::string&) {
        w.CreateGameObject("Loaded");
        return true;
    });
    EXPECT_EQ(world.SceneLoadCount(), 0u);
    ASSERT_TRUE(world.LoadSceneNow("First"));
    EXPECT_EQ(world.SceneLoadCount(), 1u);
    EXPECT_GT(world.LastSceneLoadSeconds(), 0.0);
    world.LoadScene("Second");
    world.Step(1.0f / 60.0f);  // a load asked for in a frame runs at its end, and counts too
    EXPECT_EQ(world.SceneLoadCount(), 2u);
}

}  // namespace
