/*
 * Passes advertisement requests on to the host and brings its answers back to the game. Video
 * stores the caller's callbacks, and the host's answer later picks one of them through the two
 * video callback methods. Native closes a time gate that LateUpdate opens again. LateUpdate also
 * repeats the hide request in each frame in which the banner is off.
 */
#include "game/services/SDKManager.h"

#include <mutex>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace tromble {
namespace {

std::mutex g_instanceLock;
engine::Ref<SDKManager> g_instance;
// Null until Host() is first called, and again after SetHost(null); Host() then builds the desktop
// one.
std::unique_ptr<AdsHost> g_host;

}  // namespace

void SDKManager::Reflect(engine::TypeBuilder<SDKManager>& type) {
    type.Operation("Banner", &SDKManager::Banner)
        .Operation("Inter", &SDKManager::Inter)
        .Operation("Native", &SDKManager::Native)
        .Operation("VideoSuccessCallBack", &SDKManager::VideoSuccessCallBack)
        .Operation("VideoFailourCallBack", &SDKManager::VideoFailourCallBack)
        .Operation("QuitCallBack", &SDKManager::QuitCallBack);
}
TROMBLE_COMPONENT(SDKManager);

// The cached reference answers most calls. When it is empty, the object is looked up by name
// before a new one is created, so a bridge placed in the scene is used. The second check, under
// the lock, catches an instance stored while this call waited.
SDKManager* SDKManager::Instance() {
    if (SDKManager* instance = g_instance.Get()) return instance;
    const std::lock_guard<std::mutex> lock(g_instanceLock);
    if (SDKManager* instance = g_instance.Get()) return instance;
    engine::World* world = engine::World::Current();
    if (!world) return nullptr;
    engine::GameObject* object = world->Find(ObjectName);
    SDKManager* manager = object ? object->GetComponent<SDKManager>() : nullptr;
    if (!manager) {
        object = world->CreateGameObject(ObjectName);
        manager = object->AddComponent<SDKManager>();
        world->DontDestroyOnLoad(object);
    }
    g_instance = engine::Ref<SDKManager>(manager);
    return manager;
}

void SDKManager::SetHost(std::unique_ptr<AdsHost> host) { g_host = std::move(host); }

AdsHost& SDKManager::Host() {
    if (!g_host) g_host = std::make_unique<DesktopAdsHost>(engine::Application::IsDevelopmentBuild());
    return *g_host;
}

void SDKManager::Banner(bool active) {
    IsShowBanner = active;
    Host().ShowBanner(active);
}

void SDKManager::Inter() { Host().ShowInter(); }

// A request made while the gate is closed is dropped, not queued. One made at 12 s sets the
// opening time to 52 s; LateUpdate opens the gate in the first frame at or after that, unless
// CallInter is called sooner.
void SDKManager::Native(int index) {
    if (!IsCallInter) return;
    IsCallInter = false;
    Host().ShowNative(index);
    m_nativeGateOpensAt = engine::Time::TimeSinceStart() + NativeInterval;
}

void SDKManager::Video(std::function<void()> success, std::function<void()> failure) {
    // Stored before the request, so they are in place even if the host answers before ShowVideo
    // returns.
    VideoSuccessAction = std::move(success);
    VideoFailourAction = std::move(failure);
    // The answer may come late, so the callback holds a Ref instead of `this` and does nothing
    // once the bridge is gone.
    const bool requested = Host().ShowVideo([ref = engine::Ref<SDKManager>(this)](bool watched) {
        SDKManager* self = ref.Get();
        if (!self) return;
        if (watched) self->VideoSuccessCallBack({});
        else self->VideoFailourCallBack({});
    });
    if (!requested) showAsToast(NoVideoToast);
}

void SDKManager::VideoSuccessCallBack(const std::string&) {
    if (VideoSuccessAction) VideoSuccessAction();
}

void SDKManager::VideoFailourCallBack(const std::string&) {
    if (VideoFailourAction) VideoFailourAction();
}

void SDKManager::QuitCallBack(const std::string&) { engine::Application::Quit(); }

void SDKManager::showAsToast(const std::string& text) { engine::Log::Info("Toast: " + text); }

void SDKManager::LateUpdate() {
    if (engine::Application::Platform() == engine::RuntimePlatform::Android && engine::Input::GetKeyDown("Escape"))
        Host().ExitGame();
    // Setting IsShowBanner to false directly is therefore enough to hide the banner; showing it
    // takes a call to Banner(true).
    if (!IsShowBanner) Banner(false);
    if (!IsCallInter && engine::Time::TimeSinceStart() >= m_nativeGateOpensAt) CallInter();
}

}  // namespace tromble
