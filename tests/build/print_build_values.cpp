// Prints the build settings as the C++ program has them, one a line, for the test that checks
// them against the values the build was configured with.
#include "build_values.h"

#include <cstdio>
#include <initializer_list>

int main() {
    using namespace tavrin::build;
    for (const char* value : {appId, authorName, authorEmail, homepage, version})
        std::printf("%s\n", value);
    return 0;
}
