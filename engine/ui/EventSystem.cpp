/*
 * Turns the frame's touches into pointer events on UI objects. AfterRoutines runs ProcessPointers,
 * which finds each finger's PointerState, raycasts its position through the canvas walk and then
 * calls UpdateHover together with Press, Drag or Release according to the phase. Press picks the
 * click and drag targets that Drag and Release use in later frames. Between frames objects are
 * held as Ref and fetched again with Get(), which is tested for null before use.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiReport.h"

namespace engine {
namespace {

// Handler interfaces are reached by a cast across from Component, so the component pointer is kept
// beside the handler to test its enabled state later.
template <class Handler>
struct Found {
    Component* component;
    Handler* handler;
};

template <class Handler>
std::vector<Found<Handler>> HandlersOn(const GameObject& object) {
    std::vector<Found<Handler>> found;
    for (const auto& component : object.components())
        if (auto* handler = dynamic_cast<Handler*>(component.get()); handler && component->isActiveAndEnabled())
            found.push_back({component.get(), handler});
    return found;
}

/// The nearest object from `from` upwards with an enabled `Handler`.
template <class Handler>
GameObject* FindHandlerObject(GameObject* from) {
    for (Transform* t = from ? &from->transform() : nullptr; t; t = t->parent())
        if (!HandlersOn<Handler>(t->gameObject()).empty()) return &t->gameObject();
    return nullptr;
}

/// Calls `call` on every enabled `Handler` of `object`. The list is taken first, so handlers may
/// add components; one disabled by an earlier handler is skipped.
template <class Handler, class Call>
void Execute(GameObject* object, Call&& call) {
    if (!object) return;
    for (const Found<Handler>& found : HandlersOn<Handler>(*object))
        if (found.component->isActiveAndEnabled()) call(*found.handler);
}

// One enabled raycast target on the object is enough, and the rectangle tested is the object's
// own. Active state is not checked here because the walk has already left out inactive objects.
bool HitsAt(const UIElementState& state, Vec2 pixels) {
    if (!state.blocksRaycasts) return false;
    if (state.clipped && !state.clip.Contains(pixels)) return false;
    bool target = false;
    for (const auto& component : state.object->components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (graphic && graphic->raycastTarget && graphic->enabled() && !graphic->destroyRequested()) {
            target = true;
            break;
        }
    }
    return target && state.placement.ScreenRect().Contains(pixels);
}

// The hit object comes first and the root last; a null hit gives an empty chain, which UpdateHover
// takes as leaving everything.
std::vector<Ref<GameObject>> ChainFrom(GameObject* hit) {
    std::vector<Ref<GameObject>> chain;
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) chain.emplace_back(&t->gameObject());
    return chain;
}

bool ChainHas(const std::vector<Ref<GameObject>>& chain, const GameObject* object) {
    return std::any_of(chain.begin(), chain.end(),
                       [object](const Ref<GameObject>& entry) { return entry.Get() == object; });
}

// The test looks up the current EventSystem on each call, so it holds no pointer to one that may
// be gone.
void InstallOverUITest() {
    Input::SetPointerOverUITest([](Vec2 pixels) {
        const EventSystem* events = EventSystem::Current();
        return events && events->IsOverUI(pixels);
    });
}

}  // namespace

EventSystem::EventSystem() {
    InstallOverUITest();
    UiReport::Register();
}

EventSystem* EventSystem::Current() {
    World* world = World::Current();
    return world ? world->FindSystem<EventSystem>() : nullptr;
}

// Unregistering first prevents a duplicate and puts a canvas that is enabled again at the end,
// where it wins ties of sortingOrder.
void EventSystem::Register(Canvas& canvas) {
    Unregister(canvas);
    m_canvases.emplace_back(&canvas);
    // Input::Reset() drops the test (tests, a restarted input layer); a new canvas puts it back.
    InstallOverUITest();
}

void EventSystem::Unregister(Canvas& canvas) {
    std::erase_if(m_canvases, [&canvas](const Ref<Canvas>& entry) { return !entry || entry.Get() == &canvas; });
}

std::vector<Canvas*> EventSystem::RootCanvases() const {
    std::vector<Canvas*> roots;
    for (const Ref<Canvas>& entry : m_canvases)
        if (Canvas* canvas = entry.Get(); canvas && canvas->isActiveAndEnabled() && canvas->IsRoot())
            roots.push_back(canvas);
    // The sort has to be stable to keep canvases of equal sortingOrder in registration order.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return roots;
}

GameObject* EventSystem::Raycast(Vec2 pixels) const {
    const GameObject* top = nullptr;
    // The walk goes in draw order, so each later hit replaces the earlier one and the last is the
    // top-most.
    WalkCanvases(RootCanvases(), [&top, pixels](const UIElementState& state) {
        if (HitsAt(state, pixels)) top = state.object;
    });
    return const_cast<GameObject*>(top);
}

void EventSystem::SetDragThreshold(int pixels) { m_dragThreshold = std::max(0, pixels); }

// With 10 pixels at 160 dpi, a 480 dpi screen gives 30, while a 120 dpi one works out at 7 and
// keeps 10. A reference of 0 or less returns `pixels` unscaled.
int EventSystem::DensityScaledThreshold(int pixels, float dpi, float referenceDpi) {
    if (referenceDpi <= 0.0f) return pixels;
    return std::max(pixels, static_cast<int>(std::floor(dpi * float(pixels) / referenceDpi)));
}

const PointerEventData* EventSystem::Pointer(int pointerId) const {
    for (const PointerState& state : m_pointers)
        if (state.data.pointerId == pointerId) return &state.data;
    return nullptr;
}

void EventSystem::AfterRoutines(float /*deltaTime*/) { ProcessPointers(); }

