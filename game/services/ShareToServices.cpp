#include "game/services/ShareToServices.h"

#include "engine/core/Log.h"

namespace tromble {

void ShareToServices::Reflect(engine::TypeBuilder<ShareToServices>& type) { ReflectSingleton(type); }
TROMBLE_COMPONENT(ShareToServices);

void ShareToServices::TakeScreenshot() { engine::Log::Debug("ShareToServices: level-end screenshot not taken (not built yet)"); }

}  // namespace tromble
