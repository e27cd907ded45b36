/*
 * Opens the settings popup and keeps its sign-in and sign-out buttons in step with the account
 * state. `Open` asks for that state once; a change while the popup is open shows only when one of
 * the two button operations is called. The privacy link opens the address set in content.
 */
#include "game/ui/SettingsPopup.h"

#include "engine/platform/UrlOpener.h"
#include "game/services/SocialManager.h"

namespace tromble {

void SettingsPopup::Reflect(engine::TypeBuilder<SettingsPopup>& type) {
    ReflectPopup(type);
    type.Field("signInGoogleButton", &SettingsPopup::signInGoogleButton)
        .Field("signOutGoogleButton", &SettingsPopup::signOutGoogleButton)
        .Field("m_buttonsContent", &SettingsPopup::m_buttonsContent)
        .Field("m_privacyPolicyUrl", &SettingsPopup::m_privacyPolicyUrl);
    type.Operation("PrivacyPolicyButton", &SettingsPopup::PrivacyPolicyButton)
        .Operation("HideGoogleSignInButton", &SettingsPopup::HideGoogleSignInButton)
        .Operation("ShowGoogleSignInButton", &SettingsPopup::ShowGoogleSignInButton);
}
TROMBLE_COMPONENT(SettingsPopup);

void SettingsPopup::Open() {
    if (m_buttonsContent) m_buttonsContent->SetActive(true);
    Popup::Open();
    if (SocialManager::IsSignedIn()) {
        HideGoogleSignInButton();
    } else if (signInGoogleButton) {
        signInGoogleButton->SetActive(true);
    }
}

// Switches both buttons together, so that the sign-out button takes the place of the hidden one;
// `ShowGoogleSignInButton` is the exact reverse. Either button may be missing from content.
void SettingsPopup::HideGoogleSignInButton() {
    if (signInGoogleButton) signInGoogleButton->SetActive(false);
    if (signOutGoogleButton) signOutGoogleButton->SetActive(true);
}

void SettingsPopup::ShowGoogleSignInButton() {
    if (signInGoogleButton) signInGoogleButton->SetActive(true);
    if (signOutGoogleButton) signOutGoogleButton->SetActive(false);
}

void SettingsPopup::PrivacyPolicyButton() { engine::UrlOpener::OpenUrl(m_privacyPolicyUrl); }

}  // namespace tromble
