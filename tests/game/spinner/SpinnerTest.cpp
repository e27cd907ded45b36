// The reward wheel on the shipped menu scene: seeded physics spins that pay the slot under the
// pointer, the bonus spin through a rewarded video, collect, the swipe rules, and the free-spin
// timer through pauses and restarts.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "../ui/MenuSceneSupport.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "game/core/TimeManager.h"
#include "game/progress/ResourceManager.h"
#include "game/services/SDKManager.h"
#include "game/spinner/Spinner.h"
#include "game/spinner/SpinnerButtonCollect.h"
#include "game/spinner/SpinnerOpenButton.h"
#include "game/spinner/SpinnerPage.h"
#include "game/spinner/SpinnerRing.h"
#include "game/spinner/SpinnerSlot.h"
#include "game/spinner/SpinnerTimer.h"

using namespace tromble;
using State = Spinner::State;

namespace {

/// A host whose rewarded videos the test answers.
class AnsweringHost : public AdsHost {
public:
    bool videos = true;
    std::function<void(bool)> pending;
    void ShowBanner(bool) override {}
    void ShowInter() override {}
    void ShowNative(int) override {}
    bool ShowVideo(std::function<void(bool)> result) override {
        if (!videos) return false;
        pending = std::move(result);
        return true;
    }
    bool VideoAvailable() const override { return videos; }
    void ExitGame() override {}
};

/// Angle distance in degrees, through 360.
float AngleGap(float a, float b) {
    // The remainder can still be the long way round: 359 and 1 differ by 358, and the smaller of
    // 358 and 2 is the gap.
    const float d = std::fmod(std::abs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
}

class SpinnerSceneTest : public tromble::testing::MenuSceneTest {
protected:
    void SetUp() override {
        MenuSceneTest::SetUp();
        auto host = std::make_unique<AnsweringHost>();
        ads = host.get();
        SDKManager::SetHost(std::move(host));
        // A fixed seed makes the random part of each spin repeat from run to run.
        engine::Random::Seed(17);
        // The time left is static and would carry over from the test before. A full cooldown means
        // that there is no free spin unless a test asks for one.
        SpinnerTimer::TimeLeftForSpinInSeconds = SpinnerTimer::m_freeSpinCooldown;
    }
    void TearDown() override {
        SDKManager::SetHost(nullptr);
        // The clock override is shared by the whole process, so it must not outlast the test that
        // set it.
        engine::Clock::SetOverride(std::nullopt);
        MenuSceneTest::TearDown();
    }

    SpinnerPage& Page() { return *SpinnerPage::Instance(); }
    Spinner& Wheel() { return *Page().m_spinner; }
    State Now() { return Wheel().state; }
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }
    void OpenWithFreeSpin() {
        // The timer is emptied before the page opens, so the page finds the free spin ready and
        // goes straight to WaitingForPrizeSpin.
        SpinnerTimer::SetTimerToZero();
        OpenMenu();
        TapButton("SpinnerButton");
        ASSERT_TRUE(Page().IsOpen());
        ASSERT_EQ(Now(), State::WaitingForPrizeSpin);
    }
    /// A horizontal drag of `dx` pixels across the middle of the screen.
    void Drag(float dx, float dy = 0.0f) {
        const engine::Vec2 from{360.0f, 640.0f};
        Press(from);
        // The finger moves in two steps, but the whole distance decides: a drag of 40 spins the
        // wheel although each step covers only 20.
        MoveTo(from + engine::Vec2(dx / 2, dy / 2));
        MoveTo(from + engine::Vec2(dx, dy));
        Release();
    }
    /// Waits (at most a minute) until the wheel leaves its spin.
    void UntilSettled() {
        // 3600 frames are a minute at 60 frames a second. The loop also ends when that runs out,
        // so callers check the state afterwards.
        for (int i = 0; i < 3600 && Now() == State::Spinning; ++i) Frame();
        Seconds(1.2f);  // the ring's turn onto its slot centre
    }

    AnsweringHost* ads = nullptr;
};

TEST(SpinnerRingGeometry, AngleSelectsTheSlotUnderThePointer) {
    struct Case {
        float z;
        int slot;
    };
    // Slots are 45 degrees wide and centred on multiples of 45, so slot 1 reaches from 337.5
    // through 0 to 22.5. Angles outside one turn are wrapped first: -10 is 350, slot 1, and 405 is
    // 45, slot 2.
    for (const Case c : {Case{0.0f, 1}, Case{22.4f, 1}, Case{22.6f, 2}, Case{45.0f, 2}, Case{180.0f, 5},
                         Case{337.4f, 8}, Case{337.5f, 1}, Case{359.9f, 1}, Case{-10.0f, 1}, Case{405.0f, 2}})
        EXPECT_EQ(SpinnerRing::PrizeIndexAt(c.z), c.slot) << "z = " << c.z;
    // SlotCentre and PrizeIndexAt must stay inverse to each other, because a settled ring is
    // turned to the centre of the slot that it pays.
    for (int slot = 1; slot <= 8; ++slot) EXPECT_EQ(SpinnerRing::PrizeIndexAt(SpinnerRing::SlotCentre(slot)), slot);
}

TEST(SpinnerPrizeTable, PrizesRoundDownToTheirUnit) {
    EXPECT_EQ(Spinner::RoundPrize(100), 100);
    EXPECT_EQ(Spinner::RoundPrize(999), 999);
    // The unit grows in steps of a thousand and the rest is cut off: 1999 gives 1000 and 1234567
    // gives 1000000, while amounts below 1000 stay whole. The last case lies close to the largest
    // 32-bit int, so the arithmetic must not go above its input.
    EXPECT_EQ(Spinner::RoundPrize(1999), 1000);
    EXPECT_EQ(Spinner::RoundPrize(1234567), 1000000);
    EXPECT_EQ(Spinner::RoundPrize(2100000000), 2000000000);
}

TEST_F(SpinnerSceneTest, OpeningLabelsTheRingsAndWithoutAFreeSpinShowsTheTimer) {
    OpenMenu();
    TapButton("SpinnerButton");
    ASSERT_TRUE(Page().IsOpen());
    // SetUp left a full cooldown, so the page opens without a spin to offer and shows the timer.
    EXPECT_EQ(Now(), State::Initial);
    EXPECT_TRUE(Shown(Page().GetComponent<SpinnerTimer>()->m_content));
    EXPECT_TRUE(Button("CloseButton")["pressable"].get<bool>());
    std::vector<std::string> prizes, multipliers;
    // The labels are read in slot order, so the first belongs to slot 1, the one under the pointer
    // at angle 0.
    for (auto& slot : Wheel().m_topRing->m_slots) prizes.push_back(slot->Label());
    for (auto& slot : Wheel().m_bottomRing->m_slots) multipliers.push_back(slot->Label());
    EXPECT_EQ(prizes, (std::vector<std::string>{"100", "5", "15", "5", "50", "5", "15", "5"}));
    EXPECT_EQ(multipliers, (std::vector<std::string>{"10X", "2X", "3X", "2X", "5X", "2X", "3X", "2X"}));

    Drag(200.0f);  // no free spin: a swipe does nothing
    EXPECT_EQ(Now(), State::Initial);
    PressBackKey();  // the back key closes the page, not the menu
    EXPECT_FALSE(Page().IsOpen());
    EXPECT_FALSE(Shown(MainMenu::Instance()->quitPopup->m_content));
    TapButton("SpinnerButton");
    TapButton("CloseButton");
    EXPECT_FALSE(Page().IsOpen());
    EXPECT_FALSE(Shown(Page().m_content));
}

TEST_F(SpinnerSceneTest, PrizeSpinPaysTheSlotUnderThePointerAndCollectPaysOnce) {
    OpenWithFreeSpin();
    Seconds(0.2f);
    const float before = Wheel().m_topRing->Angle();
    Drag(40.0f);
    EXPECT_EQ(Now(), State::Spinning);
    // The cooldown starts again as the spin begins, not when the prize is collected, so leaving
    // the page cannot bring the free spin back. The tolerance covers the frames since the drag.
    EXPECT_NEAR(SpinnerTimer::TimeLeftForSpinInSeconds, SpinnerTimer::m_freeSpinCooldown, 1.0f);
    Seconds(0.5f);
    EXPECT_GT(AngleGap(Wheel().m_topRing->Angle(), before), 1.0f) << "the ring turns";
    UntilSettled();
    ASSERT_EQ(Now(), State::AfterSpin);

    SpinnerRing& ring = *Wheel().m_topRing;
    const int slot = ring.GetPrizeIndex();
    EXPECT_LT(AngleGap(ring.Angle(), SpinnerRing::SlotCentre(slot)), 1.0f) << "settled on the slot centre";
    // Slots count from 1 and the table from 0, so slot 1 pays entry 0. Table and ring must keep
    // the same order.
    EXPECT_EQ(Wheel().m_prize, Spinner::kPrizeTable[slot - 1]);
    SpinnerButtonCollect& collect = *Page().m_buttonCollect;
    EXPECT_EQ(collect.PrizeAmount(), Wheel().m_prize);

    const int balance = ResourceManager::CurrentSCAmount();
    TapButton("CollectButton");
    EXPECT_EQ(ResourceManager::CurrentSCAmount(), balance + Wheel().m_prize);
    EXPECT_FALSE(Page().IsOpen());
    // Called directly because the page is closed and its button can no longer be tapped. The
    // balance must stay at one payment.
    collect.Collect();  // a second press (or a stale one) pays nothing
    EXPECT_EQ(ResourceManager::CurrentSCAmount(), balance + Wheel().m_prize);
    // The store has the full cooldown from the restarted timer; the pause test further down shows
    // when a partly counted value is written.
    EXPECT_FLOAT_EQ(engine::Store().GetFloat("SpinnerTimeLeft", -1.0f), SpinnerTimer::m_freeSpinCooldown);
}

TEST_F(SpinnerSceneTest, BonusSpinThroughAVideoMultipliesThePrize) {
    OpenWithFreeSpin();
    Drag(60.0f);
    UntilSettled();
    ASSERT_EQ(Now(), State::AfterSpin);
    // Remembered here because the amount to collect is later compared with this prize times the
    // multiplier.
    const int prize = Wheel().m_prize;

    TapButton("BonusSpinButton");
    ASSERT_TRUE(ads->pending);
    // The function is copied before it is called, so it stays whole even if the host's `pending`
    // is replaced while it runs.
    auto answer = ads->pending;
    answer(true);
    EXPECT_EQ(Now(), State::WaitingForMultiplierSpin);
    // The prize spin has already restarted the cooldown, so it is the video's success that makes a
    // spin available without the wait.
    EXPECT_TRUE(SpinnerTimer::FreeSpinActive());

    Drag(60.0f);  // right swipes spin the prize ring only
    EXPECT_EQ(Now(), State::WaitingForMultiplierSpin);
    // The multiplier ring takes the opposite direction, so a left swipe of the same length starts
    // it.
    Drag(-60.0f);
    EXPECT_EQ(Now(), State::Spinning);
    UntilSettled();
    ASSERT_EQ(Now(), State::AfterBonusSpin);
    const int slot = Wheel().m_bottomRing->GetPrizeIndex();
    EXPECT_EQ(Wheel().m_multiplier, Wheel().m_multipliers[slot - 1]);
    // The multiplier works on the prize of the first spin: 50 with a 5X slot would make 250.
    EXPECT_EQ(Page().m_buttonCollect->PrizeAmount(), prize * Wheel().m_multiplier);

    // The host repeating its success message grants no further spin.
    SDKManager::Instance()->VideoSuccessCallBack("");
    EXPECT_EQ(Now(), State::AfterBonusSpin);

    const int balance = ResourceManager::CurrentSCAmount();
    TapButton("CollectButton");
    EXPECT_EQ(ResourceManager::CurrentSCAmount(), balance + prize * Wheel().m_multiplier);
}

TEST_F(SpinnerSceneTest, FailedVideoReturnsToTheEarlierPrize) {
    OpenWithFreeSpin();
    Drag(60.0f);
    UntilSettled();
    const int prize = Wheel().m_prize;
    // ShowVideo now returns false and `pending` stays empty, so the page has to show the failure
    // without waiting for a callback.
    ads->videos = false;  // no video at all: the failure shows at once
    TapButton("BonusSpinButton");
    EXPECT_TRUE(Shown(Page().m_adFailedPopup));
    TapButton("OkButton");
    EXPECT_FALSE(Shown(Page().m_adFailedPopup));
    EXPECT_EQ(Now(), State::AfterSpin);
    // A failed video uses nothing up: the prize can still be collected and the bonus spin asked
    // for again, as the next tap does.
    EXPECT_TRUE(Button("BonusSpinButton")["pressable"].get<bool>());
    EXPECT_EQ(Page().m_buttonCollect->PrizeAmount(), prize);

    ads->videos = true;  // a video the host reports as failed
    TapButton("BonusSpinButton");
    // The other way to fail: the host accepts the video and reports the failure later through the
    // callback. Both ways end in the same popup.
    ads->pending(false);
    EXPECT_TRUE(Shown(Page().m_adFailedPopup));
}

TEST_F(SpinnerSceneTest, ShortAndVerticalSwipesDoNotSpin) {
    OpenWithFreeSpin();
    // One pixel below the 40 that are needed. The last drag uses exactly 40, which also shows that
    // the refused swipes left the wheel ready.
    Drag(39.0f);
    EXPECT_EQ(Now(), State::WaitingForPrizeSpin);
    // 80 pixels long, but mostly upright: the sideways part is only 10.
    Drag(10.0f, 80.0f);
    EXPECT_EQ(Now(), State::WaitingForPrizeSpin);
    Drag(-80.0f);  // toward the multiplier ring while a prize spin waits
    EXPECT_EQ(Now(), State::WaitingForPrizeSpin);
    Drag(40.0f);
    EXPECT_EQ(Now(), State::Spinning);
}

TEST_F(SpinnerSceneTest, FreeSpinDotAndOpenPageFollowTheTimer) {
    SpinnerTimer::TimeLeftForSpinInSeconds = 1.0f;
    OpenMenu();
    SpinnerOpenButton* button = engine::FindObjectOfType<SpinnerOpenButton>();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->m_freeSpinNotification->activeSelf());
    // Opening the menu has already used part of the second, so this wait takes the timer past
    // zero.
    Seconds(1.0f);  // the timer runs out in the menu
    EXPECT_TRUE(button->m_freeSpinNotification->activeSelf());
    SpinnerTimer::TimeLeftForSpinInSeconds = 1.0f;
    // The page must open before the new second is over. Otherwise it would start out waiting for
    // the spin, and the change while it is open would not be tested.
    TapButton("SpinnerButton", 0.2f);
    EXPECT_EQ(Now(), State::Initial);
    Seconds(1.0f);  // the timer runs out while the page is open
    EXPECT_EQ(Now(), State::WaitingForPrizeSpin);
    Seconds(1.1f);
    EXPECT_TRUE(Shown(Page().m_swipeTutorial));
}

