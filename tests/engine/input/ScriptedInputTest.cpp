/*
 * Checks text scripts that replay input: which lines the parser takes or refuses, and what a
 * replay makes the Input readers show frame by frame. A replay test parses a script, hands it to
 * Input as the source and calls BeginFrame once per frame, reading Input after each call.
 * Positions in a script are fractions of the screen, which the fixture sets to 800 x 600 so that
 * the expected pixels can be worked out. With steps of 1/60 s, the frame at which an event shows
 * is its time multiplied by 60 and rounded up.
 */
#include "engine/input/ScriptedInput.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/input/Input.h"

using namespace engine;

namespace {

/// What the primary pointer showed in one frame.
struct PointerFrame {
    bool down, held, up;
    Vec2 position;
};

// Positions are scaled from fractions in floating point, so they are compared within 0.001 pixel
// and not for equality.
void ExpectAt(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

class ScriptedInputTest : public testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        Input::FeedScreen(800, 600, 96.0f);
    }
    void TearDown() override { Input::Reset(); }

    // Adds each parser message as a failure of its own without ending the test, and returns null
    // if the text did not parse, so a caller that uses the result has to check it.
    static std::unique_ptr<ScriptedInput> ParseOrFail(const std::string& text) {
        std::vector<std::string> errors;
        auto script = ScriptedInput::Parse(text, errors);
        EXPECT_TRUE(script != nullptr);
        for (const std::string& error : errors) ADD_FAILURE() << error;
        return script;
    }

    /// Installs `text` as the source and runs `frames` frames of 1/60 s, time summed the way a
    /// frame loop sums it; calls `inspect(frame)` after each BeginFrame.
    template <typename Inspect>
    void Run(const std::string& text, int frames, Inspect inspect) {
        auto script = ParseOrFail(text);
        if (!script) return;
        // Taken before the move, since Input owns the script afterwards; it lets a test ask
        // Finished() during the run.
        m_script = script.get();
        Input::SetSource(std::move(script));
        double time = 0.0;
        for (int frame = 0; frame < frames; ++frame) {
            // The source feeds its events inside BeginFrame, so inspect already sees them in the
            // frame in which they are due.
            Input::BeginFrame(time, frame);
            inspect(frame);
            time += 1.0 / 60.0;
        }
    }

    // Index i of the result is frame i, as one entry is added after each BeginFrame.
    std::vector<PointerFrame> RunPointer(const std::string& text, int frames) {
        std::vector<PointerFrame> seen;
        Run(text, frames, [&](int) {
            seen.push_back({Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0),
                            Vec2(Input::MousePosition())});
        });
        return seen;
    }

    // Not owned: Run() sets it, and it can be used as long as that script stays installed in
    // Input.
    ScriptedInput* m_script = nullptr;
};

// Each row has exactly one bad line and must give one error and no script. The expected text is
// searched for within the message, so a row may leave out the tail.
TEST_F(ScriptedInputTest, MalformedLinesReportTheirLineNumber) {
    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {"0 jump", "line 1: unknown action 'jump'"},
        {"\n# comment\n\n0.5 tap\n0.25 tap", "line 5: time 0.25 goes back before 0.5 of line 4"},
        {"x tap", "line 1: 'x' is not a number (time in seconds)"},
        {"1.5s tap", "line 1: '1.5s' is not a number"},
        {"-1 tap", "line 1: time -1 is negative"},
        {"nan tap", "line 1: 'nan' is not a number"},
        {"0 tap\n2", "line 2: missing action"},
        {"1 tap 0.5", "line 1: wrong arguments for 'tap' (expected: tap [X Y])"},
        {"1 down 0.5", "line 1: wrong arguments for 'down' (expected: down X Y)"},
        {"1 up 0.5 0.5", "line 1: wrong arguments for 'up'"},
        {"1 hold 0.5 0.2", "line 1: wrong arguments for 'hold' (expected: hold SECONDS [X Y])"},
        {"1 hold", "line 1: wrong arguments for 'hold'"},
        {"1 swipe 0.1", "line 1: wrong arguments for 'swipe' (expected: swipe DX DY [SECONDS])"},
        {"1 key", "line 1: wrong arguments for 'key'"},
        {"1 down 1.5 0.5", "line 1: x 1.5 is outside 0..1"},
        {"1 move 0.5 -0.1", "line 1: y -0.1 is outside 0..1"},
        {"1 tap 0.5 inf", "line 1: 'inf' is not a number (y)"},
        {"1 swipe 2 0", "line 1: dx 2 is outside -1..1"},
        {"1 hold -1", "line 1: duration -1 is negative"},
        {"1 swipe 0.1 0.1 0", "line 1: a swipe needs a duration above 0"},
        {"1 key Esc", "line 1: unknown key 'Esc'"},
        {"1 keydown escape", "line 1: unknown key 'escape'"},
        {"  # indented comment\n\t1 TAP", "line 2: unknown action 'TAP'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        std::vector<std::string> errors;
        EXPECT_EQ(ScriptedInput::Parse(c.script, errors), nullptr);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
    }
}

