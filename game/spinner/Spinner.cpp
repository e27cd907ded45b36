/*
 * Runs the reward wheel from page opening to payout. OnPageOpen fills the prizes and labels the
 * rings; SpinTop and SpinBottom then share one coroutine that spins a ring, waits for it to stop
 * and reads the slot. The result goes to SpinnerPage together with the ring's next state. m_prize
 * must survive from the prize spin to the bonus spin, because the final payout multiplies the two
 * results.
 */
#include "game/spinner/Spinner.h"

#include "engine/core/Random.h"
#include "game/spinner/SpinnerAudio.h"
#include "game/spinner/SpinnerEffects.h"
#include "game/spinner/SpinnerHighlighter.h"
#include "game/spinner/SpinnerPage.h"
#include "game/spinner/SpinnerRing.h"

namespace tromble {

void Spinner::Reflect(engine::TypeBuilder<Spinner>& type) {
    type.Field("m_topRing", &Spinner::m_topRing)
        .Field("m_bottomRing", &Spinner::m_bottomRing)
        .Field("m_arrow", &Spinner::m_arrow)
        .Field("m_highlighters", &Spinner::m_highlighters);
    type.Operation("SpinTop", &Spinner::SpinTop).Operation("SpinBottom", &Spinner::SpinBottom);
}
TROMBLE_COMPONENT(Spinner);

void Spinner::Awake() {
    m_audio = GetComponent<SpinnerAudio>();
    m_fx = GetComponentInChildren<SpinnerEffects>(true);
}

// Integer division drops the remainder: 12345 becomes 12000 and 1234567 becomes 1000000. Dividing
// before multiplying keeps the result from exceeding the input, so it cannot overflow.
int Spinner::RoundPrize(int prize) {
    if (prize > 999999999) return prize / 1000000000 * 1000000000;
    if (prize > 999999) return prize / 1000000 * 1000000;
    if (prize >= 1000) return prize / 1000 * 1000;
    return prize;
}

void Spinner::OnPageOpen() {
    // The prizes are filled before the top ring is initialized with them; otherwise it would
    // receive the zeros they start with.
    for (std::size_t i = 0; i < m_prizes.size(); ++i) m_prizes[i].CoinPrize = RoundPrize(kPrizeTable[i]);
    m_multiplier = 1;
    if (m_topRing) m_topRing->Initialize(m_prizes);
    if (m_bottomRing) m_bottomRing->Initialize(m_multipliers);
    StartCoroutine(RandomStartAngleRoutine());
    SetArrowVisible(true);
    if (m_arrow) {
        m_arrow->Stop();
        m_arrow->Sample();
    }
}

engine::Routine Spinner::RandomStartAngleRoutine() {
    co_await engine::WaitForSeconds(0.1f);
    if (m_topRing) m_topRing->SetAngle(engine::Random::Range(0.0f, 360.0f));
    if (m_bottomRing) m_bottomRing->SetAngle(engine::Random::Range(0.0f, 360.0f));
}

void Spinner::SpinTop() {
    if (state != State::WaitingForPrizeSpin || !m_topRing) return;
    StartCoroutine(SpinSequence(m_topRing));
}

void Spinner::SpinBottom() {
    if (state != State::WaitingForMultiplierSpin || !m_bottomRing) return;
    StartCoroutine(SpinSequence(m_bottomRing));
}

engine::Routine Spinner::SpinSequence(engine::Ref<SpinnerRing> ring) {
    // SpinTop and SpinBottom accept a press only in their waiting state, so Spinning is entered
    // before the first wait.
    SpinnerPage::InitializeStateIfPresent(State::Spinning, 0, *this);
    ring->Stop();
    ring->Spin();
    // Gives the impulse time to turn the ring before IsSpinning is polled.
    co_await engine::WaitForSeconds(0.1f);
    // The ring is a reference that can become empty while the coroutine waits, so it is tested
    // again after each wait.
    while (ring && ring->IsSpinning()) {
        if (ring->ValidForTickAudio() && m_audio) m_audio->PlayTick();
        co_await engine::NextFrame();
    }
    if (!ring) co_return;
    ring->Stop();
    co_await engine::WaitForSeconds(0.5f);
    if (!ring) co_return;

    // Slots count from 1 and the arrays from 0. Slot 5 on the top ring reads m_prizes[4], which is
    // 50; slot 3 on the bottom ring reads m_multipliers[2], which is 3.
    const int slot = ring->GetPrizeIndex();
    if (ring->m_type == SpinnerRing::Type::Top) m_prize = m_prizes[slot - 1].CoinPrize;
    else m_multiplier = m_multipliers[slot - 1];
    // Slot 1 holds the highest value on both rings, 100 coins and times 10.
    const bool bigWin = slot == 1;
    if (m_fx) {
        m_fx->Flash();
        m_fx->AnimateCoins();
    }
    ring->Stabilize();
    if (m_audio) m_audio->PlayWinAudio(bigWin);
    // After a prize spin the multiplier is still 1, so a prize of 50 is passed as 50; a bonus spin
    // of 3 then passes 150.
    SpinnerPage::InitializeStateIfPresent(ring->m_afterState, m_prize * m_multiplier, *this);
}

void Spinner::SetHighlight(Highlight highlight) {
    for (auto& highlighter : m_highlighters)
        if (highlighter) highlighter->gameObject().SetActive(highlighter->m_type == highlight);
}

void Spinner::SetDim(Dim dim) {
    if (m_topRing) m_topRing->SetDim(dim);
    if (m_bottomRing) m_bottomRing->SetDim(dim);
}

void Spinner::OnBonusSpinEnabled() {
    if (m_arrow) m_arrow->Play();
}

void Spinner::SetArrowVisible(bool visible) {
    if (m_arrow) m_arrow->gameObject().SetActive(visible);
}

}  // namespace tromble
