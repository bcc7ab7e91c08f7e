#!/usr/bin/env python3
"""Tests of scripts/check_jukugo.py: the rules of a meaning, the comparison with
EDICT and SKK-JISYO.L, the batch sources and the shipped list they build."""

import contextlib
import importlib.util
import io
import subprocess
import sys
import tempfile
import unittest
from itertools import combinations
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
LOADED = importlib.util.spec_from_file_location("check_jukugo", ROOT / "scripts" / "check_jukugo.py")
cj = importlib.util.module_from_spec(LOADED)
LOADED.loader.exec_module(cj)

# EDICT as the Debian package has it (one reading a line, the same headword
# repeated for a second reading), plus the several-headword form of EDICT2.
EDICT_FIXTURE = """\
　？？？ /EDICT, EDICT_SUB(P), EDICT2 Japanese-English Electronic Dictionary Files/
一期一会;一期一會(iK) [いちごいちえ;いちごいちい(ik)] /(n) (yoji) once-in-a-lifetime encounter/(P)/
捲土重来 [けんどじゅうらい] /(n) (yoji) making another attempt/
捲土重来 [けんどちょうらい] /(n) (yoji) making another attempt/
八方美人 [はっぽうびじん] /(n) everybody's friend/
ガムシャラ /(adj-na,n) (uk) (yoji) reckless/
"""

# SKK-JISYO.L's layout: verb stems with an okurigana letter first, then plain words, each
# candidate possibly annotated after ";".
SKK_FIXTURE = """\
;; -*- coding: euc-jp -*-
;; okuri-ari entries.
かぶおんぎょくs /歌舞音曲/
;; okuri-nasi entries.
いちごいちえ /一期一会/
かぶおんぎょく /歌舞音曲;芸能の総称/
はっぽうびじん /八方美人/
けんどちょうらい /捲土重来/
"""


def list_text(groups):
    """A list in the game's format from (meaning, idiom, reading) groups."""
    return "".join(f"{meaning}\n{idiom}\n{reading}\n" for meaning, idiom, reading in groups)


def run_quietly(function, *args):
    out = io.StringIO()
    with contextlib.redirect_stdout(out):
        status = function(*args)
    return status, out.getvalue()


class MeaningRules(unittest.TestCase):
    """A meaning is a clue: few of its idiom's tiles, short enough for the hint panel, its own."""

    CASES = [
        # idiom, meaning, the problem it has (None: none)
        ("山川草木", "峰や流れ、野の緑など、自然界にあるすべてのもの", None),
        ("山川草木", "山や川、自然界にあるすべてのもの", None),
        ("山川草木", "山や川、草の茂る野", "holds 3 of the idiom's tiles"),
        ("山川草木", "山や川、草や木といった自然のすべて", "holds 4 of the idiom's tiles"),
        # A repeated tile counts at each of its places, however often the meaning holds it.
        ("一期一会", "生涯にただ一度きりの巡り合い", None),
        ("一期一会", "一度の出会い", "holds 3 of the idiom's tiles"),
        ("自問自答", "自分に問う", "holds 3 of the idiom's tiles"),
        ("自問自答", "心の中で己にたずね、その答えを考えること", None),
        ("疾風怒濤", "あ" * 27, None),
        ("疾風怒濤", "あ" * 28, "28 characters"),
        ("疾風怒濤", "荒れ狂う波。", "ends in a full stop"),
        ("疾風怒濤", "荒れ狂う波。激しい時代", None),
    ]

    def test_each_rule(self):
        for idiom, meaning, problem in self.CASES:
            with self.subTest(idiom=idiom, meaning=meaning):
                problems = cj.group_problems([meaning, idiom, "よみ"])
                if problem is None:
                    self.assertEqual(problems, [])
                else:
                    self.assertEqual(len(problems), 1, problems)
                    self.assertIn(problem, problems[0])
                    self.assertIn(f"line 2 ({idiom})", problems[0])

    def test_a_shared_meaning_names_both_idioms(self):
        lines = list_text(
            [
                ("自分のことを得意げに話すこと", "自画自賛", "じがじさん"),
                ("昔に学び新しい知恵を得ること", "温故知新", "おんこちしん"),
                ("自分のことを得意げに話すこと", "手前味噌", "てまえみそ"),
            ]
        ).splitlines()
        self.assertEqual(
            cj.group_problems(lines), ["line 8 (手前味噌): meaning shared with 自画自賛"]
        )

    def test_a_broken_rule_fails_the_check(self):
        with tempfile.TemporaryDirectory() as folder:
            path = Path(folder, "jukugo.txt")
            path.write_text(list_text([("山や川、草や木", "山川草木", "さんせんそうもく")]), encoding="utf-8")
            status, out = run_quietly(cj.check, path)
        self.assertEqual(status, 1)
        self.assertIn("1 problem(s)", out)


