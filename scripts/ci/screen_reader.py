#!/usr/bin/env python3
"""Reads the program as a screen reader does, through the accessibility bus
(AT-SPI), and fails when an interactive object has no name.

    screen_reader.py PROGRAM SCREENSHOT_DIR

Run on an X server with a window manager, inside a D-Bus session
(dbus-run-session). It starts PROGRAM, types a last period into the freshly
opened window and reads the first tab's results by their names and texts and
its footer's line, turns to each of the four tabs, opens a date edit's
drop-down calendar (whose columns must be headed by the day names, and whose
next day, reached by a key, must be heard under its own with its whole date)
and the dating summary (with its ultrasound and IVF boxes ticked), and in
each lists every interactive object whose name is empty."""
import datetime
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# What a user operates, or reads by moving the focus there: these roles and
# whatever takes the focus (a table's cells among them). The rest (panels,
# labels, headers) only groups or describes it.
INTERACTIVE = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_COMBO_BOX,
    pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_PAGE_TAB_LIST, pyatspi.ROLE_MENU_ITEM,
    pyatspi.ROLE_LINK, pyatspi.ROLE_SLIDER, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_TABLE, pyatspi.ROLE_LIST, pyatspi.ROLE_CALENDAR,
}

TURKISH_DAYS = ["Pazartesi", "Salı", "Çarşamba", "Perşembe", "Cuma", "Cumartesi", "Pazar"]
TURKISH_MONTHS = ["Ocak", "Şubat", "Mart", "Nisan", "Mayıs", "Haziran", "Temmuz", "Ağustos",
                  "Eylül", "Ekim", "Kasım", "Aralık"]

program, shots = sys.argv[1], sys.argv[2]
problems = []


def fail(message):
    sys.exit(f"screen-reader: FAILED: {message}")


def wait_for(what, find, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.2)
    fail(f"no {what} within {seconds} seconds")


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def is_interactive(node):
    states = node.getState()
    return node.getRole() in INTERACTIVE or states.contains(pyatspi.STATE_FOCUSABLE)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def path_of(node):
    parts = []
    while node is not None and node.getRole() != pyatspi.ROLE_APPLICATION:
        parts.append(f"{node.getRoleName()} '{node.name}'")
        node = node.parent
    return " / ".join(reversed(parts))


def is_calendar_corner(node):
    """The cell where a calendar's row of day names meets its column of week
    numbers: it holds nothing to name, and the keys that move between days
    never reach it."""
    if node.getRole() != pyatspi.ROLE_TABLE_CELL or node.name:
        return False
    table, index = node.parent.queryTable(), node.getIndexInParent()
    return (table.getRowAtIndex(index), table.getColumnAtIndex(index)) == (0, 0)


def check_names(where, root):
    """Every interactive object under root that is not hidden must have a
    name, also where it is scrolled out of view: a reader reaches it too."""
    checked = 0
    for node in walk(root):
        if not node.getState().contains(pyatspi.STATE_VISIBLE):
            continue
        if not is_interactive(node):
            continue
        checked += 1
        if not node.name.strip() and not is_calendar_corner(node):
            problems.append(f"{where}: no name: {path_of(node)}")
    print(f"screen-reader: {where}: {checked} interactive objects")
    if checked < 5:
        fail(f"{where}: only {checked} interactive objects: is the page read at all?")


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def by_name(root, role, name):
    for node in walk(root):
        if node.getRole() == role and node.name == name:
            return node
    return None


