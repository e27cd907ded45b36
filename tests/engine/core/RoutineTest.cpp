/*
 * Checks when coroutines run in relation to frames. A routine runs at once up to its first wait,
 * and later segments resume inside World::Step, after the updates or at the end of the frame
 * depending on the wait. The tests also cover scaled and real time, the ways a routine is stopped,
 * nesting, and the fixed steps per frame. The fixture supplies a host component to run the
 * routines on and a log that tags entries with the frame number.
 */
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

struct Host : Component {};

class RoutineTest : public coretest::WorldTest {
protected:
    // The world belongs to the base class and is therefore built before this initializer uses it.
    Host* host = world.CreateGameObject("host")->AddComponent<Host>();
    std::vector<std::string> log;
    int frame() const { return static_cast<int>(world.Time().frameCount); }
    void Mark(const std::string& what) { log.push_back(what + "@" + std::to_string(frame())); }
};

TEST_F(RoutineTest, FirstSegmentIsSynchronousAndZeroWaitResumesNextFrame) {
    // A coroutine lambda reads its captures through the lambda object, so it is kept in a local
    // that lives as long as the routine is stepped.
    auto routine = [this]() -> Routine {
        Mark("begin");
        // Even a wait of zero gives up control, so the next segment runs in frame 1 and not in
        // frame 0.
        co_await WaitForSeconds(0.0f);
        Mark("after zero wait");
        co_await NextFrame();
        Mark("after frame");
    };
    host->StartCoroutine(routine());
    EXPECT_EQ(log, (std::vector<std::string>{"begin@0"}));
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"begin@0", "after zero wait@1", "after frame@2"}));
}

TEST_F(RoutineTest, ScaledWaitsHoldAtTimeScaleZeroAndRealTimeWaitsDoNot) {
    bool scaledDone = false;
    bool realDone = false;
    auto scaled = [&]() -> Routine {
        co_await WaitForSeconds(0.1f);
        scaledDone = true;
    };
    auto real = [&]() -> Routine {
        co_await WaitForSecondsRealtime(0.1f);
        realDone = true;
    };
    Time::SetTimeScale(0.0f);
    host->StartCoroutine(scaled());
    host->StartCoroutine(real());
    // 30 frames add up to 0.5 s of unscaled time, enough for the real-time wait, while scaled time
    // stands still.
    Frames(30);
    EXPECT_FALSE(scaledDone);
    EXPECT_TRUE(realDone);
    Time::SetTimeScale(1.0f);
    // At normal scale 7 frames give about 0.117 s, just past the 0.1 s that the scaled wait still
    // needs in full.
    Frames(7);
    EXPECT_TRUE(scaledDone);
}

TEST_F(RoutineTest, RoutinesResumeAfterUpdatesAndEndOfFrameAfterEverything) {
    struct Updater : Component {
        std::vector<std::string>* log;
        void Update() override { log->push_back("update"); }
        void LateUpdate() override { log->push_back("late"); }
    };
    world.CreateGameObject("u")->AddComponent<Updater>()->log = &log;
    auto routine = [this]() -> Routine {
        co_await NextFrame();
        log.push_back("routine");
        co_await WaitForEndOfFrame();
        log.push_back("end of frame");
        // Asked for during an end of frame, this waits for the end of the following frame and does
        // not resume in the same one.
        co_await WaitForEndOfFrame();
        log.push_back("end of next frame");
    };
    host->StartCoroutine(routine());
    Frames(3);
    // Started before the first frame: "next frame" is frame 1.
    const std::vector<std::string> expected{"update", "routine",           "late",   "end of frame", "update",
                                            "late",   "end of next frame", "update", "late"};
    EXPECT_EQ(log, expected);
}

TEST_F(RoutineTest, DeactivationStopsButTheRunningSegmentFinishes) {
    auto routine = [this]() -> Routine {
        co_await NextFrame();
        // Stops the host's routines, this one included, but the code runs on to its next co_await
        // and is not resumed after that.
        host->gameObject().SetActive(false);
        Mark("segment finished");
        co_await NextFrame();
        Mark("never");
    };
    host->StartCoroutine(routine());
    Frames(4);
    EXPECT_EQ(log, (std::vector<std::string>{"segment finished@1"}));
    EXPECT_EQ(world.RunningRoutineCount(), 0u);

    ScopedLogCapture capture;
    // The returned handle converts to false because no routine was started.
    EXPECT_FALSE(host->StartCoroutine(routine()));  // refused while inactive
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "inactive"));
}

TEST_F(RoutineTest, DestructionAndHandlesStopRoutines) {
    int ticks = 0;
    auto counter = [&]() -> Routine {
        for (;;) {
            ++ticks;
            co_await NextFrame();
        }
    };
    RoutineHandle handle = host->StartCoroutine(counter());
    Frames(2);
    // One tick comes from the start itself and one from each of the two frames.
    EXPECT_EQ(ticks, 3);
    host->StopCoroutine(handle);
    EXPECT_FALSE(handle.IsRunning());
    Frames(2);
    EXPECT_EQ(ticks, 3);

    host->StartCoroutine(counter());
    // The object goes at the end of the next frame, so the routine still resumes once: 3 + 1 at
    // the start + 1 = 5.
    world.Destroy(&host->gameObject());
    Frames(3);
    EXPECT_EQ(ticks, 5);  // the start and the frame of the destroy
}

TEST_F(RoutineTest, NestedRoutinesAndConditions) {
    bool flag = false;
    auto inner = [this]() -> Routine {
        Mark("inner");
        co_await NextFrame();
        Mark("inner done");
    };
    auto outer = [&]() -> Routine {
        // The inner routine begins immediately, in frame 0, and the outer one continues in the
        // same frame in which the inner one ends.
        co_await inner();
        Mark("outer continues");
        co_await WaitUntil([&] { return flag; });
        Mark("flag seen");
    };
    host->StartCoroutine(outer());
    // The condition is checked and fails through frame 3. The flag is then set between frames, so
    // frame 4 is the first to see it.
    Frames(3);
    flag = true;
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"inner@0", "inner done@1", "outer continues@1", "flag seen@4"}));
}

TEST_F(RoutineTest, TimeScaleTenRunsFixedStepsUpToTheCap) {
    struct Stepper : Component {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    auto* stepper = world.CreateGameObject("s")->AddComponent<Stepper>();
    Frames(1);  // starts it
    stepper->steps = 0;
    Frames(60);
    // 60 frames make one second, or 50 fixed steps; the tolerance of 1 covers time left over
    // between frames.
    EXPECT_NEAR(stepper->steps, 50, 1);
    Time::SetTimeScale(10.0f);
    stepper->steps = 0;
    // 6 frames at scale 10 are also one second of scaled time, so about 8 steps fall in each
    // frame.
    Frames(6);
    EXPECT_NEAR(stepper->steps, 50, 1);
    world.Time().maxFixedStepsPerFrame = 4;
    stepper->steps = 0;
    Frames(6);
    // That need exceeds the cap of 4 in each frame, so 6 frames run exactly 6 * 4 steps.
    EXPECT_EQ(stepper->steps, 24);
}

}  // namespace
