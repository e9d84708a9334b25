// A message box shower that shows nothing and records each message and its owner; the window
// tests use it instead of a box that waits for an answer.
#pragma once

#include "message_box_shower.h"

#include <string>
#include <string_view>
#include <vector>

namespace tavrin {

template <typename Window> class RecordingMessageBox final : public MessageBoxShower<Window> {
public:
    struct Shown {
        Window owner;
        std::string caption; // UTF-8
        std::string text;    // UTF-8
    };

    void show(Window owner, std::string_view caption, std::string_view text) override {
        shown.push_back({owner, std::string(caption), std::string(text)});
    }

    std::vector<Shown> shown;
};

} // namespace tavrin