class QuotingAnotherIdiom(unittest.TestCase):
    """A hint holding another idiom of the list, whole or scattered, points to the wrong row."""

    CASES = [
        # meaning of 独断専行, the other idiom of the list, what is found (None: nothing)
        ("戦わずに勝つ方法、また自分勝手なやり方", "自分勝手", "meaning holds 自分勝手"),
        ("自分だけの判断で勝手に物事を進めること", "自分勝手", "all four characters of 自分勝手"),
        ("勝手な理屈を並べる自分", "自分勝手", "all four characters of 自分勝手"),
        ("自分一人の判断で事を進めること", "自分勝手", None),
        # A repeated character has to appear as often as the idiom repeats it.
        ("明け方の白い空に明星が白く光る", "明明白白", "all four characters of 明明白白"),
        ("明け方の白い空が白む", "明明白白", None),
        ("明け方の空が白く光る", "明明白白", None),
    ]

    def test_each_case_names_both_idioms_and_their_places(self):
        for meaning, other, finding in self.CASES:
            with self.subTest(meaning=meaning, other=other):
                lines = list_text(
                    [(meaning, "独断専行", "どくだんせんこう"), ("ほかの言葉", other, "よみ")]
                ).splitlines()
                problems = cj.quoting_problems(cj.list_entries(lines))
                if finding is None:
                    self.assertEqual(problems, [])
                else:
                    self.assertEqual(len(problems), 1, problems)
                    self.assertIn(finding, problems[0])
                    self.assertTrue(problems[0].startswith("独断専行 (idiom 1, line 2): "), problems[0])
                    self.assertIn(f"{other} (idiom 2, line 5)", problems[0])

    def test_a_quoting_hint_fails_the_check(self):
        with tempfile.TemporaryDirectory() as folder:
            path = Path(folder, "jukugo.txt")
            path.write_text(
                list_text([("自分勝手なやり方", "無手勝流", "むてかつりゅう"),
                           ("己の都合だけで動くこと", "自分勝手", "じぶんかって")]),
                encoding="utf-8",
            )
            status, out = run_quietly(cj.check, path)
        self.assertEqual(status, 1)
        self.assertIn("無手勝流 (idiom 1, line 2): meaning holds 自分勝手 (idiom 2, line 5)", out)


# Two hints that once stood in the list for 鼓舞激励 and 叱咤激励: a word apart.
ALIKE = [("人を励まし、奮い立たせること", "鼓舞激励", "こぶげきれい"),
         ("大声で励まし、奮い立たせること", "叱咤激励", "しったげきれい"),
         ("生涯にただ一度の巡り合い", "一期一会", "いちごいちえ")]


