#pragma once
// Private helpers of the animation module for reading its JSON files: each reader checks the type,
// logs an error that starts with the caller's context ("clips/Wave.json: curve 2") and reports
// whether the value was usable, so one bad field never takes the whole file down.
#include <nlohmann/json.hpp>

#include <initializer_list>
#include <string>

namespace engine::animjson {

/// Logs "<context>: <message>" as an error.
void Error(const std::string& context, const std::string& message);

/// Reads a number into `value`; false (and an error naming `what`) for anything else.
bool ReadNumber(const nlohmann::json& json, const std::string& context, const char* what, float& value);

/// Optional members of an object: a missing member leaves `value` as it is and returns true;
/// a member of the wrong type logs an error and returns false.
bool ReadOptionalNumber(const nlohmann::json& object, const char* key, const std::string& context, float& value);
bool ReadOptionalString(const nlohmann::json& object, const char* key, const std::string& context, std::string& value);

/// Logs an error for every member of `object` not named in `allowed` (the member is ignored).
void CheckMembers(const nlohmann::json& object, std::initializer_list<const char*> allowed, const std::string& context);

/// Calls `readEntry(entry, entryContext)` for each entry of the optional array member `key`,
/// with the context "<context>: <entryName> <index>". Logs an error when `key` is not an array.
template <typename ReadEntry>
void ForEachEntry(const nlohmann::json& object, const char* key, const char* entryName, const std::string& context,
                  ReadEntry readEntry) {
    const auto found = object.find(key);
    if (found == object.end()) return;
    if (!found->is_array()) {
        Error(context, std::string(key) + " must be an array");
        return;
    }
    for (size_t i = 0; i < found->size(); ++i) {
        readEntry((*found)[i], context + ": " + entryName + " " + std::to_string(i));
    }
}

/// Parses `text` as JSON; logs the syntax error with `context` and returns a discarded value
/// on failure.
nlohmann::json Parse(const std::string& text, const std::string& context);

/// Reads a whole file and parses it; logs a missing file or a syntax error and returns a
/// discarded value on failure.
nlohmann::json ParseFile(const std::string& path);

}  // namespace engine::animjson
