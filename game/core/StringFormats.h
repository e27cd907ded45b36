#pragma once
/// Large numbers as short labels, for prize amounts.
#include <string>

namespace tromble {

class StringFormats {
public:
    /// `num` cut to its three leading digits and written with a unit: "12.3K", "1.23M", "2.14B"
    /// (at most two decimals, "." as the decimal point); numbers below 1000 as they are ("999").
    /// Negative numbers are written in full with "," between thousands.
    static std::string AbbreviateNumber(int num);

    /// `num` rounded down to whole thousands from 1000 on, to whole millions above 999,999 and to
    /// whole billions above 999,999,999; smaller (and negative) numbers unchanged.
    static int RoundNumberToThreeDigits(int num);
};

}  // namespace tromble
