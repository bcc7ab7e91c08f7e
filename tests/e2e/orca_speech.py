#!/usr/bin/python3
"""A whole game by keys alone, heard through the screen reader itself.

Run inside a private session bus (dbus-run-session): starts a private desktop that speaks (see
speech_session.py), then the program, and plays it by keys sent through the X server (XTest),
as a blind player would: a question announced, moves and a refused move, the status key, a
hint, a judgement wrong (the verdict heard whole, and an arrow on the judged board answered
with the way on, the keys then on 出題) and then right, a stage clear, the answer replay, the help
read line by line, the results read by rows, and 熟語帳: a row read, a search, the pane of the row
found heard with its 覚えた box, and a review started there. Each key is followed until the program
has taken it (see
key_delivery.py); then the test waits, bounded, until the reader has said all the step checks,
so that a key taken and not spoken fails as such. The program's state file (read-only) tells
the test where the tiles are, so that it can plan its moves; everything checked is what was
spoken.

  dbus-run-session -- orca_speech.py <path to the kuminarabe program> [--transcript FILE]
"""

import os
import re
import subprocess
import sys
import time
from pathlib import Path

from key_delivery import keys_for, send_key
from play_through_x import SEARCH_LABEL, Game, katakana, solution, type_into_search
from speech_session import Session, utterances
from xserver import check, reported

# How long the reader may take to say what a step waits for: generous, for a loaded machine;
# a step that hears it goes on at once.
SPEECH_SECONDS = 30
# The reader has finished with a key when it has said nothing new for this long.
QUIET_SECONDS = 0.8
# A key that waits for no words in particular: how long to wait for the first of them.
FIRST_WORD_SECONDS = 15
ARROWS = {-1: "Left", 1: "Right", -4: "Up", 4: "Down"}  # gap moves by -1: the tile left slides


def heard_all(expect):
    """A test of the words heard so far: all of `expect` (one text or several) is in them, or
    the test `expect` itself (given the words, as one text) holds."""
    if expect is None or callable(expect):
        return expect
    wanted = [expect] if isinstance(expect, str) else list(expect)
    return lambda words: all(part in words for part in wanted)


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
        """What the reader says from `mark` on: once `until` holds of the words (or, without
        `until`, once something is said) and then it has gone quiet; at the latest after
        SPEECH_SECONDS, with what was heard by then."""
        log = self.session.log
        start = time.monotonic()
        heard, last_change = [], start
        while time.monotonic() - start < SPEECH_SECONDS:
            now = utterances(log.since(mark))
            if now != heard:
                heard, last_change = now, time.monotonic()
            quiet = time.monotonic() - last_change > QUIET_SECONDS
            if until is None:
                done = heard or time.monotonic() - start > FIRST_WORD_SECONDS
            else:
                done = until(" ".join(heard))
            if done and quiet:
                break
            time.sleep(0.05)
        return heard

    def focus(self, window):
        """Gives the keyboard to a window, as a window manager would."""
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)

    def press(self, key, expect=None, note=None):
        """Presses a key, makes sure the game took it (see key_delivery), and waits, bounded,
        until the reader has said what `expect` asks for (see heard_all); the words heard."""
        mark = self.session.log.mark()
        send_key(self.state_file, key)
        return self.heard(note or key, mark, heard_all(expect))

    def heard(self, note, mark, until):
        """Listens from `mark`, and keeps and prints what was heard under `note`."""
        started = time.monotonic()
        heard = self.listen(mark, until)
        self.transcript.append((note, heard))
        print(f"{note} -> {' / '.join(heard) or '(nothing)'}  [{time.monotonic() - started:.1f} s]")
        return " ".join(heard)

    def wait_and_listen(self, note, start, test, until=None):
        """What is said while the game moves on by itself (a timer) until `test` holds."""
        mark = self.session.log.mark() if start is None else start
        self.wait_for(note, test)
        return self.heard(note, mark, heard_all(until))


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
    words = player.press(arrow_for(gap, cell), expect=[character, f"すき間は{spoken_place(cell)}"])
    check(character in words and f"すき間は{spoken_place(cell)}" in words,
          f"{what}: the moved tile {character} and where the gap is now are heard")


