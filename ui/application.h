// What the program sets up on the application before its first window opens.
#pragma once

#include <QString>

class QApplication;

namespace tavrin {

// The application's title, as message boxes show it in their caption.
QString applicationTitle();

void setUpApplication(QApplication& application);

} // namespace tavrin
