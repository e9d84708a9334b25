// A link whose command cannot start says so: a message box over the About window, with the
// program's title as caption, names the address, and the window stays open. The same happens
// when the opener starts and then fails, as soon as the launcher notices. The test makes the
// launcher fail every start, or none. Besides what uberf_scenario_runs.h lists, the driver offers:
//   messages()   the message boxes shown since the test began (texts, captions, and whether
//                the About window owned each)
//   failStartedCommands()  make every command started so far fail, like an opener that exits
//                with an error
#pragma once

#include "form1_scenario_runs.h"
#include "mismatches.h"
#include "uberf_scenarios.h"

#include <string>
#include <string_view>

namespace tavrin::scenarios::uberf {

// The message for an address that could not be opened.
inline std::string unopenedMessage(std::string_view address) {
    return "Die Adresse\n" + std::string(address) + "\nkonnte nicht geöffnet werden.";
}

template <typename Driver>
void expectUnopenedMessage(Driver& d, const Click& link, std::size_t messagesBefore,
                           Mismatches& m) {
    const std::vector<form1::ShownMessage> shown = d.messages();
    m.expectEqual(shown.size(), messagesBefore + 1, "messages shown");
    if (shown.size() == messagesBefore + 1) {
        m.expectEqual(shown.back().text, unopenedMessage(*link.argument), "the message");
        m.expectEqual(shown.back().caption, messageCaption, "its caption");
        m.expect(shown.back().ownedByTheWindow, "owned by the About window");
    }
}

template <typename Driver> Mismatches aLinkThatCannotBeOpenedSaysSo(Driver& d) {
    Mismatches m;
    // Each link, clicked as in the clicks that start commands.
    for (const Click& link : clicks) {
        if (!startsACommand(link))
            continue;
        m.in("a click on ", link.control);
        const std::size_t commandsBefore = d.commands().size();
        const std::size_t messagesBefore = d.messages().size();
        d.click(link.control);
        m.expectEqual(d.commands().size(), commandsBefore + 1, "commands tried");
        expectUnopenedMessage(d, link, messagesBefore, m);
        m.expect(d.isShown(), "the About window shown");
    }
    m.in("a click on a label that is no link");
    const std::size_t messagesBefore = d.messages().size();
    d.click("Label4");
    m.expectEqual(d.messages().size(), messagesBefore, "messages shown");
    return m;
}

// The launcher starts each command; one message comes only when the opener then fails.
template <typename Driver> Mismatches aLinkWhoseOpenerFailsLaterSaysSo(Driver& d) {
    Mismatches m;
    for (const Click& link : clicks) {
        if (!startsACommand(link))
            continue;
        m.in("a click on ", link.control);
        const std::size_t messagesBefore = d.messages().size();
        d.click(link.control);
        m.expectEqual(d.messages().size(), messagesBefore, "messages shown at the start");
        d.failStartedCommands();
        expectUnopenedMessage(d, link, messagesBefore, m);
        d.failStartedCommands(); // nothing left to fail
        m.expectEqual(d.messages().size(), messagesBefore + 1, "messages shown in all");
        m.expect(d.isShown(), "the About window shown");
    }
    return m;
}

} // namespace tavrin::scenarios::uberf