def question_words(state):
    return [state["stage"], f"待っている駒「{state['waiting']}」",
            f"すき間は{spoken_place(gap_of(state))}"]


def question_heard(words, state, what):
    check(all(part in words for part in question_words(state)),
          f"{what}: the stage, the waiting tile and the gap are heard")


def first_question(player):
    mark = player.session.log.mark()
    player.focus(player.window)
    state = player.wait_for("the title phase ends", lambda s: s["enabled"]["BtnShutudai"]
                            and s["waiting"])
    words = player.wait_and_listen("(the title ends)", mark,
                                   lambda s: s["enabled"]["BtnShutudai"],
                                   until=question_words(state))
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
    counts = [f"この問題の手数 {state['moves']}手", f"総手数 {state['total']}",
              f"最短記録 {state['record']}"]
    words = player.press("i", expect=counts + question_words(state))
    check(all(count in words for count in counts), "the status key speaks the counts")
    question_heard(words, state, "the status key")


def hint(player):
    def cost_and_meanings(words):
        hints = player.state()["hints"]
        return "10手" in words and all(hints) and all(meaning in words for meaning in hints)

    words = player.press("h", expect=cost_and_meanings)
    check(cost_and_meanings(words), "the hint tells its cost and the four meanings")
    state = player.state()
    gap = gap_of(state)
    cell = legal_cells(gap)[0]
    words = player.press(arrow_for(gap, cell), expect="の色")
    check("の色" in words, "while the hint shows, a moved tile tells whose colour it has")


def judged_wrong(player):
    def first_wrong_row(state):
        wrong = [row for row in range(4) if state["marks"][row] == "×"]
        return "、".join(state["board"][wrong[0] * 4:wrong[0] * 4 + 4]) if wrong else None

    def wrong_row_heard(words):
        spelled = first_wrong_row(player.state())
        return "不正解" in words and spelled is not None and spelled in words

    words = player.press("space", expect=wrong_row_heard)
    spelled = first_wrong_row(player.state())
    check(spelled and "不正解" in words, "a wrong board is heard as wrong")
    check(spelled in words, f"a wrong row is spelled tile by tile: {spelled}")
    # With a reader listening the keys stay until the board is asked for more: nothing about
    # where they go cuts the verdict short.
    check("出題" not in words and player.state()["focus"] == "board",
          "the verdict is heard whole, nothing about the keys before or over it")


def refused_on_a_judged_board(player):
    words = player.press("Left", expect=["次の問題へ", "出題"])
    check("次の問題へ" in words, "an arrow on the judged board is answered with the way on")
    check(player.state()["note"].endswith("次の問題へ"), "the note shows over the board")
    check(player.state()["focus"] == "出題", "the keys go on to 出題")


def solved(player, what):
    state = player.state()
    for cell in solution(state):
        move(player, cell, what)
    words = player.press("space", expect=["4行とも正解", *state["idioms"]])
    state = player.state()
    check(state["marks"] == ["◎"] * 4 and "4行とも正解" in words,
          f"{what}: the right board is heard as right")
    check(all(idiom in words for idiom in state["idioms"]), f"{what}: each idiom is heard")
    return words


def new_question(player, what):
    def question(state):
        return state["waiting"] and state["moves"] == "0"

    words = player.press("n", expect=lambda words: question(player.state()) and all(
        part in words for part in question_words(player.state())))
    state = player.wait_for("a new question", question)
    question_heard(words, state, what)


def replay_steps(words):
    """How many moves are heard as a player's are: the tile, then the place it went to. (The
    place comes with where the gap is now, but a reader that falls behind the replay asks for it
    after the last step has dropped the waiting tile, and by then there is no gap to tell.)"""
    return len(re.findall(r"\S プッシュボタン\.\s+\d行\d列", words))


