"""Reads the running program through AT-SPI, as a screen reader does, with real keys (xdotool):
the two unit lists' names, roles, values, descriptions and states; the events when a list's text
names no unit and then a unit again; and the output box's events for each result while the focus
stays in the list where Enter converted.
Prints what it reads; exits with 1 at the first difference, 2 if the program never shows.
  screen_reader_view.py
"""
import subprocess
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

from screen_reader_client import descendants, fail, program, pump_until  # noqa: E402

WARNING = "Keine Einheit dieser Liste"
LISTS = {
    "Ausgangseinheit": "Die Einheit der eingegebenen Zahl",
    "Zieleinheit": "Die Einheit, in die umgerechnet wird",
}
OUTPUT = "Ergebnis"
OUTPUT_DESCRIPTION = (
    "Die umgerechnete Zahl oder ein Hinweis, zu kopieren mit Strg+C oder über das Kontextmenü"
)

events = []
text_changes = []


def name_of(accessible):
    """The accessible's name, or None where it is gone."""
    try:
        return accessible.get_name()
    except GLib.GError:
        return None


def heard(event):
    # Sources are kept by their names, read at once: a proxy object heard in an event need not
    # be the one the test found, and the object may be gone by the time it is compared.
    source = name_of(event.source)
    events.append((event.type, source))
    if event.type.startswith("object:text-changed:"):
        text_changes.append((event.type, source, event.any_data))


def states(accessible):
    return sorted(Atspi.StateType(s).value_nick for s in accessible.get_state_set().get_states())


def field_of(combo):
    """The list's edit field: what a screen reader reads as the list's value."""
    for i in range(combo.get_child_count()):
        child = combo.get_child_at_index(i)
        if child is not None and child.get_role() == Atspi.Role.TEXT:
            return child
    return None


def value_of(combo):
    field = field_of(combo)
    return Atspi.Text.get_text(field, 0, -1) if field else None


def tell(combo, when):
    print(
        "%s: name %r, role %r, value %r, description %r, states %s"
        % (
            when,
            combo.get_name(),
            combo.get_role_name(),
            value_of(combo),
            combo.get_description(),
            ", ".join(states(combo)),
        )
    )


def expect(combo, name, value, description, when):
    tell(combo, when)
    if combo.get_name() != name:
        fail("%s: the name is %r, expected %r" % (when, combo.get_name(), name))
    if combo.get_role() != Atspi.Role.COMBO_BOX:
        fail("%s: the role is %r" % (when, combo.get_role_name()))
    if value_of(combo) != value:
        fail("%s: the value is %r, expected %r" % (when, value_of(combo), value))
    if combo.get_description() != description:
        fail("%s: the description is %r, expected %r" % (when, combo.get_description(), description))
    for needed in ("enabled", "focusable", "showing", "expandable"):
        if needed not in states(combo):
            fail("%s: not %s" % (when, needed))


def type_into(combo, text):
    """A click into the list's field, all of its text selected, and the text typed."""
    extents = field_of(combo).get_extents(Atspi.CoordType.SCREEN)
    x, y = extents.x + extents.width // 3, extents.y + extents.height // 2
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)
    subprocess.run(["xdotool", "key", "ctrl+a"], check=True)
    subprocess.run(["xdotool", "type", "--delay", "30", text], check=True)


def main():
    listener = Atspi.EventListener.new(heard)
    for kind in (
        "object:property-change:accessible-description",
        "object:property-change:accessible-name",
        "object:state-changed",
        "object:text-changed",
    ):
        listener.register(kind)

    if not pump_until(lambda: program() is not None, 15):
        print("the program does not show on the accessibility bus")
        sys.exit(2)
    combos = []
    pump_until(
        lambda: len([a for a in descendants(program()) if a.get_role() == Atspi.Role.COMBO_BOX]) == 2
    )
    combos = [a for a in descendants(program()) if a.get_role() == Atspi.Role.COMBO_BOX]
    names = [c.get_name() for c in combos]
    if sorted(names) != sorted(LISTS):
        fail("the lists are called %r" % names)
    source = combos[names.index("Ausgangseinheit")]
    target = combos[names.index("Zieleinheit")]
    for combo in (source, target):
        expect(combo, combo.get_name(), "Km", LISTS[combo.get_name()], "at open")

    # A text that names no unit: the warning starts the description, with an event.
    events.clear()
    type_into(source, "xyz")
    warned = WARNING + ". " + LISTS["Ausgangseinheit"]
    if not pump_until(lambda: source.get_description() == warned and value_of(source) == "xyz"):
        tell(source, "after xyz")
        fail("no warning heard for the source list")
    expect(source, "Ausgangseinheit", "xyz", warned, "source \"xyz\"")
    expect(target, "Zieleinheit", "Km", LISTS["Zieleinheit"], "target meanwhile")
    if not any(t.startswith("object:property-change:accessible-description")
               and s == "Ausgangseinheit" for t, s in events):
        fail("no event told of the source list's new description")

    # A unit again: the warning goes at once, and the name never changed.
    type_into(source, "Km")
    if not pump_until(lambda: source.get_description() == LISTS["Ausgangseinheit"]):
        fail("the warning stays")
    expect(source, "Ausgangseinheit", "Km", LISTS["Ausgangseinheit"], "source \"Km\"")

    # Another selection changes the value, not the name.
    type_into(target, "Meilen")
    pump_until(lambda: value_of(target) == "Meilen")
    expect(target, "Zieleinheit", "Meilen", LISTS["Zieleinheit"], "target \"Meilen\"")
    renamed = [t for t, s in events if t.startswith("object:property-change:accessible-name")
               and s in LISTS]
    if renamed:
        fail("a list was renamed: %r" % renamed)

    # Enter in the target list converts the "1" from Km to Meilen, twice with the same result.
    # Each time the output box reports object:text-changed:delete and :insert, even though the
    # focus stays in the list's field.
    outputs = [a for a in descendants(program()) if a.get_name() == OUTPUT]
    if len(outputs) != 1:
        fail("%d objects called %r" % (len(outputs), OUTPUT))
    output = outputs[0]
    print("output box: role %r, description %r, states %s"
          % (output.get_role_name(), output.get_description(), ", ".join(states(output))))
    if output.get_description() != OUTPUT_DESCRIPTION:
        fail("the output box's description is %r" % output.get_description())
    for before, after in (("1", "0,621"), ("0,621", "0,621")):
        text_changes.clear()
        subprocess.run(["xdotool", "key", "Return"], check=True)
        expected = [("object:text-changed:delete", before), ("object:text-changed:insert", after)]
        told = lambda: [(t, d) for t, s, d in text_changes if s == OUTPUT]
        if not pump_until(lambda: told() == expected):
            fail("after Enter the output box told %r, expected %r; all text changes heard: %r"
                 % (told(), expected, text_changes))
        print("Enter: the output box told %r" % told())
        if Atspi.Text.get_text(output, 0, -1) != after:
            fail("the output box shows %r" % Atspi.Text.get_text(output, 0, -1))
        if "focused" not in states(field_of(target)):
            fail("the focus left the target list: %s" % ", ".join(states(field_of(target))))
    print("PASS")


main()