TEST_F(SpinnerSceneTest, TimerCountsThroughAPauseAndARestart) {
    using namespace std::chrono;
    // With a fixed clock, the time away is exactly what the test sets, while the frames count down
    // the time in the running game.
    const engine::UtcTime start = sys_days(year(2026) / 12 / 24) + hours(8);
    engine::Clock::SetOverride(start);
    engine::Store().SetInt("IsFirstLaunchEver", 0);
    engine::GameObject* clock = world.CreateGameObject("Time");
    clock->AddComponent<TimeManager>();
    // The saved value must be in place before InitializeTime, which reads the time left from the
    // store.
    engine::Store().SetFloat("SpinnerTimeLeft", 100.0f);
    SpinnerTimer::InitializeTime();
    OpenMenu();
    EXPECT_NEAR(SpinnerTimer::TimeLeftForSpinInSeconds, 99.5f, 0.05f);  // counts in the menu

    world.SetApplicationPaused(true);
    // Pausing writes the counted value to the store, which is all that a later start has to go by.
    EXPECT_NEAR(engine::Store().GetFloat("SpinnerTimeLeft", -1.0f), 99.5f, 0.05f);
    engine::Clock::SetOverride(start + seconds(60));
    world.SetApplicationPaused(false);
    // The minute away is taken off on return: 99.5 - 60 = 39.5.
    EXPECT_NEAR(SpinnerTimer::TimeLeftForSpinInSeconds, 39.5f, 0.05f);

    // A restart 40 s after quitting: the start-up takes the time away off the saved value.
    world.SetApplicationPaused(true);
    // The old time object is destroyed, and a frame stepped, before its successor is created, so
    // that two never run side by side.
    engine::Destroy(clock);
    Frame();
    // A value that cannot come from the store: if InitializeTime left the one in memory alone, the
    // check below would fail.
    SpinnerTimer::TimeLeftForSpinInSeconds = 12345.0f;
    engine::Clock::SetOverride(start + seconds(100));
    world.CreateGameObject("Time")->AddComponent<TimeManager>();
    SpinnerTimer::InitializeTime();
    // 39.5 s were saved and 40 s have passed, which leaves about -0.5. The time left may go below
    // zero, and that counts as a free spin.
    EXPECT_LE(SpinnerTimer::TimeLeftForSpinInSeconds, 0.0f);
    EXPECT_TRUE(SpinnerTimer::FreeSpinActive());
}

TEST_F(SpinnerSceneTest, FreshInstallWaitsFourHours) {
    SpinnerTimer::InitializeTime();
    // With no saved time the wait is the full 4 * 3600 = 14400 s, so a new player does not start
    // with a free spin.
    EXPECT_FLOAT_EQ(SpinnerTimer::TimeLeftForSpinInSeconds, 14400.0f);
    EXPECT_FALSE(SpinnerTimer::FreeSpinActive());
}

}  // namespace
