// Converts the program's UTF-8 texts to and from the UTF-16 of the Windows API.
#pragma once

#include <string>
#include <string_view>

namespace tavrin {

std::wstring wideFromUtf8(std::string_view utf8);
std::string utf8FromWide(std::wstring_view wide);

} // namespace tavrin
