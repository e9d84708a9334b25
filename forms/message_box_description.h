// The layout of the message box for a front end that draws its own: message top left, OK
// centred below, margins around. The caption is the application's title.
#pragma once

#include "twips.h"

#include <string_view>

namespace tavrin::message_box {

inline constexpr std::string_view okText = "OK";

// 75 x 23 pixels at 96 dpi, Windows' standard dialog button size.
inline constexpr TwipsSize okSize{1125, 345};

// Around the contents, and between the message and the button.
inline constexpr int margin = 180;
inline constexpr int gap = 180;

} // namespace tavrin::message_box
