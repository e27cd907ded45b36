/*
 * Turns script text into a time-ordered list of events and plays them back through Input's Feed
 * functions. Parse splits the text into lines and lets a LineParser, driven by one syntax table,
 * turn each into an Event or an error message; LoadFile only adds the bounded file read before it.
 * During play, ApplyFrame first advances the gestures under way, then fires the events that have
 * come due. Fire feeds an event's first input at once and, for an action that spans frames, leaves
 * a closure in m_running that feeds the rest. Positions stay fractions of the screen until the
 * moment they are fed.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/Printable.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

using Action = ScriptedInput::Action;
using Event = ScriptedInput::Event;

/// Frame times are sums of float steps; an event is due this close before its time.
constexpr double kTimeSlack = 1e-6;
// Stands when a swipe line names no duration.
constexpr double kDefaultSwipeSeconds = 0.15;
/// Past this many faulty lines only their count is reported.
constexpr std::size_t kMaxReportedErrors = 20;

// One row of the script grammar. Argument counts leave out the time and the action word, and
// `usage` is quoted in the message about a wrong count.
struct Syntax {
    std::string_view name;
    Action action;
    std::size_t minArgs;
    std::size_t maxArgs;
    std::string_view usage;
};

// Names are matched exactly, case included. A new action needs a row here, a case in
// LineParser::Arguments and a case in ScriptedInput::Fire.
constexpr Syntax kSyntax[] = {
    {"down", Action::Down, 2, 2, "down X Y"},
    {"move", Action::Move, 2, 2, "move X Y"},
    {"up", Action::Up, 0, 0, "up"},
    {"tap", Action::Tap, 0, 2, "tap [X Y]"},
    {"hold", Action::Hold, 1, 3, "hold SECONDS [X Y]"},
    {"swipe", Action::Swipe, 2, 3, "swipe DX DY [SECONDS]"},
    {"key", Action::Key, 1, 1, "key NAME"},
    {"keydown", Action::KeyDown, 1, 1, "keydown NAME"},
    {"keyup", Action::KeyUp, 1, 1, "keyup NAME"},
};

// The words are views into `line`, so they are valid only while the script text lives. `\r` counts
// as a blank because files are read in binary mode, where a CRLF line keeps its `\r`.
std::vector<std::string_view> SplitWords(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (true) {
        at = line.find_first_not_of(" \t\r", at);
        if (at == std::string_view::npos) return words;
        // For a word that runs to the end of the line, find_first_of gives npos; the min turns
        // that into the line's length.
        const std::size_t end = std::min(line.find_first_of(" \t\r", at), line.size());
        words.push_back(line.substr(at, end - at));
        at = end;
    }
}

/// Collects the first problem found on one line.
class LineParser {
public:
    LineParser(int line, std::vector<std::string>& errors) : m_line(line), m_errors(errors) {}

    // Always returns false, so a check can report and give up in one `return Fail(...)`. Callers
    // stop at the first false, which keeps it to one message a line.
    bool Fail(const std::string& message) {
        // The message quotes the file's words: never pass its control bytes to a terminal.
        m_errors.push_back("line " + std::to_string(m_line) + ": " + Printable(message, 160));
        return false;
    }

    /// A finite decimal number, the whole word.
    bool Number(std::string_view word, std::string_view what, double& value) {
        const char* end = word.data() + word.size();
        const auto [stop, error] = std::from_chars(word.data(), end, value);
        // from_chars stops at the first character it cannot use, so "1.5x" parses as 1.5 and only
        // the `stop != end` test refuses it. It also accepts "inf" and "nan", which isfinite turns
        // away.
        if (error != std::errc() || stop != end || !std::isfinite(value)) {
            return Fail("'" + std::string(word) + "' is not a number (" + std::string(what) + ")");
        }
        return true;
    }

    bool NumberIn(std::string_view word, std::string_view what, double low, double high, float& value) {
        double number = 0.0;
        if (!Number(word, what, number)) return false;
        // Checked as a double, before the narrowing: 1.00000001 is refused although it would round
        // to 1.0f. Both bounds themselves are allowed.
        if (number < low || number > high) {
            std::ostringstream message;
            message << what << " " << word << " is outside " << low << ".." << high;
            return Fail(message.str());
        }
        value = static_cast<float>(number);
        return true;
    }

    bool Position(std::string_view x, std::string_view y, Event& event) {
        event.hasPosition = true;
        return NumberIn(x, "x", 0.0, 1.0, event.position.x) && NumberIn(y, "y", 0.0, 1.0, event.position.y);
    }

    bool Seconds(std::string_view word, Event& event) {
        if (!Number(word, "seconds", event.seconds)) return false;
        if (event.seconds < 0.0) return Fail("duration " + std::string(word) + " is negative");
        return true;
    }

    bool KeyName(std::string_view word, Event& event) {
        if (!Input::IsKeyName(word)) return Fail("unknown key '" + std::string(word) + "'");
        // Copies the name into the event, which outlives the script text the view points into.
        event.key = word;
        return true;
    }

    /// Fills `event` from the action's arguments.
    bool Arguments(const Syntax& syntax, const std::vector<std::string_view>& args, Event& event) {
        const std::size_t count = args.size();
        // tap and hold take a position as a pair or not at all
        const bool optionalPair = syntax.action == Action::Tap || syntax.action == Action::Hold;
        // The last test refuses half a position: `tap 0.5` has 1 argument and `hold 2 0.5` has 2,
        // both within their min and max but one short of a full X Y pair.
        if (count < syntax.minArgs || count > syntax.maxArgs || (optionalPair && count == syntax.minArgs + 1)) {
            return Fail("wrong arguments for '" + std::string(syntax.name) +
                        "' (expected: " + std::string(syntax.usage) + ")");
        }
        switch (syntax.action) {
            case Action::Down:
            case Action::Move:
                return Position(args[0], args[1], event);
            case Action::Up:
                return true;
            case Action::Tap:
                return count == 0 || Position(args[0], args[1], event);
            case Action::Hold:
                return Seconds(args[0], event) && (count == 1 || Position(args[1], args[2], event));
            case Action::Swipe:
                event.seconds = kDefaultSwipeSeconds;
                if (!NumberIn(args[0], "dx", -1.0, 1.0, event.delta.x) ||
                    !NumberIn(args[1], "dy", -1.0, 1.0, event.delta.y)) {
                    return false;
                }
                if (count == 3 && !Seconds(args[2], event)) return false;
                // The swipe step divides by the duration, so 0 is refused here, while a hold of 0
                // seconds is accepted by Seconds.
                return event.seconds > 0.0 || Fail("a swipe needs a duration above 0");
            case Action::Key:
            case Action::KeyDown:
            case Action::KeyUp:
                return KeyName(args[0], event);
        }
        return false;
    }

    /// Parses one non-blank, non-comment line.
    bool Line(const std::vector<std::string_view>& words, double previousTime, int previousLine, Event& event) {
        // `words` must not be empty; Parse skips blank lines before calling. Checking for a
        // negative time before comparing with the previous one means the "goes back" message
        // always has a real line to name, since previousTime starts at 0.
        if (!Number(words[0], "time in seconds", event.time)) return false;
        if (event.time < 0.0) return Fail("time " + std::string(words[0]) + " is negative");
        if (event.time < previousTime) {
            std::ostringstream message;
            message << "time " << words[0] << " goes back before " << previousTime << " of line " << previousLine;
            return Fail(message.str());
        }
        if (words.size() < 2) return Fail("missing action after the time");
        const auto syntax = std::find_if(std::begin(kSyntax), std::end(kSyntax),
                                         [&](const Syntax& s) { return s.name == words[1]; });
        if (syntax == std::end(kSyntax)) return Fail("unknown action '" + std::string(words[1]) + "'");
        event.action = syntax->action;
        return Arguments(*syntax, std::vector<std::string_view>(words.begin() + 2, words.end()), event);
    }

private:
    int m_line;
    std::vector<std::string>& m_errors;
};

// Reads the screen size at each call, so a step that runs over several frames follows a change of
// size. On a 1280 x 720 screen (0.5, 0.5) becomes (640, 360).
Vec2 ToPixels(Vec2 fraction) {
    return Vec2(fraction.x * static_cast<float>(Input::ScreenWidth()),
                fraction.y * static_cast<float>(Input::ScreenHeight()));
}

// Also used with durations in place of times. With the slack, a frame at 0.9999995 already fires
// an event set for 1.0.
bool Due(double eventTime, double realTime) { return realTime + kTimeSlack >= eventTime; }

}  // namespace

std::unique_ptr<ScriptedInput> ScriptedInput::Parse(std::string_view text, std::vector<std::string>& errors) {
    std::vector<Event> events;
    bool ok = true;
    double previousTime = 0.0;
    int previousLine = 0;
    int lineNumber = 0;
    std::size_t faults = 0;
    std::vector<std::string> unreported;
    std::size_t start = 0;
    // `<=` lets the last line through when no newline ends it: `end` is then text.size() and
    // `start` moves one past it, which stops the loop. A closing newline only adds one blank line,
    // which is skipped.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        // A `#` starts a comment that runs to the end of the line.
        const std::vector<std::string_view> words = SplitWords(line.substr(0, line.find('#')));
        if (words.empty()) continue;
        Event event;
        // Past the limit, messages go to a scratch list that is emptied after each fault, so a
        // large broken file cannot pile them up. With 23 faulty lines, 20 are reported, followed
        // by "... and 3 more faulty lines".
        std::vector<std::string>& sink = faults < kMaxReportedErrors ? errors : unreported;
        if (!LineParser(lineNumber, sink).Line(words, previousTime, previousLine, event)) {
            ok = false;
            ++faults;
            unreported.clear();
            continue;
        }
        // Only a good line moves the reference time, so one faulty line does not make the lines
        // after it fail as well.
        previousTime = event.time;
        previousLine = lineNumber;
        events.push_back(std::move(event));
    }
    if (faults > kMaxReportedErrors)
        errors.push_back("... and " + std::to_string(faults - kMaxReportedErrors) + " more faulty lines");
    // Skipped when a line has failed, so a script with nothing but faulty lines is not also called
    // empty.
    if (ok && events.empty()) {
        errors.push_back("the script is empty: it has no events");
        ok = false;
    }
    if (!ok) return nullptr;
    // The constructor is private, so std::make_unique cannot reach it.
    return std::unique_ptr<ScriptedInput>(new ScriptedInput(std::move(events)));
}

std::unique_ptr<ScriptedInput> ScriptedInput::LoadFile(const std::filesystem::path& path,
                                                       std::vector<std::string>& errors) {
    std::ifstream file(path, std::ios::binary);
    // One byte more than allowed: a file of exactly kMaxScriptBytes fits, and a longer one fills
    // the buffer and is caught by the size test below without being read whole.
    std::string text(kMaxScriptBytes + 1, '\0');
    if (file) file.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer sets both failbit and eofbit, which is the normal case.
    // Failure without eof means the file could not be opened or read.
    if (!file && !file.eof()) {
        errors.push_back("cannot read input script '" + Printable(path.string()) + "'");
        return nullptr;
    }
    // Cuts the zero padding off, leaving just the bytes read.
    text.resize(static_cast<std::size_t>(file.gcount()));
    if (text.size() > kMaxScriptBytes) {
        errors.push_back("input script '" + Printable(path.string()) + "' is larger than " +
                         std::to_string(kMaxScriptBytes / (1024 * 1024)) + " MB");
        return nullptr;
    }
    return Parse(text, errors);
}

// Gestures advance before new events fire, so a gesture started in this call takes its first step
// in the next one. Fire also appends to m_running, which must not happen while erase_if is walking
// it.
void ScriptedInput::ApplyFrame(double realTime, std::int64_t frame) {
    std::erase_if(m_running, [&](Step& step) { return step(realTime, frame); });
    // Parse guarantees times that never go back, so the first event not yet due ends the search.
    // After a long frame, several events can fire in one call.
    while (m_next < m_events.size() && Due(m_events[m_next].time, realTime)) {
        Fire(m_events[m_next++], realTime, frame);
    }
}

// The last event may have fired while its release is still to come, so both conditions are needed.
bool ScriptedInput::Finished() const { return m_next == m_events.size() && m_running.empty(); }

// Remembers a given position as well as returning it; later taps, holds and swipes start from
// there.
Vec2 ScriptedInput::PressPosition(const Event& event) {
    if (event.hasPosition) m_lastPosition = event.position;
    return m_lastPosition;
}

void ScriptedInput::Fire(const Event& event, double realTime, std::int64_t frame) {
    switch (event.action) {
        case Action::Down:
            Input::FeedPointerDown(ToPixels(PressPosition(event)));
            break;
        case Action::Move:
            Input::FeedPointerMove(ToPixels(PressPosition(event)));
            break;
        case Action::Up:
            Input::FeedPointerUp();
            break;
        case Action::Tap:
            Input::FeedPointerDown(ToPixels(PressPosition(event)));
            m_running.push_back([frame](double, std::int64_t now) {
                // A tap fired in frame 10 is released in frame 12.
                if (now < frame + 2) return false;
                Input::FeedPointerUp();
                return true;
            });
            break;
        case Action::Hold: {
            Input::FeedPointerDown(ToPixels(PressPosition(event)));
            // Counted from the frame that fed the press, not from the time in the script, so a
            // late press is still held for its full duration.
            const double releaseTime = realTime + event.seconds;
            m_running.push_back([releaseTime, frame](double now, std::int64_t nowFrame) {
                if (nowFrame == frame || !Due(releaseTime, now)) return false;
                Input::FeedPointerUp();
                return true;
            });
            break;
        }
        case Action::Swipe: {
            const Vec2 from = m_lastPosition;
            // Set to the end point at once, before the pointer gets there: an event without a
            // position that fires during the swipe already uses the end.
            m_lastPosition = from + event.delta;
            Input::FeedPointerDown(ToPixels(from));
            // `mutable` because the step keeps `reachedEnd` between frames. With the default 0.15
            // s, the frame 0.075 s after the press moves to the halfway point.
            m_running.push_back([from, delta = event.delta, start = realTime, seconds = event.seconds,
                                 reachedEnd = false](double now, std::int64_t) mutable {
                if (reachedEnd) {
                    Input::FeedPointerUp();
                    return true;
                }
                const double progress = std::clamp((now - start) / seconds, 0.0, 1.0);
                // The end and the release take separate frames: this frame moves to the exact end
                // point, and the flag makes the next call release there.
                reachedEnd = Due(seconds, now - start);
                Input::FeedPointerMove(
                    ToPixels(reachedEnd ? from + delta : from + delta * static_cast<float>(progress)));
                return false;
            });
            break;
        }
        case Action::Key:
            Input::FeedKeyDown(event.key);
            m_running.push_back([key = event.key, frame](double, std::int64_t now) {
                if (now == frame) return false;
                Input::FeedKeyUp(key);
                return true;
            });
            break;
        case Action::KeyDown:
            Input::FeedKeyDown(event.key);
            break;
        case Action::KeyUp:
            Input::FeedKeyUp(event.key);
            break;
    }
}

}  // namespace engine
