/*
 * Turns JSON text into checked values for the animation readers. Parsing failures come back as a
 * discarded value and wrong types as false, so no JSON exception from parsing reaches the caller.
 * The readers write their output only after the type check, which lets a caller put a default
 * there first.
 */
#include "engine/anim/AnimJson.h"

#include "engine/core/FileRead.h"
#include "engine/core/Log.h"

namespace engine::animjson {

void Error(const std::string& context, const std::string& message) { Log::Error(context + ": " + message); }

bool ReadNumber(const nlohmann::json& json, const std::string& context, const char* what, float& value) {
    if (!json.is_number()) {
        Error(context, std::string(what) + " must be a number, not " + json.dump());
        return false;
    }
    value = json.get<float>();
    return true;
}

bool ReadOptionalNumber(const nlohmann::json& object, const char* key, const std::string& context, float& value) {
    const auto found = object.find(key);
    // Only an absent member counts as missing. An explicit null is found, fails the number check
    // and logs "must be a number, not null".
    if (found == object.end()) return true;
    return ReadNumber(*found, context, key, value);
}

bool ReadOptionalString(const nlohmann::json& object, const char* key, const std::string& context, std::string& value) {
    const auto found = object.find(key);
    if (found == object.end()) return true;
    if (!found->is_string()) {
        Error(context, std::string(key) + " must be a string, not " + found->dump());
        return false;
    }
    value = found->get<std::string>();
    return true;
}

void CheckMembers(const nlohmann::json& object, std::initializer_list<const char*> allowed,
                  const std::string& context) {
    for (const auto& member : object.items()) {
        bool known = false;
        // Compares the text of the names, case included. With an empty `allowed` list every member
        // is reported.
        for (const char* name : allowed) known = known || member.key() == name;
        if (!known) Error(context, "unknown field \"" + member.key() + "\" ignored");
    }
}

nlohmann::json Parse(const std::string& text, const std::string& context) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {  // syntax, or a number beyond the double range
        Error(context, std::string("not valid JSON (") + error.what() + ")");
        // Discarded rather than null, because the text "null" is valid JSON; callers tell failure
        // apart with is_discarded().
        return nlohmann::json(nlohmann::json::value_t::discarded);
    }
}

nlohmann::json ParseFile(const std::string& path) {
    const std::optional<std::string> text = ReadFileText(path);
    // Covers only a failed read. Text that was read but is empty goes on to Parse and is reported
    // there as invalid JSON.
    if (!text) {
        Error(path, "cannot open the file");
        return nlohmann::json(nlohmann::json::value_t::discarded);
    }
    return Parse(*text, path);
}

}  // namespace engine::animjson
