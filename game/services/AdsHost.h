#pragma once
/// What the ads bridge asks of the app's host: on phones the host application that shows the
/// advertisements, on the desktop a stand-in (DesktopAdsHost). SDKManager is its only caller.
#include <functional>
#include <memory>

namespace tromble {

class AdsHost {
public:
    virtual ~AdsHost() = default;

    virtual void ShowBanner(bool show) = 0;
    virtual void ShowInter() = 0;
    virtual void ShowNative(int index) = 0;
    /// Asks for a rewarded video. False when the host cannot show one (no request was made);
    /// otherwise `result` runs later, once, with whether the video was watched to the end.
    virtual bool ShowVideo(std::function<void(bool watched)> result) = 0;
    /// Whether a rewarded video could be shown now (video buttons show their ready look).
    virtual bool VideoAvailable() const = 0;
    /// Asks the host to leave the app (its own confirmation may follow).
    virtual void ExitGame() = 0;
};

/// The desktop's host: it shows no advertisements and has no rewarded videos, except that with
/// `grantVideos` (the development switch) every video request is granted at once, so the video
/// paths of the pages can be played.
class DesktopAdsHost : public AdsHost {
public:
    explicit DesktopAdsHost(bool grantVideos) : m_grantVideos(grantVideos) {}

    void ShowBanner(bool show) override;
    void ShowInter() override;
    void ShowNative(int index) override;
    bool ShowVideo(std::function<void(bool watched)> result) override;
    bool VideoAvailable() const override { return m_grantVideos; }
    void ExitGame() override;

private:
    bool m_grantVideos;
};

}  // namespace tromble
