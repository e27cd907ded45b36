/*
 * Turns raw pointer, touch, key and scroll events into per-frame state that game code polls. The
 * Feed calls write into one shared InputState and the Get calls read it. BeginFrame opens a frame:
 * it ages the previous frame's edges, then lets the installed source run, so events must be fed
 * after it to show their edges in that frame. Mouse and fingers stand in for each other: one
 * primary finger drives the pointer and button 0, and without touch records button 0 is reported
 * as a touch.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/InputSource.h"

namespace engine {
namespace {

/// Held state and this frame's edges of one button or key.
struct PressState {
    bool held = false;
    bool down = false;
    bool up = false;
    bool releasePending = false;

    // Clears the edges, then shows a held-back release. With press and release both fed in frame
    // 10, frame 10 reads down and held, and frame 11 reads up and not held.
    void NewFrame() {
        down = false;
        up = false;
        if (releasePending) {
            releasePending = false;
            held = false;
            up = true;
        }
    }
    void Press() {
        if (held) {
            releasePending = false;  // pressed again before a held-back release showed: one long press
            return;
        }
        held = true;
        down = true;
    }
    void Release() {
        if (!held || releasePending) return;
        if (down) {
            releasePending = true;  // a press lasts at least one frame
        } else {
            held = false;
            up = true;
        }
    }
};

// One finger, from landing until its end has been shown for a frame. Two records can share a
// fingerId when a finger taps and lands again within one frame, so lookups by id also check
// Live().
struct TouchRecord {
    Touch touch;
    Vec2 frameStart{0.0f};
    /// Ended or Canceled, held back because the finger landed this same frame.
    std::optional<TouchPhase> pendingEnd;

    bool Live() const { return !pendingEnd && touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled; }
};

struct InputState {
    std::array<PressState, 3> buttons;
    Vec2 pointer{0.0f};
    Vec2 pointerFrameStart{0.0f};
    // The finger that drives pointer and button 0; empty when none does, even if other fingers are
    // still down.
    std::optional<int> primaryFinger;
    std::vector<TouchRecord> touches;
    bool multiTouch = true;
    std::map<std::string, PressState, std::less<>> keys;
    std::set<std::string, std::less<>> warnedKeyNames;
    Vec2 scroll{0.0f};
    int width = 1280;
    int height = 720;
    float dpi = 96.0f;
    Input::PointerOverUITest overUI;
    std::unique_ptr<InputSource> source;
};

InputState& State() {
    static InputState state;
    return state;
}

const std::set<std::string, std::less<>>& KeyNames() {
    static const std::set<std::string, std::less<>> names = [] {
        std::set<std::string, std::less<>> all = {"Escape",    "Space",      "Return",      "Tab",          "Backspace",
                                                  "Delete",    "Insert",     "Home",        "End",          "PageUp",
                                                  "PageDown",  "Left",       "Right",       "Up",           "Down",
                                                  "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt",
                                                  "RightAlt",  "Minus",      "Equals",      "Comma",        "Period",
                                                  "Slash"};
        for (char c = 'A'; c <= 'Z'; ++c) all.insert(std::string(1, c));
        for (char c = '0'; c <= '9'; ++c) all.insert(std::string(1, c));
        for (int f = 1; f <= 12; ++f) all.insert("F" + std::to_string(f));
        return all;
    }();
    return names;
}

/// Checks a key name, warning once per unknown name so a typo in game code is visible.
bool CheckKeyName(std::string_view name) {
    if (Input::IsKeyName(name)) return true;
    if (State().warnedKeyNames.emplace(name).second) {
        Log::Warning("Unknown key name '" + std::string(name) +
                     "' (names are like \"A\", \"7\", \"Escape\", \"Space\")");
    }
    return false;
}

// Null for an unknown name and also for a known key that was never fed, so readers treat both as
// not pressed.
const PressState* Key(std::string_view name) {
    if (!CheckKeyName(name)) return nullptr;
    const auto found = State().keys.find(name);
    return found != State().keys.end() ? &found->second : nullptr;
}

PressState* Button(int button) {
    return button >= 0 && button < 3 ? &State().buttons[static_cast<std::size_t>(button)] : nullptr;
}

TouchRecord* LiveTouch(int fingerId) {
    for (TouchRecord& record : State().touches) {
        if (record.touch.fingerId == fingerId && record.Live()) return &record;
    }
    return nullptr;
}

/// Touch 0 made from mouse button 0, for frames without fingers.
Touch MouseTouch() {
    const InputState& state = State();
    const PressState& button = state.buttons[0];
    Touch touch;
    touch.position = state.pointer;
    touch.deltaPosition = state.pointer - state.pointerFrameStart;
    // A button released and pressed again within one frame has both edges set; down is tested
    // first, so Began wins.
    touch.phase = button.down                         ? TouchPhase::Began
                  : button.up                         ? TouchPhase::Ended
                  : touch.deltaPosition != Vec2(0.0f) ? TouchPhase::Moved
                                                      : TouchPhase::Stationary;
    return touch;
}

// Only Stationary becomes Moved, so a finger that lands and slides in one frame still reports
// Began. The delta covers the whole frame: from frameStart (100, 100), moves to (104, 100) and
// then (110, 100) give (10, 0).
void MoveTouch(TouchRecord& record, Vec2 pixel) {
    record.touch.position = pixel;
    record.touch.deltaPosition = pixel - record.frameStart;
    if (record.touch.phase == TouchPhase::Stationary && record.touch.deltaPosition != Vec2(0.0f)) {
        record.touch.phase = TouchPhase::Moved;
    }
    if (State().primaryFinger == record.touch.fingerId) State().pointer = pixel;
}

void EndTouch(int fingerId, TouchPhase phase) {
    TouchRecord* record = LiveTouch(fingerId);
    if (record == nullptr) return;
    // Overwriting Began would hide the landing from code that polls once per frame, so the end
    // waits for the next NewFrame.
    if (record->touch.phase == TouchPhase::Began) {
        record->pendingEnd = phase;
    } else {
        record->touch.phase = phase;
    }
    InputState& state = State();
    // Button 0 is released with its finger, and fingers still down do not inherit it.
    if (state.primaryFinger == fingerId) {
        state.buttons[0].Release();
        state.primaryFinger.reset();
    }
}

void NewFrame() {
    InputState& state = State();
    for (PressState& button : state.buttons) button.NewFrame();
    for (auto& [name, key] : state.keys) key.NewFrame();
    state.pointerFrameStart = state.pointer;
    state.scroll = Vec2(0.0f);
    // Drops the records whose end was already shown, before the loop below turns held-back ends
    // into visible ones. A tap fed in frame 10 shows Began in 10, Ended in 11 and is gone in 12.
    std::erase_if(state.touches, [](const TouchRecord& record) { return !record.pendingEnd && !record.Live(); });
    for (TouchRecord& record : state.touches) {
        record.frameStart = record.touch.position;
        record.touch.deltaPosition = Vec2(0.0f);
        record.touch.phase = record.pendingEnd.value_or(TouchPhase::Stationary);
        record.pendingEnd.reset();
    }
}

}  // namespace

bool Input::GetMouseButtonDown(int button) {
    const PressState* state = Button(button);
    return state != nullptr && state->down;
}

bool Input::GetMouseButton(int button) {
    const PressState* state = Button(button);
    return state != nullptr && state->held;
}

bool Input::GetMouseButtonUp(int button) {
    const PressState* state = Button(button);
    return state != nullptr && state->up;
}

Vec3 Input::MousePosition() { return Vec3(State().pointer, 0.0f); }

Vec2 Input::MouseScrollDelta() { return State().scroll; }

int Input::TouchCount() {
    const InputState& state = State();
    if (!state.touches.empty()) {
        const int count = static_cast<int>(state.touches.size());
        // With multi-touch off the list can still hold several records, such as one finger ending
        // while the next lands; only the first is reported.
        return state.multiTouch ? count : 1;
    }
    // The up edge counts too, so the mouse touch lasts through the frame in which it reports
    // Ended.
    return state.buttons[0].held || state.buttons[0].up ? 1 : 0;
}

Touch Input::GetTouch(int index) {
    const int count = TouchCount();
    if (index < 0 || index >= count) {
        Log::Error("Input::GetTouch(" + std::to_string(index) + ") is out of range: " + std::to_string(count) +
                   " touches this frame");
        return Touch{};
    }
    const InputState& state = State();
    return state.touches.empty() ? MouseTouch() : state.touches[static_cast<std::size_t>(index)].touch;
}

bool Input::MultiTouchEnabled() { return State().multiTouch; }

void Input::SetMultiTouchEnabled(bool enabled) { State().multiTouch = enabled; }

bool Input::GetKeyDown(std::string_view name) {
    const PressState* key = Key(name);
    return key != nullptr && key->down;
}

bool Input::GetKey(std::string_view name) {
    const PressState* key = Key(name);
    return key != nullptr && key->held;
}

bool Input::GetKeyUp(std::string_view name) {
    const PressState* key = Key(name);
    return key != nullptr && key->up;
}

bool Input::IsKeyName(std::string_view name) { return KeyNames().count(name) != 0; }

int Input::ScreenWidth() { return State().width; }

int Input::ScreenHeight() { return State().height; }

float Input::ScreenDpi() { return State().dpi; }

bool Input::IsPointerOverUI() {
    const InputState& state = State();
    return state.overUI && state.overUI(state.pointer);
}

void Input::SetPointerOverUITest(PointerOverUITest test) { State().overUI = std::move(test); }

void Input::SetSource(std::unique_ptr<InputSource> source) { State().source = std::move(source); }

InputSource* Input::Source() { return State().source.get(); }

void Input::BeginFrame(double realTime, std::int64_t frame) {
    NewFrame();
    // Runs after NewFrame; the other way round, edges fed by the source would be cleared before
    // game code could read them.
    if (InputSource* source = State().source.get()) source->ApplyFrame(realTime, frame);
}

// Drops more than presses: the source is destroyed, which invalidates pointers from Source(), and
// the UI test, screen values and multi-touch setting return to their defaults.
void Input::Reset() { State() = InputState{}; }

void Input::FeedPointerDown(Vec2 pixel, int button) {
    PressState* state = Button(button);
    if (state == nullptr) return;
    State().pointer = pixel;
    state->Press();
}

void Input::FeedPointerMove(Vec2 pixel) { State().pointer = pixel; }

void Input::FeedPointerUp(int button) {
    if (PressState* state = Button(button)) state->Release();
}

void Input::FeedTouchBegan(int fingerId, Vec2 pixel) {
    // A repeated Began for a finger still down counts as a move, so one id never has two live
    // records.
    if (TouchRecord* record = LiveTouch(fingerId)) {
        MoveTouch(*record, pixel);
        return;
    }
    InputState& state = State();
    const bool anotherFingerDown = std::any_of(state.touches.begin(), state.touches.end(),
                                               [](const TouchRecord& r) { return r.Live(); });
    // A refused finger gets no record, so its later moves and end are ignored too.
    if (!state.multiTouch && anotherFingerDown) return;
    TouchRecord record;
    record.touch = Touch{fingerId, pixel, Vec2(0.0f), TouchPhase::Began};
    record.frameStart = pixel;
    state.touches.push_back(record);
    // While the mouse or a tap's held-back release still holds button 0, a new finger stays a
    // plain touch until it lifts.
    if (!state.primaryFinger && !state.buttons[0].held) {
        state.primaryFinger = fingerId;
        state.pointer = pixel;
        state.buttons[0].Press();
    }
}

void Input::FeedTouchMoved(int fingerId, Vec2 pixel) {
    if (TouchRecord* record = LiveTouch(fingerId)) MoveTouch(*record, pixel);
}

void Input::FeedTouchEnded(int fingerId, Vec2 pixel) {
    // The move comes first because after EndTouch the record is no longer live, and the lift
    // position would be lost.
    FeedTouchMoved(fingerId, pixel);
    EndTouch(fingerId, TouchPhase::Ended);
}

void Input::FeedTouchCanceled(int fingerId) { EndTouch(fingerId, TouchPhase::Canceled); }

void Input::FeedKeyDown(std::string_view name) {
    if (CheckKeyName(name)) State().keys[std::string(name)].Press();
}

void Input::FeedKeyUp(std::string_view name) {
    if (CheckKeyName(name)) State().keys[std::string(name)].Release();
}

// Events within a frame add up: (0, 1) and (0, 2) read as (0, 3) until NewFrame zeroes the sum.
void Input::FeedScroll(Vec2 delta) { State().scroll += delta; }

void Input::FeedScreen(int width, int height, float dpi) {
    // The negated comparison also rejects a NaN dpi. One bad value refuses the whole call, and the
    // previous size and dpi stay.
    if (width <= 0 || height <= 0 || !(dpi > 0.0f)) {
        Log::Warning("Ignoring a screen of " + std::to_string(width) + " x " + std::to_string(height) + " pixels at " +
                     std::to_string(dpi) + " dpi");
        return;
    }
    InputState& state = State();
    state.width = width;
    state.height = height;
    state.dpi = dpi;
}

}  // namespace engine
