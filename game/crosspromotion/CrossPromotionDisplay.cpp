/*
 * Shows one promoted game at a time and opens its store page on a click. OnEnable puts the square
 * into its closed state and subscribes to the button; Open picks an item, stores its address in
 * m_url and reveals the content; OnClick uses that address and then calls Close. m_opened ties
 * these together, so Open does nothing while a square is already showing.
 */
#include "game/crosspromotion/CrossPromotionDisplay.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/UrlOpener.h"
#include "game/crosspromotion/CrossPromotion.h"
#include "game/services/AnalyticsManager.h"

namespace Quillfen::CrossPromotion {

void CrossPromotionDisplay::Reflect(engine::TypeBuilder<CrossPromotionDisplay>& type) {
    type.Field("m_content", &CrossPromotionDisplay::m_content)
        .Field("m_animator", &CrossPromotionDisplay::m_animator)
        .Field("m_image", &CrossPromotionDisplay::m_image);
    type.Operation("Open", &CrossPromotionDisplay::Open).Operation("Close", &CrossPromotionDisplay::Close);
}
TROMBLE_COMPONENT(CrossPromotionDisplay);

void CrossPromotionDisplay::OnEnable() {
    m_button = GetComponent<engine::Button>();
    m_inputImage = GetComponent<engine::Image>();
    if (m_content) m_content->SetActive(false);
    if (m_button) {
        m_button->SetInteractable(false);
        m_click = m_button->onClick.Subscribe([this] { OnClick(); });
    }
    if (m_inputImage) m_inputImage->SetEnabled(false);
}

// Dropping the subscription here pairs with OnEnable, which makes a new one each time the
// component is enabled.
void CrossPromotionDisplay::OnDisable() { m_click.Reset(); }

void CrossPromotionDisplay::Update() {
    if (engine::Input::GetKeyDown("C")) Open();
}

void CrossPromotionDisplay::Open() {
    if (!CrossPromotion::SquareEnabled || m_opened) return;
    // The pick comes before any visible change, so without a feed or a suitable item the square
    // simply stays closed.
    const ItemData* item = CrossPromotion::GetRandomPromoItem(true);
    if (!item) return;
    if (m_button) m_button->SetInteractable(true);
    // Platforms other than iPhone and the Windows editor get the Android address here.
    const bool iosStore = engine::Application::Platform() == engine::RuntimePlatform::IPhone ||
                          engine::Application::Platform() == engine::RuntimePlatform::WindowsEditor;
    m_url = iosStore ? item->URLDownloadIOS : item->URLDownloadAndroid;
    engine::Log::Info("Showing Cross Promotion Display for item " + item->ID);
    if (m_image && item->Sprite) {
        m_image->sprite = item->Sprite;
        m_image->color = engine::Colors::White;
    }
    if (m_content) m_content->SetActive(true);
    if (m_animator) m_animator->Play();
    if (m_inputImage) m_inputImage->SetEnabled(true);
    m_opened = true;
    tromble::AnalyticsManager::ReportCustomEvent("CrossPromoSquareShown");
}

// A refused link is still reported as a click and still closes the square.
void CrossPromotionDisplay::OnClick() {
    if (engine::UrlOpener::IsWebLink(m_url)) engine::UrlOpener::OpenUrl(m_url);
    else engine::Log::Warning("Cross promotion square link '" + m_url + "' is not an http or https page: not opened");
    tromble::AnalyticsManager::ReportCustomEvent("CrossPromoSquareClicked");
    Close();
}

void CrossPromotionDisplay::Close() {
    if (m_button) m_button->SetInteractable(false);
    if (m_inputImage) m_inputImage->SetEnabled(false);
    if (m_content) m_content->SetActive(false);
    m_opened = false;
}

}  // namespace Quillfen::CrossPromotion
