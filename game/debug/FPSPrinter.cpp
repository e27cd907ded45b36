/*
 * Writes the current frame rate into the object's Text at a fixed interval while the debug aids
 * are active.
 */
#include "game/debug/FPSPrinter.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/debug/DebugAids.h"

namespace tromble {

void FPSPrinter::Reflect(engine::TypeBuilder<FPSPrinter>& type) {
    type.Field("m_updateInterval", &FPSPrinter::m_updateInterval);
}
TROMBLE_COMPONENT(FPSPrinter);

void FPSPrinter::Start() {
    if (!DebugAids::Active()) return;
    if (!GetComponent<engine::Text>()) {
        engine::Log::Warning("FPSPrinter on '" + name() + "' has no Text to write into");
        return;
    }
    StartCoroutine(PrintRoutine());
}

std::string FPSPrinter::Caption(float frameSeconds) {
    // A frame of 0.02 s gives 50; a zero or negative time gives 0 instead of a division by zero.
    const long long rate = frameSeconds > 0.0f ? std::llround(1.0 / frameSeconds) : 0;
    std::string digits = std::to_string(rate);
    // Working from the right keeps the remaining positions valid: 1234567 becomes 1234,567 and
    // then 1,234,567.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return "FPS: " + digits;
}

engine::Routine FPSPrinter::PrintRoutine() {
    for (;;) {
        if (auto* text = GetComponent<engine::Text>()) text->text = Caption(engine::Time::UnscaledDeltaTime());
        co_await engine::WaitForSeconds(m_updateInterval);
    }
}

}  // namespace tromble