class ClusterHints(unittest.TestCase):
    """Hints of idioms of nearly one meaning must differ by more than a word or two."""

    def run_check(self, groups, clusters_text):
        with tempfile.TemporaryDirectory() as folder:
            list_path = Path(folder, "jukugo.txt")
            list_path.write_text(list_text(groups), encoding="utf-8")
            clusters = Path(folder, "clusters.tsv")
            clusters.write_text(clusters_text, encoding="utf-8")
            return run_quietly(cj.check, list_path, clusters)

    def test_similarity_of_known_pairs(self):
        cases = [
            ("人を励まし、奮い立たせること", "大声で励まし、奮い立たせること", 0.69),
            ("わかりやすく、はっきりしていること", "単純ではっきりしていて、わかりやすいこと", 0.46),
            ("待ち望んでいた機会", "待ち望んでいた機会", 1.0),
            ("あいう", "えおか", 0.0),
        ]
        for first, second, similarity in cases:
            with self.subTest(first=first, second=second):
                self.assertAlmostEqual(cj.bigram_similarity(first, second), similarity, places=2)
                self.assertEqual(cj.bigram_similarity(first, second),
                                 cj.bigram_similarity(second, first))

    def test_alike_hints_fail_in_a_cluster_and_out_of_one(self):
        pair = "鼓舞激励 (idiom 1, line 2) and 叱咤激励 (idiom 2, line 5): "
        cases = [
            # clusters file, what the check finds
            ("# comment\n\n鼓舞激励 叱咤激励\thints,tiles\n", "hints of one cluster (clusters.tsv:3) share 0.69"),
            ("鼓舞激励 叱咤激励 一期一会\treading\n", "hints of one cluster (clusters.tsv:1) share 0.69"),
            ("鼓舞激励 一期一会\treading\n", "hints outside one cluster share 0.69"),
            ("", "hints outside one cluster share 0.69"),
        ]
        for clusters_text, finding in cases:
            with self.subTest(clusters=clusters_text):
                status, out = self.run_check(ALIKE, clusters_text)
                self.assertEqual(status, 1)
                self.assertIn(pair + finding, out)
                self.assertIn("1 problem(s)", out)

    def test_a_cluster_allows_closer_hints_than_the_rest_of_the_list(self):
        # 0.46 of their bigrams: within the cluster limit, over the limit between clusters.
        groups = [("わかりやすく、はっきりしていること", "単純明快", "たんじゅんめいかい"),
                  ("単純ではっきりしていて、わかりやすいこと", "簡単明瞭", "かんたんめいりょう"),
                  ("生涯にただ一度の巡り合い", "一期一会", "いちごいちえ")]
        status, out = self.run_check(groups, "単純明快 簡単明瞭\thints\n")
        self.assertEqual(status, 0, out)
        status, out = self.run_check(groups, "単純明快 一期一会\thints\n")
        self.assertEqual(status, 1)
        self.assertIn("単純明快 (idiom 1, line 2) and 簡単明瞭 (idiom 2, line 5): hints outside one "
                      "cluster share 0.46", out)

    def test_the_whole_list_is_compared_only_with_a_clusters_file(self):
        with tempfile.TemporaryDirectory() as folder:
            path = Path(folder, "jukugo.txt")
            path.write_text(list_text(ALIKE), encoding="utf-8")
            self.assertEqual(run_quietly(cj.check, path)[0], 0)

    def test_cross_similarity_matches_the_pairwise_measure(self):
        # The index that finds the pairs must measure what bigram_similarity measures.
        groups = [("あいうえお", "一期一会", "よみ"), ("あいうえおか", "温故知新", "よみ"),
                  ("かきくけこ", "山川草木", "よみ"), ("いうえおか", "以心伝心", "よみ")]
        entries = cj.list_entries(list_text(groups).splitlines())
        found = cj.cross_cluster_problems(entries, [])
        expected = [
            (first[2], second[2])
            for first, second in combinations(entries, 2)
            if cj.bigram_similarity(first[1], second[1]) > cj.CROSS_SIMILARITY_MAX
        ]
        self.assertEqual(len(found), len(expected))
        for (first, second), problem in zip(expected, found):
            self.assertIn(first, problem.split(" and ")[0])
            self.assertIn(second, problem.split(" and ")[1])

    def test_each_bad_cluster_line_is_named(self):
        cases = [
            ("鼓舞激励 未知之語\treading\n", "clusters.tsv:1: 未知之語 is not in the list"),
            ("鼓舞激励 一期一会\treading\n一期一会 叱咤激励\treading\n",
             "clusters.tsv:2: 一期一会 is already in the cluster of clusters.tsv:1"),
            ("鼓舞激励\treading\n", "clusters.tsv:1: expected 2 or more idioms"),
            ("鼓舞激励 一期一会\n", "clusters.tsv:1: expected 2 or more idioms"),
            ("鼓舞激励 一期一会\treading,guess\n", "clusters.tsv:1: unknown signal guess"),
        ]
        for clusters_text, problem in cases:
            with self.subTest(clusters=clusters_text):
                status, out = self.run_check(ALIKE, clusters_text)
                self.assertEqual(status, 1)
                self.assertIn(problem, out)

    def test_the_build_checks_the_clusters_beside_the_batches(self):
        with tempfile.TemporaryDirectory() as folder:
            Path(folder, "batch01.tsv").write_text(
                "".join(f"{idiom}\t{reading}\t{meaning}\n" for meaning, idiom, reading in ALIKE),
                encoding="utf-8",
            )
            status, _ = run_quietly(cj.build, folder, Path(folder, "jukugo.txt"))
            self.assertEqual(status, 0)
            Path(folder, "clusters.tsv").write_text("鼓舞激励 叱咤激励\ttiles\n", encoding="utf-8")
            status, out = run_quietly(cj.build, folder, Path(folder, "jukugo.txt"))
        self.assertEqual(status, 1)
        self.assertIn("hints of one cluster", out)


