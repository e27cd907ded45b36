/*
 * Walks through a list of hidden pieces, one per call, and fires the events at the end.
 */
#include "game/puzzles/PilePuzzle.h"

namespace tromble {

void PilePuzzle::Reflect(engine::TypeBuilder<PilePuzzle>& type) {
    type.Field("m_showObjects", &PilePuzzle::m_showObjects).Field("m_customEvents", &PilePuzzle::m_customEvents);
    type.Operation("AddToPile", &PilePuzzle::AddToPile).Operation("Done", &PilePuzzle::Done);
}
TROMBLE_COMPONENT(PilePuzzle);

void PilePuzzle::Start() { m_pileSize = static_cast<int>(m_showObjects.size()); }

void PilePuzzle::AddToPile() {
    // Stops calls after the last piece, so completion fires Done once; before Start the size is 0
    // and calls do nothing.
    if (m_pileIndex >= m_pileSize) return;
    // An empty reference shows nothing but still counts as a step.
    if (engine::GameObject* piece = m_showObjects[static_cast<std::size_t>(m_pileIndex)].Get()) piece->SetActive(true);
    ++m_pileIndex;
    if (m_pileIndex == m_pileSize) Done();
}

void PilePuzzle::Done() { m_customEvents.Invoke(); }

}  // namespace tromble
