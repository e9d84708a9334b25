// The messages a recording message box was asked to show, as the scenarios read them: text,
// caption, and whether the scenario's window owned it.
#pragma once

#include "form1_scenario_runs.h"
#include "recording_message_box.h"

#include <type_traits>
#include <vector>

namespace tavrin {

template <typename Window>
std::vector<scenarios::form1::ShownMessage> shownMessages(const RecordingMessageBox<Window>& boxes,
                                                          std::type_identity_t<Window> owner) {
    std::vector<scenarios::form1::ShownMessage> shown;
    for (const typename RecordingMessageBox<Window>::Shown& box : boxes.shown)
        shown.push_back({box.text, box.caption, box.owner == owner});
    return shown;
}

} // namespace tavrin
