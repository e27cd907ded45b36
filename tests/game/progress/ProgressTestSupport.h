#pragma once
// A fresh in-memory store, a world and clean class-wide progress values for every test, plus
// builders for character libraries and templates made in code.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "engine/content/Prefab.h"
#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/GameManager.h"
#include "game/progress/CharacterLibrary.h"

namespace tromble::testing {

class ProgressTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SetStore(std::make_unique<engine::KeyValueStore>());
        GameManager::CurrentLevel = nullptr;
        CharacterLibrary::SetCurrentCharacter({});
    }

    /// A template whose root is described by `root` (as in a template file's "object").
    static std::shared_ptr<engine::Prefab> MakePrefab(const std::string& path, engine::Json root) {
        auto prefab = std::make_shared<engine::Prefab>();
        prefab->path = path;
        prefab->root = std::move(root);
        return prefab;
    }

    /// A library item whose model template is a root named `name` carrying a Character.
    static CharacterLibraryItem MakeItem(
        const std::string& name, CharacterLibraryItem::UnlockType unlock = CharacterLibraryItem::UnlockType::Free) {
        CharacterLibraryItem item;
        engine::Json root = engine::Json::parse(R"({"components": [{"type": "Character"}]})");
        root["name"] = name;
        item.Character.prefab = MakePrefab("templates/characters/" + name, std::move(root));
        item.Name = name;
        item.Unlock = unlock;
        return item;
    }

    /// A library (dying with its scene) holding characters of these names, in the current world.
    CharacterLibrary* MakeLibrary(std::initializer_list<const char*> names) {
        engine::GameObject* object = engine::World::Get().CreateGameObject("CharacterLibrary", false);
        auto* library = object->AddComponent<CharacterLibrary>();
        library->m_dontDestroyOnLoad = false;
        for (const char* name : names) library->Characters.push_back(MakeItem(name));
        object->SetActive(true);
        return library;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(1.0f / 60.0f);
    }

    engine::World world;
};

}  // namespace tromble::testing
