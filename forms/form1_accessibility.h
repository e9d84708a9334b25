// What assistive technology calls the main window's boxes and lists, which have no caption of
// their own to be known by.
#pragma once

#include "form1_description.h"

#include <array>
#include <string_view>

namespace tavrin::form1 {

struct AccessibleName {
    int id;
    std::string_view name; // UTF-8
};

inline constexpr std::array<AccessibleName, 4> accessibleNames{{
    {Text1, "Zahl"},
    {Combo1, "Ausgangseinheit"},
    {Text2, "Ergebnis"},
    {Combo2, "Zieleinheit"},
}};

} // namespace tavrin::form1
