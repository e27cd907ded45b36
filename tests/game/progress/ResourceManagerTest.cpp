// The sugar-cube balance: saved at once, never cached, announced on every change.
#include "game/progress/ResourceManager.h"
#include "game/progress/SaveData.h"
#include "tests/game/progress/ProgressTestSupport.h"

using namespace tromble;
using tromble::testing::ProgressTest;

namespace {

// Records the balance at every announcement. The listener reads it back through CurrentSCAmount,
// so a change announced before it was saved would record the old amount.
class ResourceManagerTest : public ProgressTest {
protected:
    // The base set-up runs first because it installs the fresh store that the balance is read
    // from.
    void SetUp() override {
        ProgressTest::SetUp();
        m_subscription = ResourceManager::OnSCAmountChanged.Subscribe(
            [this] { announcedAmounts.push_back(ResourceManager::CurrentSCAmount()); });
    }
    std::vector<int> announcedAmounts;  // the balance each listener call saw

private:
    // Declared after announcedAmounts and so destroyed before it; the listener writes to that
    // vector through this.
    engine::Subscription m_subscription;
};

// The limit is inclusive: a price of exactly 200 is affordable, 201 is not.
TEST_F(ResourceManagerTest, AFreshInstallHoldsTwoHundred) {
    EXPECT_EQ(ResourceManager::CurrentSCAmount(), 200);
    EXPECT_TRUE(ResourceManager::HasEnoughSC(200));
    EXPECT_FALSE(ResourceManager::HasEnoughSC(201));
}

// 200 + 15 gives 215 and 215 - 115 gives 100. Adding 0 still announces, hence the second 100.
TEST_F(ResourceManagerTest, ChangesAreSavedThenAnnounced) {
    ResourceManager::AddSC(15);
    EXPECT_EQ(engine::Store().GetInt("CoinAmount"), 215);
    ResourceManager::DeductSC(115);
    EXPECT_EQ(engine::Store().GetInt("CoinAmount"), 100);
    ResourceManager::AddSC(0);
    EXPECT_EQ(announcedAmounts, (std::vector<int>{215, 100, 100}));
}

// After the direct save of 7, adding 3 must give 10; a balance remembered from the first AddSC
// would give 204.
TEST_F(ResourceManagerTest, EveryChangeStartsFromTheSavedBalance) {
    ResourceManager::AddSC(1);
    SaveData::SaveSCAmount(7);  // e.g. another screen paid
    EXPECT_EQ(ResourceManager::CurrentSCAmount(), 7);
    ResourceManager::AddSC(3);
    EXPECT_EQ(SaveData::GetSCAmount(), 10);
    EXPECT_TRUE(ResourceManager::HasEnoughSC(10));
    EXPECT_FALSE(ResourceManager::HasEnoughSC(11));
}

}  // namespace
