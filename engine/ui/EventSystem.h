#pragma once
/// Pointer events for the UI of one World.
///
/// The EventSystem is a WorldSystem, created by the first Canvas that is enabled in a World (no
/// scene needs to author one). Every enabled canvas registers with it. Each frame, after the
/// routines (before LateUpdate), it reads engine::Input's touches (a mouse press shows as touch
/// 0, so the mouse and scripts drive it too; a mouse hovering without a press is no pointer) and
/// delivers, per finger:
/// - enter/exit when the top-most hit changes: exit to the objects of the old hovered chain (the
///   hit object and its ancestors) that are not on the new one, deepest first, then enter to
///   the new ones, deepest first. This also happens while a held touch slides; the chain is
///   left at the release;
/// - pointer down at the press, to the nearest object from the hit upwards with a down handler;
/// - begin-drag once the finger is `DragThreshold()` pixels from the press point, to the nearest
///   object with an IDragHandler; if that is not the pressed object, the pressed object gets its
///   pointer up then and the press can no longer click; drag on every later move; end-drag at the
///   release;
/// - at the release: up to the pressed object, then click when the nearest click handler
///   above the release point is the one found at the press, then end-drag.
/// A touch the system cancels gets up and end-drag, no click.
///
/// Hits: only active, enabled Graphics with `raycastTarget`, inside their rectangle and inside
/// every RectMask above them, not under a CanvasGroup with `blocksRaycasts` off. Canvases are
/// searched from the top (highest sortingOrder, then the last enabled), and inside a canvas the
/// element drawn last (later siblings, children over parents) wins.
///
/// It installs engine::Input::SetPointerOverUITest, so Input::IsPointerOverUI() is true when a
/// hit exists under the primary pointer.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Canvas;

class EventSystem : public WorldSystem {
public:
    EventSystem();

    /// The current World's event system, or null when no canvas was enabled there yet.
    static EventSystem* Current();

    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);
    /// Enabled root canvases in draw order (bottom first).
    std::vector<Canvas*> RootCanvases() const;

    /// The top-most hit at `pixels` (bottom-left origin), or null.
    GameObject* Raycast(Vec2 pixels) const;
    bool IsOverUI(Vec2 pixels) const { return Raycast(pixels) != nullptr; }

    /// Distance in pixels a held finger must move from its press point to start a drag (10).
    int DragThreshold() const { return m_dragThreshold; }
    /// Values below 0 are taken as 0.
    void SetDragThreshold(int pixels);
    /// A threshold authored for `referenceDpi` scaled to a screen of `dpi`: the larger of
    /// `pixels` and the whole part of dpi × pixels / referenceDpi.
    static int DensityScaledThreshold(int pixels, float dpi, float referenceDpi = 160.0f);

    /// The pointer state of finger `pointerId` while it is down, else null.
    const PointerEventData* Pointer(int pointerId) const;

    void AfterRoutines(float deltaTime) override;

private:
    struct PointerState {
        PointerEventData data;
        std::vector<Ref<GameObject>> hoveredChain;  // deepest first
        Ref<GameObject> clickTarget;
        Ref<GameObject> dragTarget;
        bool eligibleForClick = false;
        bool seen = false;
    };

    void ProcessPointers();
    PointerState& StateFor(int pointerId);
    void UpdateHover(PointerState& state, GameObject* hit);
    void Press(PointerState& state, GameObject* hit);
    void Drag(PointerState& state);
    void Release(PointerState& state, GameObject* hit, bool allowClick);

    std::vector<Ref<Canvas>> m_canvases;
    std::vector<PointerState> m_pointers;
    int m_dragThreshold = 10;
};

}  // namespace engine
