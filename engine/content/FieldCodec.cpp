/*
 * Converts JSON values into floats, whole numbers, colours, references, enum members and layer
 * masks for the field codecs. The helpers check type and range before converting, since a JSON
 * getter throws on a wrong type and an out-of-range cast is undefined or changes the value. Most
 * failures are reported through the ReadContext with text from Describe; WholeNumber and
 * ReadHexColor only signal failure and leave the message to their caller.
 */
#include "engine/content/FieldCodec.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace engine::codec {

std::string Describe(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::string:
            return "the string \"" + value.get<std::string>() + "\"";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "the integer " + value.dump();
        case Json::value_t::number_float:
            return "the number " + value.dump();
        case Json::value_t::array:
            return "an array of " + std::to_string(value.size());
        case Json::value_t::object:
            return "an object";
        default:
            return "an unsupported value";
    }
}

bool ReadFloats(const Json& value, float* out, int minCount, int maxCount, ReadContext& context, const char* what) {
    // A non-array counts as -1, below any sensible minimum, so one test refuses both a wrong type
    // and a wrong length.
    const int size = value.is_array() ? static_cast<int>(value.size()) : -1;
    if (size < minCount || size > maxCount) {
        const std::string count = minCount == maxCount ? std::to_string(minCount)
                                                       : std::to_string(minCount) + " to " + std::to_string(maxCount);
        context.Error(std::string("expected a ") + what + " of " + count + " numbers, got " + Describe(value));
        return false;
    }
    // All elements are checked before any is converted, because ReadFiniteFloat expects a number.
    for (int i = 0; i < size; ++i) {
        if (!value[static_cast<std::size_t>(i)].is_number()) {
            context.Error(std::string("element ") + std::to_string(i) + " of the " + what + " is not a number");
            return false;
        }
    }
    // An out-of-range element can leave out partly written, so callers pass a scratch array. Slots
    // past size keep the caller's values, which is how [r, g, b] gets alpha 1.
    for (int i = 0; i < size; ++i) {
        if (!ReadFiniteFloat(value[static_cast<std::size_t>(i)], out[i], context)) return false;
    }
    return true;
}

std::optional<long long> WholeNumber(const Json& value, long long low, long long high) {
    // Tested first because is_number_integer is also true for unsigned values. Without the
    // LLONG_MAX limit, 18446744073709551615 would turn into -1 and could pass the range check.
    if (value.is_number_unsigned()) {
        const auto number = value.get<unsigned long long>();
        if (number > static_cast<unsigned long long>(LLONG_MAX)) return std::nullopt;
        const auto signedNumber = static_cast<long long>(number);
        return signedNumber >= low && signedNumber <= high ? std::optional<long long>(signedNumber) : std::nullopt;
    }
    if (value.is_number_integer()) {
        const long long number = value.get<long long>();
        return number >= low && number <= high ? std::optional<long long>(number) : std::nullopt;
    }
    if (!value.is_number_float()) return std::nullopt;
    const double number = value.get<double>();
    // Compared as doubles before any cast: a cast of an out-of-range double is undefined.
    if (!(number >= static_cast<double>(low) && number <= static_cast<double>(high)) || std::trunc(number) != number)
        return std::nullopt;
    // LLONG_MAX rounds up to 2^63 as a double, so with that as high, 2^63 would pass the test
    // above although it does not fit a long long.
    if (number >= 9.2e18 || number <= -9.2e18) return std::nullopt;  // past the exactly castable doubles
    return static_cast<long long>(number);
}

// The value must already be known to be a number. 4e38 is a finite double but exceeds FLT_MAX
// (about 3.4e38), so it is refused before the cast.
bool ReadFiniteFloat(const Json& value, float& out, ReadContext& context) {
    const double number = value.get<double>();
    if (!std::isfinite(number) || std::fabs(number) > FLT_MAX) {
        context.Error("number " + value.dump() + " is out of range of a float field");
        return false;
    }
    out = static_cast<float>(number);
    return true;
}

