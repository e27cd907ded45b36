/*
 * Takes a square picture of the level and keeps it as a sprite and a PNG file. TakeScreenshot
 * starts a coroutine that hides the interface canvas until the end of the frame and then reads the
 * pixels. They become a texture that this component owns, a sprite shared with the game over page,
 * and the file. ReleaseTexture frees the texture before a new one replaces it and when the
 * component is destroyed.
 */
#include "game/services/CaptureScreenshot.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/render/Bitmap.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "game/ui/GameOverPage.h"
#include "game/ui/IngameUIManager.h"

namespace tromble {
namespace {

engine::RenderDevice* CurrentDevice() {
    engine::RenderSystem* system = engine::RenderSystem::FindCurrent();
    return system ? system->Device() : nullptr;
}

engine::Canvas* LevelInterfaceCanvas() {
    const IngameUIManager* ui = IngameUIManager::Instance();
    return ui ? ui->GetComponentInParent<engine::Canvas>() : nullptr;
}

}  // namespace

void CaptureScreenshot::Reflect(engine::TypeBuilder<CaptureScreenshot>& type) {
    type.Field("m_fileName", &CaptureScreenshot::m_fileName);
    type.Operation("TakeScreenshot", &CaptureScreenshot::TakeScreenshot);
}
TROMBLE_COMPONENT(CaptureScreenshot);

// The square is as wide as the screen and starts at a quarter of its height: 1080 by 1920 gives x
// 0, y 480 and a side of 1080.
engine::RectI CaptureScreenshot::SourceRect(engine::IVec2 screen) { return {0, screen.y / 4, screen.x, screen.x}; }

void CaptureScreenshot::TakeScreenshot() {
    if (engine::Application::IsHeadless()) {
        engine::Log::Debug("Level-end screenshot skipped: nothing is drawn in this run");
        return;
    }
    if (gameObject().activeInHierarchy()) StartCoroutine(CaptureRoutine());
}

// The level's interface opens its pages in the same frame: it is left out of the one frame
// the picture is taken from, so the picture shows the level alone.
engine::Routine CaptureScreenshot::CaptureRoutine() {
    // Kept as a reference and fetched again after the wait, because the canvas may be destroyed
    // while the coroutine is suspended.
    const engine::Ref<engine::Canvas> interface = LevelInterfaceCanvas();
    if (engine::Canvas* canvas = interface.Get()) canvas->SetEnabled(false);
    co_await engine::WaitForEndOfFrame();
    if (engine::Canvas* canvas = interface.Get()) canvas->SetEnabled(true);
    engine::RenderDevice* device = CurrentDevice();
    const engine::Bitmap pixels = engine::ScreenCapture(device).ReadPixels(
        SourceRect({engine::Input::ScreenWidth(), engine::Input::ScreenHeight()}));
    // An empty read ends here, leaving the previous texture, sprite and file as they were.
    if (pixels.Empty()) co_return;
    // The old texture must go before m_texture is overwritten, as that handle is what it is
    // destroyed by.
    ReleaseTexture();
    m_texture = device->CreateTexture(pixels);
    Screenshot = std::make_shared<engine::Sprite>(
        engine::Sprite::Make(m_texture, {pixels.Width(), pixels.Height()}, {}, engine::Vec2(0.0f, 1.0f)));
    if (IngameUIManager* ui = IngameUIManager::Instance())
        if (GameOverPage* page = ui->GameOverPage.Get()) page->SetScreenshot(Screenshot);
    WriteFile(pixels);
}

// Gives the path written, or an empty string when there is no path or the PNG fails. The coroutine
// ignores the result, so the page has its picture either way.
std::string CaptureScreenshot::WriteFile(const engine::Bitmap& pixels) const {
    const auto path = engine::DataFolder::FilePath(m_fileName);
    if (!path || !pixels.WritePng(path->string())) return {};
    return path->string();
}

void CaptureScreenshot::ReleaseTexture() {
    engine::RenderDevice* device = CurrentDevice();
    if (device && m_texture != engine::TextureId::None) device->DestroyTexture(m_texture);
    // Clearing the handle lets a repeated call find nothing to destroy.
    m_texture = engine::TextureId::None;
}

void CaptureScreenshot::OnDestroy() { ReleaseTexture(); }

}  // namespace tromble
