#pragma once
/// One screen of the character pager: a live figure of one library character on its podium.
/// Content (a template): {"type": "CharacterDisplay", "m_characterNode": "@node"}.
#include "game/ui/MenuFigure.h"

namespace tromble {

class CharacterDisplay : public engine::Component {
public:
    /// Where the figure stands.
    engine::Ref<engine::GameObject> m_characterNode;
    /// Position of the character in the library.
    int Index = 0;

    bool WantsUpdates() const override { return false; }
    /// Builds the figure of `character` at the node.
    void Initialize(const CharacterLibrary::CharacterTemplate& character, int index);
    void PlayIdle() { m_figure.PlayIdle(); }
    Character* Figure() const { return m_figure.character; }

    static void Reflect(engine::TypeBuilder<CharacterDisplay>& type);

private:
    MenuFigure m_figure;
};

}  // namespace tromble
