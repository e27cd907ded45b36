/*
 * Presents nodes of an nlohmann::json document as small views. Parse puts the document in a shared
 * pointer, and Member and Elements return views that share it and point into its tree, so a view
 * stays usable after the one it came from is gone. A null node stands for a missing value, which
 * lets lookups be chained without checks between them.
 */
#include "engine/net/JsonValue.h"

#include <nlohmann/json.hpp>

namespace engine {

std::optional<JsonValue> JsonValue::Parse(const std::string& text, std::string& error) {
    // With exceptions turned off by the last argument, bad input gives a discarded value instead.
    auto document = std::make_shared<nlohmann::json>(nlohmann::json::parse(text, nullptr, false));
    if (document->is_discarded()) {
        error = "not valid JSON";
        return std::nullopt;
    }
    // Taken before the move, which empties `document`.
    const nlohmann::json* root = document.get();
    return JsonValue(std::move(document), root);
}

bool JsonValue::IsObject() const { return m_node && m_node->is_object(); }
bool JsonValue::IsArray() const { return m_node && m_node->is_array(); }
bool JsonValue::IsNull() const { return !m_node || m_node->is_null(); }

std::string JsonValue::TypeName() const { return m_node ? m_node->type_name() : "null"; }

bool JsonValue::Has(const std::string& member) const { return IsObject() && m_node->contains(member); }

JsonValue JsonValue::Member(const std::string& member) const {
    if (!IsObject()) return JsonValue(m_root, nullptr);
    const auto found = m_node->find(member);
    return JsonValue(m_root, found == m_node->end() ? nullptr : &*found);
}

std::optional<std::string> JsonValue::String() const {
    if (!m_node || !m_node->is_string()) return std::nullopt;
    return m_node->get<std::string>();
}

std::vector<JsonValue> JsonValue::Elements() const {
    std::vector<JsonValue> elements;
    if (!IsArray()) return elements;
    for (const auto& element : *m_node) elements.push_back(JsonValue(m_root, &element));
    return elements;
}

}  // namespace engine
