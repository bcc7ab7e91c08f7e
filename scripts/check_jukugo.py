#!/usr/bin/env python3
"""Builds and checks Data/jukugo.txt, the built-in idiom list.

The game reads the list in groups of three lines: meaning, idiom, reading.
It trusts every group blindly, so this script is where a broken entry is
caught before it reaches a player.

  check_jukugo.py build <batch folder> <jukugo.txt>
      Joins the batch*.tsv files (idiom<TAB>reading<TAB>meaning per line) in
      name order, drops later duplicates of an idiom, writes the list and
      checks it.
  check_jukugo.py check <jukugo.txt>
      Checks an existing list. Exits with status 1 when anything is wrong.
"""

import sys
from pathlib import Path

LINES_PER_IDIOM = 3
IDIOM_LENGTH = 4
KANJI_FIRST, KANJI_LAST = 0x4E00, 0x9FFF
HIRAGANA_FIRST, HIRAGANA_LAST = 0x3041, 0x309F
LONG_VOWEL_MARK = "ー"
BOM = b"\xef\xbb\xbf"
# Idioms keep to JIS X 0208: that rules out simplified Chinese forms, and
# every such kanji also fits the code page of the player's own idiom file.
JIS_X_0208_CODEC = "shift_jis"


def is_kanji(ch):
    return KANJI_FIRST <= ord(ch) <= KANJI_LAST


def is_reading_char(ch):
    return HIRAGANA_FIRST <= ord(ch) <= HIRAGANA_LAST or ch == LONG_VOWEL_MARK


def idiom_problem(idiom):
    if len(idiom) != IDIOM_LENGTH:
        return f"idiom must be {IDIOM_LENGTH} characters"
    if not all(is_kanji(ch) for ch in idiom):
        return "idiom must be kanji only (U+4E00-U+9FFF)"
    try:
        idiom.encode(JIS_X_0208_CODEC)
    except UnicodeEncodeError:
        return "idiom has a kanji outside JIS X 0208"
    return None


def reading_problem(reading):
    if not reading or not all(is_reading_char(ch) for ch in reading):
        return "reading must be hiragana only"
    return None


def meaning_problem(meaning, reading):
    if not meaning:
        return "meaning is empty"
    if meaning == reading:
        return "meaning only repeats the reading"
    return None


def line_problems(raw):
    """Problems of the file as bytes and as plain lines."""
    problems = []
    if raw.startswith(BOM):
        problems.append("file starts with a byte-order mark")
    if b"\r" in raw:
        problems.append("file contains CR characters")
    if raw and not raw.endswith(b"\n"):
        problems.append("file does not end with a line break")
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError as err:
        return problems + [f"file is not UTF-8: {err}"], []
    lines = text.split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    for number, line in enumerate(lines, 1):
        if line == "":
            problems.append(f"line {number}: empty line")
        elif line != line.strip():
            problems.append(f"line {number}: leading or trailing whitespace")
        elif "\t" in line:
            problems.append(f"line {number}: tab character")
    if len(lines) % LINES_PER_IDIOM:
        problems.append(f"{len(lines)} lines is not a multiple of {LINES_PER_IDIOM}")
    return problems, lines


def group_problems(lines):
    problems = []
    first_line_of = {}
    for start in range(0, len(lines) - LINES_PER_IDIOM + 1, LINES_PER_IDIOM):
        meaning, idiom, reading = lines[start : start + LINES_PER_IDIOM]
        where = f"line {start + 2} ({idiom})"
        for problem in (
            idiom_problem(idiom),
            reading_problem(reading),
            meaning_problem(meaning, reading),
        ):
            if problem:
                problems.append(f"{where}: {problem}")
        if idiom in first_line_of:
            problems.append(f"{where}: duplicate of line {first_line_of[idiom]}")
        else:
            first_line_of[idiom] = start + 2
    return problems


def check(list_path):
    raw = Path(list_path).read_bytes()
    problems, lines = line_problems(raw)
    problems += group_problems(lines)
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} problem(s) in {list_path}")
        return 1
    print(f"{len(lines) // LINES_PER_IDIOM} idioms OK")
    return 0


def read_batches(folder):
    """(idiom, reading, meaning) rows of every batch, first occurrence wins."""
    rows = []
    seen = {}
    for batch in sorted(Path(folder).glob("batch*.tsv")):
        text = batch.read_text(encoding="utf-8")
        for number, line in enumerate(text.splitlines(), 1):
            if not line.strip():
                continue
            where = f"{batch.name}:{number}"
            fields = line.split("\t")
            if len(fields) != 3:
                raise SystemExit(f"{where}: expected 3 tab-separated fields")
            idiom, reading, meaning = (field.strip() for field in fields)
            if idiom in seen:
                print(f"{where}: dropped duplicate {idiom} (first at {seen[idiom]})")
                continue
            seen[idiom] = where
            rows.append((idiom, reading, meaning))
    return rows


def build(folder, list_path):
    rows = read_batches(folder)
    out = "".join(f"{meaning}\n{idiom}\n{reading}\n" for idiom, reading, meaning in rows)
    Path(list_path).write_bytes(out.encode("utf-8"))
    print(f"wrote {len(rows)} idioms to {list_path}")
    return check(list_path)


def main(argv):
    if len(argv) == 4 and argv[1] == "build":
        return build(argv[2], argv[3])
    if len(argv) == 3 and argv[1] == "check":
        return check(argv[2])
    print(__doc__.strip(), file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