class AnotherIdiomsTiles(unittest.TestCase):
    """A hint holding another idiom's tiles sends the player to the wrong row, unless a person
    judged the pair harmless."""

    CASES = [
        # idiom, its meaning, the other idiom, tiles listed (None: not listed)
        # Two places of the repeated 堂 and 正: four tiles of 正正堂堂, two of them foreign.
        ("公明正大", "誰に対しても堂々と正しいこと", "正正堂堂", 4),
        ("孤軍奮闘", "助けのない中で、一人で懸命に頑張ること", "一生懸命", 3),
        # 潔白 is two tiles only.
        ("青天白日", "後ろ暗い点がなく、潔白であること", "清廉潔白", None),
        # 一 and 得 are tiles of 一挙両得 too: any of them fits its own row.
        ("一挙両得", "一度の行動で、利益を二つも得ること", "一得一失", None),
        # 私 is a tile of 公平無私 too; 利 and 欲 are not.
        ("公平無私", "私利を捨て、欲を出さずに判断すること", "私利私欲", 4),
        ("公平無私", "私心を捨て、欲を出さずに判断すること", "私利私欲", None),
    ]

    def run_check(self, groups, exceptions_text=None):
        with tempfile.TemporaryDirectory() as folder:
            list_path = Path(folder, "jukugo.txt")
            list_path.write_text(list_text(groups), encoding="utf-8")
            clusters = Path(folder, "clusters.tsv")
            clusters.write_text("", encoding="utf-8")
            exceptions = Path(folder, cj.TILE_EXCEPTIONS_FILE)
            if exceptions_text is not None:
                exceptions.write_text(exceptions_text, encoding="utf-8")
            return run_quietly(cj.check, list_path, clusters, exceptions)

    def test_each_case(self):
        for idiom, meaning, other, tiles in self.CASES:
            with self.subTest(idiom=idiom, meaning=meaning):
                groups = [(meaning, idiom, "よみ"), ("まったく別の言葉", other, "よみ")]
                status, out = self.run_check(groups)
                if tiles is None:
                    self.assertEqual(status, 0, out)
                else:
                    self.assertEqual(status, 1)
                    self.assertIn(
                        f"{idiom} (idiom 1, line 2): hint holds {tiles} tiles of {other} "
                        f"(idiom 2, line 5); judge it: {idiom} 「{meaning}」, {other} 「まったく別の言葉」",
                        out)

    def test_an_exception_is_honoured_and_a_stale_one_fails(self):
        groups = [("助けのない中で、一人で懸命に頑張ること", "孤軍奮闘", "こぐんふんとう"),
                  ("命がけで打ち込むこと", "一生懸命", "いっしょうけんめい"),
                  ("生涯にただ一度の巡り合い", "一期一会", "いちごいちえ")]
        cases = [
            # exceptions file, what the check finds (None: passes)
            ("# judged\n孤軍奮闘\t一生懸命\t懸命 is the word for trying hard\n", None),
            ("孤軍奮闘\t一期一会\tjudged once\n", "hint holds 3 tiles of 一生懸命"),
            ("孤軍奮闘\t一生懸命\tok\n一期一会\t孤軍奮闘\tjudged once\n",
             "tile_exceptions.tsv: 一期一会's hint no longer holds tiles of 孤軍奮闘; remove the line"),
            ("孤軍奮闘\t一生懸命\n", "tile_exceptions.tsv:1: expected idiom<TAB>other idiom<TAB>reason"),
        ]
        for exceptions_text, finding in cases:
            with self.subTest(exceptions=exceptions_text):
                status, out = self.run_check(groups, exceptions_text)
                if finding is None:
                    self.assertEqual(status, 0, out)
                else:
                    self.assertEqual(status, 1)
                    self.assertIn(finding, out)

    def test_the_build_reads_the_exceptions_beside_the_batches(self):
        with tempfile.TemporaryDirectory() as folder:
            Path(folder, "batch01.tsv").write_text(
                "孤軍奮闘\tこぐんふんとう\t一人で懸命に頑張ること\n"
                "一生懸命\tいっしょうけんめい\t命がけで打ち込むこと\n", encoding="utf-8")
            Path(folder, "clusters.tsv").write_text("", encoding="utf-8")
            status, out = run_quietly(cj.build, folder, Path(folder, "jukugo.txt"))
            self.assertEqual(status, 1)
            self.assertIn("judge it", out)
            Path(folder, cj.TILE_EXCEPTIONS_FILE).write_text(
                "孤軍奮闘\t一生懸命\tjudged harmless\n", encoding="utf-8")
            status, out = run_quietly(cj.build, folder, Path(folder, "jukugo.txt"))
        self.assertEqual(status, 0, out)


