// Number texts too long to write out in a test.
#pragma once

#include <string>
#include <string_view>

namespace tavrin {

// "head", then `count` zeros, then "tail".
inline std::string withZeros(std::string_view head, std::size_t count, std::string_view tail = {}) {
    std::string text(head);
    text.append(count, '0');
    text += tail;
    return text;
}

} // namespace tavrin
