// Shows a modal message box with an OK button. Passed in to the window, so tests can see the
// message without having to answer a real box.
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
