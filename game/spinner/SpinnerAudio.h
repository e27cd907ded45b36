#pragma once
/// The reward wheel's sounds, flat clips of the clip catalogue: the tick of a passing slot, the
/// normal and the big win, and the page's opening and closing.
#include "engine/content/TypeRegistry.h"

namespace tromble {

class SpinnerAudio : public engine::Component {
public:
    bool WantsUpdates() const override { return false; }
    void PlayTick();
    void PlayWinAudio(bool bigWin);
    void PlayAppear();
    void PlayDisappear();

    static void Reflect(engine::TypeBuilder<SpinnerAudio>& type);
};

}  // namespace tromble
