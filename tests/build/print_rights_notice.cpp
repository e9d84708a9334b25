// Prints the first line of the About window's rights notice, "Copyright © <year> <holder>", for
// the test that checks the packages' copyright and licence against it.
#include "uberf_description.h"

#include <cstdio>
#include <string_view>

int main() {
    const std::string_view notice = tavrin::uberf::rightsNotice;
    const std::string_view line = notice.substr(0, notice.find('\n'));
    std::printf("%.*s\n", int(line.size()), line.data());
    return 0;
}
