/*
 * Keeps lists of the enabled cameras, lights, particle systems, blob shadows and drawables, which
 * the components fill and empty themselves, and turns them into device calls once a frame.
 * Particles are stepped after routines, whether or not a device is set. Rendering then hands over
 * light and quality, opens the frame, and lets each camera collect items from the drawables into
 * its own pass before the overlay hook runs and the frame ends. List order matters: it decides
 * which light is used and how cameras of equal depth are ordered.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/RunReport.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderResources.h"
#include "engine/render/RenderSettings.h"

namespace engine {
namespace {

template <class T>
void EraseFirst(std::vector<T*>& list, const T* item) {
    // Erasing shifts the later entries down instead of swapping in the last one, so enable order
    // survives. An item that is not in the list is ignored.
    if (auto it = std::find(list.begin(), list.end(), item); it != list.end()) list.erase(it);
}

// The run report's "render" section: what the current World's render system drew.
void ReportRender(nlohmann::json& report) {
    // FindCurrent, unlike Current, does not create a system, so a run that never rendered gets no
    // "render" section.
    RenderSystem* system = RenderSystem::FindCurrent();
    if (!system) return;
    const RenderSystemStats& stats = system->Stats();
    report["render"] = {{"device", system->Device() ? system->Device()->Name() : "none"},
                        {"frames", stats.framesRendered},
                        {"cameras", stats.cameras},
                        {"meshes", stats.device.meshes},
                        {"triangles", stats.device.triangles},
                        {"billboards", stats.device.billboards},
                        {"drawCalls", stats.device.drawCalls},
                        {"particles", stats.particles}};
}

}  // namespace

RenderSystem::RenderSystem() {
    // The static initialiser runs once per process, so building several systems still adds the
    // contributor a single time.
    static const bool reported = (RunReport::AddContributor(ReportRender), true);
    (void)reported;
}

// Defaulted here because unique_ptr needs the full RenderResources type to delete it, and the
// header only declares it.
RenderSystem::~RenderSystem() = default;

RenderSystem* RenderSystem::FindCurrent() {
    World* world = World::Current();
    return world ? world->FindSystem<RenderSystem>() : nullptr;
}

IVec2 RenderSystem::ScreenSize() { return {Input::ScreenWidth(), Input::ScreenHeight()}; }

void RenderSystem::SetDevice(RenderDevice* device) {
    // Setting the same device again keeps its uploaded meshes and textures; a different one starts
    // with an empty cache.
    if (device == m_device) return;
    m_device = device;
    m_resources = device ? std::make_unique<RenderResources>(*device) : nullptr;
}

// ---------------------------------------------------------------- registration

void RenderSystem::Add(Camera& camera) { m_cameras.push_back(&camera); }
void RenderSystem::Remove(Camera& camera) { EraseFirst(m_cameras, &camera); }
void RenderSystem::Add(Light& light) { m_lights.push_back(&light); }
void RenderSystem::Remove(Light& light) { EraseFirst(m_lights, &light); }
void RenderSystem::Add(ParticleSystem& system) { m_particleSystems.push_back(&system); }
void RenderSystem::Remove(ParticleSystem& system) { EraseFirst(m_particleSystems, &system); }
void RenderSystem::Add(BlobShadow& shadow) { m_blobShadows.push_back(&shadow); }
void RenderSystem::Remove(BlobShadow& shadow) { EraseFirst(m_blobShadows, &shadow); }

void RenderSystem::AddDrawable(Component& owner, Drawable& drawable) { m_drawables.push_back({&owner, &drawable}); }

void RenderSystem::RemoveDrawable(Component& owner) {
    std::erase_if(m_drawables, [&owner](const DrawableEntry& entry) { return entry.owner == &owner; });
}

// ---------------------------------------------------------------- frame loop

void RenderSystem::AfterRoutines(float deltaTime) {
    // Stop actions deactivate or destroy objects, which changes the list: run them after.
    std::vector<ParticleSystem*> finished;
    int particles = 0;
    for (ParticleSystem* system : m_particleSystems) {
        system->Simulate(deltaTime);
        particles += system->particleCount();
        if (system->TakeStopAction()) finished.push_back(system);
    }
    m_stats.particles = particles;
    for (ParticleSystem* system : finished) system->ApplyStopAction();
}

void RenderSystem::SceneUnloaded(int) { RenderSettings::Reset(); }

LightSettings RenderSystem::SceneLight() const {
    const RenderSettingsValues& settings = RenderSettings::Values();
    LightSettings light = m_lights.empty() ? LightSettings{} : m_lights.front()->Settings(settings.ambientLight);
    light.ambient = settings.ambientLight;
    // The default ambient of 0.35 with a ground scale of 0.6 gives 0.21 per channel. A negative
    // scale counts as 0, so the ground never takes light away.
    light.groundAmbient = Color(Vec3(settings.ambientLight) * std::max(settings.ambientGroundScale, 0.0f), 1.0f);
    return light;
}

QualityLevel RenderSystem::ChosenQuality() const {
    if (m_forcedQuality) return *m_forcedQuality;
    // Without a device the answer is Full, as only a software device selects Light.
    return m_device && m_device->IsSoftware() ? QualityLevel::Light : QualityLevel::Full;
}

bool RenderSystem::HasBlobShadow(const Component& owner) const {
    if (m_blobShadows.empty()) return false;
    // The walk starts at the owner itself and climbs to the root, so a blob on a character also
    // covers a hat parented to its head.
    for (const Transform* t = &owner.transform(); t; t = t->parent()) {
        for (const BlobShadow* shadow : m_blobShadows) {
            if (t == shadow->Figure()) return true;
        }
    }
    return false;
}

void RenderSystem::Render() {
    if (!m_device) return;
    const IVec2 screen = ScreenSize();
    m_device->SetLight(SceneLight());
    m_device->SetQuality(RenderSettings::Quality(ChosenQuality()));
    m_device->BeginFrame(screen, m_clearColor);
    // BuildPass adds to these counters for every camera, so they restart here; a drawable seen by
    // two cameras counts twice.
    m_stats.drawablesSubmitted = m_stats.drawablesCulled = 0;

    // Hooks may enable or disable cameras: work on a copy, ordered by depth.
    std::vector<Camera*> cameras = m_cameras;
    // Cameras enabled with depths 1, 0, 1 are drawn second, first, third: the stable sort leaves
    // the two equal ones in enable order.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    int order = 0;
    for (Camera* camera : cameras) {
        if (!camera->isActiveAndEnabled()) continue;  // switched off by an earlier camera's hook
        camera->onPreRender.Invoke(*camera);
        // Fog is read per camera and after its pre-render listeners, so a change they make already
        // applies to this pass.
        m_device->SetFog(RenderSettings::Fog());
        CameraView view = camera->View();
        // Only cameras that are drawn take a number, so the orders have no gaps and the final
        // count equals the passes made.
        view.order = order++;
        BuildPass(*camera, m_device->AddCamera(view));
        camera->onPostRender.Invoke(*camera);
    }
    if (m_overlayHook) m_overlayHook(*m_device, screen);
    m_device->EndFrame();
    m_stats.cameras = order;
    m_stats.device = m_device->LastStats();
    ++m_stats.framesRendered;
}

void RenderSystem::BuildPass(Camera& camera, CameraPass& pass) {
    for (const DrawableEntry& entry : m_drawables) {
        if (!camera.cullingMask.Contains(entry.owner->gameObject().layer())) {
            ++m_stats.drawablesCulled;
            continue;
        }
        // Submit may append any number of items, or none. Remembering the old size marks where
        // this drawable's items begin: with 5 items before and 7 after, only items 5 and 6 stop
        // casting into the shadow map. An index also stays valid when the vector reallocates.
        const std::size_t first = pass.items.size();
        entry.drawable->Submit(*m_resources, pass);
        if (HasBlobShadow(*entry.owner)) {
            for (std::size_t i = first; i < pass.items.size(); ++i) pass.items[i].material.castShadows = false;
        }
        ++m_stats.drawablesSubmitted;
    }
}

}  // namespace engine
