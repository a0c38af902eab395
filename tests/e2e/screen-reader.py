#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Orvenal Technology Services
# SPDX-License-Identifier: GPL-3.0-or-later

"""The program as a screen reader meets it: through AT-SPI, the accessibility bus that Orca
listens on, while a user works the keyboard (xdotool) on a desktop with a window manager.
Run inside an X session with the accessibility bus up:
    screen-reader.py PROGRAM XPROBE QT_VERSION

Checks that every settled total is told once, in plain words, and never the grey ones in
between; that the focus stays on Exit; that F10 reaches the menus, whose options are told as
items that can be checked where the toolkit says so (Qt 6.8 on); and that the support window
arrives as a named dialog whose text can be read.

Roles are compared by their numbers, not their names: AT-SPI's names changed ("push button"
is "button" from Debian 13 on) while the roles did not."""
import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402
import pyatspi  # noqa: E402

program = sys.argv[1]
xprobe = sys.argv[2]
# The Qt the program was built with, as "6.8.2": from 6.8 on it tells screen readers more.
qt_version = tuple(int(part) for part in sys.argv[3].split(".")[:2])
events = []

BUTTON, MENU_ITEM, TEXT = pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_TEXT
FRAME, DIALOG, LABEL = pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG, pyatspi.ROLE_LABEL


def record(event):
    try:
        # An announcement's words come with the event; a notification's are its name.
        words = event.any_data if event.type == "object:announcement" else event.source.name
        events.append((event.type, event.source.getRole(), words, event.detail1))
    except Exception:  # the source went away meanwhile
        pass


for kind in ("object:state-changed:showing", "object:state-changed:focused",
             "object:text-changed", "object:announcement", "window:activate"):
    pyatspi.Registry.registerEventListener(record, kind)


