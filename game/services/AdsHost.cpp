/*
 * Answers advertisement requests on the desktop with log lines; only a granted video and leaving
 * the app do more.
 */
#include "game/services/AdsHost.h"

#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace tromble {

void DesktopAdsHost::ShowBanner(bool show) {
    engine::Log::Debug(std::string("Ads: banner ") + (show ? "shown" : "hidden") + " (none on the desktop)");
}

void DesktopAdsHost::ShowInter() { engine::Log::Debug("Ads: interstitial requested (none on the desktop)"); }

void DesktopAdsHost::ShowNative(int index) {
    engine::Log::Debug("Ads: native advertisement " + std::to_string(index) + " requested (none on the desktop)");
}

bool DesktopAdsHost::ShowVideo(std::function<void(bool watched)> result) {
    if (!m_grantVideos) return false;
    engine::Log::Info("Ads: rewarded video granted at once (development switch)");
    // The callback runs before ShowVideo returns, so the caller must be ready for the result while
    // still inside its own call.
    if (result) result(true);
    return true;
}

void DesktopAdsHost::ExitGame() { engine::Application::Quit(); }

}  // namespace tromble
