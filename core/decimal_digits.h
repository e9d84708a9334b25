// A double's decimal digits, correctly rounded, computed exactly with big integers.
// Not std::to_chars: its formatting tables would be a third of the Windows program.
#pragma once

#include <string>

namespace tavrin {

// |value| ≈ 0,d1d2…dn × 10^pointAfter, where digits = "d1d2…dn": at most `significant` digits,
// rounded half to even from the exact value, with no trailing zeros.
struct DecimalDigits {
    bool negative = false;
    std::string digits; // empty for zero
    int pointAfter = 0; // the point follows this many digits
};

// For finite values; significant is at least 1.
DecimalDigits decimalDigits(double value, int significant);

} // namespace tavrin
