// The character library: the chosen character at creation, its fallbacks, and the shipped list.
#include <set>

#include "engine/content/Assets.h"
#include "engine/core/Log.h"
#include "game/progress/SaveData.h"
#include "tests/game/progress/ProgressTestSupport.h"

using namespace tromble;
using tromble::testing::ProgressTest;

namespace {

using CharacterLibraryTest = ProgressTest;

TEST_F(CharacterLibraryTest, StartsWithTheCharacterAtTheSavedIndex) {
    // The index is saved before the library exists because the choice is made while MakeLibrary
    // creates it. 3 is the last valid position of four, so the upper edge must still count as
    // inside.
    SaveData::SetCurrentCharacterIndex(3);
    CharacterLibrary* library = MakeLibrary({"A", "B", "C", "D"});
    EXPECT_EQ(CharacterLibrary::Instance(), library);
    EXPECT_EQ(CharacterLibrary::CurrentCharacter().prefab, library->Characters[3].Character.prefab);
}

TEST_F(CharacterLibraryTest, ASavedIndexOutsideTheLibraryFallsBackToTheFirstCharacter) {
    // 4 is one past the last of four entries and -1 is below the first, so both edges of the range
    // are covered.
    for (const int index : {4, -1}) {
        SCOPED_TRACE(index);
        engine::World scene;  // each library in a world of its own, so each registers
        SaveData::SetCurrentCharacterIndex(index);
        // Clears the choice left by an earlier pass, so the fallback has to come from the library
        // made below.
        CharacterLibrary::SetCurrentCharacter({});
        engine::ScopedLogCapture log;
        CharacterLibrary* library = MakeLibrary({"A", "B", "C", "D"});
        EXPECT_EQ(CharacterLibrary::CurrentCharacter().prefab, library->Characters[0].Character.prefab);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "outside the library"));
    }
}

TEST_F(CharacterLibraryTest, AnEmptyLibraryChoosesNoCharacterAndSaysSo) {
    // A choice is planted first, so the check below tells a library that clears the choice from
    // one that leaves the old one standing.
    CharacterLibrary::SetCurrentCharacter(MakeItem("Old").Character);
    engine::ScopedLogCapture log;
    MakeLibrary({});
    EXPECT_FALSE(CharacterLibrary::CurrentCharacter());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no characters"));
}

TEST_F(CharacterLibraryTest, TheUnlockKeyUsesTheModelsObjectName) {
    CharacterLibraryItem item = MakeItem("Chef");
    item.Name = "厨师";  // the display name plays no part
    EXPECT_EQ(item.CharacterName(), "Chef");
    SaveData::UnlockCharacter(item);
    // The key is Character + object name + Unlocked. Renaming the model's root object would
    // therefore lose stored unlocks, while changing the display name would not.
    EXPECT_EQ(engine::Store().GetInt("CharacterChefUnlocked"), 1);

    // A template whose JSON gives no name falls back to GameObject, and an item with no template
    // gives an empty string.
    CharacterLibraryItem unnamed;
    unnamed.Character.prefab = MakePrefab("templates/characters/Unnamed", engine::Json::object());
    EXPECT_EQ(unnamed.CharacterName(), "GameObject");
    EXPECT_EQ(CharacterLibraryItem().CharacterName(), "");
}

TEST_F(CharacterLibraryTest, OnlyAdAndSugarCubeItemsNeedUnlocking) {
    using Unlock = CharacterLibraryItem::UnlockType;
    // The value 2 comes from a cast, not a named enumerator, and must count as free: IsFree has to
    // single out Ad and SC instead of comparing with Free.
    const std::pair<Unlock, bool> cases[] = {{Unlock::Free, true},
                                             {Unlock::Ad, false},
                                             {static_cast<Unlock>(2), true},
                                             {Unlock::SC, false}};
    for (const auto& [unlock, free] : cases) {
        CharacterLibraryItem item;
        item.Unlock = unlock;
        EXPECT_EQ(item.IsFree(), free) << static_cast<int>(unlock);
    }
}

// The shipped library: four distinct characters, each a template whose root is a Character.
TEST_F(CharacterLibraryTest, TheShippedLibraryHoldsFourDistinctCharacters) {
    engine::ScopedLogCapture log(engine::LogLevel::Warning);
    auto prefab = engine::Assets::Load<engine::Prefab>("templates/characters/CharacterLibrary");
    ASSERT_TRUE(prefab);
    engine::GameObject* object = engine::Instantiate(*prefab);
    ASSERT_NE(object, nullptr);
    auto* library = object->GetComponent<CharacterLibrary>();
    ASSERT_NE(library, nullptr);
    // The message after << is evaluated on failure alone, so front() is not reached while the list
    // is empty.
    EXPECT_EQ(log.Lines().size(), 0u) << log.Lines().front().text;
    EXPECT_FALSE(library->m_dontDestroyOnLoad);

    using Unlock = CharacterLibraryItem::UnlockType;
    const Unlock unlocks[] = {Unlock::Free, Unlock::Ad, Unlock::SC, Unlock::Free};
    ASSERT_EQ(library->Characters.size(), 4u);
    // A set drops repeats, so its final size of 4 proves that no two characters share an object
    // name and hence an unlock key.
    std::set<std::string> names;
    for (std::size_t i = 0; i < 4; ++i) {
        const CharacterLibraryItem& item = library->Characters[i];
        SCOPED_TRACE(item.CharacterName());
        EXPECT_EQ(item.Unlock, unlocks[i]);
        EXPECT_FALSE(item.Name.empty());
        names.insert(item.CharacterName());
        Character* model = engine::Instantiate(item.Character, {}, engine::Quat(1, 0, 0, 0));
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->name(), item.CharacterName());
    }
    EXPECT_EQ(names.size(), 4u);
}

}  // namespace
