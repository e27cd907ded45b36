/*
 * Lists the UI's buttons as JSON for the run report. Register hooks a contributor in, which calls
 * Collect for the current World; Collect walks the canvases and has Entry describe each enabled
 * button. Whether a button can be pressed is found by casting a pointer ray at it, as real input
 * would meet it.
 */
#include "engine/ui/UiReport.h"

#include <cmath>

#include "engine/core/RunReport.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

/// A screen fraction to four decimals: plenty for input scripts, easy to read.
double Fraction(float pixels, float screen) { return std::round(double(pixels) / double(screen) * 1e4) / 1e4; }

// Climbs from the hit object to the root, so a label inside the button counts as the button. A
// null hit gives false.
bool IsAtOrUnder(const GameObject* hit, const GameObject& button) {
    for (const Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
        if (&t->gameObject() == &button) return true;
    return false;
}

nlohmann::json Entry(const UIElementState& state, const Button& button, const EventSystem& events, Vec2 screen) {
    const RectF rect = state.placement.ScreenRect();
    // The centre is taken from the visible part: a button spanning 0 to 100, clipped to 60 to 100,
    // is tested at 80.
    const RectF visible = state.clipped ? IntersectRects(rect, state.clip) : rect;
    const Vec2 centre{visible.x + visible.width * 0.5f, visible.y + visible.height * 0.5f};
    // The far edges are exclusive: on a screen 1280 wide, x = 1280 is already outside.
    const bool onScreen = !visible.Empty() && centre.x >= 0 && centre.y >= 0 && centre.x < screen.x &&
                          centre.y < screen.y;
    const bool interactable = button.IsInteractable();
    nlohmann::json entry;
    entry["name"] = state.object->name();
    if (const Text* text = state.object->GetComponentInChildren<Text>(); text && !text->text.empty())
        entry["text"] = text->text;
    // The full rectangle, not the clipped one; x = 320 on a screen 1280 wide gives 0.25.
    entry["rect"] = {Fraction(rect.x, screen.x), Fraction(rect.y, screen.y), Fraction(rect.width, screen.x),
                     Fraction(rect.height, screen.y)};
    entry["interactable"] = interactable;
    // The raycast stands behind the cheaper tests, so it runs only for interactable buttons on the
    // screen.
    entry["pressable"] = interactable && onScreen && IsAtOrUnder(events.Raycast(centre), *state.object);
    return entry;
}

}  // namespace

nlohmann::json UiReport::Collect(World& world) {
    nlohmann::json buttons = nlohmann::json::array();
    EventSystem* events = world.FindSystem<EventSystem>();
    if (!events) return buttons;
    const Vec2 screen{float(Input::ScreenWidth()), float(Input::ScreenHeight())};
    // Fraction divides by these sizes.
    if (screen.x <= 0 || screen.y <= 0) return buttons;
    WalkCanvases(events->RootCanvases(), [&](const UIElementState& state) {
        const Button* button = state.object->GetComponent<Button>();
        if (button && button->enabled()) buttons.push_back(Entry(state, *button, *events, screen));
    });
    return buttons;
}

void UiReport::Register() {
    // A function-local static is initialised once, so later calls add no second contributor. The
    // World is looked up when a report is made, not here, and without one the section is left out.
    static const bool registered = (RunReport::AddContributor([](nlohmann::json& report) {
                                        if (World* world = World::Current()) report["ui"] = Collect(*world);
                                    }),
                                    true);
    (void)registered;
}

}  // namespace engine
