#!/usr/bin/env python3
"""Ranks what a start spends, from two callgrind files (exec to first frame): the game's and
the bare window's. Prints two tables, largest first, in millions of instructions:

- by library: each shared object's own instructions (they add up to the total), game beside
  bare, ranked by what the game spends more;
- by step: the game's own steps and the library steps they lead to, each with everything it
  calls (so a step includes the steps below it that it calls).

Usage: startup_costs.py GAME.callgrind BARE.callgrind [rows (15)]
"""
import collections
import os
import re
import subprocess
import sys

# Steps of a start, by the function that makes them (a regular expression over the name as
# callgrind_annotate prints it). Each counts everything it calls.
STEPS = [
    ("main(): everything on the main thread after linking", r"^main$"),
    ("QApplication: platform plugin, X connection", r"^QApplication::QApplication\(int&, char\*\*, int\)$"),
    ("event loop until the first frame", r"^QApplication::exec\(\)$"),
    ("painting the first frame", r"^QWidgetRepaintManager::paintAndFlush\(\)$"),
    ("fonts: matching and loading (with the database)", r"^QFontDatabasePrivate::findFont\("),
    ("fonts: the font database (fontconfig's start)", r"^QFontDatabasePrivate::ensureFontDatabase\(\)$"),
    ("fonts: fallback families of a missing family", r"^QFontconfigDatabase::fallbacksForFamily\("),
    ("pictures: read and fitted (another thread)", r"^view::\(anonymous namespace\)::readFitted\("),
    ("pictures: read on the main thread", r"^view::ImageCache::get\("),
    ("game model: FormCreate (idioms, first question)", r"^TForm1::FormCreate\(\)$"),
    ("game model: reading the idiom lists", r"^TForm1::LoadPools\(\)$"),
    ("window: MainView::sync (widgets built and filled)", r"^view::MainView::sync\(\)$"),
    ("window: MainView::build (widgets made)", r"^view::MainView::build\(\)$"),
    ("window: tile faces drawn", r"^view::TileWidget::drawFace\("),
    ("window: labels painted", r"^view::LabelWidget::paintEvent\("),
    ("window: show()", r"^QWidget::show\(\)$"),
    ("single instance: lock and socket", r"^view::exitCodeInsteadOfStarting\("),
    ("single instance: listening", r"^view::SingleInstance::listen\(\)$"),
    ("accessibility: events", r"^QAccessible::updateAccessibility\("),
    ("accessibility: interfaces made", r"^QAccessible::queryAccessibleInterface\("),
    ("state dump", r"^view::writeStateDump\("),
    ("other threads, all", r"^start_thread$"),
]

LINE = re.compile(r"^\s*([\d,]+)\s+\(\s*[\d.]+%\)\s+(?:\S*?:)?(.*?)(?: \((\d+)x\))?\s+\[(.*)\]\s*$")


def annotate(path, inclusive):
    """Function name (object) -> instructions, from callgrind_annotate."""
    text = subprocess.run(
        ["callgrind_annotate", "--threshold=100", f"--inclusive={'yes' if inclusive else 'no'}", path],
        check=True, capture_output=True, text=True).stdout
    costs, total = {}, 0
    for line in text.splitlines():
        if "PROGRAM TOTALS" in line:
            total = int(line.split()[0].replace(",", ""))
            continue
        m = LINE.match(line)
        if not m:
            continue
        name = re.sub(r"'\d+$", "", m.group(2))  # a recursion level is the same function
        key = (name, m.group(4))
        costs[key] = max(costs.get(key, 0), int(m.group(1).replace(",", "")))
    return costs, total


def by_library(path):
    costs, total = annotate(path, inclusive=False)
    libs = collections.Counter()
    for (_, obj), ir in costs.items():
        libs[os.path.basename(obj)] += ir
    return libs, total


def step(costs, pattern):
    rx = re.compile(pattern)
    return max((ir for (name, _), ir in costs.items() if rx.search(name)), default=0)


def main():
    game, bare = sys.argv[1], sys.argv[2]
    rows = int(sys.argv[3]) if len(sys.argv) > 3 else 15
    m = lambda ir: f"{ir / 1e6:8.2f}"

    game_libs, game_total = by_library(game)
    bare_libs, bare_total = by_library(bare)
    # The game's own program and the bare one are the same row.
    for libs in (game_libs, bare_libs):
        for obj in [o for o in libs if o.startswith("bench_")]:
            libs["(the program itself)"] += libs.pop(obj)
    print(f"Exec to first frame, millions of instructions: game {game_total / 1e6:.1f}, "
          f"bare window {bare_total / 1e6:.1f}, ratio {game_total / bare_total:.2f}")
    print()
    print(f"{'by library (own instructions)':52} {'game':>8} {'bare':>8} {'more':>8}")
    ranked = sorted(set(game_libs) | set(bare_libs),
                    key=lambda o: game_libs[o] - bare_libs[o], reverse=True)
    for obj in ranked[:rows]:
        print(f"  {obj[:50]:50} {m(game_libs[obj])} {m(bare_libs[obj])} "
              f"{m(game_libs[obj] - bare_libs[obj])}")
    print()

    game_incl, _ = annotate(game, inclusive=True)
    bare_incl, _ = annotate(bare, inclusive=True)
    below_main = lambda costs: step(costs, r"^main$") + step(costs, r"^start_thread$")
    table = [("before main(): loading and linking libraries", game_total - below_main(game_incl),
              bare_total - below_main(bare_incl))]
    table += [(label, step(game_incl, rx), step(bare_incl, rx)) for label, rx in STEPS]
    print(f"{'by step (with what it calls)':52} {'game':>8} {'bare':>8}")
    for label, g, b in sorted(table, key=lambda row: row[1], reverse=True):
        print(f"  {label[:50]:50} {m(g)} {m(b)}")


if __name__ == "__main__":
    main()
