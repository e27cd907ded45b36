/*
 * Compares the fast JSON reader with the general nlohmann parser, which serves as the reference
 * for every result. Whatever the fast reader accepts must give the same document, down to number
 * kinds and the sign of zero. Whatever it declines must come back as an empty optional, and
 * SceneLoader::Parse must then still answer as the general parser does. The texts are small
 * samples, nesting at and just past the depth limit, and the JSON files of the content folder.
 */
#include "engine/content/JsonFastReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/content/SceneLoader.h"
#include "engine/core/FileRead.h"
#include "engine/core/Log.h"

using engine::Json;
using engine::JsonFastReader;

namespace {

/// Equal values of equal kinds all the way down: 1 read as unsigned is not 1 read as signed, and
/// -0.0 is not 0.0 (nlohmann's == would call both pairs equal).
::testing::AssertionResult SameDocument(const Json& a, const Json& b, const std::string& where = "$") {
    // Comparing types first tells signed, unsigned and floating-point numbers apart, and lets the
    // branches below assume both sides are of the same kind.
    if (a.type() != b.type())
        return ::testing::AssertionFailure() << where << ": " << a.type_name() << " against " << b.type_name();
    if (a.is_object()) {
        if (a.size() != b.size()) return ::testing::AssertionFailure() << where << ": member counts differ";
        // Both iterators advance together, which is safe only because the sizes were found equal
        // just above.
        for (auto it = a.begin(), other = b.begin(); it != a.end(); ++it, ++other) {
            if (it.key() != other.key())
                return ::testing::AssertionFailure() << where << ": key " << it.key() << " against " << other.key();
            // The first difference is returned at once, with a path such as $.objects[0].name
            // built up on the way down.
            if (auto same = SameDocument(it.value(), other.value(), where + "." + it.key()); !same) return same;
        }
        return ::testing::AssertionSuccess();
    }
    if (a.is_array()) {
        if (a.size() != b.size()) return ::testing::AssertionFailure() << where << ": lengths differ";
        for (std::size_t i = 0; i < a.size(); ++i)
            if (auto same = SameDocument(a[i], b[i], where + "[" + std::to_string(i) + "]"); !same) return same;
        return ::testing::AssertionSuccess();
    }
    if (a.is_number_float() && std::signbit(a.get<double>()) != std::signbit(b.get<double>()))
        return ::testing::AssertionFailure() << where << ": signs differ";
    if (a != b) return ::testing::AssertionFailure() << where << ": " << a.dump() << " against " << b.dump();
    return ::testing::AssertionSuccess();
}

// With exceptions turned off, malformed text gives a discarded value instead of throwing, so
// refused texts can be compared as well.
Json General(const std::string& text) { return Json::parse(text, nullptr, false); }

TEST(JsonFastReaderTest, ReadsWhatTheGeneralParserReadsTheSameWay) {
    const char* texts[] = {
        R"({"objects": [{"name": "Can", "position": [1, -2.5, 3e2], "active": false, "tag": null}]})",
        " \t\r\n[ ] ",
        "{}",
        R"([[], {}, [[[1]]], {"a": {"b": {}}}])",
        R"("top-level string")",
        "true",
        "0",
        "-0",
        "-0.0",
        "42",
        "-42",
        "18446744073709551615",  // the largest unsigned integer
        "-9223372036854775808",  // the smallest signed one
        "[0.1, 1.5, -1.5e-3, 1E10, 2e+3, 123456789.125, 5e-324]",
        R"("\" \\ \/ \b \f \n \r \t")",
        R"("\u00e9\u4E2D\u0000 \ud83d\ude00")",                    // escapes, a NUL and a surrogate pair
        "\"提示 é \xF0\x9F\x98\x80\"",                             // UTF-8 of two, three and four bytes
        R"({"key": 1, "key": 2, "other": [1], "other": "last"})",  // the last of repeated keys
        R"({"b": 1, "a": 2, "c": {"z": 0, "y": 1}})",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const auto fast = JsonFastReader::Read(text);
        // An assertion rather than an expectation, because the next line dereferences the
        // optional.
        ASSERT_TRUE(fast.has_value());
        EXPECT_TRUE(SameDocument(*fast, General(text)));
    }
}

