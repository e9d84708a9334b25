/*
 * Splits a double into mantissa and power of two, rewrites it as an exact big integer times a
 * power of ten, and reads off the decimal digits. Rounding happens once, on the complete digits,
 * so no earlier error can tip a tie.
 */
#include "decimal_digits.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace tavrin {
namespace {

// A non-negative integer of any size, in base 2^32, lowest limb first.
class BigInteger {
public:
    explicit BigInteger(std::uint64_t value) {
        limbs = {std::uint32_t(value), std::uint32_t(value >> 32)};
        trim();
    }

    void multiply(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : limbs) {
            // The largest product plus carry, (2^32 - 1)^2 + 2^32 - 1, still fits 64 bits, so the
            // carry fits one new limb.
            const std::uint64_t product = std::uint64_t(limb) * factor + carry;
            limb = std::uint32_t(product);
            carry = product >> 32;
        }
        if (carry)
            limbs.push_back(std::uint32_t(carry));
    }

    // largestPowerInALimb must equal base to the power exponentOfIt. For 5^30 this multiplies
    // twice by 5^13 and once by 5^4 = 625.
    void multiplyByPowerOf(std::uint32_t base, int exponent, std::uint32_t largestPowerInALimb,
                           int exponentOfIt) {
        for (; exponent >= exponentOfIt; exponent -= exponentOfIt)
            multiply(largestPowerInALimb);
        std::uint32_t rest = 1;
        for (; exponent > 0; --exponent)
            rest *= base;
        multiply(rest);
    }

    // Divides in place and returns the remainder.
    std::uint32_t divide(std::uint32_t divisor) {
        std::uint64_t remainder = 0;
        for (auto limb = limbs.rbegin(); limb != limbs.rend(); ++limb) {
            // The remainder is below the divisor, so the quotient fits one limb.
            const std::uint64_t part = (remainder << 32) | *limb;
            *limb = std::uint32_t(part / divisor);
            remainder = part % divisor;
        }
        trim();
        return std::uint32_t(remainder);
    }

    bool isZero() const { return limbs.empty(); }

    // The number in decimal, without leading zeros (empty for zero). Leaves the integer at zero.
    std::string takeDecimal() {
        std::string reversed;
        while (!isZero()) {
            std::uint32_t chunk = divide(1'000'000'000);
            for (int i = 0; i < 9; ++i, chunk /= 10)
                reversed += char('0' + chunk % 10);
        }
        // Each chunk gives nine digits, lowest first, so the topmost one may leave its padding
        // zeros at the end.
        while (!reversed.empty() && reversed.back() == '0')
            reversed.pop_back();
        return {reversed.rbegin(), reversed.rend()};
    }

private:
    void trim() {
        while (!limbs.empty() && limbs.back() == 0)
            limbs.pop_back();
    }

    std::vector<std::uint32_t> limbs;
};

// Rounds to `significant` digits, half to even. True when the carry adds a digit in front
// ("999" becomes "1000").
bool roundDigits(std::string& digits, std::size_t significant) {
    if (digits.size() <= significant)
        return false;
    const char first = digits[significant];
    // To two digits, "125" stays "12" (a tie, 2 is even), while "135" becomes "14" and "1251"
    // becomes "13".
    const bool beyondHalf =
        first > '5' ||
        (first == '5' && (digits.find_first_not_of('0', significant + 1) != std::string::npos ||
                          (digits[significant - 1] - '0') % 2 == 1));
    digits.resize(significant);
    if (!beyondHalf)
        return false;
    for (std::size_t i = significant; i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    // Only nines were left, and all are now zeros: "9996" to three digits becomes "100", and the
    // caller moves the point.
    digits.insert(digits.begin(), '1');
    digits.pop_back();
    return true;
}

} // namespace

DecimalDigits decimalDigits(double value, int significant) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const int biased = int(bits >> 52 & 0x7ff);
    std::uint64_t mantissa = bits & ((std::uint64_t(1) << 52) - 1);
    if (biased != 0)
        mantissa |= std::uint64_t(1) << 52;
    // |value| = mantissa × 2^binaryExponent exactly.
    const int binaryExponent = (biased == 0 ? 1 : biased) - 1075;

    DecimalDigits result;
    result.negative = bits >> 63;
    if (mantissa == 0)
        return result;

    // 2^-n = 5^n / 10^n, so |value| = integer × 10^decimalExponent with an exact integer.
    BigInteger integer(mantissa);
    int decimalExponent = 0;
    if (binaryExponent >= 0) {
        integer.multiplyByPowerOf(2, binaryExponent, std::uint32_t(1) << 31, 31);
    } else {
        integer.multiplyByPowerOf(5, -binaryExponent, 1'220'703'125, 13); // 5^13
        decimalExponent = binaryExponent;
    }
    result.digits = integer.takeDecimal();
    // For 0.5 the integer is 2^52 × 5^53 = 5 × 10^52, which has 53 digits; with decimalExponent
    // -53 the point follows 0 digits.
    result.pointAfter = int(result.digits.size()) + decimalExponent;
    if (roundDigits(result.digits, std::size_t(significant)))
        ++result.pointAfter;
    // pointAfter counts from the front, so dropping trailing zeros leaves it valid.
    result.digits.erase(result.digits.find_last_not_of('0') + 1);
    return result;
}

} // namespace tavrin
