// Prints the unit catalogue, one unit a line, in list order: its category and its list text,
// apart by a tab. The test of the texts written for people reads it.
#include "unit_catalogue.h"

#include <cstddef>
#include <cstdio>

int main() {
    constexpr const char* categoryNames[] = {"Length", "Temperature", "Volume", "Mass"};
    for (const tavrin::UnitRow& row : tavrin::unitTable)
        std::printf("%s\t%.*s\n", categoryNames[static_cast<std::size_t>(row.category)],
                    static_cast<int>(row.listText.size()), row.listText.data());
    return 0;
}
