#pragma once
/// Level-end screenshots and sharing. Only the entry point the level run calls exists so far;
/// taking, showing and storing the screenshot is not built yet.
#include "game/core/SingletonBehaviour.h"

namespace tromble {

class ShareToServices : public SingletonBehaviour<ShareToServices> {
public:
    void TakeScreenshot();
    static void Reflect(engine::TypeBuilder<ShareToServices>& type);
};

}  // namespace tromble