// Adding a finger may move the vector's storage, so a reference from an earlier call must not be
// kept across this one.
EventSystem::PointerState& EventSystem::StateFor(int pointerId) {
    for (PointerState& state : m_pointers)
        if (state.data.pointerId == pointerId) return state;
    PointerState& state = m_pointers.emplace_back();
    state.data.pointerId = pointerId;
    return state;
}

void EventSystem::ProcessPointers() {
    for (PointerState& state : m_pointers) state.seen = false;
    const int count = Input::TouchCount();
    for (int i = 0; i < count; ++i) {
        const Touch touch = Input::GetTouch(i);
        PointerState& state = StateFor(touch.fingerId);
        state.seen = true;
        state.data.position = touch.position;
        state.data.delta = touch.deltaPosition;
        GameObject* hit = Raycast(touch.position);
        state.data.hovered = hit;
        switch (touch.phase) {
            case TouchPhase::Began:
                UpdateHover(state, hit);
                Press(state, hit);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                UpdateHover(state, hit);
                Drag(state);
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                Release(state, hit, touch.phase == TouchPhase::Ended);
                UpdateHover(state, nullptr);
                // Marks the finished finger for the erase at the end; Release and UpdateHover have
                // emptied its state, so the loop for vanished fingers passes over it.
                state.seen = false;
                break;
        }
    }
    // A finger that vanished without an end (input reset, multi-touch switched off) is let go.
    for (PointerState& state : m_pointers) {
        if (state.seen || (!state.data.pressed.Raw() && !state.dragTarget.Raw() && state.hoveredChain.empty()))
            continue;
        Release(state, nullptr, false);
        UpdateHover(state, nullptr);
    }
    std::erase_if(m_pointers, [](const PointerState& state) { return !state.seen; });
}

void EventSystem::UpdateHover(PointerState& state, GameObject* hit) {
    std::vector<Ref<GameObject>> chain = ChainFrom(hit);
    const std::vector<Ref<GameObject>> old = std::move(state.hoveredChain);
    state.hoveredChain = chain;
    for (const Ref<GameObject>& entry : old)
        if (GameObject* object = entry.Get(); object && !ChainHas(chain, object))
            Execute<IPointerExitHandler>(object, [&state](IPointerExitHandler& h) { h.OnPointerExit(state.data); });
    for (const Ref<GameObject>& entry : chain)
        if (GameObject* object = entry.Get(); object && !ChainHas(old, object))
            Execute<IPointerEnterHandler>(object, [&state](IPointerEnterHandler& h) { h.OnPointerEnter(state.data); });
}

void EventSystem::Press(PointerState& state, GameObject* hit) {
    PointerEventData& data = state.data;
    data.pressPosition = data.position;
    data.dragging = false;
    state.eligibleForClick = true;
    // The targets are searched separately, so a button inside a scroll view can take the click
    // while the view takes the drag.
    GameObject* downTarget = FindHandlerObject<IPointerDownHandler>(hit);
    state.clickTarget = FindHandlerObject<IPointerClickHandler>(hit);
    state.dragTarget = FindHandlerObject<IDragHandler>(hit);
    // Without a down handler the click target counts as pressed, so it can still get the pointer
    // up.
    data.pressed = downTarget ? Ref<GameObject>(downTarget) : state.clickTarget;
    Execute<IPointerDownHandler>(downTarget, [&data](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void EventSystem::Drag(PointerState& state) {
    PointerEventData& data = state.data;
    GameObject* target = state.dragTarget.Get();
    if (!target) return;
    if (!data.dragging) {
        const Vec2 moved = data.position - data.pressPosition;
        // Squared lengths save a root: at threshold 10 a move of (6, 8) gives 100, which is not
        // below 100, so the drag starts. The second test keeps a threshold of 0 from starting one
        // without movement.
        if (glm::dot(moved, moved) < float(m_dragThreshold) * float(m_dragThreshold) || moved == Vec2(0.0f)) return;
        data.dragging = true;
        Execute<IBeginDragHandler>(target, [&data](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        // A drag that starts on a control inside a scroll view takes the press away from it.
        if (GameObject* pressed = data.pressed.Get(); pressed && pressed != target) {
            Execute<IPointerUpHandler>(pressed, [&data](IPointerUpHandler& h) { h.OnPointerUp(data); });
            data.pressed.Reset();
            state.eligibleForClick = false;
        }
    }
    // The frame that begins the drag also sends this when the finger moved in it.
    if (data.delta != Vec2(0.0f)) Execute<IDragHandler>(target, [&data](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Release(PointerState& state, GameObject* hit, bool allowClick) {
    PointerEventData& data = state.data;
    // Does nothing if the drag already took the press away, as `pressed` was reset there.
    Execute<IPointerUpHandler>(data.pressed.Get(), [&data](IPointerUpHandler& h) { h.OnPointerUp(data); });
    GameObject* clickTarget = state.clickTarget.Get();
    // The handler is searched again from the release point, so letting go over another child of
    // the same control still clicks, while letting go outside it does not.
    if (allowClick && state.eligibleForClick && clickTarget &&
        FindHandlerObject<IPointerClickHandler>(hit) == clickTarget)
        Execute<IPointerClickHandler>(clickTarget, [&data](IPointerClickHandler& h) { h.OnPointerClick(data); });
    if (data.dragging)
        Execute<IEndDragHandler>(state.dragTarget.Get(), [&data](IEndDragHandler& h) { h.OnEndDrag(data); });
    data.dragging = false;
    data.pressed.Reset();
    state.clickTarget.Reset();
    state.dragTarget.Reset();
    state.eligibleForClick = false;
}

}  // namespace engine
