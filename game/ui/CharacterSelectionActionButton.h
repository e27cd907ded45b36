#pragma once
/// The button under the chosen figure, with three faces: take the character into play, unlock it
/// by watching a video, or buy it for sugar cubes. It hides while the pager is dragged.
///
/// The video face has a ready and a not-ready look, chosen by whether the ads bridge can show a
/// rewarded video (on the desktop only with --dev); a watched video unlocks the character.
/// Content: {"type": "CharacterSelectionActionButton", "m_useContent": "@use", "m_buyAdContent": "@video",
///           "m_buySCContent": "@buy", "m_videoReadyContent": "@ready", "m_videoNotReadyContent": "@notReady",
///           "m_animator": "@action", "m_appearAnim": "clips/ui/ActionAppear",
///           "m_disappearAnim": "clips/ui/ActionDisappear", "m_SCPriceText": "@price"},
/// beside a Button whose onClick calls "OnPress".
#include <functional>
#include <memory>

#include "engine/anim/AnimContent.h"
#include "engine/anim/Animation.h"
#include "engine/content/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace tromble {

class CharacterSelectionPage;

class CharacterSelectionActionButton : public engine::Component {
public:
    /// Sugar-cube price of a character unlocked with sugar cubes.
    static constexpr int kCharacterSCPrice = 200;

    /// What a press does; none until the first Init….
    std::function<void()> PressAction;
    engine::Ref<engine::GameObject> m_useContent;
    engine::Ref<engine::GameObject> m_buyAdContent;
    engine::Ref<engine::GameObject> m_buySCContent;
    engine::Ref<engine::GameObject> m_videoReadyContent;
    engine::Ref<engine::GameObject> m_videoNotReadyContent;
    engine::Ref<engine::Animation> m_animator;
    std::shared_ptr<engine::AnimationClip> m_appearAnim;
    std::shared_ptr<engine::AnimationClip> m_disappearAnim;
    engine::Ref<engine::Text> m_SCPriceText;

    bool WantsUpdates() const override { return false; }
    /// Finds the page above and registers the clips.
    void Start() override;
    void Hide();
    void Show();
    bool Hidden() const { return m_hidden; }
    /// All faces off, then `objToShow` on.
    void SetContentState(engine::GameObject* objToShow);
    /// Runs the press action (nothing before the first Init…), then the confirm sound.
    void OnPress();
    void InitUse();
    void InitAd();
    void InitSC();
    void PurchaseAd();
    /// With at least 200 sugar cubes: pays them and unlocks the character; otherwise nothing.
    void PurchaseSC();
    void Use();
    void OnAdCompleted();

    static void Reflect(engine::TypeBuilder<CharacterSelectionActionButton>& type);

private:
    CharacterSelectionPage* Page() const;

    engine::Ref<CharacterSelectionPage> m_characterSelection;
    bool m_hidden = false;
};

}  // namespace tromble
