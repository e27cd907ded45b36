/*
 * Animates sugar-cube pickups and keeps the counter's text in step with the balance. CollectSC
 * starts one FlightRoutine per cube, plus a ShowRoutine if the counter is not up. The two calls
 * meet in m_delay, which CollectSC lengthens while ShowRoutine is waiting on it. Cubes circulate
 * between flights and m_idleCubes through TakeCube and ParkCube.
 */
#include "game/ui/IngameCurrencyHUD.h"

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/progress/ResourceManager.h"
#include "game/ui/UiClips.h"

namespace tromble {

void IngameCurrencyHUD::Reflect(engine::TypeBuilder<IngameCurrencyHUD>& type) {
    type.Field("m_scAmountText", &IngameCurrencyHUD::m_scAmountText)
        .Field("m_scContent", &IngameCurrencyHUD::m_scContent)
        .Field("m_scParentAnimator", &IngameCurrencyHUD::m_scParentAnimator)
        .Field("m_scHighlightAnimator", &IngameCurrencyHUD::m_scHighlightAnimator)
        .Field("m_highlightClip", &IngameCurrencyHUD::m_highlightClip)
        .Field("m_scClipAppear", &IngameCurrencyHUD::m_scClipAppear)
        .Field("m_scClipDisappear", &IngameCurrencyHUD::m_scClipDisappear)
        .Field("m_scPrefab", &IngameCurrencyHUD::m_scPrefab)
        .Field("m_scIcon", &IngameCurrencyHUD::m_scIcon)
        .Field("m_animSpeed", &IngameCurrencyHUD::m_animSpeed);
}
TROMBLE_COMPONENT(IngameCurrencyHUD);

void IngameCurrencyHUD::Start() {
    m_parentRect = GetComponent<engine::RectTransform>();
    RegisterClip(m_scParentAnimator.Get(), m_scClipAppear);
    RegisterClip(m_scParentAnimator.Get(), m_scClipDisappear);
    RegisterClip(m_scHighlightAnimator.Get(), m_highlightClip);
    if (engine::GameObject* content = m_scContent.Get()) content->SetActive(false);
    if (engine::Text* text = m_scAmountText.Get()) text->text = std::to_string(ResourceManager::CurrentSCAmount());
    // Stocks the idle list with one hidden cube. m_parentRect must be set by now, as TakeCube
    // makes new copies under it and returns null without it.
    if (engine::GameObject* cube = TakeCube()) ParkCube(*cube);
}

void IngameCurrencyHUD::OnDisable() { m_amountSubscription.Reset(); }

void IngameCurrencyHUD::OnGameOver() {
    // Held until OnDisable resets it; before this call the text changes only when a flight lands.
    m_amountSubscription = ResourceManager::OnSCAmountChanged.Subscribe([this] { UpdateCurrencyText(); });
}

void IngameCurrencyHUD::CollectSC() {
    // For the first cube this second is lost, because ShowRoutine sets m_delay to 3. A second and
    // third cube then make it 4 and 5.
    m_delay += 1.0f;
    if (!gameObject().activeInHierarchy()) return;
    StartCoroutine(FlightRoutine());
    if (!m_visible) StartCoroutine(ShowRoutine());
}

engine::GameObject* IngameCurrencyHUD::TakeCube() {
    // Idle cubes whose reference has become null are dropped on the way to a usable one.
    while (!m_idleCubes.empty()) {
        engine::GameObject* cube = m_idleCubes.back().Get();
        m_idleCubes.pop_back();
        if (cube) {
            cube->SetActive(true);
            return cube;
        }
    }
    engine::RectTransform* parent = m_parentRect.Get();
    return m_scPrefab && parent ? engine::Instantiate(*m_scPrefab, &parent->transform()) : nullptr;
}

void IngameCurrencyHUD::ParkCube(engine::GameObject& cube) {
    cube.SetActive(false);
    m_idleCubes.emplace_back(&cube);
}

engine::Routine IngameCurrencyHUD::FlightRoutine() {
    engine::GameObject* cube = TakeCube();
    engine::RectTransform* rect = cube ? cube->GetComponent<engine::RectTransform>() : nullptr;
    if (rect) {
        // A reused cube still sits at the icon where its last flight ended, so it is put back at
        // the parent's origin before the start point is read.
        cube->transform().SetLocalScale(engine::Vec3(1.0f));
        cube->transform().SetLocalPosition(engine::Vec3(0.0f));
    }
    const engine::Ref<engine::RectTransform> flying(rect);
    const engine::Vec3 start = rect ? rect->WorldPosition() : engine::Vec3(0.0f);
    ++m_flights;
    // At 1.5 per second a flight takes about 0.67 s. The icon's position is read anew each frame,
    // so the cube still heads for it if the counter is moving.
    for (float t = 0.0f; t <= 1.0f; t += engine::Time::DeltaTime() * m_animSpeed) {
        const engine::RectTransform* icon = m_scIcon.Get();
        if (engine::RectTransform* moving = flying.Get(); moving && icon)
            moving->SetWorldPosition(start + (icon->WorldPosition() - start) * t);
        co_await engine::NextFrame();
    }
    --m_flights;
    // The object may have gone during the waits, so the raw cube pointer is used only while the
    // flying reference still holds.
    if (cube && flying) ParkCube(*cube);
    UpdateCurrencyText();
}

engine::Routine IngameCurrencyHUD::ShowRoutine() {
    Show();
    m_delay = ShowTime;
    // m_delay is compared afresh each frame, which is how a pickup during the wait keeps the
    // counter up longer.
    for (float elapsed = 0.0f; elapsed <= m_delay; elapsed += engine::Time::DeltaTime()) co_await engine::NextFrame();
    Hide();
}

void IngameCurrencyHUD::UpdateCurrencyText() {
    if (engine::Text* text = m_scAmountText.Get()) text->text = std::to_string(ResourceManager::CurrentSCAmount());
    PlayClip(m_scHighlightAnimator.Get(), m_highlightClip);
}

void IngameCurrencyHUD::Show() {
    m_visible = true;
    if (engine::GameObject* content = m_scContent.Get()) content->SetActive(true);
    PlayClip(m_scParentAnimator.Get(), m_scClipAppear);
}

void IngameCurrencyHUD::Hide() {
    PlayClip(m_scParentAnimator.Get(), m_scClipDisappear);
    // Cleared as the disappear clip starts, so a cube picked up during that clip brings the
    // counter back.
    m_visible = false;
}

}  // namespace tromble
