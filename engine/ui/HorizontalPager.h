#pragma once
/// A horizontal pager over a ScrollRect on the same object: the children of the scroll view's
/// content are screens, each as wide as the content's parent (the viewport), side by side from
/// screen 0 on the left. After a drag the pager snaps to the screen nearest to where the content
/// was let go; SnapTo, NextScreen and PreviousScreen move it from code. Snapping eases towards
/// the screen in unscaled time (it runs while the game is paused), `transitionSpeed` being the
/// rate of the exponential approach per second.
///
/// The drag threshold is the EventSystem's (EventSystem::SetDragThreshold; scale it for the screen
/// density with EventSystem::DensityScaledThreshold). Disabling the ScrollRect stops dragging;
/// code can still snap.
#include "engine/core/Event.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

class HorizontalPager : public Component, public IBeginDragHandler, public IEndDragHandler {
public:
    /// Screen shown at start.
    int startingScreen = 0;
    /// Rate of the snapping ease, per second.
    float transitionSpeed = 7.5f;

    /// A drag of the pager began / ended (the snap starts right after the end).
    Event<HorizontalPager> OnDragBegin;
    Event<HorizontalPager> OnDragEnd;
    /// The current screen changed (by a drag's snap or from code), with the new screen.
    Event<HorizontalPager, int> OnScreenChanged;

    static void Reflect(TypeBuilder<HorizontalPager>& type);

    /// Children of the scroll view's content (inactive ones too).
    int ScreenCount() const;
    /// The screen snapped to (or being snapped to); while dragging, the screen nearest to the
    /// content's position.
    int CurrentScreen() const;
    bool IsDragging() const { return m_dragging; }
    /// A snap animation is running.
    bool IsSnapping() const { return m_snapping; }

    /// Goes to `screen` (clamped to the screens; out of range logs a warning), easing when
    /// `animate`, at once otherwise.
    void SnapTo(int screen, bool animate = true);
    void NextScreen() { SnapTo(m_current + 1, true); }
    void PreviousScreen() { SnapTo(m_current - 1, true); }
    /// Lays the screens out again after children were added or removed; keeps the current
    /// screen when it still exists and shows it at once.
    void Reinitialise();

    void Start() override;
    void Update() override;
    void OnBeginDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;

private:
    ScrollRect* Scroll() const { return GetComponent<ScrollRect>(); }
    void EnsureLaidOut();
    void LayOutScreens(float pageWidth);
    float ContentParentWidth() const;
    /// Normalised scroll position of a screen.
    float PositionOf(int screen) const;
    int NearestScreen() const;
    void SetCurrent(int screen);

    int m_current = 0;
    float m_pageWidth = -1.0f;
    int m_laidOutCount = -1;
    bool m_dragging = false;
    bool m_snapping = false;
};

}  // namespace engine
