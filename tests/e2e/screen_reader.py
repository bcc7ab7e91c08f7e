#!/usr/bin/python3
"""The real program as a screen reader reads it, through the accessibility bus (AT-SPI).

Run inside a private session bus (dbus-run-session): starts a private Xvfb and the AT-SPI bus,
runs the program with a fresh home folder, and through pyatspi walks its tree (roles, names,
states, grid coordinates), presses a tile through its action and watches the board change,
catches the events a screen reader reacts to when a tile moves and when the board is judged,
and follows the answer replay step by step to the answer it leaves on the board.
With --print, prints the tree for the title, a question and a judged board.

  dbus-run-session -- screen_reader.py <path to the kuminarabe program> [--print]
"""

import os
import subprocess
import sys
import tempfile
import time
from pathlib import Path

import pyatspi
from gi.repository import GLib

from key_delivery import send_key
from xserver import Failure, check, drawn_cell, reported, resize_window, start_x, window_geometry

WAIT_SECONDS = 20
WATCHED_EVENTS = ("object:state-changed:focused", "object:property-change:accessible-name",
                  "object:state-changed:showing")


def pump(seconds):
    deadline = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
        time.sleep(0.01)


def wait_until(what, test):
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        value = test()
        if value:
            return value
        pump(0.05)
    raise Failure(what)


def find_app(name):
    def app():
        for a in pyatspi.Registry.getDesktop(0):
            if a is not None and a.name == name:
                return a
        return None
    return wait_until(f"no application {name} on the bus", app)


def walk(obj):
    yield obj
    for child in obj:
        if child is not None:
            yield from walk(child)


def by_role(root, role):
    return [o for o in walk(root) if o.getRole() == role]


def states(obj):
    s = obj.getState()
    return {pyatspi.stateToString(x) for x in (pyatspi.STATE_FOCUSED, pyatspi.STATE_FOCUSABLE,
                                               pyatspi.STATE_SHOWING, pyatspi.STATE_ENABLED)
            if s.contains(x)}


def tree_text(obj, depth=0):
    lines = [f"{'  ' * depth}[{obj.getRoleName()}] {obj.name!r}"
             + (f" ({obj.description})" if obj.description else "")
             + (f" {' '.join(sorted(states(obj)))}" if states(obj) else "")]
    for child in obj:
        if child is not None and child.getRole() != pyatspi.ROLE_LIST:  # the grade list's items
            lines += tree_text(child, depth + 1)
    return lines


class Events:
    def __init__(self):
        self.seen = []
        pyatspi.Registry.registerEventListener(self.heard, *WATCHED_EVENTS)

    def heard(self, event):
        try:
            self.seen.append((event.type, event.source.getRoleName(), event.source.name,
                              event.detail1))
        except Exception:  # the source went away
            pass

    def take(self):
        seen, self.seen = self.seen, []
        return seen

    def take_once(self, test):
        """The events seen, once `test` holds of them or WAIT_SECONDS have passed."""
        deadline = time.monotonic() + WAIT_SECONDS
        while not test(self.seen) and time.monotonic() < deadline:
            pump(0.05)
        return self.take()


def open_window(app, window, state_file, key, role_test):
    send_key(state_file, key, window)
    return wait_until(f"{key} opened no window", lambda: next(
        (w for w in app if w is not None and role_test(w)), None))


def window_named(title):
    """The X window whose title holds `title`: a key sent before a new window has the keyboard
    goes to the window it blocks, and is dropped there, so the test gives it the keyboard, as a
    window manager would."""
    return subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", title],
                          capture_output=True, text=True, check=True).stdout.split()[0]


def secondary_windows(app, window, state_file):
    results = open_window(app, window, state_file, "s",
                          lambda w: w.getRole() == pyatspi.ROLE_DIALOG)
    table = next(t for t in by_role(results, pyatspi.ROLE_TABLE)
                 if t.getState().contains(pyatspi.STATE_SHOWING))
    grid = table.queryTable()
    headers = [grid.getColumnDescription(c) for c in range(grid.nColumns)]
    check(headers[1:] == ["免許皆伝", "総手数", "最短記録"] and grid.nRows == 5,
          "the results are a table with column headers")
    send_key(state_file, "Escape", window_named("成績"))
    wait_until("the results window stayed", lambda: not any(
        w is not None and w.getRole() == pyatspi.ROLE_DIALOG for w in app))
    help_window = open_window(app, window, state_file, "F1",
                              lambda w: w.getRole() == pyatspi.ROLE_DIALOG)
    text = next(t for t in walk(help_window) if t.getRole() == pyatspi.ROLE_TEXT
                and t.getState().contains(pyatspi.STATE_SHOWING)).queryText()
    check("ゲームの目的" in text.getText(0, text.characterCount),
          "the help is text a reader can read")
    send_key(state_file, "Escape", window_named("操作方法"))


