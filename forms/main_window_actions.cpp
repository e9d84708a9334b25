#include "main_window_actions.h"

#include "convert_request.h"

namespace tavrin {
namespace {

// The controls the actions use; a name missing from the description is a compile error.
constexpr std::string_view input = control(form1::window, "Text1").name;
constexpr std::string_view source = control(form1::window, "Combo1").name;
constexpr std::string_view target = control(form1::window, "Combo2").name;
constexpr std::string_view output = control(form1::window, "Text2").name;

void convert(const MainWindowToolkit& toolkit) {
    const ConvertOutcome outcome =
        convertRequest(toolkit.text(input), toolkit.listIndex(source), toolkit.listIndex(target));
    switch (outcome.kind) {
    case ConvertOutcome::Kind::Rejected:
        toolkit.showMessage(form1::applicationTitle, outcome.text);
        break;
    case ConvertOutcome::Kind::Written: toolkit.showOutput(output, outcome.text); break;
    case ConvertOutcome::Kind::Unchanged: break;
    }
}

// A failed copy is reported: otherwise the user would paste an older text, taking it for the
// result.
void copyOutput(const MainWindowToolkit& toolkit) {
    const std::string text = toolkit.text(output);
    if (!text.empty() && !toolkit.copyToClipboard(text))
        toolkit.showMessage(form1::applicationTitle, form1::outputNotCopied);
}

} // namespace

void runMainWindowAction(form1::Action action, const MainWindowToolkit& toolkit) {
    switch (action) {
    case form1::Action::SelectStartUnits:
        // The window opens showing 1 km as 1 km.
        toolkit.setListIndex(source, unit::Km);
        toolkit.setListIndex(target, unit::Km);
        break;
    case form1::Action::Convert: convert(toolkit); break;
    case form1::Action::ShowAboutWindow: toolkit.showAboutWindow(); break;
    case form1::Action::CopyOutput: copyOutput(toolkit); break;
    }
}

bool mainWindowActionAvailable(form1::Action action, const MainWindowToolkit& toolkit) {
    return action != form1::Action::CopyOutput || !toolkit.text(output).empty();
}

} // namespace tavrin
