// The main window's message box, where a front end draws its own: the message at the top left,
// the OK button centred below it, margins around both. Its caption is the application's title.
#pragma once

#include "twips.h"

#include <string_view>

namespace tavrin::message_box {

inline constexpr std::string_view okText = "OK";

// 75 x 23 pixels at 96 dots per inch, Windows' own size for a dialog's button.
inline constexpr TwipsSize okSize{1125, 345};

// Between the box's edges and what it holds, and between the message and the button.
inline constexpr int margin = 180;
inline constexpr int gap = 180;

} // namespace tavrin::message_box
