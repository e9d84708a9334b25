"""Writes texts into the running program's input box and a unit list's field through AT-SPI's
EditableText (insertText, setTextContents), as typing from Orca or a braille display does. Each
field keeps the limit of longestInput characters (code points, as Python counts them), and only
a text that is really refused shows the message, which this client closes with OK.
Prints what it does; exits with 1 at the first difference, 2 if the program never shows.
  screen_reader_edits.py
"""
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

from screen_reader_client import descendants, fail, program, pump_until  # noqa: E402

LONGEST = 2000
MESSAGE = ("Der Text ist zu lang und wurde nicht übernommen.\n"
           "Ein Feld fasst höchstens %d Zeichen." % LONGEST)
EMOJI = "\U0001F600"


def input_box():
    application = program()
    if application is None:
        return None
    for accessible in descendants(application):
        if accessible.get_role() == Atspi.Role.TEXT and accessible.get_name() == "Zahl":
            return accessible
    return None


def list_field(name):
    """The edit field of the unit list of that name."""
    for accessible in descendants(program()):
        if accessible.get_role() == Atspi.Role.COMBO_BOX and accessible.get_name() == name:
            for i in range(accessible.get_child_count()):
                child = accessible.get_child_at_index(i)
                if child is not None and child.get_role() == Atspi.Role.TEXT:
                    return child
    return None


def text_of(field):
    return Atspi.Text.get_text(field, 0, -1)


def message_boxes():
    """The program's windows that show the message, each with its OK button."""
    boxes = []
    application = program()
    for i in range(application.get_child_count()):
        window = application.get_child_at_index(i)
        if window is None:
            continue
        try:
            parts = list(descendants(window))
            if any(p.get_role() == Atspi.Role.LABEL and p.get_name() == MESSAGE for p in parts):
                boxes.append([p for p in parts if p.get_role() == Atspi.Role.PUSH_BUTTON])
        except GLib.GError:
            continue  # a box that closed while it was read is no longer shown
    return boxes


def utf16_length(text):
    return len(text.encode("utf-16-le")) // 2


def expect_taken(field, when, expected):
    if not pump_until(lambda: text_of(field) == expected):
        fail("%s: the box holds %d characters, expected %d"
             % (when, len(text_of(field)), len(expected)))
    if message_boxes():
        fail("%s: a message shows though the text was taken" % when)
    print("%s: taken, %d characters" % (when, len(expected)))


def expect_refused(field, when, kept):
    if not pump_until(lambda: len(message_boxes()) == 1):
        fail("%s: no message shows" % when)
    if not pump_until(lambda: text_of(field) == kept):
        fail("%s: the box holds %d characters, expected its %d"
             % (when, len(text_of(field)), len(kept)))
    buttons = message_boxes()[0]
    if len(buttons) != 1:
        fail("%s: the message has %d buttons" % (when, len(buttons)))
    Atspi.Action.do_action(buttons[0], 0)
    if not pump_until(lambda: not message_boxes()):
        fail("%s: the message stays after its OK button" % when)
    if text_of(field) != kept:
        fail("%s: the box changed after the message" % when)
    print("%s: refused with the message, the box keeps %d characters" % (when, len(kept)))


def main():
    if not pump_until(lambda: input_box() is not None, 15):
        print("the program's input box does not show on the accessibility bus")
        sys.exit(2)
    field = input_box()

    Atspi.EditableText.set_text_contents(field, "12")
    expect_taken(field, "setTextContents \"12\"", "12")
    Atspi.EditableText.insert_text(field, 2, "5", 1)
    expect_taken(field, "insertText \"5\" at the end", "125")

    full = EMOJI * LONGEST
    Atspi.EditableText.set_text_contents(field, full)
    expect_taken(field, "setTextContents of as many emoji as the box takes", full)

    Atspi.EditableText.set_text_contents(field, "7" * (LONGEST + 1))
    expect_refused(field, "setTextContents of one character too many", full)

    Atspi.EditableText.insert_text(field, 0, "1", 1)
    expect_refused(field, "insertText into the full box", full)

    ten_megabytes = "7" * 10_000_000
    Atspi.EditableText.set_text_contents(field, ten_megabytes)
    expect_refused(field, "setTextContents of ten megabytes", full)

    Atspi.EditableText.set_text_contents(field, "1")
    expect_taken(field, "setTextContents \"1\" again", "1")
    filling = EMOJI * (LONGEST - 1)
    Atspi.EditableText.insert_text(field, 1, filling, utf16_length(filling))
    expect_taken(field, "insertText that fills the box", "1" + filling)

    # A list's field keeps the same limit.
    source = list_field("Ausgangseinheit")
    if source is None:
        fail("the source list has no edit field")
    before = text_of(source)
    Atspi.EditableText.set_text_contents(source, "x" * (LONGEST + 1))
    expect_refused(source, "setTextContents of one character too many into the source list",
                   before)
    Atspi.EditableText.set_text_contents(source, "x" * LONGEST)
    expect_taken(source, "setTextContents of a full source list", "x" * LONGEST)
    print("PASS")


main()
