// Which key events a message box takes: only those of keys pressed while it is shown. A key
// held down as the box opens (the Enter that converted a refused number) repeats into it, and
// its repeat would answer the box the user has not yet read.
#pragma once

#include <algorithm>
#include <vector>

namespace tavrin {

enum class KeyEvent {
    Press,  // the key went down
    Repeat, // held down, the key repeats its press
    Release,
};

class MessageBoxKeys {
public:
    // Whether the box takes the event of the key, named by the toolkit's code for it: a press
    // is the box's, and so are that key's repeats and its release after it.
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
