"""The game follows the desktop's contrast preference, through a private session bus with a
stand-in for the desktop portal (run under dbus-run-session):

- the portal says contrast 0: the designed look; flipped to 1 while the game runs: the
  high-contrast look, drawn (the window's background turns black); back to 0: designed again;
- a portal without the contrast key and GNOME's high-contrast on: the high-contrast look;
- no portal on the bus: the designed look, and nothing said about it;
- contrast=normal in the settings file wins over a desktop that asks for high contrast.

What the window shows is read from the program's state file and from the X server's pixels.
"""

import json
import os
import pathlib
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(__file__))
from xserver import Failure, check, reported, start_x  # noqa: E402

WAIT_SECONDS = 20
STAND_IN = pathlib.Path(__file__).with_name("portal_stand_in.py")


class Portal:
    def __init__(self, *args):
        self.process = subprocess.Popen([sys.executable, str(STAND_IN), *args], text=True,
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        if self.process.stdout.readline().strip() != "ready":
            raise Failure("the stand-in portal did not start")

    def send(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()

    def stop(self):
        self.process.stdin.close()
        self.process.wait(timeout=10)


class Game:
    def __init__(self, program, home, contrast=None):
        self.state_file = home / "state.json"
        config = home / ".config" / "kuminarabe"
        config.mkdir(parents=True, exist_ok=True)
        settings = config / "kuminarabe.conf"
        settings.write_text(f"[General]\ncontrast={contrast}\n" if contrast else "")
        env = dict(os.environ, HOME=str(home), XDG_CONFIG_HOME=str(home / ".config"),
                   QT_QPA_PLATFORM="xcb", KUMINARABE_STATE_FILE=str(self.state_file))
        self.process = subprocess.Popen([program], env=env, stderr=subprocess.PIPE, text=True)

    def state(self):
        try:
            return json.loads(self.state_file.read_text(encoding="utf-8"))
        except (FileNotFoundError, json.JSONDecodeError):
            return None

    def wait_for_look(self, look, what):
        deadline = time.monotonic() + WAIT_SECONDS
        while time.monotonic() < deadline:
            state = self.state()
            if state and state.get("look") == look:
                check(True, what)
                return state
            time.sleep(0.05)
        raise Failure(f"{what}: the window shows {self.state() and self.state().get('look')}")

    def holds_look(self, look, seconds, what):
        """The look stays as it is while the desktop's answer could have come."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            state = self.state()
            if state and state.get("look") != look:
                raise Failure(f"{what}: the window turned {state.get('look')}")
            time.sleep(0.1)
        check(self.state() is not None and self.state().get("look") == look, what)

    def background(self):
        """The colour of the window's background below the grade list."""
        x, y = self.state()["at"]["grades"]
        out = subprocess.run(["import", "-window", "root", "-crop", f"1x1+{x}+{y + 60}",
                              "txt:-"], capture_output=True, text=True, check=True).stdout
        return out.splitlines()[-1].split()[2]

    def stop(self):
        self.process.terminate()
        _, errors = self.process.communicate(timeout=20)
        return errors


def run(program):
    server = start_x("1024x768")
    try:
        with tempfile.TemporaryDirectory() as folder:
            home = pathlib.Path(folder)

            portal = Portal("portal", "0")
            game = Game(program, home / "a")
            game.wait_for_look("designed", "contrast 0: the designed look")
            game.holds_look("designed", 1.5, "contrast 0: it stays designed")
            designed = game.background()
            portal.send("contrast 1")
            game.wait_for_look("high", "contrast flipped to 1 while running: the high-contrast look")
            time.sleep(0.3)
            check(game.background() != designed and game.background().startswith("#000000"),
                  f"the background is drawn black (was {designed})")
            portal.send("contrast 0")
            game.wait_for_look("designed", "back to 0: the designed look again")
            game.stop()
            portal.stop()

            portal = Portal("gnome", "true")
            game = Game(program, home / "b")
            game.wait_for_look("high", "no contrast key, GNOME's high-contrast on: high contrast")
            game.stop()

            game = Game(program, home / "c", contrast="normal")
            game.holds_look("designed", 2, "contrast=normal in the settings file wins")
            game.stop()
            portal.stop()

            game = Game(program, home / "d")
            game.holds_look("designed", 2, "no portal on the bus: the designed look")
            errors = game.stop()
            said = [line for line in errors.splitlines()
                    if "portal" in line.lower() or "dbus" in line.lower()]
            check(not said, f"nothing said about the missing portal {said}")
    finally:
        server.terminate()


if __name__ == "__main__":
    sys.exit(reported(lambda: run(sys.argv[1])))
