/*
 * Turns JSON text into an nlohmann::json value in one forward pass, or gives up without a result.
 * Document reads a single value, and Value, Object and Array call each other for nested ones, with
 * strings, words and numbers as the leaves. They share one cursor, which stands just past what was
 * read when a function answers true. After a false, the cursor and the half-filled output mean
 * nothing, so the false is passed straight up and Read drops the document. Bytes are looked at
 * only after a check against the end, so the text needs no terminating zero.
 */
#include "engine/content/JsonFastReader.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <type_traits>

namespace engine {
namespace {

using Json = nlohmann::json;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The -1 lets CodeUnit tell a bad digit from the value 0.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The lead byte carries the length mark and the top bits, each further byte six more bits under
// 0x80. U+20AC takes the three-byte branch: 0x20AC >> 12 is 2, giving E2, then 82 and AC follow.
// It relies on UnicodeEscape, which refuses lone surrogates and cannot form anything above
// U+10FFFF.
void AppendUtf8(std::string& out, std::uint32_t codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

/// One pass over the text; every reading function answers false at the first thing it cannot
/// read, and the whole text then goes to the general parser.
class Reader {
public:
    explicit Reader(std::string_view text) : m_at(text.data()), m_end(text.data() + text.size()) {}

    // Space may surround the value, but anything else after it is a refusal, so "1 2" is not read.
    // Empty text already fails in Value.
    bool Document(Json& out) {
        SkipSpace();
        if (!Value(out, 0)) return false;
        SkipSpace();
        return m_at == m_end;
    }

private:
    bool AtEnd() const { return m_at == m_end; }
    bool Sees(char c) const { return m_at != m_end && *m_at == c; }

    void SkipSpace() {
        while (m_at != m_end && (*m_at == ' ' || *m_at == '\n' || *m_at == '\r' || *m_at == '\t')) ++m_at;
    }

    // `depth` counts the brackets open around this value. The first byte alone picks the reading
    // function; whatever is not recognised goes to Number, which also refuses the ']' after the
    // trailing comma in "[1,]".
    bool Value(Json& out, int depth) {
        if (AtEnd()) return false;
        switch (*m_at) {
            case '{':
                return Object(out, depth + 1);
            case '[':
                return Array(out, depth + 1);
            case '"': {
                std::string text;
                if (!String(text)) return false;
                out = std::move(text);
                return true;
            }
            case 't':
                return Word("true", Json(true), out);
            case 'f':
                return Word("false", Json(false), out);
            case 'n':
                return Word("null", Json(nullptr), out);
            default:
                return Number(out);
        }
    }

    // The length is compared first so that the view does not reach past the end of the text. What
    // follows the word is left to the caller: in "truex" the word is read and the 'x' then fails
    // in Separator or Document.
    bool Word(std::string_view word, Json value, Json& out) {
        if (static_cast<std::size_t>(m_end - m_at) < word.size() || std::string_view(m_at, word.size()) != word)
            return false;
        m_at += word.size();
        out = std::move(value);
        return true;
    }

    /// After a member or an item: true with `closed` set at the closing bracket, true at a comma.
    bool Separator(char closing, bool& closed) {
        SkipSpace();
        if (Sees(',')) {
            ++m_at;
            closed = false;
            return true;
        }
        if (!Sees(closing)) return false;
        ++m_at;
        closed = true;
        return true;
    }

    bool Object(Json& out, int depth) {
        // The outermost bracket has depth 1, so 256 nested ones are read and the 257th is refused.
        // This bounds the recursion, and with it the stack.
        if (depth > JsonFastReader::kMaxDepth) return false;
        ++m_at;
        out = Json::object();
        // Members go straight into the map inside `out`, with its end as the insertion hint, so
        // keys that arrive in sorted order are added without a full search.
        auto& members = out.get_ref<Json::object_t&>();
        SkipSpace();
        if (Sees('}')) {
            ++m_at;
            return true;
        }
        // A comma leads into another round, which must begin with a quoted key; that is how a
        // trailing comma before the '}' is refused.
        for (bool closed = false; !closed;) {
            SkipSpace();
            std::string key;
            if (!Sees('"') || !String(key)) return false;
            SkipSpace();
            if (!Sees(':')) return false;
            ++m_at;
            SkipSpace();
            // A repeated key keeps its last value, as with the general parser.
            Json& slot = members.try_emplace(members.end(), std::move(key))->second;
            // Value assigns the slot as a whole, so nothing of a repeated key's earlier value is
            // left in it.
            if (!Value(slot, depth) || !Separator('}', closed)) return false;
        }
        return true;
    }

    bool Array(Json& out, int depth) {
        if (depth > JsonFastReader::kMaxDepth) return false;
        ++m_at;
        out = Json::array();
        auto& items = out.get_ref<Json::array_t&>();
        SkipSpace();
        if (Sees(']')) {
            ++m_at;
            return true;
        }
        for (bool closed = false; !closed;) {
            SkipSpace();
            // The item is read in place. Nested values grow only their own arrays, so the
            // reference to the last item holds until Value returns.
            items.emplace_back();
            if (!Value(items.back(), depth) || !Separator(']', closed)) return false;
        }
        return true;
    }

    // Called at the opening quote. Plain bytes are not copied one by one: they are appended as a
    // stretch at the next backslash or at the closing quote. For "ab\ncd" that means "ab", the
    // line feed, then "cd".
    bool String(std::string& out) {
        ++m_at;
        const char* run = m_at;  // start of the bytes not yet copied
        while (m_at != m_end) {
            const auto c = static_cast<unsigned char>(*m_at);
            if (c == '"') {
                out.append(run, m_at);
                ++m_at;
                return true;
            }
            if (c == '\\') {
                out.append(run, m_at);
                if (!Escape(out)) return false;
                run = m_at;
            } else if (c < 0x20) {
                return false;  // control characters must be escaped
            } else if (c >= 0x80) {
                if (!Utf8Sequence()) return false;
            } else {
                ++m_at;
            }
        }
        return false;
    }

    /// Steps over one well-formed UTF-8 sequence of two to four bytes (no overlong forms, no
    /// surrogates, nothing beyond U+10FFFF).
    bool Utf8Sequence() {
        const auto lead = static_cast<unsigned char>(*m_at);
        int continuation = 0;
        unsigned char low = 0x80, high = 0xBF;  // range of the first continuation byte
        // C0 and C1 could only begin overlong forms, 80 to BF are continuation bytes, and F5
        // upward would pass U+10FFFF, so none of them may lead.
        if (lead >= 0xC2 && lead <= 0xDF) {
            continuation = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            continuation = 2;
            // After E0 a byte below A0 would spell a character that fits in two bytes. After ED a
            // byte above 9F would be a surrogate: U+D800 would be ED A0 80. The limits for F0 and
            // F4 below keep to U+10000 and U+10FFFF in the same way.
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            continuation = 3;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        // The lead byte counts too: with two continuation bytes at least three bytes must be left.
        if (m_end - m_at <= continuation) return false;
        for (int i = 1; i <= continuation; ++i) {
            const auto byte = static_cast<unsigned char>(m_at[i]);
            if (byte < (i == 1 ? low : 0x80) || byte > (i == 1 ? high : 0xBF)) return false;
        }
        m_at += continuation + 1;
        return true;
    }

    // Called at the backslash; on success the cursor stands past the whole escape, where String
    // starts its next stretch.
    bool Escape(std::string& out) {
        if (m_end - m_at < 2) return false;
        const char kind = m_at[1];
        m_at += 2;
        switch (kind) {
            case '"':
            case '\\':
            case '/':
                out += kind;
                return true;
            case 'b':
                out += '\b';
                return true;
            case 'f':
                out += '\f';
                return true;
            case 'n':
                out += '\n';
                return true;
            case 'r':
                out += '\r';
                return true;
            case 't':
                out += '\t';
                return true;
            case 'u':
                return UnicodeEscape(out);
            default:
                return false;
        }
    }

    // Exactly four hex digits, most significant first: "20AC" gives 2, 32, 522, 8364. The cursor
    // moves only when all four are good.
    bool CodeUnit(std::uint32_t& unit) {
        if (m_end - m_at < 4) return false;
        unit = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = HexDigit(m_at[i]);
            if (digit < 0) return false;
            unit = unit * 16 + static_cast<std::uint32_t>(digit);
        }
        m_at += 4;
        return true;
    }

    /// "\uXXXX", a surrogate pair written as two of them, after the "\u".
    bool UnicodeEscape(std::string& out) {
        std::uint32_t unit = 0;
        if (!CodeUnit(unit)) return false;
        if (unit >= 0xDC00 && unit <= 0xDFFF) return false;  // a low surrogate alone
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            std::uint32_t second = 0;
            if (m_end - m_at < 2 || m_at[0] != '\\' || m_at[1] != 'u') return false;
            m_at += 2;
            if (!CodeUnit(second) || second < 0xDC00 || second > 0xDFFF) return false;
            // Each surrogate carries ten bits. For D83D DE00 this is 0x10000 + 0xF400 + 0x200 =
            // 0x1F600.
            unit = 0x10000 + ((unit - 0xD800) << 10) + (second - 0xDC00);
        }
        AppendUtf8(out, unit);
        return true;
    }

    // At least one digit is required, which is what refuses "1." and "1e".
    bool Digits() {
        const char* start = m_at;
        while (m_at != m_end && IsDigit(*m_at)) ++m_at;
        return m_at != start;
    }

    bool Number(Json& out) {
        const char* start = m_at;
        const bool negative = Sees('-');
        if (negative) ++m_at;
        // A leading 0 ends the whole part: in "012" the number is 0, and the caller then refuses
        // the 1.
        if (Sees('0')) {
            ++m_at;
        } else if (AtEnd() || !IsDigit(*m_at) || !Digits()) {
            return false;
        }
        bool whole = true;
        if (Sees('.')) {
            whole = false;
            ++m_at;
            if (!Digits()) return false;
        }
        if (Sees('e') || Sees('E')) {
            whole = false;
            ++m_at;
            if (Sees('+') || Sees('-')) ++m_at;
            if (!Digits()) return false;
        }
        // The spelling picks the type, not the value: 5 becomes unsigned, -5 signed, and 5.0 or
        // 5e0 a double.
        if (whole && negative) return Parsed<std::int64_t>(start, out);
        if (whole) return Parsed<std::uint64_t>(start, out);
        return Parsed<double>(start, out);
    }

    /// The number from `start` to here; false when it does not fit (the general parser then
    /// turns a long integer into a double, or reports an overflow).
    template <class T>
    bool Parsed(const char* start, Json& out) {
        T value{};
        const auto [end, error] = std::from_chars(start, m_at, value);
        // The conversion must use up exactly the span checked by Number. 18446744073709551615
        // still fits the unsigned type; one more is out of range and answers false.
        if (error != std::errc() || end != m_at) return false;
        if constexpr (std::is_floating_point_v<T>) {
            if (!std::isfinite(value)) return false;
        }
        out = value;
        return true;
    }

    // Both point into the caller's text, which must outlive the Reader.
    const char* m_at;
    const char* m_end;
};

}  // namespace

std::optional<nlohmann::json> JsonFastReader::Read(std::string_view text) {
    Json document;
    if (!Reader(text).Document(document)) return std::nullopt;
    return document;
}

}  // namespace engine
