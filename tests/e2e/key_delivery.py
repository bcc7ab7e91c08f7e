"""Keys sent through the X server, each followed until the program has taken it.

The program's state file (KUMINARABE_STATE_FILE) counts the key presses it read from the X server
("arrived") and those a window of it took ("taken"). Between the two sits Qt's accessibility
bridge when a screen reader is on: it holds each key until the desktop's registry has answered,
or its own wait has run out. So a test that sends a key waits, bounded and generously, until the
program has taken it, and can tell a key that never came from one the program took and then did
nothing with. A key that was never taken is sent once more, and the output says so.
"""

import ctypes
import json
import subprocess
import time

from xserver import Failure

# The bridge lets a key through 100 ms after it came at the latest, however slow the reader; keys
# have been taken within a second with the machine loaded seven times over (see RESULTS.md).
TAKE_SECONDS = 15


def key_counts(state_file):
    """(arrived, taken) from the state file; (0, 0) before the program has written one."""
    for _ in range(50):
        try:
            keys = json.loads(state_file.read_text(encoding="utf-8"))["keys"]
            return keys["arrived"], keys["taken"]
        except FileNotFoundError:
            return 0, 0
        except json.JSONDecodeError:
            time.sleep(0.05)
    raise Failure("the program's state file cannot be read")


def _taken_after(state_file, before, seconds):
    deadline = time.monotonic() + seconds
    while True:
        now = key_counts(state_file)
        if now[1] > before[1] or time.monotonic() > deadline:
            return now
        time.sleep(0.02)


def send_key(state_file, key, window=None):
    """Sends `key` (to `window` with the keyboard, when given) and returns once the program has
    taken it; a key not taken in time is sent once more, saying what became of it."""
    focus = ["windowfocus", "--sync", window] if window else []
    for attempt in (1, 2):
        before = key_counts(state_file)
        sent = time.monotonic()
        subprocess.run(["xdotool", *focus, "key", key], check=True)
        now = _taken_after(state_file, before, TAKE_SECONDS)
        if now[1] > before[1]:
            waited = time.monotonic() - sent
            if waited > 1:
                print(f"note: {key} was taken {waited:.1f} s after it was sent")
            return
        fate = ("the program read it but none of its windows took it" if now[0] > before[0]
                else "it never reached the program")
        if attempt == 2:
            raise Failure(f"{key} was sent twice and never taken: {fate}")
        print(f"note: {key} not taken in {TAKE_SECONDS} s ({fate}): sending it once more")


def _xlib():
    x = ctypes.CDLL("libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XDisplayKeycodes.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int),
                                   ctypes.POINTER(ctypes.c_int)]
    x.XGetKeyboardMapping.restype = ctypes.POINTER(ctypes.c_ulong)
    x.XGetKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_ubyte, ctypes.c_int,
                                      ctypes.POINTER(ctypes.c_int)]
    x.XChangeKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                         ctypes.POINTER(ctypes.c_ulong), ctypes.c_int]
    x.XFree.argtypes = [ctypes.c_void_p]
    x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]
    return x


def keys_for(characters):
    """Gives each of `characters` a key of its own on the X server's keyboard, on keys it leaves
    spare, for as long as the server runs. xdotool types a character the keyboard lacks by putting
    it on a spare key for the moment of the press only, and a program that looks the key up once
    it is spare again reads no character (see RESULTS.md); a key of its own is read as it was
    pressed. Send each afterwards by its keysym, "U" and its code point."""
    x = _xlib()
    display = x.XOpenDisplay(None)
    if not display:
        raise Failure("the X server cannot be reached to give characters their keys")
    try:
        low, high, per = ctypes.c_int(), ctypes.c_int(), ctypes.c_int()
        x.XDisplayKeycodes(display, low, high)
        count = high.value - low.value + 1
        syms = x.XGetKeyboardMapping(display, low.value, count, per)
        spare = [low.value + k for k in range(count)
                 if not any(syms[k * per.value + i] for i in range(per.value))]
        x.XFree(syms)
        wanted = sorted(set(characters))
        if len(spare) < len(wanted):
            raise Failure(f"the keyboard has {len(spare)} spare keys, not {len(wanted)}")
        for code, c in zip(spare, wanted):
            x.XChangeKeyboardMapping(display, code, 1, (ctypes.c_ulong * 1)(0x1000000 | ord(c)), 1)
        x.XSync(display, 0)
    finally:
        x.XCloseDisplay(display)
