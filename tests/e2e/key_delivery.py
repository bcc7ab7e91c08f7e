"""Keys sent through the X server, each followed until the program has taken it.

The program's state file (KUMINARABE_STATE_FILE) counts the key presses it read from the X server
("arrived") and those a window of it took ("taken"). Between the two sits Qt's accessibility
bridge when a screen reader is on: it holds each key until the desktop's registry has answered,
or its own wait has run out. So a test that sends a key waits, bounded and generously, until the
program has taken it, and can tell a key that never came from one the program took and then did
nothing with. A key that was never taken is sent once more, and the output says so.
"""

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
