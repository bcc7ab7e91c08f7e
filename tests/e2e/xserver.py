"""What both tests of the real program need: a private X server, and checks that say what held."""

import os
import subprocess
import sys
import time


class Failure(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Failure(what)
    print(f"ok: {what}")


def start_x(size="1024x768"):
    """Starts Xvfb on a free display, points DISPLAY at it and returns the server's process."""
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", f"{size}x24",
                               "-noreset", "-nolisten", "tcp"], pass_fds=[write],
                              stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as pipe:
        number = pipe.readline().strip()
    if not number:
        raise Failure("Xvfb did not start")
    os.environ["DISPLAY"] = ":" + number
    return server


def reported(body):
    """Runs a test's body and prints the closing line a test log is read by; the exit code."""
    try:
        body()
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        print("0 passed, 1 failed")
        return 1
    print("1 passed, 0 failed")
    return 0


# The designed window, in its own units: the board's corner and a cell's side.
DESIGNED_SIZE = (605, 600)
BOARD_AT = (60, 120)
CELL = 80


def window_geometry(window):
    """The window's place and size on the screen, as the X server has it."""
    out = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window], capture_output=True,
                         text=True, check=True).stdout
    g = dict(line.split("=", 1) for line in out.split())
    return int(g["X"]), int(g["Y"]), int(g["WIDTH"]), int(g["HEIGHT"])


def drawn_cell(geometry, cell):
    """Where a board cell must be drawn in a window of this geometry: the designed place times
    min(width / 605, height / 600), centred in the window. (left, top, width, height)"""
    x, y, w, h = geometry
    s = min(w / DESIGNED_SIZE[0], h / DESIGNED_SIZE[1])
    ox, oy = (w - DESIGNED_SIZE[0] * s) / 2, (h - DESIGNED_SIZE[1] * s) / 2
    return (x + ox + (BOARD_AT[0] + CELL * (cell % 4)) * s,
            y + oy + (BOARD_AT[1] + CELL * (cell // 4)) * s, CELL * s, CELL * s)


def resize_window(window, width, height, seconds=20):
    """Resizes through the X server, as a window manager does, and waits until it holds."""
    subprocess.run(["xdotool", "windowsize", "--sync", window, str(width), str(height)],
                   check=True)
    deadline = time.monotonic() + seconds
    while window_geometry(window)[2:] != (width, height):
        if time.monotonic() > deadline:
            raise Failure(f"the window did not take {width} x {height}: {window_geometry(window)}")
        time.sleep(0.05)
