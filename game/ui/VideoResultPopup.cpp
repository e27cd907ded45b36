/*
 * Opens the popup and switches it to one of two looks through `ShowResult`, which both outcomes
 * share.
 */
#include "game/ui/VideoResultPopup.h"

namespace tromble {

void VideoResultPopup::Reflect(engine::TypeBuilder<VideoResultPopup>& type) {
    ReflectPopup(type);
    type.Field("m_contentSuccess", &VideoResultPopup::m_contentSuccess)
        .Field("m_contentFailed", &VideoResultPopup::m_contentFailed)
        .Field("m_textAmount", &VideoResultPopup::m_textAmount);
    type.Operation("InitializeSuccess", &VideoResultPopup::InitializeSuccess)
        .Operation("InitializeFailed", &VideoResultPopup::InitializeFailed);
}
TROMBLE_COMPONENT(VideoResultPopup);

void VideoResultPopup::ShowResult(bool success) {
    Open();
    // Both looks are set each time, so a reused popup doesn't keep the one from its previous
    // result.
    if (m_contentSuccess) m_contentSuccess->SetActive(success);
    if (m_contentFailed) m_contentFailed->SetActive(!success);
}

void VideoResultPopup::InitializeSuccessWithAmount(int amount) {
    ShowResult(true);
    // Only a success writes the amount; a failure leaves the old text in place.
    if (m_textAmount) m_textAmount->text = std::to_string(amount);
}

void VideoResultPopup::InitializeFailed() { ShowResult(false); }

}  // namespace tromble
