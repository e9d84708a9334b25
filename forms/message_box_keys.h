// A message box takes only keys pressed while it is shown. A key held down as it opens (the
// Enter that converted a refused number) would otherwise repeat into it and close it unread.
#pragma once

#include <algorithm>
#include <vector>

namespace tavrin {

enum class KeyEvent {
    Press,  // the key went down
    Repeat, // auto-repeat while held down
    Release,
};

class MessageBoxKeys {
public:
    // Whether the box takes this event (key = the toolkit's key code). Every press is taken;
    // repeats and the release only for keys pressed while the box is shown.
    bool takes(int key, KeyEvent event) {
        const auto pressed = std::find(pressedWhileShown.begin(), pressedWhileShown.end(), key);
        const bool ours = pressed != pressedWhileShown.end();
        switch (event) {
        case KeyEvent::Press:
            if (!ours)
                pressedWhileShown.push_back(key);
            return true;
        case KeyEvent::Repeat: return ours;
        case KeyEvent::Release:
            if (ours)
                pressedWhileShown.erase(pressed);
            return ours;
        }
        return false;
    }

private:
    std::vector<int> pressedWhileShown; // a few keys at most
};

} // namespace tavrin
