#pragma once
/// One promoted game in a listing: its picture, title, description and link buttons.
/// Content: {"type": "CrossPromotionItem", "m_imagePlaceHolder": "@picture", "m_title": "@title",
///           "m_description": "@desc", "m_buttonPrefab": "templates/crosspromotion/LinkButton",
///           "m_buttonContainer": "@buttons"}.
#include <array>
#include <memory>
#include <string>

#include "engine/content/Prefab.h"
#include "engine/content/TypeRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/crosspromotion/CrossPromotionButton.h"

namespace Quillfen::CrossPromotion {

class CrossPromotionItem : public engine::Component {
public:
    /// Horizontal distance between link buttons, in canvas units.
    static constexpr float kButtonSpacing = 190.0f;

    engine::Ref<engine::Image> m_imagePlaceHolder;
    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::Text> m_description;
    engine::ComponentTemplate<CrossPromotionButton> m_buttonPrefab;
    engine::Ref<engine::GameObject> m_buttonContainer;

    bool WantsUpdates() const override { return false; }
    void SetTexts(const std::string& title, const std::string& desc);
    /// Shows the picture (keeps the placeholder's look without one).
    void SetImage(std::shared_ptr<const engine::Sprite> sprite);
    /// Adds a link button labelled strings[0] that opens strings[1].
    void CreateButton(const std::array<std::string, 2>& strings);

    static void Reflect(engine::TypeBuilder<CrossPromotionItem>& type);

private:
    int m_buttons = 0;
};

}  // namespace Quillfen::CrossPromotion
