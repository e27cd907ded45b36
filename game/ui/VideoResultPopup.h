#pragma once
/// The popup that tells the result of a rewarded video: the success look with the sugar cubes it
/// paid (150 unless told otherwise), or the failure look.
/// Content: {"type": "VideoResultPopup", ...the Popup settings..., "m_contentSuccess": "@ok",
///           "m_contentFailed": "@failed", "m_textAmount": "@amount"}; answers to "Popup" too.
#include "engine/ui/Text.h"
#include "game/ui/Popup.h"

namespace tromble {

class VideoResultPopup : public Popup {
public:
    /// Sugar cubes a level-end video pays.
    static constexpr int kDefaultAmount = 150;

    engine::Ref<engine::GameObject> m_contentSuccess;
    engine::Ref<engine::GameObject> m_contentFailed;
    engine::Ref<engine::Text> m_textAmount;

    void InitializeSuccess() { InitializeSuccessWithAmount(kDefaultAmount); }
    void InitializeSuccessWithAmount(int amount);
    /// Opens the popup with its failure look.
    void InitializeFailed();

    static void Reflect(engine::TypeBuilder<VideoResultPopup>& type);

private:
    void ShowResult(bool success);
};

}  // namespace tromble