def answer_replay(player):
    mark = player.session.log.mark()
    words = player.press("a", expect="正解例")
    check("正解例" in words, "the answer replay is announced")
    words = player.wait_and_listen(
        "(the replay plays)", mark, lambda s: "正解例" not in s["help"] and not s["waiting"],
        until="再生を終わりました")
    state = player.state()
    steps = replay_steps(words.split("正解例を再生します")[-1])
    check(steps >= 3, f"the replay's moves are heard like a player's moves ({steps} heard)")
    check("正解例の再生を終わりました" in words
          and all(idiom in words for idiom in state["idioms"]),
          "the end of the replay is heard with the answers")


def open_window(player, key, expect):
    """Opens a window by its key, gives it the keyboard, and hears it until `expect` is said."""
    mark = player.session.log.mark()
    send_key(player.state_file, key)
    window = player.wait_for_window([player.window])
    player.focus(window)
    return window, player.heard(key, mark, heard_all(expect))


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
    rows = [player.press("Down", expect=expect) for expect in (["中級", "350手"], "上級")]
    check("中級" in rows[0] and "350手" in rows[0] and "上級" in rows[1],
          "Down reads the results row by row")
    words = player.press("Right", expect="免許皆伝")
    check("免許皆伝" in words, "a cell is read with its column's heading")
    close_window(player, results)


def row_words(cells):
    """What a notebook row is heard as: idiom, reading, counts and meaning."""
    idiom, reading, meaning, right, missed = cells[:5]
    return [idiom, reading, f"◎{right}回", f"×{missed}回", meaning]


def the_notebook(player):
    """熟語帳 by keys: opened, a row read, a search by a reading in katakana, a practice started."""
    window, words = open_window(player, "j", ["熟語帳", SEARCH_LABEL])
    check("熟語帳" in words and SEARCH_LABEL in words,
          "the notebook is heard by its name, the search field by its label")
    rows = player.state()["notebook"]["rows"]
    check(len(rows) >= 2, "the notebook holds the idioms met so far")
    words = player.press("Tab", expect=row_words(rows[0]))
    check(all(part in words for part in row_words(rows[0])),
          "the table's first row is read: idiom, reading, counts and meaning")
    words = player.press("Down", expect=row_words(rows[1]))
    check(all(part in words for part in row_words(rows[1])), "Down reads the next row")

    words = player.press("shift+Tab", expect=SEARCH_LABEL)
    check(SEARCH_LABEL in words, "back in the search field its label is heard")
    typed = katakana(rows[1][1])

    def found():
        return player.state()["notebook"]["found"]

    keys_for(typed)
    for i, c in enumerate(typed):
        mark = player.session.log.mark()
        type_into_search(player, typed[:i], c)
        words = player.heard(c, mark, lambda words: found() in words)
    page = player.state()["notebook"]
    check(page["search"] == typed and rows[1] in page["rows"] and found() in words,
          f"the search {typed} finds its row and says how many: {found()}")

    words = player.press("Tab", expect=row_words(rows[1]))
    check(all(part in words for part in row_words(rows[1])), "Tab reads the row found")
    words = player.press("Tab", expect="覚えた")
    check("覚えた" in words and rows[1][1] in words,
          "Tab leaves the table for 覚えた, heard with the pane of the row found")
    words = player.press("Tab", expect="復習")
    check("復習" in words, "Tab goes on to the review button")
    mark = player.session.log.mark()
    send_key(player.state_file, "space")
    player.wait_gone(window)
    player.focus(player.window)
    state = player.wait_for("a review of the idioms due", lambda s: s["practice"]
                            and s["waiting"] and s["moves"] == "0")
    words = player.heard("(the practice starts)", mark, heard_all(question_words(state)))
    question_heard(words, state, "the practice question")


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
        refused_on_a_judged_board(player)
        new_question(player, "the same stage again")
        solved(player, "the first stage")
        new_question(player, "the second stage")
        answer_replay(player)
        help_line_by_line(player)
        results_by_rows(player)
        the_notebook(player)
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
