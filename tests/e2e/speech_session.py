"""A private desktop that speaks: X server, sound server, accessibility bus, speech server and
the screen reader, each started here and ended here, and the reader's words as they come.

Run inside a private session bus (dbus-run-session). Everything lives under one temporary
folder: the home, the runtime folder (the sockets), the reader's preferences. The reader's
debug log goes to a pseudo-terminal, which it writes line by line (to a file it writes through
an 8 KB buffer, so the last words would come late); a thread reads it as it comes.
"""

import os
import pty
import re
import signal
import subprocess
import tempfile
import threading
import time
import tty

from xserver import Failure, start_x

START_SECONDS = 60
STOP_SECONDS = 5
# One utterance in the reader's log: the text in quotes, then the voice it is spoken in. A text
# with line breaks goes on in lines indented by 18 characters.
UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*)'\s*(?:voice=\S+\s*)?\{[^{}]*\}\s*$", re.DOTALL)
CONTINUED = " " * 18


class Log:
    """The reader's debug log, read from the pseudo-terminal it writes to."""

    def __init__(self, path):
        self.lines = []
        self.path = path
        self._lock = threading.Lock()
        self._master, slave = pty.openpty()
        tty.setraw(slave)  # no line-end translation, no echo
        self.terminal = os.ttyname(slave)
        self._slave = slave
        self._file = open(path, "w", encoding="utf-8")
        self._thread = threading.Thread(target=self._read, daemon=True)
        self._thread.start()

    def _read(self):
        pending = b""
        while True:
            try:
                chunk = os.read(self._master, 65536)
            except OSError:
                return
            if not chunk:
                return
            pending += chunk
            *whole, pending = pending.split(b"\n")
            text = [line.decode("utf-8", "replace") for line in whole]
            with self._lock:
                self.lines += text
            self._file.write("".join(line + "\n" for line in text))
            self._file.flush()

    def mark(self):
        with self._lock:
            return len(self.lines)

    def since(self, mark):
        with self._lock:
            return self.lines[mark:]

    def close(self):
        os.close(self._slave)
        os.close(self._master)
        self._thread.join(timeout=STOP_SECONDS)
        self._file.close()


def utterances(lines):
    """The texts spoken in these log lines, in order."""
    spoken = []
    for i, line in enumerate(lines):
        if "SPEECH OUTPUT: '" not in line:
            continue
        entry = [line]
        for more in lines[i + 1:]:
            if not more.startswith(CONTINUED):
                break
            entry.append(more[len(CONTINUED):])
        found = UTTERANCE.search("\n".join(entry))
        if found:
            spoken.append(found.group(1))
    return spoken


class Session:
    """Starts the desktop; `stop` ends what it started, last started first."""

    def __init__(self):
        self._folder = tempfile.TemporaryDirectory(prefix="kuminarabe-speech-")
        root = self._folder.name
        self.home = os.path.join(root, "home")
        self.runtime = os.path.join(root, "runtime")
        self.prefs = os.path.join(root, "orca")
        for folder in (self.home, self.runtime, self.prefs):
            os.makedirs(folder, mode=0o700)
        self.socket = os.path.join(self.runtime, "speechd.sock")
        self.env = dict(os.environ, HOME=self.home, XDG_RUNTIME_DIR=self.runtime,
                        XDG_CONFIG_HOME=os.path.join(self.home, ".config"),
                        XDG_CACHE_HOME=os.path.join(self.home, ".cache"),
                        XDG_DATA_HOME=os.path.join(self.home, ".local", "share"),
                        GSETTINGS_BACKEND="memory", NO_AT_BRIDGE="0",
                        SPEECHD_ADDRESS="unix_socket:" + self.socket, SPEECHD_CMD="/bin/false",
                        LANGUAGE="ja", LANG="C.UTF-8")
        self.env.pop("PULSE_SERVER", None)
        self.processes = []
        self.server = None
        self.log = None

    def _start(self, args, env=None, **kwargs):
        process = subprocess.Popen(args, env=env or self.env, stdin=subprocess.DEVNULL,
                                   start_new_session=True, **kwargs)
        self.processes.append(process)
        return process

    def _own_readers_only(self):
        """A PATH for the reader under which it sees no other reader but itself. It will not start
        beside another of the same user's, which it looks for with pgrep: the player's own, or
        another test's on the same machine. Its pgrep is made to look in its own session only
        (each process started here is a session of its own)."""
        folder = os.path.join(self._folder.name, "bin")
        os.makedirs(folder, exist_ok=True)
        shim = os.path.join(folder, "pgrep")
        with open(shim, "w", encoding="utf-8") as f:
            f.write('#!/bin/sh\nexec /usr/bin/pgrep -s 0 "$@"\n')
        os.chmod(shim, 0o755)
        return folder + os.pathsep + self.env.get("PATH", "")

    def _wait_for(self, what, test):
        deadline = time.monotonic() + START_SECONDS
        while time.monotonic() < deadline:
            if test():
                return
            for process in self.processes:
                if process.poll() is not None:
                    raise Failure(f"{process.args[0]} ended while waiting for {what}")
            time.sleep(0.1)
        raise Failure(f"{what} did not come up")

    def start(self):
        """Starts the desktop up to the reader, which has spoken its first words."""
        self.server = start_x()
        self.env["DISPLAY"] = os.environ["DISPLAY"]
        quiet = dict(stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self._start(["pulseaudio", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit",
                     "-n", "--load=module-null-sink", "--load=module-native-protocol-unix",
                     "--log-target=stderr"], **quiet)
        self._wait_for("the sound server",
                       lambda: os.path.exists(os.path.join(self.runtime, "pulse", "native")))
        self._start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], **quiet)
        self._start(["speech-dispatcher", "-s", "-t", "0", "-c", "unix_socket", "-S",
                     self.socket], **quiet)
        self._wait_for("the speech server", lambda: os.path.exists(self.socket))
        # Kept where the caller asks (to read after a failure), else with the rest.
        self.log = Log(os.environ.get("ORCA_SPEECH_LOG")
                       or os.path.join(self._folder.name, "orca.log"))
        self._start(["orca", "-u", self.prefs, "--debug-file", self.log.terminal],
                    env=dict(self.env, PATH=self._own_readers_only()), **quiet)
        self._wait_for("the screen reader", lambda: any(
            "SPEECH OUTPUT" in line for line in self.log.since(0)))

    def start_program(self, args, env):
        """Starts a program on this desktop, with these variables added; ended by `stop`."""
        process = subprocess.Popen(args, env=dict(self.env, **env), stdin=subprocess.DEVNULL,
                                   start_new_session=True)
        self.processes.append(process)
        return process

    @staticmethod
    def _signal(process, number):
        try:
            os.killpg(process.pid, number)
        except ProcessLookupError:
            pass

    def stop(self):
        for process in reversed(self.processes):
            # Each was started as a group of its own, with what it started in turn.
            self._signal(process, signal.SIGTERM)
            try:
                process.wait(timeout=STOP_SECONDS)
            except subprocess.TimeoutExpired:
                pass
            self._signal(process, signal.SIGKILL)
            process.wait()
        if self.log:
            self.log.close()
        if self.server:
            self.server.terminate()
            self.server.wait()
        self._folder.cleanup()
