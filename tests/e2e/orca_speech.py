#!/usr/bin/python3
"""A whole game by keys alone, heard through the screen reader itself.

Run inside a private session bus (dbus-run-session): starts a private desktop that speaks (see
speech_session.py), then the program, and plays it by keys sent through the X server (XTest),
as a blind player would: a question announced, moves and a refused move, the status key, a
hint, a judgement wrong and then right, a stage clear, the answer replay, the help read line by
line and the results read by rows. After each key it takes what the reader said and checks that
the news is in it. The program's state file (read-only) tells the test where the tiles are, so
that it can plan its moves; everything checked is what was spoken.

  dbus-run-session -- orca_speech.py <path to the kuminarabe program> [--transcript FILE]
"""

import os
import subprocess
import sys
import time
from pathlib import Path

from play_through_x import Game, solution
from speech_session import Session, utterances
from xserver import Failure, check, reported

WAIT_SECONDS = 20
# The reader has finished with a key when it has said nothing new for this long.
QUIET_SECONDS = 0.8
# How long to wait for the first word after a key.
FIRST_WORD_SECONDS = 8
ARROWS = {-1: "Left", 1: "Right", -4: "Up", 4: "Down"}  # gap moves by -1: the tile left slides


class Player(Game):
    """The play-through's game, started on the speaking desktop, with the words it hears."""

    def __init__(self, session, program):
        super().__init__(program, Path(session.home))
        self.session = session
        env = dict(QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   KUMINARABE_STATE_FILE=str(self.state_file))
        self.process = session.start_program([program], env)
        self.window = self.wait_for_window(exclude=())
        self.transcript = []

    def listen(self, mark, until=None):
        """What the reader says from `mark` on, once it has gone quiet (and `until` holds)."""
        log = self.session.log
        deadline = time.monotonic() + WAIT_SECONDS
        first = time.monotonic() + FIRST_WORD_SECONDS
        heard, last_change = [], time.monotonic()
        while time.monotonic() < deadline:
            now = utterances(log.since(mark))
            if now != heard:
                heard, last_change = now, time.monotonic()
            quiet = time.monotonic() - last_change > QUIET_SECONDS
            if (heard or time.monotonic() > first) and quiet and (until is None or until(heard)):
                break
            time.sleep(0.05)
        return heard

    def focus(self, window):
        """Gives the keyboard to a window, as a window manager would."""
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)

    def press(self, key, expect=None, note=None):
        """Presses a key; with `expect`, waits (bounded) until those words have been said."""
        until = (lambda heard: expect in " ".join(heard)) if expect else None
        mark = self.session.log.mark()
        subprocess.run(["xdotool", "key", key], check=True)
        heard = self.listen(mark, until)
        self.transcript.append((note or key, heard))
        print(f"{note or key} -> {' / '.join(heard) or '(nothing)'}")
        return " ".join(heard)

    def wait_and_listen(self, note, start, test, until=None):
        """What is said while the game moves on by itself (a timer) until `test` holds."""
        mark = self.session.log.mark() if start is None else start
        self.wait_for(note, test)
        heard = self.listen(mark, until)
        self.transcript.append((note, heard))
        print(f"{note} -> {' / '.join(heard) or '(nothing)'}")
        return " ".join(heard)


def gap_of(state):
    return state["board"].index("")


def arrow_for(gap, cell):
    """The arrow that slides the tile on `cell` into the gap: it moves the opposite way."""
    return ARROWS[gap - cell]


def legal_cells(gap):
    return [c for c in (gap - 4, gap + 4, gap - 1 if gap % 4 else -1, gap + 1 if gap % 4 < 3
                        else -1) if 0 <= c < 16]


def refused_arrow(gap):
    """An arrow with no tile to slide from where the gap is, or None."""
    for offset, arrow in ARROWS.items():
        cell = gap - offset
        if cell not in legal_cells(gap):
            return arrow
    return None


def spoken_place(cell):
    return f"{cell // 4 + 1}行{cell % 4 + 1}列"


def move(player, cell, what):
    state = player.state()
    gap = gap_of(state)
    character = state["board"][cell]
    words = player.press(arrow_for(gap, cell), expect=f"すき間は{spoken_place(cell)}")
    check(character in words and f"すき間は{spoken_place(cell)}" in words,
          f"{what}: the moved tile {character} and where the gap is now are heard")


def question_heard(words, state, what):
    check(state["stage"] in words and f"待っている駒「{state['waiting']}」" in words
          and f"すき間は{spoken_place(gap_of(state))}" in words,
          f"{what}: the stage, the waiting tile and the gap are heard")


def first_question(player):
    mark = player.session.log.mark()
    player.focus(player.window)
    state = player.wait_for("the title phase ends", lambda s: s["enabled"]["BtnShutudai"]
                            and s["waiting"])
    words = player.wait_and_listen("(the title ends)", mark,
                                   lambda s: s["enabled"]["BtnShutudai"],
                                   until=lambda heard: "待っている駒" in " ".join(heard))
    question_heard(words, state, "the first question goes live")


def on_edge(cell):
    return cell // 4 in (0, 3) or cell % 4 in (0, 3)


