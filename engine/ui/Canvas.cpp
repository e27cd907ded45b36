/*
 * Turns the screen size into the scale and root rectangle that a UI tree is laid out in, and keeps
 * the canvas listed with the world's EventSystem while it is enabled. ScaleFactor, Size and
 * RootPlacement all derive from ScaleFactorFor with the current screen from Input, and the results
 * are not cached, so a resize takes effect on the next call.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void Canvas::Reflect(TypeBuilder<Canvas>& type) {
    type.Field("sortingOrder", &Canvas::sortingOrder)
        .Field("scaleMode", &Canvas::scaleMode)
        .Field("referenceResolution", &Canvas::referenceResolution)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .Field("scaleFactor", &Canvas::scaleFactor);
}
TROMBLE_COMPONENT(Canvas);

void Canvas::OnEnable() {
    if (scaleMode == CanvasScaleMode::ScaleWithScreenSize &&
        (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f))
        Log::Error("Canvas '" + name() + "': referenceResolution must be positive; using one pixel per unit");
    World::Get().GetSystem<EventSystem>().Register(*this);
}

void Canvas::OnDisable() {
    if (World* world = World::Current())
        if (EventSystem* events = world->FindSystem<EventSystem>()) events->Unregister(*this);
}

float Canvas::ScaleFactorFor(Vec2 screen) const {
    if (scaleMode == CanvasScaleMode::ConstantPixelSize) return scaleFactor > 0.0f ? scaleFactor : 1.0f;
    // Sizes of 0 or less have no usable ratio or logarithm, so the scale falls back to one pixel
    // per unit.
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f)
        return 1.0f;
    const float widthLog = std::log2(screen.x / referenceResolution.x);
    const float heightLog = std::log2(screen.y / referenceResolution.y);
    // With a 1440 x 1280 screen, a 720 x 1280 reference and match 0.5, the logs are 1 and 0, the
    // blend 0.5 and the factor 2^0.5, about 1.41.
    return std::exp2(LerpUnclamped(widthLog, heightLog, Clamp01(matchWidthOrHeight)));
}

float Canvas::ScaleFactor() const {
    return ScaleFactorFor(Vec2(float(Input::ScreenWidth()), float(Input::ScreenHeight())));
}

Vec2 Canvas::Size() const { return Vec2(float(Input::ScreenWidth()), float(Input::ScreenHeight())) / ScaleFactor(); }

UIPlacement Canvas::RootPlacement() const {
    const Vec2 size = Size();
    return {{0.0f, 0.0f, size.x, size.y}, Vec2(ScaleFactor()), Vec2(0.0f)};
}

// The search starts at the parent, so the canvas's own object does not count; a disabled canvas
// above is passed over too.
bool Canvas::IsRoot() const {
    // Walks the components in place: this runs for every pointer event and layout pass.
    for (const Transform* t = transform().parent(); t; t = t->parent())
        for (const auto& component : t->gameObject().components())
            if (const auto* canvas = dynamic_cast<const Canvas*>(component.get());
                canvas && !canvas->destroyRequested() && canvas->isActiveAndEnabled())
                return false;
    return true;
}

}  // namespace engine
