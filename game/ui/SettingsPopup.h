#pragma once
/// The settings popup: sound switches (bound in content), the game-services sign-in or sign-out
/// button for the current sign-in state, and the privacy-policy link.
/// Content: {"type": "SettingsPopup", ...the Popup settings..., "signInGoogleButton": "@in",
///           "signOutGoogleButton": "@out", "m_buttonsContent": "@buttons",
///           "m_privacyPolicyUrl": "https://..."}; answers to "Popup" too.
#include <string>

#include "game/ui/Popup.h"

namespace tromble {

class SettingsPopup : public Popup {
public:
    engine::Ref<engine::GameObject> signInGoogleButton;
    engine::Ref<engine::GameObject> signOutGoogleButton;
    engine::Ref<engine::GameObject> m_buttonsContent;
    /// Address of the privacy-policy page.
    std::string m_privacyPolicyUrl;

    /// Shows the buttons panel and the popup, then the sign-out button when signed in (sign-in
    /// hidden), else the sign-in button (the sign-out button keeps its state).
    void Open() override;
    void Close() override { Popup::Close(); }
    void HideGoogleSignInButton();
    void ShowGoogleSignInButton();
    void PrivacyPolicyButton();

    static void Reflect(engine::TypeBuilder<SettingsPopup>& type);
};

}  // namespace tromble
