// What the program sets up on the application before its first window opens: its name, which
// is the title message boxes show in their caption, its icon, and its accessibility.
#pragma once

class QApplication;

namespace tavrin {

void setUpApplication(QApplication& application);

} // namespace tavrin