def stable_names(table):
    """The cells' names, read until two readings agree (a tick can fall between two cells)."""
    names = None
    while True:
        again = [table[i].name for i in range(16)]
        if again == names:
            return names
        names = again


def watch_the_replay(frame, table, answer_button, events):
    """Presses the answer button and reads the board while the replay plays the answer: each
    step is heard as a move, and at the end the table reads the answer the tiles show."""
    readings = [stable_names(table)]
    events.take()
    answer_button.queryAction().doAction(0)
    # Bounded by the time between two steps, however long the whole replay takes.
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        pump(0.05)
        now = stable_names(table)
        if now != readings[-1]:
            readings.append(now)
            deadline = time.monotonic() + WAIT_SECONDS
        if len(readings) > 2 and "すき間" not in now:
            break
    check(len(readings) > 2 and "すき間" not in readings[-1],
          f"the replay reached the table: {len(readings)} readings")
    heard = events.take()
    # readings[1] is the question as it was set; each reading after it until the drop is a step.
    steps = list(zip(readings[1:-2], readings[2:-1]))
    # The first question of the first grade is scrambled with five moves.
    check(len(steps) == 5, f"five replay steps reached the table (counted {len(steps)})")
    for before, after in steps:
        old_gap, new_gap = before.index("すき間"), after.index("すき間")
        changed = [i for i in range(16) if before[i] != after[i]]
        moved = before[new_gap]
        check(sorted(changed) == sorted([old_gap, new_gap]) and after[old_gap] == moved,
              f"a replay step is one tile moved into the gap: {before} -> {after}")
        check(("object:state-changed:focused", "push button", moved, 1) in heard,
              f"the reader's focus follows the replayed tile {moved}")
    last_before, last = readings[-2], readings[-1]
    check([i for i in range(16) if last_before[i] != last[i]] == [last_before.index("すき間")],
          "the replay ends with the waiting tile dropped into the gap")
    answers = [l.name for l in by_role(frame, pyatspi.ROLE_LABEL)
               if l.getState().contains(pyatspi.STATE_SHOWING)]
    rows = ["".join(last[r * 4:r * 4 + 4]) for r in range(4)]
    check(all(any(row in a for a in answers) for row in rows),
          f"after the replay the table reads the answers: {rows}")


def bus_is_up():
    """Whether the accessibility bus has its name on the session bus (asked without starting it)."""
    return "boolean true" in subprocess.run(
        ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
         "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"],
        capture_output=True, text=True).stdout


def read_the_game(program, printing):
    """The checks, on the program started with a fresh home."""
    wait_until("the accessibility bus did not come up", bus_is_up)
    with tempfile.TemporaryDirectory() as home:
        # The state file counts the keys the program took (see key_delivery); nothing else is
        # read from it here.
        state_file = Path(home) / "state.json"
        env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=home + "/.config",
                   QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   KUMINARABE_STATE_FILE=str(state_file))
        game = subprocess.Popen([program], env=env)
        try:
            check_the_game(game, state_file, printing)
        finally:
            # Ended before its home is removed: it writes its state file to the last.
            game.kill()
            game.wait()


