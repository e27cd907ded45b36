#pragma once
/// The level-end picture: a square as wide as the screen, its lower edge a quarter of the
/// screen's height above the bottom, read from the frame drawn as the level ended, without the
/// level's interface. It is shown on the level-end page and written as a PNG file inside the data folder
/// (replacing the previous one). Runs without a screen take no picture.
#include <memory>
#include <string>

#include "engine/content/TypeRegistry.h"
#include "engine/render/Bitmap.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Sprite.h"

namespace tromble {

class CaptureScreenshot : public engine::Component {
public:
    /// The file's name inside the data folder; names that would leave it are refused.
    std::string m_fileName = "Screenshot.png";
    /// The last picture, or null before the first.
    std::shared_ptr<const engine::Sprite> Screenshot;

    bool WantsUpdates() const override { return false; }
    void OnDestroy() override;

    /// Takes the picture at the end of the next frame.
    void TakeScreenshot();
    /// The captured rectangle of a screen of `screen` pixels (bottom-left origin).
    static engine::RectI SourceRect(engine::IVec2 screen);
    /// Writes `pixels` under m_fileName in the data folder; its path, or empty (logged).
    std::string WriteFile(const engine::Bitmap& pixels) const;

    static void Reflect(engine::TypeBuilder<CaptureScreenshot>& type);

private:
    engine::Routine CaptureRoutine();
    void ReleaseTexture();

    engine::TextureId m_texture = engine::TextureId::None;
};

}  // namespace tromble
