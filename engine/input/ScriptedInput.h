#pragma once
/// Pointer and key input played from a text script: for headless runs, tests, replays and demos.
///
/// One event a line, `TIME ACTION ARGS`. TIME is real (unscaled) seconds since the run started;
/// times never go back. Positions are fractions of the screen, 0 to 1, origin bottom left.
///   down X Y               press the primary pointer at (X, Y)
///   move X Y               move the pointer
///   up                     release it where it is
///   tap [X Y]              press, release two frames later
///   hold SECONDS [X Y]     press, release once SECONDS have passed
///   swipe DX DY [SECONDS]  press at the last position (the screen centre before any), move by
///                          (DX, DY) in one step a frame over SECONDS (default 0.15), reach the end,
///                          release on the next frame
///   key NAME               key NAME (as in Input) pressed for one frame
///   keydown NAME / keyup NAME
/// A `#` starts a comment to the end of its line; blank lines are skipped. A script with no
/// events is an error, and so is a file above kMaxScriptBytes. `tap` and `hold` without a position use
/// the last position too. An event is applied at the first frame whose time is at or after its
/// own (with a microsecond of slack, so that frame times summed from 1/60 s steps still match),
/// in file order; gestures that span frames (tap, hold, swipe, key) advance before the events
/// due in the same frame.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/InputSource.h"

namespace engine {

class ScriptedInput : public InputSource {
public:
    /// Longest script file read (a recorded hour of play is far below it).
    static constexpr std::size_t kMaxScriptBytes = 4 * 1024 * 1024;

    /// Parses a script. On any error returns null and appends one message per bad line to
    /// `errors`, like "line 7: unknown action 'jump'" (the first 20, then a count, control
    /// bytes shown as \xNN); nothing is logged.
    static std::unique_ptr<ScriptedInput> Parse(std::string_view text, std::vector<std::string>& errors);
    /// Reads and parses the file at `path`; an unreadable file is an error as well.
    static std::unique_ptr<ScriptedInput> LoadFile(const std::filesystem::path& path, std::vector<std::string>& errors);

    void ApplyFrame(double realTime, std::int64_t frame) override;
    /// True once every event has been applied and no gesture is still running.
    bool Finished() const;

    /// The parsed form of one line.
    enum class Action { Down, Move, Up, Tap, Hold, Swipe, Key, KeyDown, KeyUp };
    struct Event {
        double time = 0.0;
        Action action = Action::Down;
        /// Fractions of the screen; `hasPosition` is false when the line gave none.
        Vec2 position{0.5f};
        bool hasPosition = false;
        /// Swipe movement in fractions of the screen.
        Vec2 delta{0.0f};
        /// Hold or swipe duration.
        double seconds = 0.0;
        std::string key;
    };

private:
    /// A gesture under way; returns true once it is complete.
    using Step = std::function<bool(double realTime, std::int64_t frame)>;

    explicit ScriptedInput(std::vector<Event> events) : m_events(std::move(events)) {}
    void Fire(const Event& event, double realTime, std::int64_t frame);
    /// The press position of `event`: its own, else the last one used.
    Vec2 PressPosition(const Event& event);

    std::vector<Event> m_events;
    std::size_t m_next = 0;
    std::vector<Step> m_running;
    Vec2 m_lastPosition{0.5f};
};

}  // namespace engine
