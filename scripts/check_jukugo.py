#!/usr/bin/env python3
"""Builds and checks Data/jukugo.txt, the built-in idiom list.

The game reads the list in groups of three lines: meaning, idiom, reading.
It trusts every group blindly, so this script is where a broken entry is
caught before it reaches a player.

  check_jukugo.py build <batch folder> <jukugo.txt>
      Joins the batch*.tsv files in name order, drops later duplicates of an
      idiom, writes the list and checks it. A batch line is
      idiom<TAB>reading<TAB>meaning, optionally followed by <TAB>note (accepted
      alternative readings, sources); lines starting with # are comments.
      Notes and comments stay in the batches and never reach the list.
  check_jukugo.py check <jukugo.txt> [<clusters.tsv> [<tile exceptions.tsv>]]
      Checks an existing list. Exits with status 1 when anything is wrong.
      A meaning is a hint shown beside the board, so it must not hand over
      the tiles: it may hold at most two of its idiom's four characters
      (each place counts, so a repeated character counts twice), fit the
      hint panel (27 characters), not end in a full stop, and no two idioms
      may share one. Nor may it point to another idiom of the list: it must
      not hold one as written, nor all four of its characters in any order
      (a repeated character must appear as often as the idiom repeats it).
      With a clusters file (idioms of nearly one meaning, one cluster a line:
      idioms separated by spaces, a tab, the signals that found it), two
      hints of one cluster may share at most half of their character bigrams.
      With it the whole list is compared too, every idiom with every other:
      two hints outside one cluster may share at most 0.3 of their bigrams
      (idioms that alike in sense belong in one cluster). And a hint must not
      hold three or more tiles of another idiom (counting places), two of them
      tiles its own idiom lacks: the player would set them in the wrong row.
      Such a pair fails unless a person judged it harmless in the tile
      exceptions file (idiom<TAB>other idiom<TAB>reason); an exception no
      longer needed fails too, so the file stays short. The build checks
      with <batch folder>/clusters.tsv and <batch folder>/tile_exceptions.tsv
      when they are there.
  check_jukugo.py dict <jukugo.txt> <exceptions.tsv> [edict file [skk file]]
      Compares the list with EDICT (Debian package "edict", read from
      /usr/share/edict/edict unless a file is named): reports each idiom that
      is not among EDICT's (yoji) entries and each reading that matches none
      of EDICT's readings for it. When SKK-JISYO.L (Debian package "skkdic",
      /usr/share/skk/SKK-JISYO.L unless a file is named) is installed, it
      also reports each reading that neither dictionary holds and each on
      which the two disagree (one holds it, the other reads the idiom
      otherwise). Findings the exceptions file explains are marked
      (idiom<TAB>kind<TAB>reason, kind "missing", "reading", "neither" or
      "disagree"). A report only: it always exits with status 0, also when a
      dictionary is not installed.
"""

import re
import sys
from collections import Counter, defaultdict
from itertools import combinations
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
COMMENT = "#"
BATCH_FIELDS = (3, 4)  # idiom, reading, meaning and an optional note
# The hint panel is laid out for this many characters a meaning.
MEANING_MAX_LENGTH = 27
# A meaning holding more of its idiom's tiles than this spells the answer.
MEANING_MAX_TILES = 2
FULL_STOP = "。"
CLUSTERS_FILE = "clusters.tsv"
# Two hints of one cluster sharing more of their character bigrams than this
# read as one hint told twice; a player could not say which idiom each wants.
CLUSTER_SIMILARITY_MAX = 0.5
# Outside a cluster hints have to differ more. Above 0.3 two hints share their
# wording, not only a word: the list of 850 had 12 such pairs, most of them idioms
# a player could swap (論旨明快 and 旗幟鮮明, 金城鉄壁 and 金剛不壊), where 0.4
# and 0.5 caught only one. Idioms that alike in sense go into one cluster.
CROSS_SIMILARITY_MAX = 0.3
# A hint holding this many of another idiom's tiles (counting places) points at
# that idiom. At two, every hint with a 一 in it would point at each 一X一Y idiom
# (3,489 pairs of the 850, far too many to judge); at three the list had 83.
# Tiles its own idiom has too fit its own row and mislead no one, so at least
# FOREIGN_TILES_MIN of them must be tiles it lacks (64 of the 83).
OTHER_TILES_MIN = 3
FOREIGN_TILES_MIN = 2
TILE_EXCEPTIONS_FILE = "tile_exceptions.tsv"
CLUSTER_SIGNALS = ("hints", "tiles", "edict", "reading")
CLUSTER_MIN_SIZE = 2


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


