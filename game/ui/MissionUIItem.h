#pragma once
/// One mission row (the menu's mission preview, the level's missions panel): the mission's text,
/// icon and count, and the achieved or not-achieved look.
/// Content: {"type": "MissionUIItem", "m_descText": ["@text"], "m_descIcon": ["@icon"],
///           "m_descCount": ["@count"], "m_contentAchieved": "@done", "m_contentNotAchieved": "@todo",
///           "m_activationParticle": "@burst"}.
#include <vector>

#include "engine/content/TypeRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progress/MissionDefinition.h"

namespace tromble {

class MissionUIItem : public engine::Component {
public:
    std::vector<engine::Ref<engine::Text>> m_descText;
    std::vector<engine::Ref<engine::Image>> m_descIcon;
    std::vector<engine::Ref<engine::Text>> m_descCount;
    engine::Ref<engine::GameObject> m_contentAchieved;
    engine::Ref<engine::GameObject> m_contentNotAchieved;
    /// Played when the row turns completed with animation; may be empty.
    engine::Ref<engine::ParticleSystem> m_activationParticle;
    /// The mission the row shows (a table entry, compared by identity), or none.
    const MissionDefinition* Mission = nullptr;

    bool WantsUpdates() const override { return false; }
    /// Texts := the mission's text; icons shown exactly when it has one, with its sprite and
    /// scale; counts shown exactly when it shows a count, with the target count.
    void Initialize(const MissionDefinition& mDef);
    /// As above, then the achieved look when `completed`, else the not-achieved look.
    void Initialize(const MissionDefinition& mDef, bool completed);
    /// Every count text := "newCount/target".
    void UpdateTexts(int newCount);
    /// Achieved look; with `animate` the activation particle plays.
    void ShowCompleteVisuals(bool animate);
    void ShowNotCompleteVisuals();

    static void Reflect(engine::TypeBuilder<MissionUIItem>& type);

private:
    void SetAchievedLook(bool achieved);
};

}  // namespace tromble
