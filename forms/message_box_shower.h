// How a window tells the user something that needs an answer: a modal box with an OK button.
// Given to the window, so that tests can see what it says without answering a box. Each front
// end shows it with its own kind of window as the owner.
#pragma once

#include <string_view>

namespace tavrin {

template <typename Window> class MessageBoxShower {
public:
    virtual ~MessageBoxShower() = default;
    // Modal to the owner; returns once the user has answered. The texts are UTF-8.
    virtual void show(Window owner, std::string_view caption, std::string_view text) = 0;
};

} // namespace tavrin
