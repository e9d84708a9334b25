// Between the program's UTF-8 texts and the UTF-16 ones that Windows takes and gives.
#pragma once

#include <string>
#include <string_view>

namespace tavrin {

std::wstring wideFromUtf8(std::string_view utf8);
std::string utf8FromWide(std::wstring_view wide);

} // namespace tavrin