class BadFiles(unittest.TestCase):
    """A file the script cannot use gets one line and a failing status, never a traceback."""

    def run_script(self, *args):
        return subprocess.run(
            [sys.executable, str(ROOT / "scripts" / "check_jukugo.py"), *args],
            capture_output=True, text=True, timeout=30,
        )

    def test_each_unusable_file(self):
        with tempfile.TemporaryDirectory() as folder:
            bad_batches = Path(folder, "bad")
            bad_batches.mkdir()
            Path(bad_batches, "batch01.tsv").write_bytes("一期一会\tいちごいちえ\t意味\n".encode("shift_jis"))
            cases = [
                (("check", str(Path(folder, "missing.txt"))), "cannot read"),
                (("check", folder), "cannot read"),
                (("build", str(Path(folder, "none")), str(Path(folder, "out.txt"))), "no batch*.tsv"),
                (("build", str(bad_batches), str(Path(folder, "out.txt"))), "cannot read"),
                (("build", str(ROOT / "data_files" / "idioms"), str(Path(folder, "no", "out.txt"))),
                 "cannot write"),
                (("check", str(ROOT / "Data" / "jukugo.txt"), str(Path(folder, "none.tsv"))),
                 "cannot read"),
                (("check", str(ROOT / "Data" / "jukugo.txt"), str(bad_batches / "batch01.tsv")),
                 "cannot read"),
                (("check", str(ROOT / "Data" / "jukugo.txt"),
                  str(ROOT / "data_files" / "idioms" / cj.CLUSTERS_FILE), str(bad_batches / "batch01.tsv")),
                 "cannot read"),
                (("check", str(ROOT / "Data" / "jukugo.txt"),
                  str(ROOT / "data_files" / "idioms" / cj.CLUSTERS_FILE), folder),
                 "cannot read"),
            ]
            for args, message in cases:
                with self.subTest(args=args):
                    result = self.run_script(*args)
                    output = (result.stdout + result.stderr).strip()
                    self.assertNotEqual(result.returncode, 0)
                    self.assertEqual(len(output.splitlines()), 1, output)
                    self.assertIn(message, output)


