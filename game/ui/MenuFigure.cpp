/*
 * Builds a posed, idling character under a given node and returns plain pointers to it and its
 * animation controller.
 */
#include "game/ui/MenuFigure.h"

namespace tromble {

MenuFigure MenuFigure::Spawn(const CharacterLibrary::CharacterTemplate& model, engine::Transform& node, float scale) {
    MenuFigure figure;
    figure.character = engine::Instantiate(model, node.position(), engine::IdentityQuat(), &node);
    if (!figure.character) return figure;
    engine::Transform& root = figure.character->transform();
    // Set as local values, so the figure follows the node's own place and rotation.
    root.SetLocalPosition(engine::Vec3(0.0f));
    root.SetLocalRotation(engine::IdentityQuat());
    root.SetLocalScale(engine::Vec3(scale));
    figure.character->InitializeMenu();
    figure.animController = figure.character->GetComponent<CharacterAnimController>();
    // Initialize comes before the first PlayIdle; without a controller the figure just stands.
    if (figure.animController) figure.animController->Initialize();
    figure.PlayIdle();
    return figure;
}

void MenuFigure::PlayIdle() const {
    if (animController) animController->PlayIdle();
}

}  // namespace tromble
