// Content JSON: any bytes through the quick reader, whose document must be the one nlohmann's
// parser builds from the same bytes, kind for kind (a mismatch aborts).
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "engine/content/JsonFastReader.h"
#include "fuzz/FuzzTarget.h"

namespace {

bool SameKinds(const nlohmann::json& a, const nlohmann::json& b) {
    if (a.type() != b.type() || a.size() != b.size()) return false;
    if (a.is_number_float()) return std::signbit(a.get<double>()) == std::signbit(b.get<double>()) && a == b;
    if (a.is_object()) {
        for (auto it = a.begin(), other = b.begin(); it != a.end(); ++it, ++other)
            if (it.key() != other.key() || !SameKinds(it.value(), other.value())) return false;
        return true;
    }
    if (a.is_array()) {
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!SameKinds(a[i], b[i])) return false;
        return true;
    }
    return a == b;
}

}  // namespace

TROMBLE_FUZZ_TARGET(json_fast_reader) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto fast = engine::JsonFastReader::Read(text);
    if (!fast) return;  // left to the general parser
    const nlohmann::json general = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (!SameKinds(*fast, general)) std::abort();
}
