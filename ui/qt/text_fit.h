// Fitting the platform's font to the windows' fixed layout: the places and sizes are fixed in
// twips, and the default font of a Linux desktop is wider than the one they were laid out for.
#pragma once

#include "form_description.h"

#include <QFont>
#include <QList>

class QWidget;

namespace tavrin {

// A line edit keeps two pixels each side of its text, and one for the cursor: what a combo
// box's edit field needs besides the widest entry.
inline constexpr int lineEditTextMargins = 2 * 2 + 1;

// The largest font, from `font` down in half points, in which every one of the controls shows
// its text whole: a label's lines (wrapped at words if it wraps) in its contents, a button's
// caption, every entry of a combo box in its edit field (other controls have no fixed text).
// The smallest tried when none does.
QFont largestFittingFont(QFont font, const QList<const QWidget*>& controls);

// Gives the window the largest such font for all of its controls that take the window's font
// and show a text of the window's own; those with a font of their own keep it. A control that
// fits alone (fitsAlone) gets the largest font for itself, from the window's font down; one
// that shows a setting (showsSetting) is fitted on its own from the fitted window font down, so
// that a long setting shrinks no other text.
void fitWindowFont(QWidget& window, const WindowDescription& description);

} // namespace tavrin