def check_the_game(game, state_file, printing):
    app = find_app("くみならべ")
    # A player's window has the keyboard: the X server has no window manager to give it.
    window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid",
                             str(game.pid)], capture_output=True, text=True,
                            check=True).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
    frame = wait_until("no window", lambda: app[0] if app.childCount else None)
    if printing:
        print("--- the title\n" + "\n".join(tree_text(frame)))
    check(frame.getRole() == pyatspi.ROLE_FRAME, "the window is a frame")

    table = wait_until("no board", lambda: (by_role(frame, pyatspi.ROLE_TABLE) or [None])[0])
    grid = table.queryTable()
    check(grid.nRows == 4 and grid.nColumns == 4 and table.childCount == 16,
          "the board is a 4 x 4 table of 16 cells")
    cells = [table[i] for i in range(16)]
    check(all(c.getRole() == pyatspi.ROLE_PUSH_BUTTON for c in cells),
          "every cell is a button")
    check(all(grid.getAccessibleAt(i // 4, i % 4).name == cells[i].name
              and grid.getRowAtIndex(i) == i // 4 and grid.getColumnAtIndex(i) == i % 4
              for i in range(16)), "cells are read in board order with their coordinates")
    check([c.name for c in cells].count("すき間") == 1, "one cell is named as the gap")

    buttons = {b.name: b for b in by_role(frame, pyatspi.ROLE_PUSH_BUTTON)}
    waiting = next(b for name, b in buttons.items() if name.startswith("待っている駒"))
    wait_until("the title phase does not end",
               lambda: buttons["出題"].getState().contains(pyatspi.STATE_ENABLED))
    labels = [l.name for l in by_role(frame, pyatspi.ROLE_LABEL)
              if l.getState().contains(pyatspi.STATE_SHOWING)]
    check("第1問" in labels and "この問題の手数 0手" in labels and "最短記録 200手" in labels,
          "the stage, the move count and the record read as text with their captions")
    named = {o.name for o in walk(frame) if o.getRole() in (
        pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_COMBO_BOX)}
    check({"本番", "練習", "効果音"} <= named, "the mode buttons and the sound box are named")
    if printing:
        print("--- a question\n" + "\n".join(tree_text(frame)))

    events = Events()
    gap = [c.name for c in cells].index("すき間")
    beside = gap - 1 if gap % 4 else gap + 1
    character = cells[beside].name
    cells[beside].queryAction().doAction(0)
    wait_until("the pressed tile did not slide", lambda: table[gap].name == character)
    check(table[beside].name == "すき間", "pressing a cell slides its tile, as a click does")
    focused = ("object:state-changed:focused", "push button", character, 1)
    heard = events.take_once(lambda seen: focused in seen)
    check(focused in heard, "the focus follows the moved tile")
    check("すき間は" in table[gap].description, "the moved tile tells where the gap is now")

    waiting.queryAction().doAction(0)
    alert = wait_until("no announcement of the judgement", lambda: next(
        (e for e in events.seen if e[0] == "object:state-changed:showing"
         and e[1] == "notification" and e[3] == 1), None))
    check("1行目" in alert[2] and ("4行とも正解" in alert[2] or "不正解" in alert[2]),
          f"the judgement is announced: {alert[2]}")
    marks = [l.name for l in by_role(frame, pyatspi.ROLE_LABEL)
             if "行目の判定" in l.description
             and l.getState().contains(pyatspi.STATE_SHOWING)]
    check(len(marks) == 4 and all(m in ("◎ 正解", "× 不正解") for m in marks),
          "the row marks read as right or wrong")
    pump(0.5)
    if printing:
        print("--- a judged board\n" + "\n".join(tree_text(frame)))
        print("--- events of the move and the judgement")
        for event in heard + events.take():
            print(event)
    watch_the_replay(frame, table, buttons["正解例"], events)
    secondary_windows(app, window, state_file)


def extents_at_double_size(program):
    """One run in a window made twice as large: every cell a reader reports stands where the
    cell is drawn at that size."""
    with tempfile.TemporaryDirectory() as home:
        env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=home + "/.config",
                   QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        game = subprocess.Popen([program], env=env)
        try:
            window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid",
                                     str(game.pid)], capture_output=True, text=True,
                                    check=True).stdout.split()[0]
            app = wait_until("no application on the bus", lambda: next(
                (a for a in pyatspi.Registry.getDesktop(0)
                 if a is not None and a.name == "くみならべ" and a.get_process_id() == game.pid),
                None))
            frame = wait_until("no window", lambda: app[0] if app.childCount else None)
            table = wait_until("no board",
                               lambda: (by_role(frame, pyatspi.ROLE_TABLE) or [None])[0])
            resize_window(window, 1210, 1200)
            geometry = window_geometry(window)

            def off_by(cell):
                e = table[cell].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                want = drawn_cell(geometry, cell)
                return max(abs(e.x - want[0]), abs(e.y - want[1]), abs(e.width - want[2]),
                           abs(e.height - want[3]))

            wait_until("the cells' extents did not follow the resize",
                       lambda: all(off_by(c) <= 2 for c in range(16)))
            check(all(off_by(c) <= 2 for c in range(16)),
                  "at 2x every cell a reader reports stands where it is drawn")
        finally:
            # Ended before its home is removed: it writes its state file to the last.
            game.kill()
            game.wait()


def main(argv):
    if len(argv) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    printing = "--print" in argv
    server = start_x("1920x1200")  # room for the window at twice its size
    bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    program = os.path.abspath(argv[1])
    try:
        return reported(lambda: read_the_game(program, printing) or extents_at_double_size(program))
    finally:
        bus.terminate()
        server.terminate()


if __name__ == "__main__":
    sys.exit(main(sys.argv))
