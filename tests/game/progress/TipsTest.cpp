// Loading-screen tips: the pool with and without the dash tips, and the tip line of the screen.
#include <set>

#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "game/core/LoadingScreen.h"
#include "game/progress/SaveData.h"
#include "game/ui/Tips.h"
#include "tests/game/progress/ProgressTestSupport.h"

using namespace tromble;
using tromble::testing::ProgressTest;

namespace {

using TipsTest = ProgressTest;

// Collects the distinct tips among count random draws; repeats vanish in the set, so only which
// tips can occur is compared.
std::set<std::string> Draw(int count) {
    std::set<std::string> seen;
    for (int i = 0; i < count; ++i) seen.insert(Tips::GetRandomTip());
    return seen;
}

std::set<std::string> AsSet(const std::vector<std::string>& tips) { return {tips.begin(), tips.end()}; }

TEST_F(TipsTest, DashTipsJoinThePoolOnlyAfterTheDashLevel) {
    ASSERT_EQ(Tips::TipList().size(), 7u);
    ASSERT_EQ(Tips::TipDash().size(), 4u);
    // A fixed seed makes the draws repeatable, and 400 draws from 7 tips leave practically no
    // chance of missing one.
    engine::Random::Seed(7);
    EXPECT_EQ(Draw(400), AsSet(Tips::TipList()));  // every general tip, the last one included

    SaveData::SaveDashLevelCompleted();
    // With the dash level completed, the pool must be the general tips plus the dash tips, not the
    // dash tips alone.
    std::set<std::string> all = AsSet(Tips::TipList());
    all.merge(AsSet(Tips::TipDash()));
    EXPECT_EQ(Draw(600), all);
}

TEST_F(TipsTest, TheLoadingScreenShowsATipBehindItsPrefix) {
    // Stands in for real scene loading and reports success, so StartLoad needs no scene file.
    world.SetSceneLoader([](engine::World&, const std::string&) { return true; });
    engine::GameObject* screen = world.CreateGameObject("LoadingScreen", false);
    auto* loading = screen->AddComponent<LoadingScreen>();
    auto* tip = screen->AddComponent<engine::Text>();
    loading->m_tipText = engine::Ref<engine::Text>(tip);
    loading->m_bgColors = {engine::Colors::Black};
    screen->SetActive(true);

    loading->StartLoad("MainMenu");
    const std::string prefix = "提示: ";
    // Searching backwards from position 0 can match only at the very start. The test stops on a
    // mismatch, because cutting off the prefix would then be meaningless.
    ASSERT_EQ(tip->text.rfind(prefix, 0), 0u) << tip->text;
    // The store is fresh, so the dash tips are not in the pool and the general list is enough.
    EXPECT_TRUE(AsSet(Tips::TipList()).contains(tip->text.substr(prefix.size()))) << tip->text;
}

}  // namespace