// Parsing goes on after a bad line, so one run reports them all, yet a single bad line is enough
// to get no script.
TEST_F(ScriptedInputTest, EveryBadLineIsReported) {
    std::vector<std::string> errors;
    EXPECT_EQ(ScriptedInput::Parse("0 tap\n1 jump\n2 tap\n3 key Nope\n", errors), nullptr);
    ASSERT_EQ(errors.size(), 2u);
    // rfind with position 0 can match only at the very start, so this tests for a prefix.
    EXPECT_EQ(errors[0].rfind("line 2:", 0), 0u);
    EXPECT_EQ(errors[1].rfind("line 4:", 0), 0u);
}

// Includes the limits that are still valid: positions 0 and 1, a swipe of -1, several events at
// the same time, and a last line of spaces without a line end.
TEST_F(ScriptedInputTest, AcceptsEveryActionWithCommentsBlankLinesTabsAndCrLf) {
    ParseOrFail(
        "# demo\r\n\r\n0 down 0 1\r\n0\tmove 1 0\n0 up\n0.5 tap\n0.5 tap 0.1 0.2\n1 hold 0.2\n"
        "1 hold 0 0.3 0.3\n2 swipe -1 0.5\n2 swipe 0.1 0.1 1\n3 key Escape\n3 keydown LeftShift\n"
        "3 keyup LeftShift\n   ");
}

TEST_F(ScriptedInputTest, LoadFileReportsAnUnreadableFile) {
    std::vector<std::string> errors;
    EXPECT_EQ(ScriptedInput::LoadFile("/nonexistent/script.txt", errors), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("cannot read input script '/nonexistent/script.txt'"), std::string::npos);
}

// A tap is spread over three frames so that code polling once per frame sees every state. Its
// point is (0.25 * 800, 0.75 * 600) = (200, 450).
TEST_F(ScriptedInputTest, TapIsDownHeldUpOverThreeFramesAtItsPosition) {
    const auto frames = RunPointer("0.05 tap 0.25 0.75", 7);
    // 0.05 s is due at frame 3 (t = 0.05 summed from 1/60 steps).
    EXPECT_FALSE(frames[2].held);
    EXPECT_TRUE(frames[3].down && frames[3].held && !frames[3].up);
    EXPECT_TRUE(!frames[4].down && frames[4].held && !frames[4].up);
    EXPECT_TRUE(!frames[5].down && !frames[5].held && frames[5].up);
    EXPECT_FALSE(frames[6].down || frames[6].held || frames[6].up);
    ExpectAt(frames[3].position, Vec2(200, 450));
}

TEST_F(ScriptedInputTest, EventsAreDueAtTheFirstFrameAtOrAfterTheirTime) {
    // Summing 1/60 thirty times gives slightly less than 0.5; the event must still fire at frame 30.
    const auto frames = RunPointer("0.5 down 0.5 0.5\n0.51 up", 33);
    EXPECT_FALSE(frames[29].held);
    EXPECT_TRUE(frames[30].down);
    EXPECT_TRUE(frames[30].held);
    EXPECT_FALSE(frames[30].up) << "0.51 is after frame 30's time";
    EXPECT_TRUE(frames[31].up) << "and due at frame 31 (0.5167 s)";
}

