"""What the screen-reader tests' AT-SPI clients share: running the events' loop, walking the
accessible tree, and finding the program on the accessibility bus."""
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

PROGRAM = "Tavrin Einheitenumrechner Beta"


def pump_until(condition, seconds=10.0):
    """Runs the events' loop, as a screen reader does, until the condition holds."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        if condition():
            return True
        time.sleep(0.02)
    return condition()


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def descendants(accessible):
    for i in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(i)
        if child is not None:
            yield child
            yield from descendants(child)


def program():
    """The running program's application object, or None while it is not on the bus."""
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        application = desktop.get_child_at_index(i)
        if application is not None and application.get_name() == PROGRAM:
            return application
    return None
