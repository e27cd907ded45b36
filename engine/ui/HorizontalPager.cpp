/*
 * Pages a ScrollRect's content sideways, one child per screen. SnapTo records the target screen,
 * and Update then eases the scroll position to it over the following frames, unless the caller
 * asked for a jump. A drag stops the snap, and its end starts a new one to the nearest screen.
 * Update also checks the layout each frame, so a changed width or number of children is picked up
 * without a call.
 */
#include "engine/ui/HorizontalPager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Closer than this (in normalised position times the screen count) the snap is done.
constexpr float kSnapDoneFraction = 0.0005f;

}  // namespace

void HorizontalPager::Reflect(TypeBuilder<HorizontalPager>& type) {
    type.Field("startingScreen", &HorizontalPager::startingScreen)
        .Field("transitionSpeed", &HorizontalPager::transitionSpeed);
    type.Operation("NextScreen", &HorizontalPager::NextScreen)
        .Operation("PreviousScreen", &HorizontalPager::PreviousScreen);
}
TROMBLE_COMPONENT(HorizontalPager);

int HorizontalPager::ScreenCount() const {
    const ScrollRect* scroll = Scroll();
    const RectTransform* content = scroll ? scroll->content.Get() : nullptr;
    return content ? content->transform().childCount() : 0;
}

// During a drag the answer follows the scroll position, while m_current and OnScreenChanged wait
// for the snap at its end.
int HorizontalPager::CurrentScreen() const { return m_dragging ? NearestScreen() : m_current; }

float HorizontalPager::ContentParentWidth() const {
    const ScrollRect* scroll = Scroll();
    const RectTransform* content = scroll ? scroll->content.Get() : nullptr;
    const Transform* parent = content ? content->transform().parent() : nullptr;
    const RectTransform* parentRect = parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
    return parentRect ? parentRect->Placement().rect.width : 0.0f;
}

// The caller must have checked that there is a ScrollRect with content. With 3 screens of width
// 720 the content is 2160 wide and the screens are centred at 360, 1080 and 1800. A child without
// a RectTransform is skipped but still takes up its page.
void HorizontalPager::LayOutScreens(float pageWidth) {
    RectTransform* content = Scroll()->content.Get();
    const int count = ScreenCount();
    content->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    content->pivot = {0.0f, 0.5f};
    content->sizeDelta = {pageWidth * float(count), 0.0f};
    for (int i = 0; i < count; ++i) {
        RectTransform* screen = content->transform().GetChild(i)->gameObject().GetComponent<RectTransform>();
        if (!screen) continue;
        screen->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
        screen->pivot = {0.5f, 0.5f};
        screen->sizeDelta = {pageWidth, 0.0f};
        screen->SetAnchoredPosition({pageWidth * (float(i) + 0.5f), 0.0f});
    }
    m_pageWidth = pageWidth;
    m_laidOutCount = count;
}

void HorizontalPager::EnsureLaidOut() {
    const ScrollRect* scroll = Scroll();
    if (!scroll || !scroll->content) return;
    const float width = ContentParentWidth();
    if (width == m_pageWidth && ScreenCount() == m_laidOutCount) return;
    LayOutScreens(width);
    // The width changed (a new screen size): keep showing the same screen.
    if (!m_dragging && !m_snapping) Scroll()->SetHorizontalNormalizedPosition(PositionOf(m_current));
}

// The normalised position runs from 0 to 1 over count - 1 steps: of 4 screens, screen 2 lies at
// 2/3. One screen or none gives 0 and avoids a division by zero.
float HorizontalPager::PositionOf(int screen) const {
    const int count = ScreenCount();
    return count > 1 ? float(screen) / float(count - 1) : 0.0f;
}

int HorizontalPager::NearestScreen() const {
    const int count = ScreenCount();
    const ScrollRect* scroll = Scroll();
    if (count <= 1 || !scroll) return 0;
    // With 4 screens a position of 0.4 gives 1.2 and so screen 1; the clamp below covers positions
    // outside 0 to 1.
    const float position = scroll->horizontalNormalizedPosition() * float(count - 1);
    return std::clamp(static_cast<int>(std::lround(position)), 0, count - 1);
}

void HorizontalPager::SetCurrent(int screen) {
    if (screen == m_current) return;
    m_current = screen;
    OnScreenChanged.Invoke(screen);
}

void HorizontalPager::SnapTo(int screen, bool animate) {
    ScrollRect* scroll = Scroll();
    if (!scroll || !scroll->content) {
        Log::Warning("HorizontalPager '" + name() + "': needs a ScrollRect with a content on its object");
        return;
    }
    EnsureLaidOut();
    const int count = ScreenCount();
    if (count == 0) return;
    if (screen < 0 || screen >= count) {
        if (screen != -1 && screen != count)  // one past either end is a plain Next/Previous at the end
            Log::Warning("HorizontalPager '" + name() + "': screen " + std::to_string(screen) + " of " +
                         std::to_string(count) + " asked for; using the nearest one");
        screen = std::clamp(screen, 0, count - 1);
    }
    // Listeners hear of the new screen before the scroll has moved to it.
    SetCurrent(screen);
    m_snapping = animate;
    if (!animate) scroll->SetHorizontalNormalizedPosition(PositionOf(screen));
}

void HorizontalPager::Reinitialise() {
    // No child count matches -1, so the layout is redone even if nothing changed.
    m_laidOutCount = -1;
    m_snapping = false;
    EnsureLaidOut();
    const int count = ScreenCount();
    if (count > 0) SnapTo(std::min(m_current, count - 1), false);
}

void HorizontalPager::Start() {
    // Set directly, so a starting screen within range raises no OnScreenChanged.
    m_current = std::max(0, startingScreen);
    Reinitialise();
}

void HorizontalPager::Update() {
    EnsureLaidOut();
    ScrollRect* scroll = Scroll();
    if (!m_snapping || m_dragging || !scroll) return;
    const int count = ScreenCount();
    const float target = PositionOf(m_current);
    const float now = scroll->horizontalNormalizedPosition();
    // Exponential easing covers the same share of the way in the same time at any frame rate:
    // speed 10 over 0.1 s covers about 63 per cent of what is left.
    const float eased = now + (target - now) * (1.0f - std::exp(-transitionSpeed * Time::UnscaledDeltaTime()));
    const bool done = std::abs(target - eased) * float(std::max(1, count - 1)) < kSnapDoneFraction;
    scroll->SetHorizontalNormalizedPosition(done ? target : eased);
    if (done) m_snapping = false;
}

void HorizontalPager::OnBeginDrag(const PointerEventData& /*data*/) {
    const ScrollRect* scroll = Scroll();
    if (!scroll || !scroll->isActiveAndEnabled()) return;
    m_dragging = true;
    m_snapping = false;
    OnDragBegin.Invoke();
}

void HorizontalPager::OnEndDrag(const PointerEventData& /*data*/) {
    if (!m_dragging) return;
    // Cleared before SnapTo and the event, so CurrentScreen already gives listeners the screen
    // being snapped to.
    m_dragging = false;
    SnapTo(NearestScreen(), true);
    OnDragEnd.Invoke();
}

}  // namespace engine