// The duration counts from the press: 0.25 s is 15 frames, so the pointer is held through frame 14
// and goes up at 15.
TEST_F(ScriptedInputTest, HoldReleasesOnceItsDurationHasPassed) {
    const auto frames = RunPointer("0 hold 0.25 0.1 0.1", 20);
    EXPECT_TRUE(frames[0].down);
    for (int frame = 1; frame < 15; ++frame) EXPECT_TRUE(frames[frame].held && !frames[frame].up) << frame;
    EXPECT_TRUE(frames[15].up) << "0.25 s after the press";
    EXPECT_FALSE(frames[16].held);
    ExpectAt(frames[0].position, Vec2(80, 60));
}

TEST_F(ScriptedInputTest, SwipeMovesInStepsToItsEndThenReleases) {
    // From the centre (400, 300), by (0.25, -0.1) of 800 x 600 = (200, -60) over 0.1 s.
    const auto frames = RunPointer("0 swipe 0.25 -0.1 0.1\n0.5 tap", 35);
    EXPECT_TRUE(frames[0].down);
    ExpectAt(frames[0].position, Vec2(400, 300));
    // 0.1 s is 6 frames. Growing x in each of them shows that the swipe travels and does not jump
    // to its end.
    for (int frame = 1; frame <= 6; ++frame) {
        EXPECT_TRUE(frames[frame].held) << frame;
        EXPECT_GT(frames[frame].position.x, frames[frame - 1].position.x) << frame;
    }
    // The end is reached at 0.1 s, while still held.
    ExpectAt(frames[6].position, Vec2(600, 240));
    // The release waits one frame after the end is reached, so readers get a held frame at the
    // final position first.
    EXPECT_TRUE(frames[7].up);
    ExpectAt(frames[7].position, Vec2(600, 240));
    // A tap without a position presses where the swipe ended.
    ExpectAt(frames[30].position, Vec2(600, 240));
    EXPECT_TRUE(frames[30].down);
}

// The swipe names neither start nor duration. It begins where the tap left the pointer, and 0.5 of
// the width adds 400 pixels: 80 + 400 = 480.
TEST_F(ScriptedInputTest, SwipeStartsFromTheLastPositionAndUsesTheDefaultDuration) {
    const auto frames = RunPointer("0 tap 0.1 0.1\n0.1 swipe 0.5 0", 25);
    // Pressed at frame 6 (0.1 s) from (80, 60); 0.15 s later, at frame 15, it reaches (480, 60).
    EXPECT_TRUE(frames[6].down);
    ExpectAt(frames[6].position, Vec2(80, 60));
    // 0.15 s is 9 frames from the press at frame 6, so frame 14 is the last one short of the end.
    EXPECT_TRUE(frames[14].held);
    EXPECT_LT(frames[14].position.x, 480.0f);
    ExpectAt(frames[15].position, Vec2(480, 60));
    EXPECT_TRUE(frames[16].up);
}

// The key action makes its own release one frame later, while keydown leaves A held until a keyup
// line.
TEST_F(ScriptedInputTest, KeyIsPressedForExactlyOneFrame) {
    std::vector<std::array<bool, 3>> seen;
    Run("0 key Escape\n0.05 keydown A\n0.1 keyup A", 8, [&](int) {
        seen.push_back({Input::GetKeyDown("Escape"), Input::GetKey("Escape"), Input::GetKeyUp("Escape")});
        // The entry for this frame is already pushed, so size 5 means frame 4, between keydown at
        // frame 3 and keyup at frame 6; size 7 below means frame 6.
        if (seen.size() == 5) {
            EXPECT_TRUE(Input::GetKey("A"));
        }
        if (seen.size() == 7) {
            EXPECT_TRUE(Input::GetKeyUp("A"));
        }
    });
    EXPECT_EQ(seen[0], (std::array<bool, 3>{true, true, false}));
    EXPECT_EQ(seen[1], (std::array<bool, 3>{false, false, true}));
    EXPECT_EQ(seen[2], (std::array<bool, 3>{false, false, false}));
}

