#!/usr/bin/env python3
"""Tests of scripts/check_jukugo.py: the EDICT comparison, the batch sources and
the shipped list they build."""

import contextlib
import importlib.util
import io
import tempfile
import unittest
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


def run_quietly(function, *args):
    out = io.StringIO()
    with contextlib.redirect_stdout(out):
        status = function(*args)
    return status, out.getvalue()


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
        self.assertIn("5 idioms, 3 exception(s) (60.0%", report[4])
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


class Batches(unittest.TestCase):
    def test_comments_and_notes_stay_out_of_the_list(self):
        with tempfile.TemporaryDirectory() as folder:
            Path(folder, "batch01.tsv").write_text(
                "# a comment\n"
                "一期一会\tいちごいちえ\t一生に一度の出会い\n"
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
            "一生に一度の出会い\n一期一会\nいちごいちえ\n"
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
            self.assertEqual(status, 0, out)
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

    def test_exceptions_file_reads(self):
        exceptions = cj.read_exceptions(ROOT / "data_files" / "idioms" / "dict_exceptions.tsv")
        self.assertTrue(exceptions)


if __name__ == "__main__":
    unittest.main()
