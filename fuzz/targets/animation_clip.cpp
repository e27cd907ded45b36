// Animation clips: any bytes as a clip's JSON, then sampled.
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "fuzz/FuzzTarget.h"

TROMBLE_FUZZ_TARGET(animation_clip) {
    const nlohmann::json description = tromble::fuzz::ParseJsonQuietly(data, size);
    if (description.is_discarded()) return;
    if (auto clip = engine::AnimationClip::FromJson(description, "fuzz.json", "fuzz")) {
        std::vector<engine::PropertyWrite> writes;
        clip->Sample(0.5f, writes);
        clip->Sample(1e6f, writes);
    }
}