def tiles_in_meaning(idiom, meaning):
    """How many of the idiom's tiles the meaning holds; each place counts on its own."""
    return sum(1 for ch in idiom if ch in meaning)


def meaning_problem(meaning, reading, idiom):
    if not meaning:
        return "meaning is empty"
    if meaning == reading:
        return "meaning only repeats the reading"
    if len(meaning) > MEANING_MAX_LENGTH:
        return f"meaning is {len(meaning)} characters, the hint panel fits {MEANING_MAX_LENGTH}"
    if meaning.endswith(FULL_STOP):
        return "meaning ends in a full stop"
    tiles = tiles_in_meaning(idiom, meaning)
    if tiles > MEANING_MAX_TILES:
        return f"meaning holds {tiles} of the idiom's tiles, at most {MEANING_MAX_TILES} allowed"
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
    # Two rows with one hint cannot be told apart.
    first_with_meaning = {}
    for start in range(0, len(lines) - LINES_PER_IDIOM + 1, LINES_PER_IDIOM):
        meaning, idiom, reading = lines[start : start + LINES_PER_IDIOM]
        where = f"line {start + 2} ({idiom})"
        for problem in (
            idiom_problem(idiom),
            reading_problem(reading),
            meaning_problem(meaning, reading, idiom),
        ):
            if problem:
                problems.append(f"{where}: {problem}")
        if idiom in first_line_of:
            problems.append(f"{where}: duplicate of line {first_line_of[idiom]}")
        else:
            first_line_of[idiom] = start + 2
        if meaning in first_with_meaning:
            problems.append(f"{where}: meaning shared with {first_with_meaning[meaning]}")
        else:
            first_with_meaning[meaning] = idiom
    return problems


def place(number, idiom):
    """An idiom and where it stands: its position in the list and the line of the idiom."""
    return f"{idiom} (idiom {number}, line {(number - 1) * LINES_PER_IDIOM + 2})"


