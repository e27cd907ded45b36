/*
 * Hands the level-end picture over to a CaptureScreenshot and builds the share text from the
 * game's name. Awake has to run before TakeScreenshot when content sets no capture component,
 * because it does the lookup.
 */
#include "game/services/ShareToServices.h"

#include "engine/core/Log.h"

namespace tromble {

void ShareToServices::Reflect(engine::TypeBuilder<ShareToServices>& type) {
    ReflectSingleton(type);
    type.Field("m_gameName", &ShareToServices::m_gameName)
        .Field("m_urlIOS", &ShareToServices::m_urlIOS)
        .Field("m_urlAndroid", &ShareToServices::m_urlAndroid)
        .Field("m_screenshot", &ShareToServices::m_screenshot)
        .Field("subject", &ShareToServices::subject)
        .Field("ShareMessage", &ShareToServices::ShareMessage)
        .Field("url", &ShareToServices::url);
    type.Operation("TakeScreenshot", &ShareToServices::TakeScreenshot);
}
TROMBLE_COMPONENT(ShareToServices);

void ShareToServices::Awake() {
    if (!RegisterSingleton()) return;
    // A reference set by content wins; the lookup covers only a missing one.
    if (!m_screenshot) m_screenshot = GetComponent<CaptureScreenshot>();
}

void ShareToServices::TakeScreenshot() {
    if (CaptureScreenshot* capture = m_screenshot.Get()) capture->TakeScreenshot();
    else engine::Log::Warning("ShareToServices has no CaptureScreenshot: no level-end picture");
}

// The name comes from content, but the hashtag is fixed: renaming the game to "Cube" gives "Cube!
// #Tromble".
std::string ShareToServices::Share() const { return "我傻傻地走进来 " + m_gameName + "! #" + GameTitle; }

}  // namespace tromble
