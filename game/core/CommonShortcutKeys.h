#pragma once
/// Keyboard shortcuts for trying levels quickly (desktop development runs only, see DebugAids).
/// Checked every frame in this order, so several can act in one frame:
///
/// | Key | When               | Action                                                        |
/// |-----|--------------------|---------------------------------------------------------------|
/// | K   | pressed            | deletes every saved key                                       |
/// | R   | pressed            | loads the active scene again at once (time scale untouched)   |
/// | C   | pressed            | `FinishLevel()`                                               |
/// | A   | held, every frame  | `FinishLevelWithThreeStars()`                                 |
/// | F   | pressed            | `FailLevel()`                                                 |
/// | T   | held               | time scale 10; on release the level's own `LevelData.TimeScale` |
/// | Q   | pressed            | `UnlockAllLevels()`                                           |
/// | V   | pressed            | `UnlockFirst5Levels()`                                        |
#include "engine/content/TypeRegistry.h"

namespace tromble {

class CommonShortcutKeys : public engine::Component {
public:
    void Update() override;

    /// One unit of `FinishLevel` progress, then the level is completed.
    void FinishLevel();
    /// One unit of progress for the current mission of every pair; the level is not completed.
    void FinishLevelWithThreeStars();
    /// Fails the level as a step into the void, without killing the figure.
    void FailLevel();
    /// Every story and racing episode and every level saved as unlocked; the scene restarts.
    void UnlockAllLevels();
    /// The first five levels of the table saved as unlocked.
    void UnlockFirst5Levels();

    static void Reflect(engine::TypeBuilder<CommonShortcutKeys>& type);

private:
    static constexpr float kFastTimeScale = 10.0f;
};

}  // namespace tromble
