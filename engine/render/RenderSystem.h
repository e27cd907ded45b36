#pragma once
/// Turns the World's cameras, renderers, particle systems and texts into one frame for a
/// RenderDevice, and steps the particle systems.
///
/// Rules:
/// - No device by default: headless runs and tests that set none draw nothing (and call no
///   camera hooks). Particles are simulated either way.
/// - Each frame (World::Render): for every enabled camera on an active object, in ascending
///   `depth` (ties in the order the cameras were enabled): the camera's onPreRender listeners,
///   then its pass is built with RenderSettings' fog as it is at that moment, then its
///   onPostRender listeners. A pass holds every enabled drawable on an active object whose
///   layer is in the camera's culling mask.
/// - Light: the first enabled Light (in enable order) with RenderSettings' ambient colour;
///   without a Light, the device's default direction and colour.
/// - The overlay (the UI) is drawn by the overlay hook after the cameras.
/// - The screen size is Input's (Input::ScreenWidth/Height).
/// - Particles advance with scaled time after the frame's routines (time scale 0 freezes them).
/// - After a scene is unloaded, RenderSettings go back to their defaults; the next scene's
///   "render" settings then apply.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderQuality.h"

namespace engine {

class BlobShadow;
class Camera;
class Component;
class Drawable;
class Light;
class ParticleSystem;
class RenderDevice;
class RenderResources;

/// What the system did, for tests and the run report.
struct RenderSystemStats {
    int framesRendered = 0;
    int cameras = 0;             ///< passes of the last frame
    int drawablesSubmitted = 0;  ///< over all passes of the last frame
    int drawablesCulled = 0;     ///< left out by culling masks in the last frame
    int particles = 0;           ///< live particles after the last step
    FrameStats device;           ///< the device's count of the last frame
};

class RenderSystem : public WorldSystem {
public:
    using OverlayHook = std::function<void(RenderDevice& device, IVec2 screenSize)>;

    RenderSystem();
    ~RenderSystem() override;

    /// The device frames are drawn with; null stops drawing. Uploaded meshes and textures are
    /// kept per device, so changing it uploads again.
    void SetDevice(RenderDevice* device);
    RenderDevice* Device() const { return m_device; }
    /// The device copies of meshes and textures; null without a device.
    RenderResources* Resources() const { return m_resources.get(); }
    /// Called after the cameras of each frame to add the UI (OverlayQuad, OverlayText).
    void SetOverlayHook(OverlayHook hook) { m_overlayHook = std::move(hook); }
    /// Colour of the screen where no camera clears it.
    void SetClearColor(Color color) { m_clearColor = color; }
    /// Which of the scene's quality settings frames are drawn with: by default the light one
    /// on a software renderer and the full one elsewhere; a level given here holds instead.
    void ForceQuality(std::optional<QualityLevel> level) { m_forcedQuality = level; }
    QualityLevel ChosenQuality() const;

    /// The current World's system, made on first use.
    static RenderSystem& Current() { return World::Get().GetSystem<RenderSystem>(); }
    /// The current World's system, or null when there is no World or it has none yet.
    static RenderSystem* FindCurrent();

    const RenderSystemStats& Stats() const { return m_stats; }
    /// The screen in pixels, as Input reports it.
    static IVec2 ScreenSize();

    /// Enabled cameras on active objects, in the order they were enabled.
    const std::vector<Camera*>& Cameras() const { return m_cameras; }

    // Registration, by the components' OnEnable / OnDisable.
    void Add(Camera& camera);
    void Remove(Camera& camera);
    void Add(Light& light);
    void Remove(Light& light);
    void Add(ParticleSystem& system);
    void Remove(ParticleSystem& system);
    void Add(BlobShadow& shadow);
    void Remove(BlobShadow& shadow);
    void AddDrawable(Component& owner, Drawable& drawable);
    void RemoveDrawable(Component& owner);

    void AfterRoutines(float deltaTime) override;
    void Render() override;
    void SceneUnloaded(int sceneId) override;

private:
    struct DrawableEntry {
        Component* owner;
        Drawable* drawable;
    };

    void BuildPass(Camera& camera, CameraPass& pass);
    LightSettings SceneLight() const;
    /// True when an enabled BlobShadow already stands for the object's shadow: the object is
    /// the blob's figure or below it.
    bool HasBlobShadow(const Component& owner) const;

    RenderDevice* m_device = nullptr;
    std::unique_ptr<RenderResources> m_resources;
    OverlayHook m_overlayHook;
    Color m_clearColor = Colors::Black;
    std::vector<Camera*> m_cameras;
    std::vector<Light*> m_lights;
    std::vector<ParticleSystem*> m_particleSystems;
    std::vector<BlobShadow*> m_blobShadows;
    std::optional<QualityLevel> m_forcedQuality;
    std::vector<DrawableEntry> m_drawables;
    RenderSystemStats m_stats;
};

}  // namespace engine
