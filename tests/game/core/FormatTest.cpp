/*
 * Pins the exact text that the game shows for times and large numbers, using tables of inputs and
 * expected results. The two time tests cover two overloads of one function: one picks parts by
 * flags for a stopwatch, the other picks a single part or a long form by type. Both round to whole
 * milliseconds before splitting the time, while the number helpers cut digits off and do not round
 * up. The cases share no state, so rows can be added or reordered freely.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/core/StringFormats.h"
#include "game/core/TimeFormat.h"

using namespace tromble;

namespace {

TEST(TimeFormatTest, StopwatchTextShowsTheChosenParts) {
    struct Case {
        float time;
        bool minutes;
        bool seconds;
        bool milliSeconds;
        const char* expected;
    };
    // 75.5 s is 75500 ms: 1 minute, 15 seconds and 50 hundredths. Seconds are padded to two digits
    // even without minutes to their left, while minutes are not. Negative, NaN and infinite times
    // all read as zero.
    const Case cases[] = {
        {75.5f, true, true, true, "1:15.50"},
        {75.5f, true, true, false, "1:15"},
        {75.5f, false, true, true, "15.50"},
        {75.5f, true, false, false, "1"},
        // Without seconds there is neither ":" nor ".".
        {75.5f, true, false, true, "150"},
        {75.5f, false, false, true, "50"},
        {75.5f, false, false, false, ""},
        {5.25f, true, true, true, "0:05.25"},
        // Rounded to whole milliseconds first, then cut to hundredths.
        {59.9996f, true, true, true, "1:00.00"},
        {0.019f, true, true, true, "0:00.01"},
        {0.0004f, true, true, true, "0:00.00"},
        // Minutes wrap at the hour.
        {3661.5f, true, true, true, "1:01.50"},
        {0.0f, true, true, true, "0:00.00"},
        {-3.0f, true, true, true, "0:00.00"},
        {std::numeric_limits<float>::quiet_NaN(), true, true, true, "0:00.00"},
        {std::numeric_limits<float>::infinity(), true, true, true, "0:00.00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeFormat::GetTimeAsString(c.time, c.minutes, c.seconds, c.milliSeconds), c.expected)
            << c.time << " " << c.minutes << c.seconds << c.milliSeconds;
    }
}

TEST(TimeFormatTest, WaitTextShowsOnePartOrTheLongForm) {
    using Type = TimeFormat::Type;
    struct Case {
        float seconds;
        Type type;
        const char* expected;
    };
    // A single part is what remains within the next larger unit, not a total: 3725 s is 1 h + 2
    // min + 5 s, so Minutes gives 2 and not 62. Single parts are unpadded, whereas the long form
    // pads its seconds. A type outside the enum, such as 9, falls back to the long form.
    const Case cases[] = {
        {3725.0f, Type::Seconds, "5"},
        {3725.0f, Type::Minutes, "2"},
        {3725.0f, Type::Hours, "1"},
        {3725.0f, Type::None, "1h 2m 05s"},
        {14400.0f, Type::None, "4h 0m 00s"},
        {59.0f, Type::None, "0h 0m 59s"},
        // Days are not shown: a day and an hour reads as one hour.
        {90061.0f, Type::Hours, "1"},
        {90061.0f, Type::None, "1h 1m 01s"},
        {59.9996f, Type::Seconds, "0"},
        {59.9996f, Type::Minutes, "1"},
        {3725.0f, static_cast<Type>(9), "1h 2m 05s"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeFormat::GetTimeAsString(c.seconds, c.type), c.expected)
            << c.seconds << " " << static_cast<int>(c.type);
    }
    EXPECT_EQ(TimeFormat::GetTimeAsString(3725.0f), "1h 2m 05s");
}

TEST(StringFormatsTest, AbbreviateNumberKeepsThreeLeadingDigitsAndAUnit) {
    // Digits past the third are dropped, so 999999 stays 999K and does not become 1M, and trailing
    // zeros go too (1500 is 1.5K). Negative numbers are not abbreviated but written in full with
    // thousands separators.
    const std::pair<int, const char*> cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1K"},
        {1050, "1.05K"},
        {1500, "1.5K"},
        {1999, "1.99K"},
        {12345, "12.3K"},
        {100000, "100K"},
        {999999, "999K"},
        {1000000, "1M"},
        {1234567, "1.23M"},
        {123456789, "123M"},
        {999999999, "999M"},
        {1000000000, "1B"},
        {2147483647, "2.14B"},
        {-1234, "-1,234"},
        {-1234567, "-1,234,567"},
    };
    for (const auto& [num, expected] : cases) {
        EXPECT_EQ(StringFormats::AbbreviateNumber(num), expected) << num;
    }
}

TEST(StringFormatsTest, RoundNumberToThreeDigitsRoundsDownToTheLargestUnitReached) {
    // Only whole units survive, unlike in the abbreviated text: 1234567 becomes 1000000, not
    // 1230000. Up to three digits remain when the unit count has them, as in 999999 to 999000.
    // Negative values pass through unchanged.
    const std::pair<int, int> cases[] = {
        {0, 0},
        {999, 999},
        {1000, 1000},
        {1999, 1000},
        {999999, 999000},
        {1000000, 1000000},
        {1234567, 1000000},
        {999999999, 999000000},
        {1000000000, 1000000000},
        {2147483647, 2000000000},
        {-5000, -5000},
    };
    for (const auto& [num, expected] : cases) {
        EXPECT_EQ(StringFormats::RoundNumberToThreeDigits(num), expected) << num;
    }
}

}  // namespace