class ParseEdict(unittest.TestCase):
    def test_headwords_readings_and_tags(self):
        yoji, everything = cj.parse_edict(EDICT_FIXTURE.splitlines(keepends=True))
        self.assertEqual(yoji["一期一会"], {"いちごいちえ", "いちごいちい"})
        self.assertEqual(yoji["一期一會"], yoji["一期一会"])
        self.assertEqual(yoji["捲土重来"], {"けんどじゅうらい", "けんどちょうらい"})
        self.assertEqual(yoji["ガムシャラ"], {"ガムシャラ"})
        self.assertNotIn("八方美人", yoji)
        self.assertEqual(everything["八方美人"], {"はっぽうびじん"})
        self.assertNotIn("　？？？", yoji)


class DictReport(unittest.TestCase):
    def setUp(self):
        self.yoji, self.everything = cj.parse_edict(EDICT_FIXTURE.splitlines())

    def test_each_finding_kind_and_its_explanation(self):
        pairs = [
            ("一期一会", "いちごいちえ"),
            ("捲土重来", "けんどちょうらい"),
            ("捲土重来", "まきつちじゅうらい"),
            ("八方美人", "はっぽうびじん"),
            ("未知之語", "みちのご"),
        ]
        findings = cj.dict_findings(pairs, self.yoji, self.everything)
        self.assertEqual(
            [(idiom, kind) for idiom, kind, _ in findings],
            [("捲土重来", "reading"), ("八方美人", "missing"), ("未知之語", "missing")],
        )
        self.assertIn("けんどじゅうらい/けんどちょうらい", findings[0][2])
        self.assertIn("without the (yoji) tag", findings[1][2])
        self.assertIn("agrees", findings[1][2])
        self.assertIn("not in EDICT", findings[2][2])

        exceptions = {("八方美人", "missing"): "standard idiom", ("一期一会", "reading"): "old"}
        report = cj.dict_report(pairs, findings, exceptions)
        self.assertTrue(report[0].startswith("UNEXPLAINED reading 捲土重来"))
        self.assertTrue(report[1].startswith("explained missing 八方美人"))
        self.assertTrue(report[2].startswith("UNEXPLAINED missing 未知之語"))
        self.assertTrue(report[3].startswith("stale exception reading 一期一会"))
        self.assertIn("5 idioms, 3 finding(s), 3 against EDICT (60.0%", report[4])
        self.assertIn("2 without a reason", report[4])
        self.assertIn("over the limit", report[5])

    def test_a_missing_dictionary_is_reported_and_passes(self):
        with tempfile.TemporaryDirectory() as folder:
            status, out = run_quietly(
                cj.dict_check, ROOT / "Data" / "jukugo.txt", "none.tsv", Path(folder) / "edict"
            )
        self.assertEqual(status, 0)
        self.assertIn("not installed", out)

    def test_a_malformed_exception_line_is_named_and_passes(self):
        with tempfile.TemporaryDirectory() as folder:
            path = Path(folder) / "exceptions.tsv"
            path.write_text("# comment\n一期一会\tunknown\tbecause\n", encoding="utf-8")
            edict = Path(folder) / "edict"
            edict.write_bytes(EDICT_FIXTURE.encode(cj.EDICT_ENCODING))
            status, out = run_quietly(cj.dict_check, ROOT / "Data" / "jukugo.txt", path, edict)
        self.assertEqual(status, 0)
        self.assertIn("exceptions.tsv:2", out)


