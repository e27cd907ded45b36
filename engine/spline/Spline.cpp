/*
 * Gathers control points in world space and rebuilds the cached path only when they or `closed`
 * differ from the last build. Every query goes through Path, so callers need not announce that
 * something moved.
 */
#include "engine/spline/Spline.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

void Spline::Reflect(TypeBuilder<Spline>& type) {
    type.Field("points", &Spline::points).Field("useChildren", &Spline::useChildren).Field("closed", &Spline::closed);
}
TROMBLE_COMPONENT(Spline);

namespace {

void FillWorldPoints(const Spline& spline, std::vector<Vec3>& world) {
    world.clear();
    if (spline.useChildren) {
        for (const Transform* child : spline.transform().children()) world.push_back(child->position());
    } else {
        for (const Vec3& point : spline.points) world.push_back(spline.transform().TransformPoint(point));
    }
}

}  // namespace

std::vector<Vec3> Spline::WorldPoints() const {
    std::vector<Vec3> world;
    FillWorldPoints(*this, world);
    return world;
}

const SplinePath& Spline::Path() const {
    // Asked for many times a frame: the points are gathered into a list kept between calls, and
    // copied only when they moved.
    thread_local std::vector<Vec3> world;
    FillWorldPoints(*this, world);
    // Version 0 forces the first build; otherwise an empty point list would match the empty
    // m_builtFrom and its error would never be logged.
    if (m_version == 0 || world != m_builtFrom || closed != m_builtClosed) {
        m_builtFrom = world;
        m_builtClosed = closed;
        if (!m_path.SetPoints(world, closed))
            Log::Error("Spline on '" + name() + "' has fewer than two distinct points; nothing moves along it");
        // Counts failed builds too, so unchanged bad points are not tried again.
        ++m_version;
    }
    return m_path;
}

std::uint64_t Spline::Version() const {
    // Refreshes first, so movement since the last query is already counted.
    Path();
    return m_version;
}

}  // namespace engine
