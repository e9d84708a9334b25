// What the program sets up on the application before its first window opens: its name, which
// is the title message boxes show in their caption, its icon, its accessibility, and Qt's own
// texts in German.
#pragma once

class QApplication;

namespace tavrin {

void setUpApplication(QApplication& application);

// Loads Qt's German translations (installed with the program's package) into the application.
void installGermanQtTexts(QApplication& application);

} // namespace tavrin
