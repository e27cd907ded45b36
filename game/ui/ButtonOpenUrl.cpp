/*
 * Holds two button components, one that opens a web address and one that writes the share text to
 * the log. Each binds its action to the button on its object in Start and also offers it to the
 * content as an operation.
 */
#include "game/ui/ButtonOpenUrl.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/UrlOpener.h"
#include "game/services/ShareToServices.h"
#include "game/ui/ButtonListener.h"

namespace tromble {

void ButtonOpenUrl::Reflect(engine::TypeBuilder<ButtonOpenUrl>& type) {
    type.Field("m_urlIOS", &ButtonOpenUrl::m_urlIOS).Field("m_urlAndroid", &ButtonOpenUrl::m_urlAndroid);
    type.Operation("Open", &ButtonOpenUrl::Open);
}
TROMBLE_COMPONENT(ButtonOpenUrl);

// The subscription has to be kept in m_click, since the listener ends when it is dropped. Without
// a Button it is empty, and Open can still be called as an operation.
void ButtonOpenUrl::Start() { m_click = ListenToButton(*this, &ButtonOpenUrl::Open); }

void ButtonOpenUrl::Open() {
    // Every platform other than iPhone gets the Android address.
    const bool iPhone = engine::Application::Platform() == engine::RuntimePlatform::IPhone;
    engine::UrlOpener::OpenUrl(iPhone ? m_urlIOS : m_urlAndroid);
}

void ButtonShareToServices::Reflect(engine::TypeBuilder<ButtonShareToServices>& type) {
    type.Operation("Share", &ButtonShareToServices::Share);
}
TROMBLE_COMPONENT(ButtonShareToServices);

void ButtonShareToServices::Start() { m_click = ListenToButton(*this, &ButtonShareToServices::Share); }

void ButtonShareToServices::Share() {
    if (const ShareToServices* share = ShareToServices::Instance()) engine::Log::Info("Share text: " + share->Share());
}

}  // namespace tromble
