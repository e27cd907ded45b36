#pragma once
/// A button that opens a store or web page: `m_urlIOS` on iPhones, `m_urlAndroid` everywhere
/// else. Only http and https links are opened (engine::UrlOpener refuses the rest).
/// Content: {"type": "ButtonOpenUrl", "m_urlAndroid": "https://..."} beside a Button.
#include <string>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Subscription.h"

namespace tromble {

class ButtonOpenUrl : public engine::Component {
public:
    std::string m_urlIOS;
    std::string m_urlAndroid;

    bool WantsUpdates() const override { return false; }
    void Start() override;
    /// Opens this platform's link (a refused or failed one is logged).
    void Open();

    static void Reflect(engine::TypeBuilder<ButtonOpenUrl>& type);

private:
    engine::Subscription m_click;
};

/// A button that composes the game's share text (no share sheet exists on the desktop).
class ButtonShareToServices : public engine::Component {
public:
    bool WantsUpdates() const override { return false; }
    void Start() override;
    void Share();

    static void Reflect(engine::TypeBuilder<ButtonShareToServices>& type);

private:
    engine::Subscription m_click;
};

}  // namespace tromble
