"""What both tests of the real program need: a private X server, and checks that say what held."""

import os
import subprocess
import sys


class Failure(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Failure(what)
    print(f"ok: {what}")


def start_x():
    """Starts Xvfb on a free display, points DISPLAY at it and returns the server's process."""
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x768x24",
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
