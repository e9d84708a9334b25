// Prints the build settings as the C++ program has them, one per line, for the test that
// compares them with the configured values.
#include "build_values.h"

#include <cstdio>
#include <initializer_list>

int main() {
    using namespace tavrin::build;
    for (const char* value : {appId, authorName, authorEmail, homepage, version})
        std::printf("%s\n", value);
    return 0;
}
