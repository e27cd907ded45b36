/*
 * Fills a mission row from its definition and switches it between two looks. Initialize comes
 * first, since it stores the mission whose target UpdateTexts later prints.
 */
#include "game/ui/MissionUIItem.h"

#include "game/ui/MissionIcons.h"

namespace tromble {

void MissionUIItem::Reflect(engine::TypeBuilder<MissionUIItem>& type) {
    type.Field("m_descText", &MissionUIItem::m_descText)
        .Field("m_descIcon", &MissionUIItem::m_descIcon)
        .Field("m_descCount", &MissionUIItem::m_descCount)
        .Field("m_contentAchieved", &MissionUIItem::m_contentAchieved)
        .Field("m_contentNotAchieved", &MissionUIItem::m_contentNotAchieved)
        .Field("m_activationParticle", &MissionUIItem::m_activationParticle);
}
TROMBLE_COMPONENT(MissionUIItem);

void MissionUIItem::Initialize(const MissionDefinition& mDef) {
    for (auto& text : m_descText)
        if (text) text->text = mDef.Text;
    for (auto& icon : m_descIcon) {
        if (!icon) continue;
        icon->gameObject().SetActive(mDef.ShowIcon);
        icon->sheet = MissionIcons::Sheet();
        icon->spriteName = mDef.SpriteName;
        icon->transform().SetLocalScale(engine::Vec3(mDef.IconScaleFactor));
    }
    for (auto& count : m_descCount) {
        if (!count) continue;
        count->gameObject().SetActive(mDef.ShowCount);
        // Only the target stands here, such as "10"; UpdateTexts later replaces it with progress.
        count->text = std::to_string(mDef.Count);
    }
    // Keeps a pointer, not a copy, so the definition has to outlive the row's use of it.
    Mission = &mDef;
}

void MissionUIItem::Initialize(const MissionDefinition& mDef, bool completed) {
    Initialize(mDef);
    if (completed) {
        // A mission that is already complete when the row is filled gets its look without the
        // particle burst.
        ShowCompleteVisuals(false);
    } else {
        ShowNotCompleteVisuals();
    }
}

void MissionUIItem::UpdateTexts(int newCount) {
    const std::string target = Mission ? std::to_string(Mission->Count) : "0";
    // With a target of 10 and newCount 3 this gives "3/10"; before Initialize it gives "3/0".
    for (auto& count : m_descCount)
        if (count) count->text = std::to_string(newCount) + "/" + target;
}

void MissionUIItem::ShowCompleteVisuals(bool animate) {
    SetAchievedLook(true);
    if (animate && m_activationParticle) m_activationParticle->Play();
}

void MissionUIItem::ShowNotCompleteVisuals() { SetAchievedLook(false); }

void MissionUIItem::SetAchievedLook(bool achieved) {
    // The two contents get opposite states, so switching one look on clears the other.
    if (m_contentAchieved) m_contentAchieved->SetActive(achieved);
    if (m_contentNotAchieved) m_contentNotAchieved->SetActive(!achieved);
}

}  // namespace tromble