TEST_F(ScriptedInputTest, ScriptedPointerAlsoShowsAsTouchZero) {
    std::vector<TouchPhase> phases;
    // 0.02 s lies between frames 1 and 2, so the move shows at frame 2 and frame 1 is Stationary.
    // Canceled is used here to mark a frame without a touch, which is frame 4, after the release
    // at 3.
    Run("0 down 0.5 0.5\n0.02 move 0.6 0.5\n0.05 up", 5,
        [&](int) { phases.push_back(Input::TouchCount() == 1 ? Input::GetTouch(0).phase : TouchPhase::Canceled); });
    const std::vector<TouchPhase> expected = {TouchPhase::Began, TouchPhase::Stationary, TouchPhase::Moved,
                                              TouchPhase::Ended, TouchPhase::Canceled};
    EXPECT_EQ(phases, expected);
}

// The only event is due at frame 0, but the tap it starts goes up at frame 2, so the script is
// unfinished at frame 1 and finished at 3.
TEST_F(ScriptedInputTest, FinishedOnceEveryEventAndGestureIsDone) {
    // Both flags start at the wrong value, so a check that never ran would fail the test.
    bool finishedAtFrame1 = true;
    bool finishedAtFrame3 = false;
    Run("0 tap", 4, [&](int frame) {
        if (frame == 1) finishedAtFrame1 = m_script->Finished();
        if (frame == 3) finishedAtFrame3 = m_script->Finished();
    });
    EXPECT_FALSE(finishedAtFrame1) << "the tap's release is still to come";
    EXPECT_TRUE(finishedAtFrame3);
}

}  // namespace

namespace {

// A # starts a comment even right after a number, as in 0.3#. No frame has run yet, so the events
// are still pending and Finished() is false.
TEST_F(ScriptedInputTest, CommentsMayEndAnyLine) {
    auto script = ParseOrFail("0.5 tap 0.5 0.2   # start the level\n1.0 hold 0.3# no space before it\n2 key Space #\n");
    ASSERT_NE(script, nullptr);
    EXPECT_FALSE(script->Finished());
}

// A text without events is an error and not a script that is finished from the start.
TEST_F(ScriptedInputTest, EmptyAndCommentOnlyScriptsSayTheyAreEmpty) {
    for (const char* text : {"", "\n\n", "# only a comment\n   # and another\n"}) {
        SCOPED_TRACE(text);
        std::vector<std::string> errors;
        EXPECT_EQ(ScriptedInput::Parse(text, errors), nullptr);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0], "the script is empty: it has no events");
    }
}

// Of 500 bad lines the first 20 get a message and one last entry counts the other 480. Control
// bytes from the script appear as visible escapes such as \x1B.
TEST_F(ScriptedInputTest, ErrorsAreBoundedAndNeverEchoControlBytes) {
    std::string text;
    for (int i = 0; i < 500; ++i) text += "0 jump\x1b[31m\x07\n";
    std::vector<std::string> errors;
    EXPECT_EQ(ScriptedInput::Parse(text, errors), nullptr);
    ASSERT_EQ(errors.size(), 21u);
    EXPECT_EQ(errors[0], "line 1: unknown action 'jump\\x1B[31m\\x07'");
    EXPECT_EQ(errors[20], "... and 480 more faulty lines");
    for (const std::string& error : errors) {
        // Where char is signed, a byte from 0x80 up would be negative and fail the comparison
        // without the cast.
        for (const char c : error) EXPECT_GE(static_cast<unsigned char>(c), 0x20) << error;
    }
}

TEST_F(ScriptedInputTest, FilesAboveTheSizeLimitAreRefusedUnread) {
    // The process id keeps test processes that run at the same time from writing to the same file.
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("tromble-big-script-" + std::to_string(getpid()));
    {
        // The block around the stream closes it, so all bytes are on disk before LoadFile looks at
        // the file.
        std::ofstream out(file, std::ios::binary);
        const std::string line = "0 tap\n";
        // With <= one more line is written even when the size is exactly at the limit, so the file
        // ends above it.
        for (std::size_t written = 0; written <= ScriptedInput::kMaxScriptBytes; written += line.size()) out << line;
    }
    std::vector<std::string> errors;
    EXPECT_EQ(ScriptedInput::LoadFile(file, errors), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("is larger than 4 MB"), std::string::npos) << errors[0];
    std::filesystem::remove(file);
}

}  // namespace
