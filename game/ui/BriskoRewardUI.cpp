/*
 * Shows a reward panel, pays its amount once per opening and hides it again. Initialize sets the
 * amount, Open shows the panel and arms the payment through m_isOpen, and Collect disarms it, pays
 * and closes. The same flag tells the delayed hiding whether the panel was opened again in the
 * meantime.
 */
#include "game/ui/BriskoRewardUI.h"

#include "engine/core/Time.h"
#include "game/progress/ResourceManager.h"
#include "game/ui/MainMenu.h"

namespace tromble {

void BriskoRewardUI::Reflect(engine::TypeBuilder<BriskoRewardUI>& type) {
    ReflectSingleton(type);
    type.Field("m_sugarAmountText", &BriskoRewardUI::m_sugarAmountText)
        .Field("m_sugarAmount", &BriskoRewardUI::m_sugarAmount)
        .Field("m_content", &BriskoRewardUI::m_content)
        .Field("m_animator", &BriskoRewardUI::m_animator)
        .Field("m_appearClip", &BriskoRewardUI::m_appearClip)
        .Field("m_disappearClip", &BriskoRewardUI::m_disappearClip);
    type.Operation("Open", &BriskoRewardUI::Open).Operation("Collect", &BriskoRewardUI::Collect);
}
TROMBLE_COMPONENT(BriskoRewardUI);

void BriskoRewardUI::Initialize(int amount) {
    m_sugarAmount = amount;
    if (m_sugarAmountText) m_sugarAmountText->text = std::to_string(amount);
}

// A clip is added only when its name is new to the player; if another clip already holds that
// name, that one plays.
void BriskoRewardUI::Play(const std::shared_ptr<engine::AnimationClip>& clip) {
    if (!m_animator || !clip) return;
    if (!m_animator->GetClip(clip->Name())) m_animator->AddClip(clip, clip->Name());
    m_animator->Play(clip->Name());
}

void BriskoRewardUI::Open() {
    if (m_content) m_content->SetActive(true);
    if (engine::Time::TimeScale() <= 0.0f) {
        // No clip can run while time stands still: show the panel at its full size.
        if (m_animator) m_animator->transform().SetLocalScale(engine::Vec3(1.0f));
    } else {
        Play(m_appearClip);
    }
    m_isOpen = true;
}

void BriskoRewardUI::Collect() {
    if (!m_isOpen) return;
    // Cleared before paying, so a repeated press returns at the check above.
    m_isOpen = false;
    ResourceManager::AddSC(m_sugarAmount);
    if (MainMenu* menu = MainMenu::Instance()) menu->PlaySCParticle();
    // With time stopped the closing clip would never end and HideAfterClip would wait forever, so
    // the panel is then hidden at once.
    if (engine::Time::TimeScale() > 0.0f && m_animator && m_disappearClip) {
        Play(m_disappearClip);
        StartCoroutine(HideAfterClip());
        return;
    }
    if (m_content) m_content->SetActive(false);
}

engine::Routine BriskoRewardUI::HideAfterClip() {
    while (m_animator && m_animator->IsPlaying()) co_await engine::NextFrame();
    // If Open ran during the closing clip, m_isOpen is true again and the panel must stay visible.
    if (!m_isOpen && m_content) m_content->SetActive(false);
}

}  // namespace tromble
