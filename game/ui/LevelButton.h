#pragma once
/// A level's button on an episode page: its number, lock look and earned stars; a tap on an
/// unlocked level opens its mission preview. Coming back from the level before it, the button
/// can play its unlock sequence.
/// Content: {"type": "LevelButton", "m_lvlNumberTexts": "@number", "m_levelButtonStars": ["@s1", "@s2", "@s3"],
///           "m_contentLocked": "@lock", "m_contentUnlocked": "@open", "m_unlockEffectPrefab":
///           "templates/ui/UnlockBurst", "m_unlockAnimator": "@button", "m_unlockClip": "clips/ui/LevelUnlock"},
/// beside a Button whose onClick calls "Open".
#include <vector>

#include "engine/anim/AnimContent.h"
#include "engine/anim/Animation.h"
#include "engine/content/Prefab.h"
#include "engine/content/TypeRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/progress/LevelDefinition.h"
#include "game/ui/LevelButtonStar.h"

namespace tromble {

class EpisodePage;

class LevelButton : public engine::Component {
public:
    /// Shows the level's number; may be empty.
    engine::Ref<engine::Text> m_lvlNumberTexts;
    /// The first n are lit for n completed missions.
    std::vector<engine::Ref<LevelButtonStar>> m_levelButtonStars;
    /// May be empty.
    engine::Ref<engine::GameObject> m_contentLocked;
    engine::Ref<engine::GameObject> m_contentUnlocked;
    /// Burst shown when the level unlocks; may be empty.
    engine::ComponentTemplate<engine::ParticleSystem> m_unlockEffectPrefab;
    /// Plays `m_unlockClip` at the moment of the unlock; both may be empty.
    engine::Ref<engine::Animation> m_unlockAnimator;
    std::shared_ptr<engine::AnimationClip> m_unlockClip;
    engine::Ref<engine::Button> m_btn;
    /// The level the button stands for (a table entry), or none before Initialize.
    const tromble::LevelDefinition* LevelDefinition = nullptr;
    engine::Ref<tromble::EpisodePage> EpisodePage;

    bool WantsUpdates() const override { return false; }
    /// Finds the page above and the button on this object.
    void Awake() override;
    /// Registers the unlock clip.
    void Start() override;
    /// Takes the level, shows its number, its lock and its stars.
    void Initialize(const tromble::LevelDefinition& def);
    /// Unlocked look and an interactable button exactly when the level is saved as unlocked.
    void InitializeLocks();
    /// Lights the first n stars for n completed missions (the others are left as they are).
    void InitializeStars();
    /// Opens the mission preview of an unlocked level.
    void Open();
    void StartUnlockSequence();

    static void Reflect(engine::TypeBuilder<LevelButton>& type);

private:
    /// Menu input off, locked look for 1 s, the unlock sound and burst, unlocked look, input on.
    engine::Routine UnlockSequence();
    void ShowLocked(bool locked);
    void PlayUnlockEffect();
};

}  // namespace tromble