def pump(seconds, until=lambda: False):
    """Lets events arrive for up to so many seconds, or until the condition holds."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        if until():
            return True
        time.sleep(0.02)
    return until()


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def step(message):
    print("ok -", message)
    sys.stdout.flush()


def settle():
    """Returns once the program has handled every key sent so far and what it told the
    accessibility bus meanwhile has been received: it answers a ping on X after the keys (one
    connection, in order), then a call on the bus after what it sent there before."""
    main = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Orvenal Kestrine$"],
                          capture_output=True, text=True).stdout.split()
    if main:
        subprocess.run(["timeout", "10", xprobe, "ping", main[0]], check=True)
    app = application()
    if app is not None:
        app.getRoleName()  # a call answered by the program itself
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def key(*names):
    for name in names:
        if name == "alt":
            # Alt alone, as a hand presses it: down, and up once the program has had the press.
            # Sent as one keystroke, the two can reach a busy program together, and Qt's menu
            # bar then enters and leaves its keyboard mode on the one keystroke: the focus goes
            # to Options and straight back.
            subprocess.run(["xdotool", "keydown", name], check=True)
            settle()
            subprocess.run(["xdotool", "keyup", name], check=True)
        else:
            subprocess.run(["xdotool", "key", name], check=True)
        settle()


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "orvenal-kestrine":
            return app
    return None


def find(role, name):
    return pyatspi.findDescendant(application(), lambda o: o.getRole() == role and o.name == name)


def text_of(accessible):
    text = accessible.queryText()
    return text.getText(0, text.characterCount)


def announcements():
    """What was told to be heard, both ways a program tells what nobody sees: announcements,
    and notifications that start showing. Words told both ways would be heard twice."""
    return [words for kind, role, words, shown in events
            if kind == "object:announcement" or
            (kind == "object:state-changed:showing" and role == pyatspi.ROLE_NOTIFICATION and
             shown)]


def told_after(action, expected_count, what):
    """Does the action and returns what was announced, once the announcements have come."""
    events.clear()
    action()
    if not pump(15, lambda: len(announcements()) >= expected_count):
        fail(f"{what}: {len(announcements())} announcements, not {expected_count}")
    settle()  # anything more would have come by now
    told = announcements()
    if len(told) != expected_count:
        fail(f"{what}: announced {told}")
    return told


def focus_moves(name):
    """Presses a key and returns what the accessibility focus moved to, in order."""
    events.clear()
    key(name)
    return [(role, who) for kind, role, who, on in events
            if kind == "object:state-changed:focused" and on]


def walk_menus(entry, steps):
    """Enters the menu bar by the entry key and walks it key by key; each step is a key and
    the role and name the focus must end on. Exit must never take the focus while a menu is
    open: a screen reader would speak it instead of the menu."""
    heard = []
    for name, expected in [(entry, steps[0][1])] + steps[1:]:
        moves = focus_moves(name)
        heard.append(f"{name}: {', '.join(who for _, who in moves) or 'nothing'}")
        if not moves or moves[-1] != expected:
            fail(f"after {' '.join(h.split(':')[0] for h in heard)} the focus is on "
                 f"{moves[-1] if moves else 'nothing new'}, not {expected} ({'; '.join(heard)})")
        if expected != (BUTTON, "Exit") and (BUTTON, "Exit") in moves:
            fail(f"Exit took the focus while a menu was open ({'; '.join(heard)})")
    return heard


def roll(keys, expected_count, what):
    return told_after(lambda: key(*keys), expected_count, what)


environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
process = subprocess.Popen([program], env=environment, stderr=subprocess.DEVNULL)
try:
    if not pump(20, lambda: application() is not None and find(FRAME, "Orvenal Kestrine")):
        fail("the main window does not reach the accessibility bus")
    exit_button = find(BUTTON, "Exit")
    if not pump(10, lambda: exit_button.getState().contains(pyatspi.STATE_FOCUSED)):
        fail("Exit does not have the focus at start")
    step("the main window is on the accessibility bus, with the focus on Exit")

    # A quick roll: one announcement of the settled total, not 500, and its grey totals are
    # not sent to the screen reader either (they would swamp it).
    six_total = find(TEXT, "Six-sided dice total")
    told = roll(["6"], 1, "a quick roll by key")
    if told != ["Six-sided dice: " + text_of(six_total)]:
        fail(f"announced {told}, while the box shows {text_of(six_total)!r}")
    changes = [e for e in events if e[0].startswith("object:text-changed") and e[2] == six_total.name]
    if len(changes) > 4:
        fail(f"{len(changes)} text changes of the result box reached the screen reader")
    step(f"a quick roll by key is told once: {told[0]!r}")

    # F10, Down, Down, Enter: Options, Quick Rolling, chosen by keyboard.
    key("F10", "Down", "Down", "Return")
    quick_rolling = find(MENU_ITEM, "Quick Rolling")
    if not pump(5, lambda: not quick_rolling.getState().contains(pyatspi.STATE_CHECKED)):
        fail("F10, Down, Down, Enter did not turn Quick Rolling off")
    # F10, Down, Enter: Show Actual Rolls.
    key("F10", "Down", "Return")
    line = find(TEXT, "Actual rolls")
    if not pump(5, lambda: line.getState().contains(pyatspi.STATE_SHOWING)):
        fail("F10, Down, Enter did not show the actual rolls")
    step("F10 opens the menus; Quick Rolling off and Show Actual Rolls on, by keyboard")

    # Both options are items that can be checked, unchecked as well as checked, so that a
    # screen reader says "Quick Rolling, not checked". Qt tells that from 6.8 on.
    if qt_version >= (6, 8):
        for option in (quick_rolling, find(MENU_ITEM, "Show Actual Rolls")):
            if not option.getState().contains(pyatspi.STATE_CHECKABLE):
                fail(f"{option.name} is not told as an item that can be checked")
        step("both options are told as items that can be checked, Quick Rolling unchecked")

    twenty_total = find(TEXT, "Twenty-sided dice total")
    told = roll(["t"], 1, "a single roll by key")
    expected = f"Twenty-sided dice: {text_of(twenty_total)}. {text_of(line)}"
    if told != [expected]:
        fail(f"announced {told}, not {[expected]}")
    step(f"a single roll is told with its actual rolls: {told[0]!r}")

    # The same total twice is told twice: no dice, a total of 0 each time.
    count = find(TEXT, "Number of four-sided dice")
    count.queryEditableText().setTextContents("0")
    told = roll(["4", "4"], 2, "two rolls of no dice")
    if told != ["Four-sided dice: 0. 0d4: "] * 2:
        fail(f"announced {told}")
    step("the same total twice is told twice")

    # A click on a picture is told as well.
    picture = find(BUTTON, "Roll eight-sided dice")
    extents = picture.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    click = ["xdotool", "mousemove", str(extents.x + extents.width // 2),
             str(extents.y + extents.height // 2), "click", "1"]
    told = told_after(lambda: subprocess.run(click, check=True), 1, "a click on a picture")
    eight_total = find(TEXT, "Eight-sided dice total")
    if told != [f"Eight-sided dice: {text_of(eight_total)}. {text_of(line)}"]:
        fail(f"announced {told}")
    if not exit_button.getState().contains(pyatspi.STATE_FOCUSED):
        fail("the focus left Exit")
    step(f"a click on a picture is told, and the focus stays on Exit: {told[0]!r}")

    # The whole menu bar by keyboard, as a screen reader follows it: F10 opens the first
    # menu, Alt alone only enters the menu bar; then across to Help and down to About, back,
    # and out with Escape to Exit, where the focus was.
    options, help_menu = (MENU_ITEM, "Options"), (MENU_ITEM, "Help")
    about, show_actual = (MENU_ITEM, "About"), (MENU_ITEM, "Show Actual Rolls")
    heard = walk_menus("F10", [(None, options), ("Right", about), ("Left", show_actual),
                               ("Right", about), ("Escape", (BUTTON, "Exit"))])
    step("F10 through the menus is heard as " + "; ".join(heard))
    heard = walk_menus("alt", [(None, options), ("Right", help_menu), ("Down", about),
                               ("Escape", help_menu), ("Left", options),
                               ("Down", show_actual), ("Escape", options),
                               ("Escape", (BUTTON, "Exit"))])
    step("Alt alone through the menus is heard as " + "; ".join(heard))

    # F10, Right, Enter: Help, About. The support window arrives as a dialog.
    events.clear()
    key("F10", "Right", "Return")
    if not pump(10, lambda: any(kind == "window:activate" and role == DIALOG and
                                name == "Technical Support" for kind, role, name, _ in events)):
        fail(f"no dialog named Technical Support was activated: {events}")
    support = find(DIALOG, "Technical Support")
    label = pyatspi.findDescendant(support, lambda o: o.getRole() == LABEL)
    if "For technical support please contact us at" not in (label.name or ""):
        fail("the support text cannot be read")
    step("Help, About opens a dialog named Technical Support, its text readable")
finally:
    process.kill()
    process.wait()
