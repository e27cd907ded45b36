/*
 * Shortens amounts for display. AbbreviateNumber cuts a number to three leading digits, then
 * writes it in the largest unit that fits, or in full when none does. RoundNumberToThreeDigits
 * shares the unit table but returns a number.
 */
#include "game/core/StringFormats.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tromble {

namespace {

struct Unit {
    std::int64_t size;
    const char* suffix;
};

// Largest first, since both lookups take the first unit that fits.
constexpr Unit kUnits[] = {
    {1'000'000'000, "B"},
    {1'000'000, "M"},
    {1'000, "K"},
};

// Drops every digit after the three leading ones: 12,345 becomes 12,300.
std::int64_t KeepThreeLeadingDigits(std::int64_t num) {
    // Zero and negative numbers have no usable logarithm and pass through unchanged.
    if (num <= 0) {
        return num;
    }
    // For 12,345 the logarithm is about 4.09, which leaves 2 digits to drop and a scale of 100.
    const int dropped = static_cast<int>(std::max(std::log10(static_cast<double>(num)) - 2.0, 0.0));
    const auto scale = static_cast<std::int64_t>(std::llround(std::pow(10.0, dropped)));
    return num - num % scale;
}

// `num / unit` with at most two decimals, rounded half up; trailing zeros are left out.
std::string InUnits(std::int64_t num, std::int64_t unit) {
    // 12,300 in thousands gives 1230 hundredths: 12 whole and a fraction of 30, written "12.3".
    const std::int64_t hundredths = (num * 100 + unit / 2) / unit;
    std::string text = std::to_string(hundredths / 100);
    const std::int64_t fraction = hundredths % 100;
    if (fraction == 0) {
        return text;
    }
    // The tens digit is written even when it is 0, so a fraction of 5 becomes ".05".
    text += "." + std::to_string(fraction / 10);
    if (fraction % 10 != 0) {
        text += std::to_string(fraction % 10);
    }
    return text;
}

std::string WithThousandsSeparators(std::int64_t num) {
    const std::string digits = std::to_string(num < 0 ? -num : num);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever a multiple of three digits remains, except at the very front.
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            text += ',';
        }
        text += digits[i];
    }
    return num < 0 ? "-" + text : text;
}

}  // namespace

std::string StringFormats::AbbreviateNumber(int num) {
    const std::int64_t kept = KeepThreeLeadingDigits(num);
    for (const Unit& unit : kUnits) {
        if (kept >= unit.size) {
            return InUnits(kept, unit.size) + unit.suffix;
        }
    }
    return WithThousandsSeparators(kept);
}

int StringFormats::RoundNumberToThreeDigits(int num) {
    for (const Unit& unit : kUnits) {
        if (num >= unit.size) {
            // Keeps whole units only: 1,234,567 becomes 1,000,000.
            return static_cast<int>(num - num % unit.size);
        }
    }
    return num;
}

}  // namespace tromble
