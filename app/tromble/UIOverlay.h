#pragma once
// Draws the World's canvases over the cameras: the render system's overlay hook fed from the
// UI toolkit's draw list.
namespace engine {
class World;
}

namespace tromble::app {

/// Makes the World's render system draw its UI after the cameras every frame.
void InstallUIOverlay(engine::World& world);

}  // namespace tromble::app