// A refusal does not mean the text is invalid. The general parser reads 18446744073709551616 as a
// floating-point number and skips a byte-order mark, while an unclosed array is an error for both.
TEST(JsonFastReaderTest, LeavesToTheGeneralParserWhatItCannotReadExactly) {
    struct Case {
        const char* name;
        std::string text;
    };
    // The last case has one bracket pair more than kMaxDepth. It is well-formed JSON, so only the
    // depth limit can cause its refusal.
    const Case cases[] = {
        {"empty", ""},
        {"trailing comma in an array", "[1, 2,]"},
        {"trailing comma in an object", R"({"a": 1,})"},
        {"missing colon", R"({"a" 1})"},
        {"unquoted key", "{a: 1}"},
        {"text after the document", "{} x"},
        {"two documents", "1 2"},
        {"unclosed string", R"("abc)"},
        {"unclosed array", "[1, 2"},
        {"control character in a string", "\"a\tb\""},
        {"unknown escape", R"("\q")"},
        {"short unicode escape", R"("\u12")"},
        {"lone low surrogate", R"("\udc00")"},
        {"high surrogate without its pair", R"("\ud800x")"},
        {"overlong UTF-8", "\"\xC0\x80\""},
        {"UTF-8 surrogate", "\"\xED\xA0\x80\""},
        {"beyond U+10FFFF", "\"\xF4\x90\x80\x80\""},
        {"cut UTF-8", "\"\xE4\xB8\""},
        {"leading zero", "01"},
        {"bare fraction", ".5"},
        {"no fraction digits", "1."},
        {"no exponent digits", "1e"},
        {"misspelt literal", "tru"},
        {"double overflow", "1e400"},
        {"unsigned overflow", "18446744073709551616"},
        {"signed overflow", "-9223372036854775809"},
        {"byte-order mark", "\xEF\xBB\xBF{}"},
        {"nesting too deep",
         std::string(JsonFastReader::kMaxDepth + 1, '[') + std::string(JsonFastReader::kMaxDepth + 1, ']')},
    };
    engine::ScopedLogCapture log;  // the refused texts log their parse errors
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(JsonFastReader::Read(c.text).has_value());
        // Content parsing still answers as the general parser does: a document or discarded.
        EXPECT_TRUE(SameDocument(engine::SceneLoader::Parse(c.text, "case.json"), General(c.text)));
    }
}

// Together with the case one level deeper in the test above, this fixes the limit exactly:
// kMaxDepth levels are read, kMaxDepth + 1 are refused.
TEST(JsonFastReaderTest, NestingUpToTheLimitIsRead) {
    const std::string text = std::string(JsonFastReader::kMaxDepth, '[') + std::string(JsonFastReader::kMaxDepth, ']');
    const auto fast = JsonFastReader::Read(text);
    ASSERT_TRUE(fast.has_value());
    EXPECT_TRUE(SameDocument(*fast, General(text)));
}

TEST(JsonFastReaderTest, ReadsEveryContentFileAsTheGeneralParserDoes) {
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(TROMBLE_SOURCE_DIR "/content")) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        SCOPED_TRACE(entry.path().string());
        const auto text = engine::ReadFileText(entry.path());
        ASSERT_TRUE(text.has_value());
        const auto fast = JsonFastReader::Read(*text);
        // Stricter than loading the content, which could fall back to the general parser: each of
        // these files must be readable by the fast reader itself.
        ASSERT_TRUE(fast.has_value());
        EXPECT_TRUE(SameDocument(*fast, General(*text)));
        ++files;
    }
    // Without a lower bound, the test would pass with nothing compared if the folder held no JSON
    // files.
    EXPECT_GT(files, 100);  // the scenes, templates, clips and settings were all found
}

}  // namespace
