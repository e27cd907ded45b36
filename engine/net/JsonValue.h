#pragma once
/// A read-only view of a JSON document from outside (a downloaded feed), for code that may not
/// use the JSON library itself. Parsing never throws; every accessor answers for a missing
/// member or a value of another type instead of failing.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class JsonValue {
public:
    /// Parses `text`; none, with the reason in `error`, when it is not JSON.
    static std::optional<JsonValue> Parse(const std::string& text, std::string& error);

    bool IsObject() const;
    bool IsArray() const;
    bool IsNull() const;
    /// "object", "array", "string", "number", "boolean" or "null".
    std::string TypeName() const;
    bool Has(const std::string& member) const;
    /// The member (a null value when missing or when this is not an object).
    JsonValue Member(const std::string& member) const;
    /// The string value; none for any other type.
    std::optional<std::string> String() const;
    /// The elements of an array (none for any other type).
    std::vector<JsonValue> Elements() const;

private:
    JsonValue(std::shared_ptr<const nlohmann::json> root, const nlohmann::json* node)
        : m_root(std::move(root)), m_node(node) {}

    std::shared_ptr<const nlohmann::json> m_root;  // keeps the document alive
    const nlohmann::json* m_node = nullptr;        // null: a missing value
};

}  // namespace engine