class CompareWithSkk(unittest.TestCase):
    def setUp(self):
        self.skk = cj.parse_skk(SKK_FIXTURE.splitlines(keepends=True))
        _, self.everything = cj.parse_edict(EDICT_FIXTURE.splitlines())

    def test_plain_entries_without_annotations(self):
        self.assertEqual(self.skk["歌舞音曲"], {"かぶおんぎょく"})
        self.assertEqual(self.skk["一期一会"], {"いちごいちえ"})
        self.assertNotIn("歌舞音曲;芸能の総称", self.skk)

    def test_each_finding(self):
        everything = dict(self.everything, 歌舞音曲={"かぶおんきょく"})
        cases = [
            # idiom, reading, finding (None: the dictionaries agree or one says nothing)
            ("一期一会", "いちごいちえ", None),
            ("八方美人", "はっぽうびじん", None),
            ("捲土重来", "けんどじゅうらい", "disagree"),  # only EDICT holds it
            ("歌舞音曲", "かぶおんぎょく", "disagree"),  # only SKK holds it
            ("歌舞音曲", "かぶおんきょく", "disagree"),
            ("一期一会", "いちごいっかい", "neither"),
            ("未知之語", "みちのご", "neither"),
            ("ガムシャラ", "ガムシャラ", None),  # SKK lacks it: no word on the reading
        ]
        for idiom, reading, kind in cases:
            with self.subTest(idiom=idiom, reading=reading):
                findings = cj.skk_findings([(idiom, reading)], everything, self.skk)
                self.assertEqual([k for _, k, _ in findings], [kind] if kind else [])
        detail = cj.skk_findings([("歌舞音曲", "かぶおんぎょく")], everything, self.skk)[0][2]
        self.assertIn("EDICT reads かぶおんきょく, SKK reads かぶおんぎょく", detail)

    def run_dict(self, skk_text, exceptions_text):
        with tempfile.TemporaryDirectory() as folder:
            list_path = Path(folder, "jukugo.txt")
            list_path.write_text(
                list_text([("生涯にただ一度の巡り合い", "一期一会", "いちごいちえ"),
                           ("再び勢いを盛り返すこと", "捲土重来", "けんどじゅうらい")]),
                encoding="utf-8",
            )
            edict = Path(folder, "edict")
            edict.write_bytes(EDICT_FIXTURE.encode(cj.EDICT_ENCODING))
            skk = Path(folder, "SKK-JISYO.L")
            if skk_text is not None:
                skk.write_bytes(skk_text.encode(cj.SKK_ENCODING))
            exceptions = Path(folder, "exceptions.tsv")
            exceptions.write_text(exceptions_text, encoding="utf-8")
            return run_quietly(cj.dict_check, list_path, exceptions, edict, skk)

    def test_a_disagreement_is_explained_by_its_exception(self):
        status, out = self.run_dict(SKK_FIXTURE, "")
        self.assertEqual(status, 0)
        self.assertIn("UNEXPLAINED disagree 捲土重来", out)
        status, out = self.run_dict(SKK_FIXTURE, "捲土重来\tdisagree\tboth readings are usual\n")
        self.assertIn("explained disagree 捲土重来", out)
        self.assertIn("0 without a reason", out)

    def test_without_skk_edict_alone_is_compared(self):
        status, out = self.run_dict(None, "捲土重来\tdisagree\tboth readings are usual\n")
        self.assertEqual(status, 0)
        self.assertIn("SKK-JISYO.L is not installed", out)
        self.assertIn("2 idioms, 0 finding(s)", out)
        self.assertNotIn("stale", out)


