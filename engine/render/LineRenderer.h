#pragma once
/// Draws a line through points as a camera-facing ribbon. Points are world positions, or
/// positions in the object's space when `useWorldSpace` is off (the line then moves, turns and
/// scales with its object). The drawn colour is `color` times the material colour; clips
/// animate `color`. Hide it by disabling the component.
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    std::vector<Vec3> positions;
    bool useWorldSpace = true;
    /// Ribbon width in world units.
    float width = 0.1f;
    Color color = Colors::White;

    int positionCount() const { return static_cast<int>(positions.size()); }
    /// Resizes the point list; new points are at the origin.
    void SetPositionCount(int count);
    /// Sets point `index`; an index outside the list logs an error and changes nothing.
    void SetPosition(int index, const Vec3& position);
    /// Point `index`, or the origin (logged) outside the list.
    Vec3 GetPosition(int index) const;
    void SetPositions(std::vector<Vec3> points) { positions = std::move(points); }
    /// The points in world space.
    std::vector<Vec3> WorldPositions() const;

    Color GetAnimatedColor() const override { return color; }
    void SetAnimatedColor(const Color& newColor) override { color = newColor; }

    /// Around the points, widened by half the width.
    Bounds bounds() const override;
    void Submit(RenderResources& resources, CameraPass& pass) override;

    static void Reflect(TypeBuilder<LineRenderer>& type);

private:
    bool IndexValid(int index, const char* operation) const;
};

}  // namespace engine
