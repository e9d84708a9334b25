// Prints the unit catalogue in list order, one unit per line: category, a tab, list text. Read
// by the test of the texts for people.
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