class Batches(unittest.TestCase):
    def test_comments_and_notes_stay_out_of_the_list(self):
        with tempfile.TemporaryDirectory() as folder:
            Path(folder, "batch01.tsv").write_text(
                "# a comment\n"
                "一期一会\tいちごいちえ\t生涯にただ一度の巡り合い\n"
                "\n"
                "捲土重来\tけんどちょうらい\t一度負けた者が勢いを盛り返すこと\t別読み けんどじゅうらい\n",
                encoding="utf-8",
            )
            Path(folder, "batch02.tsv").write_text(
                "一期一会\tいちごいちえ\t重複\n", encoding="utf-8"
            )
            list_path = Path(folder, "jukugo.txt")
            status, _ = run_quietly(cj.build, folder, list_path)
            text = list_path.read_text(encoding="utf-8")
        self.assertEqual(status, 0)
        self.assertEqual(
            text,
            "生涯にただ一度の巡り合い\n一期一会\nいちごいちえ\n"
            "一度負けた者が勢いを盛り返すこと\n捲土重来\nけんどちょうらい\n",
        )

    def test_a_line_with_too_many_fields_is_named(self):
        with tempfile.TemporaryDirectory() as folder:
            Path(folder, "batch01.tsv").write_text("a\tb\tc\td\te\n", encoding="utf-8")
            with self.assertRaises(SystemExit) as caught:
                cj.read_batches(folder)
        self.assertIn("batch01.tsv:1", str(caught.exception))


class ShippedList(unittest.TestCase):
    """The shipped list is exactly what its sources build, and it passes the check."""

    def test_sources_build_the_shipped_list(self):
        shipped = ROOT / "Data" / "jukugo.txt"
        with tempfile.TemporaryDirectory() as folder:
            built = Path(folder, "jukugo.txt")
            status, out = run_quietly(cj.build, ROOT / "data_files" / "idioms", built)
            self.assertEqual(status, 0, out)  # the build checks what it wrote
            self.assertEqual(built.read_bytes(), shipped.read_bytes(),
                             "Data/jukugo.txt differs from its batch sources; run the build")
        self.assertEqual(run_quietly(cj.check, shipped)[0], 0)

    def test_a_missing_list_is_named_and_fails(self):
        status, out = run_quietly(cj.check, ROOT / "Data" / "no-such-list.txt")
        self.assertEqual(status, 1)
        self.assertIn("cannot read", out)

    def test_no_two_idioms_share_their_tiles(self):
        # A row is judged by its exact string, so a question holding two idioms made of the
        # same four characters could be "solved" with either in both rows.
        seen = {}
        for idiom, _ in cj.read_list(ROOT / "Data" / "jukugo.txt"):
            tiles = "".join(sorted(idiom))
            self.assertNotIn(tiles, seen, f"{idiom} uses the tiles of {seen.get(tiles)}")
            seen[tiles] = idiom

    def test_clusters_file_reads_and_is_built_with(self):
        # The build checks the clusters only when it finds the file beside the batches.
        clusters, problems = cj.read_clusters(ROOT / "data_files" / "idioms" / cj.CLUSTERS_FILE)
        self.assertEqual(problems, [])
        self.assertTrue(clusters)

    def test_tile_exceptions_file_reads(self):
        path = ROOT / "data_files" / "idioms" / cj.TILE_EXCEPTIONS_FILE
        self.assertTrue(path.exists())
        _, problems = cj.read_tile_exceptions(path)
        self.assertEqual(problems, [])

    def test_exceptions_file_reads(self):
        exceptions = cj.read_exceptions(ROOT / "data_files" / "idioms" / "dict_exceptions.tsv")
        self.assertTrue(exceptions)


if __name__ == "__main__":
    unittest.main()
