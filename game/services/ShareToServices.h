#pragma once
/// Level-end screenshots and what a share of the game says. The capture itself is the
/// CaptureScreenshot component on the same object.
/// Content: {"type": "ShareToServices", "m_screenshot": "@self", "m_urlAndroid": "https://..."}
#include <string>

#include "game/core/SingletonBehaviour.h"
#include "game/services/CaptureScreenshot.h"

namespace tromble {

class ShareToServices : public SingletonBehaviour<ShareToServices> {
public:
    inline static const std::string GameTitle = "Tromble";

    ShareToServices() { m_dontDestroyOnLoad = false; }

    std::string m_gameName = GameTitle;
    std::string m_urlIOS = "https://tromble.example.com/ios";
    std::string m_urlAndroid = "https://tromble.example.com/android";
    engine::Ref<CaptureScreenshot> m_screenshot;
    std::string subject;
    std::string ShareMessage;
    std::string url;

    void Awake() override;
    /// Takes the level-end picture (at the end of the next frame).
    void TakeScreenshot();
    /// The share text, "我傻傻地走进来 <name>! #Tromble"; no share sheet is opened with it.
    std::string Share() const;

    static void Reflect(engine::TypeBuilder<ShareToServices>& type);
};

}  // namespace tromble
