/*
 * Builds a row of 3D figures and a matching set of empty pager screens, then keeps the two in
 * step. Initialize creates both and lets the pager take up the screens; from then on LateUpdate
 * reads the scroll position and shifts the whole row. The displays are held as plain pointers, so
 * they must not be destroyed while the list is in use.
 */
#include "game/ui/CharacterDisplayList.h"

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

namespace tromble {

void CharacterDisplayList::Reflect(engine::TypeBuilder<CharacterDisplayList>& type) {
    type.Field("m_contentParent", &CharacterDisplayList::m_contentParent)
        .Field("m_displayPrefab", &CharacterDisplayList::m_displayPrefab)
        .Field("m_spacing", &CharacterDisplayList::m_spacing);
}
TROMBLE_COMPONENT(CharacterDisplayList);

// Displays and screens are appended and never cleared, so a second call would double the row.
void CharacterDisplayList::Initialize(const std::vector<CharacterLibraryItem>& characters) {
    engine::Transform* row = m_contentParent ? &m_contentParent->transform() : nullptr;
    // The resting place is noted before any scrolling, as LateUpdate measures each shift from it.
    if (row) m_rowStart = row->localPosition();
    for (std::size_t i = 0; i < characters.size(); ++i) {
        CharacterDisplay* display = engine::Instantiate(m_displayPrefab, row ? row->position() : engine::Vec3(0.0f),
                                                        engine::IdentityQuat(), row);
        if (!display) continue;
        display->transform().SetLocalScale(engine::Vec3(1.0f));
        // With a spacing of 3 the figures stand at x = 0, 3, 6 and so on within the row.
        display->transform().SetLocalPosition({m_spacing * float(i), 0.0f, 0.0f});
        m_displays.push_back(display);
        display->Initialize(characters[i].Character, int(i));
        AddScreen(int(i));
    }
    PlayIdles();
    m_scrollView = GetComponent<engine::HorizontalPager>();
    // Comes after the loop, so that the pager sees all the new screens.
    if (m_scrollView) m_scrollView->Reinitialise();
}

void CharacterDisplayList::AddScreen(int index) {
    const engine::ScrollRect* scroll = GetComponent<engine::ScrollRect>();
    engine::RectTransform* content = scroll ? scroll->content.Get() : nullptr;
    if (!content) return;
    engine::GameObject* screen = engine::World::Get().CreateGameObject("CharacterScreen" + std::to_string(index));
    screen->transform().SetParent(&content->transform(), false);
    screen->AddComponent<engine::RectTransform>();
}

// The position is worked out afresh from m_rowStart each frame, so no error builds up. With 4
// figures, a spacing of 3 and a scroll position of 0.5, the shift is 0.5 × 3 × 3 = 4.5, halfway
// between the second and third figures. A single figure never needs to move.
void CharacterDisplayList::LateUpdate() {
    const engine::ScrollRect* scroll = GetComponent<engine::ScrollRect>();
    if (!m_contentParent || !scroll || m_displays.size() < 2) return;
    const float along = scroll->horizontalNormalizedPosition() * float(m_displays.size() - 1) * m_spacing;
    m_contentParent->transform().SetLocalPosition(m_rowStart - engine::Vec3(along, 0.0f, 0.0f));
}

void CharacterDisplayList::PlayIdles() {
    for (CharacterDisplay* display : m_displays) display->PlayIdle();
}

// Gives 0 until Initialize has found the pager, and also when there is none.
int CharacterDisplayList::GetCurrentPageIndex() const { return m_scrollView ? m_scrollView->CurrentScreen() : 0; }

bool CharacterDisplayList::IsDragging() const { return m_scrollView && m_scrollView->IsDragging(); }

}  // namespace tromble
