#pragma once
/// The bridge to the host that shows advertisements: banner, interstitial, native and rewarded
/// video requests, and the host's answers (a video watched, a video failed, leave the app).
///
/// One instance for the whole run, on an object named "sdkManager" that survives scene loads;
/// `Instance()` finds that object or creates it. The host behind it is an AdsHost: the desktop
/// stand-in unless a test or a platform installs another with SetHost.
///
/// Native advertisements are requested at most once per 40 s (scaled time), the first at once.
/// Only one rewarded video is pending: a second Video call replaces the stored callbacks.
#include <functional>
#include <memory>
#include <string>

#include "engine/content/TypeRegistry.h"
#include "game/services/AdsHost.h"

namespace tromble {

class SDKManager : public engine::Component {
public:
    /// Name of the bridge's object; the host addresses its answers to it.
    inline static const std::string ObjectName = "sdkManager";
    /// Seconds between two native advertisement requests.
    static constexpr float NativeInterval = 40.0f;
    /// Toast shown when no rewarded video can be shown.
    inline static const std::string NoVideoToast = "暂无视频广告";

    /// Last requested banner visibility.
    bool IsShowBanner = true;
    /// A native advertisement may be requested now.
    bool IsCallInter = true;
    std::function<void()> VideoSuccessAction;
    std::function<void()> VideoFailourAction;

    /// The bridge (found by its object's name or created); null without a current World.
    static SDKManager* Instance();
    /// Replaces the host (null: back to the desktop stand-in, chosen by the development switch).
    static void SetHost(std::unique_ptr<AdsHost> host);
    static AdsHost& Host();

    void Banner(bool active);
    void Inter();
    void Native(int index);
    /// Requests a rewarded video; `success` or `failure` runs when the host answers. When the
    /// host cannot show one, the toast "暂无视频广告" is shown and neither runs.
    void Video(std::function<void()> success, std::function<void()> failure);
    /// Whether a rewarded video can be requested now (video buttons show it).
    bool VideoAvailable() const { return Host().VideoAvailable(); }
    /// Opens the gate for the next native advertisement.
    void CallInter() { IsCallInter = true; }

    // The host's answers (the argument is ignored).
    void VideoSuccessCallBack(const std::string& message);
    void VideoFailourCallBack(const std::string& message);
    void QuitCallBack(const std::string& message);

    /// A short message to the player; the desktop writes it to the log.
    static void showAsToast(const std::string& text);

    void LateUpdate() override;
    static void Reflect(engine::TypeBuilder<SDKManager>& type);

private:
    /// Scaled time at which the next native advertisement may be requested.
    double m_nativeGateOpensAt = 0.0;
};

}  // namespace tromble
