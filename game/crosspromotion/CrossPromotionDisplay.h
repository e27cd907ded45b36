#pragma once
/// The promotion square: a small tappable picture of one promoted game of Type "game" that
/// opens its store page. It shows only when the feed enabled it; the C key opens it.
/// Content: {"type": "CrossPromotionDisplay", "m_content": "@square", "m_animator": "@square",
///           "m_image": "@picture"} on an object with a Button and an Image.
#include <string>

#include "engine/anim/Animation.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Subscription.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Quillfen::CrossPromotion {

class CrossPromotionDisplay : public engine::Component {
public:
    engine::Ref<engine::GameObject> m_content;
    engine::Ref<engine::Animation> m_animator;
    engine::Ref<engine::Image> m_image;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Open();
    void OnClick();
    void Close();
    bool IsOpen() const { return m_opened; }
    const std::string& Url() const { return m_url; }

    static void Reflect(engine::TypeBuilder<CrossPromotionDisplay>& type);

private:
    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::Image> m_inputImage;
    std::string m_url;
    bool m_opened = false;
    engine::Subscription m_click;
};

}  // namespace Quillfen::CrossPromotion
