#pragma once
/// The figures of the character pager. The pager itself is a UI HorizontalPager with one empty
/// screen per character (added here); the figures stand in a row in the 3D world, `m_spacing`
/// apart, and the row slides with the pager's scroll position, so dragging the pager drags the
/// figures past the page's camera.
/// Content: beside the ScrollRect and HorizontalPager: {"type": "CharacterDisplayList",
///   "m_contentParent": "@figures", "m_displayPrefab": "templates/ui/CharacterDisplay", "m_spacing": 3}.
#include <vector>

#include "engine/ui/HorizontalPager.h"
#include "game/progress/CharacterLibraryItem.h"
#include "game/ui/CharacterDisplay.h"

namespace tromble {

class CharacterDisplayList : public engine::Component {
public:
    /// Parent of the figures' row (a 3D object).
    engine::Ref<engine::GameObject> m_contentParent;
    engine::ComponentTemplate<CharacterDisplay> m_displayPrefab;
    /// Distance between two figures of the row.
    float m_spacing = 3.0f;

    /// Moves the row with the pager.
    void LateUpdate() override;
    /// One display and one pager screen per character, in library order; idles play; the pager
    /// takes the new screens.
    void Initialize(const std::vector<CharacterLibraryItem>& characters);
    void PlayIdles();
    int GetCurrentPageIndex() const;
    bool IsDragging() const;
    const std::vector<CharacterDisplay*>& Displays() const { return m_displays; }

    static void Reflect(engine::TypeBuilder<CharacterDisplayList>& type);

private:
    void AddScreen(int index);

    engine::Ref<engine::HorizontalPager> m_scrollView;
    std::vector<CharacterDisplay*> m_displays;
    engine::Vec3 m_rowStart{0.0f};
};

}  // namespace tromble
