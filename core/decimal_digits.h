// A double's decimal digits, correctly rounded, worked out exactly with integers. The standard
// library's std::to_chars does the same, but its formatting tables would be a third of the
// Windows program.
#pragma once

#include <string>

namespace tavrin {

// |value| ≈ 0,d1d2…dn × 10^pointAfter with digits = "d1d2…dn": at most `significant` digits,
// rounded half to even from the value's exact decimal expansion, without trailing zeros.
struct DecimalDigits {
    bool negative = false;
    std::string digits; // empty for zero
    int pointAfter = 0; // where the decimal point stands after the first digits
};

// For finite values; significant is at least 1.
DecimalDigits decimalDigits(double value, int significant);

} // namespace tavrin
