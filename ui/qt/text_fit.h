// Fits the platform's font to the windows' fixed layout: sizes are fixed in twips, and a Linux
// desktop's default font is wider than the one the layout was made for.
#pragma once

#include "form_description.h"

#include <QFont>
#include <QList>

class QWidget;

namespace tavrin {

// A line edit keeps two pixels on each side of its text, plus one for the cursor: the room a
// combo box's edit field needs beyond its widest entry.
inline constexpr int lineEditTextMargins = 2 * 2 + 1;

// The largest font, from `font` down in half points, in which every control shows its text
// whole: a label's (wrapped) lines, a button's caption, every entry of a combo box. Other
// controls have no fixed text. Falls back to the smallest size.
QFont largestFittingFont(QFont font, const QList<const QWidget*>& controls);

// Sets the window's font to the largest that fits its controls. Controls with their own font
// keep it. A fitsAlone control is fitted by itself, from the window's font. A control that
// showsSetting is fitted by itself from the fitted window font, so a long setting shrinks no
// other text.
void fitWindowFont(QWidget& window, const WindowDescription& description);

} // namespace tavrin
