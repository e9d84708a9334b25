// Application setup before the first window opens: name (the message boxes' caption), icon,
// accessibility, and Qt's own texts in German.
#pragma once

class QApplication;

namespace tavrin {

void setUpApplication(QApplication& application);

// Loads Qt's German translations (installed with the program's package) into the application.
void installGermanQtTexts(QApplication& application);

} // namespace tavrin
