#pragma once
/// A quick reader for well-formed JSON text, used for content files: scenes, templates and clips
/// are read at every load, and the general parser spends most of its time in its lexer.
///
/// It builds the same document the general parser (nlohmann::json::parse) builds for the same
/// text: non-negative integers as unsigned, negative ones as signed, other numbers as doubles,
/// strings checked to be UTF-8, the last of repeated keys kept. It answers nothing for anything
/// it does not read exactly as the general parser would: a syntax error, an integer beyond 64
/// bits, a number beyond the double range, a byte-order mark, nesting deeper than
/// kMaxDepth. The caller then hands the text to the general parser, which gives the answer or
/// the error message with its byte offset.
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class JsonFastReader {
public:
    static constexpr int kMaxDepth = 256;

    /// The document, or nothing when the text must go to the general parser.
    static std::optional<nlohmann::json> Read(std::string_view text);
};

}  // namespace engine