def moves_and_a_refused_one(player):
    for _ in range(2):  # the second move leaves the gap on the board's edge
        gap = gap_of(player.state())
        move(player, next(c for c in legal_cells(gap) if on_edge(c)), "a move")
    arrow = refused_arrow(gap_of(player.state()))
    moves = player.state()["moves"]
    words = player.press(arrow, expect="動かせる駒はありません")
    check(player.state()["moves"] == moves and "動かせる駒はありません" in words,
          f"a refused {arrow} says so")


def status_key(player):
    state = player.state()
    words = player.press("i", expect="最短記録")
    check(f"この問題の手数 {state['moves']}手" in words and f"総手数 {state['total']}" in words
          and f"最短記録 {state['record']}" in words, "the status key speaks the counts")
    question_heard(words, state, "the status key")


def hint(player):
    words = player.press("h", expect="ヒント")
    state = player.state()
    check("10手" in words and all(meaning in words for meaning in state["hints"]),
          "the hint tells its cost and the four meanings")
    gap = gap_of(state)
    cell = legal_cells(gap)[0]
    words = player.press(arrow_for(gap, cell), expect="の色")
    check("の色" in words, "while the hint shows, a moved tile tells whose colour it has")


def judged_wrong(player):
    words = player.press("space", expect="不正解")
    state = player.state()
    wrong = [row for row in range(4) if state["marks"][row] == "×"]
    check(wrong and "不正解" in words, "a wrong board is heard as wrong")
    spelled = "、".join(state["board"][wrong[0] * 4:wrong[0] * 4 + 4])
    check(spelled in words, f"a wrong row is spelled tile by tile: {spelled}")


def solved(player, what):
    state = player.state()
    for cell in solution(state):
        move(player, cell, what)
    words = player.press("space", expect="正解")
    state = player.state()
    check(state["marks"] == ["◎"] * 4 and "4行とも正解" in words,
          f"{what}: the right board is heard as right")
    check(all(idiom in words for idiom in state["idioms"]), f"{what}: each idiom is heard")
    return words


def new_question(player, what):
    words = player.press("n", expect="待っている駒")
    state = player.wait_for("a new question", lambda s: s["waiting"] and s["moves"] == "0")
    question_heard(words, state, what)


def answer_replay(player):
    mark = player.session.log.mark()
    words = player.press("a", expect="正解例")
    check("正解例" in words, "the answer replay is announced")
    words = player.wait_and_listen(
        "(the replay plays)", mark, lambda s: "正解例" not in s["help"] and not s["waiting"],
        until=lambda heard: "再生を終わりました" in " ".join(heard))
    state = player.state()
    # Each replayed step is read like a player's move: the tile, then where the gap now is.
    steps = words.split("正解例を再生します")[-1].count("すき間は")
    check(steps >= 3, f"the replay's moves are heard like a player's moves ({steps} heard)")
    check("正解例の再生を終わりました" in words
          and all(idiom in words for idiom in state["idioms"]),
          "the end of the replay is heard with the answers")


def open_window(player, key, expect):
    """Opens a window by its key, gives it the keyboard, and hears it until `expect` is said."""
    mark = player.session.log.mark()
    subprocess.run(["xdotool", "key", key], check=True)
    window = player.wait_for_window([player.window])
    player.focus(window)
    heard = player.listen(mark, lambda heard: expect in " ".join(heard))
    player.transcript.append((key, heard))
    print(f"{key} -> {' / '.join(heard)}")
    return window, " ".join(heard)


def close_window(player, window):
    player.press("Escape")
    player.wait_gone(window)
    player.focus(player.window)


def help_line_by_line(player):
    help_window, words = open_window(player, "F1", "操作方法")
    check("操作方法" in words, "the help is read from its first line")
    lines = [player.press("Down", expect=expect) for expect in (None, "ゲームの目的", "盤の上")]
    check(any("ゲームの目的" in line for line in lines), "Down reads the help line by line")
    close_window(player, help_window)


def results_by_rows(player):
    results, words = open_window(player, "s", "初級")
    check("初級" in words, "the results open on the first grade's row")
    rows = [player.press("Down", expect=grade) for grade in ("中級", "上級")]
    check("中級" in rows[0] and "350手" in rows[0] and "上級" in rows[1],
          "Down reads the results row by row")
    words = player.press("Right", expect="免許皆伝")
    check("免許皆伝" in words, "a cell is read with its column's heading")
    close_window(player, results)


def play(program, transcript_path):
    session = Session()
    player = None
    try:
        session.start()
        player = Player(session, program)
        first_question(player)
        moves_and_a_refused_one(player)
        status_key(player)
        hint(player)
        judged_wrong(player)
        new_question(player, "the same stage again")
        solved(player, "the first stage")
        new_question(player, "the second stage")
        answer_replay(player)
        help_line_by_line(player)
        results_by_rows(player)
    finally:
        if player and transcript_path:
            with open(transcript_path, "w", encoding="utf-8") as f:
                for key, heard in player.transcript:
                    f.write(f"{key}\t{' / '.join(heard)}\n")
        session.stop()


def main(argv):
    if len(argv) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    transcript = argv[argv.index("--transcript") + 1] if "--transcript" in argv else None
    return reported(lambda: play(os.path.abspath(argv[1]), transcript))


if __name__ == "__main__":
    sys.exit(main(sys.argv))
