// The longest texts the output box shows, each with an input and units that produce it:
// - the core's longest number texts, from Km into cm (times 100000, so the input is the
//   text's digits shifted five places);
// - the category messages;
// - texts the box once showed only in part.
#pragma once

#include "convert_request.h"
#include "number_text.h"
#include "unit_catalogue.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace tavrin::scenarios {

struct WrittenOutput {
    std::string input;
    UnitIndex source;
    UnitIndex target;
    std::string written; // UTF-8, what the output box shows
};

// The input that converts from Km to cm into the number text "-d,ddddddddddddddE±xxx".
inline std::string kmInputForCm(const std::string& text) {
    const std::size_t e = text.find('E');
    std::string digits = text.substr(1, e);
    std::erase(digits, ',');
    digits.pop_back(); // the E
    const int exponent = std::atoi(text.c_str() + e + 1);
    // The input is digits × 10^shift: the comma after the first digit means 10^-14, and the
    // conversion multiplies by 10^5.
    const int shift = exponent - int(digits.size() - 1) - 5;
    if (shift >= 0)
        return "-" + digits + std::string(std::size_t(shift), '0');
    return "-0," + std::string(std::size_t(-shift) - digits.size(), '0') + digits;
}

inline std::vector<WrittenOutput> longestOutputs() {
    std::vector<WrittenOutput> outputs;
    for (const std::string& text : longestNumberTexts())
        outputs.push_back({kmInputForCm(text), unit::Km, unit::Cm, text});
    for (std::size_t i = 0; i < unitCount; ++i) {
        // Each category's message: from its first unit into a unit of the next category.
        const UnitCategory category = unitTable[i].category;
        if (i > 0 && unitTable[i - 1].category == category)
            continue;
        const auto other = static_cast<UnitIndex>((i + unitCount - 1) % unitCount);
        outputs.push_back({"1", UnitIndex(i), other, std::string(categoryMessage(category))});
    }
    // "-1,77000000007865E-05" and "-7,66666659766666E+304".
    for (WrittenOutput once :
         {WrittenOutput{"32", unit::Fahrenheit, unit::Celsius, {}},
          WrittenOutput{"-1234567890123456" + std::string(290, '0'), unit::Km, unit::Meilen, {}}}) {
        once.written = convertRequest(once.input, once.source, once.target).text;
        outputs.push_back(once);
    }
    return outputs;
}

} // namespace tavrin::scenarios
