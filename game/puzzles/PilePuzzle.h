#pragma once
/// A pile built up one piece at a time: each `AddToPile` shows the next piece of `m_showObjects`
/// (in order); the piece that completes the pile fires `m_customEvents` once. A pile without
/// pieces ignores `AddToPile` and never fires.
#include <vector>

#include "engine/content/EventList.h"

namespace tromble {

class PilePuzzle : public engine::Component {
public:
    /// The pile's pieces, in the order they appear.
    std::vector<engine::Ref<engine::GameObject>> m_showObjects;
    engine::EventList m_customEvents;
    /// The number of pieces, set when the component starts.
    int m_pileSize = 0;
    /// Pieces shown so far.
    int m_pileIndex = 0;

    void Start() override;
    bool WantsUpdates() const override { return false; }

    /// Shows the next piece; completing the pile calls `Done`.
    void AddToPile();
    /// Fires the custom events.
    void Done();

    static void Reflect(engine::TypeBuilder<PilePuzzle>& type);
};

}  // namespace tromble
