#!/usr/bin/env python3
"""A whole game through a real X server, played as a person plays it.

Starts a private Xvfb, runs the real program on it with a fresh home folder, and delivers every
click and key through the XTest extension (xdotool). What the window shows is read from the
program's state file (KUMINARABE_STATE_FILE: written after every change, read-only); the saved
files are read from the player's data folder. Plays: the title phase and a question solved; input
the player did not mean (a wheel notch over the grade list, a second Space on a button that greyed
itself out, a drop under a resting pointer, the keys after 練習 and 本番 by mouse, before and after
a judgement); a grade change
through the grade list's popup; practice with two Enters, a hint and a replay; the
help, results and editor windows and their buttons; a close, and the resume question answered by
keyboard at the next start. Then, each with a fresh X server and home: moves in a window made
larger; a question judged wrong, a missed idiom of it looked up in 熟語帳 by its reading typed in
katakana, and a review started there; 熟語帳 opened by mouse from the results, a row's pane read,
and two reviews answered right, the second dealing other idioms; at 200 % by the zoom keys, a
message box and the help window at 200 % and a hinted board's marks; Space during the title, and
an arrow on a judged board.

  play_through_x.py <path to the kuminarabe program>
"""

import collections
import contextlib
import datetime
import json
import os
import signal
import struct
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from key_delivery import keys_for, send_key
from xserver import Failure, check, drawn_cell, reported, resize_window, start_x, window_geometry

WAIT_SECONDS = 30
DATA_FOLDER = Path("Documents") / "ほしかげ舎" / "KuminarabeData"
# The notebook's search field, by the name a reader knows it by.
SEARCH_LABEL = "検索（熟語・読み・意味）"
# Where the editor's buttons stand in the secondary window (window units).
EDITOR_CANCEL_AT = (296 + 64, 411 + 20)




def xdotool(*args):
    return subprocess.run(["xdotool", *map(str, args)], check=True,
                          capture_output=True, text=True).stdout.split()




class Game:
    def __init__(self, program, home):
        self.program = program
        self.home = home
        self.state_file = home / "state.json"
        self.process = None

    def start(self):
        env = dict(os.environ, HOME=str(self.home), XDG_CONFIG_HOME=str(self.home / ".config"),
                   QT_QPA_PLATFORM="xcb", KUMINARABE_STATE_FILE=str(self.state_file))
        self.state_file.unlink(missing_ok=True)
        self.process = subprocess.Popen([self.program], env=env)
        self.window = self.wait_for_window(exclude=())
        xdotool("windowfocus", "--sync", self.window)

    def windows(self):
        try:
            return xdotool("search", "--onlyvisible", "--pid", self.process.pid)
        except subprocess.CalledProcessError:
            return []

    def wait_for_window(self, exclude, name=None):
        deadline = time.monotonic() + WAIT_SECONDS
        while time.monotonic() < deadline:
            for w in self.windows():
                if w not in exclude and (name is None or name in window_name(w)):
                    return w
            time.sleep(0.05)
        raise Failure(f"no window {name or ''} appeared")

    def wait_gone(self, window, what="a window closes"):
        deadline = time.monotonic() + WAIT_SECONDS
        while window in self.windows():
            if time.monotonic() > deadline:
                raise Failure(what)
            time.sleep(0.05)
        print(f"ok: {what}")

    def state(self):
        for _ in range(50):
            try:
                return json.loads(self.state_file.read_text(encoding="utf-8"))
            except (FileNotFoundError, json.JSONDecodeError):
                time.sleep(0.05)
        raise Failure("the program wrote no state")

    def wait_for(self, what, test):
        deadline = time.monotonic() + WAIT_SECONDS
        while time.monotonic() < deadline:
            state = self.state()
            if test(state):
                print(f"ok: {what}")
                return state
            time.sleep(0.05)
        raise Failure(f"{what}; the window shows {json.dumps(self.state(), ensure_ascii=False)}")

    def click(self, name):
        x, y = self.state()["at"][name]
        xdotool("mousemove", "--sync", x, y, "click", "1")

    def keys(self, *names):
        """Presses keys one by one, each once the program has taken the one before."""
        for name in names:
            send_key(self.state_file, name)

    def settle(self):
        """Returns once the program has handled all it was sent so far: the X server hands it
        events in order, so a key it has taken comes after them. (Shift alone does nothing.)"""
        send_key(self.state_file, "shift")

    def close(self):
        # The desktop's "end session" and a plain kill end the game the ordinary way: it saves.
        self.process.send_signal(signal.SIGTERM)
        if self.process.wait(timeout=WAIT_SECONDS) != 0:
            raise Failure("the game did not end cleanly")

    def data_file(self, name):
        return self.home / DATA_FOLDER / name