// Length 7 is '#' with three pairs and length 9 has four; with three, alpha stays 1. "#FF8000"
// gives 1, 128/255 (about 0.502) and 0. The colour is written only once every pair has parsed.
bool ReadHexColor(const std::string& text, Color& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 1, channel = 0; i < text.size(); i += 2, ++channel) {
        char* end = nullptr;
        const std::string pair = text.substr(i, 2);
        const long byte = std::strtol(pair.c_str(), &end, 16);
        // strtol stops at the first character that is not a hex digit, so "1G" ends one character
        // early and is refused.
        if (end != pair.c_str() + 2) return false;
        channels[channel] = static_cast<float>(byte) / 255.0f;
    }
    out = Color(channels[0], channels[1], channels[2], channels[3]);
    return true;
}

// Null succeeds with a null object, while an unknown id fails and leaves out unchanged, so callers
// can tell clearing from an error. "@door" looks up "door".
bool ReadObjectRef(const Json& value, GameObject*& out, ReadContext& context) {
    std::string id;
    if (value.is_null()) {
        out = nullptr;
        return true;
    }
    if (value.is_string() && value.get<std::string>().starts_with("@")) {
        id = value.get<std::string>().substr(1);
    } else if (value.is_object() && value.contains("ref") && value["ref"].is_string()) {
        id = value["ref"].get<std::string>();
    } else {
        context.Error("expected a reference \"@id\" or {\"ref\": \"id\"}, got " + Describe(value));
        return false;
    }
    GameObject* object = context.FindObject(id);
    if (!object) {
        context.Error("reference to unknown id '" + id + "'");
        return false;
    }
    out = object;
    return true;
}

bool ReadEnum(const Json& value, const EnumTable& table, int& out, ReadContext& context) {
    if (value.is_string()) {
        if (const std::optional<int> number = table.ValueOf(value.get<std::string>())) {
            out = *number;
            return true;
        }
        context.Error("unknown enum member \"" + value.get<std::string>() + "\"");
        return false;
    }
    // Only JSON integers count here: 2.0 is refused, though an int field accepts it.
    if (value.is_number_integer()) {
        // The range is checked before narrowing, so 4294967297 cannot wrap to 1 and pass as a
        // member.
        const std::optional<long long> number = WholeNumber(value, INT32_MIN, INT32_MAX);
        if (number && table.HasValue(static_cast<int>(*number))) {
            out = static_cast<int>(*number);
            return true;
        }
        context.Error("enum value " + value.dump() + " has no member");
        return false;
    }
    context.Error("expected an enum member name, got " + Describe(value));
    return false;
}

}  // namespace engine::codec

namespace engine {

bool FieldCodec<LayerMask>::Read(const Json& value, LayerMask& out, ReadContext& context) {
    if (value.is_number()) {
        const auto number = codec::WholeNumber(value, 0, UINT32_MAX);
        if (!number) {
            context.Error("layer mask " + value.dump() + " is not a whole number from 0 to 4294967295");
            return false;
        }
        out.value = static_cast<std::uint32_t>(*number);
        return true;
    }
    // A lone name is wrapped in an array, so "Water" and ["Water"] read the same.
    const Json names = value.is_string() ? Json::array({value}) : value;
    if (!names.is_array()) {
        context.Error("expected a layer mask (a list of layer names or a number), got " + codec::Describe(value));
        return false;
    }
    // Unknown names are reported and skipped, yet the read succeeds with the layers that were
    // found. An empty list gives Nothing.
    LayerMask mask = LayerMask::Nothing();
    for (const Json& name : names) {
        const int layer = name.is_string() ? Layers::NameToLayer(name.get<std::string>()) : -1;
        if (layer < 0) {
            context.Error("unknown layer " + codec::Describe(name));
            continue;
        }
        // Layer 3 sets the bit worth 8; repeating a name changes nothing. The unsigned 1u keeps a
        // shift by 31 within the type.
        mask.value |= 1u << layer;
    }
    out = mask;
    return true;
}

}  // namespace engine
