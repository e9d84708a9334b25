// The differences a scenario found, one line each, so a test in either toolkit's framework can
// assert there are none and print them all if there are.
#pragma once

#include "unit_catalogue.h"

#include <sstream>
#include <string>
#include <string_view>

namespace tavrin::scenarios {

class Mismatches {
public:
    // Names the scenario or table row the following checks belong to (the parts are joined).
    template <typename... Parts> void in(const Parts&... parts) {
        std::ostringstream name;
        (name << ... << parts);
        current = name.str();
    }

    template <typename Actual, typename Expected>
    void expectEqual(const Actual& actual, const Expected& expected, std::string_view what) {
        if (actual == expected)
            return;
        std::ostringstream line;
        line << current << ": " << what << " is " << shown(actual) << ", expected "
             << shown(expected) << "\n";
        found += line.str();
    }

    // A list's selection, printed as the unit's list text rather than its index.
    void expectUnit(UnitIndex actual, UnitIndex expected, std::string_view what) {
        if (actual != expected)
            expectEqual(unitText(actual), unitText(expected), what);
    }

    void expect(bool condition, std::string_view what) {
        if (!condition)
            found.append(current).append(": not ").append(what).append("\n");
    }

    bool none() const { return found.empty(); }
    const std::string& report() const { return found; }

private:
    template <typename T> static const T& shown(const T& value) { return value; }
    static std::string shown(std::string_view text) {
        return std::string("\"").append(text).append("\"");
    }
    static std::string shown(const std::string& text) { return shown(std::string_view(text)); }
    static std::string shown(const char* text) { return shown(std::string_view(text)); }

    static std::string_view unitText(UnitIndex unit) {
        return isUnit(unit) ? unitTable[std::size_t(unit)].listText : "no unit";
    }

    std::string current;
    std::string found;
};

} // namespace tavrin::scenarios