def window_of(app, title):
    for window in app:
        if window is not None and window.name == title:
            return window
    return None


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   LC_ALL="tr_TR.UTF-8", LANG="tr_TR.UTF-8")
log = open(os.path.join(shots, "screen-reader-program.log"), "w")
process = subprocess.Popen([program], env=environment, stdout=log, stderr=subprocess.STDOUT)
try:
    def find_app():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == process.pid:
                return app
        return None

    app = wait_for("application on the accessibility bus", find_app)
    main = wait_for("window 'Nuvelta '", lambda: window_of(app, "Nuvelta "))
    time.sleep(1)  # its first paint and the window manager's focus

    # A last period typed at once, without a click, and its results heard.
    picked = datetime.date.today() - datetime.timedelta(days=45)
    xdotool("type", "--delay", "60", picked.strftime("%d%m%Y"))
    time.sleep(0.5)
    expected = {"Gebelik Haftası": "6  Hafta  3  gün"}
    for label, days in [("T Doğum Tarihi", 280), ("12 Gebelik Haftası", 84),
                        ("24 Gebelik Haftası", 168), ("32 Gebelik Haftası", 224),
                        ("37 Gebelik Haftası", 259), ("40 Gebelik Haftası", 280),
                        ("41 Gebelik Haftası", 287)]:
        day = picked + datetime.timedelta(days=days)
        expected[label] = f"{day.day}.{day.month:02d}.{day.year}"
    for label, value in expected.items():
        field = by_name(main, pyatspi.ROLE_TEXT, label)
        if field is None:
            fail(f"no text field named '{label}'")
        heard = text_of(field)
        if heard != value:
            fail(f"'{label}' reads '{heard}', not '{value}' (typed {picked})")
    # The footer's line is the name of its status text, markup aside.
    footer = next((node for node in walk(main) if node.getRole() == pyatspi.ROLE_LABEL
                   and node.name.startswith("6+3 · ")), None)
    if footer is None or "<" in footer.name:
        fail("no footer status named '6+3 · …' after the typed date")
    expected["footer"] = footer.name
    print("screen-reader: the first tab reads " +
          "; ".join(f"{label}: {value}" for label, value in expected.items()))

    tabs = next((n for n in walk(main) if n.getRole() == pyatspi.ROLE_PAGE_TAB_LIST), None)
    if tabs is None:
        fail("no page tab list")
    pages = [tab for tab in tabs if tab.getRole() == pyatspi.ROLE_PAGE_TAB]
    if len(pages) != 4:
        fail(f"{len(pages)} tabs, not 4: {[page.name for page in pages]}")
    for page in pages:
        page.queryAction().doAction(0)
        time.sleep(0.8)  # the pages slide
        check_names(f"tab '{page.name}'", main)

    # A date edit's drop-down calendar: the first tab's.
    pages[0].queryAction().doAction(0)
    time.sleep(0.8)
    dropdown = by_name(main, pyatspi.ROLE_PUSH_BUTTON, "Takvimi aç")
    if dropdown is None or not showing(dropdown):
        fail("no 'Takvimi aç' button on the first tab")
    # A drop-down is no child of the application: a reader meets it by the
    # focus it takes.
    focused = []
    listener = lambda event: event.detail1 and focused.append(event.source)
    pyatspi.Registry.registerEventListener(listener, "object:state-changed:focused")
    dropdown.queryAction().doAction(0)
    context = GLib.MainContext.default()

    def focus_in_calendar():
        while context.pending():
            context.iteration(False)
        return next((node for node in focused if node.name == "Son Adet Tarihi"
                     and node.getRole() == pyatspi.ROLE_TABLE), None)

    days = wait_for("focus in the drop-down calendar", focus_in_calendar, 10)

    # The days' columns are headed by the day names (a Turkish week starts on
    # Monday), and a day the keys move to is heard under its own.
    table = days.queryTable()
    headers = [table.getColumnDescription(column) for column in range(table.nColumns)]
    if headers != ["Hafta"] + TURKISH_DAYS:
        fail(f"the drop-down calendar's columns are headed {headers}")
    focused.clear()
    xdotool("key", "Right")
    following = picked + datetime.timedelta(days=1)

    def focus_on_day():
        while context.pending():
            context.iteration(False)
        return next((node for node in focused if node.getRole() == pyatspi.ROLE_TABLE_CELL), None)

    day = wait_for("focus on the next day", focus_on_day, 10)
    column = table.getColumnAtIndex(day.getIndexInParent())
    heard = (day.name, table.getColumnHeader(column).name, day.description)
    weekday = TURKISH_DAYS[following.weekday()]
    whole_date = f"{following.day} {TURKISH_MONTHS[following.month - 1]} {following.year} {weekday}"
    if heard != (str(following.day), weekday, whole_date):
        fail(f"the day after {picked} is heard as {heard}")
    print(f"screen-reader: the drop-down calendar is headed {', '.join(headers)}; "
          f"Right reaches {heard[0]} under {heard[1]}, described as {heard[2]}")
    pyatspi.Registry.deregisterEventListener(listener, "object:state-changed:focused")
    popup = days
    while popup.parent is not None and popup.parent.getRole() != pyatspi.ROLE_APPLICATION:
        popup = popup.parent
    check_names("the drop-down calendar", popup)
    xdotool("key", "Left")  # back to the typed day, which the summary starts from
    xdotool("key", "Escape")
    time.sleep(0.3)

    summary_button = by_name(main, pyatspi.ROLE_PUSH_BUTTON, "Özet")
    if summary_button is None or not showing(summary_button):
        fail("no 'Özet' button on the first tab")
    summary_button.queryAction().doAction(0)
    summary = wait_for("window 'Gebelik Özeti'", lambda: window_of(app, "Gebelik Özeti"))
    time.sleep(0.5)
    for box in ("Ultrason", "Tüp bebek (IVF) transferi"):
        check = by_name(summary, pyatspi.ROLE_CHECK_BOX, box)
        if check is None:
            fail(f"no check box named '{box}' in the summary")
        check.queryAction().doAction(0)
    time.sleep(0.5)
    subprocess.run(["import", "-window", "root", os.path.join(shots, "screen-reader.png")],
                   check=True)
    check_names("the summary", summary)
finally:
    process.terminate()
    process.wait(timeout=10)

if problems:
    print("\n".join(problems), file=sys.stderr)
    fail(f"{len(problems)} interactive objects without a name")
print("screen-reader: every interactive object has a name")
