// Input scripts: any bytes as a script's text.
#include <string_view>
#include <vector>

#include "engine/input/ScriptedInput.h"
#include "fuzz/FuzzTarget.h"

TROMBLE_FUZZ_TARGET(script_parser) {
    std::vector<std::string> errors;
    auto script = engine::ScriptedInput::Parse(std::string_view(reinterpret_cast<const char*>(data), size), errors);
    if (script) {
        // Play it for a few frames: the parsed events must be safe to apply.
        for (int frame = 0; frame < 4; ++frame) script->ApplyFrame(frame / 60.0, frame);
    }
}
