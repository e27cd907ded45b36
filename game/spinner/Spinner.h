#pragma once
/// The reward wheel: two concentric rings turned by physics, the prize ring (top) with eight
/// sugar-cube prizes and the multiplier ring (bottom) with eight multipliers, a pointer over
/// slot 1's position, highlight frames, effects and sounds.
///
/// A spin is a random torque impulse on the ring's body; friction (the body's angular drag)
/// stops it, and the slot under the pointer is the result. The slots are equal (45° each), so
/// the odds follow from them alone. The states of a page visit, and what each shows, are set up
/// by SpinnerPage::InitializeState:
///   Initial -> WaitingForPrizeSpin (free spin or video) -> Spinning -> AfterSpin
///   AfterSpin -> WaitingForMultiplierSpin (video) -> Spinning -> AfterBonusSpin; collect closes.
/// Content: {"type": "Spinner", "m_topRing": "@top", "m_bottomRing": "@bottom", "m_arrow": "@arrow",
///           "m_highlighters": ["@hlPrize", ...]}; SpinnerAudio on the same object, SpinnerEffects
///           among its children.
#include <array>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Routine.h"

namespace tromble {

class SpinnerRing;
class SpinnerHighlighter;
class SpinnerAudio;
class SpinnerEffects;

class Spinner : public engine::Component {
public:
    enum class SpinType { Prize = 0, Multiplier = 1 };
    enum class State {
        Initial = 0,
        AfterSpin = 1,
        AfterBonusSpin = 2,
        Spinning = 3,
        WaitingForPrizeSpin = 4,
        WaitingForMultiplierSpin = 5
    };
    enum class Highlight { Prize = 0, Multiplier = 1, Full = 2 };
    enum class Dim {
        None = 0,
        Bottom_Full = 1,
        Bottom_Hole = 2,
        Top_Full = 3,
        Top_Hole = 4,
        All_Full = 5,
        All_Holes = 6
    };

    struct Prize {
        int CoinPrize = 0;
    };

    /// The prizes of slots 1 to 8 before rounding.
    static constexpr std::array<int, 8> kPrizeTable{100, 5, 15, 5, 50, 5, 15, 5};

    engine::Ref<SpinnerRing> m_topRing;
    engine::Ref<SpinnerRing> m_bottomRing;
    engine::Ref<engine::Animation> m_arrow;
    std::vector<engine::Ref<SpinnerHighlighter>> m_highlighters;
    engine::Ref<SpinnerAudio> m_audio;
    engine::Ref<SpinnerEffects> m_fx;
    std::array<Prize, 8> m_prizes{};
    std::array<int, 8> m_multipliers{10, 2, 3, 2, 5, 2, 3, 2};
    /// Coins won by the last prize spin.
    int m_prize = 0;
    /// Multiplier won by the last bonus spin; 1 until one is made.
    int m_multiplier = 1;
    State state = State::Initial;
    /// The spinner page is open.
    bool Active = false;

    bool WantsUpdates() const override { return false; }
    void Awake() override;

    /// Builds the prize table, resets the multiplier, labels and idles both rings, turns them to
    /// random start angles after 0.1 s, and shows the pointer at the start of its clip.
    void OnPageOpen();
    /// Spins the prize ring; only while waiting for a prize spin.
    void SpinTop();
    /// Spins the multiplier ring; only while waiting for a multiplier spin.
    void SpinBottom();
    /// Shows exactly the highlighters of type `highlight`.
    void SetHighlight(Highlight highlight);
    /// Darkens the rings (see SpinnerRing::SetDim).
    void SetDim(Dim dim);
    /// Plays the pointer's clip.
    void OnBonusSpinEnabled();
    /// Shows or hides the pointer.
    void SetArrowVisible(bool visible);

    /// `prize` rounded down to its display unit: unchanged below 1000, whole thousands below a
    /// million, whole millions below a thousand millions, whole thousand-millions above.
    static int RoundPrize(int prize);

    static void Reflect(engine::TypeBuilder<Spinner>& type);

private:
    engine::Routine SpinSequence(engine::Ref<SpinnerRing> ring);
    engine::Routine RandomStartAngleRoutine();
};

}  // namespace tromble

TROMBLE_ENUM(tromble::Spinner::SpinType, Prize, Multiplier);
TROMBLE_ENUM(tromble::Spinner::State, Initial, AfterSpin, AfterBonusSpin, Spinning, WaitingForPrizeSpin,
             WaitingForMultiplierSpin);
TROMBLE_ENUM(tromble::Spinner::Highlight, Prize, Multiplier, Full);
TROMBLE_ENUM(tromble::Spinner::Dim, None, Bottom_Full, Bottom_Hole, Top_Full, Top_Hole, All_Full, All_Holes);
