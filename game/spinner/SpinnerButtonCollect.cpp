/*
 * Holds one won amount between Initialize, which stores and shows it, and Collect, which pays it
 * out. An amount of 0 or less marks that nothing is owed, so Collect then returns without sound,
 * effect or closing the page.
 */
#include "game/spinner/SpinnerButtonCollect.h"

#include "engine/core/Log.h"
#include "game/audio/MyAudioManager.h"
#include "game/player/SharedSound.h"
#include "game/progress/ResourceManager.h"
#include "game/spinner/SpinnerPage.h"

namespace tromble {

void SpinnerButtonCollect::Reflect(engine::TypeBuilder<SpinnerButtonCollect>& type) {
    type.Field("m_prize", &SpinnerButtonCollect::m_prize)
        .Field("m_collectParticle", &SpinnerButtonCollect::m_collectParticle);
    type.Operation("Collect", &SpinnerButtonCollect::Collect);
}
TROMBLE_COMPONENT(SpinnerButtonCollect);

void SpinnerButtonCollect::Initialize(int prize) {
    m_prizeAmount = prize;
    if (m_prize) m_prize->text = std::to_string(prize);
}

void SpinnerButtonCollect::Collect() {
    if (m_prizeAmount <= 0) return;
    const int amount = m_prizeAmount;
    // Cleared before paying, so a second press in the same frame pays nothing.
    m_prizeAmount = 0;
    ResourceManager::AddSC(amount);
    engine::Log::Info("Spinner prize collected: " + std::to_string(amount) + " sugar cubes");
    if (m_collectParticle) m_collectParticle->Play(true);
    SharedSound::PlayFlat(&MyAudioManager::Audio_Star_Collected_1);
    // Comes last, as the page's Close deactivates the object of its collect button.
    if (SpinnerPage* page = SpinnerPage::Instance()) page->Close();
}

}  // namespace tromble