def list_entries(lines):
    """(position from 1, meaning, idiom) of every whole group of lines."""
    return [
        (start // LINES_PER_IDIOM + 1, lines[start], lines[start + 1])
        for start in range(0, len(lines) - LINES_PER_IDIOM + 1, LINES_PER_IDIOM)
    ]


def holds_all_characters(text_counts, idiom):
    return all(text_counts[ch] >= count for ch, count in Counter(idiom).items())


def quoting_problems(entries):
    """Meanings that hold another idiom of the list, as written or scattered.

    A hint holding another answer sends the player to the wrong row.
    """
    problems = []
    others = [(number, idiom, set(idiom)) for number, _, idiom in entries]
    for number, meaning, idiom in entries:
        characters = set(meaning)
        counts = None
        for other_number, other, other_characters in others:
            if other_number == number or other == idiom or not other_characters <= characters:
                continue
            if other in meaning:
                problems.append(f"{place(number, idiom)}: meaning holds {place(other_number, other)}")
                continue
            counts = counts or Counter(meaning)
            if holds_all_characters(counts, other):
                problems.append(
                    f"{place(number, idiom)}: meaning holds all four characters of "
                    f"{place(other_number, other)}"
                )
    return problems


def bigrams(text):
    return {text[i : i + 2] for i in range(len(text) - 1)}


def bigram_similarity(first, second):
    """Shared character bigrams over all bigrams of the two texts (0 to 1)."""
    a, b = bigrams(first), bigrams(second)
    return len(a & b) / len(a | b) if a | b else 0.0


def read_clusters(path):
    """[(where, idioms)] of a clusters file and the problems of its lines.

    Raises OSError or UnicodeDecodeError when the file cannot be read.
    """
    clusters = []
    problems = []
    cluster_of = {}
    text = Path(path).read_text(encoding="utf-8")
    for number, line in enumerate(text.splitlines(), 1):
        if not line.strip() or line.startswith(COMMENT):
            continue
        where = f"{Path(path).name}:{number}"
        idioms_field, _, signals_field = line.partition("\t")
        idioms = idioms_field.split()
        signals = [signal.strip() for signal in signals_field.split(",") if signal.strip()]
        if len(idioms) < CLUSTER_MIN_SIZE or not signals:
            problems.append(
                f"{where}: expected {CLUSTER_MIN_SIZE} or more idioms, a tab and the signals"
            )
            continue
        unknown = [signal for signal in signals if signal not in CLUSTER_SIGNALS]
        if unknown:
            problems.append(
                f"{where}: unknown signal {', '.join(unknown)} "
                f"(known: {', '.join(CLUSTER_SIGNALS)})"
            )
        for idiom in idioms:
            if idiom in cluster_of:
                problems.append(f"{where}: {idiom} is already in the cluster of {cluster_of[idiom]}")
            else:
                cluster_of[idiom] = where
        clusters.append((where, idioms))
    return clusters, problems


def cluster_problems(entries, clusters):
    """Idioms a cluster names that the list lacks, and hints of one cluster too alike."""
    problems = []
    by_idiom = {idiom: (number, meaning) for number, meaning, idiom in entries}
    for where, idioms in clusters:
        present = []
        for idiom in idioms:
            if idiom in by_idiom:
                present.append(idiom)
            else:
                problems.append(f"{where}: {idiom} is not in the list")
        for first, second in combinations(present, 2):
            first_number, first_meaning = by_idiom[first]
            second_number, second_meaning = by_idiom[second]
            similarity = bigram_similarity(first_meaning, second_meaning)
            if similarity > CLUSTER_SIMILARITY_MAX:
                problems.append(
                    f"{place(first_number, first)} and {place(second_number, second)}: "
                    f"hints of one cluster ({where}) share {similarity:.2f} of their "
                    f"character bigrams, at most {CLUSTER_SIMILARITY_MAX} allowed"
                )
    return problems


def cluster_names(clusters):
    """{idiom: where its cluster stands}."""
    return {idiom: where for where, idioms in clusters for idiom in idioms}


def cross_cluster_problems(entries, clusters):
    """Hints of idioms outside one cluster that share too much of their wording.

    Every pair of the list is compared; an index of who holds each bigram keeps
    that to the pairs sharing one at all.
    """
    cluster_of = cluster_names(clusters)
    grams = [bigrams(meaning) for _, meaning, _ in entries]
    holders = defaultdict(list)
    for index, gram_set in enumerate(grams):
        for gram in gram_set:
            holders[gram].append(index)
    problems = []
    for index, gram_set in enumerate(grams):
        shared = Counter(other for gram in gram_set for other in holders[gram] if other > index)
        for other, count in sorted(shared.items()):
            similarity = count / (len(gram_set) + len(grams[other]) - count)
            first, second = entries[index], entries[other]
            where = cluster_of.get(first[2])
            if similarity <= CROSS_SIMILARITY_MAX or (where and where == cluster_of.get(second[2])):
                continue
            problems.append(
                f"{place(first[0], first[2])} and {place(second[0], second[2])}: hints outside "
                f"one cluster share {similarity:.2f} of their character bigrams, at most "
                f"{CROSS_SIMILARITY_MAX} allowed; tell them apart or cluster the idioms"
            )
    return problems


def other_tiles(idiom, meaning, other):
    """How many of another idiom's tiles a meaning holds (each place counts), and how
    many of those its own idiom lacks."""
    held = [ch for ch in other if ch in meaning]
    return len(held), sum(1 for ch in held if ch not in idiom)


def tile_findings(entries):
    """(entry, other entry, tiles held) for each hint holding enough of another idiom's tiles."""
    holders = defaultdict(set)
    for index, (_, _, idiom) in enumerate(entries):
        for ch in idiom:
            holders[ch].add(index)
    findings = []
    for number, meaning, idiom in entries:
        candidates = set().union(*(holders[ch] for ch in set(meaning) if ch in holders))
        for other in sorted(candidates):
            other_entry = entries[other]
            if other_entry[2] == idiom:
                continue
            held, foreign = other_tiles(idiom, meaning, other_entry[2])
            if held >= OTHER_TILES_MIN and foreign >= FOREIGN_TILES_MIN:
                findings.append(((number, meaning, idiom), other_entry, held))
    return findings


def read_tile_exceptions(path):
    """{(idiom, other idiom): reason} and the problems of the file's lines.

    A missing file explains nothing. Raises UnicodeDecodeError when it is not UTF-8.
    """
    exceptions = {}
    problems = []
    if path is None or not Path(path).exists():
        return exceptions, problems
    for number, line in enumerate(Path(path).read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith(COMMENT):
            continue
        fields = line.split("\t")
        if len(fields) != 3 or not all(field.strip() for field in fields):
            problems.append(f"{Path(path).name}:{number}: expected idiom<TAB>other idiom<TAB>reason")
            continue
        exceptions[(fields[0].strip(), fields[1].strip())] = fields[2].strip()
    return exceptions, problems


def tile_problems(entries, exceptions):
    """Hints holding another idiom's tiles that no one has judged harmless, and stale judgements."""
    problems = []
    found = set()
    for (number, meaning, idiom), (other_number, other_meaning, other), held in tile_findings(entries):
        found.add((idiom, other))
        if (idiom, other) in exceptions:
            continue
        problems.append(
            f"{place(number, idiom)}: hint holds {held} tiles of {place(other_number, other)}; "
            f"judge it: {idiom} 「{meaning}」, {other} 「{other_meaning}」 -- rewrite the hint "
            f"or explain the pair in {TILE_EXCEPTIONS_FILE}"
        )
    for idiom, other in sorted(set(exceptions) - found):
        problems.append(
            f"{TILE_EXCEPTIONS_FILE}: {idiom}'s hint no longer holds tiles of {other}; remove the line"
        )
    return problems


def read_beside_list(reader, path):
    """What reader makes of a file read with the list, or None once it said why it cannot."""
    try:
        return reader(path)
    except OSError as error:
        print(f"cannot read {path}: {error.strerror}")
    except UnicodeDecodeError as error:
        print(f"cannot read {path}: not UTF-8 ({error.reason})")
    return None


def check(list_path, clusters_path=None, tile_exceptions_path=None):
    try:
        raw = Path(list_path).read_bytes()
    except OSError as error:
        print(f"cannot read {list_path}: {error.strerror}")
        return 1
    clusters = []
    problems = []
    if clusters_path is not None:
        read_clusters_file = read_beside_list(read_clusters, clusters_path)
        read_exceptions_file = read_clusters_file and read_beside_list(
            read_tile_exceptions, tile_exceptions_path
        )
        if read_exceptions_file is None:
            return 1
        clusters, problems = read_clusters_file
        exceptions, exception_problems = read_exceptions_file
        problems += exception_problems
    line_findings, lines = line_problems(raw)
    problems = line_findings + group_problems(lines) + problems
    entries = list_entries(lines)
    problems += quoting_problems(entries)
    problems += cluster_problems(entries, clusters)
    if clusters_path is not None:
        problems += cross_cluster_problems(entries, clusters)
        problems += tile_problems(entries, exceptions)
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
    batches = sorted(Path(folder).glob("batch*.tsv"))
    if not batches:
        raise SystemExit(f"no batch*.tsv files in {folder}")
    for batch in batches:
        try:
            text = batch.read_text(encoding="utf-8")
        except (OSError, UnicodeDecodeError) as err:
            raise SystemExit(f"cannot read {batch}: {err}") from None
        for number, line in enumerate(text.splitlines(), 1):
            if not line.strip() or line.startswith(COMMENT):
                continue
            where = f"{batch.name}:{number}"
            fields = line.split("\t")
            if len(fields) not in BATCH_FIELDS:
                raise SystemExit(f"{where}: expected 3 tab-separated fields and an optional note")
            idiom, reading, meaning = (field.strip() for field in fields[:3])
            if idiom in seen:
                print(f"{where}: dropped duplicate {idiom} (first at {seen[idiom]})")
                continue
            seen[idiom] = where
            rows.append((idiom, reading, meaning))
    return rows


def build(folder, list_path):
    rows = read_batches(folder)
    out = "".join(f"{meaning}\n{idiom}\n{reading}\n" for idiom, reading, meaning in rows)
    try:
        Path(list_path).write_bytes(out.encode("utf-8"))
    except OSError as err:
        raise SystemExit(f"cannot write {list_path}: {err.strerror}") from None
    print(f"wrote {len(rows)} idioms to {list_path}")
    clusters = Path(folder, CLUSTERS_FILE)
    if not clusters.exists():
        return check(list_path)
    return check(list_path, clusters, Path(folder, TILE_EXCEPTIONS_FILE))


# --- Comparison with EDICT and SKK-JISYO.L ---------------------------------

EDICT_PATH = "/usr/share/edict/edict"
EDICT_ENCODING = "euc_jp"
YOJI_TAG = "(yoji)"
# Most idioms must be among EDICT's; the rest are listed with a reason.
EXCEPTION_SHARE_LIMIT = 0.05
EDICT_KINDS = ("missing", "reading")
SKK_KINDS = ("neither", "disagree")
EXCEPTION_KINDS = EDICT_KINDS + SKK_KINDS
# "headwords [readings] /glosses/"; both headwords and readings may be
# several, separated by ";", each possibly tagged like 一會(iK) or こと(P).
EDICT_LINE = re.compile(r"^(?P<words>[^ \[/]+) (?:\[(?P<readings>[^\]]*)\] )?/(?P<glosses>.*)$")
EDICT_TAG = re.compile(r"\([^)]*\)")

SKK_PATH = "/usr/share/skk/SKK-JISYO.L"
SKK_ENCODING = "euc_jp"
# Entries before this marker are verb stems with a trailing okurigana letter.
SKK_WORDS_MARKER = ";; okuri-nasi entries."
SKK_COMMENT = ";"
SKK_ANNOTATION = ";"


def edict_forms(field):
    return [EDICT_TAG.sub("", form).strip() for form in field.split(";") if form.strip()]


def parse_edict(lines):
    """{headword: readings} of the (yoji) entries and of every entry."""
    yoji = {}
    everything = {}
    for line in lines:
        match = EDICT_LINE.match(line.rstrip("\n"))
        if not match:
            continue
        words = edict_forms(match["words"])
        # A headword written in kana alone is its own reading.
        readings = edict_forms(match["readings"]) if match["readings"] else words
        for word in words:
            everything.setdefault(word, set()).update(readings)
            if YOJI_TAG in match["glosses"]:
                yoji.setdefault(word, set()).update(readings)
    return yoji, everything


def parse_skk(lines):
    """{word: readings} of SKK's plain entries: "reading /word/word;annotation/"."""
    words = {}
    in_words = False
    for line in lines:
        line = line.rstrip("\n")
        if line.startswith(SKK_COMMENT):
            in_words = in_words or line.startswith(SKK_WORDS_MARKER)
            continue
        reading, _, candidates = line.partition(" /")
        if not in_words or not candidates:
            continue
        for candidate in candidates.split("/"):
            word = candidate.split(SKK_ANNOTATION, 1)[0]
            if word:
                words.setdefault(word, set()).add(reading)
    return words


def read_list(list_path):
    """(idiom, reading) pairs of a list in the game's format."""
    lines = Path(list_path).read_text(encoding="utf-8").splitlines()
    return [
        (lines[start + 1], lines[start + 2])
        for start in range(0, len(lines) - LINES_PER_IDIOM + 1, LINES_PER_IDIOM)
    ]


def read_exceptions(path):
    """{(idiom, kind): reason}; a missing file explains nothing, a bad line raises ValueError."""
    exceptions = {}
    if not Path(path).exists():
        return exceptions
    text = Path(path).read_text(encoding="utf-8")
    for number, line in enumerate(text.splitlines(), 1):
        if not line.strip() or line.startswith(COMMENT):
            continue
        fields = line.split("\t")
        if len(fields) != 3 or fields[1] not in EXCEPTION_KINDS or not fields[2].strip():
            raise ValueError(
                f"{path}:{number}: expected idiom<TAB>{'|'.join(EXCEPTION_KINDS)}<TAB>reason"
            )
        exceptions[(fields[0], fields[1])] = fields[2].strip()
    return exceptions


def dict_findings(pairs, yoji, everything):
    """(idiom, kind, detail) for each idiom EDICT does not vouch for."""
    findings = []
    for idiom, reading in pairs:
        if idiom not in yoji:
            if idiom in everything:
                detail = "EDICT has it without the (yoji) tag, " + reading_detail(
                    reading, everything[idiom]
                )
            else:
                detail = "not in EDICT"
            findings.append((idiom, "missing", detail))
        elif reading not in yoji[idiom]:
            findings.append((idiom, "reading", reading_detail(reading, yoji[idiom])))
    return findings


def skk_findings(pairs, everything, skk):
    """(idiom, kind, detail) for each reading neither dictionary holds or one of them contradicts.

    A dictionary without the idiom says nothing about its reading; SKK-JISYO.L lacks many idioms.
    """
    findings = []
    for idiom, reading in pairs:
        edict_readings = everything.get(idiom, set())
        skk_readings = skk.get(idiom, set())
        in_edict = reading in edict_readings
        in_skk = reading in skk_readings
        if not in_edict and not in_skk:
            findings.append((idiom, "neither", f"reading {reading} is in neither dictionary"))
        elif in_edict != in_skk and edict_readings and skk_readings:
            detail = (
                f"reading {reading}, EDICT reads {'/'.join(sorted(edict_readings))}, "
                f"SKK reads {'/'.join(sorted(skk_readings))}"
            )
            findings.append((idiom, "disagree", detail))
    return findings


def reading_detail(reading, readings):
    if reading in readings:
        return f"reading {reading} agrees"
    return f"reading {reading}, EDICT reads {'/'.join(sorted(readings))}"


def dict_report(pairs, findings, exceptions, kinds=EXCEPTION_KINDS):
    """Report lines; every finding appears, marked by whether it is explained.

    `kinds` are the kinds this run could find: an exception of another kind is not stale.
    """
    report = []
    unexplained = 0
    for idiom, kind, detail in findings:
        reason = exceptions.get((idiom, kind))
        if reason is None:
            unexplained += 1
            report.append(f"UNEXPLAINED {kind} {idiom}: {detail}")
        else:
            report.append(f"explained {kind} {idiom}: {detail} -- {reason}")
    found = {(idiom, kind) for idiom, kind, _ in findings}
    for idiom, kind in sorted(set(exceptions) - found):
        if kind in kinds:
            report.append(f"stale exception {kind} {idiom}: no longer found; remove it")
    edict_count = sum(1 for _, kind, _ in findings if kind in EDICT_KINDS)
    share = edict_count / len(pairs) if pairs else 0.0
    report.append(
        f"{len(pairs)} idioms, {len(findings)} finding(s), {edict_count} against EDICT "
        f"({share:.1%}, limit {EXCEPTION_SHARE_LIMIT:.0%}), {unexplained} without a reason"
    )
    if share > EXCEPTION_SHARE_LIMIT:
        report.append("over the limit: replace idioms rather than explain more of them")
    return report


def read_skk(skk_path):
    """SKK's words, or None with a note when the dictionary is not installed."""
    if not Path(skk_path).exists():
        print(f"SKK-JISYO.L is not installed ({skk_path} is missing): EDICT alone compared.")
        print("Install the Debian package skkdic to compare them with it too.")
        return None
    with open(skk_path, encoding=SKK_ENCODING, errors="replace") as skk:
        return parse_skk(skk)


def dict_check(list_path, exceptions_path, edict_path=EDICT_PATH, skk_path=SKK_PATH):
    if not Path(edict_path).exists():
        print(f"EDICT is not installed ({edict_path} is missing): nothing compared.")
        print("Install the Debian package edict to run this check.")
        return 0
    try:
        with open(edict_path, encoding=EDICT_ENCODING, errors="replace") as edict:
            yoji, everything = parse_edict(edict)
        skk = read_skk(skk_path)
        pairs = read_list(list_path)
        exceptions = read_exceptions(exceptions_path)
    except (OSError, ValueError) as err:  # UnicodeDecodeError is a ValueError
        print(f"cannot compare with the dictionaries: {err}")
        return 0
    findings = dict_findings(pairs, yoji, everything)
    kinds = EDICT_KINDS
    if skk is not None:
        findings += skk_findings(pairs, everything, skk)
        kinds = EXCEPTION_KINDS
    for line in dict_report(pairs, findings, exceptions, kinds):
        print(line)
    return 0


def main(argv):
    if len(argv) == 4 and argv[1] == "build":
        return build(argv[2], argv[3])
    if len(argv) in (3, 4, 5) and argv[1] == "check":
        return check(*argv[2:])
    if len(argv) in (4, 5, 6) and argv[1] == "dict":
        return dict_check(*argv[2:])
    print(__doc__.strip(), file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