def window_name(window):
    try:
        return subprocess.run(["xdotool", "getwindowname", window], capture_output=True,
                              text=True, check=True).stdout.strip()
    except subprocess.CalledProcessError:
        return ""


def solution(state):
    """Gap moves (as cells whose tile slides into the gap) that put every idiom in its row."""
    idioms = state["idioms"]
    goal_chars = [idioms[c // 4][c % 4] for c in range(16)]
    waiting = state["waiting"]
    board = tuple(state["board"])

    def solved(b):
        gap = b.index("")
        return goal_chars[gap] == waiting and all(
            b[c] == goal_chars[c] for c in range(16) if c != gap)

    seen = {board: None}
    queue = collections.deque([board])
    while queue:
        b = queue.popleft()
        if solved(b):
            moves = []
            while seen[b] is not None:
                b, cell = seen[b]
                moves.append(cell)
            return moves[::-1]
        gap = b.index("")
        for cell in (gap - 4, gap + 4, gap - 1 if gap % 4 else -1, gap + 1 if gap % 4 < 3 else -1):
            if 0 <= cell < 16:
                n = list(b)
                n[gap], n[cell] = n[cell], ""
                n = tuple(n)
                if n not in seen:
                    seen[n] = (b, cell)
                    queue.append(n)
    raise Failure("no solution found")


def title_and_a_question_solved(game):
    game.wait_for("the title phase ends", lambda s: s["enabled"]["BtnShutudai"])
    for cell in solution(game.state()):
        before = game.state()["moves"]
        game.click(f"cell{cell}")
        game.wait_for(f"the tile on cell {cell} slides", lambda s, b=before: s["moves"] != b)
    game.keys("space")
    game.wait_for("the board is judged right in every row",
                  lambda s: s["marks"] == ["◎"] * 4 and s["waiting"] == "")


def tab_to(game, name):
    seen = []
    for _ in range(15):
        focus = game.state()["focus"]
        if focus == name:
            return
        seen.append(focus)
        game.keys("Tab")
    raise Failure(f"Tab never reached {name}: the focus went {seen}")


def nothing_the_player_did_not_choose(game):
    game.click("BtnShutudai")
    game.wait_for("the second question", lambda s: s["waiting"] and s["stage"] == "第2問"
                  and s["focus"] == "board")
    x, y = game.state()["at"]["grades"]
    xdotool("mousemove", "--sync", x, y, "click", "5")
    game.settle()
    game.wait_for("a wheel notch over the grade list changes nothing",
                  lambda s: s["grade"] == "初級" and s["stage"] == "第2問" and s["waiting"])

    tab_to(game, "ヒント")
    game.keys("space", "space")
    time.sleep(0.5)
    game.wait_for("a second Space after ヒント reaches nothing: no answer replay, no drop",
                  lambda s: all(s["hints"]) and s["waiting"] and "正解例" not in s["help"]
                  and s["focus"] == "window")

    game.click("練習")
    game.wait_for("practice", lambda s: s["practice"])
    game.click("本番")
    state = game.wait_for("back to the real question", lambda s: not s["practice"]
                          and s["waiting"] and s["focus"] == "board")
    gap = state["board"].index("")
    game.keys("Left" if gap % 4 < 3 else "Right")
    game.wait_for("an arrow after 練習 and 本番 by mouse slides a tile",
                  lambda s: s["board"].index("") != gap)

    x, y = game.state()["at"]["picture"]  # over the middle of the board
    xdotool("mousemove", "--sync", x, y)
    time.sleep(0.3)
    game.keys("space")
    game.wait_for("the drop is judged", lambda s: not s["waiting"] and s["picture"])
    time.sleep(1.5)
    check(game.state()["picture"], "the result picture under the resting pointer stays")


def practice_and_back_after_a_judgement(game):
    game.click("練習")
    game.wait_for("practice asks for a count after a judgement",
                  lambda s: s["practice"] and s["focus"] == "練習の手数")
    game.click("本番")
    game.wait_for("back in real play the keys go to 本番, the control just used",
                  lambda s: not s["practice"] and not s["waiting"] and s["focus"] == "本番")
    game.keys("Down")
    game.wait_for("Down on 本番 walks to 練習 and turns to practice",
                  lambda s: s["practice"] and s["focus"] == "練習" and "count" in s["at"])
    game.click("本番")
    game.wait_for("back in real play again, the keys left on 練習 where the arrow put them",
                  lambda s: not s["practice"] and s["focus"] == "練習")


def grade_through_the_popup(game):
    game.click("BtnShutudai")
    game.wait_for("a new question", lambda s: s["waiting"] and s["moves"] == "0")
    game.click("grades")
    game.wait_for("the grade list's popup opens", lambda s: s["popup"])
    game.keys("Down", "Down", "Return")
    game.wait_for("a new game at 上級", lambda s: s["grade"] == "上級" and s["stage"] == "第1問"
                  and s["record"] == "550手" and s["total"] == "0手" and s["waiting"])


def practice_with_two_enters_a_hint_and_a_replay(game):
    game.click("練習")
    game.wait_for("practice asks for a count", lambda s: s["practice"] and "count" in s["at"])
    game.keys("5", "Return")
    first = game.wait_for("a practice question", lambda s: s["waiting"] and s["moves"] == "0")
    game.keys("Return")
    game.wait_for("the second Enter sets another question and judges nothing",
                  lambda s: s["idioms"] != first["idioms"] and s["waiting"]
                  and s["marks"] == ["", "", "", ""])
    game.keys("h")
    game.wait_for("the hint shows the meanings", lambda s: all(s["hints"]))
    game.keys("a")
    game.wait_for("the answer replay runs", lambda s: "正解例" in s["help"])
    game.wait_for("the replay ends with the answers beside the board",
                  lambda s: "正解例" not in s["help"] and not s["waiting"]
                  and all(idiom in hint for idiom, hint in zip(s["idioms"], s["hints"])))
    game.click("本番")
    game.wait_for("back to the real game at 上級",
                  lambda s: not s["practice"] and s["grade"] == "上級")


def secondary_windows(game):
    game.keys("F1")
    help_window = game.wait_for_window([game.window], "操作方法")
    # A key sent before the new window has the keyboard goes to the window it blocks, and is
    # dropped there: give it the keyboard, as a window manager would.
    xdotool("windowfocus", "--sync", help_window)
    game.keys("Escape")
    game.wait_gone(help_window, "the help window opens with F1 and closes with Escape")
    game.click("BtnSeiseki")
    results = game.wait_for_window([game.window], "成績")
    xdotool("windowfocus", "--sync", results)
    game.keys("Escape")
    game.wait_gone(results, "the results window opens and closes")
    game.click("BtnTuikaMondai")
    editor = game.wait_for_window([game.window], "問題の追加")
    geometry = dict(line.split("=") for line in subprocess.run(
        ["xdotool", "getwindowgeometry", "--shell", editor], capture_output=True, text=True,
        check=True).stdout.split())
    x, y = int(geometry["X"]) + EDITOR_CANCEL_AT[0], int(geometry["Y"]) + EDITOR_CANCEL_AT[1]
    xdotool("mousemove", "--sync", x, y, "click", "1")
    game.wait_gone(editor)
    check(not game.data_file("NewTuikamondai.txt").exists(),
          "the editor's キャンセル closes it without saving")
    xdotool("windowfocus", "--sync", game.window)


def untouched_template_saves_without_a_word(game):
    """OK on the editor's template as shipped: its two examples are built-in idioms, yet no
    summary is asked; the file is saved and the editor closes."""
    ok_at = (32 + 68, 411 + 20)  # the editor's OK, in window units
    game.click("BtnTuikaMondai")
    editor = game.wait_for_window([game.window], "問題の追加")
    x, y = window_geometry(editor)[:2]
    xdotool("mousemove", "--sync", x + ok_at[0], y + ok_at[1], "click", "1")
    deadline = time.monotonic() + WAIT_SECONDS
    while editor in game.windows():
        asked = [w for w in game.windows() if w not in (game.window, editor)]
        if asked:
            raise Failure(f"OK on the untouched template asked something: {window_name(asked[0])}")
        if time.monotonic() > deadline:
            raise Failure("the editor did not close on OK")
        time.sleep(0.05)
    check(game.data_file("NewTuikamondai.txt").exists(),
          "OK on the untouched template saves without a summary")
    xdotool("windowfocus", "--sync", game.window)


def record1(game):
    data = game.data_file("record1.dat").read_bytes()
    check(len(data) == 196, "record1.dat holds one whole record")
    stage, level = struct.unpack_from("<ii", data, 0)
    kyu, = struct.unpack_from("<i", data, 12)
    moves, = struct.unpack_from("<i", data, 88)
    return {"stage": stage, "level": level, "kyu": kyu, "moves": moves}


def close_and_resume(game):
    game.click("BtnShutudai")
    state = game.wait_for("a question at 上級", lambda s: s["waiting"] and s["moves"] == "0")
    gap = state["board"].index("")
    game.click(f"cell{gap - 1 if gap % 4 else gap + 1}")
    game.wait_for("one move", lambda s: s["moves"] == "1")
    board = game.state()["board"]
    game.close()
    saved = record1(game)
    check(saved["kyu"] == 3 and saved["stage"] == 1 and saved["moves"] == 1,
          "the close saved the game at 上級, stage 1, one move")
    game.start()
    box = game.wait_for_window([game.window])
    check("くみならべ" in window_name(box), "the resume question is asked")
    xdotool("windowfocus", "--sync", box)
    game.keys("y")
    game.wait_gone(box)
    game.wait_for("the saved game is back", lambda s: s["grade"] == "上級" and s["moves"] == "1"
                  and s["board"] == board and s["stage"] == "第1問")
    game.close()


def katakana(text):
    """Hiragana turned into katakana, the rest as it is."""
    return "".join(chr(ord(c) + 0x60) if "ぁ" <= c <= "ゖ" else c for c in text)


def type_into_search(game, typed, c, window=None):
    """Types `c` into the notebook's search field, which holds `typed`, once the program has taken
    the key before; `c` has a key of its own (see keys_for)."""
    send_key(game.state_file, f"U{ord(c):04X}", window)
    now = game.state()["notebook"]["search"]
    if now != typed + c:
        raise Failure(f"{c} typed after {typed!r} left the search field holding {now!r}")


def type_search(game, text, window=None):
    keys_for(text)
    for i, c in enumerate(text):
        type_into_search(game, text[:i], c, window)


# Where record1.dat keeps whether the hints show: written by every switch to practice, which
# saves the real game as it stands, and after a judgement the answers are showing.
HINTS_SHOWN_AT = slice(112, 116)
SAVED_GAME = ("record1.dat", "record3.ini", "record.txt", "seiseki.dat")


def real_progress(game):
    """The saved game's files as bytes, but for whether the hints show."""
    saved = {name: game.data_file(name).read_bytes() for name in SAVED_GAME}
    record = bytearray(saved["record1.dat"])
    del record[HINTS_SHOWN_AT]
    saved["record1.dat"] = bytes(record)
    return saved


def notebook_line(game, idiom):
    """The notebook file's fields for `idiom`: real play: played ◎ ×, practice: played ◎ ×."""
    for line in game.data_file("jukugocho.txt").read_text(encoding="utf-8").splitlines():
        fields = line.split("\t")
        if fields[0] == idiom:
            return [int(n) for n in fields[1:7]]
    raise Failure(f"the notebook file holds no line for {idiom}")


def missed_after_judgement(state):
    """(idiom, reading) of each question idiom no row was judged right with."""
    right = {"".join(state["board"][r * 4:r * 4 + 4]) for r in range(4)
             if state["marks"][r] == "◎"}
    # After a judgement each idiom's side text reads "reading idiom", then its meaning.
    return [(idiom, hint.split(" ", 1)[0]) for idiom, hint in zip(state["idioms"], state["hints"])
            if idiom not in right]


def a_missed_idiom_found_and_practised(program):
    """A question judged wrong, its missed idiom looked up in the notebook by its reading in
    katakana, and a practice of the missed ones started from there: the real game untouched."""
    server = start_x()
    game = None
    try:
        with tempfile.TemporaryDirectory() as home:
            game = Game(program, Path(home))
            game.start()
            game.wait_for("the title phase ends", lambda s: s["enabled"]["BtnShutudai"]
                          and s["waiting"])
            game.keys("space")
            judged = game.wait_for("the first question is judged, and not all right",
                                   lambda s: all(s["marks"]) and "×" in s["marks"]
                                   and all(s["hints"]))
            idiom, reading = missed_after_judgement(judged)[0]
            check(notebook_line(game, idiom) == [1, 0, 1, 0, 0, 0],
                  f"the notebook file counts {idiom} played once in real play, missed once")
            saved = real_progress(game)

            send_key(game.state_file, "j")
            window = game.wait_for_window([game.window], "熟語帳")
            xdotool("windowfocus", "--sync", window)
            game.wait_for("the notebook opens with the search field in the keyboard",
                          lambda s: s["notebook"]["open"]
                          and s["focus"] == SEARCH_LABEL)
            check(katakana(reading) != reading, f"{reading} has hiragana to fold")
            type_search(game, katakana(reading), window)
            state = game.wait_for(f"the search {katakana(reading)} is in the page",
                                  lambda s: s["notebook"]["search"] == katakana(reading))
            rows = [r for r in state["notebook"]["rows"] if r[0] == idiom]
            check(rows and rows[0][1] == reading and rows[0][3:5] == ["0", "1"],
                  f"{idiom} is found by its reading in katakana, never right and missed once")
            check(state["notebook"]["found"] == f"{len(state['notebook']['rows'])}語",
                  "the page tells how many rows it found")

            x, y = state["at"]["BtnJukugoRenshu"]
            xdotool("mousemove", "--sync", x, y, "click", "1")
            game.wait_gone(window)
            xdotool("windowfocus", "--sync", game.window)
            practice = game.wait_for("a practice question of the missed idioms",
                                     lambda s: s["practice"] and s["waiting"]
                                     and s["moves"] == "0" and not s["notebook"]["open"])
            check(idiom in practice["idioms"], f"{idiom} is in the practice question")
            check(real_progress(game) == saved
                  and notebook_line(game, idiom) == [1, 0, 1, 0, 0, 0],
                  "the real game's saved progress and the idiom's counts are as they were")
            game.click("本番")
            game.wait_for("back in real play at the same stage, with the same totals and record",
                          lambda s: not s["practice"] and all(
                              s[k] == judged[k] for k in ("stage", "total", "record", "grade")))
            game.close()
            check(real_progress(game) == saved,
                  "the real game's saved progress is as it was after the close")
    finally:
        if game and game.process and game.process.poll() is None:
            game.process.kill()
            game.process.wait()
        server.terminate()
        server.wait()


@contextlib.contextmanager
def game_after_the_title(program, screen):
    """The game started with a fresh home on an X server of its own with a screen of this size,
    once its title phase has ended; the server and the game end with the block."""
    server = start_x(screen)
    game = None
    try:
        with tempfile.TemporaryDirectory() as home:
            game = Game(program, Path(home))
            game.start()
            game.wait_for("the title phase ends", lambda s: s["enabled"]["BtnShutudai"])
            yield game
    finally:
        if game and game.process and game.process.poll() is None:
            game.process.kill()
        server.terminate()
        server.wait()


def pool_idioms(program, count):
    """The first `count` idioms of the game's list as (idiom, reading, meaning)."""
    lines = (Path(program).parent / "Data" / "jukugo.txt").read_text(
        encoding="utf-8-sig").splitlines()
    return [(lines[i + 1], lines[i + 2], lines[i]) for i in range(0, 3 * count, 3)]


def solve_by_mouse(game, what):
    for cell in solution(game.state()):
        before = game.state()["moves"]
        game.click(f"cell{cell}")
        game.wait_for(f"the tile on cell {cell} slides", lambda s, b=before: s["moves"] != b)
    game.keys("space")
    game.wait_for(f"{what} is judged right in every row",
                  lambda s: s["marks"] == ["◎"] * 4 and s["waiting"] == "")


def review_from_the_page(game, window, what):
    game.click("BtnJukugoRenshu")
    game.wait_gone(window)
    xdotool("windowfocus", "--sync", game.window)
    return game.wait_for(what, lambda s: s["practice"] and s["waiting"] and s["moves"] == "0"
                         and not s["notebook"]["open"])


def notebook_by_mouse_and_two_reviews(program):
    """熟語帳 opened by mouse from the results, a row clicked and its pane read whole; then two
    reviews, each answered right: the second deals other idioms than the first."""
    server = start_x()
    game = None
    try:
        with tempfile.TemporaryDirectory() as home:
            game = Game(program, Path(home))
            # Seven idioms missed on days before today, the longest ago first, and one right.
            pool = pool_idioms(program, 8)
            today = datetime.date.today()
            lines = ["kuminarabe jukugocho 2"]
            for i, (idiom, _, _) in enumerate(pool):
                day = (today - datetime.timedelta(days=8 - i)).isoformat()
                if i == 7:
                    due = (today + datetime.timedelta(days=1)).isoformat()
                    lines.append(f"{idiom}\t1\t1\t0\t0\t0\t0\t{day}\t{day}\t2\t{due}\t0\t09:00:00")
                else:
                    lines.append(f"{idiom}\t1\t0\t1\t0\t0\t0\t{day}\t{day}\t1\t{day}\t0\t09:00:00")
            game.data_file("jukugocho.txt").parent.mkdir(parents=True, exist_ok=True)
            game.data_file("jukugocho.txt").write_text("\n".join(lines) + "\n", encoding="utf-8")
            game.start()
            game.wait_for("the title phase ends", lambda s: s["enabled"]["BtnShutudai"])

            game.click("BtnSeiseki")
            results = game.wait_for_window([game.window], "成績")
            xdotool("windowfocus", "--sync", results)
            game.wait_for("the results show their way into 熟語帳",
                          lambda s: "BtnSeisekiJukugocho" in s["at"])
            game.click("BtnSeisekiJukugocho")
            window = game.wait_for_window([game.window], "熟語帳")
            xdotool("windowfocus", "--sync", window)
            state = game.wait_for("熟語帳 opens from the results, seven due",
                                  lambda s: s["notebook"]["open"] and "row1" in s["at"]
                                  and s["notebook"]["due"] == "今日の復習 7語")
            second = state["notebook"]["rows"][1][0]
            game.click("row1")
            state = game.wait_for(f"a click on the second row ({second}) shows it in the pane",
                                  lambda s: s["notebook"]["pane"][0] == second)
            idiom, reading, meaning = next(p for p in pool if p[0] == second)
            check(state["notebook"]["pane"][1:3] == [reading, meaning],
                  f"the pane reads {second}'s whole reading and meaning")
            check("本番 1回" in state["notebook"]["pane"][3], "the pane shows the real-play count")

            first = review_from_the_page(game, window, "a first review")["idioms"]
            check(sorted(first) == sorted(p[0] for p in pool[:4]),
                  "the first review deals the four longest overdue")
            solve_by_mouse(game, "the first review")

            send_key(game.state_file, "j")
            window = game.wait_for_window([game.window], "熟語帳")
            xdotool("windowfocus", "--sync", window)
            game.wait_for("熟語帳 opens again, three due",
                          lambda s: s["notebook"]["open"] and s["notebook"]["due"] == "今日の復習 3語")
            second_review = review_from_the_page(game, window, "a second review")["idioms"]
            check(not set(first) & set(second_review),
                  f"the second review deals other idioms: {second_review} after {first}")
            check(set(p[0] for p in pool[4:7]) <= set(second_review),
                  "the second review deals the three still due")
            game.close()
    finally:
        if game and game.process and game.process.poll() is None:
            game.process.kill()
            game.process.wait()
        server.terminate()
        server.wait()


def the_title_and_a_finished_board(program):
    """Space pressed during the title judges nothing and leaves 熟語帳 empty; after a judgement the
    keys are on ［出題］, and an arrow meant for the judged board is answered with a note over it."""
    server = start_x()
    game = None
    try:
        with tempfile.TemporaryDirectory() as home:
            game = Game(program, Path(home))
            game.start()
            first = game.state()
            game.keys("space")
            if game.state()["title"]:
                game.wait_for("the title phase ends", lambda s: s["enabled"]["BtnShutudai"]
                              and not s["title"])
                after = game.wait_for("the first question is untouched: nothing judged, no move",
                                      lambda s: s["waiting"] == first["waiting"]
                                      and s["board"] == first["board"] and s["moves"] == "0"
                                      and not any(s["marks"]))
                check(after["notebook"]["entries"] == 0
                      and not game.data_file("jukugocho.txt").exists(),
                      "熟語帳 holds no line after Space during the title")
            else:
                # A machine so loaded that the title's three seconds were over first.
                print("not tested this run: Space arrived after the title had ended")
                game.keys("n")
                game.wait_for("a new question", lambda s: s["waiting"] and s["moves"] == "0")
            game.keys("space")
            game.wait_for("the judged board hands the keys to ［出題］",
                          lambda s: all(s["marks"]) and s["focus"] == "出題")
            game.keys("Left")
            judged = game.wait_for("an arrow on the judged board is answered with a note",
                                   lambda s: s["note"] == "［出題］(N) で次の問題へ")
            check(judged["focus"] == "出題" and judged["moves"] == "1",
                  "the keys stay on ［出題］ and the move count is as the judgement left it")
            # Past the moment in which a second press of the key that judged is refused.
            time.sleep(1.2)
            game.keys("space")
            game.wait_for("Space on ［出題］ sets the next question, the keys on the board",
                          lambda s: s["waiting"] and s["moves"] == "0" and s["focus"] == "board"
                          and s["note"] == "")
            game.close()
    finally:
        if game and game.process and game.process.poll() is None:
            game.process.kill()
            game.process.wait()
        server.terminate()
        server.wait()


# Arrow keys by the way the gap goes: a tile moves the way the arrow points, into the gap.
GAP_MOVES = {"Up": 4, "Down": -4, "Left": 1, "Right": -1}


def moves_at_one_and_a_half(program):
    """A few moves by mouse and keys in a window made 1.5 times larger through the X server, at
    the places the design puts the cells at that factor; the size comes back at the next start."""
    with game_after_the_title(program, "1920x1200") as game:
        resize_window(game.window, 908, 900)
        geometry = window_geometry(game.window)
        for _ in range(2):
            board = game.state()["board"]
            gap = board.index("")
            cell = gap - 1 if gap % 4 else gap + 1
            left, top, w, h = drawn_cell(geometry, cell)
            xdotool("mousemove", "--sync", round(left + w / 2), round(top + h / 2),
                    "click", "1")
            game.wait_for(f"a click at the cell {cell} drawn at 1.5x slides its tile",
                          lambda s, c=cell, t=board[cell]: s["board"][c] == ""
                          and s["board"][gap] == t)
        for _ in range(2):
            board = game.state()["board"]
            gap = board.index("")
            key = next(k for k, d in GAP_MOVES.items()
                       if 0 <= gap + d < 16 and (abs(d) == 4 or (gap + d) // 4 == gap // 4))
            game.keys(key)
            game.wait_for(f"{key} slides a tile at 1.5x",
                          lambda s, g=gap + GAP_MOVES[key]: s["board"][g] == "")
        state = game.state()
        for cell in range(16):
            if f"cell{cell}" not in state["at"]:
                continue
            left, top, w, h = drawn_cell(geometry, cell)
            x, y = state["at"][f"cell{cell}"]
            check(abs(x - (left + w / 2)) <= 2 and abs(y - (top + h / 2)) <= 2,
                  f"cell {cell} is drawn where the design puts it at 1.5x")
        game.close()
        game.start()
        check(window_geometry(game.window)[2:] == (908, 900),
              "the window opens again at the size it was left at")
        game.close()


# The idioms' hint colours, and where a tile's mark stands from the tile's centre (design units).
HINT_COLOURS = ((0xFF, 0xB6, 0xC1), (0x7F, 0xFF, 0x00), (0x87, 0xCE, 0xFA), (0xFF, 0xFA, 0xCD))
MARK_FROM_CENTRE = (29.5, -29.5)


def screen_pixels():
    """The whole screen as the X server shows it: (width, rgb bytes)."""
    data = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"],
                          capture_output=True, check=True).stdout
    magic, size, depth, pixels = data.split(b"\n", 3)
    check(magic == b"P6" and depth == b"255", "the screen is read as plain pixels")
    return int(size.split()[0]), pixels


def marked_cells(state, factor):
    """The cells whose tile shows a mark in one of the hint colours at the mark's place."""
    width, pixels = screen_pixels()
    marked = []
    for cell in range(16):
        if f"cell{cell}" not in state["at"]:
            continue
        cx, cy = state["at"][f"cell{cell}"]
        mx, my = round(cx + MARK_FROM_CENTRE[0] * factor), round(cy + MARK_FROM_CENTRE[1] * factor)
        reach = round(4 * factor)
        coloured = 0
        for y in range(my - reach, my + reach + 1):
            for x in range(mx - reach, mx + reach + 1):
                p = pixels[(y * width + x) * 3:(y * width + x) * 3 + 3]
                coloured += any(all(abs(a - b) <= 40 for a, b in zip(p, c)) for c in HINT_COLOURS)
        if coloured > (2 * reach + 1) ** 2 // 4:
            marked.append(cell)
    return marked


def error_box_size(game):
    """Types a count the game refuses into the practice count box: the size of the box that
    says so, closed again by Enter."""
    game.click("count")
    game.keys("9", "9", "9", "Return")
    box = game.wait_for_window([game.window])
    size = window_geometry(box)[2:]
    xdotool("windowfocus", "--sync", box)
    xdotool("key", "Return")
    game.wait_gone(box, f"the practice count's error box ({size[0]} x {size[1]}) closes by Enter")
    xdotool("windowfocus", "--sync", game.window)
    return size


def zoomed_boxes_help_and_marks(program):
    """At 200 %, reached by the zoom keys: a message box twice its size at 100 %, the help window
    at twice its designed size, and the marks of a hint on every tile (none before it)."""
    with game_after_the_title(program, "2560x1600") as game:
        game.click("練習")
        game.wait_for("practice mode", lambda s: s["practice"])
        at_one = error_box_size(game)
        for _ in range(4):
            xdotool("key", "ctrl+equal")
        deadline = time.monotonic() + WAIT_SECONDS
        while window_geometry(game.window)[2:] != (1210, 1200):
            if time.monotonic() > deadline:
                raise Failure(f"four Ctrl+= left the window {window_geometry(game.window)}")
            time.sleep(0.05)
        print("ok: four Ctrl+= zoom the window to 200 %")
        at_two = error_box_size(game)
        check(all(1.8 <= b / a <= 2.2 for a, b in zip(at_one, at_two)),
              f"the error box is twice as large at 200 %: {at_one} then {at_two}")
        game.keys("F1")
        help_window = game.wait_for_window([game.window], "操作方法")
        check(window_geometry(help_window)[2:] == (1008, 960),
              "the help window opens at 200 % of its designed 504 x 480")
        xdotool("windowfocus", "--sync", help_window)
        game.keys("Escape")
        game.wait_gone(help_window, "the help window closes")
        xdotool("windowfocus", "--sync", game.window)
        game.click("本番")
        state = game.wait_for("back in real play with a question",
                              lambda s: not s["practice"] and s["waiting"]
                              and not any(s["hints"]))
        check(marked_cells(state, 2) == [], "no tile carries a mark without a hint")
        game.keys("h")
        state = game.wait_for("the hint shows", lambda s: all(s["hints"]))
        cells = [c for c in range(16) if f"cell{c}" in state["at"]]
        check(marked_cells(state, 2) == cells, "every tile on the board carries its mark")
        game.close()


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    server = start_x()

    def play():
        with tempfile.TemporaryDirectory() as home:
            game = Game(os.path.abspath(argv[1]), Path(home))
            try:
                game.start()
                title_and_a_question_solved(game)
                practice_and_back_after_a_judgement(game)
                nothing_the_player_did_not_choose(game)
                grade_through_the_popup(game)
                practice_with_two_enters_a_hint_and_a_replay(game)
                secondary_windows(game)
                untouched_template_saves_without_a_word(game)
                close_and_resume(game)
            finally:
                # Ended before its home is removed: it writes its state file to the last.
                if game.process and game.process.poll() is None:
                    game.process.kill()
                    game.process.wait()

    try:
        failed = reported(play)
    finally:
        server.terminate()
        server.wait()
    program = os.path.abspath(argv[1])
    return (failed or reported(lambda: moves_at_one_and_a_half(program))
            or reported(lambda: a_missed_idiom_found_and_practised(program))
            or reported(lambda: zoomed_boxes_help_and_marks(program))
            or reported(lambda: notebook_by_mouse_and_two_reviews(program))
            or reported(lambda: the_title_and_a_finished_board(program)))

if __name__ == "__main__":
    sys.exit(main(sys.argv))
